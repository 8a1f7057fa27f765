/*
 * Builds template elements, fonts and page geometry, and stores report variables under
 * case-insensitive names. Each `Oge` factory sets only the fields its element kind uses, so every
 * other field keeps the default declared in the struct. `SayfaDuzeni` turns a page size and
 * orientation into millimetres. `Degiskenler` keys its values by lower-cased name and separately
 * keeps the spelling last given.
 */
#include "reports/RaporSablonu.h"

namespace rapor {

Yazi Yazi::nokta(double punto, bool kalin, const QString &aile)
{
    Yazi y;
    y.aile = aile;
    y.punto = punto;
    y.kalin = kalin;
    return y;
}

Yazi Yazi::piksel(double px, bool kalin, const QString &aile)
{
    // One pixel is 1/96 inch and one point is 1/72 inch, so points = px × 72 / 96. For example, 13
    // px becomes 9.75 pt.
    return nokta(px * 72.0 / 96.0, kalin, aile);
}

namespace {
// Shared builder for every text element; only kind, box, content, text and font are set, so
// padding, alignment, overflow and the rest stay at their struct defaults.
Oge metinOgesi(const QRectF &kutu, Icerik icerik, const QString &metin, const Yazi &yazi)
{
    Oge o;
    o.tur = OgeTuru::Metin;
    o.kutu = kutu;
    o.icerik = icerik;
    o.metin = metin;
    o.yazi = yazi;
    return o;
}
} // namespace

Oge Oge::sabit(const QRectF &kutu, const QString &metin, const Yazi &yazi)
{
    return metinOgesi(kutu, Icerik::Sabit, metin, yazi);
}

Oge Oge::alan(const QRectF &kutu, const QString &ad, const Yazi &yazi)
{
    return metinOgesi(kutu, Icerik::Alan, ad, yazi);
}

Oge Oge::degisken(const QRectF &kutu, const QString &ad, const Yazi &yazi)
{
    return metinOgesi(kutu, Icerik::Degisken, ad, yazi);
}

Oge Oge::ozet(const QRectF &kutu, const QString &ad, const Yazi &yazi)
{
    return metinOgesi(kutu, Icerik::Ozet, ad, yazi);
}

Oge Oge::sayfaBilgisi(const QRectF &kutu, const QString &desen, const Yazi &yazi)
{
    return metinOgesi(kutu, Icerik::SayfaBilgisi, desen, yazi);
}

Oge Oge::satirNo(const QRectF &kutu, const Yazi &yazi)
{
    return metinOgesi(kutu, Icerik::SatirNo, QString(), yazi);
}

Oge Oge::cizgi(double x1, double y1, double x2, double y2, double kalinlikPunto)
{
    Oge o;
    o.tur = OgeTuru::Cizgi;
    // The two end points become the rectangle's top left and bottom right as given, so a line
    // drawn upward ends up with a negative height.
    o.kutu = QRectF(QPointF(x1, y1), QPointF(x2, y2));
    o.cizgiKalinligi = kalinlikPunto;
    return o;
}

Oge Oge::kutuOgesi(const QRectF &kutu, int kenarlar, const QColor &dolgu)
{
    Oge o;
    o.tur = OgeTuru::Kutu;
    o.kutu = kutu;
    o.kenarlar = kenarlar;
    o.dolgu = dolgu;
    return o;
}

Oge Oge::resimOgesi(const QRectF &kutu, const QImage &resim)
{
    Oge o;
    o.tur = OgeTuru::Resim;
    o.kutu = kutu;
    o.resim = resim;
    return o;
}

QSizeF SayfaDuzeni::sayfaMm() const
{
    // `QPageSize` gives the size for one orientation; taking the larger and smaller sides makes
    // the result independent of that. A4 (210 × 297) gives 297 × 210 in landscape and 210 × 297 in
    // portrait.
    const QSizeF s = QPageSize::size(boyut, QPageSize::Millimeter);
    const bool yatay = yon == QPageLayout::Landscape;
    return yatay ? QSizeF(qMax(s.width(), s.height()), qMin(s.width(), s.height()))
                 : QSizeF(qMin(s.width(), s.height()), qMax(s.width(), s.height()));
}

QRectF SayfaDuzeni::yaziAlaniMm() const
{
    const QSizeF s = sayfaMm();
    // With the default 10 mm margins on portrait A4, this gives (10, 10, 190, 277).
    return QRectF(kenarBosluklari.left(), kenarBosluklari.top(),
                  s.width() - kenarBosluklari.left() - kenarBosluklari.right(),
                  s.height() - kenarBosluklari.top() - kenarBosluklari.bottom());
}

Degiskenler::Degiskenler(std::initializer_list<std::pair<QString, QVariant>> degerler)
{
    for (const auto &[ad, deger] : degerler)
        ayarla(ad, deger);
}

void Degiskenler::ayarla(const QString &ad, const QVariant &deger)
{
    // Names that differ only in letter case share one entry: setting "Tarih" and then "TARIH"
    // keeps the second value and the second spelling.
    const QString anahtar = ad.toLower();
    m_degerler.insert(anahtar, deger);
    m_adlar.insert(anahtar, ad);
}

bool Degiskenler::var(const QString &ad) const
{
    return m_degerler.contains(ad.toLower());
}

QVariant Degiskenler::deger(const QString &ad) const
{
    return m_degerler.value(ad.toLower());
}

QStringList Degiskenler::adlar() const
{
    // Gives the spellings as last set, in the hash's unspecified order.
    return m_adlar.values();
}

} // namespace rapor
