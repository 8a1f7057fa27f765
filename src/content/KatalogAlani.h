#pragma once

#include "shell/CalismaAlani.h"

// Work area tabKatalog: The catalogues page.
class KatalogAlani : public CalismaAlani {
public:
    explicit KatalogAlani(QWidget *parent = nullptr)
        : CalismaAlani(QStringLiteral("tabKatalog"), QStringLiteral("Kataloglar"), {}, parent)
    {
    }
};
