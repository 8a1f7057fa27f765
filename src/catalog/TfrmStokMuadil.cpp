/*
 * Lists stock rows that match a quick-search text, an optional brand and a group id, and sends the
 * stock codes of the selected rows to MuadilDeposu::muadilYap or muadilCikar from the grid's
 * context menu. The grid's columns are built once, on the first showing or the first bul call,
 * whichever comes first, and m_acildi records that this has happened. The first showing also fills
 * the brand list and runs bul. Both menu actions read the codes through seciliKodlar and ask for
 * confirmation. On a database error they show a message and stop; on success they show a message
 * and rerun bul, so the list shows the new state. Every database call catches db::DbError and
 * shows its text instead of letting it propagate.
 */
#include "catalog/TfrmStokMuadil.h"

#include "catalog/MuadilDeposu.h"
#include "common/db/DbError.h"
#include "common/db/HataMetni.h"
#include "common/grid/GridDelegeleri.h"
#include "common/grid/KolonYardimci.h"
#include "common/grid/VeriGrid.h"
#include "config/MesajKapisi.h"
#include "shell/ExcelAktarim.h"
#include "shell/HataIsleyici.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

using grid::EditorTuru;
using grid::GridKolonu;

namespace {

// The grid's name. It is passed to every column helper and prefixes the picture column's key, so
// all column keys of this grid share it.
const QString kGorunum = QStringLiteral("grdStokMuadil");

// A line edit that upper-cases the text as it is typed, using Turkish rules. For example, "i"
// becomes "İ" and "ı" becomes "I", so typed codes compare the same way however they were entered.
QLineEdit *buyukHarfAlani(QWidget *parent, const QString &ad)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(ad);
    QObject::connect(e, &QLineEdit::textChanged, e, [e](const QString &metin) {
        const QString buyuk = QLocale(QLocale::Turkish, QLocale::Turkey).toUpper(metin);
        // setText below emits textChanged again. This check ends that second call, because the
        // text is then already upper case; without it the handler would call itself without end.
        if (buyuk == metin)
            return;
        // setText moves the cursor to the end. The old position is restored, clamped to the new
        // length in case upper-casing changed it.
        const int yer = e->cursorPosition();
        e->setText(buyuk);
        e->setCursorPosition(qMin(yer, static_cast<int>(buyuk.size())));
    });
    return e;
}

// Puts the caption above the field, with no margins and 1 pixel of spacing, so each filter shows
// as a caption-over-field pair.
QWidget *etiketli(QWidget *parent, const QString &baslik, QWidget *alan)
{
    auto *w = new QWidget(parent);
    auto *l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(1);
    l->addWidget(new QLabel(baslik, w));
    l->addWidget(alan);
    return w;
}

} // namespace

TfrmStokMuadil::TfrmStokMuadil(const QSqlDatabase &db, QWidget *parent) : QDialog(parent), m_db(db)
{
    setObjectName(QStringLiteral("TfrmStokMuadil"));
    setWindowTitle(QStringLiteral("Muadil Stok Tanımlama"));
    resize(1243, 684);

    auto *filtre = new QWidget(this);
    auto *fl = new QHBoxLayout(filtre);
    fl->setContentsMargins(0, 0, 0, 0);
    // Only the two text filters are upper-cased. The brand combo shows the values exactly as the
    // database returned them.
    m_metin = buyukHarfAlani(filtre, QStringLiteral("edtHizliArama"));
    m_metin->setMinimumWidth(240);
    m_marka = new QComboBox(filtre);
    m_marka->setObjectName(QStringLiteral("cmbMarka"));
    m_marka->setMinimumWidth(160);
    m_muadilId = buyukHarfAlani(filtre, QStringLiteral("edtMuadilId"));
    m_bul = new QPushButton(QStringLiteral("Bul"), filtre);
    m_bul->setObjectName(QStringLiteral("btnBul"));
    // As the default button, Bul is pressed by Enter anywhere in the dialog, so a filter can be
    // applied straight from a field.
    m_bul->setDefault(true);
    connect(m_bul, &QPushButton::clicked, this, &TfrmStokMuadil::bul);
    fl->addWidget(etiketli(filtre, QStringLiteral("Hızlı Arama"), m_metin));
    fl->addWidget(etiketli(filtre, QStringLiteral("Marka"), m_marka));
    fl->addWidget(etiketli(filtre, QStringLiteral("Muadil id"), m_muadilId));
    fl->addWidget(m_bul, 0, Qt::AlignBottom);
    fl->addStretch();

    m_grid = new grid::VeriGrid(kGorunum, this);
    // Several whole rows can be selected at once; seciliKodlar collects exactly these rows.
    m_grid->gorunum()->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_grid->gorunum()->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->gorunum()->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);

    m_menu = new QMenu(this);
    QAction *yap = m_menu->addAction(QStringLiteral("Seçilenleri Muadil yap"));
    yap->setObjectName(QStringLiteral("mnMuadilYap"));
    QAction *cikar = m_menu->addAction(QStringLiteral("Seçilenleri Muadilden Çıkar"));
    cikar->setObjectName(QStringLiteral("mnMuadilCikar"));
    QAction *excel = m_menu->addAction(QStringLiteral("Excel'e Aktar"));
    excel->setObjectName(QStringLiteral("mnStokMuadilExcel"));
    // The lambdas drop the bool that the actions return. Only direct callers use that result.
    connect(yap, &QAction::triggered, this, [this] { seciliMuadilYap(); });
    connect(cikar, &QAction::triggered, this, [this] { seciliMuadildenCikar(); });
    connect(excel, &QAction::triggered, this, [this] { SaveToExcel(m_grid, this); });
    m_grid->menuAyarla(m_menu);

    auto *l = new QVBoxLayout(this);
    l->addWidget(filtre);
    l->addWidget(m_grid, 1);
}

