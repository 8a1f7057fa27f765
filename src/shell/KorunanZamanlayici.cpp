/*
 * Runs one piece of work on a QTimer so that runs never overlap. The busy check and the two
 * failure handlers are static, so one setting serves every instance. Each tick that is allowed to
 * run stops the timer, runs the work and catches anything it throws. It then restarts the timer
 * unless durdur was called, reports the failure and emits calisti. A tick skipped because of
 * m_running or the busy check keeps the timer running, so the next interval tries again.
 */
#include "shell/KorunanZamanlayici.h"

#include <QtGlobal>
#include <exception>

namespace {
std::function<bool()> g_busy;
std::function<void(const QString &, const QString &)> g_errorHandler;
std::function<void(const QString &, std::exception_ptr)> g_exceptionHandler;
}

KorunanZamanlayici::KorunanZamanlayici(const QString &name, int intervalMs, std::function<void()> work,
                                       QObject *parent)
    : QObject(parent), m_name(name), m_work(std::move(work))
{
    setObjectName(name);
    m_timer.setInterval(intervalMs);
    connect(&m_timer, &QTimer::timeout, this, &KorunanZamanlayici::tik);
}

void KorunanZamanlayici::mesgulKontroluKur(std::function<bool()> busy) { g_busy = std::move(busy); }

void KorunanZamanlayici::hataIsleyiciKur(std::function<void(const QString &, const QString &)> handler)
{
    g_errorHandler = std::move(handler);
}

void KorunanZamanlayici::istisnaIsleyiciKur(std::function<void(const QString &, std::exception_ptr)> handler)
{
    g_exceptionHandler = std::move(handler);
}

void KorunanZamanlayici::baslat()
{
    // A call made while the work is running leaves the timer stopped here; tik restarts it
    // afterwards because m_stopped is now false.
    m_stopped = false;
    if (!m_running)
        m_timer.start();
}

void KorunanZamanlayici::durdur()
{
    // Setting m_stopped, not only stopping the timer, keeps a run that is in progress from
    // restarting the timer when it ends.
    m_stopped = true;
    m_timer.stop();
}

void KorunanZamanlayici::tik()
{
    if (m_running || (g_busy && g_busy()))
        return;
    // The timer is stopped before the work so that no timeout is queued if the work spins an event
    // loop; m_running catches a direct re-entry through simdiCalistir.
    m_timer.stop();
    m_running = true;
    QString error;
    std::exception_ptr failure;
    try {
        if (m_work)
            m_work();
    } catch (const std::exception &e) {
        error = QString::fromUtf8(e.what());
        failure = std::current_exception();
    } catch (...) {
        error = QStringLiteral("bilinmeyen hata");
        failure = std::current_exception();
    }
    // The timer is restarted before the handlers run, so a handler that throws or blocks does not
    // leave the timer stopped.
    m_running = false;
    if (!m_stopped)
        m_timer.start();
    // failure is set whenever error is. With an exception handler installed, the text handler is
    // never used. An exception whose what() is empty is reported only through the exception
    // handler.
    if (failure && g_exceptionHandler) {
        g_exceptionHandler(m_name, failure);
    } else if (!error.isEmpty()) {
        if (g_errorHandler)
            g_errorHandler(m_name, error);
        else
            qWarning("%s: %s", qPrintable(m_name), qPrintable(error));
    }
    emit calisti();
}
