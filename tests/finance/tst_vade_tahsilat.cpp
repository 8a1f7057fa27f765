// Due dates and collections: the average due-date arithmetic (weighted days, halves to even,
// rows deleted, a new base date), the calculator window, the visit and collection window
// (kinds that ask for a due date, saving, deleting, closing a new or an existing visit, a
// window of an earlier day) and the collection list.
#include "common/MesajKaydedici.h"
#include "common/grid/SatirModeli.h"
#include "common/grid/VeriGrid.h"
#include "finance/OrtalamaVadeHesabi.h"
#include "finance/TahsilatListesiSayfasi.h"
#include "finance/TfrmTahsilat.h"
#include "finance/TfrmVadeHesaplama.h"
#include "orders/IstemciOrtami.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QTableView>
#include <QtTest>

using namespace sipt;

namespace {

const QDate kBaz(2025, 3, 1);

// "days:amount;..." from the base date.
QList<std::pair<int, qint64>> kalemler(const QString &metin)
{
    QList<std::pair<int, qint64>> out;
    for (const QString &k : metin.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        out.append({k.section(QLatin1Char(':'), 0, 0).toInt(), k.section(QLatin1Char(':'), 1).toLongLong() * 100});
    return out;
}

QString sonuc(const OrtalamaVadeHesabi &h)
{
    return QStringLiteral("%1:%2:%3").arg(h.toplamKurus() / 100).arg(h.ortalamaGun()).arg(kBaz.daysTo(h.ortalamaVade()));
}

} // namespace

class TstVadeTahsilat : public QObject {
    Q_OBJECT
    TestVeritabani *m_tdb = nullptr;

    QString sahip(const QString &sql) { return sahipDeger(*m_tdb, sql); }

private slots:
    void initTestCase()
    {
        m_tdb = new TestVeritabani(QStringLiteral("vade_tahsilat"));
        m_tdb->fixtureYukle(QStringLiteral("giris.sql"));
        m_tdb->fixtureYukle(QStringLiteral("erp.sql"));
        m_tdb->fixtureYukle(QStringLiteral("yaslandirma.sql"));
    }
    void cleanupTestCase()
    {
        db::baglantiKapat(QStringLiteral("tahsilat"));
        delete m_tdb;
    }
    void init()
    {
        m_tdb->sqlCalistir(QStringLiteral("delete from sirket.tb_tahsilatlistesi; delete from sirket.tb_ziyaret;"));
    }
    void cleanup() { db::baglantiKapat(QStringLiteral("tahsilat")); }

    // Total, weighted average days (halves to the even neighbour) and the average date.
    void ortalamaVade_data()
    {
        QTest::addColumn<QString>("girilen");
        QTest::addColumn<QString>("beklenen");   // total:days:average date - base
        QTest::newRow("1000 in 10 days, 3000 in 30") << "10:1000;30:3000" << "4000:25:25";
        QTest::newRow("1.5 rounds to 2") << "1:100;2:100" << "200:2:2";
        QTest::newRow("2.5 rounds to 2") << "2:100;3:100" << "200:2:2";
        QTest::newRow("3.5 rounds to 4") << "3:100;4:100" << "200:4:4";
        QTest::newRow("before the base date") << "-5:100" << "100:-5:-5";
        QTest::newRow("-2.5 rounds to -2") << "-2:100;-3:100" << "200:-2:-2";
        QTest::newRow("an amount of 0 is no row") << "10:0" << "0:0:0";
        QTest::newRow("nothing") << "" << "0:0:0";
    }
    void ortalamaVade()
    {
        QFETCH(QString, girilen);
        QFETCH(QString, beklenen);
        OrtalamaVadeHesabi h(kBaz);
        for (const auto &[gun, tutar] : kalemler(girilen))
            h.ekle(kBaz.addDays(gun), tutar);
        QCOMPARE(sonuc(h), beklenen);
    }

