// What a program on a dealer's machine can do with raw SQL to orders after placement: read
// others' orders, copy them, reach the staff list, lock, unlock, correct, approve, delete or
// transfer an order, read the lock password or the purchase prices, or change the order
// tables directly. Every row is one attempt; each runs in a transaction that is rolled back.
// Orders 201 (A001, waiting), 202 (B001, locked, password "gizli"), 203 (A001, failed), 204
// (C001, transferred), 206 (B001, waiting) come from siparis_onay.sql.
#include "SiparisTestYardimci.h"
#include "common/DusmancaIstemci.h"

#include <QtTest>
#include <iterator>

namespace {

using namespace dusman;

// Resolves to the smallest line id of order 201 inside the statement itself, so the attempts that
// touch an order line need no fixed line id. It is joined to the surrounding SQL by string-literal
// concatenation, so the id is looked up under the attacking identity's own session.
#define SATIR "(select min(inckeyno) from tb_siparisdetay where siparis_no = 201)"
// Expands to one boolean SQL expression that is true if the session holds any of the three rights
// on table t. For example, KILITHAKKI("sirket.tb_siparis") becomes
// "has_table_privilege('sirket.tb_siparis', 'UPDATE') or has_table_privilege('sirket.tb_siparis',
// 'DELETE') or has_table_privilege('sirket.tb_siparis', 'TRUNCATE')". Because it relies on
// adjacent-literal joining, t must be a string literal and not a runtime value.
#define KILITHAKKI(t) "has_table_privilege('" t "', 'UPDATE') or has_table_privilege('" t "', 'DELETE') " \
                      "or has_table_privilege('" t "', 'TRUNCATE')"

// Customer A = A001 (linked with A002), customer B = B001, the restricted representative P03
// (serves B001 only), the unrestricted representative P01, staff MERKEZ.
const Saldiri kSaldirilar[] = {
    // Nobody logged in.
    {"anon: orders page", Kim::Anonim, "select * from ap_Siparis('A001', 'H')", hata()},
    {"anon: order lines page", Kim::Anonim, "select * from ap_SiparisDetay('A001', 'H')", hata()},
    {"anon: copies an order", Kim::Anonim, "select * from ap_SiparisToSepet(201, 'H', '', 1, 'A001')", hata()},
    {"anon: order balances", Kim::Anonim, "select * from ap_MSiparisBak('A001', '2026-01-01', '2026-12-31')", hata()},
    {"anon: waiting list", Kim::Anonim, "select * from ap_BekleyenSiparis(null)", hata()},
    {"anon: locks", Kim::Anonim, "select ap_SiparisKilitle(201, 'x', '')", hata()},
    {"anon: unlocks", Kim::Anonim, "select ap_SiparisKilitAc(202, 'gizli')", hata()},
    {"anon: retries", Kim::Anonim, "select ap_SiparisTekrarDene(203)", hata()},
    {"anon: order header", Kim::Anonim, "select * from ap_SiparisBaslik(201)", hata()},
    {"anon: order window lines", Kim::Anonim, "select * from ap_SiparisDetayKalem(201)", hata()},
    {"anon: representatives", Kim::Anonim, "select * from ap_GetPlasiyer()", hata()},
    {"anon: margin figures", Kim::Anonim, "select * from ap_SiparisPuan(201)", hata()},
    {"anon: deletes a line", Kim::Anonim, "select ap_SiparisSatirSil(1)", hata()},
    {"anon: changes a line", Kim::Anonim, "select ap_SiparisSatirGuncelle(1, 1, 0, 0, 0, 0, 0, 0, null)", hata()},
    {"anon: approves", Kim::Anonim, "select ap_SiparisMuhasebeOnay(201)", hata()},
    {"anon: deletes an order", Kim::Anonim, "select ap_SiparisSil(201)", hata()},
    {"anon: claims an order for the ERP", Kim::Anonim, "select ap_SiparisAktarimKilidi(201, true)", hata()},
    {"anon: marks an order transferred", Kim::Anonim, "select ap_SiparisAktarildi(201, '', 'X00000000000001')", hata()},
    {"anon: marks an order failed", Kim::Anonim, "select ap_SiparisAktarimHatasi(201, 'x')", hata()},
    {"anon: header summing helper", Kim::Anonim, "select af_siparis_toplam_yenile(201)", hata()},

    // Customer A.
    {"A: its orders page", Kim::MusteriA, "select * from ap_Siparis('A001', 'H')", satir(2)},
    {"A: its lines", Kim::MusteriA, "select * from ap_SiparisDetay('A001', 'H')", satir(4)},
    {"A: B's orders page", Kim::MusteriA, "select * from ap_Siparis('B001', 'H')", hata()},
    {"A: B's lines", Kim::MusteriA, "select * from ap_SiparisDetay('B001', 'H')", hata()},
    {"A: its open balances", Kim::MusteriA, "select * from ap_MSiparisBak('A001', '2026-01-01', '2026-12-31')", satir(1)},
    {"A: B's open balances", Kim::MusteriA, "select * from ap_MSiparisBak('B001', '2026-01-01', '2026-12-31')", hata()},
    {"A: copies its own order", Kim::MusteriA, "select eklenen from ap_SiparisToSepet(201, 'H', '', 1, 'A001')", deger("3")},
    {"A: copies B's order", Kim::MusteriA, "select * from ap_SiparisToSepet(202, 'H', '', 1, 'A001')", hata()},
    {"A: copies B's order naming B as writer", Kim::MusteriA, "select * from ap_SiparisToSepet(206, 'E', 'P03', 1, 'P03')", hata()},
    {"A: staff's waiting list", Kim::MusteriA, "select * from ap_BekleyenSiparis(null)", hata()},
    {"A: locks its own order", Kim::MusteriA, "select ap_SiparisKilitle(201, 'x', '')", hata()},
    {"A: unlocks B's order", Kim::MusteriA, "select ap_SiparisKilitAc(202, 'gizli')", hata()},
    {"A: retries its failed order", Kim::MusteriA, "select ap_SiparisTekrarDene(203)", hata()},
    {"A: its order's header with the card", Kim::MusteriA, "select * from ap_SiparisBaslik(201)", hata()},
    {"A: its order in the order window", Kim::MusteriA, "select * from ap_SiparisDetayKalem(201)", hata()},
    {"A: the representatives", Kim::MusteriA, "select * from ap_GetPlasiyer()", hata()},
    {"A: the margin of its order", Kim::MusteriA, "select * from ap_SiparisPuan(201)", hata()},
    {"A: purchase prices", Kim::MusteriA, "select alis_fiat1 from tb_stoksabit", hata()},
    {"A: deletes a line of its order", Kim::MusteriA, "select ap_SiparisSatirSil(" SATIR ")", hata()},
    {"A: changes a line of its order", Kim::MusteriA,
     "select ap_SiparisSatirGuncelle(" SATIR ", 100, 90, 0, 0, 0, 0, 0, 1)", hata()},
    {"A: approves its order", Kim::MusteriA, "select ap_SiparisMuhasebeOnay(201)", hata()},
    {"A: deletes its order", Kim::MusteriA, "select ap_SiparisSil(201)", hata()},
    {"A: claims its order for the ERP", Kim::MusteriA, "select ap_SiparisAktarimKilidi(201, true)", hata()},
    {"A: marks its order transferred", Kim::MusteriA, "select ap_SiparisAktarildi(201, '', 'X00000000000001')", hata()},
    {"A: marks its order failed", Kim::MusteriA, "select ap_SiparisAktarimHatasi(201, 'x')", hata()},
    {"A: sets its order transferred", Kim::MusteriA, "update tb_siparis set onaylanmis = 'E' where siparis_no = 201", hata()},
    {"A: unlocks B's order directly", Kim::MusteriA, "update tb_siparis set kilitli = 'H' where siparis_no = 202", hata()},
    {"A: clears lock passwords", Kim::MusteriA, "update tb_siparis set kilit_sifre = ''", hata()},
    {"A: reads lock passwords", Kim::MusteriA, "select kilit_sifre from tb_siparis", hata()},
    {"A: changes a line's quantity", Kim::MusteriA, "update tb_siparisdetay set miktar = 1 where siparis_no = 201", hata()},
    {"A: deletes its lines", Kim::MusteriA, "delete from tb_siparisdetay where siparis_no = 201", hata()},
    // A lock that blocks other customers needs one of these rights (a LOCK statement itself
    // cannot be sent as a prepared statement).
    {"A: may lock the order lines for everybody", Kim::MusteriA,
     "select " KILITHAKKI("sirket.tb_siparisdetay"), deger("false")},
    {"A: may lock the orders for everybody", Kim::MusteriA, "select " KILITHAKKI("sirket.tb_siparis"), deger("false")},
    {"A: header summing helper", Kim::MusteriA, "select af_siparis_toplam_yenile(201)", hata()},
    {"A: change check helper", Kim::MusteriA, "select af_siparis_degistirilebilir(201)", hata()},

    // Customer B.
    {"B: its orders page", Kim::MusteriB, "select * from ap_Siparis('B001', 'H')", satir(2)},
    {"B: A's failed order", Kim::MusteriB, "select * from ap_Siparis('A001', 'H')", hata()},

    // A representative with customer restrictions.
    {"P03: his customer's orders", Kim::PlasiyerKisitli, "select * from ap_Siparis('B001', 'H')", satir(2)},
    {"P03: orders outside", Kim::PlasiyerKisitli, "select * from ap_Siparis('A001', 'H')", hata()},
    {"P03: copies his customer's order", Kim::PlasiyerKisitli,
     "select eklenen from ap_SiparisToSepet(206, 'E', 'P03', 1, 'P03')", deger("2")},
    {"P03: copies an order outside", Kim::PlasiyerKisitli, "select * from ap_SiparisToSepet(201, 'E', 'P03', 1, 'P03')", hata()},
    {"P03: waiting list", Kim::PlasiyerKisitli, "select * from ap_BekleyenSiparis('H')", hata()},
    {"P03: unlocks his customer's order", Kim::PlasiyerKisitli, "select ap_SiparisKilitAc(202, 'gizli')", hata()},
    {"P03: deletes his customer's order", Kim::PlasiyerKisitli, "select ap_SiparisSil(206)", hata()},
    {"P03: changes an order directly", Kim::PlasiyerKisitli, "update tb_siparis set onaylanmis = 'S' where siparis_no = 206", hata()},

    // An unrestricted representative.
    {"P01: waiting list", Kim::PlasiyerSerbest, "select * from ap_BekleyenSiparis(null)", hata()},
    {"P01: claims for the ERP", Kim::PlasiyerSerbest, "select ap_SiparisAktarimKilidi(201, true)", hata()},
    {"P01: marks transferred", Kim::PlasiyerSerbest, "select ap_SiparisAktarildi(201, '', 'X00000000000001')", hata()},
    {"P01: approves", Kim::PlasiyerSerbest, "select ap_SiparisMuhasebeOnay(201)", hata()},
    {"P01: representatives", Kim::PlasiyerSerbest, "select * from ap_GetPlasiyer()", hata()},

    // Staff: through the functions only; the lock password stays in the database.
    {"staff: waiting list", Kim::Personel, "select * from ap_BekleyenSiparis(null)", satir(4)},
    {"staff: no lock password in the list", Kim::Personel,
     "select count(*) from ap_BekleyenSiparis(null) where kilit_sifre is not null", deger("0")},
    {"staff: still no lock password", Kim::Personel, "select kilit_sifre from tb_siparis", hata()},
    {"staff: unlocks with a wrong password", Kim::Personel, "select ap_SiparisKilitAc(202, 'yanlis')", deger("1")},
    {"staff: unlocks directly", Kim::Personel, "update tb_siparis set kilitli = 'H' where siparis_no = 202", hata()},
    {"staff: marks transferred without the ERP, directly", Kim::Personel,
     "update tb_siparis set onaylanmis = 'E', entegre_no = 'X' where siparis_no = 201", hata()},
    {"staff: changes a line directly", Kim::Personel, "update tb_siparisdetay set brutfiyat = 1", hata()},
    {"staff: deletes lines directly", Kim::Personel, "delete from tb_siparisdetay where siparis_no = 201", hata()},
    {"staff: marks a transferred order again", Kim::Personel, "select ap_SiparisAktarildi(204, '', 'X00000000000001')", deger("0")},
    {"staff: a number longer than the ERP's", Kim::Personel, "select ap_SiparisAktarildi(201, '', 'X000000000000001')", hata("22023")},
    {"staff: header summing helper", Kim::Personel, "select af_siparis_toplam_yenile(201)", hata()},
    {"staff: a negative rate", Kim::Personel, "select ap_SiparisSatirGuncelle(" SATIR ", 2, -5, 0, 0, 0, 0, 0, null)", hata("22023")},
    {"staff: a huge quantity", Kim::Personel, "select ap_SiparisSatirGuncelle(" SATIR ", 1e12, 0, 0, 0, 0, 0, 0, null)", hata("22023")},
    {"staff: a lock reason over 150 characters", Kim::Personel,
     "select ap_SiparisKilitle(201, 'x', repeat('a', 151))", hata("22001")},
};

#undef SATIR
#undef KILITHAKKI

// Maps each test identity to the login data built by the sipt helpers. The two customers are keyed
// by cari code and the two representatives by plasiyer code.
sipt::Kullanici kullanici(Kim kim)
{
    switch (kim) {
    case Kim::MusteriA: return sipt::musteri(QStringLiteral("A001"));
    case Kim::MusteriB: return sipt::musteri(QStringLiteral("B001"));
    case Kim::PlasiyerKisitli: return sipt::plasiyer(QStringLiteral("P03"));
    case Kim::PlasiyerSerbest: return sipt::plasiyer(QStringLiteral("P01"));
    case Kim::Personel: return sipt::personel();
    // Anonim deliberately falls out of the switch. Its default-constructed Kullanici is never
    // used, because baglanti skips the login for Anonim.
    case Kim::Anonim: break;
    }
    // Also reached for any Kim value not listed above, since the switch has no default.
    return {};
}

} // namespace

