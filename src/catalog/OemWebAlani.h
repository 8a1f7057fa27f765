#pragma once

#include "shell/CalismaAlani.h"

// Work area tabOemWeb: The OEM price web page.
class OemWebAlani : public CalismaAlani {
public:
    explicit OemWebAlani(QWidget *parent = nullptr)
        : CalismaAlani(QStringLiteral("tabOemWeb"), QStringLiteral("Oem Fiyatlar"), {}, parent)
    {
    }
};