    // Each row carries the results up to it; deleting a row and a new base date work every
    // row out again; deleting the last row leaves 0, 0 and the base date.
    void satirlarYenidenHesaplanir()
    {
        OrtalamaVadeHesabi h(kBaz);
        h.ekle(kBaz.addDays(10), 100000);
        h.ekle(kBaz.addDays(30), 300000);
        h.ekle(kBaz.addDays(60), 100000);
        QStringList ara;
        for (const auto &s : h.satirlar())
            ara << QStringLiteral("%1:%2:%3").arg(s.anahtar).arg(s.toplamKurus / 100).arg(s.gun);
        QCOMPARE(ara, (QStringList{"1:1000:10", "2:4000:25", "3:5000:32"}));
        h.sil(1);
        QCOMPARE(sonuc(h), QStringLiteral("2000:35:35"));
        QCOMPARE(h.satirlar().last().anahtar, 3);
        h.bazDegistir(kBaz.addDays(5));
        QCOMPARE(h.ortalamaGun(), 30);
        QCOMPARE(h.ortalamaVade(), kBaz.addDays(35));
        h.sil(0);
        h.sil(0);
        QCOMPARE(h.toplamKurus(), 0);
        QCOMPARE(h.ortalamaGun(), 0);
        QCOMPARE(h.ortalamaVade(), kBaz.addDays(5));
        // Collections adding up to 0 have no average.
        QVERIFY(!OrtalamaVadeHesabi::ortalamaGun(kBaz, {{kBaz.addDays(3), 100}, {kBaz.addDays(9), -100}}));
        QCOMPARE(*OrtalamaVadeHesabi::ortalamaGun(kBaz, {{kBaz.addDays(3), 300}, {kBaz.addDays(9), -100}}), 0);
    }

    // The calculator window: an amount left becomes a row, the base date locks, the due date
    // comes back to today and takes the focus; "Satır Sil", "Baz Tarih Değiştir", "Temizle".
    void hesaplamaPenceresi()
    {
        TfrmVadeHesaplama f;
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        const QDate bugun = QDate::currentDate();
        f.vadeTarihi()->setDate(bugun.addDays(10));
        f.tutar()->setValue(1000);
        f.tutarGirildi();
        QVERIFY(!f.bazTarihi()->isEnabled());
        QCOMPARE(f.vadeTarihi()->date(), bugun);
        QCOMPARE(f.tutar()->value(), 0.0);
        f.vadeTarihi()->setDate(bugun.addDays(30));
        f.tutar()->setValue(3000);
        f.tutarGirildi();
        QCOMPARE(f.toplam()->text(), QStringLiteral("4.000,00"));
        QCOMPARE(f.ortalamaGun()->text(), QStringLiteral("25"));
        QCOMPARE(f.ortalamaVade()->text(), bugun.addDays(25).toString(QStringLiteral("dd.MM.yyyy")));
        QCOMPARE(f.liste()->satirlar()->satirSayisi(), 2);
        f.tutarGirildi();   // leaving "Tutar" with 0 adds nothing
        QCOMPARE(f.liste()->satirlar()->satirSayisi(), 2);

        f.liste()->gorunum()->setCurrentIndex(f.liste()->model()->index(0, 0));
        f.satirSil();
        QCOMPARE(f.ortalamaGun()->text(), QStringLiteral("30"));
        QCOMPARE(f.toplam()->text(), QStringLiteral("3.000,00"));

        f.bazTarihDegistir();
        QVERIFY(f.bazTarihi()->isEnabled());
        f.bazTarihi()->setDate(bugun.addDays(10));
        f.bazTarihiBirakildi();
        QVERIFY(!f.bazTarihi()->isEnabled());
        QCOMPARE(f.ortalamaGun()->text(), QStringLiteral("20"));
        QCOMPARE(f.ortalamaVade()->text(), bugun.addDays(30).toString(QStringLiteral("dd.MM.yyyy")));

        f.liste()->gorunum()->setCurrentIndex(f.liste()->model()->index(0, 0));
        f.satirSil();   // the last row: the results start over
        QCOMPARE(f.toplam()->text(), QStringLiteral("0,00"));
        QCOMPARE(f.ortalamaGun()->text(), QStringLiteral("0"));

        f.tutar()->setValue(500);
        f.tutarGirildi();
        f.temizle();
        QCOMPARE(f.liste()->satirlar()->satirSayisi(), 0);
        QVERIFY(f.bazTarihi()->isEnabled());
        QCOMPARE(f.bazTarihi()->date(), bugun);
        QCOMPARE(f.ortalamaVade()->text(), bugun.toString(QStringLiteral("dd.MM.yyyy")));
    }

