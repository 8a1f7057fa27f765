/*
 * Money is held as whole kuruş in qint64 so that sums and differences stay exact. kurusDegeri
 * turns database values into kuruş, paraMetni and ondalikTutar turn kuruş back into text for the
 * screen and the report, and bakiyeHesapla labels the balance. hareketEylemi decides what a
 * double-clicked row does: the viewer link from eBelgeAdresi, the tracking link, or the invoice
 * detail.
 */
#include "finance/CariHesapIslemi.h"

#include "common/grid/AlanDeposu.h"
#include "common/grid/SayiBicimi.h"
#include "config/WebAdresi.h"

#include <cmath>
#include <cstdlib>

qint64 kurusDegeri(const QVariant &tutar)
{
    if (!tutar.isValid() || tutar.isNull())
        return 0;
    const QString metin = tutar.toString().trimmed();
    if (metin.isEmpty())
        return 0;
    qint64 tam = 0;
    int olcek = 0;
    // With the text parsed as its digits (tam) and its count of decimals (olcek), up to two
    // decimals are padded with zeros, so "12.5" gives 1250.
    if (grid::ondalikCoz(metin, tam, olcek)) {
        if (olcek <= 2) {
            for (int i = olcek; i < 2; ++i)
                tam *= 10;
            return tam;
        }
        // More than two decimals are divided off and rounded half away from zero. For "-12.345":
        // tam is -12345, bolen is 10, kalan is -5 and sonuc is -1234; since 2·5 ≥ 10, the result
        // is -1235.
        qint64 bolen = 1;
        for (int i = 2; i < olcek; ++i)
            bolen *= 10;
        const qint64 kalan = tam % bolen;
        qint64 sonuc = tam / bolen;
        if (2 * std::llabs(kalan) >= bolen)
            sonuc += tam < 0 ? -1 : 1;
        return sonuc;
    }
    // Text that does not parse falls back to the double value, rounded to the nearest kuruş.
    return std::llround(tutar.toDouble() * 100.0);
}

QString paraMetni(qint64 kurus)
{
    static const grid::SayiBicimi para(QStringLiteral(",0.00;-,0.00"));
    return para.bicimleOndalik(kurus, 2);
}

QString ondalikTutar(qint64 kurus) { return grid::ondalikMetni(kurus, 2); }

// Example: a debit of 15000 and a credit of 20000 kuruş give fark -5000, shown as 5000 "Alacak
// Bakiye".
CariBakiye bakiyeHesapla(qint64 borcToplami, qint64 alacakToplami)
{
    const qint64 fark = borcToplami - alacakToplami;
    if (fark > 0)
        return {fark, QStringLiteral("Borç Bakiye")};
    return {-fark, QStringLiteral("Alacak Bakiye")};
}

QString cekSenetUyariMetni(const QString &evrakTipi)
{
    return QStringLiteral("Ödemesi gelen ") + evrakTipi + QStringLiteral(" Bulunmaktadır.")
           + QStringLiteral(" Senet-Çek bilgilerinize  Finans – Beklemedeki evrak listesi bölümünden ulaşabilirsiniz ");
}

QUrl eBelgeAdresi(const QString &gorunturuAdresi, const QString &musteriId, const QString &uuid, const QString &tip)
{
    QString taban = gorunturuAdresi.trimmed();
    if (taban.isEmpty())
        return QUrl();
    // The slash makes "home/index" a path below the viewer's address instead of being glued onto
    // its last segment.
    if (!taban.endsWith(QLatin1Char('/')))
        taban += QLatin1Char('/');
    return webAdresi(taban + QStringLiteral("home/index"), {{QStringLiteral("MusteriId"), musteriId},
                                                            {QStringLiteral("uuid"), uuid},
                                                            {QStringLiteral("Tip"), tip}});
}

HareketEylemi hareketEylemi(HareketKolonu kolon, const HareketSatiri &satir, const QString &eBelgeGorunturu,
                            const QString &musteriId)
{
    // The action starts as Yok, so a column without the exact text "Getir", or a row of any other
    // movement type, returns no action.
    HareketEylemi e;
    switch (kolon) {
    case HareketKolonu::EBelge:
        if (satir.ebelge == QLatin1String("Getir")) {
            e.tur = HareketEylemi::WebSayfasi;
            e.adres = eBelgeAdresi(eBelgeGorunturu, musteriId, satir.uuid, satir.tip);
        }
        break;
    case HareketKolonu::Kargo:
        if (satir.kargo == QLatin1String("Getir")) {
            e.tur = HareketEylemi::WebSayfasi;
            e.adres = QUrl(satir.kargoAdresi, QUrl::StrictMode);
        }
        break;
    case HareketKolonu::Diger:
        if (satir.hareketTuru == QLatin1String("B") || satir.hareketTuru == QLatin1String("C")) {
            e.tur = HareketEylemi::Fatura;
            e.faturaNo = satir.belgeNo;
            e.tarih = satir.tarih;
        }
        break;
    }
    return e;
}
