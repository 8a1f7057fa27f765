#pragma once

#include "reports/RaporSablonu.h"

#include <QSqlRecord>
#include <memory>

namespace grid { class SatirModeli; }
namespace rapor { class BellekVeriKaynagi; }

// The printed copy of an invoice, FaturaReport: A4 portrait, 10 mm margins. The page header
// carries the customer and the document's number and date on every page; one 4.5 mm row per
// line (stock code, name, quantity, discounts 1 to 4, gross price, gross amount); after the
// last line the total in words and the totals block; "P09-FROI" and "Sayfa n / N" at the foot
// of every page.
rapor::RaporSablonu FaturaReport();

// The variables of the header and the totals from the header record, and YaziIle (the total
// in words). Values are placed as text, never evaluated.
rapor::Degiskenler faturaDegiskenleri(const QSqlRecord &baslik, const QString &yaziIle);

// The lines as the report reads them (the rows of the lines grid, ISK1 included).
std::unique_ptr<rapor::BellekVeriKaynagi> faturaSatirlari(const grid::SatirModeli &satirlar);
