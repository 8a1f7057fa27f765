#pragma once

#include "reports/RaporBelgesi.h"

#include <QPointF>
#include <QString>
#include <functional>

class QPainter;
class QPrinter;

namespace rapor {

class VeriKaynagi;

// Draws page `sayfa` (0-based) with its top left at `sol ust` (device units), at `noktaPerMm`
// device units per millimetre. The same drawing serves the screen, the printer and PDF.
void sayfaCiz(QPainter &p, const RaporBelgesi &belge, int sayfa, double noktaPerMm, QPointF solUst = {});

struct CiktiSonucu {
    bool tamam = false;
    QString hata;   // Turkish, for the user
};

// Writes a file through a temporary one beside it, put in place only when `yaz` (which gets
// the temporary name) answers no error; an existing file is kept until then.
CiktiSonucu guvenliYaz(const QString &hedef, const QString &uzanti,
                       const std::function<QString(const QString &gecici)> &yaz);

// Writes the pages into a PDF file of the report's paper size. The file appears only when
// complete; an existing file is replaced only then.
CiktiSonucu pdfYaz(const RaporBelgesi &belge, const QString &dosya);

// Prints pages ilk..son (1-based; 0, 0: all) on a printer set up by the caller.
CiktiSonucu yazdir(const RaporBelgesi &belge, QPrinter &yazici, int ilk = 0, int son = 0);
// Sets the printer's paper and orientation to the report's.
void yaziciyiHazirla(const RaporBelgesi &belge, QPrinter &yazici);

// Test mode: lays the report out and writes it as PDF without any window.
CiktiSonucu raporuPdfYaz(const RaporSablonu &sablon, VeriKaynagi &kaynak, const Degiskenler &degiskenler,
                         const QString &dosya);

} // namespace rapor
