#include "session/GirisDeposu.h"

#include "common/db/DbError.h"
#include "config/Sifreleme.h"

db::SqlSorgu GirisDeposu::girisYap(const QSqlDatabase &db, const GirisIstegi &i)
{
    db::SqlSorgu q = db::SqlSorgu::prosedur(db, QStringLiteral(
        "EXEC ap_LoginKontrolNew :GIRISKODU,:PASS,:TERMINALNO,:ISPLASIYER,:ISKONTROL,:HDDID,:CPUID,"
        ":PRODUCTID,:WANIP,:LANIP"));
    q.bagla(QStringLiteral("GIRISKODU"), i.kod)
        .bagla(QStringLiteral("PASS"), i.sifreOzeti)
        .bagla(QStringLiteral("TERMINALNO"), i.terminalNo)
        .bagla(QStringLiteral("ISPLASIYER"), i.plasiyer)
        .bagla(QStringLiteral("ISKONTROL"), i.kontrol)
        .bagla(QStringLiteral("HDDID"), i.hddId)
        .bagla(QStringLiteral("CPUID"), i.cpuId)
        .bagla(QStringLiteral("PRODUCTID"), i.productId)
        .bagla(QStringLiteral("WANIP"), i.wanIp)
        .bagla(QStringLiteral("LANIP"), i.lanIp);
    q.ac();
    return q;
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
    if (token.isEmpty())
        return false;
    db::SqlSorgu q(db, QStringLiteral("select ap_oturumbagla(:TOKEN) as tamam"));
    q.bagla(QStringLiteral("TOKEN"), token);
    q.ac();
    return q.mantiksal(QStringLiteral("tamam"));
}

bool GirisDeposu::cikis(const QSqlDatabase &db, qlonglong baglantiId)
{
    db::SqlSorgu q = db::SqlSorgu::prosedur(db, QStringLiteral("EXEC ap_Logout :ID"));
    q.bagla(QStringLiteral("ID"), baglantiId);
    q.ac();
    return !q.bos() && q.deger(0).toBool();
}

db::SqlSorgu GirisDeposu::yetkiler(const QSqlDatabase &db, const QString &cariKod, int terminalNo)
{
    db::SqlSorgu q = db::SqlSorgu::prosedur(db, QStringLiteral("EXEC ap_CariYetkiGetir :CARIKOD,:TERMINALNO"));
    q.bagla(QStringLiteral("CARIKOD"), cariKod).bagla(QStringLiteral("TERMINALNO"), terminalNo);
    q.ac();
    return q;
}

int GirisDeposu::sifreDegistir(const QSqlDatabase &db, const QString &eski, const QString &yeni)
{
    db::SqlSorgu q = db::SqlSorgu::prosedur(db, QStringLiteral("EXEC ap_SifreDegistir :ESKI,:YENI"));
    q.bagla(QStringLiteral("ESKI"), SifreOzeti(eski)).bagla(QStringLiteral("YENI"), SifreOzeti(yeni));
    q.ac();
    if (q.bos())
        throw db::DbError(QStringLiteral("ap_SifreDegistir answered no row"), QString(), false);
    return q.tamsayi(QStringLiteral("SONUC"));
}
