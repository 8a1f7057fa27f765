#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// "Port Kontrol": can the server be reached on the presence port (10255) and on the database
// port? A "reachable" or an "unreachable" picture beside each label.
class TfrmTransfer : public QDialog {
    Q_OBJECT
public:
    // `xarPort` / `sqlPort` 0: the presence port and the configured database port.
    explicit TfrmTransfer(QWidget *parent = nullptr, int xarPort = 0, int sqlPort = 0);

    // Runs the two tests (once, right after the window first shows).
    void portlariDene();
    bool denendi() const { return m_denendi; }

    // The picture shown for a state.
    static QPixmap durumResmi(bool reachable);

    QLabel *lblInternet = nullptr;
    QLabel *lblXarPort = nullptr;
    QLabel *lblSqlPort = nullptr;
    QLabel *imgXarPort = nullptr;   // property "erisilebilir": bool after the test
    QLabel *imgSqlPort = nullptr;
    QPushButton *btnTamam = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void durumGoster(QLabel *image, bool reachable);

    int m_xarPort;
    int m_sqlPort;
    bool m_denendi = false;
    bool m_kuyrukta = false;
};
