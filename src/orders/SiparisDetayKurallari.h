#pragma once

#include <QString>
#include <optional>

// The rules of the order window without widgets.
namespace SiparisDetayKurallari {

// The margin in percent of the net total: (net − purchase) × 100 / net; none for a net
// total of 0.
std::optional<double> marj(double netToplam, double alisToplam);
// The grade "PUAN": up to 0 "H", above 0 up to 5 "G", … above 30 "A" (each bound in the lower
// band); empty when there is no margin.
QString puan(std::optional<double> marj);

// "Bakiye": the difference of debit and credit without its sign.
double bakiye(double borc, double alacak);

// "Sevkiyat Tipi" describes only "N" and "A".
QString sevkiyatTipiMetni(const QString &sevkTipi);

// The company key whose staff never delete an order from the order window ("Siparişi Sil"
// hidden; its orders are closed in the ERP instead).
inline constexpr const char *SiparisSilinmeyenSirket = "Kuzey";
bool siparisSilGorunur(const QString &sirketAnahtari);

// A typed ERP document number must be exactly 15 characters; an empty one passes.
bool belgeNoGecerli(const QString &belgeNo);

// A stored rate or quantity ("12.5000") as the editors show it: Turkish decimals, no
// trailing zeros ("12,5").
QString oranMetni(const QString &depolanan);
// An editor's text back as the decimal text the database reads ("12,5" → "12.5"); nothing
// when it is not a number.
std::optional<QString> sayiMetni(const QString &metin);
// The value sent for an editor: the stored text itself when the editor still shows it (so
// an unchanged line keeps its exact value), else the typed value.
std::optional<QString> gonderilecek(const QString &depolanan, const QString &editorMetni);

// Why "Güncelle" keeps the window open; empty when the values may go.
QString guncellemeEngeli(const std::optional<QString> &miktar, const std::optional<QString> (&iskontolar)[6],
                         const std::optional<QString> &brutFiyat);

} // namespace SiparisDetayKurallari
