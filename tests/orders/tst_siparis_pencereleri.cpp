// The order windows on the test database (fixtures kimlik.sql, sepet.sql, erp.sql,
// siparis_onay.sql): the orders page as a customer and a representative see it, copying an
// order into the basket from it; the staff's "Sipariş Onay" with its alert, lock filter,
// kept selection and rows for the batch; the lock and error windows; the order window with
// its totals, grade, balance, line deletion and change, and the checks before a transfer;
// the desktop alert.
#include "IstemciOrtami.h"
#include "common/MesajKaydedici.h"
#include "common/grid/GridModeli.h"
#include "common/grid/VeriGrid.h"
#include "config/SurecBayraklari.h"
#include "orders/SiparisAlani.h"
#include "orders/SiparisBakiyeleriSayfasi.h"
#include "orders/TfrmSiparisBakiyeIslem.h"
#include "orders/SiparisEkle.h"
#include "orders/SiparisListesiSayfasi.h"
#include "orders/SiparisOnaySayfasi.h"
#include "orders/SiparisTakipDeposu.h"
#include "orders/TfrmHataAciklama.h"
#include "orders/TfrmSiparisDetay.h"
#include "orders/TfrmSiparisGuncelleme.h"
#include "orders/TfrmSiparisKilit.h"
#include "shell/TfrmMasaustuUyari.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QLabel>
#include <QTableView>
#include <QTableWidget>
#include <QtTest>

using namespace sipt;
using grid::SatirModeli;
using grid::VeriGrid;

namespace {

// Collects the display text of one field for every row, top to bottom; an unknown field gives
// index −1, which stops the loop before its first pass and yields an empty list.
QStringList kolonDegerleri(const VeriGrid *g, const QString &alan)
{
    const SatirModeli *s = g->satirlar();
    const int i = s->alanIndeksi(alan);
    QStringList out;
    for (int r = 0; i >= 0 && r < s->satirSayisi(); ++r)
        out << s->metin(r, i);
    return out;
}

// Returns the index of the first row whose field text equals deger, or −1 when no row matches or
// the field is unknown.
int satirBul(const VeriGrid *g, const QString &alan, const QString &deger)
{
    return kolonDegerleri(g, alan).indexOf(deger);
}

// Moves the view's current index to the row at column 1; the pages treat the current row as the
// focused order or line, so this changes what they load and act on.
void odakla(VeriGrid *g, int satir)
{
    g->gorunum()->setCurrentIndex(g->model()->index(satir, 1));
}

// Maps a test name to a login: personel is staff, a code starting with P such as P01 is a
// representative, and anything else such as A001 is a customer.
Kullanici kullanici(const QString &kim)
{
    if (kim == QLatin1String("personel"))
        return personel();
    if (kim.startsWith(QLatin1Char('P')))
        return plasiyer(kim);
    return musteri(kim);
}

} // namespace

// The base fixtures load once per run, while init empties baskets and orders and reloads the order
// fixture before each slot, so every slot starts from the same orders whatever the previous one
// locked, deleted or changed. Each slot closes the pencere connection it opened at login before it
// ends.
class TstSiparisPencereleri : public QObject {
    Q_OBJECT
    TestVeritabani *m_tdb = nullptr;

private slots:
    void initTestCase()
    {
        m_tdb = new TestVeritabani(QStringLiteral("siparis_pencere"));
        m_tdb->fixtureYukle(QStringLiteral("kimlik.sql"));
        m_tdb->fixtureYukle(QStringLiteral("sepet.sql"));
        m_tdb->fixtureYukle(QStringLiteral("erp.sql"));
        GirisOnay = true;
    }
    void cleanupTestCase()
    {
        // Both connections used during the run are closed before the test database object is
        // deleted.
        db::baglantiKapat(QStringLiteral("pencere"));
        db::baglantiKapat(QStringLiteral("test_sahip_okuma"));
        delete m_tdb;
    }
    void init()
    {
        // Baskets and orders are emptied in one statement, and the order fixture loaded next
        // restores the orders that the slots rely on.
        m_tdb->sqlCalistir(QStringLiteral("delete from sirket.tb_sepet; delete from sirket.tb_siparis;"));
        m_tdb->fixtureYukle(QStringLiteral("siparis_onay.sql"));
    }

