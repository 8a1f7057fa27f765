#pragma once

#include "support/RehberSorgusu.h"

#include <QSqlDatabase>
#include <QString>

// Which customers the quick customer panel lists.
enum class KartModu { Tumu, Sepet, Online, Arama };

// The statements of choosing a customer and moving basket lines to another customer. Values
// are always bound; each throws db::DbError.
class CariDeposu {
public:
    // The card statement of a mode: restrictions in list order, then ORDER BY CARI_KOD.
    // `gecikme` adds the debt overdue by more than `vadeGun` days (GECIKME).
    static RehberSorgusu kartSorgusu(KartModu mod, const QString &aranan, bool gecikme, int vadeGun,
                                     const QList<RehberKisiti> &kisitlar);
    // The representative's register code behind a login code (basket lines carry it).
    static QString plasiyerKanonik(const QSqlDatabase &db, const QString &girisKodu);
    // ap_SepetCariDegisim: moves the scope's basket lines to another customer; answers the
    // number of lines moved.
    static int sepetCariDegistir(const QSqlDatabase &db, const QString &eski, const QString &yeni,
                                 const QString &kullaniciKodu, bool tumSepet);
};
