#pragma once

#include "finance/CariHareketDeposu.h"
#include "finance/CariHesapIslemi.h"
#include "common/grid/GridKolonu.h"
#include "shell/AlanBaglami.h"

#include <QWidget>

class QGroupBox;
class QHBoxLayout;
class QLineEdit;
class QMenu;
class QPushButton;
namespace grid { class VeriGrid; }

// The sheet "Cari Hareket" of the Finance area: the current customer's account movements with
// the running balance ("Cari Hesap Getir"), the debit, credit and balance totals under them,
// the monthly debt summary above them (company setting AYLIKBORC_GOSTER), the printed
// statement ("Cari Hesap Yazdır", also for any customer code: CariHareketYazdir) and the
// previous year's ("Önceki Sene "). A double click on a movement opens its e-document, its
// shipment tracking or, for an invoice, the invoice detail.
class CariHareketSayfasi : public QWidget {
    Q_OBJECT
public:
    explicit CariHareketSayfasi(QWidget *parent = nullptr);

    void hazirla(const AlanBaglami &baglam) { m_baglam = baglam; }
    const AlanBaglami &baglam() const { return m_baglam; }
    // pnlAylikCari.
    void aylikPanelGoster(bool goster);

    // "Cari Hesap Getir". True when the statement was read.
    bool cariHesapGetir();
    // The printed statement of a customer in the preview; nothing for a statement without rows.
    // True when a report was shown.
    bool CariHareketYazdir(const QString &cariKodu);
    // "Önceki Sene ". True when a report was shown.
    bool oncekiSene();
    // Another customer is current: the movements, the totals and the monthly summary empty.
    void temizle();
    // A double click on a movement (row of the result, grid column name).
    void hareketCiftTiklandi(int satir, const QString &kolonAdi);

    grid::VeriGrid *hareketGrid() const { return m_grid; }
    grid::VeriGrid *aylikGrid() const { return m_aylik; }
    QWidget *aylikPanel() const { return m_aylikPanel; }
    QLineEdit *borcToplami() const { return m_borc; }
    QLineEdit *alacakToplami() const { return m_alacak; }
    QLineEdit *bakiye() const { return m_bakiye; }
    QGroupBox *bakiyeKutusu() const { return m_grpBakiye; }
    // The button row, for the buttons of the neighbouring finance features.
    QHBoxLayout *dugmeler() const { return m_dugmeler; }

    static QList<grid::GridKolonu> hareketKolonlari();

private:
    void toplamlariGoster(const CariToplamlar &t);
    HareketSatiri satirBilgisi(int satir) const;

    AlanBaglami m_baglam;
    QHBoxLayout *m_dugmeler;
    QPushButton *m_getir;
    QPushButton *m_yazdir;
    QPushButton *m_oncekiSene;
    QWidget *m_aylikPanel;
    grid::VeriGrid *m_aylik;
    grid::VeriGrid *m_grid;
    QMenu *m_menu;
    QLineEdit *m_borc;
    QLineEdit *m_alacak;
    QLineEdit *m_bakiye;
    QGroupBox *m_grpBakiye;
};
