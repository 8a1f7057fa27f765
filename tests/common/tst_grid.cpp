// The grid layer without a database: columns by name, display, summaries, styles, grouping,
// sorting, copying, the footer and the widths stored per user.
#include "common/grid/GridAltBilgi.h"
#include "common/grid/StokGostergeleri.h"
#include "common/grid/VeriGrid.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QMenu>
#include <QSignalSpy>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

using namespace grid;

namespace {

// Five stock rows with text, exact amounts, flags and dates.
void urunleriDoldur(SatirModeli &m)
{
    // The field order set here fixes the position of every value in the satirEkle lists below.
    // Balances are passed as text, so the Ondalik field gets them digit for digit.
    m.alanlariKur({{QStringLiteral("stok_kodu"), AlanTuru::Metin},
                   {QStringLiteral("stok_adi"), AlanTuru::Metin},
                   {QStringLiteral("stok_bakiye"), AlanTuru::Ondalik},
                   {QStringLiteral("TSTOKDURUM"), AlanTuru::Metin},
                   {QStringLiteral("KAMPANYA"), AlanTuru::Tamsayi},
                   {QStringLiteral("RENK1"), AlanTuru::Tamsayi},
                   {QStringLiteral("sp_onay"), AlanTuru::Tamsayi},
                   {QStringLiteral("tarih"), AlanTuru::Tarih},
                   {QStringLiteral("marka"), AlanTuru::Metin}});
    // Tests depend on this row order. Row 0 holds the leap day 29.02.2024 and the largest balance,
    // 1234.50.
    m.satirEkle({"FR-001", "Fren Balatası", "1234.50", "0", 0, 0, 1, QDate(2024, 2, 29), "Bosch"});
    // Row 1 is the only row whose KAMPANYA is 1 and whose sp_onay is 0. The style and check box
    // tests use exactly this row.
    m.satirEkle({"DG-010", "Dingil", "0.00", "1", 1, 0, 0, QDate(2024, 3, 1), "Valeo"});
    // Row 2 has a negative balance and both KAMPANYA and RENK1 set to 2. The style test uses it to
    // see which of the two marks wins.
    m.satirEkle({"CV-100", "Çivi", "-3.00", "0", 2, 2, 1, QDate(2023, 12, 31), "Bosch"});
    m.satirEkle({"CM-200", "Cam Suyu", "0.50", "0", 0, 3, 0, QVariant(), "Mann"});
    // Row 4 has a null balance. The sum 1234.50 + 0 − 3 + 0.50 = 1232 therefore skips it, and its
    // balance cell shows empty text.
    m.satirEkle({"SZ-300", "Şanzıman Yağı", QVariant(), "0", 0, 0, 1, QDate(2024, 1, 15), "Valeo"});
}

// Builds eight columns. Bakiye and maliyet both read the stok_bakiye field. The column with
// caption "4" is bound to no field at all.
QList<GridKolonu> urunKolonlari()
{
    GridKolonu kod{QStringLiteral("grdTestViewStokKodu"), QStringLiteral("STOK KODU"), QStringLiteral("stok_kodu"), 110};
    // An Adet summary counts rows, so the footer of this column shows 5 for the five rows.
    kod.ozet = {OzetTuru::Adet, {}, {}, {}};
    GridKolonu ad{QStringLiteral("grdTestViewStokAdi"), QStringLiteral("ÜRÜN ADI"), QStringLiteral("stok_adi"), 350};
    // The field name is written in upper case although the result field is stok_bakiye. This
    // checks that fields are matched without regard to letter case.
    GridKolonu bakiye{QStringLiteral("grdTestViewBakiye"), QStringLiteral("BAKIYE"), QStringLiteral("STOK_BAKIYE"), 50};
    bakiye.editor = EditorTuru::Sayi;
    // The mask has a positive section and a negative section. 1234.5 becomes "1.234,50" and -3
    // becomes "-3,00".
    bakiye.bicim = QStringLiteral(",0.00;-,0.00");
    bakiye.hizalama = Qt::AlignRight | Qt::AlignVCenter;
    // The summary tuple holds: kind, result field (empty here, so the column's own field is used),
    // mask, caption. The footer joins caption and formatted value as "Toplam: 1.232".
    bakiye.ozet = {OzetTuru::Toplam, {}, QStringLiteral("#,###.##"), QStringLiteral("Toplam")};
    GridKolonu onay{QStringLiteral("grdTestViewOnay"), QStringLiteral("Onay"), QStringLiteral("sp_onay"), 40};
    onay.editor = EditorTuru::OnayKutusu;
    onay.duzenlenebilir = true;
    // Sums the 0/1 values of sp_onay: 1+0+1+0+1 = 3, shown as "Seçili: 3".
    onay.ozet = {OzetTuru::Toplam, {}, QStringLiteral(",0.;-,0."), QStringLiteral("Seçili")};
    GridKolonu tarih{QStringLiteral("grdTestViewTarih"), QStringLiteral("Tarih"), QStringLiteral("tarih"), 80};
    // The cost flag is what gives this column its own background and bold font in the style test.
    GridKolonu maliyet{QStringLiteral("grdTestViewMaliyet"), QStringLiteral("KDV DAHİL"), QStringLiteral("stok_bakiye"), 85};
    maliyet.maliyetKolonu = true;
    // With an empty field the column still exists and can be moved, but every cell shows empty
    // text.
    GridKolonu bos{QStringLiteral("grdTestViewDort"), QStringLiteral("4"), QString(), 50};
    GridKolonu marka{QStringLiteral("grdTestViewMarka"), QStringLiteral("TEDARİKÇİ"), QStringLiteral("marka"), 80};
    return {kod, ad, bakiye, onay, tarih, maliyet, bos, marka};
}

// Columns are added first and the rows filled afterwards. Each test gets its own new grid, so
// changes made in one test never reach another.
std::unique_ptr<VeriGrid> urunGridi()
{
    auto g = std::make_unique<VeriGrid>(QStringLiteral("grdTestView"));
    g->kolonlarEkle(urunKolonlari());
    urunleriDoldur(*g->satirlar());
    return g;
}

// Reads the display text, meaning the value as formatted by the column's mask. The column is
// looked up by its name, not by position.
QString hucre(const VeriGrid &g, int satir, const QString &kolon)
{
    return g.model()->index(satir, g.model()->kolonIndeksi(kolon)).data().toString();
}

} // namespace

