// The main window's shell: role rules, settings load, presentation profile, timers, closing.
#include "app/CalismaAlanlari.h"
#include "catalog/UrunPencereleri.h"
#include "orders/SiparisAlani.h"
#include "orders/SiparisBakiyeleriSayfasi.h"
#include "common/MesajKaydedici.h"
#include "common/TestVeritabani.h"
#include "common/db/SqlSorgu.h"
#include "config/SurecBayraklari.h"
#include "config/TProperties.h"
#include "shell/AnaPencereDeposu.h"
#include "shell/AnaPencereIslemleri.h"
#include "shell/CalismaAlani.h"
#include "common/grid/GridModeli.h"
#include "common/grid/SatirModeli.h"
#include "common/grid/VeriGrid.h"
#include "shell/KorunanZamanlayici.h"
#include "shell/PencereHedefi.h"
#include "shell/RolKurallari.h"
#include "shell/SirketAyarlari.h"
#include "shell/SunumProfili.h"
#include "shell/TfrmListeMain.h"

#include <QAction>
#include <QLabel>
#include <QRegularExpression>
#include <QLineEdit>
#include <QSqlField>
#include <QToolBar>
#include <QToolButton>
#include <QPushButton>
#include <QtTest>

namespace {

// Records what a profile asks for; knows a fixed set of names.
class KayitHedefi : public ProfilHedefi {
public:
    // Tests the main window's shell piece by piece. rolKurallari turns a RolGirdisi into switches
    // for columns, buttons and timers, SirketAyarlari::kayittanYukle copies one settings record
    // into TProperties, and SunumProfili applies per-company JSON blocks to a ProfilHedefi.
    // KorunanZamanlayici guards timer work, and kapanisDenetimi decides the close. KayitHedefi and
    // ayarKaydi stand in for the profile target and the settings row, and only programAcikMi opens
    // a test database. The later tests build a full TfrmListeMain with calismaAlanlariniKur and
    // check the built-in profiles, layout, colours, wiring and shutdown on it.
    QStringList cagrilar;
    // Only these four names count as found; a call on any other name is still recorded but
    // reported as missing.
    QStringList bilinen = {QStringLiteral("grdAramaViewBakiye"), QStringLiteral("btnGorunum"),
                           QStringLiteral("ackIskonto"), QStringLiteral("StyleSecim")};
    // Records the call text and returns whether the name is known; that return value is what lets
    // uygula collect the targets nothing answered.
    bool kayit(const QString &s, const QString &ad)
    {
        cagrilar << s;
        return bilinen.contains(ad);
    }
    // Each override records its kind word, the name and the value, so tests compare the exact
    // order of calls; bools print as 0 or 1.
    bool kolonBaslik(const QString &k, const QString &v) override { return kayit("baslik " + k + "=" + v, k); }
    bool kolonGorunur(const QString &k, bool v) override { return kayit("gorunur " + k + "=" + QString::number(v), k); }
    bool kolonGenislik(const QString &k, int v) override { return kayit("genislik " + k + "=" + QString::number(v), k); }
    bool kolonSira(const QString &k, int v) override { return kayit("sira " + k + "=" + QString::number(v), k); }
    bool kolonYanina(const QString &k, const QString &v) override { return kayit("yanina " + k + "=" + v, k); }
    bool kolonBagla(const QString &k, const QString &v) override { return kayit("bagla " + k + "=" + v, k); }
    bool kolonBicim(const QString &k, const QString &v) override { return kayit("bicim " + k + "=" + v, k); }
    // Point size and bold flag are printed run together, so size 10 with bold reads 101.
    bool stilYazi(const QString &s, int p, bool b) override { return kayit("stil " + s + "=" + QString::number(p) + QString::number(b), s); }
    bool nesneBaslik(const QString &n, const QString &v) override { return kayit("nbaslik " + n + "=" + v, n); }
    bool nesneGorunur(const QString &n, bool v) override { return kayit("ngorunur " + n + "=" + QString::number(v), n); }
    bool nesneEtkin(const QString &n, bool v) override { return kayit("netkin " + n + "=" + QString::number(v), n); }
    bool nesneGenislik(const QString &n, int v) override { return kayit("ngenislik " + n + "=" + QString::number(v), n); }
};

// Builds a record with every column SirketAyarlari expects, in kolonlar() order, each field typed
// as a string. Columns missing from degerler get an empty string, and the column named by eksik is
// left out entirely, as if the schema lacked it.
QSqlRecord ayarKaydi(const QHash<QString, QVariant> &degerler, const QString &eksik = {})
{
    QSqlRecord r;
    for (const QString &k : SirketAyarlari::kolonlar()) {
        if (k == eksik)
            continue;
        QSqlField f(k, QMetaType(QMetaType::QString));
        // Each value keeps its own QVariant type, so an int, or a null int, still reaches the
        // loader inside a string-typed field.
        f.setValue(degerler.contains(k) ? degerler.value(k) : QVariant(QString()));
        r.append(f);
    }
    return r;
}

} // namespace

