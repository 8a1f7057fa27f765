/*
 * Version, machine-identity and network-reachability helpers. The version comes from a marker
 * string compiled into this binary, and the same marker can be searched for in another program
 * file. Disk serials are read from sysfs block devices first and then from the udev database. The
 * processor fingerprint is made from checksums of CPUID data, or of /proc/cpuinfo lines where
 * CPUID is not available. Each network probe (HTTP status, TCP connect, public-address fetch)
 * blocks in a local event loop bounded by a single-shot timer, so the caller waits about the given
 * time-out at most and user input is held back meanwhile.
 */
#include "config/Sistem.h"

#include "config/IniDosyasi.h"
#include "config/Metin.h"
#include "config/TProperties.h"
#include "surum.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
// Only x86 targets take the CPUID path in islemciVerisi; other targets use /proc/cpuinfo.
#define BAYI_CPUID 1
#endif

// The version mark read back by SurumMetni(path): kept in every program that links this file.
extern "C" {
// The 0x01 bytes fence the version text, so a byte search can tell where it ends.
__attribute__((used)) const char bayi_surum_isareti[] = "\x01" "BAYISURUM:" BAYI_SURUM_METNI "\x01";
}

namespace {

// "1.2" → "1.2.0.0"; empty when the text is not one to four dot-separated numbers.
QString dortParca(const QString &text)
{
    // Up to nine digits per part keeps each one within int range for toInt; "1.2.3.4.5", "v1" and
    // "" fail the match.
    static const QRegularExpression form(QStringLiteral("^\\d{1,9}(\\.\\d{1,9}){0,3}$"));
    if (!form.match(text).hasMatch())
        return {};
    QStringList parts = text.split(QLatin1Char('.'));
    while (parts.size() < 4)
        parts.append(QStringLiteral("0"));
    return QString::asprintf("%d.%d.%d.%d", parts[0].toInt(), parts[1].toInt(), parts[2].toInt(),
                             parts[3].toInt());
}

// Reads at most maxBytes bytes as Latin-1 and trims whitespace; an unreadable file gives an empty
// string, the same result as an empty file.
QString dosyaOku(const QString &path, qint64 maxBytes = 4096)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(f.read(maxBytes)).trimmed();
}

QString vpdSeriNo(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // The page has a four-byte header whose byte 3 is the payload length (0..255), so 260 bytes
    // cover the longest page; a read shorter than that length yields only the bytes that are
    // there.
    const QByteArray page = f.read(260);
    if (page.size() < 4)
        return {};
    const int length = quint8(page.at(3));
    return QString::fromLatin1(page.mid(4, length)).trimmed();
}

// devNumbers is the "major:minor" text of the block device, e.g. "8:0", which names the udev
// record "b8:0".
QString udevSeriNo(const QString &udevRoot, const QString &devNumbers)
{
    if (devNumbers.isEmpty())
        return {};
    QFile f(QDir(udevRoot).filePath(QLatin1Char('b') + devNumbers));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // The prefix "E:ID_SERIAL_SHORT=" is 18 characters long, so mid(18) is the value; the first
    // matching line wins.
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith("E:ID_SERIAL_SHORT="))
            return QString::fromLatin1(line.mid(18)).trimmed();
    return {};
}

// A status of 0 means no HTTP status arrived (time-out or connection failure); the body stays
// empty unless a complete, error-free reply came back.
struct HttpYanit {
    int status = 0;
    QByteArray body;
};

// One GET with a time-out, run in a local event loop that leaves user input alone.
HttpYanit httpGet(const QUrl &url, int timeoutMs, bool statusOnly)
{
    HttpYanit out;
    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("InetURL:/1.0"));
    // Redirects are reported rather than followed, so AdresErisilebilir can see a 302.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setRawHeader("Cache-Control", "no-cache");
    request.setRawHeader("Pragma", "no-cache");
    // The transfer time-out and the timer below both bound the wait; whichever fires first ends
    // it.
    request.setTransferTimeout(timeoutMs);
    QNetworkReply *reply = manager.get(request);
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // For a status check the loop stops as soon as the reply headers arrive, without waiting for
    // the body.
    if (statusOnly)
        QObject::connect(reply, &QNetworkReply::metaDataChanged, &loop, &QEventLoop::quit);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(timeoutMs);
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    out.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Only the first 4096 bytes of the body are kept.
    if (!statusOnly && reply->isFinished() && reply->error() == QNetworkReply::NoError)
        out.body = reply->read(4096);
    // Aborting before delete stops a transfer that is still running after a header-only or
    // timed-out wait.
    reply->abort();
    delete reply;
    return out;
}

