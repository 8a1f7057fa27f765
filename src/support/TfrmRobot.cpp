/*
 * Runs the robot word editor: a bar of four action buttons, two entry boxes that upper-case as the
 * user types, and a read-only list of the stored records. Everything is driven by the state
 * m_durum and the loaded record m_kayit. The first showing loads the list and, if that worked,
 * opens an empty add form. Leaving the correct-word box looks the word up and either shows the
 * stored record for browsing or switches to adding. Save and delete both go through kaydiDegistir,
 * and durumAyarla is the one place that enables or disables the four buttons, so every state
 * change goes through it.
 */
#include "support/TfrmRobot.h"

#include "common/db/DbError.h"
#include "config/MesajKapisi.h"
#include "shell/HataIsleyici.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Builds one bar button with its text under a standard icon, fixed at 62×60 so it fits the
// 64-pixel bar; the disabled style greys the text, which is how the state machine's disabling
// shows.
QToolButton *islemDugmesi(QWidget *parent, const QString &text, QStyle::StandardPixmap icon)
{
    auto *b = new QToolButton(parent);
    b->setText(text);
    b->setIcon(parent->style()->standardIcon(icon));
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setFixedSize(62, 60);
    b->setStyleSheet(QStringLiteral("QToolButton { background: rgb(115,115,115); color: white; border: none; }"
                                    "QToolButton:disabled { color: rgb(170,170,170); }"));
    return b;
}

// Upper case the Turkish way while typing (i → İ, ı → I).
void buyukHarf(QLineEdit *edit)
{
    // textEdited fires only on user edits, not on setText, so the setText inside does not call the
    // lambda again; the cursor is put back because setText moves it to the end.
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString &text) {
        const QString upper = QLocale(QLocale::Turkish).toUpper(text);
        if (upper != text) {
            const int pos = edit->cursorPosition();
            edit->setText(upper);
            edit->setCursorPosition(pos);
        }
    });
}

} // namespace

TfrmRobot::TfrmRobot(const QSqlDatabase &db, QWidget *parent) : QDialog(parent), m_db(db)
{
    setObjectName(QStringLiteral("TfrmRobot"));
    setWindowTitle(QStringLiteral("Robot Kelime Kayıtları"));

    auto *bar = new QWidget(this);
    bar->setFixedWidth(64);
    auto *barDuzen = new QVBoxLayout(bar);
    barDuzen->setContentsMargins(1, 4, 1, 4);
    barDuzen->addWidget(new QLabel(QStringLiteral("İşlemler"), bar), 0, Qt::AlignHCenter);
    btnEkle = islemDugmesi(bar, QStringLiteral("Kayıt Ekle"), QStyle::SP_FileIcon);
    btnSil = islemDugmesi(bar, QStringLiteral("Kayıt Sil"), QStyle::SP_TrashIcon);
    btnKaydet = islemDugmesi(bar, QStringLiteral("Kaydet"), QStyle::SP_DialogSaveButton);
    btnVazgec = islemDugmesi(bar, QStringLiteral("Vazgeç"), QStyle::SP_DialogCancelButton);
    for (QToolButton *b : {btnEkle, btnSil, btnKaydet, btnVazgec})
        barDuzen->addWidget(b);
    barDuzen->addStretch(1);

    edtDogru = new QLineEdit(this);
    edtDogru->setObjectName(QStringLiteral("edtDogruKelime"));
    edtDogru->setFixedWidth(121);
    edtDogru->setMaxLength(100);
    edtYanlis = new QLineEdit(this);
    edtYanlis->setObjectName(QStringLiteral("edtYanlisKelimeler"));
    edtYanlis->setFixedWidth(442);
    edtYanlis->setMaxLength(2000);
    buyukHarf(edtDogru);
    buyukHarf(edtYanlis);
    auto *kutular = new QHBoxLayout;
    auto *f1 = new QFormLayout;
    f1->addRow(QStringLiteral("Doğru Kelime"), edtDogru);
    auto *f2 = new QFormLayout;
    f2->addRow(QStringLiteral("Yanlış Kelimeler"), edtYanlis);
    kutular->addLayout(f1);
    kutular->addLayout(f2);
    kutular->addStretch(1);

    // Starts with no rows; editing is off and one whole row is selected at a time, so a
    // double-click names exactly one row for satirSec.
    grdRobot = new QTableWidget(0, 3, this);
    grdRobot->setObjectName(QStringLiteral("grdRobot"));
    grdRobot->setHorizontalHeaderLabels({QStringLiteral("Sıra No"), QStringLiteral("Doğru Kelime"),
                                         QStringLiteral("Yanlış Kelimeler")});
    grdRobot->setColumnWidth(0, 40);
    grdRobot->setColumnWidth(1, 150);
    grdRobot->setColumnWidth(2, 500);
    grdRobot->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdRobot->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdRobot->setSelectionMode(QAbstractItemView::SingleSelection);
    grdRobot->horizontalHeader()->setSectionsMovable(false);
    grdRobot->verticalHeader()->hide();

    auto *alan = new QVBoxLayout;
    alan->addLayout(kutular);
    alan->addWidget(grdRobot, 1);
    auto *l = new QHBoxLayout(this);
    l->addWidget(bar);
    l->addLayout(alan, 1);
    resize(957, 480);

    connect(btnEkle, &QToolButton::clicked, this, &TfrmRobot::ekle);
    connect(btnSil, &QToolButton::clicked, this, &TfrmRobot::sil);
    connect(btnKaydet, &QToolButton::clicked, this, &TfrmRobot::kaydet);
    connect(btnVazgec, &QToolButton::clicked, this, &TfrmRobot::vazgec);
    connect(edtDogru, &QLineEdit::editingFinished, this, &TfrmRobot::dogruKelimeBirakildi);
    // Typing in the wrong-words box while browsing starts editing the shown record, or adding when
    // no record is loaded.
    connect(edtYanlis, &QLineEdit::textEdited, this, [this] {
        if (m_durum == Durum::Gezinti)
            durumAyarla(m_kayit ? Durum::Duzenleme : Durum::Ekleme);
    });
    connect(grdRobot, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { satirSec(row); });
    // Both boxes pass their keys through eventFilter first, so Enter there moves the focus instead
    // of reaching the dialog.
    for (QWidget *w : {static_cast<QWidget *>(edtDogru), static_cast<QWidget *>(edtYanlis)})
        w->installEventFilter(this);
    // Starting Kapali keeps every button disabled until the list has loaded on the first showing.
    durumAyarla(Durum::Kapali);
}

