#pragma once

#include "orders/SiparisBakiyeIslemKurallari.h"
#include "shell/AlanBaglami.h"

#include <QDate>
#include <QWidget>
#include <functional>

class QAction;
class QDateEdit;
class QMenu;
class QPushButton;
namespace grid { class VeriGrid; }

// "Sipariş Bakiyeleri" of the orders page: the current customer's open ERP order lines
// between "Başlangıç Tarihi" and "Bitiş Tarihi" ("Getir"), with the pop-up "Excel'e Aktar",
// "Takip Listesine Ekle" and "Sepet'e ekle (Sipariş İptal Kaydı da oluşturur)", a double click
// on "Muadil" for the equivalents, and the buttons "Sipariş İşlemleri" (the decision window,
// only with rows) and "Sipariş İrsaliyeleştirme". The items whose window belongs to another
// part of the program work once that part connects them (the hooks below); until then they
// stay disabled.
class SiparisBakiyeleriSayfasi : public QWidget {
    Q_OBJECT
public:
    // What the other parts of the program answer.
    struct Kancalar {
        std::function<void(const QString &stokKodu, const QString &stokAdi)> takipListesineEkle;
        std::function<void(const QString &stokKodu, const QString &fisNo, double kalanMiktar)> sepeteEkle;
        std::function<void(const QString &stokKodu, const QString &muadilKodu)> muadilleriGoster;
        std::function<void()> irsaliyelestir;
    };

    explicit SiparisBakiyeleriSayfasi(QWidget *parent = nullptr);

    void hazirla(const AlanBaglami &baglam) { m_baglam = baglam; }
    void kancalariKur(const Kancalar &k);
    const Kancalar &kancalar() const { return m_kancalar; }
    void tarihleriAyarla(const QDate &bas, const QDate &bit);
    // The stock balance and equivalents columns as the customer's rights allow.
    void kolonHaklari(bool bakiye, bool muadil);
    // "Sipariş İrsaliyeleştirme" writes delivery notes into the ERP: staff only.
    void irsaliyeGorunur(bool gorunur);

    // "Getir": only once the login has been accepted. True when the list was read.
    bool getir();
    void temizle();
    // "Sipariş İşlemleri": the decision window over the listed balances (only with rows).
    void siparisIslemleri();
    // The listed balances as rows of the decision window.
    QList<SiparisBakiyeIslemKurallari::Satir> kararSatirlari() const;

    grid::VeriGrid *grid() const { return m_grid; }
    QDateEdit *baslangic() const { return m_bas; }
    QDateEdit *bitis() const { return m_bit; }
    QPushButton *getirDugmesi() const { return m_getir; }
    QPushButton *islemlerDugmesi() const { return m_islemler; }
    QPushButton *irsaliyeDugmesi() const { return m_irsaliye; }
    QMenu *menu() const { return m_menu; }

private:
    void dugmeleriGuncelle();
    QString deger(int satir, const QString &alan) const;

    AlanBaglami m_baglam;
    Kancalar m_kancalar;
    QDateEdit *m_bas;
    QDateEdit *m_bit;
    QPushButton *m_getir;
    QPushButton *m_islemler;
    QPushButton *m_irsaliye;
    grid::VeriGrid *m_grid;
    QMenu *m_menu;
    QAction *m_excel;
    QAction *m_takip;
    QAction *m_sepet;
};
