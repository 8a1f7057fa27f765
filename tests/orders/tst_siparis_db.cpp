// Placing an order in the company database (ap_SiparisKaydetDepo): the refusals with nothing
// written, an order made from a basket with the basket's prices, the basket left with
// exactly what was not ordered, one order from two submits, and the lookups of orders,
// baskets, customers and shipping types.
#include "SiparisTestYardimci.h"
#include "common/db/IslemKorumasi.h"

#include <QtTest>
#include <chrono>

using db::SqlSorgu;
using namespace sipt;

namespace {

const QString kKaydet = QStringLiteral(
    "select * from ap_sipariskaydetdepo(carikod => :CARIKOD, plasiyermi => :PLASIYERMI, "
    "plasiyerkodu => :PLASIYERKODU, terminalno => :TERMINALNO, tumu => :TUMU, siparisnot => :SIPARISNOT, "
    "sevktipi => :SEVKTIPI, sevkfirma => :SEVKFIRMA, nakliye => :NAKLIYE, subekodu => :SUBEKODU, "
    "depokodu => :DEPOKODU, mesaj => :MESAJ, gonderenid => :GONDERENID)");

struct Siparis {
    QString cari = QStringLiteral("A001");
    QString plasiyermi = QStringLiteral("E");
    QString plasiyerKodu = QStringLiteral("P01");
    int terminal = 1;
    bool tumu = true;
    QString not_ = QStringLiteral("Öğlene kadar lütfen");
    QString sevkTipi = QStringLiteral("BVAR");
    QString sevkFirma = QStringLiteral("ARAS KARGO");
    bool nakliye = false;
    QString sube = QStringLiteral("12");
    int depo = 3;
};

void siparisBagla(SqlSorgu &q, const Siparis &s)
{
    q.bagla(QStringLiteral("CARIKOD"), s.cari);
    q.bagla(QStringLiteral("PLASIYERMI"), s.plasiyermi);
    q.bagla(QStringLiteral("PLASIYERKODU"), s.plasiyerKodu);
    q.bagla(QStringLiteral("TERMINALNO"), s.terminal);
    q.bagla(QStringLiteral("TUMU"), s.tumu);
    q.bagla(QStringLiteral("SIPARISNOT"), s.not_);
    q.bagla(QStringLiteral("SEVKTIPI"), s.sevkTipi);
    q.bagla(QStringLiteral("SEVKFIRMA"), s.sevkFirma);
    q.bagla(QStringLiteral("NAKLIYE"), s.nakliye);
    q.bagla(QStringLiteral("SUBEKODU"), s.sube);
    q.bagla(QStringLiteral("DEPOKODU"), s.depo);
    q.bagla(QStringLiteral("MESAJ"), QString());
    q.bagla(QStringLiteral("GONDERENID"), s.plasiyermi == QLatin1String("E") ? s.plasiyerKodu : s.cari);
}

// Everything an order could change: orders, lines and the basket.
const QString kDurum = QStringLiteral(
    "select (select count(*) from sirket.tb_siparis) || '/' || (select count(*) from sirket.tb_siparisdetay) || '/' || "
    "(select coalesce(string_agg(inckeyno || ':' || trim_scale(miktar) || ':' || sp_onay, ',' order by inckeyno), '') "
    " from sirket.tb_sepet)");

} // namespace

class TstSiparisDb : public QObject {
    Q_OBJECT
    TestVeritabani *m_tdb = nullptr;

private slots:
    void initTestCase()
    {
        m_tdb = new TestVeritabani(QStringLiteral("siparis"));
        m_tdb->fixtureYukle(QStringLiteral("kimlik.sql"));
        m_tdb->fixtureYukle(QStringLiteral("sepet.sql"));
    }
    void cleanupTestCase() { delete m_tdb; }
    void init()
    {
        m_tdb->sqlCalistir(QStringLiteral("delete from sirket.tb_odeme_istek; delete from sirket.tb_siparis; "
                                          "update sirket.tb_ayarlar set fatura_kilit = true, tum_kilit = true, "
                                          "  sanalpos_isactive = false; "
                                          "update sirket.tb_carisabit set pesin_odeme = false; "
                                          "update sirket.tb_stoksabit set aktif = true"));
        m_tdb->fixtureYukle(QStringLiteral("sepet_kapsam.sql"));
    }
    // A case that fails stops before closing its connections: close them here, so that the
    // next case does not meet its logins (a customer still connected counts as online).
    void cleanup()
    {
        for (const QString &ad : QSqlDatabase::connectionNames())
            if (!ad.startsWith(QLatin1String("test_")))
                db::baglantiKapat(ad);
    }

