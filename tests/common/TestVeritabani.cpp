#include "common/TestVeritabani.h"

#include "common/db/SqlSorgu.h"
#include "session/KurulumDeposu.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <stdexcept>

namespace {

QHash<QString, QString> readEnvFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(("test cluster settings missing: " + path).toStdString()
                                 + " (run the tests through ctest so that the pg fixture starts)");
    QHash<QString, QString> out;
    for (const QByteArray &line : f.readAll().split('\n')) {
        const int eq = line.indexOf('=');
        if (eq > 0)
            out.insert(QString::fromUtf8(line.left(eq)), QString::fromUtf8(line.mid(eq + 1)));
    }
    return out;
}

} // namespace

TestVeritabani::TestVeritabani(const QString &ad)
{
    // BAYI_TEST_PGENV_DOSYASI names another cluster's file (the tests that restart a server).
    const auto env = readEnvFile(qEnvironmentVariable("BAYI_TEST_PGENV_DOSYASI", QStringLiteral(BAYI_TEST_PGENV)));
    m_sock = env.value(QStringLiteral("PGC_SOCK"));
    m_port = env.value(QStringLiteral("PGC_PORT")).toInt();
    m_superPassword = env.value(QStringLiteral("PGC_SUPER_PASSWORD"));
    m_ownerPassword = env.value(QStringLiteral("PGC_OWNER_PASSWORD"));
    m_erpPassword = env.value(QStringLiteral("PGC_ERP_PASSWORD"));
    m_template = env.value(QStringLiteral("PGC_TEMPLATE"));
    m_db = QStringLiteral("t_%1_%2").arg(ad.toLower()).arg(QCoreApplication::applicationPid());
    psql({QStringLiteral("-U"), QStringLiteral("postgres"), QStringLiteral("-d"), QStringLiteral("postgres"),
          QStringLiteral("-c"), QStringLiteral("drop database if exists %1 with (force)").arg(m_db),
          QStringLiteral("-c"), QStringLiteral("create database %1 owner bayi_owner template %2").arg(m_db, m_template),
          QStringLiteral("-c"), QStringLiteral("alter database %1 set timezone to 'Europe/Istanbul'").arg(m_db),
          QStringLiteral("-c"), QStringLiteral("revoke all on database %1 from public").arg(m_db),
          QStringLiteral("-c"), QStringLiteral("grant connect on database %1 to bayi_client, bayi_erp").arg(m_db)});
    const db::BaglantiAyarlari k = kurulum(1, {}, 20);
    m_testSifresi = k.password;
    m_testRolu = k.user;
    herkesiBagla();
}

TestVeritabani::~TestVeritabani()
{
    for (const QString &name : QSqlDatabase::connectionNames()) {
        QSqlDatabase conn = QSqlDatabase::database(name, false);
        if (conn.databaseName() == m_db)
            db::baglantiKapat(name);
    }
    try {
        psql({QStringLiteral("-U"), QStringLiteral("postgres"), QStringLiteral("-d"), QStringLiteral("postgres"),
              QStringLiteral("-c"), QStringLiteral("drop database if exists %1 with (force)").arg(m_db)});
        for (const QString &rol : std::as_const(m_roller))
            psql({QStringLiteral("-U"), QStringLiteral("postgres"), QStringLiteral("-d"), QStringLiteral("postgres"),
                  QStringLiteral("-c"), QStringLiteral("drop role if exists %1").arg(rol)});
    } catch (const std::exception &) {
        // The cluster may already be stopping.
    }
}

db::BaglantiAyarlari TestVeritabani::sahipAyarlari() const
{
    db::BaglantiAyarlari a;
    a.host = m_sock;
    a.port = m_port;
    a.database = m_db;
    a.user = QStringLiteral("bayi_owner");
    a.password = m_ownerPassword;
    a.sslmode = QStringLiteral("disable");
    a.applicationName = QStringLiteral("test");
    return a;
}

db::BaglantiAyarlari TestVeritabani::istemciAyarlari() const
{
    db::BaglantiAyarlari a = sahipAyarlari();
    a.user = m_testRolu;
    a.password = m_testSifresi;
    return a;
}

QString TestVeritabani::yeniRol()
{
    const QString rol = QStringLiteral("%1_k%2").arg(m_db).arg(m_roller.size() + 1);
    m_roller << rol;
    return rol;
}

db::BaglantiAyarlari TestVeritabani::kurulum(int tur, const QStringList &kodlar, int baglantiSiniri)
{
    db::BaglantiAyarlari a = sahipAyarlari();
    a.user = yeniRol();
    a.password = KurulumDeposu::rastgeleSifre();
    QStringList dizi;
    for (const QString &k : kodlar)
        dizi << QStringLiteral("'%1'").arg(QString(k).replace(QLatin1Char('\''), QStringLiteral("''")));
    sqlCalistir(QStringLiteral("select sirket.ap_kurulum_olustur('%1', '%2', %3::smallint, array[%4]::text[], %5)")
                    .arg(a.user, a.password).arg(tur).arg(dizi.join(QLatin1Char(','))).arg(baglantiSiniri));
    return a;
}

