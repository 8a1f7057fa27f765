/*
 * Prints the aging of one customer. sablon lays out the report bands: the title with the customer
 * block, one detail line per debt, a summary and a page footer. degiskenler turns a
 * YaslandirmaSonucu into the report's variables. goster reads the data, builds an in-memory data
 * source and hands everything to the previewer kept by onizleyici(). onizleyiciKur can replace
 * that previewer for every later call, and gosterHataSoyle wraps goster so that database errors
 * become a message.
 */
#include "finance/YaslandirmaRaporu.h"

#include "common/db/DbError.h"
#include "common/db/HataMetni.h"
#include "config/MesajKapisi.h"
#include "config/TProperties.h"
#include "config/TfrmPreloader.h"
#include "reports/TfrmRaporOnizleme.h"
#include "reports/VeriKaynagi.h"
#include "session/TProgramUser.h"
#include "shell/HataIsleyici.h"

using namespace rapor;

namespace {

YaslandirmaRaporu::Onizleyici &onizleyici()
{
    // The static is set up on the first call. Until onizleyiciKur replaces it, it forwards to the
    // preview window, and it is returned by reference so that a replacement lasts for later calls.
    static YaslandirmaRaporu::Onizleyici o = [](const RaporSablonu &s, std::unique_ptr<VeriKaynagi> k,
                                                const Degiskenler &d, QWidget *parent) {
        TfrmRaporOnizleme::goster(s, std::move(k), d, parent);
    };
    return o;
}

} // namespace

const QString YaslandirmaRaporu::bosMesaji = QStringLiteral("Müşterinin borcu bulunmamaktadır.");

