#pragma once

#include "common/grid/SatirModeli.h"

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QSqlDatabase>
#include <QString>
#include <optional>

// The header of one order as the order window shows it. Amounts and rates are kept as the
// database's exact decimal text.
struct SiparisBasligi {
    bool isKosul = false;
    int siparisNo = 0;
    QString cariKodu, cariIsim, kayitCariKodu;
    QDateTime tarih;
    QString plasiyermi, plasiyerKodu, kartPlasiyerKodu;
    QString muhasebeOnay, kosulKodu, siparisNot;
    bool isNakliye = false;
    QString nakliyeTutar;
    int subeKodu = 0, depoKodu = 0;
    QString adres1, il, ilce;
    QString brutToplam, iskonto, satirIskonto, araToplam, kdv, genelToplam;
    QString sevkTipi, sevkFirma;
    QString onaylanmis, kilitli;
};

// What "Güncelle" writes into a line. Rates and quantity as exact decimal text; the gross
// price only when it was changed (and may be).
struct SatirGuncellemesi {
    int inckeyno = 0;
    QString miktar;
    QString iskontolar[6];
    std::optional<QString> brutFiyat;
};

// The customer's ERP account movements summed for the order window's "Finans".
struct CariBakiyesi {
    double borc = 0;
    double alacak = 0;
};

// The statements of the order window. Every change goes through a function of the database
// that checks the caller is staff, refuses an order that no longer waits or is locked, and
// sums the header from the lines in the same transaction. Every failure throws db::DbError.
class SiparisDetayDeposu {
public:
    explicit SiparisDetayDeposu(const QSqlDatabase &db) : m_db(db) {}

    std::optional<SiparisBasligi> baslik(int siparisNo) const;
    // "EXEC ap_SiparisDetayKalem :siparis_no" as the lines grid opens it.
    static QString satirSql();
    static QList<grid::SatirModeli::Baglama> satirBaglamalari(int siparisNo);
    // "EXEC ap_GetPlasiyer": (code, description).
    QList<QPair<QString, QString>> plasiyerler() const;
    CariBakiyesi cariBakiyesi(const QString &cariKodu) const;
    // The net total and the total at purchase prices.
    QPair<double, double> puanToplamlari(int siparisNo) const;

    // Each answers whether the change was made (false: the line was gone, or the order was
    // approved already).
    bool satirSil(int inckeyno) const;
    bool satirGuncelle(const SatirGuncellemesi &g) const;
    bool muhasebeOnay(int siparisNo) const;
    bool siparisSil(int siparisNo) const;

private:
    QSqlDatabase m_db;
};
