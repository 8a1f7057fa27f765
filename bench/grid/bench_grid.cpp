// Loads search-shaped rows (40 columns) into the grid layer and into a plain QSqlQueryModel +
// QTableView, and reports the time to the first painted rows, the time to the whole result
// and the memory. One measurement per process (run.sh runs them side by side):
//
//   bench_grid --mod grid|taban --satir N
//
// Connection: PGC_SOCK, PGC_PORT, PGC_OWNER_PASSWORD, BENCH_DB (see run.sh).
#include "common/db/Baglanti.h"
#include "common/grid/VeriGrid.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QHeaderView>
#include <QProcessEnvironment>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTableView>
#include <QTimer>
#include <cstdio>

namespace {

// Compares two ways of showing the same search result of up to N rows and 40 columns. One is the
// program's grid widget, whose row model can still be loading after its open call returns. The
// other is a plain QTableView over a QSqlQueryModel that is fetched batch by batch. Each process
// run measures one of them: time until the first rows are painted, time until every row is loaded,
// time to scroll to and paint the last row, and resident memory at those points plus its peak.
// main builds the connection and picks the path by --mod; the exit code is 1 when the loaded row
// count differs from the asked count.
const char *kolonlar =
    "img, stok_kodu, stok_adi, stoknot, uretici_kodu, marka, aciklama, aciklama1, aciklama2, stokicon, "
    "arac_marka, muadil, tamamlayici, kmp_aciklama, olcu_br1, br1_payda, br2_payda, stok_durum, stok_durum1, "
    "stok_durum2, tstokdurum, girismik, cikismik, stok_bakiye, stok_bakiye1, stok_bakiye2, stok_bakiye3, "
    "kampanya, dov_fiat, doviz_aciklama, liste_fiat, oran1, oran2, oran3, oran4, oran5, netmaliyet, "
    "kdvnetmaliyet, sizin_fiat, raf_kodu";

// Same /proc/self/status reading as in the other benchmarks, converting kB to MB, but it returns
// -1 when the file or the field is missing.
double mb(const char *alan)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &satir : f.readAll().split('\n')) {
        if (satir.startsWith(alan))
            return satir.mid(static_cast<qsizetype>(qstrlen(alan))).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return -1;
}

