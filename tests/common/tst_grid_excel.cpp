// A grid written to .xlsx and read back: captions, typed cells, formats, groups, footer.
#include "XlsxOkuyucu.h"
#include "common/grid/ExcelYazici.h"
#include "common/grid/VeriGrid.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace grid;

namespace {

// Builds the fixture each test changes: six columns, three rows, and field types that let the
// writer tell text, decimal and date cells apart. The hidden column and the moved brand column
// make the written column order differ from the order the columns were added in.
std::unique_ptr<VeriGrid> siparisGridi()
{
    auto g = std::make_unique<VeriGrid>(QStringLiteral("grdExcel"));
    // The amount column gets the money editor and a sum footer. The test later finds this footer's
    // caption at the front of the footer cell's number format.
    GridKolonu tutar{QStringLiteral("grdExcelTutar"), QStringLiteral("Tutar"), QStringLiteral("tutar"), 100};
    tutar.editor = EditorTuru::Para;
    tutar.ozet = {OzetTuru::Toplam, {}, QStringLiteral("#,###.##"), QStringLiteral("Toplam")};
    GridKolonu kod{QStringLiteral("grdExcelKod"), QStringLiteral("Stok Kodu"), QStringLiteral("stok_kodu"), 110};
    // The code column counts rows in its footer, so the count lands in column A of the footer row.
    kod.ozet = {OzetTuru::Adet, {}, {}, QStringLiteral("Adet")};
    g->kolonlarEkle({kod,
                     {QStringLiteral("grdExcelAd"), QStringLiteral("Ürün Adı"), QStringLiteral("stok_adi"), 200},
                     tutar,
                     {QStringLiteral("grdExcelTarih"), QStringLiteral("Tarih"), QStringLiteral("tarih"), 80},
                     {QStringLiteral("grdExcelGizli"), QStringLiteral("Gizli"), QStringLiteral("gizli"), 80},
                     {QStringLiteral("grdExcelMarka"), QStringLiteral("Marka"), QStringLiteral("marka"), 80}});
    SatirModeli *m = g->satirlar();
    m->alanlariKur({{QStringLiteral("stok_kodu"), AlanTuru::Metin},
                    {QStringLiteral("stok_adi"), AlanTuru::Metin},
                    {QStringLiteral("tutar"), AlanTuru::Ondalik},
                    {QStringLiteral("tarih"), AlanTuru::Tarih},
                    {QStringLiteral("gizli"), AlanTuru::Metin},
                    {QStringLiteral("marka"), AlanTuru::Metin}});
    // Amounts are given as strings here; the test expects the Ondalik field type to turn them into
    // numeric cells.
    m->satirEkle({"FR-001", "Fren Balatası Ön Şğüİıöç", "1234.50", QDate(2024, 2, 29), "x", "Bosch"});
    // This row holds a formula-looking code and a null date: text that must stay text, and a date
    // cell that must not be written.
    m->satirEkle({"=1+1", "Formül değil", "-3.00", QVariant(), "x", "Valeo"});
    m->satirEkle({"DG-010", "Dingil", "0.10", QDate(1999, 12, 31), "x", "Bosch"});
    // After hiding one column and moving the brand column next to the code column, the visible
    // order is code, brand, name, amount, date, which is A to E in the sheet.
    g->kolonGorunur(QStringLiteral("grdExcelGizli"), false);
    g->kolonYanina(QStringLiteral("grdExcelMarka"), QStringLiteral("grdExcelKod"));
    return g;
}

} // namespace

// One temporary folder is shared by every test function, and each test writes under its own file
// name. The folder and its files are removed when the test object is destroyed.
class TstGridExcel : public QObject {
    Q_OBJECT
    QTemporaryDir m_dizin;

private slots:
    void hucrelerGeriOkunur()
    {
        auto g = siparisGridi();
        const QString dosya = m_dizin.filePath(QStringLiteral("liste.xlsx"));
        const ExcelSonucu s = excelYaz(*g, dosya);
        QVERIFY2(s.tamam, qPrintable(s.hata));
        // Reads the written file back; the map from sayfa(1) is keyed by cell reference, such as
        // "D2".
        XlsxOkuyucu x(dosya);
        QVERIFY2(x.gecerli(), qPrintable(x.hata()));
        const auto h = x.sayfa(1);
        // Visible columns in the order shown; the hidden one is left out.
        QCOMPARE(h.value("A1").deger, QStringLiteral("Stok Kodu"));
        QCOMPARE(h.value("B1").deger, QStringLiteral("Marka"));
        QCOMPARE(h.value("C1").deger, QStringLiteral("Ürün Adı"));
        QCOMPARE(h.value("D1").deger, QStringLiteral("Tutar"));
        QCOMPARE(h.value("E1").deger, QStringLiteral("Tarih"));
        // The hidden column takes no place, so only five header cells exist and F1 stays empty.
        QVERIFY(!h.contains("F1"));
        QVERIFY(h.value("A1").kalin);
        // Text as text, Turkish letters intact, formula-looking text stays text.
        QCOMPARE(h.value("C2").deger, QStringLiteral("Fren Balatası Ön Şğüİıöç"));
        // The check is on the type code rather than the value, because a numeric or formula cell
        // could read back the same text.
        QVERIFY(h.value("A3").tur != QLatin1String("n"));
        QCOMPARE(h.value("A3").deger, QStringLiteral("=1+1"));
        // Numbers as numbers with the column's format.
        QCOMPARE(h.value("D2").tur, QStringLiteral("n"));
        // Amount strings come back as doubles: "1234.50" becomes 1234.5 and "-3.00" becomes -3.0.
        QCOMPARE(h.value("D2").deger.toDouble(), 1234.5);
        QCOMPARE(h.value("D3").deger.toDouble(), -3.0);
        // This is the exact format string expected on the money column's data cells; it differs
        // from the "#,###.##" given as the footer format.
        QCOMPARE(h.value("D2").bicim, QStringLiteral("#,##0.00;\"-\"#,##0.00"));
        // Dates as date serials with a date format; an empty date stays empty.
        QCOMPARE(h.value("E2").tur, QStringLiteral("n"));
        QCOMPARE(h.value("E2").deger.toDouble(), 45351.0);
        QCOMPARE(h.value("E2").bicim, QStringLiteral("dd.mm.yyyy"));
        QCOMPARE(h.value("E4").deger.toDouble(), 36525.0);
        // Row 3 holds the null date, so E3 must be absent, not an empty string or zero.
        QVERIFY(!h.contains("E3"));
        // Footer: the sum and the count as numbers carrying their captions in the format.
        QCOMPARE(h.value("D5").deger.toDouble(), 1231.6);
        QVERIFY(h.value("D5").bicim.startsWith(QLatin1String("\"Toplam: \"")));
        // The count is 3, one for each data row, including the one whose code looks like a
        // formula.
        QCOMPARE(h.value("A5").deger.toDouble(), 3.0);
        QVERIFY(h.value("A5").bicim.startsWith(QLatin1String("\"Adet: \"")));
        QCOMPARE(x.sayfaAdlari(), QStringList{QStringLiteral("Sayfa1")});
    }

