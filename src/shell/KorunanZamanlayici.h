#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <exception>
#include <functional>

// A timer of the main window: it stops itself while its work runs and starts again afterwards,
// also when the work failed; while a modal window or the busy window is up it does no work and
// tries again at its next tick. Stopping it (shutdown) keeps it stopped.
class KorunanZamanlayici : public QObject {
    Q_OBJECT
public:
    KorunanZamanlayici(const QString &name, int intervalMs, std::function<void()> work,
                       QObject *parent = nullptr);

    // What tells that the user is busy with a modal window or the busy window (one for all).
    static void mesgulKontroluKur(std::function<bool()> busy);
    // Where a failure of a timer's work goes (the program-wide error handler); by default a
    // warning in the log.
    static void hataIsleyiciKur(std::function<void(const QString &timer, const QString &error)> handler);
    // The same with the exception itself (the program-wide handler tells a lost connection
    // from other errors by its type); takes precedence over the text handler.
    static void istisnaIsleyiciKur(std::function<void(const QString &timer, std::exception_ptr error)> handler);

    void baslat();
    void durdur();
    bool aktif() const { return m_timer.isActive() || m_running; }
    void setAralik(int ms) { m_timer.setInterval(ms); }
    int aralik() const { return m_timer.interval(); }
    const QString &ad() const { return m_name; }
    // Runs the work once now, under the same rules as a tick.
    void simdiCalistir() { tik(); }

signals:
    void calisti();  // after each run of the work (tests)

private slots:
    void tik();

private:
    QString m_name;
    QTimer m_timer;
    std::function<void()> m_work;
    bool m_running = false;
    bool m_stopped = true;
};
