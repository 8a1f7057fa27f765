/*
 * Renders a BelgeGoruntusu onto a QPrinter set to PDF output, drawing every page with one
 * QPainter. The helpers turn amounts, quantities, discounts and dates into Turkish-style text.
 * belgePdfYaz works out how many line rows fit on a page and paginates the rows. It repeats the
 * document header and column headings on each page and puts the totals and notes only on the last
 * page. Every page ends with a footer.
 */
#include "erp/ErpBelgeBaskisi.h"

#include "erp/ErpDeposu.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

namespace erp {

namespace {

QString tutar(const Sayi &s)
{
    // Amounts always show two decimals in Turkish style; for example, 1234.5 becomes "1.234,50".
    return QLocale(QLocale::Turkish).toString(s.deger(), 'f', 2);
}

QString miktar(const Sayi &s)
{
    // Quantities and rates use only the digits they need; for example, 2.5 gives "2,5" and 12
    // gives "12".
    return QLocale(QLocale::Turkish).toString(s.deger(), 'g', QLocale::FloatingPointShortest);
}

QString iskontolar(const BelgeGoruntusu::Satir &r)
{
    QStringList oranlar;
    // Zero discounts are skipped and the rest joined by "+". Rates 10, 0, 5, 0, 0, 0 print as
    // "10+5"; a line with no discount prints an empty cell.
    for (const Sayi &o : r.iskonto) {
        if (!o.sifirMi())
            oranlar << miktar(o);
    }
    return oranlar.join(QLatin1Char('+'));
}

QString tarih(const QDate &d)
{
    // An invalid or null date prints as empty text, so a missing delivery date leaves "Teslim
    // Tarihi : " blank.
    return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

} // namespace

void belgePdfYaz(const BelgeGoruntusu &b, const QString &yol)
{
    QPrinter yazici(QPrinter::HighResolution);
    yazici.setOutputFormat(QPrinter::PdfFormat);
    yazici.setOutputFileName(yol);
    yazici.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                                     QPageLayout::Millimeter));
    yazici.setDocName(b.belgeNo);

    QPainter p;
    // begin fails when the output file cannot be opened; nothing is drawn then.
    if (!p.begin(&yazici))
        throw Hata(QStringLiteral("PDF dosyası yazılamadı: %1").arg(yol));

    // Pixels per millimetre at the printer resolution; at 1200 dpi this is about 47.2. Every
    // layout distance below is written as millimetres times this value.
    const double mm = yazici.resolution() / 25.4;
    // The drawable area inside the 10 mm margins, 190 × 277 mm on A4; its width and height bound
    // all drawing.
    const QRectF alan = yazici.pageLayout().paintRectPixels(yazici.resolution());
    const double genislik = alan.width();
    const double yukseklik = alan.height();

    QFont baslikYazisi(QStringLiteral("Arial"), 14, QFont::Bold);
    QFont normal(QStringLiteral("Arial"), 9);
    QFont kalin(QStringLiteral("Arial"), 9, QFont::Bold);
    QFont kucuk(QStringLiteral("Arial"), 8);
    p.setFont(kucuk);
    const double satirYuk = QFontMetricsF(kucuk, &yazici).height() * 1.35;

    // Columns of the line table: caption, share of the width, right-aligned.
    struct Kolon { QString ad; double pay; bool sag; };
    // The shares add up to 1.00, so the nine columns span the whole width.
    const QList<Kolon> kolonlar = {
        {QStringLiteral("Sıra"), 0.05, true},       {QStringLiteral("Stok Kodu"), 0.14, false},
        {QStringLiteral("Stok Adı"), 0.27, false},  {QStringLiteral("Miktar"), 0.07, true},
        {QStringLiteral("Birim"), 0.06, false},     {QStringLiteral("Brüt Fiyat"), 0.10, true},
        {QStringLiteral("İskonto %"), 0.11, true},  {QStringLiteral("Net Fiyat"), 0.10, true},
        {QStringLiteral("Tutar"), 0.10, true}};
    // Draws one row. Each cell is inset 0.8 mm on both sides and cut with an ellipsis to fit its
    // width. A cell missing from hucreler draws as empty text. With cizgi, a rule is drawn under
    // the row.
    auto satirCiz = [&](double y, const QStringList &hucreler, bool cizgi) {
        double x = 0;
        for (int i = 0; i < kolonlar.size(); ++i) {
            const double w = kolonlar[i].pay * genislik;
            const QRectF r(x + 0.8 * mm, y, w - 1.6 * mm, satirYuk);
            p.drawText(r, Qt::AlignVCenter | (kolonlar[i].sag ? Qt::AlignRight : Qt::AlignLeft),
                       QFontMetricsF(p.font(), &yazici).elidedText(hucreler.value(i), Qt::ElideRight, r.width()));
            x += w;
        }
        if (cizgi)
            p.drawLine(QPointF(0, y + satirYuk), QPointF(genislik, y + satirYuk));
    };

