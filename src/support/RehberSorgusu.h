#pragma once

#include "common/grid/SatirModeli.h"
#include "support/RehberTurleri.h"

#include <QMap>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// A restriction of a lookup: the rows whose column `alan` holds one of `degerler`. An empty
// value never matches, so a restriction on an empty group code lists nothing. The values
// are bound, never written into the statement.
struct RehberKisiti {
    QString alan;
    QStringList degerler;
    bool gecerli = true;   // false: the restriction could not be read and lets nothing through

    static RehberKisiti esit(const QString &alan, const QString &deger);
    // Reads a restriction text of the form "AND <column> IN ('a','b')" or "AND <column> = 'a'"
    // (the representative's restriction as the login answers it). Any other text gives a
    // restriction that lets nothing through.
    static RehberKisiti metindenOku(const QString &metin);
};

// The restriction texts of a list, read one by one in list order.
QList<RehberKisiti> rehberKisitlari(const QStringList &metinler);

// Text made literal for LIKE with the escape character "\".
QString likeKacis(const QString &metin);
// The bound search pattern of a typed text: the Turkish letters converted as for the
// database, the wildcards made literal, then "%" around it.
QString likeKalibi(const QString &metin);

// A statement with its bound values.
struct RehberSorgusu {
    QString sql;
    QList<grid::SatirModeli::Baglama> baglar;
};

// The lookup statement of a kind: its fields from its source, one folded LIKE per filled
// search field (keyed by field name), the restrictions in list order, then the sort.
RehberSorgusu rehberSorgusuKur(RehberTuru tur, const QMap<QString, QString> &aramalar,
                               const QList<RehberKisiti> &kisitlar);

// The restriction lines alone (" and <column> in (:Kn_m, ...)"), with their bindings added
// to `baglar`. Placeholders are numbered from `ilkNo`.
QString kisitSatirlari(const QList<RehberKisiti> &kisitlar, QList<grid::SatirModeli::Baglama> &baglar, int ilkNo = 0);

// The row of a kind whose returned column equals `kod`, within the restrictions; empty when
// the source has no such row for this user. Throws db::DbError.
QVariantMap rehberSatiri(const QSqlDatabase &db, RehberTuru tur, const QString &kod,
                         const QList<RehberKisiti> &kisitlar);
