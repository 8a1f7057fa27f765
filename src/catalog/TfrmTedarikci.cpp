/*
 * Shows the suppliers as wrapping cards and records the one picked. The suppliers are read once,
 * on the first show, into m_tedarikciler, whose order matches the card rows. A row number from a
 * click, Enter or a key jump therefore maps straight to a name. sec stores that name in m_secilen
 * and accepts. A key release asks urun_kurallari::tedarikciAtlama for a row to jump to. The event
 * filter takes the list's key events so that letters jump through the dialog instead of through
 * the list's own type-ahead search.
 */
#include "catalog/TfrmTedarikci.h"

#include "catalog/AramaSonucGridi.h"
#include "catalog/UrunDeposu.h"
#include "catalog/UrunKurallari.h"
#include "common/db/DbError.h"
#include "common/db/HataMetni.h"
#include "config/MesajKapisi.h"
#include "config/TProperties.h"
#include "shell/HataIsleyici.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TfrmTedarikci::TfrmTedarikci(const QSqlDatabase &db, const TProperties *ayarlar, QWidget *parent)
    : QDialog(parent, Qt::Tool), m_db(db)
{
    setObjectName(QStringLiteral("TfrmTedarikci"));
    setWindowTitle(QStringLiteral("Tedarikçi Listesi"));
    resize(1207, 641);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0, 0, 128));
    setPalette(p);

    // Without settings, a default GridRenkleri is used. ikinciSatir colours the list background,
    // ilkSatir colours each card and secim colours the selected card.
    const grid::GridRenkleri r = ayarlar ? AramaSonucGridi::renkler(*ayarlar) : grid::GridRenkleri{};
    m_kartlar = new QListWidget(this);
    m_kartlar->setObjectName(QStringLiteral("grdTedarikci"));
    m_kartlar->setViewMode(QListView::IconMode);
    m_kartlar->setFlow(QListView::LeftToRight);
    m_kartlar->setWrapping(true);
    m_kartlar->setResizeMode(QListView::Adjust);
    m_kartlar->setMovement(QListView::Static);
    m_kartlar->setUniformItemSizes(true);
    // The 124x44 grid cell leaves room around the 116x38 card size set in the style sheet and on
    // each item.
    m_kartlar->setGridSize(QSize(124, 44));
    m_kartlar->setSpacing(2);
    m_kartlar->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_kartlar->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_kartlar->setStyleSheet(QStringLiteral(
        "QListWidget { background: %1; } "
        "QListWidget::item { background: %2; border: 1px solid #9a9a9a; width: 116px; height: 38px; } "
        "QListWidget::item:selected { background: %3; color: white; font-weight: bold; }")
                                 .arg(r.ikinciSatir.name(), r.ilkSatir.name(), r.secim.name()));
    m_kartlar->installEventFilter(this);
    connect(m_kartlar, &QListWidget::itemClicked, this, [this](QListWidgetItem *oge) { sec(m_kartlar->row(oge)); });

    auto *iptal = new QPushButton(QStringLiteral("İptal"), this);
    iptal->setObjectName(QStringLiteral("btnIptal"));
    iptal->setAutoDefault(false);
    iptal->hide();
    connect(iptal, &QPushButton::clicked, this, &QDialog::reject);

    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(6, 6, 6, 6);
    l->addWidget(m_kartlar);
}

void TfrmTedarikci::showEvent(QShowEvent *olay)
{
    QDialog::showEvent(olay);
    if (!m_yuklendi)
        yukle();
}

void TfrmTedarikci::yukle()
{
    m_yuklendi = true;
    m_kartlar->clear();
    try {
        m_tedarikciler = UrunDeposu::tedarikciler(m_db);
    } catch (const db::DbError &e) {
        // On a read error no cards are made, so no supplier can be chosen and secilen stays empty.
        m_tedarikciler.clear();
        HataMesaji(QStringLiteral("Tedarikçiler okunamadı: ") + db::hataMetni(e), mtUyari, e);
    }
    for (const QString &t : std::as_const(m_tedarikciler)) {
        auto *oge = new QListWidgetItem(t, m_kartlar);
        oge->setTextAlignment(Qt::AlignCenter);
        oge->setSizeHint(QSize(116, 38));
        oge->setToolTip(t);
    }
}

void TfrmTedarikci::sec(int satir)
{
    // currentRow is -1 when no card is current, so Enter then chooses nothing and the window stays
    // open.
    if (satir < 0 || satir >= m_tedarikciler.size())
        return;
    m_secilen = m_tedarikciler.at(satir);
    accept();
}

void TfrmTedarikci::keyReleaseEvent(QKeyEvent *olay)
{
    // Only a non-negative result moves the current card and scrolls to it. The event is still
    // passed on to QDialog.
    const int i = urun_kurallari::tedarikciAtlama(m_tedarikciler, olay->text());
    if (i >= 0) {
        m_kartlar->setCurrentRow(i);
        m_kartlar->scrollToItem(m_kartlar->item(i));
    }
    QDialog::keyReleaseEvent(olay);
}

bool TfrmTedarikci::eventFilter(QObject *nesne, QEvent *olay)
{
    if (nesne == m_kartlar && olay->type() == QEvent::KeyRelease) {
        // Key releases on the list are handled as the dialog's own and consumed, so the list never
        // sees them.
        keyReleaseEvent(static_cast<QKeyEvent *>(olay));
        return true;
    }
    if (nesne == m_kartlar && olay->type() == QEvent::KeyPress) {
        auto *t = static_cast<QKeyEvent *>(olay);
        // Enter chooses the current card and is consumed, so the dialog does not handle it a
        // second time.
        if (t->key() == Qt::Key_Return || t->key() == Qt::Key_Enter) {
            sec(m_kartlar->currentRow());
            return true;
        }
        // Letters are the jump keys (on release), not the list's own search.
        if (!t->text().isEmpty() && t->text().at(0).isLetterOrNumber())
            return true;
    }
    return QDialog::eventFilter(nesne, olay);
}
