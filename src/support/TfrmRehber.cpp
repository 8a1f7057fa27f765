/*
 * The generic lookup window, built from rehberTanimi(tur): a column of search fields, one per
 * field of the definition and in its order, beside a VeriGrid with one column per field. m_alanlar
 * matches the definition's field list index for index, and aramaAlani and Bul depend on that. Bul
 * builds the query with rehberSorgusuKur from the typed texts and the caller's restrictions, then
 * loads the grid. Sec copies the returned column of the current row into m_sonuc and accepts.
 * Enter picks the row inside the grid, through the event filter; elsewhere it presses the default
 * "Bul" button, which odakDegisti switches on and off.
 */
#include "support/TfrmRehber.h"

#include "common/db/HataMetni.h"
#include "common/grid/KolonYardimci.h"
#include "common/grid/VeriGrid.h"
#include "config/MesajKapisi.h"
#include "shell/ExcelAktarim.h"
#include "shell/HataIsleyici.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// The view name of the grid, passed to each column too.
const QString kGorunum = QStringLiteral("grdRehber");
constexpr int kAlanAraligi = 44;   // search fields stacked this far apart
constexpr int kAramaGenisligi = 160;

// Money fields become money columns; every other field is a code column, with dates also getting
// the date editor.
grid::GridKolonu kolon(const RehberAlani &a)
{
    if (a.tur == RehberAlani::Para)
        return grid::paraKolonu(kGorunum, a.baslik, a.ad, a.genislik);
    grid::GridKolonu k = grid::kodKolonu(kGorunum, a.baslik, a.ad, a.genislik);
    if (a.tur == RehberAlani::Tarih)
        k.editor = grid::EditorTuru::Tarih;
    return k;
}

} // namespace

TfrmRehber::TfrmRehber(const QSqlDatabase &db, RehberTuru tur, const QList<RehberKisiti> &kisitlar, QWidget *parent)
    : QDialog(parent), m_db(db), m_tur(tur), m_kisitlar(kisitlar)
{
    const RehberTanimi &t = rehberTanimi(tur);
    setObjectName(QStringLiteral("TfrmRehber"));
    setWindowTitle(t.baslik);
    // At least the kind's width, and wide enough for the search column and every grid column
    // (within the screen).
    int kolonlar = 0;
    for (const RehberAlani &a : t.alanlar)
        kolonlar += a.genislik;
    const QScreen *ekran = QGuiApplication::primaryScreen();
    // The limit is the primary screen's usable width minus 40, or 1200 when there is no screen.
    const int enFazla = ekran ? ekran->availableGeometry().width() - 40 : 1200;
    // For example, the customer lookup has 9 fields: 9 * 44 + 100 = 496, which is above the 460
    // minimum.
    const int yukseklik = qMax(460, static_cast<int>(t.alanlar.size()) * kAlanAraligi + 100);
    // The window's own width is the minimum and the upper bound never falls below it. Customer
    // example: the column widths sum to 840, and 160 + 840 + 64 = 1064 is under 1080, so the
    // window opens 1080 wide.
    resize(qBound(t.genislik, kAramaGenisligi + kolonlar + 64, qMax(t.genislik, enFazla)), yukseklik);

    m_grid = new grid::VeriGrid(kGorunum, this);
    for (const RehberAlani &a : t.alanlar)
        m_grid->kolonEkle(kolon(a));
    m_grid->altBilgiGoster(false);
    // The filter lets Enter on the grid view choose the row.
    m_grid->gorunum()->installEventFilter(this);
    connect(m_grid, &grid::VeriGrid::ciftTiklandi, this, [this] { Sec(); });
    auto *menu = new QMenu(this);
    QAction *excel = menu->addAction(QStringLiteral("Excel'e Aktar"));
    excel->setObjectName(QStringLiteral("mnRehberExcel"));
    connect(excel, &QAction::triggered, this, [this] { SaveToExcel(m_grid, this); });
    m_grid->menuAyarla(menu);

    btnBul = new QPushButton(QStringLiteral("Bul"), this);
    btnTamam = new QPushButton(QStringLiteral("Tamam"), this);
    btnIptal = new QPushButton(QStringLiteral("İptal"), this);
    btnBul->setObjectName(QStringLiteral("btnBul"));
    btnTamam->setObjectName(QStringLiteral("btnTamam"));
    btnIptal->setObjectName(QStringLiteral("btnIptal"));
    // "Bul" is the default button; the other two are not auto-default, so focusing them does not
    // take Enter away from it.
    btnBul->setDefault(true);
    btnTamam->setAutoDefault(false);
    btnIptal->setAutoDefault(false);
    connect(btnBul, &QPushButton::clicked, this, &TfrmRehber::Bul);
    connect(btnTamam, &QPushButton::clicked, this, [this] { Sec(); });
    connect(btnIptal, &QPushButton::clicked, this, &TfrmRehber::reject);

    auto *ust = new QHBoxLayout;
    ust->addWidget(aramaSutunu());
    ust->addWidget(m_grid, 1);
    auto *alt = new QHBoxLayout;
    alt->addStretch();
    alt->addWidget(btnBul);
    alt->addWidget(btnTamam);
    alt->addWidget(btnIptal);
    auto *yerlesim = new QVBoxLayout(this);
    yerlesim->addLayout(ust, 1);
    yerlesim->addLayout(alt);

    // The connection is kept so the destructor can cut it.
    m_odakBaglantisi = connect(qApp, &QApplication::focusChanged, this, &TfrmRehber::odakDegisti);
}

