// The client side of the login against the test database: KullaniciGirisTest and what it puts
// into the user context, the customer's rights, loading a customer, the connection check with
// re-attaching, and the presence service against a local listener.

#include "OturumOrtami.h"

#include "common/MesajKaydedici.h"
#include "common/db/Baglanti.h"
#include "config/Sistem.h"
#include "session/MakineBilgisi.h"

#include <QTcpSocket>
#include <QtTest>

using db::SqlSorgu;

namespace {

// The user fields the login sets, as one comparable text per field.
QStringList alanlar(const TProgramUser &u)
{
    // One string per field in a fixed order: numbers and flags through QString::number, lists
    // joined with '|'. Comparing two such lists shows whether a login changed any field of the
    // user context.
    return {QString::number(u.KullaniciTipi), u.KullaniciKodu, u.CariKodu, u.PlasiyerKodu, u.Plasiyermi,
            u.CariPlasiyerKodu, u.Durumu, QString::number(u.TerninalNo), u.KosulKodu,
            QString::number(u.CepIsk), QString::number(u.CepIskKisit), QString::number(u.SiparisGecebilme),
            QString::number(u.Aramayapsin), QString::number(u.KargoLimitAktif),
            QString::number(u.SiparisMessage), QString::number(u.PosMessage), u.CariStokKisit.join('|'),
            u.PlasiyerCariKisit.join('|'), u.TicarisetUser, u.TicarisetPassword, u.Cariisim, u.CariAdres,
            u.CariIl, u.CariIlce, u.CariTel, u.AyniCari, QString::number(u.FYedek), u.SYedek,
            QString::number(u.bYedek), QString::number(u.IsOzelFiyat), u.IadeYetki};
}

// First column of the first row of `sql` on the given connection, as text. It is used on both the
// session's connections and the workers' connections.
QString tekDeger(const QSqlDatabase &c, const QString &sql)
{
    SqlSorgu q(c, sql);
    q.ac();
    return q.deger(0).toString();
}

// A local listener that keeps what every connection sent, one entry per connection.
class Dinleyici : public QObject {
public:
    // Listens on a free localhost port. Each accepted connection gets its own slot in veriler, and
    // its readyRead handler appends to that slot only, so data from several connections never
    // mixes.
    Dinleyici()
    {
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *s = m_server.nextPendingConnection()) {
                // The index is taken before the append, so it is the position of the new slot.
                // Slots are only ever appended, so the index captured by the lambda stays valid.
                const int index = int(veriler.size());
                veriler.append(QByteArray());
                // Kept so a test can drop the connections from the service side, as
                // varlikBaglantiKoparsaYenidenBildirir does.
                soketler.append(s);
                QObject::connect(s, &QTcpSocket::readyRead, this, [this, s, index] { veriler[index] += s->readAll(); });
            }
        });
    }
    int port() const { return m_server.serverPort(); }
    // Everything the connections that sent anything sent, in order.
    QList<QByteArray> gonderilenler() const
    {
        // A connection that only opened, like the login's port check, leaves an empty slot. Such
        // slots are left out here but kept in veriler.
        QList<QByteArray> out;
        for (const QByteArray &d : veriler)
            if (!d.isEmpty())
                out << d;
        return out;
    }
    // One entry per accepted connection, empty ones included. xarHostAcikkenBaglantiYok uses it to
    // show that no connection was made at all.
    QList<QByteArray> veriler;
    QList<QTcpSocket *> soketler;

private:
    QTcpServer m_server;
};

} // namespace

// m_o is the shared environment: init runs kur before each test, and a test that needs other
// settings calls kur again with a list. In these calls the second value shows up as the terminal
// in the presence lines (t3, t6), and the last two give a host and port.
class TstOturumIstemci : public QObject {
    Q_OBJECT
    std::unique_ptr<OturumOrtami> m_o;

    // sekli 1 is used for customer codes and 0 for representative and staff codes. The last
    // argument false asks for a real login, unlike the check login in kontrolGirisiOturumAcmaz.
    int giris(const QString &kod, const QString &sifre, int sekli = 1)
    {
        return m_o->data->KullaniciGirisTest(kod, sifre, sekli, false);
    }

private slots:
    void initTestCase();
    void init();

    void oturumSatiri();
    void makineBilgisi();
    void musteriGirisiKullaniciyiDoldurur();
    void plasiyerGirisiKullaniciyiDoldurur_data();
    void plasiyerGirisiKullaniciyiDoldurur();
    void reddedilenGirisHicbirAlanDegistirmez_data();
    void reddedilenGirisHicbirAlanDegistirmez();
    void kisitListesiBuyumez();
    void kodBuyukKucukHarfFarkli();
    void uygulamaAdiOturumSatiri();
    void kontrolGirisiOturumAcmaz();
    void kurulumGecersizseBaglanmaz();
    void sunucuYokSonucBir();
    void xarHostKapaliPortKapaliSonucUc();

    void yetkiYukle_data();
    void yetkiYukle();
    void musteriYukle();
    void musteriYukleBilinmeyenKod();
    void musteriYenilemeKurali_data();
    void musteriYenilemeKurali();
    void musteriBaskaMusteriyiYukleyemez();

    void baglantiKontrolAyniKullaniciOlarakDevam();
    void baglantiKontrolCalisanBaglantiyaDokunmaz();
    void ikinciBaglantiOturumaBaglanir();
    void netsisBaglantisi();
    void baglantiKontrolBasarisiz_data();
    void baglantiKontrolBasarisiz();
    void oturumKapat();

