#pragma once

#include "common/db/Baglanti.h"

#include <QDate>
#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <array>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

// The ERP kernel: writes order documents (type 7) and delivery notes (type 2) into the ERP's
// tables (schema erp) over a connection of its own, as the ERP's user. A kernel is created from
// its settings, opens a company for one branch with an ERP user and password, and the company
// hands out new documents, document numbers, its condition mode, its query connection and
// its print object. Each object belongs to the thread that created it.
namespace erp {

// A kernel failure; the text is the one shown after the callers' own prefixes.
class Hata : public std::runtime_error {
public:
    explicit Hata(const QString &mesaj);
    const QString &mesaj() const { return m_mesaj; }

private:
    QString m_mesaj;
};

enum class BelgeTipi { Irsaliye = 2, Siparis = 7 };

// A number as the ERP stores it: kept as exact decimal text, so prices and rates reach the
// database without a detour through binary floating point.
class Sayi {
public:
    Sayi() = default;
    Sayi(int deger);
    Sayi(double deger);
    // A value read from the database (numeric arrives as text) or any number; invalid or
    // empty values count as 0.
    static Sayi degerden(const QVariant &deger);
    static Sayi metinden(const QString &metin);

    const QString &metin() const { return m_metin; }
    double deger() const { return m_metin.toDouble(); }
    bool sifirMi() const { return deger() == 0; }

private:
    QString m_metin = QStringLiteral("0");
};

// The document header.
struct Baslik {
    QString BelgeNo;               // at most 15 characters; empty: the next number of the blank series
    QString CariKod;
    // The five date fields: document date, delivery date, price date, exchange-rate date and
    // payment (due) date.
    QDateTime Tarih;
    QDateTime TeslimTarihi;
    QDateTime FiyatTarihi;
    QDateTime DovizTarihi;
    QDateTime OdemeTarihi;
    QDateTime KayitTarihi;         // one more date: the record time (now when empty)
    bool KdvDahil = false;         // recorded on the document; prices stay before VAT
    QString PlasiyerKodu;
    QString SiparisReferansi;      // the program's order number; one document per reference
    QString Kod1;
    QString Kod2;
    Sayi NakliyeTutari;            // freight, kept beside the total (FAT_ALTM1)
    QString ProjeKodu;
    QString KosulKodu;
    int OdemeGunu = 0;
    // Extra description fields ACIK1 … ACIK16 (at most 100 characters each).
    QString &Acik(int n);
    const QString &Acik(int n) const;

private:
    std::array<QString, 16> m_acik;
};

// What the ERP computes for a line from its product card (and, in condition mode, from the
// customer's card).
struct HesapKalemi {
    QString StokKodu;
    QString StokAdi;
    QString OlcuBirimi;
    Sayi Fiyat;                    // the card's sales price
    Sayi KdvOrani;
    int DovizTipi = 0;
    Sayi DovizFiyati;
    QString KosulKodu;             // condition mode only
    int OdemeGunu = 0;             // condition mode only
};

// A document line.
struct Kalem {
    QString StokKodu;              // given when the line is added
    Sayi Miktar;
    Sayi BrutFiyat;
    Sayi KdvOrani;
    std::array<Sayi, 6> Iskonto;   // discount rates 1 … 6 in percent, applied one after another
    int DepoKodu = 1;
    QString Aciklama;              // the line's description (EKALAN1; EKALAN on delivery notes)
    QString ProjeKodu;
    // Values a caller may take over from the computed line.
    QString OlcuBirimi;
    Sayi ListeFiyati;
    int DovizTipi = 0;
    Sayi DovizFiyati;
    QString KosulKodu;
    int OdemeGunu = 0;
    QDate VadeTarihi;
    // Delivery-note lines made from an order line: its number and line number.
    QString SiparisNo;
    int SiparisSira = 0;
    // Read back after saving: the net unit price the ERP computed.
    Sayi NetFiyat;
};

class Sirket;
class ErpDeposu;
struct CariKarti;

// A new document of one company. Add lines, set the header, save once.
class Belge {
public:
    ~Belge();
    Belge(const Belge &) = delete;
    Belge &operator=(const Belge &) = delete;

    BelgeTipi tip() const { return m_tip; }
    Baslik &baslik() { return m_baslik; }
    const Baslik &baslik() const { return m_baslik; }

    // First document flag: the lines take their gross price and VAT rate from the product
    // cards instead of the values set on them.
    void setFiyatlariKarttanAl(bool on) { m_karttanFiyat = on; }
    bool fiyatlariKarttanAl() const { return m_karttanFiyat; }
    // Second document flag: the document is saved without any condition code.
    void setKosulsuz(bool on) { m_kosulsuz = on; }
    bool kosulsuz() const { return m_kosulsuz; }

