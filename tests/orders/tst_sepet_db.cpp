// The basket in the company database: which lines a scope reaches, who a line's writer is,
// prices and totals against the one price function, one line per product under concurrent
// adds, moving lines to another customer, putting an order balance back.
#include "SiparisTestYardimci.h"
#include "catalog/AramaDeposu.h"
#include "common/db/IslemKorumasi.h"

#include <QtTest>
#include <chrono>
#include <thread>

using db::SqlSorgu;
using namespace sipt;

namespace {

// The basket procedure with its scope arguments; kapsamBagla binds the first five of them by name.
const QString kSepetCagri = QStringLiteral(
    "select * from ap_sepet(:CARIKOD, :PLASIYERMI, :PLASIYERKODU, :TERMINALNO, :TUMU, :KAYIT_ID)");

// One basket scope as the procedures take it: plasiyermi "H" for a customer's lines and "E" for
// representatives and staff, the code, the terminal, and tumu for the whole basket of the
// customer.
struct Kapsam {
    QString plasiyermi;
    QString plasiyerKodu;
    int terminal = 1;
    bool tumu = false;
};

// Binds the customer and the scope by name; ap_sepet, ap_sepetdelete and
// ap_sepetkarsilanabilirtutar share these parameter names, so one binder serves all three.
void kapsamBagla(SqlSorgu &q, const QString &cari, const Kapsam &k)
{
    q.bagla(QStringLiteral("CARIKOD"), cari);
    q.bagla(QStringLiteral("PLASIYERMI"), k.plasiyermi);
    q.bagla(QStringLiteral("PLASIYERKODU"), k.plasiyerKodu);
    q.bagla(QStringLiteral("TERMINALNO"), k.terminal);
    q.bagla(QStringLiteral("TUMU"), k.tumu);
}

// Product codes of the basket rows ap_Sepet answers, in row order.
QStringList sepetKodlari(const QSqlDatabase &c, const QString &cari, const Kapsam &k)
{
    SqlSorgu q(c, kSepetCagri);
    kapsamBagla(q, cari, k);
    q.ac();
    QStringList kodlar;
    while (q.sonraki())
        kodlar << q.metin(QStringLiteral("stok_kodu"));
    return kodlar;
}

// A001's product codes that match `kosul`, read by the owner and sorted by code; the condition is
// appended as raw SQL, and "true" lists every line.
QString sahipKodlari(TestVeritabani &tdb, const QString &kosul)
{
    return sahipDeger(tdb, QStringLiteral("select coalesce(string_agg(stok_kodu, ',' order by stok_kodu), '') "
                                          "from sirket.tb_sepet where cari_kodu = 'A001' and ") + kosul);
}

} // namespace

class TstSepetDb : public QObject {
    Q_OBJECT
    TestVeritabani *m_tdb = nullptr;

    // Reloads the basket fixture; init calls it before every test function and data row.
    void sepetiKur() { m_tdb->fixtureYukle(QStringLiteral("sepet_kapsam.sql")); }

private slots:
    void initTestCase()
    {
        m_tdb = new TestVeritabani(QStringLiteral("sepet"));
        m_tdb->fixtureYukle(QStringLiteral("kimlik.sql"));
        m_tdb->fixtureYukle(QStringLiteral("sepet.sql"));
    }
    void cleanupTestCase() { delete m_tdb; }
    void init() { sepetiKur(); }

