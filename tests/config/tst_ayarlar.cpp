// "Ayarlar.ini": IniOku / IniYaz, the configuration record and the installation tool.

#include "common/MesajKaydedici.h"
#include "config/IniDosyasi.h"
#include "config/Sifreleme.h"
#include "config/TProperties.h"

#include <QtTest>

namespace {
// Holds every group and other permission bit. Masking a file's permissions with it gives an empty
// set when only the owner has access, and shows any extra bit otherwise.
const QFileDevice::Permissions kGrupVeDiger(QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                            | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther);
} // namespace

// Tests ini reading and writing, the TProperties record built from such files, and the
// command-line tool at BAYIAYAR_PATH, which is run as a child process.
class TstAyarlar : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void iniBuyukKucukHarfDuyarsiz_data();
    void iniBuyukKucukHarfDuyarsiz();
    void iniYazDigerSatirlariKorur();
    void iniYazYeniDosyaSadeceSahibe();
    void iniYazMevcutIzinleriKorur();
    void iniYazHatadaSessizceYanlis();
    void iniYazSatirKirmaz();
    void iniOkuHatadaKutuGosterir();
    void iniOkuGoreliAdProgramKlasorunde();

    void varsayilanlar();
    void renkler_data();
    void renkler();
    void sunucuAyarlari();
    void localConnection();
    void portKurallari_data();
    void portKurallari();
    void bozukAyarHatasi();
    void kurulumGecerli_data();
    void kurulumGecerli();
    void sqlAliasDigerGirdileriKorur();
    void sqlAliasHatasiSessiz();

    void bayiayarKurulum();
    void bayiayarSifreStdin();
    void bayiayarGecersizDegerleriReddeder_data();
    void bayiayarGecersizDegerleriReddeder();
    void bayiayarSifreleCoz();

private:
    QString yol(const QString &name) const { return m_dir.filePath(name); }
    void dosyaYaz(const QString &name, const QByteArray &content) const;
    QByteArray dosyaOku(const QString &name) const;
    QString kurulumDosyasi(const QString &name, const QString &extra = {}) const;
    int bayiayar(const QStringList &args, QByteArray *out = nullptr, const QByteArray &input = {}) const;

    QTemporaryDir m_dir;
    MesajKaydedici *m_recorder = nullptr;
};

void TstAyarlar::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Points the libpq service file at the temp folder. The service entry that TProperties writes
    // for an installation file then goes there, not into the user's own file.
    qputenv("PGSERVICEFILE", yol(QStringLiteral("pg_service.conf")).toLocal8Bit());
}

void TstAyarlar::init()
{
    // Runs before each test. A fresh recorder means kayitlar() starts empty, so a test can check
    // that no message was shown.
    delete m_recorder;
    m_recorder = new MesajKaydedici;
    // Each test starts without a service file; bozukAyarHatasi relies on this to see that nothing
    // was written.
    QFile::remove(yol(QStringLiteral("pg_service.conf")));
}

void TstAyarlar::dosyaYaz(const QString &name, const QByteArray &content) const
{
    QFile f(yol(name));
    // Truncate replaces any content left by an earlier test that used the same name.
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(content);
}

