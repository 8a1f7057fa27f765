// Around a search result in the company database: equivalence groups (a product in none, in
// one, a group made and dissolved by staff, a group changed while a dealer reads it, two staff
// members making groups at once) and complementary groups; the stock movements per fiscal year
// with the running balance, the previous code, the representative's narrowing and the
// customer family; the basket lines of a product; the tracking list's rows, the hourly check
// over every stock state and the representatives' report; the search's equivalents of a
// searched code. Fixtures: giris.sql, erp.sql, urun.sql.
#include "../orders/SiparisTestYardimci.h"
#include "catalog/AramaIpuclari.h"
#include "catalog/MuadilDeposu.h"
#include "catalog/StokHareketDeposu.h"
#include "catalog/TakipDeposu.h"
#include "catalog/UrunDeposu.h"
#include "common/db/IslemKorumasi.h"
#include "support/UrunBilgiDeposu.h"

#include <QtTest>
#include <atomic>
#include <chrono>

using db::SqlSorgu;
using namespace sipt;

namespace {

QStringList kodlar(const QList<MuadilDeposu::MuadilSatiri> &l)
{
    QStringList k;
    for (const auto &s : l)
        k << s.stokKodu;
    return k;
}

// The movements a statement returns: "FISNO in/out running" (running balance only when the
// statement has it).
QStringList hareketler(const QSqlDatabase &c, const QString &exec, const QList<grid::SatirModeli::Baglama> &b)
{
    SqlSorgu q = SqlSorgu::prosedur(c, exec);
    for (const auto &x : b)
        q.bagla(x.ad, x.deger);
    q.ac();
    QStringList l;
    if (q.bos())
        return l;
    while (q.sonraki()) {
        QString s = q.metin(QStringLiteral("FISNO")) + QLatin1Char(' ')
                    + QString::number(q.ondalik(QStringLiteral("CLC_GIRIS_MIK"))) + QLatin1Char('/')
                    + QString::number(q.ondalik(QStringLiteral("CLC_CIKIS_MIK")));
        if (q.kolonVar(QStringLiteral("YBAKIYE")))
            s += QLatin1Char(' ') + QString::number(q.ondalik(QStringLiteral("YBAKIYE")));
        l << s;
    }
    return l;
}

QStringList sutun(const QSqlDatabase &c, const QString &sql, const QString &kolon)
{
    SqlSorgu q(c, sql);
    q.ac();
    QStringList l;
    if (q.bos())
        return l;
    while (q.sonraki())
        l << q.metin(kolon);
    return l;
}

} // namespace

class TstUrunDb : public QObject {
    Q_OBJECT
    TestVeritabani *m_tdb = nullptr;
    QSqlDatabase m_a, m_b, m_p03, m_p01, m_personel;

    QString hata(const std::function<void()> &is)
    {
        try {
            is();
        } catch (const db::DbError &e) {
            return e.sqlState();
        }
        return QString();
    }

private slots:
    void initTestCase()
    {
        m_tdb = new TestVeritabani(QStringLiteral("urun_db"));
        m_tdb->fixtureYukle(QStringLiteral("giris.sql"));
        m_tdb->fixtureYukle(QStringLiteral("erp.sql"));
        m_tdb->fixtureYukle(QStringLiteral("urun.sql"));
        m_a = girisliIstemci(*m_tdb, QStringLiteral("a"), musteri(QStringLiteral("A001")));
        m_b = girisliIstemci(*m_tdb, QStringLiteral("b"), musteri(QStringLiteral("B001")));
        m_p03 = girisliIstemci(*m_tdb, QStringLiteral("p03"), plasiyer(QStringLiteral("P03")));
        m_p01 = girisliIstemci(*m_tdb, QStringLiteral("p01"), plasiyer(QStringLiteral("P01")));
        m_personel = girisliIstemci(*m_tdb, QStringLiteral("personel"), personel());
    }
    void cleanupTestCase()
    {
        m_a = m_b = m_p03 = m_p01 = m_personel = QSqlDatabase();
        for (const char *ad : {"a", "b", "p03", "p01", "personel", "test_sahip_okuma"})
            db::baglantiKapat(QString::fromLatin1(ad));
        delete m_tdb;
    }

