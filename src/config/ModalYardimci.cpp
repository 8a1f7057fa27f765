/*
 * Counts open modal periods and runs the installed dimming hooks only when the count goes from
 * zero to one and back to zero. ModalCalistir opens a ModalKapsami, sizes and centres the dialog,
 * then runs it; ModalCalistirKarartmasiz lifts the hooks out for one such call. The hooks, the
 * depth and the main-window pointer are file-wide state.
 */
#include "config/ModalYardimci.h"

#include <QDialog>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

#include <utility>

namespace {
std::function<void()> g_begin;
std::function<void()> g_end;
int g_depth = 0;
// QPointer becomes null when the main window is destroyed, so centring then falls back to the
// parent or the screen.
QPointer<QWidget> g_mainWindow;

void ortala(QWidget &w)
{
    // Example: main window hidden and no parent gives no anchor, so the dialog is centred on the
    // primary screen's available area; with no screen either, the position is left unchanged.
    QWidget *anchor = g_mainWindow && g_mainWindow->isVisible() ? g_mainWindow.data() : w.parentWidget();
    QRect area;
    if (anchor && anchor->isVisible())
        area = anchor->frameGeometry();
    else if (QScreen *screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    if (area.isValid()) {
        QRect frame = w.frameGeometry();
        frame.moveCenter(area.center());
        w.move(frame.topLeft());
    }
}
} // namespace

void modalKancalariKur(std::function<void()> modalBegin, std::function<void()> modalEnd)
{
    g_begin = std::move(modalBegin);
    g_end = std::move(modalEnd);
}

int modalDerinligi() { return g_depth; }

ModalKapsami::ModalKapsami()
{
    // If the begin hook throws, the constructor fails and the destructor never runs, so the depth
    // is taken back here before rethrowing.
    if (++g_depth == 1 && g_begin) {
        try {
            g_begin();
        } catch (...) {
            --g_depth;
            throw;
        }
    }
}

ModalKapsami::~ModalKapsami()
{
    if (--g_depth == 0 && g_end) {
        try {
            g_end();
        } catch (...) {
            // Undimming must not take the program down while a modal window closes.
        }
    }
}

void anaPencereKur(QWidget *window) { g_mainWindow = window; }
QWidget *anaPencere() { return g_mainWindow; }

int ModalCalistir(QDialog &dialog)
{
    ModalKapsami scope;
    // A window with a size of its own keeps it (grown when its contents need more); the
    // others take the size their contents ask for.
    if (dialog.testAttribute(Qt::WA_Resized))
        dialog.resize(dialog.size().expandedTo(dialog.minimumSizeHint()));
    else
        dialog.adjustSize();
    // Centring comes after sizing so that it uses the final frame size.
    ortala(dialog);
    return dialog.exec();
}

int ModalCalistirKarartmasiz(QDialog &dialog)
{
    struct Kancalar {
        // The member initialisers take the hooks out before the dialog runs and the destructor
        // puts them back, even when exec throws; windows opened meanwhile see no hooks either.
        std::function<void()> begin = std::exchange(g_begin, {});
        std::function<void()> end = std::exchange(g_end, {});
        ~Kancalar()
        {
            g_begin = std::move(begin);
            g_end = std::move(end);
        }
    } saklanan;
    return ModalCalistir(dialog);
}

