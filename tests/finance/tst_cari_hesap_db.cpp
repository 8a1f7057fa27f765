// The account statement and the invoice detail on the real database (fixtures giris.sql,
// erp.sql, cari_hesap.sql): the statement's running balance and totals against the ERP's
// movements, the balance under the grid, the printed statement read back from its PDF, the
// previous year, the cheques due today, who sees the endorsement columns, the invoice window
// (boxes, lines, totals, words, print, e-document and tracking links) and a customer who asks
// for another customer's statement or invoice.
#include "common/MesajKaydedici.h"
#include "common/db/DbError.h"
#include "common/grid/SatirModeli.h"
#include "common/grid/VeriGrid.h"
#include "config/WebAdresi.h"
#include "finance/CariHareketDeposu.h"
#include "finance/CariHesapIslemi.h"
#include "finance/EvrakListesiSayfasi.h"
#include "finance/FaturaDeposu.h"
#include "finance/FinansAlani.h"
#include "finance/RaporGosterimi.h"
#include "finance/TFrmFaturaDetay.h"
#include "finance/TfrmHesapSifresi.h"
#include "orders/IstemciOrtami.h"
#include "reports/RaporCizici.h"
#include "reports/RaporDizici.h"
#include "../reports/RaporTestYardimci.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

using namespace sipt;

namespace {

// Catches the reports instead of the preview: lays each out, writes it as PDF and keeps the
// variables.
struct RaporYakalayici {
    // Holds the PDFs and is removed with the catcher, so every test that builds one starts from an
    // empty folder.
    QTemporaryDir dizin;
    // PDF paths in the order the reports arrived; the current count also numbers the next file
    // name.
    QStringList pdfler;
    // The variables passed with each report, at the same index as its PDF in pdfler.
    QList<rapor::Degiskenler> degiskenler;
    // Row count of each report's data source, read before the PDF writer walks the source.
    QList<int> satirlar;
    // Installing the receiver routes every finance report to this object until the destructor
    // clears it. The lambda captures this, so the catcher must stay where it was built while it is
    // installed.
    RaporYakalayici()
    {
        finansRaporAlicisiKur([this](const rapor::RaporSablonu &s, std::unique_ptr<rapor::VeriKaynagi> k,
                                     const rapor::Degiskenler &d) {
            // Counted first so the number reflects the rows the page handed over, whatever the
            // layout does with the source afterwards.
            satirlar << k->satirSayisi();
            // Named from the current count, so the first report is rapor0.pdf, the second
            // rapor1.pdf, and so on.
            const QString dosya = dizin.filePath(QStringLiteral("rapor%1.pdf").arg(pdfler.size()));
            const rapor::CiktiSonucu c = rapor::raporuPdfYaz(s, *k, d, dosya);
            // On failure QVERIFY2 returns from the lambda only, so the path and variables are not
            // recorded and later size checks on pdfler fail as well.
            QVERIFY2(c.tamam, qPrintable(c.hata));
            pdfler << dosya;
            degiskenler << d;
        });
    }
    // An empty receiver stops later tests from calling into a destroyed catcher.
    ~RaporYakalayici() { finansRaporAlicisiKur({}); }
};

// Records each address instead of opening it and answers true, as if the page had opened.
struct WebYakalayici {
    QList<QUrl> adresler;
    WebYakalayici() { webAciciKur([this](const QUrl &u) { adresler << u; return true; }); }
    ~WebYakalayici() { webAciciKur({}); }
};

// Maps the test rows' user names to logins. "personel" gives the staff user, a name starting with
// a capital P gives a representative ("P01"), and any other name gives a customer ("C001").
Kullanici kim(const QString &ad)
{
    if (ad == QLatin1String("personel"))
        return personel();
    if (ad.startsWith(QLatin1Char('P')))
        return plasiyer(ad);
    return musteri(ad);
}

// Looks up a column's index by its Latin-1 name, so the checks below can read cells with
// s.deger(row, alan(s, "BORC")).
int alan(const grid::SatirModeli &s, const char *ad) { return s.alanIndeksi(QString::fromLatin1(ad)); }

} // namespace

// Runs against one database loaded once for the whole class. Each test logs in through
// IstemciOrtami on a named connection that cleanup closes.
class TstCariHesapDb : public QObject {
    Q_OBJECT
    TestVeritabani *m_tdb = nullptr;

    // Sum of all of a customer's ERP movements, debit minus credit, in kuruş.
    // The database's date (Europe/Istanbul), which may be a day ahead of this machine's.
    QDate bugun() { return QDate::fromString(sahipDeger(*m_tdb, QStringLiteral("select current_date")), Qt::ISODate); }

    // Converts the ERP's summed amount to integer kuruş. The coalesce gives 0 for a customer with
    // no movements, so T003 compares as 0.
    qint64 erpBakiyesi(const QString &kod)
    {
        return kurusDegeri(sahipDeger(*m_tdb, QStringLiteral("select coalesce(sum(borc - alacak), 0) from erp.tblcahar "
                                                            "where cari_kod = '%1'").arg(kod)));
    }

private slots:
    // The three fixtures are loaded once, in this order. No test resets them, so every test reads
    // the same movements.
    void initTestCase()
    {
        m_tdb = new TestVeritabani(QStringLiteral("cari_hesap"));
        m_tdb->fixtureYukle(QStringLiteral("giris.sql"));
        m_tdb->fixtureYukle(QStringLiteral("erp.sql"));
        m_tdb->fixtureYukle(QStringLiteral("cari_hesap.sql"));
    }
    void cleanupTestCase()
    {
        delete m_tdb;
    }
    // Closes both named connections after each test, so the next login under "cari" or "cari2"
    // opens a fresh connection.
    void cleanup()
    {
        db::baglantiKapat(QStringLiteral("cari"));
        db::baglantiKapat(QStringLiteral("cari2"));
    }