    // A001's basket holds lines by the customer (terminal 1), P01 on terminals 1 and 2, P02
    // and staff. Each user and scope → the lines the basket shows, the mark-all statement marks
    // and ap_SepetDelete deletes (always the same set).
    void kapsam_data()
    {
        QTest::addColumn<int>("tip");
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("cari");
        QTest::addColumn<QString>("pls");
        QTest::addColumn<int>("terminal");
        QTest::addColumn<QString>("plasiyermi");
        QTest::addColumn<QString>("plasiyerKodu");
        QTest::addColumn<bool>("tumu");
        QTest::addColumn<QString>("beklenen");

        const QString hepsi = QStringLiteral("S1,S2,S3,S4,S5");
        // A customer sees only the lines written on its own terminal: S1 on terminal 1, nothing on
        // terminal 2, and every line with tumu.
        QTest::newRow("customer, own lines") << 0 << "A001" << "A001" << "" << 1 << "H" << "" << false << "S1";
        QTest::newRow("customer, other terminal") << 0 << "A001" << "A001" << "" << 2 << "H" << "" << false << "";
        QTest::newRow("customer, all") << 0 << "A001" << "A001" << "" << 1 << "H" << "" << true << hepsi;
        QTest::newRow("P01 terminal 1") << 1 << "P01" << "" << "P01" << 1 << "E" << "P01" << false << "S2";
        QTest::newRow("P01 terminal 2") << 1 << "P01" << "" << "P01" << 2 << "E" << "P01" << false << "S3";
        QTest::newRow("P02 terminal 1") << 1 << "P02" << "" << "P02" << 1 << "E" << "P02" << false << "S4";
        QTest::newRow("P02, all") << 1 << "P02" << "" << "P02" << 1 << "E" << "P02" << true << hepsi;
        // Staff log in with the code MERKEZ and register code M01; the procedures are called with
        // the login code and still find the staff line S5.
        QTest::newRow("staff by login code, own") << 2 << "MERKEZ" << "" << "M01" << 1 << "E" << "MERKEZ" << false << "S5";
        QTest::newRow("staff, all") << 2 << "MERKEZ" << "" << "M01" << 1 << "E" << "MERKEZ" << true << hepsi;
    }
    void kapsam()
    {
        QFETCH(int, tip);
        QFETCH(QString, kod);
        QFETCH(QString, cari);
        QFETCH(QString, pls);
        QFETCH(int, terminal);
        QFETCH(QString, plasiyermi);
        QFETCH(QString, plasiyerKodu);
        QFETCH(bool, tumu);
        QFETCH(QString, beklenen);
        const Kapsam k{plasiyermi, plasiyerKodu, terminal, tumu};
        // Braced Kullanici fields in order: type, login code, customer, representative code,
        // terminal.
        QSqlDatabase c = girisliIstemci(*m_tdb, QStringLiteral("kapsam"), {tip, kod, cari, pls, terminal});

        QCOMPARE(sepetKodlari(c, QStringLiteral("A001"), k).join(QLatin1Char(',')), beklenen);

        // Clearing the marks of the scope (the client's statement with its scope line).
        m_tdb->sqlCalistir(QStringLiteral("update sirket.tb_sepet set sp_onay = 1"));
        // The client's own marking statement; without tumu the scope line narrows it to the writer
        // and terminal.
        QString isaret = QStringLiteral("update tb_sepet set sp_onay=:onay where cari_kodu=:cari_kodu");
        if (!tumu)
            isaret += QStringLiteral("\nand plasiyermi=:plasiyermi and plasiyer_kodu=:plasiyer_kodu and terminal_no=:terminal_no");
        SqlSorgu u(c, isaret);
        u.bagla(QStringLiteral("onay"), 0);
        u.bagla(QStringLiteral("cari_kodu"), QStringLiteral("A001"));
        u.bagla(QStringLiteral("plasiyermi"), plasiyermi);
        // The client holds the register code after login for representatives; the login code
        // of staff differs and is only understood by the procedures.
        u.bagla(QStringLiteral("plasiyer_kodu"), tip == 2 ? pls : plasiyerKodu);
        u.bagla(QStringLiteral("terminal_no"), terminal);
        u.calistir();
        QCOMPARE(sahipKodlari(*m_tdb, QStringLiteral("sp_onay = 0")), beklenen);

        // The delete procedure answers the number of lines it removed.
        SqlSorgu sil(c, QStringLiteral("select ap_sepetdelete(:CARIKOD,:PLASIYERMI,:PLASIYERKODU,:TERMINALNO,:TUMU) as adet"));
        kapsamBagla(sil, QStringLiteral("A001"), k);
        sil.ac();
        // The lines that should survive: all five minus the expected ones, e.g. "P01 terminal 2"
        // expects S3, so S1,S2,S4,S5 remain and the count is 1.
        QStringList kalan = QStringLiteral("S1,S2,S3,S4,S5").split(QLatin1Char(','));
        // SkipEmptyParts keeps an empty expectation from removing anything, so "customer, other
        // terminal" expects a count of 0.
        for (const QString &s : beklenen.split(QLatin1Char(','), Qt::SkipEmptyParts))
            kalan.removeAll(s);
        QCOMPARE(sil.tamsayi(QStringLiteral("adet")), 5 - int(kalan.size()));
        QCOMPARE(sahipKodlari(*m_tdb, QStringLiteral("true")), kalan.join(QLatin1Char(',')));
        // Other customers' baskets are never touched.
        QCOMPARE(sahipDeger(*m_tdb, QStringLiteral("select count(*) from sirket.tb_sepet where cari_kodu <> 'A001'")),
                 QStringLiteral("2"));
        db::baglantiKapat(QStringLiteral("kapsam"));
    }

