/*
 * Runs transaction control on a shared Qt connection. A guard begins a transaction only when none
 * is open, so nested guards leave commit or rollback to the outermost one. hatayiYokSay wraps work
 * in a savepoint, so a statement error rolls back only that work.
 */
#include "common/db/IslemKorumasi.h"

#include "common/db/Baglanti.h"
#include "common/db/DbError.h"

#include <QSqlQuery>

namespace db {

namespace {

void komut(QSqlDatabase &db, const char *sql)
{
    QSqlQuery q(db);
    if (!q.exec(QString::fromLatin1(sql)))
        throw DbError::fromSqlError(q.lastError(), baglantiKopuk(db));
}

} // namespace

IslemKorumasi::IslemKorumasi(const QSqlDatabase &db) : m_db(db)
{
    if (!islemAcik(m_db)) {
        komut(m_db, "begin");
        m_began = true;
    }
}

IslemKorumasi::~IslemKorumasi()
{
    if (m_began && !m_done) {
        try {
            komut(m_db, "rollback");
        } catch (const DbError &) {
            // The connection is gone; the server has dropped the transaction with it.
        }
    }
}

void IslemKorumasi::onayla()
{
    if (m_began && !m_done) {
        // Marked done before the commit runs, so a commit that throws is not followed by a
        // rollback in the destructor.
        m_done = true;
        komut(m_db, "commit");
    }
}

void IslemKorumasi::geriAl()
{
    if (m_began && !m_done) {
        m_done = true;
        komut(m_db, "rollback");
    }
}

bool hatayiYokSay(const QSqlDatabase &db, const std::function<void()> &work)
{
    QSqlDatabase conn = db;
    const bool inTransaction = islemAcik(conn);
    if (inTransaction)
        komut(conn, "savepoint bayi_yoksay");
    try {
        work();
    } catch (const DbError &e) {
        // A lost connection propagates; only statement errors are swallowed.
        if (e.baglantiKoptu())
            throw;
        if (inTransaction)
            komut(conn, "rollback to savepoint bayi_yoksay");
        return false;
    }
    if (inTransaction)
        komut(conn, "release savepoint bayi_yoksay");
    return true;
}

} // namespace db
