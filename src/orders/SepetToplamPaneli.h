#pragma once

#include "orders/SepetDeposu.h"

#include <QList>
#include <QWidget>
#include <optional>

class QGroupBox;
class QLabel;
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

    // "İskontolar": the focused line's general discounts 1-3 (lblGenelIsk1.., edtGenelIsk1..
    // in pnlGenelIskonto1 and 2) and line discounts 1-4 (lblSatirIsk1.., edtSatirIsk1.. in
    // pnlSatirIskonto1 and 2); the column configuration shows or hides each of them.
    // Captions of the seven discounts; an empty caption keeps the designed one.
    void iskontoBasliklari(const QStringList &basliklar);
    // The seven rates of the focused line (ORAN1..ORAN7); empty for none.
    void iskontolariGoster(const QList<std::optional<double>> &oranlar);
    QLineEdit *iskontoAlani(int i) const { return m_oranlar.value(i); }

private:
    void sutunGenisligi(int i);
    QList<QLabel *> m_oranBasliklari;
    QList<QLineEdit *> m_oranlar;
    QLineEdit *m_brut = nullptr, *m_iskonto = nullptr, *m_ara = nullptr, *m_kdv = nullptr, *m_genel = nullptr,
              *m_satirIskonto = nullptr;
    QGroupBox *m_karsilanabilirGrup = nullptr;
    QLineEdit *m_karToplam = nullptr, *m_karKdv = nullptr, *m_karGenel = nullptr;
};