    // Whatever the statement says, a line's writer columns are the session's identity; marking
    // a line does not make the marker its writer.
    void yazanKimlikten_data()
    {
        QTest::addColumn<int>("tip");
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("cari");
        QTest::addColumn<QString>("pls");
        QTest::addColumn<int>("terminal");
        QTest::addColumn<QString>("beklenen");   // kayit_id|plasiyermi|plasiyer_kodu|terminal_no
        // A customer's line is written with its own code, plasiyermi H, an empty representative
        // code and its terminal 3; staff are written with the register code M01, not the login
        // code.
        QTest::newRow("customer") << 0 << "A001" << "A001" << "" << 3 << "A001|H||3";
        QTest::newRow("representative") << 1 << "P02" << "" << "P02" << 1 << "P02|E|P02|1";
        QTest::newRow("staff") << 2 << "MERKEZ" << "" << "M01" << 1 << "M01|E|M01|1";
    }
    void yazanKimlikten()
    {
        QFETCH(int, tip);
        QFETCH(QString, kod);
        QFETCH(QString, cari);
        QFETCH(QString, pls);
        QFETCH(int, terminal);
        QFETCH(QString, beklenen);
        QSqlDatabase c = girisliIstemci(*m_tdb, QStringLiteral("yazan"), {tip, kod, cari, pls, terminal});
        const QString yazan = QStringLiteral(
            "select kayit_id || '|' || plasiyermi || '|' || plasiyer_kodu || '|' || terminal_no "
            "from sirket.tb_sepet where cari_kodu = 'A001' and stok_kodu = '%1'");

        // The statement claims a false writer (P09, terminal 9, kayit_id SAHTE); the expected row
        // shows that none of these values are stored.
        SqlSorgu ekle(c, QStringLiteral(
            "insert into tb_sepet\n(cari_kodu,stok_kodu,miktar,plasiyermi,plasiyer_kodu,terminal_no,cep_isk,kayit_id,sp_not,OZELFIYAT)\n"
            "values\n(:cari_kodu,:stok_kodu,:miktar,:plasiyermi,:plasiyer_kodu,:terminal_no,:cep_isk,:kayit_id,:sp_not,:OZELFIYAT)"));
        ekle.bagla(QStringLiteral("cari_kodu"), QStringLiteral("A001"));
        // S5 is already in A001's basket, so this insert ends up on the existing line, as
        // tekSatirVeKaybolanSatir shows for S2.
        ekle.bagla(QStringLiteral("stok_kodu"), QStringLiteral("S5"));
        ekle.bagla(QStringLiteral("miktar"), 2);
        ekle.bagla(QStringLiteral("plasiyermi"), QStringLiteral("E"));
        ekle.bagla(QStringLiteral("plasiyer_kodu"), QStringLiteral("P09"));
        ekle.bagla(QStringLiteral("terminal_no"), 9);
        ekle.bagla(QStringLiteral("cep_isk"), 0);
        ekle.bagla(QStringLiteral("kayit_id"), QStringLiteral("SAHTE"));
        ekle.bagla(QStringLiteral("sp_not"), QStringLiteral("not"));
        ekle.bagla(QStringLiteral("OZELFIYAT"), 0);
        ekle.calistir();
        QCOMPARE(sahipDeger(*m_tdb, yazan.arg(QStringLiteral("S5"))), beklenen);

        // Someone else's line changed by this user becomes this user's line.
        SqlSorgu degistir(c, QStringLiteral("update tb_sepet set miktar=:miktar, kayit_id=:kayit_id where inckeyno=:inckeyno"));
        degistir.bagla(QStringLiteral("miktar"), 6);
        degistir.bagla(QStringLiteral("kayit_id"), QStringLiteral("SAHTE"));
        degistir.bagla(QStringLiteral("inckeyno"), 102);
        degistir.calistir();
        QCOMPARE(sahipDeger(*m_tdb, yazan.arg(QStringLiteral("S2"))), beklenen);

        // Marking leaves the writer as it was.
        SqlSorgu isaret(c, QStringLiteral("update tb_sepet set sp_onay=:onay where inckeyno=:inckeyno"));
        isaret.bagla(QStringLiteral("onay"), 1);
        isaret.bagla(QStringLiteral("inckeyno"), 104);
        isaret.calistir();
        QCOMPARE(sahipDeger(*m_tdb, yazan.arg(QStringLiteral("S4"))), QStringLiteral("P02|E|P02|1"));
        db::baglantiKapat(QStringLiteral("yazan"));
    }

