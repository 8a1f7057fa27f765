#pragma once

#include "common/db/Baglanti.h"

#include <QObject>
#include <QSqlDatabase>

// The data module: the company database connection dbSirket, the ERP connection dbNetsis and
// the settings from which the banner workers open their own connections. One instance lives
// from start to end of the program; it is used by the user-interface thread only.
class TDataListeModul : public QObject {
    Q_OBJECT
public:
    static const QString SirketBaglantiAdi;  // "dbSirket"
    static const QString NetsisBaglantiAdi;  // "dbNetsis"

    explicit TDataListeModul(QObject *parent = nullptr);
    ~TDataListeModul() override;

    static TDataListeModul *instance();

    // Opens (or re-opens) dbSirket. Throws db::DbError.
    void sirketBaglan(const db::BaglantiAyarlari &ayarlar);
    QSqlDatabase dbSirket() const;
    const db::BaglantiAyarlari &sirketAyarlari() const { return m_sirket; }
    // Closes and re-opens dbSirket with the settings of the last connect. Throws db::DbError.
    void sirketYenidenBaglan();

    // The banner workers' connection: the same database and login as dbSirket, with the
    // application name "banner".
    db::BaglantiAyarlari BannerConnection() const;

    // Opens dbNetsis from the company settings. `hostName` may be "host", "host:port" or
    // "host,port" (an instance name after "\" is dropped). Throws db::DbError.
    void netsisBaglan(const QString &hostName, const QString &user, const QString &password,
                      const QString &database);
    QSqlDatabase dbNetsis() const;

    void baglantilariKapat();

private:
    db::BaglantiAyarlari m_sirket;
};

// Splits "host", "host:port", "host,port" or "host\instance,port" into host and port.
void netsisAdresiCoz(const QString &hostName, QString &host, int &port, int defaultPort);
