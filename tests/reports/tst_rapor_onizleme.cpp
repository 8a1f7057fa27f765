// The preview window offscreen: layout in slices with progress and cancel, page navigation
// and zoom change what is shown, print / save as PDF / export through the file and printer
// hooks, replacing a file only when confirmed, errors told in Turkish.
#include "../common/MesajKaydedici.h"
#include "../common/XlsxOkuyucu.h"
#include "RaporTestYardimci.h"
#include "config/ModalYardimci.h"
#include "reports/RaporBelgesi.h"
#include "reports/TfrmRaporOnizleme.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

using namespace rapor;
using namespace rapor_test;

namespace {

// Builds a preview window over the statement template (the one from ekstreSablonu(true) unless
// another is passed) with `satir` generated rows and the standard variables; the unique_ptr
// deletes the window when the test function returns.
std::unique_ptr<TfrmRaporOnizleme> pencere(int satir, RaporSablonu s = ekstreSablonu(true))
{
    return std::make_unique<TfrmRaporOnizleme>(s, ekstreSatirlari(satir), ekstreDegiskenleri());
}

// Finds a toolbar action by its exact visible text, Turkish letters included, in the window's
// first toolbar; the window must have a toolbar.
QAction *eylem(QWidget &w, const QString &metin)
{
    for (QAction *a : w.findChild<QToolBar *>()->actions())
        if (a->text() == metin)
            return a;
    // No action carries that text; the callers here use the result directly, so each label they
    // pass must exist.
    return nullptr;
}

// What the page area shows right now.
QImage gorunen(TfrmRaporOnizleme &w)
{
    // The scroll area's content widget is the page area, so comparing two grabs tells whether the
    // shown page or its size changed.
    return w.findChild<QScrollArea *>()->widget()->grab().toImage();
}

} // namespace

// Each test builds its own window; only the temporary folder, the file chooser answer and the ask
// counter are shared between them.
class TstRaporOnizleme : public QObject {
    Q_OBJECT
    QTemporaryDir m_dizin;
    // The name the installed file chooser returns; an empty name acts as a cancelled dialog, after
    // which pdfKaydet returns false.
    QString m_secilecek;
    // How many times the file chooser hook was called since the last init().
    int m_soruldu = 0;

private slots:
    // QtTest runs init() before every test function, so each test starts with a zero counter and a
    // freshly installed hook.
    void init()
    {
        m_soruldu = 0;
        // The hook is installed through a static setter, so it stays in force for every window
        // that asks for a file until it is replaced; the parent, title, folder and filter
        // arguments are ignored.
        TfrmRaporOnizleme::dosyaSeciciKur([this](QWidget *, const QString &, const QString &, const QString &) {
            ++m_soruldu;
            return m_secilecek;
        });
    }

