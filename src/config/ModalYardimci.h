#pragma once

#include <functional>

class QDialog;
class QWidget;

// Every modal window of the program runs through ModalCalistir. The main window installs the
// ModalBegin / ModalEnd hooks (screen dimming); they run once around the outermost modal window,
// however deeply modal windows open one another.

void modalKancalariKur(std::function<void()> modalBegin, std::function<void()> modalEnd);
// Number of modal windows open right now.
int modalDerinligi();

// Marks a modal period while it lives (also for modal windows that are not QDialogs).
class ModalKapsami {
public:
    ModalKapsami();
    ~ModalKapsami();
    ModalKapsami(const ModalKapsami &) = delete;
    ModalKapsami &operator=(const ModalKapsami &) = delete;
};

// The window modal windows are centred on (the main window once it exists).
void anaPencereKur(QWidget *window);
QWidget *anaPencere();

// Centres the dialog on the main window (or on its parent / the screen) and runs it modally.
// Answers the dialog's result.
int ModalCalistir(QDialog &dialog);

// The same without the dimming: the hooks stay off while the dialog (and whatever it opens)
// runs, and are back afterwards.
int ModalCalistirKarartmasiz(QDialog &dialog);

