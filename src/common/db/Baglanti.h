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
    // A network that goes silent (no reset) is noticed after about 40 s instead of the
    // system's TCP limits (a quarter of an hour and more): keep-alive probes after 20 s
    // without traffic, every 5 s, the peer counted dead after 4 unanswered; data sent and
    // not acknowledged for 40 s ends the connection as well. TCP only; a Unix socket
    // connection ignores them.
    int keepaliveIdleSeconds = 20;
    int keepaliveIntervalSeconds = 5;
    int keepaliveCount = 4;
    int tcpUserTimeoutMs = 40000;
};

// The libpq options of a connection besides host, port, database, user and password (the
// connect time-out, sslmode, the TCP keep-alive and user time-out where the libpq in use
// knows them), as the QPSQL driver takes them: separated by ';'.
QString baglantiSecenekleri(const BaglantiAyarlari &ayarlar);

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
