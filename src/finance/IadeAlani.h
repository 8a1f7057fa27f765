#pragma once

#include "shell/CalismaAlani.h"

// Work area TabIade: Returns.
class IadeAlani : public CalismaAlani {
public:
    explicit IadeAlani(QWidget *parent = nullptr)
        : CalismaAlani(QStringLiteral("TabIade"), QStringLiteral("İade"), {}, parent)
    {
    }
};