    // Each refusal: its message, and nothing written (no order, basket as it was).
    void ret_data()
    {
        QTest::addColumn<int>("tip");
        QTest::addColumn<QString>("kod");
        QTest::addColumn<int>("terminal");
        QTest::addColumn<QString>("cari");
        QTest::addColumn<QString>("hazirlik");   // owner SQL before the call
        QTest::addColumn<QString>("sube");
        QTest::addColumn<QString>("mesaj");      // part of the error message

        const QString sepet = QStringLiteral(
            "insert into sirket.tb_sepet (cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, terminal_no, kayit_id) "
            "values ('%1', 'S1', 2, 'E', 'P01', 1, 'P01')");
        QTest::newRow("invoices locked") << 1 << "P01" << 1 << "L001" << sepet.arg("L001") << "12" << "Faturanız kilitli";
        QTest::newRow("everything locked") << 1 << "P01" << 1 << "L002" << sepet.arg("L002") << "12" << "Hesabınız kilitli";
        QTest::newRow("no right on the terminal") << 0 << "A001" << 2 << "A001" << "" << "12"
            << "Terminal Yetkileri Kısıtlanmış Sipariş Gönderme Hakkınız bulunmamaktadır..";
        QTest::newRow("nothing marked") << 1 << "P01" << 1 << "A001"
            << "update sirket.tb_sepet set sp_onay = 0 where cari_kodu = 'A001'" << "12"
            << "Sipariş geçmek için en az bir tane stok işaretlemelisiniz...";
        QTest::newRow("customer below the minimum") << 0 << "A001" << 1 << "A001"
            << "update sirket.tb_sepet set sp_onay = 0 where stok_kodu <> 'S3'; update sirket.tb_sepet set sp_onay = 1 where stok_kodu = 'S3'"
            << "12" << "En az 50 TL sipariş verilebilir";
        QTest::newRow("line without price") << 1 << "P01" << 1 << "A001"
            << "update sirket.tb_sepet set sp_onay = 1 where inckeyno = 107" << "12"
            << "Fiyatı Sıfır olan ürün sipariş geçilemez: S5";
        QTest::newRow("unknown shipping place") << 1 << "P01" << 1 << "A001" << "" << "99" << "Sevkiyat yeri bulunamadı";
        QTest::newRow("branch code not a number") << 1 << "P01" << 1 << "A001" << "" << "1'; drop table x" << "Sevkiyat yeri geçersiz";
        QTest::newRow("customer outside the restriction") << 1 << "P03" << 1 << "A001" << "" << "12"
            << "Bu müşteri için yetkiniz yok";
    }
    void ret()
    {
        QFETCH(int, tip);
        QFETCH(QString, kod);
        QFETCH(int, terminal);
        QFETCH(QString, cari);
        QFETCH(QString, hazirlik);
        QFETCH(QString, sube);
        QFETCH(QString, mesaj);
        if (!hazirlik.isEmpty())
            m_tdb->sqlCalistir(hazirlik);
        const Kullanici k = tip == 0 ? musteri(cari, terminal) : plasiyer(kod, terminal);
        QSqlDatabase c = girisliIstemci(*m_tdb, QStringLiteral("ret"), k);
        const QString once = sahipDeger(*m_tdb, kDurum);
        Siparis s;
        s.cari = cari;
        s.plasiyermi = tip == 0 ? QStringLiteral("H") : QStringLiteral("E");
        s.plasiyerKodu = tip == 0 ? QString() : kod;
        s.terminal = terminal;
        s.sube = sube;
        const QString hata = hataMesaji(c, kKaydet, [&](SqlSorgu &q) { siparisBagla(q, s); });
        QVERIFY2(hata.contains(mesaj), qPrintable(hata));
        QCOMPARE(sahipDeger(*m_tdb, kDurum), once);
        db::baglantiKapat(QStringLiteral("ret"));
    }

    // The company's locks against the customer's state: "B" only when invoicing is locked,
    // "C" only when everything is locked.
    void kilitMatrisi_data()
    {
        QTest::addColumn<bool>("faturaKilit");
        QTest::addColumn<bool>("tumKilit");
        QTest::addColumn<QString>("cari");
        QTest::addColumn<QString>("mesaj");   // "" = the order is saved
        QTest::newRow("B, invoicing locked") << true << false << "L001" << "Faturanız kilitli";
        QTest::newRow("B, only everything locked") << false << true << "L001" << "";
        QTest::newRow("C, everything locked") << false << true << "L002" << "Hesabınız kilitli";
        QTest::newRow("C, only invoicing locked") << true << false << "L002" << "";
        QTest::newRow("no state, both locks") << true << true << "C001" << "";
    }
    void kilitMatrisi()
    {
        QFETCH(bool, faturaKilit);
        QFETCH(bool, tumKilit);
        QFETCH(QString, cari);
        QFETCH(QString, mesaj);
        m_tdb->sqlCalistir(QStringLiteral(
            "update sirket.tb_ayarlar set fatura_kilit = %1, tum_kilit = %2; "
            "insert into sirket.tb_sepet (cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, terminal_no, kayit_id) "
            "values ('%3', 'S4', 1, 'E', 'P01', 1, 'P01') on conflict do nothing")
                               .arg(faturaKilit ? "true" : "false", tumKilit ? "true" : "false", cari));
        QSqlDatabase c = girisliIstemci(*m_tdb, QStringLiteral("kilit"), plasiyer(QStringLiteral("P01")));
        Siparis s;
        s.cari = cari;
        const QString hata = hataMesaji(c, kKaydet, [&](SqlSorgu &q) { siparisBagla(q, s); });
        if (mesaj.isEmpty()) {
            QCOMPARE(hata, QString());
            QCOMPARE(sahipDeger(*m_tdb, QStringLiteral("select count(*) from sirket.tb_siparis where cari_kodu = '%1'").arg(cari)),
                     QStringLiteral("1"));
        } else {
            QVERIFY2(hata.contains(mesaj), qPrintable(hata));
            QCOMPARE(sahipDeger(*m_tdb, QStringLiteral("select count(*) from sirket.tb_siparis")), QStringLiteral("0"));
        }
        db::baglantiKapat(QStringLiteral("kilit"));
    }

