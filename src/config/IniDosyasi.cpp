#include "config/IniDosyasi.h"

#include "config/MesajKapisi.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

bool bolumBasligi(const QString &trimmed, QString *name = nullptr)
{
    if (!trimmed.startsWith(QLatin1Char('[')) || !trimmed.endsWith(QLatin1Char(']')))
        return false;
    if (name)
        *name = trimmed.mid(1, trimmed.size() - 2).trimmed();
    return true;
}

bool yorum(const QString &trimmed)
{
    return trimmed.isEmpty() || trimmed.startsWith(QLatin1Char(';')) || trimmed.startsWith(QLatin1Char('#'));
}

bool satirAnahtari(const QString &trimmed, QString &key, QString &value)
{
    const qsizetype eq = trimmed.indexOf(QLatin1Char('='));
    if (eq <= 0)
        return false;
    key = trimmed.left(eq).trimmed();
    value = trimmed.mid(eq + 1).trimmed();
    return true;
}

bool gecerliAd(const QString &name)
{
    return !name.trimmed().isEmpty() && name == name.trimmed() && !name.contains(QLatin1Char('\n'))
           && !name.contains(QLatin1Char('\r')) && !name.contains(QLatin1Char('='))
           && !name.contains(QLatin1Char('[')) && !name.contains(QLatin1Char(']'));
}

QString programKlasoru()
{
    const QString dir = QCoreApplication::applicationDirPath();
    return dir.isEmpty() ? QDir::currentPath() : dir;
}

} // namespace

bool IniDosyasi::yukle(const QString &path)
{
    m_lines.clear();
    QFile f(path);
    if (!f.exists())
        return true;
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return false;
    QString text = QString::fromUtf8(data);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_lines = text.split(QLatin1Char('\n'));
    if (!m_lines.isEmpty() && m_lines.last().isEmpty())
        m_lines.removeLast();
    return true;
}

bool IniDosyasi::kaydet(const QString &path) const
{
    const bool existed = QFileInfo::exists(path);
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    if (!existed)
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    for (const QString &line : m_lines) {
        const QByteArray bytes = line.toUtf8() + '\n';
        if (f.write(bytes) != bytes.size()) {
            f.cancelWriting();
            return false;
        }
    }
    return f.commit();
}

qsizetype IniDosyasi::bolumSatiri(const QString &section) const
{
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        QString name;
        if (bolumBasligi(m_lines.at(i).trimmed(), &name) && name.compare(section, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

qsizetype IniDosyasi::anahtarSatiri(const QString &section, const QString &key) const
{
    bool inSection = false;
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        const QString trimmed = m_lines.at(i).trimmed();
        QString name, k, v;
        if (bolumBasligi(trimmed, &name)) {
            inSection = name.compare(section, Qt::CaseInsensitive) == 0;
        } else if (inSection && !yorum(trimmed) && satirAnahtari(trimmed, k, v)
                   && k.compare(key, Qt::CaseInsensitive) == 0) {
            return i;
        }
    }
    return -1;
}

bool IniDosyasi::varMi(const QString &section, const QString &key) const
{
    return anahtarSatiri(section, key) >= 0;
}

QString IniDosyasi::deger(const QString &section, const QString &key, const QString &defaultValue) const
{
    const qsizetype line = anahtarSatiri(section, key);
    if (line < 0)
        return defaultValue;
    QString k, v;
    satirAnahtari(m_lines.at(line).trimmed(), k, v);
    return v;
}

bool IniDosyasi::degerYaz(const QString &section, const QString &key, const QString &value)
{
    if (!gecerliAd(section) || !gecerliAd(key) || value.contains(QLatin1Char('\n'))
        || value.contains(QLatin1Char('\r')))
        return false;
    const QString line = key + QLatin1Char('=') + value;
    const qsizetype existing = anahtarSatiri(section, key);
    if (existing >= 0) {
        m_lines[existing] = line;
        return true;
    }
    const qsizetype header = bolumSatiri(section);
    if (header < 0) {
        if (!m_lines.isEmpty() && !m_lines.last().trimmed().isEmpty())
            m_lines.append(QString());
        m_lines.append(QLatin1Char('[') + section + QLatin1Char(']'));
        m_lines.append(line);
        return true;
    }
    // After the last key line of the section (blank lines and comments at its end stay after).
    qsizetype insertAt = header + 1;
    for (qsizetype i = header + 1; i < m_lines.size(); ++i) {
        const QString trimmed = m_lines.at(i).trimmed();
        if (bolumBasligi(trimmed))
            break;
        if (!yorum(trimmed))
            insertAt = i + 1;
    }
    m_lines.insert(insertAt, line);
    return true;
}

QString ayarDosyasiYazmaYolu(const QString &fileName)
{
    if (QDir::isAbsolutePath(fileName))
        return fileName;
    const QString beside = programKlasoru();
    if (QFileInfo(beside).isWritable())
        return QDir(beside).filePath(fileName);
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(data);
    return QDir(data).filePath(fileName);
}

QStringList ayarDosyasiOkumaYollari(const QString &fileName)
{
    if (QDir::isAbsolutePath(fileName))
        return {fileName};
    QStringList paths{ayarDosyasiYazmaYolu(fileName)};
    const QString beside = QDir(programKlasoru()).filePath(fileName);
    if (!paths.contains(beside))
        paths.append(beside);
    return paths;
}

QString IniOku(const QString &fileName, const QString &section, const QString &key,
               const QString &defaultValue)
{
    for (const QString &path : ayarDosyasiOkumaYollari(fileName)) {
        IniDosyasi ini;
        if (!ini.yukle(path)) {
            MesajGoster(QStringLiteral("Ini dosyadan okunamadı"), mtUyari, QStringLiteral("Hata"));
            return QString();
        }
        if (ini.varMi(section, key))
            return ini.deger(section, key);
    }
    return defaultValue;
}

bool IniYaz(const QString &fileName, const QString &section, const QString &key, const QString &value)
{
    const QString path = ayarDosyasiYazmaYolu(fileName);
    IniDosyasi ini;
    return ini.yukle(path) && ini.degerYaz(section, key, value) && ini.kaydet(path);
}
