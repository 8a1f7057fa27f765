#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

class QObject;

// Where the error mail goes: the support mailbox's server and account from the settings file
// (nothing built in). The server must offer STARTTLS; the mail is never sent in the clear.
struct PostaAyarlari {
    QString sunucu;           // host name of the SMTP server
    int port = 587;
    QString kullanici;        // the mailbox (also the sender address)
    QString sifre;
    QString alici;            // the support address
    QString gonderenAdi;      // "<Company> - <product>"
    QString caDosyasi;        // optional CA file for the server's certificate
    int zamanAsimiSn = 30;

    bool tamam() const { return !sunucu.isEmpty() && !kullanici.isEmpty() && !alici.isEmpty(); }
};

// The error mail: builds the message (text/html, iso-8859-9, base64), keeps every mail in a
// queue folder until the server has taken it, and sends through SMTP with STARTTLS. The
// sending functions block: call them on a worker thread (postaGonderArkaPlanda).
class HataPostasi {
public:
    explicit HataPostasi(PostaAyarlari settings, QString queueFolder = varsayilanKuyruk());

    // <state folder>/posta-kuyrugu
    static QString varsayilanKuyruk();

    // The whole message (headers and body) for subject `konu` and the HTML `html`.
    static QByteArray mesajOlustur(const PostaAyarlari &settings, const QString &konu, const QString &html,
                                   const QDateTime &when = QDateTime::currentDateTime());
    // Text in iso-8859-9 (letters outside it become '?').
    static QByteArray iso88599(const QString &text);

    // Sends one message now. False and `error` (Turkish, without secrets) on failure.
    bool gonder(const QByteArray &message, QString *error = nullptr) const;
    // Keeps the message in the queue folder (file name answered; empty when it could not).
    QString kuyrugaKoy(const QByteArray &message) const;
    // Sends what waits in the queue, oldest first, and removes what was sent. Answers how
    // many were sent; stops at the first failure (the rest stays for the next try).
    int kuyruguGonder(QString *error = nullptr) const;
    // The waiting files.
    QStringList bekleyenler() const;

    const PostaAyarlari &ayarlar() const { return m_settings; }

private:
    PostaAyarlari m_settings;
    QString m_folder;
};

// Queues `message` (when not empty) and sends the queue on a worker thread; `done(sent, error)`
// runs afterwards on `receiver`'s thread (not at all when the receiver is gone). `sent` tells
// whether `message` itself went out (or, without a message, whether the queue is empty).
void postaGonderArkaPlanda(const PostaAyarlari &settings, const QString &queueFolder, const QByteArray &message,
                           QObject *receiver, std::function<void(bool sent, const QString &error)> done);

// Shutdown: waits at most `ms` for the running senders; false when one still runs.
bool postaIsleriniBekle(int ms);
