#pragma once

#include "orders/MiktarKurallari.h"

#include <QString>
#include <optional>

class TProgramUser;

// Where an add starts: a product list ("liste") or the basket itself ("sepet").
enum SiparisKaynagi : int { skListe = 0, skSepet = 1 };
QString siparisKaynagiMetni(int kaynak);

// The facts of the product being added, for the current customer, and of its basket line
// when the basket already holds it.
struct TStokBilgi {
    QString StokKodu;
    QString StokAdi;
    double ListeFiat = 0;
    double NetFiat = 0;
    double KdvliNetFiyat = 0;
    QString StokDurum, StokDurum1, StokDurum2;
    int FabrikaDurum = 0;
    int MinSiparis = 0;
    bool Yeni = true;
    int Image = 0;
    int KoliAdedi = 0;
    QString Birim;
    double SiparisMiktar = 0;
    double CepIsk = 0;
    double IskontoKisit = 0;
    int KayitNumarasi = 0;
    QString GonderimYeri;
    QString SatirNot;
    QString Uyari;
    double OzelFiyat = 0;
};

// Why "Sepete Ekle" keeps the dialog open.
enum class EklemeEngeli {
    Yok,
    Miktar,        // not above 0: focus the quantity, no message
    MinimumKat,    // not a multiple of the minimum order quantity
    IskontoKisiti  // the extra discount is above the product's limit
};

// The rules of the add dialog, without widgets.
class SiparisEkleKurallari {
public:
    // The multiple a quantity must keep: the minimum order quantity rounded up, at least 1.
    static int minimumKat(const TStokBilgi &b);
    // The quantity the dialog starts with: the stored one for an existing line, else the
    // minimum when the company setting asks for it, else 0.
    static double baslangicMiktari(const TStokBilgi &b, bool minSiparisGelsin);
    // The extra-discount field and "Fiyat" are offered to a representative with the discount
    // right for a product that has a discount limit.
    static bool iskontoAlaniGorunur(const TStokBilgi &b, bool plasiyer, bool cepIskYetkisi);

    // The checks of "Sepete Ekle", in order. The discount limit is checked only against a
    // discount the user can see and change.
    static EklemeEngeli denetle(const TStokBilgi &b, double miktar, double cepIsk, bool cepIskKisit,
                                bool iskontoDuzenlenebilir);
    static QString engelMesaji(EklemeEngeli engel, const TStokBilgi &b);

    // The carton question is asked when the carton holds more than one piece, the quantity is
    // not one carton, not a whole number of cartons, and at least half a carton.
    static bool koliSorulur(double miktar, int koliAdedi);
    static double koliyeTamamla(double miktar, int koliAdedi);
    static QString koliSorusu(const TStokBilgi &b);
    // The quantity that goes into the basket (the typed one, rounded up to full cartons when
    // the user said so), checked as it will be written: above what the basket holds it is
    // refused, above the company's ceiling the user is asked.
    static MiktarKurallari::Sonuc yazilacakMiktar(double girilen, bool koliyeTamamla, const TStokBilgi &b,
                                                  int sinir);

    // "Fiyat" from the extra discount and back, both to the cent; no discount from a net
    // price of 0.
    static double fiyat(double iskonto, double netFiyat);
    static std::optional<double> iskonto(double fiyat, double netFiyat);

    // Who writes the line: the customer's code for a customer, the representative's code for
    // a representative.
    static QString kayitId(const TProgramUser &u);

    // Shortest decimal form of a quantity or percentage in messages ("3", "2,5").
    static QString sayi(double deger);
};
