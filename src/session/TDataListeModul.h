#pragma once

#include "common/db/Baglanti.h"
#include "session/CariYetkileri.h"

#include <QObject>
#include <QSqlDatabase>

#include <functional>

class QTcpSocket;
class QTimer;
class TProperties;
class TProgramUser;
namespace db {
class ParametreliSorgu;
}

// Results of KullaniciGirisTest.
namespace GirisSonucu {
inline constexpr int Kabul = 0;             // accepted
inline constexpr int BaglantiYok = 1;       // the database connection could not be opened
inline constexpr int TanimEksik = 2;        // the user's definitions are incomplete
inline constexpr int AnaMakineYok = 3;      // the main machine cannot be reached
inline constexpr int Kilitli = 4;           // the account is locked or inactive
inline constexpr int CokDeneme = 5;         // too many wrong passwords: the code must wait
inline constexpr int SifreYanlis = 7;       // wrong password
inline constexpr int SatirYok = -1;         // the login call answered no row: refused
inline constexpr int KurulumGecersiz = -2;  // installation values missing: nothing was tried
} // namespace GirisSonucu

// The data module: the company database connection dbSirket, the ERP connection dbNetsis, the
// login call, the customer's rights, the presence client TCPClient with its keep-alive timer
// tmrKontrol, and the connection check. One instance lives from start to end of the program;
// it is used by the user-interface thread only.
class TDataListeModul : public QObject {
    Q_OBJECT
public:
    static const QString SirketBaglantiAdi;  // "dbSirket"
    static const QString NetsisBaglantiAdi;  // "dbNetsis"
    // TCP port of the presence service of the main machine.
    static constexpr int VarlikPortu = 10255;
    static constexpr int KontrolAraligiMs = 60000;

    explicit TDataListeModul(QObject *parent = nullptr);
    ~TDataListeModul() override;

    static TDataListeModul *instance();

    // Opens (or re-opens) dbSirket. Throws db::DbError.
    void sirketBaglan(const db::BaglantiAyarlari &ayarlar);
    QSqlDatabase dbSirket() const;
    const db::BaglantiAyarlari &sirketAyarlari() const { return m_sirket; }
    // Closes and re-opens dbSirket with the settings of the last connect, trying again for
    // yenidenBaglanmaSuresi ms while the server refuses (a restart). Throws db::DbError.
    void sirketYenidenBaglan();
    void setYenidenBaglanmaSuresi(int ms) { m_yenidenBaglanmaSuresi = ms; }

    // The banner workers' connection: the same database and login as dbSirket, with the
    // application name "banner".
    db::BaglantiAyarlari BannerConnection() const;

    // Opens dbNetsis from the company settings. `hostName` may be "host", "host:port" or
    // "host,port" (an instance name after "\" is dropped). Throws db::DbError.
    void netsisBaglan(const QString &hostName, const QString &user, const QString &password,
                      const QString &database);
    QSqlDatabase dbNetsis() const;

    void baglantilariKapat();

    // --- Login -------------------------------------------------------------------------

    // Where dbSirket connects: built from the configuration record (server address without an
    // instance name, port, deciphered database login, TLS). The application name is set by
    // the login. Throws AyarHatasi for a damaged setting.
    using BaglantiAyarKurucu = std::function<db::BaglantiAyarlari(const TProperties &)>;
    static db::BaglantiAyarlari sirketBaglantiAyarlari(const TProperties &properties);
    // Replaces the builder above (tests connect to their own database); empty restores it.
    void baglantiAyarKurucusuKur(BaglantiAyarKurucu kurucu);

    // The presence line: user code + ".t" + terminal number + ".v" + program version.
    static QString oturumSatiriOlustur(const QString &kullaniciKodu, int terminalNo);

    // Logs in. `KullaniciTipi` is the installation's login mode (0 representative, 1 customer);
    // `Kontrol` only checks (no login is opened). Answers a GirisSonucu code. Fills
    // TProgramUser only when accepted. Needs TProperties and TProgramUser.
    int KullaniciGirisTest(const QString &KullaniciKodu, const QString &KullaniciSifre, int KullaniciTipi,
                           bool Kontrol);

    // The presence line of the last login attempt.
    const QString &OturumSatiri() const { return m_oturumSatiri; }
    // The login id of the accepted login (logout), 0 before.
    int BaglantiID() const { return m_baglantiId; }
    // True after an accepted login until OturumKapat.
    bool girisYapildi() const { return !m_token.isEmpty(); }
    // Ends the login in the database (ap_Logout), forgets the token and stops the presence
    // client. Answers whether the database ended one. Database errors are swallowed.
    bool OturumKapat();

    // Loads the customer's rights (ap_CariYetkiGetir) and sets TProgramUser.SiparisGecebilme
    // and Aramayapsin. Without a row ordering and searching are allowed and everything else
    // stays as designed. Throws db::DbError.
    CariYetkileri YetkiYukle(const QString &aCariKod, int aTerminalNo);

    // --- Presence service and connection check ----------------------------------------

    QTcpSocket *TCPClient = nullptr;
    QTimer *tmrKontrol = nullptr;

    // Announces the user to the presence service (nothing when XARHost is on). Never
    // blocks and never reports an error.
    void AppUserKontrol();
    // Every 60 s: "PNG" while connected, otherwise AppUserKontrol.
    void tmrKontrolTimer();
    // Starts tmrKontrol when XARHost is off.
    void KontrolZamanlayicisiniBaslat();

    // Makes sure dbSirket works and still acts for the logged-in user: a broken connection is
    // re-opened and attached to the login again (ap_oturumbagla with the token). It is also
    // what db::baglantiKaybiniIsle runs for a lost connection anywhere in the program. On failure:
    // "Ana Makina ile bağlantı koptu. Daha sonra tekrar deneyiniz" (caution), GirisOnay cleared,
    // the main window closed, false.
    bool BaglantiKontrol();
    // What closes the main window when the connection is lost (default: closes anaPencere()).
    void anaPencereKapatKancasiKur(std::function<void()> kanca);

    // Attaches another connection of this program (a banner worker's, opened in its own
    // thread) to the login, so that it acts for the same user. The function carries the
    // token in memory and may run in any thread; it answers false when the login is over.
    std::function<bool(const QSqlDatabase &)> oturumBaglayici() const;

    // Tests only: port of the presence service and the connect time-out.
    void setVarlikPortu(int port) { m_varlikPortu = port; }
    void setVarlikBaglantiSuresi(int ms) { m_varlikSuresi = ms; }

private:
    void varlikSatiriGonder(const QByteArray &line);
    void varlikBaglantisiniKes();
    bool oturumaBaglan();
    void tokenUnut();
    void kullaniciyiDoldur(const db::ParametreliSorgu &q, TProgramUser &user, const QString &kod, int girisSekli,
                           int terminal, bool kontrol);

    db::BaglantiAyarlari m_sirket;
    BaglantiAyarKurucu m_ayarKurucu;
    std::function<void()> m_anaPencereKapat;
    QString m_oturumSatiri;
    QString m_token;          // re-attach token of the login; memory only
    int m_baglantiId = 0;
    int m_varlikPortu = VarlikPortu;
    int m_varlikSuresi = 3000;
    int m_yenidenBaglanmaSuresi = 10000;
    QTimer *m_varlikZamanAsimi = nullptr;
};

// Splits "host", "host:port", "host,port" or "host\instance,port" into host and port.
void netsisAdresiCoz(const QString &hostName, QString &host, int &port, int defaultPort);
