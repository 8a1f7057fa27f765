// The statements the program sends to the ERP's tables, in their PostgreSQL form, on the
// fixtures giris.sql and erp.sql: the order closing and merging lists and updates, the
// delivery note's control sheet, the order window's balance, the invoice window, the picture
// and note look-ups. Each runs on the connection the program uses (the company connection of
// a staff member, or the ERP connection) inside a transaction that is rolled back; each row
// names what must come back. A column that is missing or ambiguous fails its row.
#include "common/TestVeritabani.h"
#include "common/db/Baglanti.h"
#include "common/db/DbError.h"
#include "common/db/SqlSorgu.h"

#include <QtTest>

using db::SqlSorgu;

namespace {

// Selects the connection a row runs on. deyim() maps Erp to the "tablo_erp" connection and Sirket
// to "tablo_sirket", which is the company connection with a logged-in staff member.
enum Baglanti { Sirket, Erp };

// The open-line conditions of the order lists, as the lists spell them.
const QString kAcikSatir = QStringLiteral(
    "(STHAR_HTUR = 'H') AND (COALESCE(TBLSIPAMAS.UPDATE_KODU ,  '' )  <> 'Y') AND %1"
    "((TBLSIPAMAS.TIPI <> 1) AND (TBLSIPAMAS.TIPI <> 3)) AND (TBLSIPATRA.STOK_KODU = XAR_VW_STOKSABIT.STOK_KODU) AND "
    "(STHAR_GCKOD='C') AND ((((STHAR_GCMIK > FIRMA_DOVTUT) OR (STHAR_MALFISK <> FIRMA_DOVMAL))AND(TBLSIPATRA.L_YEDEK9<>-1)) "
    "OR (((STHAR_GCMIK2 <> FIRMA_DOVTUT) OR (KKMALF <> FIRMA_DOVMAL))AND(TBLSIPATRA.L_YEDEK9=-1))) AND "
    "(TBLSIPATRA.FISNO = TBLSIPAMAS.FATIRS_NO) AND (TBLSIPATRA.STHAR_FTIRSIP = TBLSIPAMAS.FTIRSIP) AND "
    "(TBLSIPATRA.STHAR_ACIKLAMA = TBLSIPAMAS.CARI_KODU) AND ( COALESCE(TBLSIPATRA.C_YEDEK6,  '' ) <> 'P') AND ");

// Builds the merging list in this order: the fixed select, the branch condition, kAcikSatir with
// musteriSarti put in at %1, then sonSart, then newest lines first. musteriSarti must be empty or
// end in " AND ", because the next open-line condition follows it directly. sonSart must be a
// whole condition, because kAcikSatir ends in "AND ". The by-order row passes an empty QString, so
// %1 disappears and "(TBLSIPATRA.FISNO=:FISNO)" closes the WHERE.
QString birlestirmeListesi(const QString &musteriSarti, const QString &sonSart)
{
    // KESILECEKMIK takes the smaller of the remaining quantity and the stock balance. In the
    // other-branch row, 100 remaining against a balance of 94 gives 94. In the customer row, 6
    // remaining stays 6. NETTUTAR is the remaining quantity times STHAR_NF, so 5062.5 over 6 units
    // means a net price of 843.75. STHAR_SATISK1 multiplies the stored discount by 100000.
    return QStringLiteral(
               "SELECT TBLSIPATRA.*,(STHAR_SATISK*100000) AS STHAR_SATISK1,TBLSIPAMAS.TIPI,TBLSIPAMAS.KOD2,"
               "TBLSIPAMAS.ACIKLAMA,STOK_ADI,FIRMA_DOVTUT AS TESLIMMIK, CASE WHEN (STHAR_GCMIK-FIRMA_DOVTUT)> STOK_BAKIYE "
               "THEN STOK_BAKIYE ELSE (STHAR_GCMIK-FIRMA_DOVTUT) END AS KESILECEKMIK,TBLSIPAMAS.FATIRS_NO,"
               "TBLSIPAMAS.CARI_KODU,(STHAR_GCMIK-FIRMA_DOVTUT) AS KALANMIK,((STHAR_GCMIK-FIRMA_DOVTUT) * STHAR_NF) AS "
               "NETTUTAR,STOK_BAKIYE AS BAKIYE FROM TBLSIPAMAS,XAR_VW_STOKSABIT,TBLSIPATRA WHERE "
               "(TBLSIPATRA.SUBE_KODU = :SUBE_KODU) AND ")
           + kAcikSatir.arg(musteriSarti) + sonSart
           + QStringLiteral(" ORDER BY TBLSIPATRA.STHAR_TARIH DESC,TBLSIPATRA.INCKEYNO DESC");
}

// One checked statement: the data-row name, the connection, the SQL text, the values to bind, the
// expected row count and the expected first-row columns.
struct Deyim {
    const char *ad;
    Baglanti baglanti;
    QString sql;
    // Each key is bound by name through SqlSorgu::bagla, without the leading colon. Values keep
    // their variant type, so SUBE goes in as int 12 while SUBE_KODU goes in as the string "0".
    QVariantMap degerler;
    int satir;                 // rows returned, or rows changed by an update
    // Only the listed columns are read and checked. An empty map checks nothing but the count,
    // which is what the update rows use.
    QVariantMap ilkSatir;      // columns of the first row (numbers compared as numbers)
};

// Rebuilds the whole table on each call. deyim_data() and deyim() both call it and rely on the
// same order, so an index from one names the same row in the other. In the quote row, "S'1" goes
// in through the :A placeholder, so the quote is part of the value; no FISNO equals it and 0 rows
// change.
QList<Deyim> deyimler()
{
    // The "order to customer" row's LIKE pattern "S0000000000000%" must find 4 orders, and
    // ordering by FATIRS_NO puts A001's order first. The invoice header's ARATOPLAM of 833.33 is
    // GENELTOPLAM minus KDV.
    return {
        {"merging list by customer", Erp,
         birlestirmeListesi(QStringLiteral("(TBLSIPAMAS.CARI_KODU = :CKOD1) AND "), QStringLiteral("(STHAR_CARIKOD= :CKOD2)")),
         {{"SUBE_KODU", "0"}, {"CKOD1", "A001"}, {"CKOD2", "A001"}}, 1,
         {{"STOK_KODU", "S1"}, {"KALANMIK", 6.0}, {"KESILECEKMIK", 6.0}, {"STHAR_SATISK1", 25.0}, {"NETTUTAR", 5062.5},
          {"BAKIYE", 94.0}, {"STOK_ADI", "Fren Balatası Ön"}, {"ACIKLAMA", "101"}, {"FATIRS_NO", "S00000000000001"},
          {"CARI_KODU", "A001"}, {"STRA_SIPKONT", 1.0}, {"TESLIMMIK", 4.0}}},
        {"merging list by order", Erp,
         birlestirmeListesi(QString(), QStringLiteral("(TBLSIPATRA.FISNO=:FISNO)")),
         {{"SUBE_KODU", "0"}, {"FISNO", "S00000000000003"}}, 1,
         {{"STHAR_CARIKOD", "B001"}, {"KALANMIK", 7.0}, {"STHAR_SATISK1", 30.0}, {"STHAR_SATISK2", 5.0}}},
        {"merging list of another branch", Erp,
         birlestirmeListesi(QStringLiteral("(TBLSIPAMAS.CARI_KODU = :CKOD1) AND "), QStringLiteral("(STHAR_CARIKOD= :CKOD2)")),
         {{"SUBE_KODU", "12"}, {"CKOD1", "C001"}, {"CKOD2", "C001"}}, 1, {{"KALANMIK", 100.0}, {"KESILECEKMIK", 94.0}}},
        {"control sheet: header", Erp,
         QStringLiteral("SELECT     TBLFATUIRS.FATIRS_NO, TBLFATUIRS.CARI_KODU, TBLFATUIRS.TARIH, TBLFATUIRS.KDV, "
                        "TBLFATUIRS.GENELTOPLAM, TBLCASABIT.CARI_ISIM, "
                        "COALESCE(TBLCASABIT.CARI_ILCE, '') || ' / ' || COALESCE(TBLCASABIT.CARI_IL, '') AS CARI_ILILCE, "
                        "TBLCASABIT.CARI_ADRES,TBLCASABIT.CARI_TEL, TBLCASABIT.PLASIYER_KODU, "
                        "TBLFATUEK.ACIK4, TBLFATUEK.ACIK8,TBLFATUEK.ACIK9,TBLFATUEK.ACIK10 "
                        "FROM         TBLFATUIRS LEFT OUTER JOIN "
                        "TBLFATUEK ON TBLFATUIRS.FTIRSIP = TBLFATUEK.FKOD AND TBLFATUIRS.CARI_KODU = TBLFATUEK.CKOD AND "
                        "TBLFATUIRS.FATIRS_NO = TBLFATUEK.FATIRSNO LEFT OUTER JOIN "
                        "TBLCASABIT ON TBLFATUIRS.CARI_KODU = TBLCASABIT.CARI_KOD "
                        "WHERE     (TBLFATUIRS.FTIRSIP = '3') AND FATIRS_NO=:FATIRS_NO AND CARI_KODU=:CARI_KODU"),
         {{"FATIRS_NO", "I00000000000001"}, {"CARI_KODU", "A001"}}, 1,
         {{"CARI_ILILCE", "Kadıköy / İstanbul"}, {"CARI_ISIM", "Müşteri A"}, {"PLASIYER_KODU", "P01"},
          {"ACIK4", "YURTİÇİ KARGO"}, {"ACIK8", "Öğleden önce"}, {"GENELTOPLAM", 4665.0}}},
        {"control sheet: lines", Erp,
         QStringLiteral("SELECT    TBLSTSABIT.STOK_KODU, TBLSTSABIT.URETICI_KODU,TBLSTSABIT.STOK_ADI, TBLSTSABIT.GRUP_KODU AS MARKA, "
                        "TBLSTHAR.STHAR_GCMIK,KULL1S AS RAF_KODU,TBLSTHAR.EKALAN AS SATIRNOT,DEPO1+STHAR_GCMIK  AS BAKIYE "
                        "FROM         TBLSTSABIT LEFT OUTER JOIN "
                        "TBLSTHAR ON TBLSTSABIT.STOK_KODU = TBLSTHAR.STOK_KODU LEFT OUTER JOIN "
                        "TBLSTSABITEK ON TBLSTSABIT.STOK_KODU = TBLSTSABITEK.STOK_KODU LEFT OUTER JOIN "
                        "XAR_VW_STOKBAKIYE ON TBLSTSABIT.STOK_KODU = XAR_VW_STOKBAKIYE.STOK_KODU "
                        "WHERE   (TBLSTHAR.STHAR_HTUR = 'H') AND (STHAR_GCKOD='C') AND  FISNO=:FISNO AND STHAR_CARIKOD=:STHAR_CARIKOD "
                        "ORDER BY KULL1S,STOK_KODU "),
         {{"FISNO", "I00000000000001"}, {"STHAR_CARIKOD", "A001"}}, 2,
         {{"STOK_KODU", "S1"}, {"RAF_KODU", "A-01-1"}, {"MARKA", "ANKA"}, {"SATIRNOT", "Kutulu"}, {"BAKIYE", 98.0},
          {"URETICI_KODU", "BP-100"}}},
        {"control sheet: order numbers", Erp,
         QStringLiteral("SELECT STHAR_SIPNUM FROM TBLSTHAR WHERE STHAR_FTIRSIP='3'  AND  FISNO=:FISNO AND "
                        "STHAR_CARIKOD=:STHAR_CARIKOD GROUP BY STHAR_SIPNUM ORDER BY STHAR_SIPNUM "),
         {{"FISNO", "I00000000000001"}, {"STHAR_CARIKOD", "A001"}}, 1, {{"STHAR_SIPNUM", "S00000000000001"}}},
        {"control sheet: order date", Erp, QStringLiteral("SELECT TARIH FROM TBLSIPAMAS WHERE FATIRS_NO LIKE :ENTEGRENO"),
         {{"ENTEGRENO", "S00000000000001"}}, 1, {{"TARIH", QDate(2026, 3, 1)}}},
        {"stock card with main balance", Erp, QStringLiteral("select STOK_KODU, STOK_ADI, STOK_BAKIYE from XAR_VW_STOKSABIT where STOK_KODU = 'S1'"),
         {}, 1, {{"STOK_BAKIYE", 94.0}}},
        {"closing an order line", Erp,
         QStringLiteral("UPDATE SIPATRA SET STHAR_HTUR = 'K',YEDEK17 = localtimestamp WHERE FISNO = :A AND STOK_KODU = :B "
                        "AND STRA_SIPKONT = :C AND STHAR_ACIKLAMA = :D AND STHAR_GCKOD = 'C'"),
         {{"A", "S00000000000002"}, {"B", "S1"}, {"C", "1"}, {"D", "A002"}}, 1, {}},
        {"closing an order line with a quote in the number", Erp,
         QStringLiteral("UPDATE SIPATRA SET STHAR_HTUR = 'K',YEDEK17 = localtimestamp WHERE FISNO = :A AND STOK_KODU = :B "
                        "AND STRA_SIPKONT = :C AND STHAR_ACIKLAMA = :D AND STHAR_GCKOD = 'C'"),
         {{"A", "S'1"}, {"B", "S1"}, {"C", "1"}, {"D", "A002"}}, 0, {}},
        {"closing its delivery movements", Erp,
         QStringLiteral("UPDATE STHAR SET STHAR_SIP_TURU = 'K' WHERE STHAR_SIPNUM = :A AND STOK_KODU = :B AND "
                        "STRA_SIPKONT = :C AND STHAR_GCKOD = 'C'"),
         {{"A", "S00000000000001"}, {"B", "S1"}, {"C", "1"}}, 1, {}},
        {"condition mode of a branch", Erp,
         QStringLiteral("SELECT coalesce(C_YEDEK16,'H') as C_YEDEK16 FROM TBLSFATUPRM WHERE SUBE_KODU = :SUBE"),
         {{"SUBE", 12}}, 1, {{"C_YEDEK16", "E"}}},
        {"order to customer", Sirket,
         QStringLiteral("SELECT CARI_KODU FROM TBLSIPAMAS WHERE FATIRS_NO LIKE :BELGENO AND FTIRSIP='6' ORDER BY FATIRS_NO"),
         {{"BELGENO", "S0000000000000%"}}, 4, {{"CARI_KODU", "A001"}}},
        {"order extra fields", Sirket,
         QStringLiteral("SELECT ACIK1,ACIK2,ACIK3,ACIK4,ACIK5,ACIK6,ACIK7,ACIK8,ACIK9,ACIK10,ACIK11,ACIK12,ACIK13,ACIK14 "
                        "FROM TBLFATUEK WHERE FATIRSNO=:FATIRSNO AND CKOD=:CKOD AND FKOD = '6'"),
         {{"FATIRSNO", "S00000000000001"}, {"CKOD", "A001"}}, 1, {{"ACIK3", "BVAR"}, {"ACIK8", "Öğleden önce"}}},
        {"order window: balance", Sirket,
         QStringLiteral("SELECT case when sum(borc)>0 then sum(borc) else 0 end TBORC ,case when sum(alacak)>0 then "
                        "sum(alacak) else 0 end TALACAK  from tblcahar where cari_kod=:cari_kod"),
         {{"cari_kod", "A001"}}, 1, {{"TBORC", 1000.0}, {"TALACAK", 400.0}}},
        {"customer lookup: balance", Sirket,
         QStringLiteral("select cari_kod, bakiye from VW_CARIBAKIYE where cari_kod in ('A001', 'B001') order by cari_kod"),
         {}, 2, {{"BAKIYE", 600.0}}},
        // The ERP half of the invoice header (the customer columns come from the company's card).
        {"invoice window: header", Sirket,
         QStringLiteral("SELECT TBLFATUIRS.GENELTOPLAM - TBLFATUIRS.KDV AS ARATOPLAM,TBLFATUIRS.* "
                        "FROM TBLFATUIRS WHERE FATIRS_NO=:NO AND CARI_KODU=:KOD AND TARIH =:TARIH"),
         {{"NO", "F00000000000001"}, {"KOD", "A001"}, {"TARIH", QDate(2026, 2, 1)}}, 1,
         {{"ARATOPLAM", 833.33}, {"FTIRSIP", "1"}, {"SUBE_KODU", 0.0}, {"FATKALEM_ADEDI", 1.0}, {"ODEMEGUNU", 60.0}}},
        {"invoice window: extra fields", Sirket,
         QStringLiteral("SELECT  ACIK1,ACIK2,ACIK3,ACIK4  FROM TBLFATUEK WHERE   SUBE_KODU=:SUBE_KODU AND   FKOD=:FKOD AND "
                        "  FATIRSNO=:FATIRSNO AND   CKOD=:CKOD"),
         {{"SUBE_KODU", 0}, {"FKOD", "1"}, {"FATIRSNO", "F00000000000001"}, {"CKOD", "A001"}}, 1,
         {{"ACIK3", "2 KOLİ"}, {"ACIK4", "ARAS KARGO"}}},
        {"pictures", Sirket, QStringLiteral("SELECT UPPER(RIGHT(DOSYAADI,3)) AS UZANTI,BILGI FROM TBLEVRAK  WHERE KOD=:KOD"),
         {{"KOD", "S1"}}, 1, {{"UZANTI", "PNG"}}},
        {"product note", Sirket, QStringLiteral("select BILGI from TBLSTOKBIL WHERE STOK_KODU=:STOKKODU"),
         {{"STOKKODU", "S1"}}, 1, {{"BILGI", "Montaj öncesi kontrol ediniz."}}},
    };
}

} // namespace

