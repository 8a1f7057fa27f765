// Who is asking: the session identity every function and policy relies on.
#include "common/TestVeritabani.h"
#include "common/db/DbError.h"
#include "common/db/SqlSorgu.h"

#include <QtTest>

using db::SqlSorgu;

namespace {

bool erisim(const QSqlDatabase &conn, const QString &cari)
{
    // Asks the database function af_cari_erisim whether the session of this connection may act for
    // the customer code, and reads its boolean column izin; a database error is not caught here
    // and reaches the test.
    SqlSorgu q(conn, QStringLiteral("select af_cari_erisim(:CARI) as izin"));
    q.bagla(QStringLiteral("CARI"), cari);
    q.ac();
    return q.mantiksal(QStringLiteral("izin"));
}

// Runs the statement and returns the SQLSTATE of the DbError it throws, or an empty string when it
// succeeds, so callers can check both "refused with 42501" and "allowed" (empty) through one
// helper.
QString hataKodu(const QSqlDatabase &conn, const QString &sql)
{
    try {
        SqlSorgu q(conn, sql);
        q.ac();
    } catch (const db::DbError &e) {
        return e.sqlState();
    }
    return QString();
}

} // namespace

class TstOturum : public QObject {
    Q_OBJECT
    TestVeritabani *m_tdb = nullptr;

private slots:
    // One test database for the whole case, with kimlik.sql loaded once; every test below shares
    // these rows and the settings they change.
    void initTestCase()
    {
        m_tdb = new TestVeritabani(QStringLiteral("oturum"));
        m_tdb->fixtureYukle(QStringLiteral("kimlik.sql"));
    }
    void cleanupTestCase() { delete m_tdb; }

    // A connection that never opened a login: af_oturum returns no row, no customer is reachable,
    // and both guard functions refuse with the PostgreSQL insufficient-privilege code 42501.
    void girisYokkenKimseDegil()
    {
        QSqlDatabase c = m_tdb->istemci(QStringLiteral("anonim"));
        SqlSorgu q(c, QStringLiteral("select * from af_oturum()"));
        q.ac();
        QVERIFY(q.bos());
        QVERIFY(!erisim(c, QStringLiteral("A001")));
        QCOMPARE(hataKodu(c, QStringLiteral("select af_personel_gerekli()")), QStringLiteral("42501"));
        QCOMPARE(hataKodu(c, QStringLiteral("select af_oturum_gerekli()")), QStringLiteral("42501"));
    }

    // The client role reads no table directly and cannot open a login for itself.
    void istemciTablolaraErisemez_data()
    {
        // Each row runs on an anonymous client connection and must fail with 42501, including the
        // attempt to insert its own backend pid into the session table and to open or close a
        // login itself.
        QTest::addColumn<QString>("sql");
        QTest::newRow("customers") << "select * from tb_carisabit";
        QTest::newRow("representatives") << "select sifre from tb_plasiyer";
        QTest::newRow("logins") << "select * from tb_oturum_giris";
        QTest::newRow("sessions") << "insert into tb_oturum_baglanti values (pg_backend_pid(), now(), 1)";
        QTest::newRow("open login") << "select * from af_oturum_ac(2, 'X', null, 'M01', 1)";
        QTest::newRow("close login") << "select af_oturum_kapat(1, 'x')";
    }
    void istemciTablolaraErisemez()
    {
        QFETCH(QString, sql);
        QSqlDatabase c = m_tdb->istemci(QStringLiteral("anonim"));
        QCOMPARE(hataKodu(c, sql), QStringLiteral("42501"));
    }

