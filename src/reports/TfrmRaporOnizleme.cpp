/*
 * Shows a report in a modal preview window while it is still being laid out, and prints it, saves
 * it as PDF or exports its kept detail rows to a spreadsheet. The constructor creates a
 * `RaporDizici` over the template, data and variables. On first show a zero-interval timer starts,
 * and each timeout runs one 40 ms layout slice in `dizimAdimi`. That slice updates the progress
 * bar, jumps to the first page once it is ready and, when layout ends, takes the export rows and
 * enables output. The file and print dialogs are replaceable function objects shared by every
 * preview. `dogrudanYazdir` lays out and prints without a preview window.
 */
#include "reports/TfrmRaporOnizleme.h"

#include "common/grid/ExcelYazici.h"
#include "common/grid/GridModeli.h"
#include "common/grid/SatirModeli.h"
#include "config/MesajKapisi.h"
#include "config/ModalYardimci.h"
#include "reports/RaporCizici.h"
#include "reports/RaporDizici.h"
#include "reports/VeriKaynagi.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace rapor {

namespace {

// Time the layout may hold the window thread in one slice.
constexpr int dilimMs = 40;
// Grey around the page, in screen pixels.
constexpr int kenarPiksel = 12;

// A function-local static, so `dosyaSeciciKur` replaces the chooser for every later call. The
// default shows a save dialog and returns the first chosen path, or an empty string when
// cancelled.
TfrmRaporOnizleme::DosyaSecici &dosyaSecici()
{
    static TfrmRaporOnizleme::DosyaSecici s = [](QWidget *parent, const QString &baslik, const QString &filtre,
                                                 const QString &onerilen) {
        QFileDialog dialog(parent, baslik, onerilen, filtre);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // Replacing is asked after the name is complete, for the file actually written.
        dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
        if (ModalCalistir(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        return dialog.selectedFiles().constFirst();
    };
    return s;
}

TfrmRaporOnizleme::YaziciSecici &yaziciSecici()
{
    // The default print chooser limits the dialog to pages 1..`sayfaSayisi`, offers page-range and
    // current-page printing, and returns true only when accepted. It can be replaced through
    // `yaziciSeciciKur`.
    static TfrmRaporOnizleme::YaziciSecici s = [](QPrinter &yazici, int sayfaSayisi, QWidget *parent) {
        QPrintDialog dialog(&yazici, parent);
        dialog.setWindowTitle(QStringLiteral("Yazdır"));
        dialog.setMinMax(1, sayfaSayisi);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
        dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, true);
        return ModalCalistir(dialog) == QDialog::Accepted;
    };
    return s;
}

// The pages the user chose in the print dialog (1-based).
void sayfaAraligi(const QPrinter &yazici, int sayfaSayisi, int gecerli, int &ilk, int &son)
{
    // The default is every page. A range of "3-" with no end (`toPage` 0) gives 3..`sayfaSayisi`.
    // For current-page printing `gecerli` is 0-based, so shown index 4 prints only page 5.
    ilk = 1;
    son = sayfaSayisi;
    if (yazici.printRange() == QPrinter::PageRange && yazici.fromPage() > 0) {
        ilk = yazici.fromPage();
        son = yazici.toPage() > 0 ? yazici.toPage() : sayfaSayisi;
    } else if (yazici.printRange() == QPrinter::CurrentPage) {
        ilk = son = gecerli + 1;
    }
}

// Prints the pages; a failure is told. True when printed.
bool sayfalariYazdir(const RaporBelgesi &b, QPrinter &yazici, int gecerli)
{
    int ilk = 1;
    int son = 1;
    sayfaAraligi(yazici, b.sayfaSayisi(), gecerli, ilk, son);
    // The wait cursor is restored before any message, so the warning box is not shown under a busy
    // cursor.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const CiktiSonucu sonuc = yazdir(b, yazici, ilk, son);
    QApplication::restoreOverrideCursor();
    if (!sonuc.tamam) {
        MesajGoster(QStringLiteral("Rapor yazdırılamadı.\n%1").arg(sonuc.hata), mtUyari);
        return false;
    }
    return true;
}

// The extension is added unless the name already ends with it in any letter case. "rapor.PDF"
// stays as is, "rapor" becomes "rapor.pdf" and "rapor.txt" becomes "rapor.txt.pdf".
QString uzantiEkle(const QString &dosya, const QString &uzanti)
{
    return dosya.endsWith(QLatin1Char('.') + uzanti, Qt::CaseInsensitive) ? dosya
                                                                          : dosya + QLatin1Char('.') + uzanti;
}

} // namespace

// The current page drawn on a white sheet.
class SayfaGorunumu : public QWidget {
public:
    explicit SayfaGorunumu(QWidget *parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_OpaquePaintEvent, false);
    }

