/*
 * Edits groups in the left table and the stock members of the current group in the right table.
 * Both tables always end with a grey italic placeholder line for a new record. An edited cell
 * raises itemChanged, and grupHucresiDegisti or uyeHucresiDegisti turn it into a MuadilDeposu
 * write. After a write succeeds or fails, the affected table is rebuilt from the database through
 * a queued call. m_yukleniyor is set while a table is being filled, so the itemChanged and
 * currentCellChanged signals raised by filling are ignored. Each table has a row of navigator
 * buttons, and a RehberliDelege gives its column 0 an editor with a "…" button that opens a
 * TRehber lookup.
 */
#include "catalog/TfrmTamamlayici.h"

#include "common/db/DbError.h"
#include "common/db/HataMetni.h"
#include "config/MesajKapisi.h"
#include "shell/HataIsleyici.h"
#include "support/TRehber.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

// The cell editor of a column with a lookup button: a text field and "…".
class RehberliDelege : public QStyledItemDelegate {
public:
    // The callback runs when "…" is pressed. Only the column given as kolon gets the
    // text-and-button editor.
    RehberliDelege(std::function<void()> rehber, int kolon, QObject *parent)
        : QStyledItemDelegate(parent), m_rehber(std::move(rehber)), m_kolon(kolon)
    {
    }

    // Other columns get the default editor. The text field is the focus proxy, so when the view
    // focuses the editor the caret lands in the field. The last created editor is kept for kaydet
    // and vazgec.
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        if (index.column() != m_kolon)
            return QStyledItemDelegate::createEditor(parent, option, index);
        auto *w = new QWidget(parent);
        w->setAutoFillBackground(true);
        auto *l = new QHBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(0);
        auto *alan = new QLineEdit(w);
        alan->setObjectName(QStringLiteral("edtHucre"));
        alan->setFrame(false);
        auto *dugme = new QToolButton(w);
        dugme->setObjectName(QStringLiteral("btnRehber"));
        dugme->setText(QStringLiteral("…"));
        // The connection's context is the editor widget, so the connection ends when the view
        // deletes the editor.
        QObject::connect(dugme, &QToolButton::clicked, w, [this] {
            if (m_rehber)
                m_rehber();
        });
        l->addWidget(alan, 1);
        l->addWidget(dugme);
        w->setFocusProxy(alan);
        m_editor = w;
        return w;
    }

    // On a placeholder line the field starts empty instead of showing the placeholder caption.
    // findChild by name tells this editor apart from a default one.
    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        if (auto *alan = editor->findChild<QLineEdit *>(QStringLiteral("edtHucre")))
            alan->setText(index.data(Qt::UserRole + 1).toBool() ? QString() : index.data(Qt::EditRole).toString());
        else
            QStyledItemDelegate::setEditorData(editor, index);
    }

    // The text is written back trimmed, so " A1 " is stored as "A1".
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        if (auto *alan = editor->findChild<QLineEdit *>(QStringLiteral("edtHucre")))
            model->setData(index, alan->text().trimmed(), Qt::EditRole);
        else
            QStyledItemDelegate::setModelData(editor, model, index);
    }

    // The editor that is open, if any.
    QWidget *acikEditor() const { return m_editor; }
    // commitData comes before closeEditor so the view takes the value before the editor is closed.
    // When no editor is open, nothing happens.
    void kaydet()
    {
        if (QWidget *e = m_editor) {
            emit commitData(e);
            emit closeEditor(e, QAbstractItemDelegate::NoHint);
        }
    }
    // Closes the editor without committing, so the cell keeps its previous text.
    void vazgec()
    {
        if (QWidget *e = m_editor)
            emit closeEditor(e, QAbstractItemDelegate::RevertModelCache);
    }

private:
    std::function<void()> m_rehber;
    int m_kolon;
    // mutable because createEditor is const. QPointer turns null once the view deletes the editor.
    mutable QPointer<QWidget> m_editor;
};

