#pragma once

#include <QHash>
#include <QList>
#include <QPair>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>

class TProgramUser;
class TProperties;
struct RolSonucu;

// Names of the controls the column configuration switches: columns of the search grid
// (grdAramaView...), of the basket grid (Grdv_Spt_...) and of the stock-balance list, the
// basket's discount labels, fields and panels, and the points tab.
namespace kolon_adlari {
inline const QString aramaSizinFiat = QStringLiteral("grdAramaViewSizinFiat");
inline const QString aramaPuan = QStringLiteral("grdAramaViewPuan");
inline const QString aramaPuanDeger = QStringLiteral("grdAramaViewPuanDeger");
inline const QString aramaResim = QStringLiteral("grdAramaViewResim");
inline const QString stokBakiyeListesiBakiye = QStringLiteral("grdStokBakiyeViewBakiye");
inline const QString tabKazanilanPuanlar = QStringLiteral("tabKazanilanPuanlar");
inline const QStringList genelIskontoPanelleri = {QStringLiteral("pnlGenelIskonto1"), QStringLiteral("pnlGenelIskonto2")};
inline const QStringList satirIskontoPanelleri = {QStringLiteral("pnlSatirIskonto1"), QStringLiteral("pnlSatirIskonto2")};
} // namespace kolon_adlari

// Whose configuration: a customer's row in tb_carisabit (by the current customer code), a
// representative's or staff member's row in tb_plasiyer (by the login code).
struct KolonAyarSahibi {
    int kullaniciTipi = 0;
    QString cariKodu;
    QString girisKodu;
    bool musteri() const { return kullaniciTipi == 0; }
};

// The configuration row of the logged-in user, and the company settings it is read with
// (the stock-state column count kept within 1..3).
KolonAyarSahibi kolonAyarSahibi(const TProgramUser &user);

// One user's stored configuration.
struct KolonAyarKaydi {
    QString baslik;
    QString carpan = QStringLiteral("1");      // exact decimal text
    QString iskCarpan = QStringLiteral("1");
    QHash<QString, int> anahtarlar;            // switch (lower case) → value; missing or NULL: 0

    int deger(const QString &anahtar) const { return anahtarlar.value(anahtar.toLower(), 0); }
    void ayarla(const QString &anahtar, int deger) { anahtarlar.insert(anahtar.toLower(), deger); }
};

// A switch shows its controls unless it is 0 or 2 (2: hidden and not offered).
inline bool anahtarAcik(int deger) { return deger != 0 && deger != 2; }

// The 32 switch columns in the order of the configuration statement.
const QStringList &kolonAnahtarlari();

// Reads and writes the configuration row; values are always bound, never pasted.
class KolonAyarDeposu {
public:
    static QString okumaSql(const KolonAyarSahibi &sahip);
    static QString yazmaSql(const KolonAyarSahibi &sahip);
    // Throws db::DbError on failure; no value when the user's row is missing.
    static std::optional<KolonAyarKaydi> oku(const QSqlDatabase &db, const KolonAyarSahibi &sahip);
    // Writes the caption, the two multipliers and the switches offered in the dialog (every
    // switch but kl_TedarikciDurum). Answers the number of rows changed: 0 means the user's
    // row is missing.
    static int yaz(const QSqlDatabase &db, const KolonAyarSahibi &sahip, const KolonAyarKaydi &kayit);
    // The switches the dialog offers and writes back, in the statement's order.
    static const QStringList &yazilanAnahtarlar();
};

struct KolonDuzeniAyarlari {
    int stokDurum = 1;            // number of stock-state and balance columns (1..3)
    bool puanUygulamasi = false;  // points column and the "Kazanılan Puanlar" tab
    bool puanDeger = false;       // point-value column
};

KolonDuzeniAyarlari kolonDuzeniAyarlari(const TProperties *properties);

// What the configuration decides: each control shown or hidden, and captions.
struct KolonKararlari {
    QList<QPair<QString, bool>> gorunurluk;
    QList<QPair<QString, QString>> basliklar;

    bool var(const QString &ad) const;
    bool gorunur(const QString &ad) const;
};

// The decisions for a configuration row (none: every switched control hidden); the points
// follow the company settings in either case.
KolonKararlari kolonKararlari(const std::optional<KolonAyarKaydi> &kayit, const KolonDuzeniAyarlari &ayarlar);

// Where decisions are applied.
class KolonHedefi {
public:
    virtual ~KolonHedefi() = default;
    virtual bool gorunur(const QString &ad, bool gorunur) = 0;
    virtual bool baslik(const QString &ad, const QString &baslik) = 0;
};

void kararlariUygula(const KolonKararlari &kararlar, KolonHedefi &hedef);

// The columns that the customer's rights and the user's role hide or show in the search and
// basket grids (pictures, equivalents, balances, special price, extra discount). Applied after
// the column configuration, which would show them again.
void rolKolonlariniUygula(const RolSonucu &r, KolonHedefi &hedef);

// Reads the current user's configuration and switches the columns (at login and after the
// column dialog saves). Database errors propagate to the caller.
void GetGridValues(const QSqlDatabase &db, const KolonAyarSahibi &sahip, const KolonDuzeniAyarlari &ayarlar,
                   KolonHedefi &hedef);
