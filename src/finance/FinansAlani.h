#pragma once

#include "config/TProperties.h"
#include "finance/CariHareketSayfasi.h"
#include "finance/EvrakListesiSayfasi.h"
#include "shell/CalismaAlani.h"
#include "shell/RolKurallari.h"
#include "shell/SirketAyarlari.h"

// Work area tabFinans: Account statement, aging, pending documents and the other finance pages.
class FinansAlani : public CalismaAlani {
public:
    explicit FinansAlani(QWidget *parent = nullptr)
        : CalismaAlani(QStringLiteral("tabFinans"), QStringLiteral("Finans"), {QStringLiteral("Cari Hareket"), QStringLiteral("Yaşlandırma Hesaplama"), QStringLiteral("Beklemedeki Evrak Listesi"), QStringLiteral("BA / BS"), QStringLiteral("Banka Hesapları"), QStringLiteral("Kazanılan Puanlar")}, parent)
    {
        icSayfaGorunur(QStringLiteral("Yaşlandırma Hesaplama"), false);
        icSayfaGorunur(QStringLiteral("Kazanılan Puanlar"), false);
        m_cariHareketSayfasi = new CariHareketSayfasi;
        icerikKur(QStringLiteral("Cari Hareket"), m_cariHareketSayfasi);
        m_evrakSayfasi = new EvrakListesiSayfasi;
        icerikKur(QStringLiteral("Beklemedeki Evrak Listesi"), m_evrakSayfasi);
    }

    // The special-aging page, where the company uses it (step "Özel yaşlandırma").
    void ozelYaslandirmaGoster(const TProperties &p)
    {
        if (p.OzelYaslandirma)
            icSayfaGorunur(QStringLiteral("Yaşlandırma Hesaplama"), true);
    }

    void hazirla(const AlanBaglami &baglam) override
    {
        CalismaAlani::hazirla(baglam);
        m_cariHareketSayfasi->hazirla(baglam);
        m_evrakSayfasi->hazirla(baglam);
    }

    void ayarlarUygula(const AyarEtkileri &e, const TProperties &) override
    {
        m_cariHareketSayfasi->aylikPanelGoster(e.aylikBorcPaneli);
    }

    void rolUygula(const RolSonucu &r) override
    {
        m_cariHareket = r.tabCariHareket;
        icSayfaGorunur(QStringLiteral("Cari Hareket"), r.tabCariHareket);
        icSayfaGorunur(QStringLiteral("Beklemedeki Evrak Listesi"), r.tabEvrakListesi);
        m_evrakSayfasi->ciroKolonlari(r.cirolamaTarihiKolonu, r.cirantaKolonu);
    }

    // "Finans" opens "Cari Hareket", or "Banka Hesapları" when that page is hidden.
    void acilirken() override
    {
        icSayfaSec(m_cariHareket ? QStringLiteral("Cari Hareket") : QStringLiteral("Banka Hesapları"));
    }

    // Another customer is current: the account statement and the documents of the previous
    // one go.
    void cariHareketTemizle()
    {
        m_cariHareketSayfasi->temizle();
        m_evrakSayfasi->temizle();
    }
    // The warning of cheques and notes due today (after the login, after a customer choice).
    void cekSenetUyari() { m_evrakSayfasi->cekSenetUyari(); }
    // The printed statement of any customer (the regional aging list's "Cari Hareket Göster").
    void CariHareketYazdir(const QString &cariKodu) { m_cariHareketSayfasi->CariHareketYazdir(cariKodu); }

    CariHareketSayfasi *cariHareketSayfasi() const { return m_cariHareketSayfasi; }
    EvrakListesiSayfasi *evrakSayfasi() const { return m_evrakSayfasi; }

private:
    bool m_cariHareket = true;
    CariHareketSayfasi *m_cariHareketSayfasi = nullptr;
    EvrakListesiSayfasi *m_evrakSayfasi = nullptr;
};
