/*
 * Provides the login picture in two ways. yerlesikGirisResmi paints a fixed-size picture (a disc,
 * a caliper-shaped arc and the company name on a dark band) in the colours of TProperties.
 * GirisResmiYukleyici downloads one from the company web address: the first request does not
 * follow redirects, a 200 is saved to the cache file, a 302 is fetched again with redirects
 * followed, and anything else ends the download. Every path ends by emitting bitti, after
 * resimHazir when a picture was saved and loaded.
 */
#include "session/GirisResmi.h"

#include "config/TProperties.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLinearGradient>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QSaveFile>
#include <QStandardPaths>
#include <QtMath>

namespace {

// Reads the int field through the member pointer from the singleton, or takes the fallback when
// there is no instance, and passes it to renk.
QColor propertyRengi(int TProperties::*field, int fallback)
{
    const TProperties *p = TProperties::instance();
    return renk(p ? p->*field : fallback);
}

// A brake disc seen from the front: the program's trade in one picture.
void diskCiz(QPainter &p, const QPointF &center, qreal radius)
{
    QRadialGradient metal(center, radius);
    metal.setColorAt(0.0, QColor(235, 238, 242));
    metal.setColorAt(0.7, QColor(170, 176, 186));
    metal.setColorAt(1.0, QColor(110, 116, 128));
    p.setPen(QPen(QColor(70, 74, 82), 2));
    p.setBrush(metal);
    p.drawEllipse(center, radius, radius);
    // Cooling holes on two rings.
    p.setBrush(QColor(60, 64, 72));
    p.setPen(Qt::NoPen);
    // Twelve holes per ring, 30° apart; the inner ring at 0.63 of the radius is turned 15° so its
    // holes sit between those of the outer ring at 0.78.
    for (int ring = 0; ring < 2; ++ring) {
        const qreal r = radius * (ring == 0 ? 0.78 : 0.63);
        for (int i = 0; i < 12; ++i) {
            const qreal a = qDegreesToRadians(30.0 * i + ring * 15.0);
            p.drawEllipse(center + QPointF(qCos(a) * r, qSin(a) * r), radius * 0.045, radius * 0.045);
        }
    }
    // Hub with the wheel bolts.
    QRadialGradient hub(center, radius * 0.42);
    hub.setColorAt(0.0, QColor(120, 126, 138));
    hub.setColorAt(1.0, QColor(80, 86, 96));
    p.setBrush(hub);
    p.setPen(QPen(QColor(50, 54, 60), 1.5));
    p.drawEllipse(center, radius * 0.42, radius * 0.42);
    p.setBrush(QColor(200, 204, 210));
    for (int i = 0; i < 5; ++i) {
        // Five bolts 72° apart; starting at -90° puts the first one straight above the centre,
        // since y grows downwards.
        const qreal a = qDegreesToRadians(72.0 * i - 90.0);
        p.drawEllipse(center + QPointF(qCos(a), qSin(a)) * radius * 0.27, radius * 0.05, radius * 0.05);
    }
    p.setBrush(QColor(40, 44, 50));
    p.drawEllipse(center, radius * 0.12, radius * 0.12);
}

void caliperCiz(QPainter &p, const QPointF &center, qreal radius, const QColor &colour)
{
    QPainterPath body;
    const QRectF outer(center.x() - radius * 1.08, center.y() - radius * 1.08, radius * 2.16, radius * 2.16);
    const QRectF inner(center.x() - radius * 0.8, center.y() - radius * 0.8, radius * 1.6, radius * 1.6);
    // Qt counts angles anticlockwise from three o'clock. The path runs along the outer circle from
    // 20° to 90°, back along the inner one from 90° to 20°, and then closes, giving a band over
    // the disc's upper right rim.
    body.arcMoveTo(outer, 20);
    body.arcTo(outer, 20, 70);
    body.arcTo(inner, 90, -70);
    body.closeSubpath();
    p.setPen(QPen(colour.darker(160), 2));
    p.setBrush(colour);
    p.drawPath(body);
}

} // namespace

QPixmap yerlesikGirisResmi()
{
    const QSize size(362, 356);
    QPixmap picture(size);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0.0, propertyRengi(&TProperties::FP_TopBarColorStart, 10789024).lighter(115));
    sky.setColorAt(1.0, propertyRengi(&TProperties::FP_NameBarColorStop, 12303291).darker(140));
    p.fillRect(picture.rect(), sky);

    // At 362×356 the disc is centred at (181, 153.08) with a radius of 119.46, above the name
    // band.
    const QPointF center(size.width() / 2.0, size.height() * 0.43);
    const qreal radius = size.width() * 0.33;
    diskCiz(p, center, radius);
    caliperCiz(p, center, radius, propertyRengi(&TProperties::FP_TopBarButtonColorStop, 5421823));

    const TProperties *properties = TProperties::instance();
    const QString name = properties ? properties->FCompanyBr : QStringLiteral("Lumbo");
    QFont font(QStringLiteral("Sans Serif"));
    font.setPixelSize(34);
    font.setBold(true);
    p.setFont(font);
    const QRectF band(0, size.height() - 78, size.width(), 56);
    p.fillRect(band, QColor(0, 0, 0, 110));
    p.setPen(Qt::white);
    p.drawText(band, Qt::AlignCenter, name);
    p.end();
    return picture;
}

