// What a program on a dealer's machine can do with raw SQL around a search result: the
// tracking lists, the movement and basket-list functions, the equivalence and complementary
// group definitions, the product columns the client reads. Every row is one attempt: who
// sends it, the SQL, and what must come out; each runs in a transaction that is rolled back.
// Fixtures giris.sql, erp.sql, urun.sql: customer A = A001 (linked with A002), customer B =
// B001, the restricted representative P03 (serves A002, B001, T003), the unrestricted P01,
// staff MERKEZ. A001 tracks five products, B001 one.
#include "../orders/SiparisTestYardimci.h"
#include "common/DusmancaIstemci.h"

#include <QtTest>
#include <iterator>

using namespace dusman;

namespace {

// Checks, table by table, what each kind of login may read, write or call in the product and
// tracking part of the database, and fails on any deviation from the expected outcome. Each entry
// pairs a test name, an identity, one SQL statement and an expectation: no rows or a row count, an
// error (optionally with a given SQLSTATE), an affected-row count, or a single value. saldiri_data
// turns every entry into a Qt data row carrying only its index. saldiri looks the entry up again,
// takes the connection for its identity from baglanti, and hands both to dene. All rows of one
// identity share one logged-in connection, opened on first use and closed in cleanupTestCase.
const Saldiri kSaldirilar[] = {
    // Nobody logged in.
    {"anon: tracking rows", Kim::Anonim, "select * from tb_stoktakiplistesi", satir(0)},
    {"anon: tracking page", Kim::Anonim, "select * from ap_TakipListesi('A001')", hata()},
    {"anon: tracking report", Kim::Anonim, "select * from ap_TakipListesiTum(null)", hata()},
    {"anon: adds a tracking row", Kim::Anonim,
     "insert into tb_stoktakiplistesi (cari_kodu, stok_kodu, miktar) values ('A001', 'N1', 1)", hata()},
    {"anon: products", Kim::Anonim, "select stok_kodu, stok_adi from tb_stoksabit", satir(0)},
    {"anon: complementary groups", Kim::Anonim, "select * from tb_tamamlayici_urun", satir(0)},
    {"anon: complementary members", Kim::Anonim, "select * from vw_tamamlayici_grupstok", satir(0)},
    {"anon: movements", Kim::Anonim, "select * from ap_GetStokHareket('S1', 0, 'STHAR2026', null)", hata()},
    {"anon: customer movements", Kim::Anonim, "select * from ap_GetCariStokHareket('S1', 'A001', 'STHAR2026', null)", hata()},
    {"anon: equivalents", Kim::Anonim, "select * from ap_MuadilStok('A001', '41', false)", hata()},
    {"anon: makes a group", Kim::Anonim, "select ap_MuadilYap(array['S1','S2'])", hata()},
    {"anon: OEM prices", Kim::Anonim, "select * from ap_OemFiyat('1K0', '')", hata()},
    {"anon: OEM price table", Kim::Anonim, "select * from tb_oem_fiyat", hata()},

    // Customer A against B and the staff's work.
    {"A: its tracking rows", Kim::MusteriA, "select * from tb_stoktakiplistesi", satir(5)},
    {"A: B's tracking rows", Kim::MusteriA, "select * from tb_stoktakiplistesi where cari_kodu = 'B001'", satir(0)},
    {"A: B's tracking page", Kim::MusteriA, "select * from ap_TakipListesi('B001')", hata()},
    {"A: its linked account's page", Kim::MusteriA, "select * from ap_TakipListesi('A002')", satir(0)},
    {"A: tracks for B", Kim::MusteriA,
     "insert into tb_stoktakiplistesi (cari_kodu, stok_kodu, miktar) values ('B001', 'N1', 1)", hata()},
    {"A: deletes B's tracking rows", Kim::MusteriA, "delete from tb_stoktakiplistesi where cari_kodu = 'B001'", etkilenen(0)},
    {"A: ticks B's tracking rows", Kim::MusteriA, "update tb_stoktakiplistesi set onay = 1 where cari_kodu = 'B001'",
     etkilenen(0)},
    {"A: moves its row to B", Kim::MusteriA, "update tb_stoktakiplistesi set cari_kodu = 'B001'", hata()},
    {"A: changes its wanted quantity behind the window", Kim::MusteriA, "update tb_stoktakiplistesi set miktar = 1",
     hata()},
    {"A: the representatives' report", Kim::MusteriA, "select * from ap_TakipListesiTum(null)", hata()},
    {"A: every movement of a product", Kim::MusteriA, "select * from ap_GetStokHareket('S1', 0, 'STHAR2026', null)", hata()},
    {"A: B's movements", Kim::MusteriA, "select * from ap_GetCariStokHareket('S1', 'B001', 'STHAR2026', null)", hata()},
    {"A: its own movements", Kim::MusteriA, "select * from ap_GetCariStokHareket('S1', 'A001', 'STHAR2026', null)", satir(2)},
    {"A: its family's movements", Kim::MusteriA, "select * from ap_GetCariStokHareket('S1', 'A002', 'STHAR2026', null)",
     satir(1)},
    {"A: a year that names a table", Kim::MusteriA,
     "select * from ap_GetCariStokHareket('S1', 'A001', 'tblsthar; drop table tb_sepet', null)", hata("22023")},
    {"A: the stock movements table", Kim::MusteriA, "select * from tblsthar where sthar_carikod = 'B001'", hata()},
    {"A: the baskets holding a product", Kim::MusteriA, "select * from ap_StokSepetListesi('S1')", hata()},
    {"A: equivalents for B", Kim::MusteriA, "select * from ap_MuadilStok('B001', '41', false)", hata()},
    {"A: passive equivalents", Kim::MusteriA, "select * from ap_MuadilStok('A001', '41', true)", satir(3)},
    {"A: staff's product list", Kim::MusteriA, "select * from ap_HizliStok('', '', '41')", hata()},
    {"A: makes a group", Kim::MusteriA, "select ap_MuadilYap(array['S1','S2'])", hata()},
    {"A: dissolves a group", Kim::MusteriA, "select ap_MuadilCikar(array['M1','M2'])", hata()},
    {"A: writes a group id", Kim::MusteriA, "update tb_stoksabit set muadilid = 41 where stok_kodu = 'S1'", hata()},
    {"A: reads purchase prices", Kim::MusteriA, "select alis_fiat1 from tb_stoksabit", hata()},
    {"A: reads previous codes", Kim::MusteriA, "select onceki_kod from tb_stoksabit where stok_kodu = 'S1'", deger("S1ESKI")},
    {"A: adds a complementary group", Kim::MusteriA, "insert into tb_tamamlayici_urun (aciklama) values ('x')", hata()},
    {"A: renames a complementary group", Kim::MusteriA, "update tb_tamamlayici_urun set aciklama = 'x'", etkilenen(0)},
    {"A: deletes complementary groups", Kim::MusteriA, "delete from tb_tamamlayici_urun", etkilenen(0)},
    {"A: adds a member", Kim::MusteriA, "insert into tb_tamamlayici_urundetay values (2, 'S1')", hata()},
    {"A: deletes members", Kim::MusteriA, "delete from tb_tamamlayici_urundetay", etkilenen(0)},
    {"A: reads the complementary groups", Kim::MusteriA, "select * from vw_tamamlayici_grupstok where stok_kodu = 'S1'",
     satir(2)},
    {"A: writes a fiscal year", Kim::MusteriA, "insert into tb_stoktablo values ('X', 2030)", hata()},
    {"A: OEM prices", Kim::MusteriA, "select * from ap_OemFiyat('1K0', 'Tümü')", satir(2)},
    {"A: the OEM price table", Kim::MusteriA, "select * from tb_oem_fiyat", hata()},
    {"A: changes an OEM price", Kim::MusteriA, "update tb_oem_fiyat set oem_fiat = 1", hata()},

    // B.
    {"B: its tracking rows", Kim::MusteriB, "select * from tb_stoktakiplistesi", satir(1)},
    {"B: A's tracking page", Kim::MusteriB, "select * from ap_TakipListesi('A001')", hata()},

    // Representatives.
    {"P03: his customers' tracking rows", Kim::PlasiyerKisitli, "select * from tb_stoktakiplistesi", satir(1)},
    {"P03: the report of his customers", Kim::PlasiyerKisitli, "select * from ap_TakipListesiTum(null)", satir(1)},
    {"P03: A001's tracking page", Kim::PlasiyerKisitli, "select * from ap_TakipListesi('A001')", hata()},
    {"P03: A001's sales in the movements", Kim::PlasiyerKisitli,
     "select * from ap_GetStokHareket('S1', 0, 'STHAR2026', null) where aciklama = 'Müşteri A'", satir(0)},
    {"P03: A001's basket lines", Kim::PlasiyerKisitli,
     "select * from ap_StokSepetListesi('S1') where cari_isim = 'Müşteri A'", satir(0)},
    {"P03: makes a group", Kim::PlasiyerKisitli, "select ap_MuadilYap(array['S1','S2'])", hata()},
    {"P01: every tracking request", Kim::PlasiyerSerbest, "select * from ap_TakipListesiTum(null)", satir(6)},
    {"P01: adds a complementary group", Kim::PlasiyerSerbest, "insert into tb_tamamlayici_urun (aciklama) values ('x')",
     hata()},
    {"P01: staff's product list", Kim::PlasiyerSerbest, "select * from ap_HizliStok('', '', '')", hata()},

    // Staff.
    {"staff: makes a group", Kim::Personel, "select ap_MuadilYap(array['S1','S2'])", deger("42")},
    {"staff: dissolves a group", Kim::Personel, "select ap_MuadilCikar(array['M1','M2'])", deger("2")},
    {"staff: the product list of a group", Kim::Personel, "select * from ap_HizliStok('', '', '41')", satir(4)},
    {"staff: adds a complementary group", Kim::Personel, "insert into tb_tamamlayici_urun (aciklama) values ('Yeni')",
     etkilenen(1)},
    {"staff: deletes a member", Kim::Personel, "delete from tb_tamamlayici_urundetay where stok_kodu = 'M1'", etkilenen(1)},
    {"staff: still no group id by hand", Kim::Personel, "update tb_stoksabit set muadilid = 9", hata()},
    {"staff: every tracking row", Kim::Personel, "select * from tb_stoktakiplistesi", satir(6)},
};

} // namespace

