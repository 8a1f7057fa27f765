// The statement watchdog on the real database: an installation session's statement that runs
// past the limit is cancelled although the client lifted its own time-outs, a transaction left
// open is ended, and a session working with statements back to back is left alone. The
// program bayibekci itself stops a statement the same way.
#include "common/TestVeritabani.h"
#include "common/db/Baglanti.h"
#include "session/KurulumDeposu.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QtTest>

#include <libpq-fe.h>

namespace {

QByteArray dsn(const db::BaglantiAyarlari &s)
{
    return QStringLiteral("host=%1 port=%2 dbname=%3 user=%4 password=%5")
        .arg(s.host).arg(s.port).arg(s.database, s.user, s.password).toUtf8();
}

// A client connection of its own, statements sent without waiting.
struct Istemci {
    PGconn *c;
    explicit Istemci(const db::BaglantiAyarlari &s) : c(PQconnectdb(dsn(s).constData())) {}
    ~Istemci() { PQfinish(c); }
    int pid() const { return PQbackendPID(c); }
    bool calistir(const char *sql)
    {
        PGresult *r = PQexec(c, sql);
        const bool tamam = PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK;
        PQclear(r);
        return tamam;
    }
    bool gonder(const char *sql) { return PQsendQuery(c, sql) == 1; }
    bool mesgul()
    {
        PQconsumeInput(c);
        return PQisBusy(c);
    }
    // The SQLSTATE of the finished statement's error, empty when it succeeded.
    QString sonuc()
    {
        QString kod;
        while (PGresult *r = PQgetResult(c)) {
            if (PQresultStatus(r) == PGRES_FATAL_ERROR)
                kod = QString::fromLatin1(PQresultErrorField(r, PG_DIAG_SQLSTATE));
            PQclear(r);
        }
        return kod;
    }
};

} // namespace

class TstBekci : public QObject {
    Q_OBJECT
    TestVeritabani *m_tdb = nullptr;
    PGconn *m_sahip = nullptr;
    db::BaglantiAyarlari m_kurulum;

    // Watchdog rounds every 100 ms until `bitti` holds or `ms` pass; the actions on `pid`.
    QStringList turlar(int pid, int sinir, int ek, int ms, const std::function<bool()> &bitti)
    {
        QStringList islemler;
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms && !bitti()) {
            for (const BekciIslemi &i : KurulumDeposu::bekciTuru(m_sahip, sinir, ek))
                if (i.pid == pid)
                    islemler << i.islem;
            QTest::qWait(100);
        }
        return islemler;
    }

private slots:
    void initTestCase()
    {
        m_tdb = new TestVeritabani(QStringLiteral("bekci"));
        m_tdb->fixtureYukle(QStringLiteral("giris.sql"));
        m_sahip = PQconnectdb(dsn(m_tdb->sahipAyarlari()).constData());
        QCOMPARE(PQstatus(m_sahip), CONNECTION_OK);
        m_kurulum = m_tdb->kurulum(0, {QStringLiteral("A001")});
    }
    void cleanupTestCase()
    {
        PQfinish(m_sahip);
        delete m_tdb;
    }

    // A statement kept running with the client's own limits lifted is cancelled after the
    // limit; the connection stays usable.
    void uzunSorguIptal()
    {
        Istemci i(m_kurulum);
        QCOMPARE(PQstatus(i.c), CONNECTION_OK);
        QVERIFY(i.calistir("set statement_timeout = 0"));
        QVERIFY(i.gonder("select pg_sleep(30)"));
        QElapsedTimer t;
        t.start();
        const QStringList islemler = turlar(i.pid(), 1, 5, 10000, [&] { return !i.mesgul(); });
        QCOMPARE(islemler, QStringList{QStringLiteral("iptal")});
        QVERIFY2(t.elapsed() < 8000, qPrintable(QString::number(t.elapsed())));
        QCOMPARE(i.sonuc(), QStringLiteral("57014"));
        QVERIFY(i.calistir("select 1"));
    }

    // A transaction left open with its own time-out lifted: cancelling does not help, so the
    // session is ended and its transaction rolled back.
    void acikIslemSonlandirma()
    {
        Istemci i(m_kurulum);
        QVERIFY(i.calistir("set idle_in_transaction_session_timeout = 0"));
        QVERIFY(i.calistir("begin"));
        QVERIFY(i.calistir("select pg_current_xact_id()"));
        const int pid = i.pid();
        const QStringList islemler = turlar(pid, 1, 1, 10000, [&] {
            return PQstatus(i.c) != CONNECTION_OK || !i.calistir("select 1") ? true : false;
        });
        QCOMPARE(islemler, (QStringList{QStringLiteral("iptal"), QStringLiteral("sonlandırma")}));
        QVERIFY(!i.calistir("select 1"));
    }

    // Statements one after another, each shorter than the limit but together far longer, are
    // not one long piece of work.
    void ardArdaSorgularaDokunulmaz()
    {
        Istemci i(m_kurulum);
        QVERIFY(i.calistir("set statement_timeout = 0"));
        int biten = 0;
        QVERIFY(i.gonder("select pg_sleep(0.3)"));
        const QStringList islemler = turlar(i.pid(), 1, 0, 3500, [&] {
            if (!i.mesgul()) {
                if (!i.sonuc().isEmpty())
                    return true;
                ++biten;
                i.gonder("select pg_sleep(0.3)");
            }
            return false;
        });
        QCOMPARE(islemler, QStringList());
        QTRY_VERIFY(!i.mesgul());
        QCOMPARE(i.sonuc(), QString());
        QVERIFY2(biten >= 8, qPrintable(QString::number(biten)));
    }

    // The program: the owner's connection string on its standard input, a statement stopped.
    void program()
    {
        QProcess bekci;
        bekci.setProgram(QStringLiteral(BAYIBEKCI_PATH));
        bekci.setArguments({QStringLiteral("--yonetici"), QStringLiteral("-"), QStringLiteral("--sinir"),
                            QStringLiteral("1"), QStringLiteral("--aralik"), QStringLiteral("100")});
        bekci.start();
        QVERIFY2(bekci.waitForStarted(), qPrintable(bekci.errorString()));
        bekci.write(dsn(m_tdb->sahipAyarlari()) + '\n');
        bekci.closeWriteChannel();

        Istemci i(m_kurulum);
        QVERIFY(i.calistir("set statement_timeout = 0"));
        QVERIFY(i.gonder("select pg_sleep(30)"));
        QTRY_VERIFY_WITH_TIMEOUT(!i.mesgul(), 10000);
        QCOMPARE(i.sonuc(), QStringLiteral("57014"));

        bekci.terminate();
        QVERIFY(bekci.waitForFinished(5000));
        const QString cikti = QString::fromUtf8(bekci.readAllStandardOutput());
        QVERIFY2(cikti.contains(QStringLiteral("süreç %1 (%2): iptal").arg(i.pid()).arg(m_kurulum.user)), qPrintable(cikti));
        QVERIFY2(!cikti.contains(m_tdb->sahipAyarlari().password), "the owner's password is in the output");
        QVERIFY(cikti.contains(QLatin1String("durdu")));
    }
};

QTEST_GUILESS_MAIN(TstBekci)
#include "tst_bekci.moc"
