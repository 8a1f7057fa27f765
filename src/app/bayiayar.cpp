// bayiayar: writes the installation values of "Ayarlar.ini" enciphered as the program reads
// them, and enciphers or deciphers single values for administrators.
//
//   bayiayar kurulum --ini FILE --host H --port P --user U --password PW --database DB
//                    --terminal N --giris-sekli 0|1 [--sslmode MODE] [--sslrootcert FILE]
//                    [--host-local H] [--varsayilan-sifre abc] [--wan-ip-servis URL]
//                    [--mail-pass PW] [--firma-web URL]
//   bayiayar sifrele --cipher aes|3des|radix64 [VALUE]
//   bayiayar coz --cipher aes|3des|radix64 VALUE
//
// A secret given as "-" (or a missing VALUE of sifrele) is read from the first line of the
// standard input, so that it need not appear on a command line.

#include "config/IniDosyasi.h"
#include "config/Sifreleme.h"
#include "config/TProperties.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QTextStream>

#include <cstdio>
#include <exception>
#include <optional>

namespace {

int hata(const QString &text, int code = 1)
{
    std::fprintf(stderr, "bayiayar: %s\n", text.toLocal8Bit().constData());
    return code;
}

QString stdinSatiri()
{
    QTextStream in(stdin);
    return in.readLine();
}

QString degerVeyaStdin(const QString &value) { return value == QLatin1String("-") ? stdinSatiri() : value; }

std::optional<int> aralikta(const QString &text, int low, int high)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < low || value > high)
        return std::nullopt;
    return value;
}

struct Secenekler {
    QCommandLineOption ini{QStringLiteral("ini"), QStringLiteral("Ayar dosyası."), QStringLiteral("FILE")};
    QCommandLineOption host{QStringLiteral("host"), QStringLiteral("Sunucu adresi."), QStringLiteral("H")};
    QCommandLineOption hostLocal{QStringLiteral("host-local"), QStringLiteral("Yerel ağ sunucu adresi."), QStringLiteral("H")};
    QCommandLineOption port{QStringLiteral("port"), QStringLiteral("Sunucu portu."), QStringLiteral("P")};
    QCommandLineOption user{QStringLiteral("user"), QStringLiteral("Veritabanı kullanıcısı."), QStringLiteral("U")};
    QCommandLineOption password{QStringLiteral("password"), QStringLiteral("Veritabanı şifresi (- : standart girdiden)."), QStringLiteral("PW")};
    QCommandLineOption database{QStringLiteral("database"), QStringLiteral("Veritabanı adı."), QStringLiteral("DB")};
    QCommandLineOption sslmode{QStringLiteral("sslmode"), QStringLiteral("TLS kipi."), QStringLiteral("MODE")};
    QCommandLineOption sslrootcert{QStringLiteral("sslrootcert"), QStringLiteral("Sunucu sertifikası (CA) dosyası."), QStringLiteral("FILE")};
    QCommandLineOption terminal{QStringLiteral("terminal"), QStringLiteral("Terminal numarası (1-12)."), QStringLiteral("N")};
    QCommandLineOption girisSekli{QStringLiteral("giris-sekli"), QStringLiteral("Giriş şekli: 0 plasiyer, 1 müşteri."), QStringLiteral("0|1")};
    QCommandLineOption varsayilanSifre{QStringLiteral("varsayilan-sifre"), QStringLiteral("Kurulumun varsayılan şifresi (üç küçük harf)."), QStringLiteral("abc")};
    QCommandLineOption wanIpServis{QStringLiteral("wan-ip-servis"), QStringLiteral("Dış IP adresi servisi."), QStringLiteral("URL")};
    QCommandLineOption mailPass{QStringLiteral("mail-pass"), QStringLiteral("Destek e-posta şifresi (- : standart girdiden)."), QStringLiteral("PW")};
    QCommandLineOption firmaWeb{QStringLiteral("firma-web"), QStringLiteral("Firmanın web adresi."), QStringLiteral("URL")};
    QCommandLineOption cipher{QStringLiteral("cipher"), QStringLiteral("aes, 3des veya radix64."), QStringLiteral("KIND")};

    void ekle(QCommandLineParser &p)
    {
        for (const QCommandLineOption *o : {&ini, &host, &hostLocal, &port, &user, &password, &database, &sslmode,
                                            &sslrootcert, &terminal, &girisSekli, &varsayilanSifre, &wanIpServis,
                                            &mailPass, &firmaWeb, &cipher})
            p.addOption(*o);
    }
};

