// Layout of band reports into pages: page breaks, band heights, groups, summary, page numbers,
// values as text, and the errors of a template that does not match its data.
#include "RaporTestYardimci.h"
#include "reports/RaporDizici.h"

#include <QtTest>

using namespace rapor;
using namespace rapor_test;

namespace {

// Positions are sums of millimetre values in double precision, so comparisons of band edges allow
// this slack.
constexpr double eps = 1e-6;

// Every page: bands inside the printable area, in order, never overlapping, the page footer at
// the bottom; every detail row exactly once and whole unless it is taller than a page.
void duzenDenetle(const RaporBelgesi &b, int satirSayisi, bool tekParca = true)
{
    // Tracks y, the bottom of the previous band, to catch overlaps. It also tracks beklenenSatir,
    // the next row index expected to start. A band with parca 0 starts a row. A band with a higher
    // parca continues the row just started, and is allowed only when tekParca is false. A failed
    // check returns from this helper only, but QTest still marks the test as failed.
    const QRectF alan = b.duzen.yaziAlaniMm();
    int beklenenSatir = 0;
    for (int p = 0; p < b.sayfaSayisi(); ++p) {
        const Sayfa &s = b.sayfalar.at(p);
        QVERIFY2(!s.bantlar.isEmpty(), qPrintable(QStringLiteral("boş sayfa %1").arg(p + 1)));
        const YerlesenBant &altlik = s.bantlar.last();
        QCOMPARE(altlik.tur, BantTuru::SayfaAltligi);
        // The footer must end exactly on the printable bottom, not merely inside it.
        QCOMPARE(altlik.ust + altlik.yukseklik, alan.bottom());
        double y = alan.top();
        for (const YerlesenBant &bant : s.bantlar) {
            QVERIFY2(bant.ust >= y - eps, qPrintable(QStringLiteral("sayfa %1: bantlar üst üste").arg(p + 1)));
            QVERIFY(bant.ust + bant.yukseklik <= alan.bottom() + eps);
            if (bant.tur != BantTuru::SayfaAltligi)
                QVERIFY(bant.ust + bant.yukseklik <= altlik.ust + eps);
            y = bant.ust + bant.yukseklik;
            if (bant.tur == BantTuru::Detay) {
                if (bant.parca == 0) {
                    QCOMPARE(bant.satir, beklenenSatir);
                    ++beklenenSatir;
                } else {
                    QVERIFY(!tekParca);
                    QCOMPARE(bant.satir, beklenenSatir - 1);
                }
            }
        }
        // Nothing is drawn below the page footer's top but the footer itself.
        for (const CizimOgesi &c : s.ogeler)
            QVERIFY(c.kutu.normalized().bottom() <= alan.bottom() + eps);
    }
    // Fails unless every data row was started exactly once across all pages.
    QCOMPARE(beklenenSatir, satirSayisi);
}

// Returns the indices of rows that start on this page. Continued parts of a row started earlier
// are not counted.
QList<int> sayfadakiSatirlar(const Sayfa &s)
{
    QList<int> out;
    for (const YerlesenBant &b : s.bantlar)
        if (b.tur == BantTuru::Detay && b.parca == 0)
            out << b.satir;
    return out;
}

int bantSayisi(const Sayfa &s, BantTuru tur)
{
    int n = 0;
    for (const YerlesenBant &b : s.bantlar)
        n += b.tur == tur;
    return n;
}

// Prints raporuDiz's error text on failure, so a following QVERIFY(b) failure shows the reason. It
// defaults to the statement's variables.
std::unique_ptr<RaporBelgesi> diz(const RaporSablonu &s, VeriKaynagi &k, const Degiskenler &d = ekstreDegiskenleri())
{
    QString hata;
    auto b = raporuDiz(s, k, d, &hata);
    if (!b)
        qWarning("%s", qPrintable(hata));
    return b;
}

} // namespace