    // A group lists its active members with the customer's figures; a product in no group, a
    // group 0 and an id that is no number list nothing; staff see passive members too.
    void muadilGrubu()
    {
        const QList<MuadilDeposu::MuadilSatiri> l = MuadilDeposu::muadilStok(m_a, QStringLiteral("A001"), QStringLiteral("41"), false);
        QCOMPARE(kodlar(l), (QStringList{"M1", "M2", "M3"}));
        QCOMPARE(l.at(1).stokDurum, QStringLiteral("1VAR"));
        // A001's rights hide quantities from the customer; its representative sees them.
        QVERIFY(l.at(1).bakiye.isNull());
        QCOMPARE(MuadilDeposu::muadilStok(m_p01, QStringLiteral("A001"), QStringLiteral("41"), true).at(1).bakiye.toDouble(), 5.0);
        QCOMPARE(l.at(2).stokDurum, QStringLiteral("3YOL"));
        QCOMPARE(l.at(2).minSiparis, 4);
        QVERIFY(l.at(0).netMaliyet > 0 && l.at(0).netMaliyet < 800);   // the customer's discounts apply
        QCOMPARE(l.at(1).stokIcon, QStringLiteral("3"));               // M2 is in A001's basket
        QCOMPARE(kodlar(MuadilDeposu::muadilStok(m_personel, QStringLiteral("A001"), QStringLiteral("41"), true)),
                 (QStringList{"M1", "M2", "M3", "M9"}));
        for (const char *grup : {"0", "", "x", "41; drop table tb_sepet"})
            QVERIFY2(MuadilDeposu::muadilStok(m_a, QStringLiteral("A001"), QString::fromLatin1(grup), false).isEmpty(), grup);
        // N1 is in no group: the search marks it so.
        SqlSorgu q(m_a, QStringLiteral("select muadil, muadil_kod from ap_liste('SS-10', '', 'A001', '', '', '', '', '', "
                                       "'', '', '', false, false, false)"));
        q.ac();
        QCOMPARE(q.tamsayi(QStringLiteral("muadil")), 0);
        QCOMPARE(q.metin(QStringLiteral("muadil_kod")), QStringLiteral("0"));
        // B001 reads its own figures, not A001's.
        QCOMPARE(hata([&] { MuadilDeposu::muadilStok(m_b, QStringLiteral("A001"), QStringLiteral("41"), false); }),
                 QStringLiteral("42501"));
    }

    // Staff make three products one new group (one above the largest id) and take one out;
    // nobody else may.
    void grupYapVeCikar()
    {
        QCOMPARE(MuadilDeposu::muadilYap(m_personel, {QStringLiteral("S1"), QStringLiteral("S2"), QStringLiteral("N1")}), 42);
        QCOMPARE(sahipDeger(*m_tdb, QStringLiteral("select string_agg(stok_kodu || '=' || muadilid, ',' order by stok_kodu) "
                                                   "from sirket.tb_stoksabit where muadilid = 42")),
                 QStringLiteral("N1=42,S1=42,S2=42"));
        QCOMPARE(kodlar(MuadilDeposu::muadilStok(m_a, QStringLiteral("A001"), QStringLiteral("42"), false)),
                 (QStringList{"N1", "S1", "S2"}));
        QCOMPARE(MuadilDeposu::muadilCikar(m_personel, {QStringLiteral("S1"), QStringLiteral("YOK")}), 1);
        QCOMPARE(kodlar(MuadilDeposu::muadilStok(m_a, QStringLiteral("A001"), QStringLiteral("42"), false)),
                 (QStringList{"N1", "S2"}));
        QCOMPARE(MuadilDeposu::muadilCikar(m_personel, {QStringLiteral("S2"), QStringLiteral("N1")}), 2);
        // Codes with quotes and braces reach the function as codes (42 is free again).
        QCOMPARE(MuadilDeposu::muadilYap(m_personel, {QStringLiteral("YO'K\"},{"), QStringLiteral("N1")}), 42);
        QCOMPARE(sahipDeger(*m_tdb, QStringLiteral("select count(*) from sirket.tb_stoksabit where muadilid = 42")),
                 QStringLiteral("1"));
        QCOMPARE(MuadilDeposu::muadilCikar(m_personel, {QStringLiteral("N1")}), 1);

        for (const QSqlDatabase &c : {m_a, m_p01}) {
            QCOMPARE(hata([&] { MuadilDeposu::muadilYap(c, {QStringLiteral("S1"), QStringLiteral("S2")}); }),
                     QStringLiteral("42501"));
            QCOMPARE(hata([&] { MuadilDeposu::muadilCikar(c, {QStringLiteral("M1")}); }), QStringLiteral("42501"));
        }
        QCOMPARE(sahipDeger(*m_tdb, QStringLiteral("select count(*) from sirket.tb_stoksabit where muadilid = 41")),
                 QStringLiteral("4"));
    }

