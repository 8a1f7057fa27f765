#pragma once

#include "shell/AlanBaglami.h"

#include <QWidget>

class QMenu;
namespace grid { class VeriGrid; }

// "Takip Edilecek Stok Listesi": the current customer's tracked products with their state.
// The list is read whenever the page shows (after the login only); a double click asks for
// the add operation; "Satır Sil" of the page's menu deletes a row after the confirmation.
class TakipSayfasi : public QWidget {
    Q_OBJECT
public:
    explicit TakipSayfasi(QWidget *parent = nullptr);

    void hazirla(const AlanBaglami &baglam) { m_baglam = baglam; }
    // The page's pop-up menu (ppTakipListesi): its "Satır Sil" is answered here.
    void menuBagla(QMenu *menu);

    // tab_stoktakibiShow: reads the list; false before the login or on a database error
    // (told).
    bool yukle();
    // "Satır Sil".
    bool satirSil();

    grid::VeriGrid *grid() const { return m_grid; }

signals:
    // The double click on a row.
    void urunEkleIstendi(const QString &stokKodu);

protected:
    void showEvent(QShowEvent *olay) override;

private:
    AlanBaglami m_baglam;
    grid::VeriGrid *m_grid = nullptr;
};
