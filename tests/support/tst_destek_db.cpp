// The support tools against the company database (fixture kimlik.sql): the request and
// suggestion form for every kind of user, its refusals and its window; the robot word list
// and its window (simplified words, no duplicates, delete only after "Evet").

#include "common/MesajKaydedici.h"
#include "common/TestVeritabani.h"
#include "common/db/DbError.h"
#include "orders/SiparisTestYardimci.h"
#include "shell/HataIsleyici.h"
#include "support/DestekDeposu.h"
#include "support/TfrmIstekSikayet.h"
#include "support/TfrmRobot.h"

#include <QtTest>
#include <QtWidgets>

namespace {
// Types text into a widget key by key (also letters outside Latin-1, which keyClicks cannot).
void yaz(QWidget *w, const QString &text)
{
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}
} // namespace

class TstDestekDb : public QObject {
    Q_OBJECT
    TestVeritabani *m_tdb = nullptr;
    int m_n = 0;
    QTemporaryDir m_dir;
    std::unique_ptr<HataIsleyici> m_handler;  // database errors of the windows reach it

    QSqlDatabase giris(const sipt::Kullanici &k)
    {
        return sipt::girisliIstemci(*m_tdb, QStringLiteral("destek_%1").arg(++m_n), k);
    }
    QString deger(const QString &sql) { return sipt::sahipDeger(*m_tdb, sql); }

private slots:
    void initTestCase()
    {
        m_tdb = new TestVeritabani(QStringLiteral("destek"));
        m_tdb->fixtureYukle(QStringLiteral("kimlik.sql"));
        m_handler = std::make_unique<HataIsleyici>(
            std::make_unique<HataGunlugu>(m_dir.filePath(QStringLiteral("bayiliste.log"))));
    }
    void cleanupTestCase()
    {
        m_handler.reset();
        delete m_tdb;
    }
    void init() { m_tdb->sqlCalistir(QStringLiteral("delete from sirket.tb_isteksikayet; delete from sirket.tb_robot")); }

    void istekKaydi_data()
    {
        QTest::addColumn<int>("tip");
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("cari");
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<QString>("beklenen");  // "CARI_KOD|KAYITID" or the SQLSTATE
        QTest::newRow("müşteri kendisi için") << 0 << "A001" << "A001" << "Fiyat listesi güncel değil" << "A001|A001";
        QTest::newRow("plasiyer müşterisi için") << 1 << "P01" << "A001" << "Kampanya istiyoruz" << "A001|P01";
        QTest::newRow("personel") << 2 << "MERKEZ" << "C001" << "Teslimat gecikiyor" << "C001|M01";
        QTest::newRow("müşteri başkası için") << 0 << "A001" << "B001" << "x" << "42501";
        QTest::newRow("kısıtlı plasiyer başka müşteri için") << 1 << "P03" << "A001" << "x" << "42501";
        QTest::newRow("boş mesaj") << 0 << "A001" << "A001" << "  \n\t " << "22023";
    }

    void istekKaydi()
    {
        QFETCH(int, tip);
        QFETCH(QString, kod);
        QFETCH(QString, cari);
        QFETCH(QString, mesaj);
        QFETCH(QString, beklenen);
        const sipt::Kullanici k = tip == 0 ? sipt::musteri(kod) : tip == 1 ? sipt::plasiyer(kod) : sipt::personel();
        QSqlDatabase c = giris(k);
        QString sonuc;
        try {
            DestekDeposu(c).istekEkle(cari, mesaj);
            sonuc = deger(QStringLiteral("select cari_kod || '|' || kayitid from sirket.tb_isteksikayet"));
            QCOMPARE(deger(QStringLiteral("select message from sirket.tb_isteksikayet")), mesaj.trimmed());
        } catch (const db::DbError &e) {
            sonuc = e.sqlState();
            QCOMPARE(deger(QStringLiteral("select count(*) from sirket.tb_isteksikayet")), QStringLiteral("0"));
        }
        QCOMPARE(sonuc, beklenen);
    }

