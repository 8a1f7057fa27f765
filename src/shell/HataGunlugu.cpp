/*
 * Writes the program's error log as one line per call. satir builds the text, flattening line
 * breaks and removing secrets. yaz appends that line under a process-wide mutex, and first calls
 * dondur, which renames the file into numbered copies once it has reached its size limit. The log
 * folder follows XDG_STATE_HOME when that is an absolute path.
 */
#include "shell/HataGunlugu.h"

#include "config/GizliDegerler.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMutex>

namespace {
QMutex g_fileLock;  // one writer at a time across threads
}

// At least one copy is kept, so a count of 0 or below still rotates into ".1".
HataGunlugu::HataGunlugu(const QString &path, qint64 maxBytes, int copies)
    : m_path(path), m_maxBytes(maxBytes), m_copies(qMax(1, copies))
{
}

QString HataGunlugu::durumKlasoru()
{
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    // A relative XDG_STATE_HOME is ignored, as the XDG rules ask, and the home-folder default is
    // used instead.
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/state");
    const QString folder = base + QStringLiteral("/bayiliste");
    QDir().mkpath(folder);
    // The folder is limited to its owner on every call, whether it was just created or already
    // existed.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return folder;
}

QString HataGunlugu::varsayilanYol() { return durumKlasoru() + QStringLiteral("/bayiliste.log"); }

QString HataGunlugu::satir(const QDateTime &when, const QString &window, const QString &errorClass,
                           const QString &message)
{
    QString text = message;
    // The pair "\r\n" is replaced first; replacing the single characters first would turn "a\r\nb"
    // into "a |  | b" instead of "a | b".
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" | "));
    text.replace(QLatin1Char('\n'), QStringLiteral(" | "));
    text.replace(QLatin1Char('\r'), QStringLiteral(" | "));
    const QString line = QLocale().toString(when, QLocale::ShortFormat) + QStringLiteral(" : ") + window
                         + QStringLiteral(" : ") + QStringLiteral(" : ") + errorClass + QStringLiteral(" : ") + text;
    return gizliDegerleriSil(line);
}

void HataGunlugu::dondur()
{
    const QFileInfo info(m_path);
    if (!info.exists() || info.size() < m_maxBytes)
        return;
    // With copies = 5 and a full log: ".5" is deleted, then ".4" becomes ".5", and so on down to
    // ".1" becoming ".2", and finally the log becomes ".1". The next yaz call then starts a new
    // file.
    QFile::remove(m_path + QStringLiteral(".%1").arg(m_copies));
    for (int i = m_copies - 1; i >= 1; --i) {
        const QString from = m_path + QStringLiteral(".%1").arg(i);
        if (QFile::exists(from))
            QFile::rename(from, m_path + QStringLiteral(".%1").arg(i + 1));
    }
    QFile::rename(m_path, m_path + QStringLiteral(".1"));
}

bool HataGunlugu::yaz(const QString &window, const QString &errorClass, const QString &message, const QDateTime &when)
{
    const QByteArray line = (satir(when, window, errorClass, message) + QLatin1Char('\n')).toUtf8();
    // The lock covers rotation and appending together, so two threads cannot both rename the same
    // full file.
    QMutexLocker lock(&g_fileLock);
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    dondur();
    QFile file(m_path);
    const bool created = !file.exists();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return false;
    // Owner-only permissions are set only on a file this call created; an existing file keeps its
    // own.
    if (created)
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return file.write(line) == line.size() && file.flush();
}