    // The widget size is the sheet in mm times pixels per mm, plus the grey border on both sides.
    // For example, 210 mm at 3 px/mm gives 630 + 24 = 654 px. With no document it keeps an A4
    // portrait extent.
    void goster(const RaporBelgesi *belge, int sayfa, double noktaPerMm)
    {
        m_belge = belge;
        m_sayfa = sayfa;
        m_noktaPerMm = noktaPerMm;
        const QSizeF mm = belge ? belge->duzen.sayfaMm() : QSizeF(210, 297);
        resize(qRound(mm.width() * noktaPerMm) + 2 * kenarPiksel, qRound(mm.height() * noktaPerMm) + 2 * kenarPiksel);
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), palette().color(QPalette::Dark));
        if (!m_belge)
            return;
        const QSizeF mm = m_belge->duzen.sayfaMm();
        const QRectF kagit(kenarPiksel, kenarPiksel, mm.width() * m_noktaPerMm, mm.height() * m_noktaPerMm);
        // The shadow is drawn 3 px down and right before the white sheet covers it, so only its
        // right and bottom edges show.
        p.fillRect(kagit.translated(3, 3), QColor(0, 0, 0, 60));
        p.fillRect(kagit, Qt::white);
        // Drawn only when the index is within the pages laid out so far; otherwise a blank sheet
        // shows.
        if (m_sayfa >= 0 && m_sayfa < m_belge->sayfaSayisi())
            sayfaCiz(p, *m_belge, m_sayfa, m_noktaPerMm, kagit.topLeft());
    }

private:
    const RaporBelgesi *m_belge = nullptr;
    int m_sayfa = 0;
    double m_noktaPerMm = 1;
};

TfrmRaporOnizleme::TfrmRaporOnizleme(const RaporSablonu &sablon, std::unique_ptr<VeriKaynagi> kaynak,
                                     const Degiskenler &degiskenler, QWidget *parent)
    : QDialog(parent), m_sablon(sablon), m_degiskenler(degiskenler), m_kaynak(std::move(kaynak))
{
    // The layout keeps the template, data source and variables held by this dialog. Rows for the
    // export are kept only when the template lists spreadsheet columns.
    m_dizici = std::make_unique<RaporDizici>(m_sablon, *m_kaynak, m_degiskenler);
    m_dizici->excelIcinSakla(!m_sablon.excelKolonlari.isEmpty());
    arayuzuKur();
    // With interval 0 the timer fires whenever the event loop is idle, so input is handled between
    // 40 ms slices. The timer is started in `showEvent`, not here.
    m_zamanlayici.setInterval(0);
    connect(&m_zamanlayici, &QTimer::timeout, this, &TfrmRaporOnizleme::dizimAdimi);
}

TfrmRaporOnizleme::~TfrmRaporOnizleme() = default;

int TfrmRaporOnizleme::goster(const RaporSablonu &sablon, std::unique_ptr<VeriKaynagi> kaynak,
                              const Degiskenler &degiskenler, QWidget *parent)
{
    // The window lives on the stack for the modal run; the dialog result is returned.
    TfrmRaporOnizleme pencere(sablon, std::move(kaynak), degiskenler, parent);
    return ModalCalistir(pencere);
}

// Replaces the shared chooser for all later previews and direct prints in the process.
void TfrmRaporOnizleme::dosyaSeciciKur(DosyaSecici secici) { dosyaSecici() = std::move(secici); }
void TfrmRaporOnizleme::yaziciSeciciKur(YaziciSecici secici) { yaziciSecici() = std::move(secici); }

