/*
 * Implements the add dialog's widget-free rules: the starting quantity, the checks that keep
 * "Sepete Ekle" from writing and their order, the carton rounding question, the conversion between
 * extra discount and price, who writes the line, and how numbers appear in messages. Each function
 * is static and works only on the values it is given.
 */
#include "orders/SiparisEkleKurallari.h"

#include "session/TProgramUser.h"

#include <QLocale>
#include <cmath>

QString siparisKaynagiMetni(int kaynak)
{
    return kaynak == skSepet ? QStringLiteral("sepet") : QStringLiteral("liste");
}

int SiparisEkleKurallari::minimumKat(const TStokBilgi &b)
{
    return qMax(1, b.MinSiparis);
}

double SiparisEkleKurallari::baslangicMiktari(const TStokBilgi &b, bool minSiparisGelsin)
{
    if (!b.Yeni)
        return b.SiparisMiktar;
    return minSiparisGelsin ? b.MinSiparis : 0;
}

bool SiparisEkleKurallari::iskontoAlaniGorunur(const TStokBilgi &b, bool plasiyer, bool cepIskYetkisi)
{
    return b.IskontoKisit > 0 && plasiyer && cepIskYetkisi;
}

EklemeEngeli SiparisEkleKurallari::denetle(const TStokBilgi &b, double miktar, double cepIsk, bool cepIskKisit,
                                           bool iskontoDuzenlenebilir)
{
    // Written as a negated comparison so a NaN quantity also lands in Miktar, because every
    // comparison with NaN is false.
    if (!(miktar > 0))
        return EklemeEngeli::Miktar;
    // The quantity is rounded up before the modulo test: with a minimum of 3, a quantity of 2.5
    // becomes 3 and passes, while 4 leaves 1 and is refused.
    const auto yukari = static_cast<qint64>(std::ceil(miktar));
    if (yukari % minimumKat(b) != 0)
        return EklemeEngeli::MinimumKat;
    // The limit applies only when the company restricts the discount and the user can edit it;
    // otherwise a stored discount above the limit still passes.
    if (cepIskKisit && iskontoDuzenlenebilir && cepIsk > b.IskontoKisit)
        return EklemeEngeli::IskontoKisiti;
    return EklemeEngeli::Yok;
}

QString SiparisEkleKurallari::engelMesaji(EklemeEngeli engel, const TStokBilgi &b)
{
    switch (engel) {
    case EklemeEngeli::MinimumKat:
        return QStringLiteral("Sipariş miktarı minimum adedin katları olmak zorunda");
    case EklemeEngeli::IskontoKisiti:
        return QStringLiteral("En Fazla Yapabileceğiniz iskonto ") + sayi(b.IskontoKisit) + QStringLiteral(" dır.");
    default:
        return QString();
    }
}

bool SiparisEkleKurallari::koliSorulur(double miktar, int koliAdedi)
{
    // Example with a carton of 12: 7 rounds to 7, 7 % 12 is not 0 and 7/12 is about 0.58, so the
    // question is asked; 5 gives about 0.42 and 24 is a whole number of cartons, so neither asks.
    if (koliAdedi <= 1 || miktar == koliAdedi)
        return false;
    const auto yukari = static_cast<qint64>(std::ceil(miktar));
    return yukari % koliAdedi != 0 && miktar / koliAdedi >= 0.5;
}

double SiparisEkleKurallari::koliyeTamamla(double miktar, int koliAdedi)
{
    if (koliAdedi <= 1)
        return miktar;
    // Rounds up to whole cartons: 7 with a carton of 12 gives ceil(0.58) * 12 = 12, and 13 gives
    // 24.
    return std::ceil(miktar / koliAdedi) * koliAdedi;
}

QString SiparisEkleKurallari::koliSorusu(const TStokBilgi &b)
{
    return QStringLiteral("Ürünün Kolisi ") + QString::number(b.KoliAdedi) + QLatin1Char(' ') + b.Birim
           + QStringLiteral(" Koliye tamamlamak istermisiniz..");
}

MiktarKurallari::Sonuc SiparisEkleKurallari::yazilacakMiktar(double girilen, bool koliyeTamamla, const TStokBilgi &b,
                                                             int sinir)
{
    const double miktar = koliyeTamamla ? SiparisEkleKurallari::koliyeTamamla(girilen, b.KoliAdedi) : girilen;
    return MiktarKurallari::denetle(miktar, b.Birim, sinir);
}

double SiparisEkleKurallari::fiyat(double iskonto, double netFiyat)
{
    // Example: 10 percent off a net price of 25.37 gives 90 * 25.37 = 2283.3, rounded to 2283, so
    // 22.83.
    return std::round((100.0 - iskonto) * netFiyat) / 100.0;
}

std::optional<double> SiparisEkleKurallari::iskonto(double fiyat, double netFiyat)
{
    if (netFiyat == 0)
        return std::nullopt;
    // The reverse of fiyat, also to the cent: 22.83 from a net of 25.37 gives 100 - 89.988 =
    // 10.0118, so 10.01, not exactly the 10 it came from.
    return std::round((100.0 - fiyat * 100.0 / netFiyat) * 100.0) / 100.0;
}

QString SiparisEkleKurallari::kayitId(const TProgramUser &u)
{
    return u.Plasiyermi == QLatin1String("E") ? u.PlasiyerKodu : u.CariKodu;
}

QString SiparisEkleKurallari::sayi(double deger)
{
    // The Turkish locale writes a decimal comma with no thousands separator, and the shortest form
    // drops trailing zeros, so 2.5 becomes "2,5" and 3.0 becomes "3".
    QLocale tr(QLocale::Turkish, QLocale::Turkey);
    tr.setNumberOptions(QLocale::OmitGroupSeparator);
    return tr.toString(deger, 'f', QLocale::FloatingPointShortest);
}
