/*
 * Holds the queries behind the order-merging window and the two writes its delivery-note run
 * makes. One base text for the open customer order lines is rewritten, by exact text substitution,
 * into a by-order list and a by-decision list. oku turns the result of any of the three into
 * BirlestirmeSatiri rows and adds the decision key only when that column is present. The other
 * lookups read single values or records. Each function works on whatever connection its caller
 * passes.
 */
#include "erp/SiparisBirlestirmeDeposu.h"

#include "common/db/IslemKorumasi.h"
#include "common/db/SqlSorgu.h"

using db::SqlSorgu;

namespace {

// The open customer order lines of one customer in one branch, newest first, with what can be
// delivered now. The ERP connection reads the product cards with their balance from
// XAR_VW_STOKSABIT; the other lists change the text as noted where they are built.
const QString kBirlestirmeTemeli = QStringLiteral(
    "SELECT TBLSIPATRA.*,(STHAR_SATISK*100000) AS STHAR_SATISK1,TBLSIPAMAS.TIPI,TBLSIPAMAS.KOD2,TBLSIPAMAS.ACIKLAMA,"
    "STOK_ADI,FIRMA_DOVTUT AS TESLIMMIK, CASE WHEN (STHAR_GCMIK-FIRMA_DOVTUT)> STOK_BAKIYE THEN STOK_BAKIYE ELSE "
    "(STHAR_GCMIK-FIRMA_DOVTUT) END AS KESILECEKMIK,TBLSIPAMAS.FATIRS_NO,TBLSIPAMAS.CARI_KODU,"
    "(STHAR_GCMIK-FIRMA_DOVTUT) AS KALANMIK,((STHAR_GCMIK-FIRMA_DOVTUT) * STHAR_NF) AS NETTUTAR,STOK_BAKIYE AS BAKIYE "
    "FROM TBLSIPAMAS,XAR_VW_STOKSABIT,TBLSIPATRA WHERE (TBLSIPATRA.SUBE_KODU = :SUBE_KODU) AND (STHAR_HTUR = 'H') "
    "AND (COALESCE(TBLSIPAMAS.UPDATE_KODU ,  '' )  <> 'Y') AND (TBLSIPAMAS.CARI_KODU = :CKOD1) AND "
    "((TBLSIPAMAS.TIPI <> 1) AND (TBLSIPAMAS.TIPI <> 3)) AND (TBLSIPATRA.STOK_KODU = XAR_VW_STOKSABIT.STOK_KODU) AND "
    "(STHAR_GCKOD='C') AND ((((STHAR_GCMIK > FIRMA_DOVTUT) OR (STHAR_MALFISK <> FIRMA_DOVMAL))AND(TBLSIPATRA.L_YEDEK9<>-1)) "
    "OR (((STHAR_GCMIK2 <> FIRMA_DOVTUT) OR (KKMALF <> FIRMA_DOVMAL))AND(TBLSIPATRA.L_YEDEK9=-1))) AND "
    "(TBLSIPATRA.FISNO = TBLSIPAMAS.FATIRS_NO) AND (TBLSIPATRA.STHAR_FTIRSIP = TBLSIPAMAS.FTIRSIP) AND "
    "(TBLSIPATRA.STHAR_ACIKLAMA = TBLSIPAMAS.CARI_KODU) AND ( COALESCE(TBLSIPATRA.C_YEDEK6,  '' ) <> 'P') AND "
    "(STHAR_CARIKOD= :CKOD2) ORDER BY TBLSIPATRA.STHAR_TARIH DESC,TBLSIPATRA.INCKEYNO DESC");

// Replaces every occurrence of the fragment. The assert catches, in debug builds, a base text that
// no longer holds the fragment; a release build would leave the text unchanged, and the variant
// would run with the base query's conditions.
QString degistir(QString sql, const QString &eski, const QString &yeni)
{
    Q_ASSERT(sql.contains(eski));
    return sql.replace(eski, yeni);
}

// The list by order: every customer, one order number, compared exactly.
QString siparisSql()
{
    // Drops the header's customer condition together with its trailing AND and turns the line's
    // customer condition into an order-number match. Only SUBE_KODU and FISNO remain to bind, and
    // lines of any customer are listed.
    QString s = degistir(kBirlestirmeTemeli, QStringLiteral("(TBLSIPAMAS.CARI_KODU = :CKOD1) AND "), QString());
    return degistir(s, QStringLiteral("(STHAR_CARIKOD= :CKOD2)"), QStringLiteral("(TBLSIPATRA.FISNO=:FISNO)"));
}

// The list by decisions, on the company connection: only lines with an open "SEVK" decision,
// with the decision's key; the product names and balances of VW_LISTE.
QString kararSql()
{
    // Puts the decision key first so that oku can detect it, and takes the product names from
    // VW_LISTE. It joins TB_SIPARISBAKIYEISLEM on customer, product and order number, keeping only
    // rows with DURUM 'A' and ISLEM 'SEVK'. kararKapat sets DURUM to 'K', so a closed decision
    // drops out of this list.
    QString s = degistir(kBirlestirmeTemeli, QStringLiteral("SELECT TBLSIPATRA.*,"),
                         QStringLiteral("SELECT TB_SIPARISBAKIYEISLEM.INC_KEY_NO,TBLSIPATRA.*,"));
    s = degistir(s, QStringLiteral("TBLSIPAMAS.ACIKLAMA,STOK_ADI,"), QStringLiteral("TBLSIPAMAS.ACIKLAMA,VW_LISTE.STOK_ADI,"));
    s = degistir(s, QStringLiteral("FROM TBLSIPAMAS,XAR_VW_STOKSABIT,TBLSIPATRA WHERE"),
                 QStringLiteral("FROM TBLSIPAMAS,VW_LISTE,TBLSIPATRA,TB_SIPARISBAKIYEISLEM WHERE"));
    return degistir(s, QStringLiteral("(TBLSIPATRA.STOK_KODU = XAR_VW_STOKSABIT.STOK_KODU) AND "),
                    QStringLiteral("(TBLSIPATRA.STOK_KODU = VW_LISTE.STOK_KODU) AND "
                                   "(TBLSIPAMAS.CARI_KODU = TB_SIPARISBAKIYEISLEM.CARI_KOD) AND "
                                   "(TBLSIPATRA.STOK_KODU =  TB_SIPARISBAKIYEISLEM.STOK_KODU) AND "
                                   "(TBLSIPATRA.FISNO = TB_SIPARISBAKIYEISLEM.SIPARIS_NO) AND (DURUM = 'A') AND "
                                   "(ISLEM = 'SEVK') AND "));
}

// A NULL column gives "0" rather than an empty text, so later number reads of quantities, prices,
// discounts and amounts see zero.
QString sayiMetni(const SqlSorgu &q, const QString &kolon)
{
    const QVariant v = q.deger(kolon);
    return v.isNull() ? QStringLiteral("0") : v.toString();
}

QList<BirlestirmeSatiri> oku(SqlSorgu &q)
{
    q.ac();
    // Probed once before the loop: only the by-decision query has this column, so for the other
    // two lists kararNo stays empty and belgeyiKur closes no decision for those rows.
    const bool kararli = q.kolonVar(QStringLiteral("inc_key_no"));
    QList<BirlestirmeSatiri> out;
    while (q.sonraki()) {
        BirlestirmeSatiri s;
        s.tarih = q.deger(QStringLiteral("sthar_tarih")).toDate();
        s.fisNo = q.metin(QStringLiteral("fisno"));
        s.kn = q.tamsayi(QStringLiteral("stra_sipkont"));
        s.teslimTarihi = q.deger(QStringLiteral("sthar_testar")).toDate();
        s.stokKodu = q.metin(QStringLiteral("stok_kodu"));
        s.stokAdi = q.metin(QStringLiteral("stok_adi"));
        s.miktar = sayiMetni(q, QStringLiteral("sthar_gcmik"));
        s.teslimMiktar = sayiMetni(q, QStringLiteral("teslimmik"));
        s.kalanMiktar = sayiMetni(q, QStringLiteral("kalanmik"));
        s.bakiye = sayiMetni(q, QStringLiteral("bakiye"));
        s.kesilecekMiktar = sayiMetni(q, QStringLiteral("kesilecekmik"));
        s.brutFiyat = sayiMetni(q, QStringLiteral("sthar_bf"));
        s.netFiyat = sayiMetni(q, QStringLiteral("sthar_nf"));
        // The first discount is read from the column the base query computes under the
        // STHAR_SATISK1 alias. The third to sixth come from stra_satisk3 … stra_satisk6; for
        // example, i = 2 reads stra_satisk3.
        s.iskontolar[0] = sayiMetni(q, QStringLiteral("sthar_satisk1"));
        s.iskontolar[1] = sayiMetni(q, QStringLiteral("sthar_satisk2"));
        for (int i = 2; i < 6; ++i)
            s.iskontolar[i] = sayiMetni(q, QStringLiteral("stra_satisk%1").arg(i + 1));
        s.depoKodu = q.tamsayi(QStringLiteral("depo_kodu"));
        s.sira = q.tamsayi(QStringLiteral("inckeyno"));
        s.tesCariKodu = q.metin(QStringLiteral("sthar_carikod"));
        s.kosulKodu = q.metin(QStringLiteral("kosulkodu"));
        s.aciklama = q.metin(QStringLiteral("aciklama"));
        s.ekAlan1 = q.metin(QStringLiteral("ekalan1"));
        s.vadeTarihi = q.deger(QStringLiteral("vade_tarihi")).toDate();
        s.vadeGun = q.tamsayi(QStringLiteral("sthar_odegun"));
        s.netTutar = sayiMetni(q, QStringLiteral("nettutar"));
        s.fatirsNo = q.metin(QStringLiteral("fatirs_no"));
        s.cariKodu = q.metin(QStringLiteral("cari_kodu"));
        if (kararli)
            s.kararNo = q.tamsayi(QStringLiteral("inc_key_no"));
        out << s;
    }
    return out;
}

// Trims and parses the branch: " 3 " binds the integer 3, while an empty or non-numeric text binds
// a NULL integer. Since SUBE_KODU = NULL is never true in SQL, the list then comes back empty
// instead of covering every branch.
QVariant subeDegeri(const QString &sube)
{
    bool ok = false;
    const int n = sube.trimmed().toInt(&ok);
    return ok ? QVariant(n) : QVariant(QMetaType(QMetaType::Int));
}

} // namespace