void TfrmRaporOnizleme::arayuzuKur()
{
    setWindowTitle(m_sablon.ad.isEmpty() ? QStringLiteral("Önizleme")
                                         : QStringLiteral("Önizleme - %1").arg(m_sablon.ad));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setSizeGripEnabled(true);

    auto *duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(0);

    m_arac = new QToolBar(this);
    m_arac->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QStyle *st = style();
    m_yazdir = m_arac->addAction(st->standardIcon(QStyle::SP_FileIcon), QStringLiteral("Yazdır"),
                                 this, [this] { yazdir(); });
    // The theme's print icon is used where present, with the standard icon as fallback.
    m_yazdir->setIcon(QIcon::fromTheme(QStringLiteral("document-print"), m_yazdir->icon()));
    m_pdf = m_arac->addAction(st->standardIcon(QStyle::SP_DialogSaveButton), QStringLiteral("PDF Olarak Kaydet"),
                              this, [this] { pdfKaydet(); });
    m_excel = m_arac->addAction(st->standardIcon(QStyle::SP_FileDialogDetailedView), QStringLiteral("Excel'e Aktar"),
                                this, [this] { excelAktar(); });
    // The action is hidden when the template defines no export columns, and enabled later only if
    // rows were kept.
    m_excel->setVisible(!m_sablon.excelKolonlari.isEmpty());
    m_arac->addSeparator();
    m_ilk = m_arac->addAction(st->standardIcon(QStyle::SP_MediaSkipBackward), QStringLiteral("İlk Sayfa"),
                              this, [this] { ilkSayfa(); });
    m_onceki = m_arac->addAction(st->standardIcon(QStyle::SP_MediaSeekBackward), QStringLiteral("Önceki Sayfa"),
                                 this, [this] { oncekiSayfa(); });
    m_sayfaKutusu = new QSpinBox(this);
    // The range grows in `durumGuncelle` as pages arrive. Without keyboard tracking, typing "12"
    // signals only once when confirmed, not at "1" and again at "12".
    m_sayfaKutusu->setRange(1, 1);
    m_sayfaKutusu->setToolTip(QStringLiteral("Sayfa"));
    m_sayfaKutusu->setKeyboardTracking(false);
    connect(m_sayfaKutusu, &QSpinBox::valueChanged, this, [this](int v) {
        // Entering the page already shown does not reload the view.
        if (v - 1 != m_sayfa)
            sayfayaGit(v - 1);
    });
    m_arac->addWidget(m_sayfaKutusu);
    m_sayfaToplam = new QLabel(this);
    m_sayfaToplam->setContentsMargins(4, 0, 8, 0);
    m_arac->addWidget(m_sayfaToplam);
    m_sonraki = m_arac->addAction(st->standardIcon(QStyle::SP_MediaSeekForward), QStringLiteral("Sonraki Sayfa"),
                                  this, [this] { sonrakiSayfa(); });
    m_son = m_arac->addAction(st->standardIcon(QStyle::SP_MediaSkipForward), QStringLiteral("Son Sayfa"),
                              this, [this] { sonSayfa(); });
    // Page buttons show their icons only (the captions are their tool tips).
    for (QAction *a : {m_ilk, m_onceki, m_sonraki, m_son}) {
        a->setToolTip(a->text());
        if (auto *dugme = qobject_cast<QToolButton *>(m_arac->widgetForAction(a)))
            dugme->setToolButtonStyle(Qt::ToolButtonIconOnly);
    }
    m_arac->addSeparator();
    m_yakinlikKutusu = new QComboBox(this);
    m_yakinlikKutusu->setToolTip(QStringLiteral("Yakınlaştırma"));
    m_yakinlikKutusu->addItem(QStringLiteral("Sayfa Genişliği"));
    m_yakinlikKutusu->addItem(QStringLiteral("Tam Sayfa"));
    // The percent items carry their value as data. The first two items carry none and are told
    // apart by index in `yakinlikSecildi`.
    for (int yuzde : {50, 75, 100, 125, 150, 200})
        m_yakinlikKutusu->addItem(QStringLiteral("%%1").arg(yuzde), yuzde);
    // `activated` fires only on a user choice, not on the `setCurrentIndex` in `yakinlastir`, so
    // the two do not call each other.
    connect(m_yakinlikKutusu, &QComboBox::activated, this, &TfrmRaporOnizleme::yakinlikSecildi);
    m_arac->addWidget(m_yakinlikKutusu);
    m_arac->addSeparator();
    m_arac->addAction(st->standardIcon(QStyle::SP_DialogCloseButton), QStringLiteral("Kapat"), this,
                      &QDialog::reject);
    duzen->addWidget(m_arac);

    m_kaydirma = new QScrollArea(this);
    m_kaydirma->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_kaydirma->setBackgroundRole(QPalette::Dark);
    // The page widget keeps the size `goster` gives it, so the area scrolls when the page is
    // larger than the view.
    m_kaydirma->setWidgetResizable(false);
    m_gorunum = new SayfaGorunumu(m_kaydirma);
    m_kaydirma->setWidget(m_gorunum);
    duzen->addWidget(m_kaydirma, 1);

    m_ilerlemeAlani = new QWidget(this);
    auto *ilerlemeDuzeni = new QHBoxLayout(m_ilerlemeAlani);
    ilerlemeDuzeni->setContentsMargins(8, 4, 8, 4);
    m_ilerlemeMetni = new QLabel(QStringLiteral("Rapor hazırlanıyor..."), m_ilerlemeAlani);
    m_ilerleme = new QProgressBar(m_ilerlemeAlani);
    // Range 0..0 shows a busy bar until `dizimAdimi` learns the row count.
    m_ilerleme->setRange(0, 0);
    m_vazgec = new QPushButton(QStringLiteral("Vazgeç"), m_ilerlemeAlani);
    connect(m_vazgec, &QPushButton::clicked, this, &TfrmRaporOnizleme::vazgec);
    ilerlemeDuzeni->addWidget(m_ilerlemeMetni);
    ilerlemeDuzeni->addWidget(m_ilerleme, 1);
    ilerlemeDuzeni->addWidget(m_vazgec);
    duzen->addWidget(m_ilerlemeAlani);

    resize(sizeHint());
    durumGuncelle();
}

