// The product search without its window: the right to search, the criteria check, the
// fourteen parameters per company variant, the not-found message, the log description, the
// history behind "<", and the hint texts of the results.
#include "catalog/AramaDeposu.h"
#include "catalog/AramaIpuclari.h"
#include "catalog/AramaIslemi.h"

#include <QtTest>

// Checks the product-search helpers without any window by running data-driven Qt tests. Each slot
// pairs a _data table of inputs and expected outputs with a body that fetches one row and compares
// the helper's result against a named column. The fixtures bos and kategorili build criteria
// objects. parametreMetni flattens the bound parameters into one pipe-joined string, so a whole
// parameter set is checked by a single comparison. The slots share no state, and the history test
// builds its own AramaGecmisi. The two metatype declarations let AramaKriterleri and AramaVaryanti
// travel in QTest data columns.
Q_DECLARE_METATYPE(AramaKriterleri)
Q_DECLARE_METATYPE(AramaVaryanti)

namespace {

// Default-constructed criteria. The "nothing" row expects kriterVar to reject them, so every
// default must count as no criterion.
AramaKriterleri bos() { return AramaKriterleri(); }

// The parameters in call order, "|"-separated; booleans as 0/1.
QString parametreMetni(const AramaParametreleri &p)
{
    QStringList l;
    // Walks the bindings in bound order, so moving a parameter in AramaParametreleri shifts every
    // expected string below. Booleans go through toBool and QString::number to give "1"/"0",
    // because QVariant would otherwise render them as "true"/"false".
    for (const auto &b : p.baglamalar())
        l << (b.deger.typeId() == QMetaType::Bool ? QString::number(b.deger.toBool()) : b.deger.toString());
    return l.join(QLatin1Char('|'));
}

// Fixture with all three category levels chosen, each carrying index, value and shown text
// separately. The parameters read the values, with "12" sent as "12%", while the log description
// reads the texts Fren, Balata and Binek.
AramaKriterleri kategorili()
{
    AramaKriterleri k;
    // A nonzero index. Index 0 is the blank entry: the rows below expect it to send ANAGRUP empty
    // and not to count as a criterion.
    k.anaIndeks = 2;
    k.anaDeger = QStringLiteral("12");
    k.anaMetin = QStringLiteral("Fren");
    k.alt1Indeks = 0;
    k.alt1Deger = QStringLiteral("12.5.");
    k.alt1Metin = QStringLiteral("Balata");
    k.alt2Indeks = 1;
    k.alt2Deger = QStringLiteral("Binek");
    k.alt2Metin = QStringLiteral("Binek");
    return k;
}

} // namespace

// Run through QTEST_APPLESS_MAIN, so no application object exists; every helper here is called
// statically.
class TstAramaIslemi : public QObject {
    Q_OBJECT

private slots:
    // A customer ("H") may search only with the aramayapsin flag, while a representative ("E") is
    // allowed even without it.
    void yetki_data()
    {
        QTest::addColumn<QString>("plasiyermi");
        QTest::addColumn<bool>("aramayapsin");
        QTest::addColumn<bool>("izin");
        QTest::newRow("customer with the right") << "H" << true << true;
        QTest::newRow("customer without the right") << "H" << false << false;
        QTest::newRow("representative without the right") << "E" << false << true;
    }
    void yetki()
    {
        QFETCH(QString, plasiyermi);
        QFETCH(bool, aramayapsin);
        QTEST(AramaIslemi::yetkiVar(plasiyermi, aramayapsin), "izin");
    }