class TstGrid : public QObject {
    Q_OBJECT

private slots:
    // Column names are looked up without regard to case. A setter given an unknown name returns
    // false instead of doing anything.
    void kolonlarAdlaBulunur()
    {
        auto g = urunGridi();
        QVERIFY(g->kolonVar(QStringLiteral("GRDTESTVIEWBAKIYE")));
        QVERIFY(!g->kolonVar(QStringLiteral("grdTestViewYok")));
        QVERIFY(!g->kolonBaslik(QStringLiteral("grdTestViewYok"), QStringLiteral("x")));
        // The result column is found in any letter case (STOK_BAKIYE ↔ stok_bakiye).
        QCOMPARE(hucre(*g, 0, QStringLiteral("grdTestViewBakiye")), QStringLiteral("1.234,50"));
        QCOMPARE(hucre(*g, 2, QStringLiteral("grdTestViewBakiye")), QStringLiteral("-3,00"));
        // A null amount shows as empty text, not as "0,00".
        QCOMPARE(hucre(*g, 4, QStringLiteral("grdTestViewBakiye")), QString());
        // Dates are shown as day.month.year.
        QCOMPARE(hucre(*g, 0, QStringLiteral("grdTestViewTarih")), QStringLiteral("29.02.2024"));
        QCOMPARE(hucre(*g, 0, QStringLiteral("grdTestViewDort")), QString());
        // The header shows the column caption, not the field name.
        QCOMPARE(g->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("ÜRÜN ADI"));
    }