    // With no group in use the first new group is 1 (not 0, which would dissolve the products'
    // groups).
    void ilkGrup()
    {
        m_tdb->sqlCalistir(QStringLiteral("create table sirket.yedek_muadil as select stok_kodu, muadilid from sirket.tb_stoksabit;"
                                          "update sirket.tb_stoksabit set muadilid = null;"));
        const int id = MuadilDeposu::muadilYap(m_personel, {QStringLiteral("M1"), QStringLiteral("M2")});
        m_tdb->sqlCalistir(QStringLiteral("update sirket.tb_stoksabit s set muadilid = y.muadilid from sirket.yedek_muadil y "
                                          "where y.stok_kodu = s.stok_kodu; drop table sirket.yedek_muadil;"));
        QCOMPARE(id, 1);
    }

    // A dealer reading the group while staff change it sees the group before or after the
    // change, never half of it; a second staff member making a group meanwhile waits and gets
    // the next id.
    void grupOkunurkenDegisir()
    {
        int yeni = 0;
        std::atomic<int> ikinci{0};
        {
            db::IslemKorumasi islem(m_personel);
            yeni = MuadilDeposu::muadilYap(m_personel, {QStringLiteral("M1"), QStringLiteral("M2")});
            QCOMPARE(yeni, 42);
            QCOMPARE(kodlar(MuadilDeposu::muadilStok(m_a, QStringLiteral("A001"), QStringLiteral("41"), false)),
                     (QStringList{"M1", "M2", "M3"}));
            auto diger = arkaPlanda(*m_tdb, personel(), QStringLiteral("personel2"), [&](const QSqlDatabase &c) {
                ikinci = MuadilDeposu::muadilYap(c, {QStringLiteral("N1")});
            });
            QCOMPARE(diger.wait_for(std::chrono::milliseconds(500)), std::future_status::timeout);
            islem.onayla();
            QCOMPARE(diger.get(), QString());
        }
        QCOMPARE(ikinci.load(), 43);
        QCOMPARE(kodlar(MuadilDeposu::muadilStok(m_a, QStringLiteral("A001"), QStringLiteral("41"), false)),
                 QStringList{"M3"});
        QCOMPARE(kodlar(MuadilDeposu::muadilStok(m_a, QStringLiteral("A001"), QStringLiteral("42"), false)),
                 (QStringList{"M1", "M2"}));
        // Back as the fixture had it.
        m_tdb->sqlCalistir(QStringLiteral("update sirket.tb_stoksabit set muadilid = 41 where stok_kodu in ('M1', 'M2');"
                                          "update sirket.tb_stoksabit set muadilid = null where stok_kodu = 'N1';"));
    }

