/*
 * Lists every movement of one product in a grid built on StokHareketTemeli. The constructor sets
 * the product and defines fourteen columns, one of them a hidden STHAR_GCKOD column. It also
 * installs a cell painter that reads that column to colour each row. On the first show,
 * ilkGosterim runs the base class's shared preparation and then yukle. yukle opens the movement
 * query with the code, year and salesperson values that the base class holds.
 */
#include "catalog/TfrmTumStokHareket.h"

#include "common/grid/KolonYardimci.h"
#include "common/grid/VeriGrid.h"

using grid::EditorTuru;
using grid::GridKolonu;

namespace {

// The same view name goes to the base class and to every column built by kolon.
const QString kGorunum = QStringLiteral("grdTumStokHareket");

// Every column is built through kodKolonu with its editor and format. Sorting is switched off for
// each one, and number and money columns are aligned right.
GridKolonu kolon(const QString &baslik, const QString &alan, int genislik, EditorTuru editor = EditorTuru::Metin,
                 const QString &bicim = QString())
{
    GridKolonu k = grid::kodKolonu(kGorunum, baslik, alan, genislik);
    k.editor = editor;
    k.bicim = bicim;
    k.siralanabilir = false;
    if (editor == EditorTuru::Sayi || editor == EditorTuru::Para)
        k.hizalama = Qt::AlignRight | Qt::AlignVCenter;
    return k;
}

} // namespace

TfrmTumStokHareket::TfrmTumStokHareket(const AlanBaglami &baglam, const QString &stokKodu, const QString &stokAdi,
                                       QWidget *parent)
    : StokHareketTemeli(baglam, kGorunum, parent)
{
    setObjectName(QStringLiteral("TfrmTumStokHareket"));
    setWindowTitle(QStringLiteral("Stok Hareket"));
    resize(1150, 560);
    urunAyarla(stokKodu, stokAdi);

    // One quantity format is shared by the in and out columns, their sums, the running balance and
    // the balance sum.
    const QString miktar = QStringLiteral(",0.##;-,0.##");
    GridKolonu cikis = kolon(QStringLiteral("Çıkış Miktarı"), QStringLiteral("CLC_CIKIS_MIK"), 80, EditorTuru::Sayi, miktar);
    cikis.ozet = {grid::OzetTuru::Toplam, QString(), miktar, QString()};
    GridKolonu giris = kolon(QStringLiteral("Giriş Miktarı"), QStringLiteral("CLC_GIRIS_MIK"), 80, EditorTuru::Sayi, miktar);
    giris.ozet = {grid::OzetTuru::Toplam, QString(), miktar, QString()};
    GridKolonu aciklama = kolon(QStringLiteral("Açıklama"), QStringLiteral("ACIKLAMA"), 285);
    // The description column's summary names BAKIYE where the quantity sums leave that value
    // empty, so the total under this column is the balance.
    aciklama.ozet = {grid::OzetTuru::Toplam, QStringLiteral("BAKIYE"), miktar, QString()};
    GridKolonu gckod = kolon(QString(), QStringLiteral("STHAR_GCKOD"), 20);
    // The column is hidden but still loaded, because the painter reads its value for every row.
    gckod.gorunur = false;
    grid()->kolonlarEkle({
        kolon(QStringLiteral("Tarih"), QStringLiteral("STHAR_TARIH"), 80, EditorTuru::Tarih),
        kolon(QStringLiteral("Fiş No"), QStringLiteral("FISNO"), 120),
        kolon(QStringLiteral("Tipi"), QStringLiteral("STHAR_HTUR"), 30),
        kolon(QStringLiteral("Fiyat"), QStringLiteral("STHAR_NF"), 70, EditorTuru::Sayi, QStringLiteral(",0.0000;-,0.0000")),
        kolon(QStringLiteral("Kdv'li Fiyat"), QStringLiteral("KDVLI"), 70, EditorTuru::Para, QStringLiteral(",0.00;-,0.00")),
        kolon(QStringLiteral("Doviz Tipi"), QStringLiteral("STHAR_DOVTIP"), 30),
        kolon(QStringLiteral("Döviz Fiyat"), QStringLiteral("STHAR_DOVFIAT"), 80, EditorTuru::Para, QStringLiteral(",0.00;-,0.00")),
        kolon(QStringLiteral("Şube Kodu"), QStringLiteral("SUBE_KODU"), 64),
        kolon(QStringLiteral("Depo Kodu"), QStringLiteral("DEPO_KODU"), 71),
        giris,
        cikis,
        kolon(QStringLiteral("Y. Bakiye"), QStringLiteral("YBAKIYE"), 64, EditorTuru::Sayi, miktar),
        aciklama,
        gckod,
    });
    // Incoming movements pink, the others light green.
    grid::GridModeli *m = grid()->model();
    // Without a source model the painter returns false and the default colours stay. The field
    // index is looked up on each call. A missing field, or any value other than "G" after
    // trimming, paints the row light green; " G " trims to "G" and paints it pink.
    m->hucreBoyayiciAyarla([m](int satir, const GridKolonu &, QColor &arka, QColor &yazi) {
        const grid::SatirModeli *k = m->kaynak();
        if (!k)
            return false;
        const int i = k->alanIndeksi(QStringLiteral("STHAR_GCKOD"));
        const bool giris = i >= 0 && k->metin(satir, i).trimmed() == QLatin1String("G");
        arka = giris ? QColor(255, 191, 191) : QColor(193, 255, 193);
        yazi = Qt::black;
        return true;
    });
}

void TfrmTumStokHareket::ilkGosterim()
{
    // The base class's preparation runs before the first query, so yukle reads with the values it
    // sets up.
    ortakHazirlik();
    yukle();
}

void TfrmTumStokHareket::yukle()
{
    // The bindings are rebuilt on every call, so a changed year or salesperson takes effect on the
    // next yukle.
    listeyiAc(StokHareketDeposu::stokHareketSql,
              StokHareketDeposu::stokHareketBaglamalari(sorguKodu(), yilDegeri(), plasiyerKodu()));
}
