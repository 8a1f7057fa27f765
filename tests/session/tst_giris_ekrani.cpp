// The login window against the test database: every result with its message and whether the
// window stays, what goes into the settings file and when, the remembered values, the busy
// window and the guard against a second attempt, the login picture, "Port Kontrol" and "Yardım".

#include "OturumOrtami.h"

#include "config/TfrmPreloader.h"
#include "common/MesajKaydedici.h"
#include "config/Sistem.h"
#include "session/GirisResmi.h"
#include "session/TfrmGirisEkrani.h"
#include "session/TfrmTransfer.h"

#include <QBuffer>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTcpSocket>
#include <QtTest>

namespace {

// Marks a value as absent: tests compare m_o->iniDeger results with it where a key must not have
// been written, and data rows use it to mean "leave this key out".
const QString kYok = QStringLiteral("<yok>");

// A small web server: answers each path with a status, extra headers and a body.
class WebSunucu : public QObject {
public:
    // One canned reply; a path with no entry gets a default-built Yanit, so it answers 404 with an
    // empty body. headers is pasted in unchanged, so each line in it must end in \r\n.
    struct Yanit {
        int status = 404;
        QByteArray headers;
        QByteArray body;
    };
    WebSunucu()
    {
        // With no port given, listen picks a free one, which adres() later reads back; the result
        // of listen is not checked here.
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            // Sockets from nextPendingConnection are children of the server, so they go when the
            // WebSunucu goes; each gets its own readyRead handler bound to that socket.
            while (QTcpSocket *s = m_server.nextPendingConnection())
                connect(s, &QTcpSocket::readyRead, this, [this, s] { oku(s); });
        });
    }
    // Has no trailing slash, so girisResmi appends '/' before using it as a base and builds the
    // Location header from it.
    QString adres() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }
    // A second ekle for the same path replaces the earlier answer, since QHash::insert overwrites.
    void ekle(const QByteArray &path, const Yanit &answer) { m_answers.insert(path, answer); }
    // Each requested path in arrival order, so girisResmi can check which picture path was asked
    // for first, or that nothing was asked at all.
    QList<QByteArray> istenenler;

private:
    // Collects bytes per socket until the blank line that ends the headers, then answers once; any
    // request body is ignored.
    void oku(QTcpSocket *s)
    {
        QByteArray &buffer = m_buffers[s];
        buffer += s->readAll();
        if (!buffer.contains("\r\n\r\n"))
            return;
        // The path is the second space-separated token, e.g. "GET /xar/giris.jpg HTTP/1.1" gives
        // "/xar/giris.jpg"; a query string would stay part of it and miss the table.
        const QByteArray path = buffer.split(' ').value(1);
        istenenler << path;
        const Yanit a = m_answers.value(path);
        // The reason phrase is a fixed "X"; Content-Length comes from the body and "Connection:
        // close" stops the client reusing the socket, matching the disconnect below.
        QByteArray out = "HTTP/1.1 " + QByteArray::number(a.status) + " X\r\nConnection: close\r\nContent-Length: "
                         + QByteArray::number(a.body.size()) + "\r\n" + a.headers + "\r\n" + a.body;
        s->write(out);
        s->disconnectFromHost();
        // Clears the buffer so a later request on the same socket would be parsed fresh; the
        // m_buffers entry itself is kept.
        buffer.clear();
    }
    QTcpServer m_server;
    QHash<QByteArray, Yanit> m_answers;
    QHash<QTcpSocket *, QByteArray> m_buffers;
};

// A 40×30 picture of one colour encoded as JPEG at quality 95; girisResmi allows a tolerance on
// the centre pixel because JPEG is lossy.
QByteArray jpeg(const QColor &colour)
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 95);
    return data;
}

} // namespace

class TstGirisEkrani : public QObject {
    Q_OBJECT
    std::unique_ptr<OturumOrtami> m_o;
    // Created once for all tests; they read its visibility to see whether a login attempt is in
    // progress (visible during one, hidden after).
    std::unique_ptr<TfrmPreloader> m_busy;