QStringList SiparisBirlestirmeDeposu::subeler(const QSqlDatabase &sirket, bool cokluSube)
{
    // With several branches the distinct codes of TB_SUBELER are listed; otherwise the code held
    // in TB_AYARLAR.
    SqlSorgu q(sirket, cokluSube ? QStringLiteral("SELECT SUBE_KODU FROM TB_SUBELER GROUP BY SUBE_KODU")
                                 : QStringLiteral("SELECT SUBE_KODU FROM TB_AYARLAR"));
    q.ac();
    return q.metinler(QStringLiteral("sube_kodu"));
}

std::optional<QString> SiparisBirlestirmeDeposu::siparisCarisi(const QSqlDatabase &sirket, const QString &belgeNo)
{
    // Matches with LIKE, so % or _ inside the number act as wildcards. Only FTIRSIP '6' headers
    // count, the first row wins when several match, and no match gives nullopt.
    SqlSorgu q(sirket, QStringLiteral("SELECT CARI_KODU FROM TBLSIPAMAS WHERE FATIRS_NO LIKE :BELGENO AND FTIRSIP='6'"));
    q.bagla(QStringLiteral("BELGENO"), belgeNo);
    q.ac();
    if (!q.sonraki())
        return std::nullopt;
    return q.metin(QStringLiteral("cari_kodu"));
}

