// The database side of the login: outcomes of ap_LoginKontrolNew, the session identity it
// sets, the connection log, logout, re-attaching with the token, the customer's rights and
// the password change, all through the client role as the program calls them.
#include "common/TestVeritabani.h"
#include "common/db/Baglanti.h"
#include "common/db/DbError.h"
#include "common/db/SqlSorgu.h"
#include "config/Sifreleme.h"
#include "session/GirisDeposu.h"

#include <functional>
#include <QtTest>

using db::SqlSorgu;

namespace {

// Every column the login procedure must answer with, 19 names in all. girisSonucu sorts a copy and
// compares it with the keys of the gathered row, so both accepted and refused answers must carry
// exactly this set.
const QStringList kKolonlar = {
    QStringLiteral("sonuc"), QStringLiteral("caridurum"), QStringLiteral("plskodu"),
    QStringLiteral("is_kargolimit"), QStringLiteral("netsisadi"), QStringLiteral("netsisfifre"),
    QStringLiteral("kullanicitipi"), QStringLiteral("plskisit"), QStringLiteral("isk_isactive"),
    QStringLiteral("iskkisit_isactive"), QStringLiteral("byedek"), QStringLiteral("fyedek"),
    QStringLiteral("syedek"), QStringLiteral("siparis_message"), QStringLiteral("pos_message"),
    QStringLiteral("isozelfiyat"), QStringLiteral("iadeyetki"), QStringLiteral("baglantiid"),
    QStringLiteral("token")};

// The digest the program sends for a password.
QString ozet(const QString &sifre)
{
    // Tests build digests through the same SifreOzeti the program calls, so a password in the data
    // rows reaches the database exactly as a real login would send it. The log check also searches
    // for this text.
    return SifreOzeti(sifre);
}

// Empty, false and zero all read as "nothing".
bool bos(const QVariant &v)
{
    // QVariant::toString gives "" for a null value, "false" for a false bool and "0" for a zero
    // integer. All three count as an unset column in a refused answer, while any other text, such
    // as "E", counts as filled.
    const QString s = v.toString();
    return s.isEmpty() || s == QLatin1String("0") || s == QLatin1String("false");
}

// One answer of the login procedure. Values are keyed by the names q.kolonlar() reports, so a
// second row would overwrite the first row's values; satirSayisi lets the test insist on a single
// row.
struct GirisCevabi {
    QVariantMap kolon;   // lower-case column name → value
    int satirSayisi = 0;
    // A missing or null column gives an invalid QVariant, which reads as 0 or as an empty string.
    // A refused answer therefore yields baglantiId() 0 and an empty token().
    int sonuc() const { return kolon.value(QStringLiteral("sonuc")).toInt(); }
    qlonglong baglantiId() const { return kolon.value(QStringLiteral("baglantiid")).toLongLong(); }
    QString token() const { return kolon.value(QStringLiteral("token")).toString(); }
};

// Runs one login through GirisDeposu::girisYap with fixed machine data, which baglantiKaydi reads
// back from the log. kontrol asks for the answer without opening a login, as yalnizKontrol shows.
GirisCevabi girisYap(const QSqlDatabase &c, const QString &kod, const QString &sifre, int terminal,
                     bool plasiyer, bool kontrol = false)
{
    GirisIstegi istek;
    istek.kod = kod;
    istek.sifreOzeti = ozet(sifre);
    istek.terminalNo = terminal;
    istek.plasiyer = plasiyer;
    istek.kontrol = kontrol;
    istek.hddId = QStringLiteral("WD-WX31A");
    istek.cpuId = QStringLiteral("BFEBFBFF000906EA");
    istek.productId = QStringLiteral("00330-80000-00000-AA123");
    istek.wanIp = QStringLiteral("203.0.113.7");
    istek.lanIp = QStringLiteral("192.168.1.20");
    db::ParametreliSorgu q = GirisDeposu::girisYap(c, istek);
    GirisCevabi g;
    // The loop reads every row, not just the first, so that satirSayisi shows whether the
    // procedure answered with more or fewer than one row.
    while (q.sonraki()) {
        ++g.satirSayisi;
        for (int i = 0; i < q.kolonlar().size(); ++i)
            g.kolon.insert(q.kolonlar().at(i), q.deger(i));
    }
    return g;
}

// The login this connection acts for (0: nobody) and its user kind.
qlonglong oturum(const QSqlDatabase &c, int *tip = nullptr)
{
    // af_oturum() reports the login the calling connection acts for. The same query also gives the
    // user kind, written only when the caller passes a pointer.
    SqlSorgu q(c, QStringLiteral("select giris_id, kullanici_tipi from af_oturum()"));
    q.ac();
    if (tip)
        *tip = q.tamsayi(QStringLiteral("kullanici_tipi"));
    // No row means the connection acts for nobody, and the function returns 0. Tests compare
    // against 0 after refused logins and logouts.
    return q.bos() ? 0 : q.uzunTamsayi(QStringLiteral("giris_id"));
}

// The password change with values the program never sends (digests of its own choice).
int sifreDegistirHam(const QSqlDatabase &c, const QString &eskiOzet, const QString &yeniOzet)
{
    // Calls the procedure directly instead of through GirisDeposu::sifreDegistir. This lets a test
    // pass values that are not digests of any password, such as an empty old value or "abc" as the
    // new one.
    SqlSorgu q = SqlSorgu::prosedur(c, QStringLiteral("EXEC ap_SifreDegistir :ESKI,:YENI"));
    // bagla returns the query, so both names bind in one statement; the names match :ESKI and
    // :YENI in the text.
    q.bagla(QStringLiteral("ESKI"), eskiOzet).bagla(QStringLiteral("YENI"), yeniOzet);
    q.ac();
    return q.tamsayi(QStringLiteral("sonuc"));
}

// Re-attaches a connection to an existing login by its token and returns whether the database
// accepted it. An empty or altered token must give false.
bool tokenIleBaglan(const QSqlDatabase &c, const QString &token)
{
    return GirisDeposu::oturumBagla(c, token);
}

// Ends the login with the given id through the program's logout and returns whether it was
// accepted. cikisYalnizKendi relies on the false answers for foreign, anonymous and already-closed
// logins.
bool cikisYap(const QSqlDatabase &c, qlonglong id)
{
    return GirisDeposu::cikis(c, id);
}

// Runs f and returns the SQLSTATE of a DbError it throws, or an empty string when nothing is
// thrown. cariYetki uses the empty string to mean "read the row instead", and tests expect "42501"
// for a refusal.
QString hataKodu(const std::function<void()> &f)
{
    try {
        f();
    } catch (const db::DbError &e) {
        return e.sqlState();
    }
    return QString();
}

// Server process id of this connection. It must be read before the connection is closed, because
// afterwards only the owner can look for it in pg_stat_activity.
int backendPid(const QSqlDatabase &c)
{
    SqlSorgu q(c, QStringLiteral("select pg_backend_pid() as pid"));
    q.ac();
    return q.tamsayi(QStringLiteral("pid"));
}

} // namespace

