// The aging on the client: the printed report's flow and variables (the condition code only
// for representatives and staff, the total debt from the last running total, an empty
// payment date), the report as PDF, the on-screen aging's answer and red rows, the regional
// list with the company's captions, the overdue-debt warning's conditions and the customer
// cards' overdue amount.
#include "common/MesajKaydedici.h"
#include "common/db/SqlSorgu.h"
#include "common/grid/GridAltBilgi.h"
#include "common/grid/GridModeli.h"
#include "common/grid/VeriGrid.h"
#include "finance/BolgeYaslandirmaSayfasi.h"
#include "finance/FinansAlani.h"
#include "finance/VadeKontrolu.h"
#include "finance/YaslandirmaHesapGrid.h"
#include "finance/YaslandirmaHesapSayfasi.h"
#include "finance/YaslandirmaRaporu.h"
#include "orders/CariKartPaneli.h"
#include "orders/IstemciOrtami.h"
#include "reports/RaporCizici.h"
#include "reports/RaporTestYardimci.h"
#include "shell/PencereHedefi.h"
#include "shell/SunumProfili.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace sipt;

namespace {

// The company's today (the database's time zone; the test machine's may differ).
QDate vtBugun(const QSqlDatabase &db)
{
    db::SqlSorgu q(db, QStringLiteral("select current_date"));
    q.ac();
    return q.deger(0).toDate();
}


// Movements "date,due,document,kind,debit,credit;..." relative to the database's today.
void hareketYaz(TestVeritabani &tdb, const QString &cari, const QString &hareketler)
{
    QString sql = QStringLiteral("delete from erp.tblcahar where cari_kod = '%1';\n").arg(cari);
    for (const QString &h : hareketler.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList p = h.split(QLatin1Char(','));
        sql += QStringLiteral("insert into erp.tblcahar (cari_kod, tarih, vade_tarihi, belge_no, aciklama, hareket_turu, "
                              "borc, alacak) values ('%1', current_date + %2, current_date + %3, '%4', 'Satış faturası', "
                              "'%5', %6, %7);\n")
                   .arg(cari, p.at(0), p.at(1), p.at(2), p.at(3), p.at(4), p.at(5));
    }
    tdb.sqlCalistir(sql);
}

// What the report would have shown.
struct Onizleme {
    int adet = 0;
    rapor::RaporSablonu sablon;
    rapor::Degiskenler degiskenler;
    QStringList alanlar;
    QList<QVariantList> satirlar;
    Onizleme()
    {
        YaslandirmaRaporu::onizleyiciKur([this](const rapor::RaporSablonu &s, std::unique_ptr<rapor::VeriKaynagi> k,
                                                const rapor::Degiskenler &d, QWidget *) {
            ++adet;
            sablon = s;
            degiskenler = d;
            alanlar = k->alanlar();
            while (k->sonraki()) {
                QVariantList r;
                for (int i = 0; i < alanlar.size(); ++i)
                    r << k->deger(i);
                satirlar << r;
            }
        });
    }
    ~Onizleme() { YaslandirmaRaporu::onizleyiciKur({}); }
    QString degisken(const char *ad) const { return degiskenler.deger(QString::fromLatin1(ad)).toString(); }
};

} // namespace

class TstYaslandirmaIstemci : public QObject {
    Q_OBJECT
    TestVeritabani *m_tdb = nullptr;

private slots:
    void initTestCase()
    {
        m_tdb = new TestVeritabani(QStringLiteral("yas_istemci"));
        m_tdb->fixtureYukle(QStringLiteral("giris.sql"));
        m_tdb->fixtureYukle(QStringLiteral("erp.sql"));
        m_tdb->fixtureYukle(QStringLiteral("yaslandirma.sql"));
        // Y01: 800 overdue by 30 days, 500 due today, 500 due in 20 days.
        hareketYaz(*m_tdb, QStringLiteral("Y01"),
                   QStringLiteral("-60,-30,F1,B,1000,0;-20,0,F2,B,500,0;-10,20,F3,B,500,0;-3,-3,H1,E,0,200"));
        // Y02: only a debt that is not due yet; Y04 a later debt due before an earlier one.
        hareketYaz(*m_tdb, QStringLiteral("Y02"), QStringLiteral("-10,20,F1,B,750,0"));
        hareketYaz(*m_tdb, QStringLiteral("Y04"), QStringLiteral("-20,10,F1,B,300,0;-5,-1,F2,B,200,0"));
    }
    void cleanupTestCase()
    {
        db::baglantiKapat(QStringLiteral("istemci"));
        delete m_tdb;
    }
    void cleanup()
    {
        db::baglantiKapat(QStringLiteral("istemci"));
        db::baglantiKapat(QStringLiteral("istemci2"));
    }