    void istekSiniri()
    {
        QSqlDatabase c = giris(sipt::musteri(QStringLiteral("A001")));
        for (int i = 0; i < 20; ++i)
            DestekDeposu(c).istekEkle(QStringLiteral("A001"), QStringLiteral("istek %1").arg(i));
        try {
            DestekDeposu(c).istekEkle(QStringLiteral("A001"), QStringLiteral("bir tane daha"));
            QFAIL("the 21st message within the hour was stored");
        } catch (const db::DbError &e) {
            QCOMPARE(e.sqlState(), QStringLiteral("54000"));
        }
        QCOMPARE(deger(QStringLiteral("select count(*) from sirket.tb_isteksikayet")), QStringLiteral("20"));
    }

    void istekPenceresi_data()
    {
        QTest::addColumn<QString>("cari");
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<QString>("uyari");     // the message shown, empty: none
        QTest::addColumn<bool>("acikKalir");
        QTest::addColumn<int>("satir");
        QTest::newRow("gönderilir") << "A001" << "Katalogda resim eksik" << "" << false << 1;
        QTest::newRow("boş") << "A001" << "   " << "Mesaj Boş geçilemez" << true << 0;
        QTest::newRow("reddedilir, metin kalır") << "B001" << "Başkası adına" << "Bu müşteri için yetkiniz yok" << true << 0;
    }

    void istekPenceresi()
    {
        QFETCH(QString, cari);
        QFETCH(QString, mesaj);
        QFETCH(QString, uyari);
        QFETCH(bool, acikKalir);
        QFETCH(int, satir);
        QSqlDatabase c = giris(sipt::musteri(QStringLiteral("A001")));
        MesajKaydedici rec;
        TfrmIstekSikayet w(c, cari);
        w.show();
        QCOMPARE(w.windowTitle(), QStringLiteral("İstek Öneri Bildirimi"));
        w.mmMesaj->setFocus();
        yaz(w.mmMesaj, mesaj);
        QTest::keyClick(w.mmMesaj, Qt::Key_Return);  // takes no line break
        QCOMPARE(w.mmMesaj->toPlainText(), mesaj);
        w.btnGonder->click();
        QCOMPARE(w.isVisible(), acikKalir);
        QCOMPARE(rec.kayitlar().isEmpty() ? QString() : rec.sonMetin(), uyari);
        if (acikKalir)
            QCOMPARE(w.mmMesaj->toPlainText(), mesaj);
        QCOMPARE(deger(QStringLiteral("select count(*) from sirket.tb_isteksikayet")), QString::number(satir));
    }

    void robotKaydiSadelesirVeTekrarlanmaz()
    {
        QSqlDatabase c = giris(sipt::personel());
        MesajKaydedici rec;
        TfrmRobot w(c);
        w.show();
        QCOMPARE(w.durum(), TfrmRobot::Durum::Ekleme);
        QVERIFY(!w.btnEkle->isEnabled());
        QVERIFY(w.btnKaydet->isEnabled());
        // Typing lower case gives the Turkish upper case.
        w.edtDogru->setFocus();
        yaz(w.edtDogru, QStringLiteral("şaft"));
        QCOMPARE(w.edtDogru->text(), QStringLiteral("ŞAFT"));
        w.dogruKelimeBirakildi();
        yaz(w.edtYanlis, QStringLiteral("ŞAFFT ŞFT"));
        w.kaydet();
        QCOMPARE(deger(QStringLiteral("select d_kelime || '|' || y_kelime from sirket.tb_robot")), QStringLiteral("SAFT|SAFFT SFT"));
        QCOMPARE(w.grdRobot->rowCount(), 1);
        QCOMPARE(w.durum(), TfrmRobot::Durum::Gezinti);

        // The word typed again with its Turkish letter finds its row.
        yaz(w.edtDogru, QStringLiteral("ŞAFT"));
        w.dogruKelimeBirakildi();
        QVERIFY(w.kayit().has_value());
        QCOMPARE(w.edtYanlis->text(), QStringLiteral("SAFFT SFT"));
        QVERIFY(w.btnSil->isEnabled());
        w.edtYanlis->setFocus();
        yaz(w.edtYanlis, QStringLiteral(" ŞAAFT"));
        QCOMPARE(w.durum(), TfrmRobot::Durum::Duzenleme);
        w.kaydet();
        QCOMPARE(deger(QStringLiteral("select count(*) || '|' || max(y_kelime) from sirket.tb_robot")),
                 QStringLiteral("1|SAFFT SFT SAAFT"));
        QVERIFY(rec.kayitlar().isEmpty());
    }

