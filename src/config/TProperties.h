#pragma once

#include <QColor>
#include <QString>

// The configuration record: the build's defaults, the installation values read from
// "Ayarlar.ini" and the company settings that are loaded from tb_ayarlar after login.
// One instance lives from the main window's creation to the end of the program.
//
// "Ayarlar.ini":
//   [Connect] Host, Host_Local, Port   enciphered with AyarCoz (server address, port)
//   [Kurulum] User, Password, Database enciphered with AyarCoz3DES (database login)
//             Port                     enciphered with AyarCoz: the port when Connect/Port is missing
//             MailPass                 support mail password, radix-64 (Radix64Kodla)
//             SslMode, SslRootCert     TLS of the database connection
//             GirisSekli               login mode of the installation: 0 representative, 1 customer
//             TerminalNo               terminal number of the installation, 1..12
//             VarsayilanSifre          the installation's default password (three lower-case letters)
//             WanIpServis              what-is-my-address service (empty: none)
//             FirmaWeb                 the company's web address (login picture), when not the built-in one
//   [Giris]   bayi_kodu, Terminal, local, PassChk, Pass   the login window's remembered values
class TProperties {
public:
    // Sets the defaults, reads the installation values and writes the connection service entry.
    explicit TProperties(const QString &iniFile = QStringLiteral("Ayarlar.ini"));
    ~TProperties();
    TProperties(const TProperties &) = delete;
    TProperties &operator=(const TProperties &) = delete;

    // The instance created last (nullptr before the main window's creation step).
    static TProperties *instance();

    // Server address from Connect/Host (Connect/Host_Local when FLocalConnection), deciphered;
    // empty when the key is missing. Throws GecersizDosyaBicimi for a damaged value.
    QString HostName() const;
    // Port from Connect/Port, else Kurulum/Port, else 5432. Throws AyarHatasi when the
    // deciphered text is not a port number 1..65535.
    int Port() const;
    // The address of the presence service: HostName, for this build's company key without the
    // "\instance" part.
    QString ServisHost() const;
    // Stores the flag, then reads the host name and the service host once (errors surface here).
    void setLocalConnection(bool value);

    // Deciphered database login (AyarCoz3DES under the settings key). Throw GecersizDosyaBicimi.
    QString VeritabaniKullanici() const;
    QString VeritabaniSifresi() const;
    QString VeritabaniAdi() const;
    // The support mail password (Radix64Coz of FEmailPass).
    QString EmailSifresi() const;

    // True when the installation values (login mode, terminal number) are present and valid;
    // otherwise `reason` (optional) gets a Turkish explanation and no login may succeed.
    bool KurulumGecerli(QString *reason = nullptr) const;

    const QString &iniDosyasi() const { return m_iniFile; }

    // Build settings
    QString FUserName;        // Kurulum/User (AyarCoz3DES)
    QString FPassword;        // Kurulum/Password (AyarCoz3DES)
    QString FProgramKey;      // key material of the settings key
    QString FDatabase;        // Kurulum/Database (AyarCoz3DES)
    QString FEmailPass;       // Kurulum/MailPass (radix-64)
    QString FCompanyWeb = QStringLiteral("https://www.lumbo.example");  // Kurulum/FirmaWeb overrides
    QString FCompanyBr = QStringLiteral("Lumbo");
    bool FAracMarka = false;
    bool FGirisResmi = true;
    bool FLocalConnection = false;
    QString FP_Skin = QStringLiteral("Office2007Black");
    int FP_FormColor = 12303291;
    int FP_TopBarColorStart = 10789024;
    int FP_TopBarColorStop = 15658734;
    int FP_TopBarTextColor = 0;
    int FP_NameBarColorStar = 14803425;
    int FP_NameBarColorStop = 12303291;
    int FP_NameBarTextColor = 0;
    int FP_HeaderTextColor = 0;
    int FP_GridFirstColor = 16777215;
    int FP_GridNextColor = 15658734;
    int FP_GridCostCoulmn = 9156034;
    int FP_GridKmpColor = 16776960;
    int FP_GridActiveColor = 6710886;
    int FP_GridActiveTextColor = 16777215;
    int FP_ComponentsFocusColor = 14680063;
    int FP_TopBarButtonColorStart = 12578303;
    int FP_TopBarButtonColorStop = 5421823;
    int FP_FormTextColor = 0;
    int EuroID = 2;
    int DolarID = 1;
    bool XARHost = true;
    QString FirmaUnvan = QStringLiteral("LUMBO OTOMOTİV YEDEK PARÇA SANAYİ VE TİCARET A.Ş.");
    QString MusteriID = QStringLiteral("14");
    QString MesajBaslik = QStringLiteral("Lumbo");
    bool EskiIconlar = true;
    QString KDatabase;
    bool OzelYaslandirma = false;

    // Installation values (Kurulum section)
    int fGirisSekli = -1;     // 0 representative, 1 customer, -1 missing or invalid
    int TerminalNo = 0;       // 1..12, 0 missing or invalid
    QString VarsayilanSifre;  // empty when not set or not three lower-case letters
    QString SslMode;
    QString SslRootCert;
    QString WanIpServis;

    // Picture sizes of the banners (not read by any operation)
    static constexpr int BannerLeftWidth = 345, BannerLeftHeight = 150;
    static constexpr int BannerRightWidth = 345, BannerRightHeight = 150;
    static constexpr int FooterWidth = 1280, FooterHeight = 60;
    static constexpr int WebBannerWidth = 1200, WebBannerHeight = 300;