    const bool siparis = b.tip == BelgeTipi::Siparis;
    const double ustBlok = 48 * mm;
    const double altBlok = 10 * mm;
    const double sonBlok = 42 * mm;
    // Rows per page are the height left after the 48 mm header block, the 10 mm footer and the
    // column-heading row, divided by the row height, with a minimum of 1. Example: a 277 mm area
    // with 5 mm rows gives (277 − 48 − 10 − 5) / 5 = 42.8, so 42 rows.
    const int sayfaBasi = std::max(1, int((yukseklik - ustBlok - altBlok - satirYuk) / satirYuk));
    const int satirSayisi = int(b.satirlar.size());
    // The totals and notes need room after the last row; they move to a page of their own
    // when the last page is full.
    int sayfaSayisi = std::max(1, (satirSayisi + sayfaBasi - 1) / sayfaBasi);
    // Rows on the last page; with no rows at all there is still one page, and this value is 0.
    const int sonSayfaSatir = satirSayisi - (sayfaSayisi - 1) * sayfaBasi;
    // Example with 42 rows per page and 5 mm rows: 80 rows make 2 pages, with 38 on the last. 48 +
    // 5 × 39 + 42 = 285 exceeds 267, so a third page carries only the heading row, the totals and
    // the notes.
    if (ustBlok + satirYuk * (sonSayfaSatir + 1) + sonBlok > yukseklik - altBlok)
        ++sayfaSayisi;