    void varlikSatiriVePng();
    void varlikBaglantiKoparsaYenidenBildirir();
    void xarHostAcikkenBaglantiYok();
    void varlikHatasiKullaniciyaUlasmaz();

    // Destroys the environment after the last test.
    void cleanupTestCase() { m_o.reset(); }
};

void TstOturumIstemci::initTestCase()
{
    // Created once for the whole run. The customer inserted next has the code X; host=evil 'Y (the
    // SQL doubles the quote), and its password 1234 is stored as a bcrypt hash of the upper-case
    // MD5, the form that lets the login with "1234" succeed.
    m_o = std::make_unique<OturumOrtami>(QStringLiteral("oturum_istemci"));
    // A customer whose code holds connection-string characters.
    m_o->tdb->sqlCalistir(QStringLiteral(
        "insert into sirket.tb_carisabit (cari_kod, cari_isim, plasiyer_kodu, kosul_kodu, sifre1) "
        "values ('X; host=evil ''Y', 'Tuhaf Kod', 'P01', 'K1', crypt(upper(md5('1234')), gen_salt('bf', 4)))"));
}

// Resets the environment with default settings, so every test starts logged out. Under these
// defaults a customer login with mode 1 succeeds.
void TstOturumIstemci::init() { m_o->kur(); }

void TstOturumIstemci::oturumSatiri()
{
    // The line is code + ".t" + terminal + ".v" + version, e.g. "A001.t3.v" followed by
    // SurumMetni(). The version text has four parts, so it holds three dots.
    QCOMPARE(TDataListeModul::oturumSatiriOlustur(QStringLiteral("A001"), 3),
             QStringLiteral("A001.t3.v") + SurumMetni());
    QVERIFY(SurumMetni().count(QLatin1Char('.')) == 3);
}

void TstOturumIstemci::makineBilgisi()
{
    // A temporary machine-id file makes the result independent of the host it runs on.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("machine-id"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("0123456789abcdef0123456789abcdef\n");
    f.close();
    // The result is 32 upper-case hex characters that do not contain the file's id. It is the same
    // on a second read of the same file and empty for a file that does not exist.
    const QString id = IsletimSistemiKimligi(path);
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9A-F]{32}$")).match(id).hasMatch());
    QVERIFY(!id.contains(QStringLiteral("0123456789ABCDEF")));  // never the raw id
    QCOMPARE(IsletimSistemiKimligi(path), id);
    QCOMPARE(IsletimSistemiKimligi(dir.filePath(QStringLiteral("yok"))), QString());
    const QString ip = YerelIpAdresi();
    // The local address is either empty or an IPv4 address, and never the loopback.
    QVERIFY(ip.isEmpty() || QHostAddress(ip).protocol() == QAbstractSocket::IPv4Protocol);
    QVERIFY(ip != QLatin1String("127.0.0.1"));
}

void TstOturumIstemci::musteriGirisiKullaniciyiDoldurur()
{
    // A customer login in the default mode 1. The values checked below come from A001's fixture
    // row.
    QCOMPARE(giris(QStringLiteral("A001"), QStringLiteral("1234")), 0);
    const TProgramUser &u = *m_o->user;
    QCOMPARE(u.KullaniciTipi, 0);
    QCOMPARE(u.KullaniciKodu, QStringLiteral("A001"));
    QCOMPARE(u.Plasiyermi, QStringLiteral("H"));
    QCOMPARE(u.PlasiyerKodu, QString());
    QCOMPARE(u.CariPlasiyerKodu, QStringLiteral("P01"));
    QCOMPARE(u.Durumu, QStringLiteral("B"));
    QCOMPARE(u.KargoLimitAktif, true);
    QCOMPARE(u.CepIsk, false);
    QCOMPARE(u.bYedek, true);
    QCOMPARE(u.FYedek, 2.5);
    QCOMPARE(u.SYedek, QStringLiteral("a"));
    QCOMPARE(u.IadeYetki, QStringLiteral("E"));
    QCOMPARE(u.TerninalNo, 1);
    // Representative-only columns are not read for a customer.
    QCOMPARE(u.TicarisetUser, QString());
    QVERIFY(u.PlasiyerCariKisit.isEmpty());
    // The login id of the connection log and the session it opened.
    QVERIFY(m_o->data->BaglantiID() > 0);
    QVERIFY(m_o->data->girisYapildi());
    // af_oturum() on the session's own connection returns the same giris_id that the client keeps
    // as BaglantiID, which ties the server-side session to the client.
    QCOMPARE(tekDeger(m_o->data->dbSirket(), QStringLiteral("select giris_id from af_oturum()")).toInt(),
             m_o->data->BaglantiID());
    // After a login KDatabase holds the name of the database the session reached.
    QCOMPARE(m_o->props->KDatabase, m_o->tdb->veritabaniAdi());
}

void TstOturumIstemci::plasiyerGirisiKullaniciyiDoldurur_data()
{
    QTest::addColumn<QString>("kod");
    QTest::addColumn<int>("tip");
    QTest::addColumn<QString>("cariPlasiyer");
    QTest::addColumn<QString>("netsisAdi");
    QTest::addColumn<QString>("netsisFifre");   // as stored: decoded with Radix64Coz
    QTest::addColumn<QStringList>("kisit");
    QTest::addColumn<bool>("cepIsk");
    QTest::addColumn<bool>("cepIskKisit");
    QTest::addColumn<bool>("siparisMsg");
    QTest::addColumn<bool>("posMsg");
    QTest::addColumn<bool>("ozelFiyat");
    // The netsisFifre column holds the stored form, and the test applies Radix64Coz itself. P03 is
    // the only row with a restriction, kept as an SQL condition text. MERKEZ is kind 2 and its
    // cariPlasiyer M01 differs from its own code.
    QTest::newRow("serbest plasiyer") << "P01" << 1 << "P01" << "NTSP01" << "QUJDRA==" << QStringList()
                                      << true << true << false << false << true;
    QTest::newRow("kısıtlı plasiyer") << "P03" << 1 << "P03" << "" << ""
                                      << QStringList{QStringLiteral(" AND PLASIYER_KODU IN ('P03','P05')")}
                                      << false << false << false << false << false;
    QTest::newRow("personel") << "MERKEZ" << 2 << "M01" << "NTSM01" << "" << QStringList()
                              << true << false << true << true << true;
}

