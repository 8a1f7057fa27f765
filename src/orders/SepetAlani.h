#pragma once

#include "orders/SepetDeposu.h"
#include "orders/SiparisGonder.h"
#include "shell/CalismaAlani.h"

#include <optional>

class CariKartPaneli;
class SepetGridi;
class SepetToplamPaneli;
class SevkiyatYeriSecici;
class QAction;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTextEdit;
class QTimer;

// Work area tabSepet: the current customer's basket. The scope ("Kullanıcı Sepeti": the lines
// this user wrote on this terminal, "Tüm Sepet": every line), the lines with the prices the
// database computed, marking lines one by one or all at once, deleting a line or the whole
// scope, changing a quantity through the add dialog, the totals of the marked lines (and the
// part the stock covers), the order note, and putting an order balance back.
class SepetAlani : public CalismaAlani {
    Q_OBJECT
public:
    explicit SepetAlani(QWidget *parent = nullptr);

    // Besides the basket itself: the customer card panel's context and the shipping places.
    void hazirla(const AlanBaglami &baglam) override;
    void musteriDegisti() override;
    // Colours, the covered totals and the shipping-place choice of the settings.
    void ayarlarUygula(const AyarEtkileri &etkiler, const TProperties &ayarlar) override;
    // The customer card panel and the menu items the role rules show.
    void rolUygula(const RolSonucu &roller) override;

    // Loads the basket of the scope; a failure is told.
    void sepetiYenile();
    // The close check: loads the basket, switches to "Tüm Sepet" and answers whether it has
    // lines; any failure answers false.
    bool sepetteSatirVar();

    SepetGridi *sepetGridi() const { return m_grid; }
    // The quick customer panel on the left (representatives, setting SEPET_HIZLICARI).
    CariKartPaneli *kartPaneli() const { return m_kartPaneli; }
    // The chosen shipping place; nothing when there is none.
    std::optional<SevkiyatYeri> sevkiyatYeri() const;
    QTextEdit *notAlani() const { return m_not; }
    QString siparisNotu() const;
    QMenu *menu() const { return m_menu; }
    // "Seçili Ürünleri Farklı Cariye aktar": shown to representatives; enabled and answered by
    // the customer selection.
    QAction *farkliCariyeAktarEylemi() const { return m_farkliCari; }

    bool tumSepet() const;
    void setTumSepet(bool tumu);
    int satirSayisi() const;
    // Marked lines of the loaded basket: "nothing marked" is decided by this count, not by a
    // total of 0 (a marked line may be priced 0).
    int isaretliSatirSayisi() const;
    const SepetToplamlari &toplamlar() const { return m_toplamlar; }
    const KarsilanabilirToplam &karsilanabilirToplam() const { return m_karsilanabilir; }
    // The group "Karşılanabilir Toplamlar" (company setting SEPET_KARSILANABILIR).
    void karsilanabilirGoster(bool goster);
    // Clears the order note (after an order was saved).
    void notuTemizle();

    // The user's column switches, the rights and the captions of the company settings.
    void kolonDuzeniniUygula();
    // The user's column widths of the basket grid, kept per company key and login code;
    // stored whenever the user resizes a column.
    void kolonGenislikleriniYukle();
    void kolonGenislikleriniKaydet() const;

    // A product's line in the loaded basket: its quantity and unit (none when it has none).
    struct SatirOzeti {
        double miktar = 0;
        QString birim;
    };
    std::optional<SatirOzeti> satirOzeti(const QString &stokKodu) const;
    // The tool button's caption and hint: the number of lines and the general total.
    static QString butonBasligi(int satirSayisi);
    static QString butonIpucu(int satirSayisi, qint64 genelToplamKurus);
    // The status line after an add, from the loaded basket: what the product's line holds
    // and the basket's lines and total.
    QString eklemeMesaji(const QString &stokKodu) const;

    // The operations of the buttons and the pop-up menu; each does nothing on an empty basket.
    void tumSepetiSil();
    void satirSil();
    void miktarDegistir();
    // "Tümünü Seç" / "Tümünü Boşalt": marks (true) or clears every line of the scope.
    void tumunuIsaretle(bool onay);
    // Puts an order balance back into the basket (the order-balance grid's pop-up item) and
    // records its cancellation; the caller checks that its list is open and has rows.
    void siparisBakiyesiniSepeteEkle(const QString &stokKodu, const QString &fisNo, double kalanMiktar);

signals:
    // "Sipariş Gönder".
    void siparisGonderIstendi();
    // Double-click on "M" of a line with equivalents; the basket is loaded again afterwards.
    void muadilGosterIstendi(const QString &muadilKod);
    // Double-click on the picture of a line that has one (the basket's rows are sepetGridi()'s).
    void resimGosterIstendi(const QString &stokKodu, const QString &stokAdi);
    // A card of the customer panel was chosen.
    void cariSecildi(const QString &cariKodu);

protected:
    void showEvent(QShowEvent *olay) override;

private:
    QWidget *icerikOlustur();
    QWidget *altAlan();
    void menuyuKur();
    void sevkiyatYerleriniYukle();
    bool hazir() const;
    SepetKapsami kapsam() const;
    SepetDeposu depo() const { return SepetDeposu(m_baglam.db); }
    void yukle();
    void isaretDegisti(int satir, int alan);
    void ciftTiklandi(int satir, const QString &kolon);
    void kutuTiklandi(bool isaretli);
    QString hucre(int satir, const QString &alan) const;

    SepetGridi *m_grid = nullptr;
    CariKartPaneli *m_kartPaneli = nullptr;
    SepetToplamPaneli *m_toplamPaneli = nullptr;
    SevkiyatYeriSecici *m_sevkiyatSecici = nullptr;
    QButtonGroup *m_kapsam = nullptr;
    QRadioButton *m_kullaniciSepeti = nullptr;
    QRadioButton *m_tumSepet = nullptr;
    QCheckBox *m_tumunuSec = nullptr;
    QTextEdit *m_not = nullptr;
    QGroupBox *m_sevkiyat = nullptr;
    QPushButton *m_siparisGonder = nullptr;
    QPushButton *m_tumunuSil = nullptr;
    QMenu *m_menu = nullptr;
    QAction *m_excel = nullptr;
    QAction *m_farkliCari = nullptr;

    SepetToplamlari m_toplamlar;
    KarsilanabilirToplam m_karsilanabilir;
    bool m_kendiEklemesi = false;
    QTimer *m_genislikZamani = nullptr;
    // The focused line's discount rates into the totals' discount boxes.
    void iskontolariGoster();
    bool m_cokluSube = false;
    bool m_hizliCari = false;
};
