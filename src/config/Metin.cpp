/*
 * Text helpers: Turkish amount words built from three-digit groups, a letter remap for database
 * text, and ASCII filters. YaziyaCevir rounds the amount to kuruş, spells the lira through
 * liraYazisi and ucBasamak, and spells the kuruş straight from the tens and units tables.
 */
#include "config/Metin.h"

#include <cmath>
#include <stdexcept>

namespace {

const char *const kBirler[10] = {"", "BİR", "İKİ", "ÜÇ", "DÖRT", "BEŞ", "ALTI", "YEDİ", "SEKİZ", "DOKUZ"};
const char *const kOnlar[10] = {"", "ON", "YİRMİ", "OTUZ", "KIRK", "ELLİ", "ALTMIŞ", "YETMİŞ", "SEKSEN", "DOKSAN"};
// Group words from the highest of the six three-digit groups down.
const char *const kGruplar[6] = {"KATRİLYON", "TRİLYON", "MİLYAR", "MİLYON", "BİN", ""};

QString ucBasamak(int group)
{
    // Example 215: h=2, t=1, u=5 gives İKİYÜZ + ON + BEŞ; h=1 writes YÜZ alone, and zero digits
    // add nothing, so group 0 gives an empty text.
    const int h = group / 100, t = group / 10 % 10, u = group % 10;
    QString out;
    if (h == 1)
        out += QStringLiteral("YÜZ");
    else if (h > 1)
        out += QString::fromUtf8(kBirler[h]) + QStringLiteral("YÜZ");
    out += QString::fromUtf8(kOnlar[t]);
    out += QString::fromUtf8(kBirler[u]);
    return out;
}

QString liraYazisi(qint64 lira)
{
    QString out;
    // Starts at the KATRİLYON group; six groups reach 10^18, above the limit YaziyaCevir checks.
    qint64 divisor = 1'000'000'000'000'000LL;
    for (int g = 0; g < 6; ++g, divisor /= 1000) {
        QString part = ucBasamak(int(lira / divisor % 1000));
        // An empty group is skipped together with its group word, so 1 002 003 gives
        // BİRMİLYONİKİBİNÜÇ.
        if (part.isEmpty())
            continue;
        part += QString::fromUtf8(kGruplar[g]);
        // Only an exact 1 in the thousands group loses BİR; 21 000 keeps YİRMİBİRBİN and 1 000 000
        // keeps BİRMİLYON.
        if (g == 4 && part == QStringLiteral("BİRBİN"))
            part = QStringLiteral("BİN");
        out += part;
    }
    return out;
}

} // namespace

QString YaziyaCevir(double amount, int mode)
{
    // 10^16 lira is the first amount whose kuruş no longer fit a double exactly enough to matter.
    if (!std::isfinite(amount) || std::fabs(amount) >= 1e16)
        throw std::invalid_argument("YaziyaCevir: tutar aralık dışında");
    // The sign word comes first in every mode, mode 2 included.
    if (amount < 0)
        return QStringLiteral("EKSİ") + YaziyaCevir(-amount, mode);
    // Example 1.5: 150 kuruş, lira 1, kuruş 50, and mode 0 gives "BİR.TL / ELLİ.KR "; a zero part
    // spells as nothing, so 0.5 gives ".TL / ELLİ.KR ".
    const qint64 kurusToplam = std::llround(amount * 100.0);
    const qint64 lira = kurusToplam / 100;
    const int kurus = int(kurusToplam % 100);
    const QString liraText = liraYazisi(lira);
    const QString kurusText = QString::fromUtf8(kOnlar[kurus / 10]) + QString::fromUtf8(kBirler[kurus % 10]);
    switch (mode) {
    case 1:
        return liraText + QStringLiteral(".TL ");
    case 2:
        return kurusText + QStringLiteral(".KR ");
    default:
        return liraText + QStringLiteral(".TL / ") + kurusText + QStringLiteral(".KR ");
    }
}

QString TurkceHarfDonustur(const QString &text)
{
    QString out = text;
    for (QChar &c : out) {
        switch (c.unicode()) {
        case 0x015E: c = QChar(0xDE); break;  // Ş → Þ
        case 0x015F: c = QChar(0xFE); break;  // ş → þ
        case 0x0130: c = QChar(0xDD); break;  // İ → Ý
        case 0x0131: c = QChar(0xFD); break;  // ı → ý
        case 0x011E: c = QChar(0xD0); break;  // Ğ → Ð
        case 0x011F: c = QChar(0xF0); break;  // ğ → ð
        default: break;
        }
    }
    return out;
}

QString KarakterSuz(const QString &text)
{
    QString out;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        // Letters outside ASCII, such as Ç or ı, are dropped as well.
        if ((u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u == '-')
            out.append(c);
    }
    return out;
}

// Matching is case-sensitive.
void KarakterDegistir(QString &text, QChar a, QChar b) { text.replace(a, b); }