// The search grid's columns: name, caption, result column, width, mask.
QList<grid::GridKolonu> aramaKolonlari()
{
    // One entry per column: result column name, caption, width, display format (empty for none)
    // and editor kind.
    struct K { const char *alan; const char *baslik; int genislik; const char *bicim; grid::EditorTuru editor; };
    const K liste[] = {
        {"img", "", 42, "", grid::EditorTuru::KucukResim}, {"stok_kodu", "STOK KODU", 110, "", grid::EditorTuru::Metin},
        {"stok_adi", "ÜRÜN ADI", 350, "", grid::EditorTuru::Metin}, {"stoknot", "Not", 30, "", grid::EditorTuru::Ikon},
        {"uretici_kodu", "ORJİNAL KODU", 80, "", grid::EditorTuru::Metin}, {"marka", "TEDARİKÇİ", 80, "", grid::EditorTuru::Metin},
        {"aciklama", "AÇIKLAMA", 100, "", grid::EditorTuru::Metin}, {"aciklama1", "", 80, "", grid::EditorTuru::Metin},
        {"aciklama2", "", 80, "", grid::EditorTuru::Metin}, {"stokicon", "Alım / Sepet", 60, "", grid::EditorTuru::Ikon},
        {"arac_marka", "ARAÇ", 80, "", grid::EditorTuru::Metin}, {"muadil", "MUADİL", 100, "", grid::EditorTuru::Ikon},
        {"tamamlayici", "T", 30, "", grid::EditorTuru::Ikon}, {"kmp_aciklama", "KMP", 36, "", grid::EditorTuru::Ikon},
        {"olcu_br1", "BİRİM", 45, "", grid::EditorTuru::Metin}, {"br1_payda", "MİN. SİP. ADET", 60, ",0.;-,0.", grid::EditorTuru::Sayi},
        {"br2_payda", "KOLİ ADET", 40, ",0.;-,0.", grid::EditorTuru::Sayi}, {"stok_durum", "Stok ", 50, "", grid::EditorTuru::Ikon},
        {"stok_durum1", "2", 50, "", grid::EditorTuru::Ikon}, {"stok_durum2", "3", 50, "", grid::EditorTuru::Ikon},
        {"tstokdurum", "Fabrika Stok", 50, "", grid::EditorTuru::Ikon}, {"girismik", "GİRİŞ", 35, ",0.;-,0.", grid::EditorTuru::Sayi},
        {"cikismik", "ÇIKIŞ", 35, ",0.;-,0.", grid::EditorTuru::Sayi}, {"stok_bakiye", "BAKIYE", 50, ",0.;-,0.", grid::EditorTuru::Sayi},
        {"stok_bakiye1", "DEPO", 50, ",0.;-,0.", grid::EditorTuru::Sayi}, {"stok_bakiye2", "DEPO 3", 50, ",0.;-,0.", grid::EditorTuru::Sayi},
        {"stok_bakiye3", "", 50, ",0.;-,0.", grid::EditorTuru::Sayi}, {"kampanya", "KMP", 40, "", grid::EditorTuru::Ikon},
        {"dov_fiat", "DÖVİZ FİYATI", 60, ",0.00;-,0.00", grid::EditorTuru::Sayi}, {"doviz_aciklama", "DÖVİZ TİPİ", 50, "", grid::EditorTuru::Metin},
        {"liste_fiat", "LİSTE FİYATI", 60, ",0.00;-,0.00", grid::EditorTuru::Sayi}, {"oran1", "İSK1 %", 30, ",0.;-,0.", grid::EditorTuru::Sayi},
        {"oran2", "İSK2 %", 30, ",0.;-,0.", grid::EditorTuru::Sayi}, {"oran3", "İSK3 %", 30, ",0.;-,0.", grid::EditorTuru::Sayi},
        {"oran4", "İSK4 %", 30, ",0.;-,0.", grid::EditorTuru::Sayi}, {"oran5", "KMP %", 30, ",0.;-,0.", grid::EditorTuru::Sayi},
        {"netmaliyet", "NET MALİYET", 60, ",0.00 TL;-,0.00 TL", grid::EditorTuru::Sayi},
        {"kdvnetmaliyet", "KDV DAHİL NET MALİYET", 85, ",0.00 TL;-,0.00 TL", grid::EditorTuru::Sayi},
        {"sizin_fiat", "SATIŞ FİYATINIZ", 70, ",0.00 TL;-,0.00 TL", grid::EditorTuru::Sayi},
        {"raf_kodu", "Raf Kodu", 70, "", grid::EditorTuru::Metin},
    };
    QList<grid::GridKolonu> out;
    for (const K &k : liste) {
        // Each column's object name is the grid name followed by the column name, e.g.
        // "grdAramaViewstok_kodu".
        grid::GridKolonu g(QStringLiteral("grdAramaView") + QString::fromLatin1(k.alan), QString::fromUtf8(k.baslik),
                           QString::fromLatin1(k.alan), k.genislik);
        g.bicim = QString::fromLatin1(k.bicim);
        g.editor = k.editor;
        out << g;
    }
    // The indexes follow the table above: 1 is stok_kodu, which gets a count summary, and 37 is
    // kdvnetmaliyet. Inserting an entry above them shifts both.
    out[1].ozet = {grid::OzetTuru::Adet, {}, {}, {}};
    out[37].maliyetKolonu = true;
    return out;
}

struct Olcum {
    // Times are in milliseconds and memory in MB. veriMb stays -1 in the baseline, which has no
    // model memory figure.
    double ilkBoyamaMs = 0, ilkRss = 0, tamMs = 0, tamRss = 0, sonSatirMs = 0, tepeRss = 0, veriMb = -1;
    int satir = 0;
};

// Wall time of one call of f in milliseconds, with fractions.
template <typename F>
double sure(F &&f)
{
    QElapsedTimer t;
    t.start();
    f();
    return t.nsecsElapsed() / 1e6;
}

Olcum gridOlc(const QSqlDatabase &db, const QString &sql, int adet)
{
    Olcum o;
    grid::VeriGrid g(QStringLiteral("grdAramaView"));
    g.kolonlarEkle(aramaKolonlari());
    g.resize(1600, 900);
    // The window is shown and pending events are processed before the clock starts, so painting
    // the empty grid is not counted.
    g.show();
    QCoreApplication::processEvents();
    grid::SatirModeli *m = g.satirlar();
    QElapsedTimer t;
    t.start();
    m->ac(db, sql, {{QStringLiteral("ADET"), adet}});
    // repaint paints synchronously, so the first-paint time includes drawing whatever rows ac has
    // delivered so far.
    g.gorunum()->viewport()->repaint();
    o.ilkBoyamaMs = t.nsecsElapsed() / 1e6;
    o.ilkRss = mb("VmRSS:");
    QEventLoop dongu;
    QObject::connect(m, &grid::SatirModeli::yuklemeBitti, &dongu, &QEventLoop::quit);
    // The local loop waits for yuklemeBitti only while loading is still running. If loading has
    // already finished, exec would wait for a signal that has already been sent.
    if (m->yukleniyor())
        dongu.exec();
    o.tamMs = t.nsecsElapsed() / 1e6;
    o.tamRss = mb("VmRSS:");
    o.satir = g.model()->rowCount();
    o.sonSatirMs = sure([&] {
        g.gorunum()->scrollToBottom();
        g.gorunum()->viewport()->repaint();
    });
    // Model memory in MiB: bytes divided by 1048576.
    o.veriMb = m->bellek() / 1048576.0;
    o.tepeRss = mb("VmHWM:");
    return o;
}