void TfrmRobot::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // m_ilk makes the load and the form reset happen on the first showing only; hiding and showing
    // again keeps the current record and state.
    if (!m_ilk)
        return;
    m_ilk = false;
    listeyiYukle();
    // A failed load leaves the state Kapali, so the form is not opened for adding.
    if (m_durum != Durum::Kapali) {
        temizle();
        durumAyarla(Durum::Ekleme);
        edtDogru->setFocus();
    }
}

bool TfrmRobot::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *k = static_cast<QKeyEvent *>(event);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            // Enter moves on to the next box (leaving "Doğru Kelime" looks the word up).
            focusNextChild();
            // Returning true consumes the key, so the line edit never sees Enter.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmRobot::durumAyarla(Durum d)
{
    m_durum = d;
    // Example: Gezinti with a loaded record enables Ekle and Sil only; Ekleme or Duzenleme enables
    // Kaydet and Vazgeç only; Kapali disables all four. Sil reads m_kayit, so callers set or reset
    // the record before calling this.
    const bool acik = d != Durum::Kapali;
    const bool yaziliyor = d == Durum::Duzenleme || d == Durum::Ekleme;
    btnEkle->setEnabled(acik && !yaziliyor);
    btnSil->setEnabled(acik && !yaziliyor && m_kayit.has_value());
    btnKaydet->setEnabled(acik && yaziliyor);
    btnVazgec->setEnabled(acik && yaziliyor);
}

