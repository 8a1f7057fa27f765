// Account statement benchmark: "Cari Hesap Yazdır" for a customer of N movements, from the
// click to the first page on the screen and to the whole PDF, on the real database function
// (ap_CariHareketDokumu) and the real template (CariHareketReport); as the baseline the same
// rows printed as an HTML table through QTextDocument. Also the statement sheet's load
// ("Cari Hesap Getir", ap_CariHareket into the grid's rows). One measurement per process:
//
//   bench_cari_hareket --mod ekran|motor|onizleme|taban [--pdf FILE]
//
// Connection: PGC_SOCK, PGC_PORT, PGC_OWNER_PASSWORD, BENCH_DB (run.sh sets them). Prints one
// line: mod, rows, key=value figures (milliseconds, megabytes).
#include "common/db/Baglanti.h"
#include "common/db/SqlSorgu.h"
#include "common/grid/SatirModeli.h"
#include "finance/CariHareketDeposu.h"
#include "finance/CariHareketRaporu.h"
#include "finance/CariHesapIslemi.h"
#include "reports/RaporCizici.h"
#include "reports/RaporDizici.h"
#include "reports/TfrmRaporOnizleme.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPdfWriter>
#include <QProcessEnvironment>
#include <QScreen>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextDocument>
#include <cstdio>

using namespace rapor;

namespace {

// Times one of four ways of producing the account statement of the fixed customer code below; each
// process run does one. "ekran" loads the statement sheet into a grid row model. "motor" reads the
// statement, lays it out with the report engine and writes a PDF. "onizleme" shows it in the
// preview window until layout is done. Any other mode runs the baseline: the same database
// function's rows turned into one HTML table and printed to PDF through QTextDocument. main opens
// one owner connection, makes a staff session on it, runs the chosen branch and prints one line of
// timings in milliseconds and memory in megabytes.
const QString kKod = QStringLiteral("BENCH01");

// Returns the named field of /proc/self/status in megabytes, or 0 when the file can't be opened or
// has no such field. The kernel writes these fields in kB, so "VmRSS:   20480 kB" gives 20480 /
// 1024 = 20.0.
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

// Only the customer fields and totals come from the statement that was read. The firm title is
// fixed text and the code is the benchmark's customer.
CariDokumBasligi baslik(const CariDokumu &d)
{
    CariDokumBasligi b;
    b.firmaUnvan = QStringLiteral("LUMBO OTOMOTİV YEDEK PARÇA SANAYİ VE TİCARET A.Ş.");
    b.cariKod = kKod;
    b.isim = d.isim;
    b.adres = d.adres;
    b.il = d.il;
    b.ilce = d.ilce;
    b.tel = d.tel;
    b.toplamlar = d.toplamlar;
    return b;
}

// The baseline: the function's rows read with a plain query and printed as one HTML table.
QString html(QSqlQuery &q, const QString &unvan)
{
    // Amounts are printed through the Turkish locale, so they show a decimal comma with two
    // places.
    const QLocale tr(QLocale::Turkish);
    QString h;
    h += QStringLiteral("<html><body style=\"font-family: Arial; font-size: 8pt\"><h3 align=center>%1</h3>"
                        "<table border=1 cellspacing=0 cellpadding=1 width=100%><thead><tr><th>Tarih</th><th>Fiş No</th>"
                        "<th>Açıklama</th><th>Vade Tarihi</th><th>Borç</th><th>Alacak</th><th>Bakiye</th></tr></thead>")
             .arg(unvan.toHtmlEscaped());
    // Both strings are overwritten on every row, so the footer shows the last row's tborc and
    // talacak values. With no rows they stay empty and print as 0,00.
    QString borc, alacak;
    while (q.next()) {
        borc = q.value(QStringLiteral("tborc")).toString();
        alacak = q.value(QStringLiteral("talacak")).toString();
        // Cells are read by position in header order: 0 date, 1 slip number, 6 description, 2 due
        // date, then 3, 4 and 5 for debit, credit and balance. Of the text cells, only the
        // description is HTML-escaped.
        h += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td><td align=right>%5</td>"
                            "<td align=right>%6</td><td align=right>%7</td></tr>")
                 .arg(q.value(0).toDate().toString(QStringLiteral("dd.MM.yyyy")), q.value(1).toString(),
                      q.value(6).toString().toHtmlEscaped(), q.value(2).toDate().toString(QStringLiteral("dd.MM.yyyy")),
                      tr.toString(q.value(3).toDouble(), 'f', 2), tr.toString(q.value(4).toDouble(), 'f', 2),
                      tr.toString(q.value(5).toDouble(), 'f', 2));
    }
    // The footer puts the two kept values under the debit and credit columns and closes the table.
    h += QStringLiteral("<tr><td colspan=4></td><td align=right><b>%1</b></td><td align=right><b>%2</b></td><td></td></tr>"
                        "</table></body></html>")
             .arg(tr.toString(borc.toDouble(), 'f', 2), tr.toString(alacak.toDouble(), 'f', 2));
    return h;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList a = app.arguments();
    // The word after --mod picks the branch. Any word other than ekran, motor or onizleme runs the
    // baseline branch.
    const QString mod = a.value(a.indexOf(QStringLiteral("--mod")) + 1, QStringLiteral("motor"));
    QTemporaryDir dizin;
    // With --pdf, the next argument is the output path. Otherwise the PDF goes into a temporary
    // directory that is removed when dizin is destroyed at the end of main.
    const QString pdf = a.contains(QStringLiteral("--pdf")) ? a.value(a.indexOf(QStringLiteral("--pdf")) + 1)
                                                            : dizin.filePath(QStringLiteral("ekstre.pdf"));
    const auto env = QProcessEnvironment::systemEnvironment();
    db::BaglantiAyarlari ayar;
    ayar.host = env.value(QStringLiteral("PGC_SOCK"));
    ayar.port = env.value(QStringLiteral("PGC_PORT")).toInt();
    ayar.database = env.value(QStringLiteral("BENCH_DB"), QStringLiteral("bayi_bench_cari"));
    ayar.user = QStringLiteral("bayi_owner");
    ayar.password = env.value(QStringLiteral("PGC_OWNER_PASSWORD"));
    ayar.sslmode = QStringLiteral("disable");
    ayar.statementTimeoutMs = 0;
    QSqlDatabase vt = db::baglantiAc(QStringLiteral("bench"), ayar);
    // A staff login of this session, as the program's login makes one.
    db::SqlSorgu giris(vt, QStringLiteral("select * from sirket.af_oturum_ac(2, 'BENCH', null, 'M01', 1)"));
    giris.ac();