    // Sets the texts directly, without key events, so no editing handlers tied to typing are
    // exercised.
    void doldur(TfrmGirisEkrani &w, const QString &kod, const QString &sifre)
    {
        w.edtKullaniciKodu->setText(kod);
        w.edtKullaniciSifre->setText(sifre);
    }

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void sonucKodlari_data();
    void sonucKodlari();
    void sonucEylemTablosu();
    void yanlisSifreSonraDogru();
    void vazgecAyarlari_data();
    void vazgecAyarlari();
    void ayarlarGosterimdeOkunur_data();
    void ayarlarGosterimdeOkunur();
    void musteriGirisindeMusteriYuklenir();
    void varsayilanSifreZorunluDegisim_data();
    void varsayilanSifreZorunluDegisim();
    void ikinciDenemeBaslamaz();
    void guncellemeKancasi();
    void enterSonrakiAlana();
    void girisResmi_data();
    void girisResmi();
    void portKontrol();
    void yardim();

    void cleanupTestCase()
    {
        // Destroys the busy window before the environment, the reverse of the order initTestCase
        // creates them in.
        m_busy.reset();
        m_o.reset();
    }
};

void TstGirisEkrani::initTestCase()
{
    m_o = std::make_unique<OturumOrtami>(QStringLiteral("giris_ekrani"));
    // Adds customer V001 whose sifre1 is a pgcrypto bcrypt hash (cost 4) of upper(md5('abc')), so
    // "abc" is its password; varsayilanSifreZorunluDegisim logs in with it.
    m_o->tdb->sqlCalistir(QStringLiteral(
        "insert into sirket.tb_carisabit (cari_kod, cari_isim, plasiyer_kodu, kosul_kodu, sifre1) "
        "values ('V001', 'Varsayılan Şifreli', 'P01', 'K1', crypt(upper(md5('abc')), gen_salt('bf', 4)))"));
    m_busy = std::make_unique<TfrmPreloader>();
}

// Every test function and every data row starts from kur() with no arguments; tests that need
// other settings call kur again with a KurulumDegerleri.
void TstGirisEkrani::init() { m_o->kur(); }

void TstGirisEkrani::cleanup()
{
    // Removes the hooks installed by guncellemeKancasi and musteriGirisindeMusteriYuklenir; their
    // lambdas capture locals by reference, which would dangle in later tests.
    TfrmGirisEkrani::guncellemeKontroluKur({});
    musteriGorunumuKur({});
}

void TstGirisEkrani::sonucKodlari_data()
{
    // Judging by the row names, 1 is a customer login and 0 a representative's.
    QTest::addColumn<int>("sekli");
    QTest::addColumn<int>("terminal");
    QTest::addColumn<QString>("kod");
    QTest::addColumn<QString>("sifre");
    QTest::addColumn<QString>("durum");   // "", "sunucu yok", "ana makine yok"
    QTest::addColumn<QString>("mesaj");
    QTest::addColumn<bool>("acik");
    // The terminal number expected in the settings file after the attempt, or kYok when none may
    // be written.
    QTest::addColumn<QString>("yazilanTerminal");

    const QString yanlis = QStringLiteral("Şifreniz yanlış tekrar deneyiniz...");
    QTest::newRow("müşteri kabul") << 1 << 3 << "T003" << "1234" << "" << "" << false << "3";
    // A representative's accepted login writes terminal 1 even though 5 was configured; the
    // customer row above keeps its configured 3.
    QTest::newRow("plasiyer kabul, terminal 1 yazılır") << 0 << 5 << "P01" << "1234" << "" << "" << false << "1";
    QTest::newRow("tırnaklı Türkçe kod") << 1 << 1 << "ÇAĞ'01" << "1234" << "" << "" << false << "1";
    QTest::newRow("yanlış şifre") << 1 << 1 << "C001" << "0000" << "" << yanlis << true << kYok;
    QTest::newRow("böyle kullanıcı yok") << 1 << 1 << "YOK01" << "1234" << "" << yanlis << true << kYok;
    QTest::newRow("sunucuya ulaşılamıyor") << 1 << 1 << "A001" << "1234" << "sunucu yok"
                                           << "Veritabanına bağlanılamadı,Daha sonra tekrar deneyiniz..." << true << kYok;
    QTest::newRow("tanımlar eksik") << 1 << 1 << "E001" << "1234" << ""
                                    << "Tanımlamalarınızla ilgili bir problem var. Satıcınızı arayın" << false << kYok;
    QTest::newRow("ana makine yok") << 1 << 1 << "A001" << "1234" << "ana makine yok"
                                    << "Ana makinaya ulaşılamadı... Internet bağlantınızı kontrol edin,yada Satıcı firma ile görüşünüz.."
                                    << false << kYok;
    QTest::newRow("kilitli: söyler, kapanır") << 1 << 1 << "L001" << "1234" << ""
                                             << "Hesabınız kullanıma kapatılmış. Satıcınızı arayın." << false << kYok;
    // A code of only spaces counts as empty.
    QTest::newRow("boş kod") << 1 << 1 << "  " << "1234" << "" << "Kullanıcı Kodu Boş Bırakılamaz" << true << kYok;
    QTest::newRow("boş şifre") << 1 << 1 << "C001" << "" << "" << "Şifre Boş Bırakılamaz" << true << kYok;
    // Terminal 13 is outside 1-12 and is reported with the window left open.
    QTest::newRow("terminal 1-12 dışında") << 1 << 13 << "A001" << "1234" << ""
                                           << "Kurulum ayarlarında terminal numarası (Kurulum/TerminalNo: 1-12) eksik veya geçersiz."
                                           << true << kYok;
}

