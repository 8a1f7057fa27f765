/*
 * Sets up the stock work area with five inner pages. One page is hidden at construction, and two
 * others are shown or hidden by the role result.
 */
#pragma once

#include "shell/CalismaAlani.h"
#include "shell/RolKurallari.h"

// Work area tabStok: Stock lists and analyses.
class StokAlani : public CalismaAlani {
public:
    explicit StokAlani(QWidget *parent = nullptr)
        : CalismaAlani(QStringLiteral("tabStok"), QStringLiteral("Stok"), {QStringLiteral("Bugün Giren Ürünler"), QStringLiteral("Bugün Çıkanlar"), QStringLiteral("En Çok Satan Ürünler"), QStringLiteral("Marka Satış Analizi"), QStringLiteral("Alınan Ürünler")}, parent)
    {
        // rolUygula never touches this page.
        icSayfaGorunur(QStringLiteral("Bugün Çıkanlar"), false);
    }

    void rolUygula(const RolSonucu &r) override
    {
        icSayfaGorunur(QStringLiteral("En Çok Satan Ürünler"), r.tabEnCokSatan);
        icSayfaGorunur(QStringLiteral("Marka Satış Analizi"), r.tabMarkaSatis);
    }
};
