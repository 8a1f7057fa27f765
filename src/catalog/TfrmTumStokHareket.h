#pragma once

#include "catalog/StokHareketTemeli.h"

// "Stok Hareket": every movement of a product in the chosen fiscal year, incoming rows pink and
// the others light green, with the running balance, and under the grid the sums of the
// quantities in and out and of the balance column.
class TfrmTumStokHareket : public StokHareketTemeli {
    Q_OBJECT
public:
    TfrmTumStokHareket(const AlanBaglami &baglam, const QString &stokKodu, const QString &stokAdi,
                       QWidget *parent = nullptr);

    void yukle() override;

protected:
    void ilkGosterim() override;
};