    // What settings and profiles do by name: rename, hide, resize, move, rebind, reformat.
    void adlaDegistirilir()
    {
        auto g = urunGridi();
        // Each setter that works by name returns true when the column exists.
        QVERIFY(g->kolonBaslik(QStringLiteral("grdTestViewBakiye"), QStringLiteral("MERKEZ")));
        QCOMPARE(g->kolonBasligi(QStringLiteral("grdTestViewBakiye")), QStringLiteral("MERKEZ"));
        QVERIFY(g->kolonGorunur(QStringLiteral("grdTestViewTarih"), false));
        QVERIFY(!g->kolonGorunurMu(QStringLiteral("grdTestViewTarih")));
        QVERIFY(g->kolonGenislik(QStringLiteral("grdTestViewStokAdi"), 420));
        QCOMPARE(g->kolonGenisligi(QStringLiteral("grdTestViewStokAdi")), 420);
        // kolonYanina places Marka right after StokKodu. The new order becomes: kod, marka, ad,
        // bakiye, onay, tarih, maliyet, dort.
        QVERIFY(g->kolonYanina(QStringLiteral("grdTestViewMarka"), QStringLiteral("grdTestViewStokKodu")));
        QVERIFY(g->kolonSira(QStringLiteral("grdTestViewDort"), 0));
        // After Dort moves to position 0, the list follows the new visual order. The hidden Tarih
        // column is left out.
        QCOMPARE(g->gorunurKolonlar(),
                 (QStringList{"grdTestViewDort", "grdTestViewStokKodu", "grdTestViewMarka", "grdTestViewStokAdi",
                              "grdTestViewBakiye", "grdTestViewOnay", "grdTestViewMaliyet"}));
        // Rebinding changes only the field the column reads. The column name stays the same, so
        // row 1 now shows "Dingil" under the stok code column.
        QVERIFY(g->kolonBagla(QStringLiteral("grdTestViewStokKodu"), QStringLiteral("stok_adi")));
        QCOMPARE(hucre(*g, 1, QStringLiteral("grdTestViewStokKodu")), QStringLiteral("Dingil"));
        // A new mask takes effect on the next read, with no reload. Text after the digits in each
        // section, here " €", is carried into the result.
        QVERIFY(g->kolonBicim(QStringLiteral("grdTestViewBakiye"), QStringLiteral(",0.00 €;-,0.00 €")));
        QCOMPARE(hucre(*g, 0, QStringLiteral("grdTestViewBakiye")), QStringLiteral("1.234,50 €"));
        QVERIFY(g->kolonGorunur(QStringLiteral("grdTestViewTarih"), true));
        // A column that is hidden and then shown again gets back its width of 80 rather than 0.
        QCOMPARE(g->kolonGenisligi(QStringLiteral("grdTestViewTarih")), 80);
    }