// Nine fixed columns come first. The loops then add KOD_1 to KOD_5 and KULL1S to KULL8S, giving 22
// columns in all.
void TfrmStokMuadil::kolonlariKur()
{
    GridKolonu resim(kGorunum + QStringLiteral("IMG"), QStringLiteral("Resim"), QStringLiteral("IMG"), 40);
    resim.editor = EditorTuru::KucukResim;
    resim.hizalama = Qt::AlignCenter;
    GridKolonu bakiye = grid::kodKolonu(kGorunum, QStringLiteral("Stok Bakiye"), QStringLiteral("STOK_BAKIYE"), 80);
    bakiye.editor = EditorTuru::Sayi;
    bakiye.bicim = QStringLiteral(",0.;-,0.");
    bakiye.hizalama = Qt::AlignRight | Qt::AlignVCenter;
    QList<GridKolonu> k = {
        resim,
        grid::kodKolonu(kGorunum, QStringLiteral("Stok Kodu"), QStringLiteral("STOK_KODU"), 120),
        grid::kodKolonu(kGorunum, QStringLiteral("Stok Adı"), QStringLiteral("STOK_ADI"), 400),
        grid::kodKolonu(kGorunum, QStringLiteral("Üretici Kodu"), QStringLiteral("URETICI_KODU"), 80),
        bakiye,
        grid::paraKolonu(kGorunum, QStringLiteral("Satış Fiyat1"), QStringLiteral("SATIS1"), 100),
        grid::kodKolonu(kGorunum, QStringLiteral("Muadil ID"), QStringLiteral("MUADIL_KOD"), 80),
        grid::kodKolonu(kGorunum, QStringLiteral("Marka"), QStringLiteral("MARKA"), 80),
        grid::kodKolonu(kGorunum, QStringLiteral("Grup Kodu"), QStringLiteral("GRUP_KODU"), 60),
    };
    for (int i = 1; i <= 5; ++i)
        k << grid::kodKolonu(kGorunum, QStringLiteral("Kod %1").arg(i), QStringLiteral("KOD_%1").arg(i), 60);
    for (int i = 1; i <= 8; ++i)
        k << grid::kodKolonu(kGorunum, QStringLiteral("Kull%1s").arg(i), QStringLiteral("KULL%1S").arg(i), 60);
    // k[1] is the stock code column, because index 0 is the picture. It gets the Adet summary
    // here, on the list, before kolonlarEkle receives the list.
    k[1].ozet = {grid::OzetTuru::Adet, QString(), QString(), QString()};
    m_grid->kolonlarEkle(k);
}