Olcum tabanOlc(const QSqlDatabase &db, const QString &sql, int adet)
{
    Olcum o;
    QTableView v;
    QSqlQueryModel model;
    v.setModel(&model);
    // Rows have a fixed height of 22 pixels.
    v.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    v.verticalHeader()->setDefaultSectionSize(22);
    v.resize(1600, 900);
    v.show();
    QCoreApplication::processEvents();
    QElapsedTimer t;
    t.start();
    // The row count is the benchmark's own number; a plain statement, as the model runs it.
    QSqlQuery q(db);
    // The limit is put into the text before the model runs it as a plain statement, e.g. "limit
    // :ADET" becomes "limit 100000".
    q.exec(QString(sql).replace(QStringLiteral(":ADET"), QString::number(adet)));
    // setQuery reads only the first batch, so the first paint shows what that batch holds. The
    // loop below fetches the rest without the event loop.
    model.setQuery(std::move(q));
    v.viewport()->repaint();
    o.ilkBoyamaMs = t.nsecsElapsed() / 1e6;
    o.ilkRss = mb("VmRSS:");
    while (model.canFetchMore())
        model.fetchMore();
    o.tamMs = t.nsecsElapsed() / 1e6;
    o.tamRss = mb("VmRSS:");
    o.satir = model.rowCount();
    o.sonSatirMs = sure([&] {
        v.scrollToBottom();
        v.viewport()->repaint();
    });
    o.tepeRss = mb("VmHWM:");
    return o;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList a = app.arguments();
    const QString mod = a.value(a.indexOf(QStringLiteral("--mod")) + 1, QStringLiteral("grid"));
    // --satir gives the row limit, and main's exit code compares the loaded row count against it.
    const int adet = a.value(a.indexOf(QStringLiteral("--satir")) + 1, QStringLiteral("100000")).toInt();
    const auto env = QProcessEnvironment::systemEnvironment();

    db::BaglantiAyarlari ayar;
    ayar.host = env.value(QStringLiteral("PGC_SOCK"));
    ayar.port = env.value(QStringLiteral("PGC_PORT")).toInt();
    ayar.database = env.value(QStringLiteral("BENCH_DB"), QStringLiteral("bayi_bench_grid"));
    ayar.user = QStringLiteral("bayi_owner");
    ayar.password = env.value(QStringLiteral("PGC_OWNER_PASSWORD"));
    ayar.sslmode = QStringLiteral("disable");
    // bench_arama is named without a schema and is found through this search path.
    ayar.searchPath = QStringLiteral("public");
    ayar.statementTimeoutMs = 0;
    QSqlDatabase db = db::baglantiAc(QStringLiteral("bench"), ayar);

    const double baslangicRss = mb("VmRSS:");
    const QString sql = QStringLiteral("select %1 from bench_arama limit :ADET").arg(QLatin1String(kolonlar));
    const Olcum o = mod == QLatin1String("taban") ? tabanOlc(db, sql, adet) : gridOlc(db, sql, adet);
    std::printf("%s %d ilk_boyama_ms=%.1f tam_ms=%.1f son_satir_ms=%.1f bas_rss_mb=%.1f ilk_rss_mb=%.1f "
                "tam_rss_mb=%.1f tepe_rss_mb=%.1f veri_mb=%.1f satir=%d\n",
                qPrintable(mod), adet, o.ilkBoyamaMs, o.tamMs, o.sonSatirMs, baslangicRss, o.ilkRss, o.tamRss,
                o.tepeRss, o.veriMb, o.satir);
    // Exit code 1 whenever the loaded count differs from the asked count, e.g. when bench_arama
    // holds fewer rows than --satir.
    return o.satir == adet ? 0 : 1;
}