namespace {

// This must equal the role the delegate reads in setEditorData. kAnahtarRol holds a group's id or
// a member's stock code.
constexpr int kYeniSatirRol = Qt::UserRole + 1;   // the new-record line
constexpr int kAnahtarRol = Qt::UserRole;

QTableWidgetItem *yeniSatirOgesi(const QString &metin)
{
    auto *oge = new QTableWidgetItem(metin);
    oge->setData(kYeniSatirRol, true);
    oge->setForeground(Qt::gray);
    QFont f = oge->font();
    f.setItalic(true);
    oge->setFont(f);
    return oge;
}

// Editing starts on a double-click, the edit key or any typed key. Only one row can be selected at
// a time.
QTableWidget *tablo(QWidget *parent, const QString &ad, const QStringList &basliklar)
{
    auto *t = new QTableWidget(parent);
    t->setObjectName(ad);
    t->setColumnCount(static_cast<int>(basliklar.size()));
    t->setHorizontalHeaderLabels(basliklar);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                       | QAbstractItemView::AnyKeyPressed);
    t->verticalHeader()->hide();
    t->horizontalHeader()->setStretchLastSection(true);
    return t;
}

} // namespace

TfrmTamamlayici::TfrmTamamlayici(const QSqlDatabase &db, QWidget *parent) : QDialog(parent), m_db(db)
{
    setObjectName(QStringLiteral("TfrmTamamlayici"));
    setWindowTitle(QStringLiteral("Tamamlayıcı Grup Stok Tanımlama"));
    setWindowState(Qt::WindowMaximized);
    resize(1100, 700);

    m_gruplar = tablo(this, QStringLiteral("grdGruplar"), {QStringLiteral("Tamamlayıcı Ürün Grubu")});
    m_uyeler = tablo(this, QStringLiteral("grdDetay"), {QStringLiteral("Stok Kodu"), QStringLiteral("Stok Adi")});
    m_uyeler->setColumnWidth(0, 180);
    // Both delegates act on column 0; the group table opens the group lookup and the member table
    // opens the stock lookup.
    m_grupDelegesi = new RehberliDelege([this] { grupRehberi(); }, 0, this);
    m_uyeDelegesi = new RehberliDelege([this] { stokRehberi(); }, 0, this);
    m_gruplar->setItemDelegate(m_grupDelegesi);
    m_uyeler->setItemDelegate(m_uyeDelegesi);
    connect(m_gruplar, &QTableWidget::itemChanged, this, &TfrmTamamlayici::grupHucresiDegisti);
    connect(m_uyeler, &QTableWidget::itemChanged, this, &TfrmTamamlayici::uyeHucresiDegisti);
    // Members are reloaded only when the current row really changes, and never while the groups
    // are being filled. Moving between columns of the same row does not reload.
    connect(m_gruplar, &QTableWidget::currentCellChanged, this, [this](int satir, int, int onceki, int) {
        if (!m_yukleniyor && satir != onceki)
            uyeleriYukle();
    });

    auto *bolucu = new QSplitter(this);
    auto *sol = new QWidget(bolucu);
    auto *sl = new QVBoxLayout(sol);
    sl->setContentsMargins(0, 0, 0, 0);
    sl->addWidget(m_gruplar, 1);
    sl->addWidget(gezgin(m_gruplar, m_grupDelegesi, true));
    auto *sag = new QWidget(bolucu);
    auto *sr = new QVBoxLayout(sag);
    sr->setContentsMargins(0, 0, 0, 0);
    sr->addWidget(m_uyeler, 1);
    sr->addWidget(gezgin(m_uyeler, m_uyeDelegesi, false));
    bolucu->addWidget(sol);
    bolucu->addWidget(sag);
    bolucu->setStretchFactor(0, 1);
    bolucu->setStretchFactor(1, 1);

    auto *l = new QVBoxLayout(this);
    l->addWidget(bolucu, 1);
}

