// The windows around a search result on the database: the picture window's pages (readable,
// unknown and damaged pictures) and steps; the equivalents window adding one and several
// equivalents through the one add operation with its rules; "Muadillerini Göster" filling
// the search; the tracking list's hourly check moving confirmed arrivals into the basket
// through the add operation, and what stays tracked. Fixtures: giris.sql, erp.sql, urun.sql.
#include "../orders/IstemciOrtami.h"
#include "catalog/AramaAlani.h"
#include "catalog/AramaSonucGridi.h"
#include "catalog/TfrmMuadilSiparis.h"
#include "catalog/TfrmResim.h"
#include "catalog/TfrmTakipListesi.h"
#include "catalog/TfrmTakipListesiEkle.h"
#include "catalog/UrunPencereleri.h"
#include "common/MesajKaydedici.h"
#include "common/grid/VeriGrid.h"
#include "orders/SiparisEkle.h"
#include "orders/TfrmSiparisEkle.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMovie>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

using namespace sipt;

namespace {

// Answers every modal dialog that comes up with the handler of its class (by class name);
// a dialog still open afterwards is cancelled, so a failing check never leaves a test
// waiting. Counts the dialogs per class.
class Cevaplayici {
public:
    using Is = std::function<void(QDialog *)>;
    explicit Cevaplayici(QHash<QString, Is> isler) : m_isler(std::move(isler))
    {
        m_zaman.setInterval(5);
        QObject::connect(&m_zaman, &QTimer::timeout, [this] {
            auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!d || m_gorulen.contains(d))
                return;
            m_gorulen.removeAll(nullptr);
            m_gorulen << d;
            const QString ad = QString::fromLatin1(d->metaObject()->className());
            ++m_adet[ad];
            // Answered from the dialog's own loop, so that a dialog the answer opens in turn
            // (a timer does not fire again while its own handler runs) is answered too.
            QTimer::singleShot(0, d, [this, ad, d = QPointer<QDialog>(d)] {
                if (const Is is = m_isler.value(ad))
                    is(d);
                if (d && d->isVisible() && d == QApplication::activeModalWidget())
                    d->reject();
            });
        });
        m_zaman.start();
    }
    int adet(const QString &sinif) const { return m_adet.value(sinif); }

private:
    QHash<QString, Is> m_isler;
    QHash<QString, int> m_adet;
    QTimer m_zaman;
    // Each dialog is answered once, also when it is modal again after a dialog it opened.
    QList<QPointer<QDialog>> m_gorulen;
};

// The add dialog: "Sepete Ekle" with the quantity it was opened with.
void ekle(QDialog *d)
{
    static_cast<TfrmSiparisEkle *>(d)->sepeteEkle();
}

} // namespace

class TstUrunPencereleri : public QObject {
    Q_OBJECT
    TestVeritabani *m_tdb = nullptr;
    QTemporaryDir m_dir;
    std::unique_ptr<IstemciOrtami> m_ist;
    MesajKaydedici *m_mesajlar = nullptr;

