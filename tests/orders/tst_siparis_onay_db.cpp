// Orders after placement in the company database, through the statements the program sends
// (the repositories of the orders page, the approval list and the order window): what a
// customer, a representative and staff see of orders; an order copied back into a basket at
// today's prices and by the rules of adding; the waiting list's lock filter; locking and
// unlocking with the password checked and kept by the database; a failed transfer waiting
// again; line corrections after which the header equals its lines to the kuruş; the states
// and settings that refuse a change. Fixtures: kimlik.sql, sepet.sql, erp.sql, siparis_onay.sql.
#include "SiparisTestYardimci.h"
#include "common/db/IslemKorumasi.h"
#include "orders/SiparisDetayDeposu.h"
#include "orders/SiparisOnayDeposu.h"
#include "orders/SiparisTakipDeposu.h"

#include <QtTest>
#include <chrono>

using db::SqlSorgu;
using namespace sipt;

namespace {

// The rows of a statement as "a|b|c" lines.
QStringList satirlar(SqlSorgu &q, const QStringList &kolonlar)
{
    QStringList out;
    while (q.sonraki()) {
        QStringList s;
        for (const QString &k : kolonlar)
            s << q.metin(k);
        out << s.join(QLatin1Char('|'));
    }
    return out;
}

Kullanici kullanici(const QString &kim)
{
    if (kim == QLatin1String("personel"))
        return personel();
    if (kim.startsWith(QLatin1Char('P')))
        return plasiyer(kim);
    return musteri(kim);
}

// The header's totals and the sums of the lines as ap_SiparisDetayKalem shows them.
struct Toplamlar {
    QString baslik;   // brut|iskonto|kdv|genel
    QString satirlar; // sum(tutar)|sum(tutar - iskonto_yapilmis_tutar)|sum(kdv_tutar)|sum(iskonto_yapilmis_tutar + kdv_tutar)
};

} // namespace

class TstSiparisOnayDb : public QObject {
    Q_OBJECT
    TestVeritabani *m_tdb = nullptr;

    QSqlDatabase personelBaglantisi() { return girisliIstemci(*m_tdb, QStringLiteral("personel"), personel()); }

    Toplamlar toplamlar(int siparisNo)
    {
        Toplamlar t;
        t.baslik = sahipDeger(*m_tdb, QStringLiteral(
            "select brut_toplam || '|' || iskonto || '|' || kdv || '|' || genel_toplam from sirket.tb_siparis "
            "where siparis_no = %1").arg(siparisNo));
        QSqlDatabase c = personelBaglantisi();
        SqlSorgu q(c, QStringLiteral(
            "select coalesce(sum(tutar), 0) || '|' || coalesce(sum(tutar - iskonto_yapilmis_tutar), 0) || '|' || "
            "coalesce(sum(kdv_tutar), 0) || '|' || coalesce(sum(iskonto_yapilmis_tutar + kdv_tutar), 0) as t "
            "from ap_SiparisDetayKalem(:N)"));
        q.bagla(QStringLiteral("N"), siparisNo);
        q.ac();
        t.satirlar = q.metin(QStringLiteral("t"));
        return t;
    }

private slots:
    void initTestCase()
    {
        m_tdb = new TestVeritabani(QStringLiteral("siparis_onay"));
        m_tdb->fixtureYukle(QStringLiteral("kimlik.sql"));
        m_tdb->fixtureYukle(QStringLiteral("sepet.sql"));
        m_tdb->fixtureYukle(QStringLiteral("erp.sql"));
    }
    void cleanupTestCase()
    {
        for (const char *ad : {"personel", "personel2", "siparis", "kopya", "test_sahip_okuma"})
            db::baglantiKapat(QString::fromLatin1(ad));
        delete m_tdb;
    }
    void init()
    {
        m_tdb->sqlCalistir(QStringLiteral("delete from sirket.tb_sepet; delete from sirket.tb_siparis;"));
        m_tdb->fixtureYukle(QStringLiteral("siparis_onay.sql"));
    }

