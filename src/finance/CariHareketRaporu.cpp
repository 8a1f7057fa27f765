/*
 * Describes the printed account statement as data. CariHareketReport builds a RaporSablonu from
 * four bands (report title, detail, summary, page footer); each band has a height and items placed
 * by rectangles. Item kinds: degisken prints a report variable, alan prints a field of the current
 * row, sabit prints fixed text. cariHareketDegiskenleri fills the variables that the title and
 * summary items name, so its keys and the template's names are used together.
 */
#include "finance/CariHareketRaporu.h"

#include "finance/CariHesapIslemi.h"

using namespace rapor;

RaporSablonu CariHareketReport()
{
    RaporSablonu s;
    s.ad = QStringLiteral("Cari Hesap Ekstresi");
    // Three fonts: bold 13 px for labels and totals, plain 13 px for header values and 11 px for
    // rows.
    const Yazi kalin = Yazi::piksel(13, true);
    const Yazi baslikDegeri = Yazi::piksel(13);
    const Yazi satir = Yazi::piksel(11);

    // Report title, 35 mm: company title, customer block, column headers.
    Bant &b = s.raporBasligi;
    b.yukseklik = 35;
    // Rectangles read as {x, y, width, height} in the units of the band heights; the title spans
    // 191 across the top.
    b << Oge::degisken({0, 0, 191, 6}, QStringLiteral("FirmaUnvan"), kalin).ortala();
    b << Oge::sabit({0, 6.35, 18, 5}, QStringLiteral("Kod        :"), kalin)
      << Oge::degisken({18, 6.35, 32, 5}, QStringLiteral("CariKod"), baslikDegeri);
    b << Oge::sabit({0, 11.35, 18, 5}, QStringLiteral("Sayın     :"), kalin)
      << Oge::degisken({18, 11.35, 114, 5}, QStringLiteral("CariIsim"), baslikDegeri);
    b << Oge::sabit({0, 16.35, 18, 5}, QStringLiteral("Adres    :"), kalin)
      << Oge::degisken({18, 16.35, 114, 5}, QStringLiteral("CariAdres"), baslikDegeri);
    // District and province share a line under the address, separated by a "/".
    b << Oge::degisken({62, 22.35, 32, 5}, QStringLiteral("CariILCE"), baslikDegeri)
      << Oge::sabit({95, 22.35, 3, 5}, QStringLiteral("/"), baslikDegeri)
      << Oge::degisken({97, 22.35, 32, 5}, QStringLiteral("CariIL"), baslikDegeri);
    b << Oge::sabit({134, 6.35, 10, 5}, QStringLiteral("Tel  :"), kalin)
      << Oge::degisken({144, 6.35, 42, 5}, QStringLiteral("CariTel"), baslikDegeri);
    // Light grey fill behind the framed column headers.
    const QColor gri(228, 228, 228);
    // Each header x is the previous x plus its width from genislikler: 0+20=20, 20+32=52,
    // 52+58=110, then steps of 20 up to 170+20=190. The two lists must keep the same length and
    // order.
    const QList<std::pair<QString, double>> kolonlar{
        {QStringLiteral("Tarih"), 0},        {QStringLiteral("Fiş No"), 20},  {QStringLiteral("Açıklama"), 52},
        {QStringLiteral("Vade Tarihi"), 110}, {QStringLiteral("Borç"), 130},   {QStringLiteral("Alacak"), 150},
        {QStringLiteral("Bakiye"), 170}};
    const QList<double> genislikler{20, 32, 58, 20, 20, 20, 20};
    for (int i = 0; i < kolonlar.size(); ++i)
        b << Oge::sabit({kolonlar.at(i).second, 29.09, genislikler.at(i), 5}, kolonlar.at(i).first, kalin)
                 .ortala()
                 .cerceve()
                 .dolguRengi(gri);

    // One row per movement, 5 mm.
    s.detay.yukseklik = 5;
    // The detail rectangles repeat the header x and width values, so each value sits under its
    // heading; money fields use the para mask, right-aligned.
    s.detay << Oge::alan({0, 0, 20, 5}, QStringLiteral("tarih"), satir)
            << Oge::alan({20, 0, 32, 5}, QStringLiteral("BELGE_NO"), satir)
            << Oge::alan({52, 0, 58, 5}, QStringLiteral("aciklama"), satir)
            << Oge::alan({110, 0, 20, 5}, QStringLiteral("VADE_TARIHI"), satir)
            << Oge::alan({130, 0, 20, 5}, QStringLiteral("BORC"), satir).sayi(bicim::para).sagaYasla()
            << Oge::alan({150, 0, 20, 5}, QStringLiteral("ALACAK"), satir).sayi(bicim::para).sagaYasla()
            << Oge::alan({170, 0, 20, 5}, QStringLiteral("BAKIYE"), satir).sayi(bicim::para).sagaYasla();

    // After the last row, 20 mm: the totals under a line each.
    s.ozet.yukseklik = 20;
    // Each total has a frame line on its top edge only, which draws the rule above it.
    s.ozet << Oge::degisken({127.8, 6, 21, 5}, QStringLiteral("ToplamBorc"), kalin).sayi(bicim::para).sagaYasla().cerceve(Ust)
           << Oge::degisken({149, 6, 21, 5}, QStringLiteral("ToplamAlacak"), kalin).sayi(bicim::para).sagaYasla().cerceve(Ust)
           << Oge::degisken({170, 6, 20, 5}, QStringLiteral("Bakiye"), kalin).sayi(bicim::para).sagaYasla().cerceve(Ust);

    // Page footer, 5 mm.
    s.sayfaAltligi.yukseklik = 5;
    // A rule of thickness 2 across the full width, then the page text, with %1 filled by the page
    // number and %2 by the page count.
    s.sayfaAltligi << Oge::cizgi(0, 0, 190, 0, 2)
                   << Oge::sayfaBilgisi({4, 1, 186, 4}, QStringLiteral("Sayfa %1 / %2"), Yazi::piksel(11)).sagaYasla();
    return s;
}

Degiskenler cariHareketDegiskenleri(const CariDokumBasligi &b)
{
    Degiskenler d;
    d.ayarla(QStringLiteral("FirmaUnvan"), b.firmaUnvan);
    d.ayarla(QStringLiteral("CariKod"), b.cariKod);
    d.ayarla(QStringLiteral("CariIsim"), b.isim);
    d.ayarla(QStringLiteral("CariAdres"), b.adres);
    d.ayarla(QStringLiteral("CariIL"), b.il);
    d.ayarla(QStringLiteral("CariILCE"), b.ilce);
    d.ayarla(QStringLiteral("CariTEL"), b.tel);
    d.ayarla(QStringLiteral("ToplamBorc"), ondalikTutar(b.toplamlar.borc));
    d.ayarla(QStringLiteral("ToplamAlacak"), ondalikTutar(b.toplamlar.alacak));
    // Balance is debit minus credit in kuruş before conversion. Example: 150000 − 20000 = 130000
    // kuruş, handed to ondalikTutar; it goes negative when credit is larger.
    d.ayarla(QStringLiteral("Bakiye"), ondalikTutar(b.toplamlar.borc - b.toplamlar.alacak));
    return d;
}
