#pragma once

#include "shell/CalismaAlani.h"

// Work area tabSiparis: Orders: waiting and approved orders, the tracking list, order balances.
class SiparisAlani : public CalismaAlani {
public:
    explicit SiparisAlani(QWidget *parent = nullptr)
        : CalismaAlani(QStringLiteral("tabSiparis"), QStringLiteral("Sipariş"), {QStringLiteral("Onaylanmamış Siparişler"), QStringLiteral("Onaylanmış Siparişler"), QStringLiteral("Takip Edilecek Stok Listesi"), QStringLiteral("Sipariş Bakiyeleri")}, parent)
    {
        bekleyenMenu(QStringLiteral("ppTakipListesi"), {{QStringLiteral("mnTakipSatirSil"), QStringLiteral("Satır Sil")}});
        bekleyenMenu(QStringLiteral("ppSiparisBakiye"), {
            {QStringLiteral("mnSiparisBakiyeExcel"), QStringLiteral("Excel'e Aktar")},
            {QStringLiteral("mnSiparisBakiyeTakip"), QStringLiteral("Takip Listesine Ekle")},
            {QStringLiteral("mnSiparisBakiyeSepet"), QStringLiteral("Sepet'e ekle (Sipariş İptal Kaydı da oluşturur)")},
        });
        bekleyenMenu(QStringLiteral("ppSiparisler"), {{QStringLiteral("mnSiparisSepeteEkle"), QStringLiteral("Sipariş içeriğini sepete ekle")}});
    }
};
