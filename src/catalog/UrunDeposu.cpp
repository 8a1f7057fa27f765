/*
 * Runs the product statements declared with the class through SqlSorgu: each method builds a
 * query, binds the product code by name and reads text columns or the picture bytes. Notes and OEM
 * codes pass the code through TurkceHarfDonustur first, while the picture statements bind it as
 * given.
 */
#include "catalog/UrunDeposu.h"

#include "common/db/SqlSorgu.h"
#include "config/Metin.h"

using db::SqlSorgu;

QList<UrunDeposu::Resim> UrunDeposu::resimler(const QSqlDatabase &db, const QString &stokKodu)
{
    SqlSorgu q(db, resimSql);
    q.bagla(QStringLiteral("KOD"), stokKodu);
    q.ac();
    QList<Resim> l;
    // An empty result answers an empty list at once.
    if (q.bos())
        return l;
    while (q.sonraki())
        l.append({q.metin(QStringLiteral("UZANTI")), q.metin(QStringLiteral("DOSYAADI")),
                  q.deger(QStringLiteral("BILGI")).toByteArray()});
    return l;
}

UrunDeposu::Resim UrunDeposu::ilkResim(const QSqlDatabase &db, const QString &stokKodu)
{
    // The picture statement with " LIMIT 1" appended keeps only the first row in SIRA order; no
    // row gives a default Resim whose bytes are empty.
    SqlSorgu q(db, resimSql + QStringLiteral(" LIMIT 1"));
    q.bagla(QStringLiteral("KOD"), stokKodu);
    q.ac();
    if (q.bos())
        return {};
    return {q.metin(QStringLiteral("UZANTI")), q.metin(QStringLiteral("DOSYAADI")),
            q.deger(QStringLiteral("BILGI")).toByteArray()};
}

QString UrunDeposu::stokNotu(const QSqlDatabase &db, const QString &stokKodu)
{
    SqlSorgu q(db, notSql);
    q.bagla(QStringLiteral("STOKKODU"), TurkceHarfDonustur(stokKodu));
    q.ac();
    // No row gives an empty note rather than an error.
    return q.bos() ? QString() : q.metin(QStringLiteral("BILGI"));
}

QStringList UrunDeposu::oemNumaralari(const QSqlDatabase &db, const QString &stokKodu)
{
    SqlSorgu q = SqlSorgu::prosedur(db, QStringLiteral("exec ap_GetStokOEM :STOKKODU"));
    q.bagla(QStringLiteral("STOKKODU"), TurkceHarfDonustur(stokKodu));
    return q.metinler(QStringLiteral("BILGI"));
}

QStringList UrunDeposu::tedarikciler(const QSqlDatabase &db)
{
    SqlSorgu q(db, tedarikciSql);
    return q.metinler(QStringLiteral("MARKA"));
}

QStringList UrunDeposu::oemAraclari(const QSqlDatabase &db)
{
    SqlSorgu q = SqlSorgu::prosedur(db, QStringLiteral("EXEC ap_OemAraclar"));
    return q.metinler(QStringLiteral("oem"));
}
