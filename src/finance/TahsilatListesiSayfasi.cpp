/*
 * Lists a representative's visits and collections over a date range in a grid, and opens the visit
 * window either for a row or for the user's own customer. hazirla must hand over the AlanBaglami
 * first; without a user or an open connection, getir does nothing. Reading goes through
 * TahsilatDeposu's ap_ZiyaretListesi text and bindings into the grid's SatirModeli. After a visit
 * window closes, the list is read again, but only if it has already been read once.
 */
#include "finance/TahsilatListesiSayfasi.h"

#include "common/db/DbError.h"
#include "common/db/HataMetni.h"
#include "common/grid/KolonYardimci.h"
#include "common/grid/VeriGrid.h"
#include "config/MesajKapisi.h"
#include "config/ModalYardimci.h"
#include "config/TfrmPreloader.h"
#include "finance/TahsilatDeposu.h"
#include "finance/TfrmTahsilat.h"
#include "session/TProgramUser.h"
#include "shell/ExcelAktarim.h"
#include "shell/HataIsleyici.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

using namespace grid;

namespace {

QDateEdit *tarihAlani(QWidget *parent, const QString &ad)
{
    // Both range boxes start at today, so the first Getir lists the current day only.
    auto *t = new QDateEdit(QDate::currentDate(), parent);
    t->setObjectName(ad);
    t->setCalendarPopup(true);
    t->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    return t;
}

} // namespace

TahsilatListesiSayfasi::TahsilatListesiSayfasi(QWidget *parent)
    : QWidget(parent), m_bas(tarihAlani(this, QStringLiteral("edtTahsilatBaslangic"))),
      m_bit(tarihAlani(this, QStringLiteral("edtTahsilatBitis"))),
      m_getir(new QPushButton(QStringLiteral("Getir"), this)),
      m_kaydet(new QPushButton(QStringLiteral("Tahsilat Kaydet"), this)), m_grid(new VeriGrid(gorunumAdi, this)),
      m_menu(new QMenu(this))
{
    setObjectName(QStringLiteral("tabTahsilatListesi"));
    m_getir->setObjectName(QStringLiteral("btnTahsilatGetir"));
    m_kaydet->setObjectName(QStringLiteral("btnTahsilatKaydet"));
    connect(m_getir, &QPushButton::clicked, this, [this] { getir(); });
    connect(m_kaydet, &QPushButton::clicked, this, &TahsilatListesiSayfasi::tahsilatKaydet);

    const QString &g = gorunumAdi;
    GridKolonu plasiyer = kodKolonu(g, QStringLiteral("Plasiyer Kodu"), QStringLiteral("PLASIYER_KODU"), 82);
    // The code column's footer counts the rows and the amount column's footer totals them;
    // altBilgiGoster below makes that footer visible.
    plasiyer.ozet = {OzetTuru::Adet, QString(), QString(), QString()};
    GridKolonu tarih = kodKolonu(g, QStringLiteral("Tarih"), QStringLiteral("TARIH"), 100);
    tarih.editor = EditorTuru::Tarih;
    GridKolonu tahsilat = paraKolonu(g, QStringLiteral("Tahsilat Miktarı"), QStringLiteral("TAHSILAT"), 120);
    tahsilat.ozet = toplamOzeti(QStringLiteral("Toplam"));
    m_grid->kolonlarEkle({plasiyer, tarih, kodKolonu(g, QStringLiteral("Cari Kod"), QStringLiteral("CARI_KOD"), 138),
                          kodKolonu(g, QStringLiteral("Cari İsim"), QStringLiteral("CARI_ISIM"), 300),
                          kodKolonu(g, QStringLiteral("İl"), QStringLiteral("IL"), 100),
                          kodKolonu(g, QStringLiteral("İlçe"), QStringLiteral("ILCE"), 120), tahsilat});
    m_grid->altBilgiGoster(true);
    // A double click passes the row index to satiriAc, which checks the range itself.
    connect(m_grid, &VeriGrid::ciftTiklandi, this, [this](int satir, const QString &) { satiriAc(satir); });

    m_menu->setObjectName(QStringLiteral("ppTahsilatListesi"));
    QAction *excel = m_menu->addAction(QStringLiteral("Excel'e Aktar"));
    excel->setObjectName(QStringLiteral("mnTahsilatExcel"));
    connect(excel, &QAction::triggered, this, [this] { SaveToExcel(m_grid, this); });
    m_grid->menuAyarla(m_menu);

    auto *ust = new QHBoxLayout;
    ust->addWidget(new QLabel(QStringLiteral("Başlangıç"), this));
    ust->addWidget(m_bas);
    ust->addWidget(new QLabel(QStringLiteral("Bitiş"), this));
    ust->addWidget(m_bit);
    ust->addWidget(m_getir);
    ust->addWidget(m_kaydet);
    ust->addStretch(1);
    auto *l = new QVBoxLayout(this);
    l->addLayout(ust);
    l->addWidget(m_grid, 1);
}

bool TahsilatListesiSayfasi::getir()
{
    const TProgramUser *u = m_baglam.kullanici;
    // Returns false with no message when hazirla gave no user or the connection is closed.
    if (!u || !m_baglam.db.isOpen())
        return false;
    try {
        // The busy indicator lives only for the try block, so it is gone before any error message
        // appears.
        MesgulGostergesi mesgul;
        SatirModeli::baglantiyiSerbestBirak(m_baglam.db);
        // The representative code comes from the user's CariPlasiyerKodu, and the range is taken
        // from the two boxes exactly as they stand, with no check that the start comes before the
        // end.
        m_grid->satirlar()->ac(m_baglam.db, TahsilatDeposu::ziyaretListesiSql(),
                               TahsilatDeposu::ziyaretListesiBaglari(u->CariPlasiyerKodu, m_bas->date(), m_bit->date()));
    } catch (const db::DbError &e) {
        HataMesaji(QStringLiteral("Hata : ") + db::hataMetni(e), mtDikkat, e);
        return false;
    }
    // Set only after a successful read, so pencereAc never triggers the first read by itself.
    m_okundu = true;
    return true;
}

void TahsilatListesiSayfasi::satiriAc(int satir)
{
    const SatirModeli *s = m_grid->satirlar();
    // Indices outside the model, such as -1, are ignored.
    if (satir < 0 || satir >= s->satirSayisi())
        return;
    // Looks each column up by name on every call, so the grid's column order does not matter.
    const auto alan = [s, satir](const char *ad) { return s->deger(satir, s->alanIndeksi(QString::fromLatin1(ad))); };
    pencereAc(alan("CARI_KOD").toString(), alan("CARI_ISIM").toString(), alan("TARIH").toDate());
}

void TahsilatListesiSayfasi::tahsilatKaydet()
{
    const TProgramUser *u = m_baglam.kullanici;
    // Without a current customer code nothing opens, and no message is shown.
    if (!u || u->CariKodu.isEmpty())
        return;
    pencereAc(u->CariKodu, u->Cariisim, QDate::currentDate());
}

void TahsilatListesiSayfasi::pencereAc(const QString &cariKod, const QString &cariIsim, const QDate &tarih)
{
    TfrmTahsilat f(m_baglam, cariKod, cariIsim, tarih, this);
    // ac reads the visit and its collections. When it fails, it has already reported the error,
    // and the window is not shown.
    if (!f.ac())
        return;
    ModalCalistir(f);
    // What the window wrote shows in the list at once.
    if (m_okundu)
        getir();
}
