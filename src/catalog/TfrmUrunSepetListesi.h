#pragma once

#include <QDialog>
#include <QSqlDatabase>

namespace grid { class VeriGrid; }

// "Stok SepetListesi": the basket lines that hold a product, with the customer, quantity,
// terminal, writer and note. Created once at start (with the program's long-lived windows);
// the search's "Ürün Sepet Müşteri Listesi" fills and shows it. "Tamam", Esc and its menu item
// close it.
class TfrmUrunSepetListesi : public QDialog {
    Q_OBJECT
public:
    explicit TfrmUrunSepetListesi(QWidget *parent = nullptr);
    ~TfrmUrunSepetListesi() override;

    static TfrmUrunSepetListesi *instance();

    // fStokKodu; the list is read when the window shows.
    void ayarla(const QSqlDatabase &db, const QString &stokKodu);
    const QString &stokKodu() const { return m_stokKodu; }
    // Reads the list; a database error is told.
    void yukle();
    grid::VeriGrid *grid() const { return m_grid; }

protected:
    void showEvent(QShowEvent *olay) override;

private:
    QSqlDatabase m_db;
    QString m_stokKodu;
    grid::VeriGrid *m_grid = nullptr;
};