    // "Cari Hesap Getir": the rows' running balance adds up row by row, the last one and the
    // totals' difference are the balance of every ERP movement, the caption follows the sign.
    void ekstre_data()
    {
        // Which login opens the page; see kim().
        QTest::addColumn<QString>("kullanici");
        QTest::addColumn<QString>("cari");
        // Expected number of statement rows.
        QTest::addColumn<int>("satir");
        // The caption of the balance box, which carries the sign that the amount itself does not
        // show.
        QTest::addColumn<QString>("baslik");
        // The expected balance text; empty means compute it from the ERP as an absolute value.
        QTest::addColumn<QString>("bakiye");
        // 131 rows, the first being this year's carried-over row.
        QTest::newRow("carried over, customer") << "C001" << "C001" << 131 << "Borç Bakiye" << "";
        QTest::newRow("representative") << "P01" << "C001" << 131 << "Borç Bakiye" << "";
        // A zero balance still takes the credit caption.
        QTest::newRow("even") << "personel" << "E001" << 2 << "Alacak Bakiye" << "0,00";
        QTest::newRow("credit balance") << "personel" << "E002" << 1 << "Alacak Bakiye" << "50,25";
        QTest::newRow("linked account") << "A001" << "A001" << 2 << "Borç Bakiye" << "600,00";
        // With no rows the caption is a single blank and both totals are zero.
        QTest::newRow("no movements") << "personel" << "T003" << 0 << " " << "0,00";
    }
    void ekstre()
    {
        QFETCH(QString, kullanici);
        QFETCH(QString, cari);
        QFETCH(int, satir);
        QFETCH(QString, baslik);
        QFETCH(QString, bakiye);
        // A fresh environment per data row, so settings changed in one row do not leak into the
        // next.
        IstemciOrtami o;
        o.girisYap(*m_tdb, QStringLiteral("cari"), kim(kullanici), cari);
        CariHareketSayfasi sayfa;
        sayfa.hazirla(o.baglam);
        MesajKaydedici mesajlar;
        // The fetch must succeed without any message; the message text is shown if one appears.
        QVERIFY(sayfa.cariHesapGetir());
        QVERIFY2(mesajlar.kayitlar().isEmpty(), qPrintable(mesajlar.sonMetin()));
        const grid::SatirModeli &s = *sayfa.hareketGrid()->satirlar();
        QCOMPARE(s.satirSayisi(), satir);
        // Kept in kuruş integers so the row-by-row sums compare exactly, with no floating-point
        // drift.
        qint64 yuruyen = 0, borc = 0, alacak = 0;
        QDate onceki;
        // Each row's BAKIYE must equal the sum of debit minus credit so far, and dates must never
        // go back. For example, rows of 100,00 debit then 30,00 credit must show 100,00 and then
        // 70,00.
        for (int i = 0; i < s.satirSayisi(); ++i) {
            const qint64 b = kurusDegeri(s.deger(i, alan(s, "BORC"))), a = kurusDegeri(s.deger(i, alan(s, "ALACAK")));
            yuruyen += b - a;
            borc += b;
            alacak += a;
            QCOMPARE(kurusDegeri(s.deger(i, alan(s, "BAKIYE"))), yuruyen);
            const QDate t = s.deger(i, alan(s, "TARIH")).toDate();
            QVERIFY(!onceki.isValid() || t >= onceki);
            onceki = t;
        }
        // Because the first row carries earlier years forward, the final running balance equals
        // the sum over all ERP movements, not just this year's.
        QCOMPARE(yuruyen, erpBakiyesi(cari));
        if (satir > 0) {
            // The total columns are checked on row 0 only.
            QCOMPARE(kurusDegeri(s.deger(0, alan(s, "TBORC"))), borc);
            QCOMPARE(kurusDegeri(s.deger(0, alan(s, "TALACAK"))), alacak);
            // The grid stands on the last movement.
            QCOMPARE(sayfa.hareketGrid()->gorunum()->currentIndex().row(), satir - 1);
        }
        QCOMPARE(sayfa.borcToplami()->text(), paraMetni(borc));
        QCOMPARE(sayfa.alacakToplami()->text(), paraMetni(alacak));
        QCOMPARE(sayfa.bakiyeKutusu()->title(), baslik);
        // The box shows the absolute value. E002, for example, shows 50,25 under "Alacak Bakiye"
        // rather than a negative number.
        QCOMPARE(sayfa.bakiye()->text(), bakiye.isEmpty() ? paraMetni(std::llabs(erpBakiyesi(cari))) : bakiye);
        if (cari == QLatin1String("C001")) {
            // This year begins with what the years before left: 750,00 two years ago and
            // 3 511,40 last year.
            QCOMPARE(s.metin(0, alan(s, "BELGE_NO")), QStringLiteral("DEVİR"));
            QCOMPARE(s.metin(0, alan(s, "HAREKET_TURU")), QStringLiteral("A"));
            // 426140 kuruş is 4.261,40: 750,00 plus 3.511,40.
            QCOMPARE(kurusDegeri(s.deger(0, alan(s, "BORC"))), qint64(426140));
            QCOMPARE(s.deger(0, alan(s, "TARIH")).toDate(), QDate(bugun().year(), 1, 1));
        }
        // Another customer: the statement and its totals empty.
        sayfa.temizle();
        QCOMPARE(s.satirSayisi(), 0);
        QCOMPARE(sayfa.bakiye()->text(), QStringLiteral("0,00"));
    }