void TstOturumIstemci::plasiyerGirisiKullaniciyiDoldurur()
{
    QFETCH(QString, kod);
    QFETCH(int, tip);
    // The settings say terminal 7, yet the checks below expect TerninalNo 1 after a representative
    // login.
    m_o->kur({0, 7});
    QCOMPARE(giris(kod, QStringLiteral("1234"), 0), 0);
    const TProgramUser &u = *m_o->user;
    QCOMPARE(u.KullaniciTipi, tip);
    QCOMPARE(u.KullaniciKodu, kod);
    QCOMPARE(u.PlasiyerKodu, kod);
    QCOMPARE(u.Plasiyermi, QStringLiteral("E"));
    QTEST(u.CariPlasiyerKodu, "cariPlasiyer");
    QTEST(u.TicarisetUser, "netsisAdi");
    QFETCH(QString, netsisFifre);
    // The context holds the password after Radix64Coz, not the stored text.
    QCOMPARE(u.TicarisetPassword, Radix64Coz(netsisFifre));
    QTEST(u.PlasiyerCariKisit, "kisit");
    QTEST(u.CepIsk, "cepIsk");
    QTEST(u.CepIskKisit, "cepIskKisit");
    QTEST(u.SiparisMessage, "siparisMsg");
    QTEST(u.PosMessage, "posMsg");
    QTEST(u.IsOzelFiyat, "ozelFiyat");
    // After a representative login the terminal is 1 and ordering is allowed; the customer's
    // lock state is not read.
    QCOMPARE(u.TerninalNo, 1);
    QCOMPARE(u.SiparisGecebilme, true);
    QCOMPARE(u.Durumu, QString());
    QCOMPARE(u.KargoLimitAktif, false);
}

void TstOturumIstemci::reddedilenGirisHicbirAlanDegistirmez_data()
{
    QTest::addColumn<int>("sekli");
    QTest::addColumn<QString>("kod");
    QTest::addColumn<QString>("sifre");
    QTest::addColumn<int>("sonuc");
    // Wrong password, unknown codes and an empty code or password expect 7. The incomplete
    // customer E001 expects 2, and the locked L001 and P06 expect 4, in both modes.
    QTest::newRow("yanlış şifre") << 1 << "C001" << "9999" << 7;
    QTest::newRow("bilinmeyen müşteri") << 1 << "YOK01" << "1234" << 7;
    QTest::newRow("bilinmeyen plasiyer") << 0 << "YOKP" << "1234" << 7;
    QTest::newRow("eksik tanım") << 1 << "E001" << "1234" << 2;
    QTest::newRow("kilitli") << 1 << "L001" << "1234" << 4;
    QTest::newRow("kilitli plasiyer") << 0 << "P06" << "1234" << 4;
    QTest::newRow("boş kod") << 1 << "" << "1234" << 7;
    QTest::newRow("boş şifre") << 1 << "C001" << "" << 7;
}

void TstOturumIstemci::reddedilenGirisHicbirAlanDegistirmez()
{
    QFETCH(int, sekli);
    QFETCH(QString, kod);
    QFETCH(QString, sifre);
    // The settings' first value matches the login mode of the row, as the successful logins of the
    // other tests use it.
    m_o->kur({sekli, 1});
    // Snapshot taken before the refused login, so any field it wrote would show up as a
    // difference.
    const QStringList before = alanlar(*m_o->user);
    QTEST(giris(kod, sifre, sekli), "sonuc");
    QCOMPARE(alanlar(*m_o->user), before);
    // A refused login leaves no login id, no session and no open company connection.
    QCOMPARE(m_o->data->BaglantiID(), 0);
    QVERIFY(!m_o->data->girisYapildi());
    QVERIFY(!m_o->data->dbSirket().isOpen());

    // After an accepted login a refused one leaves the context as the accepted one set it.
    QCOMPARE(giris(sekli == 0 ? QStringLiteral("P01") : QStringLiteral("A001"), QStringLiteral("1234"), sekli), 0);
    // Snapshot after an accepted login. The refused login that follows, whose result was already
    // checked above, must not disturb it.
    const QStringList accepted = alanlar(*m_o->user);
    giris(kod, sifre, sekli);
    QCOMPARE(alanlar(*m_o->user), accepted);
}

// The restriction list is replaced on each login, not appended to. After two successful P03 logins
// with a failed one between them it still has 1 entry, and a P01 login leaves it empty.
void TstOturumIstemci::kisitListesiBuyumez()
{
    m_o->kur({0, 1});
    QCOMPARE(giris(QStringLiteral("P03"), QStringLiteral("1234"), 0), 0);
    QCOMPARE(giris(QStringLiteral("P03"), QStringLiteral("yanlis"), 0), 7);
    QCOMPARE(giris(QStringLiteral("P03"), QStringLiteral("1234"), 0), 0);
    QCOMPARE(m_o->user->PlasiyerCariKisit.size(), 1);
    // A representative without restrictions after one with them: the list is empty again.
    QCOMPARE(giris(QStringLiteral("P01"), QStringLiteral("1234"), 0), 0);
    QVERIFY(m_o->user->PlasiyerCariKisit.isEmpty());
}

