#pragma once

#include "shell/CalismaAlani.h"

class SiparisBakiyeleriSayfasi;
class SiparisListesiSayfasi;

// Work area tabSiparis: the current customer's orders: waiting ("Onaylanmamış Siparişler") and
// transferred ("Onaylanmış Siparişler") with their lines, the tracking list, the open order
// balances ("Sipariş Bakiyeleri"). Showing an order sheet loads it; another customer empties
// them and loads the sheet in front.
class SiparisAlani : public CalismaAlani {
    Q_OBJECT
public:
    explicit SiparisAlani(QWidget *parent = nullptr);

    void hazirla(const AlanBaglami &baglam) override;
    void musteriDegisti() override;
    void rolUygula(const RolSonucu &roller) override;
    void acilirken() override;

    SiparisListesiSayfasi *bekleyenler() const { return m_bekleyen; }
    SiparisListesiSayfasi *onaylananlar() const { return m_onayli; }
    SiparisBakiyeleriSayfasi *bakiyeler() const { return m_bakiye; }

    // Loads the order sheet in front (when one is).
    void gorunenSayfayiYukle();

private:
    SiparisListesiSayfasi *m_bekleyen;
    SiparisListesiSayfasi *m_onayli;
    SiparisBakiyeleriSayfasi *m_bakiye;
};