    void gezinmeVeYakinlastirma()
    {
        auto w = pencere(300);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        // Layout runs in slices on the event loop, so the test polls hazir() with QTRY_VERIFY,
        // which keeps processing events until it is true or times out.
        QTRY_VERIFY(w->hazir());
        // 48 + 4 × 52 rows on five pages, 44 and the summary on the sixth.
        QCOMPARE(w->sayfaSayisi(), 6);
        QCOMPARE(w->gecerliSayfa(), 0);
        // Until layout finishes the label carries a trailing "…" instead of the final total, as
        // ilerlemeVeVazgec checks.
        QCOMPARE(w->sayfaEtiketi(), QStringLiteral("/ 6"));
        QVERIFY(!w->findChild<QProgressBar *>()->isVisible());
        // On the first page the first and previous actions are disabled.
        QVERIFY(!eylem(*w, QStringLiteral("İlk Sayfa"))->isEnabled());
        QVERIFY(!eylem(*w, QStringLiteral("Önceki Sayfa"))->isEnabled());

        const QImage sayfa1 = gorunen(*w);
        // The page is drawn: the sheet's white and the text's dark.
        QVERIFY(sayfa1.pixelColor(sayfa1.width() / 2, 30) == Qt::white || sayfa1.pixelColor(60, 60) == Qt::white);
        // Samples every second pixel in both directions and counts those darker than grey level
        // 100; more than 1000 of them means text was actually drawn.
        int koyu = 0;
        for (int y = 0; y < sayfa1.height(); y += 2)
            for (int x = 0; x < sayfa1.width(); x += 2)
                koyu += qGray(sayfa1.pixel(x, y)) < 100;
        QVERIFY2(koyu > 1000, qPrintable(QString::number(koyu)));
        // Setting RAPOR_ORNEK_DIZINI saves a screenshot of the whole window there for looking at
        // by hand.
        if (qEnvironmentVariableIsSet("RAPOR_ORNEK_DIZINI"))
            w->grab().save(qEnvironmentVariable("RAPOR_ORNEK_DIZINI") + QStringLiteral("/onizleme.png"));
        eylem(*w, QStringLiteral("Sonraki Sayfa"))->trigger();
        QCOMPARE(w->gecerliSayfa(), 1);
        // The spin box is one-based while gecerliSayfa() is zero-based: index 1 shows as 2.
        QCOMPARE(w->findChild<QSpinBox *>()->value(), 2);
        const QImage sayfa2 = gorunen(*w);
        QVERIFY(sayfa1 != sayfa2);
        eylem(*w, QStringLiteral("Son Sayfa"))->trigger();
        QCOMPARE(w->gecerliSayfa(), 5);
        QVERIFY(!eylem(*w, QStringLiteral("Sonraki Sayfa"))->isEnabled());
        // Triggering the disabled next action on the last page leaves the index at 5.
        eylem(*w, QStringLiteral("Sonraki Sayfa"))->trigger();
        QCOMPARE(w->gecerliSayfa(), 5);
        eylem(*w, QStringLiteral("Önceki Sayfa"))->trigger();
        QCOMPARE(w->gecerliSayfa(), 4);
        eylem(*w, QStringLiteral("İlk Sayfa"))->trigger();
        QCOMPARE(w->gecerliSayfa(), 0);
        // Going back to the first page gives the very same image, so redrawing a page is
        // repeatable.
        QCOMPARE(gorunen(*w), sayfa1);
        // Typing a page number, and the page keys.
        w->findChild<QSpinBox *>()->setValue(4);
        // Typing 4 into the spin box selects index 3.
        QCOMPARE(w->gecerliSayfa(), 3);
        // PageDown and PageUp sent to the window move one page either way.
        QTest::keyClick(w.get(), Qt::Key_PageDown);
        QCOMPARE(w->gecerliSayfa(), 4);
        QTest::keyClick(w.get(), Qt::Key_PageUp);
        QCOMPARE(w->gecerliSayfa(), 3);

        // Zoom: page width fills the view; 100 % is the paper's real size on the screen;
        // the whole page fits in the view's height.
        QWidget *sayfaAlani = w->findChild<QScrollArea *>()->widget();
        QWidget *gorunum = w->findChild<QScrollArea *>()->viewport();
        QCOMPARE(w->yakinlik(), TfrmRaporOnizleme::Yakinlik::SayfaGenisligi);
        // Page-width zoom makes the page area no wider than the viewport and less than 40 pixels
        // narrower.
        QVERIFY(sayfaAlani->width() <= gorunum->width() && sayfaAlani->width() > gorunum->width() - 40);
        const QImage genis = gorunen(*w);
        QComboBox *kutu = w->findChild<QComboBox *>();
        kutu->setCurrentIndex(kutu->findText(QStringLiteral("%100")));
        // QComboBox::activated is emitted only for user choices, not by setCurrentIndex, so the
        // test emits it itself to act like a user picking "%100".
        emit kutu->activated(kutu->currentIndex());
        QCOMPARE(w->yakinlik(), TfrmRaporOnizleme::Yakinlik::Yuzde);
        QCOMPARE(w->noktaPerMm(), w->logicalDpiX() / 25.4);
        // At 100 % an A4 sheet's 210 mm becomes 210 × dpi / 25.4 pixels, plus 24: at 96 dpi 793.7
        // rounds to 794, giving 818.
        QCOMPARE(sayfaAlani->width(), qRound(210 * w->logicalDpiX() / 25.4) + 24);
        QVERIFY(gorunen(*w).size() != genis.size());
        w->yakinlastir(TfrmRaporOnizleme::Yakinlik::TamSayfa);
        // Zooming from code updates the combo box text too.
        QCOMPARE(kutu->currentText(), QStringLiteral("Tam Sayfa"));
        QVERIFY(sayfaAlani->height() <= gorunum->height());
        QVERIFY(sayfaAlani->height() > gorunum->height() - 40);
        w->yakinlastir(TfrmRaporOnizleme::Yakinlik::Yuzde, 200);
        // At 200 % the width is that of 420 mm: at 96 dpi 1587 + 24 = 1611.
        QCOMPARE(sayfaAlani->width(), qRound(420 * w->logicalDpiX() / 25.4) + 24);
        // The same page at another zoom is still the same page.
        QCOMPARE(w->gecerliSayfa(), 3);
    }

