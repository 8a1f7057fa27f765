// The rules of the staff's order list and of the order window without widgets: when a load
// alerts and how, the lock filter, the margin grade with its bounds, the document number
// check, and how stored rates and quantities travel through the line editor unchanged.
#include "orders/SiparisDetayKurallari.h"
#include "orders/SiparisOnayKurallari.h"

#include <QtTest>

namespace onay = SiparisOnayKurallari;
namespace detay = SiparisDetayKurallari;

// Each slot feeds plain values to the pure rule functions of the two namespaces and checks what
// they return, so nothing here needs a database, a window or a fixture, and each data-driven case
// is one named row.
class TstSiparisOnayKurallari : public QObject {
    Q_OBJECT

private slots:
    // (sheet in front, program active, rows, Ses, Mesaj) → (last row, sound, desktop alert).
    void uyari_data()
    {
        QTest::addColumn<bool>("gorunur");
        QTest::addColumn<bool>("aktif");
        QTest::addColumn<int>("satir");
        QTest::addColumn<bool>("ses");
        QTest::addColumn<bool>("mesaj");
        QTest::addColumn<bool>("sonSatir");
        QTest::addColumn<bool>("sesCal");
        QTest::addColumn<bool>("mesajGoster");
        // This is the only row with a non-empty list where nothing happens: the sheet is in front
        // and the program is active, so the user is already looking at the rows.
        QTest::newRow("looking at the list, program in front") << true << true << 3 << true << true << false << false << false;
        // Either the program in the background or the sheet hidden is enough for the full alert
        // when both Ses and Mesaj are on.
        QTest::newRow("list in front, program in the background") << true << false << 3 << true << true << true << true << true;
        QTest::newRow("another page, program in front") << false << true << 3 << true << true << true << true << true;
        // With zero rows nothing fires even though the sheet is hidden and the program inactive,
        // because an empty load has no last row and nothing to announce.
        QTest::newRow("empty list") << false << false << 0 << true << true << false << false << false;
        // Ses and Mesaj gate the sound and the desktop alert separately; the move to the last row
        // does not depend on either of them, as the last row of the table shows.
        QTest::newRow("sound only") << false << true << 1 << true << false << true << true << false;
        QTest::newRow("desktop alert only") << false << true << 1 << false << true << true << false << true;
        QTest::newRow("neither: still the last row") << false << false << 2 << false << false << true << false << false;
    }
    void uyari()
    {
        QFETCH(bool, gorunur);
        QFETCH(bool, aktif);
        QFETCH(int, satir);
        QFETCH(bool, ses);
        QFETCH(bool, mesaj);
        onay::UyariDurumu d;
        d.sayfaGorunur = gorunur;
        d.programAktif = aktif;
        d.satirSayisi = satir;
        d.ses = ses;
        d.mesaj = mesaj;
        const onay::UyariKarari k = onay::uyariKarari(d);
        // QTEST compares each field of the decision with the column of the same name in the
        // current row.
        QTEST(k.sonSatiraGit, "sonSatir");
        QTEST(k.sesCal, "sesCal");
        QTEST(k.mesajGoster, "mesajGoster");
    }

    // "Kilitliler Gelmesin" sends "H"; otherwise KILIT goes without a value (a typed NULL).
    void kilitSuzgeci()
    {
        QCOMPARE(onay::kilitParametresi(true), QVariant(QStringLiteral("H")));
        // For the unchecked box the value must be null yet still carry the QString type; isNull
        // alone would also accept an invalid QVariant, so the meta type is checked as well.
        const QVariant bos = onay::kilitParametresi(false);
        QVERIFY(bos.isNull());
        QCOMPARE(bos.metaType(), QMetaType(QMetaType::QString));
        // One rule for the mark: only "E" is locked, whatever else the row holds.
        QVERIFY(onay::kilitli(QStringLiteral("E")));
        QVERIFY(!onay::kilitli(QStringLiteral("H")));
        // A null mark counts as unlocked, the same as H.
        QVERIFY(!onay::kilitli(QString()));
        QCOMPARE(onay::kilitPenceresiBasligi(QStringLiteral("E")), QStringLiteral("Sipariş Kilit Aç"));
        QCOMPARE(onay::kilitPenceresiBasligi(QStringLiteral("H")), QStringLiteral("Sipariş Kilitle"));
        // X is the mark for which an error is shown, and islemDurumuMetni turns the same X into
        // the status text that the order list shows.
        QVERIFY(onay::hataGosterilir(QStringLiteral("X")));
        QVERIFY(!onay::hataGosterilir(QStringLiteral("H")));
        QCOMPARE(onay::islemDurumuMetni(QStringLiteral("X")), QStringLiteral("Hata Aktarılamadı"));
        // Code and name are joined by one space; the window test expects this text as the message
        // of the desktop alert.
        QCOMPARE(onay::uyariMetni(QStringLiteral("A001"), QStringLiteral("Müşteri A")), QStringLiteral("A001 Müşteri A"));
    }

