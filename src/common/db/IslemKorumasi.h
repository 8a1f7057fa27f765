#pragma once

#include <QSqlDatabase>
#include <functional>

namespace db {

// Transaction guard: begins a transaction only when none is open on the connection, and
// commits or rolls back only what it began. Leaving the scope without onayla() rolls back.
class IslemKorumasi {
public:
    explicit IslemKorumasi(const QSqlDatabase &db);
    ~IslemKorumasi();
    IslemKorumasi(const IslemKorumasi &) = delete;
    IslemKorumasi &operator=(const IslemKorumasi &) = delete;

    void onayla();    // commit, when this guard began the transaction
    void geriAl();    // roll back, when this guard began the transaction
    bool baslatti() const { return m_began; }

private:
    QSqlDatabase m_db;
    bool m_began = false;
    bool m_done = false;
};

// Runs `work` so that its failure does not abort the surrounding transaction: inside a
// transaction it runs under a savepoint that is rolled back on failure. Returns false when
// the work threw a database error (which is swallowed); true otherwise.
bool hatayiYokSay(const QSqlDatabase &db, const std::function<void()> &work);

} // namespace db
