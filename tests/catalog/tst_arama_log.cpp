// The search log: a client writes rows of its own login only and reads none; the search-log
// report shows representatives their own customers' searches and staff everyone's.
#include "common/TestVeritabani.h"
#include "common/db/DbError.h"
#include "common/db/SqlSorgu.h"

#include <QtTest>

using db::SqlSorgu;

namespace {

// The client's statement, as it sends it.
const QString kLogYaz = QStringLiteral("INSERT INTO TB_ARAMA(KULLID,TERMINALNO,KISIT1,SONUC,AKTIFSURE,LOGINID)\n\n"
                                       "VALUES(:KULLID,:TERMINALNO,:KISIT1,:SONUC,:AKTIFSURE,:LOGINID)");

// Writes one search row with the client's own statement. It returns the SQLSTATE of a db::DbError
// when the insert is refused, or an empty string when it goes through. Any other exception is not
// caught and ends the test. The description, result count and active time are fixed, so rows
// written by different tests differ only in user, terminal and login id.
QString logYaz(const QSqlDatabase &conn, const QString &kullId, qlonglong loginId, int terminal = 1)
{
    try {
        SqlSorgu q(conn, kLogYaz);
        q.bagla(QStringLiteral("KULLID"), kullId);
        q.bagla(QStringLiteral("TERMINALNO"), terminal);
        q.bagla(QStringLiteral("KISIT1"), QStringLiteral("[Hızlı Arama]->{FİLTRE} [Kampanya]->{x} "));
        q.bagla(QStringLiteral("SONUC"), 12);
        q.bagla(QStringLiteral("AKTIFSURE"), 3.0);
        q.bagla(QStringLiteral("LOGINID"), loginId);
        q.calistir();
    } catch (const db::DbError &e) {
        // This state is what logYazma compares against; every refused row of logYazma_data expects
        // 42501.
        return e.sqlState();
    }
    return QString();
}

// Runs the search-log report for one representative code and a first and last day. A null QVariant
// means no representative was chosen. Each row comes back as "KULLID:cari_isim", and the list is
// sorted so the comparison does not depend on the order the procedure returns. A refusal reaches
// the caller as db::DbError, which raporMusteriyeKapali catches.
QStringList raporSatirlari(const QSqlDatabase &conn, const QVariant &plaKodu, const QDate &bas, const QDate &bit)
{
    SqlSorgu q = SqlSorgu::prosedur(conn, QStringLiteral("EXEC ap_AramaSorgulama :PLAKODU,:BASTARIH,:BITTARIH"));
    q.bagla(QStringLiteral("PLAKODU"), plaKodu);
    q.bagla(QStringLiteral("BASTARIH"), bas);
    q.bagla(QStringLiteral("BITTARIH"), bit);
    q.ac();
    QStringList out;
    // An empty result returns before stepping through rows; the "restricted representative asking
    // for another" row expects exactly this empty list rather than a refusal.
    if (q.bos())
        return out;
    while (q.sonraki())
        out << q.metin(QStringLiteral("KULLID")) + QLatin1Char(':') + q.metin(QStringLiteral("cari_isim"));
    out.sort();
    return out;
}

// This is the single report day. initTestCase puts rows on it at midnight, at 09:00, at midday and
// a tenth of a second before its end. It also puts one A001 row a second before the day begins and
// one at the first instant of the next day.
const QDate kGun(2020, 3, 10);

} // namespace

class TstAramaLog : public QObject {
    Q_OBJECT
    TestVeritabani *m_tdb = nullptr;

private slots:
    void initTestCase()
    {
        // Every test of this class shares this one database object. Rows written by one test stay
        // for the tests after it.
        m_tdb = new TestVeritabani(QStringLiteral("arama_log"));
        m_tdb->fixtureYukle(QStringLiteral("katalog.sql"));
        // Searches of the report's day, the day before and the day after (of no real login).
        m_tdb->sqlCalistir(QStringLiteral(
            "insert into sirket.tb_arama (kullid, terminalno, kisit1, sonuc, aktifsure, loginid, zamani) values"
            " ('A001', 1, 'a', 1, 1, 0, '2020-03-10 00:00:00'),"
            " ('B001', 1, 'b', 1, 1, 0, '2020-03-10 12:00:00'),"
            " ('C001', 1, 'c', 1, 1, 0, '2020-03-10 23:59:59.9'),"
            " ('P01', 1, 'p1', 1, 1, 0, '2020-03-10 09:00:00'),"
            " ('P02', 1, 'p2', 1, 1, 0, '2020-03-10 09:00:00'),"
            " ('P03', 1, 'p3', 1, 1, 0, '2020-03-10 09:00:00'),"
            " ('A001', 1, 'önce', 1, 1, 0, '2020-03-09 23:59:59'),"
            " ('A001', 1, 'sonra', 1, 1, 0, '2020-03-11 00:00:00')"));
    }
    // Deletes the database object made in initTestCase.
    void cleanupTestCase() { delete m_tdb; }