    // Every basket row carries the price function's prices for its quantity, to the cent, and
    // the search shows the same unit prices; the totals are the sums over the marked lines.
    void fiyatlarVeToplamlar()
    {
        QSqlDatabase c = girisliIstemci(*m_tdb, QStringLiteral("fiyat"), plasiyer(QStringLiteral("P01")));
        // The price function itself is not the client's: the owner asks it as staff.
        QSqlDatabase sahip = m_tdb->sahip(QStringLiteral("fiyat_sahip"));
        // Logs the owner connection in as staff with the same identity as personel(), so the price
        // function runs for a staff session.
        SqlSorgu(sahip, QStringLiteral("select * from sirket.af_oturum_ac(2, 'MERKEZ', null, 'M01', 1)")).ac();
        SqlSorgu q(c, kSepetCagri);
        // tumu = true, so all five of A001's lines are checked, whoever wrote them.
        kapsamBagla(q, QStringLiteral("A001"), {QStringLiteral("E"), QStringLiteral("P01"), 1, true});
        q.ac();
        int satir = 0;
        while (q.sonraki()) {
            ++satir;
            const QString stok = q.metin(QStringLiteral("stok_kodu"));
            // The price function is called with the row's own customer, product, quantity, special
            // price and extra discount, so both sides price the same input.
            SqlSorgu f(sahip, QStringLiteral("select * from sirket.af_fiyat(:C, :S, :M, :O, :I)"));
            f.bagla(QStringLiteral("C"), QStringLiteral("A001"));
            f.bagla(QStringLiteral("S"), stok);
            f.bagla(QStringLiteral("M"), q.metin(QStringLiteral("miktar")));
            f.bagla(QStringLiteral("O"), q.metin(QStringLiteral("ozelfiyat")));
            f.bagla(QStringLiteral("I"), q.metin(QStringLiteral("cep_isk")));
            f.ac();
            // Values are compared as text, so scale and rounding must match to the last digit, not
            // just the numeric value.
            QCOMPARE(q.metin(QStringLiteral("Liste_fiat")), f.metin(QStringLiteral("liste_fiat")));
            QCOMPARE(q.metin(QStringLiteral("NETMALIYET")), f.metin(QStringLiteral("netmaliyet")));
            QCOMPARE(q.metin(QStringLiteral("KDVNETMALIYET")), f.metin(QStringLiteral("kdvnetmaliyet")));
            QCOMPARE(q.metin(QStringLiteral("NETTOPLAM")), f.metin(QStringLiteral("net_tutar")));
            QCOMPARE(q.metin(QStringLiteral("KDVLINETTOPLAM")), f.metin(QStringLiteral("kdvli_tutar")));
            for (int i = 1; i <= 7; ++i)
                QCOMPARE(q.metin(QStringLiteral("ORAN%1").arg(i)), f.metin(QStringLiteral("oran%1").arg(i)));

            // The product search for the same product code, customer and representative flag must
            // show the basket's unit prices; its first row must be that product.
            AramaParametreleri p;
            p.metin = stok;
            p.cariKod = QStringLiteral("A001");
            p.isPlasiyer = true;
            SqlSorgu ara = AramaDeposu::listeSorgusu(c, QStringLiteral("ap_Liste"), p);
            ara.ac();
            QCOMPARE(ara.metin(QStringLiteral("stok_kodu")), stok);
            QCOMPARE(q.metin(QStringLiteral("Liste_fiat")), ara.metin(QStringLiteral("LISTE_FIAT")));
            QCOMPARE(q.metin(QStringLiteral("NETMALIYET")), ara.metin(QStringLiteral("netmaliyet")));
            QCOMPARE(q.metin(QStringLiteral("KDVNETMALIYET")), ara.metin(QStringLiteral("KDVNETMALIYET")));
        }
        QCOMPARE(satir, 5);

        // Condition 25 % + 10 %; S4 with a 5 % campaign and 10 % VAT; S3 not marked:
        // gross 200.00 + 99.99 + 1234.56, net 135.00 + 67.49 + 791.66, VAT 27.00 + 13.50 + 79.17.
        q.ac();
        QCOMPARE(q.metin(QStringLiteral("BRUTTUTAR")), QStringLiteral("1534.55"));
        QCOMPARE(q.metin(QStringLiteral("TOPLAMISK")), QStringLiteral("540.40"));
        QCOMPARE(q.metin(QStringLiteral("SATIRISK")), QStringLiteral("540.40"));
        QCOMPARE(q.metin(QStringLiteral("KDV")), QStringLiteral("119.67"));

        // Unmarking a line takes it out of the totals, on every row.
        SqlSorgu isaret(c, QStringLiteral("update tb_sepet set sp_onay=:onay where inckeyno=:inckeyno"));
        isaret.bagla(QStringLiteral("onay"), 0);
        isaret.bagla(QStringLiteral("inckeyno"), 104);
        isaret.calistir();
        q.ac();
        while (q.sonraki()) {
            QCOMPARE(q.metin(QStringLiteral("BRUTTUTAR")), QStringLiteral("299.99"));
            QCOMPARE(q.metin(QStringLiteral("TOPLAMISK")), QStringLiteral("97.50"));
            QCOMPARE(q.metin(QStringLiteral("KDV")), QStringLiteral("40.50"));
        }
        // Both connections of this test are closed by name so the names are free for later tests.
        db::baglantiKapat(QStringLiteral("fiyat"));
        db::baglantiKapat(QStringLiteral("fiyat_sahip"));
    }

    void satirBilgileri()
    {
        QSqlDatabase c = girisliIstemci(*m_tdb, QStringLiteral("satir"), plasiyer(QStringLiteral("P01")));
        SqlSorgu q(c, kSepetCagri);
        kapsamBagla(q, QStringLiteral("A001"), {QStringLiteral("E"), QStringLiteral("P01"), 1, true});
        q.ac();
        QVERIFY(q.sonraki());
        QCOMPARE(q.tamsayi(QStringLiteral("INCKEYNO")), 101);
        QCOMPARE(q.metin(QStringLiteral("STOK_ADI")), QStringLiteral("Fren Balatası Ön"));
        QCOMPARE(q.metin(QStringLiteral("sepet_kayit")), QStringLiteral("A001 - Terminal 1"));
        QCOMPARE(q.metin(QStringLiteral("stok_durum")), QStringLiteral("1VAR"));
        QCOMPARE(q.metin(QStringLiteral("stok_durum1")), QStringLiteral("5YOK"));
        QCOMPARE(q.metin(QStringLiteral("STOK_BAKIYE")), QStringLiteral("10.0000"));
        QCOMPARE(q.metin(QStringLiteral("raf_kodu")), QStringLiteral("A-01-1"));
        QVERIFY(q.sonraki());
        QCOMPARE(q.metin(QStringLiteral("sepet_kayit")), QStringLiteral("P01 - Serbest Plasiyer"));
        QCOMPARE(q.metin(QStringLiteral("sp_not")), QStringLiteral("Acil"));
        QCOMPARE(q.metin(QStringLiteral("stok_durum")), QStringLiteral("2KRT"));
        QVERIFY(q.sonraki());
        // The third row is skipped; the fourth is S4, whose KAMPANYA reads 2.
        QVERIFY(q.sonraki());
        QCOMPARE(q.tamsayi(QStringLiteral("KAMPANYA")), 2);

        // What the stock can cover of the marked lines: S1 2 of 10, S2 2 of 3, S4 none in the
        // main warehouse: 135.00 + 2 × 22.4978 = 44.9956 → 45.00; VAT 27.00 + 9.00.
        SqlSorgu k(c, QStringLiteral("select * from ap_sepetkarsilanabilirtutar(:CARIKOD,:PLASIYERMI,:PLASIYERKODU,:TERMINALNO,:TUMU)"));
        kapsamBagla(k, QStringLiteral("A001"), {QStringLiteral("E"), QStringLiteral("P01"), 1, true});
        k.ac();
        QCOMPARE(k.metin(QStringLiteral("TOPLAMTUTAR")), QStringLiteral("180.00"));
        QCOMPARE(k.metin(QStringLiteral("KDVTUTAR")), QStringLiteral("36.00"));

        // An empty scope has no rows; its coverable total is 0.
        QVERIFY(sepetKodlari(c, QStringLiteral("A002"), {QStringLiteral("E"), QStringLiteral("P01"), 1, true}).isEmpty());
        // Rebinding the parameters and reopening runs the same statement again, here for A002.
        kapsamBagla(k, QStringLiteral("A002"), {QStringLiteral("E"), QStringLiteral("P01"), 1, true});
        k.ac();
        QCOMPARE(k.metin(QStringLiteral("TOPLAMTUTAR")), QStringLiteral("0.00"));
        db::baglantiKapat(QStringLiteral("satir"));
    }