RaporSablonu YaslandirmaRaporu::sablon()
{
    RaporSablonu s;
    s.ad = QStringLiteral("Yaşlandırma Raporu");
    const Yazi kalin = Yazi::piksel(13, true);
    const Yazi yazi = Yazi::piksel(13);
    const Yazi satir = Yazi::piksel(11);

    // Report title: the distributor, the customer block and the column headers.
    Bant &b = s.raporBasligi;
    b.yukseklik = 35;
    // Rectangles are given as x, y, width and height. The distributor's title spans the full width
    // from 0 to 191 and is centred.
    b << Oge::degisken({0, 0, 191, 5}, QStringLiteral("FirmaUnvan"), kalin).ortala();
    b << Oge::sabit({0, 5.29, 18, 5}, QStringLiteral("Kod        :"), kalin);
    b << Oge::degisken({18, 5.29, 42, 5}, QStringLiteral("CariKod"), yazi);
    b << Oge::sabit({0, 10.29, 18, 5}, QStringLiteral("Sayın     :"), kalin);
    b << Oge::degisken({18, 10.29, 114, 5}, QStringLiteral("CariIsim"), yazi);
    b << Oge::sabit({0, 15.29, 18, 5}, QStringLiteral("Adres    :"), kalin);
    b << Oge::degisken({18, 15.29, 114, 5}, QStringLiteral("CariAdres"), yazi);
    // District and province share one line, split by a slash at 97.74, so that "İlçe / İl" reads
    // as one address line.
    b << Oge::degisken({65, 20.29, 32, 5}, QStringLiteral("CariILCE"), yazi);
    b << Oge::sabit({97.74, 20.29, 2.5, 5}, QStringLiteral("/"), yazi);
    b << Oge::degisken({100, 20.29, 32, 5}, QStringLiteral("CariIL"), yazi);
    b << Oge::sabit({134, 5.29, 10, 5}, QStringLiteral("Tel  :"), kalin);
    b << Oge::degisken({144, 5.29, 42, 5}, QStringLiteral("CariTEL"), yazi);
    b << Oge::sabit({134, 10.53, 13, 5}, QStringLiteral("Koşul :"), kalin);
    b << Oge::degisken({148, 10, 38, 5}, QStringLiteral("KOSUL"), yazi);
    // The day of the aging (today, or the day it is taken back to).
    b << Oge::sabit({134, 15.29, 13, 5}, QStringLiteral("Tarih :"), kalin);
    b << Oge::degisken({148, 15.29, 38, 5}, QStringLiteral("Tarih"), yazi);
    const QColor gri(228, 228, 228);
    // The header boxes line up with the detail fields below: Tarih covers 0 to 19 in both bands.
    // The second "Tutar" heads the running total column TOPLAM.
    const QList<std::pair<QString, QRectF>> basliklar{
        {QStringLiteral("Tarih"), {0, 28.82, 19, 5}},          {QStringLiteral("Fiş No"), {18.94, 28.82, 30, 5}},
        {QStringLiteral("Açıklama"), {48.71, 28.82, 58, 5}},   {QStringLiteral("Vade Tarihi"), {106.5, 28.82, 20, 5}},
        {QStringLiteral("Tutar"), {126.35, 28.82, 25, 5}},     {QStringLiteral("Gün"), {151.38, 28.82, 14, 5}},
        {QStringLiteral("Tutar"), {165.09, 28.82, 25, 5}}};
    for (const auto &[metin, kutu] : basliklar)
        b << Oge::sabit(kutu, metin, kalin).ortala().cerceve().dolguRengi(gri);

    // One line per open debt.
    Bant &d = s.detay;
    // Each detail line is 5 high, and its fields use the smaller 11-pixel font.
    d.yukseklik = 5;
    d << Oge::alan({0, 0, 19, 5}, QStringLiteral("tarih"), satir).tarih(bicim::tarih);
    d << Oge::alan({18.9, 0, 30, 5}, QStringLiteral("fisno"), satir);
    d << Oge::alan({48.7, 0, 58, 5}, QStringLiteral("aciklama"), satir);
    d << Oge::alan({106.5, 0, 20, 5}, QStringLiteral("vade"), satir).tarih(bicim::tarih);
    d << Oge::alan({126.63, 0, 25, 5}, QStringLiteral("TUTAR"), satir).sayi(bicim::para).sagaYasla();
    d << Oge::alan({151.37, 0, 14, 5}, QStringLiteral("gun"), satir).sagaYasla();
    d << Oge::alan({165, 0, 25, 5}, QStringLiteral("TOPLAM"), satir).sayi(bicim::para).sagaYasla();

    // After the last debt: the total debt and the delay.
    Bant &o = s.ozet;
    o.yukseklik = 20;
    // The total debt and the delay sit under the amount and days columns, each with a top border,
    // so that together they read as the column totals.
    o << Oge::degisken({128.88, 2, 25, 5}, QStringLiteral("BorcToplami"), yazi).sayi(bicim::para).sagaYasla().cerceve(Ust);
    o << Oge::degisken({153.88, 2, 12, 5}, QStringLiteral("CariGun"), yazi).sagaYasla().cerceve(Ust);
    o << Oge::sabit({0, 8, 55, 5}, QStringLiteral("Toplam Gecikme Günü               :"), kalin);
    // CariGun is shown twice: once under the days column and once beside the caption "Toplam
    // Gecikme Günü".
    o << Oge::degisken({55, 8, 40, 5}, QStringLiteral("CariGun"), yazi);
    o << Oge::sabit({0, 13, 55, 5}, QStringLiteral("Kabul Edilebilir Ödeme Tarihi    :"), kalin);
    o << Oge::degisken({55, 13, 40, 5}, QStringLiteral("OdemeTarihi"), yazi);

    Bant &a = s.sayfaAltligi;
    a.yukseklik = 5;
    a << Oge::cizgi(0, 0, 190, 0, 2);
    // The footer draws a rule across the page width and a right-aligned "Sayfa %1 / %2" just below
    // it.
    a << Oge::sayfaBilgisi({4, 1, 186, 4}, QStringLiteral("Sayfa %1 / %2"), satir).sagaYasla();

    // The spreadsheet export lists seven columns. Only "Tutar" carries the extra true argument.
    s.excelKolonlari << ExcelKolonu{QStringLiteral("Tarih"), QStringLiteral("tarih"), {}, 80}
                     << ExcelKolonu{QStringLiteral("Fiş No"), QStringLiteral("fisno"), {}, 120}
                     << ExcelKolonu{QStringLiteral("Açıklama"), QStringLiteral("aciklama"), {}, 250}
                     << ExcelKolonu{QStringLiteral("Vade Tarihi"), QStringLiteral("vade"), {}, 80}
                     << ExcelKolonu{QStringLiteral("Tutar"), QStringLiteral("tutar"), bicim::para, 100, true}
                     << ExcelKolonu{QStringLiteral("Gün"), QStringLiteral("gun"), {}, 50}
                     << ExcelKolonu{QStringLiteral("Bakiye"), QStringLiteral("toplam"), bicim::para, 100};
    return s;
}

