#pragma once

#include "common/grid/SatirModeli.h"
#include "orders/SiparisBakiyeIslemKurallari.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

// What copying an order into the basket did: the products that went in and those left out
// (no longer sold or without a list price), by their codes.
struct SiparisKopyasi {
    int eklenen = 0;
    QString atlanan;
};

// The statements of the orders page: the customer's waiting ("H") and transferred ("E")
// orders with their lines, the copy of an order into the basket, and the open order
// balances. Values are always bound; every failure throws db::DbError.
class SiparisTakipDeposu {
public:
    // "EXEC ap_Siparis :CARIKOD,:ONAY" and "EXEC ap_SiparisDetay :CARIKOD,:ONAY" as the grids open them.
    static QString siparisSql();
    static QString siparisDetaySql();
    static QList<grid::SatirModeli::Baglama> baglamalar(const QString &cariKodu, const QString &onay);

    // "EXEC ap_MSiparisBak :CARKODS,:ILKTARIH,:SONTARIH".
    static QString bakiyeSql();
    static QList<grid::SatirModeli::Baglama> bakiyeBaglamalari(const QString &cariKodu, const QDate &ilk,
                                                               const QDate &son);

    // The decision insert of "Sipariş Bakiye İşlemleri" for every row with a decision, in grid
    // order, all or none (a retry after a failure never records a decision twice). The
    // database takes who recorded it, the terminal and the day from the session.
    static void kararlariKaydet(const QSqlDatabase &db, const QString &cariKodu,
                                const QList<SiparisBakiyeIslemKurallari::Satir> &satirlar, const QString &kayitId,
                                int terminalNo);

    // "EXEC ap_SiparisToSepet :SIPNO,:PLASIYERMI,:PLASIYERKODU,:TERMINALNO,:KAYITID".
    static SiparisKopyasi sepeteKopyala(const QSqlDatabase &db, int siparisNo, const QString &plasiyermi,
                                        const QString &plasiyerKodu, int terminalNo, const QString &kayitId);
};
