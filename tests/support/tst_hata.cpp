// The program-wide error handler: the log, the secrets kept out of it, errors from the window
// thread, a worker and a timer, the connection-loss path, the error window and its report.

#include "common/MesajKaydedici.h"
#include "common/db/DbError.h"
#include "config/GizliDegerler.h"
#include "config/MesajKapisi.h"
#include "shell/HataGunlugu.h"
#include "shell/HataIsleyici.h"
#include "shell/KorunanZamanlayici.h"
#include "support/HataRaporu.h"
#include "support/TfrmHata.h"

#include <QtTest>
#include <QtWidgets>

#include <stdexcept>

namespace {

QStringList satirlar(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

class SinamaHatasi : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace

class TstHata : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void gizliDegerlerSilinir_data();
    void gizliDegerlerSilinir();
    void gunlukSatirBicimiVeEkleme();
    void gunlukDondurulur();
    void gunlukYazilamazsaPencereYineGosterilir();

    void hataKaynaklari_data();
    void hataKaynaklari();
    void zamanlayiciHatasiIsleyiciyeUlasir();
    void baglantiKopmasiKendiYolunaGider();
    void pencereAcikkenGelenHataYalnizcaKaydedilir();
    void hataMesajiMetniKorurVeKaydeder_data();
    void hataMesajiMetniKorurVeKaydeder();
    void yutulanHataKaydedilir();

    void raporDegerleriKacirilir();
    void pencereAlanlari();
    void kaydetVazgecPencereyiAcikTutar();
    void kaydetDosyayaYazarVeKapatir();
    void cikisProgramiBitirir();

private:
    QTemporaryDir m_dir;
    std::unique_ptr<HataIsleyici> m_handler;
    MesajKaydedici *m_rec = nullptr;
    QString logPath() const { return m_dir.filePath(QStringLiteral("bayiliste.log")); }
};

void TstHata::init()
{
    QFile::remove(logPath());
    gizliDegerleriUnut();
    m_handler = std::make_unique<HataIsleyici>(std::make_unique<HataGunlugu>(logPath()));
    m_rec = new MesajKaydedici;
}

void TstHata::cleanup()
{
    delete m_rec;
    m_rec = nullptr;
    m_handler.reset();
    TfrmHata::dosyaSeciciKur({});
    TfrmHata::cikisKur({});
}

void TstHata::gizliDegerlerSilinir_data()
{
    QTest::addColumn<QString>("metin");
    QTest::addColumn<QString>("gizli");
    QTest::newRow("kayitli deger") << "giriş reddedildi: Gizli-Parola-77 yanlış" << "Gizli-Parola-77";
    QTest::newRow("password=") << "could not connect: password=abc123xyz host=db" << "abc123xyz";
    QTest::newRow("tirnakli password") << "password = 'a b c d' rest" << "a b c d";
    QTest::newRow("token:") << "oturum token: 9f8e7d6c5b4a" << "9f8e7d6c5b4a";
    QTest::newRow("libpq dsn") << "open failed (host=db.example port=5432 dbname=bayi user=bayi_k_1)" << "dbname=bayi";
    QTest::newRow("uri") << "postgresql://bayi:sirr@db.example:5432/bayi refused" << "sirr@db";
    QTest::newRow("sifre=") << "Şifre=Kırmızı42 kabul edilmedi" << "Kırmızı42";
}

void TstHata::gizliDegerlerSilinir()
{
    QFETCH(QString, metin);
    QFETCH(QString, gizli);
    gizliDegerEkle(QStringLiteral("Gizli-Parola-77"));
    const QString temiz = gizliDegerleriSil(metin);
    QVERIFY2(!temiz.contains(gizli), qPrintable(temiz));
    QVERIFY(temiz.contains(QStringLiteral("***")));
    // What is not a secret stays readable.
    QCOMPARE(gizliDegerleriSil(QStringLiteral("Arama yapılamadı: stok bulunamadı")),
             QStringLiteral("Arama yapılamadı: stok bulunamadı"));
}

void TstHata::gunlukSatirBicimiVeEkleme()
{
    HataGunlugu log(logPath());
    const QDateTime t(QDate(2026, 3, 4), QTime(10, 11, 12));
    QVERIFY(log.yaz(QStringLiteral("TfrmListeMain"), QStringLiteral("db::DbError"), QStringLiteral("ilk\nikinci"), t));
    QVERIFY(log.yaz(QStringLiteral("TfrmSepet"), QStringLiteral("std::runtime_error"), QStringLiteral("üçüncü"), t));
    const QStringList lines = satirlar(logPath());
    QCOMPARE(lines.size(), 2);
    const QString when = QLocale().toString(t, QLocale::ShortFormat);
    QCOMPARE(lines[0], when + QStringLiteral(" : TfrmListeMain :  : db::DbError : ilk | ikinci"));
    QCOMPARE(lines[1], when + QStringLiteral(" : TfrmSepet :  : std::runtime_error : üçüncü"));
    QCOMPARE(QFileInfo(logPath()).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), QFileDevice::Permissions());
}

