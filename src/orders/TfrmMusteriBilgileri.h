#pragma once

#include <QDialog>

class QLineEdit;
class TProgramUser;

// "Müşteri Bilgileri": title, address, province / district and telephone of the current
// customer, read-only; "Tamam" closes.
class TfrmMusteriBilgileri : public QDialog {
    Q_OBJECT
public:
    explicit TfrmMusteriBilgileri(const TProgramUser &user, QWidget *parent = nullptr);

    QLineEdit *edtUnvan = nullptr;
    QLineEdit *edtAdres = nullptr;
    QLineEdit *edtIlIlce = nullptr;
    QLineEdit *edtTelefon = nullptr;
};