class TstRaporDizim : public QObject {
    Q_OBJECT
private slots:
    void sayfaKirilimlari_data()
    {
        QTest::addColumn<int>("satir");
        QTest::addColumn<bool>("ozetli");
        // rows on each page, in order
        QTest::addColumn<QList<int>>("sayfalar");
        // page that carries the summary (0-based), -1 without summary
        QTest::addColumn<int>("ozetSayfasi");

        // Even with no rows, one page is laid out with title, column header, summary and footer.
        QTest::newRow("satırsız") << 0 << true << QList<int>{0} << 0;
        QTest::newRow("tek satır") << 1 << true << QList<int>{1} << 0;
        // Without a summary, 48 rows end at 38 + 240 = 278 mm. A 49th row would end at 283, past
        // the footer top at 282.
        QTest::newRow("tam bir sayfa") << 48 << false << QList<int>{48} << -1;
        QTest::newRow("bir sayfadan bir fazla") << 49 << false << QList<int>{48, 1} << -1;
        QTest::newRow("özet ilk sayfaya sığar") << 45 << true << QList<int>{45} << 0;
        // Here the summary lands alone on page 2, with zero rows there.
        QTest::newRow("özet yeni sayfaya geçer") << 46 << true << QList<int>{46, 0} << 1;
        QTest::newRow("tam sayfa ve özet") << 48 << true << QList<int>{48, 0} << 1;
        // 48 + 8 × 52 = 464 rows fill nine pages, and 36 are left for page ten. Those end at 18 +
        // 180 = 198 mm, leaving room for the 15 mm summary.
        QTest::newRow("çok sayfa") << 500 << true << QList<int>{48, 52, 52, 52, 52, 52, 52, 52, 52, 36} << 9;
    }

    void sayfaKirilimlari()
    {
        QFETCH(int, satir);
        QFETCH(bool, ozetli);
        QFETCH(QList<int>, sayfalar);
        QFETCH(int, ozetSayfasi);
        const RaporSablonu s = ekstreSablonu(ozetli);
        auto k = ekstreSatirlari(satir);
        const auto b = diz(s, *k);
        QVERIFY(b);
        QVERIFY(b->tamam);
        QCOMPARE(b->sayfaSayisi(), sayfalar.size());
        duzenDenetle(*b, satir);
        for (int p = 0; p < b->sayfaSayisi(); ++p) {
            const Sayfa &sy = b->sayfalar.at(p);
            QCOMPARE(sayfadakiSatirlar(sy).size(), sayfalar.at(p));
            // The title on the first page only, the column header on every page.
            QCOMPARE(bantSayisi(sy, BantTuru::RaporBasligi), p == 0 ? 1 : 0);
            QCOMPARE(bantSayisi(sy, BantTuru::KolonBasligi), 1);
            QCOMPARE(bantSayisi(sy, BantTuru::Ozet), p == ozetSayfasi ? 1 : 0);
            // "Sayfa n / N" on every page.
            QVERIFY(b->metinler(p).contains(QStringLiteral("Sayfa %1 / %2").arg(p + 1).arg(b->sayfaSayisi())));
        }
        if (ozetSayfasi >= 0) {
            // The summary follows the last row on its page.
            const QList<YerlesenBant> &bantlar = b->sayfalar.at(ozetSayfasi).bantlar;
            // It is second from last because the page footer is always the last band.
            QCOMPARE(bantlar.at(bantlar.size() - 2).tur, BantTuru::Ozet);
        }
    }

    void bantYukseklikleri_data()
    {
        QTest::addColumn<int>("tasma");
        QTest::addColumn<QString>("metin");
        QTest::addColumn<bool>("buyur");

        const QString uzun = QStringLiteral("Ön fren balatası takımı İĞÜŞÖÇ ığüşöç uzun açıklama ").repeated(6);
        QTest::newRow("kısa metin bant yüksekliğinde") << int(Tasma::SarBuyut) << QStringLiteral("Kısa") << false;
        QTest::newRow("sarılan metin bandı büyütür") << int(Tasma::SarBuyut) << uzun << true;
        QTest::newRow("sar: kutuda kalır") << int(Tasma::Sar) << uzun << false;
        QTest::newRow("kes: tek satır") << int(Tasma::Kes) << uzun << false;
    }

