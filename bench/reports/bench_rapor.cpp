// Report benchmark: a statement of N movements (grouped by month, monthly and grand totals,
// running balance, page footer "Sayfa n / N") laid out and written as PDF by the band-report
// engine, shown in its preview window, and, as the baseline, the same statement as an HTML
// table printed to PDF through QTextDocument. One measurement per process (run.sh runs them
// side by side):
//
//   bench_rapor --mod motor|onizleme|taban --satir N [--pdf FILE]
//
// prints one line: mod, rows, then key=value figures (milliseconds, megabytes).
#include "reports/RaporCizici.h"
#include "reports/RaporDizici.h"
#include "reports/TfrmRaporOnizleme.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPdfWriter>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QThread>
#include <cstdio>

using namespace rapor;

namespace {

// Reads the current process's status file and returns the named field in megabytes. The first line
// starting with the field name is used, and only the first number after the name is taken; that
// number is in kB, so "VmRSS:   204800 kB" gives 204800 / 1024 = 200.0. If the file cannot be
// opened or the field is absent, the result is 0.
double rssMb(const char *alan)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &satir : f.readAll().split('\n'))
        if (satir.startsWith(alan))
            return satir.mid(static_cast<int>(qstrlen(alan))).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

// The statement of one customer: dates over about two years, document numbers, descriptions
// with Turkish letters (every 50th long enough to wrap), debits and credits as exact decimal
// text the way the database hands them over.
std::unique_ptr<BellekVeriKaynagi> hareketler(int adet)
{
    // The column order matters: html() reads these values by index, with 0 TARIH, 1 BELGE_NO, 2
    // ACIKLAMA, 3 VADE_TARIHI, 4 BORC and 5 ALACAK.
    auto k = std::make_unique<BellekVeriKaynagi>(QStringList{
        QStringLiteral("TARIH"), QStringLiteral("BELGE_NO"), QStringLiteral("ACIKLAMA"), QStringLiteral("VADE_TARIHI"),
        QStringLiteral("BORC"), QStringLiteral("ALACAK"), QStringLiteral("NET"), QStringLiteral("AY")});
    const QStringList aciklamalar{QStringLiteral("Satış faturası - fren balatası, disk"),
                                  QStringLiteral("Tahsilat makbuzu / nakit"),
                                  QStringLiteral("İade faturası: şanzıman yağı 75W-90"),
                                  QStringLiteral("Çek tahsilatı (Ağustos vadeli)")};
    for (int i = 0; i < adet; ++i) {
        // Integer division spreads the rows evenly over 730 days. With adet = 5000, row 4999 gets
        // 3649270 / 5000 = 729 days after the start. Dates never decrease with i, so every month
        // forms one contiguous block for the AY grouping.
        const QDate tarih = QDate(2023, 1, 1).addDays(i * 730 / qMax(1, adet));
        // Rows with i % 3 == 1 (1, 4, 7, ...) are credits and all others are debits, so two rows
        // in three are debits.
        const bool borc = i % 3 != 1;
        // The amount in kuruş stays between 1000 and 250999. For example, i = 1 gives 1000 + 7919
        // = 8919.
        const qint64 kurus = 1000 + (i * 7919) % 250000;
        // Kuruş are zero-padded to two digits, so 1005 becomes "10.05" rather than "10.5".
        const QString tutar = QStringLiteral("%1.%2").arg(kurus / 100).arg(kurus % 100, 2, 10, QLatin1Char('0'));
        QString aciklama = aciklamalar.at(i % aciklamalar.size());
        if (i % 50 == 0)
            aciklama += QStringLiteral(" — ek açıklama: teslimat adresi değişti, kargo ücreti alıcıya ait, ödeme 60 gün vadeli");
        // The document number is the 1-based row number padded to eight digits, so i = 0 gives
        // FAT00000001. NET carries the sign, with credits prefixed by "-", so summing it gives the
        // balance. AY is the "yyyy-MM" text the month group keys on.
        k->satirEkle({tarih, QStringLiteral("FAT%1").arg(i + 1, 8, 10, QLatin1Char('0')), aciklama, tarih.addDays(60),
                      borc ? tutar : QStringLiteral("0.00"), borc ? QStringLiteral("0.00") : tutar,
                      borc ? tutar : QStringLiteral("-") + tutar, tarih.toString(QStringLiteral("yyyy-MM"))});
    }
    return k;
}

