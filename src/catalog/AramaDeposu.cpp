/*
 * Runs the product search's statements through db::SqlSorgu. Two helpers read a procedure's rows
 * into a list of one column or of (code, caption) pairs, and each list method only names its
 * procedure and at most one bound parameter. The search statement is built by listeSql, bound from
 * AramaParametreleri and returned unrun, while logYaz inserts one TB_ARAMA row.
 */
#include "catalog/AramaDeposu.h"

namespace {

// Takes the named column of each row, or column 0 when kolon is empty, and binds a parameter only
// when ad is given; an empty result gives an empty list.
QStringList ilkKolon(const QSqlDatabase &db, const QString &exec, const QString &kolon = QString(),
                     const QString &ad = QString(), const QVariant &deger = QVariant())
{
    db::SqlSorgu q = db::SqlSorgu::prosedur(db, exec);
    if (!ad.isEmpty())
        q.bagla(ad, deger);
    q.ac();
    QStringList l;
    if (q.bos())
        return l;
    while (q.sonraki())
        l << (kolon.isEmpty() ? q.deger(0).toString() : q.metin(kolon));
    return l;
}

// Column 0 of each row becomes the code and column 1 the caption, in the procedure's row order.
AramaDeposu::Kategoriler ikiKolon(const QSqlDatabase &db, const QString &exec, const QString &ad = QString(),
                                  const QVariant &deger = QVariant())
{
    db::SqlSorgu q = db::SqlSorgu::prosedur(db, exec);
    if (!ad.isEmpty())
        q.bagla(ad, deger);
    q.ac();
    AramaDeposu::Kategoriler l;
    if (q.bos())
        return l;
    while (q.sonraki())
        l.append({q.deger(0).toString(), q.deger(1).toString()});
    return l;
}

} // namespace

QStringList AramaDeposu::tedarikciler(const QSqlDatabase &db)
{
    return ilkKolon(db, QStringLiteral("EXEC ap_Marka"), QStringLiteral("MARKA"));
}

QStringList AramaDeposu::aracMarkalari(const QSqlDatabase &db)
{
    return ilkKolon(db, QStringLiteral("EXEC ap_AracMarka"));
}

QStringList AramaDeposu::aracModelleri(const QSqlDatabase &db, const QString &aracMarka)
{
    return ilkKolon(db, QStringLiteral("EXEC ap_AracModel :MARKA"), QString(), QStringLiteral("MARKA"), aracMarka);
}

AramaDeposu::Kategoriler AramaDeposu::anaKategoriler(const QSqlDatabase &db)
{
    return ikiKolon(db, QStringLiteral("EXEC ap_AnaKategori"));
}

AramaDeposu::Kategoriler AramaDeposu::altKategoriler(const QSqlDatabase &db, const QString &anaKod)
{
    // The main code is bound with '%' appended; for example, "01" is bound as "01%".
    return ikiKolon(db, QStringLiteral("EXEC ap_AltKategori :KOD"), QStringLiteral("KOD"), anaKod + QLatin1Char('%'));
}

AramaDeposu::Kategoriler AramaDeposu::altKategoriler2(const QSqlDatabase &db)
{
    return ikiKolon(db, QStringLiteral("EXEC ap_AltKategori2"));
}

AramaVaryanti AramaDeposu::varyant(const QSqlDatabase &db)
{
    db::SqlSorgu q(db, QStringLiteral("select arama_varyanti from ap_AyarlarGetir()"));
    q.ac();
    // The arama_varyanti text of the settings row is turned into the variant by aramaVaryantiCoz.
    return aramaVaryantiCoz(q.metin(QStringLiteral("arama_varyanti")));
}

QString AramaDeposu::listeSql(const QString &prosedurAdi)
{
    // The fourteen placeholders are in a fixed order; listeSorgusu binds them by name, so every
    // name in AramaParametreleri::baglamalar() has to be one of these.
    return QStringLiteral("EXEC ") + prosedurAdi
           + QStringLiteral(" :METIN,:MARKA,:CARIKOD,:ANAGRUP,:ALTGRUP1,:ALTGRUP2,:ARACMARKA,:ARACMODEL,:MUADIL,"
                            ":TAMAMLAYICI,:STOKDURUM,:KMP,:YENI,:ISPLASIYER");
}

db::SqlSorgu AramaDeposu::listeSorgusu(const QSqlDatabase &db, const QString &prosedurAdi, const AramaParametreleri &p)
{
    db::SqlSorgu q = db::SqlSorgu::prosedur(db, listeSql(prosedurAdi));
    // Each binding is copied by its name; the statement is only prepared here, and the caller runs
    // it.
    for (const grid::SatirModeli::Baglama &b : p.baglamalar())
        q.bagla(b.ad, b.deger);
    return q;
}

void AramaDeposu::logYaz(const QSqlDatabase &db, const AramaLogKaydi &kayit)
{
    db::SqlSorgu q(db, logSql);
    q.bagla(QStringLiteral("KULLID"), kayit.kullId);
    q.bagla(QStringLiteral("TERMINALNO"), kayit.terminalNo);
    q.bagla(QStringLiteral("KISIT1"), kayit.kisit);
    q.bagla(QStringLiteral("SONUC"), kayit.sonuc);
    q.bagla(QStringLiteral("AKTIFSURE"), kayit.aktifSure);
    q.bagla(QStringLiteral("LOGINID"), kayit.loginId);
    // The insert is run without reading a result; a failure surfaces as db::DbError.
    q.calistir();
}