class TstAnaPencere : public QObject {
    Q_OBJECT

private slots:
    // user kind × settings × rights → visible, enabled, timers
    void rolTablosu_data()
    {
        // Columns: the user kind (0 customer, 1 representative, 2 staff, as the row names show),
        // the order and POS notification settings, the multi-account and group flags, the
        // no-quantities right, and the list of switches expected on.
        QTest::addColumn<int>("tip");
        QTest::addColumn<bool>("sipMsg");
        QTest::addColumn<bool>("posMsg");
        QTest::addColumn<bool>("coklu");
        QTest::addColumn<bool>("grup");
        QTest::addColumn<bool>("miktarGosterme");
        QTest::addColumn<QStringList>("acik");
        QTest::newRow("customer") << 0 << true << true << false << false << false
                                  << QStringList{"bakiye", "siparis"};
        // A customer gets account selection only when both multi-account and more than one in the
        // group are set.
        QTest::newRow("customer multi-account") << 0 << false << false << true << true << false
                                                << QStringList{"bakiye", "cariSecim", "siparis"};
        QTest::newRow("customer single account") << 0 << false << false << true << false << false
                                                 << QStringList{"bakiye", "siparis"};
        // Hiding quantities turns the balance columns off for a customer, but ordering stays on.
        QTest::newRow("customer no quantities") << 0 << false << false << false << false << true
                                                << QStringList{"siparis"};
        // The notification settings start no timer for a representative; only staff with them on
        // get pos and siparisOnay.
        QTest::newRow("representative") << 1 << true << true << false << false << false
                                        << QStringList{"bakiye", "cariSecim", "plasiyer", "siparis"};
        QTest::newRow("staff quiet") << 2 << false << false << false << false << false
                                     << QStringList{"bakiye", "cariSecim", "destek", "plasiyer", "siparis"};
        QTest::newRow("staff notified") << 2 << true << true << false << false << false
                                        << QStringList{"bakiye", "cariSecim", "destek", "plasiyer", "pos", "siparis", "siparisOnay"};
    }
    void rolTablosu()
    {
        QFETCH(int, tip);
        QFETCH(bool, sipMsg);
        QFETCH(bool, posMsg);
        QFETCH(bool, coklu);
        QFETCH(bool, grup);
        QFETCH(bool, miktarGosterme);
        QFETCH(QStringList, acik);
        RolGirdisi g;
        g.kullaniciTipi = tip;
        g.plasiyermi = tip != 0;
        g.siparisMessage = sipMsg;
        g.posMessage = posMsg;
        g.cokluCari = coklu;
        g.grupBirdenFazla = grup;
        // Rights are marked as loaded only for a customer, so miktarGosterme is supplied only in
        // the customer rows.
        g.yetkilerYuklendi = tip == 0;
        g.yetkiler.miktarGosterme = miktarGosterme;
        const RolSonucu r = rolKurallari(g);
        // The switches are collected in a fixed order, so each acik list must be written in that
        // same order.
        QStringList on;
        if (r.bakiyeKolonlari) on << "bakiye";
        if (r.cariSecim) on << "cariSecim";
        if (r.satisDestekButonu) on << "destek";
        if (r.plasiyerButonu) on << "plasiyer";
        if (r.timerPos) on << "pos";
        if (r.siparisGecebilme) on << "siparis";
        if (r.tmrSiparisOnay) on << "siparisOnay";
        QCOMPARE(on, acik);
        // Excel search into the basket is for staff only, and moving an order to another account
        // is for anyone but a customer.
        QCOMPARE(r.excelAramaSepet, tip == 2);
        QCOMPARE(r.farkliCariyeAktar, tip != 0);
    }

    void ayarYukleme()
    {
        TProperties p(QStringLiteral("tst_ana_pencere.ini"));
        const AyarEtkileri e = SirketAyarlari::kayittanYukle(
            ayarKaydi({{"BANNER_TEKRAR", 20}, {"USTBANNER", "e"}, {"ALTBANNER", "E"}, {"RENK1", 255},
                       {"RENK2", QVariant(QMetaType(QMetaType::Int))}, {"COKLUCARI", "E"}, {"PRG_BASLIK", "Firma"},
                       {"SIPARIS_LIMITTUTAR", "1500.25"}, {"MUADILGELSIN", "H"}, {"ISKAMPANYA", "true"}}),
            p);
        // BANNER_TEKRAR was 20, yet all three repeat counts come out as 100.
        QCOMPARE(p.BannerLeftTekrar, 100);
        QCOMPARE(p.BannerRightTekrar, 100);
        QCOMPARE(p.FootherTekrar, 100);
        QVERIFY(!e.ustBanner);      // "e" is not "E"
        QVERIFY(e.altBanner);
        // ALTBANNER also sets FooterIsActive in the properties.
        QVERIFY(p.FooterIsActive);
        // RENK1 of 255 gives pure red, so the number is read with red in its lowest byte; a null
        // int RENK2 gives no colour at all rather than black.
        QCOMPARE(e.renk1.value(), QColor(255, 0, 0));
        QVERIFY(!e.renk2.has_value());
        QVERIFY(p.CokluCari);
        QCOMPARE(p.Company, QStringLiteral("Firma"));
        // The text 1500.25, written with a point, parses to that exact double.
        QCOMPARE(p.SiparisLimitTutar, 1500.25);
        // H reads as false.
        QVERIFY(!p.MuadilGelsin);
        // ISKAMPANYA also accepts the text true.
        QVERIFY(e.kampanyaButonu);
    }