    // Two users add the same product to the same basket at the same moment: one line, the
    // second writer's.
    void esZamanliEkleme()
    {
        // A001's basket is emptied so that the only S1 line is the one the two adds produce.
        m_tdb->sqlCalistir(QStringLiteral("delete from sirket.tb_sepet where cari_kodu = 'A001'"));
        // Both adds use the same statement; only the quantity and the code in :pls differ, and
        // :pls fills both plasiyer_kodu and kayit_id.
        const QString ekle = QStringLiteral(
            "insert into tb_sepet (cari_kodu,stok_kodu,miktar,plasiyermi,plasiyer_kodu,terminal_no,cep_isk,kayit_id,sp_not,OZELFIYAT) "
            "values ('A001','S1',:miktar,'E',:pls,1,0,:pls,'',0)");
        QSqlDatabase c = girisliIstemci(*m_tdb, QStringLiteral("ilk"), plasiyer(QStringLiteral("P01")));
        {
            // The first add runs inside an open transaction on c and is not committed until
            // onayla().
            db::IslemKorumasi islem(c);
            SqlSorgu q(c, ekle);
            q.bagla(QStringLiteral("miktar"), 5);
            q.bagla(QStringLiteral("pls"), QStringLiteral("P01"));
            q.calistir();
            auto ikinci = arkaPlanda(*m_tdb, plasiyer(QStringLiteral("P02")), QStringLiteral("ikinci"),
                                     [&](const QSqlDatabase &c2) {
                                         SqlSorgu q2(c2, ekle);
                                         q2.bagla(QStringLiteral("miktar"), 7);
                                         q2.bagla(QStringLiteral("pls"), QStringLiteral("P02"));
                                         q2.calistir();
                                     });
            // The second add waits for the first.
            QCOMPARE(ikinci.wait_for(std::chrono::milliseconds(700)), std::future_status::timeout);
            // Committing lets the second add go on; it must then finish without an error message.
            islem.onayla();
            QCOMPARE(ikinci.get(), QString());
        }
        // Still one line, with 7 and P02: the second add replaced the first one's values instead
        // of adding 5 + 7.
        QCOMPARE(sahipDeger(*m_tdb, QStringLiteral(
                     "select count(*) || '|' || min(miktar) || '|' || min(kayit_id) from sirket.tb_sepet "
                     "where cari_kodu = 'A001' and stok_kodu = 'S1'")),
                 QStringLiteral("1|7.0000|P02"));
        db::baglantiKapat(QStringLiteral("ilk"));
    }

    // Adding a product the basket already holds changes its line; updating a line that
    // another user removed meanwhile changes nothing and says so (0 rows).
    void tekSatirVeKaybolanSatir()
    {
        QSqlDatabase c = girisliIstemci(*m_tdb, QStringLiteral("tek"), musteri(QStringLiteral("A001")));
        SqlSorgu ekle(c, QStringLiteral("insert into tb_sepet (cari_kodu,stok_kodu,miktar,sp_not) values ('A001','S2',9,'yeni')"));
        ekle.calistir();
        QCOMPARE(sahipDeger(*m_tdb, QStringLiteral(
                     "select count(*) || '|' || min(miktar) || '|' || min(sp_not) || '|' || min(inckeyno) "
                     "from sirket.tb_sepet where cari_kodu = 'A001' and stok_kodu = 'S2'")),
                 QStringLiteral("1|9.0000|yeni|102"));

        m_tdb->sqlCalistir(QStringLiteral("delete from sirket.tb_sepet where inckeyno = 101"));
        SqlSorgu guncelle(c, QStringLiteral(
            "update tb_sepet set\nmiktar=:miktar,\ncep_isk=:cep_isk,\nplasiyermi=:plasiyermi,\nplasiyer_kodu=:plasiyer_kodu,\n"
            "terminal_no=:terminal_no,\nkayit_id=:kayit_id,\nsp_not =:sp_not,\nOZELFIYAT =:OZELFIYAT\nwhere\ninckeyno =:inckeyno"));
        guncelle.bagla(QStringLiteral("miktar"), 4);
        guncelle.bagla(QStringLiteral("cep_isk"), 0);
        guncelle.bagla(QStringLiteral("plasiyermi"), QStringLiteral("H"));
        guncelle.bagla(QStringLiteral("plasiyer_kodu"), QString());
        guncelle.bagla(QStringLiteral("terminal_no"), 1);
        guncelle.bagla(QStringLiteral("kayit_id"), QStringLiteral("A001"));
        guncelle.bagla(QStringLiteral("sp_not"), QString());
        guncelle.bagla(QStringLiteral("OZELFIYAT"), 0);
        guncelle.bagla(QStringLiteral("inckeyno"), 101);
        guncelle.calistir();
        // The update of the vanished line raises no error; the only sign is 0 affected rows.
        QCOMPARE(guncelle.etkilenenSatir(), 0);
        guncelle.bagla(QStringLiteral("inckeyno"), 104);
        guncelle.calistir();
        QCOMPARE(guncelle.etkilenenSatir(), 1);

        // Quantities must be positive.
        QCOMPARE(hataKodu(c, QStringLiteral("update tb_sepet set miktar = 0 where inckeyno = 104")),
                 QStringLiteral("23514"));
        db::baglantiKapat(QStringLiteral("tek"));
    }

