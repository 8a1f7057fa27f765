/*
 * Collects errors from the whole program into one handler. hataBilgisi turns an exception into a
 * HataBilgisi. The free functions hataBildir, hataKaydet, hataYakala and HataMesaji hand errors to
 * the single registered HataIsleyici, or fall back to qWarning when there is none. bildir writes
 * the log line on the caller's thread and then, through a queued call when needed, runs isle on
 * the window thread. isle either shows the error window, runs the connection check, or only logs
 * while a window is already open or the program is closing. The hooks in m_hooks let the program
 * supply the busy window, the connection check and the secret registration.
 */
#include "shell/HataIsleyici.h"

#include "common/db/DbError.h"
#include "config/MesajKapisi.h"
#include "config/MesajPenceresi.h"
#include "shell/HataGunlugu.h"

#include <QApplication>
#include <QMetaObject>
#include <QPointer>
#include <QThread>
#include <QWidget>

#include <cxxabi.h>
#include <cstdlib>
#include <typeinfo>

namespace {

HataIsleyici *g_instance = nullptr;

QString tipAdi(const std::type_info &type)
{
    int status = 0;
    // __cxa_demangle returns a buffer allocated with malloc, which std::free releases. When
    // demangling fails, status is nonzero and the raw mangled name is used instead.
    char *name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    const QString out = status == 0 && name ? QString::fromLatin1(name) : QString::fromLatin1(type.name());
    std::free(name);
    return out;
}

QString varsayilanPencere()
{
    // In a QCoreApplication without widgets there is no window to name.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return {};
    // A modal dialog is preferred over the active window, since the error most likely came from
    // it.
    QWidget *w = QApplication::activeModalWidget();
    if (!w)
        w = QApplication::activeWindow();
    return w ? w->objectName() : QString();
}

} // namespace

HataBilgisi hataBilgisi(const QString &sender, std::exception_ptr error)
{
    HataBilgisi out;
    out.gonderen = sender;
    // A null exception_ptr still gives a complete record instead of being rethrown.
    if (!error) {
        out.sinif = QStringLiteral("Hata");
        out.mesaj = QStringLiteral("bilinmeyen hata");
        return out;
    }
    try {
        std::rethrow_exception(error);
    } catch (const db::DbError &e) {
        out.sinif = QStringLiteral("db::DbError");
        out.mesaj = e.sqlState().isEmpty() ? e.mesaj() : e.mesaj() + QStringLiteral(" [") + e.sqlState() + QLatin1Char(']');
        out.baglantiKoptu = e.baglantiKoptu();
    } catch (const std::exception &e) {
        out.sinif = tipAdi(typeid(e));
        out.mesaj = QString::fromUtf8(e.what());
    } catch (...) {
        out.sinif = QStringLiteral("bilinmeyen");
        out.mesaj = QStringLiteral("bilinmeyen hata");
    }
    return out;
}

HataIsleyici::HataIsleyici(std::unique_ptr<HataGunlugu> log, QObject *parent)
    : QObject(parent), m_log(log ? std::move(log) : std::make_unique<HataGunlugu>())
{
    // The registration lets HataBilgisi travel through queued signals such as islendi.
    qRegisterMetaType<HataBilgisi>("HataBilgisi");
    // The most recently constructed handler becomes the instance. The destructor clears the
    // pointer only if it still points to this handler, so destroying an older handler leaves a
    // newer one registered.
    g_instance = this;
}

HataIsleyici::~HataIsleyici()
{
    if (g_instance == this)
        g_instance = nullptr;
}

HataIsleyici *HataIsleyici::instance() { return g_instance; }

void HataIsleyici::kancalariKur(Kancalar hooks) { m_hooks = std::move(hooks); }

QString HataIsleyici::pencereMetni(const QString &message)
{
    return QStringLiteral("DİKKAT! Hata Algılandı!") + QLatin1Char('\n') + QStringLiteral("Tespit Edilen hata türü : ")
           + QLatin1Char('\n') + message;
}

void HataIsleyici::sirlar()
{
    // The session's secrets live on the window thread; a worker's line relies on what was
    // registered before.
    if (m_hooks.sirlariKaydet && QThread::currentThread() == thread())
        m_hooks.sirlariKaydet();
}

void HataIsleyici::kaydet(const QString &where, const QString &message)
{
    sirlar();
    m_log->yaz(where, QStringLiteral("Yutulan hata"), message);
}

void HataIsleyici::bildir(HataBilgisi error)
{
    const bool windowThread = QThread::currentThread() == thread();
    sirlar();
    // The window name is looked up only on the window thread, because widgets must not be queried
    // from workers. On a worker the sender's name goes into the log instead.
    if (error.pencere.isEmpty() && windowThread)
        error.pencere = m_hooks.aktifPencere ? m_hooks.aktifPencere() : varsayilanPencere();
    // Logged at once: a crash right after it still leaves the line. A lost connection gets
    // its line too, it only shows no error window.
    m_log->yaz(error.pencere.isEmpty() ? error.gonderen : error.pencere,
               error.baglantiKoptu ? error.sinif + QStringLiteral(" (bağlantı koptu)") : error.sinif, error.mesaj,
               error.zaman);
    if (windowThread) {
        isle(std::move(error));
        return;
    }
    // The QPointer drops a queued error if the handler is destroyed before the event runs. The
    // error is copied into the lambda, so it outlives the caller.
    QPointer<HataIsleyici> self(this);
    QMetaObject::invokeMethod(this, [self, error] {
        if (self)
            self->isle(error);
    }, Qt::QueuedConnection);
}

