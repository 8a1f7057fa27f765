#pragma once

#include "common/grid/GridModeli.h"

#include <QColor>
#include <QIcon>
#include <QMap>
#include <QStringList>

namespace grid {

// The icons of the stock-state codes ("1VAR", "2KRT", "3YOL", "3ARA", "3MAL", "3TOP", "4SU",
// "5YOK"), the same in every grid that shows them. Other values have none.
const QMap<QString, QIcon> &stokDurumIkonlari();

// Colours of a balance cell: above 0 green with black text; otherwise, for the main balance
// when the factory has stock, blue with black text; otherwise red with white text. An empty
// value counts as not above 0.
void bakiyeRenkleri(double bakiye, bool anaBakiye, bool fabrikaStokVar, QColor &arka, QColor &yazi);

// A cell painter for the balance columns of a grid: `anaKolon` the main balance column,
// `digerKolonlar` the other balance columns (by column name), `fabrikaAlani` the result
// column of the factory-stock flag.
GridModeli::HucreBoyayici bakiyeBoyayici(GridModeli *model, const QString &anaKolon,
                                         const QStringList &digerKolonlar, const QString &fabrikaAlani);

} // namespace grid
