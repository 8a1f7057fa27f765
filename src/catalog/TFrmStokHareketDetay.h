#pragma once

#include <QDialog>

class QLineEdit;
class TProperties;
namespace grid { class SatirModeli; }

// "Stok Hareket Detay": the prices, discounts, documents and representative of one stock
// movement, read-only, from the row of the movement list it was opened on.
class TFrmStokHareketDetay : public QDialog {
    Q_OBJECT
public:
    TFrmStokHareketDetay(const grid::SatirModeli &hareketler, int satir, const TProperties *ayarlar,
                         QWidget *parent = nullptr);

    // The box of a caption ("Net Fiyat", "Fiş No", ...); nullptr when there is none.
    QLineEdit *kutu(const QString &baslik) const;

private:
    QList<QPair<QString, QLineEdit *>> m_kutular;
};
