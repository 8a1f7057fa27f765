// Streaming a large result into the grid, sorting by the database, and what happens when
// the connection is used while a stream is open.
#include "common/TestVeritabani.h"
#include "common/db/DbError.h"
#include "common/db/SqlSorgu.h"
#include "common/grid/VeriGrid.h"

#include <QElapsedTimer>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTableView>
#include <QtTest>

using namespace grid;

namespace {

const QString buyukSorgu = QStringLiteral(
    "select g as no, 'STK-' || lpad(g::text, 7, '0') as stok_kodu, (g * 1.25)::numeric(18,2) as tutar, "
    "case when g % 3 = 0 then null else (g % 7) end as renk, date '2024-01-01' + (g % 365) as tarih "
    "from generate_series(1, :ADET) g");

QString tekDeger(const QSqlDatabase &db, const QString &sql)
{
    db::SqlSorgu q(db, sql);
    q.ac();
    return q.deger(0).toString();
}

} // namespace

class TstGridAkis : public QObject {
    Q_OBJECT
    TestVeritabani *m_tdb = nullptr;
    QSqlDatabase m_db;

private slots:
    void initTestCase()
    {
        m_tdb = new TestVeritabani(QStringLiteral("grid_akis"));
        m_db = m_tdb->sahip(QStringLiteral("akis"));
    }
    void cleanupTestCase()
    {
        m_db = QSqlDatabase();
        delete m_tdb;
    }

    // The first batch comes at once; the view asks for more batch by batch.
    void paketPaketOkur()
    {
        SatirModeli m;
        m.setPaketBoyutu(1000);
        m.setArkaPlandaTamamla(false);
        m.setZamanAsimi(120000);
        m.ac(m_db, buyukSorgu, {{QStringLiteral("ADET"), 200000}});
        QCOMPARE(m.rowCount(), 1000);
        QVERIFY(m.canFetchMore());
        QVERIFY(m.yukleniyor());
        m.fetchMore();
        QCOMPARE(m.rowCount(), 2000);
        m.tamaminiYukle();
        QCOMPARE(m.rowCount(), 200000);
        QVERIFY(!m.canFetchMore());
        QVERIFY(!m.eksikKaldi());
        const int kod = m.alanIndeksi(QStringLiteral("STOK_KODU"));
        const int tutar = m.alanIndeksi(QStringLiteral("tutar"));
        QCOMPARE(m.metin(199999, kod), QStringLiteral("STK-0200000"));
        QCOMPARE(m.deger(199999, tutar).toString(), QStringLiteral("250000.00"));
        QVERIFY(m.bos(2, m.alanIndeksi(QStringLiteral("renk"))));
        QCOMPARE(m.deger(0, m.alanIndeksi(QStringLiteral("tarih"))).toDate(), QDate(2024, 1, 2));
        // The connection is free again.
        QCOMPARE(tekDeger(m_db, QStringLiteral("select 41 + 1")), QStringLiteral("42"));
    }