// m_tdb holds the test database for the whole run. It is created in initTestCase() and deleted in
// cleanupTestCase() only after both connections are closed.
class TstErpTablolar : public QObject {
    Q_OBJECT
    TestVeritabani *m_tdb = nullptr;

private slots:
    // Loads giris.sql, then erp.sql. It then opens and logs in the company connection and opens
    // the ERP connection under the two names that deyim() looks up.
    void initTestCase()
    {
        m_tdb = new TestVeritabani(QStringLiteral("erp_tablo"));
        m_tdb->fixtureYukle(QStringLiteral("giris.sql"));
        m_tdb->fixtureYukle(QStringLiteral("erp.sql"));
        QSqlDatabase sirket = m_tdb->istemci(QStringLiteral("tablo_sirket"));
        // Every Sirket row reads through this connection, so the session has to be open before any
        // data row runs.
        m_tdb->oturumAc(sirket, 2, QStringLiteral("MERKEZ"), QString(), QStringLiteral("M01"));
        db::baglantiAc(QStringLiteral("tablo_erp"), m_tdb->erpAyarlari());
    }

    void cleanupTestCase()
    {
        // Both connections are closed by name before the database object they were opened from is
        // deleted.
        db::baglantiKapat(QStringLiteral("tablo_sirket"));
        db::baglantiKapat(QStringLiteral("tablo_erp"));
        delete m_tdb;
    }

