/*
 * Builds the due-date calculator and keeps its widgets in step with the OrtalamaVadeHesabi held in
 * m_hesap. Each change follows one path: an input event reaches m_hesap (ekle, sil, bazDegistir,
 * or a new object in temizle), then listeyiGoster rebuilds the grid from m_hesap's rows and
 * sonuclariGoster writes the total, the average days and the average due date. Amounts pass
 * between the spin box and the calculation as whole kuruş (qint64). Return and Enter only move the
 * focus; a row is committed when focus leaves the amount or a result field.
 */
#include "finance/TfrmVadeHesaplama.h"

#include "common/grid/KolonYardimci.h"
#include "common/grid/SayiBicimi.h"
#include "common/grid/VeriGrid.h"

#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

using namespace grid;

namespace {

// The grid and every column made for it share this view name, so the columns and the grid refer to
// the same view.
const QString gorunum = QStringLiteral("grdVadeHesaplamaView");

QString kurusMetni(qint64 kurus)
{
    // The grid's money cells get kuruş counts turned to text by ondalikMetni with 2 decimal
    // places.
    return ondalikMetni(kurus, 2);
}

QDateEdit *tarihKutusu(QWidget *parent, const QString &ad)
{
    // Date fields start at today, with a calendar popup and day.month.year display.
    auto *t = new QDateEdit(QDate::currentDate(), parent);
    t->setObjectName(ad);
    t->setCalendarPopup(true);
    t->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    return t;
}

QLineEdit *sonucKutusu(QWidget *parent, const QString &ad)
{
    // Result fields are read-only: only sonuclariGoster writes to them.
    auto *e = new QLineEdit(parent);
    e->setObjectName(ad);
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight);
    return e;
}

} // namespace