QUrl httpAdresi(const QString &address)
{
    QString text = address.trimmed();
    const QString lower = text.toLower();
    if (!lower.contains(QStringLiteral("https://")) && !lower.contains(QStringLiteral("http://")))
        text.prepend(QStringLiteral("http://"));
    QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return {};
    return url;
}

#ifdef BAYI_CPUID
// Appends each register as four bytes, lowest byte first: 0x04030201 gives the bytes 01 02 03 04.
QByteArray kayitlar(std::initializer_list<unsigned> regs)
{
    QByteArray out;
    for (unsigned r : regs)
        for (int i = 0; i < 4; ++i)
            out.append(char(r >> (8 * i)));
    return out;
}
#endif

// Identification data in four parts: vendor, signature, feature flags, brand name.
QList<QByteArray> islemciVerisi()
{
    QList<QByteArray> parts(4);
#ifdef BAYI_CPUID
    unsigned a = 0, b = 0, c = 0, d = 0;
    // Leaf 0 returns the highest standard leaf in EAX and the vendor text in the order EBX, EDX,
    // ECX, which is why b, d and c come before a.
    if (__get_cpuid(0, &a, &b, &c, &d)) {
        parts[0] = kayitlar({b, d, c, a});
        if (__get_cpuid(1, &a, &b, &c, &d)) {
            // The local APIC id (bits 24-31 of EBX) names the core the thread runs on: left out.
            parts[1] = kayitlar({a, b & 0x00FFFFFFu});
            // In leaf 1, ECX and EDX hold the feature flag words.
            parts[2] = kayitlar({c, d});
        }
        unsigned maxExt = 0;
        // Leaf 0x80000000 reports the highest extended leaf; the brand string needs leaves
        // 0x80000002 to 0x80000004, 16 bytes each, 48 bytes in all.
        if (__get_cpuid(0x80000000u, &maxExt, &b, &c, &d) && maxExt >= 0x80000004u)
            for (unsigned leaf = 0x80000002u; leaf <= 0x80000004u; ++leaf)
                if (__get_cpuid(leaf, &a, &b, &c, &d))
                    parts[3] += kayitlar({a, b, c, d});
        // Once CPUID leaf 0 succeeds, /proc/cpuinfo is never read, even if leaf 1 or the brand
        // leaves failed and left their parts empty.
        return parts;
    }
#endif
    QFile f(QStringLiteral("/proc/cpuinfo"));
    if (f.open(QIODevice::ReadOnly)) {
        // The first processor block only; frequencies and per-core numbers change and are skipped.
        for (const QByteArray &line : f.readAll().split('\n')) {
            if (line.trimmed().isEmpty())
                break;
            // Keys are lower-cased before matching; the whole line, value included, is added to
            // its part.
            const QByteArray key = line.left(line.indexOf(':')).trimmed().toLower();
            if (key == "vendor_id" || key == "cpu implementer")
                parts[0] += line;
            else if (key == "cpu family" || key == "model" || key == "stepping" || key == "cpu part"
                     || key == "cpu variant" || key == "cpu revision" || key == "cpu architecture")
                parts[1] += line;
            else if (key == "flags" || key == "features" || key == "isa")
                parts[2] += line;
            else if (key == "model name" || key == "hardware" || key == "uarch")
                parts[3] += line;
        }
    }
    return parts;
}

} // namespace

QString SurumMetni()
{
    // Skips 11 bytes (0x01 plus "BAYISURUM:"), chops off the closing 0x01, then normalises the
    // text to four parts; a build text that is not one to four numbers gives an empty result.
    return dortParca(QString::fromLatin1(bayi_surum_isareti + 11).chopped(1));
}

QString SurumMetni(const QString &filePath)
{
    QFile f(filePath);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // The pattern is put together here so that it does not occur as one piece in the file.
    QByteArray pattern(1, '\x01');
    pattern += "BAYI";
    pattern += "SURUM:";
    // The whole file is read into memory.
    const QByteArray content = f.readAll();
    // Each occurrence is tried in turn, so a stray match does not stop the search when its closing
    // 0x01 is missing, lies more than 64 bytes away, or encloses text that is not a version.
    for (qsizetype at = content.indexOf(pattern); at >= 0; at = content.indexOf(pattern, at + 1)) {
        const qsizetype start = at + pattern.size();
        const qsizetype end = content.indexOf('\x01', start);
        if (end < 0 || end - start > 64)
            continue;
        const QString version = dortParca(QString::fromLatin1(content.mid(start, end - start)));
        if (!version.isEmpty())
            return version;
    }
    return {};
}

