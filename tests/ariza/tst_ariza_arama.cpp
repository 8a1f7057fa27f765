// Faults while a customer works with a search on screen. The database server restarts (a fast
// restart, as after an update): the next search re-opens the connection and re-attaches it to
// the login, or, when the login is gone, ends with the connection message; the basket stays as
// it was and nothing is written half. A search runs into its time-out: a clear message, and the
// page goes on working. Runs on a cluster of its own, which it restarts.
#include "catalog/AramaAlani.h"
#include "catalog/AramaSonucGridi.h"
#include "common/MesajKaydedici.h"
#include "common/TestVeritabani.h"
#include "common/db/IslemKorumasi.h"
#include "common/db/SqlSorgu.h"
#include "config/MesajKapisi.h"
#include "config/IniDosyasi.h"
#include "config/SurecBayraklari.h"
#include "config/TProperties.h"
#include "session/TDataListeModul.h"
#include "session/TProgramUser.h"

#include <QLineEdit>
#include <QProcess>
#include <QSqlQuery>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Expected as the only message when the login no longer exists after the server restart.
const QString kKoptu = QStringLiteral("Ana Makina ile bağlantı koptu. Daha sonra tekrar deneyiniz");
const QString kZamanAsimi = QStringLiteral(
    "Arama zaman aşımına uğradı. Arama kriterlerini daraltarak ya da biraz sonra tekrar deneyiniz.");

// Restarts the test's own cluster through the fixture script with "ayri-restart" and the build
// directory, waiting up to 120 s. Merged channels put the script's errors into the failure text.
void sunucuyuYenidenBaslat()
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral(BAYI_TEST_PG_FIXTURE), {QStringLiteral("ayri-restart"), QStringLiteral(BAYI_TEST_BUILD_DIR)});
    QVERIFY(p.waitForFinished(120000));
    QVERIFY2(p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0, p.readAll().constData());
}

} // namespace