// "Ekle" jumps to the last row, which is always the placeholder, and opens its editor; typing
// there adds a record. "Sil" calls grupSil or uyeSil depending on grup. "Kaydet" and "Vazgeç" act
// on the delegate's open editor.
QWidget *TfrmTamamlayici::gezgin(QTableWidget *t, RehberliDelege *delege, bool grup)
{
    auto *w = new QWidget(this);
    w->setObjectName(grup ? QStringLiteral("navGruplar") : QStringLiteral("navDetay"));
    auto *l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    // Captures w, l and this by reference, which is enough because it is used only inside gezgin.
    // The action is moved into the connection.
    auto dugme = [&](const QString &ad, const QString &metin, std::function<void()> is) {
        auto *b = new QToolButton(w);
        b->setObjectName(ad);
        b->setText(metin);
        connect(b, &QToolButton::clicked, this, std::move(is));
        l->addWidget(b);
    };
    const QString on = grup ? QStringLiteral("Grup") : QStringLiteral("Detay");
    dugme(QStringLiteral("btn%1Ekle").arg(on), QStringLiteral("Ekle"), [t] {
        const int son = t->rowCount() - 1;
        t->setCurrentCell(son, 0);
        t->editItem(t->item(son, 0));
    });
    dugme(QStringLiteral("btn%1Sil").arg(on), QStringLiteral("Sil"), [this, grup] { grup ? grupSil() : uyeSil(); });
    dugme(QStringLiteral("btn%1Duzenle").arg(on), QStringLiteral("Düzenle"), [t] {
        if (t->currentRow() >= 0)
            t->editItem(t->item(t->currentRow(), 0));
    });
    dugme(QStringLiteral("btn%1Kaydet").arg(on), QStringLiteral("Kaydet"), [delege] { delege->kaydet(); });
    dugme(QStringLiteral("btn%1Vazgec").arg(on), QStringLiteral("Vazgeç"), [delege] { delege->vazgec(); });
    l->addStretch();
    return w;
}

void TfrmTamamlayici::showEvent(QShowEvent *olay)
{
    QDialog::showEvent(olay);
    if (!m_acildi) {
        m_acildi = true;
        yukle();
    }
}

// Sets m_acildi so that a later first showing does not load a second time. The currently selected
// group stays selected when it still exists.
void TfrmTamamlayici::yukle()
{
    m_acildi = true;
    gruplariDoldur(seciliGrup());
}

// On a read error the list is emptied, so the table shows only the placeholder. secilecek stays 0
// when seciliId is not found. For example, with ids 4, 9 and 12, seciliId 9 selects row 1, while 0
// or a deleted id selects row 0. Members are loaded explicitly at the end because the row-change
// signal raised during filling was ignored.
void TfrmTamamlayici::gruplariDoldur(int seciliId)
{
    try {
        m_grupListesi = MuadilDeposu::gruplar(m_db);
    } catch (const db::DbError &e) {
        m_grupListesi.clear();
        HataMesaji(QStringLiteral("Tamamlayıcı gruplar okunamadı: ") + db::hataMetni(e), mtUyari, e);
    }
    m_yukleniyor = true;
    m_gruplar->setRowCount(0);
    m_gruplar->setRowCount(static_cast<int>(m_grupListesi.size()) + 1);
    int secilecek = 0;
    for (int i = 0; i < m_grupListesi.size(); ++i) {
        auto *oge = new QTableWidgetItem(m_grupListesi.at(i).aciklama);
        oge->setData(kAnahtarRol, m_grupListesi.at(i).id);
        m_gruplar->setItem(i, 0, oge);
        if (m_grupListesi.at(i).id == seciliId)
            secilecek = i;
    }
    m_gruplar->setItem(static_cast<int>(m_grupListesi.size()), 0, yeniSatirOgesi(yeniGrupMetni));
    m_gruplar->setCurrentCell(secilecek, 0);
    m_yukleniyor = false;
    uyeleriYukle();
}

// Returns 0 for the placeholder row and for no row at all. Every caller treats 0 as "no group".
int TfrmTamamlayici::seciliGrup() const
{
    const int satir = m_gruplar->currentRow();
    if (satir < 0 || satir >= m_grupListesi.size())
        return 0;
    return m_grupListesi.at(satir).id;
}

// Changing the current cell raises currentCellChanged, and that reloads the members. Returns false
// when the id is not in the list.
bool TfrmTamamlayici::grubaGit(int grupId)
{
    for (int i = 0; i < m_grupListesi.size(); ++i) {
        if (m_grupListesi.at(i).id == grupId) {
            m_gruplar->setCurrentCell(i, 0);
            return true;
        }
    }
    return false;
}

