// "Excel'e Aktar" end to end, the export of a result without a grid, and the four grids
// built in code with their columns and footers.
#include "../common/XlsxOkuyucu.h"
#include "analysis/PrimListesiGrid.h"
#include "common/MesajKaydedici.h"
#include "finance/PlsSanalPosGrid.h"
#include "finance/YaslandirmaHesapGrid.h"
#include "analysis/BekleyenIrsaliyeGrid.h"
#include "shell/ExcelAktarim.h"

#include <QDir>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

using namespace grid;

namespace {

// Builds a two-field grid with one row, "A-1" and "12.30", so an export can be checked cell by
// cell: the caption "Kod" is expected in A1 and 12.3 in B2.
std::unique_ptr<VeriGrid> kucukGrid()
{
    auto g = std::make_unique<VeriGrid>(QStringLiteral("grdKucuk"));
    GridKolonu tutar{QStringLiteral("grdKucukTutar"), QStringLiteral("Tutar"), QStringLiteral("tutar"), 90};
    // Only this column gets the Para editor; the Kod column keeps the default from its
    // initializer.
    tutar.editor = EditorTuru::Para;
    g->kolonlarEkle({{QStringLiteral("grdKucukKod"), QStringLiteral("Kod"), QStringLiteral("kod"), 90}, tutar});
    // The fields are declared before any row is added, as in every test here; "tutar" is Ondalik,
    // so the text "12.30" is expected to come out as the number 12.3.
    g->satirlar()->alanlariKur({{QStringLiteral("kod"), AlanTuru::Metin}, {QStringLiteral("tutar"), AlanTuru::Ondalik}});
    g->satirlar()->satirEkle({"A-1", "12.30"});
    return g;
}

// Returns the file's whole content, or an empty array when it cannot be opened, so a missing file
// simply compares unequal instead of stopping the test.
QByteArray icerik(const QString &dosya)
{
    QFile f(dosya);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Maps a data row's number to a grid: 0 and 1 give the same class under different object names, 2
// and 3 their own grids, and any other value (4 in the data) the yaslandirma grid.
std::unique_ptr<VeriGrid> kodGridi(int tur)
{
    switch (tur) {
    case 0: return std::make_unique<TPrimListesiGrid>(QStringLiteral("grdPrimView"));
    case 1: return std::make_unique<TPrimListesiGrid>(QStringLiteral("grdPlsPrimView"));
    case 2: return std::make_unique<TPlsSanalPosGrid>();
    case 3: return std::make_unique<TBekleyenIrsaliyeGrid>();
    default: return std::make_unique<TYaslandirmaHesapGrid>();
    }
}

} // namespace

// Every test writes into one temporary folder that lives for the whole run, so files from earlier
// tests and data rows stay beside the new ones.
class TstExcelAktarim : public QObject {
    Q_OBJECT
    QTemporaryDir m_dizin;
    // Created in initTestCase, cleared before each test by init and deleted in cleanupTestCase;
    // tests read what was shown through kayitlar, sonTur and sonMetin, and set the answer to the
    // next question with cevapla.
    MesajKaydedici *m_mesajlar = nullptr;
    // The path the installed chooser hands back; an empty string stands for the user cancelling.
    QString m_secilecek;
    // The last filter the chooser was given, checked against "Excel (*.xlsx)".
    QString m_filtre;

private slots:
    void initTestCase()
    {
        m_mesajlar = new MesajKaydedici;
        // Replaces the file dialog for the whole run: the lambda records the filter and returns
        // m_secilecek, so SaveToExcel never waits for a user.
        excelDosyaSeciciKur([this](QWidget *, const QString &, const QString &filtre) {
            m_filtre = filtre;
            return m_secilecek;
        });
    }
    void cleanupTestCase() { delete m_mesajlar; }
    // Clearing here keeps each test's checks on kayitlar and sonTur limited to its own messages.
    void init() { m_mesajlar->temizle(); }

