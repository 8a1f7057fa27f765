// The search page with the company database: the filter lists and their cascades, "Bul" with
// the grid's rows, icons, hints and colours, the search log row, Enter on a row, the refusal
// without the search right, the history, a search for equivalents, and the search-log report.
#include "catalog/AramaAlani.h"
#include "catalog/AramaSonucGridi.h"
#include "catalog/AramaSorgulamaSayfasi.h"
#include "common/MesajKaydedici.h"
#include "common/TestVeritabani.h"
#include "common/db/SqlSorgu.h"
#include "common/grid/GridAltBilgi.h"
#include "config/TProperties.h"
#include "session/TProgramUser.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTableView>
#include <QtTest>

namespace {

// Item texts in combo order, blank items included, so a list comparison also checks the leading
// empty "no filter" entry.
QStringList ogeler(const QComboBox *c)
{
    QStringList l;
    for (int i = 0; i < c->count(); ++i)
        l << c->itemText(i);
    return l;
}

// Maps the short column names used by the tests to the grid's own column names.
QString kolon(const QString &kisa) { return AramaSonucGridi::kolonAdi(kisa); }

} // namespace

// A single AramaAlani is prepared in initTestCase and shared by every test, so each test inherits
// whatever state the previous one left. That is why the tests go through ara, which clears the
// criteria first, or call temizle themselves, and why they put back any settings they change.
class TstAramaAlani : public QObject {
    Q_OBJECT
    TestVeritabani *m_tdb = nullptr;
    // The logged-in customer connection that the search area itself uses.
    QSqlDatabase m_db;
    // Owner connection, used to read sirket.tb_arama directly, bypassing the client's rights.
    QSqlDatabase m_sahip;
    // Login id of m_db, which each log row's loginid must equal.
    qlonglong m_giris = 0;
    std::unique_ptr<TProperties> m_ayarlar;
    std::unique_ptr<TProgramUser> m_kullanici;
    std::unique_ptr<AramaAlani> m_alan;

    // Finds a child widget by object name; the tests dereference the result straight away, so a
    // renamed widget shows up as a crash rather than a failed check.
    template <typename T> T *bul(const QString &ad) { return m_alan->findChild<T *>(ad); }