    // Each criterion alone counts; nothing set does not.
    void kriter_data()
    {
        QTest::addColumn<AramaKriterleri>("k");
        QTest::addColumn<bool>("var");
        QTest::newRow("nothing") << bos() << false;
        // Starts from defaults and applies one setter, so each row isolates exactly one field.
        auto tek = [](auto ayar) {
            AramaKriterleri k;
            ayar(k);
            return k;
        };
        QTest::newRow("quick search") << tek([](AramaKriterleri &k) { k.hizliArama = "X"; }) << true;
        QTest::newRow("main category text") << tek([](AramaKriterleri &k) { k.anaMetin = "Fren"; }) << true;
        // anaIndeks 0 alone does not count, whereas durumIndeks 0 below does. Since bos() counts
        // as nothing, the default durumIndeks cannot be 0.
        QTest::newRow("blank main category") << tek([](AramaKriterleri &k) { k.anaIndeks = 0; }) << false;
        QTest::newRow("sub-category") << tek([](AramaKriterleri &k) { k.alt1Metin = "Disk"; }) << true;
        QTest::newRow("sub-category 2") << tek([](AramaKriterleri &k) { k.alt2Metin = "Binek"; }) << true;
        QTest::newRow("supplier") << tek([](AramaKriterleri &k) { k.tedarikci = "ANKA"; }) << true;
        QTest::newRow("vehicle model") << tek([](AramaKriterleri &k) { k.aracModel = "Clio"; }) << true;
        QTest::newRow("vehicle brand") << tek([](AramaKriterleri &k) { k.aracMarka = "FIAT"; }) << true;
        QTest::newRow("group code") << tek([](AramaKriterleri &k) { k.grupKodu = "E"; }) << true;
        QTest::newRow("producer code") << tek([](AramaKriterleri &k) { k.orjinalKodu = "BP"; }) << true;
        QTest::newRow("equivalents") << tek([](AramaKriterleri &k) { k.muadil = "7"; }) << true;
        QTest::newRow("complementary") << tek([](AramaKriterleri &k) { k.tamamlayici = " ('A')"; }) << true;
        QTest::newRow("blank stock state") << tek([](AramaKriterleri &k) { k.durumIndeks = 0; }) << true;
        QTest::newRow("campaign") << tek([](AramaKriterleri &k) { k.kampanya = true; }) << true;
        QTest::newRow("new") << tek([](AramaKriterleri &k) { k.yeni = true; }) << true;
        QTest::newRow("spare") << tek([](AramaKriterleri &k) { k.ldYedek = true; }) << true;
    }
    void kriter()
    {
        QFETCH(AramaKriterleri, k);
        QTEST(AramaIslemi::kriterVar(k), "var");
    }

    // criteria × variant → METIN|MARKA|CARIKOD|ANAGRUP|ALTGRUP1|ALTGRUP2|ARACMARKA|ARACMODEL|
    // MUADIL|TAMAMLAYICI|STOKDURUM|KMP|YENI|ISPLASIYER
    void parametreler_data()
    {
        QTest::addColumn<AramaKriterleri>("k");
        QTest::addColumn<AramaVaryanti>("varyant");
        QTest::addColumn<bool>("plasiyer");
        QTest::addColumn<QString>("beklenen");
        AramaKriterleri sadeceKmp;
        sadeceKmp.kampanya = true;
        // CARIKOD always carries the customer code passed in (A001) and KMP becomes 1. YENI and
        // ISPLASIYER stay 0, and every text slot stays empty.
        QTest::newRow("campaign only") << sadeceKmp << AramaVaryanti::Standart << false
                                       << "||A001|||||||||1|0|0";
        AramaKriterleri hepsi = kategorili();
        hepsi.hizliArama = QStringLiteral("FİLTRE");
        hepsi.tedarikci = QStringLiteral("ANKA");
        hepsi.aracMarka = QStringLiteral("RENAULT");
        hepsi.aracModel = QStringLiteral("Clio");
        hepsi.muadil = QStringLiteral("7");
        hepsi.tamamlayici = QStringLiteral(" ('A')");
        hepsi.durumIndeks = 3;
        hepsi.durumDegeri = QStringLiteral("S3");
        hepsi.yeni = true;
        // With plasiyer true, ISPLASIYER is 1. ANAGRUP gets the main value with "%" appended,
        // while ALTGRUP1 and ALTGRUP2 get their values bare. STOKDURUM takes durumDegeri, not the
        // index.
        QTest::newRow("everything, representative")
            << hepsi << AramaVaryanti::Standart << true
            << "FİLTRE|ANKA|A001|12%|12.5.|Binek|RENAULT|Clio|7| ('A')|S3|0|1|1";
        AramaKriterleri bosKategori;
        bosKategori.anaIndeks = 0;
        bosKategori.durumIndeks = 0;
        bosKategori.durumDegeri = QStringLiteral(" ");
        // The blank main category sends ANAGRUP empty. The blank state still passes its value
        // through, here a single space.
        QTest::newRow("blank main category and blank state")
            << bosKategori << AramaVaryanti::Standart << false << "||A001|||||||| |0|0|0";

        AramaKriterleri yedek = kategorili();
        yedek.ldYedek = true;
        yedek.grupKodu = QStringLiteral("E");
        yedek.orjinalKodu = QStringLiteral("BP");
        // Under Standart, grupKodu, orjinalKodu and ldYedek leave all fourteen parameters
        // unchanged.
        QTest::newRow("standard ignores the spare box and codes")
            << yedek << AramaVaryanti::Standart << false << "||A001|12%|12.5.|Binek||||||0|0|0";
        // Variant A: ALTGRUP2 becomes "E" while ALTGRUP1 keeps its category value.
        QTest::newRow("A: spare box → ALTGRUP2 E") << yedek << AramaVaryanti::A << false
                                                   << "||A001|12%|12.5.|E||||||0|0|0";
        // Variant B with both the spare box and the group code: ALTGRUP1 and ALTGRUP2 both become
        // "E".
        QTest::newRow("B: spare box and group code") << yedek << AramaVaryanti::B << false
                                                     << "||A001|12%|E|E||||||0|0|0";
        AramaKriterleri sadeceGrup = kategorili();
        sadeceGrup.grupKodu = QStringLiteral("E");
        // Variant B with the group code alone changes only ALTGRUP2, giving the same result as A
        // with the spare box.
        QTest::newRow("B: group code only") << sadeceGrup << AramaVaryanti::B << false
                                            << "||A001|12%|12.5.|E||||||0|0|0";
        // Variant C: ANAGRUP takes orjinalKodu ("BP", without a "%" suffix), ALTGRUP1 takes
        // grupKodu, and ALTGRUP2 keeps its category.
        QTest::newRow("C: codes replace the categories") << yedek << AramaVaryanti::C << false
                                                         << "||A001|BP|E|Binek||||||0|0|0";
        // With both codes empty, variant C sends the first two categories empty rather than
        // falling back to the category values.
        QTest::newRow("C: empty codes send empty categories") << kategorili() << AramaVaryanti::C << false
                                                              << "||A001|||Binek||||||0|0|0";
    }
    void parametreler()
    {
        QFETCH(AramaKriterleri, k);
        QFETCH(AramaVaryanti, varyant);
        QFETCH(bool, plasiyer);
        QTEST(parametreMetni(AramaIslemi::parametreler(k, varyant, QStringLiteral("A001"), plasiyer)), "beklenen");
    }

