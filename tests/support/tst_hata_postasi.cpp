// The error mail against a local SMTP server started here on 127.0.0.1 (STARTTLS with a
// certificate made for the test, AUTH): the message, TLS required, the queue kept while the
// server is down and sent on the next try, and "Hata Gönder" of the error window.

#include "common/MesajKaydedici.h"
#include "support/HataPostasi.h"
#include "support/TfrmHata.h"

#include <QtTest>
#include <QtWidgets>

namespace {
// Login the local server requires for AUTH; the password is also checked never to appear in an
// error text when sending fails.
const QString kKullanici = QStringLiteral("destek@bayi.example");
const QString kSifre = QStringLiteral("posta-Sifresi-9f3a");
}

// Each test function starts its own server process, and cleanup stops it and empties the received
// and queue folders, so no test sees mail or queued files left by another.
class TstHataPostasi : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void mesajBasliklari();
    void starttlsIleGonderilir();
    void starttlsYoksaGonderilmez();
    void sunucuKapaliykenKuyruktaKalirSonraGider();
    void hataGonderPencereyiBeklemez_data();
    void hataGonderPencereyiBeklemez();

private:
    // Port 0 lets the server pick a free port; a given port restarts it on one already handed to
    // the mail settings.
    bool sunucuBaslat(bool starttls = true, int port = 0);
    void sunucuDurdur();
    QList<QJsonObject> gelenler() const;
    PostaAyarlari ayarlar() const;

    // Holds the certificate, key, received folder and queue folder for the whole test case.
    QTemporaryDir m_dir;
    QProcess m_server;
    // The port the server printed on start; it keeps its value after the server stops, and
    // ayarlar() reads it, so a server must have been started before settings are built.
    int m_port = 0;
    QString m_out;
    QString m_queue;
};

void TstHataPostasi::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
                   QStringLiteral("-nodes"), QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
                   QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1"),
                   QStringLiteral("-keyout"), m_dir.filePath(QStringLiteral("key.pem")), QStringLiteral("-out"),
                   m_dir.filePath(QStringLiteral("cert.pem"))});
    QVERIFY(openssl.waitForFinished(60000));
    QCOMPARE(openssl.exitCode(), 0);
    m_out = m_dir.filePath(QStringLiteral("gelen"));
    m_queue = m_dir.filePath(QStringLiteral("kuyruk"));
}

// Qt Test runs this after every test function and after every data row, so the data-driven test
// also starts from an empty queue.
void TstHataPostasi::cleanup()
{
    sunucuDurdur();
    QDir(m_out).removeRecursively();
    QDir(m_queue).removeRecursively();
}

bool TstHataPostasi::sunucuBaslat(bool starttls, int port)
{
    QStringList args{QStringLiteral(SMTP_SUNUCUSU), QStringLiteral("--port"), QString::number(port),
                     QStringLiteral("--cert"), m_dir.filePath(QStringLiteral("cert.pem")), QStringLiteral("--key"),
                     m_dir.filePath(QStringLiteral("key.pem")), QStringLiteral("--out"), m_out,
                     QStringLiteral("--user"), kKullanici, QStringLiteral("--password"), kSifre};
    if (!starttls)
        args << QStringLiteral("--no-starttls");
    // The server's stderr goes straight to the test output, while stdout stays readable for the
    // port line.
    m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The system's interpreter: a version manager's wrapper can take long to start.
    const QString python = QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                                            : QStringLiteral("python3");
    m_server.start(python, args);
    // The first output of the server is taken as its port number; no output within 30 s counts as
    // a failed start.
    if (!m_server.waitForStarted(30000) || !m_server.waitForReadyRead(30000))
        return false;
    // toInt yields 0 for a line that is not a number, which makes the start fail.
    m_port = m_server.readLine().trimmed().toInt();
    return m_port > 0;
}

void TstHataPostasi::sunucuDurdur()
{
    // Waiting after kill means the old process has exited before a later start on the same port.
    if (m_server.state() != QProcess::NotRunning) {
        m_server.kill();
        m_server.waitForFinished(5000);
    }
}

// Each received message is one JSON file; sorting by name gives the order the queue test relies on
// for got[0]. A missing folder gives an empty list.
QList<QJsonObject> TstHataPostasi::gelenler() const
{
    QList<QJsonObject> out;
    const QDir dir(m_out);
    for (const QString &name : dir.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
        QFile f(dir.filePath(name));
        if (f.open(QIODevice::ReadOnly))
            out << QJsonDocument::fromJson(f.readAll()).object();
    }
    return out;
}