// Tests the login procedures through a client connection per case, each under its own name. Every
// outcome is checked through m_sahip, the owner connection that reads the log and account tables
// directly.
class TstGirisDb : public QObject {
    Q_OBJECT
    TestVeritabani *m_tdb = nullptr;
    // Owner connection opened once in initTestCase. It is emptied in cleanupTestCase before m_tdb
    // is deleted, so no handle outlives the database object.
    QSqlDatabase m_sahip;

    // One value read as the owner.
    QVariant sahipDeger(const QString &sql, const QVariantMap &degerler = {})
    {
        // Each map key binds the placeholder of the same name without its colon, e.g. {"ID", 5}
        // for :ID. The first column of the row ac() leaves the query on is returned.
        SqlSorgu q(m_sahip, sql);
        for (auto it = degerler.begin(); it != degerler.end(); ++it)
            q.bagla(it.key(), it.value());
        q.ac();
        return q.deger(0);
    }

    static void kapat(QSqlDatabase &c, const QString &ad)
    {
        // The caller's handle is emptied first, so no copy of the connection is still held when
        // baglantiKapat closes it by name.
        c = QSqlDatabase();
        db::baglantiKapat(ad);
    }

    QSqlDatabase yeniIstemci(const QString &ad)
    {
        // Data rows reuse the same connection name, and a failed QCOMPARE returns before kapat
        // runs. Closing any leftover first makes each row start on a fresh client connection with
        // no login.
        db::baglantiKapat(ad);
        return m_tdb->istemci(ad);
    }

    // Waits until the server process has gone after its connection was closed.
    void surecBitsin(int pid)
    {
        // Polls up to 100 times with 50 ms pauses, about five seconds in all. af_oturum_temizle is
        // called only after this, and the test then expects it to have closed the login.
        for (int i = 0; i < 100; ++i) {
            if (sahipDeger(QStringLiteral("select count(*) from pg_stat_activity where pid = :P"),
                           {{QStringLiteral("P"), pid}}).toInt() == 0)
                return;
            QTest::qWait(50);
        }
        QFAIL("server process did not end");
    }

private slots:
    // The database is named "giris" and loaded from giris.sql. The codes in the data rows, such as
    // A001, P01 and MERKEZ, refer to accounts in that fixture.
    void initTestCase()
    {
        m_tdb = new TestVeritabani(QStringLiteral("giris"));
        m_tdb->fixtureYukle(QStringLiteral("giris.sql"));
        m_sahip = m_tdb->sahip(QStringLiteral("sahip"));
    }

    // Every case starts with no failed attempts behind it.
    void init() { m_tdb->denemeleriSifirla(); }

    // m_sahip is dropped before m_tdb is deleted, for the same reason kapat empties a handle
    // before closing its connection.
    void cleanupTestCase()
    {
        m_sahip = QSqlDatabase();
        delete m_tdb;
    }