    // The order made from A001's marked lines: header, lines and prices as the basket showed
    // them; the basket keeps exactly the lines that were not ordered.
    void sepettenSiparis()
    {
        QSqlDatabase c = girisliIstemci(*m_tdb, QStringLiteral("siparis"), plasiyer(QStringLiteral("P01")));
        // What the basket shows before.
        SqlSorgu sepet(c, QStringLiteral("select * from ap_sepet(:C, 'E', 'P01', 1, true, null)"));
        sepet.bagla(QStringLiteral("C"), QStringLiteral("A001"));
        sepet.ac();
        const QString brut = sepet.metin(QStringLiteral("BRUTTUTAR"));
        const QString isk = sepet.metin(QStringLiteral("TOPLAMISK"));
        const QString kdv = sepet.metin(QStringLiteral("KDV"));
        QHash<QString, QString> netFiyat;
        while (sepet.sonraki())
            if (sepet.tamsayi(QStringLiteral("sp_onay")) == 1)
                netFiyat.insert(sepet.metin(QStringLiteral("stok_kodu")), sepet.metin(QStringLiteral("NETMALIYET")));
        QCOMPARE(netFiyat.size(), 3);

        SqlSorgu q(c, kKaydet);
        Siparis s;
        s.sube = QStringLiteral("12");
        s.depo = 4;
        siparisBagla(q, s);
        q.ac();
        const int no = q.tamsayi(QStringLiteral("siparis_no"));
        QVERIFY(no > 0);
        QCOMPARE(q.metin(QStringLiteral("MESAJ")), QStringLiteral(" Sipariş No : %1").arg(no));

        QCOMPARE(sahipDeger(*m_tdb, QStringLiteral(
                     "select concat_ws('|', cari_kodu, kayit_carikodu, plasiyermi, plasiyer_kodu, kosul_kodu, siparis_not, "
                     "sevktipi, sevkfirma, isnakliye, sube_kodu, depo_kodu, onaylanmis, muhasebe_onay, kilitli, entegre, "
                     "gonderen_id, kalem_adedi, (tarih::date = current_date)) from sirket.tb_siparis where siparis_no = %1").arg(no)),
                 QStringLiteral("A001|A001|E|P01|K1|Öğlene kadar lütfen|BVAR|ARAS KARGO|f|12|4|H|H|H|H|P01|3|t"));
        // Totals as the basket showed them (gross − discounts + VAT).
        QCOMPARE(sahipDeger(*m_tdb, QStringLiteral(
                     "select brut_toplam || '|' || iskonto || '|' || kdv || '|' || genel_toplam from sirket.tb_siparis")),
                 QStringLiteral("%1|%2|%3|1113.82").arg(brut, isk, kdv));
        QCOMPARE(brut, QStringLiteral("1534.55"));

        // Lines: the basket's net prices; the list price as gross price with the discounts that
        // give the net price one after another.
        SqlSorgu satir(m_tdb->sahip(QStringLiteral("test_sahip_okuma")), QStringLiteral(
            "select stok_kodu, netfiyat, brutfiyat, concat_ws(',', trim_scale(isk1), trim_scale(isk2), trim_scale(isk3), "
            "trim_scale(isk4), trim_scale(isk5), trim_scale(isk6)) as isk, round(brutfiyat * (1 - isk1 / 100) * (1 - isk2 / 100) "
            "* (1 - isk3 / 100) * (1 - isk4 / 100) * (1 - isk5 / 100) * (1 - isk6 / 100), 4) as hesap, trim_scale(miktar) as miktar, "
            "kdv_orani, kayit_id, gonderen_id, sp_not, sira from sirket.tb_siparisdetay where siparis_no = :N order by sira"));
        satir.bagla(QStringLiteral("N"), no);
        satir.ac();
        QStringList ozet;
        while (satir.sonraki()) {
            const QString stok = satir.metin(QStringLiteral("stok_kodu"));
            QCOMPARE(satir.metin(QStringLiteral("netfiyat")), netFiyat.value(stok));
            QCOMPARE(satir.metin(QStringLiteral("hesap")), satir.metin(QStringLiteral("netfiyat")));
            ozet << QStringList{stok, satir.metin(QStringLiteral("miktar")), satir.metin(QStringLiteral("brutfiyat")),
                                satir.metin(QStringLiteral("isk")), satir.metin(QStringLiteral("kayit_id")),
                                satir.metin(QStringLiteral("gonderen_id")), satir.metin(QStringLiteral("sp_not"))}
                        .join(QLatin1Char(' '));
        }
        QCOMPARE(ozet, (QStringList{
            QStringLiteral("S1 2 100.0000 25,10,0,0,0,0 A001 P01 "),
            QStringLiteral("S2 3 33.3300 25,10,0,0,0,0 P01 P01 Acil"),
            QStringLiteral("S4 1 1234.5600 25,10,5,0,0,0 P02 P01 ")}));

        // The basket: the unmarked lines of A001 and the other customers' lines.
        QCOMPARE(sahipDeger(*m_tdb, QStringLiteral("select string_agg(inckeyno::text, ',' order by inckeyno) from sirket.tb_sepet")),
                 QStringLiteral("103,105,106,107"));

        // What is waiting for this product now.
        SqlSorgu bekleyen = SqlSorgu::prosedur(c, QStringLiteral("EXEC ap_BekleyenSiparisMiktar :STOKKODU,:CARIKODU"));
        bekleyen.bagla(QStringLiteral("STOKKODU"), QStringLiteral("S1"));
        bekleyen.bagla(QStringLiteral("CARIKODU"), QStringLiteral("A001"));
        bekleyen.ac();
        QCOMPARE(bekleyen.deger(0).toDouble(), 2.0);
        m_tdb->sqlCalistir(QStringLiteral("update sirket.tb_siparis set onaylanmis = 'E'"));
        bekleyen.ac();
        QCOMPARE(bekleyen.deger(0).toDouble(), 0.0);
        db::baglantiKapat(QStringLiteral("siparis"));
    }