    // Lists only the rows loaded so far, so while a result is still streaming it returns just the
    // first packet.
    QStringList gridKodlari() const
    {
        QStringList l;
        for (int r = 0; r < m_alan->sonucGridi()->satirlar()->satirSayisi(); ++r)
            l << m_alan->sonucGridi()->stokKodu(r);
        return l;
    }
    // Resolves the column index by name on every call, so the checks do not depend on the column
    // order that kolonDuzeniniUygula may apply.
    QModelIndex hucre(int satir, const QString &kisa) const
    {
        grid::GridModeli *m = m_alan->sonucGridi()->model();
        return m->index(satir, m->kolonIndeksi(kolon(kisa)));
    }
    // The newest search log row: KULLID|KISIT1|SONUC|AKTIFSURE|LOGINID, and the row count.
    QString sonLog(int *adet = nullptr)
    {
        // count(*) over () puts the total number of log rows on the single newest row, so one
        // query yields both that row and the count. The last field is "1" when the row's loginid
        // is m_giris and "0" otherwise, giving strings such as "A001|...|3|65|1".
        db::SqlSorgu q(m_sahip, QStringLiteral(
            "select kullid, kisit1, sonuc, aktifsure, loginid, count(*) over () as adet from sirket.tb_arama "
            "order by id desc limit 1"));
        q.ac();
        // The count is written only when a pointer is passed; the callers that just want the text
        // pass nothing.
        if (adet)
            *adet = q.tamsayi(QStringLiteral("adet"));
        return QStringList{q.metin(QStringLiteral("kullid")), q.metin(QStringLiteral("kisit1")),
                           q.metin(QStringLiteral("sonuc")), q.metin(QStringLiteral("aktifsure")),
                           QString::number(q.uzunTamsayi(QStringLiteral("loginid")) == m_giris)}
            .join(QLatin1Char('|'));
    }
    // Clears every criterion, sets the quick search text and the supplier's edit text, then
    // requires bul to succeed; leaving tedarikci empty clears the supplier field.
    void ara(const QString &metin, const QString &tedarikci = QString())
    {
        m_alan->temizle();
        bul<QLineEdit>(QStringLiteral("edtHizliArama"))->setText(metin);
        bul<QComboBox>(QStringLiteral("cmbMarka"))->setEditText(tedarikci);
        QVERIFY(m_alan->bul());
    }

private slots:
    void initTestCase()
    {
        // Test mode sends QStandardPaths to test locations, so settings saved here, such as column
        // widths, stay out of the user's real files.
        QStandardPaths::setTestModeEnabled(true);
        m_tdb = new TestVeritabani(QStringLiteral("arama_alani"));
        m_tdb->fixtureYukle(QStringLiteral("katalog.sql"));
        m_db = m_tdb->istemci(QStringLiteral("musteri"));
        m_sahip = m_tdb->sahip(QStringLiteral("arama_sahip"));
        // Logs in as type 0 with code and customer A001; the returned id is what sonLog compares
        // each log row's loginid against.
        m_giris = m_tdb->oturumAc(m_db, 0, QStringLiteral("A001"), QStringLiteral("A001"), QString());
        // The ini path does not exist, so TProperties runs on its own defaults; only IskKolon4 is
        // set, and bulVeLog expects it back as the Oran4 caption.
        m_ayarlar = std::make_unique<TProperties>(QStringLiteral("/olmayan/Ayarlar.ini"));
        m_ayarlar->IskKolon4 = QStringLiteral("SATIR İSK");
        m_kullanici = std::make_unique<TProgramUser>();
        m_kullanici->KullaniciTipi = 0;
        m_kullanici->KullaniciKodu = m_kullanici->CariKodu = QStringLiteral("A001");
        m_kullanici->Plasiyermi = QStringLiteral("H");
        m_kullanici->Aramayapsin = true;
        m_kullanici->TerninalNo = 1;
        m_alan = std::make_unique<AramaAlani>();
        AlanBaglami b;
        b.db = m_db;
        b.kullanici = m_kullanici.get();
        b.ayarlar = m_ayarlar.get();
        b.baglantiId = m_giris;
        // A fixed active time of 1:05:59 makes every log row's AKTIFSURE predictable; the expected
        // rows carry 65, which is that time counted in whole minutes.
        b.aktifSure = [] { return QTime(1, 5, 59); };
        // Captures the messages shown while it is alive; preparing the area must show none.
        MesajKaydedici mesajlar;
        m_alan->hazirla(b);
        QCOMPARE(mesajlar.metinler(), QStringList());
    }
    void cleanupTestCase()
    {
        // The widget is released first, then the connection handles are dropped before the named
        // connections are closed, and the database object is deleted last.
        m_alan.reset();
        m_db = m_sahip = QSqlDatabase();
        // Closes the connections opened as "musteri" and "arama_sahip" here and as "temsilci" in
        // aramaSorgulama.
        for (const char *ad : {"musteri", "arama_sahip", "temsilci"})
            db::baglantiKapat(QString::fromLatin1(ad));
        delete m_tdb;
    }