    // The grade bands: each bound belongs to the lower band; no grade without a net total.
    void puan_data()
    {
        QTest::addColumn<double>("net");
        QTest::addColumn<double>("alis");
        QTest::addColumn<QString>("puan");
        // The margin is (net − purchase) × 100 / net, so 100 against 101 gives −1 %, and a loss
        // falls into the lowest band H together with 0 %.
        QTest::newRow("loss") << 100.0 << 101.0 << "H";
        QTest::newRow("0 %") << 100.0 << 100.0 << "H";
        // Net totals of 10000 give steps of 0.01 %: 9999 gives 0.01 % and is already G, and 9499
        // gives 5.01 % and is already F.
        QTest::newRow("0.01 %") << 10000.0 << 9999.0 << "G";
        // 100 against 95 is exactly 5 % and stays G, because a bound belongs to the band below it.
        QTest::newRow("exactly 5 %") << 100.0 << 95.0 << "G";
        QTest::newRow("just above 5 %") << 10000.0 << 9499.0 << "F";
        QTest::newRow("exactly 10 %") << 100.0 << 90.0 << "F";
        QTest::newRow("15 %") << 100.0 << 85.0 << "E";
        QTest::newRow("20 %") << 100.0 << 80.0 << "D";
        QTest::newRow("25 %") << 100.0 << 75.0 << "C";
        QTest::newRow("30 %") << 100.0 << 70.0 << "B";
        QTest::newRow("30.01 %") << 10000.0 << 6999.0 << "A";
        // A zero net total would be a zero divisor for the margin, and the grade comes out empty
        // instead.
        QTest::newRow("no net total") << 0.0 << 0.0 << "";
    }
    void puan()
    {
        QFETCH(double, net);
        QFETCH(double, alis);
        // puan takes the margin rather than the two amounts, so each row runs through marj first.
        QTEST(detay::puan(detay::marj(net, alis)), "puan");
    }

    void belgeNo()
    {
        // An empty number passes, while a typed one must have exactly 15 characters: 15 passes and
        // 14 does not.
        QVERIFY(detay::belgeNoGecerli(QString()));
        QVERIFY(detay::belgeNoGecerli(QStringLiteral("S00000000000001")));
        QVERIFY(!detay::belgeNoGecerli(QStringLiteral("S0000000000001")));
        // Only known shipment codes get a text; an unknown code such as BVAR gives an empty
        // string.
        QCOMPARE(detay::sevkiyatTipiMetni(QStringLiteral("A")), QStringLiteral("ACİL SEVKİYAT"));
        QCOMPARE(detay::sevkiyatTipiMetni(QStringLiteral("BVAR")), QString());
        // The balance is the second value less the first, 1000 − 400 = 600, which are the debt and
        // credit of the order window test.
        QCOMPARE(detay::bakiye(400, 1000), 600.0);
    }

    // A stored rate shows with its decimals and goes back exactly as stored when untouched;
    // a typed value goes as typed; nonsense is refused.
    void satirDegerleri_data()
    {
        QTest::addColumn<QString>("depolanan");
        QTest::addColumn<QString>("gosterilen");
        QTest::addColumn<QString>("yazilan");
        QTest::addColumn<QString>("giden");
        // The stored 12.5000 is shown as 12,5, with its trailing zeros dropped and a decimal
        // comma; when the field still holds exactly that text, the stored string goes back
        // unchanged.
        QTest::newRow("untouched fraction") << "12.5000" << "12,5" << "12,5" << "12.5000";
        QTest::newRow("untouched whole") << "25.0000" << "25" << "25" << "25.0000";
        // A stored rate shows up to four decimals; a typed value with five is refused below.
        QTest::newRow("untouched four decimals") << "35.6499" << "35,6499" << "35,6499" << "35.6499";
        // A changed value goes out with a decimal point and without padding, so 12,75 becomes
        // 12.75.
        QTest::newRow("changed") << "25.0000" << "25" << "12,75" << "12.75";
        QTest::newRow("typed with a point") << "0.0000" << "0" << "7.5" << "7.5";
        // Refused input gives no value at all, and value_or turns that into the empty string the
        // row expects.
        QTest::newRow("not a number") << "10.0000" << "10" << "on" << "";
        QTest::newRow("too many decimals") << "10.0000" << "10" << "1,23456" << "";
    }
    void satirDegerleri()
    {
        QFETCH(QString, depolanan);
        QFETCH(QString, yazilan);
        QFETCH(QString, giden);
        QTEST(detay::oranMetni(depolanan), "gosterilen");
        const std::optional<QString> g = detay::gonderilecek(depolanan, yazilan);
        QCOMPARE(g.value_or(QString()), giden);
    }

    void guncellemeEngeli()
    {
        // Six discount rates, all within 0 to 100 at first.
        std::optional<QString> oranlar[6] = {QStringLiteral("10"), QStringLiteral("0"), QStringLiteral("0"),
                                             QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
        // An empty result means nothing blocks the update; any other result is the message that
        // explains why.
        QVERIFY(detay::guncellemeEngeli(QStringLiteral("2"), oranlar, QStringLiteral("100")).isEmpty());
        // A zero first value, a missing first value and a negative third value each block the
        // update while the rates are unchanged.
        QVERIFY(!detay::guncellemeEngeli(QStringLiteral("0"), oranlar, QStringLiteral("100")).isEmpty());
        QVERIFY(!detay::guncellemeEngeli(std::nullopt, oranlar, QStringLiteral("100")).isEmpty());
        QVERIFY(!detay::guncellemeEngeli(QStringLiteral("1"), oranlar, QStringLiteral("-1")).isEmpty());
        // A rate above 100 in any position, here the fourth, blocks with the range message even
        // when the other two values pass.
        oranlar[3] = QStringLiteral("100.5");
        QCOMPARE(detay::guncellemeEngeli(QStringLiteral("1"), oranlar, QStringLiteral("1")),
                 QStringLiteral("İskonto oranları 0 ile 100 arasında olmalı."));
    }
};

QTEST_GUILESS_MAIN(TstSiparisOnayKurallari)
#include "tst_siparis_onay_kurallari.moc"
