#pragma once

#include <QSqlError>
#include <QString>
#include <stdexcept>

namespace db {

// A database failure as the caller sees it. Bound values are never part of the message:
// they may hold password digests.
class DbError : public std::runtime_error {
public:
    DbError(const QString &message, const QString &sqlState, bool connectionLost);

    // Builds the error from what the driver reported; `connection` tells whether the
    // connection itself is gone (driver status), which decides `baglantiKoptu()`.
    static DbError fromSqlError(const QSqlError &error, bool connectionBad);

    const QString &mesaj() const { return m_message; }
    const QString &sqlState() const { return m_sqlState; }
    // True when the failure is a lost or refused connection rather than a statement error.
    bool baglantiKoptu() const { return m_connectionLost; }

private:
    QString m_message;
    QString m_sqlState;
    bool m_connectionLost;
};

// True for the SQLSTATE codes that mean the connection is gone: class 08 and the
// administrator / crash shutdown codes 57P01-57P03.
bool isConnectionSqlState(const QString &sqlState);

} // namespace db
