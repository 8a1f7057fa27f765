#pragma once

#include "finance/CariHareketDeposu.h"
#include "reports/RaporSablonu.h"

// The printed account statement CariHareketReport: A4 portrait, 10 mm margins, Arial. The
// report title carries the company title, the customer block and the framed column headers;
// one 5 mm row per movement; the totals after the last row; "Sayfa n / N" under a 2-point
// rule at the bottom of every page. Its rows: the fields of CariHareketDeposu::dokumAlanlari.
rapor::RaporSablonu CariHareketReport();

// The header of the statement: the customer and the totals, as the variables are filled.
struct CariDokumBasligi {
    QString firmaUnvan;
    QString cariKod, isim, adres, il, ilce, tel;
    CariToplamlar toplamlar;
};

// The report variables CariKod, CariIsim, CariAdres, CariIL, CariILCE, CariTEL, ToplamBorc,
// ToplamAlacak, Bakiye (debit minus credit, signed) and FirmaUnvan. Values are placed as
// text, never evaluated; the amounts are exact decimal text printed through the masks.
rapor::Degiskenler cariHareketDegiskenleri(const CariDokumBasligi &baslik);