QSize TfrmRaporOnizleme::sizeHint() const
{
    // 1000 × 800, shrunk to 90% of the available screen on smaller displays.
    QSize boyut(1000, 800);
    if (QScreen *ekran = QGuiApplication::primaryScreen())
        boyut = boyut.boundedTo(ekran->availableSize() * 0.9);
    return boyut;
}

const RaporBelgesi *TfrmRaporOnizleme::belge() const
{
    return &m_dizici->belge();
}

bool TfrmRaporOnizleme::hazir() const
{
    // An error also ends layout (`bitti` is true), so both conditions are needed before output is
    // allowed.
    return m_dizici->bitti() && m_dizici->hata().isEmpty();
}

int TfrmRaporOnizleme::sayfaSayisi() const
{
    return m_dizici->hazirSayfa();
}

QString TfrmRaporOnizleme::sayfaEtiketi() const
{
    // The ellipsis shows the count may still grow while layout runs.
    return hazir() ? QStringLiteral("/ %1").arg(sayfaSayisi()) : QStringLiteral("/ %1…").arg(sayfaSayisi());
}

void TfrmRaporOnizleme::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Layout starts only on the first show; later shows just rescale, since the viewport size is
    // known then.
    if (!m_basladi) {
        m_basladi = true;
        m_zamanlayici.start();
    }
    olcekGuncelle();
}

void TfrmRaporOnizleme::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    olcekGuncelle();
}

void TfrmRaporOnizleme::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    // Page Up and Page Down always turn pages. Home and End do so only with Ctrl; without it they
    // pass to the dialog.
    case Qt::Key_PageDown: sonrakiSayfa(); return;
    case Qt::Key_PageUp: oncekiSayfa(); return;
    case Qt::Key_Home:
        if (event->modifiers() & Qt::ControlModifier) { ilkSayfa(); return; }
        break;
    case Qt::Key_End:
        if (event->modifiers() & Qt::ControlModifier) { sonSayfa(); return; }
        break;
    default:
        break;
    }
    QDialog::keyPressEvent(event);
}

