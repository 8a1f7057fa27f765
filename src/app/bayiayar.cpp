// bayiayar: writes the installation values of "Ayarlar.ini" enciphered as the program reads
// them, and enciphers or deciphers single values for administrators.
//
//   bayiayar kurulum --ini FILE --host H --port P --user U --password PW --database DB
//                    --terminal N --giris-sekli 0|1 [--sslmode MODE] [--sslrootcert FILE]
//                    [--host-local H] [--varsayilan-sifre abc] [--wan-ip-servis URL]
//                    [--mail-pass PW] [--firma-web URL]
//   bayiayar kurulum-ekle --yonetici DSN --tur musteri|temsilci|personel --kod CODE [--kod CODE …]
//                    --ini FILE --host H --port P --database DB [--terminal N] [--rol NAME]
//                    [--baglanti-siniri N] [--aciklama TEXT] [--baglanti-yaz] [the other kurulum options]
//   bayiayar kurulum-sil --yonetici DSN --rol NAME
//   bayiayar sifrele --cipher aes|3des|radix64 [VALUE]
//   bayiayar coz --cipher aes|3des|radix64 VALUE
//
// kurulum-ekle makes an installation for a new dealer, representative or staff computer: a
// database login role of its own with a random password, bound to the users it may log in as,
// and writes its Ayarlar.ini. DSN is an administrator's libpq connection string (the owner role);
// --baglanti-yaz also prints the installation's connection string (demo and tests).
//
// A secret given as "-" (or a missing VALUE of sifrele) is read from the first line of the
// standard input, so that it need not appear on a command line.

#include "common/db/DbError.h"
#include "config/IniDosyasi.h"
#include "config/Sifreleme.h"
#include "config/TProperties.h"
#include "session/KurulumDeposu.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QTextStream>

#include <libpq-fe.h>

#include <cstdio>
#include <exception>
#include <optional>

namespace {

// Prints the message to stderr with the tool's prefix and returns the given exit code: 1 by
// default, 2 for usage errors in this file.
int hata(const QString &text, int code = 1)
{
    std::fprintf(stderr, "bayiayar: %s\n", text.toLocal8Bit().constData());
    return code;
}

// Reads one line of standard input without its newline; at end of input the result is empty.
QString stdinSatiri()
{
    QTextStream in(stdin);
    return in.readLine();
}

// Only the exact value "-" means standard input; any other value, empty included, is used as
// given.
QString degerVeyaStdin(const QString &value) { return value == QLatin1String("-") ? stdinSatiri() : value; }

// Accepts a whole number only within low..high inclusive. For example, aralikta("0", 1, 12) and
// aralikta("x", 1, 12) give nothing, while aralikta("12", 1, 12) gives 12.
std::optional<int> aralikta(const QString &text, int low, int high)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < low || value > high)
        return std::nullopt;
    return value;
}

// The options of every command sit in one parser, so each command checks for itself which of them
// it needs.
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
    QCommandLineOption yonetici{QStringLiteral("yonetici"), QStringLiteral("Yönetici bağlantısı (libpq; - : standart girdiden)."), QStringLiteral("DSN")};
    QCommandLineOption tur{QStringLiteral("tur"), QStringLiteral("Kurulum türü: musteri, temsilci veya personel."), QStringLiteral("TUR")};
    QCommandLineOption kod{QStringLiteral("kod"), QStringLiteral("Kurulumun giriş yapabileceği kullanıcı kodu (birden çok verilebilir)."), QStringLiteral("KOD")};
    QCommandLineOption rol{QStringLiteral("rol"), QStringLiteral("Kurulumun veritabanı rolü (verilmezse koddan türetilir)."), QStringLiteral("AD")};
    QCommandLineOption baglantiSiniri{QStringLiteral("baglanti-siniri"), QStringLiteral("Aynı anda açık bağlantı sınırı (1-50, varsayılan 8)."), QStringLiteral("N")};
    QCommandLineOption aciklama{QStringLiteral("aciklama"), QStringLiteral("Kurulumun açıklaması."), QStringLiteral("METIN")};
    // A flag without a value.
    QCommandLineOption baglantiYaz{QStringLiteral("baglanti-yaz"), QStringLiteral("Kurulumun bağlantı satırını da yaz.")};

    void ekle(QCommandLineParser &p)
    {
        // An option not listed here is unknown to the parser and makes parsing fail.
        for (const QCommandLineOption *o : {&ini, &host, &hostLocal, &port, &user, &password, &database, &sslmode,
                                            &sslrootcert, &terminal, &girisSekli, &varsayilanSifre, &wanIpServis,
                                            &mailPass, &firmaWeb, &cipher, &yonetici, &tur, &kod, &rol,
                                            &baglantiSiniri, &aciklama, &baglantiYaz})
            p.addOption(*o);
    }
};

