/*
 * Builds a page of two bold labels for a stock code and name above a word-wrapping list of OEM
 * codes. goster fills all three and selects the first code, and stokKodu reads the code back from
 * its label. An event filter turns Enter in the list into urunEkleIstendi. A right click opens the
 * menu given by menuAyarla, if there is one, and every show emits gosteriliyor after the base
 * class handles it.
 */
#include "catalog/OemNumaralariSayfasi.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QVBoxLayout>

OemNumaralariSayfasi::OemNumaralariSayfasi(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tabOemNumaralari"));
    m_kod = new QLabel(this);
    m_kod->setObjectName(QStringLiteral("lblOemStokKodu"));
    m_ad = new QLabel(this);
    m_ad->setObjectName(QStringLiteral("lblOemStokAdi"));
    // One bold copy of the code label's font is used for both labels.
    QFont f = m_kod->font();
    f.setBold(true);
    m_kod->setFont(f);
    m_ad->setFont(f);
    auto *baslik = new QLabel(QStringLiteral("Oem Numaraları"), this);
    baslik->setObjectName(QStringLiteral("lblOemNumaralari"));
    m_liste = new QListWidget(this);
    m_liste->setObjectName(QStringLiteral("grdOemNumaralari"));
    m_liste->setWordWrap(true);
    m_liste->setContextMenuPolicy(Qt::CustomContextMenu);
    m_liste->installEventFilter(this);
    connect(m_liste, &QListWidget::customContextMenuRequested, this, [this](const QPoint &yer) {
        // No menu opens until menuAyarla has been given one.
        if (m_menu)
            m_menu->exec(m_liste->viewport()->mapToGlobal(yer));
    });
    auto *ust = new QHBoxLayout;
    ust->addWidget(m_kod);
    ust->addWidget(m_ad, 1);
    auto *l = new QVBoxLayout(this);
    l->addLayout(ust);
    l->addWidget(baslik);
    l->addWidget(m_liste, 1);
}

QString OemNumaralariSayfasi::stokKodu() const
{
    return m_kod->text();
}

void OemNumaralariSayfasi::goster(const QString &stokKodu, const QString &stokAdi, const QStringList &oemNumaralari)
{
    m_kod->setText(stokKodu);
    m_ad->setText(stokAdi);
    m_liste->clear();
    m_liste->addItems(oemNumaralari);
    // An empty list has no row to select.
    if (m_liste->count() > 0)
        m_liste->setCurrentRow(0);
}

void OemNumaralariSayfasi::showEvent(QShowEvent *olay)
{
    QWidget::showEvent(olay);
    emit gosteriliyor();
}

bool OemNumaralariSayfasi::eventFilter(QObject *nesne, QEvent *olay)
{
    if (nesne == m_liste && olay->type() == QEvent::KeyPress) {
        auto *t = static_cast<QKeyEvent *>(olay);
        // Both the main Return key and the keypad Enter key count.
        if (t->key() == Qt::Key_Return || t->key() == Qt::Key_Enter) {
            emit urunEkleIstendi();
            // Returning true consumes the key, so the list never handles it.
            return true;
        }
    }
    return QWidget::eventFilter(nesne, olay);
}
