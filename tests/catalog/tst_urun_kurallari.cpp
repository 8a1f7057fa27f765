// The rules around a search result without a database: what a double click does by column,
// row and the user's rights and company settings (also through the results grid itself), the
// quantity check of the equivalents window, the picture decoder of a record, the
// complementary list the search is given, and the supplier list's key jump.
#include "catalog/AramaSonucGridi.h"
#include "catalog/OemWebAlani.h"
#include "catalog/UrunKurallari.h"
#include "config/TProperties.h"
#include "session/TProgramUser.h"
#include "shell/SirketAyarlari.h"

#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

using namespace urun_kurallari;

// These declarations let QTest::addColumn and QFETCH carry the three enums through QVariant, which
// the data-driven tests below need in order to compile.
Q_DECLARE_METATYPE(urun_kurallari::Kolon)
Q_DECLARE_METATYPE(urun_kurallari::CiftTiklama)
Q_DECLARE_METATYPE(urun_kurallari::MuadilMiktari)

namespace {

// The users of the table: a representative (every right), a customer with every right, a
// customer who may not see equivalents, a customer who may not see pictures.
struct Hak {
    // Each flag becomes its own table column. resim goes to hakResim and muadil goes to hakMuadil,
    // in that order (see the satir lambda).
    bool resim, muadil;
};
// plasiyer and musteri hold the same rights. The representative rows differ from customer rows
// only through their other data, such as a zero or negative balance and both company settings on.
constexpr Hak plasiyer{true, true};
constexpr Hak musteri{true, true};
constexpr Hak muadilsiz{true, false};
constexpr Hak resimsiz{false, true};

} // namespace