void TstGirisEkrani::sonucKodlari()
{
    QFETCH(int, sekli);
    QFETCH(int, terminal);
    QFETCH(QString, kod);
    QFETCH(QString, sifre);
    QFETCH(QString, durum);
    QFETCH(QString, mesaj);
    QFETCH(bool, acik);
    KurulumDegerleri k{sekli, terminal};
    if (durum == QLatin1String("ana makine yok")) {
        k.host = QStringLiteral("127.0.0.1");
        k.port = OturumOrtami::kapaliPort();
    }
    m_o->kur(k);
    if (durum == QLatin1String("ana makine yok"))
        m_o->props->XARHost = false;
    if (durum == QLatin1String("sunucu yok"))
        m_o->hedefAyarlari.port += 1;

    MesajKaydedici messages;
    TfrmGirisEkrani w;
    w.show();
    doldur(w, kod, sifre);
    w.btnGiris->click();

    // Exactly one message for a rejected row and none for an accepted one; a shown message must be
    // of kind 1.
    QCOMPARE(messages.metinler(), mesaj.isEmpty() ? QStringList() : QStringList{mesaj});
    if (!mesaj.isEmpty())
        QCOMPARE(messages.sonTur(), 1);
    QCOMPARE(w.isVisible(), acik);
    // Accepted only when there is neither a message nor a connection fault; e.g. "tanımlar eksik"
    // closes the window yet is rejected.
    const bool accepted = mesaj.isEmpty() && durum.isEmpty();
    QCOMPARE(GirisOnay, accepted);
    QCOMPARE(w.result(), accepted ? int(QDialog::Accepted) : int(QDialog::Rejected));
    QVERIFY(!w.denemeSuruyor());
    QVERIFY(!m_busy->isVisible());
    // Code and terminal only after an accepted login; the check boxes and the password only
    // when the window closes.
    QCOMPARE(m_o->iniDeger(ayar::BayiKodu), accepted ? kod : kYok);
    QTEST(m_o->iniDeger(ayar::Terminal), "yazilanTerminal");
    // While the window stays open nothing is written; once it closes, PassChk and Local are "0"
    // and Pass is written as an empty string, since remember was never checked.
    QCOMPARE(m_o->iniDeger(ayar::PassChk), acik ? kYok : QStringLiteral("0"));
    QCOMPARE(m_o->iniDeger(ayar::Local), acik ? kYok : QStringLiteral("0"));
    QCOMPARE(m_o->iniDeger(ayar::Pass), acik ? kYok : QString());
    if (acik) {
        // Still usable: the fields are as typed.
        QCOMPARE(w.edtKullaniciKodu->text(), kod);
        QCOMPARE(w.edtKullaniciSifre->text(), sifre);
        QVERIFY(w.btnGiris->isEnabled());
    }
    if (accepted)
        QCOMPARE(m_o->user->KullaniciKodu, kod);
    else
        QCOMPARE(m_o->user->KullaniciKodu, QString());
}

