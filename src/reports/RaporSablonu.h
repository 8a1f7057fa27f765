#pragma once

#include <QColor>
#include <QHash>
#include <QImage>
#include <QList>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QString>
#include <QVariant>

// A printed report described as data: bands of elements placed in millimetres. Templates are
// plain C++ kept with the window that prints them; nothing in a template or in a value is ever
// evaluated. Values (fields, variables, totals) are placed as text, formatted by the element's
// number or date mask.

namespace rapor {

// Masks of the old designs in the grid layer's mask language (SayiBicimi).
namespace bicim {
inline const QString para = QStringLiteral(",0.00;-,0.00");        // "%2.2n": 1.234,50
inline const QString kisa = QStringLiteral("0.##########");         // "%g": shortest form
inline const QString tamsayi = QStringLiteral(",0;-,0");
inline const QString tarih = QStringLiteral("dd.MM.yyyy");
inline const QString saat = QStringLiteral("HH:mm:ss");
} // namespace bicim

// Font of a text element. Sizes are points; the old designs' "13 px" (1/96 inch) are given
// through piksel().
struct Yazi {
    QString aile = QStringLiteral("Arial");
    double punto = 10;
    bool kalin = false;
    bool italik = false;
    bool altiCizili = false;

    static Yazi nokta(double punto, bool kalin = false, const QString &aile = QStringLiteral("Arial"));
    static Yazi piksel(double px, bool kalin = false, const QString &aile = QStringLiteral("Arial"));
    bool operator==(const Yazi &o) const = default;
};

enum class OgeTuru { Metin, Cizgi, Kutu, Resim };

// Where a text element's value comes from.
enum class Icerik {
    Sabit,        // the element's own text
    Alan,         // a field of the current row (by name, any letter case)
    Degisken,     // a report variable (by name, any letter case)
    Ozet,         // a total (OzetTanimi by name): its running value, or its final one on the summary
    SatirNo,      // 1, 2, ... over the detail rows of the report
    GrupSatirNo,  // 1, 2, ... within the innermost group
    SayfaBilgisi  // the element's text with %1 = page number and %2 = number of pages
};

// What happens to a text wider than its element.
enum class Tasma {
    Kes,       // one line, cut at the element's edge
    Sar,       // wrapped at words; lines below the element's height are left out
    SarBuyut   // wrapped at words; the element and its band grow until every line shows
};

enum Kenar : int { KenarYok = 0, Sol = 1, Ust = 2, Sag = 4, Alt = 8, TumKenarlar = 15 };

// One element of a band: a text, a line, a box or a picture. Positions are millimetres from the band's
// top left. A line runs from the box's top left to its bottom right (a horizontal line has
// height 0).
struct Oge {
    OgeTuru tur = OgeTuru::Metin;
    QRectF kutu;
    Icerik icerik = Icerik::Sabit;
    QString metin;         // Sabit: the text; Alan / Degisken / Ozet: the name; SayfaBilgisi: pattern
    QString onEk;          // constant text before and after the value
    QString sonEk;
    QString sayiBicimi;    // mask for numbers (fields, variables and totals)
    QString tarihBicimi;   // mask for dates (default dd.MM.yyyy, with time dd.MM.yyyy HH:mm)
    Yazi yazi;
    Qt::Alignment hizalama = Qt::AlignLeft | Qt::AlignTop;
    Tasma tasma = Tasma::Kes;
    QColor renk = Qt::black;     // text colour
    int kenarlar = KenarYok;     // frame sides (Kenar)
    double cizgiKalinligi = 0.5; // points, frames and lines
    QColor cizgiRengi = Qt::black;
    QColor dolgu;                // background; invalid = none
    bool bantaUzat = false;      // the element reaches the band's bottom when the band grows
    double yatayBosluk = 0.5;    // inner padding in mm, left and right
    double dikeyBosluk = 0.25;   // top and bottom
    QImage resim;                // Resim: drawn into the box keeping its proportions

    static Oge sabit(const QRectF &kutu, const QString &metin, const Yazi &yazi = {});
    static Oge alan(const QRectF &kutu, const QString &ad, const Yazi &yazi = {});
    static Oge degisken(const QRectF &kutu, const QString &ad, const Yazi &yazi = {});
    static Oge ozet(const QRectF &kutu, const QString &ad, const Yazi &yazi = {});
    static Oge sayfaBilgisi(const QRectF &kutu, const QString &desen = QStringLiteral("Sayfa %1 / %2"),
                            const Yazi &yazi = {});
    static Oge satirNo(const QRectF &kutu, const Yazi &yazi = {});
    static Oge cizgi(double x1, double y1, double x2, double y2, double kalinlikPunto = 0.5);
    static Oge kutuOgesi(const QRectF &kutu, int kenarlar = TumKenarlar, const QColor &dolgu = QColor());
    static Oge resimOgesi(const QRectF &kutu, const QImage &resim);

