#pragma once

#include <QDialog>
#include <QSqlDatabase>
#include <QStringList>

class QComboBox;
class QLineEdit;
class QMenu;
class QPushButton;
namespace grid { class VeriGrid; }

// "Muadil Stok Tanımlama" (staff): the product list filtered by quick search, brand and group
// id; the selected products are made one new equivalence group or taken out of their groups.
// The database checks the caller and changes all selected products or none.
class TfrmStokMuadil : public QDialog {
    Q_OBJECT
public:
    explicit TfrmStokMuadil(const QSqlDatabase &db, QWidget *parent = nullptr);

    // "Bul": the list of the filters; a database error is told.
    void bul();
    // The context menu's items; each answers whether it changed anything.
    bool seciliMuadilYap();
    bool seciliMuadildenCikar();
    // Stock codes of the selected rows, in list order.
    QStringList seciliKodlar() const;

    QLineEdit *hizliArama() const { return m_metin; }
    QComboBox *marka() const { return m_marka; }
    QLineEdit *muadilId() const { return m_muadilId; }
    grid::VeriGrid *grid() const { return m_grid; }
    QMenu *menu() const { return m_menu; }

protected:
    void showEvent(QShowEvent *olay) override;

private:
    void kolonlariKur();

    QSqlDatabase m_db;
    QLineEdit *m_metin = nullptr;
    QComboBox *m_marka = nullptr;
    QLineEdit *m_muadilId = nullptr;
    QPushButton *m_bul = nullptr;
    grid::VeriGrid *m_grid = nullptr;
    QMenu *m_menu = nullptr;
    bool m_acildi = false;
};
