// The set-up tool's installations: made, renewed and removed through KurulumDeposu as the owner,
// then used as a dealer's computer would use them.
#include "common/TestVeritabani.h"
#include "common/db/Baglanti.h"
#include "common/db/DbError.h"
#include "common/db/ParametreliSorgu.h"
#include "common/db/SqlSorgu.h"
#include "config/Sifreleme.h"
#include "session/GirisDeposu.h"
#include "session/KurulumDeposu.h"

#include <QtTest>
#include <libpq-fe.h>

// Each test makes installation roles through KurulumDeposu on m_yonetici, then checks them in one
// of two ways: by logging in as the role the way a dealer's computer would, or by reading pg_roles
// and the sirket tables over the owner's Qt connection.
class TstKurulumDb : public QObject {
    Q_OBJECT
    TestVeritabani *m_tdb = nullptr;
    // Raw libpq connection as the owner. It is opened in initTestCase and handed to every
    // KurulumDeposu::olustur and sil call, then finished in cleanupTestCase.
    PGconn *m_yonetici = nullptr;

    // Keeps the owner's host, port and database and swaps only the user and password, so a login
    // as an installation role reaches the same test database.
    db::BaglantiAyarlari ayar(const QString &rol, const QString &sifre) const
    {
        db::BaglantiAyarlari a = m_tdb->sahipAyarlari();
        a.user = rol;
        a.password = sifre;
        return a;
    }

    // Logs `kod` in on a fresh connection of the installation; answers SONUC.
    int giris(const db::BaglantiAyarlari &a, const QString &kod, bool plasiyer = false)
    {
        int sonuc = -1;
        {
            // The handle lives only in this inner block, so no QSqlDatabase copy is left when
            // baglantiKapat drops the named connection; every call opens a new connection under
            // the same name.
            QSqlDatabase c = db::baglantiAc(QStringLiteral("kurulum_giris"), a);
            GirisIstegi istek;
            istek.kod = kod;
            // Every fixture user logs in with 1234 here, so only the code and the plasiyer flag
            // decide the answer.
            istek.sifreOzeti = SifreOzeti(QStringLiteral("1234"));
            istek.terminalNo = 1;
            istek.plasiyer = plasiyer;
            // Reads the sonuc column of the login reply: the installation's own codes give 0, and
            // codes it was not given give 7.
            sonuc = GirisDeposu::girisYap(c, istek).tamsayi(QStringLiteral("sonuc"));
        }
        db::baglantiKapat(QStringLiteral("kurulum_giris"));
        return sonuc;
    }

    // True when opening a connection with these settings raises no DbError. The name is closed on
    // both paths, so the next check starts with no leftover connection.
    bool baglanabilir(const db::BaglantiAyarlari &a)
    {
        bool ok = true;
        try {
            db::baglantiAc(QStringLiteral("kurulum_dene"), a);
        } catch (const db::DbError &) {
            ok = false;
        }
        db::baglantiKapat(QStringLiteral("kurulum_dene"));
        return ok;
    }

    // First column of the first row of `sql`, run over the owner's connection and returned as
    // text; the tests compare this text, for example "0" for a count.
    QString sahipDeger(const QString &sql)
    {
        db::SqlSorgu q(m_tdb->sahip(), sql);
        q.ac();
        return q.deger(0).toString();
    }

private slots:
    // Loads the giris.sql fixture, then builds a libpq key=value connection string from the same
    // owner settings for the raw connection that KurulumDeposu needs.
    void initTestCase()
    {
        m_tdb = new TestVeritabani(QStringLiteral("kurulum"));
        m_tdb->fixtureYukle(QStringLiteral("giris.sql"));
        const db::BaglantiAyarlari s = m_tdb->sahipAyarlari();
        const QByteArray dsn = QStringLiteral("host=%1 port=%2 dbname=%3 user=%4 password=%5")
                                   .arg(s.host).arg(s.port).arg(s.database, s.user, s.password).toUtf8();
        m_yonetici = PQconnectdb(dsn.constData());
        // If this fails, initTestCase aborts and no test in the class runs.
        QCOMPARE(PQstatus(m_yonetici), CONNECTION_OK);
    }

    // Ends the libpq connection and the Qt connection named test_sahip before the test database
    // object is deleted.
    void cleanupTestCase()
    {
        PQfinish(m_yonetici);
        db::baglantiKapat(QStringLiteral("test_sahip"));
        delete m_tdb;
    }