QByteArray TstAyarlar::dosyaOku(const QString &name) const
{
    QFile f(yol(name));
    // A missing or unreadable file reads as an empty array rather than an error.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// An installation file as the tool writes it, with the values enciphered here.
QString TstAyarlar::kurulumDosyasi(const QString &name, const QString &extra) const
{
    // One key serves both enciphering calls. Host, local host and port use AyarSifrele; user,
    // password and database use AyarSifrele3DES; the mail password is only Radix64-encoded.
    const QString key = AyarAnahtari();
    // The extra text lands as %8 at the end, inside [Kurulum], so callers can add lines to that
    // section.
    const QString text = QStringLiteral(
        "[Connect]\nHost=%1\nHost_Local=%2\nPort=%3\n[Kurulum]\nUser=%4\nPassword=%5\nDatabase=%6\n"
        "MailPass=%7\nSslMode=require\nGirisSekli=1\nTerminalNo=3\nVarsayilanSifre=abc\n%8")
        .arg(AyarSifrele(QStringLiteral("db.lumbo.example\\SQL2019"), key),
             AyarSifrele(QStringLiteral("192.168.1.10"), key), AyarSifrele(QStringLiteral("6432"), key),
             AyarSifrele3DES(QStringLiteral("bayi_client"), key), AyarSifrele3DES(QStringLiteral("gizli-1"), key),
             AyarSifrele3DES(QStringLiteral("bayi"), key), Radix64Kodla(QStringLiteral("posta-şifre")), extra);
    const_cast<TstAyarlar *>(this)->dosyaYaz(name, text.toUtf8());
    return yol(name);
}

void TstAyarlar::iniBuyukKucukHarfDuyarsiz_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    // Every row reads the same file, whose section is written "[giris]" in lower case. The first
    // three rows therefore show that section and key names match in any case.
    QTest::newRow("exact") << "Giris" << "bayi_kodu" << "C001";
    QTest::newRow("section case") << "GIRIS" << "bayi_kodu" << "C001";
    QTest::newRow("key case") << "giris" << "BAYI_KODU" << "C001";
    // " Terminal =  4  " must give "4", because spaces around both key and value are trimmed.
    QTest::newRow("spaces around") << "Giris" << "Terminal" << "4";
    // The value runs from the first '=' to the end of the line, so a later '=' or ',' stays part
    // of it.
    QTest::newRow("value with comma") << "Giris" << "Pass" << "a,b=c";
    // The last three rows return the default: a key that does not exist, a key found only under
    // another section, and a key on a line starting with ';'.
    QTest::newRow("missing key") << "Giris" << "yok" << "<default>";
    QTest::newRow("key of another section") << "Connect" << "bayi_kodu" << "<default>";
    QTest::newRow("commented key") << "Giris" << "local" << "<default>";
}

void TstAyarlar::iniBuyukKucukHarfDuyarsiz()
{
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    // Lines end in CRLF, so the reader must not leave a '\r' on values.
    dosyaYaz(QStringLiteral("okuma.ini"),
             "; installation\r\n[giris]\r\nbayi_kodu=C001\r\n  Terminal =  4  \r\nPass=a,b=c\r\n;local=-1\r\n"
             "[Connect]\r\nHost=x\r\n");
    QCOMPARE(IniOku(yol(QStringLiteral("okuma.ini")), section, key, QStringLiteral("<default>")), value);
    // Successful reads show no message, and neither do reads that fall back to the default.
    QVERIFY(m_recorder->kayitlar().isEmpty());
}

void TstAyarlar::iniYazDigerSatirlariKorur()
{
    dosyaYaz(QStringLiteral("yaz.ini"), "; comment\n[Giris]\nbayi_kodu=C001\n\n[Diger]\nx=1\n");
    const QString path = yol(QStringLiteral("yaz.ini"));
    // Section and key match case-insensitively; the existing line is replaced in place and takes
    // the caller's spelling, "BAYI_KODU".
    QVERIFY(IniYaz(path, QStringLiteral("GIRIS"), QStringLiteral("BAYI_KODU"), QStringLiteral("C002")));
    // A new key goes after the section's last key, before the blank line that separates it from
    // [Diger].
    QVERIFY(IniYaz(path, QStringLiteral("Giris"), QStringLiteral("PassChk"), QStringLiteral("-1")));
    // A new section is added at the end after a blank line, and the value with a space is written
    // unquoted.
    QVERIFY(IniYaz(path, QStringLiteral("Yeni"), QStringLiteral("k"), QStringLiteral("v w")));
    QCOMPARE(dosyaOku(QStringLiteral("yaz.ini")),
             QByteArray("; comment\n[Giris]\nBAYI_KODU=C002\nPassChk=-1\n\n[Diger]\nx=1\n\n[Yeni]\nk=v w\n"));
    // Reading back with the file's original case still finds the replaced value.
    QCOMPARE(IniOku(path, QStringLiteral("Giris"), QStringLiteral("bayi_kodu"), {}), QStringLiteral("C002"));
    QCOMPARE(IniOku(path, QStringLiteral("Yeni"), QStringLiteral("k"), {}), QStringLiteral("v w"));
}