    // The user's scope orders only the user's own marked lines; a special or campaign price
    // is stored as the line's net price without rates (never a negative rate); the freight
    // flag is set below the free-freight limit.
    void kapsamVeOzelDurumlar()
    {
        m_tdb->sqlCalistir(QStringLiteral(
            "update sirket.tb_sepet set sp_onay = 1 where inckeyno = 103; "
            "update sirket.tb_sepet set cari_kodu = 'K001' where inckeyno = 103; "
            "update sirket.tb_sepet set ozelfiyat = 50 where inckeyno = 102"));
        QSqlDatabase c = girisliIstemci(*m_tdb, QStringLiteral("ozel"), plasiyer(QStringLiteral("P01"), 2));
        Siparis s;
        s.cari = QStringLiteral("K001");
        s.terminal = 2;
        s.tumu = false;
        s.sevkTipi = QString();
        SqlSorgu q(c, kKaydet);
        siparisBagla(q, s);
        q.ac();
        QCOMPARE(sahipDeger(*m_tdb, QStringLiteral(
                     "select s.isnakliye || '|' || s.sevktipi || '|' || d.stok_kodu || '|' || d.netfiyat || '|' || trim_scale(d.isk1) "
                     "|| '|' || d.isk2 from sirket.tb_siparis s join sirket.tb_siparisdetay d using (siparis_no)")),
                 QStringLiteral("true||S3|5.0000|0|0.0000"));

        // P01's terminal-1 scope of A001 holds S2 only (with its special price).
        db::baglantiKapat(QStringLiteral("ozel"));
        QSqlDatabase c1 = girisliIstemci(*m_tdb, QStringLiteral("ozel1"), plasiyer(QStringLiteral("P01"), 1));
        s = Siparis();
        s.tumu = false;
        SqlSorgu q1(c1, kKaydet);
        siparisBagla(q1, s);
        q1.ac();
        QCOMPARE(sahipDeger(*m_tdb, QStringLiteral(
                     "select string_agg(d.stok_kodu || ':' || d.brutfiyat || ':' || trim_scale(d.isk1) || ':' || d.netfiyat, ',') "
                     "from sirket.tb_siparisdetay d join sirket.tb_siparis s using (siparis_no) where s.cari_kodu = 'A001'")),
                 QStringLiteral("S2:50.0000:0:50.0000"));
        QCOMPARE(sahipDeger(*m_tdb, QStringLiteral("select string_agg(inckeyno::text, ',' order by inckeyno) from sirket.tb_sepet "
                                                   "where cari_kodu = 'A001'")),
                 QStringLiteral("101,104,107"));
        db::baglantiKapat(QStringLiteral("ozel1"));
    }

    // A submit that timed out on the client and is sent again, or two submits at once: one
    // order, and the second call says which order took the lines.
    void ikiKezGonderme()
    {
        QSqlDatabase c = girisliIstemci(*m_tdb, QStringLiteral("ilk"), plasiyer(QStringLiteral("P01")));
        int no = 0;
        {
            db::IslemKorumasi islem(c);
            SqlSorgu q(c, kKaydet);
            siparisBagla(q, Siparis());
            q.ac();
            no = q.tamsayi(QStringLiteral("siparis_no"));
            auto ikinci = arkaPlanda(*m_tdb, plasiyer(QStringLiteral("P01")), QStringLiteral("ikinci"),
                                     [](const QSqlDatabase &c2) {
                                         SqlSorgu q2(c2, kKaydet);
                                         siparisBagla(q2, Siparis());
                                         q2.ac();
                                     });
            QCOMPARE(ikinci.wait_for(std::chrono::milliseconds(700)), std::future_status::timeout);
            islem.onayla();
            const QString hata = ikinci.get();
            QVERIFY2(hata.contains(QStringLiteral("%1 numaralı siparişe kaydedildi").arg(no)), qPrintable(hata));
        }
        QCOMPARE(sahipDeger(*m_tdb, QStringLiteral("select count(*) || '|' || sum(kalem_adedi) from sirket.tb_siparis")),
                 QStringLiteral("1|3"));
        QCOMPARE(sahipDeger(*m_tdb, QStringLiteral("select count(*) from sirket.tb_siparisdetay")), QStringLiteral("3"));

        // Sent again later: still one order.
        const QString hata = hataMesaji(c, kKaydet, [](SqlSorgu &q) { siparisBagla(q, Siparis()); });
        QVERIFY2(hata.contains(QStringLiteral("%1 numaralı").arg(no)), qPrintable(hata));
        QCOMPARE(sahipDeger(*m_tdb, QStringLiteral("select count(*) from sirket.tb_siparis")), QStringLiteral("1"));
        db::baglantiKapat(QStringLiteral("ilk"));
    }

    // Payment first: only a customer user whose card says it pays in advance, with the
    // virtual POS active and something to pay.
    void odemeyeYonlendirme_data()
    {
        QTest::addColumn<bool>("musteriKullanici");
        QTest::addColumn<bool>("pesin");
        QTest::addColumn<bool>("posAktif");
        QTest::addColumn<double>("tutar");
        QTest::addColumn<bool>("odemeOnce");
        QTest::newRow("advance-payment customer") << true << true << true << 1113.82 << true;
        QTest::newRow("ordinary customer") << true << false << true << 1113.82 << false;
        QTest::newRow("virtual POS off") << true << true << false << 1113.82 << false;
        QTest::newRow("representative for the customer") << false << true << true << 1113.82 << false;
        QTest::newRow("nothing to pay") << true << true << true << 0.0 << false;
    }
    void odemeyeYonlendirme()
    {
        QFETCH(bool, musteriKullanici);
        QFETCH(bool, pesin);
        QFETCH(bool, posAktif);
        QFETCH(double, tutar);
        QFETCH(bool, odemeOnce);
        m_tdb->sqlCalistir(QStringLiteral("update sirket.tb_carisabit set pesin_odeme = %1 where cari_kod = 'A001'; "
                                          "update sirket.tb_ayarlar set sanalpos_isactive = %2")
                               .arg(pesin ? "true" : "false", posAktif ? "true" : "false"));
        QSqlDatabase c = girisliIstemci(*m_tdb, QStringLiteral("odeme"),
                                        musteriKullanici ? musteri(QStringLiteral("A001")) : plasiyer(QStringLiteral("P01")));
        SqlSorgu q = SqlSorgu::prosedur(c, QStringLiteral("EXEC ap_OdemeyeYonlendir :CARIKOD,:TUTAR,:NAKLIYE,:PLASIYERMI"));
        q.bagla(QStringLiteral("CARIKOD"), QStringLiteral("A001"));
        q.bagla(QStringLiteral("TUTAR"), tutar);
        q.bagla(QStringLiteral("NAKLIYE"), false);
        q.bagla(QStringLiteral("PLASIYERMI"), !musteriKullanici);
        q.ac();
        QCOMPARE(q.deger(0).toBool(), odemeOnce);
        QCOMPARE(q.deger(1).toDouble(), tutar);
        m_tdb->sqlCalistir(QStringLiteral("update sirket.tb_carisabit set pesin_odeme = false; "
                                          "update sirket.tb_ayarlar set sanalpos_isactive = false"));
        db::baglantiKapat(QStringLiteral("odeme"));
    }

