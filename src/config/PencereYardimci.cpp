/*
 * Shared look helpers for the message windows: a bold pixel-sized font with family substitutions
 * registered once, a square icon from the current style, and the flags of a tool window.
 */
#include "config/PencereYardimci.h"

#include <QApplication>
#include <QWidget>

namespace pencere {

QFont kalinYazi(int pixelSize, const QString &family)
{
    // The static initialiser runs on the first call only, so the substitutions exist before the
    // first font is built.
    static const bool substituted = [] {
        QFont::insertSubstitution(QStringLiteral("Calibri"), QStringLiteral("Carlito"));
        QFont::insertSubstitution(QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans"));
        return true;
    }();
    Q_UNUSED(substituted);
    QFont f(family);
    f.setPixelSize(pixelSize);
    f.setBold(true);
    return f;
}

QPixmap standartResim(QStyle::StandardPixmap which, int size)
{
    return QApplication::style()->standardIcon(which).pixmap(size, size);
}

void aracPenceresi(QWidget &w)
{
    // setWindowFlags replaces every earlier flag, and on a visible widget it hides the widget
    // until it is shown again.
    w.setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

} // namespace pencere