    // Every outcome: one row, SONUC, and a session identity only when accepted. A refused
    // login answers nothing but SONUC.
    void girisSonucu_data()
    {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("sifre");
        QTest::addColumn<int>("terminal");
        QTest::addColumn<bool>("plasiyer");
        // Expected SONUC. By the rows: 0 accepted, 7 unknown code or wrong password, 4 locked or
        // inactive, 2 missing condition or representative or a terminal outside the allowed range.
        QTest::addColumn<int>("sonuc");
        // Expected kullanici_tipi of an accepted login: 0 customer, 1 representative, 2 staff. It
        // is ignored on refusal.
        QTest::addColumn<int>("tip");
        QTest::newRow("customer") << "A001" << "1234" << 1 << false << 0 << 0;
        QTest::newRow("customer wrong password") << "A001" << "4321" << 1 << false << 7 << 0;
        QTest::newRow("customer empty password") << "A001" << "" << 1 << false << 7 << 0;
        QTest::newRow("customer unknown") << "Z999" << "1234" << 1 << false << 7 << 0;
        QTest::newRow("customer empty code") << "" << "1234" << 1 << false << 7 << 0;
        QTest::newRow("customer locked") << "L001" << "1234" << 1 << false << 4 << 0;
        // A locked code with a wrong password answers 7, not 4, so the lock shows only to a caller
        // who already knows the password.
        QTest::newRow("customer locked wrong password") << "L001" << "4321" << 1 << false << 7 << 0;
        QTest::newRow("customer inactive") << "L002" << "1234" << 1 << false << 4 << 0;
        QTest::newRow("customer without condition") << "E001" << "1234" << 1 << false << 2 << 0;
        QTest::newRow("customer without representative") << "E002" << "1234" << 1 << false << 2 << 0;
        // Terminals 0, 13 and -1 answer 2 for a customer. The representative row on terminal 13
        // below is accepted, so the range applies to customers only.
        QTest::newRow("customer terminal 0") << "A001" << "1234" << 0 << false << 2 << 0;
        QTest::newRow("customer terminal 13") << "A001" << "1234" << 13 << false << 2 << 0;
        QTest::newRow("customer terminal -1") << "A001" << "1234" << -1 << false << 2 << 0;
        // T003 is accepted only on terminal 3. On terminals 1 and 2 it answers 7, like a wrong
        // password.
        QTest::newRow("terminal-3 customer on 3") << "T003" << "1234" << 3 << false << 0 << 0;
        QTest::newRow("terminal-3 customer on 1") << "T003" << "1234" << 1 << false << 7 << 0;
        QTest::newRow("terminal-3 customer on 2") << "T003" << "1234" << 2 << false << 7 << 0;
        // B001 has one password per terminal: 5678 on 3 and 1234 on 1. Each is refused on the
        // other's terminal.
        QTest::newRow("terminal 3 own password") << "B001" << "5678" << 3 << false << 0 << 0;
        QTest::newRow("terminal 3 with terminal 1 password") << "B001" << "1234" << 3 << false << 7 << 0;
        QTest::newRow("terminal 1 with terminal 3 password") << "B001" << "5678" << 1 << false << 7 << 0;
        // Codes match in any letter case, including the Turkish letters Ç, Ğ and Ç/ğ in "ÇAĞ'01"
        // against "çağ'01". An apostrophe inside a code is an ordinary character.
        QTest::newRow("customer code in lower case") << "a001" << "1234" << 1 << false << 0 << 0;
        QTest::newRow("code with quote and Turkish letters") << "ÇAĞ'01" << "1234" << 1 << false << 0 << 0;
        QTest::newRow("same code lower case") << "çağ'01" << "1234" << 1 << false << 0 << 0;
        // Code text made of quotes and SQL words must simply match no account. The answer is 7
        // with every other column empty, the same as an unknown code.
        QTest::newRow("injection as customer") << "x' or '1'='1" << "1234" << 1 << false << 7 << 0;
        QTest::newRow("injection as representative") << "' or 1=1; --" << "1234" << 1 << true << 7 << 0;
        QTest::newRow("representative") << "P01" << "1234" << 5 << true << 0 << 1;
        QTest::newRow("representative wrong password") << "P01" << "4321" << 5 << true << 7 << 0;
        QTest::newRow("representative unknown") << "P99" << "1234" << 1 << true << 7 << 0;
        QTest::newRow("representative locked") << "P06" << "1234" << 1 << true << 4 << 0;
        QTest::newRow("representative inactive") << "P09" << "1234" << 1 << true << 4 << 0;
        QTest::newRow("representative without name") << "P07" << "1234" << 1 << true << 2 << 0;
        QTest::newRow("representative on terminal 13") << "P01" << "1234" << 13 << true << 0 << 1;
        QTest::newRow("staff") << "MERKEZ" << "1234" << 1 << true << 0 << 2;
        QTest::newRow("staff lower case") << "merkez" << "1234" << 1 << true << 0 << 2;
        QTest::newRow("staff wrong password") << "MERKEZ" << "12345" << 1 << true << 7 << 0;
        // Customer and representative codes live apart: the plasiyer flag picks which accounts are
        // searched, so A001 as a representative and P01 as a customer are both unknown.
        QTest::newRow("customer code as representative") << "A001" << "1234" << 1 << true << 7 << 0;
        QTest::newRow("representative code as customer") << "P01" << "1234" << 1 << false << 7 << 0;
    }
    void girisSonucu()
    {
        QFETCH(QString, kod);
        QFETCH(QString, sifre);
        QFETCH(int, terminal);
        QFETCH(bool, plasiyer);
        QFETCH(int, sonuc);
        QFETCH(int, tip);
        // Uses a new connection per row, so the session check below reflects this login alone and
        // not one left over from an earlier row.
        QSqlDatabase c = yeniIstemci(QStringLiteral("giris"));
        const GirisCevabi g = girisYap(c, kod, sifre, terminal, plasiyer);
        // Even a refusal answers with exactly one row.
        QCOMPARE(g.satirSayisi, 1);
        // QVariantMap keeps its keys sorted by QString ordering. The lambda sorts a copy of
        // kKolonlar the same way, so the comparison checks the set of names and not their order.
        QCOMPARE(g.kolon.keys(), [] { QStringList k = kKolonlar; k.sort(); return k; }());
        QCOMPARE(g.sonuc(), sonuc);

        // Starts at -1 so that a kind never written by oturum() cannot pass as 0, the customer
        // kind.
        int oturumTipi = -1;
        const qlonglong id = oturum(c, &oturumTipi);
        if (sonuc == 0) {
            // An accepted login opens a log row. The connection itself now reports that id, and
            // the token is 64 characters long.
            QVERIFY(g.baglantiId() > 0);
            QCOMPARE(id, g.baglantiId());
            QCOMPARE(oturumTipi, tip);
            QCOMPARE(g.kolon.value(QStringLiteral("kullanicitipi")).toInt(), tip);
            QCOMPARE(g.token().size(), 64);
        } else {
            // On refusal the connection acts for nobody, and every column except sonuc reads as
            // nothing according to bos().
            QCOMPARE(id, 0);
            for (auto it = g.kolon.begin(); it != g.kolon.end(); ++it) {
                if (it.key() != QLatin1String("sonuc"))
                    QVERIFY2(bos(it.value()), qPrintable(it.key() + QLatin1String(" filled on refusal")));
            }
        }

        // The attempt is logged with the code as typed and the outcome, never the digest.
        SqlSorgu log(m_sahip, QStringLiteral(
            "select giris_kodu, sonuc, strpos(upper(d::text), :OZET) as ozet_yeri "
            "from sirket.tb_giris_deneme d order by id desc limit 1"));
        // The whole newest log row is turned to text and upper-cased. strpos returns 0 only when
        // the digest of the typed password occurs nowhere in it.
        log.bagla(QStringLiteral("OZET"), ozet(sifre));
        log.ac();
        // The code is logged as typed, e.g. "a001" stays in lower case even though it matched
        // A001.
        QCOMPARE(log.metin(QStringLiteral("giris_kodu")), kod);
        QCOMPARE(log.tamsayi(QStringLiteral("sonuc")), sonuc);
        QCOMPARE(log.tamsayi(QStringLiteral("ozet_yeri")), 0);
        kapat(c, QStringLiteral("giris"));
    }

    // What an accepted login answers, per kind of user.
    void kabulKolonlari_data()
    {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<int>("terminal");
        QTest::addColumn<bool>("plasiyer");
        // Only the listed columns are checked; other columns of the answer may hold anything.
        QTest::addColumn<QVariantMap>("beklenen");
        QTest::newRow("customer") << "A001" << 1 << false << QVariantMap{
            {"caridurum", "B"}, {"plskodu", "P01"}, {"is_kargolimit", true}, {"netsisadi", ""},
            {"netsisfifre", ""}, {"kullanicitipi", 0}, {"plskisit", ""}, {"isk_isactive", false},
            {"iskkisit_isactive", false}, {"byedek", true}, {"fyedek", 2.5}, {"syedek", "a"},
            {"siparis_message", false}, {"pos_message", false}, {"isozelfiyat", false},
            {"iadeyetki", "E"}};
        // P01 logs in on terminal 4, and its representative values come from its own account, not
        // from a customer.
        QTest::newRow("representative") << "P01" << 4 << true << QVariantMap{
            {"caridurum", ""}, {"plskodu", "P01"}, {"is_kargolimit", false}, {"netsisadi", "NTSP01"},
            {"netsisfifre", "QUJDRA=="}, {"kullanicitipi", 1}, {"plskisit", ""}, {"isk_isactive", true},
            {"iskkisit_isactive", true}, {"byedek", true}, {"fyedek", 1.5}, {"syedek", "p"},
            {"siparis_message", false}, {"pos_message", false}, {"isozelfiyat", true},
            {"iadeyetki", "E"}};
        // plskisit is SQL text meant to be appended to a customer query. It starts with a space
        // and " AND", and lists the representative's own code and the codes it may also see.
        QTest::newRow("restricted representative") << "P03" << 1 << true << QVariantMap{
            {"plskodu", "P03"}, {"kullanicitipi", 1},
            {"plskisit", " AND PLASIYER_KODU IN ('P03','P05')"}};
        // A quote inside a listed code is doubled, as in 'P''X', so the fragment stays a valid
        // string literal.
        QTest::newRow("restriction with a quote") << "P04" << 1 << true << QVariantMap{
            {"plskisit", " AND PLASIYER_KODU IN ('P''X','P01')"}};
        QTest::newRow("staff") << "MERKEZ" << 1 << true << QVariantMap{
            {"plskodu", "M01"}, {"kullanicitipi", 2}, {"plskisit", ""}, {"netsisadi", "NTSM01"},
            {"siparis_message", true}, {"pos_message", true}, {"isozelfiyat", true}};
    }
    void kabulKolonlari()
    {
        QFETCH(QString, kod);
        QFETCH(int, terminal);
        QFETCH(bool, plasiyer);
        QFETCH(QVariantMap, beklenen);
        QSqlDatabase c = yeniIstemci(QStringLiteral("kolon"));
        const GirisCevabi g = girisYap(c, kod, QStringLiteral("1234"), terminal, plasiyer);
        QCOMPARE(g.sonuc(), 0);
        // Both sides are compared as text, so a value matches whatever QVariant type the driver
        // and the expected map each hold.
        for (auto it = beklenen.begin(); it != beklenen.end(); ++it)
            QCOMPARE(g.kolon.value(it.key()).toString(), it.value().toString());
        kapat(c, QStringLiteral("kolon"));
    }

