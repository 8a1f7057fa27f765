// The data module's login: KullaniciGirisTest, the customer's rights and logout.
#include "session/TDataListeModul.h"

#include "common/db/DbError.h"
#include "common/db/SqlSorgu.h"
#include "config/Sifreleme.h"
#include "config/Sistem.h"
#include "config/TProperties.h"
#include "session/GirisDeposu.h"
#include "session/MakineBilgisi.h"
#include "session/TProgramUser.h"

#include <QCoreApplication>
#include <QTcpSocket>
#include <QTimer>

#include <stdexcept>

namespace {

// The KullaniciTipi value that selects the representative path; any other value is treated as a
// customer.
constexpr int kGirisPlasiyer = 0;  // login mode of a representative installation

// Works on a copy because the parameter is const, and closes only an open handle, so it can follow
// a failed open.
void sirketBaglantisiniKapat(const QSqlDatabase &db)
{
    QSqlDatabase conn = db;
    if (conn.isOpen())
        conn.close();
}

// The code as the database spells it (the login accepts it in any letter case); the code
// typed when the session cannot tell.
QString oturumKodu(const QSqlDatabase &db, const QString &typed)
{
    // A database error or an empty answer falls back to the typed code, so this lookup never fails
    // a login.
    try {
        const QString code = GirisDeposu::oturumKodu(db);
        return code.isEmpty() ? typed : code;
    } catch (const db::DbError &) {
        return typed;
    }
}

// A customer login clears the representative fields and turns CepIsk off, whatever the row holds.
void musteriBilgileri(const db::ParametreliSorgu &q, TProgramUser &u)
{
    u.KullaniciTipi = 0;
    u.Plasiyermi = QStringLiteral("H");
    u.PlasiyerKodu.clear();
    u.Durumu = q.metin(QStringLiteral("CARIDURUM"));
    u.KargoLimitAktif = q.mantiksal(QStringLiteral("IS_KARGOLIMIT"));
    u.CepIsk = false;
}

// The password column goes through Radix64Coz before it is stored. The terminal number is forced
// to 1, which overwrites the one kullaniciyiDoldur set just before.
void plasiyerBilgileri(const db::ParametreliSorgu &q, TProgramUser &u, const QString &kod)
{
    u.Plasiyermi = QStringLiteral("E");
    u.PlasiyerKodu = kod;
    u.TicarisetUser = q.metin(QStringLiteral("NETSISADI"));
    u.TicarisetPassword = Radix64Coz(q.metin(QStringLiteral("NETSISFIFRE")));
    u.KullaniciTipi = q.tamsayi(QStringLiteral("KULLANICITIPI"));
    const QString kisit = q.metin(QStringLiteral("PLSKISIT"));
    // An empty restriction adds no entry to the list.
    if (!kisit.isEmpty())
        u.PlasiyerCariKisit.append(kisit);
    u.CepIsk = q.mantiksal(QStringLiteral("ISK_ISACTIVE"));
    u.CepIskKisit = q.mantiksal(QStringLiteral("ISKKISIT_ISACTIVE"));
    u.SiparisMessage = q.mantiksal(QStringLiteral("SIPARIS_MESSAGE"));
    u.PosMessage = q.mantiksal(QStringLiteral("POS_MESSAGE"));
    u.IsOzelFiyat = q.mantiksal(QStringLiteral("ISOZELFIYAT"));
    u.TerninalNo = 1;
    u.SiparisGecebilme = true;
}

} // namespace

db::BaglantiAyarlari TDataListeModul::sirketBaglantiAyarlari(const TProperties &p)
{
    db::BaglantiAyarlari a;
    // An "address\instance" of the old server form names the address only.
    a.host = p.HostName().section(QLatin1Char('\\'), 0, 0).trimmed();
    a.port = p.Port();
    a.user = p.VeritabaniKullanici();
    a.password = p.VeritabaniSifresi();
    a.database = p.VeritabaniAdi();
    if (!p.SslMode.isEmpty())
        a.sslmode = db::gecerliSslMode(p.SslMode);
    a.sslrootcert = p.SslRootCert;
    return a;
}

// An empty function restores the default builder, because KullaniciGirisTest tests m_ayarKurucu
// before calling it.
void TDataListeModul::baglantiAyarKurucusuKur(BaglantiAyarKurucu kurucu)
{
    m_ayarKurucu = std::move(kurucu);
}

