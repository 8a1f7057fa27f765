/*
 * Lists the complementary groups that one product belongs to, and turns a chosen group into a
 * search request. The list is read once, on the first show. Each row stores its group id, and the
 * row number also indexes m_gruplar, because both are filled from the same read in the same order.
 * A double click reads that group's members; if there are any, it emits them as the formatted
 * complementary list and accepts the dialog.
 */
#include "catalog/TfrmTamamlayiciUrun.h"

#include "catalog/UrunKurallari.h"
#include "common/db/DbError.h"
#include "common/db/HataMetni.h"
#include "config/MesajKapisi.h"
#include "shell/HataIsleyici.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

TfrmTamamlayiciUrun::TfrmTamamlayiciUrun(const QSqlDatabase &db, const QString &stokKodu, QWidget *parent)
    : QDialog(parent, Qt::Tool), m_db(db), m_stokKodu(stokKodu)
{
    setObjectName(QStringLiteral("TfrmTamamlayiciUrun"));
    setWindowTitle(QStringLiteral("Tamamlayıcı Ürün"));
    resize(256, 278);
    auto *baslik = new QLabel(QStringLiteral("Tamamlayıcı Ürün"), this);
    baslik->setObjectName(QStringLiteral("lblTamamlayiciUrun"));
    baslik->setStyleSheet(QStringLiteral("font-weight: bold;"));
    m_liste = new QListWidget(this);
    m_liste->setObjectName(QStringLiteral("grdTamamlayici"));
    connect(m_liste, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *oge) { grupSec(m_liste->row(oge)); });
    auto *l = new QVBoxLayout(this);
    l->addWidget(baslik);
    l->addWidget(m_liste, 1);
}

void TfrmTamamlayiciUrun::showEvent(QShowEvent *olay)
{
    QDialog::showEvent(olay);
    // yukle sets m_yuklendi itself, so hiding and showing the window again does not reread the
    // groups.
    if (!m_yuklendi)
        yukle();
}

void TfrmTamamlayiciUrun::yukle()
{
    m_yuklendi = true;
    m_liste->clear();
    try {
        m_gruplar = MuadilDeposu::urunGruplari(m_db, m_stokKodu);
    } catch (const db::DbError &e) {
        // After a failed read the list stays empty, and grupSec refuses every row.
        m_gruplar.clear();
        HataMesaji(QStringLiteral("Tamamlayıcı ürünler okunamadı: ") + db::hataMetni(e), mtUyari, e);
    }
    for (const MuadilDeposu::Grup &g : std::as_const(m_gruplar)) {
        auto *oge = new QListWidgetItem(g.aciklama, m_liste);
        oge->setData(Qt::UserRole, g.id);
    }
    if (m_liste->count() > 0)
        m_liste->setCurrentRow(0);
}

bool TfrmTamamlayiciUrun::grupSec(int satir)
{
    // Bounds come from m_gruplar, not the widget: with 3 groups, rows -1 and 3 both return false.
    if (satir < 0 || satir >= m_gruplar.size())
        return false;
    QStringList uyeler;
    try {
        uyeler = MuadilDeposu::grupUyeleri(m_db, m_gruplar.at(satir).id);
    } catch (const db::DbError &e) {
        HataMesaji(QStringLiteral("Tamamlayıcı ürünler okunamadı: ") + db::hataMetni(e), mtUyari, e);
        return false;
    }
    // An empty group emits nothing and leaves the window open.
    if (uyeler.isEmpty())
        return false;
    // The signal is emitted before accept, so the receiver gets the list while the dialog is still
    // open.
    emit aramaIstendi(urun_kurallari::tamamlayiciListesi(uyeler));
    accept();
    return true;
}
