#pragma once

#include <QDialog>
#include <QSqlDatabase>

class QPlainTextEdit;
class QPushButton;
class TProgramUser;

// "İstek Öneri Bildirimi": a user's request or suggestion to the distributor, stored in the
// company database for the current customer (the database records who wrote it). Enter does
// not break lines in the message; "İptal" and Esc close without writing.
class TfrmIstekSikayet : public QDialog {
    Q_OBJECT
public:
    TfrmIstekSikayet(const QSqlDatabase &db, const QString &cariKodu, QWidget *parent = nullptr);

    QPlainTextEdit *mmMesaj = nullptr;
    QPushButton *btnGonder = nullptr;
    QPushButton *btnIptal = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void gonder();
    QSqlDatabase m_db;
    QString m_cariKodu;
};
