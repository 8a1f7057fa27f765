#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

// "Tuş Bilgisi": the short-cut summary of the program's actions (KisayolOzeti). Everyone sees
// the left box; representatives and staff also the right one with their own keys.
class TfrmTusBilgi : public QDialog {
    Q_OBJECT
public:
    // `root`: the window whose actions are summarised; `temsilci`: Plasiyermi is "E".
    TfrmTusBilgi(const QWidget *root, bool temsilci, QWidget *parent = nullptr);

    QPlainTextEdit *mmSol = nullptr;
    QPlainTextEdit *mmSag = nullptr;
    QPushButton *btnTamam = nullptr;
};
