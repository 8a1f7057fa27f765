#pragma once

#include <QColor>
#include <optional>

namespace grid {

// Colours of the grid styles. The main window fills them from the configuration record;
// the defaults are the build's own.
struct GridRenkleri {
    QColor ilkSatir{255, 255, 255};        // FP_GridFirstColor: even rows
    QColor ikinciSatir{238, 238, 238};     // FP_GridNextColor: odd rows
    QColor maliyetKolonu{194, 181, 139};   // FP_GridCostCoulmn: the cost column
    QColor kampanya{0, 255, 255};          // FP_GridKmpColor: campaign rows
    QColor secim{102, 102, 102};           // FP_GridActiveColor: selection
    QColor secimYazi{255, 255, 255};       // FP_GridActiveTextColor
    QColor baslikYazi{0, 0, 0};            // FP_HeaderTextColor
    QColor cizgi{235, 235, 235};           // grid lines
    // Row marks 1..3 (company settings RENK1..RENK3); none: the row keeps its colour.
    std::optional<QColor> renk1, renk2, renk3;
};

// Font adjustments of the selection and campaign styles (presentation profiles).
struct StilYazisi {
    int punto = 0;       // 0: the grid's size
    bool kalin = false;
};

} // namespace grid
