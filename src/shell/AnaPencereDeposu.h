#pragma once

#include <QSqlDatabase>
#include <QString>
#include <optional>

// The main window's own statements (values bound; database errors propagate as db::DbError).

// Does more than one customer account share the group code? Empty code: no.
bool grupBirdenFazla(const QSqlDatabase &db, const QString &ayniCari);

// The exchange rate of a currency id; `bulundu` tells whether a row came back (0 without).
double dovizDegeri(const QSqlDatabase &db, int dovizId, bool *bulundu = nullptr);
// The program open check. For staff nothing is read; for a customer or representative whose
// kind is closed in the settings the answer carries the company's message.
struct ProgramAcikDurumu {
    bool kapali = false;
    QString mesaj;
};
ProgramAcikDurumu ProgramAktifMi(const QSqlDatabase &db, int kullaniciTipi);

// The customer's representative as the representative box shows him (TB_PLSKAYIT); none when
// the code has no row.
struct Temsilci {
    QString ad, cep, mail;
};
std::optional<Temsilci> temsilciOku(const QSqlDatabase &db, const QString &kod);
