#pragma once

#include "shell/AlanBaglami.h"

#include <QWidget>

class QMenu;
class QPushButton;
namespace grid { class VeriGrid; }

// "Takip Listesi Kontrol": the tracking requests of the representative's customers (of the
// current customer's representative; every customer the caller may see when it has none),
// read by "Yenile", with "Excel'e Aktar" in the pop-up menu.
class TakipKontrolSayfasi : public QWidget {
    Q_OBJECT
public:
    explicit TakipKontrolSayfasi(QWidget *parent = nullptr);

    void hazirla(const AlanBaglami &baglam) { m_baglam = baglam; }
    // btnTakipListesiKontrolClick: true when the list was read.
    bool yenile();

    grid::VeriGrid *grid() const { return m_grid; }
    QPushButton *yenileDugmesi() const { return m_yenile; }
    QMenu *menu() const { return m_menu; }

private:
    AlanBaglami m_baglam;
    QPushButton *m_yenile = nullptr;
    grid::VeriGrid *m_grid = nullptr;
    QMenu *m_menu = nullptr;
};