    // Footer summaries follow the rows: count, sum with its mask, a changed check box.
    void altToplamlar()
    {
        auto g = urunGridi();
        GridModeli *m = g->model();
        const int kod = m->kolonIndeksi(QStringLiteral("grdTestViewStokKodu"));
        const int bakiye = m->kolonIndeksi(QStringLiteral("grdTestViewBakiye"));
        const int onay = m->kolonIndeksi(QStringLiteral("grdTestViewOnay"));
        QCOMPARE(g->altBilgi()->metin(kod), QStringLiteral("5"));
        // ozetDegeri gives the raw number before the mask is applied.
        QCOMPARE(m->ozetDegeri(bakiye).toDouble(), 1232.0);
        // The "#,###.##" mask drops a fraction that is zero, so 1232 shows as "1.232".
        QCOMPARE(g->altBilgi()->metin(bakiye), QStringLiteral("Toplam: 1.232"));
        QCOMPARE(g->altBilgi()->metin(onay), QStringLiteral("Seçili: 3"));
        // A ticked box counts at once.
        QVERIFY(m->setData(m->index(1, onay), Qt::Checked, Qt::CheckStateRole));
        // Ticking row 1 through CheckStateRole writes 1 into sp_onay. The footer recounts at once,
        // going from 3 to 4.
        QCOMPARE(g->altBilgi()->metin(onay), QStringLiteral("Seçili: 4"));
        QCOMPARE(g->satirlar()->deger(1, g->satirlar()->alanIndeksi(QStringLiteral("sp_onay"))).toLongLong(), 1LL);
        // New rows count too.
        g->satirlar()->satirEkle({"YN-1", "Yeni", "0.10", "0", 0, 0, 0, QVariant(), "Mann"});
        QCOMPARE(g->altBilgi()->metin(kod), QStringLiteral("6"));
        // 1232 + 0.10 = 1232.1. The optional-digit mask shows only the one fraction digit, as
        // "1.232,1".
        QCOMPARE(g->altBilgi()->metin(bakiye), QStringLiteral("Toplam: 1.232,1"));
        // An empty list shows 0, not an empty text.
        g->satirlar()->temizle();
        // The mask alone would turn zero into empty text. The footer still shows "0" here.
        QCOMPARE(g->altBilgi()->metin(bakiye), QStringLiteral("Toplam: 0"));
        QCOMPARE(g->altBilgi()->metin(kod), QStringLiteral("0"));
    }

    void enBuyukVeEksikAlan()
    {
        VeriGrid g(QStringLiteral("grdOzet"));
        GridKolonu gun{QStringLiteral("grdOzetGun"), QStringLiteral("Gün"), QStringLiteral("gun"), 60};
        // The summary reads the telafi field, not gun. The footer therefore shows the largest
        // telafi value while sitting under the gun column.
        gun.ozet = {OzetTuru::EnBuyuk, QStringLiteral("telafi"), QStringLiteral("#,###.##"), QStringLiteral("Gün")};
        g.kolonEkle(gun);
        g.satirlar()->alanlariKur({{QStringLiteral("gun"), AlanTuru::Tamsayi}, {QStringLiteral("telafi"), AlanTuru::Tamsayi}});
        // With no rows there is no value, so only the caption is shown, without a colon.
        QCOMPARE(g.model()->ozetMetni(0), QStringLiteral("Gün"));
        g.satirlar()->satirEkle({10, -5});
        g.satirlar()->satirEkle({20, 45});
        g.satirlar()->satirEkle({30, QVariant()});
        // The largest of −5, 45 and null is 45. The null is skipped, and the gun values 10–30 play
        // no part.
        QCOMPARE(g.model()->ozetMetni(0), QStringLiteral("Gün: 45"));
        // Without the result column the footer keeps only its caption.
        g.satirlar()->alanlariKur({{QStringLiteral("gun"), AlanTuru::Tamsayi}});
        g.satirlar()->satirEkle({10});
        // After the fields are reset without telafi, the summary has nothing to read. The footer
        // falls back to its caption even though a row exists.
        QCOMPARE(g.model()->ozetMetni(0), QStringLiteral("Gün"));
    }

