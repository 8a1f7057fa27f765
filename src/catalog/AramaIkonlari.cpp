/*
 * Draws the search grid's flag icons into pixmaps on the first call of each accessor and hands
 * them out afterwards from function-local statics, so each icon is painted once per run. rozet
 * paints a filled, outlined rounded rectangle with a centred bold caption. noktalar paints four
 * circle slots and fills one for each digit present in a code. The alimSepet map is built from
 * AramaIpuclari::alimSepetDegerleri, so its keys are exactly those untrimmed strings and a lookup
 * must use the same form.
 */
#include "catalog/AramaIkonlari.h"

#include "catalog/AramaIpuclari.h"

#include <QPainter>
#include <QPixmap>

namespace arama_ikonlari {

namespace {

// A rounded badge with a letter.
QIcon rozet(int genislik, int yukseklik, const QColor &renk, const QString &metin)
{
    QPixmap p(genislik, yukseklik);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(renk.darker(140));
    g.setBrush(renk);
    // The half-pixel offset and the size minus one put the one-pixel outline on pixel centres
    // inside the pixmap, so antialiasing does not clip it at the right and bottom edges.
    g.drawRoundedRect(QRectF(0.5, 0.5, genislik - 1, yukseklik - 1), 3, 3);
    QFont f;
    // Capped at 11 px and shrinking with short badges: the 16-high and 18-high badges drawn here
    // both get 11 (16 − 4 = 12, capped to 11).
    f.setPixelSize(qMin(11, yukseklik - 4));
    f.setBold(true);
    g.setFont(f);
    // Caption colour follows the HSL lightness of the fill: the note badge (250, 220, 90) has (250
    // + 90) / 2 = 170 and gets black text; the blue (60, 120, 200) has 130 and gets white.
    g.setPen(renk.lightness() > 150 ? Qt::black : Qt::white);
    g.drawText(QRect(0, 0, genislik, yukseklik), Qt::AlignCenter, metin);
    return QIcon(p);
}

QColor rakamRengi(QChar rakam)
{
    switch (rakam.unicode()) {
    case '1': return QColor(40, 170, 60);    // bought this year
    case '2': return QColor(40, 110, 210);   // bought last year
    case '3': return QColor(240, 150, 20);   // in this customer's basket
    default: return QColor(150, 70, 190);    // in other baskets
    }
}

// One dot per digit in four fixed places, so that every code looks different.
QIcon noktalar(const QString &deger)
{
    QPixmap p(40, 14);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    // Slot i stands for digit i + 1 at x = 1 + 10·i, so "13" fills the first and third circles and
    // leaves the second and fourth as grey outlines.
    for (int i = 0; i < 4; ++i) {
        const QChar rakam = QChar(u'1' + i);
        const QRectF yer(1 + i * 10, 2, 9, 9);
        if (deger.contains(rakam)) {
            g.setPen(rakamRengi(rakam).darker(140));
            g.setBrush(rakamRengi(rakam));
        } else {
            g.setPen(QColor(210, 210, 210));
            g.setBrush(Qt::NoBrush);
        }
        g.drawEllipse(yer);
    }
    return QIcon(p);
}

} // namespace

const QMap<QString, QIcon> &alimSepet()
{
    // The lambda runs once, on first use; later calls return the same map.
    static const QMap<QString, QIcon> ikonlar = [] {
        QMap<QString, QIcon> m;
        for (const QString &d : AramaIpuclari::alimSepetDegerleri())
            m.insert(d, noktalar(d));
        return m;
    }();
    return ikonlar;
}

const QMap<QString, QIcon> &muadil()
{
    static const QMap<QString, QIcon> ikonlar = {
        {QStringLiteral("1"), rozet(60, 18, QColor(40, 170, 60), QStringLiteral("MUADİL"))},
        {QStringLiteral("2"), rozet(60, 18, QColor(220, 60, 60), QStringLiteral("MUADİL"))},
    };
    return ikonlar;
}

const QMap<QString, QIcon> &kampanya()
{
    static const QMap<QString, QIcon> ikonlar = {
        {QStringLiteral("1"), rozet(16, 16, QColor(230, 60, 60), QStringLiteral("N"))},
        {QStringLiteral("2"), rozet(16, 16, QColor(230, 60, 60), QStringLiteral("%"))},
    };
    return ikonlar;
}

QIcon stokNot()
{
    static const QIcon ikon = rozet(16, 16, QColor(250, 220, 90), QStringLiteral("i"));
    return ikon;
}

QIcon tamamlayici()
{
    static const QIcon ikon = rozet(16, 16, QColor(60, 120, 200), QStringLiteral("T"));
    return ikon;
}

QIcon kampanyaAciklamasi()
{
    static const QIcon ikon = rozet(16, 16, QColor(240, 150, 20), QStringLiteral("K"));
    return ikon;
}

QIcon fabrikaStok()
{
    static const QIcon ikon = rozet(16, 16, QColor(9, 154, 233), QStringLiteral("F"));
    return ikon;
}

} // namespace arama_ikonlari
