/*
 * Runs the staff order-approval statements against the database of `m_db`. The waiting-order list
 * is not run here: its statement text and its KILIT binding are handed to the grid's row model,
 * which opens them. Locking and unlocking go through `gizliCagri`, which talks to libpq directly
 * on the handle behind `m_db` and turns the single integer it reads into the result enums.
 * `tekrarDene` uses the ordinary query wrapper instead.
 */
#include "orders/SiparisOnayDeposu.h"

#include "common/db/Baglanti.h"
#include "common/db/DbError.h"
#include "common/db/SqlSorgu.h"
#include "orders/SiparisOnayKurallari.h"

#include <libpq-fe.h>

#include <vector>

QString SiparisOnayDeposu::listeSql() { return QStringLiteral("EXEC ap_BekleyenSiparis :KILIT"); }

QList<grid::SatirModeli::Baglama> SiparisOnayDeposu::listeBaglamalari(bool kilitlilerGelmesin)
{
    // The binding value comes from `SiparisOnayKurallari::kilitParametresi`, so the checkbox's
    // rule lives in one place.
    return {{QStringLiteral("KILIT"), SiparisOnayKurallari::kilitParametresi(kilitlilerGelmesin)}};
}

// A call that carries the lock password: the values travel as protocol parameters, so the
// password is part of no statement text (and of no log of one). Answers the integer result.
int SiparisOnayDeposu::gizliCagri(const char *sql, const QList<QByteArray> &degerler) const
{
    pg_conn *conn = db::pgHandle(m_db);
    // Without a live libpq handle there is nothing to send on, so this throws before building the
    // parameters, with SQLSTATE 08003 and the connection-lost flag set.
    if (!conn)
        throw db::DbError(QStringLiteral("Veritabanı bağlantısı açık değil"), QStringLiteral("08003"), true);
    // These pointers borrow the bytes of `degerler`, so they stay valid only while that list
    // lives, which covers this whole call.
    std::vector<const char *> p;
    for (const QByteArray &d : degerler)
        p.push_back(d.constData());
    // Passing nullptr for the types lets the server infer each parameter from the statement; the
    // `$1::integer` casts in the callers pin the order number. All values are sent as text.
    PGresult *r = PQexecParams(conn, sql, int(p.size()), nullptr, p.data(), nullptr, nullptr, 0);
    // Success means exactly one row; zero rows or an error status are both treated as failure.
    const bool tamam = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) == 1;
    QString hata, durum;
    int sonuc = -1;
    if (tamam) {
        sonuc = QByteArray(PQgetvalue(r, 0, 0)).toInt();
    } else {
        // On a null result libpq gives no error fields and `fromUtf8` yields an empty string, so
        // the connection's own message is used below.
        hata = QString::fromUtf8(PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY));
        durum = QString::fromLatin1(PQresultErrorField(r, PG_DIAG_SQLSTATE));
        if (hata.isEmpty())
            hata = QString::fromUtf8(PQerrorMessage(conn)).trimmed();
    }
    // The result is freed before the throw, so neither path leaks it.
    PQclear(r);
    if (!tamam)
        throw db::DbError(hata, durum, db::baglantiKopuk(m_db) || db::isConnectionSqlState(durum));
    return sonuc;
}

SiparisOnayDeposu::KilitSonucu SiparisOnayDeposu::kilitle(int siparisNo, const QString &sifre,
                                                           const QString &aciklama) const
{
    const int r = gizliCagri("select sirket.ap_sipariskilitle($1::integer, $2, $3)",
                             {QByteArray::number(siparisNo), sifre.toUtf8(), aciklama.toUtf8()});
    // The server's integer is cast as it is: 0, 1 and 2 match the enumerators in the order they
    // are declared.
    return static_cast<KilitSonucu>(r);
}

SiparisOnayDeposu::KilitAcmaSonucu SiparisOnayDeposu::kilidiAc(int siparisNo, const QString &sifre) const
{
    const int r = gizliCagri("select sirket.ap_sipariskilitac($1::integer, $2)",
                             {QByteArray::number(siparisNo), sifre.toUtf8()});
    return static_cast<KilitAcmaSonucu>(r);
}

bool SiparisOnayDeposu::tekrarDene(int siparisNo) const
{
    db::SqlSorgu q(m_db, QStringLiteral("select ap_SiparisTekrarDene(:SIPARIS_NO) as adet"));
    q.bagla(QStringLiteral("SIPARIS_NO"), siparisNo);
    q.ac();
    // Any count other than exactly 1, including 0, answers false.
    return q.tamsayi(QStringLiteral("adet")) == 1;
}
