// The basket area and the add dialog on the database: which lines each user's scope shows,
// marks and deletes; the totals against ap_Sepet; "nothing marked" by count; adding, changing
// and the refusals of the add operation answered through the dialog itself.
#include "SiparisTestYardimci.h"
#include "common/MesajKaydedici.h"
#include "common/grid/VeriGrid.h"
#include "config/TProperties.h"
#include "orders/CariKartPaneli.h"
#include "orders/SepetAlani.h"
#include "orders/SepetToplamPaneli.h"
#include "orders/SepetGridi.h"
#include "orders/SiparisEkle.h"
#include "orders/TfrmSiparisEkle.h"
#include "session/TProgramUser.h"
#include "shell/RolKurallari.h"

#include <QApplication>
#include <QHeaderView>
#include <QSettings>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QGroupBox>
#include <QtTest>

#include <functional>
#include <memory>

using db::SqlSorgu;
using namespace sipt;

namespace {

// A logged-in client as the basket area sees it: the connection with its session identity,
// the user record the login fills, the settings.
struct Istemci {
    QString ad;
    // The area reaches this record only through baglam.kullanici, so a test that changes a field
    // here, such as CariKodu in silmeSorulari, changes what the area sees on its next read.
    TProgramUser kullanici;
    // Owned here and lent to baglam.ayarlar as a raw pointer; a test may set fields on it, such as
    // SiparisMiktarSiniri, after construction and before the call that reads them.
    std::unique_ptr<TProperties> ayarlar;
    // baglam points into this same struct, so it stays valid only while the struct lives where it
    // was built; the struct cannot be copied or moved because it declares a destructor and holds a
    // unique_ptr.
    AlanBaglami baglam;

    // The code k.kod decides the per-user flags. P01 gets the pocket discount and the special
    // price. P02 gets the pocket discount with its restriction. Other codes get neither. The flags
    // are set before the login connection opens.
    Istemci(TestVeritabani &tdb, const QString &baglantiAdi, const Kullanici &k, const QString &cari,
            const QString &ini)
        : ad(baglantiAdi), ayarlar(std::make_unique<TProperties>(ini))
    {
        kullanici.KullaniciTipi = k.tip;
        kullanici.KullaniciKodu = k.kod;
        kullanici.CariKodu = cari;
        // Type 0 (customer) is the only type marked "H" with no representative code; types 1 and 2
        // both become "E" and carry their own code as PlasiyerKodu.
        kullanici.Plasiyermi = k.tip == 0 ? QStringLiteral("H") : QStringLiteral("E");
        kullanici.PlasiyerKodu = k.tip == 0 ? QString() : k.kod;
        kullanici.TerninalNo = k.terminal;
        kullanici.CepIsk = k.kod == QLatin1String("P01") || k.kod == QLatin1String("P02");
        kullanici.CepIskKisit = k.kod == QLatin1String("P02");
        kullanici.IsOzelFiyat = k.kod == QLatin1String("P01");
        baglam.db = girisliIstemci(tdb, baglantiAdi, k);
        baglam.kullanici = &kullanici;
        baglam.ayarlar = ayarlar.get();
    }
    // The QSqlDatabase copy held in baglam is dropped first, so no handle under this connection
    // name is still alive when baglantiKapat closes it by name.
    ~Istemci()
    {
        baglam.db = QSqlDatabase();
        db::baglantiKapat(ad);
    }
};

// Returns the stok_kodu of every row in the grid's row model, in grid order; an empty grid gives
// an empty list.
QStringList gridKodlari(const SepetAlani &alan)
{
    const grid::SatirModeli *s = alan.sepetGridi()->satirlar();
    QStringList kodlar;
    for (int i = 0; i < s->satirSayisi(); ++i)
        kodlar << s->metin(i, s->alanIndeksi(QStringLiteral("stok_kodu")));
    return kodlar;
}

// Gives the first grid row holding this stock code, or -1 when the code is absent, as
// QStringList::indexOf does.
int gridSatiri(const SepetAlani &alan, const QString &stok)
{
    return gridKodlari(alan).indexOf(stok);
}

// Finds a line edit by object name and returns its text as shown. For the totals boxes that is the
// Turkish-formatted amount, e.g. 1.534,55 for the value 1534.55.
QString kutu(const SepetAlani &alan, const char *ad)
{
    return alan.findChild<QLineEdit *>(QString::fromLatin1(ad))->text();
}

// Answers the add dialog whenever one is up: `is` fills it and presses its buttons; a dialog
// still open afterwards is cancelled, so a failing check never leaves the test waiting.
class DialogCevaplayici {
public:
    // The 5 ms timer fires from whatever event loop is running, including the one that keeps the
    // modal dialog open. The callback can therefore fill and press the dialog while the call that
    // opened it is still blocked.
    explicit DialogCevaplayici(std::function<void(TfrmSiparisEkle *)> is) : m_is(std::move(is))
    {
        m_zaman.setInterval(5);
        QObject::connect(&m_zaman, &QTimer::timeout, [this] {
            // Any other active modal widget is ignored; only the add dialog is handed to the
            // callback.
            auto *d = qobject_cast<TfrmSiparisEkle *>(QApplication::activeModalWidget());
            // m_son keeps one dialog from being handled on every tick. Being a QPointer, it turns
            // null when that dialog is deleted, so a later dialog allocated at the same address
            // still counts as new.
            if (!d || d == m_son)
                return;
            m_son = d;
            // Counts distinct dialogs seen, which the tests compare to 1 or 0.
            ++m_adet;
            m_is(d);
            // If the callback returned early, for instance on a failed QVERIFY, or only checked
            // things, the dialog is rejected here so the blocked call returns.
            if (d->isVisible())
                d->reject();
        });
        m_zaman.start();
    }
    int adet() const { return m_adet; }
    // Stopping the timer matters when a second answerer follows in the same test: each keeps its
    // own m_son, so both would otherwise act on the same new dialog.
    void bitir() { m_zaman.stop(); }

private:
    std::function<void(TfrmSiparisEkle *)> m_is;
    QTimer m_zaman;
    // Set to null by Qt when the dialog is destroyed, so the comparison on the timer tick never
    // touches a dead dialog.
    QPointer<TfrmSiparisEkle> m_son;
    int m_adet = 0;
};

} // namespace

