// The error log after the failures that handle secrets: a connection that fails (the
// installation's password and its connection string), a login that is refused (the typed
// password, its digest and a session token), and an order transfer that fails (the ERP
// password). Each failure goes its real way to the handler; the log file is then searched
// for every secret. Fixtures kimlik.sql, sepet.sql, erp.sql, siparis_onay.sql.

#include "common/MesajKaydedici.h"
#include "common/TestVeritabani.h"
#include "common/db/Baglanti.h"
#include "common/db/DbError.h"
#include "common/db/HataMetni.h"
#include "config/GizliDegerler.h"
#include "config/Sifreleme.h"
#include "erp/ErpKernel.h"
#include "erp/SiparisAktarimi.h"
#include "orders/SiparisTestYardimci.h"
#include "session/GirisDeposu.h"
#include "shell/HataGunlugu.h"
#include "shell/HataIsleyici.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {
const QString kGirisSifresi = QStringLiteral("Gizli-Sifre-81");
const QString kErpSifresi = QStringLiteral("Erp-Gizli-55");
const QString kToken = QStringLiteral("7f3a9c1e5b2d4f6a8c0e1b3d5f7a9c2e4b6d8f0a1c3e5b7d9f2a4c6e8b0d1f3a");
}

class TstHataGizliligi : public QObject {
    Q_OBJECT
    TestVeritabani *m_tdb = nullptr;
    QTemporaryDir m_dir;
    std::unique_ptr<HataIsleyici> m_handler;
    std::unique_ptr<MesajKaydedici> m_rec;  // the error windows are recorded, not shown