TfrmVadeHesaplama::TfrmVadeHesaplama(QWidget *parent)
    : QDialog(parent), m_baz(tarihKutusu(this, QStringLiteral("edtBazTarihi"))),
      m_vade(tarihKutusu(this, QStringLiteral("edtVadeTarihi"))), m_tutar(new QDoubleSpinBox(this)),
      m_toplam(sonucKutusu(this, QStringLiteral("edtToplam"))), m_ortGun(sonucKutusu(this, QStringLiteral("edtOrtGun"))),
      m_ortVade(sonucKutusu(this, QStringLiteral("edtOrtVade"))), m_liste(new VeriGrid(gorunum, this))
{
    setObjectName(QStringLiteral("frmVadeHesaplama"));
    setWindowTitle(QStringLiteral("Vade Tarihi Hesaplama"));
    m_tutar->setObjectName(QStringLiteral("edtTutar"));
    // The Turkish locale sets the separators used when reading and showing the amount. The upper
    // bound times 100 is about 1e14, which fits easily in qint64 when rounded to kuruş.
    m_tutar->setLocale(SayiBicimi::turkce());
    m_tutar->setDecimals(2);
    m_tutar->setRange(0, 999999999999.99);
    m_tutar->setGroupSeparatorShown(true);
    m_tutar->setButtonSymbols(QAbstractSpinBox::NoButtons);
    m_tutar->setAlignment(Qt::AlignRight);

    // The due-date and average-date columns get date editors, and Gün is right-aligned like a
    // number.
    GridKolonu vade = kodKolonu(gorunum, QStringLiteral("Vade Tarihi"), QStringLiteral("VD_VADE"), 90);
    vade.editor = EditorTuru::Tarih;
    GridKolonu gun = kodKolonu(gorunum, QStringLiteral("Gün"), QStringLiteral("VD_GUN"), 60);
    gun.hizalama = Qt::AlignRight | Qt::AlignVCenter;
    GridKolonu adat = kodKolonu(gorunum, QStringLiteral("Adat Tarihi"), QStringLiteral("VD_ORTVADE"), 90);
    adat.editor = EditorTuru::Tarih;
    m_liste->kolonlarEkle({vade, paraKolonu(gorunum, QStringLiteral("Tutar"), QStringLiteral("VD_TUTAR"), 110),
                           paraKolonu(gorunum, QStringLiteral("Toplam"), QStringLiteral("VD_TOPLAM"), 110), gun, adat});
    // Sorting is off so grid row indices stay equal to m_hesap's row indices; satirSil passes the
    // current grid row straight to m_hesap.sil.
    m_liste->siralamaAcik(false);
    // The field order must match the value order in listeyiGoster's satirEkle: key, due date,
    // amount, running total, days, average date.
    m_liste->satirlar()->alanlariKur({{QStringLiteral("INC_KEYNO"), AlanTuru::Tamsayi},
                                      {QStringLiteral("VD_VADE"), AlanTuru::Tarih},
                                      {QStringLiteral("VD_TUTAR"), AlanTuru::Ondalik},
                                      {QStringLiteral("VD_TOPLAM"), AlanTuru::Ondalik},
                                      {QStringLiteral("VD_GUN"), AlanTuru::Tamsayi},
                                      {QStringLiteral("VD_ORTVADE"), AlanTuru::Tarih}});
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("ppVadeHesaplama"));
    QAction *sil = menu->addAction(QStringLiteral("Satır Sil"));
    sil->setObjectName(QStringLiteral("mnSatirSil"));
    connect(sil, &QAction::triggered, this, &TfrmVadeHesaplama::satirSil);
    m_liste->menuAyarla(menu);

    auto *girdi = new QGridLayout;
    girdi->addWidget(new QLabel(QStringLiteral("Baz Tarihi"), this), 0, 0);
    girdi->addWidget(m_baz, 0, 1);
    girdi->addWidget(new QLabel(QStringLiteral("Vade Tarihi"), this), 1, 0);
    girdi->addWidget(m_vade, 1, 1);
    girdi->addWidget(new QLabel(QStringLiteral("Tutar"), this), 2, 0);
    girdi->addWidget(m_tutar, 2, 1);
    girdi->addWidget(new QLabel(QStringLiteral("Toplam"), this), 0, 2);
    girdi->addWidget(m_toplam, 0, 3);
    girdi->addWidget(new QLabel(QStringLiteral("Ort. Gün"), this), 1, 2);
    girdi->addWidget(m_ortGun, 1, 3);
    girdi->addWidget(new QLabel(QStringLiteral("Ort Vade"), this), 2, 2);
    girdi->addWidget(m_ortVade, 2, 3);

    auto *bazDegistir = new QPushButton(QStringLiteral("Baz Tarih Değiştir"), this);
    bazDegistir->setObjectName(QStringLiteral("btnBazTarihDegistir"));
    auto *temizleDugmesi = new QPushButton(QStringLiteral("Temizle"), this);
    temizleDugmesi->setObjectName(QStringLiteral("btnTemizle"));
    auto *kapat = new QPushButton(QStringLiteral("Kapat"), this);
    kapat->setObjectName(QStringLiteral("btnKapat"));
    // With autoDefault off, pressing Return in the dialog does not click one of these buttons.
    for (QPushButton *b : {bazDegistir, temizleDugmesi, kapat})
        b->setAutoDefault(false);
    connect(bazDegistir, &QPushButton::clicked, this, &TfrmVadeHesaplama::bazTarihDegistir);
    connect(temizleDugmesi, &QPushButton::clicked, this, &TfrmVadeHesaplama::temizle);
    // Kapat only accepts the dialog; nothing is stored.
    connect(kapat, &QPushButton::clicked, this, &QDialog::accept);
    auto *dugmeler = new QHBoxLayout;
    dugmeler->addWidget(bazDegistir);
    dugmeler->addWidget(temizleDugmesi);
    dugmeler->addStretch(1);
    dugmeler->addWidget(kapat);

    auto *l = new QVBoxLayout(this);
    l->addLayout(girdi);
    l->addWidget(m_liste, 1);
    l->addLayout(dugmeler);
    // Wide enough for every column of the list (the window is sized to its hint when shown).
    setMinimumSize(560, 420);

    // m_ortVade is not filtered, so leaving it commits nothing. The other five send their key
    // presses and focus changes through eventFilter.
    for (QWidget *w : std::initializer_list<QWidget *>{m_baz, m_vade, m_tutar, m_toplam, m_ortGun})
        w->installEventFilter(this);
    // The chain is base date, due date, amount, total, average days. Tabbing out of Tutar lands in
    // Toplam, and that focus loss commits the amount.
    setTabOrder(m_baz, m_vade);
    setTabOrder(m_vade, m_tutar);
    setTabOrder(m_tutar, m_toplam);
    setTabOrder(m_toplam, m_ortGun);
    // temizle starts an empty calculation and focuses the base date; the next line moves the focus
    // to the due date, so entry starts there.
    temizle();
    m_vade->setFocus();
}

