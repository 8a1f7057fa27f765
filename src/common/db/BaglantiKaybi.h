#pragma once

#include "common/db/DbError.h"

#include <functional>

namespace db {

// What became of a failure handed to baglantiKaybiniIsle.
enum class BaglantiDurumu {
    Baska,              // not a lost connection (or nobody restores it): the caller reports it
    YenidenBaglandi,    // the connection was opened again and acts for the same login
    Bitti,              // it could not be restored: the user was told and the program ends
};

// The one path for a lost company connection. The session layer installs what restores it
// (re-open, re-attach the login with its token, or tell the user and end the program); every
// other layer, the program-wide error handler included, only calls baglantiKaybiniIsle.
using BaglantiOnarici = std::function<bool()>;
void baglantiOnariciKur(BaglantiOnarici onarici);

// Hands `e` to the installed path when it is a lost connection (driver status, SQLSTATE class
// 08, 57P01-57P03). The statement that failed is never repeated here: whether it may be is the
// caller's decision (a read may run again after YenidenBaglandi, a write may not).
BaglantiDurumu baglantiKaybiniIsle(const DbError &e);

// True when the statement ran out of its time (statement or lock time-out) rather than
// failing on its own.
inline bool zamanAsimi(const DbError &e)
{
    return e.sqlState() == QLatin1String("57014") || e.sqlState() == QLatin1String("55P03");
}

// Shown after a write whose connection broke and came back: its outcome is unknown.
extern const QString yarimKalanIslemMesaji;

// For an action that may have written: true when `e` was a lost connection and has been dealt
// with (restored, and the user told that the last action may not have been completed; or the
// program ends). The caller then shows nothing more and repeats nothing.
bool kopukBaglantiyiIsle(const DbError &e);

} // namespace db