    QString logPath() const { return m_dir.filePath(QStringLiteral("bayiliste.log")); }
    QString log() const
    {
        QFile f(logPath());
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    int satirSayisi() const { return int(log().count(QLatin1Char('\n'))); }
    void gizliYok(const QStringList &secrets)
    {
        const QString text = log();
        for (const QString &s : secrets)
            QVERIFY2(!text.contains(s), qPrintable(QStringLiteral("log holds a secret: ") + s + QStringLiteral("\n") + text));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_tdb = new TestVeritabani(QStringLiteral("hata_gizliligi"));
        m_tdb->fixtureYukle(QStringLiteral("kimlik.sql"));
        m_tdb->fixtureYukle(QStringLiteral("sepet.sql"));
        m_tdb->fixtureYukle(QStringLiteral("erp.sql"));
        m_tdb->fixtureYukle(QStringLiteral("siparis_onay.sql"));
        m_handler = std::make_unique<HataIsleyici>(std::make_unique<HataGunlugu>(logPath()));
        m_rec = std::make_unique<MesajKaydedici>();
    }

    void cleanupTestCase()
    {
        m_rec.reset();
        m_handler.reset();
        db::baglantiKapat(QStringLiteral("gizli_baglanti"));
        db::baglantiKapat(QStringLiteral("gizli_giris"));
        db::baglantiKapat(QStringLiteral("gizli_aktaran"));
        delete m_tdb;
    }

    // The installation's connection data: the password is known to the program (registered
    // from the settings), the connection string is recognised by its shape.
    void basarisizBaglanti()
    {
        db::BaglantiAyarlari a = m_tdb->istemciAyarlari();
        QVERIFY(a.password.size() >= 4);
        gizliDegerEkle(a.password);
        const QString dsn = QStringLiteral("host=%1 port=%2 dbname=%3 user=%4 password=%5")
                                .arg(a.host).arg(a.port).arg(a.database, a.user, a.password);
        a.database += QStringLiteral("_yok");
        m_rec->temizle();
        MesajKaydedici &rec = *m_rec;
        const int once = satirSayisi();
        try {
            db::baglantiAc(QStringLiteral("gizli_baglanti"), a);
            QFAIL("the connection to a missing database opened");
        } catch (const db::DbError &e) {
            HataMesaji(QStringLiteral("Bağlantı başarısız oldu: ") + db::hataMetni(e), mtUyari, e);
            // What a careless caller might add: the whole connection string.
            hataKaydet(QStringLiteral("Baglanti"), QStringLiteral("açılamadı (") + dsn + QStringLiteral("): ") + e.mesaj());
        }
        QCOMPARE(satirSayisi(), once + 2);
        QCOMPARE(rec.kayitlar().size(), 1);
        gizliYok({a.password, QStringLiteral("dbname=") + a.database.chopped(4), dsn});
    }

    // A refused login: the typed password and its digest as the login window registers them,
    // and a session token in an error text.
    void reddedilenGiris()
    {
        gizliDegerEkle(kGirisSifresi);
        gizliDegerEkle(SifreOzeti(kGirisSifresi));
        QSqlDatabase c = m_tdb->istemci(QStringLiteral("gizli_giris"));
        GirisIstegi istek;
        istek.kod = QStringLiteral("A001");
        istek.sifreOzeti = SifreOzeti(kGirisSifresi);
        istek.terminalNo = 1;
        const int once = satirSayisi();
        db::ParametreliSorgu q = GirisDeposu::girisYap(c, istek);
        QVERIFY(q.tamsayi(QStringLiteral("sonuc")) != 0);
        // A statement error of the login on the same connection (a code far too long).
        istek.kod = QString(200000, QLatin1Char('A'));
        try {
            GirisDeposu::girisYap(c, istek);
        } catch (const db::DbError &e) {
            hataBildir(QStringLiteral("TfrmGirisEkrani"), std::make_exception_ptr(e));
        }
        hataBildir(QStringLiteral("TfrmGirisEkrani"), std::make_exception_ptr(std::runtime_error(
            QStringLiteral("giriş reddedildi: A001 şifre=%1 özet %2, oturum token=%3")
                .arg(kGirisSifresi, SifreOzeti(kGirisSifresi), kToken).toStdString())));
        QVERIFY(satirSayisi() >= once + 1);
        gizliYok({kGirisSifresi, SifreOzeti(kGirisSifresi), kToken});
        m_tdb->denemeleriSifirla();
    }

    // A transfer the ERP refuses for its user: the message goes through the handler's log.
    void basarisizAktarim()
    {
        gizliDegerEkle(kErpSifresi);
        AlanBaglami baglam;
        baglam.db = sipt::girisliIstemci(*m_tdb, QStringLiteral("gizli_aktaran"), sipt::personel());
        SiparisAktarimi::Ayarlar ayar;
        ayar.seriNo = QStringLiteral("W");
        ayar.seriOtomatik = true;
        SiparisAktarimi t(baglam, ayar);
        erp::KernelAyarlari k;
        k.baglanti = m_tdb->erpAyarlari();
        k.yazdirmaKlasoru = m_dir.path();
        k.belgeAc = [](const QString &) {};
        t.kernelKur(k, QStringLiteral("NTSM01"), kErpSifresi);
        SiparisAktarimi::PencereIstegi i;
        i.siparisNo = 201;
        i.tarih = QDate(2026, 3, 20);
        i.seri = QStringLiteral("W");
        m_rec->temizle();
        MesajKaydedici &rec = *m_rec;
        const int once = satirSayisi();
        const SiparisAktarimi::PencereCevabi c = t.pencereden(i);
        QVERIFY(c.sonuc != SiparisAktarimi::Sonuc::Aktarildi);
        QVERIFY(!rec.kayitlar().isEmpty());
        QVERIFY2(satirSayisi() > once, qPrintable(log()));
        QVERIFY(log().contains(rec.sonMetin().section(QLatin1Char('\n'), 0, 0)));
        hataBildir(QStringLiteral("SiparisAktarimi"), std::make_exception_ptr(
            erp::Hata(QStringLiteral("kernel: user=NTSM01 password=%1 refused").arg(kErpSifresi))));
        gizliYok({kErpSifresi});
    }
};

QTEST_MAIN(TstHataGizliligi)
#include "tst_hata_gizliligi.moc"
