#pragma once

#include <QString>

// The one gateway for message boxes and confirmations. Every message of the program goes
// through MesajGoster / OnayAl, so the dimming backdrop and the tests see each of them.

enum MesajTuru : int {
    mtOlumlu = 0,  // positive
    mtDikkat = 1,  // caution
    mtUyari = 2    // warning
};

// Receives the messages instead of the windows (the tests' recorder).
class MesajDinleyici {
public:
    virtual ~MesajDinleyici() = default;
    virtual void mesaj(const QString &text, int kind) = 0;
    virtual bool onay(const QString &text) = 0;
};

// Shows the message box TfrmUyari: the text, the icon of the kind, "Tamam".
void MesajGoster(const QString &text, int kind);
// The same with a window caption (for example "Hata").
void MesajGoster(const QString &text, int kind, const QString &caption);
// Asks the question in TfrmSorgu ("Onay", "Evet" / "Hayır"); true only for "Evet".
bool OnayAl(const QString &text);

// Installs a listener that gets every message instead of the windows; nullptr removes it.
void mesajDinleyiciKur(MesajDinleyici *listener);