// Without a group, or after a read error, only the placeholder line is shown. The stock name
// column and the placeholder's second cell cannot be edited.
void TfrmTamamlayici::uyeleriYukle()
{
    const int grup = seciliGrup();
    m_uyeListesi.clear();
    if (grup > 0) {
        try {
            m_uyeListesi = MuadilDeposu::uyeler(m_db, grup);
        } catch (const db::DbError &e) {
            HataMesaji(QStringLiteral("Tamamlayıcı ürünler okunamadı: ") + db::hataMetni(e), mtUyari, e);
        }
    }
    m_yukleniyor = true;
    m_uyeler->setRowCount(0);
    m_uyeler->setRowCount(static_cast<int>(m_uyeListesi.size()) + 1);
    for (int i = 0; i < m_uyeListesi.size(); ++i) {
        auto *kod = new QTableWidgetItem(m_uyeListesi.at(i).stokKodu);
        kod->setData(kAnahtarRol, m_uyeListesi.at(i).stokKodu);
        auto *ad = new QTableWidgetItem(m_uyeListesi.at(i).stokAdi);
        ad->setFlags(ad->flags() & ~Qt::ItemIsEditable);
        m_uyeler->setItem(i, 0, kod);
        m_uyeler->setItem(i, 1, ad);
    }
    const int son = static_cast<int>(m_uyeListesi.size());
    m_uyeler->setItem(son, 0, yeniSatirOgesi(yeniUyeMetni));
    auto *bos = new QTableWidgetItem;
    bos->setFlags(bos->flags() & ~Qt::ItemIsEditable);
    m_uyeler->setItem(son, 1, bos);
    m_yukleniyor = false;
}

// When the placeholder's caption is left unchanged it becomes empty text, which grupYaz refuses. A
// refusal triggers a queued refill that restores the old text. The refill is queued so that it
// runs after itemChanged has returned, not while the changed item is still in use.
void TfrmTamamlayici::grupHucresiDegisti(QTableWidgetItem *oge)
{
    if (m_yukleniyor || !oge)
        return;
    const int satir = oge->row();
    const QString metin = oge->data(kYeniSatirRol).toBool() && oge->text() == yeniGrupMetni ? QString() : oge->text();
    if (!grupYaz(satir, metin))
        QMetaObject::invokeMethod(this, [this] { gruplariDoldur(seciliGrup()); }, Qt::QueuedConnection);
}

// A row equal to the list size is the placeholder; grupEkle inserts a new group and returns its
// id. Any other row renames its group. For example, with 3 groups, editing row 3 inserts and
// editing row 1 renames. On success the refill selects the id that was written.
bool TfrmTamamlayici::grupYaz(int satir, const QString &aciklama)
{
    const QString ad = aciklama.trimmed();
    if (ad.isEmpty() || ad == yeniGrupMetni || satir < 0 || satir > m_grupListesi.size())
        return false;
    int id = 0;
    try {
        if (satir == m_grupListesi.size()) {
            id = MuadilDeposu::grupEkle(m_db, ad);
        } else {
            id = m_grupListesi.at(satir).id;
            MuadilDeposu::grupDegistir(m_db, id, ad);
        }
    } catch (const db::DbError &e) {
        HataMesaji(QStringLiteral("Grup kaydedilemedi: ") + db::hataMetni(e), mtUyari, e);
        return false;
    }
    QMetaObject::invokeMethod(this, [this, id] { gruplariDoldur(id); }, Qt::QueuedConnection);
    return true;
}

void TfrmTamamlayici::uyeHucresiDegisti(QTableWidgetItem *oge)
{
    if (m_yukleniyor || !oge || oge->column() != 0)
        return;
    const QString metin = oge->data(kYeniSatirRol).toBool() && oge->text() == yeniUyeMetni ? QString() : oge->text();
    if (!uyeYaz(oge->row(), metin))
        QMetaObject::invokeMethod(this, [this] { uyeleriYukle(); }, Qt::QueuedConnection);
}

