#pragma once

#include "shell/AlanBaglami.h"

#include <QDate>
#include <QWidget>

class QDateEdit;
class QMenu;
class QPushButton;
namespace grid { class VeriGrid; }

// "Arama Sorgulama": the representative's search-log report. The searches between the dates
// "Başlangıç" and "Bitiş" ("Getir"), of the customers of the current customer's
// representative (all that the caller may see when it has none), with the row count under the
// first column and "Excel'e Aktar" in the pop-up menu.
class AramaSorgulamaSayfasi : public QWidget {
    Q_OBJECT
public:
    static inline const QString sql = QStringLiteral("ap_AramaSorgulama :PLAKODU,:BASTARIH,:BITTARIH");

    explicit AramaSorgulamaSayfasi(QWidget *parent = nullptr);

    void hazirla(const AlanBaglami &baglam) { m_baglam = baglam; }
    void tarihleriAyarla(const QDate &bas, const QDate &bit);

    // btnSorguGetirClick. True when the report was read.
    bool getir();

    grid::VeriGrid *grid() const { return m_grid; }
    QDateEdit *baslangic() const { return m_bas; }
    QDateEdit *bitis() const { return m_bit; }
    QPushButton *getirDugmesi() const { return m_getir; }
    QMenu *menu() const { return m_menu; }

private:
    AlanBaglami m_baglam;
    QDateEdit *m_bas;
    QDateEdit *m_bit;
    QPushButton *m_getir;
    grid::VeriGrid *m_grid;
    QMenu *m_menu;
};
