/*
 * Checks, builds and opens web addresses; acici holds an optional replacement opener that
 * webAdresiAc uses instead of QDesktopServices whenever it is set.
 */
#include "config/WebAdresi.h"

#include <QDesktopServices>
#include <QUrlQuery>

namespace {
WebAcici &acici()
{
    static WebAcici a;
    return a;
}
} // namespace

bool webAdresiGecerli(const QUrl &adres)
{
    const QString sema = adres.scheme().toLower();
    return adres.isValid() && (sema == QLatin1String("http") || sema == QLatin1String("https"))
           && !adres.host().isEmpty();
}

bool webAdresiAc(const QUrl &adres)
{
    if (!webAdresiGecerli(adres))
        return false;
    // An empty std::function tests false, so in that case the browser is used.
    if (acici())
        return acici()(adres);
    return QDesktopServices::openUrl(adres);
}

void webAciciKur(WebAcici a) { acici() = std::move(a); }

QUrl webAdresi(const QString &taban, const QList<std::pair<QString, QString>> &sorgu)
{
    // Surrounding spaces are dropped and parsing is strict before the scheme and host check.
    QUrl adres(taban.trimmed(), QUrl::StrictMode);
    if (!webAdresiGecerli(adres))
        return QUrl();
    QUrlQuery q(adres);
    for (const auto &[ad, deger] : sorgu)
        q.addQueryItem(QString::fromLatin1(QUrl::toPercentEncoding(ad)), QString::fromLatin1(QUrl::toPercentEncoding(deger)));
    adres.setQuery(q);
    return adres;
}