    // Lays out one row with two framed, stretching cells. Only the first cell gets the overflow
    // rule under test, and the second holds short text. No variables are passed because the
    // template uses none.
    void bantYukseklikleri()
    {
        QFETCH(int, tasma);
        QFETCH(QString, metin);
        QFETCH(bool, buyur);
        RaporSablonu s;
        s.detay.yukseklik = 5;
        s.detay << Oge::alan({0, 0, 40, 5}, QStringLiteral("a"), Yazi::nokta(9)).tasmaKurali(Tasma(tasma)).cerceve().uzat();
        s.detay << Oge::alan({40, 0, 30, 5}, QStringLiteral("b"), Yazi::nokta(9)).cerceve().uzat();
        BellekVeriKaynagi k({QStringLiteral("a"), QStringLiteral("b")}, {{metin, QStringLiteral("yanında")}});
        const auto b = diz(s, k, {});
        QVERIFY(b);
        const Sayfa &sy = b->sayfalar.at(0);
        const YerlesenBant &bant = sy.bantlar.at(0);
        QCOMPARE(bant.tur, BantTuru::Detay);
        // The long text wraps over many lines, so a growing band must end up well past twice its 5
        // mm height.
        if (buyur)
            QVERIFY2(bant.yukseklik > 10, qPrintable(QString::number(bant.yukseklik)));
        else
            QCOMPARE(bant.yukseklik, 5.0);
        // Both cell frames reach the band's bottom; every text line lies inside the band, lines
        // of the wrapped cell one under another.
        int cerceve = 0;
        double oncekiAlt = -1;
        QStringList satirlar;
        for (const CizimOgesi &c : sy.ogeler) {
            if (c.tur == CizimOgesi::Kutu) {
                ++cerceve;
                // Stretched frames are compared exactly with the band's bottom edge, grown or not.
                QCOMPARE(c.kutu.bottom(), bant.ust + bant.yukseklik);
            } else if (c.tur == CizimOgesi::Metin && c.kutu.left() < 40 + 10) {
                QVERIFY(c.kutu.top() >= bant.ust - eps);
                QVERIFY(c.kutu.bottom() <= bant.ust + bant.yukseklik + eps);
                QVERIFY(c.kutu.top() >= oncekiAlt - eps);
                oncekiAlt = c.kutu.bottom();
                satirlar << c.metin;
            }
        }
        QCOMPARE(cerceve, 2);
        // With wrap-and-grow, the lines joined with spaces must give the whole text back. Wrap
        // that stays in its box and cut must each draw a single line.
        if (Tasma(tasma) == Tasma::SarBuyut)
            // Nothing lost: the lines put together give the text back.
            QCOMPARE(satirlar.join(QLatin1Char(' ')).simplified(), metin.simplified());
        else
            QCOMPARE(satirlar.size(), 1);
    }

    // A row taller than a whole page is cut between text lines: every line whole on exactly
    // one page, in order, frames closed on each part, the parts at the top of the next pages.
    void sayfadanUzunSatir()
    {
        RaporSablonu s = ekstreSablonu(true);
        QStringList kelimeler;
        for (int i = 1; i <= 900; ++i)
            kelimeler << QStringLiteral("kelime%1").arg(i);
        // Item 2 is the description cell. It is made to wrap and grow with all four borders, so a
        // 900-word text makes the row taller than a page.
        s.detay.ogeler[2].tasma = Tasma::SarBuyut;
        s.detay.ogeler[2].kenarlar = TumKenarlar;
        auto k = ekstreSatirlari(3);
        // Copies the three generated rows into a new source field by field, replacing only the
        // description of row index 1.
        BellekVeriKaynagi veri(k->alanlar());
        for (int i = 0; i < 3; ++i) {
            k->sonraki();
            QVariantList satir;
            for (int a = 0; a < k->alanlar().size(); ++a)
                satir << k->deger(a);
            if (i == 1)
                satir[2] = kelimeler.join(QLatin1Char(' '));
            veri.satirEkle(satir);
        }
        const auto b = diz(s, veri);
        QVERIFY(b);
        QVERIFY(b->sayfaSayisi() >= 3);
        duzenDenetle(*b, 3, false);
        QStringList okunan;
        int parcalar = 0;
        for (int p = 0; p < b->sayfaSayisi(); ++p) {
            const Sayfa &sy = b->sayfalar.at(p);
            for (const YerlesenBant &bant : sy.bantlar)
                if (bant.tur == BantTuru::Detay && bant.satir == 1) {
                    ++parcalar;
                    if (bant.parca > 0)
                        // A continued part starts right below the column header.
                        QCOMPARE(bant.ust, sy.bantlar.at(p == 0 ? 1 : 0).ust + sy.bantlar.at(p == 0 ? 1 : 0).yukseklik);
                }
            for (const CizimOgesi &c : sy.ogeler)
                if (c.tur == CizimOgesi::Metin && c.metin.startsWith(QLatin1String("kelime"))) {
                    // A row cut between lines must never leave a clipped, half-drawn line.
                    QVERIFY(!c.kirp);
                    okunan << c.metin;
                }
            // The description's frame is closed on every page it is on.
            for (const CizimOgesi &c : sy.ogeler)
                if (c.tur == CizimOgesi::Kutu && qAbs(c.kutu.left() - 62) < eps)
                    QCOMPARE(c.kenarlar, quint8(TumKenarlar));
        }
        // Three or more bands for row 1 means the row spread over at least three pages.
        QVERIFY(parcalar >= 3);
        // The words read page after page must be all 900, in order and each once.
        QCOMPARE(okunan.join(QLatin1Char(' ')).split(QLatin1Char(' ')), kelimeler);
    }

