/*
 * Shows the basket lines of one stock code in a grid. One live window is reachable through
 * instance(): the constructor registers itself in g_instance, and the destructor clears it only if
 * it still points to this window. ayarla stores the connection and the code and empties the grid.
 * Each show then reruns the query, so ayarla must come before show for the right product to
 * appear.
 */
#include "catalog/TfrmUrunSepetListesi.h"

#include "catalog/StokHareketDeposu.h"
#include "common/db/DbError.h"
#include "common/db/HataMetni.h"
#include "common/grid/KolonYardimci.h"
#include "common/grid/VeriGrid.h"
#include "config/MesajKapisi.h"
#include "shell/HataIsleyici.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Holds the most recently constructed window; constructing a second one replaces the pointer.
TfrmUrunSepetListesi *g_instance = nullptr;
const QString kGorunum = QStringLiteral("grdUrunSepet");
} // namespace

TfrmUrunSepetListesi::TfrmUrunSepetListesi(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmUrunSepetListesi"));
    setWindowTitle(QStringLiteral("Stok SepetListesi"));
    resize(900, 420);
    g_instance = this;

    m_grid = new grid::VeriGrid(kGorunum, this);
    grid::GridKolonu tarih = grid::kodKolonu(kGorunum, QStringLiteral("Tarih"), QStringLiteral("KAYIT_ZAMANI"), 100);
    tarih.editor = grid::EditorTuru::TarihSaat;
    grid::GridKolonu miktar = grid::kodKolonu(kGorunum, QStringLiteral("Miktarı"), QStringLiteral("MIKTAR"), 120);
    miktar.editor = grid::EditorTuru::Sayi;
    miktar.bicim = QStringLiteral(",0.##;-,0.##");
    miktar.hizalama = Qt::AlignRight | Qt::AlignVCenter;
    m_grid->kolonlarEkle({
        tarih,
        grid::kodKolonu(kGorunum, QStringLiteral("Stok Kodu"), QStringLiteral("STOK_KODU"), 120),
        grid::kodKolonu(kGorunum, QStringLiteral("Stok Adı"), QStringLiteral("STOK_ADI"), 100),
        grid::kodKolonu(kGorunum, QStringLiteral("Cari İsim"), QStringLiteral("CARI_ISIM"), 160),
        miktar,
        grid::kodKolonu(kGorunum, QStringLiteral("Terminal No"), QStringLiteral("TERMINAL_NO"), 40),
        grid::kodKolonu(kGorunum, QStringLiteral("Kaydeden"), QStringLiteral("KAYIT_ID"), 50),
        grid::kodKolonu(kGorunum, QStringLiteral("Plasiyermi"), QStringLiteral("PLASIYERMI"), 40),
        grid::kodKolonu(kGorunum, QStringLiteral("Not"), QStringLiteral("SP_NOT"), 100),
    });
    auto *menu = new QMenu(this);
    QAction *kapat = menu->addAction(QStringLiteral("Tamam"));
    kapat->setObjectName(QStringLiteral("mnTamam"));
    // The menu item, the button and Esc all close the window the same way, through QDialog.
    connect(kapat, &QAction::triggered, this, &QDialog::accept);
    m_grid->menuAyarla(menu);

    auto *tamam = new QPushButton(QStringLiteral("Tamam"), this);
    tamam->setObjectName(QStringLiteral("btnTamam"));
    connect(tamam, &QPushButton::clicked, this, &QDialog::accept);
    auto *alt = new QHBoxLayout;
    alt->addStretch();
    alt->addWidget(tamam);
    auto *l = new QVBoxLayout(this);
    l->addWidget(m_grid, 1);
    l->addLayout(alt);
}

TfrmUrunSepetListesi::~TfrmUrunSepetListesi()
{
    // If an older window is destroyed after a newer one registered, this check keeps the newer
    // pointer in place.
    if (g_instance == this)
        g_instance = nullptr;
}

TfrmUrunSepetListesi *TfrmUrunSepetListesi::instance() { return g_instance; }

void TfrmUrunSepetListesi::ayarla(const QSqlDatabase &db, const QString &stokKodu)
{
    m_db = db;
    m_stokKodu = stokKodu;
    // The previous product's rows are cleared at once, so they never show under the new code.
    m_grid->satirlar()->temizle();
}

void TfrmUrunSepetListesi::showEvent(QShowEvent *olay)
{
    QDialog::showEvent(olay);
    // Unlike a one-time load, the list is read on every show, so reopening the window after
    // another ayarla shows the new product.
    yukle();
}

void TfrmUrunSepetListesi::yukle()
{
    // Before ayarla, m_db is a default-constructed QSqlDatabase, which is invalid, so nothing is
    // read.
    if (!m_db.isValid())
        return;
    try {
        m_grid->satirlar()->ac(m_db, StokHareketDeposu::sepetListesiSql, {{QStringLiteral("STOKKODU"), m_stokKodu}});
        m_grid->satirlar()->tamaminiYukle();
    } catch (const db::DbError &e) {
        // The error is shown as a warning and the window stays open.
        HataMesaji(QStringLiteral("Sepet listesi okunamadı: ") + db::hataMetni(e), mtUyari, e);
    }
}
