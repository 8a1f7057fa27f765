#pragma once

#include "common/grid/VeriGrid.h"

// The representative's virtual-POS report (grdPlsSanalPOSView): customer, representative,
// date, bank, instalments, card holder, 3D and amount, with the sum of the amounts.
class TPlsSanalPosGrid : public grid::VeriGrid {
    Q_OBJECT
public:
    explicit TPlsSanalPosGrid(QWidget *parent = nullptr);
    static QList<grid::GridKolonu> kolonlar();
};
