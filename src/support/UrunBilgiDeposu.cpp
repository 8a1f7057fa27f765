/*
 * Runs ap_TedarikciStokAciklama with the stock code and the representative flag bound by name, and
 * returns the first column of the first row, or an empty string when no row comes back.
 */
#include "support/UrunBilgiDeposu.h"

#include "common/db/SqlSorgu.h"

QString UrunBilgiDeposu::tedarikciStokAciklamasi(const QSqlDatabase &db, const QString &stokKodu, bool plasiyer)
{
    db::SqlSorgu q = db::SqlSorgu::prosedur(db, QStringLiteral("EXEC ap_TedarikciStokAciklama :STOKKODU,:PLASIYERMI"));
    q.bagla(QStringLiteral("STOKKODU"), stokKodu);
    q.bagla(QStringLiteral("PLASIYERMI"), plasiyer);
    q.ac();
    return q.bos() ? QString() : q.deger(0).toString();
}
