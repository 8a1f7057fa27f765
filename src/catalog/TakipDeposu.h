#pragma once

#include "common/grid/SatirModeli.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>

// The statements of the tracking list: a customer's page, the representatives' report, the
// duplicate check and the insert of the add window, the hourly check, the tick and the
// delete. Values are always bound; each throws db::DbError (a product the customer already
// tracks raises a unique-violation, 23505, on insert).
class TakipDeposu {
public:
    static inline const QString takipListesiSql = QStringLiteral("EXEC ap_TakipListesi :CARIKOD");
    static inline const QString takipListesiTumSql = QStringLiteral("EXEC ap_TakipListesiTum :PLASIYERKODU");
    // `plasiyerKodu` empty is sent as NULL (every representative the caller may see).
    static QList<grid::SatirModeli::Baglama> takipListesiTumBaglamalari(const QString &plasiyerKodu);

    static bool takipteVar(const QSqlDatabase &db, const QString &cariKodu, const QString &stokKodu);
    static void ekle(const QSqlDatabase &db, const QString &cariKodu, const QString &stokKodu, double miktar);

    // A tracked product that has arrived: its state is "1VAR" or "2KRT" (qryTakipKontrol).
    struct Gelen {
        int inckeyno = 0;
        QString stokKodu, stokAdi, marka, ureticiKodu, stokDurum;
        double miktar = 0;
        bool onay = false;
    };
    static inline const QString kontrolSql = QStringLiteral(
        "select inckeyno,vw_liste.stok_kodu,stok_adi,miktar,stok_durum,onay,MARKA,URETICI_KODU from "
        "tb_stoktakiplistesi,vw_liste where tb_stoktakiplistesi.stok_kodu=vw_liste.stok_kodu \n"
        "  and cari_kodu=:cari_kodu and stok_durum  IN ('1VAR','2KRT') order by inckeyno");
    static QList<Gelen> gelenler(const QSqlDatabase &db, const QString &cariKodu);

    // The tick of a row of the customer's; answers the rows changed (0 when the row is gone).
    static int onayYaz(const QSqlDatabase &db, int inckeyno, const QString &cariKodu, bool onay);
    // Deletes a row of the customer's; answers the rows deleted.
    static int sil(const QSqlDatabase &db, int inckeyno, const QString &cariKodu);
};
