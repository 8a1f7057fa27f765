#pragma once

#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <functional>

// A Qt SQL driver that runs nothing: it writes down every statement a repository function
// sends, with its bound values by name, and answers an empty result. The load generator
// calls the program's repository classes against it to get their statements exactly as the
// program sends them, then plays those through libpq on many connections.
struct KayitliCumle {
    QString sql;                       // the text as the repository wrote it (":NAME" placeholders)
    QHash<QString, QVariant> degerler; // upper-case name without ':' -> value
    QList<QVariant> sirali;            // the values of "?" placeholders, in order
};

class KayitBaglantisi {
public:
    // One per thread: Qt's connections belong to the thread that made them.
    explicit KayitBaglantisi(const QString &ad);
    ~KayitBaglantisi();
    KayitBaglantisi(const KayitBaglantisi &) = delete;
    KayitBaglantisi &operator=(const KayitBaglantisi &) = delete;

    const QSqlDatabase &db() const { return m_db; }
    // Runs `cagri` (a repository call) and answers the statements it sent. The empty results
    // make the repository stop after its first read; what it sent until then is kept.
    QList<KayitliCumle> kaydet(const std::function<void(const QSqlDatabase &)> &cagri);

private:
    QString m_ad;
    QSqlDatabase m_db;
};
