#pragma once

#include "common/grid/SatirModeli.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

// The aging of one customer as the printed report reads it: the rows (open debts, oldest
// first) and the values the database repeats on every row, read from the last one.
struct YaslandirmaSonucu {
    QStringList alanlar;
    QList<QVariantList> satirlar;

    int gecikmeGun = 0;         // GECIKMEGUN
    QDate odemeVade;            // ODEMEVADE; invalid when the database gave none
    QString cariIsim;
    QString cariAdres;
    QString cariIl;
    QString cariIlce;
    QString cariTel;
    QString kosulKodu;          // CARIKOSULKOD
    QVariant borcToplami;       // TOPLAM of the last row (exact decimal text)

    bool bos() const { return satirlar.isEmpty(); }
    QVariant deger(int satir, const QString &alan) const;
};

// The header of the on-screen aging (the values of ap_GetYaslandirmaRNK beside its rows).
struct YaslandirmaBasligi {
    int gecikmeGun = 0;
    QDate odemeVade;
    QString cariIsim, cariAdres, cariIl, cariIlce, cariTel, kosulKodu;
    QString kull2s, kull3s, kull4s, kull6s, kull8s;
    QVariant kull8n;

    // From the first row of the on-screen aging's result.
    static YaslandirmaBasligi oku(const grid::SatirModeli &satirlar);
};

// Statements of aging and the overdue-debt control. Every figure comes from the company
// database; the client only sends the customer or representative code (and a day).
class YaslandirmaDeposu {
public:
    // The printed aging (ap_GetYaslandirma), of today or as it stood at the end of `tarih`.
    // Throws db::DbError.
    static YaslandirmaSonucu yaslandirma(const QSqlDatabase &db, const QString &cariKodu,
                                         const QDate &tarih = QDate());

    // The on-screen aging, for the grid's rows (ap_GetYaslandirmaRNK).
    static const QString &rnkSql();
    static QList<grid::SatirModeli::Baglama> rnkBaglari(const QString &cariKodu);

    // The regional aging list (ap_BolgeYaslandirmaListesi): the representative code, or NULL
    // when it is empty; with a valid `tarih` the list as it stood at the end of that day.
    static QString bolgeSql(const QDate &tarih = QDate());
    static QList<grid::SatirModeli::Baglama> bolgeBaglari(const QString &plasiyerKodu, const QDate &tarih = QDate());

    // The overdue amount of ap_VadeKontrolSistemi (column S1 of the first row; 0 when the
    // database gives none). Throws db::DbError.
    static double vadeKontrol(const QSqlDatabase &db, const QString &cariKodu, int gecmisGun);

    // Statement time-out of the aging calls.
    static constexpr int zamanAsimiMs = 90000;
};
