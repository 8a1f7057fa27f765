/*
 * Lets only one copy of a given program file run. A SHA-1 hex of the program's path names both the
 * lock file and the local socket in the user's runtime folder. CheckPrevious either takes the lock
 * and starts the local server, or finds the lock held, sends a raise request over the socket and
 * reports that this copy must stop. The first copy reads each incoming connection and emits
 * oneGetirIstendi for a raise request.
 */
#include "app/TekKopya.h"

#include "config/MesajKapisi.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QWidget>

#include <stdexcept>

namespace {
// The request line a second copy sends; the reader compares against it without the newline.
const QByteArray kOneGetir = "raise\n";

QString programAnahtari(const QString &programPath)
{
    const QFileInfo info(programPath.isEmpty() ? QCoreApplication::applicationFilePath() : programPath);
    // The canonical path resolves links, so two links to one file share a guard. It is empty for a
    // file that does not exist, hence the absolute-path fallback.
    const QString path = info.canonicalFilePath().isEmpty() ? info.absoluteFilePath() : info.canonicalFilePath();
    return QString::fromLatin1(QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha1).toHex());
}

// The user's runtime folder (private to the user); the temporary folder when there is none.
QString calismaKlasoru()
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // Also falls back when the runtime folder cannot be created.
    if (dir.isEmpty() || !QDir().mkpath(dir))
        dir = QDir::tempPath();
    return dir;
}
} // namespace

TekKopya::TekKopya(const QString &programPath, QObject *parent)
    : QObject(parent),
      m_base(QDir(calismaKlasoru()).filePath(QStringLiteral("bayiliste-") + programAnahtari(programPath)))
{
}

TekKopya::~TekKopya()
{
    if (m_server)
        m_server->close();
    if (m_lock)
        m_lock->unlock();
}

QString TekKopya::kilitDosyasi() const { return m_base + QStringLiteral(".lock"); }
QString TekKopya::soketAdi() const { return m_base + QStringLiteral(".sock"); }

bool TekKopya::CheckPrevious()
{
    m_lock = std::make_unique<QLockFile>(kilitDosyasi());
    // Only a lock whose process is gone is stale; a running copy keeps it however long it runs.
    m_lock->setStaleLockTime(0);
    // tryLock(0) does not wait. Success means no other live copy holds the lock, so this one
    // becomes the server.
    if (m_lock->tryLock(0)) {
        dinle();
        return false;
    }
    // Any error other than the lock being held, such as being unable to create the file, means the
    // guard cannot work, so it throws.
    if (m_lock->error() != QLockFile::LockFailedError)
        throw std::runtime_error("single-instance guard cannot be created: " + kilitDosyasi().toStdString());
    // This process holds no lock, so the lock object is dropped.
    m_lock.reset();

    QLocalSocket socket;
    socket.connectToServer(soketAdi());
    // Every wait has a limit: 2000 ms to connect and to write, 1000 ms to disconnect. The result
    // is true even when the first copy never answers.
    if (socket.waitForConnected(2000)) {
        socket.write(kOneGetir);
        socket.waitForBytesWritten(2000);
        socket.disconnectFromServer();
        if (socket.state() != QLocalSocket::UnconnectedState)
            socket.waitForDisconnected(1000);
    }
    return true;
}

void TekKopya::dinle()
{
    m_server = new QLocalServer(this);
    // UserAccessOption limits the socket to the current user.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // A socket file left by a crashed copy; only the holder of the lock gets here.
    QLocalServer::removeServer(soketAdi());
    if (!m_server->listen(soketAdi()))
        return;  // The guard still holds; only bringing this copy to the front is lost.
    connect(m_server, &QLocalServer::newConnection, this, &TekKopya::istekOku);
}

void TekKopya::istekOku()
{
    // Takes every pending connection; each socket deletes itself once it disconnects.
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            // Reads at most 64 bytes per readyRead. Anything not starting with "raise" is ignored,
            // and the socket is closed in either case.
            const QByteArray request = socket->read(64);
            if (request.startsWith(kOneGetir.trimmed()))
                emit oneGetirIstendi();
            socket->disconnectFromServer();
        });
    }
}

bool ikinciKopyaMi(TekKopya &guard)
{
    if (!guard.CheckPrevious())
        return false;
    MesajGoster(QStringLiteral("Program zaten çalışıyor"), mtDikkat);
    return true;
}

void pencereyiOneGetir(QWidget *window)
{
    if (!window)
        return;
    // A minimised window is restored and a hidden one is shown; raise and activate follow in both
    // cases.
    if (window->isMinimized())
        window->showNormal();
    else if (!window->isVisible())
        window->show();
    window->raise();
    window->activateWindow();
}
