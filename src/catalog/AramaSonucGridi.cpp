/*
 * Defines the search result grid: its column set, its colours from TProperties, its context menu,
 * its per-cell hints and its double-click and Enter actions. The constructor adds the columns
 * first, then installs the hints, which look columns up by name. It also installs a cell painter
 * that marks found-as-equivalent rows before falling back to balance colouring. Double-clicks are
 * decided by urun_kurallari::ciftTiklama from the row's fields, the settings in m_baglam and the
 * rights from haklariAyarla, and leave the grid as signals. Database-backed hints go through
 * sorgula, which needs an open database from baglamAyarla; a failure only empties the hint.
 */
#include "catalog/AramaSonucGridi.h"

#include "catalog/AramaIkonlari.h"
#include "catalog/AramaIpuclari.h"
#include "common/db/DbError.h"
#include "common/grid/KolonGenisligi.h"
#include "common/grid/StokGostergeleri.h"
#include "config/TProperties.h"
#include "session/TProgramUser.h"
#include "shell/ExcelAktarim.h"
#include "shell/HataIsleyici.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QTableView>

using namespace grid;

namespace {

// Display formats handed to the number columns: tamBicim for counts, fiyatBicimi for prices and
// tlBicimi for amounts shown with TL.
const QString tamBicim = QStringLiteral(",0.;-,0.");
const QString fiyatBicimi = QStringLiteral(",0.00;-,0.00");
const QString tlBicimi = QStringLiteral(",0.00 TL;-,0.00 TL");
// Used for columns given no width of their own.
constexpr int varsayilanGenislik = 64;

// Every column starts hidden; among those built here, only the purchase/basket column is switched
// visible. The grid name comes from kolonAdi of the short name.
GridKolonu kolon(const QString &kisaAd, const QString &baslik, const QString &alan, int genislik)
{
    GridKolonu k(AramaSonucGridi::kolonAdi(kisaAd), baslik, alan, genislik);
    k.gorunur = false;
    return k;
}

// Number columns are right-aligned; the editor defaults to Sayi, and money columns pass Para.
GridKolonu sayiKolonu(const QString &kisaAd, const QString &baslik, const QString &alan, int genislik,
                      const QString &bicim, EditorTuru editor = EditorTuru::Sayi)
{
    GridKolonu k = kolon(kisaAd, baslik, alan, genislik);
    k.editor = editor;
    k.bicim = bicim;
    k.hizalama = Qt::AlignRight | Qt::AlignVCenter;
    return k;
}

// The ikonlar map turns a cell's value into the icon drawn, centred in the cell.
GridKolonu ikonKolonu(const QString &kisaAd, const QString &baslik, const QString &alan, int genislik,
                      const QMap<QString, QIcon> &ikonlar)
{
    GridKolonu k = kolon(kisaAd, baslik, alan, genislik);
    k.editor = EditorTuru::Ikon;
    k.ikonlar = ikonlar;
    k.hizalama = Qt::AlignCenter;
    return k;
}

// A one-entry map: only the value "1" shows the icon, and any other value shows none from this
// map.
QMap<QString, QIcon> birIcin(const QIcon &ikon)
{
    return {{QStringLiteral("1"), ikon}};
}

// Stock-state columns: main, 2, 3 and the fourth, unbound.
const QStringList durumKolonlari = {QStringLiteral("StokDurum"), QStringLiteral("StokDurum1"),
                                    QStringLiteral("StokDurum2"), QStringLiteral("StokDurum3")};
// Parallel to durumKolonlari by index: ayarlariUygula gives the caption at index i to both the
// state column and the balance column at index i.
const QStringList bakiyeKolonlari = {QStringLiteral("Bakiye"), QStringLiteral("Bakiye1"), QStringLiteral("Bakiye2"),
                                     QStringLiteral("Bakiye3")};

} // namespace