    // Variant letters match without regard to case ("b" gives B), and empty or unknown letters
    // give Standart. The SQL check pins the named placeholders to the same fourteen names, in the
    // same order, as the parameter strings above.
    void varyantlar()
    {
        QCOMPARE(aramaVaryantiCoz(QStringLiteral("")), AramaVaryanti::Standart);
        QCOMPARE(aramaVaryantiCoz(QStringLiteral("b")), AramaVaryanti::B);
        QCOMPARE(aramaVaryantiCoz(QStringLiteral("C")), AramaVaryanti::C);
        QCOMPARE(aramaVaryantiCoz(QStringLiteral("X")), AramaVaryanti::Standart);
        QCOMPARE(AramaDeposu::listeSql(QStringLiteral("ap_ListeNew")),
                 QStringLiteral("EXEC ap_ListeNew :METIN,:MARKA,:CARIKOD,:ANAGRUP,:ALTGRUP1,:ALTGRUP2,:ARACMARKA,"
                                ":ARACMODEL,:MUADIL,:TAMAMLAYICI,:STOKDURUM,:KMP,:YENI,:ISPLASIYER"));
    }

    void bulunamadi_data()
    {
        QTest::addColumn<AramaKriterleri>("k");
        QTest::addColumn<QString>("mesaj");
        AramaKriterleri k;
        k.tedarikci = QStringLiteral("ABC");
        k.hizliArama = QStringLiteral("FILTRE");
        // Expected texts keep their double spaces and trailing space exactly. Parts come in the
        // order supplier, campaign, new, quick text, then the closing phrase.
        QTest::newRow("supplier and text") << k << "ABC Markalı  FILTRE aramalı  ürün bulunamadı.. ";
        AramaKriterleri kmp;
        kmp.kampanya = true;
        QTest::newRow("campaign only") << kmp << " Kampanyalı  ürün bulunamadı.. ";
        AramaKriterleri hepsi = k;
        hepsi.kampanya = hepsi.yeni = true;
        QTest::newRow("all parts in order") << hepsi << "ABC Markalı  Kampanyalı  Yeni  FILTRE aramalı  ürün bulunamadı.. ";
        AramaKriterleri sessiz = kategorili();
        sessiz.durumIndeks = 2;
        sessiz.aracMarka = QStringLiteral("FIAT");
        // Category, state and vehicle criteria add no part, so with none of the four message parts
        // set the result is empty.
        QTest::newRow("category, state, vehicle: silent") << sessiz << "";
    }
    void bulunamadi()
    {
        QFETCH(AramaKriterleri, k);
        QTEST(AramaIslemi::bulunamadiMesaji(k), "mesaj");
    }