// Each test slot starts with `girisYap`, which rebuilds the properties, user, data module and
// search area for a fresh login of A001. The test database and `m_kurulum` stay for the whole
// case.
class TstArizaArama : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    std::unique_ptr<TestVeritabani> m_tdb;
    std::unique_ptr<TProperties> m_props;
    std::unique_ptr<TProgramUser> m_user;
    std::unique_ptr<TDataListeModul> m_data;
    std::unique_ptr<AramaAlani> m_alan;
    // Connection settings made for A001 in initTestCase; the data module's setup hook returns them
    // at every login.
    db::BaglantiAyarlari m_kurulum;

    // Reads the first column through the owner's connection "test_sahip", apart from the client's
    // connection, so the check still works after the client's connection has been broken or
    // replaced.
    QString sahipDeger(const QString &sql)
    {
        db::SqlSorgu q(m_tdb->sahip(QStringLiteral("test_sahip")), sql);
        q.ac();
        return q.deger(0).toString();
    }
    // Goes through the client's own connection, so its answers (backend pid, `af_oturum`) tell
    // which server process and which login that connection has.
    QString istemciDeger(const QString &sql)
    {
        db::SqlSorgu q(m_data->dbSirket(), sql);
        q.ac();
        return q.deger(0).toString();
    }
    // Clearing first makes each search start from an empty area, with only the quick-search text
    // set; the result is what `bul` answers.
    bool ara(const QString &metin)
    {
        m_alan->temizle();
        m_alan->findChild<QLineEdit *>(QStringLiteral("edtHizliArama"))->setText(metin);
        return m_alan->bul();
    }
    // A001's basket and orders as the owner sees them.
    QString sepetVeSiparis()
    {
        // With the two lines seeded in initTestCase and no order, this gives
        // "FB-100:2,FD-200:1|0". An empty basket gives "" through coalesce, so the text starts
        // with "|".
        return sahipDeger(QStringLiteral(
            "select coalesce((select string_agg(stok_kodu || ':' || trim_scale(miktar), ',' order by inckeyno) "
            "from sirket.tb_sepet where cari_kodu = 'A001'), '') || '|' || "
            "(select count(*) from sirket.tb_siparis where cari_kodu = 'A001')"));
    }

    void girisYap()
    {
        // Drops the objects of any previous login, in reverse of the order they are built below.
        m_alan.reset();
        m_data.reset();
        m_user.reset();
        m_props.reset();
        const QString ini = m_dir.filePath(QStringLiteral("Ayarlar.ini"));
        // Written before TProperties reads the file: login form 1, terminal 1.
        IniYaz(ini, ayar::Kurulum, ayar::GirisSekli, QStringLiteral("1"));
        IniYaz(ini, ayar::Kurulum, ayar::TerminalNo, QStringLiteral("1"));
        m_props = std::make_unique<TProperties>(ini);
        m_user = std::make_unique<TProgramUser>();
        m_data = std::make_unique<TDataListeModul>();
        m_data->baglantiAyarKurucusuKur([this](const TProperties &) { return m_kurulum; });
        // The login must succeed (0) with the password set in initTestCase.
        QCOMPARE(m_data->KullaniciGirisTest(QStringLiteral("A001"), QStringLiteral("1234"), 1, false), 0);
        // What the login window fills after an accepted customer login.
        m_user->KullaniciKodu = m_user->CariKodu = QStringLiteral("A001");
        m_user->Plasiyermi = QStringLiteral("H");
        m_user->TerninalNo = 1;
        m_user->Aramayapsin = true;
        m_alan = std::make_unique<AramaAlani>();
        AlanBaglami b;
        b.db = m_data->dbSirket();
        b.kullanici = m_user.get();
        b.ayarlar = m_props.get();
        b.baglantiId = m_data->BaglantiID();
        // Records the messages shown while it lives; preparing the search area must show none.
        MesajKaydedici mesajlar;
        m_alan->hazirla(b);
        QCOMPARE(mesajlar.metinler(), QStringList());
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // The service file points into the temporary directory, and the environment file sends the
        // test to its own cluster, the one `sunucuyuYenidenBaslat` restarts.
        qputenv("PGSERVICEFILE", m_dir.filePath(QStringLiteral("pg_service.conf")).toLocal8Bit());
        qputenv("BAYI_TEST_PGENV_DOSYASI", BAYI_TEST_PGENV_AYRI);
        m_tdb = std::make_unique<TestVeritabani>(QStringLiteral("yeniden"));
        m_tdb->fixtureYukle(QStringLiteral("katalog.sql"));
        // The password is stored as the bcrypt hash of the upper-case MD5 of "1234"; the two
        // basket lines make the baseline that `sepetVeSiparis` checks.
        m_tdb->sqlCalistir(QStringLiteral(
            "update sirket.tb_carisabit set sifre1 = crypt(upper(md5('1234')), gen_salt('bf', 4)) where cari_kod = 'A001';"
            "insert into sirket.tb_sepet (cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, terminal_no, kayit_id, sp_onay) "
            "values ('A001', 'FB-100', 2, 'H', '', 1, 'A001', 1), ('A001', 'FD-200', 1, 'H', '', 1, 'A001', 1)"));
        m_kurulum = m_tdb->kurulum(0, {QStringLiteral("A001")});
    }
    void cleanupTestCase()
    {
        m_alan.reset();
        m_data.reset();
        // The named owner connection is closed before the test database goes away.
        db::baglantiKapat(QStringLiteral("test_sahip"));
        m_tdb.reset();
    }

    // With the maker's hosting (no check before a search) and without it (the connection
    // check runs first); and once with the login ended while the server was down.
    void aramaSirasindaYenidenBaslama_data()
    {
        QTest::addColumn<bool>("xarHost");
        QTest::addColumn<bool>("oturumBitti");
        QTest::newRow("barındırılan: yeniden bağlanır") << true << false;
        QTest::newRow("kendi sunucusu: yeniden bağlanır") << false << false;
        QTest::newRow("oturum bitmiş: program biter") << true << true;
    }
    void aramaSirasindaYenidenBaslama()
    {
        QFETCH(bool, xarHost);
        QFETCH(bool, oturumBitti);
        girisYap();
        // Set after `girisYap`, since it builds a new TProperties.
        m_props->XARHost = xarHost;
        {
            MesajKaydedici ilk;
            // The first search must succeed with no message, so a live connection and a known row
            // count exist before the restart.
            QVERIFY(ara(QStringLiteral("FREN")));
            QVERIFY2(ilk.metinler().isEmpty(), qPrintable(ilk.metinler().join(QLatin1Char('\n'))));
        }
        const int satir = m_alan->sonucGridi()->satirlar()->satirSayisi();
        QVERIFY(satir > 0);
        // The backend pid from before the restart; after a reconnection it must differ.
        const QString pid = istemciDeger(QStringLiteral("select pg_backend_pid()"));
        const QString once = sepetVeSiparis();
        QCOMPARE(once, QStringLiteral("FB-100:2,FD-200:1|0"));
        // Closing the login row through the owner makes re-attaching the new connection to this
        // login fail after the restart.
        if (oturumBitti)
            m_tdb->sqlCalistir(QStringLiteral("update sirket.tb_oturum_giris set kapanis = now(), kapanis_nedeni = 'çıkış' "
                                              "where id = %1").arg(m_data->BaglantiID()));

        sunucuyuYenidenBaslat();

        // The hook records a close of the main window. GirisOnay is set true so the test sees
        // whether the failure path clears it.
        MesajKaydedici mesajlar;
        bool kapandi = false;
        m_data->anaPencereKapatKancasiKur([&] { kapandi = true; });
        GirisOnay = true;
        const bool bulundu = ara(QStringLiteral("FREN"));
        if (oturumBitti) {
            QVERIFY(!bulundu);
            QCOMPARE(mesajlar.metinler(), QStringList{kKoptu});
            QVERIFY(kapandi);
            QVERIFY(!GirisOnay);
        } else {
            QVERIFY(bulundu);
            QCOMPARE(mesajlar.metinler(), QStringList());
            QVERIFY(!kapandi);
            QVERIFY(GirisOnay);
            // The search after the restart finds as many rows as the one before it.
            QCOMPARE(m_alan->sonucGridi()->satirlar()->satirSayisi(), satir);
            // A new server process, acting for the same login.
            QVERIFY(istemciDeger(QStringLiteral("select pg_backend_pid()")) != pid);
            QCOMPARE(istemciDeger(QStringLiteral("select giris_id from af_oturum()")).toLongLong(),
                     qlonglong(m_data->BaglantiID()));
        }
        // In every row of the data the search button stays usable, and the basket and order count
        // below stay exactly as they were.
        QVERIFY(m_alan->findChild<QPushButton *>(QStringLiteral("btnBul"))->isEnabled());
        QCOMPARE(sepetVeSiparis(), once);
    }

    // The products' table is held by another transaction longer than the search may wait.
    void aramaZamanAsimi()
    {
        girisYap();
        {
            MesajKaydedici ilk;
            QVERIFY(ara(QStringLiteral("FREN")));
            QVERIFY2(ilk.metinler().isEmpty(), qPrintable(ilk.metinler().join(QLatin1Char('\n'))));
        }
        const int satir = m_alan->sonucGridi()->satirlar()->satirSayisi();
        // 300 ms for the search of the result rows, far shorter than the lock held below.
        m_alan->sonucGridi()->satirlar()->setZamanAsimi(300);
        {
            // The lock is taken on a separate connection inside a transaction; access exclusive
            // mode blocks even reads of the products' table, so the search outlasts its 300 ms.
            QSqlDatabase kilit = m_tdb->sahip(QStringLiteral("test_kilit"));
            db::IslemKorumasi islem(kilit);
            QVERIFY(QSqlQuery(kilit).exec(QStringLiteral("lock table sirket.tb_stoksabit in access exclusive mode")));
            MesajKaydedici mesajlar;
            QVERIFY(!ara(QStringLiteral("FREN")));
            QCOMPARE(mesajlar.metinler(), QStringList{kZamanAsimi});
            // The time-out is shown as a warning.
            QCOMPARE(mesajlar.sonTur(), int(mtUyari));
            // Rolling back releases the lock before the connection "test_kilit" is closed.
            islem.geriAl();
        }
        db::baglantiKapat(QStringLiteral("test_kilit"));
        // The page goes on: the button works, the next search finds, the login holds.
        QVERIFY(m_alan->findChild<QPushButton *>(QStringLiteral("btnBul"))->isEnabled());
        // The long time-out is restored so the next search is not cut short.
        m_alan->sonucGridi()->satirlar()->setZamanAsimi(120000);
        MesajKaydedici mesajlar;
        QVERIFY(ara(QStringLiteral("FREN")));
        QCOMPARE(m_alan->sonucGridi()->satirlar()->satirSayisi(), satir);
        QCOMPARE(mesajlar.metinler(), QStringList());
        // The login id of the client's connection is still the one from `girisYap`.
        QCOMPARE(istemciDeger(QStringLiteral("select giris_id from af_oturum()")).toLongLong(),
                 qlonglong(m_data->BaglantiID()));
    }
};

QTEST_MAIN(TstArizaArama)
#include "tst_ariza_arama.moc"
