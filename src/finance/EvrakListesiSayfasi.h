#pragma once

#include "common/grid/GridKolonu.h"
#include "shell/AlanBaglami.h"

#include <QWidget>

class QMenu;
class QPushButton;
namespace grid { class VeriGrid; }

// The sheet "Beklemedeki Evrak Listesi" of the Finance area: the current customer's cheques
// and notes not yet due ("Getir"), with the sum of their amounts in the footer. The start-up
// warning of documents due today (CekSenetUyari) reads them into the same list, which shows
// them until "Getir" is pressed.
class EvrakListesiSayfasi : public QWidget {
    Q_OBJECT
public:
    explicit EvrakListesiSayfasi(QWidget *parent = nullptr);

    void hazirla(const AlanBaglami &baglam) { m_baglam = baglam; }

    // "Getir". True when the list was read.
    bool getir();
    // CekSenetUyari: with the company setting CEKSENET_BUGUN_UYARI, the documents due today;
    // when there is one, the warning with the first one's kind. True when it warned.
    bool cekSenetUyari();
    // Another customer is current: the list empties.
    void temizle();
    // The endorsement date (representatives and staff) and the endorsee (staff) columns.
    void ciroKolonlari(bool tarih, bool isim);

    grid::VeriGrid *grid() const { return m_grid; }

    static QList<grid::GridKolonu> kolonlar();

private:
    AlanBaglami m_baglam;
    QPushButton *m_getir;
    grid::VeriGrid *m_grid;
    QMenu *m_menu;
};