    // Who may act for which customer: user × customer → allowed.
    void cariErisim_data()
    {
        QTest::addColumn<int>("tip");
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("cari");
        QTest::addColumn<QString>("pls");
        QTest::addColumn<QString>("hedef");
        QTest::addColumn<bool>("izin");
        // Columns: tip is the user kind passed to oturumAc, kod and cari the login's codes, pls
        // the representative code, hedef the customer asked about and izin the expected answer;
        // A001 reaches A002 through its group while B001 has none.
        QTest::newRow("customer own") << 0 << "A001" << "A001" << "" << "A001" << true;
        QTest::newRow("customer group") << 0 << "A001" << "A001" << "" << "A002" << true;
        QTest::newRow("customer other") << 0 << "A001" << "A001" << "" << "B001" << false;
        QTest::newRow("customer no group") << 0 << "B001" << "B001" << "" << "C001" << false;
        QTest::newRow("rep free") << 1 << "P01" << "" << "P01" << "C001" << true;
        QTest::newRow("rep restricted own") << 1 << "P03" << "" << "P03" << "B001" << true;
        QTest::newRow("rep restricted other") << 1 << "P03" << "" << "P03" << "A001" << false;
        QTest::newRow("rep unknown customer") << 1 << "P01" << "" << "P01" << "ZZZ" << false;
        QTest::newRow("staff") << 2 << "MERKEZ" << "" << "M01" << "B001" << true;
    }
    void cariErisim()
    {
        QFETCH(int, tip);
        QFETCH(QString, kod);
        QFETCH(QString, cari);
        QFETCH(QString, pls);
        QFETCH(QString, hedef);
        QFETCH(bool, izin);
        // A fresh connection per row, closed by name at the end, so each row's login starts on a
        // connection of its own.
        QSqlDatabase c = m_tdb->istemci(QStringLiteral("kullanici"));
        m_tdb->oturumAc(c, tip, kod, cari, pls);
        QCOMPARE(erisim(c, hedef), izin);
        // Only rows with tip 2 expect af_personel_gerekli to succeed (empty SQLSTATE); every other
        // kind of user must be refused.
        QCOMPARE(hataKodu(c, QStringLiteral("select af_personel_gerekli()")).isEmpty(), tip == 2);
        db::baglantiKapat(QStringLiteral("kullanici"));
    }

    void grupErisimiAyaraBagli()
    {
        // With coklucari set to 'H' the group no longer counts: A001 reaches itself but not A002,
        // unlike the customer group row above; the value is set back to 'E' afterwards.
        m_tdb->sqlCalistir(QStringLiteral("update sirket.tb_ayarlar set coklucari = 'H'"));
        QSqlDatabase c = m_tdb->istemci(QStringLiteral("grup"));
        m_tdb->oturumAc(c, 0, QStringLiteral("A001"), QStringLiteral("A001"), QString());
        QVERIFY(!erisim(c, QStringLiteral("A002")));
        QVERIFY(erisim(c, QStringLiteral("A001")));
        m_tdb->sqlCalistir(QStringLiteral("update sirket.tb_ayarlar set coklucari = 'E'"));
        db::baglantiKapat(QStringLiteral("grup"));
    }

