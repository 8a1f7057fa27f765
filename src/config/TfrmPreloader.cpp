/*
 * A small frameless, always-on-top "please wait" box, plus a scope guard that shows it. The box
 * constructed last is kept in a file-level pointer. MesgulGostergesi objects count their nesting
 * depth, so only the outermost guard shows the box and only its end hides it. Showing the box
 * centres it over the visible main window, or else over the primary screen, then processes pending
 * non-input events so the box is painted before the busy work blocks.
 */
#include "config/TfrmPreloader.h"

#include "config/ModalYardimci.h"
#include "config/PencereYardimci.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>

namespace {
TfrmPreloader *g_instance = nullptr;
// The number of live MesgulGostergesi objects; etkin reports whether it is above zero.
int g_busyDepth = 0;
} // namespace

TfrmPreloader::TfrmPreloader(QWidget *parent) : QWidget(parent)
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setFixedSize(179, 42);
    lblBekle = new QLabel(QStringLiteral("Lütfen Bekleyin..."), this);
    lblBekle->setObjectName(QStringLiteral("lblBekle"));
    lblBekle->setAlignment(Qt::AlignCenter);
    lblBekle->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(lblBekle);
    // 21-pixel Tahoma; where only a wider face stands in for it, smaller until the text fits.
    QFont font = pencere::kalinYazi(21, QStringLiteral("Tahoma"));
    font.setBold(false);
    // The room for the text is 179 minus the 2-pixel margin on each side, the frame on each side
    // and 2 spare pixels; the font then shrinks one pixel at a time, down to 10 at the smallest.
    const int room = width() - 2 * 2 - 2 * lblBekle->frameWidth() - 2;
    while (font.pixelSize() > 10 && QFontMetrics(font).horizontalAdvance(lblBekle->text()) > room)
        font.setPixelSize(font.pixelSize() - 1);
    lblBekle->setFont(font);
    g_instance = this;
}

TfrmPreloader::~TfrmPreloader()
{
    if (g_instance == this)
        g_instance = nullptr;
}

TfrmPreloader *TfrmPreloader::instance() { return g_instance; }

void TfrmPreloader::goster()
{
    QRect area;
    if (QWidget *main = anaPencere(); main && main->isVisible())
        area = main->frameGeometry();
    else if (QScreen *screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    if (area.isValid()) {
        QRect frame = geometry();
        frame.moveCenter(area.center());
        move(frame.topLeft());
    }
    show();
    raise();
    repaint();
    // Without this, the box would not be painted until control returns to the event loop.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

MesgulGostergesi::MesgulGostergesi()
{
    // Only the step from 0 to 1 shows the box; when no box has been constructed, the count still
    // rises.
    if (++g_busyDepth == 1 && g_instance)
        g_instance->goster();
}

bool MesgulGostergesi::etkin() { return g_busyDepth > 0; }

MesgulGostergesi::~MesgulGostergesi()
{
    // Example: with two nested guards, the inner one ends at depth 1, so the box stays visible
    // until the outer one ends.
    if (--g_busyDepth == 0 && g_instance)
        g_instance->hide();
}
