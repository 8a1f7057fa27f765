#pragma once

#include "config/TProperties.h"
#include "shell/CalismaAlani.h"

// Work area tabOemWeb: the OEM price web page, shown instead of the local page when the
// company uses it (WebOem).
class OemWebAlani : public CalismaAlani {
public:
    explicit OemWebAlani(QWidget *parent = nullptr)
        : CalismaAlani(QStringLiteral("tabOemWeb"), QStringLiteral("Oem Fiyatlar"), {}, parent)
    {
    }

    void ayarlarUygula(const AyarEtkileri &, const TProperties &ayarlar) override { butonGorunur(ayarlar.WebOem); }
};
