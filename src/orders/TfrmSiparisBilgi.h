#pragma once

#include "orders/SiparisGonder.h"

#include <QDialog>
#include <QSqlDatabase>
#include <optional>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStandardItemModel;

// "Sipariş Bilgi": the shipping type of the order ("Sevkiyat Şekli": the customer's shipping
// types from ap_CariSepetSevkTipiGetir, whose first row is the prompt to choose; free text
// when there are none) with the chosen type's detail and description, and, when the company
// tracks balances, "Bakiye Takibi". Accepted only through "Tamam".
class TfrmSiparisBilgi : public QDialog {
    Q_OBJECT
public:
    TfrmSiparisBilgi(const QSqlDatabase &db, const QString &cariKodu, bool temsilci, bool bakiyeTakibi,
                     QWidget *parent = nullptr);

    // Shows the dialog modally; the answer when it ended with "Tamam". Database errors of the
    // shipping types are thrown (db::DbError).
    static std::optional<SiparisBilgisi> sor(const QSqlDatabase &db, const QString &cariKodu, bool temsilci,
                                             bool bakiyeTakibi, QWidget *parent = nullptr);

    // Loads the shipping types (done when the dialog is first shown). Throws db::DbError.
    void yukle();
    // "Tamam": refused with "Lüften Sevk Şeklini seçiniz..." while the prompt row is chosen,
    // or, without rows, while the text is empty.
    void Tamam();
    SiparisBilgisi bilgi() const;

    QComboBox *cmbSevkTipi = nullptr;
    QLineEdit *edtSonSiparis = nullptr;
    QLineEdit *edtAciklama = nullptr;
    QGroupBox *grpBakiyeTakibi = nullptr;
    QRadioButton *rbBakiyeVar = nullptr;
    QRadioButton *rbBakiyeYok = nullptr;
    QPushButton *btnTamam = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void secimDegisti(int satir);
    void alanlariGenislet();

    QSqlDatabase m_db;
    QString m_cariKodu;
    bool m_temsilci;
    bool m_bakiyeTakibi;
    bool m_yuklendi = false;
    QStandardItemModel *m_tipler = nullptr;
};