void TstGirisEkrani::sonucEylemTablosu()
{
    // Results the test database does not produce: 3 from the server, no row, other codes.
    QCOMPARE(girisSonucEylemi(3).acikKalir, false);
    QVERIFY(girisSonucEylemi(3).mesaj.startsWith(QStringLiteral("Ana makinaya ulaşılamadı...")));
    QVERIFY(girisSonucEylemi(5).mesaj.startsWith(QStringLiteral("Çok sayıda hatalı şifre denendi.")));
    // Nothing closes the window without a word.
    for (int code : {GirisSonucu::SatirYok, 4, 5, 6, 99}) {
        QVERIFY(!girisSonucEylemi(code).mesaj.isEmpty());
        QCOMPARE(girisSonucEylemi(code).acikKalir, false);
    }
}

void TstGirisEkrani::yanlisSifreSonraDogru()
{
    MesajKaydedici messages;
    TfrmGirisEkrani w;
    w.show();
    doldur(w, QStringLiteral("B001"), QStringLiteral("0000"));
    w.btnGiris->click();
    QVERIFY(w.isVisible());
    // A wrong password stays in the field, so the user can correct it rather than retype.
    QCOMPARE(w.edtKullaniciSifre->text(), QStringLiteral("0000"));
    QCOMPARE(messages.metinler(), QStringList{QStringLiteral("Şifreniz yanlış tekrar deneyiniz...")});
    QVERIFY(!GirisOnay);
    w.edtKullaniciSifre->setText(QStringLiteral("1234"));
    w.btnGiris->click();
    QVERIFY(!w.isVisible());
    QVERIFY(GirisOnay);
    // Still one message: the successful second attempt adds none.
    QCOMPARE(messages.kayitlar().size(), 1);
    QCOMPARE(m_o->user->CariKodu, QStringLiteral("B001"));
    QCOMPARE(m_o->iniDeger(ayar::BayiKodu), QStringLiteral("B001"));
}

void TstGirisEkrani::vazgecAyarlari_data()
{
    // "vazgec" clicks the button; "kapat" closes the window as the title bar's close box would.
    QTest::addColumn<QString>("nasil");   // "Vazgeç" or the close box
    QTest::addColumn<bool>("hatirla");
    QTest::addColumn<bool>("local");
    QTest::addColumn<QString>("sifre");
    QTest::newRow("hatırla, Vazgeç") << "vazgec" << true << false << "gizli1";
    QTest::newRow("hatırla, Türkçe şifre") << "vazgec" << true << true << "şifreİ";
    QTest::newRow("hatırlama") << "vazgec" << false << true << "gizli1";
    QTest::newRow("kapatma kutusu") << "kapat" << true << false << "gizli2";
}

void TstGirisEkrani::vazgecAyarlari()
{
    QFETCH(QString, nasil);
    QFETCH(bool, hatirla);
    QFETCH(bool, local);
    QFETCH(QString, sifre);
    m_o->kur({0, 1});
    const int attempts = m_o->denemeSayisi(QStringLiteral("A001"));
    TfrmGirisEkrani w;
    w.show();
    doldur(w, QStringLiteral("A001"), sifre);
    w.chkSifremiHatirla->setChecked(hatirla);
    w.chkLocal->setChecked(local);
    // Set true first so the test shows that cancelling clears it.
    GirisOnay = true;
    if (nasil == QLatin1String("vazgec"))
        w.btnVazgec->click();
    else
        w.close();
    QVERIFY(!w.isVisible());
    QVERIFY(!GirisOnay);
    // Cancelling makes no login attempt, so the stored count is unchanged.
    QCOMPARE(m_o->denemeSayisi(QStringLiteral("A001")), attempts);
    // Check boxes are stored as "-1" for checked and "0" for unchecked.
    QCOMPARE(m_o->iniDeger(ayar::PassChk), hatirla ? QStringLiteral("-1") : QStringLiteral("0"));
    QCOMPARE(m_o->iniDeger(ayar::Local), local ? QStringLiteral("-1") : QStringLiteral("0"));
    // The password is stored Radix64-encoded only when remembered, otherwise as an empty string;
    // the Turkish row shows it survives encoding round trip.
    QCOMPARE(m_o->iniDeger(ayar::Pass), hatirla ? Radix64Kodla(sifre) : QString());
    // Cancelling writes neither the code nor the terminal.
    QCOMPARE(m_o->iniDeger(ayar::BayiKodu), kYok);
    QCOMPARE(m_o->iniDeger(ayar::Terminal), kYok);
    // "Local" was applied to the configuration record.
    QCOMPARE(m_o->props->FLocalConnection, local);
    if (hatirla)
        QCOMPARE(Radix64Coz(m_o->iniDeger(ayar::Pass)), sifre);
}

