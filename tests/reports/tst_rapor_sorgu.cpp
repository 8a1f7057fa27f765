// A report fed from a real query: exact numeric columns of PostgreSQL summed to the kuruş,
// dates and Turkish text as they come, a forward-only query and one already moved to its
// last row (the windows move there to read output values) read from the first row.
#include "RaporTestYardimci.h"
#include "common/TestVeritabani.h"
#include "reports/RaporDizici.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

using namespace rapor;
using namespace rapor_test;

namespace {

// 250 movements: debit n × 0,10 TL on odd rows, credit 1 000,05 TL on every tenth.
const QString hareketSorgusu = QStringLiteral(
    "select date '2024-01-01' + (n - 1) as tarih, 'FAT' || lpad(n::text, 6, '0') as belge_no, "
    "'Hareket ' || n || ' ığüşöç' as aciklama, "
    "case when n % 2 = 1 then (n * 0.10)::numeric(18,2) else 0.00::numeric(18,2) end as borc, "
    "case when n % 10 = 0 then 1000.05::numeric(18,2) else 0.00::numeric(18,2) end as alacak, "
    "case when n % 2 = 1 then (n * 0.10)::numeric(18,2) when n % 10 = 0 then -1000.05::numeric(18,2) "
    "else 0.00::numeric(18,2) end as net, to_char(date '2024-01-01' + (n - 1), 'YYYY-MM') as ay "
    "from generate_series(1, 250) n order by n");

} // namespace

class TstRaporSorgu : public QObject {
    Q_OBJECT
    TestVeritabani *m_tdb = nullptr;
    QSqlDatabase m_db;

private slots:
    void initTestCase()
    {
        m_tdb = new TestVeritabani(QStringLiteral("rapor_sorgu"));
        m_db = m_tdb->sahip(QStringLiteral("rapor_sahip"));
    }

    void cleanupTestCase()
    {
        m_db = QSqlDatabase();
        delete m_tdb;
    }

    void sorgudanRapor_data()
    {
        QTest::addColumn<bool>("ileriYalniz");
        QTest::addColumn<bool>("sonaGidilmis");
        QTest::newRow("ileri yalnız") << true << false;
        QTest::newRow("son satıra gidilmiş") << false << true;
    }

    void sorgudanRapor()
    {
        QFETCH(bool, ileriYalniz);
        QFETCH(bool, sonaGidilmis);
        QSqlQuery q(m_db);
        q.setForwardOnly(ileriYalniz);
        QVERIFY2(q.exec(hareketSorgusu), qPrintable(q.lastError().text()));
        if (sonaGidilmis)
            QVERIFY(q.last());
        SorguVeriKaynagi kaynak(q);
        QCOMPARE(kaynak.alanIndeksi(QStringLiteral("BORC")), 3);
        const auto b = raporuDiz(ekstreSablonu(true), kaynak, ekstreDegiskenleri());
        QVERIFY(b);
        QStringList tumu;
        for (int p = 0; p < b->sayfaSayisi(); ++p)
            tumu << b->metinler(p);
        // Every row once, the first one first.
        QCOMPARE(tumu.count(QStringLiteral("Hareket 1 ığüşöç")), 1);
        QCOMPARE(tumu.count(QStringLiteral("Hareket 250 ığüşöç")), 1);
        QVERIFY(tumu.indexOf(QStringLiteral("01.01.2024")) < tumu.indexOf(QStringLiteral("Hareket 2 ığüşöç")));
        // Debits: 0,10 × (1 + 3 + ... + 249) = 0,10 × 15 625 = 1 562,50; credits 25 × 1 000,05.
        const QStringList son = b->metinler(b->sayfaSayisi() - 1);
        QVERIFY2(son.contains(QStringLiteral("1.562,50")), qPrintable(son.join(QLatin1Char('|'))));
        QVERIFY(son.contains(QStringLiteral("25.001,25")));
        QVERIFY(son.contains(QStringLiteral("-23.438,75")));
        QVERIFY(son.contains(QStringLiteral("Hareket sayısı: 250")));
        QVERIFY(son.contains(QStringLiteral("Sayfa %1 / %1").arg(b->sayfaSayisi())));
    }

    void okumaHatasiSoylenir()
    {
        // A division by zero on row 3 stops the result while it is read.
        QSqlQuery q(m_db);
        q.setForwardOnly(true);
        QVERIFY(q.exec(QStringLiteral("select n as tarih, 'x' as belge_no, 'y' as aciklama, 1.00 / (3 - n) as borc, "
                                      "0 as alacak, 0 as net from generate_series(1, 5) n")));
        SorguVeriKaynagi kaynak(q);
        RaporSablonu s = ekstreSablonu(false);
        QString hata;
        const auto b = raporuDiz(s, kaynak, ekstreDegiskenleri(), &hata);
        if (b) {
            // The driver read the whole result at once and reported the error at exec.
            QFAIL("the failing row was not reported");
        }
        QVERIFY2(hata.startsWith(QStringLiteral("Rapor verisi okunamadı: ")), qPrintable(hata));
    }
};

QTEST_MAIN(TstRaporSorgu)
#include "tst_rapor_sorgu.moc"
