// Choosing the current customer on the client: the customer lookup and its warnings (also
// after a cancelled lookup), the mandatory choice after a representative's login, who may
// open which open-basket lookup, moving basket lines to an allowed and to a forbidden
// customer, the customer card panel's modes and the customer-information window.
#include "IstemciOrtami.h"
#include "common/MesajKaydedici.h"
#include "common/grid/SatirModeli.h"
#include "orders/CariDeposu.h"
#include "orders/CariKartPaneli.h"
#include "orders/CariSecimi.h"
#include "orders/TfrmMusteriBilgileri.h"
#include "orders/TfrmSepetCariAktar.h"
#include "support/TRehber.h"

#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QtTest>

using namespace sipt;

namespace {

// All basket rows as one comparable text, "inckeyno:cari_kodu:quantity" joined by commas in
// inckeyno order, with trim_scale dropping trailing zeros (a quantity of 2.0000 reads "2");
// coalesce turns an empty table into '' instead of null.
const QString kSepet = QStringLiteral(
    "select coalesce(string_agg(inckeyno || ':' || cari_kodu || ':' || trim_scale(miktar), ',' order by inckeyno), '') "
    "from sirket.tb_sepet");

// Answers the lookups with a queue of codes (empty text: cancelled) and keeps the requests.
struct RehberCevaplari {
    // Answers are taken from the front, one per lookup; once the queue is used up, or when the
    // entry is an empty string, the lookup answers std::nullopt, i.e. cancelled.
    QStringList cevaplar;
    // Every request is recorded in order, cancelled ones included, so tests can count lookups and
    // inspect their type and restrictions.
    QList<RehberIstegi> istekler;
    RehberCevaplari()
    {
        // The picker is installed on TRehber for the whole process and captures this, so the
        // object must stay alive while any lookup can run.
        TRehber::seciciKur([this](const RehberIstegi &i) -> std::optional<QString> {
            istekler << i;
            const QString c = cevaplar.isEmpty() ? QString() : cevaplar.takeFirst();
            return c.isEmpty() ? std::nullopt : std::optional<QString>(c);
        });
    }
    // Resets the picker to an empty function so no later lookup calls into a destroyed object.
    ~RehberCevaplari() { TRehber::seciciKur({}); }
};

// The CARI_KOD values of all panel rows joined by commas, or an empty string when there are no
// rows.
QString kartlar(const CariKartPaneli &p)
{
    QStringList out;
    const int alan = p.satirlar()->alanIndeksi(QStringLiteral("CARI_KOD"));
    // Rows may be fetched only in part; loading them all first makes satirSayisi cover the whole
    // list.
    p.satirlar()->tamaminiYukle();
    for (int i = 0; i < p.satirlar()->satirSayisi(); ++i)
        out << p.satirlar()->metin(i, alan);
    return out.join(QLatin1Char(','));
}

} // namespace

// One TestVeritabani is shared by all slots; it is created in initTestCase and deleted in
// cleanupTestCase.
class TstCariSecimi : public QObject {
    Q_OBJECT
    TestVeritabani *m_tdb = nullptr;

private slots:
    void initTestCase()
    {
        m_tdb = new TestVeritabani(QStringLiteral("cari_secimi"));
        m_tdb->fixtureYukle(QStringLiteral("kimlik.sql"));
        m_tdb->fixtureYukle(QStringLiteral("sepet.sql"));
    }
    void cleanupTestCase()
    {
        // Closes the named connections a failing test may have left open: "secim" is used by every
        // test, "online" by kartPaneli.
        for (const char *ad : {"secim", "online"})
            db::baglantiKapat(QString::fromLatin1(ad));
        delete m_tdb;
    }
    // Runs before every test function and every data row, so each aktarim row starts from the same
    // basket: the `once` text in aktarim_data.
    void init() { m_tdb->fixtureYukle(QStringLiteral("sepet_kapsam.sql")); }
    // Every test logs in under the name "secim"; closing it after each row lets the next login
    // reuse the name.
    void cleanup() { db::baglantiKapat(QStringLiteral("secim")); }

