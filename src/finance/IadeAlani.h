/*
 * A Returns work area with no pages of its own, whose button the company settings show or hide
 * through iadeButonu.
 */
#pragma once

#include "shell/CalismaAlani.h"
#include "shell/SirketAyarlari.h"

// Work area TabIade: Returns.
class IadeAlani : public CalismaAlani {
public:
    explicit IadeAlani(QWidget *parent = nullptr)
        : CalismaAlani(QStringLiteral("TabIade"), QStringLiteral("İade"), {}, parent)
    {
    }

    void ayarlarUygula(const AyarEtkileri &e, const TProperties &) override { butonGorunur(e.iadeButonu); }
};
