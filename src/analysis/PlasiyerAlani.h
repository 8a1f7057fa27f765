#pragma once

#include "shell/CalismaAlani.h"

// Work area tabPlasiyer: The representative's analyses and lists.
class PlasiyerAlani : public CalismaAlani {
public:
    explicit PlasiyerAlani(QWidget *parent = nullptr)
        : CalismaAlani(QStringLiteral("tabPlasiyer"), QStringLiteral("Plasiyer"), {QStringLiteral("Plasiyer Sipariş Analiz"), QStringLiteral("Plasiyer Bildirim Ekranı"), QStringLiteral("Tahsilat Listesi"), QStringLiteral("Hareketsiz Stok"), QStringLiteral("Fiyatı Değişen Ürünler"), QStringLiteral("Müşteri Sipariş Bakiyeleri"), QStringLiteral("Takip Listesi Kontrol"), QStringLiteral("Sanal POS Raporu"), QStringLiteral("Plasiyer Prim Hesabı"), QStringLiteral("Bölge Yaşlandırma Listesi"), QStringLiteral("Marka Satış Analizi"), QStringLiteral("Tahsilat ve İade Analizi"), QStringLiteral("Arama Sorgulama"), QStringLiteral("Online Müşteri"), QStringLiteral("Bekleyen İrsaliyeler")}, parent)
    {
    }
};
