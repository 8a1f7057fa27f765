#pragma once

#include <QDialog>
#include <QSqlDatabase>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TProgramUser;

// "Sepette seçili ürünleri Farklı Cariye Aktarma": the current customer and the basket scope
// shown read-only, the new customer typed or picked with "..." (the customer lookup with the
// user's restrictions). "Değiştir" moves the marked lines (ap_SepetCariDegisim) after the
// question and closes; "İptal" closes. The target is checked against the customer lookup's
// source and restrictions before anything moves; the database checks it again.
class TfrmSepetCariAktar : public QDialog {
    Q_OBJECT
public:
    TfrmSepetCariAktar(const QSqlDatabase &db, const TProgramUser &user, bool tumSepet, QWidget *parent = nullptr);

    // Lines moved when the window closed through "Değiştir" (0 otherwise).
    int aktarilan() const { return m_aktarilan; }

    QLineEdit *edtEskiKod = nullptr;
    QLineEdit *edtEskiIsim = nullptr;
    QCheckBox *chkTumSepet = nullptr;
    QLineEdit *edtYeniKod = nullptr;
    QLabel *lblYeniIsim = nullptr;
    QPushButton *btnRehber = nullptr;
    QPushButton *btnDegistir = nullptr;
    QPushButton *btnIptal = nullptr;

    // Leaving the new code: an empty code keeps the focus; a code the user may not choose
    // (unknown, or outside his restrictions) clears the name and takes the focus back.
    // True when the code was found.
    bool yeniKodDenetle();
    // "Değiştir".
    void Degistir();

private:
    void rehberAc();

    QSqlDatabase m_db;
    const TProgramUser &m_user;
    bool m_tumSepet;
    int m_aktarilan = 0;
};