    // The note beside the row count when the row limit cut the result.
    void sinirMesaji_data()
    {
        QTest::addColumn<int>("gosterilen");
        QTest::addColumn<int>("toplam");
        QTest::addColumn<QString>("mesaj");
        // Counts use a dot as thousands separator, e.g. 1250 shown as "1.250".
        QTest::newRow("cut") << 500 << 850 << "850 ürünün ilk 500 tanesi gösteriliyor, aramayı daraltın";
        QTest::newRow("thousands") << 1000 << 1250 << "1.250 ürünün ilk 1.000 tanesi gösteriliyor, aramayı daraltın";
        QTest::newRow("at the counting ceiling") << 500 << 1000
                                                 << "1.000 ürünün ilk 500 tanesi gösteriliyor, aramayı daraltın";
        // A total of exactly 1000 prints plainly, while 1001 gets the "En az" prefix. An equal
        // shown and total, including 0 and 0, give no note.
        QTest::newRow("beyond the counting ceiling")
            << 500 << 1001 << "En az 1.001 ürünün ilk 500 tanesi gösteriliyor, aramayı daraltın";
        QTest::newRow("all shown") << 500 << 500 << "";
        QTest::newRow("fewer than the limit") << 37 << 37 << "";
        QTest::newRow("nothing found") << 0 << 0 << "";
    }
    void sinirMesaji()
    {
        QFETCH(int, gosterilen);
        QFETCH(int, toplam);
        QTEST(AramaIslemi::sinirMesaji(gosterilen, toplam), "mesaj");
    }

    void aciklama_data()
    {
        QTest::addColumn<AramaKriterleri>("k");
        QTest::addColumn<QString>("metin");
        AramaKriterleri k;
        k.hizliArama = QStringLiteral("FILTRE");
        k.kampanya = true;
        // Each set criterion adds "[label]->{value} " with a trailing space, and boolean criteria
        // show "x" as their value.
        QTest::newRow("text and campaign") << k << "[Hızlı Arama]->{FILTRE} [Kampanya]->{x} ";
        AramaKriterleri hepsi = kategorili();
        hepsi.hizliArama = QStringLiteral("A");
        hepsi.aracMarka = QStringLiteral("B");
        hepsi.aracModel = QStringLiteral("C");
        hepsi.durumIndeks = 1;
        hepsi.durumAciklamasi = QStringLiteral("Var");
        hepsi.tedarikci = QStringLiteral("D");
        hepsi.kampanya = hepsi.yeni = true;
        hepsi.muadil = QStringLiteral("7");
        hepsi.orjinalKodu = QStringLiteral("O");
        hepsi.grupKodu = QStringLiteral("G");
        // The order is fixed regardless of which fields are set. The state part shows
        // durumAciklamasi, not the code or value, and the categories show their texts.
        QTest::newRow("every part in order")
            << hepsi
            << "[Hızlı Arama]->{A} [Araç Marka]->{B} [Araç Model]->{C} [Stok Durumu]->{Var} [Tedarikçi]->{D} "
               "[Ana Ürün Grubu]->{Fren} [Alt Ürün Grubu 1]->{Balata} [Alt Ürün Grubu 2]->{Binek} "
               "[Kampanya]->{x} [Yeni]->{x} [Muadil]->{7} [Orjinal Kodu]->{O} [Grup Kodu]->{G} ";
        AramaKriterleri bosDurum;
        bosDurum.durumIndeks = 0;
        // State index 0 adds nothing here, even though kriterVar counts it as a criterion.
        QTest::newRow("blank state item has no part") << bosDurum << "";
    }
    void aciklama()
    {
        QFETCH(AramaKriterleri, k);
        QTEST(AramaIslemi::aramaAciklamasi(k), "metin");
        // A representative ("E") is identified by the representative id P01, a customer by the
        // customer code. For the customer, the empty second argument does not matter.
        QCOMPARE(AramaIslemi::kullId(QStringLiteral("E"), QStringLiteral("P01"), QStringLiteral("A001")),
                 QStringLiteral("P01"));
        QCOMPARE(AramaIslemi::kullId(QStringLiteral("H"), QString(), QStringLiteral("A001")), QStringLiteral("A001"));
    }