void TstOturumIstemci::kodBuyukKucukHarfFarkli()
{
    // The database accepts the code in another letter case; the context holds its own spelling,
    // so that the customer's rows are found.
    QCOMPARE(giris(QStringLiteral("c001"), QStringLiteral("1234")), 0);
    // The context holds the database's spelling "C001", not the typed "c001". MusteriYukle with
    // that code then finds "Müşteri C".
    QCOMPARE(m_o->user->KullaniciKodu, QStringLiteral("C001"));
    m_o->user->MusteriYukle(m_o->user->KullaniciKodu, 1);
    QCOMPARE(m_o->user->Cariisim, QStringLiteral("Müşteri C"));
}

void TstOturumIstemci::uygulamaAdiOturumSatiri()
{
    // The code never becomes part of a connection string: odd characters arrive as text in
    // the application name, and the connection goes where the settings say.
    const QString codes[] = {QStringLiteral("X; host=evil 'Y"), QStringLiteral("ÇAĞ'01")};
    // The first code is the customer inserted in initTestCase, and the second has Turkish letters
    // and a quote. Both must log in and arrive unchanged as text.
    for (const QString &code : codes) {
        QCOMPARE(giris(code, QStringLiteral("1234")), 0);
        QCOMPARE(m_o->data->OturumSatiri(), TDataListeModul::oturumSatiriOlustur(code, 1));
        QByteArray expected = m_o->data->OturumSatiri().toUtf8();
        for (char &c : expected)
            if (uchar(c) >= 0x80)
                c = '?';  // the server keeps the application name in ASCII
        QCOMPARE(tekDeger(m_o->data->dbSirket(), QStringLiteral("select current_setting('application_name')")).toUtf8(),
                 expected);
        // The session still sits in the test database, so the "; host=evil" text did not redirect
        // the connection.
        QCOMPARE(tekDeger(m_o->data->dbSirket(), QStringLiteral("select current_database()")),
                 m_o->tdb->veritabaniAdi());
        QCOMPARE(m_o->user->KullaniciKodu, code);
    }
}

void TstOturumIstemci::kontrolGirisiOturumAcmaz()
{
    // The last argument true makes a check login: it answers 0 and leaves the company connection
    // usable, but records no login id and opens no session, as the count of 0 from af_oturum()
    // shows.
    QCOMPARE(m_o->data->KullaniciGirisTest(QStringLiteral("A001"), QStringLiteral("1234"), 1, true), 0);
    QCOMPARE(m_o->data->BaglantiID(), 0);
    QVERIFY(!m_o->data->girisYapildi());
    QCOMPARE(tekDeger(m_o->data->dbSirket(), QStringLiteral("select count(*) from af_oturum()")), QStringLiteral("0"));
}

void TstOturumIstemci::kurulumGecersizseBaglanmaz()
{
    // With these settings KurulumGecerli reports false. The login then stops before the database:
    // no connection is opened, no attempt is counted and the user code stays empty.
    m_o->kur({1, 13});
    QVERIFY(!m_o->props->KurulumGecerli());
    const int attempts = m_o->denemeSayisi(QStringLiteral("A001"));
    QCOMPARE(giris(QStringLiteral("A001"), QStringLiteral("1234")), GirisSonucu::KurulumGecersiz);
    QVERIFY(!m_o->data->dbSirket().isOpen());
    QCOMPARE(m_o->denemeSayisi(QStringLiteral("A001")), attempts);
    QCOMPARE(m_o->user->KullaniciKodu, QString());
}

void TstOturumIstemci::sunucuYokSonucBir()
{
    m_o->hedefAyarlari.port += 1;  // nothing listens on that socket
    // The answer is BaglantiYok, nothing is left open and the context keeps an empty user code.
    QCOMPARE(giris(QStringLiteral("A001"), QStringLiteral("1234")), GirisSonucu::BaglantiYok);
    QVERIFY(!m_o->data->dbSirket().isOpen());
    QCOMPARE(m_o->user->KullaniciKodu, QString());
    // The default builder with a damaged address setting: also "cannot connect".
    m_o->data->baglantiAyarKurucusuKur({});
    IniYaz(m_o->ini(), ayar::Connect, ayar::Host, QStringLiteral("bozuk!!"));
    QCOMPARE(giris(QStringLiteral("A001"), QStringLiteral("1234")), GirisSonucu::BaglantiYok);
}

void TstOturumIstemci::xarHostKapaliPortKapaliSonucUc()
{
    // The host and port given here point at a closed port, and with XARHost false the login tests
    // that port first. The answer is AnaMakineYok, and, as with an invalid installation, no
    // attempt is counted.
    m_o->kur({1, 1, {}, QStringLiteral("127.0.0.1"), OturumOrtami::kapaliPort()});
    m_o->props->XARHost = false;
    const int attempts = m_o->denemeSayisi(QStringLiteral("A001"));
    QCOMPARE(giris(QStringLiteral("A001"), QStringLiteral("1234")), GirisSonucu::AnaMakineYok);
    QVERIFY(!m_o->data->dbSirket().isOpen());
    QCOMPARE(m_o->denemeSayisi(QStringLiteral("A001")), attempts);

    // The same with the port open: the login goes on to the database.
    QTcpServer sqlPort;
    QVERIFY(sqlPort.listen(QHostAddress::LocalHost));
    // Only a QTcpServer listens here and it speaks no database protocol. Since the login still
    // answers 0, this port is only probed, and the database connection goes elsewhere.
    m_o->kur({1, 1, {}, QStringLiteral("127.0.0.1"), sqlPort.serverPort()});
    m_o->props->XARHost = false;
    QCOMPARE(giris(QStringLiteral("A001"), QStringLiteral("1234")), 0);
}

