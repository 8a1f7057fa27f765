// The open-order hints of the search grid's stock-state column (the open supplier orders and
// the open customer orders of a product) over the ERP's order lines, with the very functions
// the grid calls, for every kind of user of the fixtures giris.sql and erp.sql. Until the ERP
// tables existed these look-ups failed and the hints stayed empty without a word.
#include "catalog/AramaIpuclari.h"
#include "common/TestVeritabani.h"
#include "common/db/Baglanti.h"

#include <QtTest>

namespace {

enum Kim { Personel, PlasiyerSerbest, PlasiyerKisitli, MusteriA };

} // namespace

class TstErpIpuclari : public QObject {
    Q_OBJECT
    TestVeritabani *m_tdb = nullptr;

    QSqlDatabase baglanti(int kim)
    {
        const QString ad = QStringLiteral("ipucu_%1").arg(kim);
        if (QSqlDatabase::contains(ad))
            return QSqlDatabase::database(ad);
        QSqlDatabase c = m_tdb->istemci(ad);
        switch (kim) {
        case Personel: m_tdb->oturumAc(c, 2, QStringLiteral("MERKEZ"), QString(), QStringLiteral("M01")); break;
        case PlasiyerSerbest: m_tdb->oturumAc(c, 1, QStringLiteral("P01"), QString(), QStringLiteral("P01")); break;
        case PlasiyerKisitli: m_tdb->oturumAc(c, 1, QStringLiteral("P03"), QString(), QStringLiteral("P03")); break;
        default: m_tdb->oturumAc(c, 0, QStringLiteral("A001"), QStringLiteral("A001"), QString()); break;
        }
        return c;
    }

private slots:
    void initTestCase()
    {
        m_tdb = new TestVeritabani(QStringLiteral("erp_ipucu"));
        m_tdb->fixtureYukle(QStringLiteral("giris.sql"));
        m_tdb->fixtureYukle(QStringLiteral("erp.sql"));
    }

    void cleanupTestCase()
    {
        for (int kim : {Personel, PlasiyerSerbest, PlasiyerKisitli, MusteriA})
            db::baglantiKapat(QStringLiteral("ipucu_%1").arg(kim));
        delete m_tdb;
    }

    void acikSiparisler_data()
    {
        QTest::addColumn<int>("kim");
        QTest::addColumn<QString>("stok");
        QTest::addColumn<QString>("alim");
        QTest::addColumn<QString>("musteri");
        // S1: supplier orders 15 + 10 open, the latest of 10.03.2026; customer orders in
        // branch 0: A001 6, A002 3, B001 7 (C001's are in branch 12, B001's 50 are kept out).
        QTest::newRow("staff: every customer") << int(Personel) << "S1" << "Siparis Tarihi:10.03.2026 25 Adet"
                                               << "Müşteri Siparişi :16 Adet";
        QTest::newRow("representative without restriction") << int(PlasiyerSerbest) << "S1"
            << "Siparis Tarihi:10.03.2026 25 Adet" << "Müşteri Siparişi :16 Adet";
        QTest::newRow("restricted representative: his customers A002 and B001") << int(PlasiyerKisitli) << "S1"
            << "Siparis Tarihi:10.03.2026 25 Adet" << "Müşteri Siparişi :10 Adet";
        QTest::newRow("customer: no hint of orders") << int(MusteriA) << "S1" << "" << "";
        QTest::newRow("delivered in full") << int(Personel) << "S2" << "" << "";
        QTest::newRow("closed line") << int(Personel) << "S3" << "" << "";
        QTest::newRow("never ordered") << int(Personel) << "ABC" << "" << "";
    }

    void acikSiparisler()
    {
        QFETCH(int, kim);
        QFETCH(QString, stok);
        QFETCH(QString, alim);
        QFETCH(QString, musteri);
        const QSqlDatabase c = baglanti(kim);
        const bool plasiyer = kim != MusteriA;
        QCOMPARE(AramaIpuclari::acikAlimSiparisi(c, stok), alim);
        QCOMPARE(AramaIpuclari::acikMusteriSiparisi(c, stok, plasiyer), musteri);
        // The main stock-state column of a product on its way joins both texts.
        const QString ipucu = AramaIpuclari::anaDurumIpucu(QStringLiteral("3YOL"), !plasiyer, false, QString(), [&] {
            return AramaIpuclari::acikAlimSiparisi(c, stok) + QLatin1Char('\r')
                   + AramaIpuclari::acikMusteriSiparisi(c, stok, plasiyer);
        });
        QCOMPARE(ipucu, plasiyer ? alim + QLatin1Char('\r') + musteri : QStringLiteral("Stok Tedarik Sürecinde"));
    }
};

QTEST_GUILESS_MAIN(TstErpIpuclari)
#include "tst_erp_ipuclari.moc"
