#pragma once

#include "config/TProperties.h"
#include "shell/CalismaAlani.h"
#include "shell/RolKurallari.h"

// Work area tabFinans: Account statement, aging, pending documents and the other finance pages.
class FinansAlani : public CalismaAlani {
public:
    explicit FinansAlani(QWidget *parent = nullptr)
        : CalismaAlani(QStringLiteral("tabFinans"), QStringLiteral("Finans"), {QStringLiteral("Cari Hareket"), QStringLiteral("Yaşlandırma Hesaplama"), QStringLiteral("Beklemedeki Evrak Listesi"), QStringLiteral("BA / BS"), QStringLiteral("Banka Hesapları"), QStringLiteral("Kazanılan Puanlar")}, parent)
    {
        icSayfaGorunur(QStringLiteral("Yaşlandırma Hesaplama"), false);
        icSayfaGorunur(QStringLiteral("Kazanılan Puanlar"), false);
    }

    // The special-aging page, where the company uses it (step "Özel yaşlandırma").
    void ozelYaslandirmaGoster(const TProperties &p)
    {
        if (p.OzelYaslandirma)
            icSayfaGorunur(QStringLiteral("Yaşlandırma Hesaplama"), true);
    }

    void rolUygula(const RolSonucu &r) override
    {
        m_cariHareket = r.tabCariHareket;
        icSayfaGorunur(QStringLiteral("Cari Hareket"), r.tabCariHareket);
        icSayfaGorunur(QStringLiteral("Beklemedeki Evrak Listesi"), r.tabEvrakListesi);
    }

    // "Finans" opens "Cari Hareket", or "Banka Hesapları" when that page is hidden.
    void acilirken() override
    {
        icSayfaSec(m_cariHareket ? QStringLiteral("Cari Hareket") : QStringLiteral("Banka Hesapları"));
    }

private:
    bool m_cariHareket = true;
};
