#pragma once

#include "erp/SiparisBirlestirme.h"
#include "shell/AlanBaglami.h"

#include <QDialog>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
namespace grid { class VeriGrid; }

// "Sipariş Birleştirme": the open order lines of one customer (by order number, by customer,
// or by the customer's "SEVK" decisions), several chosen rows with their running total, and
// "İrsaliye Oluştur" turning them into one ERP delivery note. Editing "Sipariş No" or "Cari
// Kodu" closes the list, so a list on screen always belongs to the boxes.
class TfrmSiparisBirlestirme : public QDialog {
    Q_OBJECT
public:
    // Connects the ERP database (dbNetsis) and answers it; throws db::DbError when it cannot.
    using ErpBaglayici = std::function<QSqlDatabase()>;

    explicit TfrmSiparisBirlestirme(const AlanBaglami &baglam, QWidget *parent = nullptr);

    // Instead of dbNetsis from the company settings / the kernel of the company settings and
    // the logged-in user's ERP user (tests).
    void erpBaglayiciKur(ErpBaglayici b) { m_erpBaglayici = std::move(b); }
    void kernelKur(const erp::KernelAyarlari &ayarlar, const QString &kullanici, const QString &sifre);
    void kontrolFisiKur(std::function<void(const QString &, const QString &)> yazici) { m_kontrolFisi = std::move(yazici); }

    // Pre-filling as every caller does it: the customer, the decisions box, the customer's
    // check and "Stokları Getir".
    void onDoldur(const QString &cariKodu, bool kararlardan);

    // The window's operations, as its controls trigger them.
    bool siparisNoKontrol();
    bool cariKontrol();
    void stoklariGetir();
    void irsaliyeOlustur();
    void siparisRehberi();
    void cariRehberi();

    bool listeAcik() const { return m_listeAcik; }
    const QList<BirlestirmeSatiri> &liste() const { return m_liste; }
    QList<BirlestirmeSatiri> secilenler() const;
    void satirlariSec(const QList<int> &satirlar);

    QLineEdit *siparisNo() const { return m_siparisNo; }
    QLineEdit *cariKodu() const { return m_cariKodu; }
    QCheckBox *kararKutusu() const { return m_karar; }
    QComboBox *subeKodu() const { return m_sube; }
    QLineEdit *irsaliyeNo() const { return m_irsaliyeNo; }
    QDateEdit *tarih() const { return m_tarih; }
    QCheckBox *basim() const { return m_basim; }
    QLineEdit *seriNo() const { return m_seri; }
    QLabel *toplamEtiketi() const { return m_toplam; }
    grid::VeriGrid *grid() const { return m_grid; }
    QPushButton *olusturDugmesi() const { return m_olustur; }

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;
    void keyPressEvent(QKeyEvent *olay) override;

private:
    void kur();
    void gridKur();
    void subeleriDoldur();
    void listeyiKapat();
    void listeyiGoster(const QList<BirlestirmeSatiri> &satirlar, const QSqlDatabase &db);
    std::optional<QSqlDatabase> erpBaglan();
    void toplamiGuncelle();
    void kutulariBosalt();
    // "Basım" with the company's own design: the control sheet of the note, printed with the
    // printer dialog.
    void kontrolFisiYazdir(const QString &irsaliyeNo, const QString &cariKodu);

    AlanBaglami m_baglam;
    ErpBaglayici m_erpBaglayici;
    KernelSecimi m_kernel;
    std::function<void(const QString &, const QString &)> m_kontrolFisi;

    QLineEdit *m_siparisNo;
    QToolButton *m_siparisRehber;
    QLineEdit *m_cariKodu;
    QToolButton *m_cariRehber;
    QPushButton *m_getir;
    QCheckBox *m_karar;
    QComboBox *m_sube;
    grid::VeriGrid *m_grid;
    QPushButton *m_olustur;
    QLineEdit *m_irsaliyeNo;
    QDateEdit *m_tarih;
    QPushButton *m_bugun;
    QCheckBox *m_basim;
    QLineEdit *m_seri;
    QLabel *m_toplam;

    bool m_listeAcik = false;
    QList<BirlestirmeSatiri> m_liste;
    std::optional<QStringList> m_ekAlanlar;
    std::optional<BirlestirmeCarisi> m_cari;
};