    // Cheques, notes and kinds typed in ask for a due date; the others are due today.
    void tahsilatSekli_data()
    {
        QTest::addColumn<QString>("sekil");
        QTest::addColumn<bool>("vadeli");
        for (const char *s : {"Çek", "Senet", "Kredi"})
            QTest::newRow(s) << QString::fromUtf8(s) << true;
        for (const char *s : {"Nakit", "Havale", "K.Kartı", "Taksitli K.Kartı", "Virman"})
            QTest::newRow(s) << QString::fromUtf8(s) << false;
    }
    void tahsilatSekli()
    {
        QFETCH(QString, sekil);
        QFETCH(bool, vadeli);
        QCOMPARE(TfrmTahsilat::vadeSorulur(sekil), vadeli);
        TfrmTahsilat f(AlanBaglami{}, QStringLiteral("B001"), QStringLiteral("Müşteri B"), QDate::currentDate());
        f.vade()->setDate(QDate::currentDate().addDays(40));
        f.sekil()->setEditText(QStringLiteral("Çek"));
        f.vade()->setDate(QDate::currentDate().addDays(40));
        f.sekil()->setEditText(sekil);
        QCOMPARE(f.vade()->isEnabled(), vadeli);
        QCOMPARE(f.vade()->date(), vadeli ? QDate::currentDate().addDays(40) : QDate::currentDate());
    }

    // Saving: an amount of 0 writes nothing; a cheque with its due date and a negative
    // correction are written under today by the representative; the status bar counts.
    void kaydet()
    {
        IstemciOrtami o;
        o.girisYap(*m_tdb, QStringLiteral("tahsilat"), plasiyer(QStringLiteral("P03")), QStringLiteral("B001"));
        MesajKaydedici m;
        TfrmTahsilat f(o.baglam, QStringLiteral("B001"), QStringLiteral("Müşteri B"), QDate::currentDate());
        QVERIFY(f.ac());
        QVERIFY(f.yeniZiyaret());
        QVERIFY(!f.kaydet());
        QCOMPARE(sahip(QStringLiteral("select count(*) from sirket.tb_tahsilatlistesi")), QStringLiteral("0"));

        const QDate bugun = QDate::currentDate();
        f.sekil()->setEditText(QStringLiteral("Çek"));
        f.vade()->setDate(bugun.addDays(30));
        f.miktar()->setValue(3000);
        f.notu()->setText(QStringLiteral("Ziraat çeki"));
        QVERIFY(f.kaydet());
        QCOMPARE(f.sekil()->currentText(), QStringLiteral("Nakit"));   // the input row is reset
        QCOMPARE(f.miktar()->value(), 0.0);
        f.miktar()->setValue(-1000);
        QVERIFY(f.kaydet());
        QCOMPARE(sahip(QStringLiteral("select string_agg(tl_tahsilatsekli || ':' || (tl_vade - tl_tarih) || ':' || tl_miktar "
                                      "|| ':' || tl_kaydeden || ':' || (tl_tarih = current_date), ',' order by tl_inckeyno) "
                                      "from sirket.tb_tahsilatlistesi")),
                 QStringLiteral("Çek:30:3000.00:P03:true,Nakit:0:-1000.00:P03:true"));
        QCOMPARE(f.tahsilatAdedi(), 2);
        // Weighted: (3000 × 30 - 1000 × 0) / 2000 = 45 days.
        QCOMPARE(f.durumMetni(), QStringLiteral("Belge Adedi 2 | Toplam 2.000,00 | Ortalama Vade ")
                                     + bugun.addDays(45).toString(QStringLiteral("dd.MM.yyyy")));
        QVERIFY(m.kayitlar().isEmpty());

        // Collections adding up to 0 have no average due date.
        f.miktar()->setValue(-2000);
        QVERIFY(f.kaydet());
        QCOMPARE(f.durumMetni(), QStringLiteral("Belge Adedi 3 | Toplam 0,00 | Ortalama Vade "));

        // "Kayıt Sil": "Hayır" keeps it, "Evet" deletes the current one only.
        f.tahsilatlar()->gorunum()->setCurrentIndex(f.tahsilatlar()->model()->index(0, 0));
        m.cevapla(false);
        QVERIFY(!f.sil());
        QCOMPARE(f.tahsilatAdedi(), 3);
        m.cevapla(true);
        QVERIFY(f.sil());
        QCOMPARE(m.metinler().last(), QStringLiteral("Kayıt silinecek eminmisiniz.."));
        QCOMPARE(sahip(QStringLiteral("select string_agg(tl_miktar::text, ',' order by tl_inckeyno) from sirket.tb_tahsilatlistesi")),
                 QStringLiteral("-1000.00,-2000.00"));
    }

