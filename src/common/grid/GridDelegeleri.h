#pragma once

#include "common/grid/GridRenkleri.h"

#include <QCache>
#include <QIcon>
#include <QPixmap>
#include <QStyledItemDelegate>

namespace grid {

class GridModeli;

// Draws the cells of every grid column: icons of state and flag columns centred, the picture
// of a catalogue cell fitted into the cell, check boxes, text with the style of the row; the
// selection style's font for selected rows.
class GridHucreDelegesi : public QStyledItemDelegate {
    Q_OBJECT
public:
    GridHucreDelegesi(GridModeli *model, QObject *parent = nullptr);

    void setSecimYazisi(const StilYazisi &y) { m_secimYazisi = y; }
    const StilYazisi &secimYazisi() const { return m_secimYazisi; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
    void arkaPlan(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const;
    void ikonCiz(QPainter *painter, const QStyleOptionViewItem &option, const QIcon &ikon) const;
    void resimCiz(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const;

    GridModeli *m_model;
    StilYazisi m_secimYazisi;
    mutable QCache<QByteArray, QPixmap> m_resimler{64};
};

// The small picture glyph shown for products that have a picture.
QIcon resimIkonu();

} // namespace grid
