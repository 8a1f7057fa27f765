#pragma once

#include <QString>
#include <QStringList>

// A Windows-style INI file: [Section] lines and key=value lines. Section and key names match
// regardless of case; a value is the text after "=" up to the end of the line, trimmed.
// Comments, unknown keys and the order of lines are kept when a value is written.
class IniDosyasi {
public:
    // Reads the file; a missing file is an empty file. False when it exists but cannot be read.
    bool yukle(const QString &path);
    // Writes atomically. A new file is readable by its owner only; an existing file keeps its
    // permissions. False on any error.
    bool kaydet(const QString &path) const;

    bool varMi(const QString &section, const QString &key) const;
    QString deger(const QString &section, const QString &key, const QString &defaultValue = {}) const;
    // Sets the value, adding the key (and the section) when missing. False when a name or the
    // value would break the file (line breaks, "]" or "=" in names, empty names).
    bool degerYaz(const QString &section, const QString &key, const QString &value);

private:
    qsizetype anahtarSatiri(const QString &section, const QString &key) const;
    qsizetype bolumSatiri(const QString &section) const;

    QStringList m_lines;
};

// Where a settings file of the program lives: beside the executable when that folder is
// writable, otherwise in the user's data folder. An absolute path is used as it is.
QString ayarDosyasiYazmaYolu(const QString &fileName);
// The files a setting is looked up in, in order: the writable file above, then the one beside
// the executable (where an installation may have put read-only values).
QStringList ayarDosyasiOkumaYollari(const QString &fileName);

// Reads a string. A missing file or key gives `defaultValue`. A file that exists but cannot be
// read shows "Ini dosyadan okunamadı" (caption "Hata") and gives an empty text.
QString IniOku(const QString &fileName, const QString &section, const QString &key,
               const QString &defaultValue);
// Writes a string; false on any error, without a message.
bool IniYaz(const QString &fileName, const QString &section, const QString &key, const QString &value);
