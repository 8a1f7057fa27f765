#pragma once

#include <QDialog>
#include <QSqlDatabase>

class QLineEdit;
class QPushButton;

// Checks of the three fields before anything goes to the database, in this order: an empty
// field, the repeat differing from the new password, the old equal to the new one, a new
// password with a character the password digest cannot hold.
struct SifreDenetimi {
    enum Alan { Yok, Eski, Yeni, Tekrar };
    QString mesaj;       // empty: the fields pass
    Alan alan = Yok;     // where the focus goes
    bool gecerli() const { return mesaj.isEmpty(); }
};
SifreDenetimi sifreAlanlariniDenetle(const QString &eski, const QString &yeni, const QString &tekrar);

// The message for a SONUC of GirisDeposu::sifreDegistir and its kind.
struct SifreSonucMesaji {
    QString mesaj;
    int tur = 1;
};
SifreSonucMesaji sifreSonucMesaji(int sonuc);

// "Şifre Değiştirme": the logged-in user replaces their password. In mandatory mode (Zorunlu)
// the window cannot be left before the change succeeded.
class TfrmUserPasswordChange : public QDialog {
    Q_OBJECT
public:
    explicit TfrmUserPasswordChange(QWidget *parent = nullptr, bool zorunlu = false);

    // Creates the window, shows it modally and frees it.
    static void ac(QWidget *parent = nullptr);
    static void zorunluAc(QWidget *parent = nullptr);

    bool Zorunlu = false;

    QLineEdit *edtEskiSifre = nullptr;
    QLineEdit *edtYeniSifre = nullptr;
    QLineEdit *edtSifreTekrar = nullptr;
    QPushButton *btnTamam = nullptr;
    QPushButton *btnIptal = nullptr;

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void tamam();
    QLineEdit *alan(SifreDenetimi::Alan which) const;
};
