/*
 * Records SQL instead of running it. Every query on a KayitBaglantisi goes to a KayitSonucu, which
 * appends the statement text and its bound values to a thread-local list that is set only while
 * kaydet runs. It then reports an active select with no rows. The driver reports support for
 * prepared queries and named placeholders.
 */
#include "KayitSurucusu.h"

#include <QSqlDriver>
#include <QSqlRecord>
#include <QSqlResult>

#include <exception>

namespace {

// This pointer is null outside kaydet, so statements sent at other times are dropped. Because it
// is thread_local, each thread records into its own list.
thread_local QList<KayitliCumle> *t_kayitlar = nullptr;

class KayitSonucu : public QSqlResult {
public:
    explicit KayitSonucu(const QSqlDriver *d) : QSqlResult(d) {}

protected:
    QVariant data(int) override { return {}; }
    bool isNull(int) override { return true; }
    bool reset(const QString &sql) override
    {
        yaz(sql, {}, {});
        return bos();
    }
    bool prepare(const QString &) override { return true; }
    bool exec() override
    {
        QHash<QString, QVariant> d;
        QList<QVariant> sirali;
        // Names are stored upper-case without the leading colon, e.g. ":cariKod" becomes
        // "CARIKOD". The same values are also kept in order for "?" placeholders.
        for (int i = 0; i < boundValueCount(); ++i) {
            QString ad = boundValueName(i);
            if (ad.startsWith(QLatin1Char(':')))
                ad.remove(0, 1);
            d.insert(ad.toUpper(), boundValue(i));
            sirali.append(boundValue(i));
        }
        yaz(lastQuery(), d, sirali);
        return bos();
    }
    bool fetch(int) override { return false; }
    bool fetchFirst() override { return false; }
    bool fetchLast() override { return false; }
    int size() override { return 0; }
    int numRowsAffected() override { return 0; }
    QSqlRecord record() const override { return {}; }

private:
    static void yaz(const QString &sql, const QHash<QString, QVariant> &d, const QList<QVariant> &sirali)
    {
        if (t_kayitlar)
            t_kayitlar->append({sql, d, sirali});
    }
    bool bos()
    {
        setActive(true);
        setSelect(true);
        setAt(QSql::BeforeFirstRow);
        return true;
    }
};

class KayitSurucusu : public QSqlDriver {
public:
    bool hasFeature(DriverFeature f) const override
    {
        return f == PreparedQueries || f == NamedPlaceholders || f == Unicode;
    }
    bool open(const QString &, const QString &, const QString &, const QString &, int, const QString &) override
    {
        setOpen(true);
        setOpenError(false);
        return true;
    }
    void close() override { setOpen(false); }
    QSqlResult *createResult() const override { return new KayitSonucu(this); }
};

} // namespace

KayitBaglantisi::KayitBaglantisi(const QString &ad) : m_ad(ad)
{
    m_db = QSqlDatabase::addDatabase(new KayitSurucusu, ad);
    m_db.open();
}

KayitBaglantisi::~KayitBaglantisi()
{
    // The member's handle is released before removeDatabase, so this object no longer holds a
    // reference to the connection being removed.
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_ad);
}

QList<KayitliCumle> KayitBaglantisi::kaydet(const std::function<void(const QSqlDatabase &)> &cagri)
{
    QList<KayitliCumle> kayitlar;
    t_kayitlar = &kayitlar;
    try {
        cagri(m_db);
    } catch (...) {
        // The repository read a column of the empty result; what it sent is recorded.
    }
    // The pointer is reset before returning, so later statements on this thread are not appended
    // to a list that has gone out of scope.
    t_kayitlar = nullptr;
    return kayitlar;
}