// The list order is the initial column order. StokDurum3 and KampanyaFiat get an empty field name,
// so metin and sayi read nothing for them.
QList<GridKolonu> AramaSonucGridi::kolonlar()
{
    GridKolonu resim = kolon(QStringLiteral("Resim"), QString(), QStringLiteral("IMG"), 42);
    resim.editor = EditorTuru::KucukResim;
    resim.hizalama = Qt::AlignCenter;
    GridKolonu stokKodu = kolon(QStringLiteral("StokKodu"), QStringLiteral("STOK KODU"), QStringLiteral("stok_kodu"), 110);
    // The stock code column carries the count summary for the grid.
    stokKodu.ozet = {OzetTuru::Adet, QString(), QString(), QString()};
    GridKolonu alimSepet = ikonKolonu(QStringLiteral("StokIcon"), QStringLiteral("Alım / Sepet"),
                                      QStringLiteral("STOKICON"), 60, arama_ikonlari::alimSepet());
    alimSepet.gorunur = true;
    // Sorting is turned off for the purchase/basket column.
    alimSepet.siralanabilir = false;
    GridKolonu muadil = ikonKolonu(QStringLiteral("Muadil"), QStringLiteral("MUADİL"), QStringLiteral("muadil"), 100,
                                   arama_ikonlari::muadil());
    muadil.baslikIpucu = QStringLiteral("Muadillerin gelmesi için çif tıklayınız..");
    GridKolonu tamamlayici = ikonKolonu(QStringLiteral("Tamamlayici"), QStringLiteral("T"), QStringLiteral("tamamlayici"),
                                        30, birIcin(arama_ikonlari::tamamlayici()));
    tamamlayici.baslikIpucu = QStringLiteral("Tamamlayıcı Ürün");
    GridKolonu birim = kolon(QStringLiteral("Birim"), QStringLiteral("BİRİM"), QStringLiteral("olcu_br1"), 45);
    birim.hizalama = Qt::AlignCenter;
    GridKolonu fabrika = ikonKolonu(QStringLiteral("TedarikciDurum"), QStringLiteral("Fabrika Stok"),
                                    QStringLiteral("TSTOKDURUM"), 50, birIcin(arama_ikonlari::fabrikaStok()));
    fabrika.hizalama = Qt::AlignRight | Qt::AlignVCenter;
    GridKolonu kdvNet = sayiKolonu(QStringLiteral("KdvNetMaliyet"), QStringLiteral("KDV DAHİL NET MALİYET"),
                                   QStringLiteral("KDVNETMALIYET"), 85, tlBicimi, EditorTuru::Para);
    // Flags this column as the cost column; renkler supplies a separate maliyetKolonu colour.
    kdvNet.maliyetKolonu = true;

    QList<GridKolonu> k = {
        resim,
        stokKodu,
        kolon(QStringLiteral("StokAdi"), QStringLiteral("ÜRÜN ADI"), QStringLiteral("stok_adi"), 350),
        ikonKolonu(QStringLiteral("StokNot"), QStringLiteral("Not"), QStringLiteral("STOKNOT"), 30,
                   birIcin(arama_ikonlari::stokNot())),
        kolon(QStringLiteral("UreticiKodu"), QStringLiteral("ORJİNAL KODU"), QStringLiteral("uretici_kodu"), 80),
        kolon(QStringLiteral("Marka"), QStringLiteral("TEDARİKÇİ"), QStringLiteral("Marka"), 80),
        kolon(QStringLiteral("Aciklama"), QStringLiteral("AÇIKLAMA"), QStringLiteral("ACIKLAMA"), 100),
        kolon(QStringLiteral("Aciklama1"), QString(), QStringLiteral("ACIKLAMA1"), 80),
        kolon(QStringLiteral("Aciklama2"), QString(), QStringLiteral("ACIKLAMA2"), 80),
        alimSepet,
        kolon(QStringLiteral("Arac"), QStringLiteral("ARAÇ"), QStringLiteral("arac_marka"), 80),
        muadil,
        tamamlayici,
        ikonKolonu(QStringLiteral("KmpAciklama"), QStringLiteral("KMP"), QStringLiteral("KMP_ACIKLAMA"), 36,
                   birIcin(arama_ikonlari::kampanyaAciklamasi())),
        birim,
        sayiKolonu(QStringLiteral("MinSiparisAdet"), QStringLiteral("MİN. SİP. ADET"), QStringLiteral("br1_payda"), 60, tamBicim),
        sayiKolonu(QStringLiteral("KoliAdet"), QStringLiteral("KOLİ ADET"), QStringLiteral("br2_payda"), 40, tamBicim),
        ikonKolonu(QStringLiteral("StokDurum"), QStringLiteral("Stok "), QStringLiteral("stok_durum"), 50, stokDurumIkonlari()),
        ikonKolonu(QStringLiteral("StokDurum1"), QStringLiteral("2"), QStringLiteral("stok_durum1"), 50, stokDurumIkonlari()),
        ikonKolonu(QStringLiteral("StokDurum2"), QStringLiteral("3"), QStringLiteral("stok_durum2"), 50, stokDurumIkonlari()),
        ikonKolonu(QStringLiteral("StokDurum3"), QStringLiteral("4"), QString(), 50, stokDurumIkonlari()),
        fabrika,
        sayiKolonu(QStringLiteral("GirisMik"), QStringLiteral("GİRİŞ"), QStringLiteral("GIRISMIK"), 35, tamBicim),
        sayiKolonu(QStringLiteral("CikisMik"), QStringLiteral("ÇIKIŞ"), QStringLiteral("CIKISMIK"), 35, tamBicim),
        sayiKolonu(QStringLiteral("Bakiye"), QStringLiteral("BAKIYE"), QStringLiteral("stok_bakiye"), 50, tamBicim),
        sayiKolonu(QStringLiteral("Bakiye1"), QStringLiteral("DEPO"), QStringLiteral("stok_bakiye1"), 50, tamBicim),
        sayiKolonu(QStringLiteral("Bakiye2"), QStringLiteral("DEPO 3"), QStringLiteral("stok_bakiye2"), 50, tamBicim),
        sayiKolonu(QStringLiteral("Bakiye3"), QString(), QStringLiteral("stok_bakiye3"), 50, tamBicim),
        ikonKolonu(QStringLiteral("Kampanya"), QStringLiteral("KMP"), QStringLiteral("KAMPANYA"), 40,
                   arama_ikonlari::kampanya()),
        sayiKolonu(QStringLiteral("DovFiat"), QStringLiteral("DÖVİZ FİYATI"), QStringLiteral("DOV_FIAT"), 60, fiyatBicimi,
                   EditorTuru::Para),
        kolon(QStringLiteral("DovizTipi"), QStringLiteral("DÖVİZ TİPİ"), QStringLiteral("DOVIZ_ACIKLAMA"), 50),
        sayiKolonu(QStringLiteral("ListeFiat"), QStringLiteral("LİSTE FİYATI"), QStringLiteral("LISTE_FIAT"), 60,
                   fiyatBicimi, EditorTuru::Para),
        sayiKolonu(QStringLiteral("KampanyaFiat"), QStringLiteral("KAMPANYA FIYATI"), QString(), varsayilanGenislik,
                   fiyatBicimi, EditorTuru::Para),
        kolon(QStringLiteral("Puan"), QStringLiteral("Puan"), QStringLiteral("STOKPUAN"), 40),
        kolon(QStringLiteral("PuanDeger"), QStringLiteral("Stok puan Değeri"), QStringLiteral("STOKPUANDEGER"), 60),
        sayiKolonu(QStringLiteral("Oran1"), QStringLiteral("İSK1 %"), QStringLiteral("oran1"), 30, tamBicim),
        sayiKolonu(QStringLiteral("Oran2"), QStringLiteral("İSK2 %"), QStringLiteral("oran2"), 30, tamBicim),
        sayiKolonu(QStringLiteral("Oran3"), QStringLiteral("İSK3 %"), QStringLiteral("oran3"), 30, tamBicim),
        sayiKolonu(QStringLiteral("Oran4"), QStringLiteral("İSK1 %"), QStringLiteral("oran4"), 30, tamBicim),
        sayiKolonu(QStringLiteral("Oran5"), QStringLiteral("KMP %"), QStringLiteral("ORAN5"), 30, tamBicim),
        sayiKolonu(QStringLiteral("Oran6"), QStringLiteral("İSK6 %"), QStringLiteral("ORAN6"), 30, tamBicim),
        sayiKolonu(QStringLiteral("Oran7"), QString(), QStringLiteral("ORAN7"), 30, tamBicim),
        sayiKolonu(QStringLiteral("NetMaliyet"), QStringLiteral("NET MALİYET"), QStringLiteral("netmaliyet"), 60, tlBicimi,
                   EditorTuru::Para),
        kdvNet,
        sayiKolonu(QStringLiteral("SizinFiat"), QStringLiteral("SATIŞ FİYATINIZ"), QStringLiteral("sizin_fiat"), 70,
                   tlBicimi, EditorTuru::Para),
        sayiKolonu(QStringLiteral("IskFiat"), QStringLiteral("İsk. Fiyat"), QStringLiteral("ISKFIAT"), varsayilanGenislik,
                   tlBicimi, EditorTuru::Para),
        kolon(QStringLiteral("RafKodu"), QStringLiteral("Raf Kodu"), QStringLiteral("raf_kodu"), 70),
        kolon(QStringLiteral("Renk"), QStringLiteral("RENK"), QStringLiteral("RENK1"), varsayilanGenislik),
    };
    return k;
}

