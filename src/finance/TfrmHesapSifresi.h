#pragma once

#include <QDialog>
#include <functional>

class QLineEdit;
class QPushButton;

// What the account-password dialog does with an answer of ap_HesapSifreKontrol: close with OK,
// or stay open with a message (empty: stay open without one).
struct HesapSifresiSonucu {
    bool kabul = false;
    QString mesaj;
};
HesapSifresiSonucu hesapSifresiSonucu(int sonuc);

// "Şifrenizi giriniz..": asks a customer's password again before his account statement is
// shown. The password is checked by the database; the dialog closes with OK only when it is
// right and stays open otherwise.
class TfrmHesapSifresi : public QDialog {
    Q_OBJECT
public:
    // `denetle` sends the typed password to the database and answers SONUC; it may throw
    // db::DbError, which is reported and keeps the dialog open.
    TfrmHesapSifresi(const QString &kullaniciKodu, std::function<int(const QString &)> denetle,
                     QWidget *parent = nullptr);

    QLineEdit *edtKullanici = nullptr;
    QLineEdit *edtSifre = nullptr;
    QPushButton *btnTamam = nullptr;
    QPushButton *btnIptal = nullptr;

private:
    void tamam();

    std::function<int(const QString &)> m_denetle;
};