    // The warning's conditions: the setting, an amount strictly above the limit (in kuruş),
    // the text with the company's message appended as it is.
    void vadeUyarisi_data()
    {
        QTest::addColumn<bool>("acik");
        QTest::addColumn<double>("limit");
        QTest::addColumn<QVariant>("gecikmis");
        QTest::addColumn<QString>("beklenen");
        const QString ek = QStringLiteral("Lütfen ödeme yapınız.");
        QTest::newRow("setting off") << false << 0.0 << QVariant(5000.0) << QString();
        QTest::newRow("below the limit") << true << 1000.0 << QVariant(999.99) << QString();
        QTest::newRow("equal to the limit") << true << 1000.0 << QVariant(1000.0) << QString();
        QTest::newRow("equal after rounding to kuruş") << true << 1000.0 << QVariant(1000.004) << QString();
        QTest::newRow("above the limit") << true << 1000.0 << QVariant(1234.5)
            << QStringLiteral("Vadesi Geçmiş Ödenmeyen Borç Tutarınız 1.234,50 TL Dir.") + ek;
        QTest::newRow("no limit, a kuruş") << true << 0.0 << QVariant(0.01)
            << QStringLiteral("Vadesi Geçmiş Ödenmeyen Borç Tutarınız 0,01 TL Dir.") + ek;
        QTest::newRow("no amount") << true << 0.0 << QVariant() << QString();
    }
    void vadeUyarisi()
    {
        QFETCH(bool, acik);
        QFETCH(double, limit);
        QFETCH(QVariant, gecikmis);
        QFETCH(QString, beklenen);
        QTemporaryDir d;
        TProperties p(d.filePath(QStringLiteral("Ayarlar.ini")));
        p.Vade_UyariSistemi = acik;
        p.Vade_AltLimit = limit;
        p.Vade_Mesaj = QStringLiteral("Lütfen ödeme yapınız.");
        QCOMPARE(VadeKontrolu::uyariMetni(p, gecikmis.isValid() ? std::optional<double>(gecikmis.toDouble())
                                                                 : std::nullopt),
                 beklenen);
    }

    // VadeKontrol asks the database only with the setting on, for the current customer's debt
    // overdue by more than the setting's days.
    void vadeKontrol()
    {
        IstemciOrtami o;
        o.girisYap(*m_tdb, QStringLiteral("istemci"), plasiyer(QStringLiteral("P01")), QStringLiteral("Y01"));
        MesajKaydedici m;
        AlanBaglami kopuk = o.baglam;
        kopuk.db = QSqlDatabase();
        o.ayarlar.Vade_UyariSistemi = false;
        QVERIFY(!VadeKontrolu::VadeKontrol(kopuk));   // no connection, and none needed
        QVERIFY(m.kayitlar().isEmpty());
        o.ayarlar.Vade_UyariSistemi = true;
        o.ayarlar.Vade_AltLimit = 500;
        o.ayarlar.Vade_Mesaj = QString();
        o.ayarlar.Vade_GecmisGun = 29;
        QVERIFY(VadeKontrolu::VadeKontrol(o.baglam));
        QCOMPARE(m.sonMetin(), QStringLiteral("Vadesi Geçmiş Ödenmeyen Borç Tutarınız 800,00 TL Dir."));
        QCOMPARE(m.sonTur(), int(mtDikkat));
        m.temizle();
        o.ayarlar.Vade_GecmisGun = 30;   // overdue by exactly 30 days is not more than 30
        QVERIFY(!VadeKontrolu::VadeKontrol(o.baglam));
        o.ayarlar.Vade_GecmisGun = 0;
        o.ayarlar.Vade_AltLimit = 1300;   // 800 + 500 due today: 1300 is not above it
        QVERIFY(!VadeKontrolu::VadeKontrol(o.baglam));
        QVERIFY(m.kayitlar().isEmpty());
    }