// The installation values of an Ayarlar.ini: the connection, the database login and the
// installation's own settings. The checks of the options come first; nothing is written when
// one fails.
int iniYaz(const QCommandLineParser &p, const Secenekler &o, const QString &komut, const QString &kullanici,
           const QString &sifre, const QString &girisSekli)
{
    // The four options every ini write needs. The error names the option, for example
    // "kurulum-ekle: --ini gerekli".
    for (const QCommandLineOption *required : {&o.ini, &o.host, &o.port, &o.database})
        if (!p.isSet(*required))
            return hata(QStringLiteral("%1: --%2 gerekli").arg(komut, required->names().constFirst()), 2);
    const auto port = aralikta(p.value(o.port), 1, 65535);
    // Terminal defaults to 1 when not given; kurulum requires it, but kurulum-ekle may leave it
    // out.
    const auto terminal = aralikta(p.isSet(o.terminal) ? p.value(o.terminal) : QStringLiteral("1"), 1, 12);
    // The login mode arrives as text, so the user's value and the one chosen by kurulum-ekle go
    // through the same 0..1 check.
    const auto mode = aralikta(girisSekli, 0, 1);
    if (!port)
        return hata(QStringLiteral("kurulum: --port 1-65535 arasında olmalı"), 2);
    if (!terminal)
        return hata(QStringLiteral("kurulum: --terminal 1-12 arasında olmalı"), 2);
    if (!mode)
        return hata(QStringLiteral("kurulum: --giris-sekli 0 ya da 1 olmalı"), 2);
    // The sslmode values accepted by libpq; when the option is absent, "prefer" is written below.
    static const QStringList sslModes = {"disable", "allow", "prefer", "require", "verify-ca", "verify-full"};
    if (p.isSet(o.sslmode) && !sslModes.contains(p.value(o.sslmode)))
        return hata(QStringLiteral("kurulum: --sslmode %1 değerlerinden biri olmalı").arg(sslModes.join(QStringLiteral(", "))), 2);
    // Exactly three lowercase ASCII letters: "abc" passes, while "Abc" and "abcd" do not.
    static const QRegularExpression threeLetters(QStringLiteral("^[a-z]{3}$"));
    if (p.isSet(o.varsayilanSifre) && !threeLetters.match(p.value(o.varsayilanSifre)).hasMatch())
        return hata(QStringLiteral("kurulum: --varsayilan-sifre üç küçük harf olmalı"), 2);

    const QString key = AyarAnahtari();
    const QString path = p.value(o.ini);
    IniDosyasi file;
    // A file that cannot be loaded stops the command before any value is written.
    if (!file.yukle(path))
        return hata(QStringLiteral("%1 okunamadı").arg(path));
    bool ok = true;
    // Every value is attempted even after a failure. The write comes before the &&, so it is never
    // skipped, and ok stays false once any write is refused.
    auto yaz = [&](const QString &section, const QString &name, const QString &value) {
        ok = file.degerYaz(section, name, value) && ok;
    };
    // The connection values use AyarSifrele (the aes kind of sifrele), while the login, password
    // and database name use the 3DES form.
    yaz(ayar::Connect, ayar::Host, AyarSifrele(p.value(o.host), key));
    if (p.isSet(o.hostLocal))
        yaz(ayar::Connect, ayar::HostLocal, AyarSifrele(p.value(o.hostLocal), key));
    yaz(ayar::Connect, ayar::Port, AyarSifrele(QString::number(*port), key));
    yaz(ayar::Kurulum, ayar::User, AyarSifrele3DES(kullanici, key));
    yaz(ayar::Kurulum, ayar::Password, AyarSifrele3DES(sifre, key));
    yaz(ayar::Kurulum, ayar::Database, AyarSifrele3DES(p.value(o.database), key));
    // sslmode is always written, with "prefer" when not given.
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
    // A refused write is reported only after every write has been tried, and the file is then not
    // saved.
    if (!ok)
        return hata(QStringLiteral("kurulum: bir değer satır sonu ya da geçersiz karakter içeriyor"), 2);
    if (!file.kaydet(path))
        return hata(QStringLiteral("%1 yazılamadı").arg(path));
    std::printf("bayiayar: kurulum ayarları yazıldı: %s\n", path.toLocal8Bit().constData());
    return 0;
}

