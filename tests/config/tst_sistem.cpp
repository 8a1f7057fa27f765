// Version, machine identification and the network probes (against a local HTTP responder).

#include "config/Sistem.h"
#include "config/TProperties.h"
#include "surum.h"

#include <QtNetwork>
#include <QtTest>

namespace {

// A small HTTP/1.1 responder on the loopback address. Answers by path and records requests.
class YerelHttp : public QObject {
public:
    // Each new connection's readyRead feeds oku, and the socket deletes itself once the peer
    // disconnects.
    YerelHttp()
    {
        // No port is given, so the system picks a free one, which adres reads back through
        // serverPort.
        server.listen(QHostAddress::LocalHost);
        connect(&server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = server.nextPendingConnection()) {
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { oku(socket); });
            }
        });
    }
    QString adres(const QString &path) const
    {
        return QStringLiteral("127.0.0.1:%1%2").arg(server.serverPort()).arg(path);
    }
    QByteArray sonIstek;
    QTcpServer server;

private:
    void oku(QTcpSocket *socket)
    {
        // A request may arrive in pieces, so bytes are collected per socket until the blank line
        // that ends the headers appears.
        QByteArray &buffer = m_buffers[socket];
        buffer += socket->readAll();
        if (!buffer.contains("\r\n\r\n"))
            return;
        sonIstek = buffer;
        // Splitting "GET /path HTTP/1.1" on spaces puts the path at index 1.
        const QByteArray path = buffer.split(' ').value(1);
        if (path == "/sessiz")
            return;  // never answers
        QByteArray status = "200 OK", body = "tamam", extra;
        if (path == "/tasindi") {
            status = "302 Found";
            extra = "Location: /ok\r\n";
        } else if (path == "/kalici") {
            status = "301 Moved Permanently";
            extra = "Location: /ok\r\n";
        } else if (path == "/yok") {
            status = "404 Not Found";
        } else if (path == "/hata") {
            status = "500 Internal Server Error";
        } else if (path == "/ip") {
            body = "203.0.113.7\n";
        } else if (path == "/uzun") {
            body = "0123456789abcdefghijKLMNOPQRSTUVWXYZ-+-+\n";
        }
        // Content-Length and Connection: close tell the client where the body ends.
        socket->write("HTTP/1.1 " + status + "\r\nContent-Type: text/plain\r\nContent-Length: "
                      + QByteArray::number(body.size()) + "\r\n" + extra + "Connection: close\r\n\r\n" + body);
        socket->disconnectFromHost();
        // The buffer is dropped only after an answer. A /sessiz request keeps its buffer.
        m_buffers.remove(socket);
    }
    QHash<QTcpSocket *, QByteArray> m_buffers;
};

void dosya(const QString &path, const QByteArray &content)
{
    // The parent directories are created first; open and write results are not checked.
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(content);
}

} // namespace

class TstSistem : public QObject {
    Q_OBJECT
private slots:
    void adresErisilebilir_data();
    void adresErisilebilir();
    void adresIstegininBasliklari();
    void adresZamanAsimi();
    void portAcik();
    void wanIpGetir_data();
    void wanIpGetir();
    void wanIpAyardanOkunur();

    void surumMetni();
    void surumMetniDosyadan_data();
    void surumMetniDosyadan();

    void diskSeriNo_data();
    void diskSeriNo();
    void diskSeriNoBuMakinede();
    void islemciKimligi();

private:
    // A single responder serves every test function for the lifetime of the test object.
    YerelHttp m_http;
};

void TstSistem::adresErisilebilir_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("reachable");
    QTest::newRow("200") << "/ok" << true;
    // 302 counts as reachable without the redirect being followed, while 301, 404 and 500 all
    // count as unreachable.
    QTest::newRow("302 not followed") << "/tasindi" << true;
    QTest::newRow("301") << "/kalici" << false;
    QTest::newRow("404") << "/yok" << false;
    QTest::newRow("500") << "/hata" << false;
}

void TstSistem::adresErisilebilir()
{
    QFETCH(QString, path);
    QFETCH(bool, reachable);
    QCOMPARE(AdresErisilebilir(m_http.adres(path)), reachable);
    // The same result must come back with an upper-case scheme prefix.
    QCOMPARE(AdresErisilebilir(QStringLiteral("HTTP://") + m_http.adres(path)), reachable);
}

