#pragma once

#include <QDate>
#include <QString>
#include <QTime>
#include <QUrl>
#include <functional>

// Small operations of the main window that need no window.

// Hours × 60 + minutes of a time of day; seconds are dropped (01:59:59 → 119).
int TimeToMinute(const QTime &time);

// The stock code before the first "_K"; the whole code when it has none.
QString ReelCode(const QString &sKodu);

// The rate as the currency panel shows it ("##.0000"); "-" when there is no rate.
QString dovizMetni(double deger, bool bulundu);

// The close check: the questions in their order, then the logout. Answers whether the window may
// close. A logout that fails is reported and the window still closes.
struct KapanisBaglami {
    bool girisOnay = false;
    bool isSepetSorgu = false;
    std::function<bool()> sepetteUrunVar;   // the basket, loaded for the check, has rows
    std::function<void()> sepetiAc;         // shows the basket page
    std::function<void()> cikisYap;         // exec ap_Logout :ID (may throw)
    std::function<void(const QString &)> hataBildir; // the error handler
};
bool kapanisDenetimi(const KapanisBaglami &k);

// The chat address for the representative's mobile number as the box shows it: the blanks
// removed, the country prefix "9" put before the leading 0. Invalid for a number that is
// empty or holds anything but digits after that.
QUrl temsilciSohbetAdresi(const QString &cep);

// Default periods of the date fields after login.
struct VarsayilanTarihler {
    QDate siparisBas, siparisBit;   // 1 January last year .. 31 December this year
    QDate yilBas, yilBit;           // premium, all-premium and search-log periods
    QDate bugun;                    // the today-to-today periods
};
VarsayilanTarihler varsayilanTarihler(const QDate &bugun);
