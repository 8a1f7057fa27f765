/*
 * Runs the simple lookups of the stock movement windows through SqlSorgu, and builds the parameter
 * lists for the movement procedures. yillar, oncekiKod and aileKodlari execute their statements
 * straight away. The two Baglamalari functions run nothing: they only build name/value pairs for a
 * later SatirModeli::ac with stokHareketSql or cariStokHareketSql.
 */
#include "catalog/StokHareketDeposu.h"

#include "common/db/SqlSorgu.h"

#include <QMetaType>

using db::SqlSorgu;

namespace {

QVariant bosIseNull(const QString &metin)
{
    // A null QVariant typed as QString binds as SQL NULL. Whitespace-only input counts as empty,
    // but other input is sent untrimmed, so " P1 " stays " P1 ".
    return metin.trimmed().isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(metin);
}

} // namespace

StokHareketDeposu::Yillar StokHareketDeposu::yillar(const QSqlDatabase &db)
{
    SqlSorgu q(db, yilSql);
    q.ac();
    Yillar l;
    // No rows gives an empty list.
    if (q.bos())
        return l;
    while (q.sonraki())
        l.append({q.metin(QStringLiteral("SIRKET")), q.metin(QStringLiteral("YIL"))});
    return l;
}

QString StokHareketDeposu::oncekiKod(const QSqlDatabase &db, const QString &stokKodu)
{
    SqlSorgu q(db, oncekiKodSql);
    q.bagla(QStringLiteral("STKODU"), stokKodu);
    q.ac();
    // No matching product gives an empty string; a found previous code is trimmed.
    return q.bos() ? QString() : q.metin(QStringLiteral("ONCEKI_KOD")).trimmed();
}

QStringList StokHareketDeposu::aileKodlari(const QSqlDatabase &db, const QString &ayniCari)
{
    SqlSorgu q(db, aileSql);
    q.bagla(QStringLiteral("AYNICARI"), ayniCari);
    return q.metinler(QStringLiteral("CARI_KOD"));
}

QList<grid::SatirModeli::Baglama> StokHareketDeposu::stokHareketBaglamalari(const QString &stokKodu, const QString &yil,
                                                                           const QString &plasiyerKodu)
{
    // SUBEKODU is always 0 here. The names match the placeholders of stokHareketSql.
    return {{QStringLiteral("STOKKODU"), stokKodu},
            {QStringLiteral("SUBEKODU"), 0},
            {QStringLiteral("YIL"), yil},
            {QStringLiteral("PLASIYERKODU"), bosIseNull(plasiyerKodu)}};
}

QList<grid::SatirModeli::Baglama> StokHareketDeposu::cariStokHareketBaglamalari(const QString &stokKodu,
                                                                               const QString &cariKodu,
                                                                               const QString &yil,
                                                                               const QString &plasiyerKodu)
{
    // Same shape as stokHareketBaglamalari, but the customer code takes the place of the branch,
    // matching cariStokHareketSql.
    return {{QStringLiteral("STOKKODU"), stokKodu},
            {QStringLiteral("CARIKOD"), cariKodu},
            {QStringLiteral("YIL"), yil},
            {QStringLiteral("PLASIYERKODU"), bosIseNull(plasiyerKodu)}};
}