// Copies each property colour through renk into GridRenkleri. The row colours renk1 to renk3 stay
// at their defaults here, which is why ayarlariUygula carries them over.
GridRenkleri AramaSonucGridi::renkler(const TProperties &p)
{
    GridRenkleri r;
    r.ilkSatir = renk(p.FP_GridFirstColor);
    r.ikinciSatir = renk(p.FP_GridNextColor);
    r.maliyetKolonu = renk(p.FP_GridCostCoulmn);
    r.kampanya = renk(p.FP_GridKmpColor);
    r.secim = renk(p.FP_GridActiveColor);
    r.secimYazi = renk(p.FP_GridActiveTextColor);
    r.baslikYazi = renk(p.FP_HeaderTextColor);
    return r;
}

const QList<AramaSonucGridi::MenuOgesi> &AramaSonucGridi::menuOgeleri()
{
    // Built once and shared. Each entry holds an object name, a caption, a shortcut and a visible
    // flag; of the twelve, six are visible and six are created hidden.
    static const QList<MenuOgesi> ogeler = {
        {QStringLiteral("mnTakipListesineEkle"), QStringLiteral("Takip Listesine Ekle"), {}, true},
        {QStringLiteral("mnAlanAyarlari"), QStringLiteral("Alan Ayarları"), {}, true},
        {QStringLiteral("mnResimGoster"), QStringLiteral("Resim Göster"), QKeySequence(Qt::CTRL | Qt::Key_R), true},
        {QStringLiteral("mnMuadilGoster"), QStringLiteral("Muadillerini Göster"), QKeySequence(Qt::CTRL | Qt::Key_D), true},
        {QStringLiteral("mnTamamlayiciGoster"), QStringLiteral("Tamamlayıcı Ürünleri Göster"), {}, false},
        {QStringLiteral("mnAramaExcel"), QStringLiteral("Excel'e Aktar"), {}, false},
        {QStringLiteral("mnCariStokHareket"), QStringLiteral("Cari Bazda Stok Hareket"), QKeySequence(Qt::CTRL | Qt::Key_W), true},
        {QStringLiteral("mnStokHareket"), QStringLiteral("Stok Hareket"), QKeySequence(Qt::CTRL | Qt::Key_Q), false},
        {QStringLiteral("mnStokKoduKopyala"), QStringLiteral("Stok Kodu Kopyala"), QKeySequence(Qt::CTRL | Qt::Key_C), true},
        {QStringLiteral("mnStokSiparisBakiye"), QStringLiteral("Stok Bazında Sipariş Bakiyelerini Göster"), {}, false},
        {QStringLiteral("mnCariSiparisBakiye"), QStringLiteral("Cari Bazında Sipariş Bakiyelerini Göster"), {}, false},
        {QStringLiteral("mnUrunSepetMusteri"), QStringLiteral("Ürün Sepet Müşteri Listesi"), {}, false},
    };
    return ogeler;
}

