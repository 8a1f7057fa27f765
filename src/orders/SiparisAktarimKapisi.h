#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <functional>

// Where the order windows hand an order to the ERP transfer. The transfer belongs to another
// part of the program; the program's wiring connects it (the windows never reach it
// themselves).

// One order from the order window, with the fields of "Netsis Bilgi Ekranı".
struct SiparisAktarimTalebi {
    int siparisNo = 0;
    QString belgeNo;        // typed document number (may be empty)
    QDate tarih;            // document date
    QString plasiyerKodu;   // chosen representative; empty: the customer card's
    QString seri;           // series for an automatic number
    QString cevap;          // reply to the customer
    bool basim = false;     // print after the transfer
};

struct SiparisAktarimCevabi {
    enum Durum {
        Aktarildi,          // in the ERP; the window closes
        Reddedildi,         // the order may not go (told); the window closes
        Basarisiz,          // failed (told); the window stays open
        Durduruldu          // the ERP could not be reached (told); the window stays open
    };
    Durum durum = Durduruldu;
    QString belgeNo;        // the number read back, or after a failure the number tried
};

using SiparisAktarici = std::function<SiparisAktarimCevabi(const SiparisAktarimTalebi &)>;

// A selected row of the waiting-order list for "Netsis'e Aktar ve Yazdır".
struct BekleyenSiparisSatiri {
    int siparisNo = 0;
    QString kilitli;        // the row's lock mark
};

using TopluSiparisAktarici = std::function<void(const QList<BekleyenSiparisSatiri> &satirlar)>;