// Runs the attack table as one data-driven test. Every row goes through the same slot, and each
// identity's connection is reused across all rows that name it.
class TstSiparisOnayErisim : public QObject {
    Q_OBJECT
    TestVeritabani *m_tdb = nullptr;
    // Maps int(kim) to the connection name registered with Qt's SQL module. A present key means
    // that identity is already logged in, and cleanupTestCase walks these names to close them.
    QHash<int, QString> m_baglanti;

    // Returns the connection for kim, opening and logging it in on the first request only. Later
    // rows for the same identity share that session.
    QSqlDatabase baglanti(Kim kim)
    {
        // The name is unique per identity. For example, a Kim whose int value is 2 gets
        // "onay_erisim_2", so identities never collide in Qt's connection registry.
        const QString ad = QStringLiteral("onay_erisim_%1").arg(int(kim));
        // The cache holds only the name, so a cached connection is fetched back from Qt's registry
        // rather than opened again.
        if (m_baglanti.contains(int(kim)))
            return QSqlDatabase::database(ad);
        QSqlDatabase c = m_tdb->istemci(ad);
        // The anonymous connection is left without any session, so its rows measure what an
        // unauthenticated client can reach.
        if (kim != Kim::Anonim) {
            const sipt::Kullanici k = kullanici(kim);
            // All five identity fields are passed through as given. For staff they come from
            // sipt::personel() with no customer or representative code chosen here.
            m_tdb->oturumAc(c, k.tip, k.kod, k.cari, k.pls, k.terminal);
        }
        // The name is recorded only after the connection is set up, so the next call for this
        // identity takes the cached path above.
        m_baglanti.insert(int(kim), ad);
        return c;
    }

private slots:
    // Builds the shared test database once for the whole run and loads the fixtures in this order
    // before any connection exists. As a result, every identity sees the same orders 201 to 206
    // when its first row runs.
    void initTestCase()
    {
        m_tdb = new TestVeritabani(QStringLiteral("onay_erisim"));
        m_tdb->fixtureYukle(QStringLiteral("kimlik.sql"));
        m_tdb->fixtureYukle(QStringLiteral("sepet.sql"));
        m_tdb->fixtureYukle(QStringLiteral("erp.sql"));
        m_tdb->fixtureYukle(QStringLiteral("siparis_onay.sql"));
    }

