#pragma once

#include "session/CariYetkileri.h"

#include <QSqlDatabase>
#include <QTime>
#include <functional>

class TProgramUser;
class TProperties;

// What a work area needs to do its work after the login: the company database connection, who
// is logged in and for which customer, the configuration record and the customer's rights.
// The main window hands it to every work area (CalismaAlani::hazirla); tests build their own.
struct AlanBaglami {
    QSqlDatabase db;                          // dbSirket
    TProgramUser *kullanici = nullptr;        // never null once handed over
    TProperties *ayarlar = nullptr;           // never null once handed over
    CariYetkileri yetkiler;
    qlonglong baglantiId = 0;                 // login id of the session (search log, logout)
    std::function<QTime()> aktifSure;         // active-time stopwatch tmrAktif; may be empty
    // The program-open check (ProgramAktifMi) run when the search or basket page is shown:
    // false when the company closed the program for this kind of user (the message was shown
    // and the program ends). May be empty.
    std::function<bool()> programAcik;
};
