#pragma once

#include <QWidget>

class QPushButton;

// The product definitions of the staff's page "İşlemler": "Muadil Ürün Tanımlama" and
// "Tamamlayıcı Ürün Tanımlama".
class UrunTanimDugmeleri : public QWidget {
    Q_OBJECT
public:
    explicit UrunTanimDugmeleri(QWidget *parent = nullptr);

    QPushButton *muadilDugmesi() const { return m_muadil; }
    QPushButton *tamamlayiciDugmesi() const { return m_tamamlayici; }

signals:
    void muadilTanimlamaIstendi();
    void tamamlayiciTanimlamaIstendi();

private:
    QPushButton *m_muadil = nullptr;
    QPushButton *m_tamamlayici = nullptr;
};
