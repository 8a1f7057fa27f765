#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <vector>

#include "reports/RaporSablonu.h"

namespace rapor {

// Logical units of the painted page: hundredths of a millimetre. Fonts are sized in them
// (pixel size), so a page measures and draws the same on every device.
constexpr double birimMm = 100.0;

// How an item is drawn; shared by the items of one template element.
struct CizimStili {
    QFont yazi;                     // pixel size in hundredths of a millimetre
    QColor renk = Qt::black;
    Qt::Alignment hizalama = Qt::AlignLeft | Qt::AlignTop;
    double yatayBosluk = 0;         // mm
    double dikeyBosluk = 0;
    double cizgiKalinligi = 0;      // mm
    QColor cizgiRengi = Qt::black;
    QColor dolgu;
    QImage resim;                   // picture elements
};

// One thing drawn on a page, in millimetres from the sheet's top left.
struct CizimOgesi {
    enum Tur : quint8 { Metin, Cizgi, Kutu, Resim };
    Tur tur = Metin;
    quint8 kenarlar = 0;         // Kutu: frame sides (Kenar)
    bool sayfaBilgisi = false;   // Metin: `metin` is a pattern with %1 / %2 filled when drawn
    bool kirp = false;           // Metin: wider than its box, cut at the box
    int stil = 0;
    QRectF kutu;                 // Cizgi: from top left to bottom right
    QString metin;
};

enum class BantTuru { SayfaBasligi, RaporBasligi, KolonBasligi, GrupBasligi, Detay, GrupAltligi, Ozet, SayfaAltligi };

// A band as placed on a page (what the layout did; the tests read it).
struct YerlesenBant {
    BantTuru tur = BantTuru::Detay;
    int grup = -1;        // group level of group headers and footers
    int satir = -1;       // detail row (0-based) of detail bands, else -1
    double ust = 0;       // mm from the sheet's top
    double yukseklik = 0;
    int parca = 0;        // 0: the band whole or its first part; 1, 2, ...: continued parts
};

struct Sayfa {
    QList<CizimOgesi> ogeler;
    QList<YerlesenBant> bantlar;
};

// A report laid out into pages, ready to be drawn.
struct RaporBelgesi {
    QString ad;
    SayfaDuzeni duzen;
    QList<CizimStili> stiller;
    std::vector<Sayfa> sayfalar;
    bool tamam = false;   // every page laid out; until then the page count reads "…"

    int sayfaSayisi() const { return static_cast<int>(sayfalar.size()); }
    // The text of a page-number item on page `sayfa` (0-based).
    QString sayfaMetni(const CizimOgesi &oge, int sayfa) const;
    // Every text of a page in drawing order, page numbers filled (tests, export checks).
    QStringList metinler(int sayfa) const;
};

} // namespace rapor