    // The restriction text is a valid condition on customer queries and selects exactly the
    // customers the database lets the representative see.
    void plasiyerKisitiSorguda_data()
    {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QStringList>("cariler");
        // Customers P03 may see. Its restriction lists P03 and P05, so these are the customers of
        // those two representatives in the fixture.
        QTest::newRow("restricted") << "P03" << QStringList{"A002", "B001", "T003"};
        QTest::newRow("quote in restriction")
            << "P04" << QStringList{"A001", "C001", "E001", "L001", "L002", "S001", "ÇAĞ'01"};
    }
    void plasiyerKisitiSorguda()
    {
        QFETCH(QString, kod);
        QFETCH(QStringList, cariler);
        QSqlDatabase c = yeniIstemci(QStringLiteral("kisit"));
        const GirisCevabi g = girisYap(c, kod, QStringLiteral("1234"), 1, true);
        QCOMPARE(g.sonuc(), 0);
        // Returns the sorted cari_kod values. On a database error it returns a one-element list
        // holding the message instead, so the comparison prints the error rather than stopping the
        // test.
        auto kodlar = [&](const QString &sql) {
            QStringList out;
            try {
                SqlSorgu q(c, sql);
                q.ac();
                while (q.sonraki())
                    out << q.metin(QStringLiteral("cari_kod"));
            } catch (const db::DbError &e) {
                return QStringList{e.mesaj()};
            }
            out.sort();
            return out;
        };
        // kodlar sorts its result, so the expected list is sorted to match.
        cariler.sort();
        const QString kisit = g.kolon.value(QStringLiteral("plskisit")).toString();
        // With P03 the text becomes "... where 1=1 AND PLASIYER_KODU IN ('P03','P05')". The query
        // must run and return exactly the expected customers.
        QCOMPARE(kodlar(QStringLiteral("select cari_kod from VW_CARI where 1=1") + kisit), cariler);
        // The same view without the restriction must already return the same set. This shows the
        // session itself limits what VW_CARI shows to this representative.
        QCOMPARE(kodlar(QStringLiteral("select cari_kod from VW_CARI")), cariler);
        kapat(c, QStringLiteral("kisit"));
    }

    // The connection log keeps the machine data; a representative is on terminal 1.
    void baglantiKaydi()
    {
        QSqlDatabase c = yeniIstemci(QStringLiteral("kayit"));
        // The login asks for terminal 7, yet the log is expected to record terminal 1 for a
        // representative.
        const GirisCevabi g = girisYap(c, QStringLiteral("P01"), QStringLiteral("1234"), 7, true);
        QCOMPARE(g.sonuc(), 0);
        SqlSorgu q(m_sahip, QStringLiteral(
            "select kullanici_tipi, kullanici_kodu, plasiyer_kodu, terminal_no, disk_seri, islemci_kimligi, "
            "isletim_sistemi_kimligi, wan_ip, lan_ip, uygulama_adi, kapanis is null as acik "
            "from sirket.tb_oturum_giris where id = :ID"));
        q.bagla(QStringLiteral("ID"), g.baglantiId());
        q.ac();
        QCOMPARE(q.tamsayi(QStringLiteral("kullanici_tipi")), 1);
        QCOMPARE(q.metin(QStringLiteral("kullanici_kodu")), QStringLiteral("P01"));
        QCOMPARE(q.metin(QStringLiteral("plasiyer_kodu")), QStringLiteral("P01"));
        QCOMPARE(q.tamsayi(QStringLiteral("terminal_no")), 1);
        QCOMPARE(q.metin(QStringLiteral("disk_seri")), QStringLiteral("WD-WX31A"));
        QCOMPARE(q.metin(QStringLiteral("islemci_kimligi")), QStringLiteral("BFEBFBFF000906EA"));
        QCOMPARE(q.metin(QStringLiteral("isletim_sistemi_kimligi")), QStringLiteral("00330-80000-00000-AA123"));
        QCOMPARE(q.metin(QStringLiteral("wan_ip")), QStringLiteral("203.0.113.7"));
        QCOMPARE(q.metin(QStringLiteral("lan_ip")), QStringLiteral("192.168.1.20"));
        // The log keeps the application name the client connection was opened with, read back from
        // the same settings.
        QCOMPARE(q.metin(QStringLiteral("uygulama_adi")), m_tdb->istemciAyarlari().applicationName);
        // kapanis is still null, so the login counts as open.
        QVERIFY(q.mantiksal(QStringLiteral("acik")));
        kapat(c, QStringLiteral("kayit"));
    }

    // "Check only": the answer of a login without opening one.
    void yalnizKontrol()
    {
        QSqlDatabase c = yeniIstemci(QStringLiteral("kontrol"));
        // The last argument asks for a check only. The answer still carries the customer's values,
        // such as plskodu P01.
        const GirisCevabi g = girisYap(c, QStringLiteral("A001"), QStringLiteral("1234"), 1, false, true);
        QCOMPARE(g.sonuc(), 0);
        QCOMPARE(g.kolon.value(QStringLiteral("plskodu")).toString(), QStringLiteral("P01"));
        // No log row, no token, and the connection acts for nobody after the check.
        QCOMPARE(g.baglantiId(), 0);
        QVERIFY(g.token().isEmpty());
        QCOMPARE(oturum(c), 0);
        kapat(c, QStringLiteral("kontrol"));
    }

