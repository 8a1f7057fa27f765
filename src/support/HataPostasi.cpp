/*
 * Builds support e-mails, keeps each one as an .eml file in a queue folder and delivers that
 * folder over SMTP with libcurl, with TLS required. A caller builds the text with mesajOlustur.
 * postaGonderArkaPlanda then writes it to the queue with kuyrugaKoy and flushes the whole queue
 * with kuyruguGonder on a new thread. The flush calls gonder once per file and deletes each file
 * the server accepted. The file-scope mutexes are shared by all instances: one serialises queue
 * flushes across threads, and the other guards the set of running senders that postaIsleriniBekle
 * waits for.
 */
#include "support/HataPostasi.h"

#include "config/GizliDegerler.h"
#include "shell/HataGunlugu.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMetaObject>
#include <QMutex>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QSaveFile>
#include <QThread>
#include <QUuid>

#include <curl/curl.h>

#include <cstring>
#include <mutex>

namespace {

QMutex g_queueLock;  // one sender of the queue at a time
// Taken when a sender starts, when it finishes and when shutdown copies the set.
QMutex g_workersLock;
QSet<QThread *> g_workers;  // running senders (joined at shutdown)

void curlHazirla()
{
    // curl_global_init must run once before any easy handle is made; call_once keeps concurrent
    // senders from racing on it.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

QByteArray kodlanmisBaslik(const QString &text)
{
    // Printable ASCII (32 to 126) goes into the header unchanged. Anything else, tabs included,
    // turns the whole value into a MIME encoded word: the base64 of the iso-8859-9 bytes, wrapped
    // in the charset marker and "?=".
    bool ascii = true;
    for (QChar c : text)
        ascii = ascii && c.unicode() >= 32 && c.unicode() < 127;
    if (ascii)
        return text.toLatin1();
    return "=?iso-8859-9?B?" + HataPostasi::iso88599(text).toBase64() + "?=";
}

// Header values must not carry line breaks (a value from the settings could add headers).
QString tekSatir(QString text)
{
    text.remove(QLatin1Char('\r'));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text.trimmed();
}

struct Okuyucu {
    QByteArray data;
    qsizetype pos = 0;
};

// libcurl read callback: it copies at most size*count bytes from the current position and advances
// it, and a return of 0 at the end tells libcurl the upload is complete. A 100-byte message read
// in 64-byte chunks gives 64, then 36, then 0.
size_t oku(char *buffer, size_t size, size_t count, void *user)
{
    auto *r = static_cast<Okuyucu *>(user);
    const size_t n = qMin<size_t>(size * count, size_t(r->data.size() - r->pos));
    std::memcpy(buffer, r->data.constData() + r->pos, n);
    r->pos += qsizetype(n);
    return n;
}

} // namespace

HataPostasi::HataPostasi(PostaAyarlari settings, QString queueFolder)
    : m_settings(std::move(settings)), m_folder(std::move(queueFolder))
{
}

QString HataPostasi::varsayilanKuyruk() { return HataGunlugu::durumKlasoru() + QStringLiteral("/posta-kuyrugu"); }

QByteArray HataPostasi::iso88599(const QString &text)
{
    QByteArray out;
    out.reserve(text.size());
    for (QChar c : text) {
        const char16_t u = c.unicode();
        switch (u) {
        // ISO-8859-9 puts these six Turkish letters at byte values that Latin-1 uses for other
        // letters.
        case u'Ğ': out += char(0xD0); break;
        case u'İ': out += char(0xDD); break;
        case u'Ş': out += char(0xDE); break;
        case u'ğ': out += char(0xF0); break;
        case u'ı': out += char(0xFD); break;
        case u'ş': out += char(0xFE); break;
        // The Latin-1 letters whose positions ISO-8859-9 gives to the Turkish ones have no byte of
        // their own, so they become '?'.
        case 0xD0: case 0xDD: case 0xDE: case 0xF0: case 0xFD: case 0xFE: out += '?'; break;
        // Every other code point below 256 keeps its Latin-1 byte, which iso-8859-9 shares;
        // anything higher becomes '?'.
        default: out += u < 256 ? char(u) : '?';
        }
    }
    return out;
}

QByteArray HataPostasi::mesajOlustur(const PostaAyarlari &s, const QString &konu, const QString &html,
                                     const QDateTime &when)
{
    // Turns the UTC offset in minutes into the +hhmm form the Date header needs. For example,
    // 10800 s gives 180 min and "+0300", and -19800 s gives -330 min and "-0530".
    const int offset = when.offsetFromUtc() / 60;
    const QString zone = QStringLiteral("%1%2%3")
                             .arg(offset < 0 ? QLatin1Char('-') : QLatin1Char('+'))
                             .arg(qAbs(offset) / 60, 2, 10, QLatin1Char('0'))
                             .arg(qAbs(offset) % 60, 2, 10, QLatin1Char('0'));
    QByteArray m;
    // The C locale keeps the day and month names in English whatever the user's language is.
    m += "Date: " + QLocale::c().toString(when, QStringLiteral("ddd, dd MMM yyyy HH:mm:ss ")).toLatin1() + zone.toLatin1()
         + "\r\n";
    // Each header value goes through tekSatir first, so text from the settings cannot start a new
    // header line.
    m += "From: " + kodlanmisBaslik(tekSatir(s.gonderenAdi)) + " <" + tekSatir(s.kullanici).toUtf8() + ">\r\n";
    m += "To: <" + tekSatir(s.alici).toUtf8() + ">\r\n";
    m += "Subject: " + kodlanmisBaslik(tekSatir(konu)) + "\r\n";
    m += "Message-ID: <" + QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1() + "@bayiliste>\r\n";
    m += "MIME-Version: 1.0\r\n";
    m += "Content-Type: text/html; charset=iso-8859-9\r\n";
    m += "Content-Transfer-Encoding: base64\r\n\r\n";
    // The HTML is converted to iso-8859-9 to match the declared charset, base64-encoded and split
    // into 76-character lines ending in CRLF; a 200-character base64 body becomes lines of 76, 76
    // and 48.
    const QByteArray body = iso88599(html).toBase64();
    for (qsizetype i = 0; i < body.size(); i += 76)
        m += body.mid(i, 76) + "\r\n";
    return m;
}

bool HataPostasi::gonder(const QByteArray &message, QString *error) const
{
    // Every failure returns through fail, which passes the text through gizliDegerleriSil before
    // storing it and leaves nothing to store when no pointer is given.
    auto fail = [error](const QString &text) {
        if (error)
            *error = gizliDegerleriSil(text);
        return false;
    };
    if (!m_settings.tamam())
        return fail(QStringLiteral("Destek e-posta ayarları (sunucu, hesap, alıcı) eksik."));
    curlHazirla();
    CURL *curl = curl_easy_init();
    if (!curl)
        return fail(QStringLiteral("E-posta gönderilemedi: istemci başlatılamadı."));
    Okuyucu reader{message, 0};
    char errbuf[CURL_ERROR_SIZE] = {};
    // Only host names made of letters, digits, dots and hyphens, or a bracketed address literal,
    // are accepted, so the server text cannot change the shape of the smtp URL built below; ports
    // outside 1 to 65535 are refused as well.
    static const QRegularExpression hostName(QStringLiteral(R"(^[A-Za-z0-9.-]+$|^\[[0-9A-Fa-f:.]+\]$)"));
    if (!hostName.match(m_settings.sunucu).hasMatch() || m_settings.port < 1 || m_settings.port > 65535) {
        // The handle is already open at this point, so this early exit must release it.
        curl_easy_cleanup(curl);
        return fail(QStringLiteral("Destek e-posta sunucusu geçersiz: ") + m_settings.sunucu);
    }
    const QByteArray url = "smtp://" + m_settings.sunucu.toLatin1() + ":" + QByteArray::number(m_settings.port);
    const QByteArray user = m_settings.kullanici.toUtf8();
    const QByteArray password = m_settings.sifre.toUtf8();
    const QByteArray from = "<" + tekSatir(m_settings.kullanici).toUtf8() + ">";
    const QByteArray to = "<" + tekSatir(m_settings.alici).toUtf8() + ">";
    const QByteArray ca = QFile::encodeName(m_settings.caDosyasi);
    // The recipient list and the byte arrays stay alive until after curl_easy_perform, and the
    // list is freed only once the transfer is over.
    curl_slist *rcpt = curl_slist_append(nullptr, to.constData());
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    // CURLUSESSL_ALL makes the transfer fail instead of going on without TLS.
    curl_easy_setopt(curl, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    if (!ca.isEmpty())
        curl_easy_setopt(curl, CURLOPT_CAINFO, ca.constData());
    // Without an account name, no login is attempted.
    if (!user.isEmpty()) {
        curl_easy_setopt(curl, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, password.constData());
    }
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, from.constData());
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, rcpt);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, &oku);
    curl_easy_setopt(curl, CURLOPT_READDATA, &reader);
    // Upload mode makes libcurl pull the message through oku.
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    // NOSIGNAL stops libcurl from using signals for its timeouts, which matters because this runs
    // on worker threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 10L);
    // The transfer limit is never below 5 seconds: a setting of 2 becomes 5, while 30 stays 30.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, long(qMax(5, m_settings.zamanAsimiSn)));
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errbuf);
    const CURLcode rc = curl_easy_perform(curl);
    curl_slist_free_all(rcpt);
    curl_easy_cleanup(curl);
    if (rc != CURLE_OK) {
        // The error buffer usually names the cause more precisely; the generic text for the code
        // is used only when the buffer stayed empty.
        const QString detail = errbuf[0] ? QString::fromUtf8(errbuf) : QString::fromUtf8(curl_easy_strerror(rc));
        return fail(QStringLiteral("E-posta gönderilemedi: ") + detail);
    }
    return true;
}

