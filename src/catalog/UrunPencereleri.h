#pragma once

#include "catalog/TakipDeposu.h"
#include "catalog/TfrmMuadilSiparis.h"

#include <QImage>
#include <QObject>
#include <functional>
#include <optional>

class AramaAlani;
class QWidget;

// The windows around one product of the search: pictures, equivalents (window or search, by
// the company setting), complementary groups, movements, the basket lines holding it, the
// tracking list with its hourly check, the supplier list, and the staff's group definitions.
// The search area owns it; the lists of other features reach it through the program's wiring,
// which also gives it the one add operation (this feature does not add to the basket itself).
class UrunPencereleri : public QObject {
    Q_OBJECT
public:
    // The add operation: the product (with a quantity to start from, when given) into the
    // current customer's basket through the add dialog; true when a line was written.
    using SepeteEkleyici = std::function<bool(const QString &stokKodu, std::optional<double> miktar, QWidget *parent)>;

    explicit UrunPencereleri(AramaAlani *arama);

    void sepeteEkleyiciKur(SepeteEkleyici ekleyici) { m_ekleyici = std::move(ekleyici); }
    const SepeteEkleyici &sepeteEkleyici() const { return m_ekleyici; }

    // From a row of the search results.
    void aramaResmi(int kaynakSatir);
    void aramaMuadilleri(int kaynakSatir, bool pencere);
    void aramaTamamlayicilari(int kaynakSatir);

    // By product.
    void resimGoster(const QString &stokKodu, const QString &stokAdi);
    // Equivalents of a group: the window with MuadilUygulama on, else the search filled with
    // the group. Nothing for group 0 or empty.
    void muadilGoster(const QString &muadilKod);
    void muadilPenceresi(const QString &muadilKod);
    void muadilAramasi(const QString &muadilKod);
    void tamamlayiciGoster(const QString &stokKodu);
    void stokHareket(const QString &stokKodu, const QString &stokAdi);
    void cariStokHareket(const QString &stokKodu, const QString &stokAdi);
    void urunSepetListesi(const QString &stokKodu);
    // "Takip Listesine Ekle": true when a row was added.
    bool takibeEkle(const QString &stokKodu, const QString &stokAdi);
    // The clickable "Tedarikçi": the supplier list; afterwards the search runs when a supplier
    // is set.
    void tedarikciListesi();
    // "Muadil Ürün Tanımlama", "Tamamlayıcı Ürün Tanımlama".
    void muadilTanimlama();
    void tamamlayiciTanimlama();

    // The hourly check of the tracking list (tmrTakipListesi, "Takip Listesi Denetle"): the
    // current customer's tracked products that are in stock now, in their window. Answers
    // the number of products moved into the basket; -1 when none had arrived. A database
    // error is thrown (db::DbError) to the timer, which logs it without a message and keeps
    // checking.
    int takipListesiDenetle();

    // What the equivalents window takes from the search grid.
    MuadilGorunumu muadilGorunumu() const;
    // The first picture of a product (the add dialog's picture panel); null when none or when
    // it cannot be read.
    QImage ilkResim(const QString &stokKodu) const;

signals:
    // A window of this class opened (tests and the walk follow them).
    void pencereAcildi(QWidget *pencere);

private:
    AlanBaglami baglam() const;
    QWidget *ebeveyn() const;
    int calistir(QDialog &pencere);

    AramaAlani *m_arama;
    SepeteEkleyici m_ekleyici;
};