// Runs on every showing, but the setup happens only once. The base handler is called first so the
// normal show processing is not skipped.
void TfrmStokMuadil::showEvent(QShowEvent *olay)
{
    QDialog::showEvent(olay);
    if (m_acildi)
        return;
    m_acildi = true;
    kolonlariKur();
    // The blank first entry stands for "any brand". bul sends an empty brand while it is selected.
    // If reading the brands fails, only this entry remains and the search still runs.
    m_marka->clear();
    m_marka->addItem(QString());
    try {
        m_marka->addItems(MuadilDeposu::markalar(m_db));
    } catch (const db::DbError &e) {
        HataMesaji(QStringLiteral("Markalar okunamadı: ") + db::hataMetni(e), mtUyari, e);
    }
    bul();
}

// When bul is called before the dialog has been shown, it builds the columns itself. Because the
// flag is then set, the later first showing skips its whole setup, including the brand list and
// its own bul.
void TfrmStokMuadil::bul()
{
    if (!m_acildi) {
        m_acildi = true;
        kolonlariKur();
    }
    try {
        // The text filters are trimmed before binding, so "  AB1 " searches for "AB1". A brand is
        // bound only when the combo index is above 0, so both the blank entry and index -1 bind an
        // empty string.
        m_grid->satirlar()->ac(m_db, MuadilDeposu::hizliStokSql,
                               MuadilDeposu::hizliStokBaglamalari(m_metin->text().trimmed(),
                                                                  m_marka->currentIndex() > 0 ? m_marka->currentText()
                                                                                              : QString(),
                                                                  m_muadilId->text().trimmed()));
        m_grid->satirlar()->tamaminiYukle();
    } catch (const db::DbError &e) {
        HataMesaji(QStringLiteral("Stoklar okunamadı: ") + db::hataMetni(e), mtUyari, e);
    }
}

// The selected rows are view rows. Each is mapped to its row in the row model, and negative
// results are dropped. Sorting then gives the codes in row-model order, not in the order the rows
// were clicked. For example, selecting the view rows that hold source rows 7 and then 2 yields the
// code of row 2 first.
QStringList TfrmStokMuadil::seciliKodlar() const
{
    QList<int> satirlar;
    for (const QModelIndex &i : m_grid->gorunum()->selectionModel()->selectedRows()) {
        const int kaynak = m_grid->model()->kaynakSatir(i.row());
        if (kaynak >= 0)
            satirlar << kaynak;
    }
    std::sort(satirlar.begin(), satirlar.end());
    const grid::SatirModeli *s = m_grid->satirlar();
    // The STOK_KODU field index is looked up once and then used for every row.
    const int alan = s->alanIndeksi(QStringLiteral("STOK_KODU"));
    QStringList kodlar;
    for (int satir : std::as_const(satirlar))
        kodlar << s->metin(satir, alan);
    return kodlar;
}

// With no selected rows, the method returns false without asking anything; the || stops before
// OnayAl. A failed write returns false and leaves the list as it was. Only success reruns bul.
bool TfrmStokMuadil::seciliMuadilYap()
{
    const QStringList kodlar = seciliKodlar();
    if (kodlar.isEmpty() || !OnayAl(QStringLiteral("Seçili stoklar muadil yapılacak eminmisiniz")))
        return false;
    try {
        MuadilDeposu::muadilYap(m_db, kodlar);
    } catch (const db::DbError &e) {
        HataMesaji(QStringLiteral("Muadil yapılamadı: ") + db::hataMetni(e), mtUyari, e);
        return false;
    }
    MesajGoster(QStringLiteral("Seçilen stoklar muadil yapıldı.."), mtOlumlu);
    bul();
    return true;
}

// Follows the same steps as seciliMuadilYap, but calls muadilCikar and uses its own texts.
bool TfrmStokMuadil::seciliMuadildenCikar()
{
    const QStringList kodlar = seciliKodlar();
    if (kodlar.isEmpty() || !OnayAl(QStringLiteral("Seçili stoklar muadillikten çıkarılacak eminmisiniz")))
        return false;
    try {
        MuadilDeposu::muadilCikar(m_db, kodlar);
    } catch (const db::DbError &e) {
        HataMesaji(QStringLiteral("Muadillikten çıkarılamadı: ") + db::hataMetni(e), mtUyari, e);
        return false;
    }
    MesajGoster(QStringLiteral("Seçilen stoklar muadillikten çıkarıldı.."), mtOlumlu);
    bul();
    return true;
}
