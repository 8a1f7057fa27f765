/*
 * Paints grid cells. Icon and small-picture columns get a centred icon and large-picture columns a
 * decoded image, each over a background drawn by arkaPlan. Every other cell, group row or
 * out-of-range column is left to QStyledItemDelegate. initStyleOption applies the selection font,
 * so both paths pick it up.
 */
#include "common/grid/GridDelegeleri.h"

#include "common/grid/GridModeli.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QImage>
#include <QPainter>

namespace grid {

GridHucreDelegesi::GridHucreDelegesi(GridModeli *model, QObject *parent)
    : QStyledItemDelegate(parent), m_model(model)
{
}

void GridHucreDelegesi::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    // The font changes only when the selection style asks for bold or a size; bold is ORed so an
    // already bold font stays bold.
    if ((option->state & QStyle::State_Selected) && (m_secimYazisi.kalin || m_secimYazisi.punto > 0)) {
        option->font.setBold(m_secimYazisi.kalin || option->font.bold());
        if (m_secimYazisi.punto > 0)
            option->font.setPointSize(m_secimYazisi.punto);
    }
}

// Draws only the style's background, selection and focus, with text and icon removed, so the
// custom drawing on top is not doubled.
void GridHucreDelegesi::arkaPlan(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    opt.text.clear();
    opt.icon = QIcon();
    opt.features &= ~QStyleOptionViewItem::HasDecoration;
    opt.features &= ~QStyleOptionViewItem::HasDisplay;
    const QWidget *w = option.widget;
    QStyle *style = w ? w->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, w);
}

// Uses the icon's first available size (16x16 when none), shrinks it to the cell less 1 px per
// side and centres it.
void GridHucreDelegesi::ikonCiz(QPainter *painter, const QStyleOptionViewItem &option, const QIcon &ikon) const
{
    const QList<QSize> boylar = ikon.availableSizes();
    QSize boy = boylar.isEmpty() ? QSize(16, 16) : boylar.first();
    boy = boy.boundedTo(option.rect.size() - QSize(2, 2));
    QRect r(QPoint(0, 0), boy);
    r.moveCenter(option.rect.center());
    ikon.paint(painter, r);
}

// Decoded pictures are cached under the MD5 of their bytes, up to 64 at once. The key ignores the
// cell size, so a cached picture keeps the size of the cell it was first scaled for.
void GridHucreDelegesi::resimCiz(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QByteArray bayt = index.data(GridModeli::ResimBaytRol).toByteArray();
    if (bayt.isEmpty())
        return;
    const QByteArray anahtar = QCryptographicHash::hash(bayt, QCryptographicHash::Md5);
    QPixmap *resim = m_resimler.object(anahtar);
    if (!resim) {
        QImage img;
        // Undecodable bytes leave just the background.
        if (!img.loadFromData(bayt))
            return;
        resim = new QPixmap(QPixmap::fromImage(img.scaled(option.rect.size() - QSize(4, 4), Qt::KeepAspectRatio,
                                                          Qt::SmoothTransformation)));
        // QCache takes ownership of the pixmap and deletes it when evicted.
        m_resimler.insert(anahtar, resim);
    }
    QRect r(QPoint(0, 0), resim->size());
    r.moveCenter(option.rect.center());
    painter->drawPixmap(r, *resim);
}

void GridHucreDelegesi::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // No model, group rows and columns beyond the model's column count use default painting.
    if (!m_model || index.data(GridModeli::GrupSatiriRol).toBool() || index.column() >= m_model->kolonSayisi()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    switch (m_model->kolon(index.column()).editor) {
    case EditorTuru::Ikon:
    case EditorTuru::KucukResim: {
        arkaPlan(painter, option, index);
        const QVariant ikon = index.data(Qt::DecorationRole);
        if (ikon.canConvert<QIcon>())
            ikonCiz(painter, option, qvariant_cast<QIcon>(ikon));
        return;
    }
    case EditorTuru::BuyukResim:
        arkaPlan(painter, option, index);
        resimCiz(painter, option, index);
        return;
    default:
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
}

// Drawn once on first call into a function-local static, then shared by every caller.
QIcon resimIkonu()
{
    static const QIcon ikon = [] {
        QPixmap p(16, 16);
        p.fill(Qt::transparent);
        QPainter g(&p);
        g.setRenderHint(QPainter::Antialiasing);
        g.setPen(QColor(70, 70, 70));
        g.setBrush(QColor(230, 240, 250));
        g.drawRect(1, 2, 13, 11);
        g.setBrush(QColor(90, 160, 90));
        g.drawPolygon(QPolygon({QPoint(2, 12), QPoint(6, 7), QPoint(9, 10), QPoint(11, 8), QPoint(14, 12)}));
        g.setBrush(QColor(240, 200, 60));
        g.drawEllipse(QPoint(11, 5), 1, 1);
        return QIcon(p);
    }();
    return ikon;
}

} // namespace grid
