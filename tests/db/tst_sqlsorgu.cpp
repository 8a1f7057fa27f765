// The database layer against a real PostgreSQL: the call form, binding, reading by name,
// the transaction guard, ignored failures, connection loss and the TCP keep-alive options.
#include "common/TestVeritabani.h"
#include "common/db/Baglanti.h"
#include "common/db/DbError.h"
#include "common/db/IslemKorumasi.h"
#include "common/db/SqlSorgu.h"

#include <QtTest>

#include <libpq-fe.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <thread>

using db::SqlSorgu;

namespace {

// Carries TCP connections on 127.0.0.1 to the test server's Unix socket (the test cluster
// listens on no TCP port), so that the client's end is a TCP socket whose options can be read.
class TcpAktarici {
public:
    // The Unix socket path is kept as local 8-bit bytes, the form copied into sun_path.
    explicit TcpAktarici(const QString &unixYolu) : m_yol(unixYolu.toLocal8Bit()) {}
    // Sets the stop flag, which both loops check after every 50 ms poll, and joins the worker
    // before closing the listening socket, so the worker never polls a closed descriptor.
    ~TcpAktarici()
    {
        m_dur = true;
        if (m_is.joinable())
            m_is.join();
        if (m_dinleyen >= 0)
            ::close(m_dinleyen);
    }