    // Extra discount and special price only from users entitled to them; a limited
    // representative within the product's limit.
    void iskontoVeOzelFiyatHakki_data()
    {
        QTest::addColumn<QString>("kod");     // "" customer A001
        QTest::addColumn<QString>("stok");
        QTest::addColumn<double>("cepIsk");
        QTest::addColumn<double>("ozelFiyat");
        QTest::addColumn<QString>("hata");    // part of the message, "" when accepted
        QTest::newRow("customer, discount") << "" << "S1" << 5.0 << 0.0 << "iskonto verme yetkiniz yok";
        QTest::newRow("customer, special price") << "" << "S1" << 0.0 << 50.0 << "Özel fiyat verme yetkiniz yok";
        // P03 is tested on B001's S2, the basket it may work on; every other row uses A001.
        QTest::newRow("P03, discount") << "P03" << "S2" << 5.0 << 0.0 << "iskonto verme yetkiniz yok";
        QTest::newRow("P01, discount and special price") << "P01" << "S1" << 15.0 << 50.0 << "";
        QTest::newRow("P02 within the limit") << "P02" << "S1" << 10.0 << 0.0 << "";
        // P02's limit on S1 is 10: exactly 10 passes, 10.5 is refused with the limit in the
        // message.
        QTest::newRow("P02 above the limit") << "P02" << "S1" << 10.5 << 0.0 << "En Fazla Yapabileceğiniz iskonto 10 dır.";
        QTest::newRow("P02, special price") << "P02" << "S1" << 0.0 << 50.0 << "Özel fiyat verme yetkiniz yok";
    }
    void iskontoVeOzelFiyatHakki()
    {
        QFETCH(QString, kod);
        QFETCH(QString, stok);
        QFETCH(double, cepIsk);
        QFETCH(double, ozelFiyat);
        QFETCH(QString, hata);
        const Kullanici k = kod.isEmpty() ? musteri(QStringLiteral("A001")) : plasiyer(kod);
        const QString cari = kod == QLatin1String("P03") ? QStringLiteral("B001") : QStringLiteral("A001");
        QSqlDatabase c = girisliIstemci(*m_tdb, QStringLiteral("hak"), k);
        const QString mesaj = hataMesaji(c, QStringLiteral(
            "update tb_sepet set cep_isk=:i, OZELFIYAT=:o where cari_kodu=:c and stok_kodu=:s"), [&](SqlSorgu &q) {
                q.bagla(QStringLiteral("i"), cepIsk);
                q.bagla(QStringLiteral("o"), ozelFiyat);
                q.bagla(QStringLiteral("c"), cari);
                q.bagla(QStringLiteral("s"), stok);
            });
        if (hata.isEmpty()) {
            QCOMPARE(mesaj, QString());
            // On success the stored values must equal the bound ones; trim_scale and
            // QString::arg(double) both give the shortest form, e.g. "15|50" or "10|0".
            QCOMPARE(sahipDeger(*m_tdb, QStringLiteral("select trim_scale(cep_isk) || '|' || trim_scale(ozelfiyat) "
                                                       "from sirket.tb_sepet where cari_kodu = '%1' and stok_kodu = '%2'")
                                            .arg(cari, stok)),
                     QStringLiteral("%1|%2").arg(cepIsk).arg(ozelFiyat));
        } else {
            // Only part of the message is checked; the full message is printed when it does not
            // match.
            QVERIFY2(mesaj.contains(hata), qPrintable(mesaj));
        }
        db::baglantiKapat(QStringLiteral("hak"));
    }

