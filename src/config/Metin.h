#pragma once

#include <QString>

// Small text routines shared by every subsystem.

// Amount in Turkish words. Mode 0: lira and kuruş ("...TL / ....KR "), 1: lira only
// ("...TL "), 2: kuruş only ("...KR "). The amount is first rounded to whole kuruş (half away
// from zero). A negative amount reads as "EKSİ" followed by the words of its absolute value.
// Throws std::invalid_argument for an amount that is not finite or has more than 16 lira digits.
QString YaziyaCevir(double amount, int mode);

// Maps Ş ş İ ı Ğ ğ to the Latin-1 characters with the same Windows-1254 byte (Þ þ Ý ý Ð ð)
// for database text; every other character stays.
QString TurkceHarfDonustur(const QString &text);

// Keeps only 0-9, A-Z, a-z and "-".
QString KarakterSuz(const QString &text);

// Replaces every `a` by `b` in place.
void KarakterDegistir(QString &text, QChar a, QChar b);