    void gruplar()
    {
        RaporSablonu s = ekstreSablonu(true);
        Grup g;
        g.alan = QStringLiteral("ay");
        g.baslik.yukseklik = 6;
        g.baslik << Oge::alan({0, 0, 60, 6}, QStringLiteral("ay"), Yazi::nokta(9, true)).onEki(QStringLiteral("Dönem: "));
        g.altlik.yukseklik = 6;
        g.altlik << Oge::ozet({110, 0, 25, 6}, QStringLiteral("ayBorc"), Yazi::nokta(9, true)).sayi(bicim::para).sagaYasla();
        g.altlik << Oge::ozet({0, 0, 60, 6}, QStringLiteral("ayAdet"), Yazi::nokta(9)).onEki(QStringLiteral("Satır: "));
        // This footer also shows the overall running balance, which is not restarted per month.
        g.altlik << Oge::ozet({160, 0, 30, 6}, QStringLiteral("bakiye"), Yazi::nokta(9)).sayi(bicim::para).sagaYasla();
        s.gruplar << g;
        // Unlike the template's totals, these two are expected below to restart for each month:
        // 31, 29 and 5 rows.
        s.ozetler << OzetTanimi{QStringLiteral("ayBorc"), OzetTuru::Toplam, QStringLiteral("borc"), 0}
                  << OzetTanimi{QStringLiteral("ayAdet"), OzetTuru::Adet, QString(), 0};
        // 31 days of January, 29 of February, 5 of March.
        auto k = ekstreSatirlari(65);
        const auto b = diz(s, *k);
        QVERIFY(b);
        duzenDenetle(*b, 65);
        QList<BantTuru> sira;
        QStringList altliklar;
        QStringList basliklar;
        for (int p = 0; p < b->sayfaSayisi(); ++p) {
            const Sayfa &sy = b->sayfalar.at(p);
            // Keeps the group bands and the summary, plus each month's first and last rows: 0 and
            // 30, 31 and 59, 60 and 64.
            for (const YerlesenBant &bant : sy.bantlar)
                if (bant.tur == BantTuru::GrupBasligi || bant.tur == BantTuru::GrupAltligi || bant.tur == BantTuru::Ozet
                    || (bant.tur == BantTuru::Detay && (bant.satir == 0 || bant.satir == 30 || bant.satir == 31
                                                         || bant.satir == 59 || bant.satir == 60 || bant.satir == 64)))
                    sira << bant.tur;
            for (const QString &m : b->metinler(p)) {
                if (m.startsWith(QStringLiteral("Satır: ")))
                    altliklar << m;
                if (m.startsWith(QStringLiteral("Dönem: ")))
                    basliklar << m;
            }
        }
        using T = BantTuru;
        // Each month must read header, rows, footer, with the report summary after the last
        // footer.
        QCOMPARE(sira, (QList<T>{T::GrupBasligi, T::Detay, T::Detay, T::GrupAltligi, T::GrupBasligi, T::Detay,
                                 T::Detay, T::GrupAltligi, T::GrupBasligi, T::Detay, T::Detay, T::GrupAltligi, T::Ozet}));
        QCOMPARE(basliklar, (QStringList{QStringLiteral("Dönem: 2024-01"), QStringLiteral("Dönem: 2024-02"),
                                         QStringLiteral("Dönem: 2024-03")}));
        QCOMPARE(altliklar, (QStringList{QStringLiteral("Satır: 31"), QStringLiteral("Satır: 29"),
                                         QStringLiteral("Satır: 5")}));
        // January's debits: 1,10 + 3,10 + ... + 31,10 (16 rows) = 257,60; the running balance
        // at its end: 257,60 - 3 × 1 000,05.
        QStringList tumu;
        for (int p = 0; p < b->sayfaSayisi(); ++p)
            tumu << b->metinler(p);
        // Amounts print with a dot for thousands and a comma for decimals, as the mask gives.
        QVERIFY(tumu.contains(QStringLiteral("257,60")));
        QVERIFY(tumu.contains(QStringLiteral("-2.742,55")));
    }