    // A payment request for an order holds the marked lines of the scope and their grand
    // total (not the amount the client sent); a direct payment holds no lines. The basket
    // stays as it was.
    void odemeIstegi()
    {
        QSqlDatabase c = girisliIstemci(*m_tdb, QStringLiteral("istek"), musteri(QStringLiteral("A001")));
        const QString once = sahipDeger(*m_tdb, kDurum);
        // The order flow sends the freight flag as a boolean, the POS page as the number 0.
        auto kaydet = [&](bool tumu, const QString &not_, double tutar, const QVariant &nakliye) {
            SqlSorgu q(c, QStringLiteral(
                "select * from ap_odemeistekkaydet(:CARIKOD,:PLASIYERMI,:PLASIYERKODU,:TERMINALNO,:TUMU,:SIPARISNOT,"
                ":SEVKTIPI,:SEVKFIRMA,:GONDERENID,:NAKLIYE,:SUBEKODU,:DEPOKODU,:TUTAR)"));
            q.bagla(QStringLiteral("CARIKOD"), QStringLiteral("A001"));
            q.bagla(QStringLiteral("PLASIYERMI"), QStringLiteral("H"));
            q.bagla(QStringLiteral("PLASIYERKODU"), QString());
            q.bagla(QStringLiteral("TERMINALNO"), 1);
            q.bagla(QStringLiteral("TUMU"), tumu);
            q.bagla(QStringLiteral("SIPARISNOT"), not_);
            q.bagla(QStringLiteral("GONDERENID"), QStringLiteral("SAHTE"));
            q.bagla(QStringLiteral("NAKLIYE"), nakliye);
            q.bagla(QStringLiteral("SUBEKODU"), QStringLiteral("12"));
            q.bagla(QStringLiteral("DEPOKODU"), QStringLiteral("3"));
            q.bagla(QStringLiteral("TUTAR"), tutar);
            q.ac();
            return q.tamsayi(QStringLiteral("ODEMENO"));
        };
        const int siparisOdemesi = kaydet(true, QStringLiteral("Kapıda teslim"), 1.0, true);
        QCOMPARE(sahipDeger(*m_tdb, QStringLiteral(
                     "select concat_ws('|', cari_kodu, plasiyermi, gonderen_id, nakliye, sube_kodu, depo_kodu, tutar, durum, "
                     "(select string_agg(stok_kodu || ':' || trim_scale(miktar) || ':' || net_tutar, ',' order by sira) "
                     " from sirket.tb_odeme_istek_satir s where s.odeme_no = i.odeme_no)) "
                     "from sirket.tb_odeme_istek i where odeme_no = %1").arg(siparisOdemesi)),
                 QStringLiteral("A001|H|A001|t|12|3|1113.82|B|S1:2:135.00,S2:3:67.49,S4:1:791.66"));
        const int direkOdeme = kaydet(false, QStringLiteral("DIREK POS"), 0.0, 0.0);
        QVERIFY(direkOdeme > siparisOdemesi);
        QCOMPARE(sahipDeger(*m_tdb, QStringLiteral(
                     "select tutar || '|' || nakliye || '|' || (select count(*) from sirket.tb_odeme_istek_satir s "
                     "where s.odeme_no = i.odeme_no) from sirket.tb_odeme_istek i where odeme_no = %1").arg(direkOdeme)),
                 QStringLiteral("0.00|false|0"));
        QCOMPARE(sahipDeger(*m_tdb, kDurum), once);
        db::baglantiKapat(QStringLiteral("istek"));
    }

    // Payment first: a customer who pays in advance orders only against a paid request for
    // exactly the marked lines whose amount covers the grand total the database computes; the
    // request is then bound to the order and pays for no other. A representative ordering
    // for the customer is not asked to pay.
    void pesinOdeme()
    {
        m_tdb->sqlCalistir(QStringLiteral(
            "update sirket.tb_carisabit set pesin_odeme = true where cari_kod = 'A001'; "
            "update sirket.tb_ayarlar set sanalpos_isactive = true; "
            "update sirket.tb_sepet set sp_onay = 0 where cari_kodu = 'A001' and inckeyno <> 101"));
        QSqlDatabase c = girisliIstemci(*m_tdb, QStringLiteral("pesin"), musteri(QStringLiteral("A001")));
        Siparis s;
        s.plasiyermi = QStringLiteral("H");
        s.plasiyerKodu = QString();
        const auto siparis = [&] { return hataMesaji(c, kKaydet, [&](SqlSorgu &q) { siparisBagla(q, s); }); };
        const QString odemeYok = QStringLiteral("bu ürünler ve miktarlar için yapılmış bir ödeme bulunamadı");
        const auto miktar = [&](int n) {
            SqlSorgu q(c, QStringLiteral("update tb_sepet set miktar = :M where inckeyno = 101"));
            q.bagla(QStringLiteral("M"), n);
            q.calistir();
        };

        QVERIFY2(siparis().contains(odemeYok), "no request");
        SqlSorgu istek(c, QStringLiteral(
            "select * from ap_odemeistekkaydet('A001', 'H', '', 1, true, '', '', '', 'A001', 'false', '12', '3', 1)"));
        istek.ac();
        const int odemeNo = istek.tamsayi(QStringLiteral("ODEMENO"));
        QVERIFY2(siparis().contains(odemeYok), "request not paid");

        // Paid for two pieces, then forty ordered.
        m_tdb->sqlCalistir(QStringLiteral("update sirket.tb_odeme_istek set durum = 'O' where odeme_no = %1").arg(odemeNo));
        miktar(40);
        QVERIFY2(siparis().contains(odemeYok), "paid for 2, ordering 40");
        miktar(2);
        QCOMPARE(siparis(), QString());
        QCOMPARE(sahipDeger(*m_tdb, QStringLiteral(
                     "select r.tutar || '|' || s.genel_toplam || '|' || s.kalem_adedi from sirket.tb_odeme_istek r "
                     "join sirket.tb_siparis s on s.siparis_no = r.siparis_no where r.odeme_no = %1").arg(odemeNo)),
                 QStringLiteral("162.00|162.00|1"));

        // The same lines again: the payment is used up.
        m_tdb->sqlCalistir(QStringLiteral(
            "insert into sirket.tb_sepet (cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, terminal_no, kayit_id) "
            "values ('A001', 'S1', 2, 'H', '', 1, 'A001')"));
        QVERIFY2(siparis().contains(odemeYok), "payment used twice");
        QCOMPARE(sahipDeger(*m_tdb, QStringLiteral("select count(*) from sirket.tb_siparis")), QStringLiteral("1"));

        QSqlDatabase p = girisliIstemci(*m_tdb, QStringLiteral("pesin_pls"), plasiyer(QStringLiteral("P01")));
        QCOMPARE(hataMesaji(p, kKaydet, [](SqlSorgu &q) { siparisBagla(q, Siparis()); }), QString());
        m_tdb->sqlCalistir(QStringLiteral("update sirket.tb_carisabit set pesin_odeme = false; "
                                          "update sirket.tb_ayarlar set sanalpos_isactive = false"));
        db::baglantiKapat(QStringLiteral("pesin"));
        db::baglantiKapat(QStringLiteral("pesin_pls"));
    }