void TfrmRaporOnizleme::dizimAdimi()
{
    // The page count before the slice, used below to notice when the first page becomes ready.
    const int onceki = sayfaSayisi();
    m_dizici->ilerle(dilimMs);
    if (m_dizici->bitti()) {
        m_zamanlayici.stop();
        // On a layout error the message is shown and the preview closes.
        if (!m_dizici->hata().isEmpty()) {
            const QString hata = m_dizici->hata();
            MesajGoster(QStringLiteral("Rapor hazırlanamadı.\n%1").arg(hata), mtUyari);
            reject();
            return;
        }
        // Taken once, at the end; it stays null when rows were not kept, which keeps the export
        // action disabled.
        m_excelSatirlari = m_dizici->excelSatirlariniAl();
        // The page shown (the first one when the report was ready in one slice) with its page
        // numbers complete now.
        sayfayaGit(m_sayfa);
        emit dizimBitti();
        return;
    }
    const int toplam = m_dizici->toplamSatir();
    // With no known row count the bar stays busy rather than getting an empty range.
    if (toplam > 0) {
        m_ilerleme->setRange(0, toplam);
        m_ilerleme->setValue(m_dizici->okunanSatir());
    }
    // Says "Sayfa 1" while even the first page is still unfinished.
    m_ilerlemeMetni->setText(QStringLiteral("Rapor hazırlanıyor... Sayfa %1").arg(qMax(1, sayfaSayisi())));
    // When the first page becomes complete it is shown at once; later slices only refresh the
    // buttons and count.
    if (onceki == 0 && sayfaSayisi() > 0)
        sayfayaGit(0);
    else
        durumGuncelle();
}

void TfrmRaporOnizleme::vazgec()
{
    // Stopping the timer ensures no further slice runs after the window closes; the layout is left
    // unfinished.
    m_zamanlayici.stop();
    reject();
}

void TfrmRaporOnizleme::sayfayaGit(int sayfa)
{
    const int n = sayfaSayisi();
    // Does nothing before any page is ready. Otherwise the index is clamped, so asking for index 7
    // with 5 pages shows index 4, and the view scrolls to the top.
    if (n == 0)
        return;
    m_sayfa = qBound(0, sayfa, n - 1);
    m_gorunum->goster(belge(), m_sayfa, m_noktaPerMm);
    m_kaydirma->verticalScrollBar()->setValue(0);
    durumGuncelle();
}

void TfrmRaporOnizleme::yakinlastir(Yakinlik yakinlik, int yuzde)
{
    m_yakinlik = yakinlik;
    // The percent is clamped to 10..800. Index 0 means page width and index 1 full page. A percent
    // not in the list is appended, so 90 adds "%90" at the end and selects it.
    m_yuzde = qBound(10, yuzde, 800);
    int indeks = 0;
    if (yakinlik == Yakinlik::TamSayfa)
        indeks = 1;
    else if (yakinlik == Yakinlik::Yuzde)
        indeks = m_yakinlikKutusu->findData(m_yuzde);
    if (indeks < 0) {
        m_yakinlikKutusu->addItem(QStringLiteral("%%1").arg(m_yuzde), m_yuzde);
        indeks = m_yakinlikKutusu->count() - 1;
    }
    m_yakinlikKutusu->setCurrentIndex(indeks);
    olcekGuncelle();
}

void TfrmRaporOnizleme::yakinlikSecildi(int indeks)
{
    if (indeks == 0)
        yakinlastir(Yakinlik::SayfaGenisligi);
    else if (indeks == 1)
        yakinlastir(Yakinlik::TamSayfa);
    else
        yakinlastir(Yakinlik::Yuzde, m_yakinlikKutusu->itemData(indeks).toInt());
}

void TfrmRaporOnizleme::olcekGuncelle()
{
    const QSizeF mm = m_sablon.sayfa.sayfaMm();
    // The room left is the viewport minus the grey border on both sides, with the vertical scroll
    // bar's width reserved even when it is not shown.
    const QSize alan = m_kaydirma->maximumViewportSize()
                       - QSize(2 * kenarPiksel + m_kaydirma->verticalScrollBar()->sizeHint().width(),
                               2 * kenarPiksel);
    // At least 50 px is kept. An 800 px wide area on A4 gives 800 / 210 ≈ 3.81 px per mm.
    const double genislik = qMax(50, alan.width()) / mm.width();
    switch (m_yakinlik) {
    case Yakinlik::SayfaGenisligi:
        m_noktaPerMm = genislik;
        break;
    case Yakinlik::TamSayfa:
        // Full page takes the smaller of the width and height fits, so the whole sheet shows.
        m_noktaPerMm = qMin(genislik, qMax(50, alan.height()) / mm.height());
        break;
    case Yakinlik::Yuzde:
        // At 100% one mm is the logical DPI / 25.4 pixels. At 96 DPI that is ≈ 3.78 px/mm, or ≈
        // 5.67 at 150%.
        m_noktaPerMm = logicalDpiX() / 25.4 * m_yuzde / 100.0;
        break;
    }
    // Until a page is ready, null is passed, so the view paints only the grey background at A4
    // portrait size.
    m_gorunum->goster(sayfaSayisi() > 0 ? belge() : nullptr, m_sayfa, m_noktaPerMm);
}