    // Row styles in order, the later winning: alternating, cost column, campaign, colour marks.
    void satirStilleri()
    {
        auto g = urunGridi();
        // Only renk2 is set. It is the colour used for rows whose RENK1 mark is 2, as row 2 shows
        // below.
        GridRenkleri r;
        r.renk2 = QColor(10, 20, 30);
        g->renkleriAyarla(r);
        // Campaign and colour fields are set by name on the model. Rows are styled from these
        // fields each time a cell is read.
        g->model()->kampanyaAlaniAyarla(QStringLiteral("KAMPANYA"));
        g->model()->renkAlaniAyarla(QStringLiteral("RENK1"));
        GridModeli *m = g->model();
        const int ad = m->kolonIndeksi(QStringLiteral("grdTestViewStokAdi"));
        const int maliyet = m->kolonIndeksi(QStringLiteral("grdTestViewMaliyet"));
        auto arka = [&](int satir, int kolon) { return m->index(satir, kolon).data(Qt::BackgroundRole).value<QColor>(); };
        // Row 0 has no campaign and no mark, so it keeps the plain alternating background.
        QCOMPARE(arka(0, ad), QColor(255, 255, 255));
        // The cost column has its own background and a bold font. These apply only where no row
        // style takes over.
        QCOMPARE(arka(0, maliyet), QColor(194, 181, 139));
        QVERIFY(m->index(0, maliyet).data(Qt::FontRole).value<QFont>().bold());
        QCOMPARE(arka(1, ad), QColor(0, 255, 255));            // campaign
        QCOMPARE(arka(1, maliyet), QColor(0, 255, 255));       // the row style wins over the column
        QCOMPARE(arka(2, ad), QColor(10, 20, 30));             // campaign row marked 2: the mark wins
        QCOMPARE(arka(3, ad), QColor(238, 238, 238));          // mark 3 has no colour set
        // The view's palette keeps the selection readable while the window is inactive: grey
        // highlight with white text.
        QCOMPARE(g->gorunum()->palette().color(QPalette::Inactive, QPalette::Highlight), QColor(102, 102, 102));
        QCOMPARE(g->gorunum()->palette().color(QPalette::Active, QPalette::HighlightedText), QColor(255, 255, 255));
    }

    // Balance colours: a positive value is green with black text, a negative or null value is red
    // with white text. A zero with TSTOKDURUM "1" is blue only in the main column; the other
    // columns show it red.
    void bakiyeRenkleri_data()
    {
        QTest::addColumn<QVariant>("bakiye");
        QTest::addColumn<QString>("fabrika");
        QTest::addColumn<bool>("ana");
        QTest::addColumn<QColor>("arka");
        QTest::addColumn<QColor>("yazi");
        const QColor yesil(121, 255, 121), mavi(9, 154, 233), kirmizi(255, 91, 91);
        QTest::newRow("ana 0 fabrika var") << QVariant("0") << "1" << true << mavi << QColor(Qt::black);
        QTest::newRow("ana eksi") << QVariant("-3") << "0" << true << kirmizi << QColor(Qt::white);
        QTest::newRow("ana artı") << QVariant("2") << "1" << true << yesil << QColor(Qt::black);
        QTest::newRow("ana boş") << QVariant() << "0" << true << kirmizi << QColor(Qt::white);
        QTest::newRow("diğer yarım") << QVariant("0.5") << "0" << false << yesil << QColor(Qt::black);
        QTest::newRow("diğer 0 fabrika var") << QVariant("0") << "1" << false << kirmizi << QColor(Qt::white);
    }
    void bakiyeRenkleri()
    {
        QFETCH(QVariant, bakiye);
        QFETCH(QString, fabrika);
        QFETCH(bool, ana);
        QFETCH(QColor, arka);
        QFETCH(QColor, yazi);
        VeriGrid g(QStringLiteral("grdB"));
        g.kolonEkle({QStringLiteral("grdBBakiye"), QStringLiteral("B"), QStringLiteral("stok_bakiye"), 50});
        g.kolonEkle({QStringLiteral("grdBBakiye1"), QStringLiteral("B1"), QStringLiteral("stok_bakiye1"), 50});
        g.satirlar()->alanlariKur({{QStringLiteral("stok_bakiye"), AlanTuru::Ondalik},
                                   {QStringLiteral("stok_bakiye1"), AlanTuru::Ondalik},
                                   {QStringLiteral("TSTOKDURUM"), AlanTuru::Metin}});
        // The same balance goes into both balance fields, with TSTOKDURUM taking the fabrika
        // value. The two columns differ only in being main or other.
        g.satirlar()->satirEkle({bakiye, bakiye, fabrika});
        // The painter gets the main column, the list of other balance columns, and the status
        // field it consults for zero balances.
        g.model()->hucreBoyayiciAyarla(bakiyeBoyayici(g.model(), QStringLiteral("grdBBakiye"),
                                                      {QStringLiteral("grdBBakiye1")}, QStringLiteral("TSTOKDURUM")));
        // Column 0 is the main balance column and column 1 is the other one.
        const QModelIndex i = g.model()->index(0, ana ? 0 : 1);
        QCOMPARE(i.data(Qt::BackgroundRole).value<QColor>(), arka);
        QCOMPARE(i.data(Qt::ForegroundRole).value<QColor>(), yazi);
    }