GirisResmiYukleyici::GirisResmiYukleyici(QObject *parent)
    : QObject(parent), m_manager(new QNetworkAccessManager(this))
{
}

GirisResmiYukleyici::~GirisResmiYukleyici()
{
    if (m_reply)
        m_reply->abort();
}

bool GirisResmiYukleyici::calisiyor() const { return !m_reply.isNull(); }

QUrl GirisResmiYukleyici::resimAdresi(const QString &companyWeb)
{
    // Trailing slashes are stripped so that exactly one separates the address from the picture
    // path.
    QString web = companyWeb.trimmed();
    while (web.endsWith(QLatin1Char('/')))
        web.chop(1);
    const QUrl url(web + QStringLiteral("/xar/giris.jpg"), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // An invalid URL, one without a host, or one that is not http/https answers an empty URL,
    // which baslat turns into an immediate bitti.
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return {};
    return url;
}

QString GirisResmiYukleyici::dosyaYolu()
{
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    return QDir(cache).filePath(QStringLiteral("Media/Giris.jpg"));
}

QNetworkReply *GirisResmiYukleyici::istek(const QUrl &address, bool followRedirects)
{
    QNetworkRequest request(address);
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("InetURL:/1.0"));
    // Without redirects, a 302 reaches kontrolBitti as a status; the retry follows only redirects
    // that do not drop from https to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         followRedirects ? QNetworkRequest::NoLessSafeRedirectPolicy
                                         : QNetworkRequest::ManualRedirectPolicy);
    // The network cache is bypassed both ways and no-cache headers are sent, so the picture is
    // always fetched fresh.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setRawHeader("Cache-Control", "no-cache");
    request.setRawHeader("Pragma", "no-cache");
    request.setTransferTimeout(ZamanAsimiMs);
    QNetworkReply *reply = m_manager->get(request);
    // A picture larger than any login picture is not worth the wait or the memory.
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64 total) {
        // total is -1 when no length is sent, so then only the bytes received count; an abort ends
        // the reply with an error, and so with bitti.
        if (received > EnBuyukBoyut || total > EnBuyukBoyut)
            reply->abort();
    });
    return reply;
}

void GirisResmiYukleyici::baslat(const QUrl &address)
{
    // A previous request is aborted before the new one replaces it in m_reply.
    if (m_reply)
        m_reply->abort();
    m_address = address;
    if (!address.isValid()) {
        emit bitti();
        return;
    }
    m_reply = istek(address, false);
    connect(m_reply, &QNetworkReply::finished, this, &GirisResmiYukleyici::kontrolBitti);
}

void GirisResmiYukleyici::kontrolBitti()
{
    // m_reply is cleared first so calisiyor answers false and the retry can take its place;
    // deleteLater defers the deletion, so reading the reply below stays valid.
    QNetworkReply *reply = m_reply;
    m_reply = nullptr;
    reply->deleteLater();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status == 200 && reply->error() == QNetworkReply::NoError) {
        sonuclandir(reply->readAll());
        return;
    }
    // Only 302 is retried; other redirect codes, HTTP errors and status 0 (no HTTP answer) just
    // end.
    if (status != 302) {
        emit bitti();
        return;
    }
    // The address is reachable behind a redirect: download it from where it leads.
    m_reply = istek(m_address, true);
    connect(m_reply, &QNetworkReply::finished, this, &GirisResmiYukleyici::indirmeBitti);
}

void GirisResmiYukleyici::indirmeBitti()
{
    QNetworkReply *reply = m_reply;
    m_reply = nullptr;
    reply->deleteLater();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status == 200 && reply->error() == QNetworkReply::NoError)
        sonuclandir(reply->readAll());
    else
        emit bitti();
}

void GirisResmiYukleyici::sonuclandir(const QByteArray &data)
{
    const QString path = dosyaYolu();
    bool saved = false;
    // Empty data is never written; QSaveFile replaces the cached file only when every byte was
    // written and commit succeeds.
    if (!data.isEmpty() && QDir().mkpath(QFileInfo(path).absolutePath())) {
        QSaveFile file(path);
        saved = file.open(QIODevice::WriteOnly) && file.write(data) == data.size() && file.commit();
    }
    QPixmap picture;
    // The picture is loaded back from the saved file, so resimHazir fires only when the cached
    // file decodes.
    if (saved && picture.load(path) && !picture.isNull())
        emit resimHazir(picture);
    emit bitti();
}