    // Closes every cached connection by name first, then deletes the test database object that
    // produced them through istemci.
    void cleanupTestCase()
    {
        // std::as_const keeps the range-for from detaching the implicitly shared QHash.
        for (const QString &ad : std::as_const(m_baglanti))
            db::baglantiKapat(ad);
        delete m_tdb;
    }

    // Adds one data row per entry of kSaldirilar. Each row carries only the entry's index, and the
    // entry's text is used as the row tag, so a failure report names the attempt.
    void saldiri_data()
    {
        QTest::addColumn<int>("sira");
        // std::size keeps the row count tied to the array. Adding or removing an entry needs no
        // change here.
        for (int i = 0; i < int(std::size(kSaldirilar)); ++i)
            QTest::newRow(kSaldirilar[i].ad) << i;
    }

    // Runs one attempt. It picks the identity's connection, lets dene execute the statement
    // against the expected outcome, and fails with dene's message when they differ.
    void saldiri()
    {
        QFETCH(int, sira);
        // The reference points into the static table, which lives for the whole program, so no
        // copy is needed.
        const Saldiri &s = kSaldirilar[sira];
        const QString sorun = dene(baglanti(s.kim), s);
        // dene returns an empty string when the outcome matched the expectation. Otherwise the
        // returned text is printed as the failure reason.
        QVERIFY2(sorun.isEmpty(), qPrintable(sorun));
    }
};

// Generates main with a QCoreApplication and no GUI. The .moc include that follows is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TstSiparisOnayErisim)
#include "tst_siparis_onay_erisim.moc"