    void durumIkonlari()
    {
        VeriGrid g(QStringLiteral("grdD"));
        // The column is bound to the stok_durum text field, and its cells are drawn from the
        // code-to-icon map.
        GridKolonu k{QStringLiteral("grdDStokDurum"), QStringLiteral("Stok "), QStringLiteral("stok_durum"), 50};
        k.editor = EditorTuru::Ikon;
        k.ikonlar = stokDurumIkonlari();
        g.kolonEkle(k);
        g.satirlar()->alanlariKur({{QStringLiteral("stok_durum"), AlanTuru::Metin}});
        // Three known status codes and one code missing from the map.
        for (const char *kod : {"1VAR", "5YOK", "3TOP", "9XYZ"})
            g.satirlar()->satirEkle({QString::fromLatin1(kod)});
        // The map holds eight codes.
        QCOMPARE(stokDurumIkonlari().size(), 8);
        for (int r = 0; r < 3; ++r)
            QVERIFY(!g.model()->index(r, 0).data(Qt::DecorationRole).value<QIcon>().isNull());
        // An unknown code gives no decoration at all: an invalid value, not an empty icon.
        QVERIFY(!g.model()->index(3, 0).data(Qt::DecorationRole).isValid());
        // An icon column shows no text beside its picture.
        QCOMPARE(g.model()->index(0, 0).data().toString(), QString());
        // Distinct codes, distinct pictures.
        QVERIFY(stokDurumIkonlari().value("1VAR").pixmap(16).toImage()
                != stokDurumIkonlari().value("5YOK").pixmap(16).toImage());
    }

    void gruplama()
    {
        auto g = urunGridi();
        GridModeli *m = g->model();
        // Grouping by the TEDARİKÇİ column orders groups by value, Bosch, Mann, Valeo, with each
        // group's members under its header row.
        g->grupla(QStringLiteral("grdTestViewMarka"));
        // Bosch (2), Mann (1), Valeo (2): three group rows and five members.
        QCOMPARE(m->rowCount(), 8);
        QVERIFY(m->grupSatiri(0));
        // The header text is the column caption, the value and the member count. ▾ marks an open
        // group.
        QCOMPARE(m->index(0, 0).data().toString(), QStringLiteral("▾ TEDARİKÇİ: Bosch (2)"));
        // kaynakSatir maps a view row back to its source row. Bosch members FR-001 and CV-100 are
        // source rows 0 and 2.
        QCOMPARE(m->kaynakSatir(1), 0);
        QCOMPARE(m->kaynakSatir(2), 2);
        QVERIFY(m->grupSatiri(3));
        // A group row spans every column of the view.
        QCOMPARE(g->gorunum()->columnSpan(0, 0), m->kolonSayisi());
        // Closing Bosch hides its two members, so 8 − 2 = 6 rows remain, and the arrow turns to ▸.
        m->grupAcKapat(0);
        QCOMPARE(m->rowCount(), 6);
        QCOMPARE(m->index(0, 0).data().toString(), QStringLiteral("▸ TEDARİKÇİ: Bosch (2)"));
        // Summaries count every row, open or not.
        QCOMPARE(g->altBilgi()->metin(m->kolonIndeksi(QStringLiteral("grdTestViewStokKodu"))), QStringLiteral("5"));
        m->tumGruplariAc(true);
        QCOMPARE(m->rowCount(), 8);
        // An empty column name removes grouping and brings back the five plain rows.
        g->grupla(QString());
        QCOMPARE(m->rowCount(), 5);
    }

