// The aging in the company database: open debts as payments close the oldest debts first,
// days late, running totals, the average delay and the acceptable payment date, the aging as
// of a past day, the on-screen aging's marks, the overdue amount of the warning and of the
// customer cards, the regional list's age columns and who sees which region, and the list of
// visits and collections.
#include "common/TestVeritabani.h"
#include "common/db/Baglanti.h"
#include "common/db/SqlSorgu.h"
#include "finance/TahsilatDeposu.h"
#include "finance/YaslandirmaDeposu.h"
#include "orders/SiparisTestYardimci.h"

#include <QSqlQuery>
#include <QtTest>

using db::SqlSorgu;
using namespace sipt;

namespace {

// The company's today (the database's time zone; the test machine's may differ).
QDate vtBugun(const QSqlDatabase &db)
{
    SqlSorgu q(db, QStringLiteral("select current_date"));
    q.ac();
    return q.deger(0).toDate();
}


const QDate kGun(2025, 6, 30);   // the day most cases are aged at

// Movements "date,due,document,kind,debit,credit;..." for a customer, written as the ERP
// writes them. Dates may be "today-40" (the database's today).
void hareketYaz(TestVeritabani &tdb, const QString &cari, const QString &hareketler)
{
    const auto tarih = [](const QString &t) {
        if (t.startsWith(QLatin1String("today")))
            return QStringLiteral("current_date %1").arg(t.mid(5));
        return QStringLiteral("date '%1'").arg(t);
    };
    QString sql = QStringLiteral("delete from erp.tblcahar where cari_kod = '%1';\n").arg(cari);
    for (const QString &h : hareketler.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList p = h.split(QLatin1Char(','));
        sql += QStringLiteral("insert into erp.tblcahar (cari_kod, tarih, vade_tarihi, belge_no, aciklama, hareket_turu, "
                              "borc, alacak) values ('%1', %2, %3, '%4', 'Hareket %4', '%5', %6, %7);\n")
                   .arg(cari, tarih(p.at(0)), tarih(p.at(1)), p.at(2), p.at(3), p.at(4), p.at(5));
    }
    tdb.sqlCalistir(sql);
}

// The rows of ap_GetYaslandirma as "document:open:days:running total".
QStringList yaslandirmaSatirlari(const YaslandirmaSonucu &s)
{
    QStringList out;
    for (int i = 0; i < s.satirlar.size(); ++i)
        out << QStringLiteral("%1:%2:%3:%4")
                   .arg(s.deger(i, QStringLiteral("fisno")).toString(), s.deger(i, QStringLiteral("tutar")).toString(),
                        s.deger(i, QStringLiteral("gun")).toString(), s.deger(i, QStringLiteral("toplam")).toString());
    return out;
}

QStringList satirlar(SqlSorgu &q, const QStringList &kolonlar)
{
    QStringList out;
    while (q.sonraki()) {
        QStringList s;
        for (const QString &k : kolonlar)
            s << q.deger(k).toString();
        out << s.join(QLatin1Char(':'));
    }
    return out;
}

} // namespace

class TstYaslandirmaDb : public QObject {
    Q_OBJECT
    TestVeritabani *m_tdb = nullptr;
    QSqlDatabase m_personel;
    QSqlDatabase m_p03;

private slots:
    void initTestCase()
    {
        m_tdb = new TestVeritabani(QStringLiteral("yaslandirma"));
        m_tdb->fixtureYukle(QStringLiteral("giris.sql"));
        m_tdb->fixtureYukle(QStringLiteral("erp.sql"));
        m_tdb->fixtureYukle(QStringLiteral("yaslandirma.sql"));
        m_personel = girisliIstemci(*m_tdb, QStringLiteral("personel"), personel());
        m_p03 = girisliIstemci(*m_tdb, QStringLiteral("p03"), plasiyer(QStringLiteral("P03")));
    }

    void cleanupTestCase()
    {
        m_personel = QSqlDatabase();
        m_p03 = QSqlDatabase();
        for (const QString &ad : {QStringLiteral("personel"), QStringLiteral("p03")})
            db::baglantiKapat(ad);
        delete m_tdb;
    }