TfrmRehber::~TfrmRehber()
{
    // The children go after this part of the object; their focus changes must not reach it.
    disconnect(m_odakBaglantisi);
}

QWidget *TfrmRehber::aramaSutunu()
{
    auto *sutun = new QWidget(this);
    sutun->setObjectName(QStringLiteral("pnlArama"));
    sutun->setFixedWidth(kAramaGenisligi);
    auto *yerlesim = new QVBoxLayout(sutun);
    yerlesim->setContentsMargins(0, 0, 0, 0);
    yerlesim->setSpacing(0);
    // Each field gets a fixed 44-pixel block holding a grey caption and a line edit named "edt"
    // plus the field name.
    for (const RehberAlani &a : rehberTanimi(m_tur).alanlar) {
        auto *blok = new QWidget(sutun);
        blok->setFixedHeight(kAlanAraligi);
        auto *b = new QVBoxLayout(blok);
        b->setContentsMargins(0, 0, 0, 2);
        b->setSpacing(1);
        auto *baslik = new QLabel(QStringLiteral("  ") + a.baslik, blok);
        baslik->setStyleSheet(QStringLiteral("background-color: grey; color: white;"));
        auto *alan = new QLineEdit(blok);
        alan->setObjectName(QStringLiteral("edt") + a.ad);
        b->addWidget(baslik);
        b->addWidget(alan);
        yerlesim->addWidget(blok);
        m_alanlar << alan;
    }
    yerlesim->addStretch();
    return sutun;
}

// The name is matched without regard to letter case; an empty or unknown name gives nullptr, so no
// field gets the focus.
QLineEdit *TfrmRehber::aramaAlani(const QString &alanAdi) const
{
    const QList<RehberAlani> &alanlar = rehberTanimi(m_tur).alanlar;
    for (int i = 0; i < alanlar.size(); ++i)
        if (alanlar.at(i).ad.compare(alanAdi, Qt::CaseInsensitive) == 0)
            return m_alanlar.at(i);
    return nullptr;
}

void TfrmRehber::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The focus is set after the base showEvent, once the window is visible.
    if (QLineEdit *odak = aramaAlani(rehberTanimi(m_tur).odak))
        odak->setFocus();
}

void TfrmRehber::Bul()
{
    const QList<RehberAlani> &alanlar = rehberTanimi(m_tur).alanlar;
    QMap<QString, QString> aramalar;
    // Every field's text is passed, empty ones included, keyed by field name; rehberSorgusuKur
    // decides what each one adds.
    for (int i = 0; i < alanlar.size(); ++i)
        aramalar.insert(alanlar.at(i).ad, m_alanlar.at(i)->text());
    const RehberSorgusu s = rehberSorgusuKur(m_tur, aramalar, m_kisitlar);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        m_grid->satirlar()->ac(m_db, s.sql, s.baglar);
    } catch (const db::DbError &e) {
        // The wait cursor is restored on both paths, before any message is shown.
        QApplication::restoreOverrideCursor();
        HataMesaji(QStringLiteral("Hata : ") + db::hataMetni(e), mtUyari, e);
        return;
    }
    QApplication::restoreOverrideCursor();
    QTableView *v = m_grid->gorunum();
    v->setFocus();
    // Making the first row current lets Enter or "Tamam" pick it without a click.
    if (v->model()->rowCount() > 0)
        v->setCurrentIndex(v->model()->index(0, 0));
}

bool TfrmRehber::Sec()
{
    const int satir = m_grid->gecerliSatir();
    grid::SatirModeli *rows = m_grid->satirlar();
    // When no row is current or the returned column is not in the loaded rows, nothing is chosen
    // and the dialog stays open, for example when "Tamam" is pressed before any search.
    const int alan = rows->alanIndeksi(rehberTanimi(m_tur).donen);
    if (satir < 0 || satir >= rows->satirSayisi() || alan < 0)
        return false;
    m_sonuc = rows->deger(satir, alan).toString();
    accept();
    return true;
}

bool TfrmRehber::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_grid->gorunum() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Enter is consumed in the grid even when Sec finds nothing to choose.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Sec();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// yeni is null when the focus leaves the application; that counts as outside the grid, so "Bul"
// becomes the default again.
void TfrmRehber::odakDegisti(QWidget *, QWidget *yeni)
{
    // In the grid Enter chooses the row; elsewhere it runs the search.
    const bool gridde = yeni && (yeni == m_grid->gorunum() || m_grid->gorunum()->isAncestorOf(yeni));
    btnBul->setDefault(!gridde);
}
