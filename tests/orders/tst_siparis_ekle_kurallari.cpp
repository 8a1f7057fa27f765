// The rules of the add dialog: what "Sepete Ekle" refuses, the carton question and its
// rounding, the price and discount of the extra discount, the starting quantity, the writer.
#include "orders/SiparisEkleKurallari.h"
#include "session/TProgramUser.h"

#include <QtTest>

Q_DECLARE_METATYPE(EklemeEngeli)

class TstSiparisEkleKurallari : public QObject {
    Q_OBJECT

private slots:
    void denetim_data()
    {
        QTest::addColumn<double>("miktar");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<double>("cepIsk");
        QTest::addColumn<double>("kisit");
        QTest::addColumn<bool>("kisitli");      // the user's discount is limited
        QTest::addColumn<bool>("duzenlenebilir"); // the discount field is shown
        QTest::addColumn<EklemeEngeli>("engel");
        QTest::newRow("quantity 0") << 0.0 << 1 << 0.0 << 0.0 << false << false << EklemeEngeli::Miktar;
        QTest::newRow("negative quantity") << -3.0 << 1 << 0.0 << 0.0 << false << false << EklemeEngeli::Miktar;
        QTest::newRow("minimum 5, 10") << 10.0 << 5 << 0.0 << 0.0 << false << false << EklemeEngeli::Yok;
        QTest::newRow("minimum 5, 12") << 12.0 << 5 << 0.0 << 0.0 << false << false << EklemeEngeli::MinimumKat;
        QTest::newRow("minimum 5, 4.5 rounds up to 5") << 4.5 << 5 << 0.0 << 0.0 << false << false << EklemeEngeli::Yok;
        QTest::newRow("minimum 0 counts as 1") << 7.0 << 0 << 0.0 << 0.0 << false << false << EklemeEngeli::Yok;
        QTest::newRow("minimum -2 counts as 1") << 7.0 << -2 << 0.0 << 0.0 << false << false << EklemeEngeli::Yok;
        QTest::newRow("discount at the limit") << 1.0 << 1 << 10.0 << 10.0 << true << true << EklemeEngeli::Yok;
        QTest::newRow("discount above the limit") << 1.0 << 1 << 10.5 << 10.0 << true << true << EklemeEngeli::IskontoKisiti;
        QTest::newRow("unlimited user above the limit") << 1.0 << 1 << 50.0 << 10.0 << false << true << EklemeEngeli::Yok;
        QTest::newRow("stored discount the user cannot see") << 1.0 << 1 << 8.0 << 0.0 << true << false << EklemeEngeli::Yok;
        QTest::newRow("minimum before the limit") << 3.0 << 2 << 50.0 << 10.0 << true << true << EklemeEngeli::MinimumKat;
    }
    void denetim()
    {
        QFETCH(double, miktar);
        QFETCH(int, minimum);
        QFETCH(double, cepIsk);
        QFETCH(double, kisit);
        QFETCH(bool, kisitli);
        QFETCH(bool, duzenlenebilir);
        QFETCH(EklemeEngeli, engel);
        TStokBilgi b;
        b.MinSiparis = minimum;
        b.IskontoKisit = kisit;
        QCOMPARE(SiparisEkleKurallari::denetle(b, miktar, cepIsk, kisitli, duzenlenebilir), engel);
    }

    void mesajlar()
    {
        TStokBilgi b;
        b.IskontoKisit = 7.5;
        b.KoliAdedi = 12;
        b.Birim = QStringLiteral("ADET");
        QCOMPARE(SiparisEkleKurallari::engelMesaji(EklemeEngeli::MinimumKat, b),
                 QStringLiteral("Sipariş miktarı minimum adedin katları olmak zorunda"));
        QCOMPARE(SiparisEkleKurallari::engelMesaji(EklemeEngeli::IskontoKisiti, b),
                 QStringLiteral("En Fazla Yapabileceğiniz iskonto 7,5 dır."));
        QCOMPARE(SiparisEkleKurallari::engelMesaji(EklemeEngeli::Miktar, b), QString());
        QCOMPARE(SiparisEkleKurallari::koliSorusu(b), QStringLiteral("Ürünün Kolisi 12 ADET Koliye tamamlamak istermisiniz.."));
        QCOMPARE(SiparisEkleKurallari::sayi(1000000), QStringLiteral("1000000"));
    }