    // Complementary groups: a product's groups and members for everybody logged in; staff
    // define them, others change nothing; a member added while a dealer reads shows after
    // the commit.
    void tamamlayiciGruplari()
    {
        QStringList gruplar;
        for (const auto &g : MuadilDeposu::urunGruplari(m_a, QStringLiteral("S1")))
            gruplar << g.aciklama;
        QCOMPARE(gruplar, (QStringList{"Fren Seti", "Onuncu Grup"}));
        QVERIFY(MuadilDeposu::urunGruplari(m_a, QStringLiteral("N1")).isEmpty());
        QCOMPARE(MuadilDeposu::grupUyeleri(m_a, 1), (QStringList{"M1", "S1"}));
        QVERIFY(MuadilDeposu::grupUyeleri(m_a, 2).isEmpty());

        {
            db::IslemKorumasi islem(m_personel);
            MuadilDeposu::uyeEkle(m_personel, 1, QStringLiteral("S2"));
            QCOMPARE(MuadilDeposu::grupUyeleri(m_a, 1), (QStringList{"M1", "S1"}));
            islem.onayla();
        }
        QCOMPARE(MuadilDeposu::grupUyeleri(m_a, 1), (QStringList{"M1", "S1", "S2"}));
        QCOMPARE(hata([&] { MuadilDeposu::uyeEkle(m_personel, 1, QStringLiteral("S2")); }), QStringLiteral("23505"));
        QCOMPARE(hata([&] { MuadilDeposu::uyeEkle(m_personel, 1, QStringLiteral("YOK")); }), QStringLiteral("23503"));
        QCOMPARE(MuadilDeposu::uyeDegistir(m_personel, 1, QStringLiteral("S2"), QStringLiteral("S3")), 1);
        const QList<MuadilDeposu::Uye> uyeler = MuadilDeposu::uyeler(m_personel, 1);
        QCOMPARE(uyeler.size(), 3);
        QCOMPARE(uyeler.at(2).stokKodu, QStringLiteral("S3"));
        QCOMPARE(uyeler.at(2).stokAdi, QStringLiteral("Buji"));
        QVERIFY(MuadilDeposu::stokVar(m_personel, QStringLiteral("S3")));
        QVERIFY(!MuadilDeposu::stokVar(m_personel, QStringLiteral("YOK")));

        const int yeni = MuadilDeposu::grupEkle(m_personel, QStringLiteral("Yağ Seti"));
        QCOMPARE(yeni, 11);
        MuadilDeposu::uyeEkle(m_personel, yeni, QStringLiteral("S2"));
        QCOMPARE(MuadilDeposu::grupDegistir(m_personel, yeni, QStringLiteral("Yağ Bakım Seti")), 1);
        QCOMPARE(hata([&] { MuadilDeposu::grupEkle(m_personel, QStringLiteral("  ")); }), QStringLiteral("23514"));
        QCOMPARE(MuadilDeposu::grupSil(m_personel, yeni), 1);
        QCOMPARE(sahipDeger(*m_tdb, QStringLiteral("select count(*) from sirket.tb_tamamlayici_urundetay "
                                                   "where tamamlayici_id = 11")),
                 QStringLiteral("0"));

        // Not staff: nothing changes.
        for (const QSqlDatabase &c : {m_a, m_p01}) {
            QCOMPARE(hata([&] { MuadilDeposu::grupEkle(c, QStringLiteral("Sahte")); }), QStringLiteral("42501"));
            QCOMPARE(MuadilDeposu::grupDegistir(c, 1, QStringLiteral("Sahte")), 0);
            QCOMPARE(MuadilDeposu::grupSil(c, 1), 0);
            QCOMPARE(hata([&] { MuadilDeposu::uyeEkle(c, 1, QStringLiteral("N1")); }), QStringLiteral("42501"));
            QCOMPARE(MuadilDeposu::uyeSil(c, 1, QStringLiteral("S1")), 0);
        }
        QCOMPARE(MuadilDeposu::uyeSil(m_personel, 1, QStringLiteral("S3")), 1);
    }

