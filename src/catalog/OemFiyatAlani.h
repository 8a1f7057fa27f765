#pragma once

#include "shell/CalismaAlani.h"

class QComboBox;
class QLineEdit;
class QPushButton;
namespace grid { class VeriGrid; }

// Work area tabOemFiyat: the local OEM price page ("Oem Fiyatlar", shown when the company
// does not use the OEM price web page, WebOem): a query ("Oem Sorgulama"), the vehicle brands
// with "Tümü", "Bul" and the makers' prices of the original parts found.
class OemFiyatAlani : public CalismaAlani {
    Q_OBJECT
public:
    explicit OemFiyatAlani(QWidget *parent = nullptr);

    // The vehicle list after the login.
    void hazirla(const AlanBaglami &baglam) override;
    void ayarlarUygula(const AyarEtkileri &etkiler, const TProperties &ayarlar) override;

    // "Bul": true when the list was read.
    bool bul();

    QLineEdit *sorgu() const { return m_sorgu; }
    QComboBox *araclar() const { return m_arac; }
    grid::VeriGrid *grid() const { return m_grid; }

private:
    QLineEdit *m_sorgu = nullptr;
    QComboBox *m_arac = nullptr;
    QPushButton *m_bul = nullptr;
    grid::VeriGrid *m_grid = nullptr;
};
