#pragma once

#include "catalog/MuadilDeposu.h"
#include "shell/AlanBaglami.h"

#include <QDialog>
#include <functional>

class QAction;
class QMenu;
class QPushButton;
class QSpinBox;
namespace grid { class VeriGrid; }

// What the opener hands the equivalents window from the search grid: which state and balance
// columns the user sees there with the captions of the balance columns, whether "KOLİ ADET" is
// shown, whether the menu item "Stok Hareket" is, and whether the company lets several
// equivalents be ordered at once (MuadilCokluEkleme).
struct MuadilGorunumu {
    bool stokDurumVisible = true;
    bool stokDurum1Visible = false;
    bool stokDurum2Visible = false;
    bool stokBakiyeVisible = false;
    bool stokBakiye1Visible = false;
    bool stokBakiye2Visible = false;
    QString stokBakiyeCaption = QStringLiteral("Bakiye");
    QString stokBakiye1Caption = QStringLiteral("Bakiye 1");
    QString stokBakiye2Caption = QStringLiteral("Bakiye 2");
    bool koliAdetVisible = false;
    bool stokHareketVisible = false;
    bool cokluEkleme = false;
};

// "Muadil    (Eklemek için miktar giriniz ve artı tuşuna basınız)": the products of one
// equivalence group with the customer's figures, a quantity per row and its "+" button, which
// checks the quantity against the minimum order multiple and hands the product with that
// quantity to the one add operation (the add dialog opens with it); after a line was written
// the window closes. With MuadilCokluEkleme on, "Miktar Girilenleri Sepete Ekle" hands every
// row with a quantity to it in turn. A double click on a picture mark opens the picture
// window; the pop-up menu opens the product's movements.
class TfrmMuadilSiparis : public QDialog {
    Q_OBJECT
public:
    static inline const QString baslikMetni = QStringLiteral("Muadil    (Eklemek için miktar giriniz ve artı tuşuna basınız)");

    // The add operation: puts the product with the quantity into the current customer's
    // basket through the add dialog; true when a line was written.
    using Ekleyici = std::function<bool(const QString &stokKodu, double miktar)>;

    TfrmMuadilSiparis(const AlanBaglami &baglam, const QString &muadilId, const MuadilGorunumu &gorunum,
                      QWidget *parent = nullptr);

    void ekleyiciKur(Ekleyici ekleyici) { m_ekleyici = std::move(ekleyici); }

    // Reads the group (on showing). A database error is told; the list stays empty.
    void yukle();
    int satirSayisi() const;
    QString stokKodu(int satir) const;
    int miktar(int satir) const;
    void miktarAyarla(int satir, int miktar);
    QSpinBox *miktarAlani(int satir) const;
    QPushButton *ekleDugmesi(int satir) const;
    QPushButton *cokluEkleDugmesi() const { return m_cokluEkle; }
    grid::VeriGrid *grid() const { return m_grid; }
    QMenu *menu() const { return m_menu; }

    // The "+" of a row: true when the line was written (the window then closes).
    bool satiriEkle(int satir);
    // Every row with a quantity, in order; the rows written go back to 0. True when all were
    // written (the window then closes).
    bool miktarGirilenleriEkle();

signals:
    void resimIstendi(const QString &stokKodu, const QString &stokAdi);
    void stokHareketIstendi(const QString &stokKodu, const QString &stokAdi);
    void cariStokHareketIstendi(const QString &stokKodu, const QString &stokAdi);

protected:
    void showEvent(QShowEvent *olay) override;

private:
    bool miktarUygun(int satir);
    void menuIsi(bool tumHareketler);

    AlanBaglami m_baglam;
    QString m_muadilId;
    MuadilGorunumu m_gorunum;
    Ekleyici m_ekleyici;
    grid::VeriGrid *m_grid = nullptr;
    QList<MuadilDeposu::MuadilSatiri> m_satirlar;
    QList<QSpinBox *> m_miktarlar;
    QList<QPushButton *> m_dugmeler;
    QPushButton *m_cokluEkle = nullptr;
    QMenu *m_menu = nullptr;
    QAction *m_stokHareket = nullptr;
    bool m_yuklendi = false;
};