QString HataPostasi::kuyrugaKoy(const QByteArray &message) const
{
    // An empty result tells the caller that the mail was not queued; the folder is created on
    // demand and limited to its owner.
    if (!QDir().mkpath(m_folder))
        return {};
    QFile::setPermissions(m_folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // The name starts with the UTC time down to milliseconds, so sorting by name sorts by queue
    // time; the UUID keeps two mails from the same millisecond apart.
    const QString name = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmsszzz")) + QLatin1Char('-')
                         + QUuid::createUuid().toString(QUuid::Id128) + QStringLiteral(".eml");
    const QString path = QDir(m_folder).filePath(name);
    // QSaveFile puts the content under the final .eml name only on commit, so the queue listing
    // does not pick up a half-written mail.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(message);
    return file.commit() ? path : QString();
}

QStringList HataPostasi::bekleyenler() const
{
    QStringList out;
    const QDir dir(m_folder);
    // Sorting by name gives oldest first because of the time-stamped names that kuyrugaKoy makes;
    // only *.eml files count.
    for (const QString &name : dir.entryList({QStringLiteral("*.eml")}, QDir::Files, QDir::Name))
        out << dir.filePath(name);
    return out;
}

int HataPostasi::kuyruguGonder(QString *error) const
{
    // Serialises flushes within the process so two workers do not send the same queued file twice.
    QMutexLocker lock(&g_queueLock);
    int sent = 0;
    for (const QString &path : bekleyenler()) {
        QFile file(path);
        // An unreadable file is skipped and stays in the folder for a later flush.
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray message = file.readAll();
        file.close();
        // The first failed send stops the flush. Its error replaces whatever the error held
        // before, and the failed file and every later one stay in the folder.
        if (!gonder(message, error))
            break;
        QFile::remove(path);
        ++sent;
    }
    return sent;
}

void postaGonderArkaPlanda(const PostaAyarlari &settings, const QString &queueFolder, const QByteArray &message,
                           QObject *receiver, std::function<void(bool, const QString &)> done)
{
    // QPointer lets the worker notice that the receiver was destroyed in the meantime.
    QPointer<QObject> target(receiver);
    // Everything is captured by value, so the thread owns its own copies after the caller returns.
    QThread *worker = QThread::create([settings, queueFolder, message, target, done] {
        const HataPostasi mail(settings, queueFolder);
        QString error;
        // An empty message means the call only flushes the queue. Otherwise the message is queued
        // first, so it survives a failed send.
        const QString file = message.isEmpty() ? QString() : mail.kuyrugaKoy(message);
        if (!message.isEmpty() && file.isEmpty())
            error = QStringLiteral("E-posta kuyruğa yazılamadı: ") + queueFolder;
        mail.kuyruguGonder(&error);
        // With a message, success means its own file was queued and then removed by the flush.
        // Without one, it means nothing is left waiting. A failure on an older file therefore
        // counts as not sent, even though this message was never tried.
        const bool sent = message.isEmpty() ? mail.bekleyenler().isEmpty() : !file.isEmpty() && !QFile::exists(file);
        if (target && done) {
            // Posted to the receiver's thread; the pointer is checked again there, because the
            // receiver can be destroyed between posting and running.
            QMetaObject::invokeMethod(target.data(), [target, done, sent, error] {
                if (target)
                    done(sent, error);
            }, Qt::QueuedConnection);
        }
    });
    {
        // Registered before start, so postaIsleriniBekle cannot miss a sender that is already
        // running.
        QMutexLocker lock(&g_workersLock);
        g_workers.insert(worker);
    }
    // With the thread object as context, the removal and deleteLater run in that object's thread
    // after the worker has finished, not on the worker itself.
    QObject::connect(worker, &QThread::finished, worker, [worker] {
        QMutexLocker lock(&g_workersLock);
        g_workers.remove(worker);
        worker->deleteLater();
    });
    worker->start();
}

bool postaIsleriniBekle(int ms)
{
    // The set is copied under the lock and waited on outside it, so the finished handlers that
    // take the lock are not held up by the wait.
    QList<QThread *> running;
    {
        QMutexLocker lock(&g_workersLock);
        running = g_workers.values();
    }
    // One deadline is shared by all the threads, so ms bounds the total wait and not each thread's
    // wait.
    QDeadlineTimer deadline(ms);
    bool all = true;
    for (QThread *t : running)
        all = t->wait(deadline) && all;
    return all;
}