RaporSablonu ekstre()
{
    RaporSablonu s;
    s.ad = QStringLiteral("Cari Hesap Ekstresi");
    const Yazi kalin = Yazi::piksel(13, true);
    const Yazi yazi = Yazi::piksel(11);
    s.raporBasligi.yukseklik = 35;
    // The names used by degisken items match the keys returned by degiskenler(). The names used by
    // alan items match the columns built in hareketler().
    s.raporBasligi << Oge::degisken({0, 0, 191, 6}, QStringLiteral("FirmaUnvan"), kalin).ortala();
    s.raporBasligi << Oge::sabit({0, 6.35, 18, 5}, QStringLiteral("Kod        :"), kalin)
                   << Oge::degisken({18, 6.35, 32, 5}, QStringLiteral("CariKod"), yazi)
                   << Oge::sabit({0, 11.35, 18, 5}, QStringLiteral("Sayın     :"), kalin)
                   << Oge::degisken({18, 11.35, 114, 5}, QStringLiteral("CariIsim"), yazi);
    const QList<std::pair<QString, QRectF>> kolonlar{
        {QStringLiteral("Tarih"), {0, 29.09, 20, 5}},  {QStringLiteral("Fiş No"), {20, 29.09, 32, 5}},
        {QStringLiteral("Açıklama"), {52, 29.09, 58, 5}}, {QStringLiteral("Vade Tarihi"), {110, 29.09, 20, 5}},
        {QStringLiteral("Borç"), {130, 29.09, 20, 5}},  {QStringLiteral("Alacak"), {150, 29.09, 20, 5}},
        {QStringLiteral("Bakiye"), {170, 29.09, 20, 5}}};
    // Each heading box has the same x and width as the detail field below it, so headings and
    // values line up.
    for (const auto &[ad, kutu] : kolonlar)
        s.raporBasligi << Oge::sabit(kutu, ad, kalin).ortala().cerceve().dolguRengi(QColor(228, 228, 228));
    Grup ay;
    ay.alan = QStringLiteral("AY");
    ay.baslik.yukseklik = 6;
    // Each AY group header shows the month key with a prefix, for example "Dönem: 2023-01".
    ay.baslik << Oge::alan({0, 0.5, 60, 5}, QStringLiteral("AY"), kalin).onEki(QStringLiteral("Dönem: "));
    ay.altlik.yukseklik = 7;
    // The month footer shows ayBorc and ayAlacak. These are the two summaries declared with the
    // extra trailing argument 0 in s.ozetler.
    ay.altlik << Oge::cizgi(130, 0.5, 190, 0.5)
              << Oge::ozet({130, 1, 20, 5}, QStringLiteral("ayBorc"), kalin).sayi(bicim::para).sagaYasla()
              << Oge::ozet({150, 1, 20, 5}, QStringLiteral("ayAlacak"), kalin).sayi(bicim::para).sagaYasla();
    s.gruplar << ay;
    s.detay.yukseklik = 5;
    // The same bakiye summary (a total over NET) appears in every detail row, giving the running
    // balance. It appears again in the report summary band as the final balance.
    s.detay << Oge::alan({0, 0, 20, 5}, QStringLiteral("TARIH"), yazi)
            << Oge::alan({20, 0, 32, 5}, QStringLiteral("BELGE_NO"), yazi)
            << Oge::alan({52, 0, 58, 5}, QStringLiteral("ACIKLAMA"), yazi).tasmaKurali(Tasma::SarBuyut)
            << Oge::alan({110, 0, 20, 5}, QStringLiteral("VADE_TARIHI"), yazi)
            << Oge::alan({130, 0, 20, 5}, QStringLiteral("BORC"), yazi).sayi(bicim::para).sagaYasla()
            << Oge::alan({150, 0, 20, 5}, QStringLiteral("ALACAK"), yazi).sayi(bicim::para).sagaYasla()
            << Oge::ozet({170, 0, 20, 5}, QStringLiteral("bakiye"), yazi).sayi(bicim::para).sagaYasla();
    s.ozet.yukseklik = 20;
    s.ozet << Oge::ozet({127.8, 6, 21, 5}, QStringLiteral("borc"), kalin).sayi(bicim::para).sagaYasla().cerceve(Ust)
           << Oge::ozet({149, 6, 21, 5}, QStringLiteral("alacak"), kalin).sayi(bicim::para).sagaYasla().cerceve(Ust)
           << Oge::ozet({170, 6, 20, 5}, QStringLiteral("bakiye"), kalin).sayi(bicim::para).sagaYasla().cerceve(Ust);
    s.sayfaAltligi.yukseklik = 5;
    // "Sayfa %1 / %2" needs the total page count, so the footer text depends on the whole layout.
    s.sayfaAltligi << Oge::cizgi(0, 0, 190, 0, 2)
                   << Oge::sayfaBilgisi({4, 1, 186, 4}, QStringLiteral("Sayfa %1 / %2"), Yazi::piksel(11)).sagaYasla();
    s.ozetler << OzetTanimi{QStringLiteral("borc"), OzetTuru::Toplam, QStringLiteral("BORC")}
              << OzetTanimi{QStringLiteral("alacak"), OzetTuru::Toplam, QStringLiteral("ALACAK")}
              << OzetTanimi{QStringLiteral("bakiye"), OzetTuru::Toplam, QStringLiteral("NET")}
              << OzetTanimi{QStringLiteral("ayBorc"), OzetTuru::Toplam, QStringLiteral("BORC"), 0}
              << OzetTanimi{QStringLiteral("ayAlacak"), OzetTuru::Toplam, QStringLiteral("ALACAK"), 0};
    return s;
}