    // The printed aging: the condition code by who prints it, the variables from the
    // database's values, the rows as they came.
    void rapor_data()
    {
        QTest::addColumn<int>("tip");
        QTest::addColumn<QString>("kosul");
        QTest::newRow("customer") << 0 << QString();
        QTest::newRow("representative") << 1 << QStringLiteral("K1");
        QTest::newRow("staff") << 2 << QStringLiteral("K1");
    }
    void rapor()
    {
        QFETCH(int, tip);
        QFETCH(QString, kosul);
        IstemciOrtami o;
        const Kullanici k = tip == 0 ? musteri(QStringLiteral("Y01")) : tip == 1 ? plasiyer(QStringLiteral("P01")) : personel();
        o.girisYap(*m_tdb, QStringLiteral("istemci"), k, QStringLiteral("Y01"));
        MesajKaydedici m;
        Onizleme on;
        QVERIFY(YaslandirmaRaporu::goster(o.baglam, QStringLiteral("Y01")));
        QVERIFY(m.kayitlar().isEmpty());
        QCOMPARE(on.adet, 1);
        QCOMPARE(on.degisken("KOSUL"), kosul);
        QCOMPARE(on.degisken("CariKod"), QStringLiteral("Y01"));
        QCOMPARE(on.degisken("CariIsim"), QStringLiteral("Yaşlandırma Müşterisi 1"));
        QCOMPARE(on.degisken("CariIL"), QStringLiteral("İstanbul"));
        QCOMPARE(on.degisken("FirmaUnvan"), o.ayarlar.FirmaUnvan);
        QCOMPARE(on.satirlar.size(), 3);
        const int toplam = on.alanlar.indexOf(QStringLiteral("toplam"));
        QCOMPARE(on.degisken("BorcToplami"), on.satirlar.last().at(toplam).toString());
        QCOMPARE(on.degisken("BorcToplami"), QStringLiteral("1800.00"));
        QCOMPARE(on.degisken("CariGun"), QStringLiteral("8"));
        QCOMPARE(on.degiskenler.deger(QStringLiteral("OdemeTarihi")).toDate(), vtBugun(o.baglam.db).addDays(-8));
        QCOMPARE(on.degiskenler.deger(QStringLiteral("Tarih")).toDate(), vtBugun(o.baglam.db));
    }

    // No open debt: the message, and no report.
    void borcYok()
    {
        IstemciOrtami o;
        o.girisYap(*m_tdb, QStringLiteral("istemci"), personel(), QStringLiteral("Y06"));
        MesajKaydedici m;
        Onizleme on;
        QVERIFY(!YaslandirmaRaporu::goster(o.baglam, QStringLiteral("Y06")));
        QCOMPARE(on.adet, 0);
        QCOMPARE(m.metinler(), QStringList{QStringLiteral("Müşterinin borcu bulunmamaktadır.")});
        QCOMPARE(m.sonTur(), int(mtOlumlu));
        // A customer another may not print: the database's refusal is told.
        m.temizle();
        IstemciOrtami p03;
        p03.girisYap(*m_tdb, QStringLiteral("istemci2"), plasiyer(QStringLiteral("P03")), QStringLiteral("B001"));
        QVERIFY(!YaslandirmaRaporu::gosterHataSoyle(p03.baglam, QStringLiteral("Y01")));
        QCOMPARE(on.adet, 0);
        QVERIFY(m.sonMetin().startsWith(QStringLiteral("Hata : Bu müşteri için yetkiniz yok")));
    }

