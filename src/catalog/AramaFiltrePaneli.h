#pragma once

#include "catalog/AramaDeposu.h"
#include "catalog/AramaIslemi.h"

#include <QWidget>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The filter panel pnlSearchNew of the search page: quick search, vehicle brand and model,
// stock state, supplier, the three category lists, the campaign/new/spare-part boxes, the
// hidden equivalent and complementary fields, the company variant's original and group codes,
// and the buttons. It fills its lists from the database, keeps the cascades (brand → models,
// main → sub-categories), checks the supplier against its list and answers the criteria.
class AramaFiltrePaneli : public QWidget {
    Q_OBJECT
public:
    // Fields another feature may fill before a search; hidden ones (equivalents,
    // complementary list, group code) are emptied again after it.
    struct Doldurma {
        bool onceTemizle = true;
        std::optional<QString> hizliArama, tedarikci, aracMarka, muadil, tamamlayici, grupKodu, orjinalKodu;
        std::optional<bool> kampanya, yeni;
    };

    explicit AramaFiltrePaneli(QWidget *parent = nullptr);

    // Where the lists are read from (the connection is freed of a streaming result first).
    void baglantiKaynagi(std::function<QSqlDatabase()> kaynak) { m_baglanti = std::move(kaynak); }

    // Every list anew (after the login). Database errors propagate.
    void listeleriYukle();
    void tedarikciYukle();
    void aracMarkaYukle();
    void modelYukle();
    void anaKategoriYukle();
    void altKategoriYukle();
    void altKategori2Yukle();

    // The company's variant: which of chkLDYedek, edtGrupKodu, edtOrjinalKodu and btnFirsat
    // are shown.
    AramaVaryanti varyant() const { return m_varyant; }
    void varyantAyarla(AramaVaryanti varyant);

    AramaKriterleri kriterler() const;
    // What "<" remembers of the panel, and putting it back (no search).
    AramaGecmisKaydi gecmisKaydi() const;
    void gecmisiYukle(const AramaGecmisKaydi &g);
    // Every field cleared.
    void temizle();
    // Fills the fields of `d`; after the search, `bosalt` empties the hidden ones again.
    void doldur(const Doldurma &d);
    void bosalt(const Doldurma &d);

    QLineEdit *hizliArama() const { return m_hizliArama; }
    QPushButton *bulDugmesi() const { return m_btnBul; }
    QPushButton *gorunumDugmesi() const { return m_btnGorunum; }

signals:
    // Enter in a field, or "Bul".
    void bulIstendi();
    void temizleIstendi();
    void oncekiIstendi();
    // "FIRSAT ÜRÜNLERİNİ GETİR".
    void firsatIstendi();
    // The clickable "Tedarikçi" caption: the whole supplier list.
    void tedarikciListesiIstendi();

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    void kur();
    QSqlDatabase baglanti() const;
    static void kategorileriEkle(QComboBox *cmb, const AramaDeposu::Kategoriler &kategoriler);
    void anaDegisti();
    void aracMarkaDegisti();
    void tedarikciDogrula();

    std::function<QSqlDatabase()> m_baglanti;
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

    AramaVaryanti m_varyant = AramaVaryanti::Standart;
    QString m_sonTedarikci;
};