    // Resident memory before any reading is printed next to the peak (VmHWM), which each branch
    // reads at its end.
    const double basRss = rssMb("VmRSS:");
    const CariHareketDeposu depo(vt);
    QElapsedTimer t;
    QString satir;

    if (mod == QLatin1String("ekran")) {
        grid::SatirModeli satirlar;
        t.start();
        // Only the load into the row model is timed. The printed balance is the returned debit
        // total minus the credit total.
        const CariToplamlar top = depo.hareketleriAc(satirlar, kKod);
        const qint64 ms = t.elapsed();
        satir = QStringLiteral("ekran %1 yukleme_ms=%2 bakiye=%3 bas_rss_mb=%4 tepe_rss_mb=%5")
                    .arg(satirlar.satirSayisi()).arg(ms).arg(ondalikTutar(top.borc - top.alacak))
                    .arg(basRss, 0, 'f', 1).arg(rssMb("VmHWM:"), 0, 'f', 1);
    } else if (mod == QLatin1String("motor")) {
        t.start();
        CariDokumu d = depo.dokum(kKod);
        // All times in this branch come from the same timer t, so each figure is cumulative:
        // reading, then first page, then layout end, then PDF written.
        const qint64 okuma = t.elapsed();
        const int adet = d.satirlar->satirSayisi();
        const RaporSablonu sablon = CariHareketReport();
        const Degiskenler degiskenler = cariHareketDegiskenleri(baslik(d));
        RaporDizici dizici(sablon, *d.satirlar, degiskenler);
        qint64 ilkSayfa = -1;
        // ilerle gets 0 until a page is ready and 40 afterwards. The loop runs until ilerle
        // returns true, and the first check that finds a ready page records the first-page time.
        while (!dizici.ilerle(ilkSayfa < 0 ? 0 : 40))
            if (ilkSayfa < 0 && dizici.hazirSayfa() > 0)
                ilkSayfa = t.elapsed();
        // An error from the layout ends the run with exit code 1, before any PDF is written.
        if (!dizici.hata().isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(dizici.hata()));
            return 1;
        }
        // If the layout finished before a ready page was ever seen, the first-page time is the
        // layout end.
        if (ilkSayfa < 0)
            ilkSayfa = t.elapsed();
        const qint64 dizim = t.elapsed();
        const CiktiSonucu c = pdfYaz(dizici.belge(), pdf);
        const qint64 tam = t.elapsed();
        if (!c.tamam) {
            std::fprintf(stderr, "%s\n", qPrintable(c.hata));
            return 1;
        }
        satir = QStringLiteral("motor %1 okuma_ms=%2 ilk_sayfa_ms=%3 dizim_ms=%4 pdf_ms=%5 sayfa=%6 bas_rss_mb=%7 "
                               "tepe_rss_mb=%8 pdf_kb=%9")
                    .arg(adet).arg(okuma).arg(ilkSayfa).arg(dizim).arg(tam).arg(dizici.belge().sayfaSayisi())
                    .arg(basRss, 0, 'f', 1).arg(rssMb("VmHWM:"), 0, 'f', 1).arg(QFileInfo(pdf).size() / 1024);
    } else if (mod == QLatin1String("onizleme")) {
        t.start();
        CariDokumu d = depo.dokum(kKod);
        const qint64 okuma = t.elapsed();
        const int adet = d.satirlar->satirSayisi();
        // The rows are moved into the window. baslik reads only d's header fields and totals, so
        // the order in which the arguments are evaluated does not matter.
        TfrmRaporOnizleme pencere(CariHareketReport(), std::move(d.satirlar), cariHareketDegiskenleri(baslik(d)));
        pencere.show();
        qint64 ilkSayfa = -1;
        while (!pencere.hazir()) {
            // Events are processed in slices of at most 5 ms so the window can lay out pages
            // between them. The first time a page exists, the window is repainted synchronously
            // before the time is taken, so the first-page figure includes one paint.
            app.processEvents(QEventLoop::AllEvents, 5);
            if (ilkSayfa < 0 && pencere.sayfaSayisi() > 0) {
                pencere.repaint();
                ilkSayfa = t.elapsed();
            }
            // If the window is closed before layout is done, the run ends with exit code 1.
            if (!pencere.isVisible())
                return 1;
        }
        if (ilkSayfa < 0) {
            pencere.repaint();
            ilkSayfa = t.elapsed();
        }
        // Here the time to hazir() is printed as dizim_ms; this mode writes no PDF.
        const qint64 tam = t.elapsed();
        satir = QStringLiteral("onizleme %1 okuma_ms=%2 ilk_sayfa_ms=%3 dizim_ms=%4 sayfa=%5 bas_rss_mb=%6 tepe_rss_mb=%7")
                    .arg(adet).arg(okuma).arg(ilkSayfa).arg(tam).arg(pencere.sayfaSayisi())
                    .arg(basRss, 0, 'f', 1).arg(rssMb("VmHWM:"), 0, 'f', 1);
    } else {
        t.start();
        QSqlQuery q(vt);
        q.setForwardOnly(true);
        q.prepare(QStringLiteral("select * from ap_carihareketdokumu(:k)"));
        q.bindValue(QStringLiteral(":k"), kKod);
        if (!q.exec()) {
            std::fprintf(stderr, "%s\n", qPrintable(q.lastError().text()));
            return 1;
        }
        // okuma in the baseline covers the query, building the HTML and parsing it into the
        // document.
        QTextDocument belge;
        belge.setHtml(html(q, QStringLiteral("LUMBO OTOMOTİV YEDEK PARÇA SANAYİ VE TİCARET A.Ş.")));
        const qint64 okuma = t.elapsed();
        QPdfWriter yazar(pdf);
        yazar.setPageSize(QPageSize(QPageSize::A4));
        yazar.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
        yazar.setResolution(1200);
        // The document page is given in the screen's logical pixels: 190 × 277 mm is A4 minus the
        // 10 mm margins on each side. At 96 dpi that is about 718 × 1047.
        const double dpi = QGuiApplication::primaryScreen()->logicalDotsPerInch();
        belge.setPageSize(QSizeF(190 / 25.4 * dpi, 277 / 25.4 * dpi));
        // pageCount forces the layout, so the baseline's first-page time is also the end of its
        // layout.
        const int sayfa = belge.pageCount();
        const qint64 ilkSayfa = t.elapsed();
        belge.print(&yazar);
        const qint64 tam = t.elapsed();
        // The baseline prints "-" in place of the row count. Its ilk_sayfa_ms and dizim_ms share
        // the same value (%2).
        satir = QStringLiteral("taban - okuma_ms=%1 ilk_sayfa_ms=%2 dizim_ms=%2 pdf_ms=%3 sayfa=%4 bas_rss_mb=%5 "
                               "tepe_rss_mb=%6 pdf_kb=%7")
                    .arg(okuma).arg(ilkSayfa).arg(tam).arg(sayfa).arg(basRss, 0, 'f', 1)
                    .arg(rssMb("VmHWM:"), 0, 'f', 1).arg(QFileInfo(pdf).size() / 1024);
    }
    std::printf("%s\n", qPrintable(satir));
    return 0;
}