int kurulum(const QCommandLineParser &p, const Secenekler &o)
{
    for (const QCommandLineOption *required : {&o.ini, &o.host, &o.port, &o.user, &o.password, &o.database,
                                               &o.terminal, &o.girisSekli})
        if (!p.isSet(*required))
            return hata(QStringLiteral("kurulum: --%1 gerekli").arg(required->names().constFirst()), 2);
    const auto port = aralikta(p.value(o.port), 1, 65535);
    const auto terminal = aralikta(p.value(o.terminal), 1, 12);
    const auto mode = aralikta(p.value(o.girisSekli), 0, 1);
    if (!port)
        return hata(QStringLiteral("kurulum: --port 1-65535 arasında olmalı"), 2);
    if (!terminal)
        return hata(QStringLiteral("kurulum: --terminal 1-12 arasında olmalı"), 2);
    if (!mode)
        return hata(QStringLiteral("kurulum: --giris-sekli 0 ya da 1 olmalı"), 2);
    static const QStringList sslModes = {"disable", "allow", "prefer", "require", "verify-ca", "verify-full"};
    if (p.isSet(o.sslmode) && !sslModes.contains(p.value(o.sslmode)))
        return hata(QStringLiteral("kurulum: --sslmode %1 değerlerinden biri olmalı").arg(sslModes.join(QStringLiteral(", "))), 2);
    static const QRegularExpression threeLetters(QStringLiteral("^[a-z]{3}$"));
    if (p.isSet(o.varsayilanSifre) && !threeLetters.match(p.value(o.varsayilanSifre)).hasMatch())
        return hata(QStringLiteral("kurulum: --varsayilan-sifre üç küçük harf olmalı"), 2);

    const QString key = AyarAnahtari();
    const QString path = p.value(o.ini);
    IniDosyasi file;
    if (!file.yukle(path))
        return hata(QStringLiteral("%1 okunamadı").arg(path));
    bool ok = true;
    auto yaz = [&](const QString &section, const QString &name, const QString &value) {
        ok = file.degerYaz(section, name, value) && ok;
    };
    yaz(ayar::Connect, ayar::Host, AyarSifrele(p.value(o.host), key));
    if (p.isSet(o.hostLocal))
        yaz(ayar::Connect, ayar::HostLocal, AyarSifrele(p.value(o.hostLocal), key));
    yaz(ayar::Connect, ayar::Port, AyarSifrele(QString::number(*port), key));
    yaz(ayar::Kurulum, ayar::User, AyarSifrele3DES(p.value(o.user), key));
    yaz(ayar::Kurulum, ayar::Password, AyarSifrele3DES(degerVeyaStdin(p.value(o.password)), key));
    yaz(ayar::Kurulum, ayar::Database, AyarSifrele3DES(p.value(o.database), key));
    yaz(ayar::Kurulum, ayar::SslMode, p.isSet(o.sslmode) ? p.value(o.sslmode) : QStringLiteral("prefer"));
    if (p.isSet(o.sslrootcert))
        yaz(ayar::Kurulum, ayar::SslRootCert, p.value(o.sslrootcert));
    yaz(ayar::Kurulum, ayar::TerminalNo, QString::number(*terminal));
    yaz(ayar::Kurulum, ayar::GirisSekli, QString::number(*mode));
    if (p.isSet(o.varsayilanSifre))
        yaz(ayar::Kurulum, ayar::VarsayilanSifre, p.value(o.varsayilanSifre));
    if (p.isSet(o.wanIpServis))
        yaz(ayar::Kurulum, ayar::WanIpServis, p.value(o.wanIpServis));
    if (p.isSet(o.mailPass))
        yaz(ayar::Kurulum, ayar::MailPass, Radix64Kodla(degerVeyaStdin(p.value(o.mailPass))));
    if (p.isSet(o.firmaWeb))
        yaz(ayar::Kurulum, ayar::FirmaWeb, p.value(o.firmaWeb));
    if (!ok)
        return hata(QStringLiteral("kurulum: bir değer satır sonu ya da geçersiz karakter içeriyor"), 2);
    if (!file.kaydet(path))
        return hata(QStringLiteral("%1 yazılamadı").arg(path));
    std::printf("bayiayar: kurulum ayarları yazıldı: %s\n", path.toLocal8Bit().constData());
    return 0;
}

int tekDeger(const QCommandLineParser &p, const Secenekler &o, bool encipher)
{
    const QString kind = p.value(o.cipher);
    const QStringList args = p.positionalArguments();
    if (!encipher && args.size() < 2)
        return hata(QStringLiteral("coz: çözülecek değer gerekli"), 2);
    const QString value = args.size() >= 2 ? degerVeyaStdin(args.at(1)) : stdinSatiri();
    const QString key = AyarAnahtari();
    QString out;
    if (kind == QLatin1String("aes"))
        out = encipher ? AyarSifrele(value, key) : AyarCoz(value, key);
    else if (kind == QLatin1String("3des"))
        out = encipher ? AyarSifrele3DES(value, key) : AyarCoz3DES(value, key);
    else if (kind == QLatin1String("radix64"))
        out = encipher ? Radix64Kodla(value) : Radix64Coz(value);
    else
        return hata(QStringLiteral("--cipher aes, 3des ya da radix64 olmalı"), 2);
    std::printf("%s\n", out.toUtf8().constData());
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("bayiayar"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Ayarlar.ini kurulum ve şifreleme aracı"));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("komut"), QStringLiteral("kurulum, sifrele veya coz"));
    Secenekler options;
    options.ekle(parser);
    if (!parser.parse(app.arguments()))
        return hata(parser.errorText(), 2);
    if (parser.isSet(QStringLiteral("help"))) {
        std::printf("%s", parser.helpText().toLocal8Bit().constData());
        return 0;
    }
    const QString command = parser.positionalArguments().value(0);
    try {
        if (command == QLatin1String("kurulum"))
            return kurulum(parser, options);
        if (command == QLatin1String("sifrele"))
            return tekDeger(parser, options, true);
        if (command == QLatin1String("coz"))
            return tekDeger(parser, options, false);
    } catch (const std::exception &e) {
        return hata(QString::fromLocal8Bit(e.what()));
    }
    return hata(QStringLiteral("komut kurulum, sifrele ya da coz olmalı (--help)"), 2);
}