QString DiskSeriNo(const QString &sysRoot, const QString &udevRoot)
{
    // The order of kinds sets the priority: every "sd" disk is tried before any "nvme" disk,
    // whatever the sort order of their names. Within a kind, names go alphabetically, so "sda"
    // comes before "sdb".
    static const char *const kinds[] = {"hd", "sd", "nvme", "vd", "xvd", "mmcblk"};
    const QStringList names = QDir(QDir(sysRoot).filePath(QStringLiteral("block")))
                                  .entryList(QDir::Dirs | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const char *kind : kinds) {
        for (const QString &name : names) {
            if (!name.startsWith(QLatin1String(kind)))
                continue;
            const QString disk = QDir(sysRoot).filePath(QStringLiteral("block/") + name);
            // All four sources are read before any of them is checked; the first one that is
            // non-empty after KarakterSuz wins, so sysfs takes precedence over udev.
            const QString candidates[] = {
                dosyaOku(disk + QStringLiteral("/device/serial")),
                dosyaOku(disk + QStringLiteral("/serial")),
                vpdSeriNo(disk + QStringLiteral("/device/vpd_pg80")),
                udevSeriNo(udevRoot, dosyaOku(disk + QStringLiteral("/dev"))),
            };
            for (const QString &candidate : candidates) {
                const QString serial = KarakterSuz(candidate);
                if (!serial.isEmpty())
                    return serial;
            }
        }
    }
    return {};
}

QString IslemciKimligi()
{
    QStringList groups;
    // Each of the four parts becomes its 16-bit qChecksum in upper-case hex, zero-padded to four
    // digits, e.g. 0x0A3F gives "0A3F".
    for (const QByteArray &part : islemciVerisi())
        groups.append(QStringLiteral("%1").arg(qChecksum(part), 4, 16, QLatin1Char('0')).toUpper());
    return groups.join(QLatin1Char('-'));
}

bool AdresErisilebilir(const QString &address, int timeoutMs)
{
    const QUrl url = httpAdresi(address);
    if (!url.isValid())
        return false;
    const int status = httpGet(url, timeoutMs, true).status;
    // A 302 counts as reachable because redirects are not followed; 301 and 404 do not count.
    return status == 200 || status == 302;
}

bool PortAcik(const QString &host, int port, int timeoutMs)
{
    // A blank host or a port outside 1..65535 fails without any connection attempt.
    if (host.trimmed().isEmpty() || port < 1 || port > 65535)
        return false;
    QTcpSocket socket;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&socket, &QTcpSocket::connected, &loop, &QEventLoop::quit);
    QObject::connect(&socket, &QTcpSocket::errorOccurred, &loop, &QEventLoop::quit);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(timeoutMs);
    socket.connectToHost(host.trimmed(), quint16(port));
    // connectToHost may already have failed or connected; the loop runs only while the attempt is
    // still under way, and it ends on connected, on error or when the timer fires.
    if (socket.state() != QAbstractSocket::ConnectedState && socket.state() != QAbstractSocket::UnconnectedState)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    const bool open = socket.state() == QAbstractSocket::ConnectedState;
    // abort drops the connection at once rather than closing it gracefully.
    socket.abort();
    return open;
}

QString WanIpGetir()
{
    const TProperties *properties = TProperties::instance();
    // Without a TProperties instance there is no service setting, so the result is empty.
    return properties ? WanIpGetir(properties->WanIpServis, 5000) : QString();
}

QString WanIpGetir(const QString &serviceAddress, int timeoutMs)
{
    if (serviceAddress.trimmed().isEmpty())
        return {};
    const QUrl url = httpAdresi(serviceAddress);
    if (!url.isValid())
        return {};
    const HttpYanit reply = httpGet(url, timeoutMs, false);
    // Any status other than 200, including 0 after a time-out, gives an empty result.
    if (reply.status != 200)
        return {};
    const QString text = QString::fromUtf8(reply.body).trimmed();
    // Only the first line of the reply is used, cut to 20 characters.
    return text.section(QLatin1Char('\n'), 0, 0).trimmed().left(20);
}

bool SqlAliasYaz(const QString &serviceName, const QString &host, int port)
{
    // An empty PGSERVICEFILE counts as unset.
    QString path = qEnvironmentVariable("PGSERVICEFILE");
    if (path.isEmpty())
        path = QDir::home().filePath(QStringLiteral(".pg_service.conf"));
    IniDosyasi file;
    // The && chain stops at the first step that fails, so the file is saved only when loading and
    // both value writes succeeded.
    return file.yukle(path) && file.degerYaz(serviceName, QStringLiteral("host"), host)
           && file.degerYaz(serviceName, QStringLiteral("port"), QString::number(port)) && file.kaydet(path);
}
