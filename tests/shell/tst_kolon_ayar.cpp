// "Ayarlar": the rows and captions, the kept value 2, saving, cancelling, and a save that
// reaches no row.
#include "common/MesajKaydedici.h"
#include "common/TestVeritabani.h"
#include "common/db/SqlSorgu.h"
#include "shell/TfrmKolonAyar.h"

#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

namespace {

// Seven discount captions passed to the dialog. It shows them as the discount rows' captions in
// this order, between "Döviz Tipi" and "Net Maliyet" in the expected list of satirlarVeBasliklar.
const QStringList iskontolar = {"İSK A", "İSK B", "İSK C", "İSK D", "KMP", "İSK F", "İSK G"};

} // namespace

class TstKolonAyar : public QObject {
    Q_OBJECT
    TestVeritabani *m_tdb = nullptr;
    // Client-role connection with a session as customer A001, shared by every test function. It is
    // reset before m_tdb is deleted in cleanupTestCase.
    QSqlDatabase m_c;
    MesajKaydedici *m_mesajlar = nullptr;

    // Reads one column of A001's row through the owner connection (sahip), not through m_c. The
    // ::text cast lets results be compared as strings, for example numeric 1.2345 reads back as
    // "1.2345".
    QString deger(const QString &kolon)
    {
        db::SqlSorgu q(m_tdb->sahip(), QStringLiteral("select %1::text as d from sirket.tb_carisabit where cari_kod = 'A001'").arg(kolon));
        q.ac();
        return q.metin(QStringLiteral("d"));
    }

    // Owner of the edited row: kind 0 with A001 as both codes. It is defined after the class.
    static const KolonAyarSahibi a001;

private slots:
    void initTestCase()
    {
        m_mesajlar = new MesajKaydedici;
        m_tdb = new TestVeritabani(QStringLiteral("kolon_ayar"));
        m_tdb->fixtureYukle(QStringLiteral("kimlik.sql"));
        m_c = m_tdb->istemci(QStringLiteral("musteri"));
        // The arguments are kind 0 (customer), login A001, customer A001 and no representative
        // code.
        m_tdb->oturumAc(m_c, 0, QStringLiteral("A001"), QStringLiteral("A001"), QString());
    }
    void init()
    {
        // Resets A001's row before each test so that one test's save cannot reach the next.
        // kl_marka and kl_isk5 are set to 2 (hidden rows), kl_resim to 0, kl_stok_kodu to 1 and
        // kl_muadil to 5, plus both multipliers and the caption.
        m_tdb->sqlCalistir(QStringLiteral(
            "update sirket.tb_carisabit set kl_marka = 2, kl_isk5 = 2, kl_resim = 0, kl_stok_kodu = 1, kl_muadil = 5,"
            " kl_carpan = 1.2345, kl_iskcarpan = 0.5, kl_baslik = 'Bayi Fiyatı' where cari_kod = 'A001'"));
        m_mesajlar->temizle();
    }
    void cleanupTestCase()
    {
        m_c = QSqlDatabase();
        delete m_tdb;
        delete m_mesajlar;
    }

    void satirlarVeBasliklar()
    {
        TfrmKolonAyar d(m_c, a001, iskontolar);
        QVERIFY(d.yukle());
        QCOMPARE(d.windowTitle(), QStringLiteral("Ayarlar"));
        QCOMPARE(d.kaydetDugmesi()->text(), QStringLiteral("Kaydet"));
        QCOMPARE(d.iptalDugmesi()->text(), QStringLiteral("İptal"));
        QCOMPARE(d.findChild<QGroupBox *>()->title(), QStringLiteral("Sizin Fiyatınız"));
        const QStringList beklenen = {
            "Resim", "Stok Kodu", "Ürün Adı", "Marka", "Araç", "Üretici Kodu", "Muadil", "Stok Not", "Tamamlayıcı ",
            "Birim", "Min Sip. Adet", "Koli Adet", "Stok Durumu", "Bakiye", "Kampanya", "Liste Fiyatı",
            "Kampanya Fiyatı", "Döviz Fiyatı", "Döviz Tipi", "İSK A", "İSK B", "İSK C", "İSK D", "KMP", "İSK F",
            "İSK G", "Net Maliyet", "KDV Dahil Net Maliyet", "Sizin Fiyatınız", "İsk. Fiyat", "Raf Kodu"};
        QStringList basliklar;
        for (int i = 0; i < d.tablo()->rowCount(); ++i)
            basliklar << d.tablo()->verticalHeaderItem(i)->text();
        QCOMPARE(basliklar, beklenen);
        // 2 hides the row; 1 and other non-zero values tick it; 0 leaves it empty.
        QVERIFY(d.tablo()->isRowHidden(d.satir(QStringLiteral("kl_marka"))));
        QVERIFY(d.tablo()->isRowHidden(d.satir(QStringLiteral("kl_isk5"))));
        QVERIFY(!d.tablo()->isRowHidden(d.satir(QStringLiteral("kl_resim"))));
        QCOMPARE(d.tablo()->item(d.satir(QStringLiteral("kl_resim")), 0)->checkState(), Qt::Unchecked);
        QCOMPARE(d.tablo()->item(d.satir(QStringLiteral("kl_stok_kodu")), 0)->checkState(), Qt::Checked);
        QCOMPARE(d.tablo()->item(d.satir(QStringLiteral("kl_muadil")), 0)->checkState(), Qt::Checked);
        QCOMPARE(d.baslikAlani()->text(), QStringLiteral("Bayi Fiyatı"));
        // The multipliers are shown with two decimals and a comma separator: stored 1.2345 shows
        // as "1,23" and 0.5 as "0,50".
        QCOMPARE(d.carpanAlani()->text(), QStringLiteral("1,23"));
        QCOMPARE(d.iskCarpanAlani()->text(), QStringLiteral("0,50"));
    }