    // user × written KULLID / LOGINID → accepted or refused. Representatives and staff write
    // their login code (the client's PlasiyerKodu) or their representative code.
    void logYazma_data()
    {
        // tip is 0 for a customer, 1 for a representative and 2 for staff; -1 means no login is
        // made. kendiGirisi chooses between the connection's own login id and a shifted one. hata
        // is the expected SQLSTATE, and it is empty when the row must be accepted.
        QTest::addColumn<int>("tip");
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("plsKodu");
        QTest::addColumn<QString>("kullId");
        QTest::addColumn<bool>("kendiGirisi");
        QTest::addColumn<QString>("hata");
        QTest::newRow("customer, own") << 0 << "A001" << "" << "A001" << true << "";
        // The customer's own login but another customer's code: refused, so a valid login id alone
        // is not enough.
        QTest::newRow("customer, another customer") << 0 << "A001" << "" << "B001" << true << "42501";
        QTest::newRow("customer, another login") << 0 << "A001" << "" << "A001" << false << "42501";
        QTest::newRow("representative, own code") << 1 << "P01" << "P01" << "P01" << true << "";
        QTest::newRow("representative, as his customer") << 1 << "P01" << "P01" << "A001" << true << "42501";
        QTest::newRow("staff, login code") << 2 << "MERKEZ" << "M01" << "MERKEZ" << true << "";
        // Staff may write either their login code MERKEZ or their representative code M01, but no
        // customer or other representative code.
        QTest::newRow("staff, representative code") << 2 << "MERKEZ" << "M01" << "M01" << true << "";
        QTest::newRow("staff, as a customer") << 2 << "MERKEZ" << "M01" << "A001" << true << "42501";
        QTest::newRow("staff, as another representative") << 2 << "MERKEZ" << "M01" << "P01" << true << "42501";
        // With no login, giris stays 0 and the row is written with login id 1000, which must be
        // refused.
        QTest::newRow("not logged in") << -1 << "" << "" << "A001" << false << "42501";
    }
    void logYazma()
    {
        QFETCH(int, tip);
        QFETCH(QString, kod);
        QFETCH(QString, plsKodu);
        QFETCH(QString, kullId);
        QFETCH(bool, kendiGirisi);
        QFETCH(QString, hata);
        // Each data row opens a client connection under the name "yazan" and closes it at the end.
        // The login of one row therefore does not carry over to the next.
        QSqlDatabase c = m_tdb->istemci(QStringLiteral("yazan"));
        qlonglong giris = 0;
        if (tip >= 0)
            giris = m_tdb->oturumAc(c, tip, kod, tip == 0 ? kod : QString(), plsKodu);
        // When kendiGirisi is false the login id is shifted by 1000, so it differs from the
        // connection's own login. For example, login 5 is written as 1005.
        QCOMPARE(logYaz(c, kullId, kendiGirisi ? giris : giris + 1000), hata);
        db::baglantiKapat(QStringLiteral("yazan"));
    }