    // A group header that would be left alone at the bottom of a page goes to the next page with
    // its first row.
    void grupBasligiYalnizKalmaz()
    {
        RaporSablonu s = ekstreSablonu(false);
        Grup g;
        g.alan = QStringLiteral("ay");
        g.baslik.yukseklik = 4;
        g.baslik << Oge::alan({0, 0, 60, 4}, QStringLiteral("ay"));
        s.gruplar << g;
        // Page 1: header 4 + 47 rows = 239 mm below 38 → 277; the second group's header (4)
        // would fit at 277..281, its first row (5) not.
        BellekVeriKaynagi veri(ekstreSatirlari(0)->alanlar());
        auto k = ekstreSatirlari(50);
        for (int i = 0; i < 50; ++i) {
            k->sonraki();
            QVariantList satir;
            for (int a = 0; a < k->alanlar().size(); ++a)
                satir << k->deger(a);
            // Index 6 is the AY field. Rows 0 to 46 form group A and rows 47 to 49 form group B.
            satir[6] = i < 47 ? QStringLiteral("A") : QStringLiteral("B");
            veri.satirEkle(satir);
        }
        const auto b = diz(s, veri);
        QVERIFY(b);
        duzenDenetle(*b, 50);
        QCOMPARE(b->sayfaSayisi(), 2);
        QCOMPARE(bantSayisi(b->sayfalar.at(0), BantTuru::GrupBasligi), 1);
        QCOMPARE(bantSayisi(b->sayfalar.at(1), BantTuru::GrupBasligi), 1);
        // Page 2 must begin with row 47, the first row of group B, under its moved header.
        QCOMPARE(sayfadakiSatirlar(b->sayfalar.at(1)).constFirst(), 47);
    }

    void yatayVeKenarBosluklari()
    {
        RaporSablonu s = ekstreSablonu(true);
        // A landscape A4 page is 297 × 210 mm. The margins are 15 mm at the sides and 12 mm at top
        // and bottom.
        s.sayfa.yon = QPageLayout::Landscape;
        s.sayfa.kenarBosluklari = QMarginsF(15, 12, 15, 12);
        auto k = ekstreSatirlari(100);
        const auto b = diz(s, *k);
        QVERIFY(b);
        QCOMPARE(b->duzen.sayfaMm(), QSizeF(297, 210));
        duzenDenetle(*b, 100);
        // The footer begins at 193 mm: page 1 holds (193 - 40) / 5 = 30 rows, later pages
        // (193 - 20) / 5 = 34.
        QCOMPARE(sayfadakiSatirlar(b->sayfalar.at(0)).size(), 30);
        QCOMPARE(sayfadakiSatirlar(b->sayfalar.at(1)).size(), 34);
        const YerlesenBant &altlik = b->sayfalar.at(0).bantlar.last();
        QCOMPARE(altlik.ust, 210.0 - 12 - 5);
        // Nothing on page 1 may start left of the 15 mm left margin.
        for (const CizimOgesi &c : b->sayfalar.at(0).ogeler)
            QVERIFY(c.kutu.left() >= 15 - eps);
    }

