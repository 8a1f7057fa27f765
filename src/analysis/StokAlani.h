#pragma once

#include "shell/CalismaAlani.h"

// Work area tabStok: Stock lists and analyses.
class StokAlani : public CalismaAlani {
public:
    explicit StokAlani(QWidget *parent = nullptr)
        : CalismaAlani(QStringLiteral("tabStok"), QStringLiteral("Stok"), {QStringLiteral("Bugün Giren Ürünler"), QStringLiteral("Bugün Çıkanlar"), QStringLiteral("En Çok Satan Ürünler"), QStringLiteral("Marka Satış Analizi"), QStringLiteral("Alınan Ürünler")}, parent)
    {
    }
};
