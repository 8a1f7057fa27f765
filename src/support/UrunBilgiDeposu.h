#pragma once

#include <QSqlDatabase>
#include <QString>

// Product look-ups that more than one list shows (the search results and the basket).
// Each throws db::DbError.
class UrunBilgiDeposu {
public:
    // The supplier's stock text of a product (ap_TedarikciStokAciklama); empty when none.
    static QString tedarikciStokAciklamasi(const QSqlDatabase &db, const QString &stokKodu, bool plasiyer);
};