    void robotBosKaydedilmez()
    {
        QSqlDatabase c = giris(sipt::personel());
        MesajKaydedici rec;
        TfrmRobot w(c);
        w.show();
        QTest::keyClicks(w.edtDogru, QStringLiteral("FREN"));
        w.dogruKelimeBirakildi();
        w.kaydet();
        QCOMPARE(rec.sonMetin(), QStringLiteral("Doğru kelime ve yanlış kelimeler boş geçilemez"));
        QCOMPARE(w.durum(), TfrmRobot::Durum::Ekleme);
        QCOMPARE(deger(QStringLiteral("select count(*) from sirket.tb_robot")), QStringLiteral("0"));
        // Cancel leaves the record and gives back the word of the current record (none).
        w.vazgec();
        QCOMPARE(w.edtDogru->text(), QString());
        QCOMPARE(w.durum(), TfrmRobot::Durum::Gezinti);
    }

    void robotSilmeOnayi_data()
    {
        QTest::addColumn<bool>("cevap");
        QTest::addColumn<QString>("kalan");
        QTest::newRow("Hayır") << false << "1";
        QTest::newRow("Evet") << true << "0";
    }

    void robotSilmeOnayi()
    {
        QFETCH(bool, cevap);
        m_tdb->sqlCalistir(QStringLiteral("insert into sirket.tb_robot (d_kelime, y_kelime) values ('BALATA', 'BALTA')"));
        QSqlDatabase c = giris(sipt::personel());
        MesajKaydedici rec;
        rec.cevapla(cevap);
        TfrmRobot w(c);
        w.show();
        QCOMPARE(w.grdRobot->rowCount(), 1);
        w.satirSec(0);
        QCOMPARE(w.edtDogru->text(), QStringLiteral("BALATA"));
        w.sil();
        QCOMPARE(rec.sonMetin(), QStringLiteral("Kayıt Silinecek eminmisiniz"));
        QCOMPARE(rec.sonTur(), -1);
        QTEST(deger(QStringLiteral("select count(*) from sirket.tb_robot")), "kalan");
        QCOMPARE(w.grdRobot->rowCount(), QString::fromLatin1(QTest::currentDataTag()) == QLatin1String("Evet") ? 0 : 1);
    }

    // A representative has no word list: the window opens closed and says why.
    void robotYalnizcaPersonel()
    {
        QSqlDatabase c = giris(sipt::plasiyer(QStringLiteral("P01")));
        MesajKaydedici rec;
        TfrmRobot w(c);
        w.show();
        QCOMPARE(w.durum(), TfrmRobot::Durum::Kapali);
        for (QToolButton *b : {w.btnEkle, w.btnSil, w.btnKaydet, w.btnVazgec})
            QVERIFY(!b->isEnabled());
        QCOMPARE(rec.kayitlar().size(), 1);
        QVERIFY(rec.sonMetin().contains(QStringLiteral("Bu işlem için yetkiniz yok")));
    }
};

QTEST_MAIN(TstDestekDb)
#include "tst_destek_db.moc"