    // The movements of a year, oldest first, with the running balance from the year's opening;
    // the year list, the previous code, the representative's narrowing and his customers.
    void hareketlerYilaGore()
    {
        QCOMPARE(StokHareketDeposu::yillar(m_a),
                 (StokHareketDeposu::Yillar{{"STHAR2026", "2026"}, {"STHAR2025", "2025"}}));
        QCOMPARE(StokHareketDeposu::oncekiKod(m_a, QStringLiteral("S1")), QStringLiteral("S1ESKI"));
        QCOMPARE(StokHareketDeposu::oncekiKod(m_a, QStringLiteral("S2")), QString());

        const QString sql = StokHareketDeposu::stokHareketSql;
        const auto b = [](const char *kod, const char *yil, const char *pls = "") {
            return StokHareketDeposu::stokHareketBaglamalari(QString::fromLatin1(kod), QString::fromLatin1(yil),
                                                            QString::fromLatin1(pls));
        };
        const QStringList yil2026 = {"DEVIR2026 100/0 140", "F00000000000001 0/1 139", "F00000000000002 0/1 138",
                                     "I00000000000001 0/4 134", "F00000000000026 0/2 132"};
        QCOMPARE(hareketler(m_p01, sql, b("S1", "STHAR2026")), yil2026);
        QCOMPARE(hareketler(m_p01, sql, b("S1", "TBLSTHAR")), yil2026);   // the box before the list is read
        QCOMPARE(hareketler(m_p01, sql, b("S1", "STHAR2025")),
                 (QStringList{"A00000000000025 60/0 60", "F00000000000025 0/20 40"}));
        QCOMPARE(hareketler(m_p01, sql, b("S1ESKI", "STHAR2026")), QStringList{"F00000000000024 0/7 -7"});
        // Narrowed to P01's movements: A002's sale under P05 goes, the rest stays.
        QCOMPARE(hareketler(m_p01, sql, b("S1", "STHAR2026", "P01")),
                 (QStringList{"DEVIR2026 100/0 140", "F00000000000001 0/1 139", "F00000000000002 0/1 138",
                              "I00000000000001 0/4 134"}));
        // P03 serves A002 and B001: A001's sales are not his; the balance is the product's.
        QCOMPARE(hareketler(m_p03, sql, b("S1", "STHAR2026")),
                 (QStringList{"DEVIR2026 100/0 140", "F00000000000002 0/1 138", "F00000000000026 0/2 132"}));
        // The customer and supplier names, the note otherwise.
        SqlSorgu q = SqlSorgu::prosedur(m_personel, sql);
        for (const auto &x : b("S1", "STHAR2025"))
            q.bagla(x.ad, x.deger);
        q.ac();
        QCOMPARE(q.metin(QStringLiteral("ACIKLAMA")), QStringLiteral("ANKA Otomotiv Tedarik A.Ş."));
        QCOMPARE(q.ondalik(QStringLiteral("BAKIYE")), 60.0);

        // Customers do not read every movement; a year that is not in the list is refused.
        QCOMPARE(hata([&] { hareketler(m_a, sql, b("S1", "STHAR2026")); }), QStringLiteral("42501"));
        QCOMPARE(hata([&] { hareketler(m_p01, sql, b("S1", "erp.tblsthar; drop table erp.tblsthar")); }),
                 QStringLiteral("22023"));
    }

    // A customer's movements of a product: its own, and those of an account of its family
    // (linked accounts); another customer's are refused.
    void cariHareketleriVeAile()
    {
        QCOMPARE(StokHareketDeposu::aileKodlari(m_a, QStringLiteral("GRPA")), (QStringList{"A001", "A002"}));
        QVERIFY(StokHareketDeposu::aileKodlari(m_a, QString()).isEmpty());
        QVERIFY(StokHareketDeposu::aileKodlari(m_b, QStringLiteral("GRPA")).isEmpty());

        const QString sql = StokHareketDeposu::cariStokHareketSql;
        const auto b = [](const char *kod, const char *cari, const char *yil, const char *pls = "") {
            return StokHareketDeposu::cariStokHareketBaglamalari(QString::fromLatin1(kod), QString::fromLatin1(cari),
                                                                QString::fromLatin1(yil), QString::fromLatin1(pls));
        };
        QCOMPARE(hareketler(m_a, sql, b("S1", "A001", "STHAR2026")),
                 (QStringList{"F00000000000001 0/1", "I00000000000001 0/4"}));
        QCOMPARE(hareketler(m_a, sql, b("S1", "A001", "STHAR2025")), QStringList{"F00000000000025 0/20"});
        QCOMPARE(hareketler(m_a, sql, b("S1", "A002", "STHAR2026")), QStringList{"F00000000000026 0/2"});
        QCOMPARE(hareketler(m_a, sql, b("S1", "A002", "STHAR2026", "P01")), QStringList());
        QCOMPARE(hareketler(m_a, sql, b("S1ESKI", "A001", "STHAR2026")), QStringList{"F00000000000024 0/7"});
        QCOMPARE(hata([&] { hareketler(m_a, sql, b("S1", "B001", "STHAR2026")); }), QStringLiteral("42501"));
        QCOMPARE(hata([&] { hareketler(m_p03, sql, b("S1", "A001", "STHAR2026")); }), QStringLiteral("42501"));
        QCOMPARE(hareketler(m_p03, sql, b("S1", "B001", "STHAR2026")), QStringList{"F00000000000002 0/1"});
    }