    void uzantiEklenir_data()
    {
        QTest::addColumn<QString>("secilen");
        QTest::addColumn<QString>("yazilan");
        // A name without an extension gets ".xlsx"; ".xls" is replaced; "BUYUK.XLSX" is kept as it
        // is, so the match ignores case; in "stok.2024" the ".2024" is not taken for an extension
        // and ".xlsx" is appended.
        QTest::newRow("uzantısız") << "rapor" << "rapor.xlsx";
        QTest::newRow("eski uzantı") << "eski.xls" << "eski.xlsx";
        QTest::newRow("büyük harf") << "BUYUK.XLSX" << "BUYUK.XLSX";
        QTest::newRow("noktalı ad") << "stok.2024" << "stok.2024.xlsx";
    }
    void uzantiEklenir()
    {
        QFETCH(QString, secilen);
        QFETCH(QString, yazilan);
        auto g = kucukGrid();
        // The chooser returns the name as typed; the test then looks for the corrected name, not
        // the chosen one.
        m_secilecek = m_dizin.filePath(secilen);
        QVERIFY(SaveToExcel(g.get()));
        QCOMPARE(m_filtre, QStringLiteral("Excel (*.xlsx)"));
        const QString dosya = m_dizin.filePath(yazilan);
        QVERIFY(QFile::exists(dosya));
        // sayfa(1) gives the first sheet's cells by reference; row 1 holds the captions and row 2
        // the data.
        const auto h = XlsxOkuyucu(dosya).sayfa(1);
        QCOMPARE(h.value("A1").deger, QStringLiteral("Kod"));
        QCOMPARE(h.value("B2").deger.toDouble(), 12.3);
        // A successful export shows no message at all.
        QVERIFY(m_mesajlar->kayitlar().isEmpty());
    }

    void vazgecilirseYazilmaz()
    {
        auto g = kucukGrid();
        // Hidden files are listed too, so a leftover hidden temporary file would also show up; the
        // list is taken first because earlier tests already left files in the folder.
        const QStringList once = QDir(m_dizin.path()).entryList(QDir::Files | QDir::Hidden);
        m_secilecek.clear();
        QVERIFY(!SaveToExcel(g.get()));
        // Cancelling must leave the folder exactly as it was.
        QCOMPARE(QDir(m_dizin.path()).entryList(QDir::Files | QDir::Hidden), once);
        QVERIFY(m_mesajlar->kayitlar().isEmpty());
    }

    // An existing file is replaced only after "Evet", asked for the name actually written.
    void varOlanDosyaSorulur()
    {
        // The file is created with known bytes so the refusal can be proved by reading them back.
        const QString dosya = m_dizin.filePath(QStringLiteral("var.xlsx"));
        QFile f(dosya);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("eski içerik");
        f.close();
        auto g = kucukGrid();
        // Chosen without an extension: the question must name "var.xlsx", in native separators,
        // not the name as typed.
        m_secilecek = m_dizin.filePath(QStringLiteral("var"));
        // The next question is answered "no"; SaveToExcel then fails and the old bytes must still
        // be there.
        m_mesajlar->cevapla(false);
        QVERIFY(!SaveToExcel(g.get()));
        QCOMPARE(icerik(dosya), QByteArray("eski içerik"));
        QCOMPARE(m_mesajlar->sonTur(), -1);
        QVERIFY(m_mesajlar->sonMetin().contains(QDir::toNativeSeparators(dosya)));

        // The owner's and the group's read bits are set without ReadOther, so the checks after the
        // replacement can tell whether these permissions were kept.
        QVERIFY(QFile::setPermissions(dosya, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser
                                                 | QFileDevice::WriteUser | QFileDevice::ReadGroup));
        m_mesajlar->cevapla(true);
        QVERIFY(SaveToExcel(g.get()));
        QCOMPARE(XlsxOkuyucu(dosya).sayfa(1).value("A2").deger, QStringLiteral("A-1"));
        // The replaced file's permissions stay.
        QVERIFY(QFile::permissions(dosya) & QFileDevice::ReadGroup);
        QVERIFY(!(QFile::permissions(dosya) & QFileDevice::ReadOther));
        // Nothing temporary is left beside it.
        QCOMPARE(QDir(m_dizin.path()).entryList({QStringLiteral(".var_*")}, QDir::Files | QDir::Hidden), QStringList());
    }

