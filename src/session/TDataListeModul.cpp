#include "session/TDataListeModul.h"

#include "common/db/DbError.h"

const QString TDataListeModul::SirketBaglantiAdi = QStringLiteral("dbSirket");
const QString TDataListeModul::NetsisBaglantiAdi = QStringLiteral("dbNetsis");

namespace {
TDataListeModul *g_instance = nullptr;
}

TDataListeModul::TDataListeModul(QObject *parent) : QObject(parent)
{
    g_instance = this;
}

TDataListeModul::~TDataListeModul()
{
    baglantilariKapat();
    if (g_instance == this)
        g_instance = nullptr;
}

TDataListeModul *TDataListeModul::instance() { return g_instance; }

void TDataListeModul::sirketBaglan(const db::BaglantiAyarlari &ayarlar)
{
    m_sirket = ayarlar;
    m_sirket.searchPath = QStringLiteral("sirket, erp");
    db::baglantiAc(SirketBaglantiAdi, m_sirket);
}

QSqlDatabase TDataListeModul::dbSirket() const
{
    return QSqlDatabase::database(SirketBaglantiAdi, false);
}

void TDataListeModul::sirketYenidenBaglan()
{
    db::baglantiAc(SirketBaglantiAdi, m_sirket);
}

db::BaglantiAyarlari TDataListeModul::BannerConnection() const
{
    db::BaglantiAyarlari banner = m_sirket;
    banner.applicationName = QStringLiteral("banner");
    return banner;
}

void netsisAdresiCoz(const QString &hostName, QString &host, int &port, int defaultPort)
{
    QString text = hostName.trimmed();
    port = defaultPort;
    qsizetype sep = text.lastIndexOf(QLatin1Char(','));
    if (sep < 0 && !text.startsWith(QLatin1Char('/')))
        sep = text.lastIndexOf(QLatin1Char(':'));
    if (sep >= 0) {
        bool ok = false;
        const int p = text.mid(sep + 1).trimmed().toInt(&ok);
        if (ok && p > 0 && p < 65536)
            port = p;
        text = text.left(sep);
    }
    const qsizetype inst = text.indexOf(QLatin1Char('\\'));
    host = inst >= 0 ? text.left(inst) : text;
}

void TDataListeModul::netsisBaglan(const QString &hostName, const QString &user,
                                   const QString &password, const QString &database)
{
    db::BaglantiAyarlari a = m_sirket;
    netsisAdresiCoz(hostName, a.host, a.port, m_sirket.port);
    a.user = user;
    a.password = password;
    a.database = database;
    a.applicationName = QStringLiteral("B2B");
    a.searchPath = QStringLiteral("erp");
    db::baglantiAc(NetsisBaglantiAdi, a);
}

QSqlDatabase TDataListeModul::dbNetsis() const
{
    return QSqlDatabase::database(NetsisBaglantiAdi, false);
}

void TDataListeModul::baglantilariKapat()
{
    db::baglantiKapat(NetsisBaglantiAdi);
    db::baglantiKapat(SirketBaglantiAdi);
}
