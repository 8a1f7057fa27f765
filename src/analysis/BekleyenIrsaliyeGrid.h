#pragma once

#include "common/grid/VeriGrid.h"

// The pending waybills (grdIrsaliyeView): date, document, dispatch kind, customer,
// representative, dispatch number, line count and grand total; the footer sums the totals
// and counts the waybills.
class TBekleyenIrsaliyeGrid : public grid::VeriGrid {
    Q_OBJECT
public:
    explicit TBekleyenIrsaliyeGrid(QWidget *parent = nullptr);
    static QList<grid::GridKolonu> kolonlar();
};
