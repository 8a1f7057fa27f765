#pragma once

#include <QString>

// The quantity typed into the add dialog, read the Turkish way ("1.250", "2,5") and checked
// as typed: a text that is not a valid quantity is refused with a message, never rewritten.
// The basket's column holds more than 0 and at most 999 999 with four decimals, whole
// numbers for a counted unit (the database refuses the same); above the company's ceiling
// the user is asked first.
class MiktarKurallari {
public:
    // What the basket's quantity column holds.
    static constexpr double enFazla = 999999;
    static constexpr int ondalikBasamak = 4;
    // The ceiling above which the dialog asks, when the company sets none.
    static constexpr int varsayilanSinir = 10000;

    enum class Durum {
        Gecerli,     // write it
        SinirUstu,   // valid, above the company's ceiling: ask first
        Bos,         // nothing typed
        Gecersiz,    // not a number
        SifirVeyaEksi,
        CokBuyuk,    // above what the basket holds
        CokOndalik,  // more decimals than the basket keeps
        Kesirli      // a fraction of a counted unit
    };
    struct Sonuc {
        Durum durum = Durum::Bos;
        double miktar = 0;
        QString mesaj;  // the refusal or the question; empty when valid
        bool kabul() const { return durum == Durum::Gecerli || durum == Durum::SinirUstu; }
    };

    // The ceiling in force: the company's setting within 1..999 999, else the default.
    static int sinir(int ayar);
    // Units that are counted, never measured (ADET, TAKIM, ...): whole quantities only.
    static bool tamSayili(const QString &birim);
    static Sonuc denetle(const QString &metin, const QString &birim, int sinir);
    // A quantity already read (after rounding to a full carton, say) against what the basket
    // holds and the ceiling, with the same refusal and question as a typed one.
    static Sonuc denetle(double miktar, const QString &birim, int sinir);
    // A quantity as the field shows it ("1.250", "2,5").
    static QString metin(double miktar);
};
