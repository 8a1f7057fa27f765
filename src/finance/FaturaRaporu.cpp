/*
 * Builds the invoice print template in code, along with the two inputs it needs: variables taken
 * from the header record, and a memory data source copied from the lines model. Header and totals
 * items print variables by name, and detail items print data-source fields by name. So the names
 * in kBaslikAlanlari and the lines model's columns must match the names this template uses.
 */
#include "finance/FaturaRaporu.h"

#include "common/grid/SatirModeli.h"
#include "reports/VeriKaynagi.h"

#include <QSqlField>

using namespace rapor;

namespace {
// The header's columns the report prints (as variables of the same name).
const QStringList kBaslikAlanlari{
    QStringLiteral("CARI_KOD"), QStringLiteral("CARI_ISIM"), QStringLiteral("ADRES1"), QStringLiteral("IL"),
    QStringLiteral("ILCE"), QStringLiteral("FATIRS_NO"), QStringLiteral("TARIH"), QStringLiteral("BRUTTUTAR"),
    QStringLiteral("SAT_ISKT"), QStringLiteral("GEN_ISK1O"), QStringLiteral("GEN_ISK2O"), QStringLiteral("GEN_ISK3O"),
    QStringLiteral("GEN_ISK1T"), QStringLiteral("GEN_ISK2T"), QStringLiteral("GEN_ISK3T"), QStringLiteral("ARATOPLAM"),
    QStringLiteral("KDV"), QStringLiteral("GENELTOPLAM")};
} // namespace

