// The arithmetic and the decisions of the account statement and the invoice detail, without a
// database: amounts in kuruş, the balance under the statement, the double click on a
// movement, the first discount's scale, the invoice's totals and words, the web addresses.
#include "config/WebAdresi.h"
#include "finance/CariHesapIslemi.h"
#include "finance/FaturaIslemi.h"

#include <QUrlQuery>
#include <QtTest>

// Tests the database-free helpers behind the account statement and the invoice detail: kuruş
// conversion, balance caption and text, the action for a double click on a movement, URL building
// and checking, invoice direction, the first discount's scale, invoice totals in words, and cargo
// tracking numbers. Each `_data` slot fills a table of rows, and QtTest runs the slot of the same
// name once per row, fetching the columns by name and type. The only shared state is the URL
// opener hook, which `webAdresleri` installs and then removes.
class TstCariHesapIslemi : public QObject {
    Q_OBJECT
private slots:
    void kurus_data()
    {
        QTest::addColumn<QVariant>("tutar");
        QTest::addColumn<qlonglong>("kurus");
        QTest::newRow("decimal text") << QVariant(QStringLiteral("1234.50")) << 123450LL;
        QTest::newRow("negative") << QVariant(QStringLiteral("-0.07")) << -7LL;
        // 10.0050 is 1000.50 kuruş, and the exact half rounds up to 1001.
        QTest::newRow("four decimals, half up") << QVariant(QStringLiteral("10.0050")) << 1001LL;
        // Ties round away from zero: -1000.5 kuruş becomes -1001, not -1000.
        QTest::newRow("half away from zero below 0") << QVariant(QStringLiteral("-10.005")) << -1001LL;
        // This is 1234.4999 kuruş, so it rounds down; the row shows the digits are not rounded one
        // place at a time.
        QTest::newRow("just under half") << QVariant(QStringLiteral("12.344999")) << 1234LL;
        QTest::newRow("whole") << QVariant(QStringLiteral("42")) << 4200LL;
        // 0.1 + 0.2 as a double is slightly above 0.3, yet it must still give exactly 30.
        QTest::newRow("binary float") << QVariant(0.1 + 0.2) << 30LL;
        // A null variant and an empty string both yield 0 rather than failing.
        QTest::newRow("null") << QVariant() << 0LL;
        QTest::newRow("empty") << QVariant(QString()) << 0LL;
    }
    void kurus()
    {
        QFETCH(QVariant, tutar);
        QFETCH(qlonglong, kurus);
        QCOMPARE(kurusDegeri(tutar), kurus);
    }

    // The balance under the statement and its caption.
    void bakiye_data()
    {
        QTest::addColumn<qlonglong>("borc");
        QTest::addColumn<qlonglong>("alacak");
        QTest::addColumn<QString>("baslik");
        QTest::addColumn<QString>("metin");
        // 1234567 - 234567 = 1000000 kuruş, printed with dot thousands and a comma decimal as
        // "10.000,00".
        QTest::newRow("debit balance") << 1234567LL << 234567LL << "Borç Bakiye" << "10.000,00";
        // A zero difference takes the credit caption, not the debit one.
        QTest::newRow("even: a credit balance of 0") << 5000LL << 5000LL << "Alacak Bakiye" << "0,00";
        // 100 - 5125 = -5025 kuruş; the caption carries the sign, so the amount prints as positive
        // 50,25.
        QTest::newRow("credit balance shows positive") << 100LL << 5125LL << "Alacak Bakiye" << "50,25";
        // A single kuruş of surplus debit is enough for the debit caption.
        QTest::newRow("one kuruş of debt") << 100001LL << 100000LL << "Borç Bakiye" << "0,01";
        QTest::newRow("nothing") << 0LL << 0LL << "Alacak Bakiye" << "0,00";
    }
    void bakiye()
    {
        QFETCH(qlonglong, borc);
        QFETCH(qlonglong, alacak);
        QFETCH(QString, baslik);
        QFETCH(QString, metin);
        const CariBakiye b = bakiyeHesapla(borc, alacak);
        QCOMPARE(b.baslik, baslik);
        QCOMPARE(paraMetni(b.tutar), metin);
        // The printed balance is signed: debit minus credit.
        QCOMPARE(ondalikTutar(borc - alacak).toDouble(), (borc - alacak) / 100.0);
    }

