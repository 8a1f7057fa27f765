/*
 * Runs the equivalent and complementary product statements on the connection it is given, binding
 * every value as a named parameter. Each function opens its own SqlSorgu, so calls share no state.
 * Read functions turn result rows into MuadilSatiri, Grup or Uye lists or into string lists. Write
 * functions answer the id that a database function or an insert ... returning gives back, or the
 * affected row count. Lists of stock codes reach the two array functions as one text-array literal
 * built by diziMetni and cast to text[] inside the statement.
 */
#include "catalog/MuadilDeposu.h"

#include "common/db/SqlSorgu.h"

#include <cmath>

using db::SqlSorgu;

namespace {

// Keeps a null column null, so a balance the customer may not see stays apart from a real zero; a
// value of 12.5 comes back as the double 12.5.
QVariant sayiVeyaBos(const SqlSorgu &q, const QString &kolon)
{
    const QVariant v = q.deger(kolon);
    return v.isNull() ? QVariant() : QVariant(v.toDouble());
}

QString diziMetni(const QStringList &kodlar)
{
    // A PostgreSQL text array literal; every element quoted, quotes and backslashes escaped.
    QStringList ogeler;
    // Each code is taken by value, so the replacements change a copy and not the caller's list.
    for (QString k : kodlar) {
        // Backslashes are doubled before quotes are escaped; in the other order the backslash
        // added before a quote would be doubled again. For the codes AB"1 and C\D the result is
        // {"AB\"1","C\\D"}, and an empty list gives {}.
        k.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
        k.replace(QLatin1Char('"'), QStringLiteral("\\\""));
        ogeler << QLatin1Char('"') + k + QLatin1Char('"');
    }
    return QLatin1Char('{') + ogeler.join(QLatin1Char(',')) + QLatin1Char('}');
}

} // namespace

QList<MuadilDeposu::MuadilSatiri> MuadilDeposu::muadilStok(const QSqlDatabase &db, const QString &cariKodu,
                                                          const QString &muadilId, bool plasiyer)
{
    SqlSorgu q = SqlSorgu::prosedur(db, QStringLiteral("EXEC ap_MuadilStok :CARIKOD,:MUADILID,:ISPLASIYER"));
    q.bagla(QStringLiteral("CARIKOD"), cariKodu);
    q.bagla(QStringLiteral("MUADILID"), muadilId);
    q.bagla(QStringLiteral("ISPLASIYER"), plasiyer);
    q.ac();
    QList<MuadilSatiri> l;
    // An empty result returns the empty list before any row is stepped through.
    if (q.bos())
        return l;
    while (q.sonraki()) {
        MuadilSatiri s;
        s.img = q.tamsayi(QStringLiteral("IMG"));
        s.stokKodu = q.metin(QStringLiteral("STOK_KODU"));
        s.stokAdi = q.metin(QStringLiteral("STOK_ADI"));
        s.marka = q.metin(QStringLiteral("MARKA"));
        s.ureticiKodu = q.metin(QStringLiteral("URETICI_KODU"));
        // The two unit denominators are stored as the minimum order and the box quantity.
        s.minSiparis = q.tamsayi(QStringLiteral("br1_payda"));
        s.koliAdet = q.tamsayi(QStringLiteral("br2_payda"));
        s.stokIcon = q.metin(QStringLiteral("STOKICON"));
        s.stokDurum = q.metin(QStringLiteral("STOK_DURUM"));
        s.stokDurum1 = q.metin(QStringLiteral("STOK_DURUM1"));
        s.stokDurum2 = q.metin(QStringLiteral("STOK_DURUM2"));
        // Only the balances keep null through sayiVeyaBos; the two cost values are read as plain
        // decimals.
        s.bakiye = sayiVeyaBos(q, QStringLiteral("STOK_BAKIYE"));
        s.bakiye1 = sayiVeyaBos(q, QStringLiteral("STOK_BAKIYE1"));
        s.bakiye2 = sayiVeyaBos(q, QStringLiteral("STOK_BAKIYE2"));
        s.netMaliyet = q.ondalik(QStringLiteral("NETMALIYET"));
        s.kdvNetMaliyet = q.ondalik(QStringLiteral("KDVNETMALIYET"));
        l << s;
    }
    return l;
}

