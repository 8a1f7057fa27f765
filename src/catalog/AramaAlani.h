#pragma once

#include "shell/CalismaAlani.h"

// Work area tabArama: Product search and its results.
class AramaAlani : public CalismaAlani {
public:
    explicit AramaAlani(QWidget *parent = nullptr)
        : CalismaAlani(QStringLiteral("tabArama"), QStringLiteral("Arama"), {QStringLiteral("Stok Listesi"), QStringLiteral("OEM Numaraları")}, parent)
    {
    }
};