    // A refused attempt on a connection that is logged in leaves its login as it was; a
    // second accepted login replaces the first.
    void ikinciDeneme()
    {
        QSqlDatabase c = yeniIstemci(QStringLiteral("ikinci"));
        const qlonglong ilk = girisYap(c, QStringLiteral("A001"), QStringLiteral("1234"), 1, false).baglantiId();
        // The wrong staff password is refused, and the customer login already on this connection
        // must survive it.
        QCOMPARE(girisYap(c, QStringLiteral("MERKEZ"), QStringLiteral("yanlış"), 1, true).sonuc(), 7);
        QCOMPARE(oturum(c), ilk);
        // A second accepted login on the same connection gets a new id and becomes the
        // connection's login.
        const qlonglong ikinci = girisYap(c, QStringLiteral("B001"), QStringLiteral("1234"), 1, false).baglantiId();
        QVERIFY(ikinci != ilk);
        QCOMPARE(oturum(c), ikinci);
        // The replaced first login is closed with the reason "yeni giriş".
        QCOMPARE(sahipDeger(QStringLiteral("select kapanis_nedeni from sirket.tb_oturum_giris where id = :ID"),
                            {{QStringLiteral("ID"), ilk}}).toString(), QStringLiteral("yeni giriş"));
        kapat(c, QStringLiteral("ikinci"));
    }

    // Wrong passwords count per installation and code (in any letter case), also when the
    // caller rolls its transaction back: after five the code waits a growing time before its
    // next try, right password or not. Other codes, and the same code on another installation,
    // are not affected; after the wait the right password is accepted and clears the count.
    void cokDeneme()
    {
        QSqlDatabase c = yeniIstemci(QStringLiteral("deneme"));
        // Five wrong passwords, each inside a transaction that is rolled back. The code alternates
        // between C001 and c001, so the count must survive both rollback and letter case.
        for (int i = 0; i < 5; ++i) {
            QVERIFY(c.transaction());
            QCOMPARE(girisYap(c, i % 2 ? QStringLiteral("c001") : QStringLiteral("C001"), QStringLiteral("0000"), 1, false).sonuc(), 7);
            QVERIFY(c.rollback());
        }
        // The sixth try answers 5 even with the right password, and no login is opened.
        QCOMPARE(girisYap(c, QStringLiteral("C001"), QStringLiteral("1234"), 1, false).sonuc(), 5);
        QCOMPARE(oturum(c), 0);
        // Another code on the same connection is not held back by C001's failures.
        QCOMPARE(girisYap(c, QStringLiteral("A002"), QStringLiteral("1234"), 1, false).sonuc(), 0);
        // A client of another installation. The same code is accepted there, so the count is kept
        // per installation as well as per code.
        QSqlDatabase baska = m_tdb->kurulumIstemcisi(QStringLiteral("deneme_baska"), 0, {QStringLiteral("C001")});
        QCOMPARE(girisYap(baska, QStringLiteral("C001"), QStringLiteral("1234"), 1, false).sonuc(), 0);
        kapat(baska, QStringLiteral("deneme_baska"));
        // The wait after five failures has passed.
        m_tdb->sqlCalistir(QStringLiteral(
            "select setval(format('sirket.%I', u.sayac), d.adet * 10000000000 + extract(epoch from d.son)::bigint - 3600) "
            "from sirket.tb_kurulum_kullanici u, sirket.af_deneme_durumu(u.sayac) d "
            "where u.kod_normal = 'C001' and d.adet > 0"));
        // Once the wait has passed, the right password is accepted.
        QCOMPARE(girisYap(c, QStringLiteral("C001"), QStringLiteral("1234"), 1, false).sonuc(), 0);
        // The accepted login reset the failure count of C001 to 0.
        QCOMPARE(sahipDeger(QStringLiteral("select max(d.adet) from sirket.tb_kurulum_kullanici u, "
                                           "sirket.af_deneme_durumu(u.sayac) d where u.kod_normal = 'C001'")).toInt(), 0);
        kapat(c, QStringLiteral("deneme"));
    }

    // The waits grow with the failures: none for five, then 1, 2, 4 … seconds, at most
    // fifteen minutes.
    void denemeBeklemesi_data()
    {
        QTest::addColumn<int>("adet");
        QTest::addColumn<int>("saniye");
        // The rows follow 2^(adet − 5) seconds from five failures on: 5 → 1 and 8 → 8. Fifteen
        // would give 1 024 and is capped at 900. The 100 000 row checks that the cap holds for
        // very large counts.
        QTest::newRow("none yet") << 0 << 0;
        QTest::newRow("four") << 4 << 0;
        QTest::newRow("five") << 5 << 1;
        QTest::newRow("eight") << 8 << 8;
        QTest::newRow("fifteen") << 15 << 900;
        QTest::newRow("many") << 100000 << 900;
    }
    void denemeBeklemesi()
    {
        QFETCH(int, adet);
        QFETCH(int, saniye);
        // af_deneme_bekleme returns an interval, which is turned into whole seconds for the
        // comparison.
        QCOMPARE(sahipDeger(QStringLiteral("select extract(epoch from sirket.af_deneme_bekleme(%1))::int").arg(adet)).toInt(),
                 saniye);
    }

    // ap_Logout ends the caller's own login only.
    void cikisYalnizKendi()
    {
        // Two logged-in connections and one with no login, to test whose logout is accepted.
        QSqlDatabase a = yeniIstemci(QStringLiteral("cikis_a"));
        QSqlDatabase b = yeniIstemci(QStringLiteral("cikis_b"));
        QSqlDatabase anonim = yeniIstemci(QStringLiteral("cikis_anonim"));
        const qlonglong idA = girisYap(a, QStringLiteral("A001"), QStringLiteral("1234"), 1, false).baglantiId();
        const qlonglong idB = girisYap(b, QStringLiteral("B001"), QStringLiteral("1234"), 1, false).baglantiId();
        QVERIFY(idA > 0 && idB > 0);

        // A logout from another login, from an anonymous connection, or for id 0 is refused.
        // Afterwards a's login must still be open.
        QVERIFY(!cikisYap(b, idA));
        QVERIFY(!cikisYap(anonim, idA));
        QVERIFY(!cikisYap(anonim, 0));
        QCOMPARE(oturum(a), idA);
        QVERIFY(sahipDeger(QStringLiteral("select kapanis is null from sirket.tb_oturum_giris where id = :ID"),
                           {{QStringLiteral("ID"), idA}}).toBool());

        // The owner's own logout is accepted. It clears a's session, closes the log row with the
        // reason "çıkış", and leaves b's login untouched.
        QVERIFY(cikisYap(a, idA));
        QCOMPARE(oturum(a), 0);
        QCOMPARE(oturum(b), idB);
        QCOMPARE(sahipDeger(QStringLiteral("select kapanis_nedeni from sirket.tb_oturum_giris "
                                           "where id = :ID and kapanis is not null"),
                            {{QStringLiteral("ID"), idA}}).toString(), QStringLiteral("çıkış"));
        // Logging out an already closed login answers false.
        QVERIFY(!cikisYap(a, idA));
        kapat(a, QStringLiteral("cikis_a"));
        kapat(b, QStringLiteral("cikis_b"));
        kapat(anonim, QStringLiteral("cikis_anonim"));
    }

