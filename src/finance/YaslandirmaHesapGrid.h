#pragma once

#include "common/grid/VeriGrid.h"

// The aging detail (grdYaslandirmaHesapView): date, document, description, due date, amount,
// days, balance and average; the footer sums the amounts and shows the largest value of the
// result column "telafi" under the days.
class TYaslandirmaHesapGrid : public grid::VeriGrid {
    Q_OBJECT
public:
    explicit TYaslandirmaHesapGrid(QWidget *parent = nullptr);
    static QList<grid::GridKolonu> kolonlar();
};