    // The locks that keep a customer's orders and basket lines one writer at a time are the
    // database's own: advisory locks a client takes (on the keys these functions once used)
    // hold nobody's order or basket line.
    void kilitlerIstemcininDegil()
    {
        QSqlDatabase tutan = girisliIstemci(*m_tdb, QStringLiteral("tutan"), musteri(QStringLiteral("B001")));
        db::IslemKorumasi islem(tutan);
        SqlSorgu k(tutan, QStringLiteral(
            "select pg_advisory_xact_lock(hashtextextended('siparis:' || 'A001', 0)), "
            "pg_advisory_xact_lock(hashtextextended('tb_sepet:' || 'C001' || chr(31) || 'S2', 0))"));
        k.ac();

        QSqlDatabase c = girisliIstemci(*m_tdb, QStringLiteral("kilitsiz"), plasiyer(QStringLiteral("P01")));
        SqlSorgu(c, QStringLiteral("select set_config('lock_timeout', '3s', false)")).ac();
        QCOMPARE(hataMesaji(c, QStringLiteral(
                     "insert into tb_sepet (cari_kodu, stok_kodu, miktar) values ('C001', 'S2', 1)")), QString());
        QCOMPARE(hataMesaji(c, kKaydet, [](SqlSorgu &q) { siparisBagla(q, Siparis()); }), QString());
        islem.geriAl();
        db::baglantiKapat(QStringLiteral("kilitsiz"));
        db::baglantiKapat(QStringLiteral("tutan"));
    }

    // A user who may act for a customer and keeps a transaction open holds that customer's
    // basket and order locks: the others wait for them at most 10 s, whatever time-outs
    // their own connection has, and are told why (a minute of statement time-out here only
    // keeps a failing case from hanging).
    void kilitBeklemesiSinirli()
    {
        QSqlDatabase tutan = girisliIstemci(*m_tdb, QStringLiteral("tutan"), plasiyer(QStringLiteral("P01")));
        db::IslemKorumasi islem(tutan);
        SqlSorgu(tutan, QStringLiteral("select af_sepet_kilitle('A001')")).ac();
        QCOMPARE(hataMesaji(tutan, kKaydet, [](SqlSorgu &q) { siparisBagla(q, Siparis()); }), QString());

        QSqlDatabase c = girisliIstemci(*m_tdb, QStringLiteral("bekleyen"), musteri(QStringLiteral("A001")));
        SqlSorgu(c, QStringLiteral("select set_config('lock_timeout', '0', false), "
                                   "set_config('statement_timeout', '60s', false)")).ac();
        const QString mesaj = QStringLiteral("Bu müşteri için başka bir işlem sürüyor");
        const QString ekle = QStringLiteral("insert into tb_sepet (cari_kodu, stok_kodu, miktar) values ('A001', 'S3', 1)");
        try {
            SqlSorgu(c, ekle).ac();
            QFAIL("the basket line was written while its lock was held");
        } catch (const db::DbError &e) {
            QCOMPARE(e.sqlState(), QStringLiteral("55P03"));
            QVERIFY2(e.mesaj().contains(mesaj), qPrintable(e.mesaj()));
        }
        Siparis s;
        s.plasiyermi = QStringLiteral("H");
        s.plasiyerKodu = QString();
        const QString siparis = hataMesaji(c, kKaydet, [&](SqlSorgu &q) { siparisBagla(q, s); });
        QVERIFY2(siparis.contains(mesaj), qPrintable(siparis));

        islem.geriAl();
        QCOMPARE(hataKodu(c, ekle), QString());
        db::baglantiKapat(QStringLiteral("bekleyen"));
        db::baglantiKapat(QStringLiteral("tutan"));
    }

    // A withdrawn (passive) product: a customer's order of it is refused with its code; a
    // representative, who sees passive products, may order it.
    void satistanKaldirilanUrun()
    {
        m_tdb->sqlCalistir(QStringLiteral("update sirket.tb_stoksabit set aktif = false where stok_kodu = 'S1'"));
        QSqlDatabase c = girisliIstemci(*m_tdb, QStringLiteral("pasif"), musteri(QStringLiteral("A001")));
        Siparis s;
        s.plasiyermi = QStringLiteral("H");
        s.plasiyerKodu = QString();
        const QString hata = hataMesaji(c, kKaydet, [&](SqlSorgu &q) { siparisBagla(q, s); });
        QVERIFY2(hata.contains(QStringLiteral("Satıştan kaldırılmış ürün sipariş edilemez: S1")), qPrintable(hata));
        QCOMPARE(sahipDeger(*m_tdb, QStringLiteral("select count(*) from sirket.tb_siparis")), QStringLiteral("0"));

        QSqlDatabase p = girisliIstemci(*m_tdb, QStringLiteral("pasif_pls"), plasiyer(QStringLiteral("P01")));
        QCOMPARE(hataMesaji(p, kKaydet, [](SqlSorgu &q) { siparisBagla(q, Siparis()); }), QString());
        m_tdb->sqlCalistir(QStringLiteral("update sirket.tb_stoksabit set aktif = true where stok_kodu = 'S1'"));
        db::baglantiKapat(QStringLiteral("pasif"));
        db::baglantiKapat(QStringLiteral("pasif_pls"));
    }

