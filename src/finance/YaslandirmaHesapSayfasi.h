#pragma once

#include "finance/YaslandirmaDeposu.h"
#include "shell/AlanBaglami.h"

#include <QColor>
#include <QHash>
#include <QWidget>

class QLabel;
class QLineEdit;
class TYaslandirmaHesapGrid;

// The finance page's sheet "Yaşlandırma Hesaplama" (YaslandirmaRaporu2): the on-screen aging of
// one customer with a read-only header of the customer's card, its delay and its free fields,
// and the open debts whose due date has come painted red.
class YaslandirmaHesapSayfasi : public QWidget {
    Q_OBJECT
public:
    static const QString kirmiziBaslik;   // the red caption above the grid
    static inline const QColor vadeRengi{255, 119, 119};   // StyleVade

    explicit YaslandirmaHesapSayfasi(QWidget *parent = nullptr);

    void hazirla(const AlanBaglami &baglam) { m_baglam = baglam; }

    // Reads the on-screen aging of `cariKodu` into the grid. Without rows it answers false and
    // leaves the header as it was; otherwise it fills the header and answers whether the first
    // (oldest) debt is due. Database errors are thrown (db::DbError).
    bool YaslandirmaRaporu2(const QString &cariKodu);
    // Empties the header and the grid (another customer became current).
    void temizle();

    TYaslandirmaHesapGrid *grid() const { return m_grid; }
    // Whether a result row is painted red (its KirmiziMi).
    bool kirmizi(int satir) const;
    // The header box of a caption ("Kod:", "Ünvanı :", ..., "Vade Kontrol  :" for the text,
    // "Vade Kontrol  : tutar" for its amount, "İl" and "İlçe" for the two boxes).
    QLineEdit *baslikKutusu(const QString &ad) const;

private:
    void basligiDoldur(const QString &cariKodu, const YaslandirmaBasligi &b);

    AlanBaglami m_baglam;
    TYaslandirmaHesapGrid *m_grid;
    QHash<QString, QLineEdit *> m_kutular;
};
