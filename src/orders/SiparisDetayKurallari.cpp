/*
 * Rules of the order window that work on numbers and text alone: the margin and its letter grade,
 * the account balance, the shipping-type text and the document-number length. They also convert
 * decimal text both ways between the database form ("12.5000") and the editor form ("12,5").
 * gonderilecek picks the value to send for each editor. guncellemeEngeli checks those values
 * before an update.
 */
#include "orders/SiparisDetayKurallari.h"

#include <QLocale>
#include <QRegularExpression>

namespace SiparisDetayKurallari {

std::optional<double> marj(double netToplam, double alisToplam)
{
    // A net total of 0 would divide by zero, so there is no margin. For example, net 200 and
    // purchase 150 give (200 − 150) × 100 / 200 = 25.
    if (netToplam == 0)
        return std::nullopt;
    return (netToplam - alisToplam) * 100.0 / netToplam;
}

QString puan(std::optional<double> m)
{
    if (!m)
        return QString();
    const double v = *m;
    // The bands are tested upward, so a bound falls into the lower band: 5 → "G", 5.01 → "F", 30 →
    // "B", 30.5 → "A".
    if (v <= 0)
        return QStringLiteral("H");
    if (v <= 5)
        return QStringLiteral("G");
    if (v <= 10)
        return QStringLiteral("F");
    if (v <= 15)
        return QStringLiteral("E");
    if (v <= 20)
        return QStringLiteral("D");
    if (v <= 25)
        return QStringLiteral("C");
    if (v <= 30)
        return QStringLiteral("B");
    return QStringLiteral("A");
}

double bakiye(double borc, double alacak) { return qAbs(borc - alacak); }

QString sevkiyatTipiMetni(const QString &sevkTipi)
{
    if (sevkTipi == QLatin1String("N"))
        return QStringLiteral("NORMAL SEVKİYAT");
    if (sevkTipi == QLatin1String("A"))
        return QStringLiteral("ACİL SEVKİYAT");
    return QString();
}

bool belgeNoGecerli(const QString &belgeNo) { return belgeNo.isEmpty() || belgeNo.size() == 15; }

QString oranMetni(const QString &depolanan)
{
    QString s = depolanan.trimmed();
    // Zeros are trimmed only after a decimal point, so "1200" stays "1200". "12.5000" becomes
    // "12.5" and then "12,5"; "7.000" becomes "7." and then "7".
    if (s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        if (s.endsWith(QLatin1Char('.')))
            s.chop(1);
    }
    return s.replace(QLatin1Char('.'), QLatin1Char(','));
}

std::optional<QString> sayiMetni(const QString &metin)
{
    // An optional minus, 1 to 12 digits, then optionally "." or "," with 1 to 4 decimals. "12,5" →
    // "12.5"; "1e3" and "12,34567" give nothing.
    static const QRegularExpression sayi(QStringLiteral(R"(^-?\d{1,12}([.,]\d{1,4})?$)"));
    const QString s = metin.trimmed();
    if (!sayi.match(s).hasMatch())
        return std::nullopt;
    return QString(s).replace(QLatin1Char(','), QLatin1Char('.'));
}

std::optional<QString> gonderilecek(const QString &depolanan, const QString &editorMetni)
{
    // An untouched editor shows oranMetni of the stored value, so the stored "12.5000" is sent
    // back unchanged instead of "12.5".
    if (editorMetni.trimmed() == oranMetni(depolanan))
        return depolanan.trimmed();
    return sayiMetni(editorMetni);
}

QString guncellemeEngeli(const std::optional<QString> &miktar, const std::optional<QString> (&iskontolar)[6],
                         const std::optional<QString> &brutFiyat)
{
    // A text that is not a number arrives as nullopt and is refused here, the same as an
    // out-of-range value.
    if (!miktar || miktar->toDouble() <= 0)
        return QStringLiteral("Miktar sıfırdan büyük bir sayı olmalı.");
    for (const std::optional<QString> &i : iskontolar) {
        if (!i || i->toDouble() < 0 || i->toDouble() > 100)
            return QStringLiteral("İskonto oranları 0 ile 100 arasında olmalı.");
    }
    if (!brutFiyat || brutFiyat->toDouble() < 0)
        return QStringLiteral("Brüt fiyat sıfır ya da daha büyük bir sayı olmalı.");
    return QString();
}

} // namespace SiparisDetayKurallari

// Hidden only for the one company key in SiparisSilinmeyenSirket; every other key shows the
// button.
bool SiparisDetayKurallari::siparisSilGorunur(const QString &sirketAnahtari)
{
    return sirketAnahtari != QLatin1String(SiparisSilinmeyenSirket);
}