// ISKOSUL is true only for a non-empty KOSUL_KODU; an empty or NULL code gives false, which keeps
// olustur from applying conditions for that customer.
std::optional<BirlestirmeCarisi> SiparisBirlestirmeDeposu::cari(const QSqlDatabase &sirket, const QString &cariKodu)
{
    // The customer cards the caller may act for (the client reads no other card columns).
    SqlSorgu q(sirket, QStringLiteral(
        "SELECT CAST((CASE WHEN COALESCE(VW_CARI.KOSUL_KODU,'') = '' THEN 0 ELSE 1 END) AS BOOLEAN) AS ISKOSUL,"
        "CARI_KOD,PLASIYER_KODU FROM VW_CARI WHERE CARI_KOD =:CARI_KOD"));
    q.bagla(QStringLiteral("CARI_KOD"), cariKodu);
    q.ac();
    if (!q.sonraki())
        return std::nullopt;
    return BirlestirmeCarisi{q.mantiksal(QStringLiteral("iskosul")), q.metin(QStringLiteral("cari_kod")),
                             q.metin(QStringLiteral("plasiyer_kodu"))};
}

QList<BirlestirmeSatiri> SiparisBirlestirmeDeposu::siparisListesi(const QSqlDatabase &erp, const QString &sube,
                                                                  const QString &fisNo)
{
    // Runs on the ERP connection with the by-order text; since no customer is bound, the open
    // lines of that order number are read for every customer.
    SqlSorgu q(erp, siparisSql());
    q.bagla(QStringLiteral("SUBE_KODU"), subeDegeri(sube)).bagla(QStringLiteral("FISNO"), fisNo);
    return oku(q);
}

