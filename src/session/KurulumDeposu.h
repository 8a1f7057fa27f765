#pragma once

#include <QString>
#include <QStringList>

struct pg_conn;
typedef struct pg_conn PGconn;

// An installation of the program: its own database login role, bound to the users it may log
// in as (a customer's installation to its customer code and linked accounts, a representative's
// to his login code, a staff installation to the staff members named for it).
struct KurulumIstegi {
    QString rol;                 // the login role's name (KurulumDeposu::rolAdi)
    int tur = 0;                 // 0 customer, 1 representative, 2 staff
    QStringList kodlar;          // customer codes, or login codes of representatives / staff
    int baglantiSiniri = 8;      // connections at once
    QString aciklama;
};

// The set-up tool's statements, on an administrator's libpq connection (the owner role, which
// may create roles). Each throws db::DbError.
class KurulumDeposu {
public:
    // A role name for an installation: "bayi_k_" + database + kind letter + code, in letters,
    // digits and "_" only, at most 63 characters.
    static QString rolAdi(const QString &veritabani, int tur, const QString &kod);
    // A random password of 24 letters and digits.
    static QString rastgeleSifre();
    // Makes the installation or renews its password and bindings. The password reaches the
    // server only as its SCRAM verifier.
    static void olustur(PGconn *yonetici, const KurulumIstegi &istek, const QString &sifre);
    // Removes it (its open sessions end). False when there was no such installation.
    static bool sil(PGconn *yonetici, const QString &rol);
};