// Plain installation: user, password, terminal and login mode are required here on top of iniYaz's
// own checks.
int kurulum(const QCommandLineParser &p, const Secenekler &o)
{
    for (const QCommandLineOption *required : {&o.user, &o.password, &o.terminal, &o.girisSekli})
        if (!p.isSet(*required))
            return hata(QStringLiteral("kurulum: --%1 gerekli").arg(required->names().constFirst()), 2);
    return iniYaz(p, o, QStringLiteral("kurulum"), p.value(o.user), degerVeyaStdin(p.value(o.password)),
                  p.value(o.girisSekli));
}

// The administrator's connection; closed when it goes.
struct YoneticiBaglantisi {
    // Holds the handle from PQconnectdb. The destructor always calls PQfinish, also for a
    // connection that failed to open.
    PGconn *conn = nullptr;
    explicit YoneticiBaglantisi(const QString &dsn) : conn(PQconnectdb(dsn.toUtf8().constData())) {}
    ~YoneticiBaglantisi() { PQfinish(conn); }
    // Open only when the handle is non-null and in the CONNECTION_OK state.
    bool acik() const { return conn && PQstatus(conn) == CONNECTION_OK; }
    QString hata() const { return QString::fromUtf8(PQerrorMessage(conn)).trimmed(); }
};

// A value of a libpq connection string, quoted only when it must be.
QString baglantiDegeri(const QString &deger)
{
    // A value without whitespace, single quotes or backslashes is used bare. Otherwise backslashes
    // and quotes are escaped and the whole value is quoted: "my db" becomes 'my db', o'k becomes
    // 'o\'k', and an empty value becomes ''.
    static const QRegularExpression duz(QStringLiteral("^[^\\s'\\\\]+$"));
    if (duz.match(deger).hasMatch())
        return deger;
    QString v = deger;
    v.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('\''), QStringLiteral("\\'"));
    return QLatin1Char('\'') + v + QLatin1Char('\'');
}

int kurulumEkle(const QCommandLineParser &p, const Secenekler &o)
{
    // These are checked before the administrator connection opens, so a usage error never reaches
    // the database.
    for (const QCommandLineOption *required : {&o.yonetici, &o.tur, &o.kod, &o.ini, &o.host, &o.port, &o.database})
        if (!p.isSet(*required))
            return hata(QStringLiteral("kurulum-ekle: --%1 gerekli").arg(required->names().constFirst()), 2);
    static const QStringList turler = {QStringLiteral("musteri"), QStringLiteral("temsilci"), QStringLiteral("personel")};
    // The type is the index in this list: musteri 0, temsilci 1, personel 2; anything else gives
    // -1.
    const int tur = static_cast<int>(turler.indexOf(p.value(o.tur)));
    if (tur < 0)
        return hata(QStringLiteral("kurulum-ekle: --tur musteri, temsilci ya da personel olmalı"), 2);
    KurulumIstegi istek;
    istek.tur = tur;
    for (const QString &k : p.values(o.kod))
        istek.kodlar << k.split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (istek.kodlar.isEmpty())
        return hata(QStringLiteral("kurulum-ekle: en az bir --kod gerekli"), 2);
    // Without --rol, the role name is derived from the database name, the type and the first code.
    istek.rol = p.isSet(o.rol) ? p.value(o.rol)
                               : KurulumDeposu::rolAdi(p.value(o.database), tur, istek.kodlar.constFirst());
    // When not given, the request keeps its own default limit.
    if (p.isSet(o.baglantiSiniri)) {
        const auto n = aralikta(p.value(o.baglantiSiniri), 1, 50);
        if (!n)
            return hata(QStringLiteral("kurulum-ekle: --baglanti-siniri 1-50 arasında olmalı"), 2);
        istek.baglantiSiniri = *n;
    }
    istek.aciklama = p.value(o.aciklama);

    // The administrator DSN may come from standard input, so it need not appear on the command
    // line.
    YoneticiBaglantisi yonetici(degerVeyaStdin(p.value(o.yonetici)));
    if (!yonetici.acik())
        return hata(QStringLiteral("kurulum-ekle: yönetici bağlantısı kurulamadı: %1").arg(yonetici.hata()));
    // A new random password for the new role; it goes into the ini below and is printed only with
    // --baglanti-yaz.
    const QString sifre = KurulumDeposu::rastgeleSifre();
    try {
        // The role is created before the ini is written, so a failure in iniYaz leaves the role in
        // place in the database.
        KurulumDeposu::olustur(yonetici.conn, istek, sifre);
    } catch (const db::DbError &e) {
        return hata(QStringLiteral("kurulum-ekle: kurulum yapılamadı: %1").arg(e.mesaj()));
    }
    // Customer installations (type 0) get login mode 1 and the others 0, following --giris-sekli 0
    // plasiyer, 1 müşteri.
    const int sonuc = iniYaz(p, o, QStringLiteral("kurulum-ekle"), istek.rol, sifre,
                             tur == 0 ? QStringLiteral("1") : QStringLiteral("0"));
    if (sonuc != 0)
        return sonuc;
    std::printf("bayiayar: kurulum %s: %s\n", istek.rol.toUtf8().constData(), istek.kodlar.join(QLatin1Char(',')).toUtf8().constData());
    // A libpq connection string. Host and database name are quoted where needed; port, role and
    // password are printed as they are.
    if (p.isSet(o.baglantiYaz))
        std::printf("dsn: host=%s port=%s dbname=%s user=%s password=%s\n", baglantiDegeri(p.value(o.host)).toUtf8().constData(),
                    p.value(o.port).toUtf8().constData(), baglantiDegeri(p.value(o.database)).toUtf8().constData(),
                    istek.rol.toUtf8().constData(), sifre.toUtf8().constData());
    return 0;
}