    // Kinds 0, 1 and 2 give the letters m, t and p after the database part, and "Bayi" gives the
    // same lower-case name as "bayi". In "ÇAĞ'01", Ç, Ğ and the quote each become one underscore
    // and A becomes a, giving "_a__01". For the 80-character code only the first 40 characters and
    // an underscore are pinned: 14 + 40 + 1 = 55 characters, with the rest free up to 63.
    void rolAdi_data()
    {
        QTest::addColumn<QString>("veritabani");
        QTest::addColumn<int>("tur");
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("rol");
        QTest::newRow("customer") << "bayi" << 0 << "A001" << "bayi_k_bayi_m_a001";
        QTest::newRow("representative") << "bayi" << 1 << "P01" << "bayi_k_bayi_t_p01";
        QTest::newRow("staff") << "Bayi" << 2 << "MERKEZ" << "bayi_k_bayi_p_merkez";
        QTest::newRow("quote and Turkish letters") << "bayi" << 0 << "ÇAĞ'01" << "bayi_k_bayi_m__a__01";
        QTest::newRow("too long") << "bayi" << 0 << QString(80, QLatin1Char('x'))
                                  << QStringLiteral("bayi_k_bayi_m_") + QString(40, QLatin1Char('x')) + QStringLiteral("_");
    }
    // Three checks cover every row: the name fits PostgreSQL's 63-character identifier limit, it
    // starts with the expected text, and it is 3 to 63 characters of lower-case letters, digits
    // and underscores that begin with a letter.
    void rolAdi()
    {
        QFETCH(QString, veritabani);
        QFETCH(int, tur);
        QFETCH(QString, kod);
        QFETCH(QString, rol);
        const QString ad = KurulumDeposu::rolAdi(veritabani, tur, kod);
        QVERIFY(ad.size() <= 63);
        QVERIFY(ad.startsWith(rol));
        QVERIFY(QRegularExpression(QStringLiteral("^[a-z][a-z0-9_]{2,62}$")).match(ad).hasMatch());
    }

    // Only the length and the fact that two calls differ are checked, not the characters used.
    void rastgeleSifre()
    {
        const QString a = KurulumDeposu::rastgeleSifre();
        QCOMPARE(a.size(), 24);
        QVERIFY(a != KurulumDeposu::rastgeleSifre());
    }

    // A customer's installation logs in its customer code and the codes given with it, nobody
    // else, with the server-side limits of a client.
    void olusturVeKullan()
    {
        KurulumIstegi i;
        // Made with the real test database name, so the role matches the pattern rolAdi produces
        // in use.
        i.rol = KurulumDeposu::rolAdi(m_tdb->veritabaniAdi(), 0, QStringLiteral("A001"));
        // "a001" is given in lower case, yet the stored kod_normal read below is "A001", and the
        // login with "A001" succeeds.
        i.kodlar = {QStringLiteral("a001"), QStringLiteral("A002")};
        // Appears as rolconnlimit 3 in pg_roles below. tur is left at its default, which is stored
        // as kurulum_turu 0.
        i.baglantiSiniri = 3;
        const QString sifre = KurulumDeposu::rastgeleSifre();
        KurulumDeposu::olustur(m_yonetici, i, sifre);
        const db::BaglantiAyarlari a = ayar(i.rol, sifre);

        QCOMPARE(giris(a, QStringLiteral("A001")), 0);
        QCOMPARE(giris(a, QStringLiteral("A002")), 0);
        // B001 was not given to this installation, so the login is refused even though the
        // customer exists in the fixture.
        QCOMPARE(giris(a, QStringLiteral("B001")), 7);
        // A representative-mode login of a code outside the installation is refused the same way.
        QCOMPARE(giris(a, QStringLiteral("MERKEZ"), true), 7);
        QVERIFY(!baglanabilir(ayar(i.rol, QStringLiteral("yanlış"))));
        // Pins both the connection limit and the exact session settings that olustur attaches to
        // the role, in pg_roles order.
        QCOMPARE(sahipDeger(QStringLiteral("select rolconnlimit || ' ' || array_to_string(rolconfig, ',') from pg_roles "
                                           "where rolname = '%1'").arg(i.rol)),
                 QStringLiteral("3 track_activities=off,statement_timeout=30s,lock_timeout=5s,"
                                "idle_in_transaction_session_timeout=60s"));
        QCOMPARE(sahipDeger(QStringLiteral("select kurulum_turu || ':' || string_agg(kod_normal, ',' order by kod_normal) "
                                           "from sirket.tb_kurulum k join sirket.tb_kurulum_kullanici u using (rol_adi) "
                                           "where rol_adi = '%1' group by kurulum_turu").arg(i.rol)),
                 QStringLiteral("0:A001,A002"));
        // The password is stored as a SCRAM verifier.
        m_tdb->yoneticiSqlCalistir(QStringLiteral(
            "do $$ begin if (select rolpassword from pg_authid where rolname = '%1') not like 'SCRAM-SHA-256$%%' "
            "then raise exception 'not scram'; end if; end $$").arg(i.rol));
    }