    // 22 searches: the first is pushed out; "<" walks back from the newest and wraps.
    void gecmis()
    {
        AramaGecmisi g;
        QCOMPARE(g.onceki(), AramaGecmisKaydi());   // an unused slot: blank state item 0
        // A fresh history points at slot 20, the last of the slots 0 to 20.
        QCOMPARE(g.indeks(), 20);
        g.indeksSifirla();
        for (int i = 1; i <= 22; ++i) {
            AramaGecmisKaydi k;
            k.hizliArama = QString::number(i);
            k.durumIndeks = -1;
            g.ekle(k);
        }
        // Twenty-two additions into 21 slots push entry 1 out. Entries shift toward slot 0, so
        // slot 0 holds "2" and slot 20 the newest, "22".
        QCOMPARE(g.slot(0).hizliArama, QStringLiteral("2"));
        QCOMPARE(g.slot(20).hizliArama, QStringLiteral("22"));
        QStringList gezilen;
        // Twenty-one calls visit every slot once, from newest (slot 20) down to oldest (slot 0).
        for (int i = 0; i < 21; ++i)
            gezilen << g.onceki().hizliArama;
        QCOMPARE(gezilen.first(), QStringLiteral("22"));
        QCOMPARE(gezilen.last(), QStringLiteral("2"));
        QCOMPARE(g.onceki().hizliArama, QStringLiteral("22"));   // after slot 0 it wraps to 20
    }

    // State code × user × setting × column → hint ("Y" stands for the open-order text).
    void durumIpucu_data()
    {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<bool>("musteri");
        QTest::addColumn<bool>("yolda");
        QTest::addColumn<QString>("ana");
        QTest::addColumn<QString>("yan");
        // For a customer, 3YOL shows the supply text whether or not yolda is set.
        QTest::newRow("customer 3YOL") << "3YOL" << true << false << "Stok Tedarik Sürecinde" << "Stok Tedarik Sürecinde";
        QTest::newRow("customer 3YOL, setting on") << "3YOL" << true << true << "Stok Tedarik Sürecinde"
                                                   << "Stok Tedarik Sürecinde";
        // For a representative, the main hint comes from the passed lambda ("Y") for 3YOL always,
        // and for 1VAR only when yolda is set.
        QTest::newRow("representative 3YOL") << "3YOL" << false << false << "Y" << "Stok Tedarik Sürecinde";
        QTest::newRow("representative 1VAR") << "1VAR" << false << false << "Stok Var" << "Stok Var";
        QTest::newRow("representative 1VAR, setting on") << "1VAR" << false << true << "Y" << "Stok Var";
        // 3TOP has a main hint but none in the legend table.
        QTest::newRow("customer 3TOP") << "3TOP" << true << false << "Fabrikada var." << "";
        // 3ARA uses the arayiniz text passed in, in both columns.
        QTest::newRow("3ARA follows the legend") << "3ARA" << true << false << "Bizi arayın" << "Bizi arayın";
        QTest::newRow("4SU") << "4SU" << true << false << "Sipariş Üzerine Getirtilir." << "Sipariş Üzerine Getirtilir.";
        QTest::newRow("unknown") << "9XX" << false << true << "" << "";
    }
    void durumIpucu()
    {
        QFETCH(QString, kod);
        QFETCH(bool, musteri);
        QFETCH(bool, yolda);
        const QString arayiniz = QStringLiteral("Bizi arayın");
        QTEST(AramaIpuclari::anaDurumIpucu(kod, musteri, yolda, arayiniz, [] { return QStringLiteral("Y"); }), "ana");
        // The legend hint is always called with false as its second argument, so its column does
        // not vary with musteri or yolda.
        QTEST(AramaIpuclari::durumTabloIpucu(kod, false, arayiniz), "yan");
    }

