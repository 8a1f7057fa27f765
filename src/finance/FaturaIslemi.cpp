/*
 * Pure helpers for the invoice detail: the procedure codes for a document kind, the first
 * discount, the totals and their words, and the shipment-tracking link.
 */
#include "finance/FaturaIslemi.h"

#include "common/grid/AlanDeposu.h"
#include "config/Metin.h"
#include "config/WebAdresi.h"
#include "finance/CariHesapIslemi.h"

FaturaYonu faturaYonu(const QString &ftirsip)
{
    // The kind is trimmed, so a padded kind such as " 1" still matches.
    const QString k = ftirsip.trimmed();
    if (k == QLatin1String("1"))
        return {QStringLiteral("C"), QStringLiteral("F")};
    if (k == QLatin1String("2"))
        return {QStringLiteral("G"), QStringLiteral("F")};
    if (k == QLatin1String("3"))
        return {QStringLiteral("C"), QStringLiteral("I")};
    if (k == QLatin1String("4"))
        return {QStringLiteral("G"), QStringLiteral("I")};
    return {};
}

QString birinciIskonto(const QVariant &satisk)
{
    if (!satisk.isValid() || satisk.isNull())
        return QString();
    qint64 tam = 0;
    int olcek = 0;
    if (!grid::ondalikCoz(satisk.toString().trimmed(), tam, olcek))
        return QString::number(satisk.toDouble() * 100000.0, 'f', 4);
    // × 10^5: five decimals fewer, or zeros appended.
    olcek -= 5;
    // Example: a 10% discount stored as "0.0001" parses as 1 with scale 4. The scale drops to -1,
    // and the loop makes it 10 with scale 0.
    while (olcek < 0) {
        tam *= 10;
        ++olcek;
    }
    return grid::ondalikMetni(tam, olcek);
}

qint64 araToplam(const QVariant &genelToplam, const QVariant &kdv)
{
    return kurusDegeri(genelToplam) - kurusDegeri(kdv);
}

QString yaziIle(const QVariant &genelToplam)
{
    // The kuruş value is already rounded to two decimals before it is converted to words.
    return QStringLiteral("YALNIZ : ") + YaziyaCevir(static_cast<double>(kurusDegeri(genelToplam)) / 100.0, 0);
}

QString kargoTakipNo(const QString &belgeNo)
{
    // Example: "FT0001234" gives "001234".
    return belgeNo.size() <= 6 ? belgeNo : belgeNo.right(6);
}

QUrl kargoTakipAdresi(const QString &takipAdresi, const QString &takipNo, const QString &musteriNo)
{
    return webAdresi(takipAdresi, {{QStringLiteral("txtSiparisNo"), takipNo}, {QStringLiteral("musterino"), musteriNo}});
}