void TstOturumIstemci::yetkiYukle_data()
{
    QTest::addColumn<QString>("cari");
    QTest::addColumn<int>("terminal");
    QTest::addColumn<bool>("siparis");
    QTest::addColumn<bool>("arama");
    QTest::addColumn<bool>("pos");
    QTest::addColumn<bool>("miktarGizli");
    // A001: a row for every terminal and another for terminal 3; B001 has none.
    QTest::newRow("her terminal satırı") << "A001" << 1 << false << true << true << true;
    // A row for terminal 3 wins over A001's row for every terminal. Customers with no rows, B001
    // and C001, get the defaults: true, true, true and false.
    QTest::newRow("terminal 3 satırı") << "A001" << 3 << true << false << false << false;
    QTest::newRow("satır yok") << "B001" << 1 << true << true << true << false;
    QTest::newRow("miktar gösterilir") << "C001" << 1 << true << true << true << false;
}

void TstOturumIstemci::yetkiYukle()
{
    QFETCH(QString, cari);
    QFETCH(int, terminal);
    m_o->kur({0, 1});
    // Logged in as staff so that the rights of any customer can be read.
    QCOMPARE(giris(QStringLiteral("MERKEZ"), QStringLiteral("1234"), 0), 0);
    // Both flags are cleared first. The QTEST checks on the context below then show that
    // YetkiYukle writes its siparis and arama values back into the user.
    m_o->user->SiparisGecebilme = false;
    m_o->user->Aramayapsin = false;
    const CariYetkileri y = m_o->data->YetkiYukle(cari, terminal);
    QTEST(y.siparisGecme, "siparis");
    QTEST(y.aramaYapsin, "arama");
    QTEST(y.posKullanim, "pos");
    QTEST(y.miktarGosterme, "miktarGizli");
    QTEST(m_o->user->SiparisGecebilme, "siparis");
    QTEST(m_o->user->Aramayapsin, "arama");
    // Rights without a value in the table keep their designed state.
    QVERIFY(y.hareketGorme && y.resimGoster && y.muadilGoster && y.enCokSatanGorme);
}

void TstOturumIstemci::musteriYukle()
{
    m_o->kur({0, 1});
    QCOMPARE(giris(QStringLiteral("P01"), QStringLiteral("1234"), 0), 0);
    // The address changes after the login, so the values checked below show that MusteriYukle
    // reads the row when it runs.
    m_o->tdb->sqlCalistir(QStringLiteral(
        "update sirket.tb_carisabit set adres1 = 'Atatürk Cd. 5', il = 'İzmir', ilce = 'Bornova', "
        "tel1 = '0232 111 22 33' where cari_kod = 'A001'"));
    QString name;
    QStringList panels;
    MusteriGorunumu view;
    view.musteriAdiGoster = [&](const QString &n) { name = n; };
    view.durumPanelleriGoster = [&](const QStringList &p) { panels = p; };
    // The view hooks only store what they receive. Resetting the view with {} right after the load
    // keeps later code from calling lambdas that capture this test's locals.
    musteriGorunumuKur(view);
    m_o->user->MusteriYukle(QStringLiteral("A001"), 1);
    musteriGorunumuKur({});
    const TProgramUser &u = *m_o->user;
    QCOMPARE(u.CariKodu, QStringLiteral("A001"));
    QCOMPARE(u.Cariisim, QStringLiteral("Müşteri A"));
    QCOMPARE(u.CariAdres, QStringLiteral("Atatürk Cd. 5"));
    QCOMPARE(u.CariIl, QStringLiteral("İzmir"));
    QCOMPARE(u.CariIlce, QStringLiteral("Bornova"));
    QCOMPARE(u.CariTel, QStringLiteral("0232 111 22 33"));
    QCOMPARE(u.AyniCari, QStringLiteral("GRPA"));
    QCOMPARE(u.KosulKodu, QStringLiteral("K1"));
    // Replaced from the customer's row (the representative's login had none).
    QCOMPARE(u.Durumu, QStringLiteral("B"));
    QCOMPARE(u.KargoLimitAktif, true);
    QCOMPARE(name, QStringLiteral("Müşteri A"));
    QCOMPARE(panels, (QStringList{QStringLiteral("Kodu : A001"), QStringLiteral("Ünvanı : Müşteri A"),
                                  QStringLiteral("Terminal No: 1"), QStringLiteral("K1 : K1"),
                                  QStringLiteral("Tel: 0232 111 22 33")}));
    // The panels given to the view are the same texts that musteriDurumMetinleri builds from the
    // loaded user.
    QCOMPARE(musteriDurumMetinleri(u).paneller, panels);

    // A switch replaces every customer field.
    m_o->user->MusteriYukle(QStringLiteral("B001"), 1);
    // Loading B001 after A001 clears the telephone, group, status and cargo-limit values that B001
    // lacks, rather than keeping A001's.
    QCOMPARE(u.Cariisim, QStringLiteral("Müşteri B"));
    QCOMPARE(u.CariTel, QString());
    QCOMPARE(u.AyniCari, QString());
    QCOMPARE(u.Durumu, QString());
    QCOMPARE(u.KargoLimitAktif, false);
}