void TstSistem::adresIstegininBasliklari()
{
    QVERIFY(AdresErisilebilir(m_http.adres(QStringLiteral("/ok"))));
    const QByteArray request = m_http.sonIstek.toLower();
    QVERIFY2(request.startsWith("get /ok "), request.constData());
    // The request headers are compared in lower case, and each must end its own line.
    QVERIFY(request.contains("user-agent: ineturl:/1.0\r\n"));
    QVERIFY(request.contains("cache-control: no-cache\r\n"));
}

void TstSistem::adresZamanAsimi()
{
    QElapsedTimer timer;
    timer.start();
    // The second argument is a timeout in milliseconds; the silent path must give false well
    // within five seconds.
    QVERIFY(!AdresErisilebilir(m_http.adres(QStringLiteral("/sessiz")), 500));
    QVERIFY(timer.elapsed() < 5000);
    // Binding a server and closing it leaves a port on which nothing listens.
    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost);
    const quint16 port = closed.serverPort();
    closed.close();
    QVERIFY(!AdresErisilebilir(QStringLiteral("127.0.0.1:%1/ok").arg(port)));
    // A non-HTTP scheme and an empty address both give false.
    QVERIFY(!AdresErisilebilir(QStringLiteral("ftp://127.0.0.1/ok")));
    QVERIFY(!AdresErisilebilir(QString()));
}

void TstSistem::portAcik()
{
    QVERIFY(PortAcik(QStringLiteral("127.0.0.1"), m_http.server.serverPort()));
    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost);
    const quint16 port = closed.serverPort();
    closed.close();
    QVERIFY(!PortAcik(QStringLiteral("127.0.0.1"), port));
    // Port 0 and an empty host are refused.
    QVERIFY(!PortAcik(QStringLiteral("127.0.0.1"), 0));
    QVERIFY(!PortAcik(QString(), 80));
}

void TstSistem::wanIpGetir_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("address");
    QTest::newRow("plain address") << "/ip" << "203.0.113.7";
    // Only the first 20 characters of the body are returned.
    QTest::newRow("first 20 characters") << "/uzun" << "0123456789abcdefghij";
    // An error status or a silent server gives an empty string within the 800 ms timeout.
    QTest::newRow("404") << "/yok" << "";
    QTest::newRow("no answer") << "/sessiz" << "";
}

void TstSistem::wanIpGetir()
{
    QFETCH(QString, path);
    QFETCH(QString, address);
    QCOMPARE(WanIpGetir(m_http.adres(path), 800), address);
}

void TstSistem::wanIpAyardanOkunur()
{
    QTemporaryDir dir;
    // The PostgreSQL service file is pointed at a path inside the temporary directory that is
    // never created.
    qputenv("PGSERVICEFILE", dir.filePath(QStringLiteral("pg_service.conf")).toLocal8Bit());
    const QString ini = dir.filePath(QStringLiteral("Ayarlar.ini"));
    QCOMPARE(WanIpGetir(), QString());  // no configuration record
    {
        // A TProperties on a missing file leaves no service address either.
        TProperties unset(ini);
        QCOMPARE(WanIpGetir(), QString());
    }
    // WanIpGetir without arguments takes the service URL from [Kurulum] WanIpServis through the
    // TProperties object that exists at the time of the call.
    dosya(ini, ("[Kurulum]\nWanIpServis=http://" + m_http.adres(QStringLiteral("/ip"))).toUtf8());
    TProperties set(ini);
    QCOMPARE(WanIpGetir(), QStringLiteral("203.0.113.7"));
}

void TstSistem::surumMetni()
{
    // The "+ 0" keeps the expression valid even if one of these macros is defined empty.
    const QString expected = QString::asprintf("%d.%d.%d.%d", BAYI_SURUM_MAJOR, BAYI_SURUM_MINOR + 0,
                                               BAYI_SURUM_PATCH + 0, BAYI_SURUM_TWEAK + 0);
    QCOMPARE(SurumMetni(), expected);
    QVERIFY(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+\\.\\d+$")).match(SurumMetni()).hasMatch());
}

void TstSistem::surumMetniDosyadan_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("hasVersion");
    // The version mark is read from the file itself. The test binary and the program must both
    // carry the current version, while a missing file or a binary without the mark gives an empty
    // string.
    QTest::newRow("this test program") << QCoreApplication::applicationFilePath() << true;
    QTest::newRow("the program") << QStringLiteral(BAYILISTE_PATH) << true;
    QTest::newRow("missing file") << QStringLiteral("/nonexistent/bayiliste") << false;
    QTest::newRow("a program without mark") << QStringLiteral("/bin/sh") << false;
}

