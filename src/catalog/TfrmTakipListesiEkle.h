#pragma once

#include "shell/AlanBaglami.h"

#include <QDialog>

class QLineEdit;
class QSpinBox;

// "Takip Listesine Ekle": puts a product with the quantity wanted on the current customer's
// tracking list. A product already tracked is refused with a message; a quantity of 0 adds
// nothing. "Takibe Ekle" closes the window in every case, "İptal" and Esc without adding.
class TfrmTakipListesiEkle : public QDialog {
    Q_OBJECT
public:
    TfrmTakipListesiEkle(const AlanBaglami &baglam, const QString &stokKodu, const QString &stokAdi,
                         QWidget *parent = nullptr);

    // "Takibe Ekle": true when a row was added.
    bool takibeEkle();
    bool eklendi() const { return m_eklendi; }
    QSpinBox *miktarAlani() const { return m_miktar; }

private:
    AlanBaglami m_baglam;
    QString m_stokKodu;
    QSpinBox *m_miktar = nullptr;
    bool m_eklendi = false;
};
