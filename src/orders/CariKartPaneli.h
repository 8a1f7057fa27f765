#pragma once

#include "shell/AlanBaglami.h"
#include "orders/CariDeposu.h"

#include <QWidget>

class QLineEdit;
class QListView;
class QPushButton;
namespace grid { class SatirModeli; }

// The customer panel on the left of the basket tab (representatives, setting SEPET_HIZLICARI):
// "Tümü", "Sepet" (customers with basket lines), "Online" (customers whose program is
// connected now), a search text with "Ara", and one card per customer (code, name, condition,
// balance, overdue amount). A double-click on a card chooses that customer (cariSecildi).
class CariKartPaneli : public QWidget {
    Q_OBJECT
public:
    using Mod = KartModu;

    explicit CariKartPaneli(QWidget *parent = nullptr);

    // The connection, the user's restrictions and the settings (SEPET_HIZLICARI, Vade_GecmisGun).
    void hazirla(const AlanBaglami &baglam);
    Mod mod() const { return m_mod; }

    // Lists the cards of the current mode; nothing without the setting. Database errors are
    // told and leave the list as it was.
    void yenile();
    // The buttons: each sets its mode and lists ("Ara" only with a search text).
    void tumu();
    void sepet();
    void online();
    void ara();

    grid::SatirModeli *satirlar() const { return m_satirlar; }
    QListView *liste() const { return m_liste; }
    QLineEdit *edtAra = nullptr;
    QPushButton *btnTumu = nullptr;
    QPushButton *btnSepet = nullptr;
    QPushButton *btnOnline = nullptr;
    QPushButton *btnAra = nullptr;

signals:
    void cariSecildi(const QString &cariKodu);

private:
    void modAyarla(Mod mod);

    AlanBaglami m_baglam;
    Mod m_mod = Mod::Tumu;
    QString m_aranan;
    // The overdue amount on the cards (the aging total of the database, af_YaslandirmaToplami).
    bool m_gecikme = true;
    grid::SatirModeli *m_satirlar = nullptr;
    QListView *m_liste = nullptr;
};
