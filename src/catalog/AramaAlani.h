#pragma once

#include "catalog/AramaFiltrePaneli.h"
#include "catalog/AramaIslemi.h"
#include "shell/CalismaAlani.h"

#include <functional>
#include <memory>
#include <optional>

class AramaLejanti;
class AramaSonucGridi;
class GorunumDegistirici;
class OemNumaralariSayfasi;
class UrunBilgiPaneli;
class UrunPencereleri;
class QAction;
class QLabel;
class QMenu;
class QTimer;
namespace grid { class VeriGrid; }

// Work area tabArama: the filter panel pnlSearchNew above the inner pages "Stok Listesi" (the
// legend, the results grid grdAramaView and the product information panel) and "OEM
// Numaraları". "Bul" runs the search procedure with the panel's values, writes the search log
// and remembers the filters for "<". The windows around a result (pictures, equivalents,
// complementary products, movements, tracking list) are UrunPencereleri's.
class AramaAlani : public CalismaAlani {
    Q_OBJECT
public:
    using Doldurma = AramaFiltrePaneli::Doldurma;

    explicit AramaAlani(QWidget *parent = nullptr);
    ~AramaAlani() override;

    // Loads the filter lists, reads the company's search variant, applies the settings'
    // captions and colours to the grid.
    void hazirla(const AlanBaglami &baglam) override;
    // Another customer: search again when a criterion is set, otherwise clear (the basket
    // page's case is the main window's).
    void musteriDegisti() override;
    // Row colours and the catalogue view of the settings.
    void ayarlarUygula(const AyarEtkileri &etkiler, const TProperties &ayarlar) override;
    // The items of the result menu that the role rules show.
    void rolUygula(const RolSonucu &roller) override;
    // "Stok Hareket" answers where it is shown (step "Stok hareket menüsü").
    void stokHareketMenusu();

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
    // A search started by another feature with the fields it fills.
    bool ara(const Doldurma &d);
    // A product went into the basket from the results: the status line says what, and the
    // results are read again (without a log row) so that "Alım / Sepet" shows it.
    void urunEklendi(const QString &stokKodu, const QString &mesaj);
    QLabel *durumEtiketi() const { return m_durum; }

    // The user's column widths of the results grid, kept per company key and login code;
    // stored whenever the user resizes a column.
    void kolonGenislikleriniYukle();
    void kolonGenislikleriniKaydet() const;

    // ackResim (Ctrl+R): the picture window of the current row, when the results have rows,
    // the search page is in front and the row has pictures. True when it opened.
    bool resimGosterEylemi();
    // ackIskonto (F12): shows or hides the product information panel.
    void bilgiPaneliAcKapat();
    // The note and figures of the current row in the panel (when it is shown).
    void bilgiPaneliniYenile();
    // The OEM page's header and codes for the current row (tabOemNumaralariShow).
    void oemNumaralariniYenile();
    UrunPencereleri *urunPencereleri() const { return m_urun; }
    UrunBilgiPaneli *bilgiPaneli() const { return m_bilgi; }
    OemNumaralariSayfasi *oemSayfasi() const { return m_oem; }
    AramaLejanti *lejant() const { return m_lejant; }

    grid::VeriGrid *aramaGridi() const;
    AramaSonucGridi *sonucGridi() const { return m_grid; }
    AramaFiltrePaneli *filtreler() const { return m_panel; }
    GorunumDegistirici *gorunumDegistirici() { return m_gorunum.get(); }
    // The pop-up menu of the results (pmArama).
    QMenu *menu() const { return m_menu; }
    // The user's column switches on the results grid (GetGridValues). Throws db::DbError.
    void kolonDuzeniniUygula();

    AramaVaryanti varyant() const { return m_panel->varyant(); }
    AramaKriterleri kriterler() const { return m_panel->kriterler(); }
    const AramaGecmisi &gecmis() const { return m_gecmis; }
    QAction *actBul() const { return m_actBul; }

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

private:
    QWidget *sonucSayfasiKur();
    QSqlDatabase baglanti() const;
    bool aramaSayfasiAktif() const;
    void aramaSayfasinaGec();
    void logYazilacak();
    void alanAyarlari();
    void menuyuBagla();
    // Runs `is` with the current result row (the first when none is current); nothing
    // without rows.
    void satirla(const std::function<void(int)> &is);

    AramaFiltrePaneli *m_panel = nullptr;
    AramaSonucGridi *m_grid = nullptr;
    AramaLejanti *m_lejant = nullptr;
    std::unique_ptr<GorunumDegistirici> m_gorunum;
    QAction *m_actBul = nullptr;
    QMenu *m_menu = nullptr;
    UrunPencereleri *m_urun = nullptr;
    UrunBilgiPaneli *m_bilgi = nullptr;
    OemNumaralariSayfasi *m_oem = nullptr;

    QLabel *m_durum = nullptr;
    QTimer *m_genislikZamani = nullptr;
    QString m_sonSql;
    QList<grid::SatirModeli::Baglama> m_sonBaglamalar;

    AramaGecmisi m_gecmis;
    std::optional<AramaLogKaydi> m_bekleyenLog;
    bool m_aramada = false;
};
