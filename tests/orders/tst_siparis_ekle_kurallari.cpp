// The rules of the add dialog: what "Sepete Ekle" refuses, the carton question and its
// rounding, the price and discount of the extra discount, the starting quantity, the writer.
#include "orders/MiktarKurallari.h"
#include "orders/SiparisEkleKurallari.h"
#include "session/TProgramUser.h"

#include <QtTest>

// Registering EklemeEngeli as a metatype lets it serve as a QTest data column and be read back
// with QFETCH. Without it, the engel column in denetim_data would not compile.
Q_DECLARE_METATYPE(EklemeEngeli)

class TstSiparisEkleKurallari : public QObject {
    Q_OBJECT

private slots:
    // Each row sets a minimum order (MinSiparis), a discount limit (IskontoKisit), the typed
    // quantity and the typed discount, plus the two user flags, and expects one refusal reason. A
    // minimum of 0 or below behaves like 1. The discount limit is only enforced when the user is
    // limited and the field is shown. When both the minimum multiple and the discount limit fail,
    // MinimumKat is the reason reported.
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
        // The typed discount of 8 exceeds a limit of 0, yet nothing is refused because the field
        // is hidden. A stored discount must therefore pass through untouched.
        QTest::newRow("stored discount the user cannot see") << 1.0 << 1 << 8.0 << 0.0 << true << false << EklemeEngeli::Yok;
        QTest::newRow("minimum before the limit") << 3.0 << 2 << 50.0 << 10.0 << true << true << EklemeEngeli::MinimumKat;
    }
    // Only MinSiparis and IskontoKisit are set, so every other TStokBilgi field keeps its default
    // while denetle decides.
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

    // The discount limit is written with a Turkish decimal comma (7.5 becomes "7,5"). Miktar has
    // no message from engelMesaji; the empty QString shows that this reason is reported elsewhere.
    // sayi writes 1000000 without any grouping, unlike MiktarKurallari::metin, which groups
    // thousands with dots.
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
        // The carton question embeds KoliAdedi and Birim exactly as stored in the stock record.
        QCOMPARE(SiparisEkleKurallari::koliSorusu(b), QStringLiteral("Ürünün Kolisi 12 ADET Koliye tamamlamak istermisiniz.."));
        QCOMPARE(SiparisEkleKurallari::sayi(1000000), QStringLiteral("1000000"));
    }

    // The question is expected for quantities of at least half a carton that are not already whole
    // cartons, as with 6, 7 and 13 of 12. Completion always rounds up to the next whole carton,
    // even when nobody asks: 5 of 12 still completes to 12, and 13 of 12 completes to 24. A
    // fractional 11.5 is not asked because rounding it up already reaches one full carton. Carton
    // sizes of 0 and 1 leave the quantity unchanged and never ask.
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
    // koliSorulur and koliyeTamamla are checked on the same row, but each is called independently
    // of the other.
    void koli()
    {
        QFETCH(double, miktar);
        QFETCH(int, koli);
        QFETCH(bool, sorulur);
        QFETCH(double, tamamlanan);
        QCOMPARE(SiparisEkleKurallari::koliSorulur(miktar, koli), sorulur);
        QCOMPARE(SiparisEkleKurallari::koliyeTamamla(miktar, koli), tamamlanan);
    }

    // What goes into the basket is checked after the carton rounding: the rounding may
    // cross the company's ceiling (asked, with the rounded quantity) or the basket's limit
    // (refused).
    void yazilacakMiktar_data()
    {
        using D = MiktarKurallari::Durum;
        // The sinir column is the company's ceiling; 0 selects the default ceiling of 10.000. The
        // durum column holds the enum as an int.
        QTest::addColumn<double>("girilen");
        QTest::addColumn<bool>("koliyeTamamla");
        QTest::addColumn<int>("sinir");
        QTest::addColumn<int>("durum");
        QTest::addColumn<double>("miktar");
        QTest::addColumn<QString>("mesaj");
        // The quantity and the ceiling arrive already formatted, because the expected question
        // groups thousands with dots ("10.008", "10.000").
        const auto soru = [](const char *miktar, const char *sinir) {
            return QStringLiteral("%1 ADET olağan sipariş miktarının (%2) üzerinde. Bu miktarı sepete eklemek "
                                  "istiyor musunuz?").arg(QLatin1String(miktar), QLatin1String(sinir));
        };
        const QString buyuk = QStringLiteral("Miktar en fazla 999.999 olabilir.");
        QTest::newRow("typed, within") << 499.0 << false << 500 << int(D::Gecerli) << 499.0 << QString();
        // 499 completed to cartons of 12 is 42 × 12 = 504, which is above 500. The question is
        // therefore asked about 504, not the 499 that was typed.
        QTest::newRow("rounded up across the ceiling") << 499.0 << true << 500 << int(D::SinirUstu) << 504.0
                                                       << soru("504", "500");
        // 490 completes to 41 × 12 = 492, which equals the ceiling. A quantity exactly at the
        // ceiling is valid, not over it.
        QTest::newRow("rounded to the ceiling") << 490.0 << true << 492 << int(D::Gecerli) << 492.0 << QString();
        QTest::newRow("typed above, asked with the rounded") << 601.0 << true << 500 << int(D::SinirUstu) << 612.0
                                                             << soru("612", "500");
        // 9997 completes to 834 × 12 = 10008, which crosses the default ceiling used when sinir is
        // 0.
        QTest::newRow("default ceiling crossed by rounding") << 9997.0 << true << 0 << int(D::SinirUstu) << 10008.0
                                                             << soru("10.008", "10.000");
        // 999997 completes to 83334 × 12 = 1000008, which is past the 999.999 basket limit. The
        // result is refused outright rather than asked, so its 0.0 quantity is never compared.
        QTest::newRow("rounded beyond the basket's limit") << 999997.0 << true << 999999 << int(D::CokBuyuk) << 0.0
                                                           << buyuk;
        QTest::newRow("limit kept when not rounded") << 999997.0 << false << 999999 << int(D::Gecerli) << 999997.0
                                                     << QString();
    }
    // All rows rely on the carton size of 12 and the unit "ADET" set here; the expected quantities
    // and question texts follow from them.
    void yazilacakMiktar()
    {
        QFETCH(double, girilen);
        QFETCH(bool, koliyeTamamla);
        QFETCH(int, sinir);
        TStokBilgi b;
        b.KoliAdedi = 12;
        b.Birim = QStringLiteral("ADET");
        const MiktarKurallari::Sonuc s = SiparisEkleKurallari::yazilacakMiktar(girilen, koliyeTamamla, b, sinir);
        QTEST(static_cast<int>(s.durum), "durum");
        QTEST(s.mesaj, "mesaj");
        // The quantity is compared only for accepted results, so refused rows may carry any
        // placeholder quantity.
        if (s.kabul())
            QTEST(s.miktar, "miktar");
    }

    void fiyatVeIskonto()
    {
        // The first argument is the discount percent and the second the price it reduces. For
        // example, 80 × (1 − 0.125) = 70.
        QCOMPARE(SiparisEkleKurallari::fiyat(12.5, 80.0), 70.0);
        QCOMPARE(SiparisEkleKurallari::iskonto(70.0, 80.0).value(), 12.5);
        // 67.5 × 0.95 = 64.125 is expected as 64.13, a result rounded to two decimals. The reverse
        // call gives 3.37 / 67.5 × 100 ≈ 4.9926, which becomes 4.99.
        QCOMPARE(SiparisEkleKurallari::fiyat(5, 67.5), 64.13);
        QCOMPARE(SiparisEkleKurallari::iskonto(64.13, 67.5).value(), 4.99);
        QCOMPARE(SiparisEkleKurallari::fiyat(0, 0), 0.0);
        // A net price of 0 gives no discount (no division by zero).
        QVERIFY(!SiparisEkleKurallari::iskonto(10, 0).has_value());
    }

    // With the record as default-constructed plus MinSiparis 4, the starting quantity is the
    // minimum when the second argument is true and 0 otherwise. Once Yeni is false, the stored
    // SiparisMiktar of 9 is used instead.
    void baslangicVeGorunum()
    {
        TStokBilgi b;
        b.MinSiparis = 4;
        QCOMPARE(SiparisEkleKurallari::baslangicMiktari(b, true), 4.0);
        QCOMPARE(SiparisEkleKurallari::baslangicMiktari(b, false), 0.0);
        b.Yeni = false;
        b.SiparisMiktar = 9;
        QCOMPARE(SiparisEkleKurallari::baslangicMiktari(b, true), 9.0);

        // With IskontoKisit still 0, the discount field stays hidden even though both flags are
        // true. It appears only with a non-zero limit and both flags true.
        QVERIFY(!SiparisEkleKurallari::iskontoAlaniGorunur(b, true, true));
        b.IskontoKisit = 10;
        QVERIFY(SiparisEkleKurallari::iskontoAlaniGorunur(b, true, true));
        QVERIFY(!SiparisEkleKurallari::iskontoAlaniGorunur(b, false, true));
        QVERIFY(!SiparisEkleKurallari::iskontoAlaniGorunur(b, true, false));
    }

    // A Plasiyermi of "E" makes the record id the salesman code. "H" yields the account code.
    void kayitId()
    {
        TProgramUser u;
        u.CariKodu = QStringLiteral("A001");
        u.Plasiyermi = QStringLiteral("H");
        QCOMPARE(SiparisEkleKurallari::kayitId(u), QStringLiteral("A001"));
        u.Plasiyermi = QStringLiteral("E");
        u.PlasiyerKodu = QStringLiteral("P01");
        QCOMPARE(SiparisEkleKurallari::kayitId(u), QStringLiteral("P01"));
        // The order sources map to the lowercase words "liste" and "sepet".
        QCOMPARE(siparisKaynagiMetni(skListe), QStringLiteral("liste"));
        QCOMPARE(siparisKaynagiMetni(skSepet), QStringLiteral("sepet"));
    }

    // The quantity as typed: read the Turkish way, refused with a message, never rewritten.
    void miktar_data()
    {
        using D = MiktarKurallari::Durum;
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("birim");
        QTest::addColumn<int>("sinir");
        QTest::addColumn<int>("durum");
        QTest::addColumn<double>("miktar");
        QTest::addColumn<QString>("mesaj");
        // Durum is stored as an int because its column is declared as int. This matches how the
        // test reads it back, through static_cast<int> and QTEST.
        const auto row = [](const char *ad, const QString &metin, const QString &birim, int sinir, D durum,
                            double miktar, const QString &mesaj) {
            QTest::newRow(ad) << metin << birim << sinir << static_cast<int>(durum) << miktar << mesaj;
        };
        const QString tamSayi = QStringLiteral("Bu ürün ADET birimiyle satılır; miktar tam sayı olmalıdır.");
        const QString sifir = QStringLiteral("Miktar 0'dan büyük olmalıdır.");
        const QString buyuk = QStringLiteral("Miktar en fazla 999.999 olabilir.");
        row("whole", "12", "ADET", 0, D::Gecerli, 12, "");
        row("blanks around", " 7 ", "ADET", 0, D::Gecerli, 7, "");
        // A dot is read only as a thousands separator, so "1.250" is 1250. This is also why "2.5"
        // below is refused as invalid instead of being read as two and a half.
        row("thousands grouped", "1.250", "ADET", 0, D::Gecerli, 1250, "");
        row("decimal comma, measured unit", "2,5", "LT", 0, D::Gecerli, 2.5, "");
        row("four decimals", "0,1255", "KG", 0, D::Gecerli, 0.1255, "");
        // "3,00" passes for a counted unit because its value is whole; only a real fraction
        // triggers Kesirli.
        row("trailing zeros of a whole count", "3,00", "ADET", 0, D::Gecerli, 3, "");
        row("fraction of a counted unit", "2,5", "ADET", 0, D::Kesirli, 0, tamSayi);
        // The unit is recognised as counted regardless of letter case, and the message repeats the
        // unit as it was typed.
        row("counted unit in lower case", "2,5", "adet", 0, D::Kesirli, 0,
            QStringLiteral("Bu ürün adet birimiyle satılır; miktar tam sayı olmalıdır."));
        row("Turkish counted unit", "1,5", QStringLiteral("ÇİFT"), 0, D::Kesirli, 0,
            QStringLiteral("Bu ürün ÇİFT birimiyle satılır; miktar tam sayı olmalıdır."));
        row("minus", "-5", "ADET", 0, D::SifirVeyaEksi, 0, sifir);
        row("zero", "0", "ADET", 0, D::SifirVeyaEksi, 0, sifir);
        row("zero with decimals", "0,000", "LT", 0, D::SifirVeyaEksi, 0, sifir);
        row("empty", "", "ADET", 0, D::Bos, 0, QStringLiteral("Miktar giriniz."));
        row("too long", "99999999999", "ADET", 0, D::CokBuyuk, 0, buyuk);
        // 999.999 is the largest accepted quantity, so 1.000.000 and any seven-digit whole value
        // are refused as too large.
        row("beyond the column", "1.000.000", "ADET", 0, D::CokBuyuk, 0, buyuk);
        row("seven digits", "9999999", "ADET", 0, D::CokBuyuk, 0, buyuk);
        // Seven characters pass here because the leading zeros are not counted toward the length
        // limit.
        row("leading zeros do not count", "0000012", "ADET", 0, D::Gecerli, 12, "");
        row("too many decimals", "1,12345", "LT", 0, D::CokOndalik, 0,
            QStringLiteral("Miktar en fazla 4 ondalık basamak olabilir."));
        row("dot as decimal point", "2.5", "ADET", 0, D::Gecersiz, 0,
            QStringLiteral("\"2.5\" geçerli bir miktar değil. Miktarı rakamla yazınız; ondalık ayırıcı virgüldür "
                           "(örnek: 12 veya 2,5)."));
        row("letters", "on iki", "ADET", 0, D::Gecersiz, 0,
            QStringLiteral("\"on iki\" geçerli bir miktar değil. Miktarı rakamla yazınız; ondalık ayırıcı virgüldür "
                           "(örnek: 12 veya 2,5)."));
        row("at the default ceiling", "10000", "ADET", 0, D::Gecerli, 10000, "");
        row("above the default ceiling: asked", "10001", "ADET", 0, D::SinirUstu, 10001,
            QStringLiteral("10.001 ADET olağan sipariş miktarının (10.000) üzerinde. Bu miktarı sepete eklemek "
                           "istiyor musunuz?"));
        row("the company's ceiling", "600", "ADET", 500, D::SinirUstu, 600,
            QStringLiteral("600 ADET olağan sipariş miktarının (500) üzerinde. Bu miktarı sepete eklemek "
                           "istiyor musunuz?"));
        // A company ceiling larger than the 999.999 column limit is ignored, and the default
        // ceiling of 10.000 is applied instead.
        row("a ceiling beyond the column falls back", "20000", "ADET", 5000000, D::SinirUstu, 20000,
            QStringLiteral("20.000 ADET olağan sipariş miktarının (10.000) üzerinde. Bu miktarı sepete eklemek "
                           "istiyor musunuz?"));
    }
    void miktar()
    {
        QFETCH(QString, metin);
        QFETCH(QString, birim);
        QFETCH(int, sinir);
        const MiktarKurallari::Sonuc s = MiktarKurallari::denetle(metin, birim, sinir);
        QTEST(static_cast<int>(s.durum), "durum");
        QTEST(s.mesaj, "mesaj");
        if (s.kabul())
            QTEST(s.miktar, "miktar");
        // For every row, a result counts as accepted exactly when it is Gecerli or SinirUstu. A
        // quantity over the ceiling is still usable once the user confirms the question.
        QCOMPARE(s.kabul(), s.durum == MiktarKurallari::Durum::Gecerli || s.durum == MiktarKurallari::Durum::SinirUstu);
    }
    // Formatting uses dots for thousands and a comma for decimals. The loop then parses each
    // formatted value back with KG, a measured unit that allows fractions, and a ceiling of
    // 999999. This covers both the largest allowed value and one with four decimals.
    void miktarMetni()
    {
        QCOMPARE(MiktarKurallari::metin(12), QStringLiteral("12"));
        QCOMPARE(MiktarKurallari::metin(1250), QStringLiteral("1.250"));
        QCOMPARE(MiktarKurallari::metin(2.5), QStringLiteral("2,5"));
        QCOMPARE(MiktarKurallari::metin(0.1255), QStringLiteral("0,1255"));
        // What the field shows reads back as the same quantity.
        for (double d : {1.0, 12.0, 2.5, 999999.0, 1234.5678})
            QCOMPARE(MiktarKurallari::denetle(MiktarKurallari::metin(d), QStringLiteral("KG"), 999999).miktar, d);
    }
};

// QTEST_MAIN supplies main(). Because the Q_OBJECT class is declared in this .cpp file, the moc
// output included after it provides the class's meta-object code.
QTEST_MAIN(TstSiparisEkleKurallari)
#include "tst_siparis_ekle_kurallari.moc"