    void cekSenetUyarisi()
    {
        // The expected text is compared character for character, including its double space and
        // trailing space.
        QCOMPARE(cekSenetUyariMetni(QStringLiteral("Çek")),
                 QStringLiteral("Ödemesi gelen Çek Bulunmaktadır. Senet-Çek bilgilerinize  Finans – Beklemedeki evrak "
                                "listesi bölümünden ulaşabilirsiniz "));
    }

    // A double click on a movement: which column, which row, what opens.
    void ciftTiklama_data()
    {
        QTest::addColumn<int>("kolon");
        QTest::addColumn<QString>("ebelge");
        QTest::addColumn<QString>("kargo");
        QTest::addColumn<QString>("kargoAdresi");
        QTest::addColumn<QString>("tur");
        QTest::addColumn<int>("eylem");
        QTest::addColumn<QString>("adres");
        // The enum values are cast to int because the data columns are declared as int.
        const int eb = int(HareketKolonu::EBelge), kr = int(HareketKolonu::Kargo), dg = int(HareketKolonu::Diger);
        const QString takip = QStringLiteral("https://kargo.example/t?txtSiparisNo=1&musterino=2");
        // The address is built from the base, the customer id 14 and the row's uuid and type set
        // below.
        QTest::newRow("e-document") << eb << "Getir" << "" << "" << "B" << int(HareketEylemi::WebSayfasi)
                                    << "https://ebelge.example/home/index?MusteriId=14&uuid=u-1&Tip=EFATURA";
        // An empty e-document cell gives no action, even though the row has a uuid.
        QTest::newRow("e-document cell without one") << eb << "" << "" << "" << "B" << int(HareketEylemi::Yok) << "";
        QTest::newRow("tracking") << kr << "" << "Getir" << takip << "B" << int(HareketEylemi::WebSayfasi) << takip;
        // An empty cargo cell gives no action, even though the tracking address is set.
        QTest::newRow("tracking cell without one") << kr << "Getir" << "" << takip << "B" << int(HareketEylemi::Yok) << "";
        // Outside the two link columns, the row's kind decides: "B" and "C" open the invoice
        // whatever the link cells hold, while "E" and "A" open nothing.
        QTest::newRow("sales invoice") << dg << "Getir" << "Getir" << takip << "B" << int(HareketEylemi::Fatura) << "";
        QTest::newRow("return invoice") << dg << "" << "" << "" << "C" << int(HareketEylemi::Fatura) << "";
        QTest::newRow("payment") << dg << "" << "" << "" << "E" << int(HareketEylemi::Yok) << "";
        QTest::newRow("carried over") << dg << "" << "" << "" << "A" << int(HareketEylemi::Yok) << "";
    }
    void ciftTiklama()
    {
        QFETCH(int, kolon);
        QFETCH(QString, ebelge);
        QFETCH(QString, kargo);
        QFETCH(QString, kargoAdresi);
        QFETCH(QString, tur);
        QFETCH(int, eylem);
        QFETCH(QString, adres);
        HareketSatiri s;
        s.ebelge = ebelge;
        s.kargo = kargo;
        s.kargoAdresi = kargoAdresi;
        // A fixed uuid and type make the e-document address predictable for the first row.
        s.uuid = QStringLiteral("u-1");
        s.tip = QStringLiteral("EFATURA");
        s.hareketTuru = tur;
        s.belgeNo = QStringLiteral("F00000000000042");
        s.tarih = QDate(2026, 3, 4);
        const HareketEylemi e = hareketEylemi(HareketKolonu(kolon), s, QStringLiteral("https://ebelge.example"),
                                              QStringLiteral("14"));
        QCOMPARE(int(e.tur), eylem);
        // For actions without an address, the empty URL encodes to an empty string.
        QCOMPARE(e.adres.toString(QUrl::FullyEncoded), adres);
        // Invoice number and date are checked only when the invoice is the chosen action.
        if (e.tur == HareketEylemi::Fatura) {
            QCOMPARE(e.faturaNo, QStringLiteral("F00000000000042"));
            QCOMPARE(e.tarih, QDate(2026, 3, 4));
        }
    }

