#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

struct pg_conn;
typedef struct pg_conn PGconn;

namespace db {

// A statement sent through libpq with its values as protocol parameters ($1, $2, …): the values
// never become part of the statement text, so secrets (password digests, session tokens) appear
// in no statement the server shows or logs. The whole result is read at once; rows are read by
// column name (any letter case) as with SqlSorgu. Every failure throws DbError.
class ParametreliSorgu {
public:
    // On the connection behind a Qt connection of the QPSQL driver.
    static ParametreliSorgu calistir(const QSqlDatabase &db, const QString &sql, const QList<QVariant> &degerler = {});
    // On a libpq connection of its own.
    static ParametreliSorgu calistir(PGconn *baglanti, const QString &sql, const QList<QVariant> &degerler = {});

    // After a run the reader stands on the first row; the first sonraki() stays there.
    bool sonraki();
    bool bos() const { return m_satirlar.isEmpty(); }
    int satirSayisi() const { return static_cast<int>(m_satirlar.size()); }
    const QStringList &kolonlar() const { return m_kolonlar; }

    bool kolonVar(const QString &kolon) const;
    // Value of a column of the current row: text, or a null QVariant for SQL NULL.
    QVariant deger(const QString &kolon) const;
    QVariant deger(int indeks) const;
    QString metin(const QString &kolon) const;
    int tamsayi(const QString &kolon) const;
    qlonglong uzunTamsayi(const QString &kolon) const;
    double ondalik(const QString &kolon) const;
    bool mantiksal(const QString &kolon) const;

private:
    int indeks(const QString &kolon) const;

    QStringList m_kolonlar;   // lower case
    QVector<QVector<QVariant>> m_satirlar;
    int m_satir = 0;
    bool m_ilkBekliyor = true;
};

} // namespace db
