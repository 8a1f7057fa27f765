/*
 * Implements the configuration record. The constructor derives the program key, publishes the
 * instance, reads the Kurulum values from the INI file and writes the connection service entry.
 * Connection values are read from the file on every call and deciphered with the settings key
 * derived from FProgramKey. As a result, HostName and Port reflect the file's current content and
 * may throw when a value is damaged. Installation values are checked once at construction and
 * stored; invalid entries are replaced by sentinel values, which KurulumGecerli then reports.
 */
#include "config/TProperties.h"

#include "config/IniDosyasi.h"
#include "config/Sifreleme.h"
#include "config/Sistem.h"

#include <QRegularExpression>

namespace {
// Points at the record constructed last; the destructor clears it only while it still points at
// that record.
TProperties *g_instance = nullptr;

// Company key of the build whose presence service runs on the database machine itself.
const QString kTekMakineFirmasi = QStringLiteral("Lumbo");
constexpr int kVarsayilanPort = 5432;
constexpr int kEnBuyukTerminal = 12;

// Example: "7" gives 7, while "" and "abc" give invalid.
int tamsayi(const QString &text, int invalid)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : invalid;
}
} // namespace

TProperties::TProperties(const QString &iniFile) : m_iniFile(iniFile)
{
    // The key is set first because sqlAliasYaz deciphers the host and port with it.
    FProgramKey = ProgramAnahtari();
    g_instance = this;
    kurulumOku();
    sqlAliasYaz();
}

TProperties::~TProperties()
{
    if (g_instance == this)
        g_instance = nullptr;
}

TProperties *TProperties::instance() { return g_instance; }

QString TProperties::ayar(const QString &section, const QString &key) const
{
    return IniOku(m_iniFile, section, key, QString()).trimmed();
}

void TProperties::kurulumOku()
{
    FUserName = ayar(ayar::Kurulum, ayar::User);
    FPassword = ayar(ayar::Kurulum, ayar::Password);
    FDatabase = ayar(ayar::Kurulum, ayar::Database);
    FEmailPass = ayar(ayar::Kurulum, ayar::MailPass);
    SslMode = ayar(ayar::Kurulum, ayar::SslMode);
    SslRootCert = ayar(ayar::Kurulum, ayar::SslRootCert);
    WanIpServis = ayar(ayar::Kurulum, ayar::WanIpServis);
    const QString web = ayar(ayar::Kurulum, ayar::FirmaWeb);
    // A FirmaWeb value without an http(s) prefix is ignored, and the built-in address stays.
    if (web.startsWith(QLatin1String("https://")) || web.startsWith(QLatin1String("http://")))
        FCompanyWeb = web;

    const int mode = tamsayi(ayar(ayar::Kurulum, ayar::GirisSekli), -1);
    // Example: "1" gives 1, while "2" and "x" give -1.
    fGirisSekli = mode == 0 || mode == 1 ? mode : -1;
    const int terminal = tamsayi(ayar(ayar::Kurulum, ayar::TerminalNo), 0);
    // Example: "13" and "0" give 0, which KurulumGecerli reports as invalid.
    TerminalNo = terminal >= 1 && terminal <= kEnBuyukTerminal ? terminal : 0;
    static const QRegularExpression threeLetters(QStringLiteral("^[a-z]{3}$"));
    const QString defaultPassword = ayar(ayar::Kurulum, ayar::VarsayilanSifre);
    // Example: "abc" is kept, while "Abc" and "abcd" are dropped.
    VarsayilanSifre = threeLetters.match(defaultPassword).hasMatch() ? defaultPassword : QString();
}

bool TProperties::KurulumGecerli(QString *reason) const
{
    QString why;
    // The login mode is checked first, so only one reason is given even when both values are bad.
    if (fGirisSekli < 0)
        why = QStringLiteral("Kurulum ayarlarında giriş şekli (Kurulum/GirisSekli: 0 plasiyer, 1 müşteri) eksik veya geçersiz.");
    else if (TerminalNo == 0)
        why = QStringLiteral("Kurulum ayarlarında terminal numarası (Kurulum/TerminalNo: 1-%1) eksik veya geçersiz.")
                  .arg(kEnBuyukTerminal);
    if (reason)
        *reason = why;
    return why.isEmpty();
}

QString TProperties::HostName() const
{
    const QString stored = ayar(ayar::Connect, FLocalConnection ? ayar::HostLocal : ayar::Host);
    // A missing key gives an empty string without any deciphering.
    return stored.isEmpty() ? QString() : AyarCoz(stored, AyarAnahtari(FProgramKey));
}

int TProperties::Port() const
{
    QString stored = ayar(ayar::Connect, ayar::Port);
    if (stored.isEmpty())
        stored = ayar(ayar::Kurulum, ayar::Port);
    if (stored.isEmpty())
        return kVarsayilanPort;
    // Example: a deciphered "70000" is out of range and "x" gives 0, so both throw; a value
    // missing from both sections gives 5432 without deciphering.
    const int port = tamsayi(AyarCoz(stored, AyarAnahtari(FProgramKey)), 0);
    if (port < 1 || port > 65535)
        throw AyarHatasi("Ayarlar.ini: Port geçerli bir port numarası değil");
    return port;
}

QString TProperties::ServisHost() const
{
    const QString host = HostName();
    // With the built-in FCompanyBr equal to this key, "server\instance" becomes "server"; any
    // other company key keeps the full host.
    if (FCompanyBr != kTekMakineFirmasi)
        return host;
    return host.section(QLatin1Char('\\'), 0, 0);
}

void TProperties::setLocalConnection(bool value)
{
    FLocalConnection = value;
    // The results are discarded; these calls only make a damaged value throw now rather than
    // later.
    HostName();
    ServisHost();
}

QString TProperties::VeritabaniKullanici() const { return AyarCoz3DES(FUserName, AyarAnahtari(FProgramKey)); }
QString TProperties::VeritabaniSifresi() const { return AyarCoz3DES(FPassword, AyarAnahtari(FProgramKey)); }
QString TProperties::VeritabaniAdi() const { return AyarCoz3DES(FDatabase, AyarAnahtari(FProgramKey)); }
QString TProperties::EmailSifresi() const { return Radix64Coz(FEmailPass); }

void TProperties::sqlAliasYaz() const
{
    // Like the client alias of the original installation: best effort, failures stay silent.
    try {
        // Any "\instance" suffix is removed before the service entry is written.
        const QString host = HostName().section(QLatin1Char('\\'), 0, 0);
        if (!host.isEmpty())
            SqlAliasYaz(ayar::ServisAdi, host, Port());
    } catch (const std::exception &) {
        // A damaged setting is reported where the connection is made.
    }
}

QColor renk(int windowsColour)
{
    // Example: 12303291 = 0xBBBBBB gives (187,187,187), and 255 gives pure red.
    return QColor(windowsColour & 0xFF, (windowsColour >> 8) & 0xFF, (windowsColour >> 16) & 0xFF);
}