    // The two condition-mode operations. The first takes the customer's condition code and
    // payment days into the header; the second makes the computed lines carry them (and
    // opens the condition accessor). Both need the header's customer.
    void kosulUygula();
    void kosulluHesapla();

    // Adds a line for a product of the ERP; the product code must exist. Answers the line.
    Kalem &kalemEkle(const QString &stokKodu);
    int kalemSayisi() const { return int(m_kalemler.size()); }
    Kalem &kalem(int i);
    // The ERP's computed line i: the normal accessor and the condition accessor (only after
    // kosulluHesapla).
    const HesapKalemi &hesapKalemi(int i) const;
    const HesapKalemi &kosulluHesapKalemi(int i) const;

    // Saves the document in one transaction and answers its number (also in
    // baslik().BelgeNo). An order whose reference the ERP already holds is not saved again:
    // the answer is the number of the first document.
    QString kaydet();
    bool kaydedildi() const { return m_kaydedildi; }

private:
    friend class Sirket;
    Belge(BelgeTipi tip, std::shared_ptr<ErpDeposu> depo, int subeKodu);
    const CariKarti &cari();

    BelgeTipi m_tip;
    std::shared_ptr<ErpDeposu> m_depo;
    int m_subeKodu;
    Baslik m_baslik;
    std::vector<Kalem> m_kalemler;
    std::vector<HesapKalemi> m_hesap;
    bool m_karttanFiyat = false;
    bool m_kosulsuz = false;
    bool m_kosulUygulandi = false;
    bool m_kosulluHesap = false;
    bool m_kaydedildi = false;
    std::shared_ptr<CariKarti> m_cari;
};

// Where printed documents go and how they are shown.
struct KernelAyarlari {
    db::BaglantiAyarlari baglanti;           // the ERP database; the search path is set to erp
    QString yazdirmaKlasoru;                 // empty: the user's documents folder
    std::function<void(const QString &)> belgeAc;  // shows a printed file; empty: the desktop's viewer
};

// An open company: one branch, one ERP user, one database connection.
class Sirket {
public:
    ~Sirket();
    Sirket(const Sirket &) = delete;
    Sirket &operator=(const Sirket &) = delete;

    int subeKodu() const { return m_subeKodu; }
    const QString &kullanici() const { return m_kullanici; }

    std::unique_ptr<Belge> yeniBelge(BelgeTipi tip);
    // The next number of a series; never the same number twice.
    QString belgeNumarasiAl(BelgeTipi tip, const QString &seri);
    // Whether a branch prices documents under conditions (its parameter C_YEDEK16 is "E").
    bool kosulModu(int subeKodu);
    // The query object's connection: statements of the ERP on this company.
    QSqlDatabase baglanti() const;
    // Prints a saved document as a PDF file and shows it; answers the file.
    QString yazdir(BelgeTipi tip, const QString &belgeNo, const QString &cariKod);

    void kapat();
    bool acik() const;

private:
    friend class Kernel;
    Sirket(const KernelAyarlari &ayarlar, int subeKodu, const QString &kullanici,
           std::shared_ptr<std::vector<Sirket *>> acikSirketler);

    KernelAyarlari m_ayarlar;
    int m_subeKodu;
    QString m_kullanici;
    QString m_baglantiAdi;
    std::shared_ptr<ErpDeposu> m_depo;
    std::shared_ptr<std::vector<Sirket *>> m_acikSirketler;
    bool m_acik = false;
};

class Kernel {
public:
    // Checks the settings; throws Hata when they are incomplete.
    explicit Kernel(KernelAyarlari ayarlar);
    ~Kernel();
    Kernel(const Kernel &) = delete;
    Kernel &operator=(const Kernel &) = delete;

    // Connects to the ERP database and opens the company of a branch for an ERP user; throws
    // Hata when the database cannot be reached or the user or password is wrong.
    std::unique_ptr<Sirket> sirketAc(int subeKodu, const QString &kullanici, const QString &sifre);
    // Releases the kernel; throws Hata when a company of it is still open (it is closed).
    void kapat();
    const KernelAyarlari &ayarlar() const { return m_ayarlar; }

private:
    KernelAyarlari m_ayarlar;
    std::shared_ptr<std::vector<Sirket *>> m_acikSirketler;
    bool m_kapali = false;
};

// "ABC_K2" → "ABC": the product code the ERP knows, cut before the first "_K".
QString ReelCode(const QString &stokKodu);

} // namespace erp
