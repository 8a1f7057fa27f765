#pragma once

// What the session tests share: a settings file of their own, the configuration record, the
// user context and the data module, whose login connects to the test database.

#include "common/TestVeritabani.h"
#include "common/db/SqlSorgu.h"
#include "config/IniDosyasi.h"
#include "config/Sifreleme.h"
#include "config/SurecBayraklari.h"
#include "config/TProperties.h"
#include "session/TDataListeModul.h"
#include "session/TProgramUser.h"

#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>

#include <memory>

struct KurulumDegerleri {
    KurulumDegerleri(int sekli = 1, int terminal = 1, const QString &varsayilan = {}, const QString &adres = {},
                     int portNo = 0)
        : girisSekli(sekli), terminalNo(terminal), varsayilanSifre(varsayilan), host(adres), port(portNo)
    {
    }
    int girisSekli;              // 0 representative, 1 customer
    int terminalNo;
    QString varsayilanSifre;
    QString host;                // Connect/Host (enciphered); empty: not written
    int port;                    // Connect/Port (enciphered); 0: not written
};

class OturumOrtami {
public:
    explicit OturumOrtami(const QString &dbName)
    {
        QStandardPaths::setTestModeEnabled(true);
        qputenv("PGSERVICEFILE", m_dir.filePath(QStringLiteral("pg_service.conf")).toLocal8Bit());
        tdb = std::make_unique<TestVeritabani>(dbName);
        tdb->fixtureYukle(QStringLiteral("giris.sql"));
    }

    ~OturumOrtami()
    {
        data.reset();
        user.reset();
        props.reset();
        db::baglantiKapat(QStringLiteral("oturum_ortami_sahip"));
        db::baglantiKapat(QStringLiteral("test_oturum_sahip"));
        tdb.reset();
    }
    OturumOrtami(const OturumOrtami &) = delete;
    OturumOrtami &operator=(const OturumOrtami &) = delete;

    QString ini() const { return m_dir.filePath(QStringLiteral("Ayarlar.ini")); }

    // A fresh settings file with the installation values, a fresh configuration record, an
    // empty user context and a data module whose login reaches the test database.
    void kur(const KurulumDegerleri &k = {})
    {
        data.reset();
        user.reset();
        props.reset();
        QFile::remove(ini());
        const QString key = AyarAnahtari();
        IniYaz(ini(), ayar::Kurulum, ayar::GirisSekli, QString::number(k.girisSekli));
        IniYaz(ini(), ayar::Kurulum, ayar::TerminalNo, QString::number(k.terminalNo));
        if (!k.varsayilanSifre.isEmpty())
            IniYaz(ini(), ayar::Kurulum, ayar::VarsayilanSifre, k.varsayilanSifre);
        if (!k.host.isEmpty())
            IniYaz(ini(), ayar::Connect, ayar::Host, AyarSifrele(k.host, key));
        if (k.port)
            IniYaz(ini(), ayar::Connect, ayar::Port, AyarSifrele(QString::number(k.port), key));
        props = std::make_unique<TProperties>(ini());
        user = std::make_unique<TProgramUser>();
        data = std::make_unique<TDataListeModul>();
        hedefAyarlari = tdb->istemciAyarlari();
        tdb->denemeleriSifirla();   // every case starts with no failed attempts behind it
        data->baglantiAyarKurucusuKur([this](const TProperties &) { return hedefAyarlari; });
        GirisOnay = false;
        SifreDegissin = false;
    }

    // One value of a statement run as the owner.
    QVariant sahipDeger(const QString &sql)
    {
        QSqlDatabase owner = tdb->sahip(QStringLiteral("oturum_ortami_sahip"));
        db::SqlSorgu q(owner, sql);
        q.ac();
        return q.deger(0);
    }

    // Login attempts recorded for a code.
    int denemeSayisi(const QString &kod)
    {
        QSqlDatabase owner = tdb->sahip(QStringLiteral("oturum_ortami_sahip"));
        db::SqlSorgu q(owner, QStringLiteral("select count(*) from sirket.tb_giris_deneme where giris_kodu = :K"));
        q.bagla(QStringLiteral("K"), kod);
        q.ac();
        return q.deger(0).toInt();
    }

    QString iniDeger(const QString &key, const QString &defaultValue = QStringLiteral("<yok>")) const
    {
        return IniOku(ini(), ayar::Giris, key, defaultValue);
    }

    // A TCP port on which nothing listens.
    static int kapaliPort()
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost);
        const int port = probe.serverPort();
        probe.close();
        return port;
    }

    std::unique_ptr<TestVeritabani> tdb;
    std::unique_ptr<TProperties> props;
    std::unique_ptr<TProgramUser> user;
    std::unique_ptr<TDataListeModul> data;
    db::BaglantiAyarlari hedefAyarlari;

private:
    QTemporaryDir m_dir;
};
