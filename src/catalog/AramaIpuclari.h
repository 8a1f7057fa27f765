#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

// The texts shown when the mouse rests on a cell of the search results, without the grid:
// the stock-state and purchase/basket code tables, the price, campaign, equivalent and
// complementary hints, and the look-ups some of them make in the database (one query each
// time a hint is asked for; nothing is cached). Line breaks are CR characters.
class AramaIpuclari {
public:
    // The stock-state codes in the order of their first digit's meaning.
    static const QStringList &stokDurumKodlari();
    // The description of a code (not displayed), empty for another value.
    static QString durumAciklamasi(const QString &kod);
    // The hint of the code table; "3ARA" gives the current caption of the call-us legend;
    // "3TOP" has a hint in the main state column only.
    static QString durumTabloIpucu(const QString &kod, bool anaKolon, const QString &arayinizMetni);
    // The main state column: a customer reads the table; anyone else the open-order text
    // (acikSiparis) for every code when `yoldaSiparisMiktari` is on, otherwise for "3YOL" only.
    static QString anaDurumIpucu(const QString &kod, bool musteri, bool yoldaSiparisMiktari,
                                 const QString &arayinizMetni, const std::function<QString()> &acikSiparis);

    // Purchase and basket codes ("1" … "1234"): the icon position (-1 none) and the hint;
    // `digerSepet` (the quantity in other baskets) is asked only for the values with a 4
    // that have a hint.
    static const QStringList &alimSepetDegerleri();
    static int alimSepetIkonu(const QString &deger);
    static QString alimSepetIpucu(const QString &deger, const std::function<QString()> &digerSepet);

    // "LİSTE FİYATI": the non-zero discount rates joined by "+", the net price and the net
    // price with VAT.
    static QString listeFiyatIpucu(const std::array<double, 7> &oranlar, double netMaliyet, double kdvNetMaliyet);
    // "###,##0.00".
    static QString fiyatMetni(double deger);
    // A number in the general format ("12,5", "10").
    static QString genelSayi(double deger);
    static QString kampanyaIpucu(int deger);
    static QString muadilIpucu(int deger, bool muadilVarYok);
    static QString tamamlayiciIpucu(double deger);

    // Look-ups; each throws db::DbError.
    // Open incoming orders of the product: "Siparis Tarihi:" date quantity " Adet".
    static QString acikAlimSiparisi(const QSqlDatabase &db, const QString &stokKodu);
    // Open customer orders of the product, for representatives and staff only.
    static QString acikMusteriSiparisi(const QSqlDatabase &db, const QString &stokKodu, bool plasiyer);
    // Quantity in other customers' baskets ("0" when none).
    static QString digerSepetMiktari(const QSqlDatabase &db, const QString &stokKodu, const QString &cariKodu);
    static QString tedarikciStokAciklamasi(const QSqlDatabase &db, const QString &stokKodu, bool plasiyer);
    static QString stokNotu(const QSqlDatabase &db, const QString &stokKodu);
};
