/*
 * Shows a desktop alert that deletes itself, with one timer driving the whole fade. PopupMessage
 * builds the widget at zero opacity in the lower right of the available screen area, shows it, and
 * starts the timer at the fade-in interval. Each timeout calls adim, which advances a step counter
 * and changes the timer interval where one phase ends and the next begins. A press stops the
 * timer, runs the optional callback and closes the alert. WA_DeleteOnClose makes every close free
 * the widget.
 */
#include "shell/TfrmMasaustuUyari.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace {
constexpr int kGirisAdimi = 25, kGirisSayisi = 10;
constexpr int kBekleme = 3000;
constexpr int kCikisAdimi = 50, kCikisSayisi = 10;
} // namespace

TfrmMasaustuUyari *TfrmMasaustuUyari::PopupMessage(const QString &mesaj, const QString &sayi,
                                                    std::function<void()> tiklaninca, QWidget *sahip)
{
    auto *u = new TfrmMasaustuUyari(mesaj, sayi, std::move(tiklaninca), sahip);
    u->show();
    // Starting the timer only after show puts the first step, opacity 0.1, 25 ms after the alert
    // appears.
    u->m_zamanlayici->start(kGirisAdimi);
    return u;
}

TfrmMasaustuUyari::TfrmMasaustuUyari(const QString &mesaj, const QString &sayi, std::function<void()> tiklaninca,
                                     QWidget *sahip)
    : QWidget(sahip, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_baslik(new QLabel(QStringLiteral("%1 (%2)").arg(QStringLiteral("Uyari"), sayi), this)),
      m_mesaj(new QLabel(mesaj, this)),
      m_zamanlayici(new QTimer(this)),
      m_tiklaninca(std::move(tiklaninca))
{
    setObjectName(QStringLiteral("frmMasaustuUyari"));
    setAttribute(Qt::WA_DeleteOnClose);
    // The alert does not take focus from the window the user is working in.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setCursor(Qt::PointingHandCursor);
    setStyleSheet(QStringLiteral("TfrmMasaustuUyari, QWidget#frmMasaustuUyari { background: #fffbe6; border: 1px solid #b89b3a; }"));
    QFont kalin = m_baslik->font();
    kalin.setBold(true);
    m_baslik->setFont(kalin);
    m_mesaj->setWordWrap(true);
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(12, 8, 12, 10);
    l->addWidget(m_baslik);
    l->addWidget(m_mesaj);
    setMinimumWidth(260);
    setMaximumWidth(420);
    adjustSize();
    // Falls back to the primary screen when there is no owner or the owner has no screen; with no
    // screen at all, the default position stays.
    if (QScreen *ekran = sahip && sahip->screen() ? sahip->screen() : QGuiApplication::primaryScreen()) {
        const QRect alan = ekran->availableGeometry();
        // adjustSize must run first so that width() and height() are final; the alert sits 12 px
        // inside the bottom-right corner of the available area.
        move(alan.right() - width() - 12, alan.bottom() - height() - 12);
    }
    setWindowOpacity(0.0);
    connect(m_zamanlayici, &QTimer::timeout, this, &TfrmMasaustuUyari::adim);
}

QString TfrmMasaustuUyari::baslik() const { return m_baslik->text(); }
QString TfrmMasaustuUyari::mesaj() const { return m_mesaj->text(); }

// Fade in, wait, fade out, close.
void TfrmMasaustuUyari::adim()
{
    ++m_adim;
    // Steps 1 to 10 set opacity 0.1 to 1.0; at step 10 the interval becomes 3000 ms, so step 11
    // arrives after the wait.
    if (m_adim <= kGirisSayisi) {
        setWindowOpacity(double(m_adim) / kGirisSayisi);
        if (m_adim == kGirisSayisi)
            m_zamanlayici->start(kBekleme);
        return;
    }
    // Step 11 switches back to 50 ms and already fades out, giving 1 - 1/10 = 0.9; step 20 reaches
    // 0.
    if (m_adim == kGirisSayisi + 1)
        m_zamanlayici->start(kCikisAdimi);
    const int cikis = m_adim - kGirisSayisi;
    // Step 21 gives cikis 11, which ends the sequence.
    if (cikis > kCikisSayisi) {
        m_zamanlayici->stop();
        close();
        return;
    }
    setWindowOpacity(1.0 - double(cikis) / kCikisSayisi);
}

void TfrmMasaustuUyari::mousePressEvent(QMouseEvent *)
{
    // Stopping the timer first keeps the fade from advancing while the callback runs, for example
    // inside a dialog with its own event loop.
    m_zamanlayici->stop();
    if (m_tiklaninca)
        m_tiklaninca();
    close();
}
