/*
 * Builds the parameterised statements for visits (TB_ZIYARET) and collections (TB_TAHSILATLISTESI)
 * and runs them through db::SqlSorgu: bagla binds by name, ac reads a row set and calistir
 * executes a write. The two list statements are not run here. They are returned as text together
 * with their bindings, so a grid's SatirModeli can open them itself. Two helpers shape the bound
 * values: times go as fixed wall-clock text, and texts never bind as NULL.
 */
#include "finance/TahsilatDeposu.h"

#include "common/db/SqlSorgu.h"

namespace {

// Times go as the wall-clock text they are, so they do not move with the client's time zone.
QVariant zamanDegeri(const QDateTime &t)
{
    // An invalid time, such as a visit with no departure, binds as a null value of string type, so
    // the column gets NULL rather than an empty or zero time.
    return t.isValid() ? QVariant(t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))
                       : QVariant(QMetaType(QMetaType::QString));
}

// A text that is never NULL (a null QString is bound as NULL).
QString bosDegil(const QString &s)
{
    // Notes left empty go as an empty string, so the notes column holds '' and never NULL.
    return s.isNull() ? QStringLiteral("") : s;
}

} // namespace

// The fields are read from the row the query stands on after ac, so the caller gets one visit, or
// nullopt when no row matches the customer and day.
std::optional<ZiyaretKaydi> TahsilatDeposu::ziyaretOku(const QSqlDatabase &db, const QString &cariKodu,
                                                      const QDate &tarih)
{
    db::SqlSorgu q(db, QStringLiteral("SELECT * FROM TB_ZIYARET where cari_kod=:cari_kod and tarih=:tarih"));
    q.bagla(QStringLiteral("cari_kod"), cariKodu).bagla(QStringLiteral("tarih"), tarih);
    q.ac();
    if (q.bos())
        return std::nullopt;
    ZiyaretKaydi z;
    z.cariKodu = q.metin(QStringLiteral("cari_kod"));
    z.tarih = q.deger(QStringLiteral("tarih")).toDate();
    z.giris = q.deger(QStringLiteral("giristarih")).toDateTime();
    z.cikis = q.deger(QStringLiteral("cikistarih")).toDateTime();
    z.notlar = q.metin(QStringLiteral("notlar"));
    return z;
}

// yeni picks INSERT or UPDATE. The update keys on customer code and day and changes only the
// departure time and the notes, so the arrival time and kaydeden stay as the insert wrote them.
void TahsilatDeposu::ziyaretYaz(const QSqlDatabase &db, const ZiyaretKaydi &z, bool yeni, const QString &kaydeden)
{
    if (yeni) {
        db::SqlSorgu q(db, QStringLiteral("INSERT INTO TB_ZIYARET(cari_kod,tarih,giristarih,cikistarih,notlar,kaydeden) "
                                          "VALUES(:cari_kod,:tarih,:giristarih,:cikistarih,:notlar,:kaydeden)"));
        q.bagla(QStringLiteral("cari_kod"), z.cariKodu)
            .bagla(QStringLiteral("tarih"), z.tarih)
            .bagla(QStringLiteral("giristarih"), zamanDegeri(z.giris))
            .bagla(QStringLiteral("cikistarih"), zamanDegeri(z.cikis))
            .bagla(QStringLiteral("notlar"), bosDegil(z.notlar))
            .bagla(QStringLiteral("kaydeden"), kaydeden);
        q.calistir();
        return;
    }
    db::SqlSorgu q(db, QStringLiteral("UPDATE TB_ZIYARET SET cikistarih=:cikistarih, notlar=:notlar "
                                      "where cari_kod=:cari_kod and tarih=:tarih"));
    q.bagla(QStringLiteral("cikistarih"), zamanDegeri(z.cikis))
        .bagla(QStringLiteral("notlar"), bosDegil(z.notlar))
        .bagla(QStringLiteral("cari_kod"), z.cariKodu)
        .bagla(QStringLiteral("tarih"), z.tarih);
    q.calistir();
}

const QString &TahsilatDeposu::tahsilatlarSql()
{
    // A function-local static, so the returned reference stays valid and the grid gets the same
    // text each time. Rows come in TL_INCKEYNO order.
    static const QString sql = QStringLiteral(
        "SELECT * FROM TB_TAHSILATLISTESI WHERE TL_CARIKOD=:CARIKOD AND TL_TARIH=:TARIH ORDER BY TL_INCKEYNO");
    return sql;
}

QList<grid::SatirModeli::Baglama> TahsilatDeposu::tahsilatBaglari(const QString &cariKodu, const QDate &tarih)
{
    // The names match the :CARIKOD and :TARIH placeholders of tahsilatlarSql, without the colon.
    return {{QStringLiteral("CARIKOD"), cariKodu}, {QStringLiteral("TARIH"), tarih}};
}

void TahsilatDeposu::tahsilatEkle(const QSqlDatabase &db, const TahsilatKaydi &t)
{
    db::SqlSorgu q(db, QStringLiteral("INSERT INTO TB_TAHSILATLISTESI(TL_CARIKOD,TL_TARIH,TL_TAHSILATSEKLI,TL_VADE,"
                                      "TL_MIKTAR,TL_NOT,TL_KAYDEDEN)\n\n"
                                      "VALUES(:CARIKOD,:TARIH,:TAHSILATSEKLI,:VADE,:MIKTAR,:NOT,:KAYDEDEN)"));
    q.bagla(QStringLiteral("CARIKOD"), t.cariKodu)
        .bagla(QStringLiteral("TARIH"), t.tarih)
        .bagla(QStringLiteral("TAHSILATSEKLI"), t.sekil)
        .bagla(QStringLiteral("VADE"), t.vade)
        .bagla(QStringLiteral("MIKTAR"), grid::ondalikMetni(t.miktarKurus, 2))
        .bagla(QStringLiteral("NOT"), bosDegil(t.notu))
        .bagla(QStringLiteral("KAYDEDEN"), t.kaydeden);
    q.calistir();
}

bool TahsilatDeposu::tahsilatSil(const QSqlDatabase &db, int anahtar)
{
    // No owner check happens here. Whether the row may go is left to the database, and the answer
    // shows only in the affected row count.
    db::SqlSorgu q(db, QStringLiteral("delete from tb_tahsilatlistesi where tl_inckeyno=:inckeyno"));
    q.bagla(QStringLiteral("inckeyno"), anahtar);
    q.calistir();
    // Zero affected rows answers false instead of throwing. This happens for a missing key or for
    // a row the database did not delete.
    return q.etkilenenSatir() > 0;
}

const QString &TahsilatDeposu::ziyaretListesiSql()
{
    static const QString sql = QStringLiteral("EXEC ap_ZiyaretListesi :PLSKODU,:BAS,:BIT");
    return sql;
}

QList<grid::SatirModeli::Baglama> TahsilatDeposu::ziyaretListesiBaglari(const QString &plasiyerKodu, const QDate &bas,
                                                                       const QDate &bit)
{
    // An empty representative code binds as a typed NULL, so the procedure receives NULL and not
    // an empty text.
    return {{QStringLiteral("PLSKODU"),
             plasiyerKodu.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(plasiyerKodu)},
            {QStringLiteral("BAS"), bas},
            {QStringLiteral("BIT"), bit}};
}