void TstOturumIstemci::musteriYukleBilinmeyenKod()
{
    m_o->kur({0, 1});
    QCOMPARE(giris(QStringLiteral("P01"), QStringLiteral("1234"), 0), 0);
    // A001 is loaded first so the fields hold values. The unknown code must then empty them.
    m_o->user->MusteriYukle(QStringLiteral("A001"), 1);
    bool refreshed = false;
    MusteriGorunumu view;
    view.sonuclariTemizle = [&] { refreshed = true; };
    musteriGorunumuKur(view);
    m_o->user->MusteriYukle(QStringLiteral("YOK99"), 1);
    musteriGorunumuKur({});
    // The unknown code is still kept as CariKodu, while the name, condition and group become empty
    // and the view's result-clearing hook runs.
    QCOMPARE(m_o->user->CariKodu, QStringLiteral("YOK99"));
    QCOMPARE(m_o->user->Cariisim, QString());
    QCOMPARE(m_o->user->KosulKodu, QString());
    QCOMPARE(m_o->user->AyniCari, QString());
    QVERIFY(refreshed);
}

void TstOturumIstemci::musteriYenilemeKurali_data()
{
    QTest::addColumn<bool>("sepetAktif");
    QTest::addColumn<bool>("kriterVar");
    QTest::addColumn<QString>("calisan");
    // Exactly one action runs. An open basket page wins even when there are criteria, criteria
    // come next, and clearing happens only when neither holds.
    QTest::newRow("sepet açık") << true << false << "sepet";
    QTest::newRow("sepet açık, kriter de var") << true << true << "sepet";
    QTest::newRow("kriter var") << false << true << "arama";
    QTest::newRow("hiçbiri") << false << false << "temizle";
}

void TstOturumIstemci::musteriYenilemeKurali()
{
    QFETCH(bool, sepetAktif);
    QFETCH(bool, kriterVar);
    QStringList ran;
    MusteriGorunumu view;
    view.sepetSayfasiAktif = [&] { return sepetAktif; };
    view.aramaKriteriVar = [&] { return kriterVar; };
    view.sepetiYenile = [&] { ran << QStringLiteral("sepet"); };
    view.aramayiYenile = [&] { ran << QStringLiteral("arama"); };
    view.sonuclariTemizle = [&] { ran << QStringLiteral("temizle"); };
    musteriGorunumuKur(view);
    musteriGorunumunuYenile(*m_o->user);
    musteriGorunumuKur({});
    QFETCH(QString, calisan);
    QCOMPARE(ran, QStringList{calisan});
}

void TstOturumIstemci::musteriBaskaMusteriyiYukleyemez()
{
    // A customer's session sees only its own row (and its group's when linked accounts are on).
    QCOMPARE(giris(QStringLiteral("C001"), QStringLiteral("1234")), 0);
    // From a customer's session the other customer's row is not visible: CariKodu takes the code,
    // but the name stays empty.
    m_o->user->MusteriYukle(QStringLiteral("B001"), 1);
    QCOMPARE(m_o->user->CariKodu, QStringLiteral("B001"));
    QCOMPARE(m_o->user->Cariisim, QString());
}

void TstOturumIstemci::baglantiKontrolAyniKullaniciOlarakDevam()
{
    m_o->kur({1, 1});
    QCOMPARE(giris(QStringLiteral("A001"), QStringLiteral("1234")), 0);
    const QString pid = tekDeger(m_o->data->dbSirket(), QStringLiteral("select pg_backend_pid()"));
    // Ends the session's server process through the admin connection, so that BaglantiKontrol
    // finds the connection dead.
    m_o->tdb->yoneticiSqlCalistir(QStringLiteral("select pg_terminate_backend(%1)").arg(pid.toInt()));
    MesajKaydedici messages;
    bool closed = false;
    m_o->data->anaPencereKapatKancasiKur([&] { closed = true; });
    // Set before the check so that the test can show it staying true here, while
    // baglantiKontrolBasarisiz expects it to become false.
    GirisOnay = true;
    // The check reconnects without a message and without closing the window. The new process (its
    // pid differs) is attached to the same session as A001, with the same giris_id, and sees
    // A001's row.
    QVERIFY(m_o->data->BaglantiKontrol());
    QVERIFY(messages.kayitlar().isEmpty());
    QVERIFY(!closed);
    QVERIFY(GirisOnay);
    const QSqlDatabase c = m_o->data->dbSirket();
    QVERIFY(tekDeger(c, QStringLiteral("select pg_backend_pid()")) != pid);
    QCOMPARE(tekDeger(c, QStringLiteral("select kullanici_kodu from af_oturum()")), QStringLiteral("A001"));
    QCOMPARE(tekDeger(c, QStringLiteral("select giris_id from af_oturum()")).toInt(), m_o->data->BaglantiID());
    QCOMPARE(tekDeger(c, QStringLiteral("select cari_isim from vw_cari where cari_kod = 'A001'")),
             QStringLiteral("Müşteri A"));
    // The application name is still the presence line.
    QCOMPARE(tekDeger(c, QStringLiteral("select current_setting('application_name')")), m_o->data->OturumSatiri());
}

void TstOturumIstemci::baglantiKontrolCalisanBaglantiyaDokunmaz()
{
    QCOMPARE(giris(QStringLiteral("A001"), QStringLiteral("1234")), 0);
    const QSqlDatabase c = m_o->data->dbSirket();
    const QString pid = tekDeger(c, QStringLiteral("select pg_backend_pid()"));
    // A query left open on the live connection must still be readable after the check. Together
    // with the unchanged pid, this shows that a working connection is not reopened.
    SqlSorgu open(c, QStringLiteral("select cari_kod from vw_cari where cari_kod = 'A001'"));
    open.ac();
    QVERIFY(m_o->data->BaglantiKontrol());
    QCOMPARE(tekDeger(c, QStringLiteral("select pg_backend_pid()")), pid);
    QCOMPARE(open.metin(QStringLiteral("cari_kod")), QStringLiteral("A001"));  // still readable
}