    // The special price is the line's unit price (before the extra discount) in the basket.
    void ozelFiyatlaSatir()
    {
        m_tdb->sqlCalistir(QStringLiteral("update sirket.tb_sepet set ozelfiyat = 50, cep_isk = 10 where inckeyno = 101"));
        QSqlDatabase c = girisliIstemci(*m_tdb, QStringLiteral("ozel"), plasiyer(QStringLiteral("P01")));
        SqlSorgu q(c, kSepetCagri);
        kapsamBagla(q, QStringLiteral("A001"), {QStringLiteral("H"), QString(), 1, false});
        q.ac();
        // 50 less 10 % is 45.0000, and quantity 2 gives 90.00; the customer's conditions and the
        // list price play no part.
        QCOMPARE(q.metin(QStringLiteral("NETMALIYET")), QStringLiteral("45.0000"));
        QCOMPARE(q.metin(QStringLiteral("NETTOPLAM")), QStringLiteral("90.00"));
        QCOMPARE(q.metin(QStringLiteral("OZELFIYAT")), QStringLiteral("50.0000"));
        db::baglantiKapat(QStringLiteral("ozel"));
    }

    // Moving the marked lines of a basket to another customer: to an allowed customer they
    // move (a product already there gets the quantity added); to a customer the user may
    // not serve nothing moves.
    void farkliCariyeAktarma_data()
    {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("eski");
        QTest::addColumn<QString>("yeni");
        QTest::addColumn<bool>("tumu");
        QTest::addColumn<QString>("hata");
        QTest::addColumn<QString>("eskiKalan");
        QTest::addColumn<QString>("yeniSepet");
        // S1, S2 and S4 are the marked lines; S1 joins C001's existing S1:1 (1 + 2 = 3); S3 and S5
        // stay with A001.
        QTest::newRow("all marked lines") << "P01" << "A001" << "C001" << true << ""
                                          << "S3,S5" << "S1:3,S2:3,S4:1";
        // Only P01's own marked lines on terminal 1 move: S2.
        QTest::newRow("own marked lines") << "P01" << "A001" << "C001" << false << ""
                                          << "S1,S3,S4,S5" << "S1:1,S2:3";
        // 42501 is PostgreSQL's insufficient privilege: P03 may not serve A001, so neither basket
        // changes.
        QTest::newRow("to a customer outside the restriction") << "P03" << "B001" << "A001" << true << "42501"
                                                               << "S2" << "S1:2,S2:3,S3:4,S4:1,S5:1";
        QTest::newRow("from a customer outside the restriction") << "P03" << "A001" << "B001" << true << "42501"
                                                                 << "S1,S2,S3,S4,S5" << "S2:5";
        // 22023 is PostgreSQL's invalid parameter value, for the same customer as well as for an
        // unknown one.
        QTest::newRow("same customer") << "P01" << "A001" << "A001" << true << "22023"
                                       << "S1,S2,S3,S4,S5" << "S1:2,S2:3,S3:4,S4:1,S5:1";
        QTest::newRow("unknown customer") << "P01" << "A001" << "YOK" << true << "22023"
                                          << "S1,S2,S3,S4,S5" << "";
    }
    void farkliCariyeAktarma()
    {
        QFETCH(QString, kod);
        QFETCH(QString, eski);
        QFETCH(QString, yeni);
        QFETCH(bool, tumu);
        QFETCH(QString, hata);
        QFETCH(QString, eskiKalan);
        QFETCH(QString, yeniSepet);
        QSqlDatabase c = girisliIstemci(*m_tdb, QStringLiteral("aktar"), plasiyer(kod));
        // An empty SQLSTATE means the move was accepted; the rows expecting "" need exactly that.
        QCOMPARE(hataKodu(c, QStringLiteral("select ap_sepetcaridegisim(:EskiCariKod,:YeniCariKod,:PLASIYERKODU,:TumSepet)"),
                          [&](SqlSorgu &q) {
                              q.bagla(QStringLiteral("EskiCariKod"), eski);
                              q.bagla(QStringLiteral("YeniCariKod"), yeni);
                              q.bagla(QStringLiteral("PLASIYERKODU"), kod);
                              q.bagla(QStringLiteral("TumSepet"), tumu);
                          }),
                 hata);
        // %1 is the customer and %2 an optional suffix; with " || ':' || trim_scale(miktar)" each
        // code is followed by its quantity.
        const QString sepet = QStringLiteral("select coalesce(string_agg(stok_kodu%2, ',' order by stok_kodu), '') "
                                             "from sirket.tb_sepet where cari_kodu = '%1'");
        QCOMPARE(sahipDeger(*m_tdb, sepet.arg(eski, QString())), eskiKalan);
        QCOMPARE(sahipDeger(*m_tdb, sepet.arg(yeni, QStringLiteral(" || ':' || trim_scale(miktar)"))), yeniSepet);
        db::baglantiKapat(QStringLiteral("aktar"));
    }