QList<BirlestirmeSatiri> SiparisBirlestirmeDeposu::cariListesi(const QSqlDatabase &erp, const QString &sube,
                                                               const QString &cariKodu)
{
    SqlSorgu q(erp, kBirlestirmeTemeli);
    // The same customer code binds both the header condition CKOD1 and the line condition CKOD2.
    q.bagla(QStringLiteral("SUBE_KODU"), subeDegeri(sube))
        .bagla(QStringLiteral("CKOD1"), cariKodu)
        .bagla(QStringLiteral("CKOD2"), cariKodu);
    return oku(q);
}

QList<BirlestirmeSatiri> SiparisBirlestirmeDeposu::kararListesi(const QSqlDatabase &sirket, const QString &sube,
                                                                const QString &cariKodu)
{
    // Runs on the company connection with the decision text, so the order tables it names must be
    // reachable from that connection.
    SqlSorgu q(sirket, kararSql());
    q.bagla(QStringLiteral("SUBE_KODU"), subeDegeri(sube))
        .bagla(QStringLiteral("CKOD1"), cariKodu)
        .bagla(QStringLiteral("CKOD2"), cariKodu);
    return oku(q);
}

std::optional<QStringList> SiparisBirlestirmeDeposu::ekAlanlar(const QSqlDatabase &db, const QString &fatirsNo,
                                                              const QString &cariKodu)
{
    // Returns exactly 14 texts in field order, matching belgeyiKur's limit. When TBLFATUEK has no
    // row for that order and customer it gives nullopt, and the note's extra fields are then left
    // unset.
    SqlSorgu q(db, QStringLiteral("SELECT ACIK1,ACIK2,ACIK3,ACIK4,ACIK5,ACIK6,ACIK7,ACIK8,ACIK9,ACIK10,ACIK11,ACIK12,"
                                  "ACIK13,ACIK14 FROM TBLFATUEK WHERE FATIRSNO=:FATIRSNO AND CKOD=:CKOD AND FKOD = '6'"));
    q.bagla(QStringLiteral("FATIRSNO"), fatirsNo).bagla(QStringLiteral("CKOD"), cariKodu);
    q.ac();
    if (!q.sonraki())
        return std::nullopt;
    QStringList out;
    for (int i = 1; i <= 14; ++i)
        out << q.metin(QStringLiteral("acik%1").arg(i));
    return out;
}

