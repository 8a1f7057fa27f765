/*
 * Builds and runs the login, session, logout, rights and password-change statements on a given
 * connection and answers opened query objects or single values read from them. Before each call
 * that goes through ParametreliSorgu, any result still streaming on the connection is released;
 * the SqlSorgu calls do not do this.
 */
#include "session/GirisDeposu.h"

#include "common/db/DbError.h"
#include "common/grid/SatirModeli.h"
#include "config/Sifreleme.h"

namespace {

// The connection serves one statement at a time: a result still streaming is read first.
QSqlDatabase serbest(const QSqlDatabase &db)
{
    grid::SatirModeli::baglantiyiSerbestBirak(db);
    return db;
}

} // namespace

QString GirisDeposu::girisSql()
{
    // ap_LoginKontrolNew :GIRISKODU,:PASS,:TERMINALNO,:ISPLASIYER,:ISKONTROL,:HDDID,:CPUID,
    // :PRODUCTID,:WANIP,:LANIP
    return QStringLiteral("select * from ap_loginkontrolnew($1::text, $2::text, $3::integer, $4::boolean, "
                          "$5::boolean, $6::text, $7::text, $8::text, $9::text, $10::text)");
}

// The order must match $1…$10 in girisSql: code, digest, terminal, representative flag, check
// flag, then the five machine and address values.
QList<QVariant> GirisDeposu::girisDegerleri(const GirisIstegi &i)
{
    return {i.kod, i.sifreOzeti, i.terminalNo, i.plasiyer, i.kontrol, i.hddId, i.cpuId, i.productId, i.wanIp, i.lanIp};
}

db::ParametreliSorgu GirisDeposu::girisYap(const QSqlDatabase &db, const GirisIstegi &i)
{
    return db::ParametreliSorgu::calistir(serbest(db), girisSql(), girisDegerleri(i));
}

QString GirisDeposu::oturumKodu(const QSqlDatabase &db)
{
    db::SqlSorgu q(db, QStringLiteral("select kullanici_kodu from af_oturum()"));
    q.ac();
    return q.bos() ? QString() : q.metin(QStringLiteral("kullanici_kodu"));
}

qlonglong GirisDeposu::oturumGirisId(const QSqlDatabase &db)
{
    db::SqlSorgu q(db, QStringLiteral("select giris_id from af_oturum()"));
    q.ac();
    return q.bos() ? 0 : q.uzunTamsayi(QStringLiteral("giris_id"));
}

bool GirisDeposu::oturumBagla(const QSqlDatabase &db, const QString &token)
{
    // An empty token is refused without a round trip to the database.
    if (token.isEmpty())
        return false;
    db::ParametreliSorgu q = db::ParametreliSorgu::calistir(
        serbest(db), QStringLiteral("select ap_oturumbagla($1::text) as tamam"), {token});
    return q.mantiksal(QStringLiteral("tamam"));
}

bool GirisDeposu::cikis(const QSqlDatabase &db, qlonglong baglantiId)
{
    db::SqlSorgu q = db::SqlSorgu::prosedur(db, QStringLiteral("EXEC ap_Logout :ID"));
    q.bagla(QStringLiteral("ID"), baglantiId);
    q.ac();
    // False both when no row comes back and when its first column is false.
    return !q.bos() && q.deger(0).toBool();
}

db::SqlSorgu GirisDeposu::yetkiler(const QSqlDatabase &db, const QString &cariKod, int terminalNo)
{
    db::SqlSorgu q = db::SqlSorgu::prosedur(db, QStringLiteral("EXEC ap_CariYetkiGetir :CARIKOD,:TERMINALNO"));
    q.bagla(QStringLiteral("CARIKOD"), cariKod).bagla(QStringLiteral("TERMINALNO"), terminalNo);
    q.ac();
    // Returned already opened; reading the row, if there is one, is left to the caller.
    return q;
}

int GirisDeposu::sifreDegistir(const QSqlDatabase &db, const QString &eski, const QString &yeni)
{
    // Both passwords are digested with SifreOzeti here, so callers pass them as typed and only the
    // digests reach the statement.
    db::ParametreliSorgu q = db::ParametreliSorgu::calistir(
        serbest(db), QStringLiteral("select * from ap_sifredegistir($1::text, $2::text)"),
        {SifreOzeti(eski), SifreOzeti(yeni)});
    // A missing row is raised as DbError rather than answered as a result code.
    if (q.bos())
        throw db::DbError(QStringLiteral("ap_SifreDegistir answered no row"), QString(), false);
    return q.tamsayi(QStringLiteral("SONUC"));
}