    // Made again, the installation takes the new password and bindings.
    void yenile()
    {
        KurulumIstegi i;
        // A representative installation (kind 1), used to show that calling olustur on an existing
        // role replaces its password and its codes.
        i.rol = KurulumDeposu::rolAdi(m_tdb->veritabaniAdi(), 1, QStringLiteral("P01"));
        i.tur = 1;
        i.kodlar = {QStringLiteral("P01")};
        const QString eski = KurulumDeposu::rastgeleSifre();
        KurulumDeposu::olustur(m_yonetici, i, eski);
        // The plasiyer flag is set because this is a representative code.
        QCOMPARE(giris(ayar(i.rol, eski), QStringLiteral("P01"), true), 0);

        i.kodlar = {QStringLiteral("P03")};
        const QString yeni = KurulumDeposu::rastgeleSifre();
        // Same role, new password and codes {P03}. The checks below show that the old password no
        // longer connects, P01 is no longer bound, and P03 is.
        KurulumDeposu::olustur(m_yonetici, i, yeni);
        QVERIFY(!baglanabilir(ayar(i.rol, eski)));
        QCOMPARE(giris(ayar(i.rol, yeni), QStringLiteral("P01"), true), 7);
        QCOMPARE(giris(ayar(i.rol, yeni), QStringLiteral("P03"), true), 0);
    }

    // Roles that are no installation are never renewed, and bad requests are refused.
    void reddedilen_data()
    {
        QTest::addColumn<QString>("rol");
        QTest::addColumn<int>("tur");
        QTest::addColumn<int>("sinir");
        // Besides existing roles that are not installations, the rows cover a name carrying a
        // quote and SQL text, kind 3 (olustur accepts only the kinds it knows) and a connection
        // limit of 0. Each row must raise DbError.
        QTest::newRow("the owner") << "bayi_owner" << 0 << 8;
        QTest::newRow("the superuser") << "postgres" << 2 << 8;
        QTest::newRow("the client group") << "bayi_client" << 0 << 8;
        QTest::newRow("name with quote") << "x'; drop role bayi_owner; --" << 0 << 8;
        QTest::newRow("unknown kind") << "bayi_k_tur3" << 3 << 8;
        QTest::newRow("connection limit 0") << "bayi_k_sinir0" << 0 << 0;
    }
    void reddedilen()
    {
        QFETCH(QString, rol);
        QFETCH(int, tur);
        QFETCH(int, sinir);
        KurulumIstegi i;
        i.rol = rol;
        i.tur = tur;
        i.baglantiSiniri = sinir;
        i.kodlar = {QStringLiteral("A001")};
        // The password is fixed because every row must be refused before it matters.
        QVERIFY_THROWS_EXCEPTION(db::DbError, KurulumDeposu::olustur(m_yonetici, i, QStringLiteral("Gizli.123")));
        // Quotes in the role name are doubled so that this lookup is still valid SQL for the quote
        // row. A count of 0 means a refused request left no binding rows behind.
        QCOMPARE(sahipDeger(QStringLiteral("select count(*) from sirket.tb_kurulum_kullanici where rol_adi = '%1'")
                                .arg(QString(rol).replace(QLatin1Char('\''), QStringLiteral("''")))),
                 QStringLiteral("0"));
    }

    // Removing an installation ends its sessions and its login.
    void sil()
    {
        KurulumIstegi i;
        // B001 gets its own role, so removing it does not touch the installations of the other
        // tests.
        i.rol = KurulumDeposu::rolAdi(m_tdb->veritabaniAdi(), 0, QStringLiteral("B001"));
        i.kodlar = {QStringLiteral("B001")};
        const QString sifre = KurulumDeposu::rastgeleSifre();
        KurulumDeposu::olustur(m_yonetici, i, sifre);
        QVERIFY(baglanabilir(ayar(i.rol, sifre)));
        // sil reports true once, for a role it actually removed. Afterwards the password no longer
        // connects and the tb_kurulum row is gone.
        QVERIFY(KurulumDeposu::sil(m_yonetici, i.rol));
        QVERIFY(!baglanabilir(ayar(i.rol, sifre)));
        QCOMPARE(sahipDeger(QStringLiteral("select count(*) from sirket.tb_kurulum where rol_adi = '%1'").arg(i.rol)),
                 QStringLiteral("0"));
        // A second removal of the same role, or an attempt on the owner role that is not an
        // installation, returns false instead of throwing.
        QVERIFY(!KurulumDeposu::sil(m_yonetici, i.rol));
        QVERIFY(!KurulumDeposu::sil(m_yonetici, QStringLiteral("bayi_owner")));
    }
};

// A console main with a QCoreApplication, since none of these tests show widgets.
QTEST_GUILESS_MAIN(TstKurulumDb)
#include "tst_kurulum_db.moc"