    // One customer per case; aged at kGun unless the case names another day.
    void yaslandirma_data()
    {
        QTest::addColumn<QString>("cari");
        QTest::addColumn<QString>("hareketler");
        QTest::addColumn<QDate>("gun");
        QTest::addColumn<QStringList>("beklenen");
        QTest::addColumn<int>("gecikme");
        QTest::addColumn<QDate>("odemeVade");

        QTest::newRow("no movements") << "Y01" << "" << kGun << QStringList{} << 0 << QDate();
        QTest::newRow("paid in full") << "Y02"
            << "2025-03-01,2025-04-01,F1,B,1000,0;2025-04-05,2025-04-05,H1,E,0,1000" << kGun << QStringList{} << 0
            << QDate();
        QTest::newRow("one open invoice") << "Y03" << "2025-05-01,2025-06-10,F1,B,1000,0" << kGun
            << QStringList{"F1:1000.00:20:1000.00"} << 20 << QDate(2025, 6, 10);
        // 700 paid closes the older invoice to 300; the average delay (300×91 + 500×60) / 800
        // = 71.625 rounds to 72.
        QTest::newRow("partial payments") << "Y04"
            << "2025-03-01,2025-03-31,F1,B,1000,0;2025-04-01,2025-05-01,F2,B,500,0;"
               "2025-03-15,2025-03-15,H1,D,0,300;2025-04-20,2025-04-20,H2,E,0,400"
            << kGun << QStringList{"F1:300.00:91:300.00", "F2:500.00:60:800.00"} << 72 << QDate(2025, 4, 19);
        QTest::newRow("payment larger than the debt") << "Y05"
            << "2025-03-01,2025-03-31,F1,B,1000,0;2025-04-01,2025-04-01,H1,E,0,1500" << kGun << QStringList{} << 0
            << QDate();
        QTest::newRow("payment before the invoice") << "Y06"
            << "2025-01-10,2025-01-10,H1,E,0,600;2025-02-01,2025-03-03,F1,B,1000,0" << kGun
            << QStringList{"F1:400.00:119:400.00"} << 119 << QDate(2025, 3, 3);
        QTest::newRow("due in the future") << "Y07" << "2025-06-20,2025-08-19,F1,B,1000,0" << kGun
            << QStringList{"F1:1000.00:-50:1000.00"} << -50 << QDate(2025, 8, 19);
        QTest::newRow("as of the day before the payment") << "Y08"
            << "2025-03-01,2025-03-31,F1,B,1000,0;2025-05-15,2025-05-15,H1,E,0,1000" << QDate(2025, 5, 14)
            << QStringList{"F1:1000.00:44:1000.00"} << 44 << QDate(2025, 3, 31);
        QTest::newRow("as of the day of the payment") << "Y09"
            << "2025-03-01,2025-03-31,F1,B,1000,0;2025-05-15,2025-05-15,H1,E,0,1000" << QDate(2025, 5, 15)
            << QStringList{} << 0 << QDate();
        // A return and a cheque pay the invoice; the cheque comes back unpaid and is owed.
        QTest::newRow("return and an unpaid cheque") << "Y10"
            << "2025-03-01,2025-03-31,F1,B,1000,0;2025-03-10,2025-03-10,R1,C,0,200;2025-04-01,2025-06-01,C1,G,0,800;"
               "2025-05-10,2025-05-10,C1,I,800,0"
            << kGun << QStringList{"C1:800.00:51:800.00"} << 51 << QDate(2025, 5, 10);
        QTest::newRow("invoice after the day") << "Y11"
            << "2025-03-01,2025-03-31,F1,B,1000,0;2025-07-05,2025-08-04,F2,B,700,0" << kGun
            << QStringList{"F1:1000.00:91:1000.00"} << 91 << QDate(2025, 3, 31);
        // The older document is closed first, whatever its due date.
        QTest::newRow("oldest document first") << "Y12"
            << "2025-01-10,2025-04-10,F1,B,1000,0;2025-02-01,2025-02-15,F2,B,300,0;2025-03-01,2025-03-01,H1,E,0,500"
            << kGun << QStringList{"F1:500.00:81:500.00", "F2:300.00:135:800.00"} << 101 << QDate(2025, 3, 21);
    }