    // The report laid out and written as PDF: the header, the rows, the totals; a text with
    // report-like marks prints as it is; no payment date prints as nothing.
    void raporPdf()
    {
        IstemciOrtami o;
        o.girisYap(*m_tdb, QStringLiteral("istemci"), plasiyer(QStringLiteral("P01")), QStringLiteral("Y01"));
        Onizleme on;
        QVERIFY(YaslandirmaRaporu::goster(o.baglam, QStringLiteral("Y01")));
        on.degiskenler.ayarla(QStringLiteral("FirmaUnvan"), QStringLiteral("[FirmaUnvan] & <b>Oto</b>"));
        QTemporaryDir d;
        const QString dosya = d.filePath(QStringLiteral("yaslandirma.pdf"));
        rapor::BellekVeriKaynagi k(on.alanlar, on.satirlar);
        QVERIFY(rapor::raporuPdfYaz(on.sablon, k, on.degiskenler, dosya).tamam);
        const QString metin = rapor_test::pdfMetni(dosya);
        for (const QString &parca :
             {QStringLiteral("[FirmaUnvan] & <b>Oto</b>"), QStringLiteral("Yaşlandırma Müşterisi 1"), QStringLiteral("Koşul :"),
              QStringLiteral("K1"), QStringLiteral("F1"), QStringLiteral("800,00"), QStringLiteral("1.800,00"),
              QStringLiteral("Toplam Gecikme Günü"), QStringLiteral("Kabul Edilebilir Ödeme Tarihi"),
              vtBugun(o.baglam.db).addDays(-8).toString(QStringLiteral("dd.MM.yyyy")), QStringLiteral("Sayfa 1 / 1")})
            QVERIFY2(metin.contains(parca), qPrintable(parca + QStringLiteral(" yok:\n") + metin));

        YaslandirmaSonucu bos;
        bos.borcToplami = QStringLiteral("0.00");
        const rapor::Degiskenler v = YaslandirmaRaporu::degiskenler(bos, QStringLiteral("Y01"), false, QString(), QDate());
        QVERIFY(v.deger(QStringLiteral("OdemeTarihi")).isNull());
        QCOMPARE(v.deger(QStringLiteral("KOSUL")).toString(), QString());
    }

    // The on-screen aging: the answer is the first (oldest) debt's mark; due debts are red,
    // the others not; the header shows the card; without rows the header stays.
    void ekranYaslandirmasi()
    {
        IstemciOrtami o;
        o.girisYap(*m_tdb, QStringLiteral("istemci"), plasiyer(QStringLiteral("P01")), QStringLiteral("Y01"));
        YaslandirmaHesapSayfasi s;
        s.hazirla(o.baglam);
        QVERIFY(s.YaslandirmaRaporu2(QStringLiteral("Y01")));
        grid::GridModeli *m = s.grid()->model();
        QCOMPARE(m->rowCount(), 3);
        const QList<bool> kirmizi{true, true, false};
        for (int r = 0; r < 3; ++r) {
            QCOMPARE(s.kirmizi(r), kirmizi.at(r));
            const QColor renk = m->data(m->index(r, 0), Qt::BackgroundRole).value<QColor>();
            QCOMPARE(renk == YaslandirmaHesapSayfasi::vadeRengi, kirmizi.at(r));
        }
        QCOMPARE(s.baslikKutusu(QStringLiteral("Kod:"))->text(), QStringLiteral("Y01"));
        QCOMPARE(s.baslikKutusu(QStringLiteral("Ünvanı :"))->text(), QStringLiteral("Yaşlandırma Müşterisi 1"));
        QCOMPARE(s.baslikKutusu(QStringLiteral("OPS:"))->text(), QStringLiteral("Ahmet Bey"));
        QCOMPARE(s.baslikKutusu(QStringLiteral("MKÖ:"))->text(), QStringLiteral("Onaylı"));
        QCOMPARE(s.baslikKutusu(QStringLiteral("Vade Kontrol  : tutar"))->text(), QStringLiteral("150.000,00"));
        QCOMPARE(s.baslikKutusu(QStringLiteral("Toplam Gecikme Günü"))->text(), QStringLiteral("8"));
        QCOMPARE(s.baslikKutusu(QStringLiteral("Kabuledilebilir Gecikme Günü :"))->text(),
                 vtBugun(o.baglam.db).addDays(-8).toString(QStringLiteral("dd.MM.yyyy")));
        // Footer: the amounts' sum under "Tutar", the largest days to make up under "Gün".
        const int tutar = m->kolonIndeksi(QStringLiteral("grdYaslandirmaHesapViewtutar"));
        const int gun = m->kolonIndeksi(QStringLiteral("grdYaslandirmaHesapViewgun"));
        QCOMPARE(m->ozetMetni(tutar), QStringLiteral("Tutar: 1.800"));
        QCOMPARE(m->ozetMetni(gun), QStringLiteral("Gün: 30"));

        // Y02 owes nothing due; Y04's first debt is not due though a later one is.
        QVERIFY(!s.YaslandirmaRaporu2(QStringLiteral("Y02")));
        QVERIFY(!s.YaslandirmaRaporu2(QStringLiteral("Y04")));
        QVERIFY(!s.kirmizi(0));
        QVERIFY(s.kirmizi(1));
        // No rows: false, and the header of the last customer read stays.
        QVERIFY(!s.YaslandirmaRaporu2(QStringLiteral("Y06")));
        QCOMPARE(s.grid()->model()->rowCount(), 0);
        QCOMPARE(s.baslikKutusu(QStringLiteral("Kod:"))->text(), QStringLiteral("Y04"));
    }

