#pragma once

#include "finance/FaturaDeposu.h"
#include "common/grid/GridKolonu.h"
#include "shell/AlanBaglami.h"

#include <QDateTime>
#include <QDialog>
#include <QHash>
#include <QSqlRecord>
#include <optional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;
namespace grid { class VeriGrid; }

// "Fatura Detay": one invoice or delivery note of the ERP as the ERP keeps it, read only: the
// header, the lines with their discounts, the totals, the extra fields, the printed copy with
// the total in words ("Basım Yap"), the e-document viewer for an electronic sales invoice
// ("E-Belge Getir") and the carrier's tracking page ("Kargom Nerede", when the company has
// one). The caller sets FaturaNo, CariKodu, fTarih and the customer's name, then shows it.
class TFrmFaturaDetay : public QDialog {
    Q_OBJECT
public:
    explicit TFrmFaturaDetay(const AlanBaglami &baglam, QWidget *parent = nullptr);
    ~TFrmFaturaDetay() override;

    QString FaturaNo;
    QString CariKodu;
    QDateTime fTarih;
    void cariIsimAyarla(const QString &isim);

    // Reads the document (done once when the window shows). False when the header was not
    // found: every box and the lines stay empty. A database error is told and answers false.
    bool yukle();
    // "Basım Yap": the printed copy in the preview. False when there is nothing to print.
    bool basimYap();
    // "E-Belge Getir": the viewer's page of the e-document (sales invoices only).
    void eBelgeGetir();
    // "Kargom Nerede": the carrier's tracking page for the document number's last six characters.
    void kargomNerede();
    // "Kopyala": the focused line cell's text to the clipboard.
    void kopyala();

    // A box of the window by the header column it shows ("FATIRS_NO", "ACIK1", "ARATOPLAM", ...).
    QLineEdit *kutu(const QString &alan) const { return m_kutular.value(alan.toUpper()); }
    QCheckBox *kdvDahil() const { return m_kdvDahil; }
    QComboBox *tipi() const { return m_tipi; }
    grid::VeriGrid *satirGrid() const { return m_grid; }
    QPushButton *kargomNeredeDugmesi() const { return m_kargo; }
    QPushButton *eBelgeDugmesi() const { return m_eBelge; }
    QPushButton *basimDugmesi() const { return m_basim; }
    QTabWidget *sayfalar() const { return m_sayfalar; }
    const QString &yaziIleMetni() const { return m_yaziIle; }

    static QList<grid::GridKolonu> satirKolonlari();

    // The window's size (ModalCalistir sizes it by this).
    QSize sizeHint() const override { return QSize(978, 619); }

protected:
    void showEvent(QShowEvent *event) override;
    void done(int sonuc) override;
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    QLineEdit *kutuOlustur(const QString &alan, const QString &ad = QString());
    // The line columns share the grid's width in the proportions of their widths.
    void kolonlariSigdir();
    void kutuyaYaz(const QString &alan, const QString &metin);

    AlanBaglami m_baglam;
    std::optional<QSqlRecord> m_baslik;
    bool m_yuklendi = false;
    QString m_yaziIle;
    QHash<QString, QLineEdit *> m_kutular;
    QCheckBox *m_kdvDahil = nullptr;
    QComboBox *m_tipi = nullptr;
    QTabWidget *m_sayfalar = nullptr;
    grid::VeriGrid *m_grid = nullptr;
    QMenu *m_menu = nullptr;
    QPushButton *m_tamam = nullptr;
    QPushButton *m_kargo = nullptr;
    QPushButton *m_basim = nullptr;
    QPushButton *m_eBelge = nullptr;
};