// Owns the test database and a per-identity cache of open client connections; the cache lives for
// the whole run, not per test row.
class TstUrunErisim : public QObject {
    Q_OBJECT
    TestVeritabani *m_tdb = nullptr;
    // Keyed by int(kim), valued by the connection name; it is both the "already opened" check in
    // baglanti and the list of names closed in cleanupTestCase.
    QHash<int, QString> m_baglanti;

    // Returns the connection for an identity, opening and logging it in only the first time, so
    // each identity's session is set up once and reused by every later row of that identity.
    QSqlDatabase baglanti(Kim kim)
    {
        // The name is built from the enum's integer value, so an identity whose value is 3 always
        // maps to "urun_dusman_3", and the same name is found again on the next call.
        const QString ad = QStringLiteral("urun_dusman_%1").arg(int(kim));
        // A cached identity is fetched back by name through QSqlDatabase::database instead of
        // being reopened, which would otherwise repeat the login.
        if (m_baglanti.contains(int(kim)))
            return QSqlDatabase::database(ad);
        QSqlDatabase c = m_tdb->istemci(ad);
        // The first integer passed to oturumAc is 0 for both customers, 1 for both representatives
        // and 2 for staff. Customers pass their own code twice and an empty last string.
        // Representatives and staff pass an empty middle string and a code last; staff pairs
        // MERKEZ with M01.
        switch (kim) {
        case Kim::MusteriA: m_tdb->oturumAc(c, 0, QStringLiteral("A001"), QStringLiteral("A001"), QString()); break;
        case Kim::MusteriB: m_tdb->oturumAc(c, 0, QStringLiteral("B001"), QStringLiteral("B001"), QString()); break;
        case Kim::PlasiyerKisitli: m_tdb->oturumAc(c, 1, QStringLiteral("P03"), QString(), QStringLiteral("P03")); break;
        case Kim::PlasiyerSerbest: m_tdb->oturumAc(c, 1, QStringLiteral("P01"), QString(), QStringLiteral("P01")); break;
        case Kim::Personel: m_tdb->oturumAc(c, 2, QStringLiteral("MERKEZ"), QString(), QStringLiteral("M01")); break;
        // Anonim skips oturumAc, so its connection has no session at all; the anon rows in the
        // table expect exactly this state.
        case Kim::Anonim: break;
        }
        // Recorded only after the login call, so the next lookup for this identity returns the
        // already-logged-in connection.
        m_baglanti.insert(int(kim), ad);
        return c;
    }

private slots:
    // The three fixtures are loaded in this order into a database named urun_erisim; every row
    // count and value expected in the table depends on the data they leave behind.
    void initTestCase()
    {
        m_tdb = new TestVeritabani(QStringLiteral("urun_erisim"));
        m_tdb->fixtureYukle(QStringLiteral("giris.sql"));
        m_tdb->fixtureYukle(QStringLiteral("erp.sql"));
        m_tdb->fixtureYukle(QStringLiteral("urun.sql"));
    }