void TstAyarlar::iniYazYeniDosyaSadeceSahibe()
{
    const QString path = yol(QStringLiteral("yeni.ini"));
    QVERIFY(IniYaz(path, QStringLiteral("Giris"), QStringLiteral("Pass"), QStringLiteral("xyz")));
    // Only the owner may read a file that can hold the remembered password.
    QCOMPARE(QFile::permissions(path) & kGrupVeDiger, QFileDevice::Permissions());
    // testFlags requires both owner bits, so the owner can still read and write the file.
    QVERIFY(QFile::permissions(path).testFlags(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
}

void TstAyarlar::iniYazMevcutIzinleriKorur()
{
    dosyaYaz(QStringLiteral("izin.ini"), "[Giris]\n");
    const QString path = yol(QStringLiteral("izin.ini"));
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));
    QVERIFY(IniYaz(path, QStringLiteral("Giris"), QStringLiteral("local"), QStringLiteral("0")));
    // An existing file keeps its permissions: the group read bit set above survives the rewrite
    // instead of being cut back to owner only.
    QCOMPARE(QFile::permissions(path) & kGrupVeDiger, QFileDevice::ReadGroup);
}

void TstAyarlar::iniYazHatadaSessizceYanlis()
{
    // A path whose folder does not exist makes IniYaz return false.
    QVERIFY(!IniYaz(yol(QStringLiteral("yok/klasor/a.ini")), QStringLiteral("Giris"), QStringLiteral("x"), QStringLiteral("1")));
    // A folder named like an ini file cannot be opened as a file.
    QDir(m_dir.path()).mkdir(QStringLiteral("klasor.ini"));
    QVERIFY(!IniYaz(yol(QStringLiteral("klasor.ini")), QStringLiteral("Giris"), QStringLiteral("x"), QStringLiteral("1")));
    // Unlike IniOku on a folder, these write failures show no message.
    QVERIFY(m_recorder->kayitlar().isEmpty());
}

void TstAyarlar::iniYazSatirKirmaz()
{
    const QString path = yol(QStringLiteral("satir.ini"));
    // A line break in the value would start a new section in the file, so the call is refused.
    QVERIFY(!IniYaz(path, QStringLiteral("Giris"), QStringLiteral("Pass"), QStringLiteral("a\n[Connect]\nHost=evil")));
    // A ']' in a section name and an '=' in a key are refused too, since either would change how
    // the line is read back.
    QVERIFY(!IniYaz(path, QStringLiteral("Giris]"), QStringLiteral("Pass"), QStringLiteral("a")));
    QVERIFY(!IniYaz(path, QStringLiteral("Giris"), QStringLiteral("Pa=ss"), QStringLiteral("a")));
    // Refused writes create no file at all.
    QVERIFY(!QFile::exists(path));
}

void TstAyarlar::iniOkuHatadaKutuGosterir()
{
    QDir(m_dir.path()).mkdir(QStringLiteral("dizin.ini"));
    // Reading a folder returns an empty string, not the default "False".
    QCOMPARE(IniOku(yol(QStringLiteral("dizin.ini")), QStringLiteral("Giris"), QStringLiteral("local"),
                    QStringLiteral("False")),
             QString());
    // The failed read also shows exactly one warning, which the recorder catches instead of a
    // window.
    QCOMPARE(m_recorder->metinler(), QStringList{QStringLiteral("Ini dosyadan okunamadı")});
    QCOMPARE(m_recorder->sonTur(), int(mtUyari));
}

void TstAyarlar::iniOkuGoreliAdProgramKlasorunde()
{
    // The test program's folder is writable, so a bare name lives beside the program.
    const QString name = QStringLiteral("tst_ayarlar_%1.ini").arg(QCoreApplication::applicationPid());
    const QString expected = QDir(QCoreApplication::applicationDirPath()).filePath(name);
    // A bare name resolves to the program's own folder when that folder is writable.
    QCOMPARE(ayarDosyasiYazmaYolu(name), expected);
    QVERIFY(IniYaz(name, QStringLiteral("Giris"), QStringLiteral("bayi_kodu"), QStringLiteral("P01")));
    QCOMPARE(IniOku(name, QStringLiteral("Giris"), QStringLiteral("bayi_kodu"), {}), QStringLiteral("P01"));
    // The file lies outside the temp folder, so the test removes it itself; a successful remove
    // also shows it was written where expected.
    QVERIFY(QFile::remove(expected));
}