    // Groups are written expanded, closed ones too, each under its group line.
    void gruplarAcikYazilir()
    {
        auto g = siparisGridi();
        g->grupla(QStringLiteral("grdExcelMarka"));
        // Group index 0 is the first group line, which the expected rows below show to be the
        // group with two rows.
        g->model()->grupAcKapat(0);   // close "Bosch"
        const QString dosya = m_dizin.filePath(QStringLiteral("gruplu.xlsx"));
        QVERIFY(excelYaz(*g, dosya).tamam);
        const auto h = XlsxOkuyucu(dosya).sayfa(1);
        // Row 2 is the first group line: the grouped column's caption, the group value and its row
        // count in brackets. Rows 3 and 4 keep their insertion order inside it.
        QCOMPARE(h.value("A2").deger, QStringLiteral("Marka: Bosch (2)"));
        QVERIFY(h.value("A2").kalin);
        QCOMPARE(h.value("A3").deger, QStringLiteral("FR-001"));
        QCOMPARE(h.value("A4").deger, QStringLiteral("DG-010"));
        QCOMPARE(h.value("A5").deger, QStringLiteral("Marka: Valeo (1)"));
        QCOMPARE(h.value("A6").deger, QStringLiteral("=1+1"));
        // The two group lines push the footer from row 5 to row 7, and the sum over all rows stays
        // 1231.6 even though one group was closed.
        QCOMPARE(h.value("D7").deger.toDouble(), 1231.6);
    }

    void bosListe()
    {
        auto g = siparisGridi();
        // Clears the rows but keeps the columns, so the header row is still written.
        g->satirlar()->temizle();
        const QString dosya = m_dizin.filePath(QStringLiteral("bos.xlsx"));
        QVERIFY(excelYaz(*g, dosya).tamam);
        const auto h = XlsxOkuyucu(dosya).sayfa(1);
        QCOMPARE(h.value("A1").deger, QStringLiteral("Stok Kodu"));
        // With no data rows the footer moves up to row 2, and the sum over nothing is 0.
        QCOMPARE(h.value("D2").deger.toDouble(), 0.0);
    }

    // A file that cannot be written gives a reason in Turkish, not a success.
    void yazilamayanDosya_data()
    {
        QTest::addColumn<QString>("dosya");
        QTest::newRow("klasör yok") << m_dizin.filePath(QStringLiteral("yok/klasor/liste.xlsx"));
        // On Linux, /dev/full can be opened, but every write to it fails for lack of space. This
        // row therefore fails at the write step rather than at open.
        QTest::newRow("disk dolu") << QStringLiteral("/dev/full");
    }
    void yazilamayanDosya()
    {
        QFETCH(QString, dosya);
        auto g = siparisGridi();
        const ExcelSonucu s = excelYaz(*g, dosya);
        QVERIFY(!s.tamam);
        QVERIFY(!s.iptal);
        QVERIFY(!s.hata.isEmpty());
    }

    void iptalEdilirse()
    {
        VeriGrid g(QStringLiteral("grdCok"));
        g.kolonEkle({QStringLiteral("grdCokNo"), QStringLiteral("No"), QStringLiteral("no"), 50});
        g.satirlar()->alanlariKur({{QStringLiteral("no"), AlanTuru::Tamsayi}});
        for (int i = 0; i < 3000; ++i)
            g.satirlar()->satirEkle({i});
        ExcelSecenekleri sec;
        int cagri = 0;
        // The callback's return value decides whether writing goes on. With 3000 rows the total is
        // 3000, so the very first call returns false and asks the writer to stop.
        sec.ilerleme = [&](qint64, qint64 toplam) {
            ++cagri;
            return toplam != 3000;
        };
        const QString dosya = m_dizin.filePath(QStringLiteral("iptal.xlsx"));
        const ExcelSonucu s = excelYaz(g, dosya, sec);
        QVERIFY(s.iptal);
        // Exactly one call shows the writer stopped on the first false answer.
        QCOMPARE(cagri, 1);
        // A cancelled write leaves no partial file at the target path.
        QVERIFY(!QFile::exists(dosya));
    }
};

QTEST_MAIN(TstGridExcel)
#include "tst_grid_excel.moc"