QSqlDatabase TestVeritabani::kurulumIstemcisi(const QString &connectionName, int tur, const QStringList &kodlar)
{
    return db::baglantiAc(connectionName, kurulum(tur, kodlar));
}

// The test installation may log in as anybody the database knows.
QString TestVeritabani::herkesiBaglaSql() const
{
    return QStringLiteral(
        "\n;select sirket.ap_kurulum_bagla('%1', true, array(select plasiyer_giris_kodu from sirket.tb_plasiyer));"
        "select sirket.ap_kurulum_bagla('%1', false, array(select cari_kod from sirket.tb_carisabit));").arg(m_testRolu);
}

void TestVeritabani::herkesiBagla()
{
    psql({QStringLiteral("-U"), QStringLiteral("bayi_owner"), QStringLiteral("-d"), m_db}, herkesiBaglaSql().toUtf8());
}

void TestVeritabani::denemeleriSifirla()
{
    sqlCalistir(QStringLiteral("select sirket.af_deneme_sifirla(sayac) from sirket.tb_kurulum_kullanici "
                               "union all select sirket.af_deneme_sifirla(sayac) from sirket.tb_kurulum"));
}

db::BaglantiAyarlari TestVeritabani::erpAyarlari() const
{
    db::BaglantiAyarlari a = sahipAyarlari();
    a.user = QStringLiteral("bayi_erp");
    a.password = m_erpPassword;
    a.searchPath = QStringLiteral("erp");
    return a;
}

QSqlDatabase TestVeritabani::sahip(const QString &connectionName)
{
    return db::baglantiAc(connectionName, sahipAyarlari());
}

QSqlDatabase TestVeritabani::yonetici(const QString &connectionName)
{
    db::BaglantiAyarlari a = sahipAyarlari();
    a.user = QStringLiteral("postgres");
    a.password = m_superPassword;
    return db::baglantiAc(connectionName, a);
}

QSqlDatabase TestVeritabani::istemci(const QString &connectionName)
{
    return db::baglantiAc(connectionName, istemciAyarlari());
}

void TestVeritabani::psql(const QStringList &args, const QByteArray &input)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PGHOST"), m_sock);
    env.insert(QStringLiteral("PGPORT"), QString::number(m_port));
    const bool super = args.size() > 1 && args.at(1) == QLatin1String("postgres");
    env.insert(QStringLiteral("PGPASSWORD"), super ? m_superPassword : m_ownerPassword);
    p.setProcessEnvironment(env);
    p.start(QStringLiteral("psql"), QStringList{QStringLiteral("-X"), QStringLiteral("-q"),
                                                QStringLiteral("-v"), QStringLiteral("ON_ERROR_STOP=1")} + args);
    if (!input.isEmpty())
        p.write(input);
    p.closeWriteChannel();
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        throw std::runtime_error(("psql failed: " + p.readAllStandardError()).toStdString());
}

// Users that fixtures and statements add are bound to the test installation at once.
void TestVeritabani::fixtureYukle(const QString &fileName)
{
    psql({QStringLiteral("-U"), QStringLiteral("bayi_owner"), QStringLiteral("-d"), m_db,
          QStringLiteral("-f"), QStringLiteral(BAYI_TEST_FIXTURES "/") + fileName, QStringLiteral("-c"),
          herkesiBaglaSql()});
}

void TestVeritabani::sqlCalistir(const QString &sql)
{
    psql({QStringLiteral("-U"), QStringLiteral("bayi_owner"), QStringLiteral("-d"), m_db},
         (sql + (m_testRolu.isEmpty() ? QString() : herkesiBaglaSql())).toUtf8());
}

qlonglong TestVeritabani::oturumAc(const QSqlDatabase &conn, int kullaniciTipi, const QString &kod,
                                   const QString &cariKodu, const QString &plasiyerKodu, int terminalNo)
{
    // The owner opens the login on behalf of the connection's server process.
    db::SqlSorgu pid(conn, QStringLiteral("select pg_backend_pid() as pid"));
    pid.ac();
    QSqlDatabase owner = sahip(QStringLiteral("test_oturum_sahip"));
    db::SqlSorgu ac(owner, QStringLiteral(
        "select * from sirket.af_test_oturum_ac(:PID, :TIP, :KOD, :CARI, :PLS, :TERM)"));
    ac.bagla(QStringLiteral("PID"), pid.tamsayi(QStringLiteral("pid")));
    ac.bagla(QStringLiteral("TIP"), kullaniciTipi);
    ac.bagla(QStringLiteral("KOD"), kod);
    ac.bagla(QStringLiteral("CARI"), cariKodu.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(cariKodu));
    ac.bagla(QStringLiteral("PLS"), plasiyerKodu.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(plasiyerKodu));
    ac.bagla(QStringLiteral("TERM"), terminalNo);
    ac.ac();
    return ac.uzunTamsayi(QStringLiteral("giris_id"));
}

void TestVeritabani::yoneticiSqlCalistir(const QString &sql)
{
    psql({QStringLiteral("-U"), QStringLiteral("postgres"), QStringLiteral("-d"), m_db}, sql.toUtf8());
}
