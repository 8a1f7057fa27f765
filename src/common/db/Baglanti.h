#pragma once

#include <QSqlDatabase>
#include <QString>

struct pg_conn;

namespace db {

// What it takes to open one PostgreSQL connection. Every value is handed to the driver
// through its own setter or a fixed option; none is pasted into a connection string.
struct BaglantiAyarlari {
    QString host;             // name, address or socket folder
    int port = 5432;
    QString database;
    QString user;
    QString password;
    QString applicationName;  // set after connecting as a bound value
    QString sslmode = QStringLiteral("prefer");
    QString sslrootcert;      // optional CA file for verify-ca / verify-full
    QString searchPath = QStringLiteral("sirket, erp");
    int connectTimeoutSeconds = 5;
    int statementTimeoutMs = 5000;
};

// Opens (or re-opens) the named connection of the calling thread. Throws DbError on failure.
QSqlDatabase baglantiAc(const QString &connectionName, const BaglantiAyarlari &ayarlar);
// The session settings every new connection gets (application name, search path, time-out).
void oturumAyarla(const QSqlDatabase &db, const BaglantiAyarlari &ayarlar);

// Closes and removes the named connection of the calling thread, if it exists.
void baglantiKapat(const QString &connectionName);

// The libpq handle behind an open QPSQL connection, or nullptr.
pg_conn *pgHandle(const QSqlDatabase &db);

// True when the driver reports the connection as unusable.
bool baglantiKopuk(const QSqlDatabase &db);

// True while a transaction is open on the connection (as the server sees it).
bool islemAcik(const QSqlDatabase &db);

// The allowed sslmode values; anything else falls back to "prefer".
QString gecerliSslMode(const QString &value);

} // namespace db
