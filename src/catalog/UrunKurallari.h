#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

// The rules around one product of the search results, without widgets: what a double click on
// a result cell does, the quantity check of the equivalents window, the picture decoder of a
// picture record, the complementary list the search is given, the supplier list's key jump.
namespace urun_kurallari {

// The column a double click landed on.
enum class Kolon { Resim, Muadil, Tamamlayici, Diger };

// What the double click does.
enum class CiftTiklama {
    Hicbiri,
    Resim,            // the picture window, browsing the results
    MuadilPenceresi,  // the equivalents window of the row's group
    MuadilAramasi,    // the search filled with the row's group
    Tamamlayici,      // the complementary groups of the product
    Ekle              // the add operation with origin "liste"
};

// The facts of a result row the decision reads.
struct SonucSatiri {
    QString img;             // "1": the product has pictures
    double muadil = 0;       // 0 none, 1 equivalents in stock, 2 equivalents without stock
    double tamamlayici = 0;  // 1: in a complementary group
    QVariant stokBakiye;     // main balance; null when the user may not see quantities
};

// The company settings and the user's rights the decision reads.
struct CiftTiklamaAyarlari {
    bool muadilUygulama = false;     // MuadilUygulama: equivalents in a window of their own
    bool yoksaMuadilGoster = false;  // YoksaMuadilGoster: no stock → the equivalents instead of the add
    bool muadilHakki = true;         // the customer may see equivalents (MUADIL_GOSTER)
    bool resimHakki = true;          // the customer may see pictures (RESIM_GOSTER)
};

CiftTiklama ciftTiklama(Kolon kolon, const SonucSatiri &satir, const CiftTiklamaAyarlari &ayarlar);
// "Muadillerini Göster" and the equivalents a double click asks for: the window or the search.
CiftTiklama muadilGosterimi(const SonucSatiri &satir, const CiftTiklamaAyarlari &ayarlar);

// The quantity check of a row of the equivalents window ("Sepete Ekle").
enum class MuadilMiktari {
    Tamam,
    Odak,       // below 1: the quantity gets the focus, no message
    MinimumKat  // not a multiple of the minimum order quantity
};
// A minimum of 0 or less means no multiple to keep.
MuadilMiktari muadilMiktari(double miktar, int minSiparis);
inline const QString minimumKatMesaji = QStringLiteral("Sipariş miktarı minimum adedin katları olmak zorunda");

// The decoder of a picture record: "BMP", "JPG", "PNG" or "GIF"; empty for any other kind.
// The extension is the text after the file name's last dot (so "x.jpeg" is a JPEG); without a
// file name the three letters the statement gives.
QString resimBicimi(const QString &uzanti, const QString &dosyaAdi);

// The complementary list handed to the search: " (" + the codes, each through
// TurkceHarfDonustur and quoted as an SQL text literal (inner quotes doubled), joined by ","
// + ")".
QString tamamlayiciListesi(const QStringList &stokKodlari);

// The hint of a search row found only as an equivalent of the hit `kaynak` (the product whose
// code was searched), and the legend's caption of that mark.
QString muadilBulguIpucu(const QString &kaynak);
inline const QString muadilBulguLejanti = QStringLiteral("Muadil olarak bulunan");

// The first supplier that begins with the typed character (Turkish upper case, letters and
// digits); -1 when none does.
int tedarikciAtlama(const QStringList &tedarikciler, const QString &harf);

} // namespace urun_kurallari