void TstHata::gunlukDondurulur()
{
    HataGunlugu log(logPath(), 200, 2);
    for (int i = 0; i < 30; ++i)
        QVERIFY(log.yaz(QStringLiteral("P"), QStringLiteral("C"), QStringLiteral("satır %1 ").arg(i) + QString(20, QLatin1Char('x'))));
    QVERIFY(QFileInfo(logPath()).size() <= 200 + 80);
    QVERIFY(QFile::exists(logPath() + QStringLiteral(".1")));
    QVERIFY(QFile::exists(logPath() + QStringLiteral(".2")));
    QVERIFY(!QFile::exists(logPath() + QStringLiteral(".3")));
    QVERIFY(satirlar(logPath()).last().contains(QStringLiteral("satır 29 ")));
}

void TstHata::gunlukYazilamazsaPencereYineGosterilir()
{
    // A folder where the file should be: the log cannot be written, the error still shows.
    QDir().mkpath(m_dir.filePath(QStringLiteral("klasor.log")));
    HataIsleyici h(std::make_unique<HataGunlugu>(m_dir.filePath(QStringLiteral("klasor.log"))));
    h.bildir(hataBilgisi(QStringLiteral("X"), std::make_exception_ptr(SinamaHatasi("yazılamayan"))));
    QCOMPARE(m_rec->kayitlar().size(), 1);
    QVERIFY(m_rec->sonMetin().endsWith(QStringLiteral("yazılamayan")));
}

void TstHata::hataKaynaklari_data()
{
    QTest::addColumn<QString>("kaynak");
    QTest::newRow("pencere iş parçacığı") << "pencere";
    QTest::newRow("işçi iş parçacığı") << "isci";
    QTest::newRow("olay döngüsünde lambda") << "lambda";
}

void TstHata::hataKaynaklari()
{
    QFETCH(QString, kaynak);
    QSignalSpy handled(m_handler.get(), &HataIsleyici::islendi);
    const QString message = QStringLiteral("hata kaynağı ") + kaynak;
    if (kaynak == QLatin1String("pencere")) {
        hataYakala(QStringLiteral("TfrmSinama"), [&] { throw SinamaHatasi(message.toStdString()); });
    } else if (kaynak == QLatin1String("isci")) {
        QThread *worker = QThread::create([message] {
            hataYakala(QStringLiteral("BannerIscisi"), [&] {
                throw db::DbError(message, QStringLiteral("42P01"), false);
            });
        });
        worker->start();
        QVERIFY(worker->wait(5000));
        delete worker;
        // Logged at once in the worker; the window follows on the window thread.
        QCOMPARE(satirlar(logPath()).size(), 1);
        QCOMPARE(m_rec->kayitlar().size(), 0);
    } else {
        QTimer::singleShot(0, [message] {
            hataYakala(QStringLiteral("QTimer"), [&] { throw SinamaHatasi(message.toStdString()); });
        });
    }
    QTRY_COMPARE(handled.size(), 1);
    const HataBilgisi info = handled.first().first().value<HataBilgisi>();
    QVERIFY(info.mesaj.startsWith(message));
    QCOMPARE(m_rec->kayitlar().size(), 1);
    QCOMPARE(m_rec->sonTur(), int(mtUyari));
    QVERIFY(m_rec->sonMetin().startsWith(QStringLiteral("DİKKAT! Hata Algılandı!\nTespit Edilen hata türü : \n")));
    QVERIFY(m_rec->sonMetin().contains(message));
    const QStringList lines = satirlar(logPath());
    QCOMPARE(lines.size(), 1);
    QVERIFY(lines[0].contains(message));
    QVERIFY(lines[0].contains(kaynak == QLatin1String("isci") ? QStringLiteral("db::DbError : ")
                                                               : QStringLiteral("SinamaHatasi : ")));
}

void TstHata::zamanlayiciHatasiIsleyiciyeUlasir()
{
    KorunanZamanlayici::istisnaIsleyiciKur([](const QString &t, std::exception_ptr e) { hataBildir(t, e); });
    KorunanZamanlayici timer(QStringLiteral("tmrSinama"), 10, [] { throw SinamaHatasi("zamanlayıcıda hata"); });
    QSignalSpy handled(m_handler.get(), &HataIsleyici::islendi);
    timer.baslat();
    QTRY_VERIFY(handled.size() >= 1);
    timer.durdur();
    KorunanZamanlayici::istisnaIsleyiciKur({});
    const HataBilgisi info = handled.first().first().value<HataBilgisi>();
    QCOMPARE(info.gonderen, QStringLiteral("tmrSinama"));
    QVERIFY(m_rec->metinler().first().contains(QStringLiteral("zamanlayıcıda hata")));
    QVERIFY(satirlar(logPath()).first().contains(QStringLiteral("zamanlayıcıda hata")));
}

