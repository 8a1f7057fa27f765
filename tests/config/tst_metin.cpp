// Amount in words and the small text routines.

#include "config/Metin.h"

#include <QtTest>

#include <stdexcept>

// Each private slot is one test case. A slot ending in _data fills the rows that Qt Test feeds to
// the slot of the same name without that suffix.
class TstMetin : public QObject {
    Q_OBJECT
private slots:
    void yaziyaCevir_data();
    void yaziyaCevir();
    void yaziyaCevirAralikDisi();
    void turkceHarfDonustur_data();
    void turkceHarfDonustur();
    void karakterSuz();
    void karakterDegistir();
};

void TstMetin::yaziyaCevir_data()
{
    // Per these rows, mode 0 gives lira and kuruş joined by " / ", mode 1 only the lira part and
    // mode 2 only the kuruş part. Every result ends in a space, and each part keeps its .TL or .KR
    // suffix even when its words are empty, as the zero row shows.
    QTest::addColumn<double>("amount");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("words");
    QTest::newRow("1234.5 both") << 1234.5 << 0 << "BİNİKİYÜZOTUZDÖRT.TL / ELLİ.KR ";
    // Thousand is written without a leading one (1000 is BİN, 1001 is BİNBİR), while million and
    // billion keep it (1001000 is BİRMİLYONBİN).
    QTest::newRow("1000 lira") << 1000.0 << 1 << "BİN.TL ";
    QTest::newRow("2000 lira") << 2000.0 << 1 << "İKİBİN.TL ";
    QTest::newRow("0.07 kuruş") << 0.07 << 2 << "YEDİ.KR ";
    QTest::newRow("zero") << 0.0 << 0 << ".TL / .KR ";
    QTest::newRow("1") << 1.0 << 1 << "BİR.TL ";
    QTest::newRow("101") << 101.0 << 1 << "YÜZBİR.TL ";
    QTest::newRow("1001") << 1001.0 << 1 << "BİNBİR.TL ";
    QTest::newRow("11000") << 11000.0 << 1 << "ONBİRBİN.TL ";
    QTest::newRow("21000") << 21000.0 << 1 << "YİRMİBİRBİN.TL ";
    QTest::newRow("100000") << 100000.0 << 1 << "YÜZBİN.TL ";
    QTest::newRow("1 000 000") << 1000000.0 << 1 << "BİRMİLYON.TL ";
    QTest::newRow("1 001 000") << 1001000.0 << 1 << "BİRMİLYONBİN.TL ";
    QTest::newRow("1 000 000 000") << 1e9 << 1 << "BİRMİLYAR.TL ";
    QTest::newRow("above a billion") << 2345678901.23 << 0
        << "İKİMİLYARÜÇYÜZKIRKBEŞMİLYONALTIYÜZYETMİŞSEKİZBİNDOKUZYÜZBİR.TL / YİRMİÜÇ.KR ";
    QTest::newRow("trillions") << 1001001001001.0 << 1 << "BİRTRİLYONBİRMİLYARBİRMİLYONBİNBİR.TL ";
    QTest::newRow("katrilyon") << 1e15 << 1 << "BİRKATRİLYON.TL ";
    QTest::newRow("12.34") << 12.34 << 0 << "ONİKİ.TL / OTUZDÖRT.KR ";
    QTest::newRow("1999.99") << 1999.99 << 0 << "BİNDOKUZYÜZDOKSANDOKUZ.TL / DOKSANDOKUZ.KR ";
    // Kuruş are rounded, not cut off: .567 gives 57 kuruş.
    QTest::newRow("rounded up to the kuruş") << 1234.567 << 0 << "BİNİKİYÜZOTUZDÖRT.TL / ELLİYEDİ.KR ";
    // 10.1 * 3 is not exactly 30.3 in binary floating point; the expected 30 kuruş shows that the
    // rounding absorbs the error.
    QTest::newRow("binary float") << 10.1 * 3 << 2 << "OTUZ.KR ";
    // 9.999 rounds to 1000 kuruş, so the carry makes 10 lira and leaves the kuruş words empty.
    QTest::newRow("rounding carries to lira") << 9.999 << 0 << "ON.TL / .KR ";
    QTest::newRow("kuruş only mode ignores lira") << 1234.5 << 2 << "ELLİ.KR ";
    // The sign only adds a prefix to the lira words; the kuruş are taken from the magnitude.
    QTest::newRow("negative") << -12.5 << 0 << "EKSİONİKİ.TL / ELLİ.KR ";
}

void TstMetin::yaziyaCevir()
{
    QFETCH(double, amount);
    QFETCH(int, mode);
    QFETCH(QString, words);
    QCOMPARE(YaziyaCevir(amount, mode), words);
}

void TstMetin::yaziyaCevirAralikDisi()
{
    // 1e15 is converted above, so 1e16 lies past the accepted range. NaN and infinity are refused
    // with the same exception type.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, YaziyaCevir(1e16, 0));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, YaziyaCevir(std::numeric_limits<double>::quiet_NaN(), 0));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, YaziyaCevir(std::numeric_limits<double>::infinity(), 1));
}

void TstMetin::turkceHarfDonustur_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("mapped");
    QTest::newRow("six letters") << QStringLiteral("ŞşİıĞğ") << QStringLiteral("ÞþÝýÐð");
    QTest::newRow("others stay") << QStringLiteral("ÜüÇçÖöIi aZ-1") << QStringLiteral("ÜüÇçÖöIi aZ-1");
    QTest::newRow("word") << QStringLiteral("ŞANZIMAN DİŞLİSİ") << QStringLiteral("ÞANZIMAN DÝÞLÝSÝ");
}

void TstMetin::turkceHarfDonustur()
{
    QFETCH(QString, text);
    QFETCH(QString, mapped);
    QCOMPARE(TurkceHarfDonustur(text), mapped);
}

void TstMetin::karakterSuz()
{
    // Only ASCII letters, digits and '-' are kept. Space, '_', '!', 'ş' and the newline are all
    // dropped.
    QCOMPARE(KarakterSuz(QStringLiteral("AB-12 _x!ş")), QStringLiteral("AB-12x"));
    QCOMPARE(KarakterSuz(QStringLiteral("  WD-WCC4N1234567\n")), QStringLiteral("WD-WCC4N1234567"));
}

void TstMetin::karakterDegistir()
{
    QString text = QStringLiteral("1.234,5.6");
    // The text is changed in place, and every occurrence is replaced, not only the first.
    KarakterDegistir(text, QLatin1Char('.'), QLatin1Char(';'));
    QCOMPARE(text, QStringLiteral("1;234,5;6"));
}

// The .moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TstMetin)
#include "tst_metin.moc"
