/*
 * Routes each message and confirmation to one of three places, in the same order in every
 * function: an installed listener, the error stream when no widget application exists, or a modal
 * box run through ModalCalistir over the main window. The listener pointer is file-wide state set
 * by mesajDinleyiciKur.
 */
#include "config/MesajKapisi.h"
#include "config/MesajPenceresi.h"

#include "config/ModalYardimci.h"
#include "config/TfrmSorgu.h"
#include "config/TfrmUyari.h"

#include <QApplication>

#include <cstdio>

namespace {
// Not owned here; the listener has to stay alive until nullptr is installed in its place.
MesajDinleyici *g_listener = nullptr;

// Without a widget application (command-line tools) messages go to the error stream.
bool pencereYok() { return qobject_cast<QApplication *>(QCoreApplication::instance()) == nullptr; }
} // namespace

void mesajDinleyiciKur(MesajDinleyici *listener) { g_listener = listener; }

void MesajPenceresi(const QString &text, const std::function<void()> &show)
{
    if (g_listener) {
        g_listener->mesaj(text, mtUyari);
        return;
    }
    if (pencereYok()) {
        // The text is converted to the local 8-bit encoding, so characters that encoding lacks may
        // not print as written.
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
        return;
    }
    show();
}

void MesajGoster(const QString &text, int kind) { MesajGoster(text, kind, QString()); }

void MesajGoster(const QString &text, int kind, const QString &caption)
{
    if (g_listener) {
        g_listener->mesaj(text, kind);
        return;
    }
    if (pencereYok()) {
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
        return;
    }
    TfrmUyari box(anaPencere());
    box.setWindowTitle(caption);
    box.setMesaj(text, kind);
    ModalCalistir(box);
}

bool OnayAl(const QString &text)
{
    if (g_listener)
        return g_listener->onay(text);
    // Without windows nothing is printed and the question counts as declined.
    if (pencereYok())
        return false;
    TfrmSorgu box(anaPencere());
    box.setMesaj(text);
    return ModalCalistir(box) == QDialog::Accepted;
}
