#pragma once

#include <QDate>
#include <QString>
#include <QUrl>
#include <QVariant>

// The arithmetic and the decisions of the account screens, without a window.

// An amount of the database (exact decimal text, or a number) in kuruş; beyond two decimals
// it is rounded half away from zero. Null and empty read as 0.
qint64 kurusDegeri(const QVariant &tutar);
// An amount in kuruş as the account screens show it (",0.00;-,0.00": 1.234,50).
QString paraMetni(qint64 kurus);
// An amount in kuruş as exact decimal text ("-1234.50") for the report variables.
QString ondalikTutar(qint64 kurus);

// The balance under the statement: debit total minus credit total. A positive difference is a
// debit balance ("Borç Bakiye"); otherwise the amount shown is the difference's opposite as a
// credit balance ("Alacak Bakiye"), so an even account reads "Alacak Bakiye" 0,00.
struct CariBakiye {
    qint64 tutar = 0;   // kuruş, as shown
    QString baslik;
};
CariBakiye bakiyeHesapla(qint64 borcToplami, qint64 alacakToplami);

// The start-up warning of cheques and notes due today, for the kind of the first document.
QString cekSenetUyariMetni(const QString &evrakTipi);

// The e-document viewer's page of an electronic invoice: "home/index" under the viewer's
// address with MusteriId, uuid and Tip. Invalid when the viewer's address is not http(s).
QUrl eBelgeAdresi(const QString &gorunturuAdresi, const QString &musteriId, const QString &uuid, const QString &tip);

// What a double click on a statement row does.
struct HareketSatiri {
    QString ebelge;        // EBELGE: "Getir" when the movement has an e-document
    QString kargo;         // KARGO: "Getir" when it can be tracked
    QString uuid;          // UUID
    QString tip;           // TIP
    QString kargoAdresi;   // KARGOHTML
    QString hareketTuru;   // HAREKET_TURU
    QString belgeNo;       // BELGE_NO
    QDate tarih;           // TARIH
};
enum class HareketKolonu { EBelge, Kargo, Diger };
struct HareketEylemi {
    enum Tur { Yok, WebSayfasi, Fatura } tur = Yok;
    QUrl adres;            // WebSayfasi
    QString faturaNo;      // Fatura
    QDate tarih;
};
// "E-Belge" with "Getir": the viewer's page of the row's e-document; "Kargo Nerede" with
// "Getir": the row's tracking address; any other column on an invoice movement ("B", "C"):
// the invoice detail. Everything else does nothing.
HareketEylemi hareketEylemi(HareketKolonu kolon, const HareketSatiri &satir, const QString &eBelgeGorunturu,
                            const QString &musteriId);

