#pragma once

#include <QWidget>

// The product-basket list window "Stok SepetListesi" (which customers have a product in their
// basket). Created hidden at start; the product screens fill and show it.
class TfrmUrunSepetListesi : public QWidget {
    Q_OBJECT
public:
    explicit TfrmUrunSepetListesi(QWidget *parent = nullptr);
    ~TfrmUrunSepetListesi() override;

    static TfrmUrunSepetListesi *instance();
};
