#pragma once

#include "catalog/AramaIslemi.h"
#include "common/db/SqlSorgu.h"

#include <QList>
#include <QPair>
#include <QSqlDatabase>
#include <QStringList>

// The statements of the product search: the filter lists, the company's search variant, the
// search procedure and the search log. Values are always bound; each throws db::DbError.
class AramaDeposu {
public:
    // (code, caption) of a category list.
    using Kategoriler = QList<QPair<QString, QString>>;

    static QStringList tedarikciler(const QSqlDatabase &db);
    static QStringList aracMarkalari(const QSqlDatabase &db);
    static QStringList aracModelleri(const QSqlDatabase &db, const QString &aracMarka);
    static Kategoriler anaKategoriler(const QSqlDatabase &db);
    // The sub-categories below a main category code.
    static Kategoriler altKategoriler(const QSqlDatabase &db, const QString &anaKod);
    static Kategoriler altKategoriler2(const QSqlDatabase &db);
    // How the company reads the category parameters.
    static AramaVaryanti varyant(const QSqlDatabase &db);

    // "EXEC <procedure> :METIN,…,:ISPLASIYER" ("ap_Liste" or "ap_ListeNew").
    static QString listeSql(const QString &prosedurAdi);
    // The search statement with its values bound, not yet run.
    static db::SqlSorgu listeSorgusu(const QSqlDatabase &db, const QString &prosedurAdi, const AramaParametreleri &p);

    static inline const QString logSql = QStringLiteral(
        "INSERT INTO TB_ARAMA(KULLID,TERMINALNO,KISIT1,SONUC,AKTIFSURE,LOGINID)\n\n"
        "VALUES(:KULLID,:TERMINALNO,:KISIT1,:SONUC,:AKTIFSURE,:LOGINID)");
    // Writes one row of the search log.
    static void logYaz(const QSqlDatabase &db, const AramaLogKaydi &kayit);
};