void TstAyarlar::varsayilanlar()
{
    TProperties p(yol(QStringLiteral("olmayan.ini")));
    // Constructing a TProperties makes it the object that instance() returns.
    QCOMPARE(TProperties::instance(), &p);
    QCOMPARE(p.FCompanyBr, QStringLiteral("Lumbo"));
    QCOMPARE(p.FP_Skin, QStringLiteral("Office2007Black"));
    QCOMPARE(p.EuroID, 2);
    QCOMPARE(p.DolarID, 1);
    QVERIFY(p.XARHost);
    QVERIFY(p.FGirisResmi);
    QVERIFY(p.EskiIconlar);
    QVERIFY(!p.FAracMarka);
    QVERIFY(!p.FLocalConnection);
    QVERIFY(!p.OzelYaslandirma);
    QCOMPARE(p.MusteriID, QStringLiteral("14"));
    QVERIFY(p.KDatabase.isEmpty());
    // Only the length of the built-in key is checked, not its value.
    QCOMPARE(p.FProgramKey.size(), 23);
    QVERIFY(p.FUserName.isEmpty() && p.FPassword.isEmpty() && p.FDatabase.isEmpty());
    QVERIFY(p.Versiyon.isEmpty() && !p.CokluCari && p.BannerSure == 0 && p.SiparisLimitTutar == 0.0);
    QVERIFY(p.HostName().isEmpty());
    // With no port stored anywhere, Port() gives 5432, the standard PostgreSQL port.
    QCOMPARE(p.Port(), 5432);
    QVERIFY(m_recorder->kayitlar().isEmpty());
}

void TstAyarlar::renkler_data()
{
    // Integer colours keep red in the low byte and blue in the high byte. For example, 10789024 is
    // 0xA4A0A0, read as red 0xA0 = 160, green 0xA0 = 160, blue 0xA4 = 164.
    QTest::addColumn<int>("value");
    QTest::addColumn<QColor>("colour");
    // This row takes the default form colour from a fresh record, so it checks the default value
    // and the conversion together.
    QTest::newRow("form") << TProperties(yol(QStringLiteral("olmayan.ini"))).FP_FormColor << QColor(187, 187, 187);
    QTest::newRow("top bar start") << 10789024 << QColor(160, 160, 164);
    QTest::newRow("cost column") << 9156034 << QColor(194, 181, 139);
    // 16776960 is 0xFFFF00, which reads as red 0, green 255, blue 255.
    QTest::newRow("campaign") << 16776960 << QColor(0, 255, 255);
    QTest::newRow("focus") << 14680063 << QColor(255, 255, 223);
    QTest::newRow("button stop") << 5421823 << QColor(255, 186, 82);
}

void TstAyarlar::renkler()
{
    QFETCH(int, value);
    QFETCH(QColor, colour);
    QCOMPARE(renk(value), colour);
}

void TstAyarlar::sunucuAyarlari()
{
    // Every connection value in the installation file is enciphered, so each accessor below
    // deciphers on the way out.
    TProperties p(kurulumDosyasi(QStringLiteral("kurulum.ini")));
    QCOMPARE(p.HostName(), QStringLiteral("db.lumbo.example\\SQL2019"));
    // With the default company key, the service host is the host name with everything from the
    // backslash on dropped.
    QCOMPARE(p.ServisHost(), QStringLiteral("db.lumbo.example"));
    QCOMPARE(p.Port(), 6432);
    QCOMPARE(p.VeritabaniKullanici(), QStringLiteral("bayi_client"));
    QCOMPARE(p.VeritabaniSifresi(), QStringLiteral("gizli-1"));
    QCOMPARE(p.VeritabaniAdi(), QStringLiteral("bayi"));
    // The mail password was only Radix64-encoded, and its non-ASCII letter must survive the round
    // trip.
    QCOMPARE(p.EmailSifresi(), QStringLiteral("posta-şifre"));
    // These last four values are stored as plain text and read straight into fields.
    QCOMPARE(p.SslMode, QStringLiteral("require"));
    QCOMPARE(p.fGirisSekli, 1);
    QCOMPARE(p.TerminalNo, 3);
    QCOMPARE(p.VarsayilanSifre, QStringLiteral("abc"));
    // Another company key keeps the whole address for the presence service.
    p.FCompanyBr = QStringLiteral("Baska");
    QCOMPARE(p.ServisHost(), QStringLiteral("db.lumbo.example\\SQL2019"));
}