    // Addresses open only for http and https; query values cannot add keys of their own.
    void webAdresleri()
    {
        QVERIFY(webAdresiGecerli(QUrl(QStringLiteral("https://a.example/x"))));
        QVERIFY(webAdresiGecerli(QUrl(QStringLiteral("HTTP://a.example"))));
        // These cover a non-web scheme, a script scheme, ftp, a host-less URL, an empty URL and a
        // relative one.
        for (const char *kotu : {"file:///etc/passwd", "javascript:alert(1)", "ftp://a.example/", "https://", "", "a.example/x"})
            QVERIFY2(!webAdresiGecerli(QUrl(QString::fromLatin1(kotu))), kotu);
        QList<QUrl> acilan;
        // The hook replaces the real opener and records every URL passed through instead of
        // opening it.
        webAciciKur([&](const QUrl &u) { acilan << u; return true; });
        // The rejected address never reaches the hook, which is why only one URL is recorded.
        QVERIFY(!webAdresiAc(QUrl(QStringLiteral("file:///etc/passwd"))));
        QVERIFY(webAdresiAc(QUrl(QStringLiteral("https://a.example/"))));
        // Clearing the hook stops it from outliving `acilan`, which the lambda captures by
        // reference.
        webAciciKur({});
        QCOMPARE(acilan.size(), 1);

        // The value mixes a space, `&`, `=`, `+`, `%`, a non-ASCII letter and `#`, all of which
        // must survive as one uuid value.
        const QString deger = QStringLiteral("a b&Tip=X+1%2ğ#");
        const QUrl u = eBelgeAdresi(QStringLiteral("https://ebelge.example/arsiv/"), QStringLiteral("14"), deger,
                                    QStringLiteral("EARSIV"));
        // "home/index" is appended to the base path, keeping its "/arsiv/" directory.
        QCOMPARE(u.path(), QStringLiteral("/arsiv/home/index"));
        const QUrlQuery q(u);
        QCOMPARE(q.queryItemValue(QStringLiteral("uuid"), QUrl::FullyDecoded), deger);
        // A "Tip=" inside the uuid value must not add a second Tip item.
        QCOMPARE(q.allQueryItemValues(QStringLiteral("Tip"), QUrl::FullyDecoded), QStringList{QStringLiteral("EARSIV")});
        // A non-web base and an empty base both give an invalid URL instead of one to open.
        QVERIFY(!eBelgeAdresi(QStringLiteral("file:///tmp"), QStringLiteral("14"), QStringLiteral("u"), QStringLiteral("t")).isValid());
        QVERIFY(!eBelgeAdresi(QString(), QStringLiteral("14"), QStringLiteral("u"), QStringLiteral("t")).isValid());
    }

    void faturaYonleri_data()
    {
        QTest::addColumn<QString>("ftirsip");
        QTest::addColumn<QString>("gc");
        QTest::addColumn<QString>("bg");
        QTest::newRow("1 sales invoice") << "1" << "C" << "F";
        QTest::newRow("2 purchase or return invoice") << "2" << "G" << "F";
        QTest::newRow("3 sales delivery note") << "3" << "C" << "I";
        QTest::newRow("4 purchase delivery note") << "4" << "G" << "I";
        QTest::newRow("order") << "6" << "" << "";
        QTest::newRow("empty") << "" << "" << "";
    }
    void faturaYonleri()
    {
        QFETCH(QString, ftirsip);
        QFETCH(QString, gc);
        QFETCH(QString, bg);
        const FaturaYonu y = faturaYonu(ftirsip);
        QCOMPARE(y.gcKod, gc);
        QCOMPARE(y.bgTip, bg);
    }

