#pragma once

#include "common/grid/SatirModeli.h"

#include <QDate>
#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <optional>

// A representative's visit to a customer on one day (TB_ZIYARET).
struct ZiyaretKaydi {
    QString cariKodu;
    QDate tarih;
    QDateTime giris;
    QDateTime cikis;
    QString notlar;
};

// A collection to record (TB_TAHSILATLISTESI). The amount is exact: kuruş.
struct TahsilatKaydi {
    QString cariKodu;
    QDate tarih;
    QString sekil;
    QDate vade;
    qint64 miktarKurus = 0;
    QString notu;
    QString kaydeden;
};

// Statements of the visits and collections. The database lets only representatives and staff
// reach them, for the customers they may serve, and records under the caller's own code.
class TahsilatDeposu {
public:
    // The visit of a customer on a day, if there is one. Throws db::DbError.
    static std::optional<ZiyaretKaydi> ziyaretOku(const QSqlDatabase &db, const QString &cariKodu, const QDate &tarih);
    // Writes a new visit (yeni) or the departure and notes of an existing one. Throws db::DbError.
    static void ziyaretYaz(const QSqlDatabase &db, const ZiyaretKaydi &ziyaret, bool yeni, const QString &kaydeden);

    // A customer's collections of a day, for the window's grid.
    static const QString &tahsilatlarSql();
    static QList<grid::SatirModeli::Baglama> tahsilatBaglari(const QString &cariKodu, const QDate &tarih);
    // Records a collection. Throws db::DbError.
    static void tahsilatEkle(const QSqlDatabase &db, const TahsilatKaydi &t);
    // Deletes a collection by its key; false when no row went (not there, or not the caller's
    // to delete). Throws db::DbError.
    static bool tahsilatSil(const QSqlDatabase &db, int anahtar);

    // The collection list of the representative page (ap_ZiyaretListesi): the representative
    // code, or NULL when it is empty.
    static const QString &ziyaretListesiSql();
    static QList<grid::SatirModeli::Baglama> ziyaretListesiBaglari(const QString &plasiyerKodu, const QDate &bas,
                                                                   const QDate &bit);
};