void TstGirisEkrani::ayarlarGosterimdeOkunur_data()
{
    QTest::addColumn<int>("sekli");
    QTest::addColumn<QString>("passChk");
    // Same marker for PassChk: kYok leaves that key (and Local) unwritten.
    QTest::addColumn<QString>("pass");     // kYok: key missing
    QTest::addColumn<QString>("beklenenSifre");
    QTest::addColumn<bool>("localGorunur");
    QTest::newRow("müşteri, hatırla") << 1 << "-1" << Radix64Kodla(QStringLiteral("şifre1")) << "şifre1" << false;
    QTest::newRow("plasiyer, hatırlama") << 0 << "0" << Radix64Kodla(QStringLiteral("şifre1")) << "" << true;
    // Remember set but no stored password puts a single space in the field.
    QTest::newRow("hatırla, şifre yok") << 1 << "-1" << kYok << " " << false;
    QTest::newRow("anahtarlar yok") << 0 << kYok << kYok << "" << true;
}

void TstGirisEkrani::ayarlarGosterimdeOkunur()
{
    QFETCH(int, sekli);
    QFETCH(QString, passChk);
    QFETCH(QString, pass);
    m_o->kur({sekli, 5});
    // Written before the window exists, so the values the window shows can only come from the
    // file.
    IniYaz(m_o->ini(), ayar::Giris, ayar::BayiKodu, QStringLiteral("A001"));
    if (passChk != kYok) {
        IniYaz(m_o->ini(), ayar::Giris, ayar::PassChk, passChk);
        IniYaz(m_o->ini(), ayar::Giris, ayar::Local, QStringLiteral("-1"));
    }
    if (pass != kYok)
        IniYaz(m_o->ini(), ayar::Giris, ayar::Pass, pass);
    TfrmGirisEkrani w;
    w.show();
    QCOMPARE(w.edtKullaniciKodu->text(), QStringLiteral("A001"));
    QTEST(w.edtKullaniciSifre->text(), "beklenenSifre");
    QCOMPARE(w.chkSifremiHatirla->isChecked(), passChk == QLatin1String("-1"));
    // Local is written as "-1" whenever PassChk is, so chkLocal is checked exactly in those rows.
    QCOMPARE(w.chkLocal->isChecked(), passChk != kYok);
    // chkLocal is shown only for a representative (sekli 0).
    QTEST(w.chkLocal->isVisible(), "localGorunur");
    QCOMPARE(w.lblTerminal->text(), QStringLiteral("Terminal : 5"));
    QCOMPARE(w.lblVersiyon->text(), QStringLiteral("Versiyon: ") + SurumMetni());
    QCOMPARE(w.edtKullaniciSifre->echoMode(), QLineEdit::Password);
    QCOMPARE(m_o->user->TerninalNo, 5);
    // Only the count of built-in default passwords is checked, not their contents.
    QCOMPARE(TfrmGirisEkrani::varsayilanPass().size(), 2);
    w.reject();
}

