/*
 * Builds the delivery-note control sheet in two halves: SiparisReport lays out the template's
 * bands and items, and IrsaliyeKontrolFisi::oku fills in the data those items name. The header
 * items read variables from `degiskenler`. These are keyed by the uppercased column names of the
 * note's header record, plus the order numbers and print time computed here. The detail items read
 * the same-named columns of the in-memory source `satirlar`, one row per note line. Printing needs
 * both: the template from SiparisReport and the sheet from oku.
 */
#include "erp/IrsaliyeKontrolFisi.h"

#include "erp/SiparisBirlestirmeDeposu.h"

#include <QDateTime>
#include <QLocale>
#include <QSqlField>

using namespace rapor;

RaporSablonu SiparisReport()
{
    RaporSablonu s;
    s.ad = QStringLiteral("Sipariş Kontrol Fişi");
    // `baslik` is a mutable copy so the title alone is underlined; the other fonts stay plain.
    Yazi baslik = Yazi::nokta(12);
    baslik.altiCizili = true;
    const Yazi cari = Yazi::nokta(12);
    const Yazi kucuk = Yazi::nokta(8);

    // Page header, 42 mm.
    Bant &b = s.sayfaBasligi;
    b.yukseklik = 42;
    // SiparisNumaralari wraps instead of overflowing, inside an 8 mm box that ends at y 39, just
    // above the rule drawn at y 40 within the 42 mm band.
    b << Oge::sabit({0, 0, 190, 6}, QStringLiteral("S İ P A R İ Ş  K O N T R O L  F İ Ş İ"), baslik).ortala()
      << Oge::degisken({0, 7, 60, 5}, QStringLiteral("CARI_KODU"), Yazi::nokta(10, true))
      << Oge::degisken({0, 12, 140, 6}, QStringLiteral("CARI_ISIM"), cari)
      << Oge::degisken({0, 18, 140, 6}, QStringLiteral("CARI_ADRES"), cari)
      << Oge::degisken({0, 24, 140, 6}, QStringLiteral("CARI_ILILCE"), cari)
      << Oge::degisken({145, 7, 45, 4}, QStringLiteral("TARIH"), kucuk).tarih(bicim::tarih).sagaYasla()
      << Oge::degisken({145, 11, 45, 4}, QStringLiteral("BasimSaati"), kucuk).sagaYasla()
      << Oge::degisken({145, 15, 45, 4}, QStringLiteral("PLASIYER_KODU"), kucuk).onEki(QStringLiteral("PLASİYER   :  ")).sagaYasla()
      << Oge::degisken({0, 31, 190, 8}, QStringLiteral("SiparisNumaralari"), kucuk).tasmaKurali(Tasma::Sar)
      << Oge::cizgi(0, 40, 190, 40);

    // One framed row per line, 5 mm.
    const Yazi satir = Yazi::nokta(8, false, QStringLiteral("Comic Sans MS"));
    const Yazi kalin = Yazi::nokta(8, true, QStringLiteral("Comic Sans MS"));
    s.detay.yukseklik = 5;
    // The seven cells sit edge to edge across the 190 mm width: 30 + 60 + 22 + 14 + 30 + 14 + 20 =
    // 190. Each starts where the previous one ends, so widening one means shifting every later x.
    s.detay << Oge::alan({0, 0, 30, 5}, QStringLiteral("STOK_KODU"), satir).cerceve(TumKenarlar, 0.25)
            << Oge::alan({30, 0, 60, 5}, QStringLiteral("STOK_ADI"), satir).cerceve(TumKenarlar, 0.25)
            << Oge::alan({90, 0, 22, 5}, QStringLiteral("MARKA"), satir).cerceve(TumKenarlar, 0.25)
            << Oge::alan({112, 0, 14, 5}, QStringLiteral("STHAR_GCMIK"), kalin).sayi(bicim::kisa).sagaYasla().cerceve(TumKenarlar, 0.25)
            << Oge::alan({126, 0, 30, 5}, QStringLiteral("SATIRNOT"), satir).cerceve(TumKenarlar, 0.25)
            << Oge::alan({156, 0, 14, 5}, QStringLiteral("BAKIYE"), satir).sayi(bicim::kisa).sagaYasla().cerceve(TumKenarlar, 0.25)
            << Oge::alan({170, 0, 20, 5}, QStringLiteral("RAF_KODU"), satir).cerceve(TumKenarlar, 0.25);

    // After the last line: the shipping field and the notes.
    Bant &o = s.ozet;
    o.yukseklik = 30;
    o << Oge::degisken({0, 3, 190, 5}, QStringLiteral("ACIK4"), Yazi::nokta(10, true))
      << Oge::sabit({0, 9, 30, 5}, QStringLiteral("NOTLAR:"), Yazi::nokta(10, true))
      << Oge::degisken({0, 14, 190, 5}, QStringLiteral("ACIK8"))
      << Oge::degisken({0, 19, 190, 5}, QStringLiteral("ACIK9"))
      << Oge::degisken({0, 24, 190, 5}, QStringLiteral("ACIK10"));

    s.sayfaAltligi.yukseklik = 6;
    s.sayfaAltligi << Oge::sayfaBilgisi({130, 1, 60, 5}).sagaYasla();
    return s;
}

