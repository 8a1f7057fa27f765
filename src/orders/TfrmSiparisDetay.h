#pragma once

#include "orders/SiparisAktarimKapisi.h"
#include "orders/SiparisDetayDeposu.h"
#include "shell/AlanBaglami.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
namespace grid { class VeriGrid; }

// "Sipariş Detay": one waiting order checked by staff before it goes to the ERP. The header
// ("Sipariş Bilgileri"), the lines with their discounts (rows with a fourth discount in light
// red; "Satir Sil"; a double click changes a line when the company allows it), the totals
// ("Alt Toplamlar", always the sum of the lines), the customer's balance and the margin grade
// ("Finans"), the ERP fields ("Netsis Bilgi Ekranı") with the reply ("Cevap"), and the buttons
// "Netsis'e Aktar", "Siparişi Sil" (not for one company key) and "Muhasebe Onay". Every change is written at once by
// the database, which keeps the header equal to the lines.
class TfrmSiparisDetay : public QDialog {
    Q_OBJECT
public:
    TfrmSiparisDetay(const AlanBaglami &baglam, int siparisNo, QWidget *parent = nullptr);

    // The order was found and still waits unlocked: the window may be shown (otherwise the
    // reason was told).
    bool yuklendi() const { return m_yuklendi; }
    void aktariciKur(SiparisAktarici aktarici) { m_aktarici = std::move(aktarici); }
    void yaslandirmaGostericiKur(std::function<void(const QString &)> g);
    // The merging window for a customer (delivery note of its open order lines), offered
    // after a transfer when the company converts orders into delivery notes (ISIRSALIYE).
    void irsaliyelestiriciKur(std::function<void(const QString &cariKodu)> i) { m_irsaliyelestir = std::move(i); }

    // The operations of the buttons and the pop-up menu.
    void satirSil();
    void satirDegistir();
    void muhasebeOnay();
    void siparisiSil();
    void netsiseAktar();

    const std::optional<SiparisBasligi> &baslik() const { return m_baslik; }
    grid::VeriGrid *satirlar() const { return m_grid; }
    QString alanMetni(const QString &nesneAdi) const;
    QLineEdit *belgeNoAlani() const { return m_belgeNo; }
    QDateEdit *tarihAlani() const { return m_tarih; }
    QCheckBox *basimKutusu() const { return m_basim; }
    QComboBox *plasiyerListesi() const { return m_plasiyer; }
    QLineEdit *seriAlani() const { return m_seri; }
    QPlainTextEdit *cevapAlani() const { return m_cevap; }
    QPushButton *aktarDugmesi() const { return m_aktar; }
    QPushButton *silDugmesi() const { return m_sil; }
    QPushButton *muhasebeDugmesi() const { return m_muhasebe; }
    QPushButton *yaslandirmaDugmesi() const { return m_yaslandirma; }
    QMenu *menu() const { return m_menu; }

private:
    QLabel *deger(const QString &ad);
    bool baslikOku();
    void satirlariOku();
    void bakiyeOku();
    void puanOku();
    void yenile();
    QString satirDegeri(int satir, const QString &alan) const;

    AlanBaglami m_baglam;
    int m_siparisNo;
    std::optional<SiparisBasligi> m_baslik;
    bool m_yuklendi = false;
    SiparisAktarici m_aktarici;
    std::function<void(const QString &)> m_yaslandirmaGoster;
    std::function<void(const QString &)> m_irsaliyelestir;

    grid::VeriGrid *m_grid;
    QMenu *m_menu;
    QLineEdit *m_belgeNo;
    QDateEdit *m_tarih;
    QCheckBox *m_basim;
    QLabel *m_plasiyerEtiketi;
    QComboBox *m_plasiyer;
    QLineEdit *m_seri;
    QPlainTextEdit *m_cevap;
    QPushButton *m_aktar;
    QPushButton *m_sil;
    QPushButton *m_muhasebe;
    QPushButton *m_yaslandirma;
};
