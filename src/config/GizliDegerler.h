#pragma once

#include <QString>

// The secrets the program holds while it runs (database and mail passwords, login tokens,
// connection data). Nothing written to the error log, an error report or an error mail may
// contain them: such texts go through gizliDegerleriSil first.

// Remembers a secret value for the rest of the run (any thread). Values shorter than four
// characters are ignored: they would blank out ordinary words.
void gizliDegerEkle(const QString &value);

// The text with every remembered secret, every "password=…"-like pair (password, sifre,
// token, secret, sslpassword) and every connection string (libpq key=value lists and
// postgresql:// addresses) replaced by "***".
QString gizliDegerleriSil(const QString &text);

// Tests: forgets the remembered values.
void gizliDegerleriUnut();