    void bellekteSiralama()
    {
        auto g = urunGridi();
        const int ad = g->model()->kolonIndeksi(QStringLiteral("grdTestViewStokAdi"));
        // A header click sorts the rows already in memory. No query runs.
        g->gorunum()->horizontalHeader()->sectionClicked(ad);
        QStringList adlar;
        for (int r = 0; r < 5; ++r)
            adlar << hucre(*g, r, QStringLiteral("grdTestViewStokAdi"));
        // Ç sorts between C and D, and Ş after F. A plain code-point comparison would put both
        // after every ASCII letter.
        QCOMPARE(adlar, (QStringList{"Cam Suyu", "Çivi", "Dingil", "Fren Balatası", "Şanzıman Yağı"}));
        // A second click on the same header reverses the order.
        g->gorunum()->horizontalHeader()->sectionClicked(ad);
        QCOMPARE(hucre(*g, 0, QStringLiteral("grdTestViewStokAdi")), QStringLiteral("Şanzıman Yağı"));
        // Numbers by value, empty first.
        g->gorunum()->horizontalHeader()->sectionClicked(g->model()->kolonIndeksi(QStringLiteral("grdTestViewBakiye")));
        // Ascending by value: null, −3, 0, 0.5, 1234.5. The empty cell comes first and 1234,50
        // last.
        QCOMPARE(hucre(*g, 0, QStringLiteral("grdTestViewBakiye")), QString());
        QCOMPARE(hucre(*g, 1, QStringLiteral("grdTestViewBakiye")), QStringLiteral("-3,00"));
        QCOMPARE(hucre(*g, 4, QStringLiteral("grdTestViewBakiye")), QStringLiteral("1.234,50"));
    }