    // Chained settings for readable templates.
    Oge &hizala(Qt::Alignment a) { hizalama = a; return *this; }
    Oge &sagaYasla() { hizalama = (hizalama & Qt::AlignVertical_Mask) | Qt::AlignRight; return *this; }
    Oge &ortala() { hizalama = (hizalama & Qt::AlignVertical_Mask) | Qt::AlignHCenter; return *this; }
    Oge &dikeyOrtala() { hizalama = (hizalama & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter; return *this; }
    Oge &sayi(const QString &maske) { sayiBicimi = maske; return *this; }
    Oge &tarih(const QString &maske) { tarihBicimi = maske; return *this; }
    Oge &cerceve(int kenar = TumKenarlar, double kalinlikPunto = 0.5)
    {
        kenarlar = kenar;
        cizgiKalinligi = kalinlikPunto;
        return *this;
    }
    Oge &dolguRengi(const QColor &c) { dolgu = c; return *this; }
    Oge &tasmaKurali(Tasma t) { tasma = t; return *this; }
    Oge &uzat() { bantaUzat = true; return *this; }
    Oge &onEki(const QString &s) { onEk = s; return *this; }
    Oge &sonEki(const QString &s) { sonEk = s; return *this; }
};

// A horizontal strip of the page. A band with no height and no elements is left out.
struct Bant {
    double yukseklik = 0;  // mm; grows when an element wraps with SarBuyut
    QList<Oge> ogeler;

    bool bos() const { return yukseklik <= 0 && ogeler.isEmpty(); }
    Bant &operator<<(const Oge &o) { ogeler << o; return *this; }
};

// Grouping of the detail rows on a field's value: a header before the first row of each
// group and a footer after its last. Rows are expected in group order (the statement sorts).
struct Grup {
    QString alan;
    Bant baslik;
    Bant altlik;
    // The header never stands alone at the bottom of a page: it moves to the next page
    // together with the group's first row.
    bool ilkSatirlaBirlikte = true;
};

enum class OzetTuru { Toplam, Adet, EnBuyuk, EnKucuk };

// A total over the detail rows. Kapsam -1: the whole report; 0, 1, ...: the group of that
// level (reset at each of its headers). Elements show it with Icerik::Ozet: in detail bands
// the running value up to and including the row, in group footers the group's value, on the
// summary and the page footer of the last page the final value. Sums are exact decimals.
struct OzetTanimi {
    QString ad;
    OzetTuru tur = OzetTuru::Toplam;
    QString alan;           // the field summed (Adet: rows counted, field may be empty)
    int kapsam = -1;
};

// A column of the spreadsheet export of the detail rows.
struct ExcelKolonu {
    QString baslik;
    QString alan;
    QString sayiBicimi;     // numbers with this mask (money ",0.00;-,0.00")
    int genislik = 100;     // pixels, as the grid columns
    bool toplamli = false;  // the sum under the column
};

struct SayfaDuzeni {
    QPageSize::PageSizeId boyut = QPageSize::A4;
    QPageLayout::Orientation yon = QPageLayout::Portrait;
    QMarginsF kenarBosluklari{10, 10, 10, 10};  // mm

    QSizeF sayfaMm() const;       // the sheet in its orientation
    QRectF yaziAlaniMm() const;   // the printable area inside the margins
};

// Bands in page order: page header (every page), report title (first page, below the page
// header), column header (every page, below those), then per row the group headers, the
// detail band and the group footers, the summary after the last row, and the page footer at
// the bottom of every page.
struct RaporSablonu {
    QString ad;             // preview caption and default file name
    SayfaDuzeni sayfa;
    Bant sayfaBasligi;
    Bant raporBasligi;
    Bant kolonBasligi;
    QList<Grup> gruplar;    // outermost first
    Bant detay;
    Bant ozet;
    Bant sayfaAltligi;
    QList<OzetTanimi> ozetler;
    QList<ExcelKolonu> excelKolonlari;  // not empty: the preview offers "Excel'e Aktar"
};

// Report variables: names in any letter case, values placed as text (numbers and dates
// through the element's mask). A value is never read as a formula or markup.
class Degiskenler {
public:
    Degiskenler() = default;
    Degiskenler(std::initializer_list<std::pair<QString, QVariant>> degerler);

    void ayarla(const QString &ad, const QVariant &deger);
    bool var(const QString &ad) const;
    QVariant deger(const QString &ad) const;
    QStringList adlar() const;

private:
    QHash<QString, QVariant> m_degerler;   // key: name in lower case
    QHash<QString, QString> m_adlar;
};

} // namespace rapor
