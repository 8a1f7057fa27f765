/*
 * Supplies two machine facts for the login request: a keyed hash of the operating system's
 * installation id, and the first IPv4 address of a live, non-loopback interface.
 */
#include "session/MakineBilgisi.h"

#include <QFile>
#include <QMessageAuthenticationCode>
#include <QNetworkInterface>

namespace {
// Application-specific key of the machine-id hash: the same machine gives another value to
// every other program, and the raw id never leaves the computer.
const QByteArray kKimlikAnahtari = QByteArrayLiteral("bayiliste.makine-kimligi.v1");

// A missing or unreadable file gives an empty result; only a bounded, trimmed first line is read.
QByteArray ilkSatir(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readLine(256).trimmed();
}
} // namespace

QString IsletimSistemiKimligi(const QString &path)
{
    QByteArray id;
    // A given path is the only source, with no fallback to the system files.
    if (!path.isEmpty())
        id = ilkSatir(path);
    else {
        id = ilkSatir(QStringLiteral("/etc/machine-id"));
        if (id.isEmpty())
            id = ilkSatir(QStringLiteral("/var/lib/dbus/machine-id"));
    }
    if (id.isEmpty())
        return {};
    // HMAC-SHA256 gives 32 bytes, that is 64 hex digits; only the first 32 digits are kept, in
    // upper case.
    const QByteArray mac = QMessageAuthenticationCode::hash(id, kKimlikAnahtari, QCryptographicHash::Sha256);
    return QString::fromLatin1(mac.toHex().left(32).toUpper());
}

QString YerelIpAdresi()
{
    const auto interfaces = QNetworkInterface::allInterfaces();
    // Interfaces are taken in the order Qt lists them, and the first one that qualifies wins.
    for (const QNetworkInterface &iface : interfaces) {
        const auto flags = iface.flags();
        if (!flags.testFlag(QNetworkInterface::IsUp) || !flags.testFlag(QNetworkInterface::IsRunning)
            || flags.testFlag(QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry &entry : iface.addressEntries()) {
            const QHostAddress address = entry.ip();
            if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback())
                return address.toString();
        }
    }
    return {};
}