    void degerlerMetinOlarakYazilir_data()
    {
        QTest::addColumn<QVariant>("deger");
        QTest::addColumn<QString>("maske");
        QTest::addColumn<QString>("beklenen");

        // The money mask rounds to two decimals: .891 becomes ,89.
        QTest::newRow("para metni") << QVariant(QStringLiteral("1234567.891")) << bicim::para << QStringLiteral("1.234.567,89");
        QTest::newRow("eksi para") << QVariant(QStringLiteral("-3")) << bicim::para << QStringLiteral("-3,00");
        QTest::newRow("double") << QVariant(1234.5) << bicim::para << QStringLiteral("1.234,50");
        QTest::newRow("en kısa biçim") << QVariant(2.5) << bicim::kisa << QStringLiteral("2,5");
        QTest::newRow("tam sayı") << QVariant(12) << bicim::kisa << QStringLiteral("12");
        QTest::newRow("tarih") << QVariant(QDate(2024, 2, 29)) << QString() << QStringLiteral("29.02.2024");
        // An empty value draws no text at all, not even with a mask.
        QTest::newRow("boş") << QVariant() << bicim::para << QString();
        // Text that is not a decimal number is printed unchanged, whatever the mask.
        QTest::newRow("sayı olmayan metin maskeye rağmen") << QVariant(QStringLiteral("1.234,50")) << bicim::para
                                                           << QStringLiteral("1.234,50");
        const QString tuzak = QStringLiteral("[CariKod] <b>x</b> &amp; 'a''b' %1 %2 =1+1");
        // Brackets, markup, entities, quotes and %-placeholders are printed literally, not
        // interpreted.
        QTest::newRow("işaretler olduğu gibi") << QVariant(tuzak) << QString() << tuzak;
        QTest::newRow("Türkçe harfler") << QVariant(QStringLiteral("İĞÜŞÖÇ ığüşöç")) << QString()
                                        << QStringLiteral("İĞÜŞÖÇ ığüşöç");
    }

    // The same value goes through a title variable and a detail field, so a non-empty result
    // appears twice. The field "DEGER", the item "deger" and the variable "Deger" differ only in
    // case.
    void degerlerMetinOlarakYazilir()
    {
        QFETCH(QVariant, deger);
        QFETCH(QString, maske);
        QFETCH(QString, beklenen);
        RaporSablonu s;
        s.raporBasligi.yukseklik = 10;
        s.raporBasligi << Oge::degisken({0, 0, 190, 5}, QStringLiteral("deger")).sayi(maske);
        s.detay.yukseklik = 5;
        s.detay << Oge::alan({0, 0, 190, 5}, QStringLiteral("deger")).sayi(maske);
        BellekVeriKaynagi k({QStringLiteral("DEGER")}, {{deger}});
        const auto b = diz(s, k, {{QStringLiteral("Deger"), deger}});
        QVERIFY(b);
        QStringList beklenenler;
        if (!beklenen.isEmpty())
            beklenenler << beklenen << beklenen;
        QCOMPARE(b->metinler(0), beklenenler);
    }

    // Thousands of amounts add up to the kuruş, from decimal text and from doubles alike.
    void toplamlarKurusunaKadar()
    {
        RaporSablonu s;
        // Detail rows have no items and take only 0.01 mm, so 10,000 rows fill about 100 mm and
        // only the summary texts are drawn.
        s.detay.yukseklik = 0.01;
        s.ozet.yukseklik = 5;
        s.ozet << Oge::ozet({0, 0, 50, 5}, QStringLiteral("metin"), {}).sayi(bicim::para);
        s.ozet << Oge::ozet({50, 0, 50, 5}, QStringLiteral("sayi"), {}).sayi(bicim::para);
        s.ozet << Oge::ozet({100, 0, 30, 5}, QStringLiteral("enBuyuk"), {}).sayi(bicim::para);
        s.ozet << Oge::ozet({130, 0, 30, 5}, QStringLiteral("enKucuk"), {}).sayi(bicim::para);
        s.ozetler << OzetTanimi{QStringLiteral("metin"), OzetTuru::Toplam, QStringLiteral("m")}
                  << OzetTanimi{QStringLiteral("sayi"), OzetTuru::Toplam, QStringLiteral("d")}
                  << OzetTanimi{QStringLiteral("enBuyuk"), OzetTuru::EnBuyuk, QStringLiteral("m")}
                  << OzetTanimi{QStringLiteral("enKucuk"), OzetTuru::EnKucuk, QStringLiteral("m")};
        BellekVeriKaynagi k({QStringLiteral("m"), QStringLiteral("d")});
        for (int i = 0; i < 10000; ++i)
            k.satirEkle({i == 5000 ? QStringLiteral("-12.35") : QStringLiteral("0.10"), 0.1});
        const auto b = diz(s, k, {});
        QVERIFY(b);
        // The first four texts of the last page are the four summary items, in the order they were
        // added.
        QCOMPARE(b->metinler(b->sayfaSayisi() - 1).mid(0, 4),
                 (QStringList{QStringLiteral("987,55"), QStringLiteral("1.000,00"), QStringLiteral("0,10"),
                              QStringLiteral("-12,35")}));
    }