    // The orders page: a customer sees its own orders (and its group's when it may act for
    // them), a representative those of the customers he serves, staff every customer's;
    // "H" lists waiting and failed orders, "E" the transferred ones, never deleted ones.
    void siparisSayfasi_data()
    {
        QTest::addColumn<QString>("kim");
        QTest::addColumn<QString>("cari");
        QTest::addColumn<QString>("onay");
        QTest::addColumn<QString>("siparisler");   // newest first; "42501" when refused
        QTest::newRow("customer: waiting and failed") << "A001" << "A001" << "H" << "201,203";
        QTest::newRow("customer: nothing transferred") << "A001" << "A001" << "E" << "";
        QTest::newRow("customer: linked account") << "A001" << "A002" << "H" << "";
        QTest::newRow("customer: another customer") << "A001" << "B001" << "H" << "42501";
        QTest::newRow("restricted representative: his customer") << "P03" << "B001" << "H" << "206,202";
        QTest::newRow("restricted representative: not his") << "P03" << "A001" << "H" << "42501";
        QTest::newRow("representative: transferred") << "P01" << "C001" << "E" << "204";
        QTest::newRow("staff") << "personel" << "A001" << "H" << "201,203";
        QTest::newRow("unknown state") << "personel" << "A001" << "S" << "22023";
    }
    void siparisSayfasi()
    {
        QFETCH(QString, kim);
        QFETCH(QString, cari);
        QFETCH(QString, onay);
        QFETCH(QString, siparisler);
        QSqlDatabase c = girisliIstemci(*m_tdb, QStringLiteral("siparis"), kullanici(kim));
        const QString sql = SqlSorgu::execCevir(SiparisTakipDeposu::siparisSql());
        const QString hata = hataKodu(c, sql, [&](SqlSorgu &q) {
            for (const auto &b : SiparisTakipDeposu::baglamalar(cari, onay))
                q.bagla(b.ad, b.deger);
        });
        if (siparisler.size() == 5 && !siparisler.contains(QLatin1Char(','))) {
            QCOMPARE(hata, siparisler);
            return;
        }
        QCOMPARE(hata, QString());
        SqlSorgu q(c, sql);
        for (const auto &b : SiparisTakipDeposu::baglamalar(cari, onay))
            q.bagla(b.ad, b.deger);
        q.ac();
        QCOMPARE(satirlar(q, {QStringLiteral("siparis_no")}).join(QLatin1Char(',')), siparisler);

        // The lines belong to the listed orders and add up to each order's grand total.
        SqlSorgu d(c, SqlSorgu::execCevir(SiparisTakipDeposu::siparisDetaySql()));
        for (const auto &b : SiparisTakipDeposu::baglamalar(cari, onay))
            d.bagla(b.ad, b.deger);
        d.ac();
        QMap<int, double> toplam;
        while (d.sonraki())
            toplam[d.tamsayi(QStringLiteral("siparis_no"))] += d.ondalik(QStringLiteral("kdvnettutar"));
        QStringList bulunan;
        for (auto it = toplam.begin(); it != toplam.end(); ++it) {
            bulunan << QString::number(it.key());
            QCOMPARE(QString::number(it.value(), 'f', 2),
                     sahipDeger(*m_tdb, QStringLiteral("select genel_toplam from sirket.tb_siparis where siparis_no = %1")
                                           .arg(it.key())));
        }
        bulunan.sort();
        QStringList beklenen = siparisler.split(QLatin1Char(','), Qt::SkipEmptyParts);
        beklenen.sort();
        QCOMPARE(bulunan, beklenen);
    }

