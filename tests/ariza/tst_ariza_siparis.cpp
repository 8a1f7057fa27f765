// Faults around placing an order: the client is gone in the middle of saving (its server
// process ended while the order was half written), and two terminals of one customer send the
// same basket at the same moment. The order is whole or absent, never twice, and the basket
// agrees with it.
#include "../orders/SiparisTestYardimci.h"
#include "common/db/IslemKorumasi.h"
#include "orders/SiparisDeposu.h"

#include <QSqlQuery>
#include <QtTest>

#include <atomic>
#include <memory>

using namespace sipt;

namespace {

// Orders, lines and the basket of A001: everything a save could change.
const QString kDurum = QStringLiteral(
    "select (select count(*) from sirket.tb_siparis where cari_kodu = 'A001') || '/' || "
    "(select count(*) from sirket.tb_siparisdetay d join sirket.tb_siparis s using (siparis_no) "
    " where s.cari_kodu = 'A001') || '/' || "
    "(select coalesce(string_agg(inckeyno || ':' || trim_scale(miktar) || ':' || sp_onay, ',' order by inckeyno), '') "
    " from sirket.tb_sepet where cari_kodu = 'A001')");

// Marked lines in the basket part of kDurum ("inckeyno:quantity:mark,...").
int isaretli(const QString &durum)
{
    int n = 0;
    for (const QString &satir : durum.section(QLatin1Char('/'), 2).split(QLatin1Char(','), Qt::SkipEmptyParts))
        n += satir.endsWith(QLatin1String(":1"));
    return n;
}

SiparisIstegi musteriIstegi(int terminal)
{
    SiparisIstegi i;
    i.cariKodu = QStringLiteral("A001");
    i.plasiyermi = QStringLiteral("H");
    i.terminalNo = terminal;
    i.tumu = true;
    i.sevkTipi = QStringLiteral("BVAR");
    i.sevkFirma = QStringLiteral("ARAS KARGO");
    i.gonderenId = QStringLiteral("A001");
    i.subeKodu = QStringLiteral("12");
    i.depoKodu = 4;
    return i;
}

// What a save in another thread saw.
struct Kayit {
    std::atomic<int> pid{0};
    std::atomic<bool> koptu{false};
    std::atomic<int> siparisNo{0};
};

std::future<QString> kaydet(TestVeritabani &tdb, int terminal, const QString &ad, std::shared_ptr<Kayit> k)
{
    return arkaPlanda(tdb, musteri(QStringLiteral("A001"), terminal), ad, [terminal, k](const QSqlDatabase &c) {
        db::SqlSorgu pid(c, QStringLiteral("select pg_backend_pid() as pid"));
        pid.ac();
        k->pid = pid.tamsayi(QStringLiteral("pid"));
        try {
            k->siparisNo = SiparisDeposu::siparisKaydet(c, musteriIstegi(terminal)).siparisNo;
        } catch (const db::DbError &e) {
            k->koptu = e.baglantiKoptu();
            throw;
        }
    });
}

} // namespace

class TstArizaSiparis : public QObject {
    Q_OBJECT
    TestVeritabani *m_tdb = nullptr;

    // Locks of a server process that wait, as the superuser sees them.
    int bekleyenKilit(int pid)
    {
        if (pid == 0)
            return 0;
        db::SqlSorgu q(m_tdb->yonetici(QStringLiteral("test_yonetici")),
                       QStringLiteral("select count(*) from pg_locks where pid = :P and not granted"));
        q.bagla(QStringLiteral("P"), pid);
        q.ac();
        return q.deger(0).toInt();
    }

private slots:
    void initTestCase()
    {
        m_tdb = new TestVeritabani(QStringLiteral("ariza_siparis"));
        m_tdb->fixtureYukle(QStringLiteral("kimlik.sql"));
        m_tdb->fixtureYukle(QStringLiteral("sepet.sql"));
    }
    void cleanupTestCase()
    {
        db::baglantiKapat(QStringLiteral("test_yonetici"));
        db::baglantiKapat(QStringLiteral("test_kilit"));
        delete m_tdb;
    }
    void init()
    {
        m_tdb->sqlCalistir(QStringLiteral("delete from sirket.tb_odeme_istek; delete from sirket.tb_siparis; "
                                          "update sirket.tb_ayarlar set sanalpos_isactive = false; "
                                          "update sirket.tb_carisabit set pesin_odeme = false"));
        m_tdb->fixtureYukle(QStringLiteral("sepet_kapsam.sql"));
    }

