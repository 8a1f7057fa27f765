#pragma once

#include "common/db/ParametreliSorgu.h"
#include "common/db/SqlSorgu.h"

#include <QSqlDatabase>
#include <QString>

// What the login call sends (ap_LoginKontrolNew). The password goes as its digest (SifreOzeti).
struct GirisIstegi {
    QString kod;
    QString sifreOzeti;
    int terminalNo = 0;
    bool plasiyer = false;   // the installation logs in representatives and staff
    bool kontrol = false;    // only check the password; no login is opened
    QString hddId, cpuId, productId, wanIp, lanIp;
};

// The statements of the login, the session and the password change. Values are always bound;
// those that carry secrets (password digests, the session token) go as protocol parameters,
// never as statement text. Every function throws db::DbError on a database failure.
class GirisDeposu {
public:
    // Runs the login call and answers its opened result (one row, or none when refused).
    static db::ParametreliSorgu girisYap(const QSqlDatabase &db, const GirisIstegi &istek);
    // The login statement ($1…$10) and its values in order, as girisYap sends them.
    static QString girisSql();
    static QList<QVariant> girisDegerleri(const GirisIstegi &istek);
    // The user code of this session as the database spells it (empty when nobody is logged in).
    static QString oturumKodu(const QSqlDatabase &db);
    // The login id of this session, 0 when the connection acts for nobody.
    static qlonglong oturumGirisId(const QSqlDatabase &db);
    // Attaches this connection to a login by its token; false when the token is not valid.
    static bool oturumBagla(const QSqlDatabase &db, const QString &token);
    // Ends the login; answers whether the database ended one.
    static bool cikis(const QSqlDatabase &db, qlonglong baglantiId);
    // The customer's rights (ap_CariYetkiGetir), opened; no row when none are set.
    static db::SqlSorgu yetkiler(const QSqlDatabase &db, const QString &cariKod, int terminalNo);
    // The password change: the old and the new password, as typed. Answers SONUC.
    static int sifreDegistir(const QSqlDatabase &db, const QString &eski, const QString &yeni);
};
