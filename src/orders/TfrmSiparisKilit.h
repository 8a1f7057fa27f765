#pragma once

#include <QDialog>
#include <QSqlDatabase>

class QLineEdit;
class QPushButton;

// "Sipariş Kilitle" / "Sipariş Kilit Aç": locks a waiting order with a password and a reason,
// or takes the lock off with the password it was locked with (checked by the database). An
// empty password keeps the window open; a wrong one says so and keeps it open too.
class TfrmSiparisKilit : public QDialog {
    Q_OBJECT
public:
    TfrmSiparisKilit(const QSqlDatabase &db, int siparisNo, const QString &kilitMarki, const QString &aciklama,
                     QWidget *parent = nullptr);

    // The order's lock changed (or was found changed by someone else): reload the list.
    bool degisti() const { return m_degisti; }

    QLineEdit *sifreAlani() const { return m_sifre; }
    QLineEdit *sebepAlani() const { return m_sebep; }
    QPushButton *tamamDugmesi() const { return m_tamam; }

    void tamam();

private:
    QSqlDatabase m_db;
    int m_siparisNo;
    bool m_kilitli;
    bool m_degisti = false;
    QLineEdit *m_sifre;
    QLineEdit *m_sebep;
    QPushButton *m_tamam;
};