// caDosyasi points at the self-signed certificate so the client can verify the local server; the
// 10 s timeout bounds each failing send.
PostaAyarlari TstHataPostasi::ayarlar() const
{
    PostaAyarlari s;
    s.sunucu = QStringLiteral("127.0.0.1");
    s.port = m_port;
    s.kullanici = kKullanici;
    s.sifre = kSifre;
    s.alici = QStringLiteral("hata@lumbo.example");
    s.gonderenAdi = QStringLiteral("Lumbo - Bayi Sipariş");
    s.caDosyasi = m_dir.filePath(QStringLiteral("cert.pem"));
    s.zamanAsimiSn = 10;
    return s;
}

void TstHataPostasi::mesajBasliklari()
{
    const QByteArray m = HataPostasi::mesajOlustur(ayarlar(), QStringLiteral("Hata Kaydı"),
                                                   QStringLiteral("<html>Şİğ</html>"));
    // The subject must be an RFC 2047 encoded word, base64 of the iso-8859-9 bytes, ending the
    // header line with CRLF.
    QVERIFY(m.contains("Subject: =?iso-8859-9?B?" + HataPostasi::iso88599(QStringLiteral("Hata Kaydı")).toBase64() + "?=\r\n"));
    QVERIFY(m.contains("Content-Type: text/html; charset=iso-8859-9\r\n"));
    QVERIFY(m.contains("Content-Transfer-Encoding: base64\r\n"));
    QVERIFY(m.contains("To: <hata@lumbo.example>\r\n"));
    // No address line may end in a space before CRLF.
    QVERIFY(m.contains("> \r\n") == false);
    // The body starts after the first empty line; +4 skips the CRLF CRLF that separates headers
    // from body, and the rest is base64 compared byte for byte.
    const QByteArray body = QByteArray::fromBase64(m.mid(m.indexOf("\r\n\r\n") + 4));
    QCOMPARE(body, QByteArray("<html>\xDE\xDD\xF0</html>"));
    // A line break in a setting cannot add a header.
    PostaAyarlari s = ayarlar();
    // A recipient with CRLF inside must not produce a Bcc header line of its own.
    s.alici = QStringLiteral("a@b.example\r\nBcc: x@y.example");
    QVERIFY(!HataPostasi::mesajOlustur(s, QStringLiteral("k"), QStringLiteral("b")).contains("\r\nBcc:"));
}

void TstHataPostasi::starttlsIleGonderilir()
{
    QVERIFY(sunucuBaslat());
    const HataPostasi mail(ayarlar(), m_queue);
    QString error;
    QVERIFY2(mail.gonder(HataPostasi::mesajOlustur(ayarlar(), QStringLiteral("Hata Kaydı"), QStringLiteral("<html>x</html>")),
                         &error),
             qPrintable(error));
    const QList<QJsonObject> got = gelenler();
    QCOMPARE(got.size(), 1);
    // The server records whether STARTTLS ran before the message and which user authenticated; the
    // envelope sender must be the login, not the display name.
    QVERIFY(got[0][QStringLiteral("tls")].toBool());
    QCOMPARE(got[0][QStringLiteral("user")].toString(), kKullanici);
    QCOMPARE(got[0][QStringLiteral("from")].toString(), QStringLiteral("FROM:<") + kKullanici + QLatin1Char('>'));
    QCOMPARE(got[0][QStringLiteral("rcpt")].toArray().size(), 1);
    QVERIFY(got[0][QStringLiteral("data")].toString().contains(QStringLiteral("charset=iso-8859-9")));
}

void TstHataPostasi::starttlsYoksaGonderilmez()
{
    // Against a server without STARTTLS the send must fail with the fixed prefix, without the
    // password in the text, and nothing may arrive.
    QVERIFY(sunucuBaslat(false));
    const HataPostasi mail(ayarlar(), m_queue);
    QString error;
    QVERIFY(!mail.gonder(HataPostasi::mesajOlustur(ayarlar(), QStringLiteral("Hata Kaydı"), QStringLiteral("x")), &error));
    QVERIFY(error.startsWith(QStringLiteral("E-posta gönderilemedi: ")));
    QVERIFY(!error.contains(kSifre));
    QCOMPARE(gelenler().size(), 0);
}

