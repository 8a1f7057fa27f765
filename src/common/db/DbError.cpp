/*
 * Builds DbError values and decides whether a driver failure means a lost connection, from the
 * driver status, Qt's error type or the SQLSTATE.
 */
#include "common/db/DbError.h"

namespace db {

DbError::DbError(const QString &message, const QString &sqlState, bool connectionLost)
    : std::runtime_error(message.toStdString()),
      m_message(message),
      m_sqlState(sqlState),
      m_connectionLost(connectionLost)
{
}

bool isConnectionSqlState(const QString &sqlState)
{
    return sqlState.startsWith(QLatin1String("08")) || sqlState == QLatin1String("57P01")
        || sqlState == QLatin1String("57P02") || sqlState == QLatin1String("57P03");
}

DbError DbError::fromSqlError(const QSqlError &error, bool connectionBad)
{
    const QString state = error.nativeErrorCode();
    QString text = error.databaseText().trimmed();
    // Some failures carry no server text; falling back to the driver's text keeps the message from
    // being empty.
    if (text.isEmpty())
        text = error.driverText().trimmed();
    const bool lost = connectionBad || error.type() == QSqlError::ConnectionError
        || isConnectionSqlState(state);
    return DbError(text, state, lost);
}

} // namespace db