    // A long report is laid out in slices: the window gets control back in between (the
    // progress moves), the first page is shown before the last is ready, "Vazgeç" stops it.
    void ilerlemeVeVazgec()
    {
        // 60000 rows take many slices, so the test can look at the window while layout is still
        // running.
        auto w = pencere(60000);
        QProgressBar *ilerleme = w->findChild<QProgressBar *>();
        w->show();
        // A nonzero value means at least one slice ran and the event loop regained control; below
        // 60000 means layout is not finished.
        QTRY_VERIFY(ilerleme->value() > 0);
        QVERIFY(!w->hazir());
        QVERIFY(ilerleme->isVisible());
        QVERIFY(ilerleme->value() < 60000);
        QTRY_VERIFY(w->sayfaSayisi() > 0);
        QVERIFY(!w->hazir());
        // Printing and saving wait for the whole report; the page count says it is not final.
        QVERIFY(!eylem(*w, QStringLiteral("PDF Olarak Kaydet"))->isEnabled());
        QVERIFY(w->sayfaEtiketi().endsWith(QStringLiteral("…")));
        // The last text on the first page is its footer, which shows "…" for the total while the
        // page count is still unknown.
        const QString ilkSayfaAltligi = w->belge()->metinler(0).last();
        QVERIFY2(ilkSayfaAltligi == QStringLiteral("Sayfa 1 / …"), qPrintable(ilkSayfaAltligi));
        QPushButton *vazgec = nullptr;
        for (QPushButton *b : w->findChildren<QPushButton *>())
            if (b->text() == QStringLiteral("Vazgeç"))
                vazgec = b;
        QVERIFY(vazgec);
        // Clicking "Vazgeç" rejects and hides the dialog.
        QTest::mouseClick(vazgec, Qt::LeftButton);
        QCOMPARE(w->result(), int(QDialog::Rejected));
        QVERIFY(!w->isVisible());
        // Nothing more is laid out after "Vazgeç".
        const int sayfa = w->belge()->sayfaSayisi();
        // After a 200 ms wait the page count is unchanged, so no slice runs after cancelling and
        // hazir() stays false.
        QTest::qWait(200);
        QCOMPARE(w->belge()->sayfaSayisi(), sayfa);
        QVERIFY(!w->hazir());
    }