void TstAyarlar::localConnection()
{
    TProperties p(kurulumDosyasi(QStringLiteral("kurulum.ini")));
    // Switching to local deciphers Host_Local and uses it as the host name.
    p.setLocalConnection(true);
    QVERIFY(p.FLocalConnection);
    QCOMPARE(p.HostName(), QStringLiteral("192.168.1.10"));
    // Switching back returns to the Host value.
    p.setLocalConnection(false);
    QCOMPARE(p.HostName(), QStringLiteral("db.lumbo.example\\SQL2019"));
}

void TstAyarlar::portKurallari_data()
{
    QTest::addColumn<QString>("connectPort");   // plain text, enciphered here; "-" = missing
    QTest::addColumn<QString>("kurulumPort");
    QTest::addColumn<int>("port");              // 0: error
    // The [Connect] port wins over the [Kurulum] port when both are present.
    QTest::newRow("connect") << "6432" << "7000" << 6432;
    QTest::newRow("installation default") << "-" << "7000" << 7000;
    // With neither present, the standard 5432 is used.
    QTest::newRow("standard port") << "-" << "-" << 5432;
    // The last three rows must throw: text, a value beyond the TCP port range, and zero.
    QTest::newRow("not a number") << "54x" << "-" << 0;
    QTest::newRow("out of range") << "70000" << "-" << 0;
    QTest::newRow("zero") << "0" << "-" << 0;
}

void TstAyarlar::portKurallari()
{
    QFETCH(QString, connectPort);
    QFETCH(QString, kurulumPort);
    QFETCH(int, port);
    const QString key = AyarAnahtari();
    QByteArray text = "[Connect]\n";
    if (connectPort != QLatin1String("-"))
        text += "Port=" + AyarSifrele(connectPort, key).toLatin1() + "\n";
    text += "[Kurulum]\n";
    if (kurulumPort != QLatin1String("-"))
        text += "Port=" + AyarSifrele(kurulumPort, key).toLatin1() + "\n";
    dosyaYaz(QStringLiteral("port.ini"), text);
    TProperties p(yol(QStringLiteral("port.ini")));
    // A bad port does not fail construction; the error only comes from Port().
    if (port)
        QCOMPARE(p.Port(), port);
    else
        QVERIFY_THROWS_EXCEPTION(AyarHatasi, p.Port());
}

void TstAyarlar::bozukAyarHatasi()
{
    // None of these values deciphers, so every accessor that reads one of them throws.
    dosyaYaz(QStringLiteral("bozuk.ini"), "[Connect]\nHost=bozuk-deger\nHost_Local=QUJD\n[Kurulum]\nUser=####\n");
    TProperties p(yol(QStringLiteral("bozuk.ini")));  // the constructor does not throw
    QVERIFY_THROWS_EXCEPTION(GecersizDosyaBicimi, p.HostName());
    // setLocalConnection(true) reads Host_Local, so it throws as well.
    QVERIFY_THROWS_EXCEPTION(GecersizDosyaBicimi, p.setLocalConnection(true));
    QVERIFY_THROWS_EXCEPTION(GecersizDosyaBicimi, p.VeritabaniKullanici());
    // A record whose values fail to decipher writes no service file.
    QVERIFY(!QFile::exists(yol(QStringLiteral("pg_service.conf"))));
}

void TstAyarlar::kurulumGecerli_data()
{
    QTest::addColumn<QString>("lines");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("reasonPart");
    // GirisSekli must be 0 or 1, and TerminalNo must be from 1 to 12; terminals 1 and 12, at the
    // edges of that range, pass.
    QTest::newRow("customer, terminal 1") << "GirisSekli=1\nTerminalNo=1\n" << true << "";
    QTest::newRow("representative, terminal 12") << "GirisSekli=0\nTerminalNo=12\n" << true << "";
    // Each failing row names the key at fault, and the reason must contain that name.
    QTest::newRow("no login mode") << "TerminalNo=1\n" << false << "GirisSekli";
    QTest::newRow("login mode 2") << "GirisSekli=2\nTerminalNo=1\n" << false << "GirisSekli";
    QTest::newRow("no terminal") << "GirisSekli=1\n" << false << "TerminalNo";
    QTest::newRow("terminal 13") << "GirisSekli=1\nTerminalNo=13\n" << false << "TerminalNo";
    QTest::newRow("terminal text") << "GirisSekli=1\nTerminalNo=bir\n" << false << "TerminalNo";
}

