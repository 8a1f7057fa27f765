#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace db {

// One statement on one connection: SQL text with named ":PARAM" placeholders, values bound
// by name, rows read by column name (any letter case). Every failure throws DbError.
//
// Stored procedures are called in the form the client has always used, "EXEC ap_X :A,:B";
// `prosedur()` turns that into "select * from ap_x(:A,:B)".
class SqlSorgu {
public:
    SqlSorgu(const QSqlDatabase &db, const QString &sql);

    // "EXEC ap_X :A,:B" (also "exec", with or without the parameter list).
    static SqlSorgu prosedur(const QSqlDatabase &db, const QString &execText);
    static QString execCevir(const QString &execText);

    // Placeholder names in order of first appearance, without the colon.
    static QStringList yerTutucular(const QString &sql);

    // Binds a value to ":name" (name without colon). Values for names the statement does
    // not contain are ignored; placeholders left unbound are sent as NULL.
    SqlSorgu &bagla(const QString &name, const QVariant &value);

    // Reads the result once, front to back, without keeping rows it has passed.
    SqlSorgu &ileriYalniz(bool on = true);
    // Statement time-out for this call only, in milliseconds.
    SqlSorgu &zamanAsimi(int ms);

    void ac();        // runs a statement that returns rows and stands before the first
    void calistir();  // runs a statement that returns none

    // After ac() the query stands on the first row (read it at once), and the first call of
    // sonraki() stays there, so "while (q.sonraki())" visits every row.
    bool sonraki();
    // Runs the statement and answers one text column of every row.
    QStringList metinler(const QString &column);
    bool bos() const; // the result has no rows
    int satirSayisi() const; // -1 when forward-only and unknown

    bool kolonVar(const QString &column) const;
    // Value of a column of the current row; an empty result reads as empty / 0.
    QVariant deger(const QString &column) const;
    QVariant deger(int index) const;
    QString metin(const QString &column) const;
    int tamsayi(const QString &column) const;
    qlonglong uzunTamsayi(const QString &column) const;
    double ondalik(const QString &column) const;
    bool mantiksal(const QString &column) const;

    QSqlRecord kayit() const { return m_query.record(); }
    QSqlQuery &query() { return m_query; }
    int etkilenenSatir() const { return m_query.numRowsAffected(); }

private:
    void calistirIc(bool withRows);
    void bilinmeyenKolon(const QString &column) const;

    QSqlDatabase m_db;
    QSqlQuery m_query;
    QString m_sql;
    QStringList m_placeholders;
    QHash<QString, QVariant> m_values;
    int m_timeoutMs = 0;
    bool m_hasRow = false;
    bool m_empty = true;
    bool m_forwardOnly = false;
    bool m_firstPending = false;
};

} // namespace db