    void yaslandirma()
    {
        QFETCH(QString, cari);
        QFETCH(QString, hareketler);
        QFETCH(QDate, gun);
        QFETCH(QStringList, beklenen);
        QFETCH(int, gecikme);
        QFETCH(QDate, odemeVade);
        hareketYaz(*m_tdb, cari, hareketler);
        const YaslandirmaSonucu s = YaslandirmaDeposu::yaslandirma(m_personel, cari, gun);
        QCOMPARE(yaslandirmaSatirlari(s), beklenen);
        QCOMPARE(s.gecikmeGun, gecikme);
        QCOMPARE(s.odemeVade, odemeVade);
        if (!s.bos()) {
            // The total debt is the last running total; ADAT is amount × days on every row.
            QCOMPARE(s.borcToplami.toString(), beklenen.last().section(QLatin1Char(':'), 3));
            for (int i = 0; i < s.satirlar.size(); ++i)
                QCOMPARE(s.deger(i, QStringLiteral("adat")).toDouble(),
                         s.deger(i, QStringLiteral("tutar")).toDouble() * s.deger(i, QStringLiteral("gun")).toInt());
            QCOMPARE(s.cariIsim, QStringLiteral("Yaşlandırma Müşterisi %1").arg(cari.mid(1).toInt()));
            QCOMPARE(s.kosulKodu, QStringLiteral("K1"));
            QCOMPARE(s.cariIl, QStringLiteral("İstanbul"));
        }
    }

    // Without a day the aging is today's.
    void bugununYaslandirmasi()
    {
        hareketYaz(*m_tdb, QStringLiteral("Y03"), QStringLiteral("today-40,today-10,F1,B,1000,0;today-5,today-5,H1,E,0,250"));
        const YaslandirmaSonucu bugun = YaslandirmaDeposu::yaslandirma(m_personel, QStringLiteral("Y03"));
        QCOMPARE(yaslandirmaSatirlari(bugun), QStringList{"F1:750.00:10:750.00"});
        const YaslandirmaSonucu tarihli = YaslandirmaDeposu::yaslandirma(m_personel, QStringLiteral("Y03"),
                                                                       vtBugun(m_personel));
        QCOMPARE(yaslandirmaSatirlari(tarihli), yaslandirmaSatirlari(bugun));
    }

    // The on-screen aging: oldest first, the running average, the days to make up and the
    // due mark; the card's free fields beside the rows.
    void ekranYaslandirmasi()
    {
        hareketYaz(*m_tdb, QStringLiteral("Y01"),
                   QStringLiteral("today-60,today-30,F1,B,1000,0;today-20,today,F2,B,500,0;"
                                  "today-10,today+20,F3,B,500,0;today-3,today-3,H1,E,0,200"));
        SqlSorgu q(m_personel, QStringLiteral("select * from ap_getyaslandirmarnk('Y01')"));
        q.ac();
        QCOMPARE(satirlar(q, {"fisno", "tutar", "gun", "toplam", "ortalama", "telafi", "kirmizimi"}),
                 (QStringList{"F1:800.00:30:800.00:30.00:30:true", "F2:500.00:0:1300.00:18.46:0:true",
                              "F3:500.00:-20:1800.00:7.78:0:false"}));
        SqlSorgu ilk(m_personel, QStringLiteral("select * from ap_getyaslandirmarnk('Y01') limit 1"));
        ilk.ac();
        QCOMPARE(ilk.tamsayi(QStringLiteral("gecikmegun")), 8);   // 14000 / 1800 = 7.78
        QCOMPARE(ilk.deger(QStringLiteral("odemevade")).toDate(), vtBugun(m_personel).addDays(-8));
        QCOMPARE(ilk.metin(QStringLiteral("kull2s")), QStringLiteral("Ahmet Bey"));
        QCOMPARE(ilk.metin(QStringLiteral("kull8s")), QStringLiteral("Risk limiti"));
        QCOMPARE(ilk.metin(QStringLiteral("kull8n")), QStringLiteral("150000.00"));
    }