    // An order balance goes back into the basket together with its cancellation record, or
    // not at all when the basket already holds the product.
    void siparisBakiyesiSepete()
    {
        // S5 is removed so the order balance can go back into the basket as a new line.
        m_tdb->sqlCalistir(QStringLiteral("delete from sirket.tb_sepet where cari_kodu = 'A001' and stok_kodu = 'S5'"));
        QSqlDatabase c = girisliIstemci(*m_tdb, QStringLiteral("bakiye"), plasiyer(QStringLiteral("P02")));
        const QString cagri = QStringLiteral("select ap_siparisbakiyesepeteekle(:CARI, :STOK, :FISNO, :KALAN) as sonuc");
        // Builds a binder for one product; the customer, the order number and the remaining
        // quantity 3 are the same for both calls.
        auto bagla = [](const QString &stok) {
            return [stok](SqlSorgu &q) {
                q.bagla(QStringLiteral("CARI"), QStringLiteral("A001"));
                q.bagla(QStringLiteral("STOK"), stok);
                q.bagla(QStringLiteral("FISNO"), QStringLiteral("SP0000000000042"));
                q.bagla(QStringLiteral("KALAN"), 3);
            };
        };
        SqlSorgu q(c, cagri);
        bagla(QStringLiteral("S5"))(q);
        q.ac();
        // 0 means the balance was added: one cancellation record and one basket line.
        QCOMPARE(q.tamsayi(QStringLiteral("sonuc")), 0);
        // The record holds the customer, product, order number, remaining 3, IPTAL, state A, the
        // note, the writer P02 with terminal 1, and today's date.
        QCOMPARE(sahipDeger(*m_tdb, QStringLiteral(
                     "select cari_kod || '|' || stok_kodu || '|' || siparis_no || '|' || trim_scale(kalan_miktar) || '|' || islem "
                     "|| '|' || durum || '|' || aciklama || '|' || kayitid || '|' || terminalno || '|' || (islem_tarih = current_date) "
                     "from sirket.tb_siparisbakiyeislem")),
                 QStringLiteral("A001|S5|SP0000000000042|3|IPTAL|A|Sepete eklendi.|P02|1|true"));
        // The new line has the balance as its quantity, the note "Sipariş Bakiyeden", no extra
        // discount or special price, and the session's writer.
        QCOMPARE(sahipDeger(*m_tdb, QStringLiteral(
                     "select trim_scale(miktar) || '|' || sp_not || '|' || cep_isk || '|' || ozelfiyat || '|' || kayit_id "
                     "from sirket.tb_sepet where cari_kodu = 'A001' and stok_kodu = 'S5'")),
                 QStringLiteral("3|Sipariş Bakiyeden|0.0000|0.0000|P02"));

        SqlSorgu tekrar(c, cagri);
        bagla(QStringLiteral("S1"))(tekrar);
        tekrar.ac();
        QCOMPARE(tekrar.tamsayi(QStringLiteral("sonuc")), 1);
        QCOMPARE(sahipDeger(*m_tdb, QStringLiteral("select count(*) from sirket.tb_siparisbakiyeislem")), QStringLiteral("1"));
        QCOMPARE(sahipDeger(*m_tdb, QStringLiteral("select trim_scale(miktar) from sirket.tb_sepet where inckeyno = 101")),
                 QStringLiteral("2"));
        // The cancellation table is emptied again for the tests that follow.
        m_tdb->sqlCalistir(QStringLiteral("delete from sirket.tb_siparisbakiyeislem"));
        db::baglantiKapat(QStringLiteral("bakiye"));
    }

    // The facts the add dialog starts from.
    void stokBilgisi()
    {
        QSqlDatabase c = girisliIstemci(*m_tdb, QStringLiteral("bilgi"), musteri(QStringLiteral("A001")));
        SqlSorgu q(c, QStringLiteral("select * from ap_stokbilgigetir(:STOK_KODU,:CARIKOD)"));
        q.bagla(QStringLiteral("STOK_KODU"), QStringLiteral("S2"));
        q.bagla(QStringLiteral("CARIKOD"), QStringLiteral("A001"));
        q.ac();
        QCOMPARE(q.metin(QStringLiteral("STOK_ADI")), QStringLiteral("Yağ Filtresi"));
        QCOMPARE(q.metin(QStringLiteral("LISTE_FIAT")), QStringLiteral("33.3300"));
        // 33.33 × 0.75 × 0.90 = 22.49775, shown as 22.4978; the same unit price appears in
        // satirBilgileri's coverable total.
        QCOMPARE(q.metin(QStringLiteral("NETMALIYET")), QStringLiteral("22.4978"));
        QCOMPARE(q.metin(QStringLiteral("STOK_DURUM")), QStringLiteral("2KRT"));
        QCOMPARE(q.ondalik(QStringLiteral("BR2_PAYDA")), 12.0);
        QCOMPARE(q.metin(QStringLiteral("OLCU_BR1")), QStringLiteral("ADET"));

        // Rebinding the product and reopening reuses the same statement for each product.
        q.bagla(QStringLiteral("STOK_KODU"), QStringLiteral("S3"));
        q.ac();
        QCOMPARE(q.metin(QStringLiteral("UYARI")), QStringLiteral("Orijinal ambalajında mı istiyorsunuz?"));
        QCOMPARE(q.metin(QStringLiteral("NETMALIYET")), QStringLiteral("5.0000"));
        QCOMPARE(q.ondalik(QStringLiteral("BR1_PAYDA")), 4.0);

        // A minimum of 0 reads as 1; the limit of the extra discount.
        q.bagla(QStringLiteral("STOK_KODU"), QStringLiteral("S4"));
        q.ac();
        QCOMPARE(q.ondalik(QStringLiteral("BR1_PAYDA")), 1.0);
        QCOMPARE(q.ondalik(QStringLiteral("KISIT")), 5.0);

        q.bagla(QStringLiteral("STOK_KODU"), QStringLiteral("YOK"));
        q.ac();
        // An unknown product gives an empty result, not an error.
        QVERIFY(q.bos());
        db::baglantiKapat(QStringLiteral("bilgi"));
    }
};

QTEST_MAIN(TstSepetDb)
#include "tst_sepet_db.moc"