Degiskenler YaslandirmaRaporu::degiskenler(const YaslandirmaSonucu &s, const QString &cariKodu, bool temsilci,
                                          const QString &firmaUnvan, const QDate &tarih)
{
    Degiskenler d;
    d.ayarla(QStringLiteral("CariKod"), cariKodu);
    d.ayarla(QStringLiteral("CariIsim"), s.cariIsim);
    d.ayarla(QStringLiteral("CariAdres"), s.cariAdres);
    d.ayarla(QStringLiteral("CariIL"), s.cariIl);
    d.ayarla(QStringLiteral("CariILCE"), s.cariIlce);
    d.ayarla(QStringLiteral("CariTEL"), s.cariTel);
    d.ayarla(QStringLiteral("FirmaUnvan"), firmaUnvan);
    // Customers never see their condition code.
    d.ayarla(QStringLiteral("KOSUL"), temsilci ? s.kosulKodu : QString());
    d.ayarla(QStringLiteral("CariGun"), QString::number(s.gecikmeGun));
    // The total debt is the last row's running total, as the database summed it.
    d.ayarla(QStringLiteral("BorcToplami"), s.borcToplami);
    // An invalid payment date becomes a null variant, so the field prints empty.
    d.ayarla(QStringLiteral("OdemeTarihi"), s.odemeVade.isValid() ? QVariant(s.odemeVade) : QVariant());
    // The day the database aged to (its payment date is that day less the delay), so the
    // printed day and the days agree even when this machine's clock is on another date.
    const QDate gun = s.odemeVade.isValid() ? s.odemeVade.addDays(s.gecikmeGun) : tarih.isValid() ? tarih : QDate::currentDate();
    d.ayarla(QStringLiteral("Tarih"), gun);
    return d;
}

bool YaslandirmaRaporu::goster(const AlanBaglami &baglam, const QString &cariKodu, const QDate &tarih,
                               QWidget *parent)
{
    YaslandirmaSonucu s;
    {
        // The busy indicator ends with this block, so it is gone before the empty-result message
        // or the preview appears.
        MesgulGostergesi mesgul;
        s = YaslandirmaDeposu::yaslandirma(baglam.db, cariKodu, tarih);
    }
    // An empty result shows the positive message and opens no preview.
    if (s.bos()) {
        MesajGoster(bosMesaji, mtOlumlu);
        return false;
    }
    // A user counts as a representative only when the user is present and Plasiyermi is exactly
    // "E". A missing settings object gives an empty distributor title.
    const bool temsilci = baglam.kullanici && baglam.kullanici->Plasiyermi == QLatin1String("E");
    const Degiskenler d = degiskenler(s, cariKodu, temsilci, baglam.ayarlar ? baglam.ayarlar->FirmaUnvan : QString(),
                                      tarih);
    // The field names and rows are handed to an in-memory source, whose ownership moves into the
    // previewer.
    auto kaynak = std::make_unique<BellekVeriKaynagi>(s.alanlar, s.satirlar);
    // The template is built afresh on every call.
    onizleyici()(sablon(), std::move(kaynak), d, parent);
    return true;
}

bool YaslandirmaRaporu::gosterHataSoyle(const AlanBaglami &baglam, const QString &cariKodu, const QDate &tarih,
                                        QWidget *parent)
{
    try {
        // Only db::DbError is turned into a message here; any other exception passes on to the
        // caller.
        return goster(baglam, cariKodu, tarih, parent);
    } catch (const db::DbError &e) {
        HataMesaji(QStringLiteral("Hata : ") + db::hataMetni(e), mtDikkat, e);
        return false;
    }
}

void YaslandirmaRaporu::onizleyiciKur(Onizleyici o)
{
    // The replacement applies to every later goster call in the process, because onizleyici()
    // holds one static instance.
    onizleyici() = std::move(o);
}
