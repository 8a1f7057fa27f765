#pragma once

#include <QDateTime>
#include <QString>

// The error log: one line per error, appended to "bayiliste.log" in the user's state folder
// ($XDG_STATE_HOME/bayiliste, else ~/.local/state/bayiliste). When the file passes its size
// limit it is moved to ".log.1" (older copies shift up, the oldest is dropped). Secrets are
// removed from every line (gizliDegerleriSil). Safe to use from any thread.
class HataGunlugu {
public:
    explicit HataGunlugu(const QString &path = varsayilanYol(), qint64 maxBytes = 1024 * 1024, int copies = 5);

    // <state folder>/bayiliste.log
    static QString varsayilanYol();
    // The state folder of the program (created when missing).
    static QString durumKlasoru();

    // Appends "<time> : <window> :  : <class> : <message>"; line breaks of the message become
    // " | ". Answers false when the file could not be written (the caller goes on).
    bool yaz(const QString &window, const QString &errorClass, const QString &message,
             const QDateTime &when = QDateTime::currentDateTime());

    const QString &yol() const { return m_path; }

    // The line as it is written (without the line break).
    static QString satir(const QDateTime &when, const QString &window, const QString &errorClass,
                         const QString &message);

private:
    void dondur();

    QString m_path;
    qint64 m_maxBytes;
    int m_copies;
};
