#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QToolButton;

// The message box of MesajGoster: the text, the picture of its kind (0 positive, 1 caution,
// 2 warning; none for other kinds), "Tamam", and a button that copies the text.
class TfrmUyari : public QDialog {
    Q_OBJECT
public:
    explicit TfrmUyari(QWidget *parent = nullptr);

    void setMesaj(const QString &text, int kind);

    QLabel *lblMesaj = nullptr;
    QLabel *imgOlumlu = nullptr;
    QLabel *imgDikkat = nullptr;
    QLabel *imgUyari = nullptr;
    QPushButton *btnTamam = nullptr;
    QToolButton *btnKopyala = nullptr;

private:
    void kopyala();
};