    // The basket lines holding a product: representatives see their customers', staff all,
    // customers none.
    void sepetListesi()
    {
        const QString sql = QStringLiteral("select * from ap_stoksepetlistesi('S1') order by cari_isim");
        QCOMPARE(sutun(m_p03, sql, QStringLiteral("CARI_ISIM")), QStringList{"Müşteri B"});
        QCOMPARE(sutun(m_personel, sql, QStringLiteral("CARI_ISIM")), (QStringList{"Müşteri A", "Müşteri B"}));
        QCOMPARE(hata([&] { sutun(m_a, sql, QStringLiteral("CARI_ISIM")); }), QStringLiteral("42501"));
    }

    // A customer's tracking page with every product's state (a product taken off the list
    // shows none), the duplicate refusal, and rows of other customers out of reach.
    void takipListesi()
    {
        QCOMPARE(sutun(m_a, QStringLiteral("select * from ap_takiplistesi('A001')"), QStringLiteral("stok_kodu")),
                 (QStringList{"S1", "S2", "T1", "S3", "T2"}));
        QCOMPARE(sutun(m_a, QStringLiteral("select * from ap_takiplistesi('A001')"), QStringLiteral("stok_durum")),
                 (QStringList{"1VAR", "2KRT", "3YOL", "5YOK", ""}));
        QCOMPARE(hata([&] { sutun(m_a, QStringLiteral("select * from ap_takiplistesi('B001')"), QStringLiteral("stok_kodu")); }),
                 QStringLiteral("42501"));
        QVERIFY(TakipDeposu::takipteVar(m_a, QStringLiteral("A001"), QStringLiteral("S1")));
        QVERIFY(!TakipDeposu::takipteVar(m_a, QStringLiteral("A001"), QStringLiteral("N1")));
        QCOMPARE(hata([&] { TakipDeposu::ekle(m_a, QStringLiteral("A001"), QStringLiteral("S1"), 4); }), QStringLiteral("23505"));
        QCOMPARE(hata([&] { TakipDeposu::ekle(m_a, QStringLiteral("B001"), QStringLiteral("N1"), 4); }), QStringLiteral("42501"));
        QCOMPARE(hata([&] { TakipDeposu::ekle(m_a, QStringLiteral("A001"), QStringLiteral("N1"), 0); }), QStringLiteral("23514"));

        const int bAnahtar = sahipDeger(*m_tdb, QStringLiteral("select inckeyno from sirket.tb_stoktakiplistesi "
                                                               "where cari_kodu = 'B001'")).toInt();
        QCOMPARE(TakipDeposu::onayYaz(m_a, bAnahtar, QStringLiteral("A001"), true), 0);
        QCOMPARE(TakipDeposu::onayYaz(m_a, bAnahtar, QStringLiteral("B001"), true), 0);
        QCOMPARE(TakipDeposu::sil(m_a, bAnahtar, QStringLiteral("B001")), 0);
        QCOMPARE(TakipDeposu::onayYaz(m_b, bAnahtar, QStringLiteral("B001"), true), 1);
        QCOMPARE(sahipDeger(*m_tdb, QStringLiteral("select onay from sirket.tb_stoktakiplistesi where cari_kodu = 'B001'")),
                 QStringLiteral("1"));
    }