QStringList MuadilDeposu::markalar(const QSqlDatabase &db)
{
    SqlSorgu q = SqlSorgu::prosedur(db, QStringLiteral("EXEC ap_Marka"));
    // Answers the MARKA column of every row the procedure returns.
    return q.metinler(QStringLiteral("MARKA"));
}

QList<grid::SatirModeli::Baglama> MuadilDeposu::hizliStokBaglamalari(const QString &metin, const QString &marka,
                                                                    const QString &muadilId)
{
    // Nothing runs here; the caller uses these bindings with hizliStokSql, whose placeholders have
    // the same names.
    return {{QStringLiteral("METIN"), metin}, {QStringLiteral("MARKA"), marka}, {QStringLiteral("MUADILID"), muadilId}};
}

int MuadilDeposu::muadilYap(const QSqlDatabase &db, const QStringList &stokKodlari)
{
    // The whole list is bound as one string, and the cast makes the database read that string as a
    // text array.
    SqlSorgu q(db, QStringLiteral("select ap_MuadilYap(cast(:KODLAR as text[])) as muid"));
    q.bagla(QStringLiteral("KODLAR"), diziMetni(stokKodlari));
    q.ac();
    return q.tamsayi(QStringLiteral("muid"));
}

int MuadilDeposu::muadilCikar(const QSqlDatabase &db, const QStringList &stokKodlari)
{
    SqlSorgu q(db, QStringLiteral("select ap_MuadilCikar(cast(:KODLAR as text[])) as adet"));
    q.bagla(QStringLiteral("KODLAR"), diziMetni(stokKodlari));
    q.ac();
    return q.tamsayi(QStringLiteral("adet"));
}

QList<MuadilDeposu::Grup> MuadilDeposu::urunGruplari(const QSqlDatabase &db, const QString &stokKodu)
{
    // The ordering is added here, so urunGruplariSql itself stays without an order by clause.
    SqlSorgu q(db, urunGruplariSql + QStringLiteral(" order by aciklama"));
    q.bagla(QStringLiteral("stok_kodu"), stokKodu);
    q.ac();
    QList<Grup> l;
    if (q.bos())
        return l;
    while (q.sonraki())
        l.append({q.tamsayi(QStringLiteral("tamamlayici_id")), q.metin(QStringLiteral("aciklama"))});
    return l;
}

QStringList MuadilDeposu::grupUyeleri(const QSqlDatabase &db, int grupId)
{
    SqlSorgu q(db, QStringLiteral("select stok_kodu from tb_tamamlayici_urundetay where tamamlayici_id=:id"
                                  " order by stok_kodu"));
    q.bagla(QStringLiteral("id"), grupId);
    return q.metinler(QStringLiteral("stok_kodu"));
}

QList<MuadilDeposu::Grup> MuadilDeposu::gruplar(const QSqlDatabase &db)
{
    SqlSorgu q(db, QStringLiteral("SELECT * FROM tb_tamamlayici_urun ORDER BY aciklama"));
    q.ac();
    QList<Grup> l;
    if (q.bos())
        return l;
    while (q.sonraki())
        l.append({q.tamsayi(QStringLiteral("tamamlayici_id")), q.metin(QStringLiteral("aciklama"))});
    return l;
}

int MuadilDeposu::grupEkle(const QSqlDatabase &db, const QString &aciklama)
{
    // The returning clause gives back the id of the new row, which is read from the single result
    // row.
    SqlSorgu q(db, QStringLiteral("insert into tb_tamamlayici_urun (aciklama) values (:aciklama) returning tamamlayici_id"));
    q.bagla(QStringLiteral("aciklama"), aciklama);
    q.ac();
    return q.tamsayi(QStringLiteral("tamamlayici_id"));
}

int MuadilDeposu::grupDegistir(const QSqlDatabase &db, int grupId, const QString &aciklama)
{
    SqlSorgu q(db, QStringLiteral("update tb_tamamlayici_urun set aciklama=:aciklama where tamamlayici_id=:id"));
    q.bagla(QStringLiteral("aciklama"), aciklama);
    q.bagla(QStringLiteral("id"), grupId);
    // calistir is used because the statement returns no rows; the count is 0 when no group has
    // this id.
    q.calistir();
    return q.etkilenenSatir();
}