    // The ERP keeps the first discount divided by 100 000.
    void birinciIskonto_data()
    {
        QTest::addColumn<QVariant>("satisk");
        QTest::addColumn<QString>("isk1");
        // 0.00025 × 100000 = 25; the stored twelve decimals move five places, leaving
        // "25.0000000".
        QTest::newRow("25 %") << QVariant(QStringLiteral("0.000250000000")) << "25.0000000";
        QTest::newRow("12.5 %") << QVariant(QStringLiteral("0.000125")) << "12.5";
        // 0.5 × 100000 = 50000, with no fractional digits left to show.
        QTest::newRow("stored 0.5") << QVariant(QStringLiteral("0.5")) << "50000";
        QTest::newRow("none") << QVariant(QStringLiteral("0.000000000000")) << "0.0000000";
        // A null discount gives an empty string, not "0".
        QTest::newRow("null") << QVariant() << "";
    }
    void birinciIskonto()
    {
        QFETCH(QVariant, satisk);
        QFETCH(QString, isk1);
        QCOMPARE(::birinciIskonto(satisk), isk1);
    }

    // "Ara Toplam" and the total in words of the printed copy.
    void faturaToplamlari_data()
    {
        QTest::addColumn<QString>("genel");
        QTest::addColumn<QString>("kdv");
        QTest::addColumn<QString>("ara");
        QTest::addColumn<QString>("yazi");
        // 3510.60 - 585.10 = 2925.50; the words are built only from the grand total, with lira
        // before ".TL" and kuruş before ".KR".
        QTest::newRow("with kuruş") << "3510.60" << "585.10" << "2.925,50" << "YALNIZ : ÜÇBİNBEŞYÜZON.TL / ALTMIŞ.KR ";
        // Zero kuruş leaves nothing between "/ " and ".KR".
        QTest::newRow("round") << "1180.00" << "180.00" << "1.000,00" << "YALNIZ : BİNYÜZSEKSEN.TL / .KR ";
        // A thousands group of one is written as "BİN" alone, without a "BİR" in front.
        QTest::newRow("thousands group of one") << "1001.01" << "0.00" << "1.001,01" << "YALNIZ : BİNBİR.TL / BİR.KR ";
        QTest::newRow("millions") << "2345678.99" << "390946.50" << "1.954.732,49"
                                  << "YALNIZ : İKİMİLYONÜÇYÜZKIRKBEŞBİNALTIYÜZYETMİŞSEKİZ.TL / DOKSANDOKUZ.KR ";
        // Zero lira leaves nothing before ".TL".
        QTest::newRow("kuruş only") << "0.07" << "0.01" << "0,06" << "YALNIZ : .TL / YEDİ.KR ";
    }
    void faturaToplamlari()
    {
        QFETCH(QString, genel);
        QFETCH(QString, kdv);
        QFETCH(QString, ara);
        QFETCH(QString, yazi);
        QCOMPARE(paraMetni(araToplam(genel, kdv)), ara);
        QCOMPARE(yaziIle(genel), yazi);
    }

    void kargoTakibi_data()
    {
        QTest::addColumn<QString>("numara");
        QTest::addColumn<QString>("takip");
        // Four- and six-character numbers come back unchanged.
        QTest::newRow("four characters") << "1234" << "1234";
        QTest::newRow("six") << "ABC123" << "ABC123";
        // Of the sixteen characters, only the last six are kept.
        QTest::newRow("sixteen") << "ABCDEFGHIJ123456" << "123456";
        QTest::newRow("empty") << "" << "";
    }
    void kargoTakibi()
    {
        QFETCH(QString, numara);
        QFETCH(QString, takip);
        QCOMPARE(kargoTakipNo(numara), takip);
        // The base already has "dil=tr"; the two new items are added to it, and the space in "77
        // 01" must survive decoding.
        const QUrl u = kargoTakipAdresi(QStringLiteral("https://kargo.example/takip?dil=tr"), takip, QStringLiteral("77 01"));
        const QUrlQuery q(u);
        QCOMPARE(q.queryItemValue(QStringLiteral("txtSiparisNo"), QUrl::FullyDecoded), takip);
        QCOMPARE(q.queryItemValue(QStringLiteral("musterino"), QUrl::FullyDecoded), QStringLiteral("77 01"));
        QCOMPARE(q.queryItemValue(QStringLiteral("dil")), QStringLiteral("tr"));
        // A script-scheme base yields an invalid URL.
        QVERIFY(!kargoTakipAdresi(QStringLiteral("javascript:alert(1)"), takip, QString()).isValid());
    }
};

// Runs the tests with a core application only, so no window system is needed.
QTEST_GUILESS_MAIN(TstCariHesapIslemi)
#include "tst_cari_hesap_islemi.moc"