void TstOturumIstemci::ikinciBaglantiOturumaBaglanir()
{
    // Taken before the login, so it has no session to attach to. attach is taken after the login.
    const auto before = m_o->data->oturumBaglayici();
    QCOMPARE(giris(QStringLiteral("C001"), QStringLiteral("1234")), 0);
    const auto attach = m_o->data->oturumBaglayici();
    // A worker's own connection, opened with the banner settings.
    const db::BaglantiAyarlari banner = m_o->data->BannerConnection();
    QCOMPARE(banner.applicationName, QStringLiteral("banner"));
    {
        // A new connection with the banner settings starts with no session, as the count of 0 from
        // af_oturum() shows, until the attach function is applied to it.
        QSqlDatabase worker = db::baglantiAc(QStringLiteral("isci"), banner);
        QCOMPARE(tekDeger(worker, QStringLiteral("select count(*) from af_oturum()")), QStringLiteral("0"));
        QVERIFY(!before(worker));  // taken before the login: nothing to attach to
        QVERIFY(attach(worker));
        QCOMPARE(tekDeger(worker, QStringLiteral("select giris_id from af_oturum()")).toInt(), m_o->data->BaglantiID());
        QCOMPARE(tekDeger(worker, QStringLiteral("select cari_isim from vw_cari where cari_kod = 'C001'")),
                 QStringLiteral("Müşteri C"));
        // After logout the function no longer attaches.
        m_o->data->OturumKapat();
        // After OturumKapat, even the function taken during the session fails on a new connection.
        QSqlDatabase late = db::baglantiAc(QStringLiteral("isci2"), banner);
        QVERIFY(!attach(late));
    }
    // Closed after the inner block, so no handle to either name is still alive.
    db::baglantiKapat(QStringLiteral("isci"));
    db::baglantiKapat(QStringLiteral("isci2"));
}

// dbNetsis from the company settings: with no server address and no database name the ERP
// login reaches the company connection's server and database, with the ERP's search path.
void TstOturumIstemci::netsisBaglantisi()
{
    QCOMPARE(giris(QStringLiteral("C001"), QStringLiteral("1234")), 0);
    const db::BaglantiAyarlari erp = m_o->tdb->erpAyarlari();
    // The empty host and database arguments are the case the comment above describes. Only the ERP
    // user and password come from the test database.
    m_o->data->netsisBaglan(QString(), erp.user, erp.password, QString());
    QSqlDatabase n = m_o->data->dbNetsis();
    QVERIFY(n.isOpen());
    QCOMPARE(tekDeger(n, QStringLiteral("select current_user || '|' || current_database() || '|' || current_setting('search_path')")),
             QStringLiteral("bayi_erp|%1|erp").arg(m_o->tdb->veritabaniAdi()));
    // The named ERP connection is closed so that it does not carry over into later tests.
    db::baglantiKapat(TDataListeModul::NetsisBaglantiAdi);
}

void TstOturumIstemci::baglantiKontrolBasarisiz_data()
{
    QTest::addColumn<bool>("surecSonlanir");
    QTest::newRow("çıkış yapılmış, bağlantı açık") << false;
    QTest::newRow("çıkış yapılmış, bağlantı kopmuş") << true;
}

void TstOturumIstemci::baglantiKontrolBasarisiz()
{
    QFETCH(bool, surecSonlanir);
    QCOMPARE(giris(QStringLiteral("A001"), QStringLiteral("1234")), 0);
    // Logged out first. Then, in both rows, the check must fail whether the connection is still
    // alive or was ended.
    QVERIFY(m_o->data->OturumKapat());
    if (surecSonlanir) {
        const QString pid = tekDeger(m_o->data->dbSirket(), QStringLiteral("select pg_backend_pid()"));
        m_o->tdb->yoneticiSqlCalistir(QStringLiteral("select pg_terminate_backend(%1)").arg(pid.toInt()));
    }
    MesajKaydedici messages;
    bool closed = false;
    m_o->data->anaPencereKapatKancasiKur([&] { closed = true; });
    GirisOnay = true;
    // A failed check raises exactly one message, of type 1, calls the window-close hook and clears
    // GirisOnay.
    QVERIFY(!m_o->data->BaglantiKontrol());
    QCOMPARE(messages.metinler(), QStringList{QStringLiteral("Ana Makina ile bağlantı koptu. Daha sonra tekrar deneyiniz")});
    QCOMPARE(messages.sonTur(), 1);
    QVERIFY(closed);
    QVERIFY(!GirisOnay);
}

void TstOturumIstemci::oturumKapat()
{
    QCOMPARE(giris(QStringLiteral("A001"), QStringLiteral("1234")), 0);
    const int id = m_o->data->BaglantiID();
    // The logout writes "çıkış" as the closing reason on the session's login row, which is read
    // over the owner connection.
    QVERIFY(m_o->data->OturumKapat());
    QVERIFY(!m_o->data->girisYapildi());
    QCOMPARE(m_o->data->BaglantiID(), 0);
    QCOMPARE(m_o->sahipDeger(QStringLiteral("select kapanis_nedeni from sirket.tb_oturum_giris where id = %1").arg(id)).toString(),
             QStringLiteral("çıkış"));
    // The company connection is still usable after logout but has no session, and a second logout
    // returns false.
    QCOMPARE(tekDeger(m_o->data->dbSirket(), QStringLiteral("select count(*) from af_oturum()")), QStringLiteral("0"));
    QVERIFY(!m_o->data->OturumKapat());  // nothing left to end
}

