#pragma once

#include "finance/OrtalamaVadeHesabi.h"

#include <QDialog>

class QDateEdit;
class QDoubleSpinBox;
class QLineEdit;
class QPushButton;
namespace grid { class VeriGrid; }

// "Vade Tarihi Hesaplama", opened by the tool button "Ortalama Vade Hesabı": the user lists
// amounts with their due dates and reads their total, the weighted average number of days from
// the base date and the average due date. Nothing is stored.
class TfrmVadeHesaplama : public QDialog {
    Q_OBJECT
public:
    explicit TfrmVadeHesaplama(QWidget *parent = nullptr);

    // Leaving "Tutar" (also "Ort. Gün" and "Toplam"): an amount above 0 becomes a row; then the
    // base date is locked, the due date is today again, the amount 0, and the due date has
    // the focus.
    void tutarGirildi();
    // "Satır Sil" on the current row.
    void satirSil();
    // "Baz Tarih Değiştir": the base date is open for a change; leaving it recomputes.
    void bazTarihDegistir();
    void bazTarihiBirakildi();
    // "Temizle".
    void temizle();

    const OrtalamaVadeHesabi &hesap() const { return m_hesap; }
    QDateEdit *bazTarihi() const { return m_baz; }
    QDateEdit *vadeTarihi() const { return m_vade; }
    QDoubleSpinBox *tutar() const { return m_tutar; }
    QLineEdit *toplam() const { return m_toplam; }
    QLineEdit *ortalamaGun() const { return m_ortGun; }
    QLineEdit *ortalamaVade() const { return m_ortVade; }
    grid::VeriGrid *liste() const { return m_liste; }

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    void listeyiGoster();
    void sonuclariGoster();

    OrtalamaVadeHesabi m_hesap;
    QDateEdit *m_baz;
    QDateEdit *m_vade;
    QDoubleSpinBox *m_tutar;
    QLineEdit *m_toplam;
    QLineEdit *m_ortGun;
    QLineEdit *m_ortVade;
    grid::VeriGrid *m_liste;
    bool m_bazDegisiyor = false;
};