    QString sahip(const QString &sql) { return sahipDeger(*m_tdb, sql); }
    QString sepet() { return sahip(QStringLiteral("select coalesce(string_agg(stok_kodu || '=' || miktar::int, ',' "
                                                  "order by stok_kodu), '') from sirket.tb_sepet where cari_kodu = 'A001'")); }
    QString takip() { return sahip(QStringLiteral("select coalesce(string_agg(stok_kodu, ',' order by stok_kodu), '') "
                                                  "from sirket.tb_stoktakiplistesi where cari_kodu = 'A001'")); }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        qputenv("PGSERVICEFILE", m_dir.filePath(QStringLiteral("pg_service.conf")).toLocal8Bit());
        m_tdb = new TestVeritabani(QStringLiteral("urun_pencere"));
        m_tdb->fixtureYukle(QStringLiteral("giris.sql"));
        m_tdb->fixtureYukle(QStringLiteral("erp.sql"));
        m_tdb->fixtureYukle(QStringLiteral("urun.sql"));
        m_ist = std::make_unique<IstemciOrtami>();
        m_ist->girisYap(*m_tdb, QStringLiteral("a001"), musteri(QStringLiteral("A001")), QStringLiteral("A001"));
        m_ist->ayarlar.MuadilCokluEkleme = true;
        m_ist->ayarlar.SiparisUyarisi = false;
    }
    void cleanupTestCase()
    {
        m_ist.reset();
        db::baglantiKapat(QStringLiteral("a001"));
        db::baglantiKapat(QStringLiteral("test_sahip_okuma"));
        delete m_tdb;
    }
    void init() { m_mesajlar = new MesajKaydedici; }
    void cleanup()
    {
        delete m_mesajlar;
        m_mesajlar = nullptr;
    }

    // M1 has a PNG, a GIF and a picture of a kind the window does not show; M2's only
    // picture is damaged: its page says so and nothing is thrown.
    void resimSayfalari()
    {
        TfrmResim p(m_ist->baglam.db, QStringLiteral("M1"), QStringLiteral("Fren Diski Ön ANKA"));
        p.resimleriYukle();
        QTabWidget *s = p.sayfalar();
        QCOMPARE(s->count(), 3);
        QCOMPARE(s->tabText(0), QStringLiteral("Resim 1"));
        QCOMPARE(s->tabText(2), QStringLiteral("Resim 3"));
        QCOMPARE(s->currentIndex(), 0);
        QLabel *png = s->widget(0)->findChild<QLabel *>(QStringLiteral("imgResim"));
        QVERIFY(png && !png->pixmap().isNull());
        QLabel *gif = s->widget(1)->findChild<QLabel *>(QStringLiteral("imgResim"));
        QVERIFY(gif && gif->movie());
        QVERIFY(!s->widget(2)->findChild<QLabel *>(QStringLiteral("imgResim")));   // an empty page
        QVERIFY(p.okunamayanlar().isEmpty());
        // Opened without a list: no steps.
        QVERIFY(!p.geriDugmesi()->isEnabled() && !p.ileriDugmesi()->isEnabled());
        // A click switches between natural size and stretched.
        QWidget *gorunum = png->parentWidget()->parentWidget();
        QCOMPARE(gorunum->property("dogalBoyut").toBool(), true);
        QTest::mouseClick(png, Qt::LeftButton);
        QCOMPARE(gorunum->property("dogalBoyut").toBool(), false);

        TfrmResim bozuk(m_ist->baglam.db, QStringLiteral("M2"), QString());
        bozuk.resimleriYukle();
        QCOMPARE(bozuk.sayfalar()->count(), 1);
        QCOMPARE(bozuk.okunamayanlar(), QStringList{"Resim okunamadı: m2.jpeg"});
        QCOMPARE(m_mesajlar->metinler(), QStringList());
    }

    // "Geri" and "İleri" step through the list the window came from; at the end "İleri"
    // shows the same product again.
    void resimAdimlari()
    {
        const QStringList liste = {QStringLiteral("M1"), QStringLiteral("M2")};
        int yer = 0;
        int adim = 0;
        TfrmResim p(m_ist->baglam.db, QStringLiteral("M1"), QString(), [&](int yon) {
            ++adim;
            yer = qBound(0, yer + yon, static_cast<int>(liste.size()) - 1);
            return QPair<QString, QString>{liste.at(yer), liste.at(yer)};
        });
        p.resimleriYukle();
        p.ileriDugmesi()->click();
        QCOMPARE(p.stokKodu(), QStringLiteral("M2"));
        QCOMPARE(p.sayfalar()->count(), 1);
        p.ileriDugmesi()->click();
        QCOMPARE(p.stokKodu(), QStringLiteral("M2"));
        QCOMPARE(adim, 2);
        p.geriDugmesi()->click();
        QCOMPARE(p.stokKodu(), QStringLiteral("M1"));
        QCOMPARE(p.sayfalar()->count(), 3);
    }

    // Two equivalents at once, each through the add dialog with its quantity; an existing
    // line gets the new quantity (after the note about it); a quantity that breaks the
    // minimum multiple is refused before any dialog.
    void muadilEkleme()
    {
        m_tdb->sqlCalistir(QStringLiteral("delete from sirket.tb_sepet where cari_kodu = 'A001' and stok_kodu <> 'M2'"));
        MuadilGorunumu g;
        g.cokluEkleme = true;
        g.stokBakiyeVisible = true;
        g.stokBakiyeCaption = QStringLiteral("MERKEZ");
        TfrmMuadilSiparis p(m_ist->baglam, QStringLiteral("41"), g);
        int eklenen = 0;
        p.ekleyiciKur([&](const QString &kod, double miktar) {
            ++eklenen;
            return SiparisEkle(m_ist->baglam, kod, skListe, &p, miktar);
        });
        p.yukle();
        QCOMPARE(p.satirSayisi(), 3);
        QCOMPARE(p.grid()->kolonBasligi(QStringLiteral("grdMuadilBakiye")), QStringLiteral("MERKEZ"));
        QVERIFY(!p.grid()->kolonGorunurMu(QStringLiteral("grdMuadilBakiye1")));
        QVERIFY(p.cokluEkleDugmesi()->isVisibleTo(&p));

        // M3's minimum is 4: 6 is refused, nothing reaches the add operation.
        p.miktarAyarla(0, 2);
        p.miktarAyarla(2, 6);
        QVERIFY(!p.miktarGirilenleriEkle());
        QCOMPARE(m_mesajlar->sonMetin(), QStringLiteral("Sipariş miktarı minimum adedin katları olmak zorunda"));
        QCOMPARE(eklenen, 0);
        // A row's own "+" with quantity 0 only moves the focus.
        m_mesajlar->temizle();
        QVERIFY(!p.satiriEkle(1));
        QCOMPARE(m_mesajlar->metinler(), QStringList());

        {
            Cevaplayici c({{QStringLiteral("TfrmSiparisEkle"), ekle}});
            p.miktarAyarla(2, 8);
            p.miktarAyarla(1, 3);
            QVERIFY(p.miktarGirilenleriEkle());
            QCOMPARE(c.adet(QStringLiteral("TfrmSiparisEkle")), 3);
        }
        QCOMPARE(eklenen, 3);
        QCOMPARE(p.result(), int(QDialog::Accepted));
        QCOMPARE(sepet(), QStringLiteral("M1=2,M2=3,M3=8"));
        QVERIFY(m_mesajlar->metinler().contains(QStringLiteral("Bu ürün A001 kullanıcı tarafından 1 adet eklenmiş değiştirmek üzeresiniz..")));
    }

    // A row's "+": the add dialog opens with the row's quantity; cancelled there, nothing is
    // written and the window stays.
    void muadilTekSatir()
    {
        MuadilGorunumu g;
        TfrmMuadilSiparis p(m_ist->baglam, QStringLiteral("41"), g);
        p.ekleyiciKur([&](const QString &kod, double miktar) { return SiparisEkle(m_ist->baglam, kod, skListe, &p, miktar); });
        p.yukle();
        QVERIFY(!p.cokluEkleDugmesi()->isVisibleTo(&p));
        int baslangic = -1;
        {
            Cevaplayici c({{QStringLiteral("TfrmSiparisEkle"),
                            [&](QDialog *d) { baslangic = static_cast<TfrmSiparisEkle *>(d)->miktarAlani()->text().toInt(); }}});
            p.miktarAyarla(2, 12);
            QVERIFY(!p.satiriEkle(2));
        }
        QCOMPARE(baslangic, 12);
        QCOMPARE(p.result(), int(QDialog::Rejected));
        QCOMPARE(sepet(), QStringLiteral("M1=2,M2=3,M3=8"));
    }

    // "Muadillerini Göster" with the company's equivalents in the search: the results become
    // the group and the hidden group field is empty again; a row without equivalents does
    // nothing.
    void muadilAramasi()
    {
        m_ist->ayarlar.MuadilUygulama = false;
        AramaAlani alan;
        alan.hazirla(m_ist->baglam);
        AramaAlani::Doldurma d;
        d.hizliArama = QStringLiteral("EG-7700");
        QVERIFY(alan.ara(d));
        AramaSonucGridi *grid = alan.sonucGridi();
        QCOMPARE(grid->satirlar()->satirSayisi(), 3);   // M2 and its equivalents (MUADILGELSIN)
        QCOMPARE(grid->muadilBulgusu(1), QStringLiteral("M2"));
        alan.menu()->findChild<QAction *>(QStringLiteral("mnMuadilGoster"))->trigger();
        QStringList kodlar;
        for (int i = 0; i < grid->satirlar()->satirSayisi(); ++i)
            kodlar << grid->stokKodu(i);
        QCOMPARE(kodlar, (QStringList{"M1", "M2", "M3"}));
        QCOMPARE(alan.kriterler().muadil, QString());
        QCOMPARE(alan.kriterler().hizliArama, QString());
        QCOMPARE(grid->muadilBulgusu(1), QString());

        d.hizliArama = QStringLiteral("SS-10");
        QVERIFY(alan.ara(d));
        alan.menu()->findChild<QAction *>(QStringLiteral("mnMuadilGoster"))->trigger();
        QCOMPARE(grid->stokKodu(0), QStringLiteral("N1"));
        QCOMPARE(grid->satirlar()->satirSayisi(), 1);
    }

    // Tracking a product twice is refused; a quantity of 0 adds nothing; both close the window.
    void takibeEkleme()
    {
        {
            TfrmTakipListesiEkle p(m_ist->baglam, QStringLiteral("S1"), QString());
            p.miktarAlani()->setValue(3);
            QVERIFY(!p.takibeEkle());
            QCOMPARE(m_mesajlar->sonMetin(), QStringLiteral("Daha önce Takip listesine eklemişsiniz."));
            QCOMPARE(p.result(), int(QDialog::Accepted));
        }
        {
            TfrmTakipListesiEkle p(m_ist->baglam, QStringLiteral("N1"), QString());
            QVERIFY(!p.takibeEkle());
            QCOMPARE(p.result(), int(QDialog::Accepted));
        }
        QCOMPARE(takip(), QStringLiteral("S1,S2,S3,T1,T2"));
        TfrmTakipListesiEkle p(m_ist->baglam, QStringLiteral("F0"), QString());
        p.miktarAlani()->setValue(5);
        QVERIFY(p.takibeEkle());
        QCOMPARE(takip(), QStringLiteral("F0,S1,S2,S3,T1,T2"));
    }

    // The arrivals window: without a tick it says so and stays; a tick is written at once.
    void gelenlerPenceresi()
    {
        TfrmTakipListesi p(m_ist->baglam, TakipDeposu::gelenler(m_ist->baglam.db, QStringLiteral("A001")));
        QCOMPARE(p.satirSayisi(), 3);   // S1, S2, F0 are in stock
        p.ekleyiciKur([](const QString &, double) { return true; });
        QCOMPARE(p.sepeteEkle(), 0);
        QCOMPARE(m_mesajlar->sonMetin(), QStringLiteral("Sepete ekleme istediğiniz satırları Onaylamalısınız..."));
        QCOMPARE(p.result(), 0);
        QVERIFY(p.onayla(0, true));
        QCOMPARE(sahip(QStringLiteral("select string_agg(stok_kodu || onay, ',' order by stok_kodu) from "
                                      "sirket.tb_stoktakiplistesi where cari_kodu = 'A001'")),
                 QStringLiteral("F00,S11,S20,S30,T10,T20"));
        QVERIFY(p.onayla(0, false));
    }

    // The hourly check: the ticked arrivals go through the add operation with their tracked
    // quantity; what went into the basket leaves the list, a product the add refuses (no list
    // price) or the user cancels stays, the unticked one stays; nothing arrived: no window.
    void saatlikKontrol()
    {
        m_ist->ayarlar.MuadilUygulama = false;
        AramaAlani alan;
        alan.hazirla(m_ist->baglam);
        UrunPencereleri *u = alan.urunPencereleri();
        QStringList eklenen;
        u->sepeteEkleyiciKur([&](const QString &kod, std::optional<double> miktar, QWidget *ebeveyn) {
            eklenen << kod + QLatin1Char('=') + QString::number(miktar.value_or(-1));
            return SiparisEkle(m_ist->baglam, kod, skListe, ebeveyn, miktar);
        });
        int kaydedilen = 0;
        Cevaplayici c({
            {QStringLiteral("TfrmTakipListesi"),
             [](QDialog *d) {
                 auto *p = static_cast<TfrmTakipListesi *>(d);
                 for (int i = 0; i < p->satirSayisi(); ++i)
                     p->onayla(i, true);
                 p->sepeteEkle();
             }},
            {QStringLiteral("TfrmSiparisEkle"),
             [&](QDialog *d) {
                 // S1 is written with its tracked 10; S2 is cancelled in the dialog.
                 auto *s = static_cast<TfrmSiparisEkle *>(d);
                 if (s->bilgi().StokKodu == QLatin1String("S1") && s->sepeteEkle())
                     ++kaydedilen;
             }},
        });
        QCOMPARE(u->takipListesiDenetle(), 1);
        QCOMPARE(eklenen, (QStringList{"S1=10", "S2=10", "F0=5"}));
        QCOMPARE(kaydedilen, 1);
        QVERIFY(m_mesajlar->metinler().contains(
            QStringLiteral("Fiyatı Sıfır olan ürün sipariş geçilemez. Bilgi almak için Telefonla arayınız.")));
        QCOMPARE(m_mesajlar->sonMetin(), QStringLiteral("Takip listesindeki ürünler sepete eklendi..."));
        QCOMPARE(takip(), QStringLiteral("F0,S2,S3,T1,T2"));
        QVERIFY(sepet().contains(QStringLiteral("S1=10")));
        // Their ticks stay for the next check.
        QCOMPARE(sahip(QStringLiteral("select string_agg(stok_kodu || onay, ',' order by stok_kodu) from "
                                      "sirket.tb_stoktakiplistesi where cari_kodu = 'A001' and onay = 1")),
                 QStringLiteral("F01,S21"));

        // Nothing in stock any more: no window.
        m_tdb->sqlCalistir(QStringLiteral("update sirket.tb_stok_bakiye set giris_mik = 0 where stok_kodu in ('F0', 'S2')"));
        const int pencereler = c.adet(QStringLiteral("TfrmTakipListesi"));
        QCOMPARE(u->takipListesiDenetle(), -1);
        QCOMPARE(c.adet(QStringLiteral("TfrmTakipListesi")), pencereler);
    }
};

QTEST_MAIN(TstUrunPencereleri)
#include "tst_urun_pencereleri.moc"