    // The finance area: the page only with OzelYaslandirma, "Yaşlandırma Hesapla" by the
    // customer's right, the page emptied when another customer becomes current.
    void finansAlani()
    {
        IstemciOrtami o;
        o.girisYap(*m_tdb, QStringLiteral("istemci"), plasiyer(QStringLiteral("P01")), QStringLiteral("Y01"));
        FinansAlani f;
        f.hazirla(o.baglam);
        QCOMPARE(f.icSayfalar()->isTabVisible(1), false);
        o.ayarlar.OzelYaslandirma = false;
        QVERIFY(!f.ozelYaslandirma(o.ayarlar));
        QCOMPARE(f.icSayfalar()->isTabVisible(1), false);
        o.ayarlar.OzelYaslandirma = true;
        QVERIFY(f.ozelYaslandirma(o.ayarlar));
        QCOMPARE(f.icSayfalar()->isTabVisible(1), true);
        QCOMPARE(f.yaslandirmaSayfasi()->grid()->model()->rowCount(), 3);
        f.musteriDegisti();
        QCOMPARE(f.yaslandirmaSayfasi()->grid()->model()->rowCount(), 0);
        QCOMPARE(f.yaslandirmaSayfasi()->baslikKutusu(QStringLiteral("Kod:"))->text(), QString());

        RolSonucu r;
        r.btnYaslandirma = false;
        f.show();
        f.rolUygula(r);
        QVERIFY(!f.yaslandirmaDugmesi()->isVisibleTo(&f));
        r.btnYaslandirma = true;
        f.rolUygula(r);
        QVERIFY(f.yaslandirmaDugmesi()->isVisibleTo(&f));

        // "Yaşlandırma Hesapla" prints the current customer's aging, as of the day beside it.
        Onizleme on;
        f.yaslandirmaTarihi()->setDate(vtBugun(o.baglam.db).addDays(-4));
        f.yaslandirmaDugmesi()->click();
        QCOMPARE(on.adet, 1);
        QCOMPARE(on.degiskenler.deger(QStringLiteral("Tarih")).toDate(), vtBugun(o.baglam.db).addDays(-4));
        QCOMPARE(on.degisken("BorcToplami"), QStringLiteral("2000.00"));   // the payment came later
    }