    // Closing: a new visit with a collection is written; without one only when the user says
    // so; an existing visit is written again with its departure and notes.
    void kapanis_data()
    {
        QTest::addColumn<bool>("tahsilatli");
        QTest::addColumn<int>("cevap");   // -1: not asked
        QTest::addColumn<int>("ziyaret");
        QTest::newRow("new, with a collection") << true << -1 << 1;
        QTest::newRow("new, none, no") << false << 0 << 0;
        QTest::newRow("new, none, yes") << false << 1 << 1;
    }
    void kapanis()
    {
        QFETCH(bool, tahsilatli);
        QFETCH(int, cevap);
        QFETCH(int, ziyaret);
        IstemciOrtami o;
        o.girisYap(*m_tdb, QStringLiteral("tahsilat"), plasiyer(QStringLiteral("P03")), QStringLiteral("B001"));
        MesajKaydedici m;
        {
            TfrmTahsilat f(o.baglam, QStringLiteral("B001"), QStringLiteral("Müşteri B"), QDate::currentDate());
            QVERIFY(f.ac());
            if (tahsilatli) {
                f.miktar()->setValue(250);
                QVERIFY(f.kaydet());
            }
            if (cevap >= 0)
                m.cevapla(cevap == 1);
            f.notlar()->setText(QStringLiteral("İlk ziyaret"));
            f.accept();
            QCOMPARE(f.result(), int(QDialog::Accepted));
        }
        QCOMPARE(m.metinler().contains(QStringLiteral("Ziyaret kaydı oluşturulsun mu?")), cevap >= 0);
        QCOMPARE(sahip(QStringLiteral("select count(*) from sirket.tb_ziyaret where cari_kod = 'B001' and tarih = current_date "
                                      "and notlar = 'İlk ziyaret' and kaydeden = 'P03'")),
                 QString::number(ziyaret));
        if (!ziyaret)
            return;
        // Opened again: the visit is edited, and closing writes it without asking.
        m.temizle();
        TfrmTahsilat f(o.baglam, QStringLiteral("B001"), QStringLiteral("Müşteri B"), QDate::currentDate());
        QVERIFY(f.ac());
        QVERIFY(!f.yeniZiyaret());
        QCOMPARE(f.notlar()->text(), QStringLiteral("İlk ziyaret"));
        f.notlar()->setText(QStringLiteral("İkinci görüşme"));
        f.reject();   // the close box closes the same way
        QVERIFY(m.kayitlar().isEmpty());
        QCOMPARE(sahip(QStringLiteral("select string_agg(notlar, ',') from sirket.tb_ziyaret")), QStringLiteral("İkinci görüşme"));
    }

