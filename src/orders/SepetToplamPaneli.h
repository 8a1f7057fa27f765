#pragma once

#include "orders/SepetDeposu.h"

#include <QWidget>

class QGroupBox;
class QLineEdit;

// The basket's totals: "Alt Toplamlar" of the marked lines (gross, discount, subtotal, VAT,
// grand total) and, where the company shows it, "Karşılanabilir Toplamlar" (the part the stock
// covers).
class SepetToplamPaneli : public QWidget {
    Q_OBJECT
public:
    explicit SepetToplamPaneli(QWidget *parent = nullptr);

    void goster(const SepetToplamlari &toplamlar, const KarsilanabilirToplam &karsilanabilir);
    // The group "Karşılanabilir Toplamlar" (company setting SEPET_KARSILANABILIR).
    void karsilanabilirGoster(bool goster);
    bool karsilanabilirGorunur() const;

private:
    QLineEdit *m_brut = nullptr, *m_iskonto = nullptr, *m_ara = nullptr, *m_kdv = nullptr, *m_genel = nullptr,
              *m_satirIskonto = nullptr;
    QGroupBox *m_karsilanabilirGrup = nullptr;
    QLineEdit *m_karToplam = nullptr, *m_karKdv = nullptr, *m_karGenel = nullptr;
};
