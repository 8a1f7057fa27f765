#include "session/TDataListeModul.h"

#include "common/db/BaglantiKaybi.h"
#include "common/db/DbError.h"
#include "session/GirisDeposu.h"
#include "config/MesajKapisi.h"
#include "config/ModalYardimci.h"
#include "config/SurecBayraklari.h"
#include "config/TProperties.h"
#include "config/TfrmPreloader.h"

#include <QDeadlineTimer>
#include <QEventLoop>

#include <algorithm>

#include <QTcpSocket>
#include <QTimer>
#include <QWidget>

const QString TDataListeModul::SirketBaglantiAdi = QStringLiteral("dbSirket");
const QString TDataListeModul::NetsisBaglantiAdi = QStringLiteral("dbNetsis");

namespace {
TDataListeModul *g_instance = nullptr;

const QString kBaglantiKoptu = QStringLiteral("Ana Makina ile bağlantı koptu. Daha sonra tekrar deneyiniz");

bool xarHostKapali()
{
    const TProperties *p = TProperties::instance();
    return p && !p->XARHost;
}
} // namespace

TDataListeModul::TDataListeModul(QObject *parent) : QObject(parent)
{
    g_instance = this;

    TCPClient = new QTcpSocket(this);
    TCPClient->setObjectName(QStringLiteral("TCPClient"));
    connect(TCPClient, &QTcpSocket::connected, this, [this] {
        m_varlikZamanAsimi->stop();
        varlikSatiriGonder(m_oturumSatiri.toUtf8());
    });
    // The service's replies are not part of the protocol: dropped as they come.
    connect(TCPClient, &QTcpSocket::readyRead, this, [this] { TCPClient->readAll(); });
    connect(TCPClient, &QTcpSocket::errorOccurred, this, [this] { varlikBaglantisiniKes(); });

    m_varlikZamanAsimi = new QTimer(this);
    m_varlikZamanAsimi->setSingleShot(true);
    connect(m_varlikZamanAsimi, &QTimer::timeout, this, [this] {
        if (TCPClient->state() != QAbstractSocket::ConnectedState)
            varlikBaglantisiniKes();
    });

    tmrKontrol = new QTimer(this);
    tmrKontrol->setObjectName(QStringLiteral("tmrKontrol"));
    tmrKontrol->setInterval(KontrolAraligiMs);
    connect(tmrKontrol, &QTimer::timeout, this, &TDataListeModul::tmrKontrolTimer);

    // Every layer hands a lost company connection to BaglantiKontrol.
    db::baglantiOnariciKur([this] { return BaglantiKontrol(); });
}

TDataListeModul::~TDataListeModul()
{
    tmrKontrol->stop();
    TCPClient->abort();
    tokenUnut();
    baglantilariKapat();
    if (g_instance == this) {
        g_instance = nullptr;
        db::baglantiOnariciKur({});
    }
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
    // A server that restarts refuses connections for a moment ("starting up", socket missing):
    // tried again for a few seconds before the connection counts as lost. User input waits.
    QDeadlineTimer sinir(m_yenidenBaglanmaSuresi);
    int bekleme = 100;
    for (;;) {
        try {
            db::baglantiAc(SirketBaglantiAdi, m_sirket);
            return;
        } catch (const db::DbError &) {
            if (sinir.hasExpired())
                throw;
        }
        QEventLoop bekle;
        QTimer::singleShot(int(std::min<qint64>(bekleme, std::max<qint64>(sinir.remainingTime(), 1))), &bekle,
                           &QEventLoop::quit);
        bekle.exec(QEventLoop::ExcludeUserInputEvents);
        bekleme = std::min(bekleme * 2, 1000);
    }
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
    // What the settings leave open comes from the company connection (its server when no
    // address is set, its database when no name is).
    db::BaglantiAyarlari a = m_sirket;
    if (!hostName.trimmed().isEmpty())
        netsisAdresiCoz(hostName, a.host, a.port, m_sirket.port);
    a.user = user;
    a.password = password;
    if (!database.trimmed().isEmpty())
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

// --- Presence service ---------------------------------------------------------------------

void TDataListeModul::varlikSatiriGonder(const QByteArray &line)
{
    if (TCPClient->write(line + "\r\n") < 0)
        varlikBaglantisiniKes();
}

void TDataListeModul::varlikBaglantisiniKes()
{
    m_varlikZamanAsimi->stop();
    TCPClient->abort();
}

void TDataListeModul::AppUserKontrol()
{
    if (!xarHostKapali())
        return;
    QString host;
    try {
        host = TProperties::instance()->ServisHost();
    } catch (const std::exception &) {
        return;  // a damaged setting is reported by the login, not here
    }
    if (host.isEmpty())
        return;
    // Connecting runs in the background; the presence line goes out on "connected".
    varlikBaglantisiniKes();
    m_varlikZamanAsimi->start(m_varlikSuresi);
    TCPClient->connectToHost(host, quint16(m_varlikPortu));
}

void TDataListeModul::tmrKontrolTimer()
{
    if (!xarHostKapali())
        return;
    const bool aktif = tmrKontrol->isActive();
    tmrKontrol->stop();
    switch (TCPClient->state()) {
    case QAbstractSocket::ConnectedState:
        varlikSatiriGonder(QByteArrayLiteral("PNG"));
        break;
    case QAbstractSocket::UnconnectedState:
        AppUserKontrol();
        break;
    default:
        break;  // a connect is under way
    }
    if (aktif)
        tmrKontrol->start();
}

void TDataListeModul::KontrolZamanlayicisiniBaslat()
{
    if (xarHostKapali())
        tmrKontrol->start();
}

// --- Connection check -----------------------------------------------------------------------

void TDataListeModul::anaPencereKapatKancasiKur(std::function<void()> kanca)
{
    m_anaPencereKapat = std::move(kanca);
}

bool TDataListeModul::oturumaBaglan() { return GirisDeposu::oturumBagla(dbSirket(), m_token); }

std::function<bool(const QSqlDatabase &)> TDataListeModul::oturumBaglayici() const
{
    // A deep copy: the worker's text shares nothing with the data module's.
    const QString token(m_token.constData(), m_token.size());
    return [token](const QSqlDatabase &db) {
        try {
            return GirisDeposu::oturumBagla(db, token);
        } catch (const db::DbError &) {
            return false;
        }
    };
}

bool TDataListeModul::BaglantiKontrol()
{
    // A working connection that still acts for the login is left alone, so the queries that
    // are open on it stay open; a broken one is opened again and attached to the login.
    bool ok = false;
    try {
        bool calisiyor = dbSirket().isOpen() && !db::baglantiKopuk(dbSirket());
        if (calisiyor) {
            try {
                ok = GirisDeposu::oturumGirisId(dbSirket()) != 0 || oturumaBaglan();
            } catch (const db::DbError &e) {
                // A statement error (an aborted transaction, say) means the connection is
                // there; only a lost connection is opened again.
                calisiyor = !e.baglantiKoptu();
                ok = calisiyor;
            }
        }
        if (!calisiyor) {
            MesgulGostergesi mesgul;
            sirketYenidenBaglan();
            ok = oturumaBaglan();
        }
    } catch (const std::exception &) {
        ok = false;
    }
    if (!ok) {
        MesajGoster(kBaglantiKoptu, mtDikkat);
        GirisOnay = false;
        if (m_anaPencereKapat)
            m_anaPencereKapat();
        else if (QWidget *main = anaPencere())
            main->close();
        return false;
    }
    if (TCPClient->state() == QAbstractSocket::UnconnectedState)
        AppUserKontrol();
    return true;
}
