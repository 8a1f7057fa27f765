#pragma once

#include "shell/CalismaAlani.h"

// Work area tabSiparis: Orders: waiting and approved orders, the tracking list, order balances.
class SiparisAlani : public CalismaAlani {
public:
    explicit SiparisAlani(QWidget *parent = nullptr)
        : CalismaAlani(QStringLiteral("tabSiparis"), QStringLiteral("Sipariş"), {QStringLiteral("Onaylanmamış Siparişler"), QStringLiteral("Onaylanmış Siparişler"), QStringLiteral("Takip Edilecek Stok Listesi"), QStringLiteral("Sipariş Bakiyeleri")}, parent)
    {
    }
};