void TstHata::baglantiKopmasiKendiYolunaGider()
{
    int checks = 0;
    HataIsleyici::Kancalar hooks;
    hooks.baglantiKontrol = [&] { ++checks; return true; };
    hooks.pencereGoster = [](const HataBilgisi &) { QFAIL("no error window for a lost connection"); };
    m_handler->kancalariKur(hooks);
    hataYakala(QStringLiteral("AramaAlani"), [] {
        throw db::DbError(QStringLiteral("server closed the connection unexpectedly"), QStringLiteral("08006"), true);
    });
    QCOMPARE(checks, 1);
    QCOMPARE(m_rec->kayitlar().size(), 0);
    // Logged all the same, so support can see it.
    QVERIFY(satirlar(logPath()).first().contains(QStringLiteral("(bağlantı koptu)")));
    // A statement error (not connection loss) gets the window, not the connection check.
    hataYakala(QStringLiteral("AramaAlani"), [] {
        throw db::DbError(QStringLiteral("relation does not exist"), QStringLiteral("42P01"), false);
    });
    QCOMPARE(checks, 1);
    QCOMPARE(m_rec->kayitlar().size(), 1);
}

void TstHata::pencereAcikkenGelenHataYalnizcaKaydedilir()
{
    mesajDinleyiciKur(nullptr);  // the real window path, with a hook instead of a window
    int windows = 0;
    HataIsleyici::Kancalar hooks;
    hooks.pencereGoster = [&](const HataBilgisi &) {
        ++windows;
        // A timer fires while the window is open and fails too.
        hataYakala(QStringLiteral("tmrReklam"), [] { throw SinamaHatasi("ikinci"); });
    };
    m_handler->kancalariKur(hooks);
    hataYakala(QStringLiteral("X"), [] { throw SinamaHatasi("birinci"); });
    mesajDinleyiciKur(m_rec);
    QCOMPARE(windows, 1);
    QCOMPARE(satirlar(logPath()).size(), 2);
}

void TstHata::hataMesajiMetniKorurVeKaydeder_data()
{
    QTest::addColumn<bool>("koptu");
    QTest::addColumn<bool>("geriGeldi");
    QTest::addColumn<bool>("metinGosterilir");
    QTest::newRow("ifade hatası") << false << true << true;
    QTest::newRow("bağlantı geri geldi") << true << true << true;
    QTest::newRow("bağlantı gelmedi") << true << false << false;
}

void TstHata::hataMesajiMetniKorurVeKaydeder()
{
    QFETCH(bool, koptu);
    QFETCH(bool, geriGeldi);
    QFETCH(bool, metinGosterilir);
    int checks = 0;
    HataIsleyici::Kancalar hooks;
    hooks.baglantiKontrol = [&] { ++checks; return geriGeldi; };
    m_handler->kancalariKur(hooks);
    const db::DbError e(QStringLiteral("ERROR:  canceling statement due to statement timeout (57014)"),
                        koptu ? QStringLiteral("08006") : QStringLiteral("57014"), koptu);
    const QString text = QStringLiteral("Arama yapılamadı: ") + e.mesaj();
    HataMesaji(text, mtUyari, e);
    QCOMPARE(checks, koptu ? 1 : 0);
    QCOMPARE(m_rec->kayitlar().size(), metinGosterilir ? 1 : 0);
    if (metinGosterilir) {
        QCOMPARE(m_rec->sonMetin(), text);
        QCOMPARE(m_rec->sonTur(), int(mtUyari));
    }
    const QStringList lines = satirlar(logPath());
    QCOMPARE(lines.size(), 1);
    QVERIFY(lines[0].contains(QStringLiteral("Arama yapılamadı: ")));
    QVERIFY(lines[0].contains(koptu ? QStringLiteral("[08006]") : QStringLiteral("[57014]")));
}

void TstHata::yutulanHataKaydedilir()
{
    hataKaydet(QStringLiteral("AramaIpuclari"), QStringLiteral("relation \"erp.stok_ek\" does not exist"));
    QCOMPARE(m_rec->kayitlar().size(), 0);
    const QStringList lines = satirlar(logPath());
    QCOMPARE(lines.size(), 1);
    QVERIFY(lines[0].contains(QStringLiteral(" : AramaIpuclari :  : Yutulan hata : relation \"erp.stok_ek\" does not exist")));
}