    void cleanupTestCase()
    {
        // Every cached connection is closed by name before m_tdb is deleted, because the
        // connections were handed out by m_tdb->istemci.
        for (const QString &ad : std::as_const(m_baglanti))
            db::baglantiKapat(ad);
        delete m_tdb;
    }

    // Only the entry's index is stored in the data column; Qt names each row after the entry's ad,
    // so the table's names also serve as the test row labels.
    void saldiri_data()
    {
        QTest::addColumn<int>("sira");
        // std::size keeps the loop in step with the table, so an added entry becomes a test row
        // with no other change.
        for (int i = 0; i < int(std::size(kSaldirilar)); ++i)
            QTest::newRow(kSaldirilar[i].ad) << i;
    }

    void saldiri()
    {
        // The index fetched here is the one saldiri_data stored for this row; kSaldirilar[sira]
        // therefore names the same entry that gave the row its label.
        QFETCH(int, sira);
        const Saldiri &s = kSaldirilar[sira];
        // dene returns an empty string when the statement met the expectation and a description of
        // the mismatch otherwise; that text becomes the failure message.
        const QString sorun = dene(baglanti(s.kim), s);
        QVERIFY2(sorun.isEmpty(), qPrintable(sorun));
    }
};

// Runs the test object without a GUI application; the moc include below is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TstUrunErisim)
#include "tst_urun_erisim.moc"