void TstAyarlar::kurulumGecerli()
{
    QFETCH(QString, lines);
    QFETCH(bool, valid);
    QFETCH(QString, reasonPart);
    dosyaYaz(QStringLiteral("kurulum2.ini"), "[Kurulum]\n" + lines.toUtf8());
    TProperties p(yol(QStringLiteral("kurulum2.ini")));
    QString reason;
    // For valid rows the reason stays empty, and contains("") is true, so the last check only has
    // effect on invalid rows.
    QCOMPARE(p.KurulumGecerli(&reason), valid);
    QCOMPARE(reason.isEmpty(), valid);
    QVERIFY(reason.contains(reasonPart));
}

void TstAyarlar::sqlAliasDigerGirdileriKorur()
{
    // The service file starts with a comment, another entry and an old [bayiliste] entry.
    dosyaYaz(QStringLiteral("pg_service.conf"), "# user's services\n[baska]\nhost=h1\nport=1\n\n[bayiliste]\nhost=eski\nport=2\n");
    // Constructing from an installation file updates only the host and port of [bayiliste]. The
    // host is written without the part from the backslash on, and the port comes from [Connect].
    TProperties p(kurulumDosyasi(QStringLiteral("kurulum.ini")));
    QCOMPARE(dosyaOku(QStringLiteral("pg_service.conf")),
             QByteArray("# user's services\n[baska]\nhost=h1\nport=1\n\n[bayiliste]\nhost=db.lumbo.example\nport=6432\n"));
}

void TstAyarlar::sqlAliasHatasiSessiz()
{
    // The service file path points into a folder that does not exist.
    qputenv("PGSERVICEFILE", yol(QStringLiteral("olmayan/klasor/pg_service.conf")).toLocal8Bit());
    TProperties p(kurulumDosyasi(QStringLiteral("kurulum.ini")));
    // Restored at once, so later tests write their service file into the temp folder again.
    qputenv("PGSERVICEFILE", yol(QStringLiteral("pg_service.conf")).toLocal8Bit());
    // The record still works, and nothing was shown about the failed service file.
    QCOMPARE(p.Port(), 6432);
    QVERIFY(m_recorder->kayitlar().isEmpty());
}

int TstAyarlar::bayiayar(const QStringList &args, QByteArray *out, const QByteArray &input) const
{
    QProcess process;
    process.start(QStringLiteral(BAYIAYAR_PATH), args);
    process.write(input);
    // Closing stdin lets a tool that reads a password from it see the end of input.
    process.closeWriteChannel();
    // The limit is 30 s; a hung tool, or one that never started, yields -1.
    if (!process.waitForFinished(30000))
        return -1;
    if (out)
        *out = process.readAllStandardOutput() + process.readAllStandardError();
    return process.exitCode();
}

void TstAyarlar::bayiayarKurulum()
{
    dosyaYaz(QStringLiteral("arac.ini"), "; demo\n[Giris]\nbayi_kodu=C001\nPassChk=-1\n");
    const QString path = yol(QStringLiteral("arac.ini"));
    QByteArray out;
    // All values are given on the command line. The ini file already has [Giris] lines, which must
    // survive.
    QCOMPARE(bayiayar({"kurulum", "--ini", path, "--host", "/run/pg sock", "--port", "54329", "--user", "bayi_client",
                       "--password", "Pa55-word", "--database", "bayi", "--sslmode", "disable", "--terminal", "2",
                       "--giris-sekli", "0", "--varsayilan-sifre", "xyz"},
                      &out),
             0);
    // The secrets must not be echoed on either stream.
    QVERIFY2(!out.contains("Pa55-word") && !out.contains("bayi_client"), out.constData());
    // The password is stored enciphered, not as plain text.
    QVERIFY(!dosyaOku(QStringLiteral("arac.ini")).contains("Pa55-word"));
    TProperties p(path);
    QCOMPARE(p.HostName(), QStringLiteral("/run/pg sock"));
    QCOMPARE(p.Port(), 54329);
    QCOMPARE(p.VeritabaniKullanici(), QStringLiteral("bayi_client"));
    QCOMPARE(p.VeritabaniSifresi(), QStringLiteral("Pa55-word"));
    QCOMPARE(p.VeritabaniAdi(), QStringLiteral("bayi"));
    QCOMPARE(p.SslMode, QStringLiteral("disable"));
    QCOMPARE(p.TerminalNo, 2);
    QCOMPARE(p.fGirisSekli, 0);
    QCOMPARE(p.VarsayilanSifre, QStringLiteral("xyz"));
    QVERIFY(p.KurulumGecerli());
    QCOMPARE(IniOku(path, QStringLiteral("Giris"), QStringLiteral("bayi_kodu"), {}), QStringLiteral("C001"));
    QCOMPARE(IniOku(path, QStringLiteral("Giris"), QStringLiteral("PassChk"), {}), QStringLiteral("-1"));
    // The file's leading comment line is kept.
    QVERIFY(dosyaOku(QStringLiteral("arac.ini")).startsWith("; demo\n"));
}