    // Each data row carries only its index into deyimler(). The row's name comes from Deyim::ad,
    // so a failure is reported under that name.
    void deyim_data()
    {
        QTest::addColumn<int>("sira");
        const QList<Deyim> d = deyimler();
        for (int i = 0; i < d.size(); ++i)
            QTest::newRow(d[i].ad) << i;
    }

    // Runs one statement inside a transaction and records the error text, the row count or
    // changed-row count, and the first-row values. It rolls back, and only then checks all three
    // against the table row.
    void deyim()
    {
        QFETCH(int, sira);
        const Deyim d = deyimler().at(sira);
        QSqlDatabase c = QSqlDatabase::database(d.baglanti == Erp ? QStringLiteral("tablo_erp") : QStringLiteral("tablo_sirket"));
        // Opening a transaction is required: the update rows change fixture rows, and only the
        // rollback keeps those changes away from later rows.
        QVERIFY(c.transaction());
        SqlSorgu q(c, d.sql);
        for (auto it = d.degerler.begin(); it != d.degerler.end(); ++it)
            q.bagla(it.key(), it.value());
        QString hata;
        int satir = 0;
        QVariantMap ilk;
        try {
            q.ac();
            // For an update, the count is the rows it changed. For a select, the count comes from
            // stepping through the result.
            if (!q.query().isSelect()) {
                satir = q.etkilenenSatir();
            } else {
                // The expected columns are read by name before the counting loop moves through the
                // result, and they go into ilk for the comparisons below.
                for (auto it = d.ilkSatir.begin(); it != d.ilkSatir.end(); ++it)
                    ilk.insert(it.key(), q.deger(it.key()));
                while (q.sonraki())
                    ++satir;
            }
        } catch (const db::DbError &e) {
            hata = e.mesaj();
        } catch (const std::logic_error &e) {
            hata = QString::fromUtf8(e.what());
        }
        // The rollback runs before any check, because a failed QVERIFY or QCOMPARE returns from
        // the method. If it ran after them, a failing update row would leave its change in place
        // and alter the rows that follow.
        c.rollback();
        QVERIFY2(hata.isEmpty(), qPrintable(hata));
        QCOMPARE(satir, d.satir);
        for (auto it = d.ilkSatir.begin(); it != d.ilkSatir.end(); ++it) {
            const QVariant &beklenen = it.value();
            const QVariant gelen = ilk.value(it.key());
            // Adding 1 to both sides avoids qFuzzyCompare's problem at zero, where it only matches
            // exact zeros. This lets an expected 0.0, such as SUBE_KODU, match. Expected strings,
            // "1" among them, are compared as text against the value's toString().
            if (beklenen.typeId() == QMetaType::Double)
                QVERIFY2(qFuzzyCompare(gelen.toDouble() + 1, beklenen.toDouble() + 1),
                         qPrintable(it.key() + QStringLiteral(": ") + gelen.toString()));
            else if (beklenen.typeId() == QMetaType::QDate)
                QCOMPARE(gelen.toDate(), beklenen.toDate());
            else
                QCOMPARE(gelen.toString(), beklenen.toString());
        }
    }
};

// Starts the test with a QCoreApplication and no GUI, then runs the slots in the order Qt Test
// calls them, with initTestCase() first and cleanupTestCase() last.
QTEST_GUILESS_MAIN(TstErpTablolar)
#include "tst_erp_tablolar.moc"