    // Listens on a free port of 127.0.0.1; 0 when that failed.
    quint16 baslat()
    {
        m_dinleyen = ::socket(AF_INET, SOCK_STREAM, 0);
        // The zeroed sin_port asks the system for any free port; getsockname then reads which one
        // was given.
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t n = sizeof a;
        // Any failing step returns 0 before the worker starts; a socket already made is still
        // closed by the destructor because m_dinleyen is then non-negative.
        if (m_dinleyen < 0 || ::bind(m_dinleyen, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0
            || ::listen(m_dinleyen, 4) != 0 || ::getsockname(m_dinleyen, reinterpret_cast<sockaddr *>(&a), &n) != 0)
            return 0;
        // The worker is started only once listening succeeded; it uses this object, which the
        // destructor's join keeps alive until the thread ends.
        m_is = std::thread([this] { calis(); });
        return ntohs(a.sin_port);
    }

private:
    // Serves one connection at a time: aktar blocks until that pair ends, both descriptors are
    // closed, and only then is the next TCP client accepted.
    void calis()
    {
        while (!m_dur) {
            pollfd p{m_dinleyen, POLLIN, 0};
            if (::poll(&p, 1, 50) <= 0)
                continue;
            const int tcp = ::accept(m_dinleyen, nullptr, nullptr);
            if (tcp < 0)
                continue;
            const int yerel = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un u{};
            u.sun_family = AF_UNIX;
            // qstrncpy cuts the path to the size of sun_path and always terminates it.
            qstrncpy(u.sun_path, m_yol.constData(), sizeof u.sun_path);
            // When the Unix socket cannot be reached the TCP client is closed at once, so the
            // client sees its connection drop instead of hanging.
            if (yerel >= 0 && ::connect(yerel, reinterpret_cast<sockaddr *>(&u), sizeof u) == 0)
                aktar(tcp, yerel);
            if (yerel >= 0)
                ::close(yerel);
            ::close(tcp);
        }
    }

    // Both ways until one side closes or the test ends.
    void aktar(int a, int b)
    {
        char tampon[16384];
        while (!m_dur) {
            pollfd p[2] = {{a, POLLIN, 0}, {b, POLLIN, 0}};
            if (::poll(p, 2, 50) <= 0)
                continue;
            for (int i = 0; i < 2; ++i) {
                // POLLHUP and POLLERR also lead to a read, which then returns 0 or -1 and ends the
                // relay.
                if (!(p[i].revents & (POLLIN | POLLHUP | POLLERR)))
                    continue;
                const ssize_t n = ::read(p[i].fd, tampon, sizeof tampon);
                if (n <= 0)
                    return;
                // A write may take fewer bytes than asked; the loop sends the rest, e.g. n = 16384
                // with w = 10000 leaves 6384 for the next write.
                for (ssize_t yazilan = 0; yazilan < n;) {
                    const ssize_t w = ::write(p[1 - i].fd, tampon + yazilan, size_t(n - yazilan));
                    if (w <= 0)
                        return;
                    yazilan += w;
                }
            }
        }
    }

    QByteArray m_yol;
    int m_dinleyen = -1;
    // Atomic because the destructor writes it on the test thread while the worker reads it.
    std::atomic<bool> m_dur{false};
    std::thread m_is;
};

// Reads an integer socket option; -1 on failure, which no option checked here returns on success.
int soketSecenegi(int soket, int seviye, int ad)
{
    int deger = -1;
    socklen_t n = sizeof deger;
    return ::getsockopt(soket, seviye, ad, &deger, &n) == 0 ? deger : -1;
}

} // namespace

class TstSqlSorgu : public QObject {
    Q_OBJECT
    TestVeritabani *m_tdb = nullptr;
    // The client connection used by most tests, opened once in initTestCase.
    QSqlDatabase m_db;

private slots:
    void initTestCase()
    {
        m_tdb = new TestVeritabani(QStringLiteral("sqlsorgu"));
        // ap_testyanki echoes its five arguments under columns of mixed case ("METIN", "Tam") so
        // reading by name can be checked without regard to case, and its bos column tells whether
        // p_metin arrived as NULL; ap_ikisatir returns p_n rows.
        m_tdb->sqlCalistir(QStringLiteral(R"SQL(
            create table sirket.t_kayit (id serial primary key, ad text);
            create function sirket.ap_testyanki(p_metin text, p_tam integer, p_ondalik double precision,
                                                p_bayrak boolean, p_para numeric)
            returns table ("METIN" text, "Tam" integer, ondalik double precision, bayrak boolean,
                           para numeric(18,2), bos boolean)
            language sql as $$ select p_metin, p_tam, p_ondalik, p_bayrak, p_para, p_metin is null $$;
            create function sirket.ap_ikisatir(p_n integer) returns table (sira integer, cikti text)
            language sql as $$ select g, 'satır ' || g from generate_series(1, p_n) g $$;
            grant all on sirket.t_kayit to bayi_client;
            grant usage on sequence sirket.t_kayit_id_seq to bayi_client;
            grant execute on function sirket.ap_testyanki(text, integer, double precision, boolean, numeric),
                                      sirket.ap_ikisatir(integer) to bayi_client;
        )SQL"));
        m_db = m_tdb->istemci(QStringLiteral("istemci"));
    }

    void cleanupTestCase()
    {
        // The shared handle is released before the test database goes away.
        m_db = QSqlDatabase();
        delete m_tdb;
    }

    void execCevir_data()
    {
        QTest::addColumn<QString>("exec");
        QTest::addColumn<QString>("select");
        // Rows show the conversion: the procedure name is lowercased, a dbo. prefix is dropped,
        // the arguments go inside parentheses, and a call without arguments gets empty ones.
        QTest::newRow("params") << "EXEC ap_LoginKontrolNew :A,:B" << "select * from ap_loginkontrolnew(:A,:B)";
        QTest::newRow("lower") << "exec ap_Logout :ID" << "select * from ap_logout(:ID)";
        QTest::newRow("none") << "EXEC ap_Marka" << "select * from ap_marka()";
        QTest::newRow("dbo") << "EXEC dbo.ap_Sepet :CARIKOD" << "select * from ap_sepet(:CARIKOD)";
    }
    void execCevir()
    {
        QFETCH(QString, exec);
        QFETCH(QString, select);
        QCOMPARE(SqlSorgu::execCevir(exec), select);
    }

    void yerTutucular()
    {
        // A ::int cast and a placeholder inside quotes are not placeholders, and the result holds
        // A and B once each, so the lowercase :a counts as A again.
        QCOMPARE(SqlSorgu::yerTutucular(QStringLiteral("select x::int, ':NOT' from t where a=:A and b = :B or c=:a")),
                 (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    }

    // Each type goes in bound and comes back unchanged through the EXEC call form.
    void cagriBicimi_data()
    {
        QTest::addColumn<QVariant>("metin");
        QTest::addColumn<QVariant>("tam");
        QTest::addColumn<QVariant>("ondalik");
        QTest::addColumn<QVariant>("bayrak");
        QTest::addColumn<QVariant>("para");
        QTest::newRow("plain") << QVariant(QStringLiteral("abc")) << QVariant(42) << QVariant(2.5) << QVariant(true)
                               << QVariant(QStringLiteral("1234.56"));
        QTest::newRow("turkish") << QVariant(QStringLiteral("ŞİĞÜÖÇ şığüöç İstanbul")) << QVariant(-7)
                                 << QVariant(-0.125) << QVariant(false) << QVariant(QStringLiteral("0.10"));
        QTest::newRow("quotes") << QVariant(QStringLiteral("O'Brien'; drop table t_kayit; --"))
                                << QVariant(0) << QVariant(1e10) << QVariant(true) << QVariant(QStringLiteral("-5.00"));
        // Typed null variants, bound as SQL NULLs; bos then comes back true.
        QTest::newRow("null") << QVariant(QMetaType(QMetaType::QString)) << QVariant(QMetaType(QMetaType::Int))
                              << QVariant(QMetaType(QMetaType::Double)) << QVariant(QMetaType(QMetaType::Bool))
                              << QVariant(QMetaType(QMetaType::QString));
    }
    void cagriBicimi()
    {
        QFETCH(QVariant, metin);
        QFETCH(QVariant, tam);
        QFETCH(QVariant, ondalik);
        QFETCH(QVariant, bayrak);
        QFETCH(QVariant, para);
        // The EXEC form is converted as execCevir shows; binding "ondalik" in lowercase still
        // fills :ONDALIK.
        SqlSorgu q = SqlSorgu::prosedur(m_db, QStringLiteral("EXEC ap_TestYanki :METIN,:TAM,:ONDALIK,:BAYRAK,:PARA"));
        q.bagla(QStringLiteral("METIN"), metin).bagla(QStringLiteral("TAM"), tam)
            .bagla(QStringLiteral("ondalik"), ondalik).bagla(QStringLiteral("BAYRAK"), bayrak)
            .bagla(QStringLiteral("PARA"), para);
        q.ac();
        QVERIFY(!q.bos());
        // Columns are read regardless of case: "metin" reads "METIN" and "Ondalik" reads ondalik.
        QCOMPARE(q.deger(QStringLiteral("metin")).isNull(), metin.isNull());
        QCOMPARE(q.metin(QStringLiteral("metin")), metin.toString());
        QCOMPARE(q.mantiksal(QStringLiteral("BOS")), metin.isNull());
        QCOMPARE(q.tamsayi(QStringLiteral("TAM")), tam.toInt());
        QCOMPARE(q.ondalik(QStringLiteral("Ondalik")), ondalik.toDouble());
        QCOMPARE(q.mantiksal(QStringLiteral("BAYRAK")), bayrak.toBool());
        // The numeric(18,2) column comes back as text with two decimals, so "0.10" keeps its
        // trailing zero.
        if (!para.isNull())
            QCOMPARE(q.metin(QStringLiteral("PARA")), para.toString());
    }

    void eksikParametreNull()
    {
        // Only TAM is bound; the unbound placeholders go as NULL, which bos reports for p_metin.
        SqlSorgu q = SqlSorgu::prosedur(m_db, QStringLiteral("EXEC ap_TestYanki :METIN,:TAM,:ONDALIK,:BAYRAK,:PARA"));
        q.bagla(QStringLiteral("TAM"), 1);
        q.ac();
        QVERIFY(q.mantiksal(QStringLiteral("bos")));
    }

    void satirlarVeBosSonuc()
    {
        SqlSorgu q = SqlSorgu::prosedur(m_db, QStringLiteral("EXEC ap_IkiSatir :N"));
        q.bagla(QStringLiteral("N"), 3);
        q.ac();
        // The first sonraki call still yields row 1, so the loop below collects all three rows.
        QCOMPARE(q.tamsayi(QStringLiteral("SIRA")), 1);  // stands on the first row after opening
        QStringList rows;
        while (q.sonraki())
            rows << q.metin(QStringLiteral("CIKTI"));
        QCOMPARE(rows, (QStringList{QStringLiteral("satır 1"), QStringLiteral("satır 2"), QStringLiteral("satır 3")}));

        SqlSorgu bos = SqlSorgu::prosedur(m_db, QStringLiteral("EXEC ap_IkiSatir :N"));
        bos.bagla(QStringLiteral("N"), 0);
        bos.ac();
        QVERIFY(bos.bos());
        QVERIFY(!bos.sonraki());
        // On an empty result the readers give an empty string or 0 instead of throwing; only an
        // unknown column name throws std::logic_error.
        QCOMPARE(bos.metin(QStringLiteral("cikti")), QString());
        QCOMPARE(bos.tamsayi(QStringLiteral("sira")), 0);
        QVERIFY_THROWS_EXCEPTION(std::logic_error, bos.deger(QStringLiteral("yok_boyle_kolon")));
    }

    void veritabaniHatasi()
    {
        SqlSorgu q(m_db, QStringLiteral("select 1/0"));
        try {
            q.ac();
            QFAIL("no error");
        } catch (const db::DbError &e) {
            // 22012 is PostgreSQL's division-by-zero code; such an error does not count as a lost
            // connection.
            QCOMPARE(e.sqlState(), QStringLiteral("22012"));
            QVERIFY(!e.baglantiKoptu());
        }
        // The connection is still usable afterwards.
        SqlSorgu ok(m_db, QStringLiteral("select 1 as bir"));
        ok.ac();
        QCOMPARE(ok.tamsayi(QStringLiteral("BIR")), 1);
    }

    void islemKorumasi()
    {
        // Emptied through the test database's own connection, so m_db starts each test outside any
        // transaction.
        m_tdb->sqlCalistir(QStringLiteral("truncate sirket.t_kayit"));
        auto ekle = [this](const QString &ad) {
            SqlSorgu q(m_db, QStringLiteral("insert into t_kayit (ad) values (:AD)"));
            q.bagla(QStringLiteral("AD"), ad);
            q.calistir();
        };
        auto sayi = [this]() {
            SqlSorgu q(m_db, QStringLiteral("select count(*) from t_kayit"));
            q.ac();
            return q.deger(0).toInt();
        };
        {
            // The outer guard begins the transaction; the inner one finds it open, begins nothing,
            // and its end without onayla leaves both rows, so the count is 2.
            db::IslemKorumasi dis(m_db);
            QVERIFY(dis.baslatti());
            ekle(QStringLiteral("dış"));
            {
                // Nested guard: does not begin, and its rollback leaves the outer work alone.
                db::IslemKorumasi ic(m_db);
                QVERIFY(!ic.baslatti());
                ekle(QStringLiteral("iç"));
            }
            QVERIFY(db::islemAcik(m_db));
            QCOMPARE(sayi(), 2);
            dis.onayla();
        }
        QVERIFY(!db::islemAcik(m_db));
        QCOMPARE(sayi(), 2);
        {
            // A guard that ends without onayla rolls back, so the third row never stays and the
            // count remains 2.
            db::IslemKorumasi geri(m_db);
            ekle(QStringLiteral("geri alınacak"));
        }
        QCOMPARE(sayi(), 2);
    }

    void yokSayilanHataIslemiBozmaz()
    {
        m_tdb->sqlCalistir(QStringLiteral("truncate sirket.t_kayit"));
        db::IslemKorumasi islem(m_db);
        SqlSorgu ilk(m_db, QStringLiteral("insert into t_kayit (ad) values ('önce')"));
        ilk.calistir();
        // hatayiYokSay runs the lambda and returns false when it fails; the insert after it
        // working inside the same transaction shows the failure did not abort it.
        const bool ok = db::hatayiYokSay(m_db, [this] {
            // 'x' cannot go into the integer id column, so this insert fails.
            SqlSorgu bozuk(m_db, QStringLiteral("insert into t_kayit (id, ad) values ('x', 'bozuk')"));
            bozuk.calistir();
        });
        QVERIFY(!ok);
        SqlSorgu sonra(m_db, QStringLiteral("insert into t_kayit (ad) values ('sonra')"));
        sonra.calistir();  // would fail if the transaction had been aborted
        islem.onayla();
        SqlSorgu q(m_db, QStringLiteral("select string_agg(ad, ',' order by id) as adlar from t_kayit"));
        q.ac();
        // Ordered by id, only the two good rows remain: "önce,sonra".
        QCOMPARE(q.metin(QStringLiteral("adlar")), QStringLiteral("önce,sonra"));
    }

    void zamanAsimi()
    {
        SqlSorgu uzun(m_db, QStringLiteral("select pg_sleep(1)"));
        // A 100 ms limit on a one-second sleep must cancel with 57014 without losing the
        // connection, and statement_timeout reads "5s" afterwards, so the per-query limit does not
        // stay on the connection.
        uzun.zamanAsimi(100);
        try {
            uzun.ac();
            QFAIL("no time-out");
        } catch (const db::DbError &e) {
            QCOMPARE(e.sqlState(), QStringLiteral("57014"));
            QVERIFY(!e.baglantiKoptu());
        }
        SqlSorgu ayar(m_db, QStringLiteral("select current_setting('statement_timeout')"));
        ayar.ac();
        QCOMPARE(ayar.deger(0).toString(), QStringLiteral("5s"));
    }

    void uygulamaAdiBagliDeger()
    {
        db::BaglantiAyarlari a = m_tdb->istemciAyarlari();
        // The name carries a quote and extra connection keywords; the server must see the whole
        // text cut at PostgreSQL's 63-byte limit and the test database still be current, so the
        // text is not read as further keywords.
        a.applicationName = QStringLiteral("C00001.t1.v1.0.0.0' sslmode=disable dbname=postgres");
        QSqlDatabase conn = db::baglantiAc(QStringLiteral("adli"), a);
        SqlSorgu q(conn, QStringLiteral("select current_setting('application_name') as ad, current_database() as vt"));
        q.ac();
        QCOMPARE(q.metin(QStringLiteral("ad")), a.applicationName.left(63));
        QCOMPARE(q.metin(QStringLiteral("vt")), m_tdb->veritabaniAdi());
        // The handle is dropped before closing by name, as Qt expects no copies in use when a
        // connection is removed.
        conn = QSqlDatabase();
        db::baglantiKapat(QStringLiteral("adli"));
    }

    void baglantiKopmasiAyirtEdilir()
    {
        QSqlDatabase conn = m_tdb->istemci(QStringLiteral("kopacak"));
        SqlSorgu pid(conn, QStringLiteral("select pg_backend_pid() as pid"));
        pid.ac();
        // An administrator connection ends this connection's server process; after 200 ms the next
        // query must fail with a DbError that reports a lost connection, and its SQLSTATE and
        // message are printed if it does not.
        m_tdb->yoneticiSqlCalistir(QStringLiteral("select pg_terminate_backend(%1)").arg(pid.tamsayi(QStringLiteral("pid"))));
        QTest::qWait(200);
        SqlSorgu q(conn, QStringLiteral("select 1"));
        try {
            q.ac();
            QFAIL("no error after the server process was ended");
        } catch (const db::DbError &e) {
            QVERIFY2(e.baglantiKoptu(), qPrintable(e.sqlState() + QLatin1Char(' ') + e.mesaj()));
        }
        conn = QSqlDatabase();
        db::baglantiKapat(QStringLiteral("kopacak"));
    }

    // The keep-alive settings reach the socket of a TCP connection: a silent network ends
    // the connection within the set time, not after the system's TCP limits. Unix socket
    // connections open with the same options.
    void tcpCanlilikSecenekleri_data()
    {
        QTest::addColumn<int>("bosta");
        QTest::addColumn<int>("aralik");
        QTest::addColumn<int>("sayi");
        QTest::addColumn<int>("kullaniciMs");
        // Default-constructed settings carry the program's own values.
        const db::BaglantiAyarlari varsayilan;
        QTest::newRow("the program's values") << varsayilan.keepaliveIdleSeconds << varsayilan.keepaliveIntervalSeconds
                                              << varsayilan.keepaliveCount << varsayilan.tcpUserTimeoutMs;
        QTest::newRow("other values") << 7 << 3 << 2 << 9000;
    }

    void tcpCanlilikSecenekleri()
    {
        QFETCH(int, bosta);
        QFETCH(int, aralik);
        QFETCH(int, sayi);
        QFETCH(int, kullaniciMs);
        // The program notices a dead peer within a minute.
        const db::BaglantiAyarlari varsayilan;
        // Worst-case detection is idle time plus interval times count, e.g. the second row's 7 + 3
        // × 2 = 13 seconds; the program's values must stay within 60.
        QVERIFY(varsayilan.keepaliveIdleSeconds + varsayilan.keepaliveIntervalSeconds * varsayilan.keepaliveCount <= 60);
        QVERIFY(varsayilan.tcpUserTimeoutMs > 0 && varsayilan.tcpUserTimeoutMs <= 60000);

        db::BaglantiAyarlari a = m_tdb->istemciAyarlari();
        a.keepaliveIdleSeconds = bosta;
        a.keepaliveIntervalSeconds = aralik;
        a.keepaliveCount = sayi;
        a.tcpUserTimeoutMs = kullaniciMs;

        // Over a Unix socket: opens and works; libpq holds the options.
        {
            QSqlDatabase conn = db::baglantiAc(QStringLiteral("canli_yerel"), a);
            SqlSorgu q(conn, QStringLiteral("select 1 as bir"));
            q.ac();
            QCOMPARE(q.tamsayi(QStringLiteral("bir")), 1);
            QMap<QString, QString> secenek;
            // PQconninfo lists the options libpq holds for the connection, ending at an entry with
            // a null keyword, and must be freed with PQconninfoFree.
            PQconninfoOption *bilgi = PQconninfo(db::pgHandle(conn));
            QVERIFY(bilgi);
            for (PQconninfoOption *o = bilgi; o->keyword; ++o)
                secenek.insert(QString::fromLatin1(o->keyword), o->val ? QString::fromUtf8(o->val) : QString());
            PQconninfoFree(bilgi);
            QCOMPARE(secenek.value(QStringLiteral("keepalives")), QStringLiteral("1"));
            QCOMPARE(secenek.value(QStringLiteral("keepalives_idle")), QString::number(bosta));
            QCOMPARE(secenek.value(QStringLiteral("keepalives_interval")), QString::number(aralik));
            QCOMPARE(secenek.value(QStringLiteral("keepalives_count")), QString::number(sayi));
            // tcp_user_timeout is known to libpq only from version 12 (PQlibVersion 120000), so it
            // is checked only there.
            if (PQlibVersion() >= 120000)
                QCOMPARE(secenek.value(QStringLiteral("tcp_user_timeout")), QString::number(kullaniciMs));
            conn = QSqlDatabase();
            db::baglantiKapat(QStringLiteral("canli_yerel"));
        }

        // Over TCP: the socket carries them.
        TcpAktarici aktarici(QStringLiteral("%1/.s.PGSQL.%2").arg(a.host).arg(a.port));
        const quint16 port = aktarici.baslat();
        QVERIFY(port != 0);
        // The client now connects over TCP to the relay's port, and the relay carries the traffic
        // to the Unix socket.
        a.host = QStringLiteral("127.0.0.1");
        a.port = port;
        {
            QSqlDatabase conn = db::baglantiAc(QStringLiteral("canli_tcp"), a);
            SqlSorgu q(conn, QStringLiteral("select 1 as bir"));
            q.ac();
            QCOMPARE(q.tamsayi(QStringLiteral("bir")), 1);
            // The client's own descriptor, whose options libpq set when connecting.
            const int soket = PQsocket(db::pgHandle(conn));
            QVERIFY(soket >= 0);
            QCOMPARE(soketSecenegi(soket, SOL_SOCKET, SO_KEEPALIVE), 1);
            QCOMPARE(soketSecenegi(soket, IPPROTO_TCP, TCP_KEEPIDLE), bosta);
            QCOMPARE(soketSecenegi(soket, IPPROTO_TCP, TCP_KEEPINTVL), aralik);
            QCOMPARE(soketSecenegi(soket, IPPROTO_TCP, TCP_KEEPCNT), sayi);
            if (PQlibVersion() >= 120000)
                QCOMPARE(soketSecenegi(soket, IPPROTO_TCP, TCP_USER_TIMEOUT), kullaniciMs);
            conn = QSqlDatabase();
            db::baglantiKapat(QStringLiteral("canli_tcp"));
        }
    }

    void ulasilamayanSunucu()
    {
        db::BaglantiAyarlari a = m_tdb->istemciAyarlari();
        // A wrong password makes baglantiAc throw a DbError that counts as a lost connection; the
        // name is closed afterwards even though opening failed.
        a.password = QStringLiteral("yanlış");
        try {
            db::baglantiAc(QStringLiteral("yanlis"), a);
            QFAIL("connected with a wrong password");
        } catch (const db::DbError &e) {
            QVERIFY(e.baglantiKoptu());
        }
        db::baglantiKapat(QStringLiteral("yanlis"));
    }
};

QTEST_GUILESS_MAIN(TstSqlSorgu)
#include "tst_sqlsorgu.moc"