    // A folder that is not there: a clear message, no success.
    void yazilamayanKlasor()
    {
        auto g = kucukGrid();
        // Two missing folder levels: SaveToExcel is expected not to create them and to fail.
        m_secilecek = m_dizin.filePath(QStringLiteral("olmayan/klasor/liste"));
        QVERIFY(!SaveToExcel(g.get()));
        QCOMPARE(m_mesajlar->sonTur(), 2);
        QVERIFY(m_mesajlar->sonMetin().startsWith(QStringLiteral("Excel dosyası kaydedilemedi:\n")));
        // The message already names "liste.xlsx", so the extension is added before the write is
        // tried.
        QVERIFY(m_mesajlar->sonMetin().contains(QLatin1String("liste.xlsx")));
    }

    // Every column of the result, named after it, under the given name as .xlsx.
    void gorunumDisaAktarilir()
    {
        // A bare SatirModeli with no grid; the captions in row 1 are the field names themselves.
        SatirModeli m;
        m.alanlariKur({{QStringLiteral("PLASIYER_KODU"), AlanTuru::Metin},
                       {QStringLiteral("CIRO"), AlanTuru::Ondalik},
                       {QStringLiteral("TARIH"), AlanTuru::Tarih}});
        m.satirEkle({"P01", "1500.75", QDate(2024, 5, 1)});
        // The null CIRO value is expected to leave no B3 cell at all rather than an empty or zero
        // one.
        m.satirEkle({"P02", QVariant(), QDate(2024, 5, 2)});
        // The path actually written is returned, with ".xls" turned into ".xlsx".
        const QString yazilan = ExportViewToExcel(&m, m_dizin.filePath(QStringLiteral("analiz.xls")));
        QCOMPARE(yazilan, m_dizin.filePath(QStringLiteral("analiz.xlsx")));
        const auto h = XlsxOkuyucu(yazilan).sayfa(1);
        QCOMPARE(h.value("A1").deger, QStringLiteral("PLASIYER_KODU"));
        QCOMPARE(h.value("B1").deger, QStringLiteral("CIRO"));
        // "n" marks a numeric cell, so CIRO is written as a number and not as text.
        QCOMPARE(h.value("B2").tur, QStringLiteral("n"));
        QCOMPARE(h.value("B2").deger.toDouble(), 1500.75);
        QVERIFY(!h.contains("B3"));
        QCOMPARE(h.value("C3").bicim, QStringLiteral("dd.mm.yyyy"));
        // A failed write returns an empty string and shows the same kind of message, 2, as
        // yazilamayanKlasor.
        QVERIFY(ExportViewToExcel(&m, m_dizin.filePath(QStringLiteral("yok/analiz"))).isEmpty());
        QCOMPARE(m_mesajlar->sonTur(), 2);
    }