void TstOturumIstemci::varlikSatiriVePng()
{
    Dinleyici service;
    // The listener serves as both the probed host port and the presence port. The login's port
    // check opens a connection that sends nothing, which gonderilenler leaves out.
    m_o->kur({1, 3, {}, QStringLiteral("127.0.0.1"), service.port()});
    m_o->props->XARHost = false;
    m_o->data->setVarlikPortu(service.port());
    QCOMPARE(giris(QStringLiteral("T003"), QStringLiteral("1234")), 0);
    const QByteArray line = "T003.t3.v" + SurumMetni().toLatin1() + "\r\n";

    // Sends the presence line once, ending in CRLF. Each tick then sends "PNG\r\n" on the same
    // connection, so the one entry grows: after two ticks it is the line + "PNG\r\nPNG\r\n".
    m_o->data->AppUserKontrol();
    QTRY_COMPARE(service.gonderilenler(), QList<QByteArray>{line});
    m_o->data->tmrKontrolTimer();
    QTRY_COMPARE(service.gonderilenler(), QList<QByteArray>{line + "PNG\r\n"});
    m_o->data->tmrKontrolTimer();
    QTRY_COMPARE(service.gonderilenler(), QList<QByteArray>{line + "PNG\r\nPNG\r\n"});

    // The keep-alive timer runs every minute once started.
    m_o->data->KontrolZamanlayicisiniBaslat();
    QVERIFY(m_o->data->tmrKontrol->isActive());
    // Once started, the keep-alive timer is active with an interval of 60000 ms.
    QCOMPARE(m_o->data->tmrKontrol->interval(), 60000);
}

void TstOturumIstemci::varlikBaglantiKoparsaYenidenBildirir()
{
    Dinleyici service;
    // Terminal 6 in the settings makes the presence line "P01.t6.v...".
    m_o->kur({0, 6, {}, QStringLiteral("127.0.0.1"), service.port()});
    m_o->props->XARHost = false;
    m_o->data->setVarlikPortu(service.port());
    QCOMPARE(giris(QStringLiteral("P01"), QStringLiteral("1234"), 0), 0);
    // A representative's line carries his code and the installation's terminal.
    const QByteArray line = "P01.t6.v" + SurumMetni().toLatin1() + "\r\n";
    // With no presence connection yet, a tick connects and sends the line instead of PNG.
    m_o->data->tmrKontrolTimer();  // not connected: announces
    QTRY_COMPARE(service.gonderilenler().size(), 1);

    // The service drops the connection: the client notices, and the next tick connects and
    // announces again.
    for (QTcpSocket *s : std::as_const(service.soketler))
        s->disconnectFromHost();
    // The client's socket must reach UnconnectedState first. The next tick then opens a second
    // connection and sends the line again, giving two entries of the same line.
    QTRY_COMPARE(m_o->data->TCPClient->state(), QAbstractSocket::UnconnectedState);
    m_o->data->tmrKontrolTimer();
    QTRY_COMPARE(service.gonderilenler(), (QList<QByteArray>{line, line}));
}

void TstOturumIstemci::xarHostAcikkenBaglantiYok()
{
    Dinleyici service;
    m_o->kur({1, 1, {}, QStringLiteral("127.0.0.1"), service.port()});
    // kur leaves XARHost on, unlike the other presence tests that turn it off.
    QVERIFY(m_o->props->XARHost);
    m_o->data->setVarlikPortu(service.port());
    QCOMPARE(giris(QStringLiteral("A001"), QStringLiteral("1234")), 0);
    m_o->data->AppUserKontrol();
    m_o->data->tmrKontrolTimer();
    m_o->data->KontrolZamanlayicisiniBaslat();
    QVERIFY(m_o->data->BaglantiKontrol());
    // Gives any connection attempt time to reach the listener. Afterwards the timer is not
    // running, the socket is unconnected and veriler is empty: no presence traffic and no port
    // check.
    QTest::qWait(300);
    QVERIFY(!m_o->data->tmrKontrol->isActive());
    QCOMPARE(m_o->data->TCPClient->state(), QAbstractSocket::UnconnectedState);
    QVERIFY(service.veriler.isEmpty());  // not even the port test of the login
}

void TstOturumIstemci::varlikHatasiKullaniciyaUlasmaz()
{
    // The presence port is closed and the connection time is cut to 500 ms, so both attempts fail
    // quickly.
    m_o->kur({1, 1, {}, QStringLiteral("127.0.0.1"), 5432});
    m_o->props->XARHost = false;
    m_o->data->setVarlikPortu(OturumOrtami::kapaliPort());
    m_o->data->setVarlikBaglantiSuresi(500);
    MesajKaydedici messages;
    m_o->data->AppUserKontrol();
    QTRY_COMPARE(m_o->data->TCPClient->state(), QAbstractSocket::UnconnectedState);
    m_o->data->tmrKontrolTimer();
    QTRY_COMPARE(m_o->data->TCPClient->state(), QAbstractSocket::UnconnectedState);
    // Neither the failed first announcement nor the failed tick may raise a message to the user.
    QVERIFY(messages.kayitlar().isEmpty());
}

QTEST_MAIN(TstOturumIstemci)
#include "tst_oturum_istemci.moc"
