#pragma once

#include <QFont>
#include <QPixmap>
#include <QStyle>

class QWidget;

// Shared look of the message windows.
namespace pencere {

// A bold font of the given pixel size in Calibri (or its metric twin Carlito where present).
QFont kalinYazi(int pixelSize, const QString &family = QStringLiteral("Calibri"));
// A standard picture of the style, `size` pixels square.
QPixmap standartResim(QStyle::StandardPixmap which, int size);
// Tool window that stays on top.
void aracPenceresi(QWidget &w);

} // namespace pencere