// Code "C100" with terminal 3 gives "C100.t3.v" followed by SurumMetni().
QString TDataListeModul::oturumSatiriOlustur(const QString &kullaniciKodu, int terminalNo)
{
    return kullaniciKodu + QStringLiteral(".t") + QString::number(terminalNo) + QStringLiteral(".v")
           + SurumMetni();
}

// Overwrites the token's characters before clearing it. This runs before each attempt, on refusal
// and on logout.
void TDataListeModul::tokenUnut()
{
    m_token.fill(QLatin1Char('0'));
    m_token.clear();
}

// Failures answer a GirisSonucu code and only missing singletons throw. The returns before the
// previous login is dropped leave an existing login and its connection untouched.
int TDataListeModul::KullaniciGirisTest(const QString &KullaniciKodu, const QString &KullaniciSifre,
                                        int KullaniciTipi, bool Kontrol)
{
    TProperties *properties = TProperties::instance();
    TProgramUser *user = TProgramUser::instance();
    if (!properties || !user)
        throw std::logic_error("KullaniciGirisTest: TProperties and TProgramUser must exist");
    if (!properties->KurulumGecerli())
        return GirisSonucu::KurulumGecersiz;

    // When XARHost is off, the service host must answer on the database port. A setting that
    // throws counts as BaglantiYok, not AnaMakineYok.
    if (!properties->XARHost) {
        try {
            if (!PortAcik(properties->ServisHost(), properties->Port()))
                return GirisSonucu::AnaMakineYok;
        } catch (const std::exception &) {
            return GirisSonucu::BaglantiYok;  // damaged address or port setting
        }
    }

    const int terminal = properties->TerminalNo;
    // Kept even when the attempt is refused, since OturumSatiri reports the last attempt.
    m_oturumSatiri = oturumSatiriOlustur(KullaniciKodu, terminal);
    db::BaglantiAyarlari ayarlar;
    try {
        // A throwing builder, such as one hitting a damaged setting, gives BaglantiYok.
        ayarlar = m_ayarKurucu ? m_ayarKurucu(*properties) : sirketBaglantiAyarlari(*properties);
    } catch (const std::exception &) {
        return GirisSonucu::BaglantiYok;
    }
    // Set before connecting, so it names the database even when the connect fails.
    properties->KDatabase = ayarlar.database;
    // From here the old login is gone: token, login id and connection are cleared, so a failed
    // attempt never leaves the previous login usable.
    tokenUnut();
    m_baglantiId = 0;
    sirketBaglantisiniKapat(dbSirket());

    // The server sees the presence line, for example "C100.t3.v…", as the application name.
    ayarlar.applicationName = m_oturumSatiri;
    // Paints the busy window; user input waits (the login window also guards against a
    // second attempt).
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    try {
        sirketBaglan(ayarlar);
    } catch (const std::exception &) {
        sirketBaglantisiniKapat(dbSirket());
        return GirisSonucu::BaglantiYok;
    }

    // Stays SatirYok (-1) when the login call answers no row.
    int sonuc = GirisSonucu::SatirYok;
    try {
        GirisIstegi istek;
        istek.kod = KullaniciKodu;
        istek.sifreOzeti = SifreOzeti(KullaniciSifre);
        istek.terminalNo = terminal;
        // KullaniciTipi 0 marks a representative; 1 or any other value marks a customer.
        istek.plasiyer = KullaniciTipi == kGirisPlasiyer;
        istek.kontrol = Kontrol;
        istek.hddId = DiskSeriNo();
        istek.cpuId = IslemciKimligi();
        istek.productId = IsletimSistemiKimligi();
        istek.wanIp = WanIpGetir();
        istek.lanIp = YerelIpAdresi();
        db::ParametreliSorgu q = GirisDeposu::girisYap(dbSirket(), istek);
        if (!q.bos())
            sonuc = q.tamsayi(QStringLiteral("SONUC"));
        // A refused attempt leaves the user context as it was.
        if (sonuc == GirisSonucu::Kabul)
            kullaniciyiDoldur(q, *user, KullaniciKodu, KullaniciTipi, terminal, Kontrol);
    } catch (const db::DbError &) {
        sonuc = GirisSonucu::BaglantiYok;
    }
    // Every non-accepted result, including BaglantiYok from errors, closes dbSirket, so after this
    // call it is open only for an accepted login.
    if (sonuc != GirisSonucu::Kabul) {
        tokenUnut();
        m_baglantiId = 0;
        sirketBaglantisiniKapat(dbSirket());
    }
    return sonuc;
}

