/*
 * Paints the footer under a QTableView: the model's summary text for each visible column, aligned
 * with that column's header section, followed by an optional red note. The constructor wires
 * header resizes and moves, horizontal scrolling and model summary, reset and header changes to
 * update(). paintEvent therefore recomputes every position from the header on each repaint and
 * stores no geometry.
 */
#include "common/grid/GridAltBilgi.h"

#include "common/grid/GridModeli.h"

#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QTableView>

namespace grid {

GridAltBilgi::GridAltBilgi(QTableView *gorunum, GridModeli *model, QWidget *parent)
    : QWidget(parent), m_gorunum(gorunum), m_model(model)
{
    // One default row high, plus 2 px for the top separator line and the margin.
    setFixedHeight(gorunum->verticalHeader()->defaultSectionSize() + 2);
    QHeaderView *baslik = gorunum->horizontalHeader();
    auto guncelle = [this] { update(); };
    connect(baslik, &QHeaderView::sectionResized, this, guncelle);
    connect(baslik, &QHeaderView::sectionMoved, this, guncelle);
    connect(baslik, &QHeaderView::geometriesChanged, this, guncelle);
    connect(gorunum->horizontalScrollBar(), &QScrollBar::valueChanged, this, guncelle);
    connect(model, &GridModeli::ozetlerDegisti, this, guncelle);
    connect(model, &QAbstractItemModel::modelReset, this, guncelle);
    connect(model, &QAbstractItemModel::headerDataChanged, this, guncelle);
}

QString GridAltBilgi::metin(int kolon) const
{
    return m_model->ozetMetni(kolon);
}

void GridAltBilgi::notAyarla(const QString &not_)
{
    m_not = not_;
    setToolTip(not_);
    update();
}

void GridAltBilgi::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    p.setPen(palette().color(QPalette::Mid));
    p.drawLine(rect().topLeft(), rect().topRight());
    QHeaderView *baslik = m_gorunum->horizontalHeader();
    // Offset from the footer's left edge to the table viewport's left edge, both in parent
    // coordinates, so that viewport-relative section positions line up under the columns.
    const int kayma = m_gorunum->viewport()->mapTo(parentWidget(), QPoint(0, 0)).x() - x();
    QFont f = font();
    f.setBold(true);
    p.setFont(f);
    p.setPen(palette().color(QPalette::WindowText));
    int notSolu = -1;
    for (int kolon = 0; kolon < m_model->kolonSayisi(); ++kolon) {
        if (baslik->isSectionHidden(kolon))
            continue;
        const QString yazi = metin(kolon);
        if (yazi.isEmpty())
            continue;
        // Insets the text 3 px on each side; eliding from the left keeps the trailing digits of a
        // long total visible.
        const QRect r(kayma + baslik->sectionViewportPosition(kolon) + 3, 1, baslik->sectionSize(kolon) - 6,
                      height() - 2);
        const Qt::Alignment hiza = (m_model->kolon(kolon).hizalama & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter;
        p.drawText(r, static_cast<int>(hiza), p.fontMetrics().elidedText(yazi, Qt::ElideLeft, r.width()));
        // The note starts 12 px after the first summary drawn; with no summary it starts at 3 px.
        if (notSolu < 0)
            notSolu = r.right() + 12;
    }
    if (!m_not.isEmpty()) {
        const QRect r(qMax(notSolu, 3), 1, width() - qMax(notSolu, 3) - 3, height() - 2);
        p.setPen(QColor(176, 0, 0));
        p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, p.fontMetrics().elidedText(m_not, Qt::ElideRight, r.width()));
    }
}

} // namespace grid
