#pragma once

#include "support/HesapMakinesi.h"

#include <QDialog>

class QLineEdit;

// "Hesap Makinası": a pocket calculator (HesapMakinesi) with buttons and the keyboard; Esc
// closes it.
class TfrmCalculator : public QDialog {
    Q_OBJECT
public:
    explicit TfrmCalculator(QWidget *parent = nullptr);

    QLineEdit *edtEkran = nullptr;
    // Presses the button with this key (tests).
    void dugmeBas(QChar key);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    HesapMakinesi m_hesap;
};