    // The client's server process ends after the order header is written and before its
    // lines are: nothing of the order stays, the basket is as it was, and the next save makes
    // the order whole.
    void kayitOrtasindaIstemciGider()
    {
        const QString once = sahipDeger(*m_tdb, kDurum);
        auto k = std::make_shared<Kayit>();
        std::future<QString> sonuc;
        {
            // The lines' table is held, so the save stops right after writing the header.
            QSqlDatabase kilit = m_tdb->sahip(QStringLiteral("test_kilit"));
            db::IslemKorumasi islem(kilit);
            QVERIFY(QSqlQuery(kilit).exec(QStringLiteral("lock table sirket.tb_siparisdetay in access exclusive mode")));
            sonuc = kaydet(*m_tdb, 1, QStringLiteral("kayit1"), k);
            QTRY_VERIFY_WITH_TIMEOUT(bekleyenKilit(k->pid) > 0, 8000);
            // Half written: the header is in, as the locks of that process show.
            QCOMPARE(sahipDeger(*m_tdb, QStringLiteral(
                         "select count(*) from pg_locks l join pg_class c on c.oid = l.relation "
                         "where l.pid = %1 and c.relname = 'tb_siparis' and l.mode = 'RowExclusiveLock'").arg(k->pid.load())),
                     QStringLiteral("1"));
            m_tdb->yoneticiSqlCalistir(QStringLiteral("select pg_terminate_backend(%1)").arg(k->pid.load()));
            QVERIFY(!sonuc.get().isEmpty());
            islem.geriAl();
        }
        QVERIFY(k->koptu);
        QCOMPARE(sahipDeger(*m_tdb, kDurum), once);

        auto k2 = std::make_shared<Kayit>();
        QCOMPARE(kaydet(*m_tdb, 1, QStringLiteral("kayit2"), k2).get(), QString());
        QVERIFY(k2->siparisNo > 0);
        // One whole order: every marked line of the basket became a line of it, and left.
        const QString sonra = sahipDeger(*m_tdb, kDurum);
        QCOMPARE(sonra.section(QLatin1Char('/'), 0, 0), QStringLiteral("1"));
        QVERIFY(isaretli(once) > 0);
        QCOMPARE(sonra.section(QLatin1Char('/'), 1, 1).toInt(), isaretli(once));
        QVERIFY2(isaretli(sonra) == 0, qPrintable(sonra));
        QCOMPARE(sahipDeger(*m_tdb, QStringLiteral(
                     "select count(*) from sirket.tb_siparis s where cari_kodu = 'A001' and kalem_adedi = "
                     "(select count(*) from sirket.tb_siparisdetay d where d.siparis_no = s.siparis_no)")),
                 QStringLiteral("1"));
    }

    // Two terminals of one customer send the whole basket at the same moment: one order takes
    // the lines, the other terminal is told which.
    void ikiTerminalAyniSepet()
    {
        const QString once = sahipDeger(*m_tdb, kDurum);
        auto k1 = std::make_shared<Kayit>();
        auto k3 = std::make_shared<Kayit>();
        std::future<QString> s1, s3;
        {
            // Both wait at the customer's order lock, then run as soon as it is free.
            QSqlDatabase kilit = m_tdb->sahip(QStringLiteral("test_kilit"));
            m_tdb->sqlCalistir(QStringLiteral(
                "insert into sirket.tb_kilit (anahtar) values ('siparis:A001') on conflict (anahtar) do nothing"));
            db::IslemKorumasi islem(kilit);
            db::SqlSorgu(kilit, QStringLiteral("select 1 from sirket.tb_kilit where anahtar = 'siparis:A001' for update")).ac();
            s1 = kaydet(*m_tdb, 1, QStringLiteral("terminal1"), k1);
            s3 = kaydet(*m_tdb, 3, QStringLiteral("terminal3"), k3);
            QTRY_VERIFY_WITH_TIMEOUT(bekleyenKilit(k1->pid) > 0 && bekleyenKilit(k3->pid) > 0, 8000);
            islem.onayla();
        }
        const QString h1 = s1.get();
        const QString h3 = s3.get();
        QCOMPARE(int(h1.isEmpty()) + int(h3.isEmpty()), 1);
        const int no = k1->siparisNo ? k1->siparisNo.load() : k3->siparisNo.load();
        const QString red = h1.isEmpty() ? h3 : h1;
        QVERIFY2(red.contains(QStringLiteral("%1 numaralı siparişe kaydedildi").arg(no)), qPrintable(red));
        const QString sonra = sahipDeger(*m_tdb, kDurum);
        QCOMPARE(sonra.section(QLatin1Char('/'), 0, 0), QStringLiteral("1"));
        QCOMPARE(sonra.section(QLatin1Char('/'), 1, 1).toInt(), isaretli(once));
        QCOMPARE(isaretli(sonra), 0);
    }
};

QTEST_MAIN(TstArizaSiparis)
#include "tst_ariza_siparis.moc"