QMenu *AramaSonucGridi::menuOlustur(QWidget *parent)
{
    // The object names matter: menuBagla finds an action's handler by its objectName.
    auto *m = new QMenu(parent);
    m->setObjectName(QStringLiteral("pmArama"));
    for (const MenuOgesi &o : menuOgeleri()) {
        QAction *a = m->addAction(o.baslik);
        a->setObjectName(o.ad);
        a->setShortcut(o.kisayol);
        a->setVisible(o.gorunur);
    }
    return m;
}

AramaSonucGridi::AramaSonucGridi(QWidget *parent) : VeriGrid(gorunumAdi, parent)
{
    // The columns must exist before ipuclariniKur, because ipucuKur finds each column by its
    // index.
    kolonlarEkle(kolonlar());
    ipuclariniKur();
    model()->kampanyaAlaniAyarla(QStringLiteral("KAMPANYA"));
    model()->renkAlaniAyarla(QStringLiteral("RENK1"));
    QStringList digerBakiyeler;
    // Starts at 1 because index 0, the main balance, is passed on its own.
    for (int i = 1; i < bakiyeKolonlari.size(); ++i)
        digerBakiyeler << kolonAdi(bakiyeKolonlari.at(i));
    // Balances coloured; the code and name of a row found only as an equivalent marked.
    const GridModeli::HucreBoyayici bakiye =
        bakiyeBoyayici(model(), kolonAdi(bakiyeKolonlari.at(0)), digerBakiyeler, QStringLiteral("TSTOKDURUM"));
    const QStringList isaretli = {kolonAdi(QStringLiteral("StokKodu")), kolonAdi(QStringLiteral("StokAdi"))};
    // For the code and name columns of a row whose muadil_bulgu is not empty, it paints the
    // highlight with black text and returns true. Every other cell goes to the balance painter.
    model()->hucreBoyayiciAyarla([this, bakiye, isaretli](int satir, const GridKolonu &k, QColor &arka, QColor &yazi) {
        if (isaretli.contains(k.ad) && !muadilBulgusu(satir).isEmpty()) {
            arka = muadilBulguRengi;
            yazi = Qt::black;
            return true;
        }
        return bakiye(satir, k, arka, yazi);
    });
    baslikYuksekligi(35);
    baslangicGenislikleri(*this);
    gorunum()->viewport()->setCursor(Qt::PointingHandCursor);
    // Every double-click reaching the grid is routed through the rules in ciftTikla.
    connect(this, &VeriGrid::ciftTiklandi, this, &AramaSonucGridi::ciftTikla);
}

