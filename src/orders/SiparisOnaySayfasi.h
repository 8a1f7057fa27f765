#pragma once

#include "orders/SiparisAktarimKapisi.h"
#include "shell/AlanBaglami.h"

#include <QSet>
#include <QWidget>
#include <functional>

class QAction;
class QCheckBox;
class QMenu;
class QPushButton;
namespace grid { class VeriGrid; }

// "Sipariş Onay" of "Satış Destek" (staff): the waiting and failed orders of all customers
// with every column, the row count and the sum of "Tutar" below, and the hint of a lock. The
// list loads on "Yenile", on the main window's minute timer and after every action; it keeps
// the selected orders across loads. After a load it alerts (sound, desktop alert) unless the
// user is looking at it. The buttons open an order ("Sipariş Aç", double click), reload, lock
// or unlock; the pop-up shows a failed transfer's error ("Hata  Göster", with "Tekrar Dene"),
// transfers the selected orders ("Netsis'e Aktar ve Yazdır") and copies the customer code.
// The check boxes "Ses", "Mesaj" and "Kilitliler Gelmesin" are kept per user by the main
// window (property "durumSaklanir").
class SiparisOnaySayfasi : public QWidget {
    Q_OBJECT
public:
    // What the rest of the program answers.
    struct Kancalar {
        std::function<bool()> sayfaGorunur;      // the page is in front in the main window
        std::function<bool()> programAktif;      // the program is the active application
        std::function<void()> sesCal;            // the notification sound, without waiting
        std::function<void(const QString &mesaj, const QString &sayi)> masaustuUyarisi;
        SiparisAktarici aktar;                   // one order from the order window
        TopluSiparisAktarici topluAktar;         // the selected rows
        std::function<void(const QString &cariKodu)> yaslandirmaGoster;   // debt aging report
        std::function<void(const QString &cariKodu)> irsaliyelestir;      // merging window, fetched
    };

    explicit SiparisOnaySayfasi(QWidget *parent = nullptr);

    void hazirla(const AlanBaglami &baglam) { m_baglam = baglam; }
    void kancalariKur(const Kancalar &k) { m_kancalar = k; }

    // Loads the list (ap_BekleyenSiparis), then alerts. A failure leaves the list as it was;
    // it is told only when `bildir` (the user pressed "Yenile"). True when read.
    bool yukle(bool bildir = false);

    // The operations of the buttons and the pop-up menu, on the focused row.
    void siparisAc();
    void kilitleAc();
    void hataGoster();
    void netsiseAktar();
    void cariKoduKopyala();

    grid::VeriGrid *grid() const { return m_grid; }
    QCheckBox *sesKutusu() const { return m_ses; }
    QCheckBox *mesajKutusu() const { return m_mesaj; }
    QCheckBox *kilitKutusu() const { return m_kilit; }
    QMenu *menu() const { return m_menu; }
    QAction *hataGosterEylemi() const { return m_hataGoster; }
    QAction *aktarEylemi() const { return m_aktar; }
    QAction *kopyalaEylemi() const { return m_kopyala; }
    // The selected orders in list order.
    QList<BekleyenSiparisSatiri> seciliSatirlar() const;
    // Selects the listed orders with these numbers (the rest is unselected).
    void sec(const QList<int> &siparisler);

private:
    QString deger(int satir, const QString &alan) const;
    int satirBul(int siparisNo) const;
    void uyar();

    AlanBaglami m_baglam;
    Kancalar m_kancalar;
    grid::VeriGrid *m_grid;
    QPushButton *m_ac;
    QPushButton *m_yenile;
    QPushButton *m_kilitle;
    QCheckBox *m_ses;
    QCheckBox *m_mesaj;
    QCheckBox *m_kilit;
    QMenu *m_menu;
    QAction *m_hataGoster;
    QAction *m_aktar;
    QAction *m_kopyala;
};