    int satir = 0;
    for (int sayfa = 1; sayfa <= sayfaSayisi; ++sayfa) {
        if (sayfa > 1)
            yazici.newPage();
        // Page header: title, customer on the left, document on the right.
        p.setFont(baslikYazisi);
        p.drawText(QRectF(0, 0, genislik, 8 * mm), Qt::AlignHCenter | Qt::AlignVCenter,
                   siparis ? QStringLiteral("SİPARİŞ FİŞİ") : QStringLiteral("SEVK İRSALİYESİ"));
        p.setFont(kalin);
        p.drawText(QRectF(0, 11 * mm, genislik * 0.6, 5 * mm), Qt::AlignLeft | Qt::AlignVCenter, b.cariKod);
        p.setFont(normal);
        // Four customer lines sit at 16, 21, 26 and 31 mm; the phone line stays empty when there
        // is no phone.
        const QStringList cari = {b.cariIsim, b.cariAdres, b.cariIlIlce, b.cariTel.isEmpty() ? QString() : QStringLiteral("Tel: ") + b.cariTel};
        for (int i = 0; i < cari.size(); ++i)
            p.drawText(QRectF(0, (16 + 5 * i) * mm, genislik * 0.6, 5 * mm), Qt::AlignLeft | Qt::AlignVCenter, cari[i]);
        QStringList sag = {QStringLiteral("Belge No : ") + b.belgeNo, QStringLiteral("Tarih : ") + tarih(b.tarih),
                           QStringLiteral("Şube : ") + QString::number(b.subeKodu),
                           QStringLiteral("Plasiyer : ") + b.plasiyerKodu};
        // Orders add the delivery date and, when one is set, the reference. This gives up to six
        // right-hand lines ending at 41 mm, above the table start at 48 mm.
        if (siparis) {
            sag << QStringLiteral("Teslim Tarihi : ") + tarih(b.teslimTarihi);
            if (!b.referans.isEmpty())
                sag << QStringLiteral("Sipariş Ref. : ") + b.referans;
        }
        for (int i = 0; i < sag.size(); ++i)
            p.drawText(QRectF(genislik * 0.6, (11 + 5 * i) * mm, genislik * 0.4, 5 * mm), Qt::AlignRight | Qt::AlignVCenter, sag[i]);

        // Lines.
        double y = ustBlok;
        p.setFont(kalin);
        QStringList basliklar;
        for (const Kolon &k : kolonlar)
            basliklar << k.ad;
        p.drawLine(QPointF(0, y), QPointF(genislik, y));
        satirCiz(y, basliklar, true);
        y += satirYuk;
        p.setFont(kucuk);
        // satir carries over between pages, so each page continues where the previous one stopped,
        // for at most sayfaBasi rows.
        for (int n = 0; n < sayfaBasi && satir < satirSayisi; ++n, ++satir) {
            const BelgeGoruntusu::Satir &r = b.satirlar[std::size_t(satir)];
            QString ad = r.stokAdi;
            if (!r.aciklama.isEmpty())
                ad += QStringLiteral(" (") + r.aciklama + QLatin1Char(')');
            satirCiz(y, {QString::number(r.sira), r.stokKodu, ad, miktar(r.miktar), r.olcuBirimi, tutar(r.brutFiyat),
                         iskontolar(r), tutar(r.netFiyat), tutar(r.netTutar)}, false);
            y += satirYuk;
        }
        p.drawLine(QPointF(0, y), QPointF(genislik, y));

        // After the last row: totals and notes.
        if (sayfa == sayfaSayisi) {
            y += 3 * mm;
            // Ara Toplam is computed here as gross minus discount; the other totals come from the
            // stored header.
            QList<QPair<QString, Sayi>> toplamlar = {
                {QStringLiteral("Brüt Tutar"), b.brutTutar}, {QStringLiteral("İskonto"), b.iskonto},
                {QStringLiteral("Ara Toplam"), Sayi(b.brutTutar.deger() - b.iskonto.deger())},
                {QStringLiteral("KDV"), b.kdv}, {QStringLiteral("Genel Toplam"), b.genelToplam}};
            // Freight is listed only when it is non-zero, after Genel Toplam.
            if (!b.nakliye.sifirMi())
                toplamlar << qMakePair(QStringLiteral("Nakliye"), b.nakliye);
            for (int i = 0; i < toplamlar.size(); ++i) {
                // Index 4 is Genel Toplam, the only bold total.
                p.setFont(i == 4 ? kalin : normal);
                p.drawText(QRectF(genislik * 0.6, y + 5 * i * mm, genislik * 0.25, 5 * mm), Qt::AlignLeft | Qt::AlignVCenter,
                           toplamlar[i].first);
                p.drawText(QRectF(genislik * 0.85, y + 5 * i * mm, genislik * 0.15, 5 * mm), Qt::AlignRight | Qt::AlignVCenter,
                           tutar(toplamlar[i].second));
            }
            p.setFont(kalin);
            // Extra fields 3 and 4 (indexes 2 and 3), joined with a space, form the bold shipping
            // line. value() gives empty text for a missing index.
            const QString sevk = QStringList{b.acik.value(2), b.acik.value(3)}.join(QLatin1Char(' ')).trimmed();
            p.drawText(QRectF(0, y, genislik * 0.55, 5 * mm), Qt::AlignLeft | Qt::AlignVCenter, sevk);
            p.drawText(QRectF(0, y + 5 * mm, genislik * 0.55, 5 * mm), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("NOTLAR:"));
            p.setFont(normal);
            // Notes come from extra fields 8, 9, 10 and 14. Empty ones are skipped, so the rest
            // close up.
            const QStringList notlar = {b.acik.value(7), b.acik.value(8), b.acik.value(9), b.acik.value(13)};
            double ny = y + 10 * mm;
            for (const QString &n : notlar) {
                if (n.isEmpty())
                    continue;
                p.drawText(QRectF(0, ny, genislik * 0.55, 5 * mm), Qt::AlignLeft | Qt::AlignVCenter,
                           QFontMetricsF(normal, &yazici).elidedText(n, Qt::ElideRight, genislik * 0.55));
                ny += 5 * mm;
            }
        }

        // Page footer.
        p.setFont(kucuk);
        // The footer rule sits 2 mm into the 10 mm bottom block, with the page number below it on
        // the right.
        p.drawLine(QPointF(0, yukseklik - altBlok + 2 * mm), QPointF(genislik, yukseklik - altBlok + 2 * mm));
        p.drawText(QRectF(0, yukseklik - altBlok + 3 * mm, genislik, 5 * mm), Qt::AlignRight | Qt::AlignVCenter,
                   QStringLiteral("Sayfa %1 / %2").arg(sayfa).arg(sayfaSayisi));
    }
    // end() finishes the PDF file; a failure here also throws Hata.
    if (!p.end())
        throw Hata(QStringLiteral("PDF dosyası yazılamadı: %1").arg(yol));
}

} // namespace erp
