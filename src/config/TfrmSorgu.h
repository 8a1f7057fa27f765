#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The confirmation window of OnayAl: "Onay", the question, "Evet" (accepts) and "Hayır" (the
// default: Enter never confirms a destructive question).
class TfrmSorgu : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSorgu(QWidget *parent = nullptr);

    void setMesaj(const QString &text);

    QLabel *imgSoru = nullptr;
    QLabel *lblMesaj = nullptr;
    QPushButton *btnEvet = nullptr;
    QPushButton *btnHayir = nullptr;
};