    // A record missing one expected column throws AyarYuklemeHatasi naming that column, and
    // nothing is copied before the throw: Company keeps its earlier value although PRG_BASLIK was
    // given.
    void eksikKolonHicbirSeyYuklemez()
    {
        TProperties p(QStringLiteral("tst_ana_pencere.ini"));
        p.Company = QStringLiteral("önceki");
        try {
            SirketAyarlari::kayittanYukle(ayarKaydi({{"PRG_BASLIK", "yeni"}}, QStringLiteral("USTBANNER")), p);
            QFAIL("no error for a missing column");
        } catch (const AyarYuklemeHatasi &e) {
            QVERIFY(e.mesaj().contains(QStringLiteral("USTBANNER")));
        }
        QCOMPARE(p.Company, QStringLiteral("önceki"));
    }

    // One block of five entries applied under different conditions. For a customer (kind 0, not a
    // representative, spare flag off) the personel entry is skipped while the musteri and !byedek
    // entries apply; for staff with the spare flag on, only the personel entry and the
    // unconditional ones apply.
    void profilMekanizmasi()
    {
        const SunumProfili p = SunumProfili::jsondan(R"({"Firma": [
            {"tur": "baslik", "hedef": "kolon:grdAramaViewBakiye", "deger": "MERKEZ"},
            {"tur": "gorunur", "hedef": "nesne:btnGorunum", "deger": true, "kosul": "personel"},
            {"tur": "etkin", "hedef": "nesne:ackIskonto", "deger": false, "kosul": "musteri"},
            {"tur": "stil", "hedef": "stil:StyleSecim", "deger": {"punto": 10, "kalin": true}, "kosul": "!byedek"},
            {"tur": "genislik", "hedef": "nesne:yokBoyle", "deger": 400}]})");
        KayitHedefi musteri;
        const QStringList bulunamayan = p.uygula(QStringLiteral("Firma"), musteri, ProfilKosulu{0, false, false});
        // kolon targets call the column methods and nesne targets the object methods; false prints
        // as 0, and size 10 with bold prints as 101.
        QCOMPARE(musteri.cagrilar, (QStringList{"baslik grdAramaViewBakiye=MERKEZ", "netkin ackIskonto=0",
                                                "stil StyleSecim=101", "ngenislik yokBoyle=400"}));
        // Only the target KayitHedefi does not know comes back, given as the kind and the full
        // target text.
        QCOMPARE(bulunamayan, QStringList{"genislik nesne:yokBoyle"});
        KayitHedefi personel;
        p.uygula(QStringLiteral("Firma"), personel, ProfilKosulu{2, true, true});
        QCOMPARE(personel.cagrilar, (QStringList{"baslik grdAramaViewBakiye=MERKEZ", "ngorunur btnGorunum=1",
                                                 "ngenislik yokBoyle=400"}));
        // Keys are compared exactly; a key without a block changes nothing.
        KayitHedefi baska;
        p.uygula(QStringLiteral("firma"), baska, ProfilKosulu{});
        QVERIFY(baska.cagrilar.isEmpty());
    }

    // Each row breaks one rule of the parser: the JSON syntax, an unknown kind, a target without a
    // known prefix, an unknown condition word, and bagla on a target that is not a column.
    void profilHatalari_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("not json") << QByteArray("{");
        QTest::newRow("kind") << QByteArray(R"({"A": [{"tur": "sil", "hedef": "kolon:x"}]})");
        QTest::newRow("target") << QByteArray(R"({"A": [{"tur": "baslik", "hedef": "x"}]})");
        QTest::newRow("condition") << QByteArray(R"({"A": [{"tur": "baslik", "hedef": "kolon:x", "kosul": "admin"}]})");
        QTest::newRow("bind on object") << QByteArray(R"({"A": [{"tur": "bagla", "hedef": "nesne:x", "deger": "Y"}]})");
    }
    void profilHatalari()
    {
        QFETCH(QByteArray, json);
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, SunumProfili::jsondan(json));
    }

    // The three built-in keys exist, and in the Lumbo block every bagla entry aims at a column,
    // the same rule jsondan enforces for parsed input.
    void yerlesikProfiller()
    {
        const SunumProfili &p = SunumProfili::yerlesik();
        QVERIFY(p.varMi(QStringLiteral("Lumbo")));
        QVERIFY(p.varMi(QStringLiteral("Anadolu")));
        QVERIFY(p.varMi(QStringLiteral("Kuzey")));
        for (const ProfilAyari &a : p.blok(QStringLiteral("Lumbo")))
            QVERIFY2(a.tur != QLatin1String("bagla") || a.hedef.startsWith(QLatin1String("kolon:")), qPrintable(a.hedef));
    }

    // Every column and control a built-in profile addresses exists in the main window with all
    // its work areas, for every kind of user: a name nothing answers to changes nothing,
    // silently.
    void yerlesikProfilHedefleri_data()
    {
        // Rows cover every built-in key, for user kinds 0 to 2, each with the spare flag off and
        // on: six rows per key.
        QTest::addColumn<QString>("anahtar");
        QTest::addColumn<int>("tip");
        QTest::addColumn<bool>("yedek");
        const QStringList anahtarlar = SunumProfili::yerlesik().anahtarlar();
        // Guards against an empty key list, which would leave the test with no rows and let it
        // pass unseen.
        QVERIFY(anahtarlar.contains(QStringLiteral("Lumbo")));
        for (const QString &a : anahtarlar)
            for (int tip = 0; tip < 3; ++tip)
                for (bool yedek : {false, true})
                    QTest::addRow("%s, user kind %d%s", qPrintable(a), tip, yedek ? ", spare flag" : "")
                        << a << tip << yedek;
    }
    // Applies the profile to a real window through PencereHedefi; the list of targets nothing
    // answered must be empty, and the failure message names them.
    void yerlesikProfilHedefleri()
    {
        QFETCH(QString, anahtar);
        QFETCH(int, tip);
        QFETCH(bool, yedek);
        TfrmListeMain w;
        calismaAlanlariniKur(w);
        PencereHedefi hedef(&w);
        const QStringList bulunamayan = SunumProfili::yerlesik().uygula(anahtar, hedef, ProfilKosulu{tip, tip > 0, yedek});
        QVERIFY2(bulunamayan.isEmpty(), qPrintable(bulunamayan.join(QStringLiteral(", "))));
    }

    // Under the Lumbo profile a price in currency reads as the amount, its currency beside
    // it: a dollar price carries no euro sign, nor any other.
    void lumboDovizFiyati()
    {
        TfrmListeMain w;
        calismaAlanlariniKur(w);
        PencereHedefi hedef(&w);
        // Lumbo must find all of its targets on this window before its column settings are looked
        // at.
        QVERIFY(SunumProfili::yerlesik().uygula(QStringLiteral("Lumbo"), hedef, ProfilKosulu{0, false, false}).isEmpty());
        auto *arama = w.findChild<grid::VeriGrid *>(QStringLiteral("grdAramaView"));
        QVERIFY(arama);
        grid::SatirModeli *satirlar = arama->satirlar();
        // Model fields are named after data columns, while the grid columns checked below are
        // looked up by their own names.
        satirlar->alanlariKur({{QStringLiteral("stok_kodu"), grid::AlanTuru::Metin},
                               {QStringLiteral("DOV_FIAT"), grid::AlanTuru::Ondalik},
                               {QStringLiteral("DOVIZ_ACIKLAMA"), grid::AlanTuru::Metin}});
        satirlar->satirEkle({QStringLiteral("S1"), QStringLiteral("1234.50"), QStringLiteral("USD")});
        satirlar->satirEkle({QStringLiteral("S2"), QStringLiteral("-12.00"), QStringLiteral("EUR")});
        const grid::GridModeli *m = arama->model();
        const int fiyat = m->kolonIndeksi(QStringLiteral("grdAramaViewDovFiat"));
        const int tur = m->kolonIndeksi(QStringLiteral("grdAramaViewDovizTipi"));
        QVERIFY(fiyat >= 0 && tur >= 0);
        // A decimal comma with a dot for thousands: 1234.50 shows as 1.234,50 and -12.00 as
        // -12,00, and the currency code sits alone in its own column.
        QCOMPARE(m->gorunenMetin(0, fiyat), QStringLiteral("1.234,50"));
        QCOMPARE(m->gorunenMetin(0, tur), QStringLiteral("USD"));
        QCOMPARE(m->gorunenMetin(1, fiyat), QStringLiteral("-12,00"));
        QCOMPARE(m->gorunenMetin(1, tur), QStringLiteral("EUR"));
    }

    // KorunanZamanlayici runs its work every 10 ms, passes an exception to the error handler and
    // keeps running, skips its work while the busy check returns true, and stops for good on
    // durdur.
    void zamanlayiciKendiniDurdurur()
    {
        bool mesgul = false;
        // The busy check and the error handler are static hooks, so both are reset at the end of
        // the test.
        KorunanZamanlayici::mesgulKontroluKur([&] { return mesgul; });
        int calisma = 0;
        bool calisirkenAktifti = true;
        KorunanZamanlayici *t = nullptr;
        KorunanZamanlayici z(QStringLiteral("tmrDeneme"), 10, [&] {
            ++calisma;
            calisirkenAktifti = t->aktif() && !QTest::currentTestFailed();
            throw std::runtime_error("iş başarısız");
        });
        // t is set after construction because the lambda captures it by reference.
        t = &z;
        QStringList hatalar;
        KorunanZamanlayici::hataIsleyiciKur([&](const QString &ad, const QString &e) { hatalar << ad + ": " + e; });
        z.baslat();
        QTRY_VERIFY(calisma >= 2);  // restarted after the failure
        // The handler receives the timer's name and the exception text.
        QVERIFY(hatalar.first().startsWith(QStringLiteral("tmrDeneme: iş başarısız")));
        mesgul = true;
        const int once = calisma;
        // 60 ms covers several 10 ms intervals while the busy check returns true.
        QTest::qWait(60);
        QCOMPARE(calisma, once);    // no work while a modal window is up
        mesgul = false;
        QTRY_VERIFY(calisma > once);
        z.durdur();
        const int son = calisma;
        // After durdur, 50 ms pass with no further run.
        QTest::qWait(50);
        QCOMPARE(calisma, son);
        QVERIFY(!z.aktif());
        // Empty functions unset both static hooks.
        KorunanZamanlayici::hataIsleyiciKur({});
        KorunanZamanlayici::mesgulKontroluKur({});
    }

    // The close check: questions, answers, logout.
    void kapanis_data()
    {
        // Columns: logged in, the ask-about-basket setting, whether the basket has items, the
        // answer the recorder gives to every question, and whether logout throws; then the
        // expected result, the messages shown, whether logout ran and whether the basket was
        // opened.
        QTest::addColumn<bool>("giris");
        QTest::addColumn<bool>("sepetSorgu");
        QTest::addColumn<bool>("sepetDolu");
        QTest::addColumn<bool>("cevap");
        QTest::addColumn<bool>("cikisHata");
        QTest::addColumn<bool>("kapanir");
        QTest::addColumn<QStringList>("sorular");
        QTest::addColumn<bool>("cikisYapildi");
        QTest::addColumn<bool>("sepetAcildi");
        const QString sepet = QStringLiteral("Sepetinizde ürün bulunmaktadır. Göndermeden çıkmak istiyormusunuz.");
        const QString cikis = QStringLiteral("Programdan çıkılacak eminmisiniz?.");
        // When not logged in, the window closes at once with no question and no logout.
        QTest::newRow("not logged in") << false << true << true << true << false << true << QStringList{} << false << false;
        // With the setting on and items in the basket, the basket question replaces the exit
        // question: yes logs out and closes, no keeps the window and opens the basket.
        QTest::newRow("basket yes") << true << true << true << true << false << true << QStringList{sepet} << true << false;
        QTest::newRow("basket no") << true << true << true << false << false << false << QStringList{sepet} << false << true;
        QTest::newRow("basket empty") << true << true << false << true << false << true << QStringList{cikis} << true << false;
        // With the setting off, the plain exit question is asked even when the basket is full.
        QTest::newRow("setting off") << true << false << true << true << false << true << QStringList{cikis} << true << false;
        QTest::newRow("exit no") << true << false << false << false << false << false << QStringList{cikis} << false << false;
        // A throwing logout is reported through hataBildir as a second message, yet the window
        // still closes.
        QTest::newRow("logout fails") << true << false << false << true << true << true << QStringList{cikis, "Hata : bağlantı yok"} << true << false;
    }
    void kapanis()
    {
        QFETCH(bool, giris);
        QFETCH(bool, sepetSorgu);
        QFETCH(bool, sepetDolu);
        QFETCH(bool, cevap);
        QFETCH(bool, cikisHata);
        QFETCH(bool, kapanir);
        QFETCH(QStringList, sorular);
        QFETCH(bool, cikisYapildi);
        QFETCH(bool, sepetAcildi);
        MesajKaydedici kayit;
        // Every question asked is answered with cevap and recorded in order.
        kayit.varsayilanCevap(cevap);
        bool cikti = false, acildi = false;
        KapanisBaglami k;
        k.girisOnay = giris;
        k.isSepetSorgu = sepetSorgu;
        k.sepetteUrunVar = [&] { return sepetDolu; };
        k.sepetiAc = [&] { acildi = true; };
        k.cikisYap = [&] {
            cikti = true;
            if (cikisHata)
                throw std::runtime_error("bağlantı yok");
        };
        // Errors go through MesajGoster, so the recorder sees them the same way it sees the
        // questions.
        k.hataBildir = [](const QString &e) { MesajGoster(QStringLiteral("Hata : ") + e, mtUyari); };
        QCOMPARE(kapanisDenetimi(k), kapanir);
        QCOMPARE(kayit.metinler(), sorular);
        QCOMPARE(cikti, cikisYapildi);
        QCOMPARE(acildi, sepetAcildi);
    }

    void kucukIslemler()
    {
        // The seconds are dropped: 1:59:59 gives 60 + 59 = 119, and 23:59:59 gives 1439.
        QCOMPARE(TimeToMinute(QTime(1, 59, 59)), 119);
        QCOMPARE(TimeToMinute(QTime(0, 0)), 0);
        QCOMPARE(TimeToMinute(QTime(23, 59, 59)), 1439);
        // The code is cut from the first upper-case _K onward: A_K1_K2 gives A, while the
        // lower-case abc_k1 stays as it is.
        QCOMPARE(ReelCode(QStringLiteral("ABC_K2")), QStringLiteral("ABC"));
        QCOMPARE(ReelCode(QStringLiteral("A_K1_K2")), QStringLiteral("A"));
        QCOMPARE(ReelCode(QStringLiteral("ABC")), QStringLiteral("ABC"));
        QCOMPARE(ReelCode(QStringLiteral("abc_k1")), QStringLiteral("abc_k1"));
        // 0 with the flag off gives -, and 37.965 with the flag on gives 37,9650, with four
        // decimals and a comma.
        QCOMPARE(dovizMetni(0, false), QStringLiteral("-"));
        QCOMPARE(dovizMetni(37.965, true), QStringLiteral("37,9650"));
        // For the day given here, the order range starts on the first day of the previous year and
        // ends on the last day of the same year, and yilBas is the first day of that year.
        const VarsayilanTarihler t = varsayilanTarihler(QDate(2024, 1, 1));
        QCOMPARE(t.siparisBas, QDate(2023, 1, 1));
        QCOMPARE(t.siparisBit, QDate(2024, 12, 31));
        QCOMPARE(t.yilBas, QDate(2024, 1, 1));
    }

    // The chat with the representative: his mobile number as the box shows it, blanks
    // removed, the country prefix before the leading 0; nothing for a number that is none.
    void temsilciSohbeti_data()
    {
        QTest::addColumn<QString>("cep");
        QTest::addColumn<QString>("adres");
        // The number written with blanks turns into the phone parameter 905321234567.
        QTest::newRow("written with blanks") << "0532 123 45 67" << "https://api.whatsapp.com/send?phone=905321234567";
        QTest::newRow("tabs and a trailing blank") << "0532\t1234567 " << "https://api.whatsapp.com/send?phone=905321234567";
        QTest::newRow("empty") << "" << "";
        // A plus sign, an ampersand or any other such character yields no valid address.
        QTest::newRow("with a plus") << "+90 532 123 45 67" << "";
        QTest::newRow("a query smuggled in") << "0532&text=x" << "";
    }
    void temsilciSohbeti()
    {
        QFETCH(QString, cep);
        QFETCH(QString, adres);
        const QUrl u = temsilciSohbetAdresi(cep);
        // An invalid URL is compared as an empty string, so the rows that expect nothing require
        // the URL to be invalid.
        QCOMPARE(u.isValid() ? u.toString() : QString(), adres);
    }

    // The program open check and the group check against the database.
    void programAcikMi()
    {
        TestVeritabani tdb(QStringLiteral("anapencere"));
        tdb.fixtureYukle(QStringLiteral("kimlik.sql"));
        // Marks the program as passive for customers and gives the message that goes with it.
        tdb.sqlCalistir(QStringLiteral("update sirket.tb_ayarlar set programmusteri_ispassive = true, "
                                       "programpassive_message = 'Bakım çalışması'"));
        QSqlDatabase c = tdb.istemci(QStringLiteral("ap_musteri"));
        tdb.oturumAc(c, 0, QStringLiteral("A001"), QStringLiteral("A001"), QString());
        // Only kind 0 sees the program closed, with that message; kinds 1 and 2 do not.
        ProgramAcikDurumu d = ProgramAktifMi(c, 0);
        QVERIFY(d.kapali);
        QCOMPARE(d.mesaj, QStringLiteral("Bakım çalışması"));
        QVERIFY(!ProgramAktifMi(c, 1).kapali);
        QVERIFY(!ProgramAktifMi(c, 2).kapali);
        // GRPA counts as more than one in the loaded fixture, while an empty group code never
        // does.
        QVERIFY(grupBirdenFazla(c, QStringLiteral("GRPA")));
        QVERIFY(!grupBirdenFazla(c, QString()));
        bool var = true;
        // Currency 99 yields 0.0 and sets the found flag to false.
        QCOMPARE(dovizDegeri(c, 99, &var), 0.0);
        QVERIFY(!var);
        // The named client connection is closed so it does not stay open after this test.
        db::baglantiKapat(QStringLiteral("ap_musteri"));
    }

    // The main window with every work area fits a 1280×800 screen; the legend above the
    // results goes on in a second line rather than widening the window, each entry whole.
    void ekranaSigar()
    {
        TfrmListeMain w;
        calismaAlanlariniKur(w);
        // The settings path does not exist, so no saved file feeds the colours.
        TProperties p(QStringLiteral("/olmayan/Ayarlar.ini"));
        w.renkleriUygula(p);
        w.resize(1280, 800);
        w.show();
        // Pending layout requests are flushed so the sizes read below are final.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const QSize enAz = w.minimumSizeHint();
        QVERIFY2(enAz.width() <= 1280 && enAz.height() <= 800,
                 qPrintable(QStringLiteral("%1×%2").arg(enAz.width()).arg(enAz.height())));
        QCOMPARE(w.size(), QSize(1280, 800));
        auto *lejant = w.findChild<QWidget *>(QStringLiteral("pnlLejant"));
        QVERIFY(lejant && lejant->isVisibleTo(&w));
        const QList<QLabel *> yazilar = lejant->findChildren<QLabel *>(QRegularExpression(QStringLiteral("^lbl")));
        // At least ten labels whose names start with lbl.
        QVERIFY(yazilar.size() >= 10);
        for (QLabel *yazi : yazilar) {
            if (!yazi->isVisibleTo(&w))
                continue;
            // Each visible label is at least as wide as its size hint and lies wholly inside the
            // legend, so going on to a second line never cuts an entry.
            QVERIFY2(yazi->width() >= yazi->sizeHint().width(), qPrintable(yazi->objectName()));
            const QRect yer(yazi->mapTo(lejant, QPoint(0, 0)), yazi->size());
            QVERIFY2(lejant->rect().contains(yer), qPrintable(yazi->objectName()));
        }
    }

    // A disabled tool button does not look like an enabled one under the company colours.
    void pasifDugme()
    {
        TfrmListeMain w;
        calismaAlanlariniKur(w);
        TProperties p(QStringLiteral("/olmayan/Ayarlar.ini"));
        w.renkleriUygula(p);
        w.resize(1280, 800);
        w.show();
        QList<QToolButton *> dugmeler;
        // Only visible, unchecked toolbar buttons are taken, so both compared buttons start in the
        // same normal state.
        for (QToolButton *b : w.findChild<QToolBar *>(QStringLiteral("tbrMain"))->findChildren<QToolButton *>())
            if (b->isVisible() && !b->isChecked())
                dugmeler << b;
        QVERIFY(dugmeler.size() >= 2);
        dugmeler.at(1)->setEnabled(false);
        const auto zemin = [](QToolButton *b) {
            const QImage i = b->grab().toImage();
            // Samples one pixel 6 px in from the left edge, at mid-height, as the button's
            // background.
            return QColor(i.pixel(6, i.height() / 2));
        };
        QVERIFY(zemin(dugmeler.at(0)) != zemin(dugmeler.at(1)));
        dugmeler.at(1)->setEnabled(true);
        // Enabling it again makes the two match, so the earlier difference came from the disabled
        // state alone.
        QCOMPARE(zemin(dugmeler.at(0)), zemin(dugmeler.at(1)));
    }

    // The window: work areas with their captions, and the shutdown leaving nothing running.
    void pencereVeKapanis()
    {
        TfrmListeMain w;
        calismaAlanlariniKur(w);
        // There is one CalismaAlani for each name in calismaAlaniAdlari.
        QCOMPARE(w.findChildren<CalismaAlani *>().size(), calismaAlaniAdlari().size());
        QCOMPARE(w.calismaAlani(QStringLiteral("tabPlasiyer"))->icSayfaBasliklari().size(), 15);
        QCOMPARE(w.calismaAlani(QStringLiteral("tabSatisDestek"))->icSayfaBasliklari().at(6), QStringLiteral("Marka Satiş Analizi"));
        // Staff's "İşlemler" holds the buttons of every feature that puts one there.
        {
            QWidget *islemler = w.calismaAlani(QStringLiteral("tabSatisDestek"))->icSayfa(QStringLiteral("İşlemler"));
            QVERIFY(islemler);
            for (const char *d : {"btnMuadilTanimlama", "btnTamamlayiciTanimlama", "btnRobotKelime",
                                  "btnIslemSiparisIrsaliyelestirme"})
                QVERIFY2(islemler->findChild<QPushButton *>(QString::fromLatin1(d)), d);
        }
        QCOMPARE(w.aktifCalismaAlani(), QStringLiteral("tabArama"));
        // A feature put in place of the first inner page leaves that page the current one.
        QCOMPARE(w.calismaAlani(QStringLiteral("tabArama"))->icSayfalar()->currentIndex(), 0);
        // The customer's rights hide picture and balance columns in the search and basket grids.
        auto *arama = w.findChild<grid::VeriGrid *>(QStringLiteral("grdAramaView"));
        auto *sepet = w.findChild<grid::VeriGrid *>(QStringLiteral("Grdv_Spt"));
        QVERIFY(arama && sepet);
        // Before any role rules are applied, each of these columns must be found and made visible.
        for (const char *kolon : {"grdAramaViewResim", "grdAramaViewBakiye", "grdAramaViewMuadil"})
            QVERIFY(arama->kolonGorunur(QString::fromLatin1(kolon), true));
        QVERIFY(sepet->kolonGorunur(QStringLiteral("Grdv_Spt_Bakiye"), true));
        RolGirdisi musteri;
        musteri.yetkilerYuklendi = true;
        musteri.yetkiler.resimGoster = false;
        musteri.yetkiler.miktarGosterme = true;
        // A customer with loaded rights that hide pictures and quantities; the equivalents column
        // stays visible.
        w.rolKurallariniUygula(rolKurallari(musteri));
        QVERIFY(!arama->kolonGorunurMu(QStringLiteral("grdAramaViewResim")));
        QVERIFY(!arama->kolonGorunurMu(QStringLiteral("grdAramaViewBakiye")));
        QVERIFY(!sepet->kolonGorunurMu(QStringLiteral("Grdv_Spt_Bakiye")));
        QVERIFY(arama->kolonGorunurMu(QStringLiteral("grdAramaViewMuadil")));

        // The order balances reach the product windows: the tracking list's add window for
        // the row's product, the equivalents window for a group (none for group 0).
        {
            auto *siparis = qobject_cast<SiparisAlani *>(w.calismaAlani(QStringLiteral("tabSiparis")));
            auto *urun = w.findChild<UrunPencereleri *>();
            QVERIFY(siparis && urun);
            const SiparisBakiyeleriSayfasi::Kancalar &k = siparis->bakiyeler()->kancalar();
            QVERIFY(k.takipListesineEkle && k.muadilleriGoster && k.irsaliyelestir);
            QStringList acilan;
            auto baglanti = QObject::connect(urun, &UrunPencereleri::pencereAcildi, &w, [&](QWidget *p) {
                const auto *kod = p->findChild<QLineEdit *>(QStringLiteral("edtStokKodu"));
                acilan << p->objectName() + (kod ? QStringLiteral(":") + kod->text() : QString());
                // Every product window that opens is rejected through the event queue, so the
                // hooks return without waiting for a user.
                QMetaObject::invokeMethod(p, "reject", Qt::QueuedConnection);
            });
            MesajKaydedici kayit;
            k.takipListesineEkle(QStringLiteral("S1"), QStringLiteral("Fren Balatası"));
            // Group 0 opens no equivalents window and group 12 opens one, so acilan ends with two
            // entries.
            k.muadilleriGoster(QStringLiteral("S1"), QStringLiteral("0"));
            k.muadilleriGoster(QStringLiteral("S1"), QStringLiteral("12"));
            // The add window shows the row's stock code in edtStokKodu.
            QCOMPARE(acilan, (QStringList{"TfrmTakipListesiEkle:S1", "TfrmMuadilSiparis"}));
            QObject::disconnect(baglanti);
        }

        // The window's actions reach the areas the wiring connected them to.
        QAction *sepetEylemi = w.findChild<QAction *>(QStringLiteral("ackSepet"));
        QVERIFY(sepetEylemi->isEnabled());
        QCOMPARE(sepetEylemi->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
        sepetEylemi->trigger();
        // Ctrl+S opens the basket area; the search area is then reopened for the checks that
        // follow.
        QCOMPARE(w.aktifCalismaAlani(), QStringLiteral("tabSepet"));
        w.calismaAlaniAc(QStringLiteral("tabArama"));

        QAction *cari = w.findChild<QAction *>(QStringLiteral("ackCariSecim"));
        // Account selection has two shortcuts and stays hidden until the staff rules below show
        // it.
        QCOMPARE(cari->shortcuts().size(), 2);
        QVERIFY(!cari->isVisible());

        RolGirdisi g;
        g.kullaniciTipi = 2;
        g.plasiyermi = true;
        g.siparisMessage = true;
        w.rolKurallariniUygula(rolKurallari(g));
        QVERIFY(cari->isVisible());
        w.zamanlayici(QStringLiteral("tmrReklam"))->baslat();
        // Staff with order notifications on start tmrSiparisOnay, so together with tmrReklam,
        // started by hand, these two are the running timers.
        QCOMPARE(w.calisanZamanlayicilar(), (QStringList{"tmrReklam", "tmrSiparisOnay"}));
        bool kapanisIsi = false;
        w.kapanisIsiEkle([&] { kapanisIsi = true; });
        // ProgramClose runs the closing work registered above, stops every timer and marks the
        // window as closed.
        w.ProgramClose();
        QVERIFY(kapanisIsi);
        QVERIFY(w.calisanZamanlayicilar().isEmpty());
        QVERIFY(w.kapatildi());
    }
};

QTEST_MAIN(TstAnaPencere)
#include "tst_ana_pencere.moc"
