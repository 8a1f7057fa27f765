#pragma once

#include "config/TProperties.h"
#include "finance/CariHareketSayfasi.h"
#include "finance/EvrakListesiSayfasi.h"
#include "shell/CalismaAlani.h"
#include "shell/RolKurallari.h"
#include "shell/SirketAyarlari.h"

#include <functional>

class QDateEdit;
class QPushButton;
class YaslandirmaHesapSayfasi;

// Work area tabFinans: Account statement, aging, pending documents and the other finance pages.
class FinansAlani : public CalismaAlani {
public:
    explicit FinansAlani(QWidget *parent = nullptr);

    // The special-aging page, where the company uses it (step "Özel yaşlandırma" and a
    // customer change): the page is shown and filled for the current customer. True when the
    // first debt of the aging is due, so the area is to come forward on that page.
    bool ozelYaslandirma(const TProperties &p);
    // Brings that page to the front (it was just filled).
    void yaslandirmaSayfasinaGec();

    void hazirla(const AlanBaglami &baglam) override;
    void musteriDegisti() override;

    void ayarlarUygula(const AyarEtkileri &e, const TProperties &) override
    {
        m_cariHareketSayfasi->aylikPanelGoster(e.aylikBorcPaneli);
    }

    void rolUygula(const RolSonucu &r) override
    {
        m_cariHareket = r.tabCariHareket;
        icSayfaGorunur(QStringLiteral("Cari Hareket"), r.tabCariHareket);
        icSayfaGorunur(QStringLiteral("Beklemedeki Evrak Listesi"), r.tabEvrakListesi);
        yaslandirmaDugmesiGorunur(r.btnYaslandirma);
        m_evrakSayfasi->ciroKolonlari(r.cirolamaTarihiKolonu, r.cirantaKolonu);
    }

    // "Finans" opens "Cari Hareket", or "Banka Hesapları" when that page is hidden. Each visit
    // asks the account password again where the company wants it.
    void acilirken() override;

    // Whether showing "Cari Hareket" now asks the account password: a customer, the company
    // setting HDOKUM_ISPASSWORD, and not yet given on this visit.
    bool hesapSifresiGerekli() const;
    bool hesapKilidiAcik() const { return m_hesapKilidiAcik; }
    // What a cancelled password question does: back to the search (set by the program).
    void hesapSifresiIptalinde(std::function<void()> f) { m_sifreIptal = std::move(f); }

    // "Yaşlandırma Hesapla": the printed aging of the current customer, as of the day beside it.
    void yaslandirmaHesapla();

    YaslandirmaHesapSayfasi *yaslandirmaSayfasi() const { return m_yaslandirma; }
    QPushButton *yaslandirmaDugmesi() const { return m_btnYaslandirma; }
    QDateEdit *yaslandirmaTarihi() const { return m_yaslandirmaTarihi; }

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

protected:
    void hideEvent(QHideEvent *e) override;

private:
    void icSayfaDegisti();
    // On showing "Cari Hareket": asks the account password when it is due.
    void hesapSifresiSor();
    void yaslandirmaDugmesiGorunur(bool gorunur);
    void yaslandirmaSayfasiAcildi();
    bool yaslandirmaDoldur();

    bool m_cariHareket = true;
    YaslandirmaHesapSayfasi *m_yaslandirma = nullptr;
    QWidget *m_yaslandirmaKosesi = nullptr;
    QPushButton *m_btnYaslandirma = nullptr;
    QDateEdit *m_yaslandirmaTarihi = nullptr;
    bool m_yaslandirmaSeciliyor = false;
    bool m_hesapKilidiAcik = false;
    bool m_sifreSoruluyor = false;
    std::function<void()> m_sifreIptal;
    CariHareketSayfasi *m_cariHareketSayfasi = nullptr;
    EvrakListesiSayfasi *m_evrakSayfasi = nullptr;
};
