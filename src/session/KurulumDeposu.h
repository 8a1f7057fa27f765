#pragma once

#include <QList>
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

// What one round of the statement watchdog did to a session.
struct BekciIslemi {
    int pid = 0;
    QString rol;      // the installation's login role
    QString islem;    // "iptal": its statement was cancelled; "sonlandırma": the session was ended
    double saniye = 0;  // how long it had been busy with the same work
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
    // One round of the statement watchdog (the owner's connection): cancels the work of an
    // installation session that has been busy with the same work for more than `sinirSn`
    // seconds, and ends the session when the work is still there `ekSn` seconds later.
    static QList<BekciIslemi> bekciTuru(PGconn *yonetici, int sinirSn, int ekSn);
};
