#pragma once

#include <QByteArray>
#include <QColor>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <optional>
#include <stdexcept>

class TProperties;

// The settings row could not be loaded as a whole: a missing row or column. Nothing of it has
// been taken over when this is thrown. The message is for the user.
class AyarYuklemeHatasi : public std::runtime_error {
public:
    explicit AyarYuklemeHatasi(const QString &message) : std::runtime_error(message.toStdString()) {}
    QString mesaj() const { return QString::fromStdString(what()); }
};

// What the settings row switches on the main window directly, in the order it is applied.
struct AyarEtkileri {
    bool katalogButonu = false;        // btnTaccat visible
    QString katalogButonuBasligi;      // its caption
    bool kampanyaButonu = false;       // "Kampanya ve Duyurular"
    bool aylikBorcPaneli = false;      // pnlAylikCari
    bool katalogGorunum = false;       // search list in catalogue view
    bool iadeButonu = false;           // btnIade
    bool posSayfasiGizli = false;      // payment runs outside: embedded page and its button hidden
    bool cokluSube = false;            // dispatch-place choice shown
    bool musteriIsmi = false;          // pnlMusteriAdi
    bool yuruyenYazi = false;          // ledHaber and tmrYuruyenYazi
    bool altBanner = false;            // footer and tmrFooter
    bool fiyatPaneli = false;          // pnlIskonto
    bool ustBanner = false;            // top banners and their timers
    bool karsilanabilirToplamlar = false; // grpKarsilanabilirToplamlar
    QString durumCubuguBilgi;          // status bar panel 5 (PRG_BILGI)
    std::optional<QColor> renk1, renk2, renk3; // styles StyleRenk1..3; empty: default colour
    QByteArray posResmi;               // imgPOS (PNG), empty when none
};

// Reads the company settings row into the configuration record.
class SirketAyarlari {
public:
    // The statement that returns the row (the ERP password only for staff).
    static QString sorgu();

    // Takes the row over into `p` and answers its direct effects. Throws AyarYuklemeHatasi
    // (before changing anything) when there is no row or a column is missing, db::DbError on a
    // database failure.
    static AyarEtkileri yukle(const QSqlDatabase &db, TProperties &p);

    // The same from a record already read (tests, and the loader itself).
    static AyarEtkileri kayittanYukle(const QSqlRecord &row, TProperties &p);

    // Columns whose absence makes the row unusable (every column the loader reads).
    static QStringList kolonlar();
};

// A colour column of the settings: a Windows colour value, or none for NULL.
std::optional<QColor> ayarRengi(const QVariant &value);
