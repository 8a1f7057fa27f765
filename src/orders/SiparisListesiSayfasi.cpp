/*
 * Shows a customer's orders in an upper grid: pending orders, or, when onay is "E", transferred
 * ones with extra columns. The lines of the focused order appear in a lower tab. yukle reads every
 * order and then every line of those orders into the hidden m_tumSatirlar cache. satirlariGoster
 * fills the lower grid from that cache each time the focus moves, so changing orders runs no
 * query. The context menu copies the focused order into the basket through
 * SiparisIceriginiSepeteEkle.
 */
#include "orders/SiparisListesiSayfasi.h"

#include "common/db/DbError.h"
#include "common/grid/KolonYardimci.h"
#include "common/grid/VeriGrid.h"
#include "config/MesajKapisi.h"
#include "config/SurecBayraklari.h"
#include "config/TfrmPreloader.h"
#include "orders/SiparisEkle.h"
#include "orders/SiparisTakipDeposu.h"
#include "session/TProgramUser.h"
#include "shell/HataIsleyici.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QMenu>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

using namespace grid;

namespace {

// A code column turned into a right-aligned number that shows up to two decimals, with a separate
// format section for negative values.
GridKolonu sayiKolonu(const QString &gorunum, const QString &baslik, const QString &alan, int genislik)
{
    GridKolonu k = kodKolonu(gorunum, baslik, alan, genislik);
    k.editor = EditorTuru::Sayi;
    k.bicim = QStringLiteral(",0.##;-,0.##");
    k.hizalama = Qt::AlignRight | Qt::AlignVCenter;
    return k;
}

} // namespace