int MuadilDeposu::grupSil(const QSqlDatabase &db, int grupId)
{
    // Only the group row is deleted by this statement; the rows in tb_tamamlayici_urundetay are
    // not touched here.
    SqlSorgu q(db, QStringLiteral("delete from tb_tamamlayici_urun where tamamlayici_id=:id"));
    q.bagla(QStringLiteral("id"), grupId);
    q.calistir();
    return q.etkilenenSatir();
}

QList<MuadilDeposu::Uye> MuadilDeposu::uyeler(const QSqlDatabase &db, int grupId)
{
    // The members (qryDetay) with the names of the names query (qryStokAdi), by code.
    SqlSorgu q(db, QStringLiteral("SELECT *  FROM tb_tamamlayici_urundetay where tamamlayici_id=:tamamlayici_id"
                                  " order by stok_kodu"));
    q.bagla(QStringLiteral("tamamlayici_id"), grupId);
    q.ac();
    QList<Uye> l;
    // The first query keeps every member in code order. The second query joins to tb_stoksabit, so
    // a code that has no product is absent there and keeps an empty name.
    if (!q.bos()) {
        while (q.sonraki())
            l.append({q.metin(QStringLiteral("stok_kodu")), QString()});
    }
    SqlSorgu adlar(db, QStringLiteral(
        "SELECT  tamamlayici_id,tb_tamamlayici_urundetay.stok_kodu,Stok_adi  FROM tb_tamamlayici_urundetay,tb_stoksabit "
        "where  tb_tamamlayici_urundetay.stok_kodu=tb_stoksabit.stok_kodu and tamamlayici_id=:tamamlayici_id"));
    adlar.bagla(QStringLiteral("tamamlayici_id"), grupId);
    adlar.ac();
    QHash<QString, QString> ad;
    if (!adlar.bos()) {
        while (adlar.sonraki())
            ad.insert(adlar.metin(QStringLiteral("stok_kodu")).toUpper(), adlar.metin(QStringLiteral("Stok_adi")));
    }
    for (Uye &u : l)
        u.stokAdi = ad.value(u.stokKodu.toUpper());
    return l;
}

bool MuadilDeposu::stokVar(const QSqlDatabase &db, const QString &stokKodu)
{
    SqlSorgu q(db, QStringLiteral("select stok_kodu from tb_stoksabit where stok_kodu=:stok_kodu"));
    q.bagla(QStringLiteral("stok_kodu"), stokKodu);
    q.ac();
    // True when at least one product row has exactly this code.
    return !q.bos();
}

void MuadilDeposu::uyeEkle(const QSqlDatabase &db, int grupId, const QString &stokKodu)
{
    SqlSorgu q(db, QStringLiteral("insert into tb_tamamlayici_urundetay (tamamlayici_id, stok_kodu) values (:id, :stok_kodu)"));
    q.bagla(QStringLiteral("id"), grupId);
    q.bagla(QStringLiteral("stok_kodu"), stokKodu);
    q.calistir();
}

int MuadilDeposu::uyeDegistir(const QSqlDatabase &db, int grupId, const QString &eskiKod, const QString &yeniKod)
{
    SqlSorgu q(db, QStringLiteral("update tb_tamamlayici_urundetay set stok_kodu=:yeni"
                                  " where tamamlayici_id=:id and stok_kodu=:eski"));
    q.bagla(QStringLiteral("yeni"), yeniKod);
    q.bagla(QStringLiteral("id"), grupId);
    q.bagla(QStringLiteral("eski"), eskiKod);
    q.calistir();
    return q.etkilenenSatir();
}

int MuadilDeposu::uyeSil(const QSqlDatabase &db, int grupId, const QString &stokKodu)
{
    // Removes only this code's row from this group; the same code stays in any other group.
    SqlSorgu q(db, QStringLiteral("delete from tb_tamamlayici_urundetay where tamamlayici_id=:id and stok_kodu=:stok_kodu"));
    q.bagla(QStringLiteral("id"), grupId);
    q.bagla(QStringLiteral("stok_kodu"), stokKodu);
    q.calistir();
    return q.etkilenenSatir();
}
