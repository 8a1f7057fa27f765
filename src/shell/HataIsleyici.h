#pragma once

#include "shell/HataGunlugu.h"

#include <QDateTime>
#include <QMetaType>
#include <QObject>
#include <QString>

#include <exception>
#include <functional>
#include <memory>

namespace db {
class DbError;
}

// One error as the handler sees it.
struct HataBilgisi {
    QString gonderen;             // class name of the object that raised it
    QString sinif;                // class name of the error
    QString mesaj;                // the error's message
    QString pencere;              // name of the active window (filled on the window thread when empty)
    QDateTime zaman = QDateTime::currentDateTime();
    bool baglantiKoptu = false;   // the database connection is gone (driver status / SQLSTATE)
};

Q_DECLARE_METATYPE(HataBilgisi)

// Describes a caught exception: a database error keeps its connection-loss flag; other
// exceptions give their demangled type name and what().
HataBilgisi hataBilgisi(const QString &sender, std::exception_ptr error);

// The program-wide error handler. Every error that no operation caught, every error of a
// timer or a worker thread, and every error an operation reports through HataMesaji comes
// here. It writes the error log at once (from any thread, secrets removed) and then, on the
// window thread: a lost connection goes to the connection check (no error window), anything
// else shows the error window. While an error window is open, or while the program shuts
// down, further errors are only logged.
class HataIsleyici : public QObject {
    Q_OBJECT
public:
    struct Kancalar {
        std::function<void()> mesgulKapat;                       // closes the busy window
        std::function<bool()> baglantiKontrol;                   // the connection check; false: program ends
        std::function<QString()> aktifPencere;                   // name of the active window
        std::function<void(const HataBilgisi &)> pencereGoster;  // shows the error window (modal)
        std::function<void()> sirlariKaydet;                     // registers the session's secrets
    };

    // The handler lives on the thread that creates it (the window thread) and becomes
    // instance() until it is destroyed. Without a log the default one is used.
    explicit HataIsleyici(std::unique_ptr<HataGunlugu> log = {}, QObject *parent = nullptr);
    ~HataIsleyici() override;
    static HataIsleyici *instance();

    void kancalariKur(Kancalar hooks);
    HataGunlugu &gunluk() { return *m_log; }
    // Before a line is written directly to the log: registers the session's secrets.
    void kaydetmedenOnce() { sirlar(); }

    // Any thread: logs at once, then the window or the connection check on the window thread.
    void bildir(HataBilgisi error);
    // Any thread: only logs. For errors that are swallowed on purpose (hints, tool tips,
    // background refreshes) so they can still be diagnosed.
    void kaydet(const QString &where, const QString &message);
    // Runs the connection check (window thread only; elsewhere answers true). False: the
    // connection could not be restored and the program ends.
    bool baglantiyiDenetle();
    // While true, errors are only logged (shutdown).
    void setKapaniyor(bool value) { m_closing = value; }

    // The text of the error window's memo.
    static QString pencereMetni(const QString &message);

signals:
    // After an error was handled on the window thread (shown, checked or only logged).
    void islendi(const HataBilgisi &error);

private:
    void isle(HataBilgisi error);
    void sirlar();
    std::unique_ptr<HataGunlugu> m_log;
    Kancalar m_hooks;
    bool m_windowOpen = false;
    bool m_closing = false;
};

// --- The ways in -------------------------------------------------------------------------

// The exception being handled (or `error`) to the handler; `sender` names who raised it.
void hataBildir(const QString &sender, std::exception_ptr error = std::current_exception());
// Only logs (errors that are swallowed on purpose).
void hataKaydet(const QString &where, const QString &message);
// Runs `work` and hands any exception to the handler; for worker threads and lambdas that
// Qt calls outside its event dispatch. Answers false when `work` threw.
bool hataYakala(const QString &sender, const std::function<void()> &work);

// An operation's expected failure: `text` is shown to the user as it stands (kind `kind`)
// and the error goes into the log. A lost connection goes to the connection check first;
// the text follows only when the connection came back.
void HataMesaji(const QString &text, int kind, const db::DbError &error);
// The same for a failure that is not a database error (`detail` goes into the log).
void HataMesaji(const QString &text, int kind, const QString &where, const QString &detail);