void TstSistem::surumMetniDosyadan()
{
    QFETCH(QString, path);
    QFETCH(bool, hasVersion);
    QCOMPARE(SurumMetni(path), hasVersion ? SurumMetni() : QString());
}

void TstSistem::diskSeriNo_data()
{
    QTest::addColumn<QStringList>("files");  // path=content pairs under the fake root
    QTest::addColumn<QString>("serial");
    QByteArray vpd("\x00\x80\x00\x14", 4);
    vpd += "  WD-WCC4N123 4567_ ";
    // The sda vpd_pg80 page is chosen over the NVMe serial. Its four-byte header is skipped, and
    // the spaces and '_' in the serial are dropped; loop0, with only a dev file, gives nothing.
    QTest::newRow("SCSI page 80 before NVMe")
        << QStringList{"sys/block/loop0/dev=7:0", "sys/block/nvme0n1/device/serial=S4EWNX0N123456",
                       "sys/block/sda/device/vpd_pg80=" + QString::fromLatin1(vpd)}
        << "WD-WCC4N1234567";
    QTest::newRow("NVMe alone") << QStringList{"sys/block/nvme0n1/device/serial=S4EWNX0N123456  "} << "S4EWNX0N123456";
    // The udev entry is found by the major:minor from sdb/dev ("b8:16"). Its ID_SERIAL_SHORT is
    // used with the '_' removed.
    QTest::newRow("udev database") << QStringList{"sys/block/sdb/dev=8:16", "udev/b8:16=S:disk/by-id/x\nE:ID_SERIAL_SHORT=ABC_12\n"}
                                   << "ABC12";
    QTest::newRow("virtio serial") << QStringList{"sys/block/vda/serial=vd-0001"} << "vd-0001";
    // The serial under sr0 is not used, and sda has no serial source, so the result is empty.
    QTest::newRow("no disk serial") << QStringList{"sys/block/sda/dev=8:0", "sys/block/sr0/device/serial=CD1"} << "";
    QTest::newRow("no block devices") << QStringList{} << "";
}

void TstSistem::diskSeriNo()
{
    QFETCH(QStringList, files);
    QFETCH(QString, serial);
    QTemporaryDir root;
    QDir(root.path()).mkpath(QStringLiteral("sys/block"));
    for (const QString &entry : files) {
        // The split is at the first '=', so the content may itself contain '='.
        const qsizetype eq = entry.indexOf(QLatin1Char('='));
        dosya(root.filePath(entry.left(eq)), entry.mid(eq + 1).toLatin1());
    }
    // The sysfs root and the udev data directory are passed in, so the fake trees built here stand
    // in for the real ones.
    QCOMPARE(DiskSeriNo(root.filePath(QStringLiteral("sys")), root.filePath(QStringLiteral("udev"))), serial);
}

void TstSistem::diskSeriNoBuMakinede()
{
    // Containers often have no disk serial at all: then the answer is empty, never an error.
    const QString serial = DiskSeriNo();
    // An empty result passes; any serial must contain only letters, digits and '-'.
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9A-Za-z-]*$")).match(serial).hasMatch());
}

void TstSistem::islemciKimligi()
{
    const QString id = IslemciKimligi();
    // The ID must be four groups of four uppercase hex digits and must stay the same across 20
    // more calls.
    QVERIFY2(QRegularExpression(QStringLiteral("^[0-9A-F]{4}(-[0-9A-F]{4}){3}$")).match(id).hasMatch(), qPrintable(id));
    for (int i = 0; i < 20; ++i)
        QCOMPARE(IslemciKimligi(), id);
}

// The .moc include is needed for the Q_OBJECT class declared in this .cpp file.
QTEST_MAIN(TstSistem)
#include "tst_sistem.moc"
