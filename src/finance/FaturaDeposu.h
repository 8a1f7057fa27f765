#pragma once

#include "common/grid/SatirModeli.h"

#include <QDate>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <optional>

// The extra fields of a document (TBLFATUEK): parcels, carrier, balance tracking, shipping wish.
struct FaturaEkAlanlari {
    QString acik1, acik2, acik3, acik4;
};

// The e-document type and identifier of an invoice (ap_eBelgeBilgi).
struct EBelgeBilgisi {
    QString tip;
    QString uuid;
};

// What the line procedure is asked for.
struct FaturaSatirIstegi {
    QString cariKodu;
    QString ftirsip;
    QString faturaNo;
    int subeKodu = 0;
};

// The statements of the invoice detail on the company connection. Only documents of customers
// the caller may serve come back; values are always bound; every failure throws db::DbError.
class FaturaDeposu {
public:
    explicit FaturaDeposu(const QSqlDatabase &db) : m_db(db) {}

    // The header (the ERP's invoice header with the customer's name, address, province and
    // district, ARATOPLAM and EBELGEMI); none when not found or not the caller's.
    std::optional<QSqlRecord> baslik(const QString &faturaNo, const QString &cariKodu, const QDate &tarih) const;
    // EXEC ap_FaturaDetay into `satirlar` (in memory), with the calculated first discount ISK1.
    void satirlariOku(grid::SatirModeli &satirlar, const FaturaSatirIstegi &istek) const;
    FaturaEkAlanlari ekAlanlar(int subeKodu, const QString &fkod, const QString &faturaNo, const QString &cariKodu) const;
    // EXEC ap_eBelgeBilgi :BELGENO, first row; none for an empty result.
    std::optional<EBelgeBilgisi> eBelgeBilgisi(const QString &belgeNo) const;

    static const QString baslikSql;

private:
    QSqlDatabase m_db;
};
