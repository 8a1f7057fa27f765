#pragma once

#include "common/grid/SatirModeli.h"

#include <QList>
#include <QPair>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

// The statements of the stock movement windows: the fiscal years, a product's previous code,
// the customer family, the movements of a product (all, or with one customer) and the basket
// lines holding a product. Values are always bound; each throws db::DbError.
class StokHareketDeposu {
public:
    // (value handed to the movement functions, year shown), newest first.
    using Yillar = QList<QPair<QString, QString>>;
    static inline const QString yilSql = QStringLiteral("SELECT SIRKET,YIL FROM TB_STOKTABLO ORDER BY YIL DESC");
    static Yillar yillar(const QSqlDatabase &db);

    static inline const QString oncekiKodSql =
        QStringLiteral("SELECT ONCEKI_KOD FROM TB_STOKSABIT WHERE STOK_KODU = :STKODU");
    static QString oncekiKod(const QSqlDatabase &db, const QString &stokKodu);

    // The customer codes of a customer family; none when the family code is empty.
    static inline const QString aileSql =
        QStringLiteral("SELECT CARI_KOD FROM VW_CARI WHERE AYNICARI <> '' AND AYNICARI =:AYNICARI");
    static QStringList aileKodlari(const QSqlDatabase &db, const QString &ayniCari);

    static inline const QString stokHareketSql =
        QStringLiteral("EXEC ap_GetStokHareket :STOKKODU,:SUBEKODU,:YIL,:PLASIYERKODU");
    static inline const QString cariStokHareketSql =
        QStringLiteral("EXEC ap_GetCariStokHareket :STOKKODU,:CARIKOD,:YIL,:PLASIYERKODU");
    // `plasiyerKodu` empty is sent as NULL.
    static QList<grid::SatirModeli::Baglama> stokHareketBaglamalari(const QString &stokKodu, const QString &yil,
                                                                   const QString &plasiyerKodu);
    static QList<grid::SatirModeli::Baglama> cariStokHareketBaglamalari(const QString &stokKodu, const QString &cariKodu,
                                                                       const QString &yil, const QString &plasiyerKodu);

    static inline const QString sepetListesiSql = QStringLiteral("EXEC ap_StokSepetListesi :STOKKODU");
};