    // The warning's amount and the cards' "Vadesi Geçmiş" agree: both are the debt overdue by
    // more than the days given, also when it lies before the cards' 720-day horizon.
    void gecikmisBorc_data()
    {
        QTest::addColumn<QString>("hareketler");
        QTest::addColumn<int>("gun");
        QTest::addColumn<QString>("beklenen");
        const QString h = QStringLiteral("today-100,today-70,F1,B,1000,0;today-50,today-20,F2,B,400,0;"
                                         "today-10,today+20,F3,B,300,0;today-5,today-5,H1,E,0,1100");
        QTest::newRow("all overdue debt") << h << 0 << "300.00";   // F1 closed, F2 300 of 400 open
        QTest::newRow("more than 20 days: exactly 20 is not") << h << 20 << "0.00";
        QTest::newRow("more than 19 days") << h << 19 << "300.00";
        QTest::newRow("nothing overdue") << QStringLiteral("today-10,today+20,F3,B,300,0") << 0 << "0.00";
        QTest::newRow("credit balance") << QStringLiteral("today-100,today-70,F1,B,1000,0;today-5,today-5,H1,E,0,1100")
                                        << 0 << "0.00";
        QTest::newRow("debt older than the horizon")
            << QStringLiteral("today-800,today-770,F0,B,250,0;today-50,today-20,F2,B,400,0") << 30 << "250.00";
    }

    void gecikmisBorc()
    {
        QFETCH(QString, hareketler);
        QFETCH(int, gun);
        QFETCH(QString, beklenen);
        hareketYaz(*m_tdb, QStringLiteral("Y05"), hareketler);
        QCOMPARE(QString::number(YaslandirmaDeposu::vadeKontrol(m_personel, QStringLiteral("Y05"), gun), 'f', 2), beklenen);
        SqlSorgu kart(m_personel, QStringLiteral("select af_YaslandirmaToplami(CARI_KOD,BAKIYE,:VADE,720) as GECIKME "
                                                 "from VW_CARIBAKIYE where cari_kod = 'Y05'"));
        kart.bagla(QStringLiteral("VADE"), gun);
        kart.ac();
        QCOMPARE(kart.metin(QStringLiteral("GECIKME")), beklenen);
    }

    // Six age columns by the limits of the settings row; they add up to the balance.
    void yasDilimleri()
    {
        hareketYaz(*m_tdb, QStringLiteral("Y20"),
                   QStringLiteral("2025-06-01,2025-07-10,F1,B,100,0;2025-05-01,2025-06-25,F2,B,200,0;"
                                  "2025-05-01,2025-06-10,F3,B,300,0;2025-04-01,2025-05-20,F4,B,400,0;"
                                  "2025-03-01,2025-05-01,F5,B,500,0;2025-01-01,2025-02-28,F6,B,600,0;"
                                  "2025-06-15,2025-06-15,H1,E,0,50"));
        const auto dilimler = [this] {
            SqlSorgu q(m_personel, QStringLiteral("select * from ap_bolgeyaslandirmalistesi('P05', :GUN) "
                                                  "where cari_kod = 'Y20'"));
            q.bagla(QStringLiteral("GUN"), kGun);
            q.ac();
            return satirlar(q, {"kod_aciklama", "vade", "bakiye", "s1", "s2", "s3", "s4", "s5", "s6"});
        };
        // Days late: F1 -10, F2 5, F3 20, F4 41, F5 60, F6 122; the payment closed 50 of F6.
        QCOMPARE(dilimler(), QStringList{"Ege:45:2050.00:100.00:200.00:300.00:400.00:500.00:550.00"});
        m_tdb->sqlCalistir(QStringLiteral("update sirket.tb_ayarlar set yaslandirma_sinirlari = '{0,30,60,90,360}'"));
        QCOMPARE(dilimler(), QStringList{"Ege:45:2050.00:100.00:500.00:900.00:0.00:550.00:0.00"});
        m_tdb->sqlCalistir(QStringLiteral("update sirket.tb_ayarlar set yaslandirma_sinirlari = '{0,15,30,45,90}'"));
    }

