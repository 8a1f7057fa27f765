#pragma once

#include <QString>
#include <QUrl>
#include <QVariant>

// The arithmetic and the decisions of the invoice detail, without a window.

// The direction and the document type of the line procedure for a document kind (FTIRSIP):
// "1" sales invoice C/F, "2" purchase or return invoice G/F, "3" sales delivery note C/I,
// "4" purchase delivery note G/I; any other kind gives empty codes.
struct FaturaYonu {
    QString gcKod;
    QString bgTip;
};
FaturaYonu faturaYonu(const QString &ftirsip);

// The first discount as the lists show it: the ERP keeps it divided by 100 000 (STHAR_SATISK),
// so the rate is the stored value × 100 000, computed exactly on the decimal text. Empty for
// a null value.
QString birinciIskonto(const QVariant &satisk);

// "Ara Toplam": the grand total less the VAT, in kuruş.
qint64 araToplam(const QVariant &genelToplam, const QVariant &kdv);

// The total in words for the printed copy: "YALNIZ : " and the amount in words in lira and
// kuruş.
QString yaziIle(const QVariant &genelToplam);

// The shipment-tracking number of a document: its number's last six characters (all of it
// when shorter).
QString kargoTakipNo(const QString &belgeNo);

// The carrier's tracking page: txtSiparisNo = the tracking number, musterino = the
// distributor's customer number at the carrier. Invalid when the address is not http(s).
QUrl kargoTakipAdresi(const QString &takipAdresi, const QString &takipNo, const QString &musteriNo);