class TstUrunKurallari : public QObject {
    Q_OBJECT

private slots:
    // Column × row × (rights, MuadilUygulama, YoksaMuadilGoster) → what happens.
    void ciftTiklama_data()
    {
        // The column order here must match the order of the << chain in satir, or QFETCH reads the
        // wrong types.
        QTest::addColumn<Kolon>("kolon");
        QTest::addColumn<QString>("img");
        QTest::addColumn<double>("muadil");
        QTest::addColumn<double>("tamamlayici");
        QTest::addColumn<QVariant>("bakiye");
        QTest::addColumn<bool>("hakResim");
        QTest::addColumn<bool>("hakMuadil");
        QTest::addColumn<bool>("ayriEkran");
        QTest::addColumn<bool>("yoksaMuadil");
        QTest::addColumn<CiftTiklama>("beklenen");
        // Expands a Hak into its two bool columns. Plain numbers such as 5 given for b become an
        // int QVariant balance, and a default QVariant stands for a hidden balance.
        const auto satir = [](const char *ad, Kolon k, const char *img, double m, double t, QVariant b, Hak h, bool ayri,
                              bool yoksa, CiftTiklama c) {
            QTest::newRow(ad) << k << QString::fromLatin1(img) << m << t << b << h.resim << h.muadil << ayri << yoksa << c;
        };
        using C = CiftTiklama;
        // The picture column.
        satir("picture, has pictures", Kolon::Resim, "1", 0, 0, 5, musteri, false, false, C::Resim);
        // With img "0" the row has no pictures, so a double click on the picture column does
        // nothing even with the right.
        satir("picture, none", Kolon::Resim, "0", 0, 0, 5, musteri, false, false, C::Hicbiri);
        satir("picture, no right", Kolon::Resim, "1", 0, 0, 5, resimsiz, false, false, C::Hicbiri);
        // The representative has a zero balance, yet gets the picture. The picture column decides
        // before stock is looked at.
        satir("picture, representative", Kolon::Resim, "1", 1, 0, 0, plasiyer, true, true, C::Resim);
        // MUADİL: the window or the search, by MuadilUygulama.
        satir("equivalents, window", Kolon::Muadil, "0", 1, 0, 5, musteri, true, false, C::MuadilPenceresi);
        satir("equivalents, search", Kolon::Muadil, "0", 2, 0, 5, musteri, false, false, C::MuadilAramasi);
        satir("equivalents, none", Kolon::Muadil, "0", 0, 0, 5, musteri, true, false, C::Hicbiri);
        satir("equivalents, no right", Kolon::Muadil, "0", 1, 0, 5, muadilsiz, true, false, C::Hicbiri);
        // Even with stock at 0 and yoksaMuadil on, the Muadil column follows only ayriEkran, so
        // this row gives the search.
        satir("equivalents, representative search", Kolon::Muadil, "0", 1, 0, 0, plasiyer, false, true, C::MuadilAramasi);
        // T.
        satir("complementary", Kolon::Tamamlayici, "0", 0, 1, 5, musteri, false, false, C::Tamamlayici);
        satir("complementary, none", Kolon::Tamamlayici, "0", 0, 0, 5, musteri, false, false, C::Hicbiri);
        // Any other column: the add, unless nothing is in stock, equivalents exist and the
        // company shows them instead.
        satir("other, in stock", Kolon::Diger, "0", 2, 0, 1, musteri, false, true, C::Ekle);
        // 0.5 is less than one piece and is treated like no stock, so the equivalents window is
        // shown instead of the add.
        satir("other, half a piece", Kolon::Diger, "0", 2, 0, 0.5, musteri, false, true, C::MuadilPenceresi);
        satir("other, out of stock", Kolon::Diger, "0", 2, 0, 0, musteri, false, true, C::MuadilPenceresi);
        // This differs from the previous row only in ayriEkran and gives the same result. On the
        // other columns the out-of-stock case always opens the window.
        satir("other, out of stock, window setting off", Kolon::Diger, "0", 2, 0, 0, musteri, true, true,
              C::MuadilPenceresi);
        // With yoksaMuadil off, an out-of-stock product is simply added.
        satir("other, out of stock, setting off", Kolon::Diger, "0", 2, 0, 0, musteri, false, false, C::Ekle);
        satir("other, out of stock, no equivalents", Kolon::Diger, "0", 0, 0, 0, musteri, false, true, C::Ekle);
        // A null balance (quantities hidden) is handled like no stock, so equivalents still take
        // over.
        satir("other, quantities hidden", Kolon::Diger, "0", 1, 0, QVariant(), musteri, false, true, C::MuadilPenceresi);
        satir("other, no equivalents right", Kolon::Diger, "0", 1, 0, 0, muadilsiz, false, true, C::Ekle);
        // A negative balance (-3) counts as out of stock. It gives the window even with pictures
        // and complementaries present.
        satir("other, representative", Kolon::Diger, "1", 1, 1, -3, plasiyer, true, true, C::MuadilPenceresi);
    }
    void ciftTiklama()
    {
        QFETCH(Kolon, kolon);
        QFETCH(QString, img);
        QFETCH(double, muadil);
        QFETCH(double, tamamlayici);
        QFETCH(QVariant, bakiye);
        QFETCH(bool, hakResim);
        QFETCH(bool, hakMuadil);
        QFETCH(bool, ayriEkran);
        QFETCH(bool, yoksaMuadil);
        QFETCH(CiftTiklama, beklenen);
        const SonucSatiri satir{img, muadil, tamamlayici, bakiye};
        // The aggregate order is ayriEkran, yoksaMuadil, hakMuadil, hakResim, which is not the
        // order of the table columns. Reordering either side silently swaps meanings.
        const CiftTiklamaAyarlari ayarlar{ayriEkran, yoksaMuadil, hakMuadil, hakResim};
        QCOMPARE(urun_kurallari::ciftTiklama(kolon, satir, ayarlar), beklenen);
    }