    // The hourly check lists the tracked products whose main store is "1VAR" or "2KRT": one
    // that arrived, one that partly arrived (critical, less than wanted); not one still on its
    // way or out of stock, nor one taken off the price list.
    void takipKontrolu_data()
    {
        QTest::addColumn<double>("bakiye");
        QTest::addColumn<double>("asgari");
        QTest::addColumn<double>("yolda");
        QTest::addColumn<bool>("aktif");
        QTest::addColumn<QString>("durum");
        QTest::addColumn<bool>("listelenir");
        QTest::newRow("arrived") << 12.0 << 2.0 << 0.0 << true << "1VAR" << true;
        QTest::newRow("partly arrived") << 1.0 << 5.0 << 0.0 << true << "2KRT" << true;
        QTest::newRow("on its way") << 0.0 << 0.0 << 6.0 << true << "3YOL" << false;
        QTest::newRow("not arrived") << 0.0 << 0.0 << 0.0 << true << "5YOK" << false;
        QTest::newRow("product removed") << 12.0 << 2.0 << 0.0 << false << "" << false;
    }
    void takipKontrolu()
    {
        QFETCH(double, bakiye);
        QFETCH(double, asgari);
        QFETCH(double, yolda);
        QFETCH(bool, aktif);
        QFETCH(QString, durum);
        QFETCH(bool, listelenir);
        m_tdb->sqlCalistir(QStringLiteral(
            "update sirket.tb_stoksabit set aktif = %4 where stok_kodu = 'T1';"
            "update sirket.tb_stok_bakiye set giris_mik = %1, cikis_mik = 0, asgari_stok = %2, yoldaki_mik = %3 "
            "where stok_kodu = 'T1' and depo_kodu = 1;")
                               .arg(bakiye).arg(asgari).arg(yolda).arg(aktif ? QStringLiteral("true") : QStringLiteral("false")));
        QStringList gelen;
        for (const TakipDeposu::Gelen &g : TakipDeposu::gelenler(m_a, QStringLiteral("A001")))
            gelen << g.stokKodu + QLatin1Char(':') + g.stokDurum + QLatin1Char(':') + QString::number(g.miktar);
        QStringList beklenen{"S1:1VAR:10", "S2:2KRT:10"};
        if (listelenir)
            beklenen.insert(2, QStringLiteral("T1:%1:2").arg(durum));
        gelen.sort();
        beklenen.sort();
        QCOMPARE(gelen, beklenen);
        QCOMPARE(sutun(m_a, QStringLiteral("select stok_durum from ap_takiplistesi('A001') where stok_kodu = 'T1'"),
                       QStringLiteral("stok_durum")),
                 QStringList{durum});
        // B001 tracks S1 too; A001's check never lists another customer's rows.
        QCOMPARE(TakipDeposu::gelenler(m_a, QStringLiteral("B001")).size(), 0);
    }
    void cleanup()
    {
        m_tdb->sqlCalistir(QStringLiteral(
            "update sirket.tb_stoksabit set aktif = true where stok_kodu = 'T1';"
            "update sirket.tb_stok_bakiye set giris_mik = 0, cikis_mik = 0, asgari_stok = 0, yoldaki_mik = 5 "
            "where stok_kodu = 'T1' and depo_kodu = 1;"));
    }

    // The representatives' report: his customers' requests (staff: all), narrowed to the
    // customers of one representative when asked; customers are refused.
    void temsilciRaporu()
    {
        const auto cariler = [](const QSqlDatabase &c, const QString &pls) {
            SqlSorgu q = SqlSorgu::prosedur(c, TakipDeposu::takipListesiTumSql);
            for (const auto &x : TakipDeposu::takipListesiTumBaglamalari(pls))
                q.bagla(x.ad, x.deger);
            q.ac();
            QStringList l;
            if (q.bos())
                return l;
            while (q.sonraki())
                l << q.metin(QStringLiteral("cari_kod")) + QLatin1Char('/') + q.metin(QStringLiteral("stok_kodu"));
            l.sort();
            return l;
        };
        QCOMPARE(cariler(m_p03, QString()), QStringList{"B001/S1"});
        QCOMPARE(cariler(m_p01, QString()).size(), 6);
        QCOMPARE(cariler(m_p01, QStringLiteral("P03")), QStringList{"B001/S1"});
        QCOMPARE(cariler(m_personel, QStringLiteral("P01")).size(), 5);
        QCOMPARE(hata([&] { cariler(m_a, QString()); }), QStringLiteral("42501"));
    }

