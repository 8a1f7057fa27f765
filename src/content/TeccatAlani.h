#pragma once

#include "shell/CalismaAlani.h"

// Work area tabTeccat: The distributor's catalogue page (caption from the company settings).
class TeccatAlani : public CalismaAlani {
public:
    explicit TeccatAlani(QWidget *parent = nullptr)
        : CalismaAlani(QStringLiteral("tabTeccat"), QStringLiteral("Katalog"), {}, parent)
    {
    }
};
