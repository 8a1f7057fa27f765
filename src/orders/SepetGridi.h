#pragma once

#include "common/grid/VeriGrid.h"

#include <functional>

class TProperties;

// The basket grid Grdv_Spt: its columns (mark, product, picture, equivalents, quantity, stock
// states and balances, prices, rates and totals), row colours and cell hints.
class SepetGridi : public grid::VeriGrid {
    Q_OBJECT
public:
    explicit SepetGridi(QWidget *parent = nullptr);

    // "Grdv_Spt_" + the column's short name.
    static QString kolonAdi(const QString &kolon);
    // A cell by field name, trimmed.
    QString hucre(int satir, const QString &alan) const;
    // The captions the company settings give the rate, extra-discount and warehouse columns.
    void ayarBasliklari(const TProperties &p);
    // Where the hint of the factory-stock column comes from (given a stock code).
    void fabrikaIpucuKaynagi(std::function<QString(const QString &)> kaynak) { m_fabrikaIpucu = std::move(kaynak); }

private:
    std::function<QString(const QString &)> m_fabrikaIpucu;
};