    // At most ten orders a minute per customer.
    void dakikadaOnSiparis()
    {
        m_tdb->sqlCalistir(QStringLiteral(
            "insert into sirket.tb_siparis (cari_kodu, kayit_carikodu) select 'A001', 'A001' from generate_series(1, 10)"));
        QSqlDatabase c = girisliIstemci(*m_tdb, QStringLiteral("sik"), plasiyer(QStringLiteral("P01")));
        const QString hata = hataMesaji(c, kKaydet, [](SqlSorgu &q) { siparisBagla(q, Siparis()); });
        QVERIFY2(hata.contains(QStringLiteral("çok sık sipariş")), qPrintable(hata));
        m_tdb->sqlCalistir(QStringLiteral("update sirket.tb_siparis set tarih = tarih - interval '2 minutes'"));
        QCOMPARE(hataMesaji(c, kKaydet, [](SqlSorgu &q) { siparisBagla(q, Siparis()); }), QString());
        db::baglantiKapat(QStringLiteral("sik"));
    }

    // An order line is deleted through af_siparisdetay_sil (the client role may not DELETE):
    // staff only, and only the lines of an order that has not gone to the ERP.
    void siparisSatiriSilme()
    {
        QSqlDatabase p = girisliIstemci(*m_tdb, QStringLiteral("sil_pls"), plasiyer(QStringLiteral("P01")));
        QCOMPARE(hataMesaji(p, kKaydet, [](SqlSorgu &q) { siparisBagla(q, Siparis()); }), QString());
        const QString ilk = sahipDeger(*m_tdb, QStringLiteral("select min(inckeyno) from sirket.tb_siparisdetay"));
        const QString son = sahipDeger(*m_tdb, QStringLiteral("select max(inckeyno) from sirket.tb_siparisdetay"));
        const QString sil = QStringLiteral("select af_siparisdetay_sil(%1)");
        QCOMPARE(hataKodu(p, sil.arg(ilk)), QStringLiteral("42501"));
        QCOMPARE(hataKodu(p, QStringLiteral("delete from tb_siparisdetay where inckeyno = %1").arg(ilk)), QStringLiteral("42501"));

        QSqlDatabase m = girisliIstemci(*m_tdb, QStringLiteral("sil_per"), personel());
        SqlSorgu q(m, sil.arg(ilk));
        q.ac();
        QCOMPARE(q.deger(0).toInt(), 1);
        m_tdb->sqlCalistir(QStringLiteral("update sirket.tb_siparis set onaylanmis = 'E'"));
        SqlSorgu aktarilmis(m, sil.arg(son));
        aktarilmis.ac();
        QCOMPARE(aktarilmis.deger(0).toInt(), 0);
        QCOMPARE(sahipDeger(*m_tdb, QStringLiteral("select count(*) from sirket.tb_siparisdetay")), QStringLiteral("2"));
        db::baglantiKapat(QStringLiteral("sil_pls"));
        db::baglantiKapat(QStringLiteral("sil_per"));
    }

    // Shipping types: the first row is the prompt; representatives' types only for them.
    void sevkTipleri()
    {
        QSqlDatabase c = girisliIstemci(*m_tdb, QStringLiteral("sevk"), musteri(QStringLiteral("A001")));
        auto tipler = [&](bool tip) {
            SqlSorgu q = SqlSorgu::prosedur(c, QStringLiteral("EXEC ap_CariSepetSevkTipiGetir :CARIKOD,:TIP"));
            q.bagla(QStringLiteral("CARIKOD"), QStringLiteral("A001"));
            q.bagla(QStringLiteral("TIP"), tip);
            q.ac();
            QStringList satirlar;
            while (q.sonraki())
                satirlar << q.metin(QStringLiteral("SEVK_TIPI")) + QLatin1Char('|') + q.metin(QStringLiteral("SEVK_DETAY"));
            return satirlar;
        };
        QCOMPARE(tipler(true), (QStringList{QStringLiteral("SEÇİNİZ|"), QStringLiteral("ARAS KARGO|"),
                                            QStringLiteral("YURTİÇİ KARGO|")}));
        m_tdb->sqlCalistir(QStringLiteral(
            "insert into sirket.tb_siparis (cari_kodu, kayit_carikodu, sevkfirma, tarih) values "
            "('A001', 'A001', 'YURTİÇİ KARGO', '2026-03-02 10:00')"));
        QCOMPARE(tipler(false).first(), QStringLiteral("SEÇİNİZ|Son sipariş: YURTİÇİ KARGO (02.03.2026)"));
        QCOMPARE(tipler(false).last(), QStringLiteral("YURTİÇİ KARGO|Son sipariş 02.03.2026"));
        db::baglantiKapat(QStringLiteral("sevk"));

        c = girisliIstemci(*m_tdb, QStringLiteral("sevk"), plasiyer(QStringLiteral("P01")));
        QCOMPARE(tipler(true).size(), 4);
        QCOMPARE(tipler(false).size(), 3);
        db::baglantiKapat(QStringLiteral("sevk"));
    }