    // The orders page: what a customer and a representative see on each sheet, and the lines
    // of the focused order sorted by product name.
    void siparisSayfasi_data()
    {
        QTest::addColumn<QString>("kim");
        QTest::addColumn<QString>("cari");
        QTest::addColumn<QString>("sayfa");
        QTest::addColumn<QStringList>("siparisler");
        QTest::addColumn<QStringList>("satirlar");
        QTest::addColumn<QString>("entegre");
        // Customer A001 has 201 and 203 waiting; the lines shown belong to the first order and are
        // ordered by product name rather than by code.
        QTest::newRow("customer: waiting") << "A001" << "A001" << "Onaylanmamış Siparişler"
                                           << QStringList{"201", "203"} << QStringList{"S3", "S1", "S2"} << "";
        // A001 has no transferred order, so both grids stay empty; the basket test depends on
        // this.
        QTest::newRow("customer: in the ERP") << "A001" << "A001" << "Onaylanmış Siparişler" << QStringList{}
                                              << QStringList{} << "";
        // Representative P01 working for C001 sees the transferred 204 with its number in the ERP.
        QTest::newRow("representative: in the ERP") << "P01" << "C001" << "Onaylanmış Siparişler" << QStringList{"204"}
                                                    << QStringList{"S1"} << "S00000000000099";
        // P03 sees only the orders of his customer B001, including the locked 202.
        QTest::newRow("restricted representative: his customer") << "P03" << "B001" << "Onaylanmamış Siparişler"
                                                                 << QStringList{"206", "202"} << QStringList{"S4", "S1"} << "";
    }
    void siparisSayfasi()
    {
        QFETCH(QString, kim);
        QFETCH(QString, cari);
        QFETCH(QString, sayfa);
        QFETCH(QStringList, siparisler);
        QFETCH(QStringList, satirlar);
        QFETCH(QString, entegre);
        IstemciOrtami o;
        o.girisYap(*m_tdb, QStringLiteral("pencere"), kullanici(kim), cari);
        SiparisAlani alan;
        alan.hazirla(o.baglam);
        alan.show();
        alan.icSayfaSec(sayfa);
        alan.acilirken();
        // The sheet title decides which list page is examined: a title starting with Onaylanmamış
        // means the waiting orders.
        SiparisListesiSayfasi *s = sayfa.startsWith(QStringLiteral("Onaylanmamış")) ? alan.bekleyenler() : alan.onaylananlar();
        QCOMPARE(kolonDegerleri(s->siparisGridi(), QStringLiteral("siparis_no")), siparisler);
        QCOMPARE(kolonDegerleri(s->satirGridi(), QStringLiteral("stok_kodu")), satirlar);
        QCOMPARE(s->altSayfalar()->tabText(0), QStringLiteral("Stok Bilgileri"));
        // The ERP number column and the sender header of the line grid exist only on the
        // transferred sheet; on the other sheet kolonBasligi gives an empty string.
        const bool aktarilmis = s == alan.onaylananlar();
        QCOMPARE(s->siparisGridi()->kolonVar(QStringLiteral("grdOnayliSiparisViewentegre_no")), aktarilmis);
        QCOMPARE(s->satirGridi()->kolonBasligi(QStringLiteral("grdOnayliSiparisDetayViewGONDEREN_ID")),
                 aktarilmis ? QStringLiteral("Gönderen") : QString());
        if (!entegre.isEmpty())
            QCOMPARE(kolonDegerleri(s->siparisGridi(), QStringLiteral("entegre_no")), QStringList{entegre});
        // Another order in focus: its lines.
        if (siparisler.size() > 1) {
            odakla(s->siparisGridi(), 1);
            QCOMPARE(s->gecerliSiparisNo(), siparisler.at(1).toInt());
            QVERIFY(!kolonDegerleri(s->satirGridi(), QStringLiteral("stok_kodu")).isEmpty());
            QVERIFY(kolonDegerleri(s->satirGridi(), QStringLiteral("stok_kodu")) != satirlar);
        }
        db::baglantiKapat(QStringLiteral("pencere"));
    }

    // "Sipariş içeriğini sepete ekle": success only when the lines went in; nothing on "Hayır";
    // a caution when no order is in focus.
    void sepeteKopya()
    {
        IstemciOrtami o;
        o.girisYap(*m_tdb, QStringLiteral("pencere"), musteri(QStringLiteral("A001")), QStringLiteral("A001"));
        SiparisAlani alan;
        alan.hazirla(o.baglam);
        alan.show();
        alan.acilirken();
        // Counts the basket notifications, so the test can tell a real addition from a refused
        // one.
        QSignalSpy bildirim(SepetBildirimi::instance(), &SepetBildirimi::sepetDegisti);
        MesajKaydedici kayit;
        // The recorder answers the next question with Hayır, so the copy must stop right after
        // asking.
        kayit.cevapla(false);
        alan.bekleyenler()->sepeteEkleEylemi()->trigger();
        // After Hayır only the question is recorded, and the basket table stays empty.
        QCOMPARE(kayit.metinler(), QStringList{QStringLiteral("Siparişin içeriğini sepete tekrar eklensin mi?")});
        QCOMPARE(sahipDeger(*m_tdb, QStringLiteral("select count(*) from sirket.tb_sepet")), QStringLiteral("0"));

        kayit.temizle();
        // With Evet, the three lines of the focused waiting order 201 go into A001's basket, one
        // positive message is shown and exactly one notification is sent.
        kayit.cevapla(true);
        alan.bekleyenler()->sepeteEkleEylemi()->trigger();
        QCOMPARE(kayit.sonMetin(), QStringLiteral("Siparişin tüm kalemleri sepete eklendi"));
        QCOMPARE(kayit.sonTur(), int(mtOlumlu));
        QCOMPARE(bildirim.count(), 1);
        QCOMPARE(sahipDeger(*m_tdb, QStringLiteral("select count(*) from sirket.tb_sepet where cari_kodu = 'A001'")),
                 QStringLiteral("3"));

        // The transferred sheet of A001 is empty: no success is claimed.
        kayit.temizle();
        // The transferred sheet of A001 has no rows, so no order is in focus: a caution comes
        // instead of the question, and the notification count stays at one.
        kayit.cevapla(true);
        alan.icSayfaSec(QStringLiteral("Onaylanmış Siparişler"));
        alan.onaylananlar()->sepeteEkleEylemi()->trigger();
        QCOMPARE(kayit.sonMetin(), QStringLiteral("Sepete eklenecek sipariş seçilmemiş."));
        QCOMPARE(kayit.sonTur(), int(mtDikkat));
        QCOMPARE(bildirim.count(), 1);
        db::baglantiKapat(QStringLiteral("pencere"));
    }