    // Company settings (tb_ayarlar, loaded after login)
    QString IskKolon1, IskKolon2, IskKolon3, IskKolon4, IskKolon5, IskKolon6, IskKolon7;
    QString KmpIskontosu;
    bool SanalPos = false;
    QString SanalPosUrl;
    bool DovizVisible = false;
    bool MuadilGelsin = false;
    bool MinSiparisGelsin = false;
    // SIPARIS_MIKTAR_SINIRI: above this quantity the add dialog asks first (0: its default).
    int SiparisMiktarSiniri = 0;
    bool IsPlasiyerChange = false;
    bool SiparisLimitAktif = false;
    double SiparisLimitTutar = 0;
    QString SiparisLimitMesaj;
    bool KargoLimitAktif = false;
    double KargoLimitTutar = 0;
    QString KargoLimitMesaj;
    QString CepIsk;
    int StokDurum = 0;
    QString StokDurumCaption, StokDurumCaption1, StokDurumCaption2, StokDurumCaption3;
    bool FaturaKilit = false;
    bool TumKilit = false;
    QString FaturaMesaj;
    QString TumMesaj;
    bool Vade_UyariSistemi = false;
    double Vade_AltLimit = 0;
    int Vade_GecmisGun = 0;
    QString Vade_Mesaj;
    bool IsHesapPassword = false;
    bool IsIrsaliye = false;
    bool IsPrintCheck = false;
    bool IsSepetSorgu = false;
    QString Company;
    bool BakiyeTakibi = false;
    bool KalemNot = false;
    QString ProjeKodu;
    bool ProjeAktif = false;
    bool CokluCari = false;
    QString AktarimSirketi;
    QString AktarimTipi;
    QString DekSeriNo;
    bool AktarimAktif = false;
    bool MuadilVarYok = false;
    bool EkrarKarartma = false;
    bool MuadilUygulama = false;
    QString vtHostName;
    QString vtUserName;
    QString vtPassword;
    bool IrsaliyeOzelBasim = false;
    bool Yaslandirma = false;
    bool IsCokluSube = false;
    bool PuanUygulamasi = false;
    bool PuanDeger = false;
    bool MuadilCokluEkleme = false;
    bool SiparisDegisim = false;
    bool SiparisIskontoDegistiremesin = false;
    bool PosExternal = false;
    bool IadeAktif = false;
    QString IadeUrl;
    bool KdvDahil = false;
    bool CekSenetBugunUyari = false;
    QString websiteadresi;
    QString katalogAdresi;
    QString SeriNo;
    QString Versiyon;
    bool SeriOtomatik = false;
    bool MuhasebeOnay = false;
    bool SiparisUyarisi = false;
    int YaziHizi = 0;
    bool WebOem = false;
    QString OemWebAdres;   // the OEM price web page shown when WebOem is on
    int BannerSure = 0;
    int BannerLeftTekrar = 0;
    int BannerRightTekrar = 0;
    int FootherTekrar = 0;
    bool FooterIsActive = false;
    int YYaziTekrar = 0;
    bool SiparisBakiyeGorunsun = false;
    bool SepetRehber_HizliCari = false;
    bool AylikBorcGoster = false;
    bool KampanyaSekmesi = false;
    QString KampanyaWeAdres;
    QString DuyuruWebAdres;
    bool YoldaSiparisMiktari = false;
    bool YoksaMuadilGoster = false;
    bool NetsisAktarim_Yazdirma = false;
    bool NetsisAktarim_HataGec = false;
    QString EBelgeAdres;       // e-document viewer (http/https); empty: not offered
    QString KargoTakipAdres;   // carrier's shipment-tracking page (http/https); empty: not offered
    QString KargoMusteriNo;    // the distributor's customer number at the carrier

private:
    QString ayar(const QString &section, const QString &key) const;
    void kurulumOku();
    void sqlAliasYaz() const;

    QString m_iniFile;
};

// A Windows colour value (0x00BBGGRR) as a QColor.
QColor renk(int windowsColour);

// Names of the INI sections and keys (byte for byte as the file has them).
namespace ayar {
inline const QString Dosya = QStringLiteral("Ayarlar.ini");
inline const QString Connect = QStringLiteral("Connect");
inline const QString Host = QStringLiteral("Host");
inline const QString HostLocal = QStringLiteral("Host_Local");
inline const QString Port = QStringLiteral("Port");
inline const QString Giris = QStringLiteral("Giris");
inline const QString BayiKodu = QStringLiteral("bayi_kodu");
inline const QString Terminal = QStringLiteral("Terminal");
inline const QString Local = QStringLiteral("local");
inline const QString PassChk = QStringLiteral("PassChk");
inline const QString Pass = QStringLiteral("Pass");
inline const QString Kurulum = QStringLiteral("Kurulum");
inline const QString User = QStringLiteral("User");
inline const QString Password = QStringLiteral("Password");
inline const QString Database = QStringLiteral("Database");
inline const QString MailPass = QStringLiteral("MailPass");
inline const QString SslMode = QStringLiteral("SslMode");
inline const QString SslRootCert = QStringLiteral("SslRootCert");
inline const QString GirisSekli = QStringLiteral("GirisSekli");
inline const QString TerminalNo = QStringLiteral("TerminalNo");
inline const QString VarsayilanSifre = QStringLiteral("VarsayilanSifre");
inline const QString WanIpServis = QStringLiteral("WanIpServis");
inline const QString FirmaWeb = QStringLiteral("FirmaWeb");
// The entry of the PostgreSQL connection service file written at start.
inline const QString ServisAdi = QStringLiteral("bayiliste");
} // namespace ayar
