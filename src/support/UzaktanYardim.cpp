/*
 * Resolves the remote-support program from the setting and starts it detached, after checking that
 * it is an executable file; each failure shows a warning and returns false.
 */
#include "support/UzaktanYardim.h"

#include "config/MesajKapisi.h"
#include "session/TfrmGirisEkrani.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

QString uzaktanYardimYolu(const QString &setting)
{
    if (setting.trimmed().isEmpty())
        return TfrmGirisEkrani::uzakDestekYolu();
    // A relative setting is resolved against the executable's folder; an absolute one is kept as
    // it is.
    return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QDir::fromNativeSeparators(setting.trimmed()));
}

bool uzaktanYardimBaslat(const QString &setting)
{
    const QString path = uzaktanYardimYolu(setting);
    const QFileInfo file(path);
    if (!file.isFile() || !file.isExecutable()) {
        MesajGoster(QStringLiteral("Uzak destek programı bulunamadı (%1). Satıcı firma ile görüşünüz..")
                        .arg(QDir::toNativeSeparators(path)),
                    mtDikkat);
        return false;
    }
    // Runs the program with no arguments and with its own folder as the working directory.
    if (!QProcess::startDetached(file.absoluteFilePath(), {}, file.absolutePath())) {
        MesajGoster(QStringLiteral("Uzak destek programı başlatılamadı. Satıcı firma ile görüşünüz.."), mtDikkat);
        return false;
    }
    return true;
}
