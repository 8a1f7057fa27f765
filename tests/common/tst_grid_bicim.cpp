// Number masks shown the Turkish way, their spreadsheet form, exact decimals, compact storage.
#include "common/grid/AlanDeposu.h"
#include "common/grid/PaketliTamsayilar.h"
#include "common/grid/SayiBicimi.h"

#include <QtTest>

using namespace grid;

class TstGridBicim : public QObject {
    Q_OBJECT

private slots:
    // A mask has positive;negative;zero sections, and a leading comma turns on thousands grouping.
    // The text after the digits is copied into the result, as is text in double quotes. Without a
    // zero section, zero uses the positive one.
    void maske_data()
    {
        QTest::addColumn<QString>("maske");
        QTest::addColumn<double>("deger");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("para") << ",0.00;-,0.00" << 1234.5 << "1.234,50";
        QTest::newRow("para eksi") << ",0.00;-,0.00" << -3.0 << "-3,00";
        QTest::newRow("para sıfır") << ",0.00;-,0.00" << 0.0 << "0,00";
        QTest::newRow("milyon") << ",0.00;-,0.00" << 1234567.891 << "1.234.567,89";
        QTest::newRow("adet yuvarlar") << ",0.;-,0." << 1234567.6 << "1.234.568";
        // -0.4 rounds to zero with no fraction digits. It is shown as "0", without the negative
        // section's minus.
        QTest::newRow("eksi sıfıra yuvarlanır") << ",0.;-,0." << -0.4 << "0";
        QTest::newRow("TL") << ",0.00 TL;-,0.00 TL" << 1500.0 << "1.500,00 TL";
        QTest::newRow("TL eksi") << ",0.00 TL;-,0.00 TL" << -1500.0 << "-1.500,00 TL";
        QTest::newRow("euro") << ",0.00 €;-,0.00 €" << 10.0 << "10,00 €";
        // With # in place of 0 every digit is optional, so zero gives empty text and 1234.5 keeps
        // only "1.234,5".
        QTest::newRow("toplam sıfır boş") << "#,###.##" << 0.0 << "";
        QTest::newRow("toplam kısa kesir") << "#,###.##" << 1234.5 << "1.234,5";
        QTest::newRow("toplam yuvarlar") << "#,###.##" << 1234.567 << "1.234,57";
        QTest::newRow("toplam tam") << "#,###.##" << 1234.0 << "1.234";
        QTest::newRow("kur") << "##.0000" << 36.5 << "36,5000";
        QTest::newRow("üç basamak") << ",0.000;-,0.000" << 2.5 << "2,500";
        QTest::newRow("gruplu tam") << "#,##0." << 1234.0 << "1.234";
        // The third section is used for an exact zero. The negative section puts its own
        // parentheses around the absolute value.
        QTest::newRow("sıfır bölümü") << "0.00;(0.00);Yok" << 0.0 << "Yok";
        QTest::newRow("parantezli eksi") << "0.00;(0.00);Yok" << -2.0 << "(2,00)";
        // With no mask the value is shown in its shortest form, with a decimal comma.
        QTest::newRow("maskesiz") << "" << 12.5 << "12,5";
        QTest::newRow("tırnaklı metin") << "\"Adet: \"0" << 7.0 << "Adet: 7";
    }
    void maske()
    {
        QFETCH(QString, maske);
        QFETCH(double, deger);
        QFETCH(QString, beklenen);
        QCOMPARE(SayiBicimi(maske).bicimle(deger), beklenen);
    }

    // Exact decimals round half away from zero on their digits, not on a binary fraction.
    void ondalikKesin_data()
    {
        // The value is tamsayi ÷ 10^olcek. For example, 1005 with scale 3 is 1.005.
        QTest::addColumn<qlonglong>("tamsayi");
        QTest::addColumn<int>("olcek");
        QTest::addColumn<QString>("beklenen");
        // 1.005 as a double lies slightly below 1.005. Rounding the digits themselves gives 1,01
        // where the double would give 1,00.
        QTest::newRow("1.005") << 1005LL << 3 << "1,01";
        QTest::newRow("-1.005") << -1005LL << 3 << "-1,01";
        QTest::newRow("1.004") << 1004LL << 3 << "1,00";
        // Eighteen digits are more than a double holds exactly, yet every digit comes back.
        QTest::newRow("18 basamak") << 123456789012345678LL << 2 << "1.234.567.890.123.456,78";
        // A scale of 0 still gets the two fraction digits the mask asks for.
        QTest::newRow("tam sayı") << 42LL << 0 << "42,00";
        // 0.995 rounds up and the carry reaches the integer part, giving 1,00.
        QTest::newRow("0.995") << 995LL << 3 << "1,00";
    }
    void ondalikKesin()
    {
        QFETCH(qlonglong, tamsayi);
        QFETCH(int, olcek);
        QFETCH(QString, beklenen);
        QCOMPARE(SayiBicimi(QStringLiteral(",0.00;-,0.00")).bicimleOndalik(tamsayi, olcek), beklenen);
    }