    // ackCariSecim of a representative: the chosen customer is loaded; chosen or not, the
    // account statement is emptied and the lock and due-date warnings run for the customer
    // that is current afterwards; the aging sheet only with its setting.
    void cariSecim_data()
    {
        QTest::addColumn<QString>("secilen");      // "" = lookup cancelled
        QTest::addColumn<bool>("ozelYaslandirma");
        QTest::addColumn<QString>("cari");         // current customer afterwards
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<QString>("kancalar");
        // The setting is off, so the hook list ends at "cek" without "yaslandirma".
        QTest::newRow("invoice-locked customer chosen") << "L001" << false << "L001"
                                                         << "Müşteri Fatura işlemlerine kilitli" << "arama,hareket,vade,cek";
        // The login's customer L002 stays current and still gets its lock warning; the setting is
        // on, so "yaslandirma" runs as well.
        QTest::newRow("cancelled: warnings of the unchanged customer") << "" << true << "L002"
                                                                        << "Müşteri Tüm işlemlere Kilitli"
                                                                        << "arama,hareket,vade,cek,yaslandirma";
        QTest::newRow("customer without lock") << "C001" << false << "C001" << "" << "arama,hareket,vade,cek";
    }
    void cariSecim()
    {
        QFETCH(QString, secilen);
        QFETCH(bool, ozelYaslandirma);
        QFETCH(QString, cari);
        QFETCH(QString, mesaj);
        QFETCH(QString, kancalar);
        IstemciOrtami o;
        // The representative logs in with L002 as the current customer; that is the customer the
        // cancelled row expects to keep.
        o.girisYap(*m_tdb, QStringLiteral("secim"), plasiyer(QStringLiteral("P01")), QStringLiteral("L002"));
        // The lookup's first restriction is expected to carry the value P01 taken from this
        // clause.
        o.kullanici.PlasiyerCariKisit = {QStringLiteral(" AND PLASIYER_KODU IN ('P01')")};
        o.ayarlar.OzelYaslandirma = ozelYaslandirma;
        CariSecimi s;
        s.hazirla(o.baglam);
        QStringList cagrilar;
        // Each hook appends its name, so the joined list shows which warnings ran and in what
        // order; baglantiKontrol returns true so the lookup is reached.
        CariSecimKancalari k;
        k.aramaKriterleriniTemizle = [&] { cagrilar << "arama"; };
        k.baglantiKontrol = [] { return true; };
        k.cariHareketTemizle = [&] { cagrilar << "hareket"; };
        k.vadeKontrol = [&] { cagrilar << "vade"; };
        k.cekSenetUyari = [&] { cagrilar << "cek"; };
        k.ozelYaslandirma = [&] { cagrilar << "yaslandirma"; };
        s.kancalariKur(k);
        QSignalSpy degisti(&s, &CariSecimi::musteriDegisti);
        RehberCevaplari r;
        r.cevaplar << secilen;
        MesajKaydedici kayit;

        s.ackCariSecim();
        QCOMPARE(r.istekler.size(), 1);
        QCOMPARE(r.istekler.at(0).tur, rbCari);
        QCOMPARE(r.istekler.at(0).kisitlar.at(0).degerler, QStringList{"P01"});
        QCOMPARE(o.kullanici.CariKodu, cari);
        // musteriDegisti is emitted only when a customer was actually chosen, not after a cancel.
        QCOMPARE(degisti.size(), secilen.isEmpty() ? 0 : 1);
        QCOMPARE(kayit.metinler().join(QLatin1Char('|')), mesaj);
        QCOMPARE(cagrilar.join(QLatin1Char(',')), kancalar);
    }