SiparisListesiSayfasi::SiparisListesiSayfasi(const QString &onay, QWidget *parent)
    : QWidget(parent), m_onay(onay)
{
    // onay "E" picks the transferred grid names, extra columns and menu names, so each of the two
    // pages keeps its own names.
    const bool aktarilmis = onay == QLatin1String("E");
    const QString ust = aktarilmis ? QStringLiteral("grdOnayliSiparisView") : QStringLiteral("grdSiparisView");
    const QString alt = aktarilmis ? QStringLiteral("grdOnayliSiparisDetayView") : QStringLiteral("grdSiparisDetayView");
    m_siparisler = new VeriGrid(ust, this);
    m_satirlar = new VeriGrid(alt, this);
    // The cache is never shown; it is loaded completely so the lower grid can be filtered without
    // asking the database again.
    m_tumSatirlar = new SatirModeli(this);
    m_tumSatirlar->setArkaPlandaTamamla(false);

    GridKolonu tarih = kodKolonu(ust, QStringLiteral("Tarih"), QStringLiteral("tarih"), 130);
    tarih.editor = EditorTuru::TarihSaat;
    QList<GridKolonu> siparisKolonlari = {
        kodKolonu(ust, QStringLiteral("Siparis No"), QStringLiteral("siparis_no"), 80), tarih,
        paraKolonu(ust, QStringLiteral("Genel Toplam"), QStringLiteral("genel_toplam"), 100),
        kodKolonu(ust, QStringLiteral("Mesaj"), QStringLiteral("siparis_not"), 260)};
    if (aktarilmis) {
        GridKolonu aktarim = kodKolonu(ust, QStringLiteral("Aktarım Tarihi"), QStringLiteral("onay_tarih"), 130);
        aktarim.editor = EditorTuru::TarihSaat;
        siparisKolonlari << kodKolonu(ust, QStringLiteral("Entegre No"), QStringLiteral("entegre_no"), 160)
                         << kodKolonu(ust, QStringLiteral("Onaylayan"), QStringLiteral("onaylayan"), 90)
                         << kodKolonu(ust, QStringLiteral("Aktaran"), QStringLiteral("AKTARAN"), 90) << aktarim
                         << kodKolonu(ust, QStringLiteral("Yanıt"), QStringLiteral("siparis_yanit"), 260);
    }
    m_siparisler->kolonlarEkle(siparisKolonlari);
    m_siparisler->siralamaAcik(false);

    QList<GridKolonu> satirKolonlari = {
        kodKolonu(alt, QStringLiteral("Stok Kodu"), QStringLiteral("stok_kodu"), 120),
        kodKolonu(alt, QStringLiteral("Stok Adı"), QStringLiteral("stok_adi"), 260),
        kodKolonu(alt, QStringLiteral("Üretici Kodu"), QStringLiteral("URETICI_KODU"), 110),
        sayiKolonu(alt, QStringLiteral("Miktar"), QStringLiteral("miktar"), 70),
        paraKolonu(alt, QStringLiteral("Net Fiyat"), QStringLiteral("net_fiat"), 90),
        paraKolonu(alt, QStringLiteral("Net Tutar"), QStringLiteral("nettutar"), 90),
        paraKolonu(alt, QStringLiteral("Kdv Dahil Net Tutar "), QStringLiteral("kdvnettutar"), 130)};
    if (aktarilmis)
        satirKolonlari << kodKolonu(alt, QStringLiteral("Kaydeden"), QStringLiteral("KAYIT_ID"), 90)
                       << kodKolonu(alt, QStringLiteral("Gönderen"), QStringLiteral("GONDEREN_ID"), 90);
    m_satirlar->kolonlarEkle(satirKolonlari);

    m_menu = new QMenu(this);
    m_menu->setObjectName(aktarilmis ? QStringLiteral("ppOnayliSiparisler") : QStringLiteral("ppSiparisler"));
    m_sepeteEkle = m_menu->addAction(QStringLiteral("Sipariş içeriğini sepete ekle"));
    m_sepeteEkle->setObjectName(aktarilmis ? QStringLiteral("mnOnayliSiparisSepeteEkle")
                                           : QStringLiteral("mnSiparisSepeteEkle"));
    connect(m_sepeteEkle, &QAction::triggered, this, &SiparisListesiSayfasi::sepeteEkle);
    m_siparisler->menuAyarla(m_menu);

    // Each focus change refills the lower grid from the cache.
    connect(m_siparisler->gorunum()->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { satirlariGoster(); });

    m_alt = new QTabWidget(this);
    m_alt->addTab(m_satirlar, QStringLiteral("Stok Bilgileri"));
    auto *bolucu = new QSplitter(Qt::Vertical, this);
    bolucu->addWidget(m_siparisler);
    bolucu->addWidget(m_alt);
    bolucu->setStretchFactor(0, 3);
    bolucu->setStretchFactor(1, 2);
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(2, 2, 2, 2);
    l->addWidget(bolucu);
}

void SiparisListesiSayfasi::temizle()
{
    m_siparisler->satirlar()->temizle();
    m_tumSatirlar->temizle();
    m_satirlar->satirlar()->temizle();
}

bool SiparisListesiSayfasi::yukle()
{
    // Without GirisOnay or a user nothing is loaded and the grids keep what they had.
    if (!GirisOnay || !m_baglam.kullanici)
        return false;
    const QString cari = m_baglam.kullanici->CariKodu;
    // The focused order is remembered so the same order can be focused again after the reload.
    const int onceki = gecerliSiparisNo();
    try {
        MesgulGostergesi mesgul;
        SatirModeli::baglantiyiSerbestBirak(m_baglam.db);
        // The cache is cleared first, so if there are no orders it stays empty and the lower grid
        // shows nothing.
        m_tumSatirlar->temizle();
        SatirModeli *siparisler = m_siparisler->satirlar();
        // Background loading is off and every row is read now, so siparisSec and satirlariGoster
        // see all orders.
        siparisler->setArkaPlandaTamamla(false);
        siparisler->ac(m_baglam.db, SiparisTakipDeposu::siparisSql(), SiparisTakipDeposu::baglamalar(cari, m_onay));
        siparisler->tamaminiYukle();
        // The line query runs only when there are orders; both queries use the same customer and
        // onay values.
        if (siparisler->satirSayisi() > 0) {
            m_tumSatirlar->ac(m_baglam.db, SiparisTakipDeposu::siparisDetaySql(),
                              SiparisTakipDeposu::baglamalar(cari, m_onay));
            m_tumSatirlar->tamaminiYukle();
        }
    } catch (const db::DbError &e) {
        // On an error both grids and the cache are cleared so old rows and new rows never mix.
        temizle();
        HataMesaji(QStringLiteral("Siparişler okunamadı: ") + e.mesaj(), mtUyari, e);
        return false;
    }
    // When the earlier order is gone, the first row is focused instead.
    if (!siparisSec(onceki) && m_siparisler->satirlar()->satirSayisi() > 0)
        m_siparisler->gorunum()->setCurrentIndex(m_siparisler->model()->index(0, 0));
    // Called directly so the lower grid is refilled even when the focused row did not change and
    // no currentRowChanged arrived.
    satirlariGoster();
    return true;
}

