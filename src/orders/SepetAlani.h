#pragma once

#include "orders/SepetDeposu.h"
#include "shell/CalismaAlani.h"

class QAction;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTextEdit;
namespace grid { class VeriGrid; }

// Work area tabSepet: the current customer's basket. The scope ("Kullanıcı Sepeti": the lines
// this user wrote on this terminal, "Tüm Sepet": every line), the lines with the prices the
// database computed, marking lines one by one or all at once, deleting a line or the whole
// scope, changing a quantity through the add dialog, the totals of the marked lines (and the
// part the stock covers), the order note, and putting an order balance back.
class SepetAlani : public CalismaAlani {
    Q_OBJECT
public:
    explicit SepetAlani(QWidget *parent = nullptr);

    void hazirla(const AlanBaglami &baglam) override;
    void musteriDegisti() override;

    // Loads the basket of the scope; a failure is told.
    void sepetiYenile();
    // The close check: loads the basket, switches to "Tüm Sepet" and answers whether it has
    // lines; any failure answers false.
    bool sepetteSatirVar();

    grid::VeriGrid *sepetGridi() const { return m_grid; }
    // Left-side place for the customer card panel (empty until someone puts it there).
    QWidget *solPanelYeri() const { return m_solPanel; }
    QGroupBox *sevkiyatYeriGrubu() const { return m_sevkiyat; }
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

    // The user's column switches, the rights and the captions of the company settings.
    void kolonDuzeniniUygula();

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

protected:
    void showEvent(QShowEvent *olay) override;

private:
    QWidget *icerikOlustur();
    QWidget *toplamAlani();
    void gridiKur();
    void menuyuKur();
    bool hazir() const;
    SepetKapsami kapsam() const;
    SepetDeposu depo() const { return SepetDeposu(m_baglam.db); }
    void yukle();
    void toplamlariGoster();
    void isaretDegisti(int satir, int alan);
    void ciftTiklandi(int satir, const QString &kolon);
    void kutuTiklandi(bool isaretli);
    QString hucre(int satir, const QString &alan) const;

    grid::VeriGrid *m_grid = nullptr;
    QWidget *m_solPanel = nullptr;
    QButtonGroup *m_kapsam = nullptr;
    QRadioButton *m_kullaniciSepeti = nullptr;
    QRadioButton *m_tumSepet = nullptr;
    QCheckBox *m_tumunuSec = nullptr;
    QLineEdit *m_brut = nullptr, *m_iskonto = nullptr, *m_ara = nullptr, *m_kdv = nullptr, *m_genel = nullptr,
              *m_satirIskonto = nullptr;
    QGroupBox *m_karsilanabilirGrup = nullptr;
    QLineEdit *m_karToplam = nullptr, *m_karKdv = nullptr, *m_karGenel = nullptr;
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
};