    // A failed connection check stops before the lookup.
    void baglantiYok()
    {
        IstemciOrtami o;
        o.girisYap(*m_tdb, QStringLiteral("secim"), plasiyer(QStringLiteral("P01")), QStringLiteral("A001"));
        CariSecimi s;
        s.hazirla(o.baglam);
        CariSecimKancalari k;
        // Only the connection check is set, and it fails; the recorder then shows that no lookup
        // request was made.
        k.baglantiKontrol = [] { return false; };
        s.kancalariKur(k);
        RehberCevaplari r;
        s.ackCariSecim();
        QVERIFY(r.istekler.isEmpty());
    }

    // A customer with linked accounts chooses among its group; other customers get nothing.
    void bagliHesaplar()
    {
        IstemciOrtami o;
        o.girisYap(*m_tdb, QStringLiteral("secim"), musteri(QStringLiteral("A001")), QStringLiteral("A001"));
        CariSecimi s;
        s.hazirla(o.baglam);
        // Positional initialisation: every hook is empty except the second member, a callable
        // returning true; which hook that is follows the member order of CariSecimKancalari.
        s.kancalariKur({{}, [] { return true; }, {}, {}, {}, {}});
        RehberCevaplari r;
        r.cevaplar << QStringLiteral("A002");
        // Without CokluCari a customer login asks nothing, so the queued answer A002 stays in the
        // queue for the second call.
        o.ayarlar.CokluCari = false;
        s.ackCariSecim();
        QVERIFY(r.istekler.isEmpty());
        o.ayarlar.CokluCari = true;
        s.ackCariSecim();
        QCOMPARE(r.istekler.size(), 1);
        QCOMPARE(r.istekler.at(0).tur, rbMusteri);
        QCOMPARE(r.istekler.at(0).kisitlar.at(0).alan, QStringLiteral("AYNICARI"));
        // GRPA is the account group of A001; the lookup is limited to customers with the same
        // AYNICARI value.
        QCOMPARE(r.istekler.at(0).kisitlar.at(0).degerler, QStringList{"GRPA"});
        QCOMPARE(o.kullanici.CariKodu, QStringLiteral("A002"));
    }

    // After a representative's login the choice is mandatory: cancelling ends the program.
    void zorunluSecim()
    {
        // Declared outside the inner block so the same selector outlives the first environment;
        // the queue answers first with a cancel and then with C001.
        CariSecimi s;
        RehberCevaplari r;
        r.cevaplar << QString() << QStringLiteral("C001");
        {
            IstemciOrtami o;
            // An empty current customer is what makes the representative's choice mandatory.
            o.girisYap(*m_tdb, QStringLiteral("secim"), plasiyer(QStringLiteral("P01")), QString());
            s.hazirla(o.baglam);
            // The first answer is empty, so the result is Secilmedi and the request is flagged as
            // mandatory.
            QCOMPARE(s.zorunluCariSecimi(), ZorunluCariSonucu::Secilmedi);
            QVERIFY(r.istekler.at(0).zorunlu);
            // The second call takes C001 from the queue; the customer's name is loaded together
            // with its code.
            QCOMPARE(s.zorunluCariSecimi(), ZorunluCariSonucu::Secildi);
            QCOMPARE(o.kullanici.CariKodu, QStringLiteral("C001"));
            QCOMPARE(o.kullanici.Cariisim, QStringLiteral("Müşteri C"));
            // Rebinds the selector to an empty context before o is destroyed at the closing brace.
            s.hazirla({});
        }
        db::baglantiKapat(QStringLiteral("secim"));

        IstemciOrtami m;
        m.girisYap(*m_tdb, QStringLiteral("secim"), musteri(QStringLiteral("A001")), QStringLiteral("A001"));
        s.hazirla(m.baglam);
        // A customer login needs no choice: GerekYok, and the request count stays at the two from
        // the representative.
        QCOMPARE(s.zorunluCariSecimi(), ZorunluCariSonucu::GerekYok);
        QCOMPARE(r.istekler.size(), 2);
    }

