#pragma once

#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

// Attempts of a program on a dealer's machine that uses the shared client login with raw SQL:
// who sends the statement, the statement, and what must come out. Test programs list their
// attempts in a table and run each one with `dene`.
namespace dusman {

// Who sends the statement; each test program maps these to users of its fixtures.
enum class Kim { Anonim, MusteriA, MusteriB, PlasiyerKisitli, PlasiyerSerbest, Personel };

struct Beklenen {
    enum Tur { Hata, Satir, Etkilenen, Okunamaz, Deger } tur;
    int sayi = 0;
    const char *metin = "";
};
// The statement fails with this SQLSTATE (default: insufficient privilege).
constexpr Beklenen hata(const char *sqlState = "42501") { return {Beklenen::Hata, 0, sqlState}; }
// It returns exactly n rows.
constexpr Beklenen satir(int n) { return {Beklenen::Satir, n, ""}; }
// It changes exactly n rows.
constexpr Beklenen etkilenen(int n) { return {Beklenen::Etkilenen, n, ""}; }
// Nothing comes back: refused (42501) or no rows.
constexpr Beklenen okunamaz() { return {Beklenen::Okunamaz, 0, ""}; }
// The first column of the first row reads as this text.
constexpr Beklenen deger(const char *text) { return {Beklenen::Deger, 0, text}; }

struct Saldiri {
    const char *ad;
    Kim kim;
    const char *sql;   // may use the names bound by `dene`
    Beklenen beklenen;
};

// Runs the attempt on `c` inside a transaction that is rolled back (a row that wrongly succeeds
// spoils nothing else), binding `degerler` by name. Answers an empty text when the outcome is
// the expected one, else what was expected and what came.
QString dene(QSqlDatabase c, const Saldiri &s, const QHash<QString, QVariant> &degerler = {});

} // namespace dusman