    // The grids built in code: captions, result columns and widths in order, money columns,
    // no rows of their own.
    void kodGridleri_data()
    {
        QTest::addColumn<int>("tur");
        QTest::addColumn<QString>("gorunum");
        QTest::addColumn<QStringList>("basliklar");
        QTest::addColumn<QStringList>("alanlar");
        QTest::addColumn<QList<int>>("genislikler");
        QTest::addColumn<QStringList>("paralar");
        // Both prim rows use one class, so they share these lists and differ only in object name.
        const QStringList prim = {"Tipi", "Belge No", "Tarih", "Vade", "Cari Kod", "Cari İsim", "Açıklama", "Tutar", "Prim"};
        const QStringList primAlan = {"TIPI", "BELGE_NO", "TARIH", "VADE_TARIHI", "CARI_KOD", "CARI_ISIM", "ACIKLAMA", "TUTAR", "PRIM"};
        const QList<int> primGen = {100, 100, 100, 100, 100, 250, 150, 100, 100};
        // paralar lists the fields whose columns must have the Para editor; every other column
        // must not have it.
        QTest::newRow("prim") << 0 << "grdPrimView" << prim << primAlan << primGen << QStringList{"TUTAR", "PRIM"};
        QTest::newRow("plasiyer prim") << 1 << "grdPlsPrimView" << prim << primAlan << primGen << QStringList{"TUTAR", "PRIM"};
        // The field names mix lower and upper case and are compared exactly.
        QTest::newRow("sanal pos") << 2 << "grdPlsSanalPOSView"
            << QStringList{"Cari Kod", "Cari İsim", "Plasiyer", "Tarih", "Banka", "Taksit", "Kart Sahibi", "3D", "Tutar"}
            << QStringList{"cari_kod", "cari_isim", "PLASIYER_KODU", "ISLEMTARIHI", "BANKAADI", "TAKSITSAYISI",
                           "KARTUZERINDEKIISIM", "IS3D", "TUTAR"}
            << QList<int>{100, 300, 100, 140, 120, 40, 100, 40, 80} << QStringList{"TUTAR"};
        QTest::newRow("irsaliye") << 3 << "grdIrsaliyeView"
            << QStringList{"Tarih", "Belge No", "Sevk Tipi", "Cari Kod", "Cari İsim", "Plasiyer Kodu", "Sevk No",
                           "Kalem Adedi", "Genel toplam"}
            << QStringList{"TARIH", "FATIRS_NO", "ACIK4", "CARI_KODU", "CARI_ISIM", "PLA_KODU", "ACIKLAMA",
                           "FATKALEM_ADEDI", "GENELTOPLAM"}
            << QList<int>{100, 100, 200, 140, 300, 100, 60, 50, 120} << QStringList{"GENELTOPLAM"};
        QTest::newRow("yaşlandırma") << 4 << "grdYaslandirmaHesapView"
            << QStringList{"Tarih", "Fiş No", "Açıklama", "Vade Tarihi", "Tutar", "Gün", "Bakiye", "Ortalama"}
            << QStringList{"tarih", "fisno", "aciklama", "vade", "tutar", "gun", "TOPLAM", "ORTALAMA"}
            << QList<int>{80, 120, 400, 80, 120, 60, 120, 60} << QStringList{"tutar", "TOPLAM", "ORTALAMA"};
    }
    void kodGridleri()
    {
        QFETCH(int, tur);
        QFETCH(QString, gorunum);
        QFETCH(QStringList, basliklar);
        QFETCH(QStringList, alanlar);
        QFETCH(QList<int>, genislikler);
        QFETCH(QStringList, paralar);
        auto g = kodGridi(tur);
        // For kinds 2 to 4 the constructors take no name, so the object name must come from the
        // grid class itself.
        QCOMPARE(g->objectName(), gorunum);
        GridModeli *m = g->model();
        QCOMPARE(m->kolonSayisi(), basliklar.size());
        for (int i = 0; i < m->kolonSayisi(); ++i) {
            QCOMPARE(m->kolon(i).baslik, basliklar.at(i));
            QCOMPARE(m->kolon(i).alan, alanlar.at(i));
            // Widths are read from the grid's view in pixels, column by column, in the data's
            // order.
            QCOMPARE(g->gorunum()->columnWidth(i), genislikler.at(i));
            // Every column header must be centred.
            QCOMPARE(m->headerData(i, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
            const bool para = paralar.contains(alanlar.at(i));
            QCOMPARE(m->kolon(i).editor == EditorTuru::Para, para);
        }
        // A fresh grid holds no rows until data is loaded into it.
        QCOMPARE(m->rowCount(), 0);
    }

    // Footers on a few rows and on none.
    void kodGridiAltToplamlari_data()
    {
        QTest::addColumn<int>("tur");
        QTest::addColumn<QStringList>("alanlar");
        QTest::addColumn<QList<QVariantList>>("satirlar");
        QTest::addColumn<QStringList>("beklenen");   // "column caption=footer text"
        // 1000.50 + 250.25 = 1250.75, shown as "1.250,75" with a dot for thousands and a comma for
        // decimals; 10.00 + 5.55 gives "15,55".
        QTest::newRow("prim") << 0 << QStringList{"TUTAR", "PRIM"}
            << QList<QVariantList>{{"1000.50", "10.00"}, {"250.25", "5.55"}}
            << QStringList{"Tutar=Toplam: 1.250,75", "Prim=Toplam: 15,55"};
        // With no rows the totals still appear, as "0".
        QTest::newRow("prim boş") << 0 << QStringList{"TUTAR", "PRIM"} << QList<QVariantList>{}
            << QStringList{"Tutar=Toplam: 0", "Prim=Toplam: 0"};
        // 99.90 + 0.10 = 100 is shown with no decimals.
        QTest::newRow("sanal pos") << 2 << QStringList{"TUTAR"} << QList<QVariantList>{{"99.90"}, {"0.10"}}
            << QStringList{"Tutar=Toplam: 100"};
        // The date column counts rows ("Adet: 2"); 1234.56 - 34.56 = 1200 gives "1.200".
        QTest::newRow("irsaliye") << 3 << QStringList{"TARIH", "GENELTOPLAM"}
            << QList<QVariantList>{{QDate(2024, 1, 2), "1234.56"}, {QDate(2024, 1, 3), "-34.56"}}
            << QStringList{"Tarih=Adet: 2", "Genel toplam=Toplam: 1.200"};
        // Tutar sums to 100 + 50.50 - 0.50 = 150 under the label "Tutar:"; the Gün footer is 45
        // although the gun values add up to 60, with telafi holding 12, 45 and a null.
        QTest::newRow("yaşlandırma") << 4 << QStringList{"tutar", "gun", "telafi"}
            << QList<QVariantList>{{"100.00", 10, 12}, {"50.50", 20, 45}, {"-0.50", 30, QVariant()}}
            << QStringList{"Tutar=Tutar: 150", "Gün=Gün: 45"};
        // Without a telafi field the Gün footer is only its label, with no number.
        QTest::newRow("yaşlandırma telafisiz") << 4 << QStringList{"tutar", "gun"}
            << QList<QVariantList>{{"100.00", 10}} << QStringList{"Tutar=Tutar: 100", "Gün=Gün"};
    }
    void kodGridiAltToplamlari()
    {
        QFETCH(int, tur);
        QFETCH(QStringList, alanlar);
        QFETCH(QList<QVariantList>, satirlar);
        QFETCH(QStringList, beklenen);
        auto g = kodGridi(tur);
        QList<SatirModeli::Alan> tanim;
        // Field types follow the name: a "TARIH" prefix gives Tarih, "gun" and "telafi" give
        // Tamsayi, and every other name gives Ondalik; columns whose field is not declared here
        // have no data.
        for (const QString &a : alanlar)
            tanim.append({a, a.startsWith(QLatin1String("TARIH")) ? AlanTuru::Tarih
                             : (a == QLatin1String("gun") || a == QLatin1String("telafi")) ? AlanTuru::Tamsayi
                                                                                         : AlanTuru::Ondalik});
        g->satirlar()->alanlariKur(tanim);
        for (const QVariantList &s : satirlar)
            g->satirlar()->satirEkle(s);
        QStringList bulunan;
        // Only columns with a non-empty footer are collected, in column order, so the expected
        // list names just those columns.
        for (int i = 0; i < g->model()->kolonSayisi(); ++i)
            if (!g->model()->ozetMetni(i).isEmpty())
                bulunan << g->model()->kolon(i).baslik + QLatin1Char('=') + g->model()->ozetMetni(i);
        QCOMPARE(bulunan, beklenen);
    }
};

// QTEST_MAIN provides the application object that the grids' views need before any test runs.
QTEST_MAIN(TstExcelAktarim)
#include "tst_excel_aktarim.moc"