std::optional<QSqlRecord> SiparisBirlestirmeDeposu::kontrolFisiBasligi(const QSqlDatabase &erp, const QString &irsaliyeNo,
                                                                       const QString &cariKodu)
{
    SqlSorgu q(erp, QStringLiteral(
        "SELECT     TBLFATUIRS.FATIRS_NO, TBLFATUIRS.CARI_KODU, TBLFATUIRS.TARIH, TBLFATUIRS.KDV, \n"
        "TBLFATUIRS.GENELTOPLAM, TBLCASABIT.CARI_ISIM, \n"
        "COALESCE(TBLCASABIT.CARI_ILCE, '') || ' / ' || COALESCE(TBLCASABIT.CARI_IL, '') AS CARI_ILILCE, \n"
        "TBLCASABIT.CARI_ADRES,TBLCASABIT.CARI_TEL, TBLCASABIT.PLASIYER_KODU, \n"
        "TBLFATUEK.ACIK4, TBLFATUEK.ACIK8,TBLFATUEK.ACIK9,TBLFATUEK.ACIK10\n"
        "FROM         TBLFATUIRS LEFT OUTER JOIN\n"
        "TBLFATUEK ON TBLFATUIRS.FTIRSIP = TBLFATUEK.FKOD AND TBLFATUIRS.CARI_KODU = TBLFATUEK.CKOD AND \n"
        "TBLFATUIRS.FATIRS_NO = TBLFATUEK.FATIRSNO LEFT OUTER JOIN\n"
        "TBLCASABIT ON TBLFATUIRS.CARI_KODU = TBLCASABIT.CARI_KOD\n"
        "WHERE     (TBLFATUIRS.FTIRSIP = '3') AND FATIRS_NO=:FATIRS_NO AND CARI_KODU=:CARI_KODU"));
    q.zamanAsimi(60000);
    // Only the first 15 characters of the customer code are bound here, unlike in the line and
    // order queries. The LEFT joins keep the header when its extra fields or customer card are
    // missing, with NULLs in those columns.
    q.bagla(QStringLiteral("FATIRS_NO"), irsaliyeNo).bagla(QStringLiteral("CARI_KODU"), cariKodu.left(15));
    q.ac();
    if (!q.sonraki())
        return std::nullopt;
    return q.kayit();
}

// Lines come ordered by shelf code, then product code, and BAKIYE is DEPO1 plus the line's
// quantity. The WHERE on TBLSTHAR columns drops products that have no matching line, despite the
// LEFT join.
QList<QSqlRecord> SiparisBirlestirmeDeposu::kontrolFisiSatirlari(const QSqlDatabase &erp, const QString &irsaliyeNo,
                                                                 const QString &cariKodu)
{
    SqlSorgu q(erp, QStringLiteral(
        "SELECT    TBLSTSABIT.STOK_KODU, TBLSTSABIT.URETICI_KODU,TBLSTSABIT.STOK_ADI, TBLSTSABIT.GRUP_KODU AS MARKA, \n"
        "TBLSTHAR.STHAR_GCMIK,KULL1S AS RAF_KODU,TBLSTHAR.EKALAN AS SATIRNOT,DEPO1+STHAR_GCMIK  AS BAKIYE\n"
        "FROM         TBLSTSABIT LEFT OUTER JOIN\n"
        "TBLSTHAR ON TBLSTSABIT.STOK_KODU = TBLSTHAR.STOK_KODU LEFT OUTER JOIN\n"
        "TBLSTSABITEK ON TBLSTSABIT.STOK_KODU = TBLSTSABITEK.STOK_KODU LEFT OUTER JOIN\n"
        "XAR_VW_STOKBAKIYE ON TBLSTSABIT.STOK_KODU = XAR_VW_STOKBAKIYE.STOK_KODU\n"
        "WHERE   (TBLSTHAR.STHAR_HTUR = 'H') AND (STHAR_GCKOD='C') AND  FISNO=:FISNO AND STHAR_CARIKOD=:STHAR_CARIKOD\n"
        "ORDER BY KULL1S,STOK_KODU "));
    q.zamanAsimi(60000);
    q.bagla(QStringLiteral("FISNO"), irsaliyeNo).bagla(QStringLiteral("STHAR_CARIKOD"), cariKodu);
    q.ac();
    QList<QSqlRecord> out;
    while (q.sonraki())
        out << q.kayit();
    return out;
}