    // The results grid routes a double click by the column it lands on, with the company
    // settings and rights it was given, and says nothing on an empty grid.
    void sonucGridiYonlendirir()
    {
        // The settings file path does not exist. Only the two fields set next matter for the
        // routing checked here.
        TProperties ayarlar(QStringLiteral("/olmayan/Ayarlar.ini"));
        ayarlar.MuadilUygulama = false;
        ayarlar.YoksaMuadilGoster = true;
        TProgramUser kullanici;
        kullanici.Plasiyermi = QStringLiteral("H");
        AramaSonucGridi g;
        AlanBaglami b;
        b.kullanici = &kullanici;
        b.ayarlar = &ayarlar;
        // The grid reads rights and settings from this context when routing a click, so the
        // context is set before any ciftTikla.
        g.baglamAyarla(b);
        QSignalSpy ekle(&g, &AramaSonucGridi::urunEkleIstendi);
        QSignalSpy resim(&g, &AramaSonucGridi::resimIstendi);
        QSignalSpy muadil(&g, &AramaSonucGridi::muadilIstendi);
        QSignalSpy tamamlayici(&g, &AramaSonucGridi::tamamlayiciIstendi);
        const QString resimKolonu = AramaSonucGridi::kolonAdi(QStringLiteral("Resim"));
        // No fields or rows exist yet. A click on row 0 must emit neither a picture nor an add
        // request.
        g.ciftTikla(0, resimKolonu);
        QCOMPARE(resim.count() + ekle.count(), 0);

        using grid::AlanTuru;
        g.satirlar()->alanlariKur({{QStringLiteral("stok_kodu"), AlanTuru::Metin}, {QStringLiteral("IMG"), AlanTuru::Tamsayi},
                                   {QStringLiteral("muadil"), AlanTuru::Tamsayi}, {QStringLiteral("muadil_kod"), AlanTuru::Metin},
                                   {QStringLiteral("tamamlayici"), AlanTuru::Tamsayi},
                                   {QStringLiteral("stok_bakiye"), AlanTuru::Ondalik},
                                   {QStringLiteral("muadil_bulgu"), AlanTuru::Metin}});
        // A1 has pictures (IMG 1), two equivalents, a complementary and a balance of 0. That makes
        // it the out-of-stock product with equivalents.
        g.satirlar()->satirEkle({QStringLiteral("A1"), 1, 2, QStringLiteral("41"), 1, 0, QString()});
        // B2 has no pictures and no equivalents, a balance of 7, and muadil_bulgu "A1", so it was
        // listed as an equivalent of A1.
        g.satirlar()->satirEkle({QStringLiteral("B2"), 0, 0, QStringLiteral("0"), 0, 7, QStringLiteral("A1")});

        g.ciftTikla(0, resimKolonu);
        g.ciftTikla(1, resimKolonu);
        QCOMPARE(resim.count(), 1);
        // Only row 0 has IMG 1, so the click on row 1 emits nothing. The single signal carries row
        // index 0 as its first argument.
        QCOMPARE(resim.at(0).at(0).toInt(), 0);
        g.ciftTikla(0, AramaSonucGridi::kolonAdi(QStringLiteral("Muadil")));
        QCOMPARE(muadil.count(), 1);
        // The second argument of muadilIstendi selects window (true) or search (false). Here it is
        // false because MuadilUygulama is off; the stock path below sends true.
        QCOMPARE(muadil.at(0).at(1).toBool(), false);   // MuadilUygulama off: the search
        g.ciftTikla(0, AramaSonucGridi::kolonAdi(QStringLiteral("Tamamlayici")));
        QCOMPARE(tamamlayici.count(), 1);
        // The name of an out-of-stock product with equivalents: the window, not the add.
        g.ciftTikla(0, AramaSonucGridi::kolonAdi(QStringLiteral("StokAdi")));
        QCOMPARE(muadil.count(), 2);
        QCOMPARE(muadil.at(1).at(1).toBool(), true);
        QCOMPARE(ekle.count(), 0);
        g.ciftTikla(1, AramaSonucGridi::kolonAdi(QStringLiteral("StokAdi")));
        QCOMPARE(ekle.count(), 1);
        // The first argument of urunEkleIstendi is the stock code of the clicked row, not its
        // index.
        QCOMPARE(ekle.at(0).at(0).toString(), QStringLiteral("B2"));
        // Without the equivalents right the out-of-stock product is added.
        g.haklariAyarla(true, false);
        g.ciftTikla(0, AramaSonucGridi::kolonAdi(QStringLiteral("Marka")));
        QCOMPARE(ekle.count(), 2);
        QCOMPARE(muadil.count(), 2);

        // A row found only as an equivalent of A1 says so on its code and name.
        QCOMPARE(g.muadilBulgusu(1), QStringLiteral("A1"));
        // The tooltip on code and name embeds the muadil_bulgu value. Row 0, whose field is empty,
        // gets an empty tooltip.
        QCOMPARE(g.ipucu(1, AramaSonucGridi::kolonAdi(QStringLiteral("StokKodu"))),
                 QStringLiteral("Bu ürün, aradığınız A1 kodlu ürünün muadili olarak listelendi."));
        QCOMPARE(g.ipucu(0, AramaSonucGridi::kolonAdi(QStringLiteral("StokAdi"))), QString());
        grid::GridModeli *m = g.model();
        // Row 1 is painted with the equivalent-found colour. Row 0 must not be, so the colour
        // depends on muadil_bulgu rather than applying to every row.
        QCOMPARE(m->index(1, m->kolonIndeksi(AramaSonucGridi::kolonAdi(QStringLiteral("StokAdi"))))
                     .data(Qt::BackgroundRole).value<QColor>(),
                 AramaSonucGridi::muadilBulguRengi);
        QVERIFY(m->index(0, m->kolonIndeksi(AramaSonucGridi::kolonAdi(QStringLiteral("StokAdi"))))
                    .data(Qt::BackgroundRole).value<QColor>() != AramaSonucGridi::muadilBulguRengi);
    }