    // Another connection of the program joins the login with its token, also after the first
    // connection is gone (close and re-open); a logout ends the token.
    void tokenIleYenidenBaglanma()
    {
        QSqlDatabase ilk = yeniIstemci(QStringLiteral("ilk"));
        const GirisCevabi g = girisYap(ilk, QStringLiteral("A001"), QStringLiteral("1234"), 1, false);
        QCOMPARE(g.sonuc(), 0);

        QSqlDatabase ikinci = yeniIstemci(QStringLiteral("ikinci"));
        QString yanlis = g.token();
        // Changes only the first character, '0' to '1' and any other character to '0'. The result
        // is a token that differs from the right one in exactly one place.
        yanlis[0] = yanlis[0] == QLatin1Char('0') ? QLatin1Char('1') : QLatin1Char('0');
        QVERIFY(!tokenIleBaglan(ikinci, yanlis));
        QVERIFY(!tokenIleBaglan(ikinci, QString()));
        QCOMPARE(oturum(ikinci), 0);
        // The right token attaches the second connection to the same login id without a password.
        QVERIFY(tokenIleBaglan(ikinci, g.token()));
        QCOMPARE(oturum(ikinci), g.baglantiId());

        // Both connections go; the clean-up closes the login; the reconnect opens it again.
        const int pid1 = backendPid(ilk);
        const int pid2 = backendPid(ikinci);
        kapat(ilk, QStringLiteral("ilk"));
        kapat(ikinci, QStringLiteral("ikinci"));
        surecBitsin(pid1);
        surecBitsin(pid2);
        // With no server process left for the login, the cleanup closes it with the reason "süre".
        sahipDeger(QStringLiteral("select sirket.af_oturum_temizle()"));
        QCOMPARE(sahipDeger(QStringLiteral("select kapanis_nedeni from sirket.tb_oturum_giris where id = :ID"),
                            {{QStringLiteral("ID"), g.baglantiId()}}).toString(), QStringLiteral("süre"));

        QSqlDatabase yeni = yeniIstemci(QStringLiteral("yeni"));
        // A token whose login was closed only by the cleanup reopens that login: kapanis is null
        // again.
        QVERIFY(tokenIleBaglan(yeni, g.token()));
        QCOMPARE(oturum(yeni), g.baglantiId());
        QVERIFY(sahipDeger(QStringLiteral("select kapanis is null from sirket.tb_oturum_giris where id = :ID"),
                           {{QStringLiteral("ID"), g.baglantiId()}}).toBool());

        // A real logout ends the token, so a later connection cannot attach with it.
        QVERIFY(cikisYap(yeni, g.baglantiId()));
        QSqlDatabase sonra = yeniIstemci(QStringLiteral("sonra"));
        QVERIFY(!tokenIleBaglan(sonra, g.token()));
        kapat(yeni, QStringLiteral("yeni"));
        kapat(sonra, QStringLiteral("sonra"));
    }

    // A login that expired long ago stays closed.
    void eskiTokenDirilmez()
    {
        QSqlDatabase c = yeniIstemci(QStringLiteral("eski"));
        const GirisCevabi g = girisYap(c, QStringLiteral("B001"), QStringLiteral("1234"), 1, false);
        const int pid = backendPid(c);
        kapat(c, QStringLiteral("eski"));
        surecBitsin(pid);
        sahipDeger(QStringLiteral("select sirket.af_oturum_temizle()"));
        // Sets the closing time three minutes back. Unlike the just-closed login in the previous
        // test, this one must not reopen through its token.
        m_tdb->sqlCalistir(QStringLiteral("update sirket.tb_oturum_giris set kapanis = now() - interval '3 minutes' "
                                          "where id = %1").arg(g.baglantiId()));
        QSqlDatabase yeni = yeniIstemci(QStringLiteral("eski_yeni"));
        QVERIFY(!tokenIleBaglan(yeni, g.token()));
        QCOMPARE(oturum(yeni), 0);
        kapat(yeni, QStringLiteral("eski_yeni"));
    }

    // Rights: who asks, for which customer and terminal → the row (E/H per right in column
    // order), no row ("yok") or refusal ("42501").
    void cariYetki_data()
    {
        QTest::addColumn<int>("tip");
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("cari");
        QTest::addColumn<QString>("pls");
        // oturumTerminali is the terminal set in the session. terminal is the one passed to
        // ap_CariYetkiGetir.
        QTest::addColumn<int>("oturumTerminali");
        QTest::addColumn<QString>("hedef");
        QTest::addColumn<int>("terminal");
        QTest::addColumn<QString>("beklenen");
        // The expected letters are E or H for each right, in the order of the column list inside
        // cariYetki.
        QTest::newRow("customer, every-terminal row") << 0 << "A001" << "A001" << "" << 1 << "A001" << 1 << "HEEEEEEEEEE";
        QTest::newRow("customer, terminal-3 row") << 0 << "A001" << "A001" << "" << 3 << "A001" << 3 << "EHEEHEEEEEH";
        // A customer asking for terminal 3 on a terminal-1 session still gets the terminal-1 row,
        // so a customer's own session decides the terminal.
        QTest::newRow("customer cannot pick another terminal") << 0 << "A001" << "A001" << "" << 1 << "A001" << 3 << "HEEEEEEEEEE";
        QTest::newRow("customer without rights") << 0 << "B001" << "B001" << "" << 1 << "B001" << 1 << "yok";
        // A002 may read A001's rights, as the two are accounts of one group.
        QTest::newRow("customer for a group account") << 0 << "A002" << "A002" << "" << 1 << "A001" << 1 << "HEEEEEEEEEE";
        QTest::newRow("customer for another customer") << 0 << "A001" << "A001" << "" << 1 << "C001" << 1 << "42501";
        QTest::newRow("customer for unknown customer") << 0 << "A001" << "A001" << "" << 1 << "ZZZ" << 1 << "42501";
        // "yok" means the representative may ask about B001, but no rights row exists.
        QTest::newRow("restricted representative, allowed") << 1 << "P03" << "" << "P03" << 1 << "B001" << 1 << "yok";
        QTest::newRow("restricted representative, not allowed") << 1 << "P03" << "" << "P03" << 1 << "A001" << 1 << "42501";
        // Staff can name terminal 3 and get its row. For terminal 5 they get the row that applies
        // to every terminal.
        QTest::newRow("staff names the terminal") << 2 << "MERKEZ" << "" << "M01" << 1 << "A001" << 3 << "EHEEHEEEEEH";
        QTest::newRow("staff, other terminal") << 2 << "MERKEZ" << "" << "M01" << 1 << "A001" << 5 << "HEEEEEEEEEE";
    }
    void cariYetki()
    {
        QFETCH(int, tip);
        QFETCH(QString, kod);
        QFETCH(QString, cari);
        QFETCH(QString, pls);
        QFETCH(int, oturumTerminali);
        QFETCH(QString, hedef);
        QFETCH(int, terminal);
        QFETCH(QString, beklenen);
        QSqlDatabase c = yeniIstemci(QStringLiteral("yetki"));
        // Sets the session identity directly for the given kind, codes and terminal, without going
        // through a password login.
        m_tdb->oturumAc(c, tip, kod, cari, pls, oturumTerminali);
        QString sonuc;
        const QString hata = hataKodu([&] {
            SqlSorgu q = SqlSorgu::prosedur(c, QStringLiteral("EXEC ap_CariYetkiGetir :CARIKOD,:TERMINALNO"));
            q.bagla(QStringLiteral("CARIKOD"), hedef).bagla(QStringLiteral("TERMINALNO"), terminal);
            q.ac();
            // No row is reported as "yok" and the per-right loop is skipped.
            if (q.bos()) {
                sonuc = QStringLiteral("yok");
                return;
            }
            QCOMPARE(q.satirSayisi(), 1);
            // Builds one letter per right in a fixed order, e.g. "HEEEEEEEEEE" when only
            // SIPARIS_GECME is false.
            for (const char *k : {"SIPARIS_GECME", "ARAMA_YAPSIN", "HAREKET_GORME", "YASLANDIRMA_GORME",
                                  "POS_KULLANIM", "BEKLEMEVRAK_GORME", "ENCOKSATAN_GORME", "REPXPERT_GORME",
                                  "RESIM_GOSTER", "MUADIL_GOSTER", "MIKTAR_GOSTERME"})
                sonuc += q.mantiksal(QLatin1String(k)) ? QLatin1Char('E') : QLatin1Char('H');
        });
        // A database error wins over any row text, so refused requests compare as their SQLSTATE.
        QCOMPARE(hata.isEmpty() ? sonuc : hata, beklenen);
        kapat(c, QStringLiteral("yetki"));
    }