void AramaSonucGridi::haklariAyarla(bool resim, bool muadil)
{
    m_resimHakki = resim;
    m_muadilHakki = muadil;
}

urun_kurallari::SonucSatiri AramaSonucGridi::sonucSatiri(int kaynakSatir) const
{
    urun_kurallari::SonucSatiri s;
    // With no source model or an out-of-range row, the default SonucSatiri is returned and no
    // field is read.
    const SatirModeli *k = model()->kaynak();
    if (!k || kaynakSatir < 0 || kaynakSatir >= k->satirSayisi())
        return s;
    s.img = metin(kaynakSatir, QStringLiteral("IMG"));
    s.muadil = sayi(kaynakSatir, QStringLiteral("muadil"));
    s.tamamlayici = sayi(kaynakSatir, QStringLiteral("tamamlayici"));
    const int b = k->alanIndeksi(QStringLiteral("stok_bakiye"));
    // stokBakiye stays at its default when the field is missing or the cell is empty, so an empty
    // balance is not read as zero.
    if (b >= 0 && !k->bos(kaynakSatir, b))
        s.stokBakiye = k->sayi(kaynakSatir, b);
    return s;
}

urun_kurallari::CiftTiklamaAyarlari AramaSonucGridi::ciftTiklamaAyarlari() const
{
    urun_kurallari::CiftTiklamaAyarlari a;
    // Both settings count as off when no settings object is bound.
    a.muadilUygulama = m_baglam.ayarlar && m_baglam.ayarlar->MuadilUygulama;
    a.yoksaMuadilGoster = m_baglam.ayarlar && m_baglam.ayarlar->YoksaMuadilGoster;
    a.resimHakki = m_resimHakki;
    a.muadilHakki = m_muadilHakki;
    return a;
}

urun_kurallari::CiftTiklama AramaSonucGridi::ciftTiklamaKarari(int kaynakSatir, const QString &kolon) const
{
    using urun_kurallari::Kolon;
    const SatirModeli *k = model()->kaynak();
    if (!k || kaynakSatir < 0 || kaynakSatir >= k->satirSayisi())
        return urun_kurallari::CiftTiklama::Hicbiri;
    // Only the picture, equivalent and complementary columns have their own kind; any other column
    // is treated as Diger.
    Kolon tur = Kolon::Diger;
    if (kolon == kolonAdi(QStringLiteral("Resim")))
        tur = Kolon::Resim;
    else if (kolon == kolonAdi(QStringLiteral("Muadil")))
        tur = Kolon::Muadil;
    else if (kolon == kolonAdi(QStringLiteral("Tamamlayici")))
        tur = Kolon::Tamamlayici;
    return urun_kurallari::ciftTiklama(tur, sonucSatiri(kaynakSatir), ciftTiklamaAyarlari());
}

void AramaSonucGridi::ciftTikla(int kaynakSatir, const QString &kolon)
{
    using urun_kurallari::CiftTiklama;
    // Each decision turns into one signal. MuadilPenceresi and MuadilAramasi both emit
    // muadilIstendi, told apart by true or false.
    switch (ciftTiklamaKarari(kaynakSatir, kolon)) {
    case CiftTiklama::Hicbiri:
        break;
    case CiftTiklama::Resim:
        emit resimIstendi(kaynakSatir);
        break;
    case CiftTiklama::MuadilPenceresi:
        emit muadilIstendi(kaynakSatir, true);
        break;
    case CiftTiklama::MuadilAramasi:
        emit muadilIstendi(kaynakSatir, false);
        break;
    case CiftTiklama::Tamamlayici:
        emit tamamlayiciIstendi(kaynakSatir);
        break;
    case CiftTiklama::Ekle:
        // Adding sends the stock code, not the row, so listeners need no access to the model.
        emit urunEkleIstendi(stokKodu(kaynakSatir));
        break;
    }
}

QString AramaSonucGridi::muadilBulgusu(int kaynakSatir) const
{
    // An empty value means the row matched the search directly rather than as an equivalent.
    return metin(kaynakSatir, QStringLiteral("muadil_bulgu"));
}