    // Who opens which open-basket lookup, and with which restriction.
    void sepetRehberleri_data()
    {
        QTest::addColumn<int>("tip");
        QTest::addColumn<QString>("istekler");
        QTest::newRow("customer") << 0 << "";
        // Only two of the three calls reach a lookup for a representative; the entry with type 4
        // carries the PLASIYER_KODU value from the client's restriction clause.
        QTest::newRow("representative") << 1 << "2:plasiyer_kodu=P01,4:PLASIYER_KODU=P01";
        // Staff get three lookups: the first is limited to the register code M01, the second has
        // no restriction (nothing after the colon), the third has the client's clause.
        QTest::newRow("staff") << 2 << "2:plasiyer_kodu=M01,3:,4:PLASIYER_KODU=P01";
    }
    void sepetRehberleri()
    {
        QFETCH(int, tip);
        QFETCH(QString, istekler);
        IstemciOrtami o;
        const Kullanici k = tip == 0 ? musteri(QStringLiteral("A001")) : tip == 1 ? plasiyer(QStringLiteral("P01")) : personel();
        o.girisYap(*m_tdb, QStringLiteral("secim"), k, QStringLiteral("A001"));
        o.kullanici.PlasiyerCariKisit = {QStringLiteral(" AND PLASIYER_KODU IN ('P01')")};
        CariSecimi s;
        s.hazirla(o.baglam);
        RehberCevaplari r;
        // One C001 answer for each possible lookup; any unused answers are dropped with r at the
        // end.
        r.cevaplar << QStringLiteral("C001") << QStringLiteral("C001") << QStringLiteral("C001");
        s.ackSepetSecim();
        s.ackTumSepetSecim();
        s.ackMusteriSepetSecim();
        QStringList ozet;
        for (const RehberIstegi &i : r.istekler) {
            QString kisit;
            if (!i.kisitlar.isEmpty())
                kisit = i.kisitlar.at(0).alan + QLatin1Char('=') + i.kisitlar.at(0).degerler.join(QLatin1Char('+'));
            // Each request is summarised as "type:field=values", values joined by '+'; it stays
            // "type:" when the request has no restriction.
            ozet << QString::number(i.tur) + QLatin1Char(':') + kisit;
        }
        QCOMPARE(ozet.join(QLatin1Char(',')), istekler);
        // The customer opens no lookup and so keeps A001; representatives and staff end on the
        // C001 they chose.
        QCOMPARE(o.kullanici.CariKodu, QLatin1String(tip == 0 ? "A001" : "C001"));
    }