void TfrmRaporOnizleme::durumGuncelle()
{
    const int n = sayfaSayisi();
    const bool tamam = hazir();
    m_ilk->setEnabled(m_sayfa > 0);
    m_onceki->setEnabled(m_sayfa > 0);
    m_sonraki->setEnabled(m_sayfa + 1 < n);
    m_son->setEnabled(m_sayfa + 1 < n);
    {
        // Signals are blocked so setting the range and value here does not call back into
        // `sayfayaGit`.
        const QSignalBlocker engel(m_sayfaKutusu);
        m_sayfaKutusu->setRange(1, qMax(1, n));
        m_sayfaKutusu->setValue(m_sayfa + 1);
    }
    m_sayfaToplam->setText(sayfaEtiketi());
    m_yazdir->setEnabled(tamam);
    m_pdf->setEnabled(tamam);
    // Export also needs the detail rows kept during layout.
    m_excel->setEnabled(tamam && m_excelSatirlari);
    m_ilerlemeAlani->setVisible(!m_dizici->bitti());
}

QString TfrmRaporOnizleme::onerilenAd(const QString &uzanti) const
{
    QString ad = m_sablon.ad.isEmpty() ? QStringLiteral("Rapor") : m_sablon.ad;
    // Characters not allowed in file names on common systems, and control characters, become '_'.
    // For example, "Satış/İade" gives "Satış_İade.pdf".
    static const QString yasak = QStringLiteral("/\\:*?\"<>|");
    for (QChar &c : ad)
        if (yasak.contains(c) || c.unicode() < 32)
            c = QLatin1Char('_');
    return ad + QLatin1Char('.') + uzanti;
}

bool TfrmRaporOnizleme::yazdir()
{
    if (!hazir())
        return false;
    const RaporBelgesi &b = *belge();
    QPrinter yazici(QPrinter::HighResolution);
    yaziciyiHazirla(b, yazici);
    // Printing defaults to all pages before the user narrows the range.
    yazici.setFromTo(1, b.sayfaSayisi());
    if (!yaziciSecici()(yazici, b.sayfaSayisi(), this))
        return false;
    // The shown page is passed for the dialog's current-page choice.
    return sayfalariYazdir(b, yazici, m_sayfa);
}

bool TfrmRaporOnizleme::dogrudanYazdir(const RaporSablonu &sablon, VeriKaynagi &kaynak, const Degiskenler &degiskenler,
                                       QWidget *parent)
{
    // Layout runs in 40 ms slices, with event processing between them so the progress dialog
    // repaints and a cancel is noticed. Cancelling returns false without a message.
    RaporDizici dizici(sablon, kaynak, degiskenler);
    QProgressDialog ilerleme(QStringLiteral("Rapor hazırlanıyor..."), QStringLiteral("Vazgeç"), 0,
                             qMax(0, kaynak.satirSayisi()), parent);
    ilerleme.setWindowTitle(sablon.ad);
    ilerleme.setWindowModality(Qt::WindowModal);
    // The progress dialog appears only if layout lasts longer than 300 ms.
    ilerleme.setMinimumDuration(300);
    while (!dizici.ilerle(dilimMs)) {
        if (kaynak.satirSayisi() > 0)
            ilerleme.setValue(qMin(dizici.okunanSatir(), kaynak.satirSayisi() - 1));
        QCoreApplication::processEvents();
        if (ilerleme.wasCanceled())
            return false;
    }
    ilerleme.reset();
    if (!dizici.hata().isEmpty()) {
        MesajGoster(QStringLiteral("Rapor hazırlanamadı.\n%1").arg(dizici.hata()), mtUyari);
        return false;
    }
    const RaporBelgesi &b = dizici.belge();
    QPrinter yazici(QPrinter::HighResolution);
    yaziciyiHazirla(b, yazici);
    yazici.setFromTo(1, b.sayfaSayisi());
    if (!yaziciSecici()(yazici, b.sayfaSayisi(), parent))
        return false;
    // With no preview, the current page is the first one.
    return sayfalariYazdir(b, yazici, 0);
}

