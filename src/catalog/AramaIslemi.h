#pragma once

#include "common/grid/SatirModeli.h"

#include <QList>
#include <QString>
#include <array>

// The product search without its window: who may search, whether a criterion is set, the
// fourteen parameters of the search procedure, the texts of the not-found message and of the
// search log, the search-log row and the history behind "<".

// How the company reads the category parameters (tb_ayarlar.arama_varyanti): standard, or
// variants A, B, C.
enum class AramaVaryanti { Standart, A, B, C };
AramaVaryanti aramaVaryantiCoz(const QString &deger);

// The filter panel's values as the search reads them.
struct AramaKriterleri {
    QString hizliArama;        // edtHizliArama (upper case)
    QString aracMarka;         // cmbAracMarka
    QString aracModel;         // cmbModel
    int durumIndeks = -1;      // cmbDurum: -1 none, 0 the blank item, 1..8 S1..S8
    QString durumDegeri;       // value of the chosen item (" " for the blank item)
    QString durumAciklamasi;   // description of the chosen item
    QString tedarikci;         // cmbMarka
    int anaIndeks = -1;        // cmbAna: 0 is the blank item
    QString anaDeger, anaMetin;
    int alt1Indeks = -1;       // cmbAlt1
    QString alt1Deger, alt1Metin;
    int alt2Indeks = -1;       // cmbAlt2
    QString alt2Deger, alt2Metin;
    bool kampanya = false;     // chkKmp
    bool yeni = false;         // chkYeni
    bool ldYedek = false;      // chkLDYedek
    QString muadil;            // edtMuadil (equivalence group id)
    QString tamamlayici;       // edtTamamlayici (" ('AB1','CD2')")
    QString orjinalKodu;       // edtOrjinalKodu
    QString grupKodu;          // edtGrupKodu
};

// The values of :METIN … :ISPLASIYER.
struct AramaParametreleri {
    QString metin, marka, cariKod, anaGrup, altGrup1, altGrup2, aracMarka, aracModel, muadil, tamamlayici,
        stokDurum;
    bool kmp = false, yeni = false, isPlasiyer = false;

    QList<grid::SatirModeli::Baglama> baglamalar() const;
};

// One row of TB_ARAMA.
struct AramaLogKaydi {
    QString kullId;
    int terminalNo = 0;
    QString kisit;
    int sonuc = 0;
    double aktifSure = 0;
    qlonglong loginId = 0;
};

class AramaIslemi {
public:
    static inline const QString yetkiYokMesaji = QStringLiteral("Arama yapma yetkiniz bulunmamaktadır");
    static inline const QString kriterYokMesaji = QStringLiteral("En az bir kriter seçmelisiniz...");

    // A customer ("H") without the search right may not search; representatives and staff
    // are not checked.
    static bool yetkiVar(const QString &plasiyermi, bool aramayapsin);
    // vrtkontrol: at least one criterion is set.
    static bool kriterVar(const AramaKriterleri &k);
    // The parameters, with the company's variant applied over the categories.
    static AramaParametreleri parametreler(const AramaKriterleri &k, AramaVaryanti varyant, const QString &cariKod,
                                           bool plasiyer);
    // The message when nothing was found; empty when none of its parts applies.
    static QString bulunamadiMesaji(const AramaKriterleri &k);
    // AramaAciklamasi: the description written into the search log.
    static QString aramaAciklamasi(const AramaKriterleri &k);
    // KULLID: the representative's code for representatives and staff, else the customer's.
    static QString kullId(const QString &plasiyermi, const QString &plasiyerKodu, const QString &cariKodu);

    // The note beside the row count when the row limit cut the result ("850 ürünün ilk 500
    // tanesi gösteriliyor, aramayı daraltın"); empty when every product found is shown. The
    // database counts a cut result up to twice the rows it returns: a count above that reads
    // "En az …".
    static QString sinirMesaji(int gosterilen, int toplam);
};

// One remembered search.
struct AramaGecmisKaydi {
    QString hizliArama;
    bool kampanya = false;
    bool yeni = false;
    int durumIndeks = 0;   // an unused slot restores the blank stock-state item
    QString tedarikci, aracMarka, aracModel, orjinalKodu, grupKodu;

    bool operator==(const AramaGecmisKaydi &) const = default;
};

// AramaGecmisi: 21 slots, 0 the oldest, 20 the newest, and the cursor of "<".
class AramaGecmisi {
public:
    static constexpr int slotSayisi = 21;

    // AramaGecmisineEkle: slots move one down (slot 0 is dropped), the search goes to 20.
    void ekle(const AramaGecmisKaydi &kayit);
    // btnOncekiClick: the cursor steps back (from 0 it wraps to 20); answers that slot.
    const AramaGecmisKaydi &onceki();
    void indeksSifirla() { m_indeks = 0; }
    int indeks() const { return m_indeks; }
    const AramaGecmisKaydi &slot(int i) const { return m_slotlar.at(static_cast<std::size_t>(i)); }

private:
    std::array<AramaGecmisKaydi, slotSayisi> m_slotlar;
    int m_indeks = 0;
};