    // Moving the marked lines: allowed target moves them; the same code, an unknown code and
    // customers outside the client's or the database's restriction are refused with nothing
    // moved; the database refuses a forbidden target on its own as well.
    void aktarim_data()
    {
        QTest::addColumn<QString>("pls");
        QTest::addColumn<QString>("eski");
        QTest::addColumn<QStringList>("kisitlar");
        QTest::addColumn<QString>("yeni");
        QTest::addColumn<QString>("mesaj");     // "" = moved
        QTest::addColumn<QString>("sepet");
        // The basket before any move; every refused row expects the table exactly like this
        // afterwards.
        const QString once = QStringLiteral("101:A001:2,102:A001:3,103:A001:4,104:A001:1,105:C001:1,106:B001:5,107:A001:1");
        const QString hedefYok = QStringLiteral("Girilen cari kodu bulunamadı ya da bu cari için yetkiniz yok.");
        QTest::newRow("allowed customer") << "P01" << "A001" << QStringList() << "C001" << ""
            << "102:C001:3,103:A001:4,104:C001:1,105:C001:3,106:B001:5,107:A001:1";
        QTest::newRow("same customer") << "P01" << "A001" << QStringList() << "A001" << "Yeni cari Kod girmelisiniz." << once;
        QTest::newRow("empty code") << "P01" << "A001" << QStringList() << "" << "Yeni cari Kod girmelisiniz." << once;
        // The quote characters are taken as part of a literal code: the window reports "not found"
        // and moves nothing.
        QTest::newRow("unknown customer") << "P01" << "A001" << QStringList() << "X' or '1'='1" << hedefYok << once;
        QTest::newRow("outside the client's restriction") << "P01" << "A001"
            << QStringList{" AND PLASIYER_KODU IN ('P01','P02')"} << "B001" << hedefYok << once;
        // P03 has no client-side restriction here, so only the database can refuse A001 as a
        // target.
        QTest::newRow("outside the database's restriction") << "P03" << "B001" << QStringList() << "A001" << hedefYok << once;
    }
    void aktarim()
    {
        QFETCH(QString, pls);
        QFETCH(QString, eski);
        QFETCH(QStringList, kisitlar);
        QFETCH(QString, yeni);
        QFETCH(QString, mesaj);
        QFETCH(QString, sepet);
        IstemciOrtami o;
        o.girisYap(*m_tdb, QStringLiteral("secim"), plasiyer(pls), eski);
        o.kullanici.PlasiyerCariKisit = kisitlar;
        MesajKaydedici kayit;
        // Every confirmation question is answered "yes", so only the window's own checks can stop
        // the move.
        kayit.varsayilanCevap(true);
        TfrmSepetCariAktar w(o.baglam.db, o.kullanici, true);
        QCOMPARE(w.edtEskiKod->text(), eski);
        w.edtYeniKod->setText(yeni);
        w.btnDegistir->click();
        if (mesaj.isEmpty()) {
            // On success the confirmation question is the only message, and the dialog closes as
            // accepted.
            QCOMPARE(kayit.metinler(), QStringList{"Seçili ürünleri seçilen Cariye aktarılacak eminmisiniz !!..."});
            QCOMPARE(w.result(), int(QDialog::Accepted));
            QCOMPARE(w.aktarilan(), 3);
        } else {
            QCOMPARE(kayit.metinler(), QStringList{mesaj});
            QCOMPARE(w.aktarilan(), 0);
        }
        // The whole table is compared, so an unexpected change to another customer's lines also
        // fails the row.
        QCOMPARE(sahipDeger(*m_tdb, kSepet), sepet);
    }

    // The database half of a forbidden target, without the window's check.
    void aktarimVeritabaniReddi()
    {
        IstemciOrtami o;
        o.girisYap(*m_tdb, QStringLiteral("secim"), plasiyer(QStringLiteral("P03")), QStringLiteral("B001"));
        // The window's target lookup gives an empty name for the forbidden A001 and the customer's
        // name for B001.
        QVERIFY(aktarimHedefi(o.baglam.db, o.kullanici, QStringLiteral("A001")).isEmpty());
        QCOMPARE(aktarimHedefi(o.baglam.db, o.kullanici, QStringLiteral("B001")), QStringLiteral("Müşteri B"));
        try {
            // Calls the repository directly, past the window's check; only an exception from the
            // database lets the test go on.
            CariDeposu::sepetCariDegistir(o.baglam.db, QStringLiteral("B001"), QStringLiteral("A001"), QStringLiteral("P03"), true);
            QFAIL("the database moved lines to a forbidden customer");
        } catch (const db::DbError &e) {
            QVERIFY2(e.mesaj().contains(QStringLiteral("Bu müşteri için yetkiniz yok")), qPrintable(e.mesaj()));
        }
        QVERIFY(sahipDeger(*m_tdb, kSepet).contains(QStringLiteral("106:B001:5")));
    }

