#include "reports/RaporBelgesi.h"

namespace rapor {

QString RaporBelgesi::sayfaMetni(const CizimOgesi &oge, int sayfa) const
{
    if (!oge.sayfaBilgisi)
        return oge.metin;
    const QString toplam = tamam ? QString::number(sayfaSayisi()) : QStringLiteral("…");
    // The pattern is the template's own text; values are never put through arg().
    return QString(oge.metin).replace(QLatin1String("%1"), QString::number(sayfa + 1))
        .replace(QLatin1String("%2"), toplam);
}

QStringList RaporBelgesi::metinler(int sayfa) const
{
    QStringList out;
    if (sayfa < 0 || sayfa >= sayfaSayisi())
        return out;
    for (const CizimOgesi &c : sayfalar.at(static_cast<std::size_t>(sayfa)).ogeler)
        if (c.tur == CizimOgesi::Metin)
            out << sayfaMetni(c, sayfa);
    return out;
}

} // namespace rapor