QStringList SiparisBirlestirmeDeposu::irsaliyeSiparisleri(const QSqlDatabase &erp, const QString &irsaliyeNo,
                                                         const QString &cariKodu)
{
    // Grouping yields each order number once, sorted, even when the note holds several lines of
    // the same order.
    SqlSorgu q(erp, QStringLiteral("SELECT STHAR_SIPNUM FROM TBLSTHAR WHERE STHAR_FTIRSIP='3'  AND  FISNO=:FISNO AND "
                                   "STHAR_CARIKOD=:STHAR_CARIKOD GROUP BY STHAR_SIPNUM ORDER BY STHAR_SIPNUM "));
    q.zamanAsimi(60000);
    q.bagla(QStringLiteral("FISNO"), irsaliyeNo).bagla(QStringLiteral("STHAR_CARIKOD"), cariKodu);
    q.ac();
    return q.metinler(QStringLiteral("sthar_sipnum"));
}

std::optional<QDateTime> SiparisBirlestirmeDeposu::siparisTarihi(const QSqlDatabase &erp, const QString &entegreNo)
{
    // Matches with LIKE and takes the first row when several match; the date comes back at
    // midnight, with its time of day dropped.
    SqlSorgu q(erp, QStringLiteral("SELECT TARIH FROM TBLSIPAMAS WHERE FATIRS_NO LIKE :ENTEGRENO"));
    q.bagla(QStringLiteral("ENTEGRENO"), entegreNo);
    q.ac();
    if (!q.sonraki())
        return std::nullopt;
    return QDateTime(q.deger(QStringLiteral("tarih")).toDate(), QTime(0, 0));
}

// An order number that does not parse as an integer after trimming ends the call with no query.
// For example, " 42 " deletes the entries of order 42 for that product, while "W42" deletes
// nothing. belgeyiKur passes the row's aciklama here as the order number.
void SiparisBirlestirmeDeposu::bekleyenGirisiSil(const QSqlDatabase &sirket, const QString &siparisNo,
                                                 const QString &stokKodu)
{
    bool tamsayi = false;
    const int no = siparisNo.trimmed().toInt(&tamsayi);
    if (!tamsayi)
        return;
    db::hatayiYokSay(sirket, [&] {
        SqlSorgu q(sirket, QStringLiteral("delete from tb_siparis_temp where siparis_no=:siparis_no and stok_kodu=:stok_kodu"));
        q.bagla(QStringLiteral("siparis_no"), no).bagla(QStringLiteral("stok_kodu"), stokKodu);
        q.calistir();
    });
}

// Marks the decision closed, with the closing representative and the server's current time; a key
// that matches no row updates nothing. When called from belgeyiKur it runs inside olustur's
// guarded transaction.
void SiparisBirlestirmeDeposu::kararKapat(const QSqlDatabase &sirket, int kararNo, const QString &kapatan)
{
    SqlSorgu q(sirket, QStringLiteral("UPDATE tb_siparisbakiyeislem\n   SET durum ='K'\n      ,kapatan_kullanici = "
                                      ":kapatan_kullanici\n      ,kapatma_tarihi    = now()\n WHERE inc_key_no=:inc_key_no"));
    q.bagla(QStringLiteral("kapatan_kullanici"), kapatan).bagla(QStringLiteral("inc_key_no"), kararNo);
    q.calistir();
}
