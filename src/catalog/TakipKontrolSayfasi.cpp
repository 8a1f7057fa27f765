/*
 * Builds the representative's tracking report page: a grid with fixed columns, a Yenile button,
 * and a pop-up menu with Excel export. hazirla must supply the context before yenile can read
 * anything. yenile binds the user's representative code, with empty meaning NULL, and opens the
 * report procedure into the grid.
 */
#include "catalog/TakipKontrolSayfasi.h"

#include "catalog/TakipDeposu.h"
#include "common/db/DbError.h"
#include "common/db/HataMetni.h"
#include "common/grid/KolonYardimci.h"
#include "common/grid/VeriGrid.h"
#include "config/MesajKapisi.h"
#include "config/TfrmPreloader.h"
#include "session/TProgramUser.h"
#include "shell/ExcelAktarim.h"
#include "shell/HataIsleyici.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

using grid::EditorTuru;
using grid::GridKolonu;

namespace {

// Grid view name shared by every column built here.
const QString kGorunum = QStringLiteral("grdTakipKontrol");

// A numeric, right-aligned column with the given display format.
GridKolonu sayi(const QString &baslik, const QString &alan, int genislik, const QString &bicim)
{
    GridKolonu k = grid::kodKolonu(kGorunum, baslik, alan, genislik);
    k.editor = EditorTuru::Sayi;
    k.bicim = bicim;
    k.hizalama = Qt::AlignRight | Qt::AlignVCenter;
    return k;
}

} // namespace

TakipKontrolSayfasi::TakipKontrolSayfasi(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tabTakipKontrol"));
    m_yenile = new QPushButton(QStringLiteral("Yenile"), this);
    m_yenile->setObjectName(QStringLiteral("btnTakipListesiKontrol"));
    connect(m_yenile, &QPushButton::clicked, this, [this] { yenile(); });

    m_grid = new grid::VeriGrid(kGorunum, this);
    GridKolonu kod = grid::kodKolonu(kGorunum, QStringLiteral("Cari Kod"), QStringLiteral("cari_kod"), 80);
    kod.ozet = {grid::OzetTuru::Adet, QString(), QString(), QString()};
    GridKolonu zaman = grid::kodKolonu(kGorunum, QStringLiteral("Kayıt Zamanı"), QStringLiteral("KAYIT_ZAMANI"), 110);
    zaman.editor = EditorTuru::TarihSaat;
    // The column order here is the display order. STOK_BAKIYE and miktar show no decimals;
    // LISTE_FIAT shows two.
    m_grid->kolonlarEkle({
        kod,
        grid::kodKolonu(kGorunum, QStringLiteral("Cari İsim"), QStringLiteral("cari_isim"), 260),
        grid::kodKolonu(kGorunum, QStringLiteral("Stok Kodu"), QStringLiteral("stok_kodu"), 100),
        grid::kodKolonu(kGorunum, QStringLiteral("Stok Adı"), QStringLiteral("stok_adi"), 260),
        grid::kodKolonu(kGorunum, QStringLiteral("Üretici Kodu"), QStringLiteral("URETICI_KODU"), 90),
        grid::kodKolonu(kGorunum, QStringLiteral("Plasiyer Kodu"), QStringLiteral("PLASIYER_KODU"), 90),
        zaman,
        grid::kodKolonu(kGorunum, QStringLiteral("Marka"), QStringLiteral("marka"), 90),
        sayi(QStringLiteral("Stok Bakiye"), QStringLiteral("STOK_BAKIYE"), 80, QStringLiteral(",0.;-,0.")),
        sayi(QStringLiteral("Liste Fiyatı"), QStringLiteral("LISTE_FIAT"), 80, QStringLiteral(",0.00;-,0.00")),
        sayi(QStringLiteral("Miktar"), QStringLiteral("miktar"), 90, QStringLiteral(",0.;-,0.")),
    });
    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("ppTakipKontrol"));
    QAction *excel = m_menu->addAction(QStringLiteral("Excel'e Aktar"));
    excel->setObjectName(QStringLiteral("mnTakipKontrolExcel"));
    // Exports m_grid, with this page as the parent.
    connect(excel, &QAction::triggered, this, [this] { SaveToExcel(m_grid, this); });
    m_grid->menuAyarla(m_menu);

    auto *ust = new QHBoxLayout;
    ust->addWidget(m_yenile);
    ust->addStretch();
    auto *l = new QVBoxLayout(this);
    l->addLayout(ust);
    l->addWidget(m_grid, 1);
}

bool TakipKontrolSayfasi::yenile()
{
    const TProgramUser *u = m_baglam.kullanici;
    // With no user or no open connection nothing is read and false is answered. A page that was
    // never given hazirla has no user.
    if (!u || !m_baglam.db.isOpen())
        return false;
    try {
        // The busy indicator is destroyed as the try block unwinds, so it is gone before an error
        // message appears.
        MesgulGostergesi mesgul;
        grid::SatirModeli::baglantiyiSerbestBirak(m_baglam.db);
        // Only ac is called here, without tamaminiYukle, unlike the customer's own tracking page.
        m_grid->satirlar()->ac(m_baglam.db, TakipDeposu::takipListesiTumSql,
                               TakipDeposu::takipListesiTumBaglamalari(u->CariPlasiyerKodu));
    } catch (const db::DbError &e) {
        HataMesaji(QStringLiteral("Takip listesi okunamadı: ") + db::hataMetni(e), mtUyari, e);
        return false;
    }
    return true;
}