    void pdfKaydetme()
    {
        // Records the message boxes shown during the test and answers their questions with the
        // value given to cevapla().
        MesajKaydedici kayit;
        auto w = pencere(120);
        w->show();
        QTRY_VERIFY(w->hazir());
        // Cancelled file dialog: nothing.
        m_secilecek.clear();
        QVERIFY(!w->pdfKaydet());
        QCOMPARE(m_soruldu, 1);
        // A name without extension gets ".pdf"; the file reads back.
        m_secilecek = m_dizin.filePath(QStringLiteral("ekstre"));
        // The toolbar action saves the same way as pdfKaydet(); the chosen name has no extension,
        // so ".pdf" is appended.
        eylem(*w, QStringLiteral("PDF Olarak Kaydet"))->trigger();
        const QString dosya = m_secilecek + QStringLiteral(".pdf");
        QVERIFY(QFile::exists(dosya));
        const QString metin = pdfMetni(dosya);
        // 120 rows lay out on three pages.
        QVERIFY(metin.contains(QStringLiteral("Sayfa 3 / 3")));
        QVERIFY(metin.contains(QStringLiteral("İĞÜŞÖÇ ığüşöç Otomotiv")));
        // A successful save shows no message at all.
        QVERIFY(kayit.kayitlar().isEmpty());
        // An existing file: asked; "Hayır" keeps it, "Evet" replaces it.
        QFile::remove(dosya);
        {
            QFile f(dosya);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("eski");
        }
        m_secilecek = dosya;
        kayit.cevapla(false);
        // Answering "Hayır" to the overwrite question makes pdfKaydet() return false, and the
        // four-byte old content is still there.
        QVERIFY(!w->pdfKaydet());
        QCOMPARE(kayit.sonTur(), -1);
        QVERIFY(kayit.sonMetin().contains(QStringLiteral("dosyası zaten var. Üzerine yazılsın mı?")));
        QFile eski(dosya);
        QVERIFY(eski.open(QIODevice::ReadOnly));
        QCOMPARE(eski.readAll(), QByteArray("eski"));
        eski.close();
        kayit.cevapla(true);
        // Answering "Evet" writes the new report over the old file.
        QVERIFY(w->pdfKaydet());
        QVERIFY(pdfMetni(dosya).contains(QStringLiteral("Sayfa 1 / 3")));
        // A folder that does not exist: told in Turkish.
        kayit.temizle();
        m_secilecek = m_dizin.filePath(QStringLiteral("yok/ekstre.pdf"));
        // A missing folder makes the save fail with a warning that joins a fixed Turkish prefix
        // and the reason.
        QVERIFY(!w->pdfKaydet());
        QCOMPARE(kayit.sonTur(), int(mtUyari));
        QVERIFY(kayit.sonMetin().startsWith(QStringLiteral("PDF dosyası kaydedilemedi:")));
        QVERIFY(kayit.sonMetin().endsWith(QStringLiteral("Klasör bulunamadı ya da klasöre yazma izniniz yok.")));
    }

    void yazdirma_data()
    {
        // The print range is stored as an int and cast back to QPrinter::PrintRange in yazdirma().
        QTest::addColumn<int>("aralik");
        QTest::addColumn<int>("ilk");
        QTest::addColumn<int>("son");
        QTest::addColumn<QStringList>("sayfalar");
        // A 0 in "ilk" means no from/to is set; only the page range row sets one.
        QTest::newRow("hepsi") << int(QPrinter::AllPages) << 0 << 0
                               << QStringList{"Sayfa 1 / 3", "Sayfa 2 / 3", "Sayfa 3 / 3"};
        QTest::newRow("aralık") << int(QPrinter::PageRange) << 2 << 3 << QStringList{"Sayfa 2 / 3", "Sayfa 3 / 3"};
        // yazdirma() moves to the second page before printing, so the current page printed is
        // "Sayfa 2 / 3".
        QTest::newRow("geçerli sayfa") << int(QPrinter::CurrentPage) << 0 << 0 << QStringList{"Sayfa 2 / 3"};
    }

    void yazdirma()
    {
        QFETCH(int, aralik);
        QFETCH(int, ilk);
        QFETCH(int, son);
        QFETCH(QStringList, sayfalar);
        auto w = pencere(120);
        w->show();
        QTRY_VERIFY(w->hazir());
        w->sonrakiSayfa();
        // A file name per range keeps the data rows from reading each other's output.
        const QString dosya = m_dizin.filePath(QStringLiteral("yazici_%1.pdf").arg(aralik));
        int sayfaSayisi = 0;
        QPageLayout duzen;
        // The printer hook receives the printer, the report's page count and the parent; it
        // records the offered page count and layout before sending output to a PDF file, and
        // returning true lets printing go ahead.
        TfrmRaporOnizleme::yaziciSeciciKur([&](QPrinter &y, int n, QWidget *) {
            sayfaSayisi = n;
            duzen = y.pageLayout();
            y.setOutputFormat(QPrinter::PdfFormat);
            y.setOutputFileName(dosya);
            y.setPrintRange(QPrinter::PrintRange(aralik));
            if (ilk > 0)
                y.setFromTo(ilk, son);
            return true;
        });
        eylem(*w, QStringLiteral("Yazdır"))->trigger();
        // The printer is offered the report's paper and every page.
        QCOMPARE(sayfaSayisi, 3);
        QCOMPARE(duzen.pageSize().id(), QPageSize::A4);
        QCOMPARE(duzen.orientation(), QPageLayout::Portrait);
        // pdfMetni's output has a form feed between pages; SkipEmptyParts drops the empty piece
        // after the last one.
        const QStringList okunan = pdfMetni(dosya).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
        QCOMPARE(okunan.size(), sayfalar.size());
        for (int i = 0; i < sayfalar.size(); ++i)
            QVERIFY2(okunan.at(i).contains(sayfalar.at(i)), qPrintable(okunan.at(i)));
        // Cancelled print dialog: nothing printed.
        QFile::remove(dosya);
        // A hook returning false stands for a cancelled print dialog: yazdir() returns false and
        // writes no file.
        TfrmRaporOnizleme::yaziciSeciciKur([](QPrinter &, int, QWidget *) { return false; });
        QVERIFY(!w->yazdir());
        QVERIFY(!QFile::exists(dosya));
    }

