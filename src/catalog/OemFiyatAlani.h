#pragma once

#include "shell/CalismaAlani.h"

// Work area tabOemFiyat: The local OEM price page.
class OemFiyatAlani : public CalismaAlani {
public:
    explicit OemFiyatAlani(QWidget *parent = nullptr)
        : CalismaAlani(QStringLiteral("tabOemFiyat"), QStringLiteral("Oem Fiyatlar"), {}, parent)
    {
    }
};