    // 10 of minimum 4 is not a multiple and gives MinimumKat, while 12 is accepted. A quantity of
    // 0 gives Odak whatever the minimum. A minimum of 0 accepts any positive quantity, and 2.5
    // rounded up to 3 is a multiple of 3.
    void muadilMiktari_data()
    {
        QTest::addColumn<double>("miktar");
        QTest::addColumn<int>("min");
        QTest::addColumn<MuadilMiktari>("beklenen");
        QTest::newRow("10 of 4") << 10.0 << 4 << MuadilMiktari::MinimumKat;
        QTest::newRow("12 of 4") << 12.0 << 4 << MuadilMiktari::Tamam;
        QTest::newRow("0 of 4") << 0.0 << 4 << MuadilMiktari::Odak;
        QTest::newRow("7 of 1") << 7.0 << 1 << MuadilMiktari::Tamam;
        QTest::newRow("3 without a minimum") << 3.0 << 0 << MuadilMiktari::Tamam;
        QTest::newRow("0 without a minimum") << 0.0 << 0 << MuadilMiktari::Odak;
        QTest::newRow("2.5 of 3 (rounded up)") << 2.5 << 3 << MuadilMiktari::Tamam;
    }
    void muadilMiktari()
    {
        QFETCH(double, miktar);
        QFETCH(int, min);
        QFETCH(MuadilMiktari, beklenen);
        QCOMPARE(urun_kurallari::muadilMiktari(miktar, min), beklenen);
    }

    // The format is chosen from the stored extension together with the file name. "PEG" with a
    // .jpeg name maps to JPG, BMP works without a file name, and TIF or no extension give an empty
    // string.
    void resimBicimi_data()
    {
        QTest::addColumn<QString>("uzanti");
        QTest::addColumn<QString>("dosya");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("png") << "PNG" << "on.png" << "PNG";
        QTest::newRow("jpeg file name") << "PEG" << "yan.jpeg" << "JPG";
        QTest::newRow("jpg") << "JPG" << "yan.JPG" << "JPG";
        QTest::newRow("gif") << "GIF" << "x.gif" << "GIF";
        QTest::newRow("bmp, no file name") << "BMP" << "" << "BMP";
        QTest::newRow("tiff") << "TIF" << "olcu.tif" << "";
        QTest::newRow("no extension") << "" << "resim" << "";
    }
    void resimBicimi()
    {
        QFETCH(QString, uzanti);
        QFETCH(QString, dosya);
        QFETCH(QString, beklenen);
        QCOMPARE(urun_kurallari::resimBicimi(uzanti, dosya), beklenen);
    }