void TstAyarlar::bayiayarSifreStdin()
{
    const QString path = yol(QStringLiteral("stdin.ini"));
    // A "-" for the database and mail passwords asks the tool to read them from stdin.
    QCOMPARE(bayiayar({"kurulum", "--ini", path, "--host", "h", "--port", "5432", "--user", "u", "--password", "-",
                       "--database", "d", "--terminal", "1", "--giris-sekli", "1", "--mail-pass", "-"},
                      nullptr, "stdin-gizli\n"),
             0);
    TProperties p(path);
    // The trailing newline of the stdin input is not part of the password.
    QCOMPARE(p.VeritabaniSifresi(), QStringLiteral("stdin-gizli"));
}

void TstAyarlar::bayiayarGecersizDegerleriReddeder_data()
{
    QTest::addColumn<QStringList>("change");
    // Each row changes one option of an otherwise valid command. The tool must refuse with exit
    // code 2 and write nothing.
    QTest::newRow("terminal 0") << QStringList{"--terminal", "0"};
    QTest::newRow("terminal 13") << QStringList{"--terminal", "13"};
    QTest::newRow("login mode 2") << QStringList{"--giris-sekli", "2"};
    QTest::newRow("port text") << QStringList{"--port", "abc"};
    QTest::newRow("sslmode") << QStringList{"--sslmode", "off"};
    QTest::newRow("default password") << QStringList{"--varsayilan-sifre", "Abc1"};
    // --sslrootcert is not in the base arguments, so it gets appended; its line break would break
    // the ini layout.
    QTest::newRow("plain value with line break") << QStringList{"--sslrootcert", "/etc/ca.pem\n[Connect]"};
}

void TstAyarlar::bayiayarGecersizDegerleriReddeder()
{
    QFETCH(QStringList, change);
    const QString path = yol(QStringLiteral("red.ini"));
    // The file is removed first, so the absence check at the end shows that this run wrote
    // nothing.
    QFile::remove(path);
    QStringList args{"kurulum", "--ini", path, "--host", "h", "--port", "5432", "--user", "u", "--password", "p",
                     "--database", "d", "--terminal", "1", "--giris-sekli", "1"};
    // When the option is already in the base list, the argument after it, its value, is replaced.
    const qsizetype at = args.indexOf(change.at(0));
    if (at >= 0)
        args[at + 1] = change.at(1);
    else
        args << change;
    QByteArray out;
    QCOMPARE(bayiayar(args, &out), 2);
    QVERIFY(!QFile::exists(path));
}

void TstAyarlar::bayiayarSifreleCoz()
{
    QByteArray out;
    const QList<QPair<QString, QString>> cases = {
        {"aes", "çöü-1"}, {"3des", "çöü-1"}, {"radix64", "değer-1"}};
    // Each cipher must round-trip a value containing non-ASCII letters through the tool.
    for (const auto &[cipher, value] : cases) {
        QByteArray stored;
        QCOMPARE(bayiayar({"sifrele", "--cipher", cipher, value}, &stored), 0);
        QByteArray plain;
        // trimmed() drops the newline the tool prints after the stored value.
        QCOMPARE(bayiayar({"coz", "--cipher", cipher, QString::fromUtf8(stored.trimmed())}, &plain), 0);
        QCOMPARE(QString::fromUtf8(plain.trimmed()), value);
    }
    QCOMPARE(bayiayar({"sifrele", "--cipher", "aes", "değer"}, &out), 1);
    QCOMPARE(bayiayar({"coz", "--cipher", "aes", "bozuk!"}, &out), 1);
    // Each call overwrites out, so this checks only the message from the failed coz.
    QVERIFY(out.contains("Invalid file format"));
}

QTEST_GUILESS_MAIN(TstAyarlar)
#include "tst_ayarlar.moc"