    // Printing without the preview: laid out, the printer asked, the pages printed.
    void dogrudanYazdirma()
    {
        const QString dosya = m_dizin.filePath(QStringLiteral("dogrudan.pdf"));
        int sorulan = 0;
        TfrmRaporOnizleme::yaziciSeciciKur([&](QPrinter &y, int n, QWidget *) {
            sorulan = n;
            y.setOutputFormat(QPrinter::PdfFormat);
            y.setOutputFileName(dosya);
            return true;
        });
        auto k = ekstreSatirlari(120);
        // dogrudanYazdir lays out the whole report without showing a window, asks the printer hook
        // with the page count, then prints.
        QVERIFY(TfrmRaporOnizleme::dogrudanYazdir(ekstreSablonu(true), *k, ekstreDegiskenleri()));
        QCOMPARE(sorulan, 3);
        const QStringList okunan = pdfMetni(dosya).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
        QCOMPARE(okunan.size(), 3);
        QVERIFY(okunan.at(2).contains(QStringLiteral("Sayfa 3 / 3")));
        // A template error is told and nothing is printed.
        MesajKaydedici kayit;
        // The file is removed first so that its absence afterwards proves nothing was printed.
        QFile::remove(dosya);
        RaporSablonu bozuk = ekstreSablonu(true);
        // The header asks for a variable that ekstreDegiskenleri() does not provide, which stops
        // the layout.
        bozuk.raporBasligi << Oge::degisken({0, 0, 10, 5}, QStringLiteral("SiparisNumaralari"));
        auto k2 = ekstreSatirlari(3);
        QVERIFY(!TfrmRaporOnizleme::dogrudanYazdir(bozuk, *k2, ekstreDegiskenleri()));
        // Exactly one message: the fixed first line, then the template error on its own line.
        QCOMPARE(kayit.metinler(), QStringList{QStringLiteral(
                                       "Rapor hazırlanamadı.\nRapor şablonundaki \"SiparisNumaralari\" değişkeni verilmemiş.")});
        QVERIFY(!QFile::exists(dosya));
    }