void AramaSonucGridi::baglamAyarla(const AlanBaglami &baglam)
{
    m_baglam = baglam;
}

void AramaSonucGridi::ayarlariUygula(const TProperties &p)
{
    const QStringList durumBasliklari = {p.StokDurumCaption, p.StokDurumCaption1, p.StokDurumCaption2,
                                         p.StokDurumCaption3};
    // Empty captions leave the column headers unchanged. Example: a non-empty StokDurumCaption1
    // renames both StokDurum1 and Bakiye1.
    for (int i = 0; i < durumBasliklari.size(); ++i) {
        if (durumBasliklari.at(i).isEmpty())
            continue;
        kolonBaslik(kolonAdi(durumKolonlari.at(i)), durumBasliklari.at(i));
        kolonBaslik(kolonAdi(bakiyeKolonlari.at(i)), durumBasliklari.at(i));
    }
    const QStringList iskonto = {p.IskKolon1, p.IskKolon2, p.IskKolon3, p.IskKolon4, p.IskKolon5, p.IskKolon6,
                                 p.IskKolon7};
    // Discount captions IskKolon1 to IskKolon7 rename Oran1 to Oran7 in order; empty ones are
    // skipped.
    for (int i = 0; i < iskonto.size(); ++i) {
        if (!iskonto.at(i).isEmpty())
            kolonBaslik(kolonAdi(QStringLiteral("Oran%1").arg(i + 1)), iskonto.at(i));
    }
    GridRenkleri r = renkler(p);
    const GridRenkleri &eski = model()->renkler();
    // Keeps the row colours set by satirRenkleriAyarla, which renkler(p) leaves unset.
    r.renk1 = eski.renk1;
    r.renk2 = eski.renk2;
    r.renk3 = eski.renk3;
    renkleriAyarla(r);
}

// Each argument replaces its colour outright, so nullopt clears that row colour.
void AramaSonucGridi::satirRenkleriAyarla(std::optional<QColor> renk1, std::optional<QColor> renk2,
                                          std::optional<QColor> renk3)
{
    GridRenkleri r = model()->renkler();
    r.renk1 = renk1;
    r.renk2 = renk2;
    r.renk3 = renk3;
    renkleriAyarla(r);
}

void AramaSonucGridi::menuBagla(QMenu *pmArama, const QHash<QString, std::function<void()>> &digerIsler)
{
    // Drops the previous connections first, so binding a menu again never fires a handler twice.
    for (const QMetaObject::Connection &c : std::as_const(m_menuBaglantilari))
        disconnect(c);
    m_menuBaglantilari.clear();
    // The menu is handed on before the null check, so a null menu also reaches menuAyarla.
    menuAyarla(pmArama);
    if (!pmArama)
        return;
    QHash<QString, std::function<void()>> isler = {
        {QStringLiteral("mnAlanAyarlari"), [this] { emit alanAyarlariIstendi(); }},
        {QStringLiteral("mnAramaExcel"), [this] { SaveToExcel(this, window()); }},
        {QStringLiteral("mnStokKoduKopyala"), [this] { hucreyiKopyala(); }},
    };
    // The caller's handlers are merged in and replace a built-in handler with the same name.
    isler.insert(digerIsler);
    for (QAction *a : pmArama->actions()) {
        const auto is = isler.constFind(a->objectName());
        // Items whose feature is not in this version stay disabled.
        a->setEnabled(is != isler.constEnd());
        if (is != isler.constEnd())
            m_menuBaglantilari << connect(a, &QAction::triggered, this, is.value());
    }
}

QString AramaSonucGridi::metin(int satir, const QString &alan) const
{
    const SatirModeli *k = model()->kaynak();
    // No source model or an empty field name gives an empty string; otherwise the text is trimmed.
    return k && !alan.isEmpty() ? k->metin(satir, k->alanIndeksi(alan)).trimmed() : QString();
}

double AramaSonucGridi::sayi(int satir, const QString &alan) const
{
    const SatirModeli *k = model()->kaynak();
    if (!k || alan.isEmpty())
        return 0;
    const int i = k->alanIndeksi(alan);
    // A missing field or an empty cell reads as 0.
    return i < 0 || k->bos(satir, i) ? 0 : k->sayi(satir, i);
}

QString AramaSonucGridi::stokKodu(int kaynakSatir) const
{
    return metin(kaynakSatir, QStringLiteral("stok_kodu"));
}

