#pragma once

#include "reports/RaporSablonu.h"
#include "reports/VeriKaynagi.h"

#include <QSqlDatabase>
#include <QString>
#include <memory>
#include <optional>

// The control sheet of a delivery note, SiparisReport: A4 portrait, 10 mm margins. The page
// header carries the title, the customer, the note's date, the print time, the representative
// and the numbers of the orders the note delivers; one framed row per line (code, name, brand,
// quantity, line note, balance, shelf); after the last line the shipping field and the notes;
// "Sayfa n / N" at the foot of every page.
rapor::RaporSablonu SiparisReport();

struct IrsaliyeKontrolFisi {
    rapor::Degiskenler degiskenler;                     // the header's columns and the three variables
    std::unique_ptr<rapor::BellekVeriKaynagi> satirlar;

    // Reads the sheet of note `irsaliyeNo` of customer `cariKodu` from the ERP connection;
    // nothing when there is no such note. Throws db::DbError.
    static std::optional<IrsaliyeKontrolFisi> oku(const QSqlDatabase &erp, const QString &irsaliyeNo,
                                                 const QString &cariKodu, const QString &yazdiran);
};