    // A customer on terminal 3 changes its terminal-3 password only.
    void sifreDegistirMusteri()
    {
        // The whole S001 row as JSON without sifre3, so any other column changed by the password
        // change would show.
        const QString digerleri = QStringLiteral("select (to_jsonb(c) - 'sifre3')::text from sirket.tb_carisabit c where cari_kod = 'S001'");
        const QString once = sahipDeger(digerleri).toString();
        QSqlDatabase c = yeniIstemci(QStringLiteral("sifre"));
        QCOMPARE(girisYap(c, QStringLiteral("S001"), QStringLiteral("5678"), 3, false).sonuc(), 0);
        // Takes the passwords as typed, unlike sifreDegistirHam, which passes digests.
        QCOMPARE(GirisDeposu::sifreDegistir(c, QStringLiteral("5678"), QStringLiteral("yeni-şifre")), 0);

        QCOMPARE(sahipDeger(digerleri).toString(), once);
        // crypt with the stored value as salt reproduces it only for the matching input. This
        // shows sifre3 now holds the digest of the new password.
        QVERIFY(sahipDeger(QStringLiteral("select public.crypt(:OZET, sifre3) = sifre3 from sirket.tb_carisabit where cari_kod = 'S001'"),
                           {{QStringLiteral("OZET"), ozet(QStringLiteral("yeni-şifre"))}}).toBool());
        // The change is logged for this code on terminal 3.
        QVERIFY(sahipDeger(QStringLiteral("select exists (select 1 from sirket.tb_sifre_degisim "
                                          "where kod = 'S001' and terminal_no = 3)")).toBool());
        kapat(c, QStringLiteral("sifre"));

        QSqlDatabase d = yeniIstemci(QStringLiteral("sifre_sonra"));
        // On a new connection the old terminal-3 password is refused and the new one is accepted.
        // The terminal-1 password 1234 still works.
        QCOMPARE(girisYap(d, QStringLiteral("S001"), QStringLiteral("5678"), 3, false).sonuc(), 7);
        QCOMPARE(girisYap(d, QStringLiteral("S001"), QStringLiteral("yeni-şifre"), 3, false).sonuc(), 0);
        QCOMPARE(girisYap(d, QStringLiteral("S001"), QStringLiteral("1234"), 1, false).sonuc(), 0);
        kapat(d, QStringLiteral("sifre_sonra"));
    }

    // Representatives and staff change their own tb_plasiyer.sifre and nobody else's.
    void sifreDegistirPlasiyer_data()
    {
        QTest::addColumn<QString>("kod");
        QTest::newRow("representative") << "PS1";
        QTest::newRow("staff") << "MERKEZ2";
    }
    void sifreDegistirPlasiyer()
    {
        QFETCH(QString, kod);
        // All other representative rows as JSON, in code order, to compare before and after the
        // change.
        const QString digerleri = QStringLiteral(
            "select string_agg(to_jsonb(p)::text, ',' order by plasiyer_kodu) from sirket.tb_plasiyer p "
            "where plasiyer_giris_kodu <> :KOD");
        const QVariantMap k{{QStringLiteral("KOD"), kod}};
        const QString once = sahipDeger(digerleri, k).toString();
        QSqlDatabase c = yeniIstemci(QStringLiteral("pls_sifre"));
        QCOMPARE(girisYap(c, kod, QStringLiteral("1234"), 1, true).sonuc(), 0);
        QCOMPARE(GirisDeposu::sifreDegistir(c, QStringLiteral("1234"), QStringLiteral("Gizli.99")), 0);
        QCOMPARE(sahipDeger(digerleri, k).toString(), once);
        // The same connection logs in again: the old password is refused and the new one is
        // accepted.
        QCOMPARE(girisYap(c, kod, QStringLiteral("1234"), 1, true).sonuc(), 7);
        QCOMPARE(girisYap(c, kod, QStringLiteral("Gizli.99"), 1, true).sonuc(), 0);
        kapat(c, QStringLiteral("pls_sifre"));
    }