    // Laying out in short slices gives the same pages as at once.
    void dilimlerleAyniSonuc()
    {
        const RaporSablonu s = ekstreSablonu(true);
        const Degiskenler d = ekstreDegiskenleri();
        // Two separate sources are used because laying out consumes its rows.
        auto k1 = ekstreSatirlari(700);
        const auto tek = diz(s, *k1);
        auto k2 = ekstreSatirlari(700);
        RaporDizici dizici(s, *k2, d);
        int dilim = 0;
        int ilkSayfaDilimi = -1;
        // ilerle(0) is called until it reports completion, and each call counts as one slice. 700
        // rows give 14 pages.
        while (!dizici.ilerle(0)) {
            ++dilim;
            // Records the first slice after which at least one page is counted finished.
            if (ilkSayfaDilimi < 0 && dizici.hazirSayfa() > 0)
                ilkSayfaDilimi = dilim;
            // A page counted ready is never touched again.
            QVERIFY(dizici.hazirSayfa() <= dizici.belge().sayfaSayisi());
        }
        QVERIFY(dilim > 100);
        // The first page must be ready within 60 slices, not only at the end.
        QVERIFY(ilkSayfaDilimi > 0 && ilkSayfaDilimi < 60);
        const RaporBelgesi &b = dizici.belge();
        QCOMPARE(b.sayfaSayisi(), tek->sayfaSayisi());
        for (int p = 0; p < b.sayfaSayisi(); ++p)
            QCOMPARE(b.metinler(p), tek->metinler(p));
    }

    void sablonHatalari_data()
    {
        QTest::addColumn<QString>("bozukluk");
        QTest::addColumn<QString>("hata");
        // Each case adds one defect to a valid template and expects this exact error text.
        QTest::newRow("olmayan alan") << "alan" << QStringLiteral("Rapor şablonundaki \"yok_alan\" alanı rapor verisinde yok.");
        QTest::newRow("verilmemiş değişken") << "degisken" << QStringLiteral("Rapor şablonundaki \"CariKod\" değişkeni verilmemiş.");
        QTest::newRow("tanımsız toplam") << "ozet" << QStringLiteral("Rapor şablonundaki \"yokToplam\" toplamı tanımlı değil.");
        QTest::newRow("olmayan grup alanı") << "grup" << QStringLiteral("Rapor şablonundaki \"yok_grup\" grup alanı rapor verisinde yok.");
        QTest::newRow("sığmayan başlıklar") << "baslik" << QStringLiteral("Rapor başlıkları sayfaya sığmıyor.");
    }

    void sablonHatalari()
    {
        QFETCH(QString, bozukluk);
        QFETCH(QString, hata);
        RaporSablonu s = ekstreSablonu(true);
        if (bozukluk == QLatin1String("alan"))
            s.detay << Oge::alan({0, 0, 10, 5}, QStringLiteral("yok_alan"));
        else if (bozukluk == QLatin1String("degisken"))
            s.raporBasligi << Oge::degisken({0, 0, 10, 5}, QStringLiteral("CariKod"));
        else if (bozukluk == QLatin1String("ozet"))
            s.ozet << Oge::ozet({0, 0, 10, 5}, QStringLiteral("yokToplam"));
        else if (bozukluk == QLatin1String("grup"))
            s.gruplar << Grup{QStringLiteral("yok_grup"), {}, {}, true};
        else
            s.kolonBasligi.yukseklik = 280;
        auto k = ekstreSatirlari(5);
        QString alinan;
        // On a template error, raporuDiz returns no document and writes the message to the given
        // string.
        QVERIFY(!raporuDiz(s, *k, ekstreDegiskenleri(), &alinan));
        QCOMPARE(alinan, hata);
    }
};

// The moc include is needed because the Q_OBJECT test class is declared in this .cpp file.
QTEST_MAIN(TstRaporDizim)
#include "tst_rapor_dizim.moc"
