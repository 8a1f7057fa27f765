#pragma once

#include "shell/CalismaAlani.h"
#include "shell/SirketAyarlari.h"

// Work area tabTeccat: The distributor's catalogue page (caption from the company settings).
class TeccatAlani : public CalismaAlani {
public:
    explicit TeccatAlani(QWidget *parent = nullptr)
        : CalismaAlani(QStringLiteral("tabTeccat"), QStringLiteral("Katalog"), {}, parent)
    {
    }

    void ayarlarUygula(const AyarEtkileri &e, const TProperties &) override
    {
        butonGorunur(e.katalogButonu);
        butonBaslik(e.katalogButonuBasligi);
    }
};