bool TfrmVadeHesaplama::eventFilter(QObject *nesne, QEvent *olay)
{
    if (olay->type() == QEvent::KeyPress) {
        const int tus = static_cast<QKeyEvent *>(olay)->key();
        // Return or Enter in a filtered field is consumed and moves to the next field. For
        // example, Return in Tutar moves to Toplam, and the focus loss that follows commits the
        // amount.
        if (tus == Qt::Key_Return || tus == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    } else if (olay->type() == QEvent::FocusOut) {
        // Leaving a field, not the window.
        const Qt::FocusReason neden = static_cast<QFocusEvent *>(olay)->reason();
        // Focus lost to another window or to a popup, such as a date calendar, is ignored, so
        // switching windows or opening the calendar commits nothing.
        if (neden != Qt::ActiveWindowFocusReason && neden != Qt::PopupFocusReason) {
            // Leaving any of the three fields after the due date commits the amount. tutarGirildi
            // then sends the focus back to Vade, whose focus loss does nothing.
            if (nesne == m_tutar || nesne == m_toplam || nesne == m_ortGun)
                tutarGirildi();
            else if (nesne == m_baz && m_bazDegisiyor)
                bazTarihiBirakildi();
        }
    }
    return QDialog::eventFilter(nesne, olay);
}

void TfrmVadeHesaplama::tutarGirildi()
{
    // interpretText makes a typed but not yet parsed value count. The value is then rounded to
    // kuruş, e.g. 12.5 becomes 1250.
    m_tutar->interpretText();
    const qint64 kurus = std::llround(m_tutar->value() * 100);
    // The display is refreshed only when ekle reports a new row; the reset below happens either
    // way.
    if (m_hesap.ekle(m_vade->date(), kurus)) {
        listeyiGoster();
        sonuclariGoster();
    }
    // The base date is locked once an amount has been entered; only bazTarihDegistir reopens it.
    m_baz->setEnabled(false);
    m_vade->setDate(QDate::currentDate());
    m_tutar->setValue(0);
    m_vade->setFocus();
}

void TfrmVadeHesaplama::satirSil()
{
    const int satir = m_liste->gecerliSatir();
    // gecerliSatir gives a negative index when there is no current row; nothing is deleted then.
    if (satir < 0)
        return;
    m_hesap.sil(satir);
    listeyiGoster();
    sonuclariGoster();
}

void TfrmVadeHesaplama::bazTarihDegistir()
{
    // The flag makes the next focus loss of the base date apply the new date (see eventFilter).
    m_bazDegisiyor = true;
    m_baz->setEnabled(true);
    m_baz->setFocus();
}

void TfrmVadeHesaplama::bazTarihiBirakildi()
{
    // The flag is cleared first, so a later focus loss of the base date does nothing. bazDegistir
    // recomputes the rows against the new base.
    m_bazDegisiyor = false;
    m_baz->setEnabled(false);
    m_hesap.bazDegistir(m_baz->date());
    listeyiGoster();
    sonuclariGoster();
    m_vade->setFocus();
}

void TfrmVadeHesaplama::temizle()
{
    // A new calculation based on today replaces the old one and discards every row.
    m_hesap = OrtalamaVadeHesabi(QDate::currentDate());
    m_baz->setDate(QDate::currentDate());
    m_vade->setDate(QDate::currentDate());
    m_tutar->setValue(0);
    listeyiGoster();
    sonuclariGoster();
    // Unlike after an amount is entered, the base date is open again after clearing.
    m_baz->setEnabled(true);
    m_baz->setFocus();
}

void TfrmVadeHesaplama::listeyiGoster()
{
    SatirModeli *s = m_liste->satirlar();
    // The whole list is rebuilt from m_hesap each time rather than updated row by row.
    s->temizle();
    for (const OrtalamaVadeHesabi::Satir &r : m_hesap.satirlar())
        s->satirEkle({r.anahtar, r.vade, kurusMetni(r.tutarKurus), kurusMetni(r.toplamKurus), r.gun, r.ortalamaVade});
}

void TfrmVadeHesaplama::sonuclariGoster()
{
    // The patterns give thousands grouping, two decimals for money, none for days, and a leading
    // minus for negatives.
    static const SayiBicimi para(QStringLiteral(",0.00;-,0.00"));
    static const SayiBicimi gun(QStringLiteral(",0;-,0"));
    m_toplam->setText(para.bicimleOndalik(m_hesap.toplamKurus(), 2));
    m_ortGun->setText(gun.bicimleOndalik(m_hesap.ortalamaGun(), 0));
    // With no rows left: 0, 0 and the base date.
    m_ortVade->setText(m_hesap.ortalamaVade().toString(QStringLiteral("dd.MM.yyyy")));
}