    // Who sees which region: a representative the customers he may serve, narrowed to a
    // representative's region by the code; staff everything; a staff code narrows nothing.
    void bolgeKapsami_data()
    {
        QTest::addColumn<QString>("kim");
        QTest::addColumn<QVariant>("kod");
        QTest::addColumn<QStringList>("cariler");
        const QStringList p03{"A002", "B001", "T003", "Y20", "Y30"};
        QTest::newRow("P03, his own code") << "P03" << QVariant(QStringLiteral("P03")) << p03;
        QTest::newRow("P03, no code") << "P03" << QVariant(QMetaType(QMetaType::QString)) << p03;
        QTest::newRow("P03, another representative's region") << "P03" << QVariant(QStringLiteral("P01")) << QStringList{};
        QTest::newRow("P03, P05's region") << "P03" << QVariant(QStringLiteral("P05"))
                                           << QStringList{"A002", "T003", "Y20"};
        QTest::newRow("staff, P03's region") << "M01" << QVariant(QStringLiteral("P03")) << p03;
        QTest::newRow("staff, his own code") << "M01" << QVariant(QStringLiteral("M01")) << QStringList{};
    }

    void bolgeKapsami()
    {
        QFETCH(QString, kim);
        QFETCH(QVariant, kod);
        QFETCH(QStringList, cariler);
        QSqlDatabase c = kim == QLatin1String("P03") ? m_p03 : m_personel;
        SqlSorgu q = SqlSorgu::prosedur(c, YaslandirmaDeposu::bolgeSql());
        q.bagla(QStringLiteral("PLASIYERKODU"), kod);
        q.ac();
        QStringList bulunan = satirlar(q, {"cari_kod"});
        if (kim == QLatin1String("M01") && kod.toString() == QLatin1String("M01")) {
            // Everything: every active customer of the fixture.
            SqlSorgu hepsi(m_tdb->sahip(), QStringLiteral("select count(*) from sirket.tb_carisabit where aktif"));
            hepsi.ac();
            QCOMPARE(bulunan.size(), hepsi.deger(0).toInt());
            return;
        }
        bulunan.sort();
        QCOMPARE(bulunan, cariler);
    }

    // The collection list: per representative, customer and day, visits without a payment
    // with 0; a representative sees his customers' rows only.
    void ziyaretListesi()
    {
        m_tdb->sqlCalistir(QStringLiteral(
            "insert into sirket.tb_ziyaret (cari_kod, tarih, giristarih, cikistarih, notlar, kaydeden) values "
            "('B001', '2025-06-02', '2025-06-02 10:00', '2025-06-02 10:30', '', 'P03'),"
            "('Y30', '2025-06-03', '2025-06-03 11:00', '2025-06-03 11:30', '', 'P03'),"
            "('A001', '2025-06-02', '2025-06-02 09:00', '2025-06-02 09:30', '', 'P01');"
            "insert into sirket.tb_tahsilatlistesi (tl_carikod, tl_tarih, tl_tahsilatsekli, tl_vade, tl_miktar, tl_not, tl_kaydeden) values "
            "('B001', '2025-06-02', 'Nakit', '2025-06-02', 1000, '', 'P03'),"
            "('B001', '2025-06-02', 'Çek', '2025-08-01', 2500.50, '', 'P03'),"
            "('A001', '2025-06-02', 'Havale', '2025-06-02', 700, '', 'P01');"));
        const auto liste = [](const QSqlDatabase &c, const QVariant &kod) {
            SqlSorgu q = SqlSorgu::prosedur(c, TahsilatDeposu::ziyaretListesiSql());
            for (const auto &b : TahsilatDeposu::ziyaretListesiBaglari(kod.toString(), QDate(2025, 6, 1), QDate(2025, 6, 30)))
                q.bagla(b.ad, b.deger);
            q.ac();
            return satirlar(q, {"plasiyer_kodu", "tarih", "cari_kod", "tahsilat"});
        };
        QCOMPARE(liste(m_p03, QStringLiteral("P03")),
                 (QStringList{"P03:2025-06-02:B001:3500.50", "P03:2025-06-03:Y30:0.00"}));
        QCOMPARE(liste(m_personel, QString()),
                 (QStringList{"P01:2025-06-02:A001:700.00", "P03:2025-06-02:B001:3500.50", "P03:2025-06-03:Y30:0.00"}));
        QCOMPARE(liste(m_personel, QStringLiteral("P01")), QStringList{"P01:2025-06-02:A001:700.00"});
    }
};

QTEST_GUILESS_MAIN(TstYaslandirmaDb)
#include "tst_yaslandirma_db.moc"