    // Refused changes write nothing.
    void sifreDegistirRed_data()
    {
        QTest::addColumn<int>("terminal");
        QTest::addColumn<QString>("eski");
        QTest::addColumn<QString>("yeni");
        QTest::addColumn<int>("sonuc");
        const QString dogru = ozet(QStringLiteral("1234"));
        // By the rows: 7 for a wrong, foreign-terminal or empty old password, 3 when the new value
        // is not a digest, 4 when it equals the old one, and 2 for a terminal out of range.
        QTest::newRow("wrong old password") << 1 << ozet(QStringLiteral("4321")) << ozet(QStringLiteral("abc")) << 7;
        QTest::newRow("old password of another terminal") << 1 << ozet(QStringLiteral("5678")) << ozet(QStringLiteral("abc")) << 7;
        QTest::newRow("empty old password") << 1 << QString() << ozet(QStringLiteral("abc")) << 7;
        QTest::newRow("new not a digest") << 1 << dogru << QStringLiteral("abc") << 3;
        QTest::newRow("new digest with injection") << 1 << dogru << QStringLiteral("x', sifre2 = 'y") << 3;
        // The same digest in lower case still counts as the old password.
        QTest::newRow("new equals old") << 1 << dogru << dogru.toLower() << 4;
        QTest::newRow("terminal 13") << 13 << dogru << ozet(QStringLiteral("abc")) << 2;
        QTest::newRow("terminal 0") << 0 << dogru << ozet(QStringLiteral("abc")) << 2;
    }
    void sifreDegistirRed()
    {
        QFETCH(int, terminal);
        QFETCH(QString, eski);
        QFETCH(QString, yeni);
        QFETCH(int, sonuc);
        const QString satir = QStringLiteral("select to_jsonb(c)::text from sirket.tb_carisabit c where cari_kod = 'C001'");
        const QString once = sahipDeger(satir).toString();
        QSqlDatabase c = yeniIstemci(QStringLiteral("red"));
        // The session is set directly for C001 on the row's terminal, so terminals 0 and 13 can be
        // tried without a login.
        m_tdb->oturumAc(c, 0, QStringLiteral("C001"), QStringLiteral("C001"), QString(), terminal);
        QCOMPARE(sifreDegistirHam(c, eski, yeni), sonuc);
        // Every refused change leaves the whole C001 row unchanged.
        QCOMPARE(sahipDeger(satir).toString(), once);
        kapat(c, QStringLiteral("red"));
    }

    // Wrong old passwords count like failed logins, rolled back or not: the sixth try waits,
    // even with the right old password, and the password stays.
    void sifreDegistirDenemeleri()
    {
        const QString satir = QStringLiteral("select to_jsonb(c)::text from sirket.tb_carisabit c where cari_kod = 'C001'");
        const QString once = sahipDeger(satir).toString();
        QSqlDatabase c = yeniIstemci(QStringLiteral("sifre_deneme"));
        QCOMPARE(girisYap(c, QStringLiteral("C001"), QStringLiteral("1234"), 1, false).sonuc(), 0);
        for (int i = 0; i < 5; ++i) {
            QVERIFY(c.transaction());
            // Five different wrong old passwords, each in a rolled-back transaction, count like
            // failed logins.
            QCOMPARE(GirisDeposu::sifreDegistir(c, QStringLiteral("000%1").arg(i), QStringLiteral("yeni")), 7);
            QVERIFY(c.rollback());
        }
        // The sixth try answers 5 even with the right old password, and the row stays as it was.
        QCOMPARE(GirisDeposu::sifreDegistir(c, QStringLiteral("1234"), QStringLiteral("yeni")), 5);
        QCOMPARE(sahipDeger(satir).toString(), once);
        kapat(c, QStringLiteral("sifre_deneme"));
    }

    // Without a login, the password change raises an error with SQLSTATE 42501 instead of
    // answering a code.
    void sifreDegistirGirisYok()
    {
        QSqlDatabase c = yeniIstemci(QStringLiteral("anonim_sifre"));
        QCOMPARE(hataKodu([&] { GirisDeposu::sifreDegistir(c, QStringLiteral("1234"), QStringLiteral("abc")); }),
                 QStringLiteral("42501"));
        kapat(c, QStringLiteral("anonim_sifre"));
    }

    // The customer's representative card: its own representative only.
    void temsilciKarti()
    {
        QSqlDatabase c = yeniIstemci(QStringLiteral("kart"));
        auto satirlar = [&](const QString &kod) {
            // Reads the representative card in the form the program uses; the rows returned depend
            // only on the connection's login.
            SqlSorgu q(c, QStringLiteral("SELECT * FROM TB_PLSKAYIT WHERE KOD=:KOD"));
            q.bagla(QStringLiteral("KOD"), kod);
            q.ac();
            QStringList out;
            while (q.sonraki())
                out << q.metin(QStringLiteral("ACIKLAMA")) + QLatin1Char('|') + q.metin(QStringLiteral("CEPTEL"))
                           + QLatin1Char('|') + q.metin(QStringLiteral("EMAIL"));
            return out;
        };
        // With no login, the card of P01 is not visible.
        QVERIFY(satirlar(QStringLiteral("P01")).isEmpty());
        QCOMPARE(girisYap(c, QStringLiteral("A001"), QStringLiteral("1234"), 1, false).sonuc(), 0);
        // Logged in as A001, the customer sees only its own representative P01, not P03.
        QCOMPARE(satirlar(QStringLiteral("P01")), QStringList{QStringLiteral("Serbest Plasiyer|0532 000 00 01|p01@example.com")});
        QVERIFY(satirlar(QStringLiteral("P03")).isEmpty());
        // Logging in as P03 on the same connection replaces the customer login. P05, which P03's
        // restriction lists, then becomes visible.
        QCOMPARE(girisYap(c, QStringLiteral("P03"), QStringLiteral("1234"), 1, true).sonuc(), 0);
        QCOMPARE(satirlar(QStringLiteral("P05")).size(), 1);
        kapat(c, QStringLiteral("kart"));
    }

    // The customer record as the program loads it.
    void musteriYukleKolonlari()
    {
        QSqlDatabase c = yeniIstemci(QStringLiteral("musteri"));
        QCOMPARE(girisYap(c, QStringLiteral("A001"), QStringLiteral("1234"), 1, false).sonuc(), 0);
        {
            // The statement is built by concatenation as the program builds it. The customer code
            // is still bound as :cari_kod.
            SqlSorgu q(c, QStringLiteral("select * from VW_CARI") + QStringLiteral(" where cari_kod=:cari_kod"));
            // A001 loads A002, another account of its group GRPA.
            q.bagla(QStringLiteral("cari_kod"), QStringLiteral("A002"));
            q.ac();
            QCOMPARE(q.satirSayisi(), 1);
            QCOMPARE(q.metin(QStringLiteral("cari_isim")), QStringLiteral("Müşteri A Şube"));
            QCOMPARE(q.metin(QStringLiteral("AYNICARI")), QStringLiteral("GRPA"));
            QCOMPARE(q.metin(QStringLiteral("KOSUL_KODU")), QStringLiteral("K1"));
            QVERIFY(!q.mantiksal(QStringLiteral("IS_KARGOLIMIT")));
            // Columns the program reads must exist under these names, while the password column
            // sifre1 must not reach the client.
            for (const char *k : {"cari_kod", "adres1", "il", "ilce", "tel1", "cari_durumu", "PLASIYER_KODU", "GRUBU"})
                QVERIFY2(q.kolonVar(QLatin1String(k)), k);
            QVERIFY(!q.kolonVar(QStringLiteral("sifre1")));
        }
        kapat(c, QStringLiteral("musteri"));
    }
};

// Runs the tests with a QCoreApplication, since nothing here needs a GUI.
QTEST_GUILESS_MAIN(TstGirisDb)
#include "tst_giris_db.moc"