    // A window of an earlier day: a collection goes under today (so that day's list does not
    // show it) and the visit written is today's, the one recorded today when there is one.
    void oncekiGun()
    {
        m_tdb->sqlCalistir(QStringLiteral(
            "insert into sirket.tb_ziyaret (cari_kod, tarih, giristarih, cikistarih, notlar, kaydeden) values "
            "('B001', current_date, localtimestamp(0), localtimestamp(0), 'Bugünkü ziyaret', 'P03');"
            "insert into sirket.tb_tahsilatlistesi (tl_carikod, tl_tarih, tl_tahsilatsekli, tl_vade, tl_miktar, tl_not, tl_kaydeden) "
            "values ('B001', current_date - 7, 'Nakit', current_date - 7, 400, '', 'P03');"));
        IstemciOrtami o;
        o.girisYap(*m_tdb, QStringLiteral("tahsilat"), plasiyer(QStringLiteral("P03")), QStringLiteral("B001"));
        MesajKaydedici m;
        TfrmTahsilat f(o.baglam, QStringLiteral("B001"), QStringLiteral("Müşteri B"), QDate::currentDate().addDays(-7));
        QVERIFY(f.ac());
        QCOMPARE(f.tahsilatAdedi(), 1);
        QVERIFY(!f.yeniZiyaret());
        QCOMPARE(f.ziyaret().tarih, QDate::currentDate());
        QCOMPARE(f.notlar()->text(), QStringLiteral("Bugünkü ziyaret"));
        f.miktar()->setValue(150);
        QVERIFY(f.kaydet());
        QCOMPARE(f.tahsilatAdedi(), 1);
        f.accept();
        QVERIFY(m.kayitlar().isEmpty());
        QCOMPARE(sahip(QStringLiteral("select count(*) from sirket.tb_tahsilatlistesi where tl_tarih = current_date")),
                 QStringLiteral("1"));
        QCOMPARE(sahip(QStringLiteral("select count(*) || ':' || min(notlar) from sirket.tb_ziyaret")),
                 QStringLiteral("1:Bugünkü ziyaret"));
    }

    // The collection list of the representative page and its window for a row.
    void tahsilatListesi()
    {
        m_tdb->sqlCalistir(QStringLiteral(
            "insert into sirket.tb_tahsilatlistesi (tl_carikod, tl_tarih, tl_tahsilatsekli, tl_vade, tl_miktar, tl_not, tl_kaydeden) "
            "values ('B001', current_date, 'Nakit', current_date, 400, '', 'P03'),"
            "       ('A002', current_date, 'Havale', current_date, 600.50, '', 'P03'),"
            "       ('A001', current_date, 'Havale', current_date, 999, '', 'P01');"));
        IstemciOrtami o;
        o.girisYap(*m_tdb, QStringLiteral("tahsilat"), plasiyer(QStringLiteral("P03")), QStringLiteral("B001"));
        o.kullanici.CariPlasiyerKodu = QStringLiteral("P03");
        TahsilatListesiSayfasi s;
        s.hazirla(o.baglam);
        QVERIFY(s.getir());
        grid::GridModeli *m = s.grid()->model();
        QCOMPARE(m->rowCount(), 2);
        QCOMPARE(m->ozetMetni(m->kolonIndeksi(QStringLiteral("grdTahsilatViewTAHSILAT"))), QStringLiteral("Toplam: 1.000,5"));
        QCOMPARE(m->ozetMetni(m->kolonIndeksi(QStringLiteral("grdTahsilatViewPLASIYER_KODU"))), QStringLiteral("2"));
    }
};

QTEST_MAIN(TstVadeTahsilat)
#include "tst_vade_tahsilat.moc"
