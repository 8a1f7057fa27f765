#include "common/db/Baglanti.h"

#include "common/db/DbError.h"
#include "common/db/SqlSorgu.h"

#include <QSqlDriver>
#include <QStringList>
#include <libpq-fe.h>

namespace db {

QString gecerliSslMode(const QString &value)
{
    static const QStringList allowed = {QStringLiteral("disable"), QStringLiteral("allow"),
                                        QStringLiteral("prefer"), QStringLiteral("require"),
                                        QStringLiteral("verify-ca"), QStringLiteral("verify-full")};
    const QString v = value.trimmed().toLower();
    return allowed.contains(v) ? v : QStringLiteral("prefer");
}

namespace {

// Quotes a value for a libpq option the way libpq reads it: single quotes, with backslash
// and quote escaped.
QString conninfoQuote(const QString &value)
{
    QString out = value;
    out.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    out.replace(QLatin1Char('\''), QLatin1String("\\'"));
    return QLatin1Char('\'') + out + QLatin1Char('\'');
}

} // namespace

QString baglantiSecenekleri(const BaglantiAyarlari &a)
{
    // QPSQL joins its options with spaces after turning ';' into ' ', so only values we
    // control (numbers, a checked sslmode, a quoted file path) go here.
    QStringList opts;
    opts << QStringLiteral("connect_timeout=%1").arg(a.connectTimeoutSeconds);
    opts << QStringLiteral("sslmode=%1").arg(gecerliSslMode(a.sslmode));
    if (!a.sslrootcert.isEmpty() && !a.sslrootcert.contains(QLatin1Char(';')))
        opts << QStringLiteral("sslrootcert=") + conninfoQuote(a.sslrootcert);
    opts << QStringLiteral("application_name=bayiliste");
    // A silent peer: keep-alive probes while waiting for an answer, and a limit for data
    // that is never acknowledged (tcp_user_timeout exists from libpq 12 on; an older one
    // would refuse the whole connection string). A value of 0 or less leaves the system's.
    opts << QStringLiteral("keepalives=1");
    if (a.keepaliveIdleSeconds > 0)
        opts << QStringLiteral("keepalives_idle=%1").arg(a.keepaliveIdleSeconds);
    if (a.keepaliveIntervalSeconds > 0)
        opts << QStringLiteral("keepalives_interval=%1").arg(a.keepaliveIntervalSeconds);
    if (a.keepaliveCount > 0)
        opts << QStringLiteral("keepalives_count=%1").arg(a.keepaliveCount);
    if (a.tcpUserTimeoutMs > 0 && PQlibVersion() >= 120000)
        opts << QStringLiteral("tcp_user_timeout=%1").arg(a.tcpUserTimeoutMs);
    return opts.join(QLatin1Char(';'));
}

QSqlDatabase baglantiAc(const QString &connectionName, const BaglantiAyarlari &a)
{
    QSqlDatabase db = QSqlDatabase::contains(connectionName)
        ? QSqlDatabase::database(connectionName, false)
        : QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connectionName);
    if (db.isOpen())
        db.close();
    db.setHostName(a.host);
    db.setPort(a.port);
    db.setDatabaseName(a.database);
    db.setUserName(a.user);
    db.setPassword(a.password);
    db.setConnectOptions(baglantiSecenekleri(a));
    // Money and rates arrive as exact text, not through binary floating point.
    db.setNumericalPrecisionPolicy(QSql::HighPrecision);
    if (!db.open()) {
        const QSqlError err = db.lastError();
        throw DbError(err.databaseText().isEmpty() ? err.driverText() : err.databaseText().trimmed(),
                      err.nativeErrorCode(), true);
    }
    oturumAyarla(db, a);
    return db;
}

void oturumAyarla(const QSqlDatabase &db, const BaglantiAyarlari &a)
{
    SqlSorgu ayar(db, QStringLiteral(
        "select set_config('application_name', :AD, false), set_config('search_path', :YOL, false), "
        "set_config('statement_timeout', :SURE, false)"));
    ayar.bagla(QStringLiteral("AD"), a.applicationName.isEmpty() ? QStringLiteral("bayiliste") : a.applicationName);
    ayar.bagla(QStringLiteral("YOL"), a.searchPath);
    ayar.bagla(QStringLiteral("SURE"), QString::number(a.statementTimeoutMs));
    ayar.ac();
}

void baglantiKapat(const QString &connectionName)
{
    if (!QSqlDatabase::contains(connectionName))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(connectionName, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(connectionName);
}

pg_conn *pgHandle(const QSqlDatabase &db)
{
    if (!db.isValid() || !db.driver())
        return nullptr;
    const QVariant v = db.driver()->handle();
    if (!v.isValid() || (qstrcmp(v.typeName(), "PGconn*") != 0 && qstrcmp(v.typeName(), "pg_conn*") != 0))
        return nullptr;
    return *static_cast<pg_conn *const *>(v.constData());
}

bool baglantiKopuk(const QSqlDatabase &db)
{
    if (!db.isOpen())
        return true;
    pg_conn *conn = pgHandle(db);
    return conn == nullptr || PQstatus(conn) == CONNECTION_BAD;
}

bool islemAcik(const QSqlDatabase &db)
{
    pg_conn *conn = pgHandle(db);
    if (!conn)
        return false;
    const PGTransactionStatusType s = PQtransactionStatus(conn);
    return s == PQTRANS_INTRANS || s == PQTRANS_INERROR || s == PQTRANS_ACTIVE;
}

} // namespace db