int AramaSonucGridi::gecerliVeyaIlkSatir() const
{
    // Without a current row, it maps the first displayed row back to its source row; an empty grid
    // gives -1.
    const int satir = gecerliSatir();
    if (satir >= 0)
        return satir;
    return model()->rowCount() > 0 ? model()->kaynakSatir(0) : -1;
}

bool AramaSonucGridi::musteri() const
{
    // With no user bound, the grid counts as a customer. plasiyer needs a user marked "E", so a
    // user with any other mark is neither.
    return !m_baglam.kullanici || m_baglam.kullanici->Plasiyermi == QLatin1String("H");
}

bool AramaSonucGridi::plasiyer() const
{
    return m_baglam.kullanici && m_baglam.kullanici->Plasiyermi == QLatin1String("E");
}

QString AramaSonucGridi::sorgula(const std::function<QString(const QSqlDatabase &)> &is) const
{
    // With a closed database no query runs and the hint is empty.
    if (!m_baglam.db.isOpen())
        return QString();
    try {
        SatirModeli::baglantiyiSerbestBirak(m_baglam.db);
        return is(m_baglam.db);
    } catch (const db::DbError &e) {
        // A hint never interrupts the grid; the failure goes to the log.
        hataKaydet(QStringLiteral("İpucu okunamadı"), e.mesaj());
        return QString();
    }
}

void AramaSonucGridi::ipucuKur(const QString &kisaAd, std::function<QString(int)> ipucu)
{
    // The wrapper gives an empty hint for a negative row. It turns \r into line breaks, so hint
    // parts joined with \r show on separate lines, and it returns empty for whitespace-only text
    // so no tooltip appears.
    const int i = model()->kolonIndeksi(kolonAdi(kisaAd));
    model()->kolonDegistir(i, [&](GridKolonu &k) {
        k.ipucu = [ipucu](int satir) {
            QString s = satir >= 0 ? ipucu(satir) : QString();
            s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
            return s.trimmed().isEmpty() ? QString() : s;
        };
    });
}

QString AramaSonucGridi::ipucu(int kaynakSatir, const QString &kolon) const
{
    const int i = model()->kolonIndeksi(kolon);
    // A column that is missing or has no hint gives an empty string.
    if (i < 0 || !model()->kolon(i).ipucu)
        return QString();
    return model()->kolon(i).ipucu(kaynakSatir);
}