// Without a TOKEN column m_token stays empty from the earlier clear, so girisYapildi stays false.
// BAGLANTIID is kept for OturumKapat.
void TDataListeModul::kullaniciyiDoldur(const db::ParametreliSorgu &q, TProgramUser &user, const QString &kod,
                                        int girisSekli, int terminal, bool kontrol)
{
    // The context is filled anew, so nothing of an earlier login stays.
    user.temizle();
    user.TerninalNo = terminal;
    user.CariPlasiyerKodu = q.metin(QStringLiteral("PLSKODU"));
    user.bYedek = q.mantiksal(QStringLiteral("BYEDEK"));
    user.FYedek = q.ondalik(QStringLiteral("FYEDEK"));
    user.SYedek = q.metin(QStringLiteral("SYEDEK"));
    user.IadeYetki = q.metin(QStringLiteral("IADEYETKI"));
    m_baglantiId = q.tamsayi(QStringLiteral("BAGLANTIID"));
    if (q.kolonVar(QStringLiteral("TOKEN")))
        m_token = q.metin(QStringLiteral("TOKEN"));
    // With Kontrol no login is opened, so the session has no code to report and the typed code is
    // used.
    const QString code = kontrol ? kod : oturumKodu(dbSirket(), kod);
    user.KullaniciKodu = code;
    if (girisSekli == kGirisPlasiyer)
        plasiyerBilgileri(q, user, code);
    else
        musteriBilgileri(q, user);
}

CariYetkileri TDataListeModul::YetkiYukle(const QString &aCariKod, int aTerminalNo)
{
    TProgramUser *user = TProgramUser::instance();
    // Set before the query, so a missing row or a thrown DbError leaves ordering and searching
    // allowed.
    if (user) {
        user->SiparisGecebilme = true;
        user->Aramayapsin = true;
    }
    CariYetkileri y;
    db::SqlSorgu q = GirisDeposu::yetkiler(dbSirket(), aCariKod, aTerminalNo);
    if (q.bos())
        return y;
    y.siparisGecme = q.mantiksal(QStringLiteral("SIPARIS_GECME"));
    y.aramaYapsin = q.mantiksal(QStringLiteral("ARAMA_YAPSIN"));
    y.hareketGorme = q.mantiksal(QStringLiteral("HAREKET_GORME"));
    y.yaslandirmaGorme = q.mantiksal(QStringLiteral("YASLANDIRMA_GORME"));
    y.posKullanim = q.mantiksal(QStringLiteral("POS_KULLANIM"));
    y.beklemeEvrakGorme = q.mantiksal(QStringLiteral("BEKLEMEVRAK_GORME"));
    y.enCokSatanGorme = q.mantiksal(QStringLiteral("ENCOKSATAN_GORME"));
    y.repxpertGorme = q.mantiksal(QStringLiteral("REPXPERT_GORME"));
    y.resimGoster = q.mantiksal(QStringLiteral("RESIM_GOSTER"));
    y.muadilGoster = q.mantiksal(QStringLiteral("MUADIL_GOSTER"));
    y.miktarGosterme = q.mantiksal(QStringLiteral("MIKTAR_GOSTERME"));
    // Only these two rights reach TProgramUser; the others live only in the returned value.
    if (user) {
        user->SiparisGecebilme = y.siparisGecme;
        user->Aramayapsin = y.aramaYapsin;
    }
    return y;
}

bool TDataListeModul::OturumKapat()
{
    // The presence client stops first. ap_Logout runs only with a login id and an open connection,
    // and the connection itself stays open.
    tmrKontrol->stop();
    TCPClient->abort();
    bool ended = false;
    if (m_baglantiId != 0 && dbSirket().isOpen()) {
        try {
            ended = GirisDeposu::cikis(dbSirket(), m_baglantiId);
        } catch (const db::DbError &) {
            ended = false;  // the program is ending; the server expires the login itself
        }
    }
    // Cleared even when logout failed, so girisYapildi is false afterwards.
    tokenUnut();
    m_baglantiId = 0;
    return ended;
}