    void listelerVeZincirler()
    {
        // The supplier list opens with a blank item, the no-filter choice, and is otherwise sorted
        // by name.
        QCOMPARE(ogeler(bul<QComboBox>(QStringLiteral("cmbMarka"))),
                 (QStringList{"", "ANKA", "BOŞ MARKA", "EGE FREN", "ŞAHİN OTO"}));
        auto *arac = bul<QComboBox>(QStringLiteral("cmbAracMarka"));
        auto *model = bul<QComboBox>(QStringLiteral("cmbModel"));
        QCOMPARE(ogeler(arac), (QStringList{"", "FIAT", "RENAULT"}));
        // Choosing a vehicle make fills its models without selecting one, and going back to the
        // blank make empties the model list.
        arac->setCurrentText(QStringLiteral("RENAULT"));
        QCOMPARE(ogeler(model), (QStringList{"Clio", "Megane"}));
        QCOMPARE(model->currentIndex(), -1);
        arac->setCurrentIndex(0);
        QCOMPARE(model->count(), 0);

        auto *ana = bul<QComboBox>(QStringLiteral("cmbAna"));
        auto *alt1 = bul<QComboBox>(QStringLiteral("cmbAlt1"));
        QCOMPARE(ogeler(ana), (QStringList{"", "Aydınlatma", "Filtreler", "Fren Sistemi"}));
        QCOMPARE(ana->currentIndex(), -1);
        ana->setCurrentText(QStringLiteral("Fren Sistemi"));
        QCOMPARE(ogeler(alt1), (QStringList{"Balata", "Disk"}));
        // The item data holds the category code "1.102.", while the item text shows the category's
        // name.
        QCOMPARE(alt1->itemData(1).toString(), QStringLiteral("1.102."));
        QCOMPARE(alt1->currentIndex(), -1);
        ana->setCurrentIndex(0);   // the blank item leaves the sub-categories
        // The sub-categories loaded for "Fren Sistemi" remain after the blank item is chosen.
        QCOMPARE(alt1->count(), 2);
        QCOMPARE(ogeler(bul<QComboBox>(QStringLiteral("cmbAlt2"))), (QStringList{"Ağır Vasıta", "Binek", "Hafif Ticari"}));
        QCOMPARE(bul<QComboBox>(QStringLiteral("cmbDurum"))->count(), 9);
        // The standard variant hides the company fields.
        QVERIFY(bul<QCheckBox>(QStringLiteral("chkLDYedek"))->isHidden());
        QVERIFY(bul<QPushButton>(QStringLiteral("btnFirsat"))->isHidden());
        // temizle resets every criterion, the cascades included, so no criterion is left and the
        // sub-category list is empty.
        m_alan->temizle();
        QVERIFY(!m_alan->aramaKriteriVar());
        QCOMPARE(alt1->count(), 0);
    }

    // "Bul": rows, columns, icons, colours, footer, and the log row with its description.
    void bulVeLog()
    {
        MesajKaydedici mesajlar;
        // Applies A001's column layout before searching, so the visibility and caption checks
        // below see those defaults.
        m_alan->kolonDuzeniniUygula();
        ara(QStringLiteral("fren"), QStringLiteral("ANKA"));
        QCOMPARE(gridKodlari(), (QStringList{"FB-100", "FB-102", "FD-200"}));
        QCOMPARE(mesajlar.metinler(), QStringList());
        // The logged text is upper-cased, each criterion is written as "[label]->{value} ", and
        // then come 3 results, 65 minutes and the matching login.
        QCOMPARE(sonLog(), QStringLiteral("A001|[Hızlı Arama]->{FREN} [Tedarikçi]->{ANKA} |3|65|1"));

        AramaSonucGridi *g = m_alan->sonucGridi();
        // The column switches of A001's defaults.
        QVERIFY(g->kolonGorunurMu(kolon(QStringLiteral("StokKodu"))));
        QVERIFY(g->kolonGorunurMu(kolon(QStringLiteral("StokIcon"))));
        QVERIFY(!g->kolonGorunurMu(kolon(QStringLiteral("Bakiye"))));
        QVERIFY(!g->kolonGorunurMu(kolon(QStringLiteral("Aciklama"))));
        QCOMPARE(g->kolonBasligi(kolon(QStringLiteral("Oran4"))), QStringLiteral("SATIR İSK"));
        // The footer under the stock code column shows the row count.
        QCOMPARE(g->altBilgi()->metin(g->model()->kolonIndeksi(kolon(QStringLiteral("StokKodu")))), QStringLiteral("3"));

        QCOMPARE(hucre(0, QStringLiteral("StokAdi")).data().toString(), QStringLiteral("Fren Balatası Ön RENAULT Clio"));
        // Prices use Turkish formatting, with a dot between thousands and a comma before the
        // decimals.
        QCOMPARE(hucre(0, QStringLiteral("ListeFiat")).data().toString(), QStringLiteral("1.250,00"));
        for (const QString &k : {QStringLiteral("StokDurum"), QStringLiteral("StokIcon"), QStringLiteral("Muadil"),
                                 QStringLiteral("Kampanya"), QStringLiteral("StokNot"), QStringLiteral("Tamamlayici")})
            QVERIFY2(!hucre(0, k).data(Qt::DecorationRole).value<QIcon>().isNull(), qPrintable(k));
        // The second row has no campaign, so it has no campaign icon.
        QVERIFY(hucre(1, QStringLiteral("Kampanya")).data(Qt::DecorationRole).isNull());
        // Balances: 50 green; FB-102's second store is empty: red with white text.
        QCOMPARE(hucre(0, QStringLiteral("Bakiye")).data(Qt::BackgroundRole).value<QColor>(), QColor(121, 255, 121));
        QCOMPARE(hucre(1, QStringLiteral("Bakiye1")).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::white));

