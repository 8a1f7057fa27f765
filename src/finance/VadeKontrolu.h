#pragma once

#include "shell/AlanBaglami.h"

#include <QString>
#include <optional>

class TProperties;

// The overdue-debt warning (VadeKontrol): after the login, after a representative chose a
// customer and before an order is sent. With the company setting VADE_UYARI on, the company
// database says how much of the current customer's debt is overdue by more than VADE_GECMISGUN
// days; above VADE_ALTLIMIT the customer is warned.
class VadeKontrolu {
public:
    // The warning for an overdue amount: empty with the setting off, without an amount, or
    // when the amount is not above the limit (compared to the kuruş).
    static QString uyariMetni(const TProperties &ayarlar, std::optional<double> gecikmis);

    // VadeKontrol for the current customer: nothing (no database call) with the setting off.
    // A database error is told. Answers whether the warning was shown.
    static bool VadeKontrol(const AlanBaglami &baglam);
};
