#pragma once

#include "common/db/Baglanti.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// A fresh company database for one test program, copied from the migrated template of the
// test cluster, dropped again when the object goes.
class TestVeritabani {
public:
    // `ad` names the database (a suffix of the process id is added).
    explicit TestVeritabani(const QString &ad);
    ~TestVeritabani();

    // Connection settings for the owner, and for the test installation of this database: a
    // login role of its own bound to every customer and every representative and staff member
    // of the database (bound again to those that fixtures added whenever a client connects).
    db::BaglantiAyarlari sahipAyarlari() const;
    db::BaglantiAyarlari istemciAyarlari() const;
    // The ERP kernel's role (search_path erp).
    db::BaglantiAyarlari erpAyarlari() const;

    // Opens a named connection as the owner / the client role (search_path sirket, erp).
    QSqlDatabase sahip(const QString &connectionName = QStringLiteral("test_sahip"));
    QSqlDatabase istemci(const QString &connectionName);

    // An installation of its own, as the set-up tool makes it: kind 0 customer, 1 representative,
    // 2 staff, bound to the codes given (customer codes for kind 0, login codes otherwise).
    // Answers its connection settings.
    db::BaglantiAyarlari kurulum(int tur, const QStringList &kodlar, int baglantiSiniri = 8);
    // Clears every failed-attempt counter of this database (tests that fail logins on purpose).
    void denemeleriSifirla();
    // A connection of such an installation.
    QSqlDatabase kurulumIstemcisi(const QString &connectionName, int tur, const QStringList &kodlar);

    // Runs a fixture file from tests/fixtures as the owner (psql, stops at the first error).
    void fixtureYukle(const QString &fileName);
    // Runs SQL text as the owner through psql.
    void sqlCalistir(const QString &sql);
    // A connection as the cluster's superuser, who sees every session's statement text.
    QSqlDatabase yonetici(const QString &connectionName);
    // Runs SQL text as the cluster's superuser (ending server processes and the like).
    void yoneticiSqlCalistir(const QString &sql);

    // Logs a connection in as someone without a password (the owner opens the login for
    // that server process). Answers the login id.
    qlonglong oturumAc(const QSqlDatabase &conn, int kullaniciTipi, const QString &kod,
                       const QString &cariKodu, const QString &plasiyerKodu, int terminalNo = 1);

    const QString &veritabaniAdi() const { return m_db; }

private:
    void psql(const QStringList &args, const QByteArray &input = {});
    QString yeniRol();
    void herkesiBagla();
    QString herkesiBaglaSql() const;

    QString m_db;
    QString m_sock;
    int m_port = 0;
    QString m_superPassword;
    QString m_ownerPassword;
    QString m_testRolu;
    QString m_testSifresi;
    QStringList m_roller;
    QString m_erpPassword;
    QString m_template;
};