void HataIsleyici::isle(HataBilgisi error)
{
    // While a window is open, a second error arriving through the event loop is not shown, but
    // islendi still reports it as handled.
    if (m_closing || m_windowOpen) {
        emit islendi(error);
        return;
    }
    if (m_hooks.mesgulKapat)
        m_hooks.mesgulKapat();
    if (error.baglantiKoptu) {
        if (m_hooks.baglantiKontrol)
            m_hooks.baglantiKontrol();
        emit islendi(error);
        return;
    }
    // The flag is set before the beep and the window. The Kapat guard resets it on every way out,
    // including an exception thrown from the window.
    m_windowOpen = true;
    struct Kapat {
        bool &flag;
        ~Kapat() { flag = false; }
    } reset{m_windowOpen};
    if (qobject_cast<QApplication *>(QCoreApplication::instance()))
        QApplication::beep();
    const HataBilgisi shown = error;
    MesajPenceresi(pencereMetni(error.mesaj), [this, &shown] {
        if (m_hooks.pencereGoster)
            m_hooks.pencereGoster(shown);
        else
            MesajGoster(pencereMetni(shown.mesaj), mtUyari, QStringLiteral("Hata"));
    });
    emit islendi(error);
}

void hataBildir(const QString &sender, std::exception_ptr error)
{
    // The record is built before the handler is looked up, so the fallback warning has the same
    // class and message as the log line.
    HataBilgisi info = hataBilgisi(sender, error);
    if (HataIsleyici *h = HataIsleyici::instance())
        h->bildir(std::move(info));
    else
        qWarning("%s: %s: %s", qPrintable(info.gonderen), qPrintable(info.sinif), qPrintable(info.mesaj));
}

void hataKaydet(const QString &where, const QString &message)
{
    if (HataIsleyici *h = HataIsleyici::instance())
        h->kaydet(where, message);
    else
        qWarning("%s: %s", qPrintable(where), qPrintable(message));
}

// catch (...) also takes exceptions that do not derive from std::exception. They reach the handler
// as "bilinmeyen".
bool hataYakala(const QString &sender, const std::function<void()> &work)
{
    try {
        work();
        return true;
    } catch (...) {
        hataBildir(sender, std::current_exception());
        return false;
    }
}

bool HataIsleyici::baglantiyiDenetle()
{
    // Off the window thread, or with no check installed, the connection is assumed to be fine, so
    // callers go on to show their text.
    if (QThread::currentThread() != thread() || !m_hooks.baglantiKontrol)
        return true;
    return m_hooks.baglantiKontrol();
}

void HataMesaji(const QString &text, int kind, const db::DbError &error)
{
    // The active window's name becomes the sender, and the DbError is rethrown through an
    // exception_ptr to reuse hataBilgisi's message and connection-flag handling.
    const HataBilgisi info = hataBilgisi(varsayilanPencere(), std::make_exception_ptr(error));
    HataIsleyici *h = HataIsleyici::instance();
    if (!h) {
        qWarning("%s: %s", qPrintable(text), qPrintable(info.mesaj));
        MesajGoster(text, kind);
        return;
    }
    h->kaydetmedenOnce();
    // The log line joins the operation's text and the database message, for example "Kayıt
    // yapılamadı | m [s]".
    h->gunluk().yaz(info.gonderen, error.baglantiKoptu() ? info.sinif + QStringLiteral(" (bağlantı koptu)") : info.sinif,
                    text + QStringLiteral(" | ") + info.mesaj, info.zaman);
    // A lost connection: the connection check reconnects or ends the program with its own
    // message; the operation's text follows only when the connection is back.
    if (error.baglantiKoptu() && !h->baglantiyiDenetle())
        return;
    // This is reached for an error with no lost connection, or after the connection check
    // succeeded.
    MesajGoster(text, kind);
}

void HataMesaji(const QString &text, int kind, const QString &where, const QString &detail)
{
    if (HataIsleyici *h = HataIsleyici::instance()) {
        h->kaydetmedenOnce();
        // The detail is appended only when it is not empty, so an empty detail leaves no trailing
        // " | ".
        h->gunluk().yaz(where, QStringLiteral("Hata"), detail.isEmpty() ? text : text + QStringLiteral(" | ") + detail);
    } else {
        qWarning("%s: %s %s", qPrintable(where), qPrintable(text), qPrintable(detail));
    }
    // The user sees only the text; the detail goes to the log alone.
    MesajGoster(text, kind);
}
