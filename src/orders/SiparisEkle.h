#pragma once

#include "orders/SiparisEkleKurallari.h"

#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

struct AlanBaglami;
struct KolonKararlari;
class TProperties;
class QWidget;

// Which price and stock columns of the search grid the user sees, with the captions of its
// three stock-state columns and of its factory column: the add dialog shows the same facts.
struct AramaKolonGorunumu {
    bool listeFiyati = false;
    bool netFiyat = false;
    bool kdvliNetFiyat = false;
    bool depo2 = false;        // second warehouse: its state or balance column shown
    bool depo3 = false;
    QStringList depoBasliklari = {QStringLiteral("Stok "), QStringLiteral("2"), QStringLiteral("3")};
    bool fabrika = false;
    QString fabrikaBasligi = QStringLiteral("Fabrika Stok");
};

// The search grid's columns as the user's column configuration and the company settings
// decide them (what the grid shows before any presentation profile).
AramaKolonGorunumu aramaKolonGorunumu(const KolonKararlari &kararlar, const TProperties *ayarlar);

// The main window may answer from the search grid itself (profiles included); without it the
// column configuration is read.
void aramaKolonKaynagiKur(std::function<AramaKolonGorunumu()> kaynak);

// Opens the picture window of a product (installed by whoever provides it; the dialog's
// picture panel is shown only when one is installed).
using ResimGosterici = std::function<void(const QString &stokKodu, const QString &stokAdi)>;
void resimGostericiKur(ResimGosterici gosterici);
const ResimGosterici &resimGosterici();
// Reads the first picture of a product for the dialog's picture panel (installed by whoever
// provides the pictures; without it the panel shows the picture mark only).
using ResimOkuyucu = std::function<QImage(const QString &stokKodu)>;
void resimOkuyucuKur(ResimOkuyucu okuyucu);
const ResimOkuyucu &resimOkuyucu();

// Tells every interested window that a customer's basket changed (an add or a change).
class SepetBildirimi : public QObject {
    Q_OBJECT
public:
    static SepetBildirimi *instance();
    void bildir(const QString &cariKodu) { emit sepetDegisti(cariKodu); }

signals:
    void sepetDegisti(const QString &cariKodu);
};

// The one way a product goes into the current customer's basket or its line changes: the
// product's facts, its warning question, the open-order question, the refusal of a product
// without list price, the note about an existing line, then the add dialog. `kaynak` is a
// SiparisKaynagi. A list that already knows the quantity wanted (the equivalents window, the
// tracking list) hands it as `miktar`: the dialog starts with it and checks it like a typed
// one. True when a line was written (SepetBildirimi has then told it).
bool SiparisEkle(const AlanBaglami &baglam, const QString &stokKodu, int kaynak, QWidget *parent = nullptr,
                 std::optional<double> miktar = std::nullopt);

// "Sipariş içeriğini sepete ekle": asks "Siparişin içeriğini sepete tekrar eklensin mi?"; on
// "Evet" the products of the order go into its customer's basket by the same rules as an
// add (one line per product, whole multiples of the minimum quantity, nothing without a list
// price; prices from today's price function, never the old order's). Success is told only
// when the lines went in; products left out are named. `siparisNo` 0: no order is focused.
// True when the basket changed (SepetBildirimi has then told it).
bool SiparisIceriginiSepeteEkle(const AlanBaglami &baglam, int siparisNo, QWidget *parent = nullptr);

