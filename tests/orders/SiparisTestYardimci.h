#pragma once
// Small helpers of the basket and order database tests: users, error codes, statements run
// on a connection of another thread (to make two clients meet in the database).

#include "common/TestVeritabani.h"
#include "common/db/Baglanti.h"
#include "common/db/DbError.h"
#include "common/db/SqlSorgu.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <functional>
#include <future>

namespace sipt {

// A logged-in user as the session identity knows it.
struct Kullanici {
    int tip = 0;            // 0 customer, 1 representative, 2 staff
    QString kod;            // login code
    QString cari;           // the customer's own account (customers)
    QString pls;            // representative code (representatives, staff)
    int terminal = 1;
};

inline Kullanici musteri(const QString &cari, int terminal = 1) { return {0, cari, cari, QString(), terminal}; }
inline Kullanici plasiyer(const QString &kod, int terminal = 1) { return {1, kod, QString(), kod, terminal}; }
inline Kullanici personel() { return {2, QStringLiteral("MERKEZ"), QString(), QStringLiteral("M01"), 1}; }

// Opens a client connection logged in as `k`.
inline QSqlDatabase girisliIstemci(TestVeritabani &tdb, const QString &ad, const Kullanici &k)
{
    QSqlDatabase c = tdb.istemci(ad);
    tdb.oturumAc(c, k.tip, k.kod, k.cari, k.pls, k.terminal);
    return c;
}

// The SQLSTATE of the statement's failure, empty when it worked.
inline QString hataKodu(const QSqlDatabase &c, const QString &sql,
                        const std::function<void(db::SqlSorgu &)> &bagla = {})
{
    try {
        db::SqlSorgu q(c, sql);
        if (bagla)
            bagla(q);
        q.ac();
    } catch (const db::DbError &e) {
        return e.sqlState();
    }
    return QString();
}

// The message of the statement's failure, empty when it worked.
inline QString hataMesaji(const QSqlDatabase &c, const QString &sql,
                          const std::function<void(db::SqlSorgu &)> &bagla = {})
{
    try {
        db::SqlSorgu q(c, sql);
        if (bagla)
            bagla(q);
        q.ac();
    } catch (const db::DbError &e) {
        return e.mesaj();
    }
    return QString();
}

// One value read by the owner (state checks after a client's statement).
inline QString sahipDeger(TestVeritabani &tdb, const QString &sql)
{
    db::SqlSorgu q(tdb.sahip(QStringLiteral("test_sahip_okuma")), sql);
    q.ac();
    return q.deger(0).toString();
}

// Runs `is` in a thread of its own on a fresh client connection logged in as `k`; the
// future answers the error message (empty when it worked). The connection and its login
// live only in that thread, as Qt requires.
inline std::future<QString> arkaPlanda(const TestVeritabani &tdb, const Kullanici &k, const QString &ad,
                                       std::function<void(const QSqlDatabase &)> is)
{
    const db::BaglantiAyarlari istemciAyar = tdb.istemciAyarlari();
    const db::BaglantiAyarlari sahipAyar = tdb.sahipAyarlari();
    return std::async(std::launch::async, [=]() -> QString {
        QString hata;
        {
            try {
                QSqlDatabase c = db::baglantiAc(ad, istemciAyar);
                QSqlDatabase sahip = db::baglantiAc(ad + QStringLiteral("_sahip"), sahipAyar);
                db::SqlSorgu pid(c, QStringLiteral("select pg_backend_pid() as pid"));
                pid.ac();
                db::SqlSorgu giris(sahip, QStringLiteral(
                    "select * from sirket.af_test_oturum_ac(:PID, :TIP, :KOD, :CARI, :PLS, :TERM)"));
                giris.bagla(QStringLiteral("PID"), pid.tamsayi(QStringLiteral("pid")));
                giris.bagla(QStringLiteral("TIP"), k.tip);
                giris.bagla(QStringLiteral("KOD"), k.kod);
                giris.bagla(QStringLiteral("CARI"), k.cari.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(k.cari));
                giris.bagla(QStringLiteral("PLS"), k.pls.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(k.pls));
                giris.bagla(QStringLiteral("TERM"), k.terminal);
                giris.ac();
                is(c);
            } catch (const db::DbError &e) {
                hata = e.mesaj().isEmpty() ? QStringLiteral("hata") : e.mesaj();
            }
        }
        db::baglantiKapat(ad);
        db::baglantiKapat(ad + QStringLiteral("_sahip"));
        return hata;
    });
}

} // namespace sipt