// Without a group, a warning is shown only when real text was typed on the placeholder line. The
// duplicate check ignores case and includes the edited row itself, so typing "ab1" when "AB1" is
// already a member, or changing only the case of the same row, returns false and triggers a
// reload. An uyeDegistir call that changes 0 rows also counts as a failure.
bool TfrmTamamlayici::uyeYaz(int satir, const QString &stokKodu)
{
    const int grup = seciliGrup();
    const bool yeni = satir == m_uyeListesi.size();
    if (grup <= 0) {
        if (yeni && !stokKodu.trimmed().isEmpty())
            MesajGoster(QStringLiteral("Tamamlayıcı Grubunu tanımlamalısınız..."), mtDikkat);
        return false;
    }
    const QString kod = stokKodu.trimmed();
    if (kod.isEmpty() || satir < 0 || satir > m_uyeListesi.size())
        return false;
    try {
        if (!MuadilDeposu::stokVar(m_db, kod))
            return false;
        for (const MuadilDeposu::Uye &u : std::as_const(m_uyeListesi)) {
            if (u.stokKodu.compare(kod, Qt::CaseInsensitive) == 0)
                return false;
        }
        if (yeni)
            MuadilDeposu::uyeEkle(m_db, grup, kod);
        else if (MuadilDeposu::uyeDegistir(m_db, grup, m_uyeListesi.at(satir).stokKodu, kod) == 0)
            return false;
    } catch (const db::DbError &e) {
        HataMesaji(QStringLiteral("Tamamlayıcı ürün kaydedilemedi: ") + db::hataMetni(e), mtUyari, e);
        return false;
    }
    QMetaObject::invokeMethod(this, [this] { uyeleriYukle(); }, Qt::QueuedConnection);
    return true;
}

// After a delete the refill gets 0, so the first row becomes current.
bool TfrmTamamlayici::grupSil()
{
    const int grup = seciliGrup();
    if (grup <= 0 || !OnayAl(QStringLiteral("Kayıt silinecek eminmisiniz....")))
        return false;
    try {
        MuadilDeposu::grupSil(m_db, grup);
    } catch (const db::DbError &e) {
        HataMesaji(QStringLiteral("Grup silinemedi: ") + db::hataMetni(e), mtUyari, e);
        return false;
    }
    gruplariDoldur(0);
    return true;
}

// The placeholder row is refused. The reload happens at once because no itemChanged is being
// handled here.
bool TfrmTamamlayici::uyeSil()
{
    const int grup = seciliGrup();
    const int satir = m_uyeler->currentRow();
    if (grup <= 0 || satir < 0 || satir >= m_uyeListesi.size()
        || !OnayAl(QStringLiteral("Kayıt silinecek eminmisiniz....")))
        return false;
    try {
        MuadilDeposu::uyeSil(m_db, grup, m_uyeListesi.at(satir).stokKodu);
    } catch (const db::DbError &e) {
        HataMesaji(QStringLiteral("Tamamlayıcı ürün silinemedi: ") + db::hataMetni(e), mtUyari, e);
        return false;
    }
    uyeleriYukle();
    return true;
}

// The group's editor is closed first. The lookup returns the id as text, and text that is not
// numeric is ignored. For example, " 12 " goes to group 12.
void TfrmTamamlayici::grupRehberi()
{
    m_grupDelegesi->vazgec();
    QString secim;
    if (!TRehber::RehberCreate(m_db, rbTamamlayici, false, secim, {}, this))
        return;
    bool ok = false;
    const int id = secim.trimmed().toInt(&ok);
    if (ok)
        grubaGit(id);
}

void TfrmTamamlayici::stokRehberi()
{
    // The lookup window takes the focus, which would close the cell's editor: the choice is
    // written into the member line directly.
    const int satir = m_uyeler->currentRow();
    m_uyeDelegesi->vazgec();
    if (satir < 0)
        return;
    QString secim;
    if (!TRehber::RehberCreate(m_db, rbStok, false, secim, {}, this))
        return;
    // On success uyeYaz queues its own reload; on failure the list is reloaded here at once.
    if (!uyeYaz(satir, secim))
        uyeleriYukle();
}