    // The monthly debt summary appears with its setting and sums this year's debits per month.
    void aylikBorc()
    {
        IstemciOrtami o;
        o.girisYap(*m_tdb, QStringLiteral("cari"), musteri(QStringLiteral("C001")), QStringLiteral("C001"));
        // The fixture enables the monthly summary for this company; the second half of the test
        // turns it off.
        QVERIFY(o.ayarlar.AylikBorcGoster);
        CariHareketSayfasi sayfa;
        sayfa.hazirla(o.baglam);
        QVERIFY(sayfa.cariHesapGetir());
        const grid::SatirModeli &s = *sayfa.aylikGrid()->satirlar();
        QVERIFY(s.satirSayisi() >= 1);
        // The first row covers the current month, for example "01.03.2026 - 31.03.2026": the first
        // day, then a month later minus one day.
        const QDate ay(bugun().year(), bugun().month(), 1);
        QCOMPARE(s.metin(0, alan(s, "SURE")), ay.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" - ")
                                                  + ay.addMonths(1).addDays(-1).toString(QStringLiteral("dd.MM.yyyy")));
        // Compares against the SQL sum from the start of the database's current month, so both
        // sides use the server's date.
        QCOMPARE(kurusDegeri(s.deger(0, alan(s, "BORCT"))),
                 kurusDegeri(sahipDeger(*m_tdb, QStringLiteral("select sum(borc) from erp.tblcahar where cari_kod = 'C001' "
                                                               "and tarih >= date_trunc('month', current_date)"))));
        // Changed after hazirla, yet the next fetch leaves the summary empty, so the page reads
        // the setting at fetch time.
        o.ayarlar.AylikBorcGoster = false;
        sayfa.temizle();
        QVERIFY(sayfa.cariHesapGetir());
        QCOMPARE(s.satirSayisi(), 0);
    }

    // The printed statement of 131 rows on three pages, read back from the PDF.
    void ekstrePdf()
    {
        IstemciOrtami o;
        o.girisYap(*m_tdb, QStringLiteral("cari"), plasiyer(QStringLiteral("P01")), QStringLiteral("C001"));
        CariHareketSayfasi sayfa;
        sayfa.hazirla(o.baglam);
        // Must exist before printing, so the report goes to the catcher instead of a preview.
        RaporYakalayici r;
        QVERIFY(sayfa.CariHareketYazdir(QStringLiteral("C001")));
        QCOMPARE(r.pdfler.size(), 1);
        // The printed source has the same 131 rows as the grid.
        QCOMPARE(r.satirlar.first(), 131);
        const QString metin = rapor_test::pdfMetni(r.pdfler.first());
        const qint64 bakiye = erpBakiyesi(QStringLiteral("C001"));
        // Header fields, column titles, the first and last rows, the closing balance and the page
        // footers must all appear somewhere in the extracted text.
        const QStringList beklenen{
            o.ayarlar.FirmaUnvan, QStringLiteral("C001"), QStringLiteral("Müşteri C"), QStringLiteral("Gazi Bulvarı No:3"),
            QStringLiteral("Konak"), QStringLiteral("İzmir"), QStringLiteral("0232 000 00 03"),
            QStringLiteral("Tarih"), QStringLiteral("Fiş No"), QStringLiteral("Açıklama"), QStringLiteral("Vade Tarihi"),
            QStringLiteral("Alacak"), QStringLiteral("Bakiye"),
            // first row: the carried-over balance; last row: the return of today
            QStringLiteral("DEVİR"), QStringLiteral("Önceki dönemden devir"), QStringLiteral("4.261,40"),
            QStringLiteral("R00000000000077"), QStringLiteral("İade faturası"), QStringLiteral("351,00"),
            paraMetni(bakiye), QStringLiteral("Sayfa 1 / 3"), QStringLiteral("Sayfa 2 / 3"), QStringLiteral("Sayfa 3 / 3")};
        // Each expectation is checked on its own, and the failure message names the text that was
        // missing.
        for (const QString &b : beklenen)
            QVERIFY2(metin.contains(b), qPrintable(b));
        // The labels of the customer block (the PDF's text keeps their words, not every blank).
        for (const char *etiket : {"Kod +: +C001", "Sayın +: +Müşteri C", "Adres +: +Gazi Bulvarı", "Konak +/ +İzmir",
                                   "Tel +: +0232 000 00 03"})
            QVERIFY2(QRegularExpression(QString::fromUtf8(etiket)).match(metin).hasMatch(), etiket);
        // The totals after the last row: debit, credit, balance on one line.
        const rapor::Degiskenler &d = r.degiskenler.first();
        // Builds a pattern of debit total, credit total and balance separated by one or more
        // blanks. The escape keeps the "." in amounts such as 4.261,40 from matching any
        // character.
        const QString toplamSatiri =
            QRegularExpression::escape(paraMetni(kurusDegeri(d.deger(QStringLiteral("ToplamBorc"))))) + QStringLiteral(" +")
            + QRegularExpression::escape(paraMetni(kurusDegeri(d.deger(QStringLiteral("ToplamAlacak"))))) + QStringLiteral(" +")
            + QRegularExpression::escape(paraMetni(bakiye));
        // Searched only after the second page's footer, so the totals must be printed on the last
        // page.
        QVERIFY2(QRegularExpression(toplamSatiri).match(metin.section(QStringLiteral("Sayfa 2 / 3"), 1)).hasMatch(),
                 qPrintable(toplamSatiri));
        // The report's Bakiye variable carries the same value as the ERP sum.
        QCOMPARE(kurusDegeri(d.deger(QStringLiteral("Bakiye"))), bakiye);
        // The first page ends before the rows of the last page begin.
        QVERIFY(metin.indexOf(QStringLiteral("DEVİR")) < metin.indexOf(QStringLiteral("Sayfa 1 / 3")));
        QVERIFY(metin.indexOf(QStringLiteral("R00000000000077")) > metin.indexOf(QStringLiteral("Sayfa 2 / 3")));

        // A customer without movements prints nothing and says nothing.
        MesajKaydedici mesajlar;
        // T003 has no movements: the call returns false, adds no PDF and shows no message.
        QVERIFY(!sayfa.CariHareketYazdir(QStringLiteral("T003")));
        QCOMPARE(r.pdfler.size(), 1);
        QVERIFY(mesajlar.kayitlar().isEmpty());
    }

    // "Önceki Sene ": last year's rows after the balance carried into it, with its totals.
    void oncekiSene()
    {
        // Logged in as the customer; the report is caught rather than previewed.
        IstemciOrtami o;
        o.girisYap(*m_tdb, QStringLiteral("cari"), musteri(QStringLiteral("C001")), QStringLiteral("C001"));
        CariHareketSayfasi sayfa;
        sayfa.hazirla(o.baglam);
        RaporYakalayici r;
        QVERIFY(sayfa.oncekiSene());
        // 41 rows: last year's movements plus the row for the balance carried into the year.
        QCOMPARE(r.satirlar.first(), 41);
        const rapor::Degiskenler &d = r.degiskenler.first();
        // Debit 750,00 carried in plus 5.531,40 of movements gives 628140 kuruş. Minus 202000
        // credit, that leaves 426140, the same amount that opens this year's statement.
        QCOMPARE(kurusDegeri(d.deger(QStringLiteral("ToplamBorc"))), qint64(75000 + 553140));
        QCOMPARE(kurusDegeri(d.deger(QStringLiteral("ToplamAlacak"))), qint64(202000));
        QCOMPARE(kurusDegeri(d.deger(QStringLiteral("Bakiye"))), qint64(426140));
        QCOMPARE(d.deger(QStringLiteral("CariIsim")).toString(), QStringLiteral("Müşteri C"));
        const QString metin = rapor_test::pdfMetni(r.pdfler.first());
        QVERIFY(metin.contains(QStringLiteral("750,00")));
        QVERIFY(metin.contains(QStringLiteral("4.261,40")));
        QVERIFY(metin.contains(QStringLiteral("Sayfa 1 / 1")));

        MesajKaydedici mesajlar;
        // A second login on "cari2", because "cari" is still held by o; the page is then prepared
        // again with the new context.
        IstemciOrtami e;
        e.girisYap(*m_tdb, QStringLiteral("cari2"), personel(), QStringLiteral("E001"));
        sayfa.hazirla(e.baglam);
        QVERIFY(!sayfa.oncekiSene());
        QCOMPARE(mesajlar.sonMetin(), QStringLiteral("Önceki seneden cari hareketi bulunmamaktadır."));
        // The message for an empty previous year is of the positive type, not a warning.
        QCOMPARE(mesajlar.sonTur(), int(mtOlumlu));
        QCOMPARE(r.pdfler.size(), 1);
    }

    // The warning of cheques and notes due today, and the list it leaves on the sheet.
    void cekSenetUyari_data()
    {
        QTest::addColumn<QString>("kullanici");
        QTest::addColumn<QString>("cari");
        QTest::addColumn<bool>("ayar");
        QTest::addColumn<QString>("mesaj");
        // Built by the same helper the page uses, so only the cheque wording is fixed here.
        const QString cek = cekSenetUyariMetni(QStringLiteral("Çek"));
        QTest::newRow("customer, cheque due today") << "C001" << "C001" << true << cek;
        QTest::newRow("representative for the customer") << "P01" << "C001" << true << cek;
        QTest::newRow("setting off") << "C001" << "C001" << false << "";
        // B001 has nothing due today, so no warning is shown even with the setting on.
        QTest::newRow("nothing due today") << "B001" << "B001" << true << "";
    }
    void cekSenetUyari()
    {
        QFETCH(QString, kullanici);
        QFETCH(QString, cari);
        QFETCH(bool, ayar);
        QFETCH(QString, mesaj);
        IstemciOrtami o;
        o.girisYap(*m_tdb, QStringLiteral("cari"), kim(kullanici), cari);
        // Set after login and before hazirla, overriding what the company settings gave.
        o.ayarlar.CekSenetBugunUyari = ayar;
        EvrakListesiSayfasi sayfa;
        sayfa.hazirla(o.baglam);
        MesajKaydedici mesajlar;
        // The call returns true only when it warned, so an empty expected message means false.
        QCOMPARE(sayfa.cekSenetUyari(), !mesaj.isEmpty());
        QCOMPARE(mesajlar.sonMetin(), mesaj);
        if (!mesaj.isEmpty()) {
            QCOMPARE(mesajlar.sonTur(), int(mtDikkat));
            // After a warning, the sheet's grid is left holding the one document due today.
            QCOMPARE(sayfa.grid()->satirlar()->satirSayisi(), 1);
        }
    }

    // "Getir": the documents not yet due, their sum in the footer; the endorsement date for
    // representatives and staff, the endorsee for staff only, from the database itself.
    void evrakListesi_data()
    {
        QTest::addColumn<QString>("kullanici");
        QTest::addColumn<bool>("ciroTarihi");
        QTest::addColumn<QString>("ciroIsim");
        // Customers see neither endorsement column; representatives see the date only; staff see
        // both.
        QTest::newRow("customer") << "C001" << false << "";
        QTest::newRow("representative") << "P01" << true << "";
        QTest::newRow("staff") << "personel" << true << "ANKA Otomotiv Tedarik A.Ş.";
    }
    void evrakListesi()
    {
        QFETCH(QString, kullanici);
        QFETCH(bool, ciroTarihi);
        QFETCH(QString, ciroIsim);
        IstemciOrtami o;
        o.girisYap(*m_tdb, QStringLiteral("cari"), kim(kullanici), QStringLiteral("C001"));
        // This local name hides the file's alan() helper, so column lookups below use ::alan.
        FinansAlani alan;
        alan.hazirla(o.baglam);
        RolGirdisi g;
        g.kullaniciTipi = o.kullanici.KullaniciTipi;
        // Only the value "E" marks a representative.
        g.plasiyermi = o.kullanici.Plasiyermi == QLatin1String("E");
        // The role rules decide which columns the document page shows; they are applied before the
        // fetch.
        alan.rolUygula(rolKurallari(g));
        EvrakListesiSayfasi &sayfa = *alan.evrakSayfasi();
        QVERIFY(sayfa.getir());
        const grid::SatirModeli &s = *sayfa.grid()->satirlar();
        QCOMPARE(s.satirSayisi(), 2);
        QCOMPARE(s.metin(0, ::alan(s, "EVRAKNO")), QStringLiteral("ÇEK0000077"));
        QCOMPARE(s.metin(1, ::alan(s, "EVRAKNO")), QStringLiteral("SNT0000077"));
        // Checks the cell value itself, not only column visibility, so withheld fields come back
        // empty from the query.
        QCOMPARE(!s.bos(1, ::alan(s, "CIRO_TARIH")), ciroTarihi);
        QCOMPARE(s.metin(1, ::alan(s, "CIRO_ISIM")), ciroIsim);
        QCOMPARE(sayfa.grid()->kolonGorunurMu(QStringLiteral("grdEvrakViewCIRO_TARIH")), ciroTarihi);
        QCOMPARE(sayfa.grid()->kolonGorunurMu(QStringLiteral("grdEvrakViewCIRO_ISIM")), !ciroIsim.isEmpty());
        const int tutar = sayfa.grid()->model()->kolonIndeksi(QStringLiteral("grdEvrakViewTUTAR"));
        // The footer sums the TUTAR column of the two documents.
        QCOMPARE(sayfa.grid()->model()->ozetMetni(tutar), QStringLiteral("2.000,50"));
        // A new customer empties the statement and the documents.
        alan.cariHareketTemizle();
        QCOMPARE(s.satirSayisi(), 0);
    }

    // The invoice window on an e-invoice with three lines.
    void faturaDetay()
    {
        IstemciOrtami o;
        o.girisYap(*m_tdb, QStringLiteral("cari"), musteri(QStringLiteral("C001")), QStringLiteral("C001"));
        TFrmFaturaDetay f(o.baglam);
        f.FaturaNo = QStringLiteral("F00000000000077");
        f.CariKodu = QStringLiteral("C001");
        // The date must match the invoice's own date; faturaKenarDurumlari shows that yesterday
        // finds no header.
        f.fTarih = bugun().startOfDay();
        f.cariIsimAyarla(QStringLiteral("Müşteri C"));
        MesajKaydedici mesajlar;
        QVERIFY(f.yukle());
        QVERIFY(mesajlar.kayitlar().isEmpty());
        // The expected text of each box, including the formatted amounts and an empty EXPREFNO.
        const QList<std::pair<const char *, QString>> kutular{
            {"FATIRS_NO", QStringLiteral("F00000000000077")},
            {"TARIH", bugun().toString(QStringLiteral("dd.MM.yyyy"))},
            {"CARI_KODU", QStringLiteral("C001")}, {"CARI_ISIM", QStringLiteral("Müşteri C")},
            {"KOD1", QStringLiteral("ÖZEL-1")}, {"KOSULKODU", QStringLiteral("K1")}, {"EXPREFNO", QString()},
            {"ACIK1", QStringLiteral("3 KOLİ")}, {"ACIK2", QStringLiteral("ARAS KARGO")}, {"ACIK4", QStringLiteral("ACİL")},
            {"SERIT_FATKALEM_ADEDI", QStringLiteral("3")}, {"SERIT_BRUTTUTAR", QStringLiteral("3.850,50")},
            {"SERIT_GENELTOPLAM", QStringLiteral("3.510,60")}, {"BRUTTUTAR", QStringLiteral("3.850,50")},
            {"SAT_ISKT", QStringLiteral("925,00")}, {"ARATOPLAM", QStringLiteral("2.925,50")},
            {"KDV", QStringLiteral("585,10")}, {"GENELTOPLAM", QStringLiteral("3.510,60")}, {"ODEMEGUNU", QStringLiteral("30")}};
        // On a mismatch the message gives the box name with its actual text.
        for (const auto &[ad, deger] : kutular)
            QVERIFY2(f.kutu(QString::fromLatin1(ad))->text() == deger,
                     qPrintable(QString::fromLatin1(ad) + QStringLiteral(": ") + f.kutu(QString::fromLatin1(ad))->text()));
        QCOMPARE(f.tipi()->currentText(), QStringLiteral("Açık"));
        // The lines: three, the first discount shown as a rate, their amounts adding up to the header's.
        const grid::SatirModeli &s = *f.satirGrid()->satirlar();
        QCOMPARE(s.satirSayisi(), 3);
        grid::GridModeli *m = f.satirGrid()->model();
        // The first discount is shown as a rate, 25,00, and the second as 10,00.
        QCOMPARE(m->gorunenMetin(0, m->kolonIndeksi(QStringLiteral("grdFaturaDetayViewISK1"))), QStringLiteral("25,00"));
        QCOMPARE(m->gorunenMetin(0, m->kolonIndeksi(QStringLiteral("grdFaturaDetayViewSTHAR_SATISK2"))), QStringLiteral("10,00"));
        QCOMPARE(m->gorunenMetin(2, m->kolonIndeksi(QStringLiteral("grdFaturaDetayViewNETTUTAR"))), QStringLiteral("900,50"));
        qint64 brut = 0, net = 0;
        for (int i = 0; i < s.satirSayisi(); ++i) {
            brut += kurusDegeri(s.deger(i, alan(s, "BRUT_TUTAR")));
            net += kurusDegeri(s.deger(i, alan(s, "NETTUTAR")));
        }
        // 385050 kuruş is the header's 3.850,50.
        QCOMPARE(brut, qint64(385050));
        // 3.850,50 minus the 925,00 discount gives 2.925,50. Adding 585,10 tax gives the 3.510,60
        // grand total.
        QCOMPARE(net, qint64(292550));   // = ARA TOPLAM
        // isVisibleTo checks visibility relative to the window, which itself is never shown.
        QVERIFY(f.eBelgeDugmesi()->isVisibleTo(&f));
        QVERIFY(f.kargomNeredeDugmesi()->isVisibleTo(&f));

        // Printed copy with the total in words.
        RaporYakalayici r;
        QVERIFY(f.basimYap());
        // The text ends with a blank; the PDF check below leaves that blank out.
        QCOMPARE(f.yaziIleMetni(), QStringLiteral("YALNIZ : ÜÇBİNBEŞYÜZON.TL / ALTMIŞ.KR "));
        const QString metin = rapor_test::pdfMetni(r.pdfler.first());
        for (const QString &b : {QStringLiteral("C001"), QStringLiteral("Müşteri C"), QStringLiteral("F00000000000077"),
                                 QStringLiteral("YALNIZ : ÜÇBİNBEŞYÜZON.TL / ALTMIŞ.KR"), QStringLiteral("BRÜT TOPLAM"),
                                 QStringLiteral("3.850,50"), QStringLiteral("2.925,50"), QStringLiteral("585,10"),
                                 QStringLiteral("GENEL TOPLAM"), QStringLiteral("3.510,60"), QStringLiteral("Fren Balatası Ön"),
                                 QStringLiteral("2.500,00"), QStringLiteral("P09-FROI"), QStringLiteral("Sayfa 1 / 1")})
            QVERIFY2(metin.contains(b), qPrintable(b));

        // E-document and tracking pages.
        WebYakalayici web;
        // Both calls go to WebYakalayici, so exactly two addresses are expected and no message.
        f.eBelgeGetir();
        f.kargomNerede();
        QCOMPARE(web.adresler.size(), 2);
        // Compared fully encoded, so any percent-encoding in the address counts. The customer id
        // comes from the company settings.
        QCOMPARE(web.adresler.at(0).toString(QUrl::FullyEncoded),
                 QStringLiteral("https://ebelge.test.example/arsiv/home/index?MusteriId=%1&uuid=7a1c2e3f-0000-4000-a000-000000000077&Tip=EFATURA")
                     .arg(o.ayarlar.MusteriID));
        QCOMPARE(web.adresler.at(1).toString(QUrl::FullyEncoded),
                 QStringLiteral("https://kargo.test.example/takip?dil=tr&txtSiparisNo=000077&musterino=77%2001"));
        QVERIFY(mesajlar.kayitlar().isEmpty());
    }

    // A return is an e-document too, but only sales invoices open the viewer; an unknown
    // header leaves the window empty.
    void faturaKenarDurumlari()
    {
        // One login serves both windows; each window lives in its own block and is destroyed
        // before the next.
        IstemciOrtami o;
        o.girisYap(*m_tdb, QStringLiteral("cari"), musteri(QStringLiteral("C001")), QStringLiteral("C001"));
        MesajKaydedici mesajlar;
        WebYakalayici web;
        {
            TFrmFaturaDetay f(o.baglam);
            f.FaturaNo = QStringLiteral("R00000000000077");
            f.CariKodu = QStringLiteral("C001");
            f.fTarih = bugun().startOfDay();
            // A return loads its single line, and the type box shows "İade".
            QVERIFY(f.yukle());
            QCOMPARE(f.satirGrid()->satirlar()->satirSayisi(), 1);
            QCOMPARE(f.tipi()->currentText(), QStringLiteral("İade"));
            QVERIFY(f.eBelgeDugmesi()->isVisibleTo(&f));
            // The button is visible for the return, yet clicking it opens no address.
            f.eBelgeGetir();
            QVERIFY(web.adresler.isEmpty());
        }
        {
            TFrmFaturaDetay f(o.baglam);
            f.FaturaNo = QStringLiteral("F00000000000077");
            f.CariKodu = QStringLiteral("C001");
            // One day off the invoice's date: the load fails silently, leaving the boxes, the
            // grid, the e-document button and printing all empty or refused.
            f.fTarih = bugun().addDays(-1).startOfDay();
            QVERIFY(!f.yukle());
            QCOMPARE(f.kutu(QStringLiteral("FATIRS_NO"))->text(), QString());
            QCOMPARE(f.kutu(QStringLiteral("GENELTOPLAM"))->text(), QString());
            QCOMPARE(f.satirGrid()->satirlar()->satirSayisi(), 0);
            QVERIFY(!f.eBelgeDugmesi()->isVisibleTo(&f));
            QVERIFY(!f.basimYap());
        }
        // Neither case shows a message.
        QVERIFY(mesajlar.kayitlar().isEmpty());
    }

    // A double click on the statement's e-document and tracking cells.
    void hareketBaglantilari()
    {
        IstemciOrtami o;
        o.girisYap(*m_tdb, QStringLiteral("cari"), musteri(QStringLiteral("C001")), QStringLiteral("C001"));
        CariHareketSayfasi sayfa;
        sayfa.hazirla(o.baglam);
        // The statement is fetched first, because the double clicks work on its rows.
        QVERIFY(sayfa.cariHesapGetir());
        const grid::SatirModeli &s = *sayfa.hareketGrid()->satirlar();
        int fatura = -1;
        // Finds the invoice row by its document number; if it appears more than once, the last
        // match is kept.
        for (int i = 0; i < s.satirSayisi(); ++i)
            if (s.metin(i, alan(s, "BELGE_NO")) == QLatin1String("F00000000000077"))
                fatura = i;
        QVERIFY(fatura >= 0);
        QCOMPARE(s.metin(fatura, alan(s, "EBELGE")), QStringLiteral("Getir"));
        QCOMPARE(s.metin(fatura, alan(s, "KARGO")), QStringLiteral("Getir"));
        WebYakalayici web;
        sayfa.hareketCiftTiklandi(fatura, QStringLiteral("grdCarihareketViewEBELGE"));
        sayfa.hareketCiftTiklandi(fatura, QStringLiteral("grdCarihareketViewKARGO"));
        // Row 0 is the carried-over row, which has no document, so the click opens nothing and the
        // count stays at two.
        sayfa.hareketCiftTiklandi(0, QStringLiteral("grdCarihareketViewEBELGE"));   // the carried-over row
        QCOMPARE(web.adresler.size(), 2);
        QCOMPARE(web.adresler.at(0).toString(QUrl::FullyEncoded),
                 QStringLiteral("https://ebelge.test.example/arsiv/home/index?MusteriId=%1&uuid=7a1c2e3f-0000-4000-a000-000000000077&Tip=EFATURA")
                     .arg(o.ayarlar.MusteriID));
        // The tracking link carries an order number different from the one the invoice window
        // builds for the same invoice.
        QCOMPARE(web.adresler.at(1).toString(QUrl::FullyEncoded),
                 QStringLiteral("https://kargo.test.example/takip?dil=tr&txtSiparisNo=123456789012&musterino=77%2001"));
    }

    // A customer asks for another customer's statement and invoice: refused or nothing.
    void baskaMusteri()
    {
        IstemciOrtami o;
        // Logged in as customer B001, then asking for C001.
        o.girisYap(*m_tdb, QStringLiteral("cari"), musteri(QStringLiteral("B001")), QStringLiteral("B001"));
        const CariHareketDeposu cari(o.baglam.db);
        // True only for a DbError whose SQLSTATE is 42501, PostgreSQL's insufficient privilege.
        // Success returns false, and any other exception is not caught.
        const auto reddedilir = [](const std::function<void()> &f) {
            try {
                f();
            } catch (const db::DbError &e) {
                return e.sqlState() == QLatin1String("42501");
            }
            return false;
        };
        grid::SatirModeli satirlar;
        QVERIFY(reddedilir([&] { cari.hareketleriAc(satirlar, QStringLiteral("C001")); }));
        QVERIFY(reddedilir([&] { cari.dokum(QStringLiteral("C001")); }));
        QVERIFY(reddedilir([&] { cari.oncekiSeneToplami(QStringLiteral("C001")); }));
        QVERIFY(reddedilir([&] { cari.cekSenetAc(satirlar, QStringLiteral("C001")); }));
        const FaturaDeposu fatura(o.baglam.db);
        // The header lookup returns nothing instead of throwing.
        QVERIFY(!fatura.baslik(QStringLiteral("F00000000000077"), QStringLiteral("C001"), bugun()));
        QVERIFY(reddedilir([&] {
            fatura.satirlariOku(satirlar, {QStringLiteral("C001"), QStringLiteral("1"), QStringLiteral("F00000000000077"), 0});
        }));
        // The e-document data and the extra fields likewise come back empty rather than raising an
        // error.
        QVERIFY(!fatura.eBelgeBilgisi(QStringLiteral("F00000000000077")));
        QCOMPARE(fatura.ekAlanlar(0, QStringLiteral("1"), QStringLiteral("F00000000000077"), QStringLiteral("C001")).acik1,
                 QString());

        // Through the window: the refusal is told, nothing is printed.
        CariHareketSayfasi sayfa;
        sayfa.hazirla(o.baglam);
        RaporYakalayici r;
        MesajKaydedici mesajlar;
        // The page turns the refusal into a "Hata" message and returns false, before any report
        // reaches the catcher.
        QVERIFY(!sayfa.CariHareketYazdir(QStringLiteral("C001")));
        QCOMPARE(mesajlar.sonMetin(), QStringLiteral("Hata : Bu müşteri için yetkiniz yok"));
        QVERIFY(r.pdfler.isEmpty());
    }

    // The account password before "Cari Hareket": asked of a customer where the company wants
    // it and checked by the database (a wrong one keeps the dialog open with the message), asked
    // again on the next visit; cancelling goes back to the search. Others are not asked.
    void hesapSifresi_data()
    {
        QTest::addColumn<QString>("kullanici");
        // Each entry answers one appearance of the dialog; an empty entry presses Cancel.
        QTest::addColumn<QStringList>("yazilanlar");  // typed in turn; "" cancels
        QTest::addColumn<bool>("acik");
        QTest::addColumn<QStringList>("mesajlar");
        const QString yanlis = QStringLiteral("Gridiğiniz bilgiler yanlış tekrar deneyiniz..");
        QTest::newRow("right") << "C001" << QStringList{"1234"} << true << QStringList();
        QTest::newRow("wrong, then right") << "C001" << QStringList{"0000", "1234"} << true << QStringList{yanlis};
        QTest::newRow("cancelled") << "C001" << QStringList{""} << false << QStringList();
        QTest::newRow("wrong, then cancelled") << "C001" << QStringList{"12345", ""} << false << QStringList{yanlis};
        QTest::newRow("representative: not asked") << "P01" << QStringList() << false << QStringList();
    }
    void hesapSifresi()
    {
        QFETCH(QString, kullanici);
        QFETCH(QStringList, yazilanlar);
        QFETCH(bool, acik);
        QFETCH(QStringList, mesajlar);
        IstemciOrtami o;
        o.girisYap(*m_tdb, QStringLiteral("cari"), kim(kullanici), QStringLiteral("C001"));
        // Forces the company setting on, so the customer rows are asked for the password.
        o.ayarlar.IsHesapPassword = true;
        FinansAlani alan;
        alan.hazirla(o.baglam);
        int iptal = 0;
        // Counts how often cancelling sends the user back to the search.
        alan.hesapSifresiIptalinde([&iptal] { ++iptal; });
        MesajKaydedici kayit;
        int sorulan = 0;
        QStringList kalan = yazilanlar;
        // acilirken runs the dialog modally. This timer fires inside the dialog's event loop every
        // 5 ms and answers whatever modal dialog is active.
        QTimer cevap;
        cevap.setInterval(5);
        QObject::connect(&cevap, &QTimer::timeout, [&] {
            auto *d = qobject_cast<TfrmHesapSifresi *>(QApplication::activeModalWidget());
            // Nothing is modal yet, or the dialog has just closed; the timer simply waits for the
            // next tick.
            if (!d)
                return;
            ++sorulan;
            // The dialog is pre-filled with the logged-in user's name.
            QCOMPARE(d->edtKullanici->text(), kullanici);
            // Once the answers run out, further dialogs are cancelled, so an extra dialog cannot
            // hang the test; it shows up in sorulan instead.
            const QString yazilan = kalan.isEmpty() ? QString() : kalan.takeFirst();
            if (yazilan.isEmpty()) {
                d->btnIptal->click();
                return;
            }
            d->edtSifre->setText(yazilan);
            d->btnTamam->click();
        });
        cevap.start();
        alan.show();
        alan.acilirken();
        // Waits until all answers are used and no dialog is open.
        QTRY_VERIFY(kalan.isEmpty() && !QApplication::activeModalWidget());
        // A short extra wait, so a dialog opened again after the last answer would still be caught
        // and counted.
        QTest::qWait(20);
        QCOMPARE(sorulan, int(yazilanlar.size()));
        QCOMPARE(alan.hesapKilidiAcik(), acik);
        // The cancel hook runs once, and only when the dialog was asked and the lock stayed
        // closed; the representative row expects zero.
        QCOMPARE(iptal, !yazilanlar.isEmpty() && !acik ? 1 : 0);
        // The wrong-password message appears once per wrong entry, and nothing else is recorded.
        QCOMPARE(kayit.metinler(), mesajlar);
        if (!acik)
            return;
        // Another visit asks again.
        alan.hide();
        QVERIFY(!alan.hesapKilidiAcik());
        kalan = QStringList{QStringLiteral("1234")};
        alan.show();
        alan.acilirken();
        // The timer is still running and answers the new dialog with the next queued entry,
        // "1234".
        QTRY_VERIFY(alan.hesapKilidiAcik());
        QCOMPARE(sorulan, int(yazilanlar.size()) + 1);
    }
};

QTEST_MAIN(TstCariHesapDb)
#include "tst_cari_hesap_db.moc"