    void excelBicimi_data()
    {
        QTest::addColumn<QString>("maske");
        QTest::addColumn<QString>("beklenen");
        // A leading comma becomes #,##0. The minus sign and any trailing text are wrapped in
        // quotes as literal text.
        QTest::newRow("para") << ",0.00;-,0.00" << "#,##0.00;\"-\"#,##0.00";
        QTest::newRow("TL") << ",0.00 TL;-,0.00 TL" << "#,##0.00\" TL\";\"-\"#,##0.00\" TL\"";
        QTest::newRow("adet") << ",0.;-,0." << "#,##0;\"-\"#,##0";
        // The optional fraction digits of the total mask become a fixed two places in the
        // spreadsheet format.
        QTest::newRow("toplam") << "#,###.##" << "#,##0.00";
    }
    void excelBicimi()
    {
        QFETCH(QString, maske);
        QFETCH(QString, beklenen);
        QCOMPARE(SayiBicimi(maske).excelBicimi(), beklenen);
    }

    void ondalikCozumu_data()
    {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<bool>("gecerli");
        QTest::addColumn<qlonglong>("tamsayi");
        QTest::addColumn<int>("olcek");
        QTest::newRow("para") << "12.50" << true << 1250LL << 2;
        QTest::newRow("eksi kesir") << "-0.05" << true << -5LL << 2;
        // The scale is the number of digits after the point. A trailing point gives scale 0, and
        // "0.0000" keeps scale 4.
        QTest::newRow("nokta sonda") << "123." << true << 123LL << 0;
        QTest::newRow("sıfır") << "0.0000" << true << 0LL << 4;
        QTest::newRow("harf") << "abc" << false << 0LL << 0;
        QTest::newRow("üslü") << "1e5" << false << 0LL << 0;
        QTest::newRow("boş") << "" << false << 0LL << 0;
        // Twenty-two integer digits exceed the range of qint64, so the text is refused rather than
        // wrapped around.
        QTest::newRow("çok uzun tam kısım") << "1234567890123456789012" << false << 0LL << 0;
    }
    void ondalikCozumu()
    {
        QFETCH(QString, metin);
        QFETCH(bool, gecerli);
        QFETCH(qlonglong, tamsayi);
        QFETCH(int, olcek);
        // Both outputs start at −1 and are compared only when parsing succeeds.
        qint64 m = -1;
        int bulunanOlcek = -1;
        QCOMPARE(ondalikCoz(metin, m, bulunanOlcek), gecerli);
        if (gecerli) {
            QCOMPARE(m, tamsayi);
            QCOMPARE(bulunanOlcek, olcek);
        }
    }

    // Values of any size come back unchanged while the array widens under them.
    void paketliTamsayilarGenisler()
    {
        PaketliTamsayilar p;
        const QList<qint64> degerler = {1, -1, 127, 300, -40000, 70000, 5000000000LL, -9000000000000000000LL, 2};
        for (qint64 d : degerler)
            p.ekle(d);
        // The widest value stored, −9·10^18, needs 8 bytes, so that is the final width.
        QCOMPARE(p.genislik(), 8);
        for (int i = 0; i < degerler.size(); ++i)
            QCOMPARE(p.al(static_cast<std::size_t>(i)), degerler.at(i));
        // Overwriting the first element with 2^40 leaves the last element, 2, untouched.
        p.ayarla(0, 1LL << 40);
        QCOMPARE(p.al(0), 1LL << 40);
        QCOMPARE(p.al(8), 2LL);
    }

    // A text column leaves its dictionary past a few thousand distinct values; every value,
    // repeated ones and nulls included, reads back the same.
    void metinSutunuSozluktenBlogaGecer()
    {
        // One text value in three is distinct, giving 3000 distinct "Şanzıman" values beside the
        // repeated "Fren".
        AlanDeposu d(AlanTuru::Metin);
        QStringList beklenen;
        for (int i = 0; i < 9000; ++i) {
            const QString s = i % 3 == 0 ? QStringLiteral("Şanzıman %1").arg(i) : QStringLiteral("Fren");
            // Row 7000 would hold "Fren". It gets a null instead, which reads back as empty text
            // and an invalid value.
            if (i == 7000) {
                d.ekle(QVariant());
                beklenen << QString();
                continue;
            }
            d.ekle(s);
            beklenen << s;
        }
        QCOMPARE(d.boyut(), std::size_t(9000));
        for (int i = 0; i < beklenen.size(); ++i)
            QCOMPARE(d.metin(static_cast<std::size_t>(i)), beklenen.at(i));
        QVERIFY(d.bos(7000));
        QVERIFY(!d.bos(6999));
        QVERIFY(!d.deger(7000).isValid());
    }

    void ondalikSutunuKesinKalir()
    {
        AlanDeposu d(AlanTuru::Ondalik);
        d.ekle(QVariant());   // a null in the very first row
        d.ekle(QStringLiteral("0.10"));
        d.ekle(QStringLiteral("-1234.5600"));
        d.ekle(QVariant());
        // A double is accepted too, and sayi returns it as 1.5.
        d.ekle(1.5);   // a float column's double
        QVERIFY(d.bos(0));
        QCOMPARE(d.deger(1).toString(), QStringLiteral("0.10"));
        // The text form keeps its trailing zeros, while sayi gives the plain number −1234.56.
        QCOMPARE(d.deger(2).toString(), QStringLiteral("-1234.5600"));
        QVERIFY(!d.bos(2));
        QVERIFY(d.bos(3));
        QCOMPARE(d.sayi(4), 1.5);
        QCOMPARE(d.sayi(2), -1234.56);
    }
};

QTEST_GUILESS_MAIN(TstGridBicim)
#include "tst_grid_bicim.moc"