Degiskenler degiskenler()
{
    return {{QStringLiteral("FirmaUnvan"), QStringLiteral("Örnek Oto Yedek Parça Sanayi ve Ticaret A.Ş.")},
            {QStringLiteral("CariKod"), QStringLiteral("120.01.0042")},
            {QStringLiteral("CariIsim"), QStringLiteral("Güneş Oto Çıkma İğdır Şubesi")}};
}

// The baseline: the same rows as an HTML table, totals computed here, printed through
// QTextDocument (it lays out the whole document before the first page exists).
QString html(BellekVeriKaynagi &k, const Degiskenler &d)
{
    // The buffer is reserved at about 260 characters per row to limit reallocation while the table
    // string grows.
    QString h;
    h.reserve(k.satirSayisi() * 260);
    h += QStringLiteral("<html><body style=\"font-family: Arial; font-size: 8pt\"><h3 align=center>%1</h3>"
                        "<p><b>Sayın :</b> %2</p><table border=1 cellspacing=0 cellpadding=1 width=100%>"
                        "<thead><tr><th>Tarih</th><th>Fiş No</th><th>Açıklama</th><th>Vade Tarihi</th>"
                        "<th>Borç</th><th>Alacak</th><th>Bakiye</th></tr></thead>")
             .arg(d.deger(QStringLiteral("FirmaUnvan")).toString().toHtmlEscaped(),
                  d.deger(QStringLiteral("CariIsim")).toString().toHtmlEscaped());
    // The Turkish locale formats 1234.5 as "1.234,50".
    const QLocale tr(QLocale::Turkish);
    double bakiye = 0, borc = 0, alacak = 0;
    // This loop consumes the data source through sonraki(), so it can be read this way only once.
    while (k.sonraki()) {
        // The baseline parses the decimal text into doubles and sums them in floating point,
        // unlike the template's summaries.
        const double b = k.deger(4).toString().toDouble();
        const double a = k.deger(5).toString().toDouble();
        // Adding b - a here gives the same running balance that the NET column gives.
        bakiye += b - a;
        borc += b;
        alacak += a;
        h += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td><td align=right>%5</td>"
                            "<td align=right>%6</td><td align=right>%7</td></tr>")
                 .arg(k.deger(0).toDate().toString(QStringLiteral("dd.MM.yyyy")), k.deger(1).toString(),
                      k.deger(2).toString().toHtmlEscaped(), k.deger(3).toDate().toString(QStringLiteral("dd.MM.yyyy")),
                      tr.toString(b, 'f', 2), tr.toString(a, 'f', 2), tr.toString(bakiye, 'f', 2));
    }
    h += QStringLiteral("<tr><td colspan=4></td><td align=right><b>%1</b></td><td align=right><b>%2</b></td>"
                        "<td align=right><b>%3</b></td></tr></table></body></html>")
             .arg(tr.toString(borc, 'f', 2), tr.toString(alacak, 'f', 2), tr.toString(borc - alacak, 'f', 2));
    return h;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // With no arguments the program measures the engine on 5000 rows.
    QString mod = QStringLiteral("motor");
    int adet = 5000;
    QString pdf;
    const QStringList args = app.arguments();
    // Arguments are read as flag/value pairs. A flag in last position has no value and is ignored,
    // unknown words are skipped, and a non-numeric --satir becomes 0 rows.
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--mod"))
            mod = args.at(i + 1);
        else if (args.at(i) == QLatin1String("--satir"))
            adet = args.at(i + 1).toInt();
        else if (args.at(i) == QLatin1String("--pdf"))
            pdf = args.at(i + 1);
    }
    // The temporary directory is removed when it goes out of scope, so without --pdf the written
    // file is discarded at exit.
    QTemporaryDir dizin;
    if (pdf.isEmpty())
        pdf = dizin.filePath(QStringLiteral("ekstre.pdf"));

    // The template, variables and rows are built before basRss and before the timer starts, so the
    // baseline memory figure already includes the input data.
    const RaporSablonu sablon = ekstre();
    const Degiskenler d = degiskenler();
    auto kaynak = hareketler(adet);
    const double basRss = rssMb("VmRSS:");
    QElapsedTimer t;
    QString satir;

    if (mod == QLatin1String("motor")) {
        t.start();
        RaporDizici dizici(sablon, *kaynak, d);
        // A value of -1 means the first finished page has not been seen yet.
        qint64 ilkSayfa = -1;
        // Row by row until the first page is complete, then in the preview's slices.
        while (!dizici.ilerle(ilkSayfa < 0 ? 0 : 40))
            if (ilkSayfa < 0 && dizici.hazirSayfa() > 0)
                ilkSayfa = t.elapsed();
        if (!dizici.hata().isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(dizici.hata()));
            return 1;
        }
        // Here the first page was never observed inside the loop, for example when the first call
        // finished everything, so the total layout time is used instead.
        if (ilkSayfa < 0)
            ilkSayfa = t.elapsed();
        // The timer keeps running through pdfYaz, so pdf_ms is measured from the start: 800 ms of
        // layout plus 300 ms of writing reports pdf_ms=1100.
        const qint64 dizim = t.elapsed();
        const double dizimRss = rssMb("VmRSS:");
        const CiktiSonucu s = pdfYaz(dizici.belge(), pdf);
        const qint64 tam = t.elapsed();
        if (!s.tamam) {
            std::fprintf(stderr, "%s\n", qPrintable(s.hata));
            return 1;
        }
        satir = QStringLiteral("motor %1 ilk_sayfa_ms=%2 dizim_ms=%3 pdf_ms=%4 sayfa=%5 bas_rss_mb=%6 dizim_rss_mb=%7 "
                               "tepe_rss_mb=%8 pdf_kb=%9")
                    .arg(adet).arg(ilkSayfa).arg(dizim).arg(tam).arg(dizici.belge().sayfaSayisi())
                    .arg(basRss, 0, 'f', 1).arg(dizimRss, 0, 'f', 1).arg(rssMb("VmHWM:"), 0, 'f', 1)
                    .arg(QFileInfo(pdf).size() / 1024);
    } else if (mod == QLatin1String("onizleme")) {
        t.start();
        // The window takes the data source by move, so kaynak is empty after this line.
        TfrmRaporOnizleme pencere(sablon, std::move(kaynak), d);
        pencere.show();
        qint64 ilkSayfa = -1;
        // Events are processed in slices of at most 5 ms until layout is ready. The first time any
        // page exists, a synchronous repaint makes the first-page time include painting.
        while (!pencere.hazir()) {
            app.processEvents(QEventLoop::AllEvents, 5);
            if (ilkSayfa < 0 && pencere.sayfaSayisi() > 0) {
                pencere.repaint();
                ilkSayfa = t.elapsed();
            }
            // Closing the window ends the run with code 1 instead of polling forever.
            if (!pencere.isVisible())
                return 1;
        }
        if (ilkSayfa < 0) {
            pencere.repaint();
            ilkSayfa = t.elapsed();
        }
        const qint64 tam = t.elapsed();
        // This mode writes no PDF, so dizim_ms is the time until the window reports it is ready.
        satir = QStringLiteral("onizleme %1 ilk_sayfa_ms=%2 dizim_ms=%3 sayfa=%4 bas_rss_mb=%5 tepe_rss_mb=%6")
                    .arg(adet).arg(ilkSayfa).arg(tam).arg(pencere.sayfaSayisi())
                    .arg(basRss, 0, 'f', 1).arg(rssMb("VmHWM:"), 0, 'f', 1);
    } else {
        t.start();
        QTextDocument belge;
        // Building the HTML string and parsing it both fall inside the timed span.
        belge.setHtml(html(*kaynak, d));
        QPdfWriter yazar(pdf);
        yazar.setPageSize(QPageSize(QPageSize::A4));
        yazar.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
        yazar.setResolution(1200);
        // Paginated in screen units (as the document lays out), scaled to the writer by print().
        const double dpi = QGuiApplication::primaryScreen()->logicalDotsPerInch();
        // The area is 190 × 277 mm, which is A4 minus the 10 mm margins, converted to screen
        // pixels. At 96 dpi this is about 718.1 × 1046.9.
        belge.setPageSize(QSizeF(190 / 25.4 * dpi, 277 / 25.4 * dpi));
        // pageCount() lays out the whole document, so the first-page time equals the full layout
        // time.
        const int sayfa = belge.pageCount();
        const qint64 ilkSayfa = t.elapsed();
        belge.print(&yazar);
        const qint64 tam = t.elapsed();
        // %2 is used twice because the baseline has only one layout figure, which is reported as
        // both ilk_sayfa_ms and dizim_ms.
        satir = QStringLiteral("taban %1 ilk_sayfa_ms=%2 dizim_ms=%2 pdf_ms=%3 sayfa=%4 bas_rss_mb=%5 dizim_rss_mb=%6 "
                               "tepe_rss_mb=%7 pdf_kb=%8")
                    .arg(adet).arg(ilkSayfa).arg(tam).arg(sayfa).arg(basRss, 0, 'f', 1)
                    .arg(rssMb("VmRSS:"), 0, 'f', 1).arg(rssMb("VmHWM:"), 0, 'f', 1)
                    .arg(QFileInfo(pdf).size() / 1024);
    }
    // Exactly one result line is printed per process, so run.sh can collect the runs side by side.
    std::printf("%s\n", qPrintable(satir));
    return 0;
}