        // Hints: the table, a campaign, the product note read from the database.
        QCOMPARE(g->ipucu(0, kolon(QStringLiteral("StokDurum"))), QStringLiteral("Stok Var"));
        QCOMPARE(g->ipucu(0, kolon(QStringLiteral("Kampanya"))), QStringLiteral("Yüzde Kampanyası"));
        QCOMPARE(g->ipucu(0, kolon(QStringLiteral("StokNot"))), QStringLiteral("Montaj öncesi kontrol ediniz."));
        QCOMPARE(g->ipucu(0, kolon(QStringLiteral("StokIcon"))), QStringLiteral("Bu sene almış"));
        QCOMPARE(g->ipucu(2, kolon(QStringLiteral("StokIcon"))), QStringLiteral("Bu Sene ve geçen sene almış"));
        const QString fiyat = g->ipucu(0, kolon(QStringLiteral("ListeFiat")));
        QVERIFY2(fiyat.startsWith(QStringLiteral("İskonto : %30+10+5")) && fiyat.contains(QStringLiteral("\n\nNet Fiyat : ")),
                 qPrintable(fiyat));

        // Rows marked 2 take the company colour over the campaign colour (FB-100 is both).
        g->satirRenkleriAyarla(std::nullopt, QColor(1, 2, 3), std::nullopt);
        QCOMPARE(hucre(0, QStringLiteral("StokAdi")).data(Qt::BackgroundRole).value<QColor>(), QColor(1, 2, 3));
    }

    // A long result streams: the first rows come at once, the rest in the background; the log
    // gets the full count, also when the next search starts before the rest was read.
    void akis()
    {
        // A first search at the current packet size measures the full number of FREN rows.
        ara(QStringLiteral("FREN"));
        const int tumu = m_alan->sonucGridi()->satirlar()->satirSayisi();
        QVERIFY(tumu > 3);
        grid::SatirModeli *s = m_alan->sonucGridi()->satirlar();
        // With a packet size of 2, a new search shows two rows and keeps reading the rest in the
        // background.
        s->setPaketBoyutu(2);
        ara(QStringLiteral("FREN"));
        QVERIFY(s->yukleniyor());
        QCOMPARE(s->satirSayisi(), 2);
        // DISK starts while FREN is still loading, yet FREN's log row must hold the full count
        // tumu, so that count cannot come from the rows read so far.
        ara(QStringLiteral("DISK"));
        QCOMPARE(sonLog().section(QLatin1Char('|'), 1, 2),
                 QStringLiteral("[Hızlı Arama]->{FREN} |%1").arg(tumu));
        // Waits for the background read to finish before checking DISK's final log row and grid
        // rows.
        QTRY_VERIFY(!s->yukleniyor());
        QCOMPARE(sonLog().section(QLatin1Char('|'), 1, 2), QStringLiteral("[Hızlı Arama]->{DISK} |2"));
        QCOMPARE(gridKodlari(), (QStringList{"FD-200", "FD-201"}));
        // Sets the packet size back to 200 for the tests that follow, since the area is shared.
        s->setPaketBoyutu(200);
    }

    // A result cut at the row limit says so beside the row count, and the log holds the number
    // of products found; the next search that is not cut clears the note.
    void satirSiniri()
    {
        // With a limit of 500 the result is not cut, so the footer carries no note.
        m_tdb->sqlCalistir(QStringLiteral("update sirket.tb_ayarlar set arama_satir_limiti = 500"));
        ara(QStringLiteral("FREN"));
        const int tumu = m_alan->sonucGridi()->satirlar()->satirSayisi();
        QVERIFY(tumu > 2);
        grid::GridAltBilgi *alt = m_alan->sonucGridi()->altBilgi();
        QCOMPARE(alt->notMetni(), QString());

        // Half of the count, rounded up: 5 rows give 3 and 4 give 2, so for any count above 1 the
        // result really is cut.
        const int yarim = (tumu + 1) / 2;
        m_tdb->sqlCalistir(QStringLiteral("update sirket.tb_ayarlar set arama_satir_limiti = %1").arg(yarim));
        MesajKaydedici mesajlar;
        ara(QStringLiteral("FREN"));
        QTRY_VERIFY(!m_alan->sonucGridi()->satirlar()->yukleniyor());
        // The limit is put back as soon as loading finishes and before any check, so a failing
        // check cannot leave the lowered limit in place for later tests.
        m_tdb->sqlCalistir(QStringLiteral("update sirket.tb_ayarlar set arama_satir_limiti = 500"));
        QCOMPARE(m_alan->sonucGridi()->satirlar()->satirSayisi(), yarim);
        QCOMPARE(alt->notMetni(),
                 QStringLiteral("%1 ürünün ilk %2 tanesi gösteriliyor, aramayı daraltın").arg(tumu).arg(yarim));
        // The log holds the number of products found, tumu, and not the number of rows shown.
        QCOMPARE(sonLog().section(QLatin1Char('|'), 1, 2), QStringLiteral("[Hızlı Arama]->{FREN} |%1").arg(tumu));
        QCOMPARE(mesajlar.metinler(), QStringList());

        // The same search under the restored limit is no longer cut, so the note disappears.
        ara(QStringLiteral("FREN"));
        QTRY_VERIFY(!m_alan->sonucGridi()->satirlar()->yukleniyor());
        QCOMPARE(alt->notMetni(), QString());
        QCOMPARE(sonLog().section(QLatin1Char('|'), 2, 2), QString::number(tumu));
    }

    // After an add the status line says what went in and the row's basket mark shows it;
    // the search is read again without a log row and the current product stays current.
    void eklemeSonrasi()
    {
        ara(QStringLiteral("fren"), QStringLiteral("ANKA"));
        int loglar = 0;
        sonLog(&loglar);
        AramaSonucGridi *g = m_alan->sonucGridi();
        // The tests take a '3' in the STOKICON field as the row's in-basket mark.
        const int sutun = g->satirlar()->alanIndeksi(QStringLiteral("STOKICON"));
        int satir = -1;
        for (int i = 0; i < g->satirlar()->satirSayisi(); ++i)
            if (g->stokKodu(i) == QLatin1String("FB-102"))
                satir = i;
        QVERIFY(satir >= 0);
        QVERIFY(!g->satirlar()->metin(satir, sutun).contains(QLatin1Char('3')));
        // The basket row is written straight into the table and removed right after urunEklendi,
        // so the fixture is unchanged for later tests; the mark checked below must therefore
        // already have been read during urunEklendi.
        m_tdb->sqlCalistir(QStringLiteral(
            "insert into sirket.tb_sepet (cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, terminal_no, cep_isk, "
            "kayit_id, sp_not, ozelfiyat) values ('A001', 'FB-102', 4, 'H', '', 1, 0, 'A001', '', 0)"));
        m_alan->urunEklendi(QStringLiteral("FB-102"), QStringLiteral("FB-102 sepette: 4 ADET."));
        m_tdb->sqlCalistir(QStringLiteral("delete from sirket.tb_sepet where stok_kodu = 'FB-102'"));
        QVERIFY(m_alan->durumEtiketi()->isVisibleTo(m_alan.get()));
        QCOMPARE(m_alan->durumEtiketi()->text(), QStringLiteral("FB-102 sepette: 4 ADET."));
        QVERIFY(g->satirlar()->metin(satir, sutun).contains(QLatin1Char('3')));
        // After the reread, the row that was current before is still current.
        QCOMPARE(g->stokKodu(g->gecerliSatir()), QStringLiteral("FB-102"));
        int sonra = 0;
        sonLog(&sonra);
        // An unchanged log count shows that the reread writes no log row.
        QCOMPARE(sonra, loglar);
        // The next search clears the status line.
        ara(QStringLiteral("fren"));
        QVERIFY(!m_alan->durumEtiketi()->isVisibleTo(m_alan.get()));
    }

    // Starting widths show the captions and a full amount; a user's own widths come back for
    // that user.
    void genislikler()
    {
        AramaSonucGridi *g = m_alan->sonucGridi();
        QTableView *t = g->gorunum();
        // Captions are measured in a bold copy of the header font, so the width check holds even
        // when the header draws them bold.
        QFont kalin = t->horizontalHeader()->font();
        kalin.setBold(true);
        for (const QString &k : {QStringLiteral("ListeFiat"), QStringLiteral("KdvNetMaliyet"), QStringLiteral("StokIcon"),
                                 QStringLiteral("MinSiparisAdet")}) {
            const int i = g->model()->kolonIndeksi(kolon(k));
            QVERIFY2(t->columnWidth(i) >= QFontMetrics(kalin).horizontalAdvance(g->kolonBasligi(kolon(k))), qPrintable(k));
        }
        const int liste = g->model()->kolonIndeksi(kolon(QStringLiteral("ListeFiat")));
        // An amount like 12.345,67 must fit in the list price column at its starting width.
        QVERIFY(t->columnWidth(liste) >= t->fontMetrics().horizontalAdvance(QStringLiteral("12.345,67")));

        // Stores an arbitrary width; a fresh area prepared from the same context must load it back
        // after kolonDuzeniniUygula.
        t->setColumnWidth(liste, 171);
        m_alan->kolonGenislikleriniKaydet();
        AramaAlani ayni;
        ayni.hazirla(m_alan->baglam());
        ayni.kolonDuzeniniUygula();
        QCOMPARE(ayni.sonucGridi()->gorunum()->columnWidth(liste), 171);
        TProgramUser baska;
        baska.KullaniciTipi = 0;
        // Another login of the same customer's configuration.
        baska.KullaniciKodu = QStringLiteral("A002");
        baska.CariKodu = QStringLiteral("A001");
        baska.Plasiyermi = QStringLiteral("H");
        AlanBaglami b = m_alan->baglam();
        b.kullanici = &baska;
        AramaAlani baskasi;
        baskasi.hazirla(b);
        baskasi.kolonDuzeniniUygula();
        QVERIFY(baskasi.sonucGridi()->gorunum()->columnWidth(liste) > 0);
        QVERIFY(baskasi.sonucGridi()->gorunum()->columnWidth(liste) != 171);
    }

    // A hint whose lookup fails stays empty and the failure is logged.
    void ipucuHatasi()
    {
        ara(QStringLiteral("fren"), QStringLiteral("ANKA"));
        AramaSonucGridi *g = m_alan->sonucGridi();
        // Revoking execute makes the note lookup fail. The grant is restored before any check, and
        // ignoreMessage expects the warning that the failure writes.
        m_tdb->sqlCalistir(QStringLiteral("revoke execute on function sirket.ap_getstokbilgi(text) from bayi_client"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^İpucu okunamadı: .+")));
        const QString ipucu = g->ipucu(0, kolon(QStringLiteral("StokNot")));
        m_tdb->sqlCalistir(QStringLiteral("grant execute on function sirket.ap_getstokbilgi(text) to bayi_client"));
        QCOMPARE(ipucu, QString());
        // After the grant the same hint reads correctly, so the failure was not kept as an empty
        // hint.
        QCOMPARE(g->ipucu(0, kolon(QStringLiteral("StokNot"))), QStringLiteral("Montaj öncesi kontrol ediniz."));
    }

    // Showing the search page runs the program-open check.
    void programAcikDenetimi()
    {
        int denetim = 0;
        AlanBaglami b = m_alan->baglam();
        // Counts the checks: two hide and show pairs give 2, so the check runs once on each show.
        b.programAcik = [&] {
            ++denetim;
            return true;
        };
        m_alan->hazirla(b);
        m_alan->hide();
        m_alan->show();
        m_alan->hide();
        m_alan->show();
        QCOMPARE(denetim, 2);
        m_alan->hide();
        // Prepares the area again without the check, so later tests never call a lambda that
        // refers to denetim, a local that ends with this function.
        b.programAcik = nullptr;
        m_alan->hazirla(b);
    }

    // Enter on a row asks to add its product; Enter in the quick search searches.
    void enter()
    {
        ara(QStringLiteral("fren"), QStringLiteral("ANKA"));
        QSignalSpy ekle(m_alan.get(), &AramaAlani::urunEkleIstendi);
        QTableView *t = m_alan->sonucGridi()->gorunum();
        // Row 1 is FB-102, in the order that bulVeLog established.
        t->setCurrentIndex(hucre(1, QStringLiteral("StokAdi")));
        QTest::keyClick(t, Qt::Key_Return);
        QCOMPARE(ekle.count(), 1);
        QCOMPARE(ekle.at(0).at(0).toString(), QStringLiteral("FB-102"));

        int once = 0, sonra = 0;
        sonLog(&once);
        m_alan->temizle();
        auto *hizli = bul<QLineEdit>(QStringLiteral("edtHizliArama"));
        QTest::keyClicks(hizli, QStringLiteral("filtre"));
        // Typed text is upper-cased by Turkish rules, so the i of "filtre" becomes a dotted İ.
        QCOMPARE(hizli->text(), QStringLiteral("FİLTRE"));
        QTest::keyClick(hizli, Qt::Key_Return);
        sonLog(&sonra);
        // Enter in the quick search ran exactly one search, which adds one log row, and it did not
        // request an add.
        QCOMPARE(sonra, once + 1);
        QCOMPARE(gridKodlari(), QStringList{"FL-300"});
        QCOMPARE(ekle.count(), 1);
        // Nothing found: the message from its parts, and the search is still logged.
        MesajKaydedici mesajlar;
        m_alan->temizle();
        hizli->setText(QStringLiteral("YOKBOYLE"));
        bul<QCheckBox>(QStringLiteral("chkKmp"))->setChecked(true);
        QVERIFY(m_alan->bul());
        // The "not found" message is assembled from its parts, with their spacing exactly as
        // shown.
        QCOMPARE(mesajlar.metinler(), QStringList{QStringLiteral(" Kampanyalı  YOKBOYLE aramalı  ürün bulunamadı.. ")});
        // The checked campaign box is logged as {x}, alongside 0 results.
        QCOMPARE(sonLog(), QStringLiteral("A001|[Hızlı Arama]->{YOKBOYLE} [Kampanya]->{x} |0|65|1"));
        // Enter on an empty grid requests nothing.
        QTest::keyClick(t, Qt::Key_Return);
        QCOMPARE(ekle.count(), 1);
    }

    // Without the right, or without a criterion: the message, no search, no log row.
    void reddedilir_data()
    {
        QTest::addColumn<bool>("yetki");
        QTest::addColumn<bool>("kriter");
        QTest::addColumn<QString>("mesaj");
        QTest::newRow("customer without the search right") << false << true << "Arama yapma yetkiniz bulunmamaktadır";
        QTest::newRow("no criterion") << true << false << "En az bir kriter seçmelisiniz...";
    }
    void reddedilir()
    {
        QFETCH(bool, yetki);
        QFETCH(bool, kriter);
        QFETCH(QString, mesaj);
        ara(QStringLiteral("FREN"));
        const QStringList onceki = gridKodlari();
        int once = 0, sonra = 0;
        sonLog(&once);
        // For the missing-criterion case, the FREN criteria are cleared; the missing-right case
        // keeps them.
        if (!kriter)
            m_alan->temizle();
        m_kullanici->Aramayapsin = yetki;
        MesajKaydedici mesajlar;
        QVERIFY(!m_alan->bul());
        // The right is restored right after the refused search, before any check can return early.
        m_kullanici->Aramayapsin = true;
        QCOMPARE(mesajlar.metinler(), QStringList{mesaj});
        // A refusal is shown as a warning message, mtDikkat.
        QCOMPARE(mesajlar.sonTur(), int(mtDikkat));
        sonLog(&sonra);
        QCOMPARE(sonra, once);
        // After a refusal the Bul button is still enabled, and with a criterion present the
        // earlier rows stay in the grid.
        QVERIFY(bul<QPushButton>(QStringLiteral("btnBul"))->isEnabled());
        if (kriter)
            QCOMPARE(gridKodlari(), onceki);
    }

    // "<" brings the searches back newest first; a search for equivalents is logged but not
    // remembered, and its hidden field is emptied again.
    void gecmisVeMuadil()
    {
        ara(QStringLiteral("DISK"));
        auto *arac = bul<QComboBox>(QStringLiteral("cmbAracMarka"));
        auto *model = bul<QComboBox>(QStringLiteral("cmbModel"));
        m_alan->temizle();
        arac->setCurrentText(QStringLiteral("RENAULT"));
        model->setCurrentText(QStringLiteral("Megane"));
        bul<QComboBox>(QStringLiteral("cmbDurum"))->setCurrentIndex(1);
        QVERIFY(m_alan->bul());
        QCOMPARE(gridKodlari(), QStringList{});   // Megane products are not in stock

        // Only the equivalents field is filled; ara fills the area from these values and runs the
        // search.
        AramaAlani::Doldurma d;
        d.muadil = QStringLiteral("7");
        QVERIFY(m_alan->ara(d));
        QCOMPARE(gridKodlari(), (QStringList{"FB-100", "FB-101", "FB-102"}));
        QVERIFY(bul<QLineEdit>(QStringLiteral("edtMuadil"))->text().isEmpty());
        QCOMPARE(sonLog(), QStringLiteral("A001|[Muadil]->{7} |3|65|1"));

        // Going back skips the equivalents search, so the first step restores the Megane search
        // and the second restores DISK.
        m_alan->onceki();
        QCOMPARE(arac->currentText(), QStringLiteral("RENAULT"));
        QCOMPARE(model->currentText(), QStringLiteral("Megane"));
        QCOMPARE(bul<QComboBox>(QStringLiteral("cmbDurum"))->currentIndex(), 1);
        QVERIFY(bul<QLineEdit>(QStringLiteral("edtHizliArama"))->text().isEmpty());
        m_alan->onceki();
        QCOMPARE(bul<QLineEdit>(QStringLiteral("edtHizliArama"))->text(), QStringLiteral("DISK"));
        QCOMPARE(arac->currentText(), QString());
        // The DISK search had no vehicle make, so the model list is empty once more.
        QCOMPARE(model->count(), 0);
    }

    // The menu: the items this version answers are enabled (the order balances are not yet).
    void menu()
    {
        QMenu *m = m_alan->sonucGridi()->menu();
        QVERIFY(m);
        QStringList etkin;
        for (QAction *a : m->actions()) {
            a->setVisible(true);   // as the role rules may show them
            if (a->isEnabled())
                etkin << a->objectName();
        }
        // The expected names follow the order of the menu's actions.
        QCOMPARE(etkin, (QStringList{"mnTakipListesineEkle", "mnAlanAyarlari", "mnResimGoster", "mnMuadilGoster",
                                     "mnTamamlayiciGoster", "mnAramaExcel", "mnCariStokHareket", "mnStokHareket",
                                     "mnStokKoduKopyala", "mnUrunSepetMusteri"}));
    }

    // The representative's report reads the searches of his customers.
    void aramaSorgulama()
    {
        QSqlDatabase c = m_tdb->istemci(QStringLiteral("temsilci"));
        // Logs in as a representative, type 1, with code P01.
        m_tdb->oturumAc(c, 1, QStringLiteral("P01"), QString(), QStringLiteral("P01"));
        TProgramUser u;
        u.KullaniciTipi = 1;
        u.Plasiyermi = QStringLiteral("E");
        u.CariPlasiyerKodu = QStringLiteral("P01");
        AlanBaglami b;
        b.db = c;
        b.kullanici = &u;
        AramaSorgulamaSayfasi sayfa;
        sayfa.hazirla(b);
        // The log's times are the server's local ones (its day may already be tomorrow here).
        db::SqlSorgu gun(m_sahip, QStringLiteral("select current_date as gun"));
        gun.ac();
        const QDate bugun = gun.deger(QStringLiteral("gun")).toDate();
        // A single-day range covering the server's today.
        sayfa.tarihleriAyarla(bugun, bugun);
        QVERIFY(sayfa.getir());
        int adet = 0;
        sonLog(&adet);
        grid::VeriGrid *g = sayfa.grid();
        // The expected count is every row of tb_arama, so all the searches logged in this run must
        // fall on the server's today and be visible to P01.
        QCOMPARE(g->satirlar()->satirSayisi(), adet);
        QCOMPARE(g->model()->index(0, 0).data().toString(), QStringLiteral("A001"));
        QCOMPARE(g->model()->index(0, 1).data().toString(), QStringLiteral("Anadolu Oto"));
        QCOMPARE(g->altBilgi()->metin(0), QString::number(adet));
        // A range that ends yesterday finds none of this run's searches.
        sayfa.tarihleriAyarla(bugun.addDays(-3), bugun.addDays(-1));
        QVERIFY(sayfa.getir());
        QCOMPARE(g->satirlar()->satirSayisi(), 0);
        QCOMPARE(sayfa.menu()->actions().first()->text(), QStringLiteral("Excel'e Aktar"));
    }
};

QTEST_MAIN(TstAramaAlani)
#include "tst_arama_alani.moc"
