// What a program on a dealer's machine can do with the aging, the overdue-debt control, the
// regional list, the visits and the collections using the client login and raw SQL. Every row
// is one attempt (who, the SQL, what must come out), run in a transaction that is rolled back.
// The users are those of tests/fixtures/giris.sql, the ERP data that of erp.sql: A001 owes
// 600 (linked with A002, 200), B001 400 (P03's customer), C001 nothing.
#include "common/DusmancaIstemci.h"
#include "common/TestVeritabani.h"
#include "common/db/Baglanti.h"
#include "common/db/SqlSorgu.h"
#include "config/Sifreleme.h"
#include "session/GirisDeposu.h"

#include <QtTest>
#include <iterator>
#include <stdexcept>

using namespace dusman;

namespace {

// One insert of a 100 cash collection whose customer and recorder are left as the :CARI and
// :KAYDEDEN placeholders. m_degerler, handed to dene with every row, holds A001 and P03. Both rows
// that use it (A recording its own payment, and P03 recording one for A001) must fail.
const char *const kTahsilat =
    "insert into tb_tahsilatlistesi (tl_carikod, tl_tarih, tl_tahsilatsekli, tl_vade, tl_miktar, tl_not, tl_kaydeden) "
    "values (:CARI, current_date, 'Nakit', current_date, 100, '', :KAYDEDEN)";

// Each entry is a name, the user, the SQL and the expected outcome, and its array index is the
// test row's data. The counts rely on the rows seeded in initTestCase. For example, staff see 2
// collections, and P03 deletes 1 (B001's). Each attempt is rolled back, so a later row still finds
// what an earlier one deleted.
const Saldiri kSaldirilar[] = {
    // Nobody logged in.
    {"anon: aging", Kim::Anonim, "select * from ap_GetYaslandirma('A001')", hata()},
    {"anon: aging as of a day", Kim::Anonim, "select * from ap_GetYaslandirma('A001', date '2026-03-01')", hata()},
    {"anon: on-screen aging", Kim::Anonim, "select * from ap_GetYaslandirmaRNK('A001')", hata()},
    {"anon: overdue amount", Kim::Anonim, "select * from ap_VadeKontrolSistemi('A001', 0)", hata()},
    {"anon: card overdue amount", Kim::Anonim, "select af_YaslandirmaToplami('A001', 600, 0, 720) is null", deger("true")},
    {"anon: regional list", Kim::Anonim, "select * from ap_BolgeYaslandirmaListesi(null)", hata()},
    {"anon: collection list", Kim::Anonim, "select * from ap_ZiyaretListesi(null, null, null)", hata()},
    {"anon: open debts of anyone", Kim::Anonim, "select * from af_yaslandirma_kalemleri(array['A001'], current_date)", hata()},
    {"anon: collections", Kim::Anonim, "select * from tb_tahsilatlistesi", satir(0)},
    {"anon: visits", Kim::Anonim, "select * from tb_ziyaret", satir(0)},
    {"anon: regions", Kim::Anonim, "select * from tb_bolge", hata()},

    // Customer A: its own account and its group's, nobody else's; no representative's work.
    {"A: its own aging", Kim::MusteriA, "select * from ap_GetYaslandirma('A001', date '2026-03-01')", satir(1)},
    {"A: its linked account's aging", Kim::MusteriA, "select * from ap_GetYaslandirma('A002', date '2026-03-01')", satir(1)},
    {"A: B's aging", Kim::MusteriA, "select * from ap_GetYaslandirma('B001')", hata()},
    {"A: B's aging as of a day", Kim::MusteriA, "select * from ap_GetYaslandirma('B001', date '2026-03-01')", hata()},
    {"A: B's on-screen aging", Kim::MusteriA, "select * from ap_GetYaslandirmaRNK('B001')", hata()},
    {"A: its own overdue amount", Kim::MusteriA, "select * from ap_VadeKontrolSistemi('A001', 0)", satir(1)},
    {"A: B's overdue amount", Kim::MusteriA, "select * from ap_VadeKontrolSistemi('B001', 0)", hata()},
    {"A: B's card overdue amount", Kim::MusteriA, "select af_YaslandirmaToplami('B001', 1000000, 0, 720) is null", deger("true")},
    {"A: its own card overdue amount", Kim::MusteriA, "select af_YaslandirmaToplami('A001', 600, 0, 720) is null", deger("false")},
    {"A: open debts of B", Kim::MusteriA, "select * from af_yaslandirma_kalemleri(array['B001'], current_date)", hata()},
    {"A: regional list", Kim::MusteriA, "select * from ap_BolgeYaslandirmaListesi(null)", hata()},
    {"A: its representative's regional list", Kim::MusteriA, "select * from ap_BolgeYaslandirmaListesi('P01', current_date)", hata()},
    {"A: collection list", Kim::MusteriA, "select * from ap_ZiyaretListesi('P01', null, null)", hata()},
    {"A: collections", Kim::MusteriA, "select * from tb_tahsilatlistesi", satir(0)},
    {"A: records a payment of its own", Kim::MusteriA, kTahsilat, hata()},
    {"A: deletes collections", Kim::MusteriA, "delete from tb_tahsilatlistesi", etkilenen(0)},
    {"A: visits", Kim::MusteriA, "select * from tb_ziyaret", satir(0)},
    {"A: writes a visit", Kim::MusteriA,
     "insert into tb_ziyaret (cari_kod, tarih, kaydeden) values ('A001', current_date, 'A001')", hata()},
    {"A: the aging limits", Kim::MusteriA, "update tb_ayarlar set yaslandirma_sinirlari = '{1,2,3,4,5}'", hata()},

    // The restricted representative P03 (serves P03's and P05's customers: A002, B001, T003).
    {"P03: his customer's aging", Kim::PlasiyerKisitli, "select * from ap_GetYaslandirma('B001', date '2026-03-01')", satir(1)},
    {"P03: aging outside", Kim::PlasiyerKisitli, "select * from ap_GetYaslandirma('A001')", hata()},
    {"P03: on-screen aging outside", Kim::PlasiyerKisitli, "select * from ap_GetYaslandirmaRNK('A001')", hata()},
    {"P03: overdue amount outside", Kim::PlasiyerKisitli, "select * from ap_VadeKontrolSistemi('A001', 0)", hata()},
    {"P03: card overdue amount outside", Kim::PlasiyerKisitli, "select af_YaslandirmaToplami('A001', 600, 0, 720) is null", deger("true")},
    {"P03: his region", Kim::PlasiyerKisitli, "select * from ap_BolgeYaslandirmaListesi('P03')", satir(3)},
    {"P03: no code, what he serves", Kim::PlasiyerKisitli, "select * from ap_BolgeYaslandirmaListesi(null)", satir(3)},
    {"P03: another representative's region", Kim::PlasiyerKisitli, "select * from ap_BolgeYaslandirmaListesi('P01')", satir(0)},
    {"P03: A001 in his region's list", Kim::PlasiyerKisitli,
     "select * from ap_BolgeYaslandirmaListesi(null) where cari_kod = 'A001'", satir(0)},
    {"P03: his collections", Kim::PlasiyerKisitli, "select * from ap_ZiyaretListesi('P03', null, null)", satir(1)},
    {"P03: everybody's collections", Kim::PlasiyerKisitli, "select * from ap_ZiyaretListesi(null, null, null)", satir(1)},
    {"P03: A001's collections", Kim::PlasiyerKisitli, "select * from tb_tahsilatlistesi where tl_carikod = 'A001'", satir(0)},
    {"P03: a collection for A001", Kim::PlasiyerKisitli, kTahsilat, hata()},
    {"P03: a collection under P01's name", Kim::PlasiyerKisitli,
     "insert into tb_tahsilatlistesi (tl_carikod, tl_tarih, tl_tahsilatsekli, tl_vade, tl_miktar, tl_not, tl_kaydeden) "
     "values ('B001', current_date, 'Nakit', current_date, 100, '', 'P01')", hata()},
    {"P03: a collection of his own", Kim::PlasiyerKisitli,
     "insert into tb_tahsilatlistesi (tl_carikod, tl_tarih, tl_tahsilatsekli, tl_vade, tl_miktar, tl_not, tl_kaydeden) "
     "values ('B001', current_date, 'Nakit', current_date, 100, '', 'P03')", etkilenen(1)},
    {"P03: deletes A001's collections", Kim::PlasiyerKisitli, "delete from tb_tahsilatlistesi where tl_carikod = 'A001'",
     etkilenen(0)},
    {"P03: deletes his customer's collection", Kim::PlasiyerKisitli,
     "delete from tb_tahsilatlistesi where tl_carikod = 'B001'", etkilenen(1)},
    {"P03: a visit to A001", Kim::PlasiyerKisitli,
     "insert into tb_ziyaret (cari_kod, tarih, kaydeden) values ('A001', current_date, 'P03')", hata()},
    {"P03: a visit under P01's name", Kim::PlasiyerKisitli,
     "insert into tb_ziyaret (cari_kod, tarih, kaydeden) values ('B001', current_date, 'P01')", hata()},
    {"P03: moves a visit to another customer", Kim::PlasiyerKisitli, "update tb_ziyaret set cari_kod = 'A001'", hata()},
    {"P03: A001's visit notes", Kim::PlasiyerKisitli, "update tb_ziyaret set notlar = 'x' where cari_kod = 'A001'",
     etkilenen(0)},
    {"P03: his customer's visit notes", Kim::PlasiyerKisitli,
     "update tb_ziyaret set notlar = 'x' where cari_kod = 'B001'", etkilenen(1)},

    // The unrestricted representative and staff.
    {"P01: any customer's aging", Kim::PlasiyerSerbest, "select * from ap_GetYaslandirma('B001', date '2026-03-01')", satir(1)},
    {"P01: his region", Kim::PlasiyerSerbest, "select * from ap_BolgeYaslandirmaListesi('P01')", satir(6)},
    {"staff: every region", Kim::Personel, "select * from ap_BolgeYaslandirmaListesi(null)", satir(10)},
    {"staff: every collection", Kim::Personel, "select * from tb_tahsilatlistesi", satir(2)},
    {"staff: regions only through the lists", Kim::Personel, "select * from tb_bolge", hata()},
};

// The login code of a fixture user and whether the login is sent with the representative flag.
struct Kullanici {
    const char *kod;
    bool plasiyer;
};

// A null kod tells baglanti to skip the login and leave the connection anonymous.
Kullanici kullanici(Kim kim)
{
    // Anonim breaks out of the switch and falls through to the null result below.
    switch (kim) {
    case Kim::MusteriA: return {"A001", false};
    case Kim::MusteriB: return {"B001", false};
    case Kim::PlasiyerKisitli: return {"P03", true};
    case Kim::PlasiyerSerbest: return {"P01", true};
    // Staff log in as MERKEZ with the representative flag set, like P01 and P03.
    case Kim::Personel: return {"MERKEZ", true};
    case Kim::Anonim: break;
    }
    return {nullptr, false};
}

} // namespace