    // The result starts with a space, then each code in single quotes, joined by commas without
    // spaces, inside parentheses. A quote inside a code is doubled, as in X'1 becoming 'X''1'.
    void tamamlayiciListesi()
    {
        QCOMPARE(urun_kurallari::tamamlayiciListesi({QStringLiteral("AB1"), QStringLiteral("CD2")}),
                 QStringLiteral(" ('AB1','CD2')"));
        QCOMPARE(urun_kurallari::tamamlayiciListesi({QStringLiteral("X'1"), QStringLiteral("Y")}),
                 QStringLiteral(" ('X''1','Y')"));
        // The legacy letters of the database (Ş → Þ).
        QCOMPARE(urun_kurallari::tamamlayiciListesi({QStringLiteral("ŞK-1")}), QStringLiteral(" ('ÞK-1')"));
    }

    // The function returns the index of the first name starting with the typed letter, ignoring
    // case and including Turkish letters. For example "i" matches İSKENDER at 3 and "3" matches 3M
    // at 5, while an unmatched key or a blank gives -1.
    void tedarikciAtlama()
    {
        const QStringList l = {QStringLiteral("ANKA"), QStringLiteral("ÇELİK CONTA"), QStringLiteral("EGE FREN"),
                               QStringLiteral("İSKENDER"), QStringLiteral("ŞAHİN OTO"), QStringLiteral("3M")};
        QCOMPARE(urun_kurallari::tedarikciAtlama(l, QStringLiteral("e")), 2);
        QCOMPARE(urun_kurallari::tedarikciAtlama(l, QStringLiteral("ç")), 1);
        QCOMPARE(urun_kurallari::tedarikciAtlama(l, QStringLiteral("i")), 3);
        QCOMPARE(urun_kurallari::tedarikciAtlama(l, QStringLiteral("ş")), 4);
        QCOMPARE(urun_kurallari::tedarikciAtlama(l, QStringLiteral("3")), 5);
        QCOMPARE(urun_kurallari::tedarikciAtlama(l, QStringLiteral("z")), -1);
        QCOMPARE(urun_kurallari::tedarikciAtlama(l, QStringLiteral(" ")), -1);
    }

    // The OEM price web page: only an http or https address of the company's setting is shown;
    // without one the area says so and starts no browser.
    void oemWebAdresi_data()
    {
        QTest::addColumn<QString>("ayar");
        QTest::addColumn<bool>("gosterilir");
        QTest::newRow("https") << "https://oem.example.com/fiyat?marka=1" << true;
        // Surrounding blanks are trimmed before the address is checked, so this value is still
        // shown.
        QTest::newRow("http, blanks around") << "  http://oem.example.com " << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("a file") << "file:///etc/passwd" << false;
        QTest::newRow("a script") << "javascript:alert(1)" << false;
        QTest::newRow("no host") << "https://" << false;
    }
    void oemWebAdresi()
    {
        QFETCH(QString, ayar);
        QFETCH(bool, gosterilir);
        // The settings object is default-constructed here, and only WebOem and the address are set
        // for each row.
        TProperties p;
        p.WebOem = true;
        p.OemWebAdres = ayar;
        // The :: qualification picks the global-namespace function rather than anything reachable
        // through using namespace urun_kurallari.
        QCOMPARE(::oemWebAdresi(p).isValid(), gosterilir);
        // Valid addresses end the row here. Only the rejected ones go on to check that the area
        // starts no browser and shows its note.
        if (gosterilir)
            return;
        OemWebAlani alan;
        alan.ayarlarUygula(AyarEtkileri(), p);
        // ayarlarUygula must run first so that acilirken sees the rejected address and shows the
        // note instead of creating a browser.
        alan.acilirken();
        QVERIFY(!alan.tarayiciVar());
        QCOMPARE(alan.not_()->text(), QStringLiteral("OEM fiyat sayfasının adresi tanımlı değil. Lütfen firmanızla görüşün."));
    }
};

// QTEST_MAIN creates the application and runs every private slot. Its _data slot feeds each
// data-driven slot first, and the moc include is needed because the Q_OBJECT class lives in this
// .cpp.
QTEST_MAIN(TstUrunKurallari)
#include "tst_urun_kurallari.moc"