void TstHata::raporDegerleriKacirilir()
{
    HataRaporBilgisi r;
    r.firma = QStringLiteral("Lumbo");
    r.urun = urunAdi();
    r.musteriKodu = QStringLiteral("C1");
    r.musteriAdi = QStringLiteral("A&B <Oto>");
    r.surum = QStringLiteral("1.2.3");
    r.baslik = QStringLiteral("Bayi");
    r.sinif = QStringLiteral("db::DbError");
    r.gonderen = QStringLiteral("AramaAlani");
    r.aciklama = HataIsleyici::pencereMetni(QStringLiteral("<script>alert(1)</script>"));
    r.zaman = QDateTime(QDate(2026, 1, 2), QTime(3, 4));
    const QStringList lines = hataRaporu(r);
    const QString html = lines.join(QLatin1Char('\n'));
    QCOMPARE(lines.first(), QStringLiteral("<html>"));
    QCOMPARE(lines.last(), QStringLiteral("</html>"));
    QVERIFY(lines.contains(QStringLiteral("<Title>Hata Bildirim Raporu</Title>")));
    QVERIFY(lines.contains(QStringLiteral("<TD Style=\"Color: Navy;\"><b>C1 - A&amp;B &lt;Oto&gt;<b>")));
    QVERIFY(lines.contains(QStringLiteral("<TD Style=\"Color: Navy;\"><b>Lumbo Bayi Sipariş<b>")));
    QVERIFY(lines.contains(QStringLiteral("<TD><b>Sınf Adı<TD>")));
    QVERIFY(!html.contains(QStringLiteral("<script>")));
    QVERIFY(html.contains(QStringLiteral("&lt;script&gt;")));
    // The date cell holds the time of the error.
    QVERIFY(lines.contains(QStringLiteral("<TD Style=\"Color: Navy;\"><B>") + QLocale().toString(r.zaman, QLocale::ShortFormat)));
}

void TstHata::pencereAlanlari()
{
    HataRaporBilgisi r;
    r.gonderen = QStringLiteral("AramaAlani");
    r.sinif = QStringLiteral("db::DbError");
    r.baslik = QStringLiteral("Bayi Sipariş");
    r.surum = QStringLiteral("1.0.0.7");
    r.aciklama = HataIsleyici::pencereMetni(QStringLiteral("bir hata"));
    TfrmHata w(r, PostaAyarlari{});
    w.show();
    QCOMPARE(w.windowTitle(), QStringLiteral("Hata"));
    QVERIFY(w.windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(w.lblGonderen->text(), r.gonderen);
    QCOMPARE(w.lblSinif->text(), r.sinif);
    QCOMPARE(w.lblBaslik->text(), r.baslik);
    QCOMPARE(w.lblVersiyon->text(), r.surum);
    QVERIFY(!w.lblZaman->text().isEmpty());
    QCOMPARE(w.mmHata->toPlainText(), r.aciklama);
    QVERIFY(w.mmHata->isReadOnly());
    // Without mail settings there is nothing to send with.
    QVERIFY(!w.btnGonder->isEnabled());
}

void TstHata::kaydetVazgecPencereyiAcikTutar()
{
    TfrmHata::dosyaSeciciKur([](QWidget *) { return QString(); });
    TfrmHata w(HataRaporBilgisi{}, PostaAyarlari{});
    w.show();
    w.btnKaydet->click();
    QVERIFY(w.isVisible());
}

void TstHata::kaydetDosyayaYazarVeKapatir()
{
    const QString path = m_dir.filePath(QStringLiteral("rapor"));
    TfrmHata::dosyaSeciciKur([path](QWidget *) { return path; });
    HataRaporBilgisi r;
    r.musteriAdi = QStringLiteral("ŞİMŞEK OTO");
    TfrmHata w(r, PostaAyarlari{});
    w.show();
    w.btnKaydet->click();
    QVERIFY(!w.isVisible());
    QFile f(path + QStringLiteral(".html"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray data = f.readAll();
    QVERIFY(data.startsWith("<html>"));
    QVERIFY(data.contains(HataPostasi::iso88599(QStringLiteral("ŞİMŞEK OTO"))));
}

void TstHata::cikisProgramiBitirir()
{
    int exits = 0;
    TfrmHata::cikisKur([&] { ++exits; });
    TfrmHata w(HataRaporBilgisi{}, PostaAyarlari{});
    w.show();
    w.btnCikis->click();
    QVERIFY(!w.isVisible());
    QCOMPARE(exits, 1);
}

QTEST_MAIN(TstHata)
#include "tst_hata.moc"