    // Copying an order back: today's price of the product, not the order's; the quantity
    // made a whole multiple of the minimum; a product already in the basket gets the order's
    // quantity on top, and loses the special price a representative gave it when the customer
    // changes the line (only someone with that right keeps it); products no longer sold are
    // named; the writer is the one who copies.
    void sepeteKopya()
    {
        m_tdb->sqlCalistir(QStringLiteral(
            "update sirket.tb_stoksabit set liste_fiyati = 120 where stok_kodu = 'S1'; "
            "insert into sirket.tb_sepet (cari_kodu, stok_kodu, miktar, ozelfiyat, kayit_id) values ('A001', 'S2', 1, 30, 'P01')"));
        QSqlDatabase c = girisliIstemci(*m_tdb, QStringLiteral("kopya"), musteri(QStringLiteral("A001")));
        const SiparisKopyasi k = SiparisTakipDeposu::sepeteKopyala(c, 201, QStringLiteral("H"), QString(), 1,
                                                                   QStringLiteral("A001"));
        QCOMPARE(k.eklenen, 3);
        QCOMPARE(k.atlanan, QString());
        QCOMPARE(sahipDeger(*m_tdb, QStringLiteral(
                     "select string_agg(stok_kodu || ':' || trim_scale(miktar) || ':' || trim_scale(ozelfiyat) || ':' || kayit_id, ',' "
                     "order by stok_kodu) from sirket.tb_sepet where cari_kodu = 'A001'")),
                 QStringLiteral("S1:2:0:A001,S2:4:0:A001,S3:8:0:A001"));
        // The basket prices S1 by today's list price (120 with 25 and 10 %), not at the
        // order's 67,50.
        SqlSorgu sepet(c, QStringLiteral("select * from ap_sepet('A001', 'H', '', 1, true, null) where stok_kodu = 'S1'"));
        sepet.ac();
        QCOMPARE(sepet.metin(QStringLiteral("NETMALIYET")), QStringLiteral("81.0000"));

        // A product no longer sold stays out and is named.
        m_tdb->sqlCalistir(QStringLiteral("update sirket.tb_stoksabit set aktif = false where stok_kodu = 'S2'; "
                                          "delete from sirket.tb_sepet"));
        const SiparisKopyasi k2 = SiparisTakipDeposu::sepeteKopyala(c, 203, QStringLiteral("H"), QString(), 1,
                                                                    QStringLiteral("A001"));
        QCOMPARE(k2.eklenen, 0);
        QCOMPARE(k2.atlanan, QStringLiteral("S2"));
        QCOMPARE(sahipDeger(*m_tdb, QStringLiteral("select count(*) from sirket.tb_sepet")), QStringLiteral("0"));

        // Not another customer's order, not a deleted one, not one that does not exist.
        const auto kopyala = [&](int no) {
            return hataKodu(c, QStringLiteral("select * from ap_SiparisToSepet(:N, 'H', '', 1, 'A001')"),
                            [no](SqlSorgu &q) { q.bagla(QStringLiteral("N"), no); });
        };
        QCOMPARE(kopyala(202), QStringLiteral("42501"));
        QCOMPARE(kopyala(205), QStringLiteral("P0001"));
        QCOMPARE(kopyala(999), QStringLiteral("42501"));
        db::baglantiKapat(QStringLiteral("kopya"));
    }