    // "Online": customers with a live program connection, as far as the user may serve them.
    void cevrimiciMusteriler()
    {
        girisliIstemci(*m_tdb, QStringLiteral("musteri_a"), musteri(QStringLiteral("A001")));
        girisliIstemci(*m_tdb, QStringLiteral("musteri_b"), musteri(QStringLiteral("B001")));
        const QString sorgu = QStringLiteral("select coalesce(string_agg(cari_kod, ',' order by cari_kod), '') from vw_online_cari");
        QSqlDatabase serbest = girisliIstemci(*m_tdb, QStringLiteral("serbest"), plasiyer(QStringLiteral("P01")));
        QSqlDatabase kisitli = girisliIstemci(*m_tdb, QStringLiteral("kisitli"), plasiyer(QStringLiteral("P03")));
        auto oku = [&](const QSqlDatabase &c) {
            SqlSorgu q(c, sorgu);
            q.ac();
            return q.deger(0).toString();
        };
        QCOMPARE(oku(serbest), QStringLiteral("A001,B001"));
        QCOMPARE(oku(kisitli), QStringLiteral("B001"));
        // A program that is gone is not online, even before its login is cleaned up.
        db::baglantiKapat(QStringLiteral("musteri_a"));
        QTRY_COMPARE_WITH_TIMEOUT(oku(serbest), QStringLiteral("B001"), 5000);
        for (const char *ad : {"musteri_b", "serbest", "kisitli"})
            db::baglantiKapat(QString::fromLatin1(ad));
    }

    // Lookup sources reach only the customers the user may serve, in the right states, and
    // are searched with bound text through af_EngChange (numbers and dates too).
    void rehberKaynaklari_data()
    {
        QTest::addColumn<int>("tip");
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("beklenen");
        const QString cari = QStringLiteral("select string_agg(cari_kod, ',' order by cari_kod) from VW_CARIBAKIYE where 1=1");
        QTest::newRow("customers of a restricted representative") << 1 << "P03" << cari << "B001";
        QTest::newRow("customer with its group") << 0 << "A001" << cari << "A001,A002";
        QTest::newRow("customers by folded name")
            << 1 << "P01"
            << cari + QStringLiteral(" and af_EngChange(cari_isim,'') LIKE af_EngChange('%müsteri a%','')") << "A001,A002";
        QTest::newRow("balance searched as text")
            << 1 << "P01" << cari + QStringLiteral(" and af_EngChange(BAKIYE_R,'') LIKE af_EngChange('%0%','') and cari_kod = 'L001'")
            << "L001";
        QTest::newRow("waiting orders") << 1 << "P01"
            << "select string_agg(sipno || ':' || cari_kod, ',' order by sipno) from VW_SIPARIS_TESLIM where 1=1" << "1:A001,2:B001";
        QTest::newRow("waiting orders, restricted") << 1 << "P03"
            << "select string_agg(sipno || ':' || cari_kod, ',' order by sipno) from VW_SIPARIS_TESLIM where 1=1" << "2:B001";
        QTest::newRow("orders by date text") << 1 << "P01"
            << "select string_agg(sipno::text, ',') from VW_SIPARIS_TESLIM where 1=1 and af_EngChange(Tarih,'') LIKE af_EngChange('%.03.2026%','')"
            << "1";
        QTest::newRow("transferred orders") << 0 << "A001"
            << "select string_agg(FATIRS_NO || ':' || CARI_KOD, ',') from VW_MUSTERI_SIPARIS where 1=1" << "SP0000000000003:A001";
        QTest::newRow("brands") << 0 << "A001" << "select string_agg(MARKA, ',') from VW_MARKA where 1=1" << "ANKA";
        QTest::newRow("representatives' open baskets") << 1 << "P01"
            << "select string_agg(cari_kodu || ':' || PLASIYER_KODU || ':' || KALEMADET || ':' || TUTAR, ',' order by cari_kodu, PLASIYER_KODU) "
               "from vw_pls_aciksepet where 1=1"
            << "A001:M01:1:0.00,A001:P01:2:87.49,A001:P02:1:791.66,B001:P03:1:112.49,C001:P02:1:67.50";
        QTest::newRow("own open baskets") << 1 << "P01"
            << "select string_agg(cari_kodu || ':' || KALEMADET, ',') from vw_pls_aciksepet where 1=1 and plasiyer_kodu='P01'"
            << "A001:2";
        QTest::newRow("customers' open baskets, restricted") << 1 << "P03"
            << "select count(*)::text from vw_musteri_aciksepet where 1=1" << "0";
        QTest::newRow("customers' open baskets") << 1 << "P01"
            << "select string_agg(cari_kodu || ':' || PLASIYER_KODU || ':' || GRUBU || ':' || KALEMADET || ':' || TUTAR, ',') "
               "from vw_musteri_aciksepet where 1=1 and PLASIYER_KODU IN ('P01')"
            << "A001:P01::1:135.00";
    }
    void rehberKaynaklari()
    {
        QFETCH(int, tip);
        QFETCH(QString, kod);
        QFETCH(QString, sql);
        QFETCH(QString, beklenen);
        m_tdb->sqlCalistir(QStringLiteral(
            "insert into sirket.tb_siparis (siparis_no, cari_kodu, kayit_carikodu, tarih, onaylanmis, entegre_no) values "
            "(1, 'A001', 'A001', '2026-03-02 10:00', 'H', null), (2, 'B001', 'B001', '2026-04-02 10:00', 'X', null), "
            "(3, 'A001', 'A001', '2026-02-01 10:00', 'E', 'SP0000000000003'), (4, 'A001', 'A001', '2026-02-01 10:00', 'S', null)"));
        const Kullanici k = tip == 0 ? musteri(kod) : plasiyer(kod);
        QSqlDatabase c = girisliIstemci(*m_tdb, QStringLiteral("rehber"), k);
        SqlSorgu q(c, sql);
        q.ac();
        QCOMPARE(q.deger(0).toString(), beklenen);
        db::baglantiKapat(QStringLiteral("rehber"));
    }
};

QTEST_MAIN(TstSiparisDb)
#include "tst_siparis_db.moc"
