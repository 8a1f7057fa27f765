#pragma once

#include "catalog/AramaIslemi.h"
#include "shell/CalismaAlani.h"

#include <QStringList>
#include <memory>
#include <optional>

class AramaSonucGridi;
class GorunumDegistirici;
class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QWidget;
namespace grid { class VeriGrid; }

// Work area tabArama: the filter panel pnlSearchNew above the inner pages "Stok Listesi" (the
// legend and the results grid grdAramaView) and "OEM Numaraları". "Bul" runs the search
// procedure with the panel's values, writes the search log and remembers the filters for "<".
class AramaAlani : public CalismaAlani {
    Q_OBJECT
public:
    explicit AramaAlani(QWidget *parent = nullptr);
    ~AramaAlani() override;

    // Loads the filter lists, reads the company's search variant, applies the settings'
    // captions and colours to the grid.
    void hazirla(const AlanBaglami &baglam) override;
    // Another customer: search again when a criterion is set, otherwise clear (the basket
    // page's case is the main window's).
    void musteriDegisti() override;

    // actBul: the search. True when the results were opened.
    bool bul();
    // actTemizle (F3): every filter and the results cleared.
    void temizle();
    // btnOnceki: the previous remembered filters into the panel (no search).
    void onceki();
    // vrtkontrol.
    bool aramaKriteriVar() const;
    // Only the results closed (the grid becomes empty).
    void sonuclariTemizle();
    // ackHizliArama (Ctrl+F): the search page and the quick-search field.
    void hizliAramayaOdaklan();

    // A search started by another feature: fields to fill; hidden fields that were filled
    // (equivalents, complementary list, group code) are emptied again after the search.
    struct Doldurma {
        bool onceTemizle = true;
        std::optional<QString> hizliArama, tedarikci, aracMarka, muadil, tamamlayici, grupKodu, orjinalKodu;
        std::optional<bool> kampanya, yeni;
    };
    bool ara(const Doldurma &d);

    grid::VeriGrid *aramaGridi() const;
    AramaSonucGridi *sonucGridi() const { return m_grid; }
    GorunumDegistirici *gorunumDegistirici() { return m_gorunum.get(); }
    // The pop-up menu of the results: the area's own until the main window hands over its
    // pmArama (whose items the role rules show).
    void menuBagla(QMenu *pmArama);
    // The user's column switches on the results grid (GetGridValues). Throws db::DbError.
    void kolonDuzeniniUygula();

    // The filter lists (each replaces or fills one list; database errors propagate).
    void tedarikciYukle();
    void aracMarkaYukle();
    void modelYukle();
    void anaKategoriYukle();
    void altKategoriYukle();
    void altKategori2Yukle();

    // The company's variant: which of chkLDYedek, edtGrupKodu, edtOrjinalKodu and btnFirsat
    // are shown, and how the categories are sent.
    AramaVaryanti varyant() const { return m_varyant; }
    void varyantAyarla(AramaVaryanti varyant);

    AramaKriterleri kriterler() const;
    const AramaGecmisi &gecmis() const { return m_gecmis; }
    QAction *actBul() const { return m_actBul; }
    QWidget *aramaPaneli() const { return m_panel; }

signals:
    // Enter or a double click on a result row.
    void urunEkleIstendi(const QString &stokKodu);
    // The search page should be shown with its tool button pressed.
    void aramaSayfasiIstendi();
    // The clickable "Tedarikçi" caption: the whole supplier list.
    void tedarikciListesiIstendi();
    // "Alan Ayarları" saved a new configuration (the other grids may follow).
    void kolonDuzeniDegisti();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    QWidget *paneliKur();
    QWidget *sonucSayfasiKur();
    QWidget *lejantKur(QWidget *parent);
    QSqlDatabase baglanti() const;
    QStringList liste(const QString &exec, const QString &kolon, bool bosIleBasla,
                      const QList<QPair<QString, QVariant>> &degerler = {}) const;
    void ikiliListeEkle(QComboBox *cmb, const QString &exec, const QList<QPair<QString, QVariant>> &degerler = {});
    void listeleriYukle();
    void anaDegisti();
    void aracMarkaDegisti();
    void tedarikciDogrula();
    bool aramaSayfasiAktif() const;
    void aramaSayfasinaGec();
    void logYazilacak();
    void alanAyarlari();
    AramaGecmisKaydi gecmisKaydi() const;

    AramaSonucGridi *m_grid = nullptr;
    std::unique_ptr<GorunumDegistirici> m_gorunum;
    QWidget *m_panel = nullptr;
    QLineEdit *m_hizliArama = nullptr;
    QComboBox *m_aracMarka = nullptr;
    QComboBox *m_model = nullptr;
    QComboBox *m_durum = nullptr;
    QComboBox *m_marka = nullptr;
    QLabel *m_markaEtiketi = nullptr;
    QComboBox *m_ana = nullptr;
    QComboBox *m_alt1 = nullptr;
    QComboBox *m_alt2 = nullptr;
    QCheckBox *m_kmp = nullptr;
    QCheckBox *m_yeni = nullptr;
    QCheckBox *m_ldYedek = nullptr;
    QLineEdit *m_muadil = nullptr;
    QLineEdit *m_tamamlayici = nullptr;
    QLineEdit *m_orjinalKodu = nullptr;
    QLineEdit *m_grupKodu = nullptr;
    QPushButton *m_btnBul = nullptr;
    QPushButton *m_btnTemizle = nullptr;
    QPushButton *m_btnOnceki = nullptr;
    QPushButton *m_btnGorunum = nullptr;
    QPushButton *m_btnFirsat = nullptr;
    QLabel *m_arayinizLejanti = nullptr;
    QAction *m_actBul = nullptr;
    QMenu *m_kendiMenusu = nullptr;

    AramaVaryanti m_varyant = AramaVaryanti::Standart;
    AramaGecmisi m_gecmis;
    QString m_sonTedarikci;
    std::optional<AramaLogKaydi> m_bekleyenLog;
    bool m_aramada = false;
};
