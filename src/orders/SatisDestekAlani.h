#pragma once

#include "shell/CalismaAlani.h"
#include "shell/RolKurallari.h"

// Work area tabSatisDestek: Staff: order approval, balances, dispatch and the support lists.
class SatisDestekAlani : public CalismaAlani {
public:
    explicit SatisDestekAlani(QWidget *parent = nullptr)
        : CalismaAlani(QStringLiteral("tabSatisDestek"), QStringLiteral("Satış\nDestek"), {QStringLiteral("Sipariş Onay"), QStringLiteral("Sipariş Bakiye İşlemleri"), QStringLiteral("Sevke Hazır"), QStringLiteral("Sevk Edilemeyen"), QStringLiteral("Tüm Plasiyer Prim Hesabı"), QStringLiteral("Kritik Stok Raporu"), QStringLiteral("Marka Satiş Analizi"), QStringLiteral("Marka Alış Analizi"), QStringLiteral("BA - BS"), QStringLiteral("İşlemler")}, parent)
    {
        // The order approval list's menu.
        bekleyenMenu(QStringLiteral("ppHata"), {
            {QStringLiteral("mnHataGoster"), QStringLiteral("Hata  Göster")},
            {QStringLiteral("mnNetsisAktarYazdir"), QStringLiteral("Netsis'e Aktar ve Yazdır")},
            {QStringLiteral("mnCariKoduKopyala"), QStringLiteral("Cari Kodu kopyala")},
        });
    }

    void rolUygula(const RolSonucu &r) override { butonGorunur(r.satisDestekButonu); }
};