    // A dealer copies an order while staff correct it: the copy waits for the correction and
    // takes the corrected quantity, never half of it.
    void kopyaVeDuzeltme()
    {
        QSqlDatabase p = personelBaglantisi();
        const int s1 = sahipDeger(*m_tdb, QStringLiteral(
            "select inckeyno from sirket.tb_siparisdetay where siparis_no = 201 and stok_kodu = 'S1'")).toInt();
        std::future<QString> kopya;
        {
            db::IslemKorumasi islem(p);
            SatirGuncellemesi g;
            g.inckeyno = s1;
            g.miktar = QStringLiteral("9");
            const QString oranlar[6] = {QStringLiteral("25"), QStringLiteral("10"), QStringLiteral("0"),
                                        QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
            for (int i = 0; i < 6; ++i)
                g.iskontolar[i] = oranlar[i];
            QVERIFY(SiparisDetayDeposu(p).satirGuncelle(g));
            kopya = arkaPlanda(*m_tdb, musteri(QStringLiteral("A001")), QStringLiteral("kopya_arka"),
                               [](const QSqlDatabase &c) {
                                   SiparisTakipDeposu::sepeteKopyala(c, 201, QStringLiteral("H"), QString(), 1,
                                                                     QStringLiteral("A001"));
                               });
            QCOMPARE(kopya.wait_for(std::chrono::milliseconds(700)), std::future_status::timeout);
            islem.onayla();
        }
        QCOMPARE(kopya.get(), QString());
        QCOMPARE(sahipDeger(*m_tdb, QStringLiteral(
                     "select trim_scale(miktar) from sirket.tb_sepet where cari_kodu = 'A001' and stok_kodu = 'S1'")),
                 QStringLiteral("9"));
    }

    // The waiting list for staff: waiting and failed orders, oldest first; "H" leaves the
    // locked ones out, "E" lists only them; the lock password never comes back.
    void bekleyenListe_data()
    {
        QTest::addColumn<QVariant>("kilit");
        QTest::addColumn<QString>("siparisler");
        QTest::newRow("all (no value)") << QVariant(QMetaType(QMetaType::QString)) << "203,201,202,206";
        QTest::newRow("Kilitliler Gelmesin") << QVariant(QStringLiteral("H")) << "203,201,206";
        QTest::newRow("only the locked") << QVariant(QStringLiteral("E")) << "202";
    }
    void bekleyenListe()
    {
        QFETCH(QVariant, kilit);
        QFETCH(QString, siparisler);
        QSqlDatabase c = personelBaglantisi();
        SqlSorgu q(c, SqlSorgu::execCevir(SiparisOnayDeposu::listeSql()));
        q.bagla(QStringLiteral("KILIT"), kilit);
        q.ac();
        QStringList no;
        while (q.sonraki()) {
            no << q.metin(QStringLiteral("siparis_no"));
            QVERIFY(q.deger(QStringLiteral("kilit_sifre")).isNull());
            const bool kilitli = q.metin(QStringLiteral("kilitli")) == QLatin1String("E");
            QCOMPARE(q.metin(QStringLiteral("KILIT_SEBEP")), kilitli ? QStringLiteral("Müşteri arayacak") : QString());
            if (q.tamsayi(QStringLiteral("siparis_no")) == 201) {
                QCOMPARE(q.metin(QStringLiteral("SUBEADI")), QStringLiteral("Merkez"));
                QCOMPARE(q.tamsayi(QStringLiteral("KALEMADEDI")), 3);
                QCOMPARE(q.metin(QStringLiteral("IS_NOT")), QStringLiteral("E"));
                QCOMPARE(q.metin(QStringLiteral("cari_isim")), QStringLiteral("Müşteri A"));
                QCOMPARE(q.metin(QStringLiteral("YETKILI")), QStringLiteral("Müşteri: A001"));
            }
            if (q.tamsayi(QStringLiteral("siparis_no")) == 203)
                QCOMPARE(q.metin(QStringLiteral("HATAACK")), QStringLiteral("ERP: risk limiti aşıldı"));
        }
        QCOMPARE(no.join(QLatin1Char(',')), siparisler);
        // Nobody else reads it.
        QSqlDatabase m = girisliIstemci(*m_tdb, QStringLiteral("siparis"), plasiyer(QStringLiteral("P01")));
        QCOMPARE(hataKodu(m, QStringLiteral("select * from ap_BekleyenSiparis(null)")), QStringLiteral("42501"));
    }

    // Locking and unlocking: (order, typed password, what comes back, the lock afterwards).
    void kilit_data()
    {
        QTest::addColumn<int>("siparis");
        QTest::addColumn<bool>("ac");           // unlock (else lock)
        QTest::addColumn<QString>("sifre");
        QTest::addColumn<int>("sonuc");
        QTest::addColumn<QString>("sonra");     // kilitli | the password that opens it (empty: none)
        QTest::newRow("lock a waiting order") << 201 << false << "abc" << 0 << "E|abc";
        QTest::newRow("lock again: the first lock stays") << 202 << false << "başka" << 1 << "E|gizli";
        QTest::newRow("lock a transferred order") << 204 << false << "abc" << 2 << "H|";
        QTest::newRow("unlock with a wrong password") << 202 << true << "yanlis" << 1 << "E|gizli";
        QTest::newRow("unlock: the case counts") << 202 << true << "GIZLI" << 1 << "E|gizli";
        QTest::newRow("unlock with the password") << 202 << true << "gizli" << 0 << "H|";
        QTest::newRow("unlock an unlocked order") << 201 << true << "gizli" << 2 << "H|";
    }
    void kilit()
    {
        QFETCH(int, siparis);
        QFETCH(bool, ac);
        QFETCH(QString, sifre);
        QFETCH(int, sonuc);
        QFETCH(QString, sonra);
        QSqlDatabase c = personelBaglantisi();
        const SiparisOnayDeposu depo(c);
        const int r = ac ? int(depo.kilidiAc(siparis, sifre)) : int(depo.kilitle(siparis, sifre, QStringLiteral("Fiyat sorulacak")));
        QCOMPARE(r, sonuc);
        const QString kilitli = sahipDeger(*m_tdb, QStringLiteral("select kilitli from sirket.tb_siparis where siparis_no = %1").arg(siparis));
        const QString sifreli = sonra.section(QLatin1Char('|'), 1);
        QCOMPARE(kilitli, sonra.section(QLatin1Char('|'), 0, 0));
        if (sifreli.isEmpty()) {
            QCOMPARE(sahipDeger(*m_tdb, QStringLiteral("select kilit_sifre from sirket.tb_siparis where siparis_no = %1").arg(siparis)),
                     QString());
            return;
        }
        // Kept as a salted hash that the password opens; never as typed.
        QCOMPARE(sahipDeger(*m_tdb, QStringLiteral(
                     "select kilit_sifre = public.crypt('%1', kilit_sifre) and kilit_sifre <> '%1' and kilit_sifre like '$2%%' "
                     "from sirket.tb_siparis where siparis_no = %2").arg(sifreli).arg(siparis)),
                 QStringLiteral("true"));
        if (!ac && sonuc == 0)
            QCOMPARE(sahipDeger(*m_tdb, QStringLiteral(
                         "select kilit_kullanici || '|' || kilit_aciklama from sirket.tb_siparis where siparis_no = %1").arg(siparis)),
                     QStringLiteral("MERKEZ|Fiyat sorulacak"));
    }

    // Two staff members lock the same order at the same moment: the second is told and the
    // first one's password opens it.
    void kilitYarisi()
    {
        QSqlDatabase c = personelBaglantisi();
        std::future<QString> ikinci;
        int ikinciSonuc = -1;
        {
            db::IslemKorumasi islem(c);
            QCOMPARE(SiparisOnayDeposu(c).kilitle(201, QStringLiteral("birinci"), QString()),
                     SiparisOnayDeposu::KilitSonucu::Kilitlendi);
            ikinci = arkaPlanda(*m_tdb, personel(), QStringLiteral("personel2"), [&ikinciSonuc](const QSqlDatabase &c2) {
                ikinciSonuc = int(SiparisOnayDeposu(c2).kilitle(201, QStringLiteral("ikinci"), QString()));
            });
            QCOMPARE(ikinci.wait_for(std::chrono::milliseconds(700)), std::future_status::timeout);
            islem.onayla();
        }
        QCOMPARE(ikinci.get(), QString());
        QCOMPARE(ikinciSonuc, int(SiparisOnayDeposu::KilitSonucu::ZatenKilitli));
        QCOMPARE(SiparisOnayDeposu(c).kilidiAc(201, QStringLiteral("ikinci")), SiparisOnayDeposu::KilitAcmaSonucu::SifreHatali);
        QCOMPARE(SiparisOnayDeposu(c).kilidiAc(201, QStringLiteral("birinci")), SiparisOnayDeposu::KilitAcmaSonucu::Acildi);
    }

    // "Tekrar Dene" sets only a failed transfer back to waiting.
    void tekrarDene()
    {
        QSqlDatabase c = personelBaglantisi();
        const SiparisOnayDeposu depo(c);
        QVERIFY(depo.tekrarDene(203));
        QVERIFY(!depo.tekrarDene(204));
        QVERIFY(!depo.tekrarDene(201));
        QCOMPARE(sahipDeger(*m_tdb, QStringLiteral(
                     "select string_agg(siparis_no || onaylanmis, ',' order by siparis_no) from sirket.tb_siparis "
                     "where siparis_no in (201, 203, 204)")),
                 QStringLiteral("201H,203H,204E"));
    }

    // Corrections by staff, each followed by the header as the database sums it and the
    // lines as the order window shows them: equal to the kuruş, and equal to the amounts
    // worked out by hand from the stored lines (rule: per line net price to 4 decimals,
    // amounts to the kuruş, VAT per line).
    void yenidenHesap()
    {
        QSqlDatabase c = personelBaglantisi();
        const SiparisDetayDeposu depo(c);
        const auto satir = [&](const QString &stok) {
            return sahipDeger(*m_tdb, QStringLiteral(
                "select inckeyno from sirket.tb_siparisdetay where siparis_no = 201 and stok_kodu = '%1'").arg(stok)).toInt();
        };
        // As placed: S1 200,00 / 135,00 / 27,00; S2 99,99 / 67,49 / 13,50; S3 35,00 / 35,00 / 7,00.
        Toplamlar t = toplamlar(201);
        QCOMPARE(t.baslik, QStringLiteral("334.99|97.50|47.50|284.99"));
        QCOMPARE(t.satirlar, t.baslik);

        // S2: 10 pieces, first discount 12,5 %: net round(33,33 × 0,875 × 0,9, 4) = 26,2474,
        // 262,47 net, 52,49 VAT. The rates left untouched go back exactly.
        SatirGuncellemesi g;
        g.inckeyno = satir(QStringLiteral("S2"));
        g.miktar = QStringLiteral("10");
        const QString oranlar[6] = {QStringLiteral("12.5"), QStringLiteral("10.0000"), QStringLiteral("0.0000"),
                                    QStringLiteral("0.0000"), QStringLiteral("0.0000"), QStringLiteral("0.0000")};
        for (int i = 0; i < 6; ++i)
            g.iskontolar[i] = oranlar[i];
        QVERIFY(depo.satirGuncelle(g));
        t = toplamlar(201);
        QCOMPARE(t.baslik, QStringLiteral("568.30|135.83|86.49|518.96"));
        QCOMPARE(t.satirlar, t.baslik);
        QCOMPARE(sahipDeger(*m_tdb, QStringLiteral(
                     "select netfiyat || '|' || isk1 || '|' || coalesce(degisiklik_kodu, '-') from sirket.tb_siparisdetay "
                     "where inckeyno = %1").arg(g.inckeyno)),
                 QStringLiteral("26.2474|12.5000|-"));

        // A new gross price for S3 marks the line.
        SatirGuncellemesi f;
        f.inckeyno = satir(QStringLiteral("S3"));
        f.miktar = QStringLiteral("7.0000");
        for (int i = 0; i < 6; ++i)
            f.iskontolar[i] = QStringLiteral("0.0000");
        f.brutFiyat = QStringLiteral("4.5");
        QVERIFY(depo.satirGuncelle(f));
        QCOMPARE(sahipDeger(*m_tdb, QStringLiteral(
                     "select degisiklik_kodu || '|' || degistiren_kodu || '|' || (degisim_tarih is not null) "
                     "from sirket.tb_siparisdetay where inckeyno = %1").arg(f.inckeyno)),
                 QStringLiteral("TE1|MERKEZ|true"));
        // The same price again is no change: S2's marks stay empty when only the quantity moves.
        g.miktar = QStringLiteral("11");
        g.brutFiyat = QStringLiteral("33.3300");
        QVERIFY(depo.satirGuncelle(g));
        QCOMPARE(sahipDeger(*m_tdb, QStringLiteral(
                     "select coalesce(degisiklik_kodu, '-') from sirket.tb_siparisdetay where inckeyno = %1").arg(g.inckeyno)),
                 QStringLiteral("-"));

        // Deleting S1: 11 × S2 = 366,63 / 288,72 / 57,74; 7 × S3 at 4,50 = 31,50 / 31,50 / 6,30.
        QVERIFY(depo.satirSil(satir(QStringLiteral("S1"))));
        QVERIFY(!depo.satirSil(999999));
        t = toplamlar(201);
        QCOMPARE(t.baslik, QStringLiteral("398.13|77.91|64.04|384.26"));
        QCOMPARE(t.satirlar, t.baslik);
        QCOMPARE(sahipDeger(*m_tdb, QStringLiteral("select kalem_adedi from sirket.tb_siparis where siparis_no = 201")),
                 QStringLiteral("2"));

        // The last lines go: all zero, and no grade.
        QVERIFY(depo.satirSil(satir(QStringLiteral("S2"))));
        QVERIFY(depo.satirSil(satir(QStringLiteral("S3"))));
        t = toplamlar(201);
        QCOMPARE(t.baslik, QStringLiteral("0.00|0.00|0.00|0.00"));
        QCOMPARE(t.satirlar, QStringLiteral("0|0|0|0"));
        const auto puan = depo.puanToplamlari(201);
        QCOMPARE(puan.first, 0.0);
    }

    // The three order-level discounts apply one after another to what the line discounts
    // leave: 10 % and 5 % of 1 000 are 100 and 45; VAT on the fully discounted amount. With
    // none, the discount is the line discount.
    void genelIskontolar()
    {
        m_tdb->sqlCalistir(QStringLiteral(
            "insert into sirket.tb_siparis (siparis_no, cari_kodu, kayit_carikodu, sube_kodu, depo_kodu, genel_isk1o, genel_isk2o) "
            "values (210, 'A001', 'A001', 1, 1, 10, 5); "
            "insert into sirket.tb_siparisdetay (siparis_no, sira, stok_kodu, miktar, netfiyat, brutfiyat, kdv_orani, cari_kodu) "
            "values (210, 1, 'S1', 1, 1000, 1000, 20, 'A001')"));
        QSqlDatabase c = personelBaglantisi();
        SatirGuncellemesi g;
        g.inckeyno = sahipDeger(*m_tdb, QStringLiteral("select inckeyno from sirket.tb_siparisdetay where siparis_no = 210")).toInt();
        g.miktar = QStringLiteral("1");
        for (int i = 0; i < 6; ++i)
            g.iskontolar[i] = QStringLiteral("0");
        QVERIFY(SiparisDetayDeposu(c).satirGuncelle(g));
        QCOMPARE(sahipDeger(*m_tdb, QStringLiteral(
                     "select genel_isk1t || '|' || genel_isk2t || '|' || genel_isk3t || '|' || iskonto || '|' || kdv || '|' || genel_toplam "
                     "from sirket.tb_siparis where siparis_no = 210")),
                 QStringLiteral("100.00|45.00|0.00|145.00|171.00|1026.00"));
        const std::optional<SiparisBasligi> b = SiparisDetayDeposu(c).baslik(201);
        QVERIFY(b.has_value());
        QCOMPARE(b->satirIskonto, b->iskonto);
        QCOMPARE(b->araToplam, QStringLiteral("237.49"));
    }

    // What refuses a change: an order no longer waiting, a locked order, the company's
    // settings; approval once; deletion only of a waiting order.
    void degisiklikReddi()
    {
        QSqlDatabase c = personelBaglantisi();
        const SiparisDetayDeposu depo(c);
        const auto guncelle = [&](int siparis, const QString &isk1, const std::optional<QString> &fiyat) -> QString {
            SatirGuncellemesi g;
            g.inckeyno = sahipDeger(*m_tdb, QStringLiteral(
                "select min(inckeyno) from sirket.tb_siparisdetay where siparis_no = %1").arg(siparis)).toInt();
            g.miktar = QStringLiteral("2");
            g.iskontolar[0] = isk1;
            for (int i = 1; i < 6; ++i)
                g.iskontolar[i] = i == 1 ? QStringLiteral("10.0000") : QStringLiteral("0.0000");
            g.brutFiyat = fiyat;
            try {
                depo.satirGuncelle(g);
            } catch (const db::DbError &e) {
                return e.sqlState();
            }
            return QString();
        };
        QCOMPARE(guncelle(204, QStringLiteral("25.0000"), std::nullopt), QStringLiteral("P0001"));   // transferred
        QCOMPARE(guncelle(202, QStringLiteral("25.0000"), std::nullopt), QStringLiteral("P0001"));   // locked
        QCOMPARE(guncelle(201, QStringLiteral("101"), std::nullopt), QStringLiteral("22023"));       // not a rate
        m_tdb->sqlCalistir(QStringLiteral("update sirket.tb_ayarlar set siparis_iskontodegistiremesin = true"));
        QCOMPARE(guncelle(201, QStringLiteral("30"), std::nullopt), QStringLiteral("42501"));
        QCOMPARE(guncelle(201, QStringLiteral("25.0000"), QStringLiteral("90")), QStringLiteral("42501"));
        QCOMPARE(guncelle(201, QStringLiteral("25.0000"), std::nullopt), QString());                 // quantity only
        m_tdb->sqlCalistir(QStringLiteral("update sirket.tb_ayarlar set siparis_degisim = false"));
        QCOMPARE(guncelle(201, QStringLiteral("25.0000"), std::nullopt), QStringLiteral("42501"));
        m_tdb->sqlCalistir(QStringLiteral("update sirket.tb_ayarlar set siparis_degisim = true, siparis_iskontodegistiremesin = false"));

        QVERIFY(depo.muhasebeOnay(201));
        QVERIFY(!depo.muhasebeOnay(201));
        QCOMPARE(sahipDeger(*m_tdb, QStringLiteral("select muhasebe_onay || onaylayan from sirket.tb_siparis where siparis_no = 201")),
                 QStringLiteral("EMERKEZ"));
        QCOMPARE(hataKodu(c, QStringLiteral("select ap_SiparisSil(204)")), QStringLiteral("P0001"));
        QCOMPARE(hataKodu(c, QStringLiteral("select ap_SiparisSil(202)")), QStringLiteral("P0001"));
        QVERIFY(depo.siparisSil(203));
        QCOMPARE(sahipDeger(*m_tdb, QStringLiteral(
                     "select string_agg(siparis_no || onaylanmis, ',' order by siparis_no) from sirket.tb_siparis "
                     "where siparis_no in (202, 203, 204)")),
                 QStringLiteral("202H,203S,204E"));
    }

    // The margin grade's figures: the purchase prices stay in the database.
    void puanToplamlari()
    {
        QSqlDatabase c = personelBaglantisi();
        const auto [net, alis] = SiparisDetayDeposu(c).puanToplamlari(201);
        // 2 × 67,5 + 3 × 22,4978 + 7 × 5 = 237,4934; purchase 2 × 50 + 3 × 20 + 7 × 0 = 160.
        QCOMPARE(QString::number(net, 'f', 4), QStringLiteral("237.4934"));
        QCOMPARE(alis, 160.0);
    }
};

QTEST_GUILESS_MAIN(TstSiparisOnayDb)
#include "tst_siparis_onay_db.moc"
