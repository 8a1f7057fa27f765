#pragma once

#include "shell/AlanBaglami.h"

#include <QWidget>

class QAction;
class QMenu;
class QTabWidget;
namespace grid { class SatirModeli; class VeriGrid; }

// One sheet of the orders page: the current customer's orders of one state ("H":
// "Onaylanmamış Siparişler", waiting and failed transfers; "E": "Onaylanmış Siparişler", in the
// ERP) above, and in the tab "Stok Bilgileri" below the lines of the focused order, sorted by
// product name. The pop-up menu of the orders copies the focused order into the basket
// ("Sipariş içeriğini sepete ekle"; SiparisIceriginiSepeteEkle).
class SiparisListesiSayfasi : public QWidget {
    Q_OBJECT
public:
    explicit SiparisListesiSayfasi(const QString &onay, QWidget *parent = nullptr);

    void hazirla(const AlanBaglami &baglam) { m_baglam = baglam; }
    const QString &onay() const { return m_onay; }

    // Loads the orders of the current customer and, when there are any, their lines; only once
    // the login has been accepted. A failure is told; answers whether the lists were read.
    bool yukle();
    // Empties both lists (another customer, before the next load).
    void temizle();

    // The focused order's number; 0 when the list is empty.
    int gecerliSiparisNo() const;
    // Focuses the order with this number (when listed).
    bool siparisSec(int siparisNo);

    grid::VeriGrid *siparisGridi() const { return m_siparisler; }
    grid::VeriGrid *satirGridi() const { return m_satirlar; }
    QTabWidget *altSayfalar() const { return m_alt; }
    QMenu *menu() const { return m_menu; }
    QAction *sepeteEkleEylemi() const { return m_sepeteEkle; }

signals:
    // The order was copied into the basket (the basket of the customer changed).
    void sepeteKopyalandi(int siparisNo);

private:
    void satirlariGoster();
    void sepeteEkle();

    QString m_onay;
    AlanBaglami m_baglam;
    grid::VeriGrid *m_siparisler;
    grid::VeriGrid *m_satirlar;
    grid::SatirModeli *m_tumSatirlar;
    QTabWidget *m_alt;
    QMenu *m_menu;
    QAction *m_sepeteEkle;
};
