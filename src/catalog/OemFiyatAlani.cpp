/*
 * Builds the OEM price work area: a query line, a vehicle combo that starts with "Tümü", a "Bul"
 * button and a six-column grid, placed in the work area by icerikKur. hazirla lets the base class
 * store the context, then refills the vehicles from UrunDeposu::oemAraclari. bul runs oemFiyatSql
 * with the trimmed query and the chosen vehicle and loads every row into the grid. ayarlarUygula
 * shows the work area's button only when WebOem is off. Database errors are shown as warnings.
 */
#include "catalog/OemFiyatAlani.h"

#include "catalog/UrunDeposu.h"
#include "common/db/DbError.h"
#include "common/db/HataMetni.h"
#include "common/grid/KolonYardimci.h"
#include "common/grid/VeriGrid.h"
#include "config/MesajKapisi.h"
#include "config/TProperties.h"
#include "config/TfrmPreloader.h"
#include "shell/HataIsleyici.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString kGorunum = QStringLiteral("grdOemFiyat");
const QString kTumu = QStringLiteral("Tümü");
} // namespace

OemFiyatAlani::OemFiyatAlani(QWidget *parent)
    : CalismaAlani(QStringLiteral("tabOemFiyat"), QStringLiteral("Oem Fiyatlar"), {}, parent)
{
    auto *sayfa = new QWidget;
    m_sorgu = new QLineEdit(sayfa);
    m_sorgu->setObjectName(QStringLiteral("edtOemSorgu"));
    m_sorgu->setMinimumWidth(260);
    m_arac = new QComboBox(sayfa);
    m_arac->setObjectName(QStringLiteral("cmbOemArac"));
    m_arac->setMinimumWidth(160);
    // "Tümü" is added at once, so the combo is never empty before hazirla fills it.
    m_arac->addItem(kTumu);
    m_bul = new QPushButton(QStringLiteral("Bul"), sayfa);
    m_bul->setObjectName(QStringLiteral("btnOemBul"));
    connect(m_bul, &QPushButton::clicked, this, [this] { bul(); });
    // Enter in the query line and the button both run the same search.
    connect(m_sorgu, &QLineEdit::returnPressed, this, [this] { bul(); });

    m_grid = new grid::VeriGrid(kGorunum, sayfa);
    grid::GridKolonu tarih = grid::kodKolonu(kGorunum, QStringLiteral("Güncelleme Tarihi"), QStringLiteral("OEM_TARIH"), 110);
    tarih.editor = grid::EditorTuru::Tarih;
    grid::GridKolonu kod = grid::kodKolonu(kGorunum, QStringLiteral("Oem Kodu"), QStringLiteral("oem_kodu"), 150);
    // The count summary puts the number of rows found under the code column.
    kod.ozet = {grid::OzetTuru::Adet, QString(), QString(), QString()};
    m_grid->kolonlarEkle({
        grid::kodKolonu(kGorunum, QStringLiteral("Araç"), QStringLiteral("oem"), 120),
        kod,
        grid::kodKolonu(kGorunum, QStringLiteral("Ürün Adı"), QStringLiteral("oem_adi"), 360),
        grid::paraKolonu(kGorunum, QStringLiteral("Fiyatı"), QStringLiteral("oem_fiat"), 100),
        grid::kodKolonu(kGorunum, QStringLiteral("Birim"), QStringLiteral("OEM_BIRIM"), 60),
        tarih,
    });

    auto *ust = new QHBoxLayout;
    ust->addWidget(new QLabel(QStringLiteral("Oem Sorgulama"), sayfa));
    ust->addWidget(m_sorgu);
    ust->addWidget(m_arac);
    ust->addWidget(m_bul);
    ust->addStretch();
    auto *l = new QVBoxLayout(sayfa);
    l->addLayout(ust);
    l->addWidget(m_grid, 1);
    icerikKur(QString(), sayfa);
}

void OemFiyatAlani::hazirla(const AlanBaglami &baglam)
{
    // The base class is called first because it stores the context that bul reads through
    // m_baglam.
    CalismaAlani::hazirla(baglam);
    // Clearing and adding "Tümü" again keeps a repeated hazirla from listing the vehicles twice.
    m_arac->clear();
    m_arac->addItem(kTumu);
    try {
        // When the read fails, the combo keeps only "Tümü".
        m_arac->addItems(UrunDeposu::oemAraclari(baglam.db));
    } catch (const db::DbError &e) {
        HataMesaji(QStringLiteral("Araç listesi okunamadı: ") + db::hataMetni(e), mtUyari, e);
    }
}

void OemFiyatAlani::ayarlarUygula(const AyarEtkileri &, const TProperties &ayarlar)
{
    // The company's OEM price web page replaces this page.
    butonGorunur(!ayarlar.WebOem);
}

bool OemFiyatAlani::bul()
{
    // A closed connection makes bul answer false without showing any message.
    if (!m_baglam.db.isOpen())
        return false;
    try {
        MesgulGostergesi mesgul;
        grid::SatirModeli::baglantiyiSerbestBirak(m_baglam.db);
        // ARAC is bound to the visible text, which is "Tümü" when no vehicle is chosen.
        m_grid->satirlar()->ac(m_baglam.db, UrunDeposu::oemFiyatSql,
                               {{QStringLiteral("METIN"), m_sorgu->text().trimmed()},
                                {QStringLiteral("ARAC"), m_arac->currentText()}});
        // Loads all rows right after opening the statement.
        m_grid->satirlar()->tamaminiYukle();
    } catch (const db::DbError &e) {
        HataMesaji(QStringLiteral("OEM fiyatları okunamadı: ") + db::hataMetni(e), mtUyari, e);
        return false;
    }
    return true;
}