class TstSepetPencere : public QObject {
    Q_OBJECT
    TestVeritabani *m_tdb = nullptr;
    // A new recorder is made before each test function and each data row, so queued answers and
    // recorded texts never carry over from one row to the next.
    MesajKaydedici *m_mesajlar = nullptr;
    // The temporary directory lives for the whole run and holds both the settings file and the
    // libpq service file.
    QTemporaryDir m_dir;
    // Every client in a run gets this same settings path, so any per-user difference seen in
    // gorunum comes from the user, not from the file.
    QString ini() const { return m_dir.filePath(QStringLiteral("Ayarlar.ini")); }

    // Runs the query through the test database object rather than a client connection and returns
    // the value as text; the comparisons rely on SQL-side formatting such as trim_scale and
    // string_agg.
    QString sahip(const QString &sql) { return sahipDeger(*m_tdb, sql); }

private slots:
    // Test mode points QStandardPaths at test locations, and PGSERVICEFILE points libpq at a file
    // in the temporary directory. Neither touches the machine's real setup. The two fixtures
    // loaded here stay for the whole run.
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        qputenv("PGSERVICEFILE", m_dir.filePath(QStringLiteral("pg_service.conf")).toLocal8Bit());
        m_tdb = new TestVeritabani(QStringLiteral("sepet_pencere"));
        m_tdb->fixtureYukle(QStringLiteral("kimlik.sql"));
        m_tdb->fixtureYukle(QStringLiteral("sepet.sql"));
    }
    void cleanupTestCase() { delete m_tdb; }
    // sepet_kapsam.sql is reloaded before every test function and every data row, so lines
    // deleted, marked or added by one case are back to the fixture state for the next.
    void init()
    {
        m_tdb->fixtureYukle(QStringLiteral("sepet_kapsam.sql"));
        m_mesajlar = new MesajKaydedici;
    }
    void cleanup()
    {
        delete m_mesajlar;
        m_mesajlar = nullptr;
    }

    // A001's basket written by the customer (terminal 1), P01 on terminals 1 and 2, P02 and
    // staff: what each user's "Kullanıcı Sepeti" shows, clears and marks again with the check
    // box, and deletes; "Tüm Sepet" shows every line.
    void kapsam_data()
    {
        // tip is 0 for a customer, 1 for a representative and 2 for staff; kendi is the
        // comma-joined codes the user's own scope should show, empty when it shows none.
        QTest::addColumn<int>("tip");
        QTest::addColumn<QString>("kod");
        QTest::addColumn<int>("terminal");
        QTest::addColumn<QString>("kendi");
        QTest::newRow("customer") << 0 << "A001" << 1 << "S1";
        // The same customer on terminal 2 sees none of the lines, while on terminal 1 it sees S1.
        QTest::newRow("customer, other terminal") << 0 << "A001" << 2 << "";
        QTest::newRow("P01 terminal 1") << 1 << "P01" << 1 << "S2";
        QTest::newRow("P01 terminal 2") << 1 << "P01" << 2 << "S3";
        QTest::newRow("P02") << 1 << "P02" << 1 << "S4";
        QTest::newRow("staff by login code") << 2 << "MERKEZ" << 1 << "S5";
    }
    void kapsam()
    {
        QFETCH(int, tip);
        QFETCH(QString, kod);
        QFETCH(int, terminal);
        QFETCH(QString, kendi);
        // Staff has no helper here and is built directly as a Kullanici aggregate with type 2 and
        // the row's code and terminal.
        const Kullanici k = tip == 0 ? musteri(kod, terminal)
                            : tip == 1 ? plasiyer(kod, terminal)
                                       : Kullanici{2, kod, QString(), QStringLiteral("M01"), terminal};
        // Every row reuses the connection name "kapsam"; the client's destructor closes it at the
        // end of the row, which frees the name for the next row.
        Istemci ist(*m_tdb, QStringLiteral("kapsam"), k, QStringLiteral("A001"), ini());
        SepetAlani alan;
        alan.hazirla(ist.baglam);
        // A freshly prepared area starts on the whole basket, so all five lines show whoever the
        // user is.
        QVERIFY(alan.tumSepet());
        alan.sepetiYenile();
        QCOMPARE(gridKodlari(alan).join(QLatin1Char(',')), QStringLiteral("S1,S2,S3,S4,S5"));

        // Switching scope refreshes the grid by itself; there is no sepetiYenile call between this
        // line and the check.
        alan.setTumSepet(false);
        QCOMPARE(gridKodlari(alan).join(QLatin1Char(',')), kendi);

        auto *chk = alan.findChild<QCheckBox *>(QStringLiteral("chkSepetOnay"));
        // Every line in the table is marked first. After the click, the lines left at sp_onay = 0
        // are exactly those the click wrote, and no others.
        m_tdb->sqlCalistir(QStringLiteral("update sirket.tb_sepet set sp_onay = 1"));
        // With lines in scope, the click unmarks only those lines and flips the caption; the lines
        // outside the scope keep sp_onay = 1.
        chk->click();
        // coalesce turns the NULL that string_agg gives over no rows into empty text, so "none
        // unmarked" compares equal to an empty QString.
        const QString isaretsiz = QStringLiteral("select coalesce(string_agg(stok_kodu, ',' order by stok_kodu), '') "
                                                 "from sirket.tb_sepet where sp_onay = 0");
        if (kendi.isEmpty()) {
            // An empty scope: nothing written, the box keeps its state and caption.
            QVERIFY(chk->isChecked());
            QCOMPARE(chk->text(), QStringLiteral("Tümünü Seç"));
            QCOMPARE(sahip(isaretsiz), QString());
        } else {
            QVERIFY(!chk->isChecked());
            QCOMPARE(chk->text(), QStringLiteral("Tümünü Boşalt"));
            QCOMPARE(sahip(isaretsiz), kendi);
            QCOMPARE(alan.isaretliSatirSayisi(), 0);
            // A second click marks the scope's lines again, so no line anywhere is left unmarked.
            chk->click();
            QCOMPARE(chk->text(), QStringLiteral("Tümünü Seç"));
            QCOMPARE(sahip(isaretsiz), QString());
        }

        // An answer is queued only when a question is expected; with an empty scope tumSepetiSil
        // asks nothing, and the message list must stay empty.
        if (!kendi.isEmpty())
            m_mesajlar->cevapla(true);
        alan.tumSepetiSil();
        QCOMPARE(m_mesajlar->metinler(),
                 kendi.isEmpty() ? QStringList() : QStringList{QStringLiteral("Sepet silinecektir,Eminmisiniz?")});
        // Each non-empty kendi is a single code, so removeAll drops just that line. For example,
        // "S2" leaves S1,S3,S4,S5 for customer A001. With an empty kendi nothing is removed and
        // all five must remain.
        QStringList kalan = {"S1", "S2", "S3", "S4", "S5"};
        kalan.removeAll(kendi);
        QCOMPARE(sahip(QStringLiteral("select string_agg(stok_kodu, ',' order by stok_kodu) from sirket.tb_sepet "
                                      "where cari_kodu = 'A001'")),
                 kalan.join(QLatin1Char(',')));
        QVERIFY(gridKodlari(alan).isEmpty());
        // The close check looks at the whole basket.
        QVERIFY(alan.sepetteSatirVar());
        // The area is back on the whole basket after the delete, in both branches.
        QVERIFY(alan.tumSepet());
    }

    // The totals shown are ap_Sepet's over the marked lines; unmarking a line in the grid
    // writes it and the totals follow; a marked line priced 0 still counts as marked.
    void toplamlarVeIsaretler()
    {
        Istemci ist(*m_tdb, QStringLiteral("toplam"), plasiyer(QStringLiteral("P01")), QStringLiteral("A001"), ini());
        SepetAlani alan;
        alan.hazirla(ist.baglam);
        // This turns on the three Karsilanabilir boxes, so their totals can be checked below.
        alan.karsilanabilirGoster(true);
        alan.sepetiYenile();

        // ap_sepet is called directly on the client's connection as the reference. SQL returns
        // 1534.55 with a dot, while the box shows the Turkish 1.534,55. The boxes add up: 1534.55
        // - 540.40 = 994.15, and 994.15 + 119.67 = 1113.82.
        SqlSorgu q(ist.baglam.db, QStringLiteral("select * from ap_sepet('A001','E','P01',1,true,null)"));
        q.ac();
        QCOMPARE(q.metin(QStringLiteral("BRUTTUTAR")), QStringLiteral("1534.55"));
        QCOMPARE(kutu(alan, "edtBrutTutar"), QStringLiteral("1.534,55"));
        QCOMPARE(kutu(alan, "edtIskonto"), QStringLiteral("540,40"));
        QCOMPARE(kutu(alan, "edtAraToplam"), QStringLiteral("994,15"));
        QCOMPARE(kutu(alan, "edtKdv"), QStringLiteral("119,67"));
        QCOMPARE(kutu(alan, "edtGenelToplam"), QStringLiteral("1.113,82"));
        // The same sum holds for the Karsilanabilir group: 180,00 + 36,00 = 216,00.
        QCOMPARE(kutu(alan, "edtKarsilanabilirToplam"), QStringLiteral("180,00"));
        QCOMPARE(kutu(alan, "edtKarsilanabilirKdv"), QStringLiteral("36,00"));
        QCOMPARE(kutu(alan, "edtKarsilanabilirGenelToplam"), QStringLiteral("216,00"));
        QCOMPARE(alan.isaretliSatirSayisi(), 3);

        // Unmarking S4 (line 104) in the grid.
        grid::GridModeli *m = alan.sepetGridi()->model();
        // The row is found by stock code and the column by name, so the test does not depend on
        // grid order or column layout.
        const QModelIndex onay = m->index(gridSatiri(alan, QStringLiteral("S4")),
                                          m->kolonIndeksi(QStringLiteral("Grdv_Spt_Onay")));
        // The mark is written to the table and the totals follow outside this call, so the next
        // checks use QTRY_COMPARE, which keeps polling the event loop until the value appears or
        // the timeout passes.
        QVERIFY(m->setData(onay, Qt::Unchecked, Qt::CheckStateRole));
        QTRY_COMPARE(sahip(QStringLiteral("select sp_onay from sirket.tb_sepet where inckeyno = 104")), QStringLiteral("0"));
        QTRY_COMPARE(kutu(alan, "edtBrutTutar"), QStringLiteral("299,99"));
        QCOMPARE(kutu(alan, "edtGenelToplam"), QStringLiteral("242,99"));
        QCOMPARE(alan.isaretliSatirSayisi(), 2);

        // Only the product without a price marked: the totals are 0, yet one line is marked.
        alan.tumunuIsaretle(false);
        QCOMPARE(alan.isaretliSatirSayisi(), 0);
        QCOMPARE(kutu(alan, "edtGenelToplam"), QStringLiteral("0,00"));
        const QModelIndex s5 = m->index(gridSatiri(alan, QStringLiteral("S5")),
                                        m->kolonIndeksi(QStringLiteral("Grdv_Spt_Onay")));
        QVERIFY(m->setData(s5, Qt::Checked, Qt::CheckStateRole));
        QTRY_COMPARE(sahip(QStringLiteral("select sp_onay from sirket.tb_sepet where inckeyno = 107")), QStringLiteral("1"));
        QTRY_COMPARE(alan.isaretliSatirSayisi(), 1);
        QCOMPARE(alan.toplamlar().genelToplam(), 0);
    }

    // Questions answered "Hayır" change nothing; an empty basket asks nothing.
    void silmeSorulari()
    {
        Istemci ist(*m_tdb, QStringLiteral("sil"), plasiyer(QStringLiteral("P01")), QStringLiteral("A001"), ini());
        SepetAlani alan;
        alan.hazirla(ist.baglam);
        alan.sepetiYenile();
        // The current index is set on S2's row, so satirSil acts on S2.
        alan.sepetGridi()->gorunum()->setCurrentIndex(alan.sepetGridi()->model()->index(gridSatiri(alan, QStringLiteral("S2")), 2));
        // No answer is queued before these two calls; the table still holds five lines afterwards.
        alan.satirSil();
        alan.tumSepetiSil();
        QCOMPARE(m_mesajlar->metinler(), (QStringList{QStringLiteral("Satır silinecek eminmisiniz..."),
                                                      QStringLiteral("Sepet silinecektir,Eminmisiniz?")}));
        QCOMPARE(sahip(QStringLiteral("select count(*) from sirket.tb_sepet where cari_kodu = 'A001'")), QStringLiteral("5"));

        // The one queued answer is used by the row delete, which still targets S2 because the
        // current index has not moved.
        m_mesajlar->cevapla(true);
        alan.satirSil();
        QCOMPARE(sahip(QStringLiteral("select string_agg(stok_kodu, ',' order by stok_kodu) from sirket.tb_sepet "
                                      "where cari_kodu = 'A001'")),
                 QStringLiteral("S1,S3,S4,S5"));
        QCOMPARE(gridKodlari(alan).join(QLatin1Char(',')), QStringLiteral("S1,S3,S4,S5"));

        m_mesajlar->temizle();
        // The change reaches the area because baglam.kullanici points at ist.kullanici;
        // musteriDegisti and sepetiYenile then load customer A002, whose basket is empty.
        ist.kullanici.CariKodu = QStringLiteral("A002");
        alan.musteriDegisti();
        alan.sepetiYenile();
        QVERIFY(gridKodlari(alan).isEmpty());
        QCOMPARE(kutu(alan, "edtGenelToplam"), QStringLiteral("0,00"));
        alan.satirSil();
        alan.tumSepetiSil();
        alan.tumunuIsaretle(false);
        // kayitlar covers every recorded message, not only the texts, so none of the three actions
        // on an empty basket may produce any message at all.
        QVERIFY(m_mesajlar->kayitlar().isEmpty());
    }

    // A new product through the dialog: the line as written, the dialog's price agreeing with
    // the basket's, the basket told.
    void yeniUrunEkleme()
    {
        m_tdb->sqlCalistir(QStringLiteral("delete from sirket.tb_sepet where inckeyno = 101;"
                                          "update sirket.tb_plasiyer set kl_kdv_dahil_net_maliyet = 0 where plasiyer_kodu = 'P01'"));
        Istemci ist(*m_tdb, QStringLiteral("ekle"), plasiyer(QStringLiteral("P01")), QStringLiteral("A001"), ini());
        SepetAlani alan;
        alan.hazirla(ist.baglam);
        // The spy counts notifications; the first argument of each is the customer code.
        QSignalSpy bildirim(SepetBildirimi::instance(), &SepetBildirimi::sepetDegisti);
        double fiyat = 0;
        // The callback runs inside the open dialog; fiyat is captured by reference so the price
        // shown there can be compared with the stored line afterwards.
        DialogCevaplayici cevap([&](TfrmSiparisEkle *d) {
            QVERIFY(!d->guncellemeKipi());
            QCOMPARE(d->baslikEtiketi()->text(), QStringLiteral("Sepete Ürün Ekleme"));
            QCOMPARE(d->ekleDugmesi()->text(), QStringLiteral("Sepete Ekle"));
            QCOMPARE(d->findChild<QLabel *>(QStringLiteral("pnlStokKoduBaslik"))->text(), QStringLiteral("Stok Kodu  : (10)"));
            QCOMPARE(d->findChild<QLabel *>(QStringLiteral("lblNetFiyati"))->text(), QStringLiteral("67,50 TL"));
            QVERIFY(!d->findChild<QWidget *>(QStringLiteral("pnlKdvliNetFiyati"))->isVisibleTo(d));
            QVERIFY(d->ozelFiyatAlani()->isVisibleTo(d));
            QCOMPARE(d->miktarAlani()->text(), QStringLiteral("0"));
            // 0 keeps the dialog open and says why.
            d->ekleDugmesi()->click();
            QVERIFY(d->isVisible());
            QCOMPARE(m_mesajlar->metinler(), QStringList{QStringLiteral("Miktar 0'dan büyük olmalıdır.")});
            m_mesajlar->temizle();
            d->miktarAlani()->setText(QStringLiteral("3"));
            // setValue does not emit editingFinished, so it is emitted by hand for the dialog to
            // recompute the price. 67,50 less 5 percent is 64.125, and the price read next is
            // expected to be 64.13.
            d->cepIskAlani()->setValue(5);
            emit d->cepIskAlani()->editingFinished();
            fiyat = d->fiyatAlani()->value();
            d->notAlani()->setText(QStringLiteral("Rafa koyun"));
            // Enter adds.
            QTest::keyClick(d->miktarAlani(), Qt::Key_Return);
        });
        // skListe names the list as the source. The call returns true once the line is written.
        QVERIFY(SiparisEkle(ist.baglam, QStringLiteral("S1"), skListe));
        QCOMPARE(cevap.adet(), 1);
        QCOMPARE(fiyat, 64.13);
        QCOMPARE(bildirim.size(), 1);
        QCOMPARE(bildirim.at(0).at(0).toString(), QStringLiteral("A001"));
        // The fields are joined into one string so a single compare covers them: count 1, quantity
        // 3, pocket discount 5, the note, kayit_id P01, plasiyermi E, terminal 1 and ozelfiyat 0.
        // trim_scale drops trailing zeros, so 3.00 reads as 3.
        QCOMPARE(sahip(QStringLiteral(
                     "select count(*) || '|' || trim_scale(min(miktar)) || '|' || trim_scale(min(cep_isk)) || '|' || min(sp_not) "
                     "|| '|' || min(kayit_id) || '|' || min(plasiyermi) || '|' || min(terminal_no) || '|' || trim_scale(min(ozelfiyat)) "
                     "from sirket.tb_sepet where cari_kodu = 'A001' and stok_kodu = 'S1'")),
                 QStringLiteral("1|3|5|Rafa koyun|P01|E|1|0"));
        alan.sepetiYenile();
        const grid::SatirModeli *s = alan.sepetGridi()->satirlar();
        const int satir = gridSatiri(alan, QStringLiteral("S1"));
        // Both values are compared in hundredths through qRound64, so a floating-point difference
        // below a cent cannot fail the check.
        QCOMPARE(qRound64(s->sayi(satir, s->alanIndeksi(QStringLiteral("NETMALIYET"))) * 100), qRound64(fiyat * 100));
        // 3 × 64.125 = 192.375, which rounds to 192.38; multiplying the rounded 64.13 by 3 would
        // give 192.39.
        QCOMPARE(s->metin(satir, s->alanIndeksi(QStringLiteral("NETTOPLAM"))), QStringLiteral("192.38"));
    }

    // What the representative sees at 1280 wide with the customer panel on the left: the
    // quantity and the amounts in full; the discount boxes show the focused line's rates; the
    // tool button counts the lines; the widths the user set come back for the same user only.
    void gorunum()
    {
        Istemci ist(*m_tdb, QStringLiteral("gorunum"), plasiyer(QStringLiteral("P01")), QStringLiteral("A001"), ini());
        // Company captions longer than the usual ones.
        ist.ayarlar->IskKolon1 = QStringLiteral("Bayi İsk.");
        ist.ayarlar->IskKolon3 = QStringLiteral("Kampanya İsk.");
        ist.ayarlar->IskKolon4 = QStringLiteral("Sezon Sonu İskontosu");
        SepetAlani alan;
        alan.hazirla(ist.baglam);
        RolSonucu r;
        r.hizliCariPaneli = true;
        alan.rolUygula(r);
        // The area is shown at 1280 × 700, so the header positions and widths below are real
        // geometry, not defaults.
        alan.resize(1280, 700);
        alan.show();
        SepetGridi *g = alan.sepetGridi();
        QVERIFY(g->satirlar()->satirSayisi() > 0);
        QTableView *t = g->gorunum();
        const int miktar = g->model()->kolonIndeksi(QStringLiteral("Grdv_Spt_Miktar"));
        QVERIFY(miktar >= 0);
        // The quantity column's right edge must fall inside the viewport, so it is visible without
        // scrolling.
        QVERIFY2(t->horizontalHeader()->sectionViewportPosition(miktar) + t->columnWidth(miktar) <= t->viewport()->width(),
                 "Miktar is off screen");
        // A full amount fits its column.
        const int net = g->model()->kolonIndeksi(QStringLiteral("Grdv_Spt_NetToplam"));
        // The check uses the view's own font metrics for a full Turkish-formatted amount.
        QVERIFY(t->columnWidth(net) >= t->fontMetrics().horizontalAdvance(QStringLiteral("12.345,67")));

        // Discount boxes: the focused line's ORAN1.
        const grid::SatirModeli *s = g->satirlar();
        const int oran1 = s->alanIndeksi(QStringLiteral("ORAN1"));
        // Row 0 is made current. The expected box text is empty when ORAN1 is null, otherwise the
        // rate in Turkish format with two decimals.
        t->setCurrentIndex(g->model()->index(0, 1));
        QCOMPARE(alan.findChild<QLineEdit *>(QStringLiteral("edtGenelIsk1"))->text(),
                 s->bos(g->gecerliSatir(), oran1) ? QString()
                                                  : QLocale(QLocale::Turkish).toString(s->sayi(g->gecerliSatir(), oran1), 'f', 2));
        QVERIFY(alan.findChild<QWidget *>(QStringLiteral("pnlSatirIskonto2")));
        QVERIFY(alan.findChild<QLabel *>(QStringLiteral("lblSatirIsk4")));
        // Each discount caption whole, its box below it as wide; the page still fits 1280.
        QCOMPARE(alan.findChild<QLabel *>(QStringLiteral("lblGenelIsk3"))->text(), QStringLiteral("Kampanya İsk."));
        // Genel has discount boxes 1 to 3 and Satir has 1 to 4. Each label must be at least its
        // size hint wide, and its box must be equally wide and start at the same x in the area's
        // coordinates.
        for (const QString tur : {QStringLiteral("Genel"), QStringLiteral("Satir")})
            for (int i = 1; i <= (tur == QLatin1String("Genel") ? 3 : 4); ++i) {
                const auto *etiket = alan.findChild<QLabel *>(QStringLiteral("lbl%1Isk%2").arg(tur).arg(i));
                const auto *kutu = alan.findChild<QLineEdit *>(QStringLiteral("edt%1Isk%2").arg(tur).arg(i));
                QVERIFY(etiket && kutu);
                QVERIFY2(etiket->width() >= etiket->sizeHint().width(), qPrintable(etiket->text()));
                QCOMPARE(kutu->width(), etiket->width());
                QCOMPARE(kutu->mapTo(&alan, QPoint(0, 0)).x(), etiket->mapTo(&alan, QPoint(0, 0)).x());
            }
        // The minimum width is checked twice: once here, and again after the wider groups are
        // shown.
        QVERIFY2(alan.minimumSizeHint().width() <= 1280, qPrintable(QString::number(alan.minimumSizeHint().width())));
        // With the card panel, both totals groups and the shipping place showing, every amount
        // still has room for six figures at 1280 pixels.
        alan.findChild<SepetToplamPaneli *>()->karsilanabilirGoster(true);
        // The shipping place as wide as with the demo's places.
        alan.findChild<QGroupBox *>(QStringLiteral("grpSevkiyatYeri"))->setMinimumWidth(190);
        alan.findChild<QGroupBox *>(QStringLiteral("grpSevkiyatYeri"))->show();
        QVERIFY(alan.findChild<CariKartPaneli *>()->isVisible());
        QVERIFY2(alan.minimumSizeHint().width() <= 1280, qPrintable(QString::number(alan.minimumSizeHint().width())));
        alan.resize(1280, 700);
        // The events are processed so the layout applies the resize before the box widths are
        // read.
        QCoreApplication::processEvents();
        for (const char *ad : {"edtBrutTutar", "edtGenelToplam", "edtKarsilanabilirToplam", "edtKarsilanabilirGenelToplam"}) {
            const auto *kutu = alan.findChild<QLineEdit *>(QString::fromLatin1(ad));
            // Each amount box must fit "999.999,99" plus 8 pixels.
            QVERIFY2(kutu && kutu->width() >= kutu->fontMetrics().horizontalAdvance(QStringLiteral("999.999,99")) + 8, ad);
        }

        // With zero lines the caption drops the count. The tooltip's amount argument is in
        // hundredths: 123456789 shows as 1.234.567,89 TL.
        QCOMPARE(SepetAlani::butonBasligi(3), QStringLiteral("Sepet (3)"));
        QCOMPARE(SepetAlani::butonBasligi(0), QStringLiteral("Sepet"));
        QCOMPARE(SepetAlani::butonIpucu(2, 123456789), QStringLiteral("Sepette 2 kalem, Genel Toplam 1.234.567,89 TL"));

        // Widths per user.
        t->setColumnWidth(miktar, 133);
        alan.kolonGenislikleriniKaydet();
        SepetAlani ayni;
        ayni.hazirla(ist.baglam);
        QCOMPARE(ayni.sepetGridi()->gorunum()->columnWidth(miktar), 133);
        Istemci baska(*m_tdb, QStringLiteral("gorunum2"), plasiyer(QStringLiteral("P02")), QStringLiteral("A001"), ini());
        SepetAlani baskasi;
        baskasi.hazirla(baska.baglam);
        QVERIFY(baskasi.sepetGridi()->gorunum()->columnWidth(miktar) != 133);
    }

    // Showing the basket page runs the program-open check first; a closed program loads
    // nothing.
    void programAcikDenetimi()
    {
        Istemci ist(*m_tdb, QStringLiteral("acik"), musteri(QStringLiteral("A001"), 1), QStringLiteral("A001"), ini());
        int denetim = 0;
        bool acik = false;
        // The callback counts each call and returns whatever acik holds at that moment.
        ist.baglam.programAcik = [&] {
            ++denetim;
            return acik;
        };
        SepetAlani alan;
        alan.hazirla(ist.baglam);
        alan.show();
        // Showing the area calls the check once; with the program closed, no rows are loaded.
        QCOMPARE(denetim, 1);
        QCOMPARE(alan.sepetGridi()->satirlar()->satirSayisi(), 0);
        // Hiding and showing the area again calls the check a second time, so it runs on each
        // show, and this time rows load.
        alan.hide();
        acik = true;
        alan.show();
        QCOMPARE(denetim, 2);
        QVERIFY(alan.sepetGridi()->satirlar()->satirSayisi() > 0);
    }

    // The quantity as typed: refused with a message and left as typed, nothing written; the
    // unit stands beside the field; above the company's ceiling the dialog asks ("Hayır"
    // writes nothing).
    void miktarGirisi_data()
    {
        // metin is the typed quantity, cevap the answer queued for any question, and mesaj the
        // single expected message or empty. yazilan is the stored quantity as text, or empty when
        // nothing may be written.
        QTest::addColumn<QString>("metin");
        QTest::addColumn<bool>("cevap");
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<QString>("yazilan");
        QTest::newRow("fraction of a counted unit") << "2,5" << false
            << "Bu ürün ADET birimiyle satılır; miktar tam sayı olmalıdır." << "";
        QTest::newRow("minus") << "-5" << false << "Miktar 0'dan büyük olmalıdır." << "";
        QTest::newRow("zero") << "0" << false << "Miktar 0'dan büyük olmalıdır." << "";
        QTest::newRow("too long") << "99999999999" << false << "Miktar en fazla 999.999 olabilir." << "";
        QTest::newRow("above the ceiling, Hayır") << "600" << false
            << "600 ADET olağan sipariş miktarının (500) üzerinde. Bu miktarı sepete eklemek istiyor musunuz?" << "";
        // "1.200" uses the Turkish thousands separator, so it is read as 1200. That exceeds the
        // 500 ceiling, and with "Evet" it is stored as 1200.
        QTest::newRow("above the ceiling, Evet") << "1.200" << true
            << "1.200 ADET olağan sipariş miktarının (500) üzerinde. Bu miktarı sepete eklemek istiyor musunuz?"
            << "1200";
        QTest::newRow("within the ceiling") << "12" << false << "" << "12";
    }
    void miktarGirisi()
    {
        QFETCH(QString, metin);
        QFETCH(bool, cevap);
        QFETCH(QString, mesaj);
        QFETCH(QString, yazilan);
        // S1's line is removed first, so each row opens the dialog in add mode on an empty slot.
        m_tdb->sqlCalistir(QStringLiteral("delete from sirket.tb_sepet where cari_kodu = 'A001' and stok_kodu = 'S1'"));
        Istemci ist(*m_tdb, QStringLiteral("miktar"), musteri(QStringLiteral("A001"), 1), QStringLiteral("A001"), ini());
        ist.ayarlar->SiparisMiktarSiniri = 500;
        DialogCevaplayici cevaplayici([&](TfrmSiparisEkle *d) {
            QCOMPARE(d->birimEtiketi()->text(), QStringLiteral("ADET"));
            QVERIFY(d->birimEtiketi()->isVisibleTo(d));
            d->miktarAlani()->setText(metin);
            // An answer is queued on every row even where no question comes; the unused answer
            // dies with the recorder, which init replaces per row.
            m_mesajlar->cevapla(cevap);
            QTest::keyClick(d->miktarAlani(), Qt::Key_Return);
            // On refusal the dialog stays open with the text exactly as typed and the button
            // enabled; the answerer then rejects it.
            if (yazilan.isEmpty()) {
                QVERIFY(d->isVisible());
                QCOMPARE(d->miktarAlani()->text(), metin);
                QVERIFY(d->ekleDugmesi()->isEnabled());
            }
        });
        SiparisEkle(ist.baglam, QStringLiteral("S1"), skListe);
        QCOMPARE(cevaplayici.adet(), 1);
        QCOMPARE(m_mesajlar->metinler(), mesaj.isEmpty() ? QStringList() : QStringList{mesaj});
        // string_agg lists every S1 line, so a duplicate write would show up as two
        // comma-separated values.
        QCOMPARE(sahip(QStringLiteral("select coalesce(string_agg(trim_scale(miktar)::text, ','), '') from sirket.tb_sepet "
                                      "where cari_kodu = 'A001' and stok_kodu = 'S1'")),
                 yazilan);
    }

    // A carton product (S2, 12 a carton): the ceiling and the basket's limit apply to the
    // quantity after the carton question, and the ceiling question names that quantity.
    void koliVeSinir_data()
    {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<int>("sinir");
        QTest::addColumn<QList<bool>>("cevaplar");
        QTest::addColumn<QStringList>("mesajlar");
        QTest::addColumn<QString>("yazilan");
        // S2 holds 12 to a carton, so "Evet" rounds the quantity up to the next multiple of 12.
        const QString koli = QStringLiteral("Ürünün Kolisi 12 ADET Koliye tamamlamak istermisiniz..");
        const auto soru = [](const char *miktar) {
            return QStringLiteral("%1 ADET olağan sipariş miktarının (500) üzerinde. Bu miktarı sepete eklemek "
                                  "istiyor musunuz?").arg(QLatin1String(miktar));
        };
        // 499 rounds up to 504 (42 × 12), which crosses the 500 ceiling, so the ceiling question
        // is asked with 504 rather than 499.
        QTest::newRow("rounded across the ceiling, Hayır") << "499" << 500 << QList<bool>{true, false}
                                                           << QStringList{koli, soru("504")} << "";
        QTest::newRow("rounded across the ceiling, Evet") << "499" << 500 << QList<bool>{true, true}
                                                          << QStringList{koli, soru("504")} << "504";
        QTest::newRow("carton declined, within the ceiling") << "499" << 500 << QList<bool>{false}
                                                             << QStringList{koli} << "499";
        // 601 is already above the ceiling, yet only one ceiling question is recorded, and it
        // names 612 (51 × 12).
        QTest::newRow("typed above, asked once with the rounded") << "601" << 500 << QList<bool>{true, true}
                                                                  << QStringList{koli, soru("612")} << "612";
        // 999.997 rounds up to 1,000,008 (83,334 × 12), which passes the 999,999 limit. The
        // ceiling is set equal to that limit, so only the limit message follows the carton
        // question.
        QTest::newRow("rounded beyond the basket's limit") << "999.997" << 999999 << QList<bool>{true}
            << QStringList{koli, QStringLiteral("Miktar en fazla 999.999 olabilir.")} << "";
        QTest::newRow("beyond the limit, carton declined") << "999.997" << 999999 << QList<bool>{false}
                                                           << QStringList{koli} << "999997";
    }
    void koliVeSinir()
    {
        QFETCH(QString, metin);
        QFETCH(int, sinir);
        QFETCH(QList<bool>, cevaplar);
        QFETCH(QStringList, mesajlar);
        QFETCH(QString, yazilan);
        m_tdb->sqlCalistir(QStringLiteral("delete from sirket.tb_sepet where cari_kodu = 'A001' and stok_kodu = 'S2'"));
        Istemci ist(*m_tdb, QStringLiteral("koli"), musteri(QStringLiteral("A001"), 1), QStringLiteral("A001"), ini());
        ist.ayarlar->SiparisMiktarSiniri = sinir;
        DialogCevaplayici cevaplayici([&](TfrmSiparisEkle *d) {
            d->miktarAlani()->setText(metin);
            // Answers are queued in the order the questions come: the carton question first, then
            // the ceiling question.
            for (bool c : cevaplar)
                m_mesajlar->cevapla(c);
            d->ekleDugmesi()->click();
            if (yazilan.isEmpty()) {
                QVERIFY(d->isVisible());
                QCOMPARE(d->miktarAlani()->text(), metin);
                QVERIFY(d->ekleDugmesi()->isEnabled());
            }
        });
        SiparisEkle(ist.baglam, QStringLiteral("S2"), skListe);
        QCOMPARE(cevaplayici.adet(), 1);
        QCOMPARE(m_mesajlar->metinler(), mesajlar);
        QCOMPARE(sahip(QStringLiteral("select coalesce(string_agg(trim_scale(miktar)::text, ','), '') from sirket.tb_sepet "
                                      "where cari_kodu = 'A001' and stok_kodu = 'S2'")),
                 yazilan);
    }

    // A product already in the basket: the note about who added it (from a list only), the
    // dialog in update mode with the stored values, the carton filled on "Evet"; a line
    // another user removed meanwhile is said so and can be added again.
    void guncelleme()
    {
        Istemci ist(*m_tdb, QStringLiteral("guncelle"), plasiyer(QStringLiteral("P01")), QStringLiteral("A001"), ini());
        DialogCevaplayici cevap([&](TfrmSiparisEkle *d) {
            QVERIFY(d->guncellemeKipi());
            QCOMPARE(d->baslikEtiketi()->text(), QStringLiteral("Siparişi Güncelle"));
            QCOMPARE(d->ekleDugmesi()->text(), QStringLiteral("Sepeti Güncelle"));
            QCOMPARE(d->miktarAlani()->text(), QStringLiteral("3"));
            QCOMPARE(d->notAlani()->text(), QStringLiteral("Acil"));
            QVERIFY(d->findChild<QWidget *>(QStringLiteral("pnlKoli"))->isVisibleTo(d));
            d->miktarAlani()->setText(QStringLiteral("7"));
            m_mesajlar->cevapla(true);
            d->ekleDugmesi()->click();
        });
        // The update asks about the carton, and "Evet" turns 7 into 12. The line keeps inckeyno
        // 102 with a count of 1, so it is changed in place, not added again.
        QVERIFY(SiparisEkle(ist.baglam, QStringLiteral("S2"), skListe));
        QCOMPARE(m_mesajlar->metinler(),
                 (QStringList{QStringLiteral("Bu ürün P01 kullanıcı tarafından 3 adet eklenmiş değiştirmek üzeresiniz.."),
                              QStringLiteral("Ürünün Kolisi 12 ADET Koliye tamamlamak istermisiniz..")}));
        QCOMPARE(sahip(QStringLiteral("select count(*) || '|' || trim_scale(min(miktar)) || '|' || min(inckeyno) "
                                      "from sirket.tb_sepet where cari_kodu = 'A001' and stok_kodu = 'S2'")),
                 QStringLiteral("1|12|102"));
        // This stops the first answerer; otherwise its checks, which expect update mode, would
        // also run on the next dialog.
        cevap.bitir();

        // From the basket no note; the line vanishes while the dialog is open.
        m_mesajlar->temizle();
        // Opened from the basket (skSepet), no "who added it" note is recorded. The line is
        // deleted while the dialog is open.
        DialogCevaplayici kaybolan([&](TfrmSiparisEkle *d) {
            QCOMPARE(d->miktarAlani()->text(), QStringLiteral("12"));
            m_tdb->sqlCalistir(QStringLiteral("delete from sirket.tb_sepet where inckeyno = 102"));
            d->miktarAlani()->setText(QStringLiteral("24"));
            // The first click finds the line gone: it switches the dialog to add mode and keeps
            // 24. The second click then adds 24 as a new line.
            d->ekleDugmesi()->click();
            QVERIFY(d->isVisible());
            QVERIFY(!d->guncellemeKipi());
            QCOMPARE(d->ekleDugmesi()->text(), QStringLiteral("Sepete Ekle"));
            QVERIFY(d->ekleDugmesi()->isEnabled());
            QCOMPARE(d->miktarAlani()->text(), QStringLiteral("24"));
            d->ekleDugmesi()->click();
        });
        QVERIFY(SiparisEkle(ist.baglam, QStringLiteral("S2"), skSepet));
        // Only the one message is recorded, the one about the deleted line, so with 24 no carton
        // question is asked.
        QCOMPARE(m_mesajlar->kayitlar().size(), 1);
        QVERIFY(m_mesajlar->sonMetin().contains(QStringLiteral("silinmiş")));
        QCOMPARE(sahip(QStringLiteral("select count(*) || '|' || trim_scale(min(miktar)) from sirket.tb_sepet "
                                      "where cari_kodu = 'A001' and stok_kodu = 'S2'")),
                 QStringLiteral("1|24"));
    }

    // The add operation stops before the dialog: list price 0, the product's question
    // answered "Hayır", an unknown product; a limited representative above the limit stays in
    // the dialog.
    void retler()
    {
        // A001's basket is emptied so any write from these calls would show in the final count.
        m_tdb->sqlCalistir(QStringLiteral("delete from sirket.tb_sepet where cari_kodu = 'A001'"));
        Istemci ist(*m_tdb, QStringLiteral("ret"), plasiyer(QStringLiteral("P02")), QStringLiteral("A001"), ini());
        int dialoglar = 0;
        {
            DialogCevaplayici cevap([&](TfrmSiparisEkle *) { ++dialoglar; });
            // In order: S5 has list price 0, S3's question gets no queued answer, and YOK is
            // unknown. Each call returns false with no dialog opened.
            QVERIFY(!SiparisEkle(ist.baglam, QStringLiteral("S5"), skListe));
            QVERIFY(!SiparisEkle(ist.baglam, QStringLiteral("S3"), skListe));
            QVERIFY(!SiparisEkle(ist.baglam, QStringLiteral("YOK"), skListe));
        }
        QCOMPARE(dialoglar, 0);
        QCOMPARE(m_mesajlar->metinler(),
                 (QStringList{QStringLiteral("Fiyatı Sıfır olan ürün sipariş geçilemez. Bilgi almak için Telefonla arayınız."),
                              QStringLiteral("Orijinal ambalajında mı istiyorsunuz?"),
                              QStringLiteral("Ürün bulunamadı: YOK")}));
        QCOMPARE(sahip(QStringLiteral("select count(*) from sirket.tb_sepet where cari_kodu = 'A001'")), QStringLiteral("0"));

        m_mesajlar->temizle();
        DialogCevaplayici sinir([&](TfrmSiparisEkle *d) {
            d->miktarAlani()->setText(QStringLiteral("1"));
            // 12 is above P02's limit of 10. The dialog refuses, stays open and keeps 12 in the
            // field.
            d->cepIskAlani()->setValue(12);
            d->ekleDugmesi()->click();
            QVERIFY(d->isVisible());
            QCOMPARE(m_mesajlar->sonMetin(), QStringLiteral("En Fazla Yapabileceğiniz iskonto 10 dır."));
            QCOMPARE(d->cepIskAlani()->value(), 12.0);
            QVERIFY(d->ekleDugmesi()->isEnabled());
            // Escape cancels.
            QTest::keyClick(d, Qt::Key_Escape);
            QVERIFY(!d->isVisible());
        });
        QVERIFY(!SiparisEkle(ist.baglam, QStringLiteral("S1"), skListe));
        QCOMPARE(sinir.adet(), 1);
        QCOMPARE(sahip(QStringLiteral("select count(*) from sirket.tb_sepet where cari_kodu = 'A001'")), QStringLiteral("0"));
    }

    // An order balance back into the basket: refused for a product the basket holds, else
    // written after the question and told.
    void siparisBakiyesi()
    {
        m_tdb->sqlCalistir(QStringLiteral("delete from sirket.tb_sepet where inckeyno = 107"));
        Istemci ist(*m_tdb, QStringLiteral("bakiye"), plasiyer(QStringLiteral("P01")), QStringLiteral("A001"), ini());
        SepetAlani alan;
        alan.hazirla(ist.baglam);
        // S1 is already in the basket, so the only message is the refusal, with no question first.
        alan.siparisBakiyesiniSepeteEkle(QStringLiteral("S1"), QStringLiteral("SP1"), 2);
        QCOMPARE(m_mesajlar->metinler(), QStringList{QStringLiteral("Bu ürün daha önce sepete eklenmiş..")});
        m_mesajlar->temizle();
        m_mesajlar->cevapla(true);
        alan.siparisBakiyesiniSepeteEkle(QStringLiteral("S5"), QStringLiteral("SP1"), 2);
        QCOMPARE(m_mesajlar->metinler(), (QStringList{QStringLiteral("Sipariş bakiyesi sepete eklenecek onaylıyormusunuz"),
                                                      QStringLiteral("Sipariş Bakiyesi S5 Kodlu stok 2 adet olarak eklendi")}));
        // The confirmation is recorded with the positive kind, not just as text.
        QCOMPARE(m_mesajlar->sonTur(), int(mtOlumlu));
        QCOMPARE(sahip(QStringLiteral("select trim_scale(miktar) || '|' || sp_not from sirket.tb_sepet "
                                      "where cari_kodu = 'A001' and stok_kodu = 'S5'")),
                 QStringLiteral("2|Sipariş Bakiyeden"));
        // The balance-operation table is emptied at the end so no record from this test remains.
        m_tdb->sqlCalistir(QStringLiteral("delete from sirket.tb_siparisbakiyeislem"));
    }
};

// QTEST_MAIN supplies main and the application object that the widgets and modal dialogs need.
QTEST_MAIN(TstSepetPencere)
#include "tst_sepet_pencere.moc"
