// The network goes away while the presence connection of the main machine is open: the
// connection is reset and the service cannot be reached for a while. The user sees nothing, the
// keep-alive tick never waits for the network, and the announcement comes again once the
// service can be reached.
#include "common/MesajKaydedici.h"
#include "config/IniDosyasi.h"
#include "config/Sifreleme.h"
#include "config/TProperties.h"
#include "session/TDataListeModul.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/socket.h>

#include <memory>

namespace {

// The presence service: it keeps what each connection sent.
class Servis : public QObject {
public:
    bool dinle(quint16 port = 0)
    {
        const bool ok = m_server.listen(QHostAddress::LocalHost, port);
        QObject::connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *s = m_server.nextPendingConnection()) {
                soketler.append(s);
                QObject::connect(s, &QTcpSocket::readyRead, this, [this, s] { gelen += s->readAll(); });
            }
        });
        return ok;
    }
    quint16 port() const { return m_server.serverPort(); }
    // The line is gone without a goodbye: every connection is reset and nobody listens.
    void agGitti()
    {
        m_server.close();
        for (QTcpSocket *s : std::as_const(soketler)) {
            const linger l{1, 0};
            ::setsockopt(int(s->socketDescriptor()), SOL_SOCKET, SO_LINGER, &l, sizeof l);
            s->abort();
        }
        soketler.clear();
    }
    QByteArray gelen;
    QList<QTcpSocket *> soketler;

private:
    QTcpServer m_server;
};

} // namespace

class TstArizaVarlik : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    std::unique_ptr<TProperties> m_props;
    std::unique_ptr<TDataListeModul> m_data;

    void kur(const QString &host)
    {
        m_data.reset();
        m_props.reset();
        const QString ini = m_dir.filePath(QStringLiteral("Ayarlar.ini"));
        QFile::remove(ini);
        IniYaz(ini, ayar::Kurulum, ayar::GirisSekli, QStringLiteral("1"));
        IniYaz(ini, ayar::Kurulum, ayar::TerminalNo, QStringLiteral("1"));
        IniYaz(ini, ayar::Connect, ayar::Host, AyarSifrele(host, AyarAnahtari()));
        m_props = std::make_unique<TProperties>(ini);
        m_props->XARHost = false;
        m_data = std::make_unique<TDataListeModul>();
        m_data->setVarlikBaglantiSuresi(2000);
    }
    // One keep-alive tick; it never waits for the network (the connect time-out is 2 s).
    void tik()
    {
        QElapsedTimer t;
        t.start();
        m_data->tmrKontrolTimer();
        QVERIFY2(t.elapsed() < 1000, qPrintable(QString::number(t.elapsed())));
    }

private slots:
    void baglantiAcikkenAgGider()
    {
        Servis servis;
        QVERIFY(servis.dinle());
        const quint16 port = servis.port();
        kur(QStringLiteral("127.0.0.1"));
        m_data->setVarlikPortu(port);
        MesajKaydedici mesajlar;

        tik();
        QTRY_COMPARE(m_data->TCPClient->state(), QAbstractSocket::ConnectedState);
        tik();
        QTRY_VERIFY(servis.gelen.endsWith("PNG\r\n"));

        servis.agGitti();
        QTRY_COMPARE(m_data->TCPClient->state(), QAbstractSocket::UnconnectedState);
        // Ticks while the network is away: refused connects, nothing shown, nothing waits.
        tik();
        tik();
        QTRY_COMPARE(m_data->TCPClient->state(), QAbstractSocket::UnconnectedState);

        // Back again: the next tick announces the user anew.
        Servis geri;
        QVERIFY(geri.dinle(port));
        tik();
        QTRY_VERIFY(geri.gelen.endsWith("\r\n"));
        QCOMPARE(mesajlar.metinler(), QStringList());
    }
};

QTEST_MAIN(TstArizaVarlik)
#include "tst_ariza_varlik.moc"