    // "Sipariş Onay": the lock filter, the columns and footers, the alert after a load and
    // when it stays quiet, the selection kept across loads, the rows handed to the batch.
    void onayListesi()
    {
        IstemciOrtami o;
        o.girisYap(*m_tdb, QStringLiteral("pencere"), personel(), QStringLiteral("A001"));
        SiparisOnaySayfasi sayfa;
        sayfa.hazirla(o.baglam);
        bool gorunur = false;
        int ses = 0;
        QStringList uyarilar;
        QList<BekleyenSiparisSatiri> aktarilan;
        // The hooks replace the page's checks and side effects with lambdas over locals:
        // visibility follows gorunur, the program always counts as active, and sound, alerts and
        // the batch are only recorded.
        SiparisOnaySayfasi::Kancalar k;
        k.sayfaGorunur = [&] { return gorunur; };
        k.programAktif = [] { return true; };
        k.sesCal = [&] { ++ses; };
        k.masaustuUyarisi = [&](const QString &m, const QString &s) { uyarilar << m + QStringLiteral(" / ") + s; };
        k.topluAktar = [&](const QList<BekleyenSiparisSatiri> &s) { aktarilan = s; };
        sayfa.kancalariKur(k);
        // The lock filter starts on, and both boxes carry the durumSaklanir property.
        QVERIFY(sayfa.kilitKutusu()->isChecked());
        QVERIFY(sayfa.kilitKutusu()->property("durumSaklanir").toBool());
        QVERIFY(sayfa.sesKutusu()->property("durumSaklanir").toBool());

        // The first load runs with the sheet hidden: the locked 202 is filtered out, the sound
        // plays once, one alert names the last row's customer with the row count, and the current
        // row moves to the last row, index 2.
        QVERIFY(sayfa.yukle());
        VeriGrid *g = sayfa.grid();
        QCOMPARE(kolonDegerleri(g, QStringLiteral("siparis_no")), (QStringList{"203", "201", "206"}));
        QCOMPARE(ses, 1);
        QCOMPARE(uyarilar, QStringList{QStringLiteral("B001 Müşteri B / 3")});
        QCOMPARE(g->gecerliSatir(), 2);
        // The lock reason column is hidden while locked orders are filtered out.
        QVERIFY(!g->kolonGorunurMu(QStringLiteral("grdSiparisOnayViewKILIT_SEBEP")));
        const int tutar = g->model()->kolonIndeksi(QStringLiteral("grdSiparisOnayViewgenel_toplam"));
        const int no = g->model()->kolonIndeksi(QStringLiteral("grdSiparisOnayViewsiparis_no"));
        // The footer of the number column counts the rows, and the amount footer uses a dot for
        // thousands and a comma for decimals.
        QCOMPARE(g->model()->ozetDegeri(no).toInt(), 3);
        QCOMPARE(g->model()->ozetMetni(tutar), QStringLiteral("1.560,78"));
        const int durum = g->model()->kolonIndeksi(QStringLiteral("grdSiparisOnayViewONAYLANMIS"));
        // Order 203 carries the error mark and shows the error status text, while 201 shows as
        // waiting.
        QCOMPARE(g->model()->gorunenMetin(0, durum), QStringLiteral("Hata Aktarılamadı"));
        QCOMPARE(g->model()->gorunenMetin(1, durum), QStringLiteral("Beklemede"));

        // Showing the locked orders too: the box reloads; the lock shows an icon and its reason.
        sayfa.kilitKutusu()->setChecked(false);
        // Unchecking the box reloads the list by itself: 202 appears at index 2 with a lock icon
        // in its cell and its reason as the tooltip, while the unlocked 201 has no icon.
        QCOMPARE(kolonDegerleri(g, QStringLiteral("siparis_no")), (QStringList{"203", "201", "202", "206"}));
        const int kilit = g->model()->kolonIndeksi(QStringLiteral("grdSiparisOnayViewkilitli"));
        QVERIFY(!g->model()->index(2, kilit).data(Qt::DecorationRole).isNull());
        QVERIFY(g->model()->index(1, kilit).data(Qt::DecorationRole).isNull());
        QCOMPARE(g->model()->index(2, kilit).data(Qt::ToolTipRole).toString(), QStringLiteral("Müşteri arayacak"));

        // The selection survives the next load; looking at the list, no alert.
        sayfa.sec({201, 206});
        // Rows 201 and 206 are selected, and the sheet comes to the front before the next load.
        gorunur = true;
        QVERIFY(sayfa.yukle());
        // ses is 2, not 3: the reload from the box ran with the sheet hidden and rang once, and
        // this load, with the sheet in front and the program active, stays quiet.
        QCOMPARE(ses, 2);
        // The selection is restored after the reload, in list order.
        QList<int> secili;
        for (const BekleyenSiparisSatiri &s : sayfa.seciliSatirlar())
            secili << s.siparisNo;
        QCOMPARE(secili, (QList<int>{201, 206}));
        // The batch action hands the selected rows to topluAktar; 201 comes first and is not
        // locked.
        sayfa.aktarEylemi()->trigger();
        QCOMPARE(aktarilan.size(), 2);
        QCOMPARE(aktarilan.at(0).kilitli, QStringLiteral("H"));

        // A locked order does not open.
        MesajKaydedici kayit;
        // With the filter off, row 2 is the locked 202, so opening it is refused with a message.
        odakla(g, 2);
        sayfa.siparisAc();
        QCOMPARE(kayit.metinler(), QStringList{QStringLiteral("Sipariş Kilitlenmiş işlem yapamazsınız...")});
        // The customer code to the clipboard.
        odakla(g, 0);
        // Row 0 is 203, whose customer is A001.
        sayfa.cariKoduKopyala();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("A001"));
        db::baglantiKapat(QStringLiteral("pencere"));
    }

    // The lock window: an empty password keeps it open; a wrong one says so and keeps it
    // open with the order locked; the right one unlocks; locking keeps the reason.
    void kilitPenceresi()
    {
        IstemciOrtami o;
        o.girisYap(*m_tdb, QStringLiteral("pencere"), personel(), QStringLiteral("A001"));
        MesajKaydedici kayit;
        {
            // The window for the locked 202 gets the mark E and the stored reason; the reason is
            // shown read-only and the mark gives the unlock title.
            TfrmSiparisKilit p(o.baglam.db, 202, QStringLiteral("E"), QStringLiteral("Müşteri arayacak"));
            QCOMPARE(p.windowTitle(), QStringLiteral("Sipariş Kilit Aç"));
            QVERIFY(p.sebepAlani()->isReadOnly());
            QCOMPARE(p.sifreAlani()->echoMode(), QLineEdit::Password);
            // With an empty password, OK neither shows a message nor changes anything.
            p.tamam();
            QVERIFY(kayit.kayitlar().isEmpty());
            QVERIFY(!p.degisti());
            // A wrong password is reported, and the order stays locked in the database.
            p.sifreAlani()->setText(QStringLiteral("yanlis"));
            p.tamam();
            QCOMPARE(kayit.sonMetin(), QStringLiteral("Girdiğiniz şifre hatalı"));
            QVERIFY(!p.degisti());
            QCOMPARE(sahipDeger(*m_tdb, QStringLiteral("select kilitli from sirket.tb_siparis where siparis_no = 202")),
                     QStringLiteral("E"));
            // The right password unlocks the order, and degisti turns true.
            p.sifreAlani()->setText(QStringLiteral("gizli"));
            p.tamam();
            QCOMPARE(kayit.sonMetin(), QStringLiteral("Sipariş Kilidi Açılmıştır.."));
            QVERIFY(p.degisti());
        }
        {
            // Locking 201, which is marked H, takes a new password and a reason of at most 150
            // characters.
            TfrmSiparisKilit p(o.baglam.db, 201, QStringLiteral("H"), QString());
            QCOMPARE(p.windowTitle(), QStringLiteral("Sipariş Kilitle"));
            QCOMPARE(p.sebepAlani()->maxLength(), 150);
            p.sifreAlani()->setText(QStringLiteral("yeni"));
            p.sebepAlani()->setText(QStringLiteral("Stok bekleniyor"));
            p.tamam();
            QCOMPARE(kayit.sonMetin(), QStringLiteral("Sipariş İşleme Kilitlenmiştir.."));
        }
        // The order is locked with its reason, and the stored password differs from the typed
        // yeni, so it is not kept as typed; the boolean comes back as the text true.
        QCOMPARE(sahipDeger(*m_tdb, QStringLiteral(
                     "select kilitli || '|' || kilit_aciklama || '|' || (kilit_sifre <> 'yeni') from sirket.tb_siparis "
                     "where siparis_no = 201")),
                 QStringLiteral("E|Stok bekleniyor|true"));
        // "Tekrar Dene" of the error window.
        TfrmHataAciklama h(o.baglam.db, 203, QStringLiteral("ERP: risk limiti aşıldı"));
        QCOMPARE(h.windowTitle(), QStringLiteral("Hata Açıklama Ekranı"));
        QVERIFY(h.metinAlani()->isReadOnly());
        // The error text is shown read-only, and tekrarDene sets 203 back to H and sets degisti.
        h.tekrarDene();
        QVERIFY(h.degisti());
        QCOMPARE(sahipDeger(*m_tdb, QStringLiteral("select onaylanmis from sirket.tb_siparis where siparis_no = 203")),
                 QStringLiteral("H"));
        db::baglantiKapat(QStringLiteral("pencere"));
    }

    // The order window: header, totals, balance and grade as read; a line deleted and a line
    // changed, after which the totals shown are the database's sum of the lines.
    void siparisDetay()
    {
        IstemciOrtami o;
        o.girisYap(*m_tdb, QStringLiteral("pencere"), personel(), QStringLiteral("A001"));
        // Order 201 as the fixture leaves it, with the lines S1, S2 and S3.
        TfrmSiparisDetay p(o.baglam, 201);
        QVERIFY(p.yuklendi());
        QCOMPARE(p.windowTitle(), QStringLiteral("Sipariş Detay"));
        QCOMPARE(p.alanMetni(QStringLiteral("lblCariIsim")), QStringLiteral("Müşteri A"));
        QCOMPARE(p.alanMetni(QStringLiteral("lblSevk")), QStringLiteral("ARAS KARGO"));
        QCOMPARE(p.alanMetni(QStringLiteral("lblSevkiyatTipi")), QString());
        // Brut 334,99 less the discount of 97,50 gives 237,49, and with VAT of 47,50 the total is
        // 284,99.
        QCOMPARE(p.alanMetni(QStringLiteral("lblBrutTutar")), QStringLiteral("334,99"));
        QCOMPARE(p.alanMetni(QStringLiteral("lblIskonto")), QStringLiteral("97,50"));
        QCOMPARE(p.alanMetni(QStringLiteral("lblAraToplam")), QStringLiteral("237,49"));
        QCOMPARE(p.alanMetni(QStringLiteral("lblKdv")), QStringLiteral("47,50"));
        QCOMPARE(p.alanMetni(QStringLiteral("lblGenelToplam")), QStringLiteral("284,99"));
        // The balance is debt less credit: 1.000,00 − 400,00 = 600,00.
        QCOMPARE(p.alanMetni(QStringLiteral("lblBorc")), QStringLiteral("1.000,00"));
        QCOMPARE(p.alanMetni(QStringLiteral("lblAlacak")), QStringLiteral("400,00"));
        QCOMPARE(p.alanMetni(QStringLiteral("lblBakiye")), QStringLiteral("600,00"));
        // (237,4934 − 160) × 100 / 237,4934 = 32,6 %.
        QCOMPARE(p.alanMetni(QStringLiteral("lblPuan")), QStringLiteral("A"));
        // The series is W, and the number field takes the 15 characters that belgeNoGecerli
        // requires.
        QCOMPARE(p.seriAlani()->text(), QStringLiteral("W"));
        QCOMPARE(p.belgeNoAlani()->maxLength(), 15);
        // With the default settings the representative list and the accounting button are hidden;
        // aktarimDenetimleri turns each one on through its setting.
        QVERIFY(!p.plasiyerListesi()->isVisibleTo(&p));
        QVERIFY(!p.muhasebeDugmesi()->isVisibleTo(&p));
        const VeriGrid *g = p.satirlar();
        const int brut = g->model()->kolonIndeksi(QStringLiteral("grdSiparisKalemViewbrutfiyat"));
        // The brut footer carries its caption before the amount.
        QCOMPARE(g->model()->ozetMetni(brut), QStringLiteral("Tutar: 334,99"));
        // The footers have room for a six-figure amount with their captions.
        for (const char *k : {"brutfiyat", "netfiyat", "nettoplam"}) {
            const int kolon = g->model()->kolonIndeksi(QStringLiteral("grdSiparisKalemView") + QString::fromLatin1(k));
            const QString genis = g->model()->ozetMetni(kolon).section(QLatin1Char(' '), 0, 0) + QStringLiteral(" 123.456,78");
            QVERIFY2(g->fontMetrics().horizontalAdvance(genis) + 8 <= g->gorunum()->columnWidth(kolon), k);
        }

        // "Satir Sil" on S1.
        MesajKaydedici kayit;
        // The deletion question is answered Evet in advance.
        kayit.cevapla(true);
        odakla(p.satirlar(), satirBul(g, QStringLiteral("stok_kodu"), QStringLiteral("S1")));
        p.satirSil();
        QCOMPARE(kayit.metinler(), QStringList{QStringLiteral("Satır silinecek eminmisiniz...")});
        // S1 is gone, and both the window and the order row in the database show the new total
        // 122,99, the database with a decimal point.
        QCOMPARE(kolonDegerleri(g, QStringLiteral("stok_kodu")), (QStringList{"S2", "S3"}));
        QCOMPARE(p.alanMetni(QStringLiteral("lblGenelToplam")), QStringLiteral("122,99"));
        QCOMPARE(sahipDeger(*m_tdb, QStringLiteral("select genel_toplam from sirket.tb_siparis where siparis_no = 201")),
                 QStringLiteral("122.99"));

        // "Sipariş Güncelleme" on S2: ten pieces, the first rate 12,5; the second rate left as
        // shown goes back as stored; the price untouched leaves no mark.
        const int s2 = satirBul(g, QStringLiteral("stok_kodu"), QStringLiteral("S2"));
        // The line is filled by hand with stored strings of four decimals, and its inckeyno is
        // read from the S2 row of the grid.
        TfrmSiparisGuncelleme::Satir s;
        s.inckeyno = g->satirlar()->metin(s2, g->satirlar()->alanIndeksi(QStringLiteral("inckeyno"))).toInt();
        s.stokKodu = QStringLiteral("S2");
        s.brutFiyat = QStringLiteral("33.3300");
        s.miktar = QStringLiteral("3.0000");
        const QString oranlar[6] = {QStringLiteral("25.0000"), QStringLiteral("10.0000"), QStringLiteral("0.0000"),
                                    QStringLiteral("0.0000"), QStringLiteral("0.0000"), QStringLiteral("0.0000")};
        for (int i = 0; i < 6; ++i)
            s.iskontolar[i] = oranlar[i];
        {
            // false leaves the price and the first discount editable; the second window below,
            // opened with true, has them read-only.
            TfrmSiparisGuncelleme d(o.baglam.db, s, false);
            // The stored 10.0000 shows as 10.
            QCOMPARE(d.iskontoAlani(1)->text(), QStringLiteral("10"));
            d.miktarAlani()->setText(QStringLiteral("10"));
            d.iskontoAlani(0)->setText(QStringLiteral("12,5"));
            // Quantity 10 and first rate 12,5 are saved; the price was not touched, so
            // fiyatDegisti stays false.
            d.guncelle();
            QVERIFY(d.guncellendi());
            QVERIFY(!d.fiyatDegisti());
        }
        // The quantity is 10, the typed rate is stored as 12.5000, the untouched rate keeps its
        // stored 10.0000, and no change code is set, which shows as -.
        QCOMPARE(sahipDeger(*m_tdb, QStringLiteral(
                     "select trim_scale(miktar) || '|' || isk1 || '|' || isk2 || '|' || coalesce(degisiklik_kodu, '-') "
                     "from sirket.tb_siparisdetay where inckeyno = %1").arg(s.inckeyno)),
                 QStringLiteral("10|12.5000|10.0000|-"));
        // 262,47 + 52,49 and 35,00 + 7,00.
        QCOMPARE(sahipDeger(*m_tdb, QStringLiteral("select genel_toplam from sirket.tb_siparis where siparis_no = 201")),
                 QStringLiteral("356.96"));
        {
            // Bad input keeps the window open and writes nothing.
            TfrmSiparisGuncelleme d(o.baglam.db, s, true);
            QVERIFY(d.fiyatAlani()->isReadOnly());
            QVERIFY(d.iskontoAlani(0)->isReadOnly());
            // A zero quantity is refused with a message, and guncellendi stays false.
            d.miktarAlani()->setText(QStringLiteral("0"));
            kayit.temizle();
            d.guncelle();
            QVERIFY(!d.guncellendi());
            QCOMPARE(kayit.sonMetin(), QStringLiteral("Miktar sıfırdan büyük bir sayı olmalı."));
        }
        db::baglantiKapat(QStringLiteral("pencere"));
    }

    // What stops "Netsis'e Aktar" before anything goes out, and what the window does with the
    // transfer's answer.
    void aktarimDenetimleri()
    {
        IstemciOrtami o;
        o.girisYap(*m_tdb, QStringLiteral("pencere"), personel(), QStringLiteral("A001"));
        QList<SiparisAktarimTalebi> talepler;
        SiparisAktarimCevabi cevap;
        // Builds a window whose transfer hook records each request and returns cevap; both are
        // captured by reference, so setting cevap between calls changes the next answer.
        const auto pencere = [&](int no) {
            auto *p = new TfrmSiparisDetay(o.baglam, no);
            p->aktariciKur([&](const SiparisAktarimTalebi &t) {
                talepler << t;
                return cevap;
            });
            return p;
        };
        MesajKaydedici kayit;

        // A typed number must have 15 characters: the focus goes to it, nothing is said.
        std::unique_ptr<TfrmSiparisDetay> p(pencere(201));
        p->show();
        // A 14-character number stops the transfer silently: nothing is recorded and no request
        // goes out, and the focus check accepts any of three ways the field can hold the focus.
        p->belgeNoAlani()->setText(QStringLiteral("W0000000000001"));
        p->netsiseAktar();
        QVERIFY(kayit.kayitlar().isEmpty());
        QVERIFY(p->belgeNoAlani()->hasFocus() || QApplication::focusWidget() == p->belgeNoAlani()
                || p->focusWidget() == p->belgeNoAlani());
        QVERIFY(talepler.isEmpty());

        // "Hayır": the window closes, nothing goes.
        p->belgeNoAlani()->clear();
        // A cleared number is accepted, so the confirmation comes; Hayır closes the window as
        // rejected without sending a request.
        kayit.cevapla(false);
        p->netsiseAktar();
        QCOMPARE(kayit.sonMetin(), QStringLiteral("Sipariş Netsis'e Aktarılacak. Eminmisiniz"));
        QVERIFY(!p->isVisible());
        QCOMPARE(p->result(), int(QDialog::Rejected));
        QVERIFY(talepler.isEmpty());

        // "Evet": the window's fields go to the transfer; a failure keeps the window with the
        // number tried.
        p.reset(pencere(201));
        p->show();
        p->cevapAlani()->setPlainText(QStringLiteral("Yarın kargoda"));
        // A failed transfer puts the tried number into the number field and keeps the window open.
        cevap = {SiparisAktarimCevabi::Basarisiz, QStringLiteral("W00000000000007")};
        kayit.cevapla(true);
        p->netsiseAktar();
        // The request carries the order, the series W, the text of cevapAlani and today's date.
        QCOMPARE(talepler.size(), 1);
        QCOMPARE(talepler.at(0).siparisNo, 201);
        QCOMPARE(talepler.at(0).seri, QStringLiteral("W"));
        QCOMPARE(talepler.at(0).cevap, QStringLiteral("Yarın kargoda"));
        QCOMPARE(talepler.at(0).tarih, QDate::currentDate());
        QCOMPARE(p->belgeNoAlani()->text(), QStringLiteral("W00000000000007"));
        QVERIFY(p->isVisible());
        // A successful answer closes the window as accepted.
        cevap = {SiparisAktarimCevabi::Aktarildi, QStringLiteral("W00000000000007")};
        kayit.cevapla(true);
        p->netsiseAktar();
        QVERIFY(!p->isVisible());
        QCOMPARE(p->result(), int(QDialog::Accepted));

        // The company wants accounting approval first.
        o.ayarlar.MuhasebeOnay = true;
        p.reset(pencere(201));
        QVERIFY(p->muhasebeDugmesi()->isVisibleTo(p.get()));
        kayit.temizle();
        p->netsiseAktar();
        QCOMPARE(kayit.metinler(), QStringList{QStringLiteral("Muhasebe Onayından sonra netsise çevirebilirsiniz....")});
        o.ayarlar.MuhasebeOnay = false;

        // A locked or transferred order does not open.
        kayit.temizle();
        // 202 is locked and 204 is already transferred; neither loads, and the locked one gets its
        // message.
        p.reset(pencere(202));
        QVERIFY(!p->yuklendi());
        QCOMPARE(kayit.sonMetin(), QStringLiteral("Sipariş Kilitlenmiş işlem yapamazsınız..."));
        p.reset(pencere(204));
        QVERIFY(!p->yuklendi());

        // The representative list when the company lets staff choose: the card's one first.
        o.ayarlar.IsPlasiyerChange = true;
        // With staff allowed to choose, the list shows and starts at P01, the representative on
        // the customer's card.
        p.reset(pencere(201));
        QVERIFY(p->plasiyerListesi()->isVisibleTo(p.get()));
        QCOMPARE(p->plasiyerListesi()->currentData().toString(), QStringLiteral("P01"));
        o.ayarlar.IsPlasiyerChange = false;
        // The last window is destroyed before the connection is closed.
        p.reset();
        db::baglantiKapat(QStringLiteral("pencere"));
    }

    // "Siparişi Sil" is not offered to the company whose orders are never deleted here, and
    // the operation does nothing there either.
    void siparisSilAnahtari_data()
    {
        QTest::addColumn<QString>("anahtar");
        QTest::addColumn<bool>("gorunur");
        // FCompanyBr decides whether deletion is offered.
        QTest::newRow("this build") << "Lumbo" << true;
        QTest::newRow("the company without deletion") << "Kuzey" << false;
    }
    void siparisSilAnahtari()
    {
        QFETCH(QString, anahtar);
        QFETCH(bool, gorunur);
        IstemciOrtami o;
        o.girisYap(*m_tdb, QStringLiteral("pencere"), personel(), QStringLiteral("A001"));
        // The key is set before the window is built.
        o.ayarlar.FCompanyBr = anahtar;
        TfrmSiparisDetay p(o.baglam, 201);
        QVERIFY(p.yuklendi());
        QCOMPARE(p.silDugmesi()->isVisibleTo(&p), gorunur);
        MesajKaydedici kayit;
        kayit.cevapla(true);
        // siparisiSil is called directly even when the button is hidden: in that case it asks
        // nothing and 201 keeps H; otherwise, after Evet, the order is marked S rather than
        // removed.
        p.siparisiSil();
        QCOMPARE(kayit.metinler(), gorunur ? QStringList{QStringLiteral("Sipariş Silinecek Eminmisiniz")} : QStringList{});
        QCOMPARE(sahipDeger(*m_tdb, QStringLiteral("select onaylanmis from sirket.tb_siparis where siparis_no = 201")),
                 gorunur ? QStringLiteral("S") : QStringLiteral("H"));
        db::baglantiKapat(QStringLiteral("pencere"));
    }

    // After a transfer from the order window, a company that turns orders into delivery notes
    // is asked whether to; "Evet" opens the merging window for the document's customer. No
    // question after a failed transfer, with the setting off, or without a merging window.
    void irsaliyeSorusu_data()
    {
        QTest::addColumn<bool>("irsaliye");
        QTest::addColumn<bool>("pencereVar");
        QTest::addColumn<int>("durum");
        QTest::addColumn<bool>("evet");
        QTest::addColumn<bool>("soruldu");
        QTest::addColumn<QStringList>("acilan");
        QTest::addColumn<bool>("kapandi");
        const int aktarildi = SiparisAktarimCevabi::Aktarildi, basarisiz = SiparisAktarimCevabi::Basarisiz;
        // The question comes only after a successful transfer with the setting on and a merging
        // window set, and Evet opens that window for A001.
        QTest::newRow("Evet") << true << true << aktarildi << true << true << QStringList{"A001"} << true;
        QTest::newRow("Hayır") << true << true << aktarildi << false << true << QStringList{} << true;
        QTest::newRow("setting off") << false << true << aktarildi << true << false << QStringList{} << true;
        // A failed transfer asks nothing and keeps the window open.
        QTest::newRow("transfer failed") << true << true << basarisiz << true << false << QStringList{} << false;
        QTest::newRow("no merging window") << true << false << aktarildi << true << false << QStringList{} << true;
    }
    void irsaliyeSorusu()
    {
        QFETCH(bool, irsaliye);
        QFETCH(bool, pencereVar);
        QFETCH(int, durum);
        QFETCH(bool, evet);
        QFETCH(bool, soruldu);
        QFETCH(bool, kapandi);
        IstemciOrtami o;
        o.girisYap(*m_tdb, QStringLiteral("pencere"), personel(), QStringLiteral("A001"));
        o.ayarlar.IsIrsaliye = irsaliye;
        QStringList acilan;
        {
            TfrmSiparisDetay p(o.baglam, 201);
            QVERIFY(p.yuklendi());
            // Every transfer returns the row's state with a fixed number.
            p.aktariciKur([&](const SiparisAktarimTalebi &) {
                return SiparisAktarimCevabi{SiparisAktarimCevabi::Durum(durum), QStringLiteral("W00000000000001")};
            });
            // Without this hook the window has no merging window to open.
            if (pencereVar)
                p.irsaliyelestiriciKur([&](const QString &cari) { acilan << cari; });
            p.show();
            MesajKaydedici kayit;
            // Two answers are queued: the first confirms the transfer, and the second answers the
            // delivery-note question if it comes.
            kayit.cevapla(true);
            kayit.cevapla(evet);
            p.netsiseAktar();
            const QString soru = QStringLiteral("Siparişi ve bakiyeleri irsaliyeye çevirmek istiyormusunuz?");
            // Whether the question was asked is checked by looking for its text among everything
            // recorded.
            QCOMPARE(kayit.metinler().contains(soru), soruldu);
            QTEST(acilan, "acilan");
            QCOMPARE(!p.isVisible(), kapandi);
        }
        db::baglantiKapat(QStringLiteral("pencere"));
    }

    // "Sipariş İşlemleri": the listed balances become the decision window's rows; the amount
    // of the rows to ship; the checks of "Kaydet"; what is written, by whom, all at once.
    void bakiyeKararlari()
    {
        // Decisions are cleared and a second balance line is added: 4 pieces of S3 for A001 on
        // S00000000000004 at a net price of 5.
        m_tdb->sqlCalistir(QStringLiteral(
            "delete from sirket.tb_siparisbakiyeislem; "
            "insert into erp.tblsipatra (sube_kodu, stok_kodu, fisno, stra_sipkont, sthar_ftirsip, sthar_gckod, sthar_htur, "
            "sthar_tarih, sthar_gcmik, sthar_bf, sthar_nf, sthar_kdv, depo_kodu, sthar_aciklama, sthar_carikod, firma_dovtut) "
            "values (0, 'S3', 'S00000000000004', 1, '6', 'C', 'H', '2026-03-04', 4, 5, 5, 20, 1, 'A001', 'A001', 0)"));
        IstemciOrtami o;
        o.girisYap(*m_tdb, QStringLiteral("pencere"), musteri(QStringLiteral("A001")), QStringLiteral("A001"));
        SiparisAlani alan;
        alan.hazirla(o.baglam);
        SiparisBakiyeleriSayfasi *b = alan.bakiyeler();
        // The operations button is enabled only after getir has listed the balances.
        QVERIFY(!b->islemlerDugmesi()->isEnabled());
        QVERIFY(b->getir());
        QVERIFY(b->islemlerDugmesi()->isEnabled());
        // Each listed balance becomes one row: the first is 6 pieces left on S00000000000001 worth
        // 5062,5, and the second is the added S3 line.
        const QList<SiparisBakiyeIslemKurallari::Satir> satirlar = b->kararSatirlari();
        QCOMPARE(satirlar.size(), 2);
        QCOMPARE(satirlar.at(0).siparisNo, QStringLiteral("S00000000000001"));
        QCOMPARE(satirlar.at(0).kalanMiktar, 6.0);
        QCOMPARE(satirlar.at(0).netTutar, 5062.5);
        QCOMPARE(satirlar.at(1).stokKodu, QStringLiteral("S3"));

        // With false, the balance and net amount columns are hidden, and the total starts at zero.
        TfrmSiparisBakiyeIslem p(o.baglam, satirlar, false);
        QCOMPARE(p.windowTitle(), QStringLiteral("Sipariş Bakiye İşlemleri"));
        QVERIFY(p.tablo()->isColumnHidden(TfrmSiparisBakiyeIslem::kBakiye));
        QVERIFY(p.tablo()->isColumnHidden(TfrmSiparisBakiyeIslem::kNetTutar));
        QCOMPARE(p.toplamEtiketi()->text(), QStringLiteral("Seçilenlerin Tutarı : 0,00"));
        // Reads every decision row as one string ordered by inc_key_no, with fields joined by :
        // and rows by ,; an empty table gives an empty string, and the last field is t when the
        // date is today.
        const auto yazilan = [&] {
            return sahipDeger(*m_tdb, QStringLiteral(
                "select coalesce(string_agg(concat_ws(':', siparis_no, stok_kodu, trim_scale(kalan_miktar), islem, durum, "
                "coalesce(aciklama, '-'), kayitid, terminalno, islem_tarih = current_date), ',' order by inc_key_no), '') "
                "from sirket.tb_siparisbakiyeislem"));
        };
        MesajKaydedici kayit;
        // Kaydet with no decision refuses.
        p.kaydet();
        QCOMPARE(kayit.metinler(), QStringList{QStringLiteral("En az bir sipariş için işlem seçmelisiniz...")});

        // Only the first row with a decision needs a note; the amount counts "SEVK" only.
        p.islemSec(0, QStringLiteral("IPTAL"));
        // IPTAL adds nothing to the amount, while SEVK on the second row adds 4 × 5 = 20,00.
        QCOMPARE(p.toplamEtiketi()->text(), QStringLiteral("Seçilenlerin Tutarı : 0,00"));
        p.islemSec(1, QStringLiteral("SEVK"));
        p.aciklamaYaz(1, QStringLiteral("Haftaya"));
        QCOMPARE(p.toplamEtiketi()->text(), QStringLiteral("Seçilenlerin Tutarı : 20,00"));
        kayit.temizle();
        // Row 0 is the first row with a decision and has no note, so Kaydet refuses even though
        // row 1 has one.
        p.kaydet();
        QCOMPARE(kayit.metinler(), QStringList{QStringLiteral("Açıklama kısmını doldurmalısınız...")});
        // With both rows on SEVK the amount is 5062,50 + 20,00 = 5082,50, shown without a
        // thousands separator.
        p.islemSec(0, QStringLiteral("SEVK"));
        QCOMPARE(p.toplamEtiketi()->text(), QStringLiteral("Seçilenlerin Tutarı : 5082,50"));
        // The final state is row 0 cancelled with a note and row 1 shipped with its note cleared.
        p.islemSec(0, QStringLiteral("IPTAL"));
        p.aciklamaYaz(0, QStringLiteral("Gerek kalmadı"));
        p.aciklamaYaz(1, QString());

        // All or none: a row the database refuses leaves none written, so a second "Kaydet"
        // never records the first rows twice.
        {
            // The depot is called directly with the rows, the second row given a quantity the
            // database refuses; the error comes as db::DbError and the table is still empty, so
            // the first row was not kept either.
            QList<SiparisBakiyeIslemKurallari::Satir> hatali = p.satirlar();
            hatali[1].kalanMiktar = 5000000;
            bool reddedildi = false;
            try {
                SiparisTakipDeposu::kararlariKaydet(o.baglam.db, QStringLiteral("A001"), hatali, QStringLiteral("A001"), 1);
            } catch (const db::DbError &) {
                reddedildi = true;
            }
            QVERIFY(reddedildi);
            QCOMPARE(yazilan(), QString());
        }

        // "Hayır" writes nothing and keeps the window.
        kayit.temizle();
        kayit.cevapla(false);
        p.kaydet();
        QCOMPARE(kayit.metinler(), QStringList{QStringLiteral("Sipariş Bakiye İşlemleri kaydedilecek eminmisiniz?.")});
        QVERIFY(!p.kaydedildi());
        QCOMPARE(yazilan(), QString());

        // "Evet": both decisions, the second without a note, recorded for the customer.
        kayit.cevapla(true);
        // Each row records its order, product, remaining amount, decision, state A, note or -, the
        // customer as kayitid, the user's terminal number and today's date.
        p.kaydet();
        QVERIFY(p.kaydedildi());
        QCOMPARE(yazilan(), QStringLiteral("S00000000000001:S1:6:IPTAL:A:Gerek kalmadı:A001:%1:t,"
                                           "S00000000000004:S3:4:SEVK:A:-:A001:%1:t")
                                .arg(o.kullanici.TerninalNo));
        // init does not clear these two tables, so the decisions and the added ERP line are
        // removed here.
        m_tdb->sqlCalistir(QStringLiteral("delete from sirket.tb_siparisbakiyeislem; "
                                          "delete from erp.tblsipatra where fisno = 'S00000000000004'"));
        db::baglantiKapat(QStringLiteral("pencere"));
    }

    // A line with a fourth discount is painted light red.
    void kirmiziSatir()
    {
        // A fourth discount is set on the S4 line of order 206, which belongs to B001.
        m_tdb->sqlCalistir(QStringLiteral("update sirket.tb_siparisdetay set isk4 = 2 where siparis_no = 206 and stok_kodu = 'S4'"));
        IstemciOrtami o;
        o.girisYap(*m_tdb, QStringLiteral("pencere"), personel(), QStringLiteral("B001"));
        TfrmSiparisDetay p(o.baglam, 206);
        QVERIFY(p.yuklendi());
        const VeriGrid *g = p.satirlar();
        const int s4 = satirBul(g, QStringLiteral("stok_kodu"), QStringLiteral("S4"));
        const int s1 = satirBul(g, QStringLiteral("stok_kodu"), QStringLiteral("S1"));
        // Column 2 of the S4 row has the light red background, and the S1 row of the same order
        // does not.
        QCOMPARE(g->model()->index(s4, 2).data(Qt::BackgroundRole).value<QColor>(), QColor(255, 138, 138));
        QVERIFY(g->model()->index(s1, 2).data(Qt::BackgroundRole).value<QColor>() != QColor(255, 138, 138));
        db::baglantiKapat(QStringLiteral("pencere"));
    }

    // The desktop alert: its heading and text, a click runs the action and closes it; left
    // alone it fades away by itself.
    void masaustuUyarisi()
    {
        bool tiklandi = false;
        // The QPointer turns null when the window is deleted, which is how the test sees it close.
        QPointer<TfrmMasaustuUyari> u = TfrmMasaustuUyari::PopupMessage(QStringLiteral("A001 Müşteri A"),
                                                                        QStringLiteral("3"), [&] { tiklandi = true; });
        // The heading is built from the second argument, giving Uyari (3).
        QCOMPARE(u->baslik(), QStringLiteral("Uyari (3)"));
        QCOMPARE(u->mesaj(), QStringLiteral("A001 Müşteri A"));
        // A click runs the callback, and QTRY_VERIFY waits until the window has deleted itself.
        QTest::mouseClick(u.data(), Qt::LeftButton);
        QVERIFY(tiklandi);
        QTRY_VERIFY(u.isNull());
        // Without a callback and left alone, the window must be gone within 6000 ms.
        QPointer<TfrmMasaustuUyari> v = TfrmMasaustuUyari::PopupMessage(QStringLiteral("x"), QStringLiteral("1"));
        QTRY_VERIFY_WITH_TIMEOUT(v.isNull(), 6000);
    }
};

// QTEST_MAIN builds a full application, which the windows, the focus checks and the clipboard here
// need.
QTEST_MAIN(TstSiparisPencereleri)
#include "tst_siparis_pencereleri.moc"