void TstGirisEkrani::musteriGirisindeMusteriYuklenir()
{
    QStringList panels;
    MusteriGorunumu view;
    view.durumPanelleriGoster = [&](const QStringList &p) { panels = p; };
    musteriGorunumuKur(view);
    {
        TfrmGirisEkrani w;
        w.show();
        // A lower-case code still matches; CariKodu below holds the database's "A001" while the
        // settings file keeps "a001".
        doldur(w, QStringLiteral("a001"), QStringLiteral("1234"));  // the code in another case
        w.btnGiris->click();
        QVERIFY(GirisOnay);
    }
    QCOMPARE(m_o->user->CariKodu, QStringLiteral("A001"));
    QCOMPARE(m_o->user->Cariisim, QStringLiteral("Müşteri A"));
    // Only panels 0 and 2 are checked; panel 1 is left unchecked.
    QCOMPARE(panels.value(0), QStringLiteral("Kodu : A001"));
    QCOMPARE(panels.value(2), QStringLiteral("Terminal No: 1"));
    QCOMPARE(m_o->iniDeger(ayar::BayiKodu), QStringLiteral("a001"));  // as typed

    // A representative's login loads no customer (he chooses one later).
    panels.clear();
    // Switches to a representative with terminal 1; the customer view hook set above is still
    // installed.
    m_o->kur({0, 1});
    TfrmGirisEkrani w;
    w.show();
    doldur(w, QStringLiteral("P01"), QStringLiteral("1234"));
    w.btnGiris->click();
    QVERIFY(GirisOnay);
    QVERIFY(panels.isEmpty());
    QCOMPARE(m_o->user->CariKodu, QString());
}

void TstGirisEkrani::varsayilanSifreZorunluDegisim_data()
{
    QTest::addColumn<QString>("varsayilan");
    QTest::addColumn<bool>("degissin");
    // V001's password is "abc", so only a default of "abc" forces a change; other or empty
    // defaults don't.
    QTest::newRow("şifre varsayılan") << "abc" << true;
    QTest::newRow("başka varsayılan") << "xyz" << false;
    QTest::newRow("varsayılan yok") << "" << false;
}

void TstGirisEkrani::varsayilanSifreZorunluDegisim()
{
    QFETCH(QString, varsayilan);
    m_o->kur({1, 1, varsayilan});
    // Starting it true makes a false result prove the login cleared it.
    SifreDegissin = true;  // a login starts from a clean flag
    TfrmGirisEkrani w;
    w.show();
    doldur(w, QStringLiteral("V001"), QStringLiteral("abc"));
    w.btnGiris->click();
    QVERIFY(GirisOnay);
    QTEST(SifreDegissin, "degissin");
}

void TstGirisEkrani::ikinciDenemeBaslamaz()
{
    MesajKaydedici messages;
    TfrmGirisEkrani w;
    w.show();
    doldur(w, QStringLiteral("B001"), QStringLiteral("9999"));
    const int attempts = m_o->denemeSayisi(QStringLiteral("B001"));
    bool busyDuring = false;
    bool guardDuring = false;
    // Runs while the attempt lets pending events through.
    QTimer::singleShot(0, &w, [&] {
        busyDuring = m_busy->isVisible();
        guardDuring = w.denemeSuruyor();
        w.btnGiris->click();
        w.btnVazgec->click();
    });
    w.btnGiris->click();
    QVERIFY(guardDuring);
    QVERIFY(busyDuring);
    // Exactly one attempt reaches the database, proving the inner click started none.
    QCOMPARE(m_o->denemeSayisi(QStringLiteral("B001")), attempts + 1);
    // One message: the wrong password of the single attempt.
    QCOMPARE(messages.kayitlar().size(), 1);
    QVERIFY(w.isVisible());  // "Vazgeç" during the attempt did nothing either
    QVERIFY(!m_busy->isVisible());
    QVERIFY(!w.denemeSuruyor());
}

