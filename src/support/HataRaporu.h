#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// What the error report tells (the error window's fields and who got the error).
struct HataRaporBilgisi {
    QString firma;          // company setting Company
    QString urun;           // the product name
    QString musteriKodu;
    QString musteriAdi;
    QString surum;          // program version
    QString baslik;         // main window caption
    QString sinif;          // class of the error
    QString gonderen;       // class of the object that raised it
    QString aciklama;       // the error window's memo text
    QDateTime zaman;        // when it happened
};

// The product name in the report and the mail's sender name.
inline QString urunAdi() { return QStringLiteral("Bayi Sipariş"); }

// The HTML error report, one line per element; every inserted value is escaped.
QStringList hataRaporu(const HataRaporBilgisi &info);