void TfrmRobot::listeyiYukle()
{
    QList<DestekDeposu::RobotKaydi> rows;
    // On a DbError the form is closed (Kapali) and the grid keeps whatever rows it already had.
    try {
        rows = DestekDeposu(m_db).robotListesi();
    } catch (const db::DbError &e) {
        durumAyarla(Durum::Kapali);
        hataBildir(objectName(), std::make_exception_ptr(e));
        return;
    }
    // setRowCount resizes the grid to the new list, and every cell of every row is replaced with a
    // new item.
    grdRobot->setRowCount(int(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        auto *no = new QTableWidgetItem;
        // The number is stored as a DisplayRole integer so that satirSec can read it back with
        // toInt.
        no->setData(Qt::DisplayRole, rows[i].no);
        grdRobot->setItem(i, 0, no);
        grdRobot->setItem(i, 1, new QTableWidgetItem(rows[i].dogru));
        grdRobot->setItem(i, 2, new QTableWidgetItem(rows[i].yanlis));
    }
    // Only a closed form is opened for browsing; after a save the caller has already set Gezinti,
    // so the state is left as it is.
    if (m_durum == Durum::Kapali)
        durumAyarla(Durum::Gezinti);
}

void TfrmRobot::temizle()
{
    // Dropping m_kayit means the next durumAyarla disables Sil.
    m_kayit.reset();
    edtDogru->clear();
    edtYanlis->clear();
}

void TfrmRobot::dogruKelimeBirakildi()
{
    const QString typed = edtDogru->text().trimmed();
    // An empty word or a closed form does no look-up and leaves the state unchanged.
    if (typed.isEmpty() || m_durum == Durum::Kapali)
        return;
    // The same record again: nothing to look up.
    if (m_kayit && m_kayit->dogru == HarfSadelestir(typed))
        return;
    try {
        // When the word is found, the stored record is shown and the form browses it; any
        // wrong-words text typed but not saved is replaced by the stored text.
        if (const auto row = DestekDeposu(m_db).robotKelime(HarfSadelestir(typed))) {
            m_kayit = row;
            edtYanlis->setText(row->yanlis);
            durumAyarla(Durum::Gezinti);
            return;
        }
    } catch (const db::DbError &e) {
        hataBildir(objectName(), std::make_exception_ptr(e));
        return;
    }
    // Word not found: when already adding, what was typed in the wrong-words box is kept.
    // Otherwise, for example while browsing "KITAP" and typing the unstored "KALEM", the old
    // record is dropped, the wrong words are cleared and adding starts.
    if (m_durum != Durum::Ekleme) {
        m_kayit.reset();
        edtYanlis->clear();
        durumAyarla(Durum::Ekleme);
    }
}

void TfrmRobot::satirSec(int row)
{
    // Rows out of range, or a closed form, are ignored.
    if (row < 0 || row >= grdRobot->rowCount() || m_durum == Durum::Kapali)
        return;
    // The record is fetched by the number in column 0 rather than taken from the row's texts, so
    // the form shows the database's current values.
    const int no = grdRobot->item(row, 0)->data(Qt::DisplayRole).toInt();
    try {
        const auto r = DestekDeposu(m_db).robotAnahtar(no);
        // A number the database no longer holds leaves the form unchanged.
        if (!r)
            return;
        m_kayit = r;
        edtDogru->setText(r->dogru);
        edtYanlis->setText(r->yanlis);
        durumAyarla(Durum::Gezinti);
    } catch (const db::DbError &e) {
        hataBildir(objectName(), std::make_exception_ptr(e));
    }
}

void TfrmRobot::ekle()
{
    temizle();
    durumAyarla(Durum::Ekleme);
    edtDogru->setFocus();
}

void TfrmRobot::kaydet()
{
    // Only an editing or adding form has anything to save.
    if (m_durum != Durum::Duzenleme && m_durum != Durum::Ekleme)
        return;
    const QString dogru = HarfSadelestir(edtDogru->text().trimmed());
    const QString yanlis = HarfSadelestir(edtYanlis->text().trimmed());
    // The check is made after trimming and simplifying, so a box holding only spaces counts as
    // empty.
    if (dogru.isEmpty() || yanlis.isEmpty()) {
        MesajGoster(QStringLiteral("Doğru kelime ve yanlış kelimeler boş geçilemez"), mtDikkat);
        return;
    }
    // A number is passed only when editing a loaded record; adding passes none.
    const std::optional<int> no = m_durum == Durum::Duzenleme && m_kayit ? std::optional<int>(m_kayit->no) : std::nullopt;
    // The lambda captures the locals by reference; they are used only within this call.
    kaydiDegistir([&](DestekDeposu &d) { d.robotKaydet(no, dogru, yanlis); });
}

void TfrmRobot::sil()
{
    // Deleting needs a loaded record shown in browsing state.
    if (!m_kayit || m_durum != Durum::Gezinti)
        return;
    // If the user declines, nothing changes.
    if (!OnayAl(QStringLiteral("Kayıt Silinecek eminmisiniz")))
        return;
    const int no = m_kayit->no;
    kaydiDegistir([no](DestekDeposu &d) { d.robotSil(no); });
}

void TfrmRobot::kaydiDegistir(const std::function<void(DestekDeposu &)> &is)
{
    try {
        // A fresh repository is made on m_db for each change.
        DestekDeposu d(m_db);
        is(d);
    } catch (const db::DbError &e) {
        hataBildir(objectName(), std::make_exception_ptr(e));
        return;
    }
    // Back to browsing the list as the database now holds it.
    temizle();
    // The state is set to Gezinti before the reload, so a successful load keeps it; a failed load
    // turns it back to Kapali.
    durumAyarla(Durum::Gezinti);
    listeyiYukle();
    edtDogru->setFocus();
}

void TfrmRobot::vazgec()
{
    if (m_durum != Durum::Duzenleme && m_durum != Durum::Ekleme)
        return;
    // Puts back the loaded record's texts, or empties both boxes when a new record was being
    // added; m_kayit is kept, so Sil becomes available again.
    edtDogru->setText(m_kayit ? m_kayit->dogru : QString());
    edtYanlis->setText(m_kayit ? m_kayit->yanlis : QString());
    durumAyarla(Durum::Gezinti);
    edtDogru->setFocus();
}