void AramaSonucGridi::ipuclariniKur()
{
    // The value of a cell by the result column its grid column shows.
    auto hucre = [this](const QString &kisaAd) {
        // The column is looked up on each call and read through its bound field, so a moved column
        // still reads the right value.
        return [this, kisaAd](int satir) {
            const int i = model()->kolonIndeksi(kolonAdi(kisaAd));
            return i < 0 ? QString() : metin(satir, model()->kolon(i).alan);
        };
    };
    // Falls back to the fixed caption when no m_arayinizMetni callback is set.
    auto arayiniz = [this] { return m_arayinizMetni ? m_arayinizMetni() : QStringLiteral("Arayınız.."); };

    // The order queries are wrapped in a callback handed to anaDurumIpucu rather than run here;
    // when run, the two results are joined with \r.
    ipucuKur(durumKolonlari.at(0), [this, hucre, arayiniz](int satir) {
        const QString kod = hucre(durumKolonlari.at(0))(satir);
        const QString stok = stokKodu(satir);
        const bool yolda = m_baglam.ayarlar && m_baglam.ayarlar->YoldaSiparisMiktari;
        return AramaIpuclari::anaDurumIpucu(kod, musteri(), yolda, arayiniz(), [this, stok] {
            return sorgula([&](const QSqlDatabase &db) { return AramaIpuclari::acikAlimSiparisi(db, stok); })
                   + QLatin1Char('\r')
                   + sorgula([&](const QSqlDatabase &db) {
                         return AramaIpuclari::acikMusteriSiparisi(db, stok, plasiyer());
                     });
        });
    });
    // The other three state columns start at index 1 and use the table hint without any database
    // query.
    for (int i = 1; i < durumKolonlari.size(); ++i) {
        const QString ad = durumKolonlari.at(i);
        ipucuKur(ad, [hucre, arayiniz, ad](int satir) {
            return AramaIpuclari::durumTabloIpucu(hucre(ad)(satir), false, arayiniz());
        });
    }
    ipucuKur(QStringLiteral("StokIcon"), [this, hucre](int satir) {
        const QString stok = stokKodu(satir);
        return AramaIpuclari::alimSepetIpucu(hucre(QStringLiteral("StokIcon"))(satir), [this, stok] {
            const QString cari = m_baglam.kullanici ? m_baglam.kullanici->CariKodu : QString();
            return sorgula([&](const QSqlDatabase &db) { return AramaIpuclari::digerSepetMiktari(db, stok, cari); });
        });
    });
    ipucuKur(QStringLiteral("ListeFiat"), [this](int satir) {
        // Reads the seven discount rates oran1 to oran7, each 0 when missing, along with both net
        // costs.
        std::array<double, 7> oranlar{};
        for (int i = 0; i < 7; ++i)
            oranlar[static_cast<std::size_t>(i)] = sayi(satir, QStringLiteral("oran%1").arg(i + 1));
        return AramaIpuclari::listeFiyatIpucu(oranlar, sayi(satir, QStringLiteral("netmaliyet")),
                                              sayi(satir, QStringLiteral("KDVNETMALIYET")));
    });
    ipucuKur(QStringLiteral("SizinFiat"), [this](int satir) {
        // The value of the column shown just before it.
        const QList<int> sira = gorunurKolonSirasi();
        // -1 (not visible) or 0 (first column) leaves nothing before it. Example: with display
        // order [3, 7, 12] and SizinFiat at 12, yer is 2 and column 7's value is shown.
        const int yer = static_cast<int>(sira.indexOf(model()->kolonIndeksi(kolonAdi(QStringLiteral("SizinFiat")))));
        if (yer <= 0)
            return QString();
        const QVariant v = model()->hucreDegeri(satir, sira.at(yer - 1));
        bool ok = false;
        // A value that is not numeric gives no hint.
        const double d = v.toDouble(&ok);
        return ok ? AramaIpuclari::fiyatMetni(d) : QString();
    });
    ipucuKur(QStringLiteral("Kampanya"), [hucre](int satir) {
        return AramaIpuclari::kampanyaIpucu(hucre(QStringLiteral("Kampanya"))(satir).toInt());
    });
    ipucuKur(QStringLiteral("Muadil"), [this, hucre](int satir) {
        const bool varYok = m_baglam.ayarlar && m_baglam.ayarlar->MuadilVarYok;
        return AramaIpuclari::muadilIpucu(hucre(QStringLiteral("Muadil"))(satir).toInt(), varYok);
    });
    ipucuKur(QStringLiteral("Tamamlayici"), [hucre](int satir) {
        return AramaIpuclari::tamamlayiciIpucu(hucre(QStringLiteral("Tamamlayici"))(satir).toDouble());
    });
    ipucuKur(QStringLiteral("TedarikciDurum"), [this, hucre](int satir) {
        // The supplier stock query runs only for rows whose factory flag is "1".
        if (hucre(QStringLiteral("TedarikciDurum"))(satir) != QLatin1String("1"))
            return QString();
        const QString stok = stokKodu(satir);
        return sorgula([&](const QSqlDatabase &db) {
            return AramaIpuclari::tedarikciStokAciklamasi(db, stok, plasiyer());
        });
    });
    // The rows found only as an equivalent of the searched code say so on their code and name.
    for (const QString &ad : {QStringLiteral("StokKodu"), QStringLiteral("StokAdi")}) {
        // The code and name columns share the same hint, empty for rows found directly.
        ipucuKur(ad, [this](int satir) {
            const QString kaynak = muadilBulgusu(satir);
            return kaynak.isEmpty() ? QString() : urun_kurallari::muadilBulguIpucu(kaynak);
        });
    }
    ipucuKur(QStringLiteral("StokNot"), [this](int satir) {
        // The note is queried only when the row's note flag is "1".
        if (metin(satir, QStringLiteral("STOKNOT")) != QLatin1String("1"))
            return QString();
        const QString stok = stokKodu(satir);
        return sorgula([&](const QSqlDatabase &db) { return AramaIpuclari::stokNotu(db, stok); });
    });
}

bool AramaSonucGridi::eventFilter(QObject *nesne, QEvent *olay)
{
    // Return or Enter without Ctrl, Alt or Shift on a non-empty grid adds the current row's
    // product, or the first row's. Returning true keeps the view from handling the key itself, and
    // all other events go to VeriGrid.
    if (nesne == gorunum() && olay->type() == QEvent::KeyPress) {
        auto *tus = static_cast<QKeyEvent *>(olay);
        if ((tus->key() == Qt::Key_Return || tus->key() == Qt::Key_Enter) && !(tus->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier))
            && satirlar()->satirSayisi() > 0) {
            const int satir = gecerliVeyaIlkSatir();
            if (satir >= 0)
                emit urunEkleIstendi(stokKodu(satir));
            return true;
        }
    }
    return VeriGrid::eventFilter(nesne, olay);
}