    void koli_data()
    {
        QTest::addColumn<double>("miktar");
        QTest::addColumn<int>("koli");
        QTest::addColumn<bool>("sorulur");
        QTest::addColumn<double>("tamamlanan");
        QTest::newRow("5 of 12: under half") << 5.0 << 12 << false << 12.0;
        QTest::newRow("6 of 12: half") << 6.0 << 12 << true << 12.0;
        QTest::newRow("7 of 12") << 7.0 << 12 << true << 12.0;
        QTest::newRow("12 of 12") << 12.0 << 12 << false << 12.0;
        QTest::newRow("24 of 12") << 24.0 << 12 << false << 24.0;
        QTest::newRow("13 of 12") << 13.0 << 12 << true << 24.0;
        QTest::newRow("11.5 of 12 rounds up to a carton") << 11.5 << 12 << false << 12.0;
        QTest::newRow("carton of 1") << 5.0 << 1 << false << 5.0;
        QTest::newRow("no carton") << 5.0 << 0 << false << 5.0;
    }
    void koli()
    {
        QFETCH(double, miktar);
        QFETCH(int, koli);
        QFETCH(bool, sorulur);
        QFETCH(double, tamamlanan);
        QCOMPARE(SiparisEkleKurallari::koliSorulur(miktar, koli), sorulur);
        QCOMPARE(SiparisEkleKurallari::koliyeTamamla(miktar, koli), tamamlanan);
    }

    void fiyatVeIskonto()
    {
        QCOMPARE(SiparisEkleKurallari::fiyat(12.5, 80.0), 70.0);
        QCOMPARE(SiparisEkleKurallari::iskonto(70.0, 80.0).value(), 12.5);
        QCOMPARE(SiparisEkleKurallari::fiyat(5, 67.5), 64.13);
        QCOMPARE(SiparisEkleKurallari::iskonto(64.13, 67.5).value(), 4.99);
        QCOMPARE(SiparisEkleKurallari::fiyat(0, 0), 0.0);
        // A net price of 0 gives no discount (no division by zero).
        QVERIFY(!SiparisEkleKurallari::iskonto(10, 0).has_value());
    }

    void baslangicVeGorunum()
    {
        TStokBilgi b;
        b.MinSiparis = 4;
        QCOMPARE(SiparisEkleKurallari::baslangicMiktari(b, true), 4.0);
        QCOMPARE(SiparisEkleKurallari::baslangicMiktari(b, false), 0.0);
        b.Yeni = false;
        b.SiparisMiktar = 9;
        QCOMPARE(SiparisEkleKurallari::baslangicMiktari(b, true), 9.0);

        QVERIFY(!SiparisEkleKurallari::iskontoAlaniGorunur(b, true, true));
        b.IskontoKisit = 10;
        QVERIFY(SiparisEkleKurallari::iskontoAlaniGorunur(b, true, true));
        QVERIFY(!SiparisEkleKurallari::iskontoAlaniGorunur(b, false, true));
        QVERIFY(!SiparisEkleKurallari::iskontoAlaniGorunur(b, true, false));
    }

    void kayitId()
    {
        TProgramUser u;
        u.CariKodu = QStringLiteral("A001");
        u.Plasiyermi = QStringLiteral("H");
        QCOMPARE(SiparisEkleKurallari::kayitId(u), QStringLiteral("A001"));
        u.Plasiyermi = QStringLiteral("E");
        u.PlasiyerKodu = QStringLiteral("P01");
        QCOMPARE(SiparisEkleKurallari::kayitId(u), QStringLiteral("P01"));
        QCOMPARE(siparisKaynagiMetni(skListe), QStringLiteral("liste"));
        QCOMPARE(siparisKaynagiMetni(skSepet), QStringLiteral("sepet"));
    }
};

QTEST_MAIN(TstSiparisEkleKurallari)
#include "tst_siparis_ekle_kurallari.moc"
