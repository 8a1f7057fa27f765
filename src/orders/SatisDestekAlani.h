#pragma once

#include "shell/CalismaAlani.h"

class SiparisOnaySayfasi;

// Work area tabSatisDestek: Staff: order approval, balances, dispatch and the support lists.
class SatisDestekAlani : public CalismaAlani {
    Q_OBJECT
public:
    explicit SatisDestekAlani(QWidget *parent = nullptr);

    void hazirla(const AlanBaglami &baglam) override;
    void rolUygula(const RolSonucu &r) override;
    // Opening the area with "Sipariş Onay" in front, or turning to it, loads the list.
    void acilirken() override;

    // "Sipariş Onay".
    SiparisOnaySayfasi *siparisOnay() const { return m_siparisOnay; }
    // "Satış Destek" shows "Sipariş Onay".
    bool siparisOnayGorunur() const;

private:
    SiparisOnaySayfasi *m_siparisOnay;
};
