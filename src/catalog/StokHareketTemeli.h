#pragma once

#include "catalog/StokHareketDeposu.h"
#include "shell/AlanBaglami.h"

#include <QDialog>

class QComboBox;
class QFormLayout;
class QLineEdit;
class QPushButton;
namespace grid { class VeriGrid; }

// What the two stock movement windows share: the header with the stock code, name, previous
// code and fiscal year, "Önceki kodu ile sorgula" (switches between the current and the
// previous code; nothing without a previous code), "Tamam", the grid, the year list and the
// detail window of a movement (representatives only). Each window says how it loads.
class StokHareketTemeli : public QDialog {
    Q_OBJECT
public:
    // fStokKodu, fStokAdi.
    void urunAyarla(const QString &stokKodu, const QString &stokAdi);
    // fGercekKod: true while the current code is queried.
    bool gercekKod() const { return m_gercekKod; }
    // The code the list is read for now.
    QString sorguKodu() const;
    // The value of the chosen year (TB_STOKTABLO.SIRKET; "TBLSTHAR" before the list is read).
    QString yilDegeri() const;

    // "Önceki kodu ile sorgula".
    void oncekiKodlaSorgula();
    // Reads the list anew; a database error is told and the list keeps what it had.
    virtual void yukle() = 0;
    // The double click on a movement: the detail window for a representative.
    bool detayAc(int kaynakSatir);

    grid::VeriGrid *grid() const { return m_grid; }
    QComboBox *yil() const { return m_yil; }
    QLineEdit *oncekiKodAlani() const { return m_oncekiKod; }
    QPushButton *oncekiKodDugmesi() const { return m_oncekiDugme; }

protected:
    StokHareketTemeli(const AlanBaglami &baglam, const QString &gorunumAdi, QWidget *parent);
    // The header rows the window adds before the common ones.
    QFormLayout *baslik() const { return m_baslik; }
    // Fills the year list, reads the previous code and selects the newest year (on showing).
    void ortakHazirlik();
    QString plasiyerKodu() const;
    // Loads `sql` with `baglamalar` into the grid.
    void listeyiAc(const QString &sql, const QList<grid::SatirModeli::Baglama> &baglamalar);
    void showEvent(QShowEvent *olay) override;
    virtual void ilkGosterim() = 0;

    AlanBaglami m_baglam;
    QString m_stokKodu;
    QString m_stokAdi;
    bool m_hazirlaniyor = false;

private:
    void golgeler();

    grid::VeriGrid *m_grid = nullptr;
    QFormLayout *m_baslik = nullptr;
    QLineEdit *m_kod = nullptr;
    QLineEdit *m_ad = nullptr;
    QLineEdit *m_oncekiKod = nullptr;
    QComboBox *m_yil = nullptr;
    QPushButton *m_oncekiDugme = nullptr;
    bool m_gercekKod = true;
    bool m_gosterildi = false;
};