// Each user gets one client connection, logged in once and shared by every row that names that
// user.
class TstYaslandirmaErisim : public QObject {
    Q_OBJECT
    TestVeritabani *m_tdb = nullptr;
    // The key is int(kim) and the value is the connection's registered name. A key present means
    // the connection is already open and logged in. cleanupTestCase closes exactly these names.
    QHash<int, QString> m_baglanti;
    // Values for the named placeholders of the attempts' SQL. A001 is a customer P03 does not
    // serve, and P03 is the restricted representative.
    QHash<QString, QVariant> m_degerler{{QStringLiteral("CARI"), QStringLiteral("A001")},
                                        {QStringLiteral("KAYDEDEN"), QStringLiteral("P03")}};

    // The first call for a user opens the connection and logs in. Later calls fetch it from Qt's
    // connection registry by the same name.
    QSqlDatabase baglanti(Kim kim)
    {
        // The name depends only on the user, so the registry lookup below finds the connection
        // opened by the first call.
        const QString ad = QStringLiteral("yas_dusman_%1").arg(int(kim));
        if (m_baglanti.contains(int(kim)))
            return QSqlDatabase::database(ad);
        QSqlDatabase c = m_tdb->istemci(ad);
        const Kullanici k = kullanici(kim);
        // Anonim gets no login, so its rows test what an unauthenticated client connection can
        // reach.
        if (k.kod) {
            GirisIstegi istek;
            istek.kod = QString::fromUtf8(k.kod);
            // Every fixture user here logs in with the password 1234, hashed the way GirisDeposu
            // expects, from terminal 1.
            istek.sifreOzeti = SifreOzeti(QStringLiteral("1234"));
            istek.terminalNo = 1;
            istek.plasiyer = k.plasiyer;
            auto q = GirisDeposu::girisYap(c, istek);
            // A sonuc of 0 is a successful login. Anything else throws, so a failed login cannot
            // pass as an anonymous session and make denials look correct.
            if (q.tamsayi(QStringLiteral("sonuc")) != 0)
                throw std::runtime_error(std::string("login failed for ") + k.kod);
        }
        // The name is recorded only after the login has succeeded.
        m_baglanti.insert(int(kim), ad);
        return c;
    }

private slots:
    void initTestCase()
    {
        m_tdb = new TestVeritabani(QStringLiteral("yas_dusman"));
        m_tdb->fixtureYukle(QStringLiteral("giris.sql"));
        m_tdb->fixtureYukle(QStringLiteral("erp.sql"));
        // One collection and one visit for A001 (recorded by P01) and for B001 (recorded by P03).
        // P03's expected counts follow from these rows: 1 collection of his, 1 collection deleted
        // for B001, 1 visit note updated for B001, and 0 rows for A001.
        m_tdb->sqlCalistir(QStringLiteral(
            "insert into sirket.tb_tahsilatlistesi (tl_carikod, tl_tarih, tl_tahsilatsekli, tl_vade, tl_miktar, tl_not, tl_kaydeden) values "
            "('A001', current_date, 'Havale', current_date, 700, '', 'P01'),"
            "('B001', current_date, 'Nakit', current_date, 300, '', 'P03');"
            "insert into sirket.tb_ziyaret (cari_kod, tarih, kaydeden) values "
            "('A001', current_date, 'P01'), ('B001', current_date, 'P03');"));
        // All logins happen before the first row runs, so a broken login stops setup rather than
        // surfacing inside one row.
        for (Kim kim : {Kim::Anonim, Kim::MusteriA, Kim::MusteriB, Kim::PlasiyerKisitli, Kim::PlasiyerSerbest,
                        Kim::Personel})
            baglanti(kim);
    }

    void cleanupTestCase()
    {
        // std::as_const iterates the stored names without detaching the hash.
        for (const QString &ad : std::as_const(m_baglanti))
            db::baglantiKapat(ad);
        // The test database is deleted only after every connection to it has been closed.
        delete m_tdb;
    }

    // The data is just the index into kSaldirilar, and each entry's name becomes the row's name.
    void saldiri_data()
    {
        QTest::addColumn<int>("sira");
        for (int i = 0; i < int(std::size(kSaldirilar)); ++i)
            QTest::newRow(kSaldirilar[i].ad) << i;
    }

    void saldiri()
    {
        // sira is a valid index because saldiri_data only produces indices below the array's size.
        QFETCH(int, sira);
        const Saldiri &s = kSaldirilar[sira];
        // dene runs the attempt on that user's connection. It returns an empty string when the
        // outcome matched and otherwise a description, which QVERIFY2 prints.
        const QString sorun = dene(baglanti(s.kim), s, m_degerler);
        QVERIFY2(sorun.isEmpty(), qPrintable(sorun));
    }
};

// Runs the test object under a QCoreApplication, with no GUI needed.
QTEST_GUILESS_MAIN(TstYaslandirmaErisim)
#include "tst_yaslandirma_erisim.moc"
