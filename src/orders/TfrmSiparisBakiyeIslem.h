#pragma once

#include "orders/SiparisBakiyeIslemKurallari.h"
#include "shell/AlanBaglami.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTableWidget;

// "Sipariş Bakiye İşlemleri": one row per open order balance of the current customer; the
// user chooses "İptal Et" or "Sevk Et" and a note for the rows he decides about, sees the
// amount of the rows to be shipped, and "Kaydet" records the decisions for staff.
class TfrmSiparisBakiyeIslem : public QDialog {
    Q_OBJECT
public:
    // `bakiyeGorunur`: the balance list shows its "Bakiye" column (so does this window).
    TfrmSiparisBakiyeIslem(const AlanBaglami &baglam, const QList<SiparisBakiyeIslemKurallari::Satir> &satirlar,
                           bool bakiyeGorunur, QWidget *parent = nullptr);

    // The rows with what the user chose so far.
    QList<SiparisBakiyeIslemKurallari::Satir> satirlar() const;
    // Choose a decision ("", "IPTAL", "SEVK") and a note for a row, as the user would.
    void islemSec(int satir, const QString &islem);
    void aciklamaYaz(int satir, const QString &aciklama);

    void kaydet();
    bool kaydedildi() const { return m_kaydedildi; }

    QTableWidget *tablo() const { return m_tablo; }
    QLabel *toplamEtiketi() const { return m_toplam; }

    enum Kolon { kTarih, kSiparisNo, kStokKodu, kStokAdi, kUreticiKodu, kMarka, kDurum, kBakiye, kKalan, kIslem,
                 kNetTutar, kAciklama, kKolonSayisi };

private:
    void toplamiGuncelle();

    AlanBaglami m_baglam;
    QList<SiparisBakiyeIslemKurallari::Satir> m_satirlar;
    QTableWidget *m_tablo;
    QLabel *m_toplam;
    QPushButton *m_kaydet;
    bool m_kaydedildi = false;
};