int SiparisListesiSayfasi::gecerliSiparisNo() const
{
    const int satir = m_siparisler->gecerliSatir();
    SatirModeli *s = m_siparisler->satirlar();
    const int alan = s->alanIndeksi(QStringLiteral("siparis_no"));
    // Gives 0 when nothing is focused, the column is missing or the row is out of range; callers
    // read 0 as "no order".
    if (satir < 0 || alan < 0 || satir >= s->satirSayisi())
        return 0;
    return s->deger(satir, alan).toInt();
}

bool SiparisListesiSayfasi::siparisSec(int siparisNo)
{
    SatirModeli *s = m_siparisler->satirlar();
    const int alan = s->alanIndeksi(QStringLiteral("siparis_no"));
    // Numbers of 0 or less never match, so yukle falls back to the first row.
    if (siparisNo <= 0 || alan < 0)
        return false;
    for (int i = 0; i < s->satirSayisi(); ++i) {
        if (s->deger(i, alan).toInt() == siparisNo) {
            m_siparisler->gorunum()->setCurrentIndex(m_siparisler->model()->index(i, 0));
            return true;
        }
    }
    return false;
}

// The lines of the focused order, in the order the database sorted them (by product name).
void SiparisListesiSayfasi::satirlariGoster()
{
    SatirModeli *hedef = m_satirlar->satirlar();
    hedef->temizle();
    // The field list is copied from the cache each time, so the lower grid has the same columns as
    // the cache.
    QList<SatirModeli::Alan> alanlar;
    for (int i = 0; i < m_tumSatirlar->alanSayisi(); ++i)
        alanlar << m_tumSatirlar->alan(i);
    // If the cache has no fields, because nothing has loaded yet or a load failed, the lower grid
    // stays empty.
    if (alanlar.isEmpty())
        return;
    hedef->alanlariKur(alanlar);
    const int no = gecerliSiparisNo();
    const int alan = m_tumSatirlar->alanIndeksi(QStringLiteral("siparis_no"));
    if (no <= 0 || alan < 0)
        return;
    // A linear scan over all cached lines copies each line of the focused order, keeping the order
    // the database returned.
    for (int r = 0; r < m_tumSatirlar->satirSayisi(); ++r) {
        if (m_tumSatirlar->deger(r, alan).toInt() != no)
            continue;
        QVariantList degerler;
        for (int c = 0; c < m_tumSatirlar->alanSayisi(); ++c)
            degerler << m_tumSatirlar->deger(r, c);
        hedef->satirEkle(degerler);
    }
}

void SiparisListesiSayfasi::sepeteEkle()
{
    // The order number is read again after the copy for the signal, which is emitted only when the
    // basket changed; with no focused order, 0 is passed on.
    if (SiparisIceriginiSepeteEkle(m_baglam, gecerliSiparisNo(), this))
        emit sepeteKopyalandi(gecerliSiparisNo());
}