int kurulumSil(const QCommandLineParser &p, const Secenekler &o)
{
    // Only the administrator connection and the role name are needed.
    for (const QCommandLineOption *required : {&o.yonetici, &o.rol})
        if (!p.isSet(*required))
            return hata(QStringLiteral("kurulum-sil: --%1 gerekli").arg(required->names().constFirst()), 2);
    YoneticiBaglantisi yonetici(degerVeyaStdin(p.value(o.yonetici)));
    if (!yonetici.acik())
        return hata(QStringLiteral("kurulum-sil: yönetici bağlantısı kurulamadı: %1").arg(yonetici.hata()));
    try {
        // False means the role is not an installation of this database; database errors are
        // reported by the catch below.
        if (!KurulumDeposu::sil(yonetici.conn, p.value(o.rol)))
            return hata(QStringLiteral("kurulum-sil: %1 bu veritabanının bir kurulumu değil").arg(p.value(o.rol)));
    } catch (const db::DbError &e) {
        return hata(QStringLiteral("kurulum-sil: %1").arg(e.mesaj()));
    }
    std::printf("bayiayar: kurulum silindi: %s\n", p.value(o.rol).toUtf8().constData());
    return 0;
}

// Shared by sifrele and coz. Positional argument 0 is the command and 1 is the value. sifrele
// reads a missing value from standard input, while coz requires it on the command line, where "-"
// also reads standard input.
int tekDeger(const QCommandLineParser &p, const Secenekler &o, bool encipher)
{
    const QString kind = p.value(o.cipher);
    const QStringList args = p.positionalArguments();
    if (!encipher && args.size() < 2)
        return hata(QStringLiteral("coz: çözülecek değer gerekli"), 2);
    const QString value = args.size() >= 2 ? degerVeyaStdin(args.at(1)) : stdinSatiri();
    const QString key = AyarAnahtari();
    QString out;
    // The kind is checked only after the value has been read, so an unknown kind may still have
    // consumed a standard-input line.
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
    parser.addPositionalArgument(QStringLiteral("komut"), QStringLiteral("kurulum, kurulum-ekle, kurulum-sil, sifrele veya coz"));
    Secenekler options;
    options.ekle(parser);
    // Unknown options or missing option values end with exit code 2 before any command runs.
    if (!parser.parse(app.arguments()))
        return hata(parser.errorText(), 2);
    if (parser.isSet(QStringLiteral("help"))) {
        std::printf("%s", parser.helpText().toLocal8Bit().constData());
        return 0;
    }
    // value(0) gives an empty string when no command is given, which falls through to the usage
    // error below.
    const QString command = parser.positionalArguments().value(0);
    // Any std::exception thrown by a command ends with exit code 1 and its message.
    try {
        if (command == QLatin1String("kurulum"))
            return kurulum(parser, options);
        if (command == QLatin1String("kurulum-ekle"))
            return kurulumEkle(parser, options);
        if (command == QLatin1String("kurulum-sil"))
            return kurulumSil(parser, options);
        if (command == QLatin1String("sifrele"))
            return tekDeger(parser, options, true);
        if (command == QLatin1String("coz"))
            return tekDeger(parser, options, false);
    } catch (const std::exception &e) {
        return hata(QString::fromLocal8Bit(e.what()));
    }
    return hata(QStringLiteral("komut kurulum, kurulum-ekle, kurulum-sil, sifrele ya da coz olmalı (--help)"), 2);
}