    // The row carries the database's id and time and the login's terminal; the client reads
    // and changes nothing.
    void istemciOkumaz()
    {
        QSqlDatabase c = m_tdb->istemci(QStringLiteral("okuyan"));
        // Logs in on terminal 3, the last argument, while the insert below binds terminal 7. The
        // stored row must carry 3.
        const qlonglong giris = m_tdb->oturumAc(c, 0, QStringLiteral("B001"), QStringLiteral("B001"), QString(), 3);
        QCOMPARE(logYaz(c, QStringLiteral("B001"), giris, 7), QString());
        // Reading, changing and deleting rows must each be refused with 42501, even right after
        // the same connection inserted a row. QFAIL stops the test if any of them runs.
        for (const QString &sql : {QStringLiteral("select * from tb_arama"), QStringLiteral("update tb_arama set sonuc = 0"),
                                   QStringLiteral("delete from tb_arama")}) {
            try {
                SqlSorgu(c, sql).calistir();
                QFAIL(qPrintable("allowed: " + sql));
            } catch (const db::DbError &e) {
                QCOMPARE(e.sqlState(), QStringLiteral("42501"));
            }
        }
        // The check goes through the owner connection, because the client itself may not read the
        // table. The row is found by this login's id together with B001.
        SqlSorgu q(m_tdb->sahip(), QStringLiteral(
            "select id, zamani > localtimestamp - interval '10 minutes' as simdi, kisit1, terminalno from sirket.tb_arama "
            "where loginid = :G and kullid = 'B001'"));
        q.bagla(QStringLiteral("G"), giris);
        q.ac();
        // The statement binds neither id nor time, so a positive id shows the database assigned
        // it. simdi is true only if the row was stamped within the last ten minutes.
        QVERIFY(q.uzunTamsayi(QStringLiteral("id")) > 0);
        QVERIFY(q.mantiksal(QStringLiteral("simdi")));
        // The login's terminal 3 is stored, not the 7 the client bound.
        QCOMPARE(q.tamsayi(QStringLiteral("terminalno")), 3);
        QCOMPARE(q.metin(QStringLiteral("kisit1")), QStringLiteral("[Hızlı Arama]->{FİLTRE} [Kampanya]->{x} "));
        db::baglantiKapat(QStringLiteral("okuyan"));
    }

    // A search with a very long description is still logged, its description cut.
    void uzunAciklama()
    {
        QSqlDatabase c = m_tdb->istemci(QStringLiteral("uzun"));
        const qlonglong giris = m_tdb->oturumAc(c, 0, QStringLiteral("C001"), QStringLiteral("C001"), QString());
        SqlSorgu q(c, kLogYaz);
        q.bagla(QStringLiteral("KULLID"), QStringLiteral("C001"));
        q.bagla(QStringLiteral("TERMINALNO"), 1);
        // The description is the marker text around 6000 copies of one character. That is well
        // over the 4000 characters the check below expects to find stored.
        q.bagla(QStringLiteral("KISIT1"), QStringLiteral("[Hızlı Arama]->{%1} ").arg(QString(6000, QChar(0x015E))));
        q.bagla(QStringLiteral("SONUC"), 0);
        q.bagla(QStringLiteral("AKTIFSURE"), 0.0);
        q.bagla(QStringLiteral("LOGINID"), giris);
        // The insert must not fail because of the length; an exception here ends the test.
        q.calistir();
        SqlSorgu oku(m_tdb->sahip(), QStringLiteral("select char_length(kisit1) as n from sirket.tb_arama where loginid = :G"));
        oku.bagla(QStringLiteral("G"), giris);
        oku.ac();
        // char_length counts characters, not bytes, so 4000 means the text was cut to that many
        // characters.
        QCOMPARE(oku.tamsayi(QStringLiteral("n")), 4000);
        db::baglantiKapat(QStringLiteral("uzun"));
    }

