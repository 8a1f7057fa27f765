/*
 * Sets up the representative's work area. Its name, caption and fifteen inner page titles go to
 * the CalismaAlani base, and then the pop-up menu ppExcelPivot3 is declared with three actions.
 */
#pragma once

#include "shell/CalismaAlani.h"
#include "shell/RolKurallari.h"

// Work area tabPlasiyer: The representative's analyses and lists.
class PlasiyerAlani : public CalismaAlani {
public:
    // These titles must match the strings that other code passes to icerikKur, such as Arama
    // Sorgulama, Tahsilat Listesi and Bölge Yaşlandırma Listesi.
    explicit PlasiyerAlani(QWidget *parent = nullptr)
        : CalismaAlani(QStringLiteral("tabPlasiyer"), QStringLiteral("Plasiyer"), {QStringLiteral("Plasiyer Sipariş Analiz"), QStringLiteral("Plasiyer Bildirim Ekranı"), QStringLiteral("Tahsilat Listesi"), QStringLiteral("Hareketsiz Stok"), QStringLiteral("Fiyatı Değişen Ürünler"), QStringLiteral("Müşteri Sipariş Bakiyeleri"), QStringLiteral("Takip Listesi Kontrol"), QStringLiteral("Sanal POS Raporu"), QStringLiteral("Plasiyer Prim Hesabı"), QStringLiteral("Bölge Yaşlandırma Listesi"), QStringLiteral("Marka Satış Analizi"), QStringLiteral("Tahsilat ve İade Analizi"), QStringLiteral("Arama Sorgulama"), QStringLiteral("Online Müşteri"), QStringLiteral("Bekleyen İrsaliyeler")}, parent)
    {
        // The region's pivot lists' menu.
        bekleyenMenu(QStringLiteral("ppExcelPivot3"), {
            {QStringLiteral("mnCariHareketGoster"), QStringLiteral("Cari Hareket Göster")},
            {QStringLiteral("mnYaslandirmaGoster"), QStringLiteral("Yaşlandırma Göster")},
            {QStringLiteral("mnPivotExcel"), QStringLiteral("Excel'e Aktar")},
        });
    }

    // This override changes only the area's button visibility, through r.plasiyerButonu, and
    // leaves every inner page alone.
    void rolUygula(const RolSonucu &r) override { butonGorunur(r.plasiyerButonu); }
};
