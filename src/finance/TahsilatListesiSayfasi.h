#pragma once

#include "shell/AlanBaglami.h"

#include <QDate>
#include <QWidget>

class QDateEdit;
class QMenu;
class QPushButton;
namespace grid { class VeriGrid; }

// "Tahsilat Listesi" of the representative page: the visits and collections between
// "Başlangıç" and "Bitiş" ("Getir"), a double click opens the visit of a row, "Tahsilat Kaydet"
// the current customer's visit of today; "Excel'e Aktar" in the pop-up menu.
class TahsilatListesiSayfasi : public QWidget {
    Q_OBJECT
public:
    static inline const QString gorunumAdi = QStringLiteral("grdTahsilatView");

    explicit TahsilatListesiSayfasi(QWidget *parent = nullptr);

    void hazirla(const AlanBaglami &baglam) { m_baglam = baglam; }

    // "Getir": ap_ZiyaretListesi for the user's CariPlasiyerKodu (NULL when empty). True when
    // the list was read; a database error is told.
    bool getir();
    // The visit window for a row of the list, or for the current customer and today.
    void satiriAc(int satir);
    void tahsilatKaydet();

    grid::VeriGrid *grid() const { return m_grid; }
    QDateEdit *baslangic() const { return m_bas; }
    QDateEdit *bitis() const { return m_bit; }
    QPushButton *getirDugmesi() const { return m_getir; }
    QPushButton *kaydetDugmesi() const { return m_kaydet; }
    QMenu *menu() const { return m_menu; }

private:
    void pencereAc(const QString &cariKod, const QString &cariIsim, const QDate &tarih);

    AlanBaglami m_baglam;
    QDateEdit *m_bas;
    QDateEdit *m_bit;
    QPushButton *m_getir;
    QPushButton *m_kaydet;
    grid::VeriGrid *m_grid;
    QMenu *m_menu;
    bool m_okundu = false;
};
