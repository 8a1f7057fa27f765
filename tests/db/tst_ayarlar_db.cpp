// The company settings row: who may read what.
#include "common/TestVeritabani.h"
#include "common/db/DbError.h"
#include "common/db/SqlSorgu.h"

#include <QtTest>

using db::SqlSorgu;

class TstAyarlarDb : public QObject {
    Q_OBJECT
    TestVeritabani *m_tdb = nullptr;

    // Runs sql through SqlSorgu and returns the SQLSTATE of the DbError it throws, or an empty
    // string when the statement runs. The slots compare it with 42501, PostgreSQL's
    // insufficient-privilege code.
    QString hataKodu(const QSqlDatabase &c, const QString &sql)
    {
        try {
            SqlSorgu q(c, sql);
            q.ac();
        } catch (const db::DbError &e) {
            return e.sqlState();
        }
        return QString();
    }

private slots:
    void initTestCase()
    {
        m_tdb = new TestVeritabani(QStringLiteral("ayarlar"));
        m_tdb->fixtureYukle(QStringLiteral("kimlik.sql"));
        // Gives the settings row known values before any slot runs: the password only staff may
        // get back, the user every login sees, and the passive flag and message that are read
        // through the column list.
        m_tdb->sqlCalistir(QStringLiteral(
            "update sirket.tb_ayarlar set vtsunucu_password = 'GİZLİ', vtsunucu_user = 'erp', "
            "programmusteri_ispassive = true, programpassive_message = 'Kapalı'"));
    }
    void cleanupTestCase() { delete m_tdb; }

    void girisYokken()
    {
        QSqlDatabase c = m_tdb->istemci(QStringLiteral("anonim"));
        // Without a login the function is refused outright. The three open columns can still be
        // queried but yield no row, so q.bos() holds.
        QCOMPARE(hataKodu(c, QStringLiteral("select * from ap_ayarlargetir()")), QStringLiteral("42501"));
        SqlSorgu q(c, QStringLiteral("SELECT PROGRAMMUSTERI_ISPASSIVE,PROGRAMPLASIYER_ISPASSIVE,PROGRAMPASSIVE_MESSAGE FROM TB_AYARLAR"));
        q.ac();
        QVERIFY(q.bos());
        db::baglantiKapat(QStringLiteral("anonim"));
    }

    // The ERP password reaches staff only; every other column reaches every logged-in user.
    void erpSifresiYalnizPersonele_data()
    {
        QTest::addColumn<int>("tip");
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("cari");
        QTest::addColumn<QString>("pls");
        QTest::addColumn<QString>("sifre");
        // tip is the login type passed to oturumAc (0 customer, 1 representative, 2 staff). sifre
        // is what VTSUNUCU_PASSWORD must read back as; only the staff row expects the stored
        // value.
        QTest::newRow("customer") << 0 << "A001" << "A001" << "" << "";
        QTest::newRow("representative") << 1 << "P01" << "" << "P01" << "";
        QTest::newRow("staff") << 2 << "MERKEZ" << "" << "M01" << "GİZLİ";
    }
    void erpSifresiYalnizPersonele()
    {
        QFETCH(int, tip);
        QFETCH(QString, kod);
        QFETCH(QString, cari);
        QFETCH(QString, pls);
        QFETCH(QString, sifre);
        QSqlDatabase c = m_tdb->istemci(QStringLiteral("kullanici"));
        m_tdb->oturumAc(c, tip, kod, cari, pls);
        SqlSorgu q(c, QStringLiteral("select * from ap_ayarlargetir()"));
        q.ac();
        QVERIFY(!q.bos());
        QCOMPARE(q.metin(QStringLiteral("VTSUNUCU_PASSWORD")), sifre);
        QCOMPARE(q.metin(QStringLiteral("VTSUNUCU_USER")), QStringLiteral("erp"));
        QVERIFY(q.kolonVar(QStringLiteral("USTBANNER")));
        // The table itself is not readable whole, so the password cannot be read around the function.
        QCOMPARE(hataKodu(c, QStringLiteral("select * from tb_ayarlar")), QStringLiteral("42501"));
        // Naming the password column alone is refused as well, so the refusal does not depend on
        // selecting every column.
        QCOMPARE(hataKodu(c, QStringLiteral("select vtsunucu_password from tb_ayarlar")), QStringLiteral("42501"));
        // Listing only these three columns succeeds for every login type, so they are readable
        // without the function.
        SqlSorgu ayri(c, QStringLiteral("SELECT PROGRAMMUSTERI_ISPASSIVE,PROGRAMPLASIYER_ISPASSIVE,PROGRAMPASSIVE_MESSAGE FROM TB_AYARLAR"));
        ayri.ac();
        QVERIFY(ayri.mantiksal(QStringLiteral("PROGRAMMUSTERI_ISPASSIVE")));
        QCOMPARE(ayri.metin(QStringLiteral("PROGRAMPASSIVE_MESSAGE")), QStringLiteral("Kapalı"));
        // Each data row opens its connection under the same name, so it is closed here before the
        // next row.
        db::baglantiKapat(QStringLiteral("kullanici"));
    }
};

QTEST_GUILESS_MAIN(TstAyarlarDb)
#include "tst_ayarlar_db.moc"