    // Left alone, the rest arrives in the background in several slices while the grid is
    // already showing rows.
    void arkaPlandaTamamlanir()
    {
        VeriGrid g(QStringLiteral("grdAkis"));
        GridKolonu tutar{QStringLiteral("grdAkisTutar"), QStringLiteral("Tutar"), QStringLiteral("tutar"), 80};
        tutar.editor = EditorTuru::Para;
        tutar.ozet = {OzetTuru::Toplam, {}, {}, QStringLiteral("Toplam")};
        g.kolonEkle({QStringLiteral("grdAkisKod"), QStringLiteral("Kod"), QStringLiteral("stok_kodu"), 100});
        g.kolonEkle(tutar);
        g.resize(400, 300);
        g.show();
        SatirModeli *m = g.satirlar();
        m->setPaketBoyutu(500);
        m->setZamanAsimi(120000);
        QSignalSpy eklenen(g.model(), &QAbstractItemModel::rowsInserted);
        QSignalSpy biten(m, &SatirModeli::yuklemeBitti);
        m->ac(m_db, buyukSorgu, {{QStringLiteral("ADET"), 300000}});
        QCOMPARE(g.model()->rowCount(), 500);
        QTRY_VERIFY_WITH_TIMEOUT(!m->yukleniyor(), 60000);
        QCOMPARE(biten.count(), 1);
        QCOMPARE(g.model()->rowCount(), 300000);
        QVERIFY2(eklenen.count() >= 2, "the first batch, then the rest");
        // 1.25 × (1 + ... + 300000), exactly.
        QCOMPARE(g.model()->ozetMetni(1), QStringLiteral("Toplam: 56.250.187.500,00"));
        QCOMPARE(g.gorunum()->verticalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
    }

    // Another statement on the connection cuts an open stream; the model says so instead of
    // pretending the list ended. Handing the connection over first keeps every row.
    void kesilenAkisBildirilir()
    {
        SatirModeli m;
        m.setPaketBoyutu(100);
        m.setArkaPlandaTamamla(false);
        QSignalSpy kesildi(&m, &SatirModeli::yuklemeKesildi);
        m.ac(m_db, buyukSorgu, {{QStringLiteral("ADET"), 50000}});
        QCOMPARE(tekDeger(m_db, QStringLiteral("select 'araya giren'")), QStringLiteral("araya giren"));
        m.fetchMore();
        QVERIFY(m.eksikKaldi());
        QCOMPARE(kesildi.count(), 1);
        QVERIFY(!m.canFetchMore());
        QVERIFY(m.rowCount() < 50000);

        SatirModeli tam;
        tam.setPaketBoyutu(100);
        tam.setArkaPlandaTamamla(false);
        tam.ac(m_db, buyukSorgu, {{QStringLiteral("ADET"), 50000}});
        SatirModeli::baglantiyiSerbestBirak(m_db);
        QCOMPARE(tekDeger(m_db, QStringLiteral("select 'araya giren'")), QStringLiteral("araya giren"));
        QCOMPARE(tam.rowCount(), 50000);
        QVERIFY(!tam.eksikKaldi());
    }

    // Stopping a long stream cancels it on the server: quick, rows kept, connection usable.
    void durdurmaSunucudaIptalEder()
    {
        SatirModeli m;
        m.setPaketBoyutu(1000);
        m.setArkaPlandaTamamla(false);
        m.setZamanAsimi(120000);
        // About twenty seconds of rows when read to the end.
        m.ac(m_db, QStringLiteral("select g as no from generate_series(1, :ADET) g, lateral (select pg_sleep(0.0002)) s"),
             {{QStringLiteral("ADET"), 100000}});
        QElapsedTimer t;
        t.start();
        m.durdur();
        QVERIFY2(t.elapsed() < 3000, "the rest of the rows is not waited for");
        QCOMPARE(m.rowCount(), 1000);
        QVERIFY(m.eksikKaldi());
        QCOMPARE(tekDeger(m_db, QStringLiteral("select 'hazır'")), QStringLiteral("hazır"));
    }

    // The per-stream time-out applies while reading and the connection's comes back after.
    void zamanAsimiGeriGelir()
    {
        const QString once = tekDeger(m_db, QStringLiteral("select current_setting('statement_timeout')"));
        SatirModeli m;
        m.setZamanAsimi(90000);
        m.setArkaPlandaTamamla(false);
        m.setPaketBoyutu(10);
        m.ac(m_db, buyukSorgu, {{QStringLiteral("ADET"), 100}});
        m.tamaminiYukle();
        QCOMPARE(m.rowCount(), 100);
        QCOMPARE(tekDeger(m_db, QStringLiteral("select current_setting('statement_timeout')")), once);
    }

    // Sorting runs the statement again with ORDER BY on a column of the result; anything else
    // is refused.
    void veritabanindaSiralar()
    {
        VeriGrid g(QStringLiteral("grdSira"));
        g.kolonEkle({QStringLiteral("grdSiraNo"), QStringLiteral("No"), QStringLiteral("no"), 60});
        g.kolonEkle({QStringLiteral("grdSiraKod"), QStringLiteral("Kod"), QStringLiteral("STOK_KODU"), 100});
        SatirModeli *m = g.satirlar();
        m->ac(m_db, buyukSorgu, {{QStringLiteral("ADET"), 20}});
        QTRY_VERIFY(!m->yukleniyor());
        g.gorunum()->horizontalHeader()->sectionClicked(1);
        g.gorunum()->horizontalHeader()->sectionClicked(1);   // descending
        QTRY_VERIFY(!m->yukleniyor());
        QCOMPARE(g.model()->index(0, 1).data().toString(), QStringLiteral("STK-0000020"));
        QCOMPARE(m->siraYonu(), Qt::DescendingOrder);
        QVERIFY(!m->sirala(QStringLiteral("no; drop table public.bayi_goc"), Qt::AscendingOrder));
        QVERIFY(!m->sirala(QStringLiteral("1"), Qt::AscendingOrder));
        QCOMPARE(g.model()->index(0, 1).data().toString(), QStringLiteral("STK-0000020"));
        QCOMPARE(tekDeger(m_db, QStringLiteral("select count(*) from public.bayi_goc")).toInt() > 0, true);
        QVERIFY(m->sirala(QStringLiteral("no"), Qt::AscendingOrder));
        QTRY_VERIFY(!m->yukleniyor());
        QCOMPARE(g.model()->index(0, 0).data().toString(), QStringLiteral("1"));
    }

    // Values reach the statement through the driver's quoting: text with quotes, backslashes
    // and statement syntax stays text; placeholders inside literals are left alone.
    void degerlerGuvenleYerlesir()
    {
        const QString zor = QStringLiteral("O'Brien \\ \"x\" ; drop table public.bayi_goc; -- :ADET ::int Şğ");
        SatirModeli m;
        m.ac(m_db, QStringLiteral("select :METIN::text as metin, :ADET::int + 1 as sayi, :YOK::text as yok, "
                                  ":TARIH::date as tarih, ':ADET' as sabit"),
             {{QStringLiteral("metin"), zor}, {QStringLiteral("ADET"), 41}, {QStringLiteral("TARIH"), QDate(2024, 2, 29)}});
        QCOMPARE(m.rowCount(), 1);
        QCOMPARE(m.metin(0, m.alanIndeksi(QStringLiteral("metin"))), zor);
        QCOMPARE(m.sayi(0, m.alanIndeksi(QStringLiteral("sayi"))), 42.0);
        QVERIFY(m.bos(0, m.alanIndeksi(QStringLiteral("yok"))));
        QCOMPARE(m.deger(0, m.alanIndeksi(QStringLiteral("tarih"))).toDate(), QDate(2024, 2, 29));
        QCOMPARE(m.metin(0, m.alanIndeksi(QStringLiteral("sabit"))), QStringLiteral(":ADET"));
        QVERIFY(tekDeger(m_db, QStringLiteral("select count(*) from public.bayi_goc")).toInt() > 0);
    }

    void hataliSorguAtilir()
    {
        SatirModeli m;
        QVERIFY_THROWS_EXCEPTION(db::DbError, m.ac(m_db, QStringLiteral("select * from yok_boyle_tablo")));
        QCOMPARE(m.rowCount(), 0);
        QVERIFY(!m.yukleniyor());
        m.ac(m_db, QStringLiteral("select 1 as bir"));
        QTRY_VERIFY(!m.yukleniyor());
        QCOMPARE(m.rowCount(), 1);
    }
};

QTEST_MAIN(TstGridAkis)
#include "tst_grid_akis.moc"
