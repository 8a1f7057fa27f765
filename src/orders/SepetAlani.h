#pragma once

#include "shell/CalismaAlani.h"

// Work area tabSepet: The basket of the current customer.
class SepetAlani : public CalismaAlani {
public:
    explicit SepetAlani(QWidget *parent = nullptr)
        : CalismaAlani(QStringLiteral("tabSepet"), QStringLiteral("Sepet"), {}, parent)
    {
    }
};
