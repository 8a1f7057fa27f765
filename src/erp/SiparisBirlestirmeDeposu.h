#pragma once

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <optional>

// One open ERP order line as the merging lists show it. Quantities and prices that go onto a
// delivery note are kept as exact decimal text.
struct BirlestirmeSatiri {
    QDate tarih;                 // STHAR_TARIH
    QString fisNo;               // FISNO
    int kn = 0;                  // STRA_SIPKONT
    QDate teslimTarihi;          // STHAR_TESTAR
    QString stokKodu, stokAdi;
    QString miktar;              // STHAR_GCMIK
    QString teslimMiktar;        // TESLIMMIK
    QString kalanMiktar;         // KALANMIK
    QString bakiye;              // BAKIYE
    QString kesilecekMiktar;     // KESILECEKMIK: what can be delivered now
    QString brutFiyat;           // STHAR_BF
    QString netFiyat;            // STHAR_NF
    QString iskontolar[6];       // STHAR_SATISK1, STHAR_SATISK2, STRA_SATISK3 … STRA_SATISK6
    int depoKodu = 0;
    int sira = 0;                // INCKEYNO
    QString tesCariKodu;         // STHAR_CARIKOD
    QString kosulKodu;
    QString aciklama;            // the order header's ACIKLAMA (the program's order number)
    QString ekAlan1;             // EKALAN1
    QDate vadeTarihi;
    int vadeGun = 0;             // STHAR_ODEGUN
    QString netTutar;            // NETTUTAR
    QString fatirsNo, cariKodu;  // the header's FATIRS_NO and CARI_KODU
    std::optional<int> kararNo;  // INC_KEY_NO of the decision (lists by decisions)
};

// What the merging window keeps of the customer card.
struct BirlestirmeCarisi {
    bool isKosul = false;        // the card has a condition code
    QString cariKodu;
    QString plasiyerKodu;
};

// The statements of the order merging: the branches, the checks of the order number and the
// customer, the three lists of open order lines (by order and by customer on the ERP
// connection, by "SEVK" decisions on the company connection), the order's extra header
// fields, and the company-database writes of a delivery note (the waiting web-order entry
// removed, the decision closed). Every failure throws db::DbError.
class SiparisBirlestirmeDeposu {
public:
    // "Şube Kodu": the branches of TB_SUBELER with several branches, else the company's one.
    static QStringList subeler(const QSqlDatabase &sirket, bool cokluSube);
    // The customer of the first customer order whose number matches (LIKE, as typed).
    static std::optional<QString> siparisCarisi(const QSqlDatabase &sirket, const QString &belgeNo);
    static std::optional<BirlestirmeCarisi> cari(const QSqlDatabase &sirket, const QString &cariKodu);

    static QList<BirlestirmeSatiri> siparisListesi(const QSqlDatabase &erp, const QString &sube, const QString &fisNo);
    static QList<BirlestirmeSatiri> cariListesi(const QSqlDatabase &erp, const QString &sube, const QString &cariKodu);
    static QList<BirlestirmeSatiri> kararListesi(const QSqlDatabase &sirket, const QString &sube, const QString &cariKodu);
    // ACIK1 … ACIK14 of the order's extra fields; nothing when the order has none.
    static std::optional<QStringList> ekAlanlar(const QSqlDatabase &db, const QString &fatirsNo, const QString &cariKodu);

    // The control sheet of a delivery note, on the ERP connection: its header with the
    // customer's card and the note's extra fields (nothing when there is no such note), its
    // open lines with the product's brand, shelf and balance, the order numbers it delivers
    // and the date of an order.
    static std::optional<QSqlRecord> kontrolFisiBasligi(const QSqlDatabase &erp, const QString &irsaliyeNo,
                                                       const QString &cariKodu);
    static QList<QSqlRecord> kontrolFisiSatirlari(const QSqlDatabase &erp, const QString &irsaliyeNo,
                                                 const QString &cariKodu);
    static QStringList irsaliyeSiparisleri(const QSqlDatabase &erp, const QString &irsaliyeNo, const QString &cariKodu);
    static std::optional<QDateTime> siparisTarihi(const QSqlDatabase &erp, const QString &entegreNo);

    // Removes the product's waiting web-order entry of a program order. `siparisNo` is the
    // order header's ACIKLAMA; nothing happens when it is no whole number, and every failure
    // is ignored (inside a transaction it runs under a savepoint).
    static void bekleyenGirisiSil(const QSqlDatabase &sirket, const QString &siparisNo, const QString &stokKodu);
    // Closes a balance decision (who and when come from the session).
    static void kararKapat(const QSqlDatabase &sirket, int kararNo, const QString &kapatan);
};
