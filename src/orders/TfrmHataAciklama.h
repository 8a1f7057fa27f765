#pragma once

#include <QDialog>
#include <QSqlDatabase>

class QPlainTextEdit;
class QPushButton;

// "Hata Açıklama Ekranı": the error text of a failed transfer, read-only. "Tekrar Dene" lets
// the order wait again (only while it is still failed) and closes; "İptal" closes.
class TfrmHataAciklama : public QDialog {
    Q_OBJECT
public:
    TfrmHataAciklama(const QSqlDatabase &db, int siparisNo, const QString &hataMetni, QWidget *parent = nullptr);

    bool degisti() const { return m_degisti; }
    QPlainTextEdit *metinAlani() const { return m_metin; }
    QPushButton *tekrarDugmesi() const { return m_tekrar; }

    void tekrarDene();

private:
    QSqlDatabase m_db;
    int m_siparisNo;
    bool m_degisti = false;
    QPlainTextEdit *m_metin;
    QPushButton *m_tekrar;
};