void TstGirisEkrani::guncellemeKancasi()
{
    int checks = 0;
    bool newer = true;
    // Called once per Giriş click; returning true stops the login before any database attempt.
    TfrmGirisEkrani::guncellemeKontroluKur([&] {
        ++checks;
        return newer;
    });
    const int attempts = m_o->denemeSayisi(QStringLiteral("C001"));
    TfrmGirisEkrani w;
    w.show();
    doldur(w, QStringLiteral("C001"), QStringLiteral("1234"));
    w.btnGiris->click();
    // With the hook returning true the window closes rejected, no attempt is counted and no code
    // is written.
    QCOMPARE(checks, 1);
    QVERIFY(!w.isVisible());
    QVERIFY(!GirisOnay);
    QCOMPARE(m_o->denemeSayisi(QStringLiteral("C001")), attempts);
    QCOMPARE(m_o->iniDeger(ayar::BayiKodu), kYok);

    // With false the same credentials log in normally; the hook still runs once more.
    newer = false;
    TfrmGirisEkrani again;
    again.show();
    doldur(again, QStringLiteral("C001"), QStringLiteral("1234"));
    again.btnGiris->click();
    QCOMPARE(checks, 2);
    QVERIFY(GirisOnay);
}

void TstGirisEkrani::enterSonrakiAlana()
{
    TfrmGirisEkrani w;
    w.show();
    w.edtKullaniciKodu->setFocus();
    // Return and Enter (keypad) both move focus one field on rather than pressing Giriş.
    QTest::keyClick(w.edtKullaniciKodu, Qt::Key_Return);
    QCOMPARE(w.focusWidget(), w.edtKullaniciSifre);
    QTest::keyClick(w.edtKullaniciSifre, Qt::Key_Enter);
    QCOMPARE(w.focusWidget(), w.btnGiris);
    QVERIFY(w.isVisible());  // Enter in a field never logs in by itself
    w.reject();
}

void TstGirisEkrani::girisResmi_data()
{
    QTest::addColumn<bool>("girisResmi");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("indirilir");
    QTest::newRow("adres erişilebilir") << true << 200 << true;
    QTest::newRow("yönlendirme") << true << 302 << true;
    QTest::newRow("bulunamadı") << true << 404 << false;
    // A negative status means serve qAbs(status) with a body that is not a picture.
    QTest::newRow("resim değil") << true << -200 << false;
    QTest::newRow("giriş resmi kapalı") << false << 200 << false;
}

void TstGirisEkrani::girisResmi()
{
    QFETCH(bool, girisResmi);
    QFETCH(int, status);
    QFETCH(bool, indirilir);
    // Deletes the cached picture so an earlier row's download can't make this row pass.
    QFile::remove(GirisResmiYukleyici::dosyaYolu());
    WebSunucu web;
    const QByteArray picture = jpeg(QColor(200, 0, 0));
    if (status == 302) {
        // Redirects to another path on the same server, which then serves the picture.
        web.ekle("/xar/giris.jpg", {302, "Location: " + web.adres().toLatin1() + "/baska/giris.jpg\r\n", {}});
        web.ekle("/baska/giris.jpg", {200, {}, picture});
    } else {
        web.ekle("/xar/giris.jpg", {qAbs(status), {}, status < 0 ? QByteArray("not a picture") : picture});
    }
    m_o->props->FGirisResmi = girisResmi;
    // The window requests "xar/giris.jpg" relative to this base, hence the trailing slash.
    m_o->props->FCompanyWeb = web.adres() + QLatin1Char('/');

    TfrmGirisEkrani w;
    // The spy is attached before show, since the download may begin when the window is shown.
    QSignalSpy done(w.resimYukleyici(), &GirisResmiYukleyici::bitti);
    w.show();
    // The built-in picture shows at once.
    QCOMPARE(w.ImageLogo->pixmap().toImage(), yerlesikGirisResmi().toImage());
    if (girisResmi)
        QTRY_COMPARE(done.count(), 1);
    else
        QTest::qWait(200);
    const QImage shown = w.ImageLogo->pixmap().toImage();
    if (indirilir) {
        QVERIFY(QFile::exists(GirisResmiYukleyici::dosyaYolu()));
        QVERIFY(GirisResmiYukleyici::dosyaYolu().contains(QStringLiteral("/Media/Giris.jpg")));
        // The centre pixel's red must be within 20 of 200, allowing for JPEG loss.
        QVERIFY(qAbs(QColor(shown.pixel(shown.width() / 2, shown.height() / 2)).red() - 200) < 20);
    } else {
        QCOMPARE(shown, yerlesikGirisResmi().toImage());
    }
    if (!girisResmi)
        QVERIFY(web.istenenler.isEmpty());
    else
        QCOMPARE(web.istenenler.value(0), QByteArray("/xar/giris.jpg"));
    w.reject();
}