    // Who reads which searches of the day (both days included, whole days).
    void rapor_data()
    {
        QTest::addColumn<int>("tip");
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QVariant>("plaKodu");
        QTest::addColumn<QStringList>("beklenen");
        // A null QVariant typed as a string. It is passed as PLAKODU to ask for no particular
        // representative.
        const QVariant hicbiri{QMetaType(QMetaType::QString)};
        // Staff see all six users of the day: the three customers and the three representatives.
        QTest::newRow("staff, everyone") << 2 << "M01" << hicbiri
            << QStringList{"A001:Anadolu Oto", "B001:Bölge Bayi", "C001:Çarşı Oto", "P01:Serbest Plasiyer",
                           "P02:Özel Fiyatlı Plasiyer", "P03:Kısıtlı Plasiyer"};
        // Filtering on P03 gives B001, its customer, plus P03's own searches.
        QTest::newRow("staff, one representative") << 2 << "M01" << QVariant(QStringLiteral("P03"))
            << QStringList{"B001:Bölge Bayi", "P03:Kısıtlı Plasiyer"};
        // The unrestricted P01 sees all three customers and himself, but not the other
        // representatives P02 and P03.
        QTest::newRow("free representative") << 1 << "P01" << hicbiri
            << QStringList{"A001:Anadolu Oto", "B001:Bölge Bayi", "C001:Çarşı Oto", "P01:Serbest Plasiyer"};
        // Asking for his own code narrows P01 to A001 and his own row.
        QTest::newRow("free representative, his own code") << 1 << "P01" << QVariant(QStringLiteral("P01"))
            << QStringList{"A001:Anadolu Oto", "P01:Serbest Plasiyer"};
        QTest::newRow("restricted representative") << 1 << "P03" << hicbiri
            << QStringList{"B001:Bölge Bayi", "P03:Kısıtlı Plasiyer"};
        // A restricted representative asking for another representative gets an empty list, not a
        // refusal.
        QTest::newRow("restricted representative asking for another") << 1 << "P03" << QVariant(QStringLiteral("P01"))
            << QStringList{};
    }
    void rapor()
    {
        QFETCH(int, tip);
        QFETCH(QString, kod);
        QFETCH(QVariant, plaKodu);
        QFETCH(QStringList, beklenen);
        QSqlDatabase c = m_tdb->istemci(QStringLiteral("rapor"));
        // The code is passed both as login code and as representative code; no customer code is
        // given.
        m_tdb->oturumAc(c, tip, kod, QString(), kod);
        // Both dates are kGun, and the expected lists cover the whole day. C001's row at
        // 23:59:59.9 is included, while the rows of the 9th and 11th are not. Rows written by
        // earlier tests are stamped by the database, as istemciOkumaz checks, so they fall outside
        // this day.
        QCOMPARE(raporSatirlari(c, plaKodu, kGun, kGun), beklenen);
        db::baglantiKapat(QStringLiteral("rapor"));
    }

    void raporGunSiniri()
    {
        QSqlDatabase c = m_tdb->istemci(QStringLiteral("sinir"));
        m_tdb->oturumAc(c, 2, QStringLiteral("MERKEZ"), QString(), QStringLiteral("M01"));
        const QVariant a001{QStringLiteral("P01")};
        // The day before holds only A001's row at 23:59:59, which P01 sees.
        QCOMPARE(raporSatirlari(c, a001, kGun.addDays(-1), kGun.addDays(-1)), QStringList{"A001:Anadolu Oto"});
        // From the 10th through the 11th: A001's and P01's rows of the 10th, plus A001's row at
        // 00:00 of the 11th, gives 3. The helper counts rows, not distinct users.
        QCOMPARE(raporSatirlari(c, a001, kGun, kGun.addDays(1)).size(), 3);
        // Widening to the 9th adds A001's earlier row, giving 4.
        QCOMPARE(raporSatirlari(c, a001, kGun.addDays(-1), kGun.addDays(1)).size(), 4);
        db::baglantiKapat(QStringLiteral("sinir"));
    }

    void raporMusteriyeKapali()
    {
        // Runs once without a login (-1) and once as customer A001. The same connection name is
        // opened and closed in each pass.
        for (int tip : {-1, 0}) {
            QSqlDatabase c = m_tdb->istemci(QStringLiteral("musteri"));
            if (tip == 0)
                m_tdb->oturumAc(c, 0, QStringLiteral("A001"), QStringLiteral("A001"), QString());
            try {
                // Asks for every representative. Both passes must be refused with 42501 before any
                // row is read.
                raporSatirlari(c, QVariant(QMetaType(QMetaType::QString)), kGun, kGun);
                QFAIL("the report was given");
            } catch (const db::DbError &e) {
                QCOMPARE(e.sqlState(), QStringLiteral("42501"));
            }
            db::baglantiKapat(QStringLiteral("musteri"));
        }
    }
};

QTEST_GUILESS_MAIN(TstAramaLog)
#include "tst_arama_log.moc"