    // A second connection joins the login with its token, and loses it at logout.
    void tokenIleBaglanma()
    {
        QSqlDatabase sahip = m_tdb->sahip(QStringLiteral("token_sahip"));
        // The owner connection opens the login directly with terminal number 3, which the second
        // connection reads back after binding the token.
        SqlSorgu ac(sahip, QStringLiteral("select * from sirket.af_oturum_ac(0, 'A001', 'A001', null, 3)"));
        ac.ac();
        const QString token = ac.metin(QStringLiteral("token"));
        const qlonglong giris = ac.uzunTamsayi(QStringLiteral("giris_id"));
        QCOMPARE(token.size(), 64);
        // The login was made on the test installation: its token attaches that installation's
        // connections only.
        m_tdb->sqlCalistir(QStringLiteral("update sirket.tb_oturum_giris set kurulum_rol = '%1' where id = %2")
                               .arg(m_tdb->istemciAyarlari().user).arg(giris));
        // A connection of another installation whose own access list holds A001 still cannot bind
        // the token, and gains no access to A001 through it.
        QSqlDatabase baska = m_tdb->kurulumIstemcisi(QStringLiteral("baska_kurulum"), 0, {QStringLiteral("A001")});
        SqlSorgu baskaBagla(baska, QStringLiteral("select ap_oturumbagla(:T) as ok"));
        baskaBagla.bagla(QStringLiteral("T"), token);
        baskaBagla.ac();
        QVERIFY(!baskaBagla.mantiksal(QStringLiteral("ok")));
        QVERIFY(!erisim(baska, QStringLiteral("A001")));
        db::baglantiKapat(QStringLiteral("baska_kurulum"));

        QSqlDatabase ikinci = m_tdb->istemci(QStringLiteral("ikinci"));
        SqlSorgu yanlis(ikinci, QStringLiteral("select ap_oturumbagla(:T) as ok"));
        // A token that differs only in its first character: if the token starts with 'a' it
        // becomes 'b', otherwise 'a', e.g. "a9f…" turns into "b9f…"; it must not bind.
        yanlis.bagla(QStringLiteral("T"), QString(token).replace(0, 1, token.at(0) == QLatin1Char('a') ? QStringLiteral("b") : QStringLiteral("a")));
        yanlis.ac();
        QVERIFY(!yanlis.mantiksal(QStringLiteral("ok")));
        QVERIFY(!erisim(ikinci, QStringLiteral("A001")));

        // The genuine token binds, after which the connection reaches A001 and reports the login's
        // terminal number 3.
        SqlSorgu bagla(ikinci, QStringLiteral("select ap_oturumbagla(:T) as ok"));
        bagla.bagla(QStringLiteral("T"), token);
        bagla.ac();
        QVERIFY(bagla.mantiksal(QStringLiteral("ok")));
        QVERIFY(erisim(ikinci, QStringLiteral("A001")));
        SqlSorgu kim(ikinci, QStringLiteral("select terminal_no from af_oturum()"));
        kim.ac();
        QCOMPARE(kim.tamsayi(QStringLiteral("terminal_no")), 3);

        // The owner closes the login; the bound connection loses access at once and the same token
        // cannot be bound again.
        SqlSorgu kapat(sahip, QStringLiteral("select sirket.af_oturum_kapat(:ID, 'çıkış')"));
        kapat.bagla(QStringLiteral("ID"), giris);
        kapat.ac();
        QVERIFY(!erisim(ikinci, QStringLiteral("A001")));
        SqlSorgu tekrar(ikinci, QStringLiteral("select ap_oturumbagla(:T) as ok"));
        tekrar.bagla(QStringLiteral("T"), token);
        tekrar.ac();
        QVERIFY(!tekrar.mantiksal(QStringLiteral("ok")));
        db::baglantiKapat(QStringLiteral("ikinci"));
        db::baglantiKapat(QStringLiteral("token_sahip"));
    }

    // A login whose server processes are all gone is closed at the next clean-up.
    void gidenOturumKapanir()
    {
        QSqlDatabase c = m_tdb->istemci(QStringLiteral("gidecek"));
        // The login is opened and its only connection closed straight away, leaving a login
        // without a live server process.
        const qlonglong giris = m_tdb->oturumAc(c, 0, QStringLiteral("B001"), QStringLiteral("B001"), QString());
        db::baglantiKapat(QStringLiteral("gidecek"));
        QSqlDatabase sahip = m_tdb->sahip(QStringLiteral("temizleyen"));
        bool kapandi = false;
        // Up to 50 clean-up passes 100 ms apart (about 5 seconds), since the server process ends
        // some time after the client disconnects; the loop stops as soon as kapanis is set.
        for (int i = 0; i < 50 && !kapandi; ++i) {
            SqlSorgu t(sahip, QStringLiteral("select sirket.af_oturum_temizle()"));
            t.ac();
            SqlSorgu q(sahip, QStringLiteral("select kapanis is not null as kapali from sirket.tb_oturum_giris where id = :ID"));
            q.bagla(QStringLiteral("ID"), giris);
            q.ac();
            kapandi = q.mantiksal(QStringLiteral("kapali"));
            if (!kapandi)
                QTest::qWait(100);
        }
        QVERIFY(kapandi);
        db::baglantiKapat(QStringLiteral("temizleyen"));
    }
};

QTEST_GUILESS_MAIN(TstOturum)
#include "tst_oturum.moc"