void TstGirisEkrani::portKontrol()
{
    QTcpServer xar;
    QVERIFY(xar.listen(QHostAddress::LocalHost));
    m_o->kur({1, 1, {}, QStringLiteral("127.0.0.1"), OturumOrtami::kapaliPort()});
    {
        TfrmTransfer w(nullptr, xar.serverPort());
        w.show();
        // The checks run asynchronously, so the test waits until the window reports it has tried.
        QTRY_VERIFY(w.denendi());
        QCOMPARE(w.imgXarPort->property("erisilebilir"), QVariant(true));
        QCOMPARE(w.imgSqlPort->property("erisilebilir"), QVariant(false));
        QCOMPARE(w.imgXarPort->pixmap().toImage(), TfrmTransfer::durumResmi(true).toImage());
        QCOMPARE(w.imgSqlPort->pixmap().toImage(), TfrmTransfer::durumResmi(false).toImage());
        QCOMPARE(w.lblInternet->text(), QStringLiteral("İnternet"));
        QCOMPARE(w.lblXarPort->text(), QStringLiteral("XAR Port"));
        QCOMPARE(w.lblSqlPort->text(), QStringLiteral("SQL Port"));
        // The window's size is fixed at 244×168.
        QCOMPARE(w.size(), QSize(244, 168));
    }
    // The login window's link opens it modally; nothing listens on the configured SQL port.
    TfrmGirisEkrani login;
    login.show();
    bool opened = false;
    // The link opens the window modally and blocks, so a 20 ms timer polls for the modal
    // TfrmTransfer and presses Tamam once it has tried.
    QTimer closer;
    connect(&closer, &QTimer::timeout, &login, [&] {
        if (auto *t = qobject_cast<TfrmTransfer *>(QApplication::activeModalWidget()); t && t->denendi()) {
            // opened is set only when the modal window found the SQL port unreachable, confirming
            // it used the configured closed port.
            opened = !t->imgSqlPort->property("erisilebilir").toBool();
            t->btnTamam->click();
        }
    });
    closer.start(20);
    // The signal is emitted directly instead of clicking the label's text.
    emit login.lblPortKontrol->linkActivated(QStringLiteral("#"));
    QVERIFY(opened);
    login.reject();
}

void TstGirisEkrani::yardim()
{
    const QString program = TfrmGirisEkrani::uzakDestekYolu();
    // Precondition: no program is present, so the first activation must only report that.
    QVERIFY(!QFile::exists(program));
    MesajKaydedici messages;
    TfrmGirisEkrani w;
    w.show();
    emit w.lblYardim->linkActivated(QStringLiteral("#"));
    QCOMPARE(messages.kayitlar().size(), 1);
    QVERIFY(messages.sonMetin().startsWith(QStringLiteral("Uzak destek programı bulunamadı")));

    // With the program beside the executable it is started, without a shell.
    QTemporaryDir dir;
    const QString marker = dir.filePath(QStringLiteral("basladi"));
    // The script finds the marker path through this environment variable, which a started process
    // inherits.
    qputenv("UZAK_DESTEK_ISARET", marker.toLocal8Bit());
    QFile script(program);
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\ntouch \"$UZAK_DESTEK_ISARET\"\n");
    script.close();
    // Only the owner execute bit is set, enough for the program to be run directly.
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    messages.temizle();
    emit w.lblYardim->linkActivated(QStringLiteral("#"));
    // The program runs asynchronously, so the test waits for the marker file.
    QTRY_VERIFY(QFile::exists(marker));
    QVERIFY(messages.kayitlar().isEmpty());
    // Removed so later runs again start with no program present.
    QFile::remove(program);
    w.reject();
}

QTEST_MAIN(TstGirisEkrani)
#include "tst_giris_ekrani.moc"