    void excelAktarimi()
    {
        auto w = pencere(30);
        w->show();
        QTRY_VERIFY(w->hazir());
        QAction *excel = eylem(*w, QStringLiteral("Excel'e Aktar"));
        QVERIFY(excel->isVisible());
        QVERIFY(excel->isEnabled());
        // The name ends in ".xls"; the export appends "x", so the file read back ends in ".xlsx".
        m_secilecek = m_dizin.filePath(QStringLiteral("ekstre.xls"));
        excel->trigger();
        const QString dosya = m_secilecek + QLatin1Char('x');
        XlsxOkuyucu x(dosya);
        QVERIFY2(x.gecerli(), qPrintable(x.hata()));
        // One sheet named after the report; sheets are numbered from 1 in sayfa().
        QCOMPARE(x.sayfaAdlari(), QStringList{QStringLiteral("Cari Hesap Ekstresi")});
        const auto h = x.sayfa(1);
        // Headers sit in row 1 and the 30 data rows in rows 2 to 31, so the sums land in row 32.
        QCOMPARE(h.value("A1").deger, QStringLiteral("Tarih"));
        QCOMPARE(h.value("C1").deger, QStringLiteral("Açıklama"));
        QCOMPARE(h.value("E1").deger, QStringLiteral("Alacak"));
        QCOMPARE(h.value("B2").deger, QStringLiteral("FAT000001"));
        QCOMPARE(h.value("D2").deger.toDouble(), 1.1);
        // The date cells carry a day.month.year number format.
        QCOMPARE(h.value("A2").bicim, QStringLiteral("dd.mm.yyyy"));
        QCOMPARE(h.value("B31").deger, QStringLiteral("FAT000030"));
        // The sums under the money columns: 15² + 15 × 0,10 = 226,50 and 3 × 1 000,05.
        QCOMPARE(h.value("D32").deger.toDouble(), 226.5);
        QCOMPARE(h.value("E32").deger.toDouble(), 3000.15);

        // A report that offers no export shows no such button.
        RaporSablonu s = ekstreSablonu(true);
        s.excelKolonlari.clear();
        auto w2 = pencere(3, s);
        // QAction::isVisible is the action's own flag, so this holds even though w2 is never
        // shown.
        QVERIFY(!eylem(*w2, QStringLiteral("Excel'e Aktar"))->isVisible());
    }

    void sablonHatasiSoylenir()
    {
        MesajKaydedici kayit;
        RaporSablonu s = ekstreSablonu(true);
        // A detail field named after a column the data source lacks makes layout fail right after
        // show().
        s.detay << Oge::alan({0, 0, 10, 5}, QStringLiteral("olmayan"));
        auto w = pencere(3, s);
        w->show();
        // The window closes itself, rejected, and shows a single warning.
        QTRY_VERIFY(!w->isVisible());
        QCOMPARE(w->result(), int(QDialog::Rejected));
        QCOMPARE(kayit.metinler(), QStringList{QStringLiteral(
                                       "Rapor hazırlanamadı.\nRapor şablonundaki \"olmayan\" alanı rapor verisinde yok.")});
        QCOMPARE(kayit.sonTur(), int(mtUyari));
    }

    // The modal way the windows open it: through ModalCalistir (dimming hooks run).
    void modalGosterim()
    {
        int begin = 0;
        int end = 0;
        // The hooks count how often a modal run begins and ends.
        modalKancalariKur([&] { ++begin; }, [&] { ++end; });
        QString baslik;
        QSize boyut;
        int sayfa = 0;
        // A zero timer fires only once goster()'s modal loop is running, so the preview is by then
        // the active modal widget; a failing QVERIFY here only returns from the lambda.
        QTimer::singleShot(0, [&] {
            auto *p = qobject_cast<TfrmRaporOnizleme *>(QApplication::activeModalWidget());
            QVERIFY(p);
            baslik = p->windowTitle();
            boyut = p->size();
            QTRY_VERIFY(p->hazir());
            sayfa = p->sayfaSayisi();
            // Accepting ends the modal loop, so goster() returns Accepted.
            p->accept();
        });
        const int sonuc = TfrmRaporOnizleme::goster(ekstreSablonu(true), ekstreSatirlari(60), ekstreDegiskenleri());
        // Empty hooks leave no counting lambdas bound to this function's locals.
        modalKancalariKur({}, {});
        QCOMPARE(sonuc, int(QDialog::Accepted));
        QCOMPARE(baslik, QStringLiteral("Önizleme - Cari Hesap Ekstresi"));
        // 60 rows fit on two pages.
        QCOMPARE(sayfa, 2);
        // Opened large, not shrunk to its controls.
        const QSize ekran = QGuiApplication::primaryScreen()->availableSize();
        QVERIFY2(boyut.width() >= ekran.width() / 2 && boyut.height() >= ekran.height() / 2,
                 qPrintable(QStringLiteral("%1x%2").arg(boyut.width()).arg(boyut.height())));
        // Each hook ran exactly once for the single modal run.
        QCOMPARE(begin, 1);
        QCOMPARE(end, 1);
    }
};

// QTEST_MAIN creates the QApplication that the windows need before running the test slots.
QTEST_MAIN(TstRaporOnizleme)
#include "tst_rapor_onizleme.moc"
