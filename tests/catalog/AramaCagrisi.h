/*
 * Builds product-search statements for the tests and reads their results. An Arama value is filled
 * through chained setters, then aramaSorgusu copies it field by field into AramaParametreleri and
 * hands it to AramaDeposu::listeSorgusu together with a procedure name, which defaults to
 * ap_Liste. aramaSatirlari opens that statement and turns each row into a map keyed by lower-case
 * column name. aramaKodlari reduces those maps to their stok_kodu values in result order, and sayi
 * formats numbers so they can be compared as text.
 */
#pragma once

// The product search called through the program's own statement (AramaDeposu), rows read by
// column name.
#include "catalog/AramaDeposu.h"
#include "common/db/SqlSorgu.h"

#include <QMetaType>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QVector>

// Each setter stores one criterion and returns the same object, so a search reads as a single
// chain such as Arama().m(...).tedarikci(...); fields that are never set stay as empty strings or
// false.
struct Arama {
    QString metin, marka, cariKod, anaGrup, altGrup1, altGrup2, aracMarka, aracModel, muadil,
        tamamlayici, stokDurum;
    bool kmp = false, yeni = false, isPlasiyer = false;

    Arama &m(const QString &v) { metin = v; return *this; }
    Arama &tedarikci(const QString &v) { marka = v; return *this; }
    Arama &cari(const QString &v) { cariKod = v; return *this; }
    Arama &ana(const QString &v) { anaGrup = v; return *this; }
    Arama &alt1(const QString &v) { altGrup1 = v; return *this; }
    Arama &alt2(const QString &v) { altGrup2 = v; return *this; }
    Arama &arac(const QString &markaAdi, const QString &model = QString())
    {
        aracMarka = markaAdi;
        aracModel = model;
        return *this;
    }
    Arama &esdeger(const QString &v) { muadil = v; return *this; }
    Arama &tamamlayan(const QString &v) { tamamlayici = v; return *this; }
    Arama &durum(const QString &v) { stokDurum = v; return *this; }
    Arama &kampanyali() { kmp = true; return *this; }
    Arama &yeniUrun() { yeni = true; return *this; }
    Arama &plasiyerGorunumu() { isPlasiyer = true; return *this; }
};
// Registering the type lets an Arama travel inside a QVariant, for example as a column of QTest
// data.
Q_DECLARE_METATYPE(Arama)

inline db::SqlSorgu aramaSorgusu(const QSqlDatabase &conn, const Arama &a,
                                 const QString &prosedur = QStringLiteral("ap_Liste"))
{
    // Every field is copied one to one, so a field added to Arama must also be copied here or it
    // will never reach the statement.
    AramaParametreleri p;
    p.metin = a.metin;
    p.marka = a.marka;
    p.cariKod = a.cariKod;
    p.anaGrup = a.anaGrup;
    p.altGrup1 = a.altGrup1;
    p.altGrup2 = a.altGrup2;
    p.aracMarka = a.aracMarka;
    p.aracModel = a.aracModel;
    p.muadil = a.muadil;
    p.tamamlayici = a.tamamlayici;
    p.stokDurum = a.stokDurum;
    p.kmp = a.kmp;
    p.yeni = a.yeni;
    p.isPlasiyer = a.isPlasiyer;
    return AramaDeposu::listeSorgusu(conn, prosedur, p);
}

// Every row of the result as column name (lower case) → value.
inline QVector<QVariantMap> aramaSatirlari(const QSqlDatabase &conn, const Arama &a,
                                           const QString &prosedur = QStringLiteral("ap_Liste"))
{
    db::SqlSorgu q = aramaSorgusu(conn, a, prosedur);
    q.ac();
    QVector<QVariantMap> satirlar;
    // When the opened statement reports an empty result, an empty vector is returned before any
    // row is read.
    if (q.bos())
        return satirlar;
    while (q.sonraki()) {
        QVariantMap satir;
        const QSqlRecord r = q.kayit();
        for (int i = 0; i < r.count(); ++i)
            satir.insert(r.fieldName(i).toLower(), q.deger(i));
        satirlar.append(satir);
    }
    return satirlar;
}

// The stock codes found, in the order of the result.
inline QStringList aramaKodlari(const QSqlDatabase &conn, const Arama &a)
{
    QStringList kodlar;
    for (const QVariantMap &satir : aramaSatirlari(conn, a))
        kodlar << satir.value(QStringLiteral("stok_kodu")).toString();
    return kodlar;
}

// Numbers as the database writes them, without trailing zeros ("688.2750" → "688.275").
inline QString sayi(const QVariant &v)
{
    if (v.isNull())
        return QStringLiteral("NULL");
    QString s = v.toString();
    // Only text with a decimal point is trimmed, so "100" stays "100"; "688.2750" loses one zero
    // and becomes "688.275", while "12.000" loses every zero and then the point, ending as "12".
    if (s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        if (s.endsWith(QLatin1Char('.')))
            s.chop(1);
    }
    return s;
}
