#pragma once

#include "common/grid/VeriGrid.h"

// The premium lists (grdPrimView, and grdPlsPrimView for the representative's premiums):
// document kind, number, dates, customer, description, amount and premium, with the sums of
// the amount and the premium. The rows come from the premium query of its page.
class TPrimListesiGrid : public grid::VeriGrid {
    Q_OBJECT
public:
    explicit TPrimListesiGrid(const QString &gorunumAdi, QWidget *parent = nullptr);
    static QList<grid::GridKolonu> kolonlar(const QString &gorunumAdi);
};
