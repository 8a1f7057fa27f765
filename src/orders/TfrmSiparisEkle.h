#pragma once

#include "orders/SepetDeposu.h"
#include "orders/SiparisEkle.h"
#include "shell/AlanBaglami.h"

#include <QDialog>
#include <QPoint>
#include <optional>

class QDoubleSpinBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QToolButton;
class QWidget;

// "Sipariş Ekle": the product's facts, the quantity (and, for entitled users, the extra
// discount with its price, a special price and a line note). "Sepete Ekle" checks the
// quantity, the minimum-order multiple and the discount limit, offers to fill the carton,
// checks the quantity to write against the basket's limit and the company's ceiling, and
// writes the basket line: a new one, or the existing one in update mode ("Siparişi
// Güncelle"). A borderless window moved by its outer panel; Enter adds, Escape cancels.
class TfrmSiparisEkle : public QDialog {
    Q_OBJECT
public:
    // `miktar`: the quantity to start with instead of the usual one (a list that knows it).
    TfrmSiparisEkle(const AlanBaglami &baglam, const TStokBilgi &bilgi, const AramaKolonGorunumu &kolonlar,
                    QWidget *parent = nullptr, std::optional<double> miktar = std::nullopt);

    const TStokBilgi &bilgi() const { return m_bilgi; }
    bool yazildi() const { return m_yazildi; }
    bool guncellemeKipi() const { return !m_bilgi.Yeni; }

    // "Sepete Ekle": true when the line was written and the dialog closes.
    bool sepeteEkle();

    QLabel *baslikEtiketi() const { return m_baslik; }
    // The quantity as typed (checked on "Sepete Ekle", never rewritten) and its unit beside it.
    QLineEdit *miktarAlani() const { return m_miktar; }
    QLabel *birimEtiketi() const { return m_birim; }
    QDoubleSpinBox *cepIskAlani() const { return m_cepIsk; }
    QDoubleSpinBox *fiyatAlani() const { return m_fiyat; }
    QDoubleSpinBox *ozelFiyatAlani() const { return m_ozelFiyat; }
    QLineEdit *notAlani() const { return m_not; }
    QPushButton *ekleDugmesi() const { return m_ekle; }
    QPushButton *iptalDugmesi() const { return m_iptal; }
    // The picture panel's button (shows the product's first picture when it can be read).
    QToolButton *resimDugmesi() const { return m_resim; }

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;
    void showEvent(QShowEvent *olay) override;

private:
    void kur(const AramaKolonGorunumu &kolonlar);
    QWidget *urunAlani(const AramaKolonGorunumu &kolonlar);
    QWidget *girisAlani();
    void kipiUygula();
    void fiyatiHesapla();
    void iskontoyuHesapla();
    SepetYazimi yazim(double miktar) const;

    AlanBaglami m_baglam;
    TStokBilgi m_bilgi;
    SepetDeposu m_depo;
    bool m_yazildi = false;
    bool m_iskontoGorunur = false;
    QPoint m_surukleme;

    QFrame *m_dis = nullptr;
    QLabel *m_baslik = nullptr;
    QLabel *m_stokKoduBaslik = nullptr;
    QLineEdit *m_miktar = nullptr;
    QLabel *m_birim = nullptr;
    QDoubleSpinBox *m_cepIsk = nullptr;
    QDoubleSpinBox *m_fiyat = nullptr;
    QDoubleSpinBox *m_ozelFiyat = nullptr;
    QLineEdit *m_not = nullptr;
    QPushButton *m_ekle = nullptr;
    QPushButton *m_iptal = nullptr;
    QToolButton *m_resim = nullptr;
};