    // The card panel: its modes, the search folded and taken literally, "Ara" without text
    // keeping the list, the client's restriction, nothing at all without its setting.
    void kartPaneli()
    {
        IstemciOrtami o;
        o.girisYap(*m_tdb, QStringLiteral("secim"), plasiyer(QStringLiteral("P01")), QStringLiteral("A001"));
        // With the quick customer setting off, basket mode loads no rows at all.
        o.ayarlar.SepetRehber_HizliCari = false;
        CariKartPaneli p;
        p.hazirla(o.baglam);
        p.sepet();
        QCOMPARE(p.satirlar()->satirSayisi(), 0);

        o.ayarlar.SepetRehber_HizliCari = true;
        p.sepet();
        // The three customers that have lines in the loaded basket; a BAKIYE column is part of the
        // result.
        QCOMPARE(kartlar(p), QStringLiteral("A001,B001,C001"));
        QVERIFY(p.satirlar()->alanIndeksi(QStringLiteral("BAKIYE")) >= 0);
        // Upper case text with different letters from the stored names still finds A001 and A002,
        // because the search is folded.
        p.edtAra->setText(QStringLiteral("MÜSTERİ A"));
        p.btnAra->click();
        QCOMPARE(p.mod(), CariKartPaneli::Mod::Arama);
        QCOMPARE(kartlar(p), QStringLiteral("A001,A002"));
        // Pressing "Ara" with empty text keeps both the search mode and the previous result.
        p.edtAra->setText(QString());
        p.btnAra->click();
        QCOMPARE(p.mod(), CariKartPaneli::Mod::Arama);
        QCOMPARE(kartlar(p), QStringLiteral("A001,A002"));
        // A pattern built from quotes and % is searched as literal text and finds nothing.
        p.edtAra->setText(QStringLiteral("%' or ''='"));
        p.ara();
        QCOMPARE(kartlar(p), QString());

        // With the restriction set to P02, basket mode shows only C001; tumu() lists every allowed
        // customer, A002 and C001.
        o.kullanici.PlasiyerCariKisit = {QStringLiteral(" AND PLASIYER_KODU IN ('P02')")};
        p.sepet();
        QCOMPARE(kartlar(p), QStringLiteral("C001"));
        p.tumu();
        QCOMPARE(kartlar(p), QStringLiteral("A002,C001"));

        // Online: a customer whose program is connected now.
        o.kullanici.PlasiyerCariKisit.clear();
        // Nobody logged in as a customer has a connection yet, so the online list is empty.
        p.online();
        QCOMPARE(kartlar(p), QString());
        // A second connection logged in as C001 is enough for the panel to list it as online.
        girisliIstemci(*m_tdb, QStringLiteral("online"), musteri(QStringLiteral("C001")));
        p.online();
        QCOMPARE(kartlar(p), QStringLiteral("C001"));
        db::baglantiKapat(QStringLiteral("online"));

        QSignalSpy secildi(&p, &CariKartPaneli::cariSecildi);
        // A double-click on the first row of the online list emits cariSecildi with that row's
        // code.
        emit p.liste()->doubleClicked(p.satirlar()->index(0, 0));
        QCOMPARE(secildi.size(), 1);
        QCOMPARE(secildi.at(0).at(0).toString(), QStringLiteral("C001"));
    }

    void musteriBilgileri()
    {
        TProgramUser u;
        u.Cariisim = QStringLiteral("Müşteri A");
        u.CariAdres = QStringLiteral("Sanayi Sitesi 4. Blok");
        u.CariIl = QStringLiteral("İzmir");
        u.CariIlce = QStringLiteral("Bornova");
        u.CariTel = QStringLiteral("0232 000 00 00");
        // The window is filled from the user struct alone, with no database access; province and
        // district are shown together as "İl / İlçe".
        TfrmMusteriBilgileri w(u);
        QCOMPARE(w.windowTitle(), QStringLiteral("Müşteri Bilgileri"));
        QCOMPARE(w.edtIlIlce->text(), QStringLiteral("İzmir / Bornova"));
        QVERIFY(w.edtAdres->isReadOnly());
        QCOMPARE(w.edtTelefon->text(), u.CariTel);
    }
};

QTEST_MAIN(TstCariSecimi)
#include "tst_cari_secimi.moc"