    void alimSepet_data()
    {
        QTest::addColumn<QString>("deger");
        QTest::addColumn<int>("ikon");
        QTest::addColumn<QString>("ipucu");
        QTest::addColumn<int>("sorgu");
        // The digits present select the icon: e.g. "13" gives 5 and "1234" gives 14. Any value
        // outside the table, like "5", gives -1 and no hint.
        QTest::newRow("1") << "1" << 0 << "Bu sene almış" << 0;
        // The basket count comes from the lambda and is placed into the hint text, here "0".
        QTest::newRow("4, none elsewhere") << "4" << 3 << "Farklı sepetlerde 0 adet  var" << 1;
        QTest::newRow("13") << "13" << 5 << "Bu Sene almış ve sepette var" << 0;
        QTest::newRow("134") << "134" << 12 << "Bu Sene almış, Sepette var ve farklı sepetlerde 0 adet  var" << 1;
        // "234" has an icon but no hint, so the count lambda is not called even though digit 4 is
        // present.
        QTest::newRow("234 has no hint") << "234" << 13 << "" << 0;
        QTest::newRow("1234") << "1234" << 14
                              << "Bu Sene, geçen sene almış,sepette var ve farklı sepetlerde 0 adet  var" << 1;
        QTest::newRow("other") << "5" << -1 << "" << 0;
    }
    void alimSepet()
    {
        QFETCH(QString, deger);
        QFETCH(int, sorgu);
        int sorulan = 0;
        QTEST(AramaIpuclari::alimSepetIkonu(deger), "ikon");
        QTEST(AramaIpuclari::alimSepetIpucu(deger, [&] { ++sorulan; return QStringLiteral("0"); }), "ipucu");
        // Checks that the count is queried exactly once when a hint uses it and never otherwise.
        QCOMPARE(sorulan, sorgu);
    }

    void listeFiyati_data()
    {
        QTest::addColumn<QList<double>>("oranlar");
        QTest::addColumn<QString>("ilkSatir");
        // Zero rates are skipped and the remaining ones are joined with "+", in the order of the
        // seven slots.
        QTest::newRow("rates 10, 5 and 2") << QList<double>{10, 5, 0, 2, 0, 0, 0} << "İskonto : %10+5+2";
        QTest::newRow("first only") << QList<double>{10, 0, 0, 0, 0, 0, 0} << "İskonto : %10";
        QTest::newRow("first and fifth") << QList<double>{10, 0, 0, 0, 5, 0, 0} << "İskonto : %10+5";
        // With every rate zero, the line ends in a bare "%".
        QTest::newRow("none") << QList<double>{0, 0, 0, 0, 0, 0, 0} << "İskonto : %";
        // Decimals print with a comma, so 12.5 becomes "12,5".
        QTest::newRow("decimal rate") << QList<double>{12.5, 0, 0, 0, 0, 0, 3} << "İskonto : %12,5+3";
    }
    void listeFiyati()
    {
        QFETCH(QList<double>, oranlar);
        // Zero-initialised seven-slot array; the list values are copied over it in order.
        std::array<double, 7> o{};
        std::copy(oranlar.begin(), oranlar.end(), o.begin());
        // The hint is split on "\r". Section 0 is the discount line, and section(…, 1) keeps
        // everything after the first separator.
        QTEST(AramaIpuclari::listeFiyatIpucu(o, 1234.5, 1481.4).section(QLatin1Char('\r'), 0, 0), "ilkSatir");
        // The expected text starts with "\r", so an empty line lies between the discount and the
        // prices. 1234.5 prints as "1.234,50 TL".
        QCOMPARE(AramaIpuclari::listeFiyatIpucu(o, 1234.5, 1481.4).section(QLatin1Char('\r'), 1),
                 QStringLiteral("\rNet Fiyat : 1.234,50 TL\rKDV'li Net Fiyat : 1.481,40 TL"));
    }

    void isaretler()
    {
        // Campaign type 1 and type 2 have their own texts, and 0 gives an empty string.
        QCOMPARE(AramaIpuclari::kampanyaIpucu(1), QStringLiteral("Net Fiyat Kampanyası"));
        QCOMPARE(AramaIpuclari::kampanyaIpucu(2), QStringLiteral("Yüzde Kampanyası"));
        QCOMPARE(AramaIpuclari::kampanyaIpucu(0), QString());
        // For muadilIpucu, 1 and 2 give the in-stock and not-in-stock texts when the second
        // argument is true. With false only the plain text remains, and 0 gives empty.
        QCOMPARE(AramaIpuclari::muadilIpucu(1, true), QStringLiteral("Muadili var, stokta mevcut"));
        QCOMPARE(AramaIpuclari::muadilIpucu(2, true), QStringLiteral("Muadili var, stokta mevcut değil"));
        QCOMPARE(AramaIpuclari::muadilIpucu(2, false), QStringLiteral("Muadili var"));
        QCOMPARE(AramaIpuclari::muadilIpucu(0, true), QString());
        QCOMPARE(AramaIpuclari::tamamlayiciIpucu(1), QStringLiteral("Tamamlayıcısı var"));
        QCOMPARE(AramaIpuclari::tamamlayiciIpucu(0), QString());
    }
};

// Generates a main that creates no QApplication. The moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_APPLESS_MAIN(TstAramaIslemi)
#include "tst_arama_islemi.moc"
