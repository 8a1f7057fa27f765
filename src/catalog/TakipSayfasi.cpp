/*
 * Shows the logged-in customer's tracking list and lets rows be deleted. The list reloads on every
 * showEvent and after each successful delete. A double click emits urunEkleIstendi with the row's
 * stock code. menuBagla wires the mnTakipSatirSil action of a given menu to satirSil.
 */
#include "catalog/TakipSayfasi.h"

#include "catalog/TakipDeposu.h"
#include "common/db/DbError.h"
#include "common/db/HataMetni.h"
#include "common/grid/KolonYardimci.h"
#include "common/grid/StokGostergeleri.h"
#include "common/grid/VeriGrid.h"
#include "config/MesajKapisi.h"
#include "session/TProgramUser.h"
#include "shell/HataIsleyici.h"

#include <QAction>
#include <QMenu>
#include <QVBoxLayout>

using grid::EditorTuru;
using grid::GridKolonu;

namespace {
const QString kGorunum = QStringLiteral("view_bakiye_takip");
}

TakipSayfasi::TakipSayfasi(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tab_stoktakibi"));
    m_grid = new grid::VeriGrid(kGorunum, this);
    // The grid shows no footer.
    m_grid->altBilgiGoster(false);
    GridKolonu miktar = grid::kodKolonu(kGorunum, QStringLiteral("Miktar"), QStringLiteral("miktar"), 70);
    miktar.editor = EditorTuru::Sayi;
    miktar.bicim = QStringLiteral(",0.00;-,0.00");
    miktar.hizalama = Qt::AlignRight | Qt::AlignVCenter;
    GridKolonu durum = grid::kodKolonu(kGorunum, QStringLiteral("Stok Durumu"), QStringLiteral("stok_durum"), 128);
    durum.editor = EditorTuru::Ikon;
    durum.ikonlar = grid::stokDurumIkonlari();
    durum.hizalama = Qt::AlignCenter;
    m_grid->kolonlarEkle({
        grid::kodKolonu(kGorunum, QStringLiteral("Stok Kodu"), QStringLiteral("stok_kodu"), 162),
        grid::kodKolonu(kGorunum, QStringLiteral("Stok Adı"), QStringLiteral("stok_Adi"), 601),
        grid::kodKolonu(kGorunum, QStringLiteral("Marka"), QStringLiteral("MARKA"), 100),
        grid::kodKolonu(kGorunum, QStringLiteral("Üretici Kodu"), QStringLiteral("URETICI_KODU"), 150),
        miktar,
        durum,
    });
    connect(m_grid, &grid::VeriGrid::ciftTiklandi, this, [this](int satir, const QString &) {
        const grid::SatirModeli *s = m_grid->satirlar();
        // Rows outside the model emit nothing.
        if (satir >= 0 && satir < s->satirSayisi())
            emit urunEkleIstendi(s->metin(satir, s->alanIndeksi(QStringLiteral("stok_kodu"))));
    });
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(m_grid);
}

void TakipSayfasi::menuBagla(QMenu *menu)
{
    // A null menu is ignored.
    if (!menu)
        return;
    m_grid->menuAyarla(menu);
    // Only an action named mnTakipSatirSil already in the menu is enabled and connected.
    if (QAction *sil = menu->findChild<QAction *>(QStringLiteral("mnTakipSatirSil"))) {
        sil->setEnabled(true);
        connect(sil, &QAction::triggered, this, [this] { satirSil(); });
    }
}

void TakipSayfasi::showEvent(QShowEvent *olay)
{
    QWidget::showEvent(olay);
    // Reloads on every show, not only the first, unlike StokHareketTemeli.
    yukle();
}

bool TakipSayfasi::yukle()
{
    // Only after the login (GirisOnay): before it there is no customer to read for.
    const TProgramUser *u = m_baglam.kullanici;
    if (!u || !m_baglam.db.isOpen() || u->CariKodu.isEmpty())
        return false;
    try {
        grid::SatirModeli::baglantiyiSerbestBirak(m_baglam.db);
        // The customer code is bound untrimmed under CARIKOD, and tamaminiYukle then fetches every
        // row.
        m_grid->satirlar()->ac(m_baglam.db, TakipDeposu::takipListesiSql, {{QStringLiteral("CARIKOD"), u->CariKodu}});
        m_grid->satirlar()->tamaminiYukle();
    } catch (const db::DbError &e) {
        HataMesaji(QStringLiteral("Takip listesi okunamadı: ") + db::hataMetni(e), mtUyari, e);
        return false;
    }
    return true;
}

bool TakipSayfasi::satirSil()
{
    const grid::SatirModeli *s = m_grid->satirlar();
    const int satir = m_grid->gecerliSatir();
    // Needs a current row in a non-empty list and a user; false means nothing was deleted.
    if (s->satirSayisi() == 0 || satir < 0 || !m_baglam.kullanici)
        return false;
    // Declining the confirmation answers false and deletes nothing.
    if (!OnayAl(QStringLiteral("Satır silinecek eminmisiniz...")))
        return false;
    try {
        // INCKEYNO is read as a number and converted to int. The delete is also limited to the
        // user's customer code, and its row count is not checked.
        TakipDeposu::sil(m_baglam.db, static_cast<int>(s->sayi(satir, s->alanIndeksi(QStringLiteral("INCKEYNO")))),
                         m_baglam.kullanici->CariKodu);
    } catch (const db::DbError &e) {
        HataMesaji(QStringLiteral("Satır silinemedi: ") + db::hataMetni(e), mtUyari, e);
        return false;
    }
    // A reload failure is reported, but satirSil still answers true.
    yukle();
    return true;
}