std::optional<IrsaliyeKontrolFisi> IrsaliyeKontrolFisi::oku(const QSqlDatabase &erp, const QString &irsaliyeNo,
                                                           const QString &cariKodu, const QString &yazdiran)
{
    const std::optional<QSqlRecord> baslik = SiparisBirlestirmeDeposu::kontrolFisiBasligi(erp, irsaliyeNo, cariKodu);
    if (!baslik)
        return std::nullopt;
    IrsaliyeKontrolFisi f;
    // Every header column becomes a variable under its uppercased name, so a column returned as
    // cari_kodu is found by the CARI_KODU item.
    for (int i = 0; i < baslik->count(); ++i)
        f.degiskenler.ayarla(baslik->fieldName(i).toUpper(), baslik->value(i));

    const QList<QSqlRecord> satirlar = SiparisBirlestirmeDeposu::kontrolFisiSatirlari(erp, irsaliyeNo, cariKodu);
    // This list fixes the order of the values in each row added below, and each name is looked up
    // in the record in lowercase.
    const QStringList alanlar{QStringLiteral("STOK_KODU"), QStringLiteral("URETICI_KODU"), QStringLiteral("STOK_ADI"),
                              QStringLiteral("MARKA"),     QStringLiteral("STHAR_GCMIK"),  QStringLiteral("RAF_KODU"),
                              QStringLiteral("SATIRNOT"),  QStringLiteral("BAKIYE")};
    f.satirlar = std::make_unique<BellekVeriKaynagi>(alanlar);
    for (const QSqlRecord &r : satirlar) {
        QVariantList degerler;
        for (const QString &a : alanlar)
            degerler << r.value(a.toLower());
        f.satirlar->satirEkle(degerler);
    }

    // The order numbers, each after a blank; the date of the last order when there is one.
    QString numaralar;
    QString tarih;
    // Each number gets a leading blank, so orders A1 and A2 give " A1 A2". With no orders, both
    // SiparisNumaralari and SiparisTarihi stay empty strings.
    const QStringList siparisler = SiparisBirlestirmeDeposu::irsaliyeSiparisleri(erp, irsaliyeNo, cariKodu);
    for (const QString &n : siparisler)
        numaralar += QLatin1Char(' ') + n;
    if (!siparisler.isEmpty()) {
        // Only the last order's date is read; when it has none, `tarih` stays empty and reading
        // goes on.
        if (const std::optional<QDateTime> t = SiparisBirlestirmeDeposu::siparisTarihi(erp, siparisler.last()))
            tarih = QLocale(QLocale::Turkish).toString(*t, QLocale::ShortFormat);
    }
    f.degiskenler.ayarla(QStringLiteral("SiparisNumaralari"), numaralar);
    f.degiskenler.ayarla(QStringLiteral("SiparisTarihi"), tarih);
    f.degiskenler.ayarla(QStringLiteral("Yazdiran"), yazdiran);
    // The print time is taken when the sheet is read, not when the page is rendered.
    f.degiskenler.ayarla(QStringLiteral("BasimSaati"), QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
    return f;
}