    // Ctrl+C copies the current cell as shown.
    void ctrlCHucreyiKopyalar_data()
    {
        QTest::addColumn<QString>("kolon");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("kod") << "grdTestViewStokKodu" << "CV-100";
        QTest::newRow("tutar") << "grdTestViewBakiye" << "-3,00";
        // A check box cell copies its stored value, 1 for CV-100, rather than a checked state.
        QTest::newRow("onay kutusu değeri") << "grdTestViewOnay" << "1";
    }
    void ctrlCHucreyiKopyalar()
    {
        QFETCH(QString, kolon);
        QFETCH(QString, beklenen);
        auto g = urunGridi();
        g->resize(900, 300);
        g->show();
        g->activateWindow();
        // The key press reaches the view only once the window is really active.
        QVERIFY(QTest::qWaitForWindowActive(g.get()));
        // The clipboard is filled beforehand, so a copy that did nothing would leave "önceki" and
        // fail the comparison.
        QApplication::clipboard()->setText(QStringLiteral("önceki"));
        QTableView *v = g->gorunum();
        v->setFocus();
        v->setCurrentIndex(g->model()->index(2, g->model()->kolonIndeksi(kolon)));
        QTest::keyClick(v, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), beklenen);
    }

    // Widths per user and grid survive a new grid; other users and odd codes stay apart.
    void genisliklerKullaniciBasinaSaklanir()
    {
        // The settings file lives in a temporary folder, so tests never read or change real user
        // settings.
        QTemporaryDir dizin;
        QSettings ayarlar(dizin.filePath(QStringLiteral("ayar.ini")), QSettings::IniFormat);
        // The user code contains a quote, a slash, a dot pair and a backslash. It starts with
        // "A'01", which is another user's whole code, to check that the two users' entries stay
        // apart.
        const QString kullanici = QStringLiteral("A'01/..\\x");
        {
            auto g = urunGridi();
            g->kolonGenislik(QStringLiteral("grdTestViewStokAdi"), 277);
            // A width set by resizing the header section is saved just like one set through
            // kolonGenislik.
            g->gorunum()->horizontalHeader()->resizeSection(g->model()->kolonIndeksi(QStringLiteral("grdTestViewBakiye")), 91);
            g->kolonGorunur(QStringLiteral("grdTestViewTarih"), false);
            // The same trailing true flag is passed again when loading at the matching call below.
            g->genislikleriKaydet(ayarlar, kullanici, true);
            auto baska = urunGridi();
            baska->kolonGenislik(QStringLiteral("grdTestViewStokAdi"), 150);
            // The second grid saves under "A'01" without the flag, with a different width for the
            // name column.
            baska->genislikleriKaydet(ayarlar, QStringLiteral("A'01"));
        }
        auto yeni = urunGridi();
        yeni->genislikleriYukle(ayarlar, kullanici, true);
        QCOMPARE(yeni->kolonGenisligi(QStringLiteral("grdTestViewStokAdi")), 277);
        QCOMPARE(yeni->kolonGenisligi(QStringLiteral("grdTestViewBakiye")), 91);
        // A column never resized keeps its default width of 110 after loading.
        QCOMPARE(yeni->kolonGenisligi(QStringLiteral("grdTestViewStokKodu")), 110);
        QVERIFY(!yeni->kolonGorunurMu(QStringLiteral("grdTestViewTarih")));
        // Shown again, the hidden column has its stored width, not 0.
        yeni->kolonGorunur(QStringLiteral("grdTestViewTarih"), true);
        // The hidden Tarih column comes back at its width of 80.
        QCOMPARE(yeni->kolonGenisligi(QStringLiteral("grdTestViewTarih")), 80);

        auto diger = urunGridi();
        diger->genislikleriYukle(ayarlar, QStringLiteral("A'01"));
        QCOMPARE(diger->kolonGenisligi(QStringLiteral("grdTestViewStokAdi")), 150);
        // Nonsense in the settings is ignored.
        for (const QString &anahtar : ayarlar.allKeys())
            if (anahtar.endsWith(QLatin1String("/grdTestViewStokKodu/Width")))
                ayarlar.setValue(anahtar, QStringLiteral("abc"));
        auto ucuncu = urunGridi();
        ucuncu->genislikleriYukle(ayarlar, QStringLiteral("A'01"));
        // A stored width of "abc" is not a number, so the column keeps its default of 110.
        QCOMPARE(ucuncu->kolonGenisligi(QStringLiteral("grdTestViewStokKodu")), 110);
    }

    // The pop-up menu opens on the cell under the mouse; its owner hears which row and column.
    void menuKancasi()
    {
        auto g = urunGridi();
        QMenu menu;
        menu.addAction(g->kopyalaEylemi());
        // The menu handed over here is the one the view opens and the one passed on in
        // menuAciliyor.
        g->menuAyarla(&menu);
        QSignalSpy acilan(g.get(), &VeriGrid::menuAciliyor);
        g->resize(900, 300);
        g->show();
        QVERIFY(QTest::qWaitForWindowExposed(g.get()));
        const QRect hucre = g->gorunum()->visualRect(g->model()->index(2, 1));
        // The signal is emitted directly at the centre of the cell in row 2, column 1, instead of
        // simulating a right click.
        emit g->gorunum()->customContextMenuRequested(hucre.center());
        QCOMPARE(acilan.count(), 1);
        // The signal's arguments are the menu, the clicked row and the clicked column's name.
        QCOMPARE(acilan.at(0).at(0).value<QMenu *>(), &menu);
        QCOMPARE(acilan.at(0).at(1).toInt(), 2);
        QCOMPARE(acilan.at(0).at(2).toString(), QStringLiteral("grdTestViewStokAdi"));
        // Opening the menu makes the clicked cell current, so its text is "Çivi" from row 2.
        QCOMPARE(g->gecerliHucreMetni(), QStringLiteral("Çivi"));
        // Closing the menu so it does not stay open after the test ends.
        menu.hide();
    }

    void sabitSatirYuksekligi()
    {
        auto g = urunGridi();
        // Rows have a fixed height, so the view never sizes rows to their content.
        QCOMPARE(g->gorunum()->verticalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
        g->satirYuksekligi(120);
        // The height set applies to every row, not only the first.
        QCOMPARE(g->gorunum()->rowHeight(3), 120);
    }
};

QTEST_MAIN(TstGrid)
#include "tst_grid.moc"