void TstHataPostasi::sunucuKapaliykenKuyruktaKalirSonraGider()
{
    // A port nobody listens on: take one from the server and stop it.
    QVERIFY(sunucuBaslat());
    // Kept so the restarted server listens where the mail settings, built from m_port, already
    // point.
    const int port = m_port;
    sunucuDurdur();
    const HataPostasi mail(ayarlar(), m_queue);
    // Each queued message gives a non-empty result while no server is listening.
    QVERIFY(!mail.kuyrugaKoy(HataPostasi::mesajOlustur(ayarlar(), QStringLiteral("Hata Kaydı"), QStringLiteral("bir"))).isEmpty());
    QVERIFY(!mail.kuyrugaKoy(HataPostasi::mesajOlustur(ayarlar(), QStringLiteral("Hata Kaydı"), QStringLiteral("iki"))).isEmpty());
    QString error;
    // kuyruguGonder returns how many were sent; with the server down that is 0, an error is set
    // and both stay queued.
    QCOMPARE(mail.kuyruguGonder(&error), 0);
    QVERIFY(!error.isEmpty());
    QCOMPARE(mail.bekleyenler().size(), 2);
    const QFileInfo first(mail.bekleyenler().first());
    // A queued file must not be readable by group or others.
    QCOMPARE(first.permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), QFileDevice::Permissions());

    // The server is back (same port): the next try sends both, oldest first.
    QVERIFY(sunucuBaslat(true, port));
    // One try sends both and empties the queue; got[0] holding the base64 of "bir" shows the older
    // one was delivered first.
    QCOMPARE(mail.kuyruguGonder(&error), 2);
    QVERIFY(mail.bekleyenler().isEmpty());
    const QList<QJsonObject> got = gelenler();
    QCOMPARE(got.size(), 2);
    QVERIFY(got[0][QStringLiteral("data")].toString().contains(QString::fromLatin1(QByteArray("bir").toBase64())));
}

void TstHataPostasi::hataGonderPencereyiBeklemez_data()
{
    // Server up: the success text, the window closes, nothing queued, one mail arrives. Server
    // down: the failure text, the window stays open, one message queued.
    QTest::addColumn<bool>("sunucuAcik");
    QTest::addColumn<QString>("mesaj");
    QTest::addColumn<bool>("pencereAcik");
    QTest::addColumn<int>("kuyrukta");
    QTest::newRow("gönderildi") << true << "Hata başarıyla gönderildi" << false << 0;
    QTest::newRow("sunucu kapalı") << false << "Hata gönderilemedi" << true << 1;
}

void TstHataPostasi::hataGonderPencereyiBeklemez()
{
    QFETCH(bool, sunucuAcik);
    QFETCH(QString, mesaj);
    QFETCH(bool, pencereAcik);
    QFETCH(int, kuyrukta);
    QVERIFY(sunucuBaslat());
    if (!sunucuAcik)
        sunucuDurdur();
    MesajKaydedici rec;
    // The window queues into this folder; the empty value at the end clears it for later tests.
    TfrmHata::postaKuyruguKur(m_queue);
    HataRaporBilgisi r;
    r.aciklama = QStringLiteral("DİKKAT! Hata Algılandı!");
    TfrmHata w(r, ayarlar());
    w.show();
    QVERIFY(w.btnGonder->isEnabled());
    // The spy is made before the click so an early signal is not missed.
    QSignalSpy done(&w, &TfrmHata::gonderimBitti);
    w.btnGonder->click();
    // The window thread is free while the mail goes.
    QVERIFY(!w.btnGonder->isEnabled());
    // wait runs the event loop for up to 20 s until gonderimBitti arrives.
    QVERIFY(done.wait(20000));
    QCOMPARE(rec.sonMetin(), mesaj);
    QCOMPARE(w.isVisible(), pencereAcik);
    // A fresh HataPostasi on the same folder reads what the window left queued.
    QCOMPARE(HataPostasi(ayarlar(), m_queue).bekleyenler().size(), kuyrukta);
    QCOMPARE(gelenler().size(), sunucuAcik ? 1 : 0);
    TfrmHata::postaKuyruguKur({});
    // Background mail work must end within 5 s so nothing runs on past this test.
    QVERIFY(postaIsleriniBekle(5000));
}

QTEST_MAIN(TstHataPostasi)
#include "tst_hata_postasi.moc"
