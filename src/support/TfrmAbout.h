#pragma once

#include <QDialog>
#include <QList>
#include <QPair>
#include <QString>

class QLabel;
class QPushButton;
class TDataListeModul;

// What the about box tells: the product, the distributor, the program version and build, the
// database server's version and the connection in use (server, port, database, TLS; never the
// login or a password).
struct HakkindaBilgisi {
    QList<QPair<QString, QString>> satirlar;  // caption, value
};
HakkindaBilgisi hakkindaBilgisi(const TDataListeModul *dm);

// The about box: the distributor's presentation above a white bar with "Tamam".
class TfrmAbout : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAbout(const HakkindaBilgisi &info, QWidget *parent = nullptr);

    QLabel *lblBilgi = nullptr;
    QPushButton *btnTamam = nullptr;
};