    // The makers' prices of original parts: by code written any way or by name, of one vehicle
    // brand or all; an empty query lists nothing.
    void oemFiyatlari()
    {
        QCOMPARE(UrunDeposu::oemAraclari(m_a), (QStringList{"RENAULT", "SKODA", "VOLKSWAGEN"}));
        const auto bul = [this](const char *metin, const char *arac) {
            SqlSorgu q = SqlSorgu::prosedur(m_a, UrunDeposu::oemFiyatSql);
            q.bagla(QStringLiteral("METIN"), QString::fromUtf8(metin));
            q.bagla(QStringLiteral("ARAC"), QString::fromUtf8(arac));
            q.ac();
            QStringList l;
            if (q.bos())
                return l;
            while (q.sonraki())
                l << q.metin(QStringLiteral("oem")) + QLatin1Char(':') + q.metin(QStringLiteral("oem_kodu"));
            return l;
        };
        QCOMPARE(bul("1k0698151", "Tümü"), (QStringList{"VOLKSWAGEN:1K0 698 151", "SKODA:1K0698151A"}));
        QCOMPARE(bul("1K0-698", "SKODA"), QStringList{"SKODA:1K0698151A"});
        QCOMPARE(bul("filtresi", ""), QStringList{"RENAULT:77 01 208 119"});
        QCOMPARE(bul("", "Tümü"), QStringList());
        QCOMPARE(bul("%", ""), QStringList());
    }

    // A searched code brings its equivalents of other brands, named by the hit they came
    // through, when the company wants them (MUADILGELSIN); passive ones only for staff; other
    // filters still apply; without the setting only the hit.
    void aramaMuadilBulgusu()
    {
        const auto ara = [](const QSqlDatabase &c, const QString &metin, const QString &marka, bool plasiyer) {
            SqlSorgu q(c, QStringLiteral("select stok_kodu, muadil_bulgu from ap_liste(:M, :T, 'A001', '', '', '', '', '', "
                                         "'', '', '', false, false, :P)"));
            q.bagla(QStringLiteral("M"), metin);
            q.bagla(QStringLiteral("T"), marka);
            q.bagla(QStringLiteral("P"), plasiyer);
            q.ac();
            QStringList l;
            if (q.bos())
                return l;
            while (q.sonraki())
                l << q.metin(QStringLiteral("stok_kodu")) + QLatin1Char('<') + q.metin(QStringLiteral("muadil_bulgu"));
            return l;
        };
        QCOMPARE(ara(m_a, QStringLiteral("EG-7700"), QString(), false), (QStringList{"M2<", "M1<M2", "M3<M2"}));
        QCOMPARE(ara(m_personel, QStringLiteral("eg 7700"), QString(), true), (QStringList{"M2<", "M1<M2", "M3<M2", "M9<M2"}));
        QCOMPARE(ara(m_a, QStringLiteral("EG-7700"), QStringLiteral("EGE FREN"), false), QStringList{"M2<"});
        // Words of a name are no code: no equivalents are added.
        QCOMPARE(ara(m_a, QStringLiteral("DİSKİ EGE"), QString(), false), QStringList{"M2<"});
        m_tdb->sqlCalistir(QStringLiteral("update sirket.tb_ayarlar set muadilgelsin = 'H'"));
        QCOMPARE(ara(m_a, QStringLiteral("EG-7700"), QString(), false), QStringList{"M2<"});
        m_tdb->sqlCalistir(QStringLiteral("update sirket.tb_ayarlar set muadilgelsin = 'E'"));
    }

    // A product's note, OEM codes and supplier stock: for those who may search, and for a
    // customer without the search right (A001 on terminal 3) only about a product in his basket.
    void urunBilgisiAramaYetkisi_data()
    {
        QTest::addColumn<int>("terminal");
        QTest::addColumn<QString>("stok");
        QTest::addColumn<QString>("hata");
        QTest::newRow("may search, any product") << 1 << "S2" << "";
        QTest::newRow("no search right, product in the basket") << 3 << "S1" << "";
        QTest::newRow("no search right, other product") << 3 << "S2" << "42501";
    }
    void urunBilgisiAramaYetkisi()
    {
        QFETCH(int, terminal);
        QFETCH(QString, stok);
        QFETCH(QString, hata);
        {
            const QSqlDatabase c = girisliIstemci(*m_tdb, QStringLiteral("a_terminal"), musteri(QStringLiteral("A001"), terminal));
            QCOMPARE(this->hata([&] { AramaIpuclari::stokNotu(c, stok); }), hata);
            QCOMPARE(this->hata([&] { UrunDeposu::oemNumaralari(c, stok); }), hata);
            QCOMPARE(this->hata([&] { UrunBilgiDeposu::tedarikciStokAciklamasi(c, stok, false); }), hata);
        }
        db::baglantiKapat(QStringLiteral("a_terminal"));
    }
};

QTEST_MAIN(TstUrunDb)
#include "tst_urun_db.moc"