bool TfrmRaporOnizleme::pdfKaydet()
{
    if (!hazir())
        return false;
    const QString secilen = dosyaSecici()(this, QStringLiteral("PDF Olarak Kaydet"), QStringLiteral("PDF (*.pdf)"),
                                          onerilenAd(QStringLiteral("pdf")));
    // A name of only spaces counts as cancelled.
    if (secilen.trimmed().isEmpty())
        return false;
    const QString dosya = uzantiEkle(secilen, QStringLiteral("pdf"));
    // Overwriting is asked here, for the name with its extension added, because the file dialog
    // was told not to ask.
    if (QFileInfo::exists(dosya)
        && !OnayAl(QStringLiteral("\"%1\" dosyası zaten var. Üzerine yazılsın mı?").arg(QDir::toNativeSeparators(dosya))))
        return false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const CiktiSonucu sonuc = pdfYaz(*belge(), dosya);
    QApplication::restoreOverrideCursor();
    if (!sonuc.tamam) {
        MesajGoster(QStringLiteral("PDF dosyası kaydedilemedi:\n%1\n%2").arg(QDir::toNativeSeparators(dosya), sonuc.hata),
                    mtUyari);
        return false;
    }
    return true;
}

bool TfrmRaporOnizleme::excelAktar()
{
    if (!hazir() || !m_excelSatirlari)
        return false;
    const QString secilen = dosyaSecici()(this, QStringLiteral("Excel'e Aktar"), QStringLiteral("Excel (*.xlsx)"),
                                          onerilenAd(QStringLiteral("xlsx")));
    if (secilen.trimmed().isEmpty())
        return false;
    QString dosya = secilen;
    // "liste.xls" becomes "liste.xlsx" rather than "liste.xls.xlsx".
    if (dosya.endsWith(QLatin1String(".xls"), Qt::CaseInsensitive))
        dosya += QLatin1Char('x');
    dosya = uzantiEkle(dosya, QStringLiteral("xlsx"));
    if (QFileInfo::exists(dosya)
        && !OnayAl(QStringLiteral("\"%1\" dosyası zaten var. Üzerine yazılsın mı?").arg(QDir::toNativeSeparators(dosya))))
        return false;

    grid::GridModeli model;
    QList<int> kolonlar;
    for (const ExcelKolonu &k : std::as_const(m_sablon.excelKolonlari)) {
        grid::GridKolonu g(k.alan, k.baslik, k.alan, k.genislik);
        // A column with a mask becomes a right-aligned number column, and its total uses the same
        // mask.
        if (!k.sayiBicimi.isEmpty()) {
            g.editor = grid::EditorTuru::Sayi;
            g.bicim = k.sayiBicimi;
            g.hizalama = Qt::AlignRight | Qt::AlignVCenter;
        }
        if (k.toplamli) {
            g.ozet.tur = grid::OzetTuru::Toplam;
            g.ozet.bicim = k.sayiBicimi;
        }
        kolonlar << model.kolonEkle(g);
    }
    // The model reads the kept rows in place; the source is unset again after writing, before the
    // model is destroyed.
    model.kaynakAyarla(m_excelSatirlari.get());
    grid::ExcelSecenekleri secenek;
    QString sayfaAdi = m_sablon.ad.isEmpty() ? QStringLiteral("Rapor") : m_sablon.ad;
    // Characters not allowed in spreadsheet sheet names become '_', and the name is cut to 31
    // characters, the xlsx sheet-name limit.
    for (QChar &c : sayfaAdi)
        if (QStringLiteral("[]:*?/\\").contains(c))
            c = QLatin1Char('_');
    secenek.sayfaAdi = sayfaAdi.left(31);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The lambda writes to the path `guvenliYaz` gives it and returns an empty string on success,
    // or an error text (a default one when `excelYaz` supplies none).
    const CiktiSonucu sonuc = guvenliYaz(dosya, QStringLiteral("xlsx"), [&](const QString &gecici) {
        const grid::ExcelSonucu s = grid::excelYaz(model, kolonlar, gecici, secenek);
        return s.tamam ? QString() : (s.hata.isEmpty() ? QStringLiteral("Dosya yazılamadı.") : s.hata);
    });
    QApplication::restoreOverrideCursor();
    model.kaynakAyarla(nullptr);
    if (!sonuc.tamam) {
        MesajGoster(QStringLiteral("Excel dosyası kaydedilemedi:\n%1\n%2").arg(QDir::toNativeSeparators(dosya), sonuc.hata),
                    mtUyari);
        return false;
    }
    return true;
}

} // namespace rapor