    // The regional list: the rows of the representative's region (NULL code when the user
    // has none), the sums in the footer, the company's captions from its profile.
    void bolgeListesi()
    {
        IstemciOrtami o;
        o.girisYap(*m_tdb, QStringLiteral("istemci"), plasiyer(QStringLiteral("P03")), QStringLiteral("B001"));
        const QList<grid::SatirModeli::Baglama> b = YaslandirmaDeposu::bolgeBaglari(QString());
        QVERIFY(b.first().deger.isNull());
        QCOMPARE(YaslandirmaDeposu::bolgeBaglari(QStringLiteral("P03")).first().deger.toString(), QStringLiteral("P03"));

        BolgeYaslandirmaSayfasi s;
        s.hazirla(o.baglam);
        o.kullanici.CariPlasiyerKodu.clear();
        QVERIFY(s.yenile());
        grid::GridModeli *m = s.grid()->model();
        QStringList cariler;
        for (int r = 0; r < m->rowCount(); ++r)
            cariler << s.grid()->satirlar()->metin(r, s.grid()->satirlar()->alanIndeksi(QStringLiteral("CARI_KOD")));
        cariler.sort();
        QCOMPARE(cariler, (QStringList{"A002", "B001", "T003", "Y20", "Y30"}));
        QCOMPARE(m->ozetMetni(m->kolonIndeksi(QStringLiteral("grdYaslandirmaViewBAKIYE"))), QStringLiteral("600,00"));
        // A footer wider than its column widens the column; the others keep their width.
        {
            const QString bakiye = QStringLiteral("grdYaslandirmaViewBAKIYE");
            s.grid()->kolonGenislik(bakiye, 20);
            QVERIFY(s.yenile());
            QFont kalin = s.grid()->altBilgi()->font();
            kalin.setBold(true);
            QVERIFY(s.grid()->kolonGenisligi(bakiye) >= QFontMetrics(kalin).horizontalAdvance(QStringLiteral("600,00")) + 6);
            QCOMPARE(s.grid()->kolonGenisligi(QStringLiteral("grdYaslandirmaViewS1")), 80);
        }

        // A company whose profile names other ranges.
        QList<grid::VeriGrid *> gridler{s.grid()};
        PencereHedefi hedef(gridler, nullptr);
        const QStringList bulunamayan = SunumProfili::yerlesik().uygula(QStringLiteral("Kuzey"), hedef, {});
        QVERIFY2(bulunamayan.filter(QStringLiteral("grdYaslandirmaView")).isEmpty(), qPrintable(bulunamayan.join(',')));
        QStringList basliklar;
        for (int i = 10; i < 16; ++i)
            basliklar << m->kolon(i).baslik;
        QCOMPARE(basliklar, (QStringList{"[-120,0]", "[1,30]", "[31-60]", "[61-90]", "[91-360", "[361-700]"}));
    }

    // The customer cards show the overdue amount of the aging.
    void kartlardaGecikme()
    {
        IstemciOrtami o;
        o.girisYap(*m_tdb, QStringLiteral("istemci"), plasiyer(QStringLiteral("P01")), QStringLiteral("Y01"));
        o.ayarlar.SepetRehber_HizliCari = true;
        o.ayarlar.Vade_GecmisGun = 10;
        CariKartPaneli p;
        p.hazirla(o.baglam);
        p.edtAra->setText(QStringLiteral("Y0"));
        p.ara();
        grid::SatirModeli *s = p.satirlar();
        s->tamaminiYukle();
        const int gecikme = s->alanIndeksi(QStringLiteral("GECIKME"));
        QVERIFY(gecikme >= 0);
        QMap<QString, QString> bulunan;
        for (int r = 0; r < s->satirSayisi(); ++r)
            bulunan.insert(s->metin(r, s->alanIndeksi(QStringLiteral("CARI_KOD"))), s->metin(r, gecikme));
        QCOMPARE(bulunan.value(QStringLiteral("Y01")), QStringLiteral("800.00"));
        QCOMPARE(bulunan.value(QStringLiteral("Y02")), QStringLiteral("0.00"));
        QCOMPARE(bulunan.value(QStringLiteral("Y04")), QStringLiteral("0.00"));
    }
};

QTEST_MAIN(TstYaslandirmaIstemci)
#include "tst_yaslandirma_istemci.moc"
