#pragma once

#include "shell/CalismaAlani.h"

// Work area tabSanalPOS: Virtual POS pages.
class SanalPosAlani : public CalismaAlani {
public:
    explicit SanalPosAlani(QWidget *parent = nullptr)
        : CalismaAlani(QStringLiteral("tabSanalPOS"), QStringLiteral("Sanal Pos"), {QStringLiteral("Sanal Pos Duyuru"), QStringLiteral("Sanal Pos İşlem"), QStringLiteral("Sanal Pos 2"), QStringLiteral("Pos Makbuzları")}, parent)
    {
    }
};
