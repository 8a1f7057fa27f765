#pragma once

#include "catalog/StokHareketTemeli.h"

class QComboBox;
class QLineEdit;

// "Cari Bazda Stok Hareket": the movements of a product with the current customer, or with
// another account of its customer family chosen in "Cari Kodu", in the chosen fiscal year; a
// navigator moves through them. For a company of search variant A the VAT-included price and
// the currency columns are hidden.
class TfrmStokHareket : public StokHareketTemeli {
    Q_OBJECT
public:
    TfrmStokHareket(const AlanBaglami &baglam, const QString &stokKodu, const QString &stokAdi, bool varyantA,
                    QWidget *parent = nullptr);

    void yukle() override;
    QComboBox *cariKodu() const { return m_cariKodu; }
    QString seciliCari() const;
    // The navigator: first, previous page, previous, next, next page, last.
    void git(int hedef);
    enum Hedef { Ilk, OncekiSayfa, Onceki, Sonraki, SonrakiSayfa, Son };

protected:
    void ilkGosterim() override;

private:
    QComboBox *m_cariKodu = nullptr;
    QLineEdit *m_cariAdi = nullptr;
};