RaporSablonu FaturaReport()
{
    RaporSablonu s;
    s.ad = QStringLiteral("Fatura");
    // Item boxes are {x, y, width, height} in millimetres; the 190 mm rule lines span the A4 width
    // inside the 10 mm margins.
    const Yazi kod = Yazi::piksel(13, true);
    const Yazi adres = Yazi::piksel(16);
    const Yazi satir = Yazi::piksel(11);
    const Yazi satirKalin = Yazi::piksel(11, true);

    // Page header, 34 mm.
    Bant &b = s.sayfaBasligi;
    b.yukseklik = 34;
    // ILCE, "/" and IL share one line, with the district before the province.
    b << Oge::degisken({4, 4, 29, 5}, QStringLiteral("CARI_KOD"), kod)
      << Oge::degisken({4, 9.9, 125, 6}, QStringLiteral("CARI_ISIM"), adres)
      << Oge::degisken({4, 15.9, 125, 6}, QStringLiteral("ADRES1"), adres)
      << Oge::degisken({34, 21.9, 35, 6}, QStringLiteral("ILCE"), adres)
      << Oge::sabit({69, 22, 2, 6}, QStringLiteral("/"), adres)
      << Oge::degisken({71, 22, 35, 6}, QStringLiteral("IL"), adres)
      << Oge::degisken({140, 10, 32, 5}, QStringLiteral("FATIRS_NO"), kod)
      << Oge::degisken({140, 15, 42, 5}, QStringLiteral("TARIH"), kod)
      << Oge::cizgi(0, 32, 190, 32);

    // One row per line, 4.5 mm.
    s.detay.yukseklik = 4.5;
    // The field names are the upper-cased columns of the lines model; ISK1 is the column that
    // satirlariOku adds.
    s.detay << Oge::alan({0.3, 0, 27, 4.5}, QStringLiteral("STOK_KODU"), satir)
            << Oge::alan({27.4, 0, 62.6, 4.5}, QStringLiteral("STOK_ADI"), satir)
            << Oge::alan({89.9, 0, 13, 4.5}, QStringLiteral("STHAR_GCMIK"), satir).sayi(bicim::kisa).sagaYasla()
            << Oge::alan({103, 0, 10, 4.5}, QStringLiteral("ISK1"), satir).sayi(bicim::para).sagaYasla()
            << Oge::alan({113, 0, 10, 4.5}, QStringLiteral("STHAR_SATISK2"), satir).sayi(bicim::para).sagaYasla()
            << Oge::alan({123, 0, 10, 4.5}, QStringLiteral("STRA_SATISK3"), satir).sayi(bicim::para).sagaYasla()
            << Oge::alan({133, 0, 9, 4.5}, QStringLiteral("STRA_SATISK4"), satir).sayi(bicim::para).sagaYasla()
            << Oge::alan({142, 0, 21, 4.5}, QStringLiteral("STHAR_BF"), satir).sayi(bicim::para).sagaYasla()
            << Oge::alan({163, 0, 27, 4.5}, QStringLiteral("BRUT_TUTAR"), satirKalin).sayi(bicim::para).sagaYasla();

    // After the last line, 47 mm: the total in words and the totals block.
    Bant &o = s.ozet;
    o.yukseklik = 47;
    o << Oge::degisken({4, 6.9, 126, 10}, QStringLiteral("YaziIle"), satirKalin).tasmaKurali(Tasma::Sar);
    struct Toplam {
        const char *baslik;
        const char *deger;
        const char *oran;
        double ust;
    };
    // Rows stand about 3.5 mm apart, from 4 to 29 mm. Each row names its label and its value
    // variable; only the three general discounts also name a rate variable.
    const Toplam toplamlar[] = {
        {"BRÜT TOPLAM", "BRUTTUTAR", nullptr, 4},      {"SATIR İSKONTO", "SAT_ISKT", nullptr, 7.6},
        {"İSKONTO", "GEN_ISK1T", "GEN_ISK1O", 11.1},    {"İSKONTO", "GEN_ISK2T", "GEN_ISK2O", 14.8},
        {"İSKONTO", "GEN_ISK3T", "GEN_ISK3O", 18.5},    {"ARA TOPLAM", "ARATOPLAM", nullptr, 21.9},
        {"K.D.V.   ", "KDV", nullptr, 25.5},            {"GENEL TOPLAM", "GENELTOPLAM", nullptr, 29},
    };
    for (const Toplam &t : toplamlar) {
        // The label sits at 137 mm, the colon at 163 and the right-aligned amount at 166, all in
        // the bold line font.
        o << Oge::sabit({137, t.ust, 26, 3.6}, QString::fromUtf8(t.baslik), satirKalin)
          << Oge::sabit({163, t.ust, 3, 3.6}, QStringLiteral(":"), satirKalin)
          << Oge::degisken({166, t.ust, 21, 3.6}, QString::fromLatin1(t.deger), satirKalin).sayi(bicim::para).sagaYasla();
        // The rate sits at 154 mm, in the regular line font.
        if (t.oran)
            o << Oge::degisken({154, t.ust, 9, 3.6}, QString::fromLatin1(t.oran), satir).sayi(bicim::para).sagaYasla();
    }

    // Page footer, 6 mm.
    s.sayfaAltligi.yukseklik = 6;
    // Page numbers are printed through the "Sayfa %1 / %2" pattern, right-aligned.
    s.sayfaAltligi << Oge::cizgi(0, 0.5, 190, 0.5)
                   << Oge::sabit({0, 1.2, 40, 4}, QStringLiteral("P09-FROI"), satir)
                   << Oge::sayfaBilgisi({100, 1.2, 90, 4}, QStringLiteral("Sayfa %1 / %2"), satir).sagaYasla();
    return s;
}

Degiskenler faturaDegiskenleri(const QSqlRecord &baslik, const QString &yaziIle)
{
    Degiskenler d;
    // A name absent from the record gives an invalid QVariant, as QSqlRecord::value does for
    // unknown names.
    for (const QString &alan : kBaslikAlanlari)
        d.ayarla(alan, baslik.value(alan));
    d.ayarla(QStringLiteral("YaziIle"), yaziIle);
    return d;
}

std::unique_ptr<BellekVeriKaynagi> faturaSatirlari(const grid::SatirModeli &satirlar)
{
    QStringList alanlar;
    // Field names and values follow the model's column order, so each copied row lines up with its
    // names.
    for (int i = 0; i < satirlar.alanSayisi(); ++i)
        alanlar << satirlar.alan(i).ad;
    auto k = std::make_unique<BellekVeriKaynagi>(alanlar);
    for (int r = 0; r < satirlar.satirSayisi(); ++r) {
        QVariantList satir;
        for (int i = 0; i < satirlar.alanSayisi(); ++i)
            satir << satirlar.deger(r, i);
        k->satirEkle(satir);
    }
    return k;
}