    // "Kaydet" writes the ticks, keeps 2 and the multiplier's own decimals, runs the layout
    // again and closes.
    void kaydetIkiyiKorur()
    {
        TfrmKolonAyar d(m_c, a001, iskontolar);
        int yenilendi = 0;
        d.setKaydedildi([&] { ++yenilendi; });
        QVERIFY(d.yukle());
        d.tablo()->item(d.satir(QStringLiteral("kl_resim")), 0)->setCheckState(Qt::Checked);
        d.tablo()->item(d.satir(QStringLiteral("kl_stok_kodu")), 0)->setCheckState(Qt::Unchecked);
        d.baslikAlani()->setText(QStringLiteral("Net Fiyatım"));
        // The discount multiplier is stored with four decimals, so 2.5 reads back as "2.5000". The
        // untouched multiplier keeps its stored 1.2345 even though the field showed "1,23".
        d.iskCarpanAlani()->setValue(2.5);
        QTest::mouseClick(d.kaydetDugmesi(), Qt::LeftButton);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(yenilendi, 1);
        // A successful save records no message at all.
        QVERIFY(m_mesajlar->kayitlar().isEmpty());
        QCOMPARE(deger(QStringLiteral("kl_resim")), QStringLiteral("1"));
        QCOMPARE(deger(QStringLiteral("kl_stok_kodu")), QStringLiteral("0"));
        QCOMPARE(deger(QStringLiteral("kl_marka")), QStringLiteral("2"));
        QCOMPARE(deger(QStringLiteral("kl_isk5")), QStringLiteral("2"));
        // kl_muadil started at 5 and is saved as 1: a ticked row is written as 1, whatever
        // non-zero value it held.
        QCOMPARE(deger(QStringLiteral("kl_muadil")), QStringLiteral("1"));
        QCOMPARE(deger(QStringLiteral("kl_baslik")), QStringLiteral("Net Fiyatım"));
        QCOMPARE(deger(QStringLiteral("kl_carpan")), QStringLiteral("1.2345"));
        QCOMPARE(deger(QStringLiteral("kl_iskcarpan")), QStringLiteral("2.5000"));
    }

    // Edits a tick and the caption, then cancels. The dialog ends Rejected and the row still holds
    // the values set in init.
    void iptalYazmaz()
    {
        TfrmKolonAyar d(m_c, a001, iskontolar);
        QVERIFY(d.yukle());
        d.tablo()->item(d.satir(QStringLiteral("kl_resim")), 0)->setCheckState(Qt::Checked);
        d.baslikAlani()->setText(QStringLiteral("Değişti"));
        QTest::mouseClick(d.iptalDugmesi(), Qt::LeftButton);
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QCOMPARE(deger(QStringLiteral("kl_resim")), QStringLiteral("0"));
        QCOMPARE(deger(QStringLiteral("kl_baslik")), QStringLiteral("Bayi Fiyatı"));
    }

    // No row for the user: the dialog says so and does not open.
    void satirYoksaAcilmaz()
    {
        MesajKaydedici &mesajlar = *m_mesajlar;
        // The static Ac looks up the row for owner code YOK, which has no row. It returns false
        // and records exactly one type-1 message; the refresh callback is left empty.
        QVERIFY(!TfrmKolonAyar::Ac(nullptr, m_c, {0, QStringLiteral("YOK"), {}}, iskontolar, [] {}));
        QCOMPARE(mesajlar.kayitlar().size(), 1);
        QCOMPARE(mesajlar.sonTur(), 1);
    }

    // A save that changes no row is not a success: the user is told and the dialog stays.
    void kaydedilemeyenSatirBildirilir()
    {
        // A separate connection, so re-opening its session as another customer leaves m_c
        // untouched for the other tests.
        QSqlDatabase c = m_tdb->istemci(QStringLiteral("kaybolan"));
        m_tdb->oturumAc(c, 0, QStringLiteral("A001"), QStringLiteral("A001"), QString());
        TfrmKolonAyar d(c, a001, iskontolar);
        int yenilendi = 0;
        d.setKaydedildi([&] { ++yenilendi; });
        QVERIFY(d.yukle());
        d.show();
        // The connection now acts for another customer: A001's row is out of its reach.
        m_tdb->oturumAc(c, 0, QStringLiteral("C001"), QStringLiteral("C001"), QString());
        MesajKaydedici &mesajlar = *m_mesajlar;
        // kaydet returns false and shows a type-2 message. The dialog stays visible and the
        // refresh callback is not called, because no row changed.
        QVERIFY(!d.kaydet());
        QCOMPARE(mesajlar.sonMetin(), QStringLiteral("Kolon ayarları kaydedilemedi: kullanıcı kaydınız bulunamadı."));
        QCOMPARE(mesajlar.sonTur(), 2);
        QVERIFY(d.isVisible());
        QCOMPARE(yenilendi, 0);
        // A broken connection: told, still open.
        c.close();
        QVERIFY(!d.kaydet());
        QVERIFY(mesajlar.sonMetin().startsWith(QStringLiteral("Kolon ayarları kaydedilemedi: ")));
        QVERIFY(d.isVisible());
    }
};

const KolonAyarSahibi TstKolonAyar::a001{0, QStringLiteral("A001"), QStringLiteral("A001")};

QTEST_MAIN(TstKolonAyar)
#include "tst_kolon_ayar.moc"
