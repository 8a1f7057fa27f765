// The ERP kernel on the ERP tables of the test database (fixtures giris.sql and erp.sql): the
// calling order with its failure texts, an order document read back against the transfer's
// field mapping, number series under concurrency, one document per order reference, delivery
// notes that deliver order lines, the condition mode, and the printed document.
#include "common/MesajKaydedici.h"
#include "common/TestVeritabani.h"
#include "common/db/SqlSorgu.h"
#include "erp/ErpKernel.h"
#include "erp/KernelIslemleri.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <thread>

using db::SqlSorgu;

namespace {

const QString kKullanici = QStringLiteral("NTSM01");
const QString kSifre = QStringLiteral("1234");

// How a case spoils the run.
enum class Bozukluk { Yok, AyarEksik, SifreYanlis, KullaniciPasif, VeritabaniSifresi, SeriGecersiz, BaglantiKoptu,
                      CariYok, NotUzun, BaskiCarisiYanlis };

} // namespace

Q_DECLARE_METATYPE(Bozukluk)

class TstErpKernel : public QObject {
    Q_OBJECT
    TestVeritabani *m_tdb = nullptr;
    QTemporaryDir m_klasor;
    QStringList m_acilanlar;

    // Every test starts from these settings: the test database's ERP connection and print output
    // into the temporary folder. The opener only records the path, so a test can check which
    // documents a print would open without opening any.
    erp::KernelAyarlari ayarlar()
    {
        erp::KernelAyarlari a;
        a.baglanti = m_tdb->erpAyarlari();
        a.yazdirmaKlasoru = m_klasor.path();
        a.belgeAc = [this](const QString &yol) { m_acilanlar << yol; };
        return a;
    }

    // Opens the company as the fixture user on branch 0 unless told otherwise. bayraklar passes 12
    // because kosulModu shows the condition mode is on for that branch.
    std::unique_ptr<erp::Sirket> sirket(erp::Kernel &k, int sube = 0)
    {
        return k.sirketAc(sube, kKullanici, kSifre);
    }

    // Reads on the named owner connection, not on the connection the kernel writes through, so a
    // check sees the database as a separate session does. Each map entry is bound by its key, and
    // column 0 of the first row is returned.
    QVariant tekDeger(const QString &sql, const QVariantMap &degerler = {})
    {
        QSqlDatabase sahip = m_tdb->sahip(QStringLiteral("erp_test_sahip"));
        SqlSorgu q(sahip, sql);
        for (auto it = degerler.begin(); it != degerler.end(); ++it)
            q.bagla(it.key(), it.value());
        q.ac();
        return q.deger(0);
    }

    // An order of one line as the transfer builds it.
    QString siparisKaydet(erp::Sirket &s, const QString &no, const QString &referans, const QString &cari = QStringLiteral("A001"))
    {
        // Condition handling is switched off so the save does not depend on the branch's condition
        // mode. An empty no lets the save take a number of the blank series. The result is what
        // kaydet answers, which for a reused order reference is the first document's number rather
        // than no (see ayniReferans).
        auto b = s.yeniBelge(erp::BelgeTipi::Siparis);
        b->baslik().BelgeNo = no;
        b->baslik().CariKod = cari;
        b->baslik().Tarih = QDateTime(QDate(2026, 3, 20), QTime(0, 0));
        b->baslik().SiparisReferansi = referans;
        b->setKosulsuz(true);
        erp::Kalem &k = b->kalemEkle(QStringLiteral("S2"));
        k.Miktar = 2;
        k.BrutFiyat = 150;
        k.KdvOrani = 20;
        return b->kaydet();
    }

private slots:
    // The fixtures are loaded once for all tests, so later tests see rows earlier ones saved. For
    // example, the count in eszamanliKayit includes the blank-series order saved in numaraSerisi.
    void initTestCase()
    {
        QVERIFY(m_klasor.isValid());
        m_tdb = new TestVeritabani(QStringLiteral("erp_kernel"));
        m_tdb->fixtureYukle(QStringLiteral("giris.sql"));
        m_tdb->fixtureYukle(QStringLiteral("erp.sql"));
    }

    // Closes the owner connection that tekDeger and the checks open by name before the database
    // object goes away.
    void cleanupTestCase()
    {
        db::baglantiKapat(QStringLiteral("erp_test_sahip"));
        delete m_tdb;
    }

    // The calls in the order the transfer makes them, the messages shown and the failure
    // that reaches the caller, for each way a run can fail.
    void cagriSirasi_data()
    {
        // Each row names one way to spoil the run, the kernel calls expected in order, the start
        // of each message shown, and the failure text.
        QTest::addColumn<Bozukluk>("bozukluk");
        QTest::addColumn<QStringList>("cagrilar");
        QTest::addColumn<QStringList>("mesajlar");
        QTest::addColumn<QString>("hata");   // start of the text that reaches the caller; "sessiz" for a silent stop

        // The full calling order. A failed print keeps it too, because a print failure does not
        // end the run.
        const QStringList tam = {"KernelCreate", "SirketCreate", "GetFaturaNo", "KosulKontrol", "SiparisBas",
                                 "SirketClose", "KernelClose"};
        QTest::newRow("everything works") << Bozukluk::Yok << tam << QStringList{} << QString();
        // The closing calls appear even though SirketCreate never ran, so the session closes on
        // this path as well. The error does not reach the caller; only the warning is shown.
        QTest::newRow("kernel cannot be created") << Bozukluk::AyarEksik
            << QStringList{"KernelCreate", "SirketClose", "KernelClose"}
            << QStringList{"NetopenX ayarları bulunamıyor...ERP veritabanının adı ya da kullanıcısı tanımlı değil"}
            << "sessiz";
        QTest::newRow("company cannot be opened: wrong ERP password") << Bozukluk::SifreYanlis
            << QStringList{"KernelCreate", "SirketCreate", "SirketClose", "KernelClose"}
            << QStringList{"Netsis Hata : ERP kullanıcı adı veya şifresi hatalı: NTSM01"} << "sessiz";
        QTest::newRow("company cannot be opened: inactive ERP user") << Bozukluk::KullaniciPasif
            << QStringList{"KernelCreate", "SirketCreate", "SirketClose", "KernelClose"}
            << QStringList{"Netsis Hata : ERP kullanıcı adı veya şifresi hatalı: PASIF"} << "sessiz";
        // Only the prefix is fixed, because the rest of this message is the database's own refusal
        // text.
        QTest::newRow("company cannot be opened: database refuses") << Bozukluk::VeritabaniSifresi
            << QStringList{"KernelCreate", "SirketCreate", "SirketClose", "KernelClose"}
            << QStringList{"Netsis Hata : "} << "sessiz";
        // A refused series stops the run inside GetFaturaNo, so KosulKontrol and everything after
        // it never run. The text reaches the caller as an error, not as a shown message.
        QTest::newRow("numbering fails: bad series") << Bozukluk::SeriGecersiz
            << QStringList{"KernelCreate", "SirketCreate", "GetFaturaNo", "SirketClose", "KernelClose"}
            << QStringList{} << "Numara Alınamadı. Hata mesaji: Geçersiz seri: \"%\"";
        QTest::newRow("numbering fails: connection lost") << Bozukluk::BaglantiKoptu
            << QStringList{"KernelCreate", "SirketCreate", "GetFaturaNo", "SirketClose", "KernelClose"}
            << QStringList{} << "Numara Alınamadı. Hata mesaji: ";
        // Unknown customers and overlong fields fail in kaydet, after KosulKontrol, so SiparisBas
        // is never called.
        QTest::newRow("save fails: unknown customer") << Bozukluk::CariYok
            << QStringList{"KernelCreate", "SirketCreate", "GetFaturaNo", "KosulKontrol", "SirketClose", "KernelClose"}
            << QStringList{} << "Cari kart bulunamadı: X999";
        QTest::newRow("save fails: extra field too long") << Bozukluk::NotUzun
            << QStringList{"KernelCreate", "SirketCreate", "GetFaturaNo", "KosulKontrol", "SirketClose", "KernelClose"}
            << QStringList{} << "Alan değeri çok uzun: ";
        // The print error is shown as a warning, and the caller gets no error. The saved order is
        // kept.
        QTest::newRow("printing fails, the transfer stands") << Bozukluk::BaskiCarisiYanlis << tam
            << QStringList{"Hata: Belge bulunamadı: "} << QString();
    }

    void cagriSirasi()
    {
        QFETCH(Bozukluk, bozukluk);
        QFETCH(QStringList, cagrilar);
        QFETCH(QStringList, mesajlar);
        QFETCH(QString, hata);

        QStringList yapilan;
        bool gizlendi = false;
        // The tracer receives each kernel call by name, and the second hook notes when the waiting
        // window is hidden; both are checked after the run.
        KernelIslemleri::izleyiciKur([&](const QString &c) { yapilan << c; });
        KernelIslemleri::bekleyenPencereGizleyiciKur([&] { gizlendi = true; });
        // Collects every message shown during the run so its count, texts and kinds can be
        // compared.
        MesajKaydedici kaydedici;
        m_acilanlar.clear();

        erp::KernelAyarlari a = ayarlar();
        // Each row spoils exactly one input. An empty database name is enough for the kernel to
        // refuse its settings.
        if (bozukluk == Bozukluk::AyarEksik)
            a.baglanti.database.clear();
        if (bozukluk == Bozukluk::VeritabaniSifresi)
            a.baglanti.password = QStringLiteral("yanlis");
        const QString kullanici = bozukluk == Bozukluk::KullaniciPasif ? QStringLiteral("PASIF") : kKullanici;
        const QString sifre = bozukluk == Bozukluk::SifreYanlis ? QStringLiteral("4321") : kSifre;
        const QString cari = bozukluk == Bozukluk::CariYok ? QStringLiteral("X999") : QStringLiteral("A001");

        QString sonuc;
        QString kaydedilen;
        try {
            // oturum opens the kernel and the company, runs the body, then closes both. The rows
            // show which failures stop it silently and which reach the caller as erp::Hata.
            KernelIslemleri::oturum(a, 0, kullanici, sifre, [&](erp::Kernel &k, erp::Sirket &s) {
                if (bozukluk == Bozukluk::BaglantiKoptu) {
                    // Ends the company connection's own server process through the admin
                    // connection. The next statement on s.baglanti(), inside GetFaturaNo, then
                    // fails.
                    SqlSorgu pid(s.baglanti(), QStringLiteral("select pg_backend_pid() as pid"));
                    pid.ac();
                    m_tdb->yoneticiSqlCalistir(QStringLiteral("select pg_terminate_backend(%1)")
                                                   .arg(pid.tamsayi(QStringLiteral("pid"))));
                }
                // "%" is a series the numbering refuses, like the invalid series checked in
                // numaraSerisi.
                const QString no = KernelIslemleri::GetFaturaNo(
                    &k, &s, bozukluk == Bozukluk::SeriGecersiz ? QStringLiteral("%") : QStringLiteral("Q"));
                // For branch 0 the fixture has the condition mode off (see kosulModu), so these
                // runs take the else branch below.
                const bool kosul = KernelIslemleri::KosulKontrol(&k, &s, 0);
                auto b = s.yeniBelge(erp::BelgeTipi::Siparis);
                b->baslik().BelgeNo = no;
                b->baslik().CariKod = cari;
                b->baslik().Tarih = QDateTime(QDate(2026, 3, 21), QTime(0, 0));
                // Holds 101 characters, one more than the 100 that siparisAlanlari stores in the
                // same field without complaint.
                if (bozukluk == Bozukluk::NotUzun)
                    b->baslik().Acik(8) = QString(101, QLatin1Char('x'));
                if (kosul) {
                    b->kosulUygula();
                    b->kosulluHesapla();
                } else {
                    b->setKosulsuz(true);
                }
                erp::Kalem &kalem = b->kalemEkle(QStringLiteral("S1"));
                kalem.Miktar = 1;
                kalem.BrutFiyat = 1250;
                kalem.KdvOrani = 20;
                kaydedilen = b->kaydet();
                // Printing with B001 while the order was saved for A001 finds no document. This is
                // the same refusal baski checks with a wrong customer.
                KernelIslemleri::SiparisBas(&k, &s, bozukluk == Bozukluk::BaskiCarisiYanlis ? QStringLiteral("B001") : cari,
                                            kaydedilen);
            });
        } catch (const SessizDurdurma &) {
            sonuc = QStringLiteral("sessiz");
        } catch (const erp::Hata &e) {
            sonuc = e.mesaj();
        }
        // The hooks are reset because their lambdas capture yapilan and gizlendi by reference.
        // Kernel calls from later tests would otherwise write into locals that no longer exist.
        KernelIslemleri::izleyiciKur({});
        KernelIslemleri::bekleyenPencereGizleyiciKur({});

        QCOMPARE(yapilan, cagrilar);
        // Only the start of each text is compared, but every expected message must be a warning.
        QCOMPARE(kaydedici.kayitlar().size(), mesajlar.size());
        for (int i = 0; i < mesajlar.size(); ++i) {
            QVERIFY2(kaydedici.metinler().at(i).startsWith(mesajlar.at(i)), qPrintable(kaydedici.metinler().at(i)));
            QCOMPARE(kaydedici.kayitlar().at(i).tur, int(mtUyari));
        }
        // An empty or "sessiz" result must match exactly. An error text is compared by prefix
        // because it ends with a series, a field or database text.
        if (hata.isEmpty() || hata == QLatin1String("sessiz"))
            QCOMPARE(sonuc, hata);
        else
            QVERIFY2(sonuc.startsWith(hata), qPrintable(sonuc));
        // The waiting window is hidden only when the kernel could not be created.
        QCOMPARE(gizlendi, bozukluk == Bozukluk::AyarEksik);
        // A failed run leaves no document behind; a run that saved keeps its document, also
        // when printing failed.
        const bool kayitli = hata.isEmpty();
        QCOMPARE(!kaydedilen.isEmpty(), kayitli);
        if (kayitli) {
            QCOMPARE(tekDeger(QStringLiteral("select count(*) from erp.tblsipamas where fatirs_no = :NO"),
                              {{"NO", kaydedilen}}).toInt(), 1);
            // Only the clean run opens a printed document; the failed print opens none.
            QCOMPARE(m_acilanlar.size(), bozukluk == Bozukluk::Yok ? 1 : 0);
        }
    }

    // An order saved the way the transfer maps it, read back field by field.
    void siparisAlanlari()
    {
        erp::Kernel k(ayarlar());
        auto s = sirket(k);
        auto b = s->yeniBelge(erp::BelgeTipi::Siparis);
        // A 250-character note split into three fields of at most 100: 100 a's, 100 b's and the
        // remaining 50 c's.
        const QString siparisNot = QString(100, QLatin1Char('a')) + QString(100, QLatin1Char('b')) + QString(50, QLatin1Char('c'));
        const QDateTime gun(QDate(2026, 3, 15), QTime(0, 0));
        erp::Baslik &h = b->baslik();
        h.BelgeNo = QStringLiteral("W00000000000001");
        h.CariKod = QStringLiteral("A001");
        h.Tarih = h.TeslimTarihi = h.FiyatTarihi = h.DovizTarihi = h.OdemeTarihi = gun;
        h.KdvDahil = true;
        // Prices are taken as set on the lines, not from the product card. bayraklar shows the
        // card would replace both price and VAT rate.
        b->setFiyatlariKarttanAl(false);
        b->setKosulsuz(true);
        h.PlasiyerKodu = QStringLiteral("P01");
        h.SiparisReferansi = QStringLiteral("4711");
        h.Acik(3) = QStringLiteral("BVAR");
        h.Acik(4) = QStringLiteral("ARAS KARGO");
        h.Acik(8) = siparisNot.mid(0, 100);
        h.Acik(9) = siparisNot.mid(100, 100);
        h.Acik(10) = siparisNot.mid(200, 100);
        h.Acik(11) = QStringLiteral("A001");
        h.Acik(14) = QStringLiteral("NAKLİYE YAZILACAK");
        // Built from text so the amount is read back exactly as "35.50".
        h.NakliyeTutari = erp::Sayi::metinden(QStringLiteral("35.50"));
        h.ProjeKodu = QStringLiteral("PRJ1");

        // The worked example of the price rules: 1 250,00 with 30, 10, 5, 0, 8 and 0 percent,
        // three pieces, 20 % VAT.
        erp::Kalem &k1 = b->kalemEkle(erp::ReelCode(QStringLiteral("ABC_K2")));
        k1.Miktar = 3;
        k1.DepoKodu = 3;
        k1.KdvOrani = 20;
        // The six discounts apply one after another: 1 250 × 0.70 = 875, × 0.90 = 787.5, × 0.95 =
        // 748.125, × 0.92 = 688.275, and the zero discounts leave it unchanged.
        k1.Iskonto = {erp::Sayi(30), erp::Sayi(10), erp::Sayi(5), erp::Sayi(0), erp::Sayi(8), erp::Sayi(0)};
        k1.BrutFiyat = erp::Sayi::degerden(QVariant(QStringLiteral("1250.0000")));
        k1.Aciklama = QStringLiteral("TE1");
        k1.ProjeKodu = QStringLiteral("PRJ1");
        // The unit comes from the product card of ABC, the code ReelCode cut from ABC_K2.
        QCOMPARE(b->hesapKalemi(0).OlcuBirimi, QStringLiteral("TAKIM"));
        // The list price is copied from the calculated line and read back as liste_fiat 4200.0000.
        k1.ListeFiyati = b->hesapKalemi(0).Fiyat;
        erp::Kalem &k2 = b->kalemEkle(QStringLiteral("S2"));
        k2.Miktar = 1;
        k2.KdvOrani = 20;
        k2.BrutFiyat = erp::Sayi::metinden(QStringLiteral("149.9900"));
        // Only the first discount is set: 149.99 × (1 − 0.123456) = 131.47283…, stored as 131.4728
        // (checked at the end).
        k2.Iskonto[0] = erp::Sayi::metinden(QStringLiteral("12.3456"));
        QCOMPARE(b->kaydet(), QStringLiteral("W00000000000001"));
        QCOMPARE(b->baslik().BelgeNo, QStringLiteral("W00000000000001"));
        // Three pieces at 688.275 give 2 064.825, stored as 2 064.83. VAT at 20 % gives 412.965,
        // stored as 412.97.
        QCOMPARE(b->kalem(0).NetFiyat.deger(), 688.275);

        QSqlDatabase sahip = m_tdb->sahip(QStringLiteral("erp_test_sahip"));
        // Header and extra-fields row are matched on document kind, number and customer, so a
        // missing extra-fields row would return no row.
        SqlSorgu m(sahip, QStringLiteral(
            "select m.*, e.* from erp.tblsipamas m join erp.tblfatuek e on e.fkod = m.ftirsip and e.fatirsno = m.fatirs_no "
            "and e.ckod = m.cari_kodu where m.fatirs_no = 'W00000000000001'"));
        m.ac();
        QCOMPARE(m.metin("ftirsip"), QStringLiteral("6"));
        QCOMPARE(m.metin("cari_kodu"), QStringLiteral("A001"));
        QCOMPARE(m.deger("tarih").toDate(), QDate(2026, 3, 15));
        QCOMPARE(m.deger("siparis_test").toDate(), QDate(2026, 3, 15));
        QCOMPARE(m.deger("odemetarihi").toDate(), QDate(2026, 3, 15));
        QCOMPARE(m.deger("fiyattarihi").toDateTime(), gun);
        QCOMPARE(m.deger("doviztarihi").toDateTime(), gun);
        QCOMPARE(m.mantiksal("kdv_dahilmi"), true);
        QCOMPARE(m.metin("pla_kodu"), QStringLiteral("P01"));
        // The order reference is stored in aciklama; ayniReferans counts documents by this column.
        QCOMPARE(m.metin("aciklama"), QStringLiteral("4711"));
        QCOMPARE(m.metin("acik3"), QStringLiteral("BVAR"));
        QCOMPARE(m.metin("acik4"), QStringLiteral("ARAS KARGO"));
        QCOMPARE(m.metin("acik8"), QString(100, QLatin1Char('a')));
        QCOMPARE(m.metin("acik9"), QString(100, QLatin1Char('b')));
        QCOMPARE(m.metin("acik10"), QString(50, QLatin1Char('c')));
        QCOMPARE(m.metin("acik11"), QStringLiteral("A001"));
        QCOMPARE(m.metin("acik14"), QStringLiteral("NAKLİYE YAZILACAK"));
        // The transport amount is kept apart: the grand total below is only the lines plus their
        // VAT.
        QCOMPARE(m.metin("fat_altm1"), QStringLiteral("35.50"));
        QCOMPARE(m.metin("proje_kodu"), QStringLiteral("PRJ1"));
        // No condition code, because the document was marked kosulsuz.
        QVERIFY(m.deger("kosulkodu").isNull());
        QCOMPARE(m.metin("kayityapankul"), kKullanici);
        // Totals are the sums of the lines: 2 064,83 + 412,97 and 131,47 + 26,29.
        QCOMPARE(m.metin("bruttutar"), QStringLiteral("3899.99"));
        QCOMPARE(m.metin("kdv"), QStringLiteral("439.26"));
        QCOMPARE(m.metin("geneltoplam"), QStringLiteral("2635.56"));
        QCOMPARE(m.tamsayi("fatkalem_adedi"), 2);

        // The first discount is stored at 1/100 000 of its percentage, so the query scales it
        // back. The second and later discounts are stored as plain percentages, as the following
        // checks show.
        SqlSorgu l(sahip, QStringLiteral(
            "select *, sthar_satisk * 100000 as isk1 from erp.tblsipatra where fisno = 'W00000000000001' order by stra_sipkont"));
        l.ac();
        QCOMPARE(l.metin("stok_kodu"), QStringLiteral("ABC"));
        QCOMPARE(l.tamsayi("stra_sipkont"), 1);
        QCOMPARE(l.metin("sthar_gckod"), QStringLiteral("C"));
        QCOMPARE(l.metin("sthar_htur"), QStringLiteral("H"));
        // The line's explanation column holds the customer code; the line's own Aciklama "TE1" is
        // stored in ekalan1.
        QCOMPARE(l.metin("sthar_aciklama"), QStringLiteral("A001"));
        QCOMPARE(l.metin("sthar_carikod"), QStringLiteral("A001"));
        QCOMPARE(l.deger("sthar_gcmik").toDouble(), 3.0);
        QCOMPARE(l.tamsayi("depo_kodu"), 3);
        QCOMPARE(l.deger("sthar_kdv").toDouble(), 20.0);
        QCOMPARE(l.deger("isk1").toDouble(), 30.0);
        QCOMPARE(l.deger("sthar_satisk2").toDouble(), 10.0);
        QCOMPARE(l.deger("stra_satisk3").toDouble(), 5.0);
        QCOMPARE(l.deger("stra_satisk4").toDouble(), 0.0);
        QCOMPARE(l.deger("stra_satisk5").toDouble(), 8.0);
        QCOMPARE(l.deger("stra_satisk6").toDouble(), 0.0);
        QCOMPARE(l.metin("sthar_bf"), QStringLiteral("1250.0000"));
        QCOMPARE(l.metin("sthar_nf"), QStringLiteral("688.2750"));
        QCOMPARE(l.metin("stra_nettutar"), QStringLiteral("2064.83"));
        QCOMPARE(l.metin("stra_kdvtutar"), QStringLiteral("412.97"));
        QCOMPARE(l.metin("liste_fiat"), QStringLiteral("4200.0000"));
        QCOMPARE(l.metin("olcubr"), QStringLiteral("TAKIM"));
        QCOMPARE(l.metin("ekalan1"), QStringLiteral("TE1"));
        QCOMPARE(l.metin("proje_kodu"), QStringLiteral("PRJ1"));
        QCOMPARE(l.deger("firma_dovtut").toDouble(), 0.0);
        QVERIFY(l.sonraki() && l.sonraki());
        QCOMPARE(l.metin("stok_kodu"), QStringLiteral("S2"));
        // A discount with four decimals comes back exactly through the ERP's scale.
        QCOMPARE(l.metin("isk1"), QStringLiteral("12.345600000000"));
        QCOMPARE(l.metin("sthar_nf"), QStringLiteral("131.4728"));
    }

    void reelCode_data()
    {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("beklenen");
        // ReelCode keeps what comes before the first "_K" and matches case-sensitively. A code
        // that starts with "_K" becomes empty.
        QTest::newRow("with _K") << "ABC_K2" << "ABC";
        QTest::newRow("without") << "ABC" << "ABC";
        QTest::newRow("only _K") << "_K1" << "";
        QTest::newRow("the first _K") << "A_K_K" << "A";
        QTest::newRow("letter case counts") << "ab_k1" << "ab_k1";
    }
    void reelCode()
    {
        QFETCH(QString, kod);
        QFETCH(QString, beklenen);
        QCOMPARE(erp::ReelCode(kod), beklenen);
    }

    // Number series: the form, the start after numbers in use, numbers typed by hand skipped.
    void numaraSerisi()
    {
        erp::Kernel k(ayarlar());
        auto s = sirket(k);
        // Numbers are 15 characters: the series followed by a zero-padded counter. S continues
        // after the S numbers already in the fixture. Taking a number advances the series even if
        // nothing is saved, hence 5 and then 6.
        QCOMPARE(s->belgeNumarasiAl(erp::BelgeTipi::Siparis, QStringLiteral("S")), QStringLiteral("S00000000000005"));
        QCOMPARE(s->belgeNumarasiAl(erp::BelgeTipi::Siparis, QStringLiteral("S")), QStringLiteral("S00000000000006"));
        QCOMPARE(s->belgeNumarasiAl(erp::BelgeTipi::Irsaliye, QStringLiteral("I")), QStringLiteral("I00000000000002"));
        // A two-letter series leaves 13 digits and starts at 1 when none of its numbers are in
        // use.
        QCOMPARE(s->belgeNumarasiAl(erp::BelgeTipi::Siparis, QStringLiteral("AB")), QStringLiteral("AB0000000000001"));
        // An order saved with a hand-typed AB number makes the series skip past it: the next
        // number is 3, not 2.
        siparisKaydet(*s, QStringLiteral("AB0000000000002"), QString());
        QCOMPARE(s->belgeNumarasiAl(erp::BelgeTipi::Siparis, QStringLiteral("AB")), QStringLiteral("AB0000000000003"));
        // An order saved without a number takes one of the blank series.
        const QString bos = siparisKaydet(*s, QString(), QString());
        // The blank series gives all 15 characters to the counter.
        QCOMPARE(bos, QStringLiteral("000000000000001"));
        // Each of these series must be refused. Reaching QFAIL means a number was handed out.
        for (const QString &seri : {QStringLiteral("ABCD"), QStringLiteral("A-"), QStringLiteral("Ş")}) {
            try {
                s->belgeNumarasiAl(erp::BelgeTipi::Siparis, seri);
                QFAIL(qPrintable(seri));
            } catch (const erp::Hata &e) {
                QVERIFY2(e.mesaj().startsWith(QStringLiteral("Geçersiz seri")), qPrintable(e.mesaj()));
            }
        }
    }

    // Two connections taking numbers and saving orders at the same time never share a number.
    void eszamanliKayit()
    {
        // Each thread saves kTur orders, so 2 × kTur numbers must come back distinct.
        constexpr int kTur = 12;
        std::vector<QString> numaralar[2];
        std::atomic<int> hatalar{0};
        std::atomic<bool> basla{false};
        // Each thread opens its own kernel and company, and so its own connection, before waiting.
        // Both then start saving together.
        auto calis = [&](int i) {
            try {
                erp::Kernel k(ayarlar());
                auto s = sirket(k);
                while (!basla)
                    std::this_thread::yield();
                for (int n = 0; n < kTur; ++n) {
                    // Half the time the number is taken first, half the time the save takes it.
                    const QString no = n % 2 ? s->belgeNumarasiAl(erp::BelgeTipi::Siparis, QStringLiteral("E")) : QString();
                    numaralar[i].push_back(siparisKaydet(*s, no, QString()));
                }
            } catch (const std::exception &) {
                // Failures inside a thread are only counted here and checked on the main thread
                // after both joins. Only exceptions derived from std::exception are caught.
                ++hatalar;
            }
        };
        std::thread t1(calis, 0);
        std::thread t2(calis, 1);
        basla = true;
        t1.join();
        t2.join();
        QCOMPARE(hatalar.load(), 0);
        QSet<QString> hepsi;
        for (const auto &v : numaralar)
            for (const QString &no : v)
                hepsi.insert(no);
        // A duplicate number would collapse in the set and leave fewer than 24 entries.
        QCOMPARE(hepsi.size(), 2 * kTur);
        // The one beyond 2 × kTur is the blank-series order numaraSerisi saved earlier, which also
        // matches the all-digit pattern.
        QCOMPARE(tekDeger(QStringLiteral("select count(*) from erp.tblsipamas where fatirs_no like 'E%' or fatirs_no ~ '^[0-9]+$'"))
                     .toInt(), 2 * kTur + 1);
    }

    // One order reference gives one document: a second save answers the first number and
    // writes nothing, also when two connections save it at the same time.
    void ayniReferans()
    {
        erp::Kernel k(ayarlar());
        auto s = sirket(k);
        const QString ilk = siparisKaydet(*s, QStringLiteral("R00000000000001"), QStringLiteral("900"));
        QCOMPARE(ilk, QStringLiteral("R00000000000001"));
        // A second save with another number, or with none, answers the first document's number.
        QCOMPARE(siparisKaydet(*s, QStringLiteral("R00000000000002"), QStringLiteral("900")), ilk);
        QCOMPARE(siparisKaydet(*s, QString(), QStringLiteral("900")), ilk);
        // Header, line and extra-fields rows each exist once, so the repeated saves wrote nothing.
        QCOMPARE(tekDeger(QStringLiteral("select count(*) from erp.tblsipamas where aciklama = '900'")).toInt(), 1);
        QCOMPARE(tekDeger(QStringLiteral("select count(*) from erp.tblsipatra where fisno like 'R%'")).toInt(), 1);
        QCOMPARE(tekDeger(QStringLiteral("select count(*) from erp.tblfatuek where fatirsno like 'R%'")).toInt(), 1);

        QString cevap[2];
        std::atomic<bool> basla{false};
        // Both threads save the same new reference at once. Exactly one document may result, and
        // both must get its number.
        auto calis = [&](int i) {
            erp::Kernel kk(ayarlar());
            auto ss = sirket(kk);
            while (!basla)
                std::this_thread::yield();
            cevap[i] = siparisKaydet(*ss, QString(), QStringLiteral("901"));
        };
        std::thread t1(calis, 0);
        std::thread t2(calis, 1);
        basla = true;
        t1.join();
        t2.join();
        QVERIFY(!cevap[0].isEmpty());
        QCOMPARE(cevap[1], cevap[0]);
        QCOMPARE(tekDeger(QStringLiteral("select count(*) from erp.tblsipamas where aciklama = '901'")).toInt(), 1);
    }

    // A delivery note made from an order line, with the discount the merging list shows
    // (STHAR_SATISK × 100 000): the line counts as delivered, the stock goes down, and the
    // discount is stored exactly as on the order.
    void irsaliye()
    {
        QSqlDatabase sahip = m_tdb->sahip(QStringLiteral("erp_test_sahip"));
        SqlSorgu satir(sahip, QStringLiteral(
            "select sthar_satisk * 100000 as sthar_satisk1, sthar_satisk, sthar_satisk2, sthar_bf, sthar_nf "
            "from erp.tblsipatra where fisno = 'S00000000000003' and stra_sipkont = 1"));
        satir.ac();
        // Stock of S1 before the delivery note, to compare after the save and after the refused
        // notes.
        const double stokOnce = tekDeger(QStringLiteral("select depo1 from erp.xar_vw_stokbakiye where stok_kodu = 'S1'")).toDouble();

        erp::Kernel k(ayarlar());
        auto s = sirket(k);
        auto b = s->yeniBelge(erp::BelgeTipi::Irsaliye);
        b->baslik().BelgeNo = s->belgeNumarasiAl(erp::BelgeTipi::Irsaliye, QStringLiteral("I"));
        b->baslik().CariKod = QStringLiteral("B001");
        b->baslik().Tarih = QDateTime(QDate(2026, 3, 22), QTime(0, 0));
        b->baslik().Acik(4) = QStringLiteral("MNG KARGO");
        erp::Kalem &k1 = b->kalemEkle(QStringLiteral("S1"));
        k1.Miktar = 5;
        // Price and both discounts are copied from the order line. The first discount goes in as
        // the scaled percentage and must be stored back in the order's own form.
        k1.BrutFiyat = erp::Sayi::degerden(satir.deger("sthar_bf"));
        k1.KdvOrani = 20;
        k1.Iskonto[0] = erp::Sayi::degerden(satir.deger("sthar_satisk1"));
        k1.Iskonto[1] = erp::Sayi::degerden(satir.deger("sthar_satisk2"));
        // Linking the line to the order line is what makes the save count it as delivered.
        k1.SiparisNo = QStringLiteral("S00000000000003");
        k1.SiparisSira = 1;
        k1.Aciklama = QStringLiteral("Acele");
        const QString no = b->kaydet();
        QCOMPARE(no, b->baslik().BelgeNo);
        QVERIFY(no.startsWith(QStringLiteral("I000000000000")));
        // The net price worked out on the note equals the order line's stored net price.
        QCOMPARE(b->kalem(0).NetFiyat.metin(), satir.metin("sthar_nf"));

        // The order line's firma_dovtut holds the delivered quantity, now 5.
        QCOMPARE(tekDeger(QStringLiteral("select firma_dovtut from erp.tblsipatra where fisno = 'S00000000000003' and stra_sipkont = 1"))
                     .toDouble(), 5.0);
        QCOMPARE(tekDeger(QStringLiteral("select depo1 from erp.xar_vw_stokbakiye where stok_kodu = 'S1'")).toDouble(), stokOnce - 5);
        SqlSorgu h(sahip, QStringLiteral(
            "select h.*, f.ftirsip, f.geneltoplam, e.acik4 from erp.tblsthar h join erp.tblfatuirs f on f.fatirs_no = h.fisno "
            "and f.ftirsip = '3' join erp.tblfatuek e on e.fkod = '3' and e.fatirsno = h.fisno where h.fisno = :NO"));
        h.bagla(QStringLiteral("NO"), no);
        h.ac();
        QCOMPARE(h.metin("sthar_ftirsip"), QStringLiteral("3"));
        QCOMPARE(h.metin("sthar_gckod"), QStringLiteral("C"));
        QCOMPARE(h.metin("sthar_htur"), QStringLiteral("H"));
        QCOMPARE(h.metin("sthar_carikod"), QStringLiteral("B001"));
        QCOMPARE(h.metin("sthar_sipnum"), QStringLiteral("S00000000000003"));
        QCOMPARE(h.tamsayi("stra_sipkont"), 1);
        QCOMPARE(h.metin("ekalan"), QStringLiteral("Acele"));
        // The discount is stored exactly as on the order, with no rounding from the scale round
        // trip.
        QCOMPARE(h.metin("sthar_satisk"), satir.metin("sthar_satisk"));
        QCOMPARE(h.metin("acik4"), QStringLiteral("MNG KARGO"));
        QCOMPARE(h.metin("geneltoplam"), QStringLiteral("4987.50"));

        // A line of an order the customer does not have: nothing is saved.
        auto yanlis = s->yeniBelge(erp::BelgeTipi::Irsaliye);
        // This line points at an order line of another customer; the save must be refused with the
        // exact text below.
        yanlis->baslik().CariKod = QStringLiteral("B001");
        erp::Kalem &k2 = yanlis->kalemEkle(QStringLiteral("S1"));
        k2.Miktar = 1;
        k2.SiparisNo = QStringLiteral("S00000000000001");
        k2.SiparisSira = 1;
        try {
            yanlis->kaydet();
            QFAIL("delivered a line of another customer's order");
        } catch (const erp::Hata &e) {
            QCOMPARE(e.mesaj(), QStringLiteral("Sipariş satırı bulunamadı ya da kalan miktarı yetersiz: S00000000000001 / 1 (S1)"));
        }
        // More than is left of the line (7 ordered, 5 delivered), and a closed line: refused,
        // nothing saved.
        const struct { const char *fis; int sira; const char *stok; int miktar; } fazla[] = {
            {"S00000000000003", 1, "S1", 3}, {"S00000000000003", 2, "S3", 1}};
        for (const auto &f : fazla) {
            auto b2 = s->yeniBelge(erp::BelgeTipi::Irsaliye);
            b2->baslik().CariKod = QStringLiteral("B001");
            erp::Kalem &k3 = b2->kalemEkle(QString::fromLatin1(f.stok));
            k3.Miktar = f.miktar;
            k3.SiparisNo = QString::fromLatin1(f.fis);
            k3.SiparisSira = f.sira;
            QVERIFY_THROWS_EXCEPTION(erp::Hata, b2->kaydet());
        }
        // The delivered quantity and the stock are unchanged, and only the one accepted note
        // exists alongside what was there before, so the refused saves wrote nothing.
        QCOMPARE(tekDeger(QStringLiteral("select firma_dovtut from erp.tblsipatra where fisno = 'S00000000000003' and stra_sipkont = 1"))
                     .toDouble(), 5.0);
        QCOMPARE(tekDeger(QStringLiteral("select depo1 from erp.xar_vw_stokbakiye where stok_kodu = 'S1'")).toDouble(), stokOnce - 5);
        QCOMPARE(tekDeger(QStringLiteral("select count(*) from erp.tblfatuirs where ftirsip = '3'")).toInt(), 2);
    }

    void kosulModu_data()
    {
        QTest::addColumn<int>("sube");
        QTest::addColumn<bool>("beklenen");
        // Branches 0, 12, 34 and 99 carry the parameter values the row names give; only 12 turns
        // the condition mode on.
        QTest::newRow("branch parameter H") << 0 << false;
        QTest::newRow("branch parameter E") << 12 << true;
        QTest::newRow("branch parameter empty") << 34 << false;
        QTest::newRow("no branch parameter") << 99 << false;
    }
    void kosulModu()
    {
        QFETCH(int, sube);
        QFETCH(bool, beklenen);
        erp::Kernel k(ayarlar());
        auto s = sirket(k);
        QCOMPARE(s->kosulModu(sube), beklenen);
    }

    // The document flags and the condition-mode operations decide the condition code, the
    // payment days and where the prices come from.
    void bayraklar_data()
    {
        QTest::addColumn<bool>("kosulModu");
        QTest::addColumn<bool>("kosulsuz");
        QTest::addColumn<bool>("karttanFiyat");
        QTest::addColumn<QString>("kosulKodu");   // header
        QTest::addColumn<QString>("satirKosulu");
        QTest::addColumn<int>("odemeGunu");
        QTest::addColumn<QString>("brutFiyat");
        // Columns: condition-mode operations run, kosulsuz, prices from card. Then the expected
        // header and line condition, payment days and stored gross price.
        QTest::newRow("condition mode") << true << false << false << "K2" << "K2" << 45 << "1000.0000";
        QTest::newRow("second flag on") << false << true << false << "" << "" << 0 << "1000.0000";
        // With neither flag set, the header still takes the customer's condition K2, but the line
        // gets none and the payment days stay 0.
        QTest::newRow("nothing set: the card's condition") << false << false << false << "K2" << "" << 0 << "1000.0000";
        // Prices from the card replace the typed 1 000 and 18 % with the card's 1 250 and 20 %.
        QTest::newRow("prices from the card") << false << true << true << "" << "" << 0 << "1250.0000";
    }
    void bayraklar()
    {
        QFETCH(bool, kosulModu);
        QFETCH(bool, kosulsuz);
        QFETCH(bool, karttanFiyat);
        QFETCH(QString, kosulKodu);
        QFETCH(QString, satirKosulu);
        QFETCH(int, odemeGunu);
        QFETCH(QString, brutFiyat);
        erp::Kernel k(ayarlar());
        // Branch 12, the one where kosulModu reports the condition mode on; sube_kodu must read
        // back 12.
        auto s = sirket(k, 12);
        auto b = s->yeniBelge(erp::BelgeTipi::Siparis);
        b->baslik().CariKod = QStringLiteral("B001");
        b->setFiyatlariKarttanAl(karttanFiyat);
        b->setKosulsuz(kosulsuz);
        if (kosulModu) {
            b->kosulUygula();
            b->kosulluHesapla();
        }
        erp::Kalem &kl = b->kalemEkle(QStringLiteral("S1"));
        kl.Miktar = 1;
        kl.BrutFiyat = 1000;
        kl.KdvOrani = 18;
        if (kosulModu) {
            // The line's condition code and payment days are copied from the conditional
            // calculation.
            kl.KosulKodu = b->kosulluHesapKalemi(0).KosulKodu;
            kl.OdemeGunu = b->kosulluHesapKalemi(0).OdemeGunu;
        } else {
            // Without kosulUygula and kosulluHesapla there is no conditional line to read, so the
            // call throws.
            QVERIFY_THROWS_EXCEPTION(erp::Hata, b->kosulluHesapKalemi(0));
        }
        const QString no = b->kaydet();
        QSqlDatabase sahip = m_tdb->sahip(QStringLiteral("erp_test_sahip"));
        SqlSorgu q(sahip, QStringLiteral(
            "select coalesce(m.kosulkodu, '') as kosul, m.odemegunu, m.sube_kodu, coalesce(l.kosulkodu, '') as satir_kosul, "
            "l.sthar_bf, l.sthar_kdv from erp.tblsipamas m join erp.tblsipatra l on l.fisno = m.fatirs_no and l.sthar_ftirsip = '6' "
            "where m.fatirs_no = :NO"));
        q.bagla(QStringLiteral("NO"), no);
        q.ac();
        QCOMPARE(q.metin("kosul"), kosulKodu);
        QCOMPARE(q.metin("satir_kosul"), satirKosulu);
        QCOMPARE(q.tamsayi("odemegunu"), odemeGunu);
        QCOMPARE(q.tamsayi("sube_kodu"), 12);
        QCOMPARE(q.metin("sthar_bf"), brutFiyat);
        QCOMPARE(q.deger("sthar_kdv").toDouble(), karttanFiyat ? 20.0 : 18.0);
    }

    // Wrong input is refused before anything is written.
    void reddedilenKalemler_data()
    {
        QTest::addColumn<QString>("stok");
        QTest::addColumn<QString>("miktar");
        QTest::addColumn<QString>("iskonto");
        QTest::addColumn<QString>("hata");
        QTest::newRow("unknown product") << "YOK" << "1" << "0" << "Stok kartı bulunamadı: YOK";
        QTest::newRow("no quantity") << "S1" << "0" << "0" << "Miktar sıfırdan büyük olmalı: S1";
        QTest::newRow("negative discount") << "S1" << "1" << "-5" << "Oranlar 0 ile 100 arasında olmalı: S1";
        QTest::newRow("discount above 100") << "S1" << "1" << "101" << "Oranlar 0 ile 100 arasında olmalı: S1";
    }
    void reddedilenKalemler()
    {
        QFETCH(QString, stok);
        QFETCH(QString, miktar);
        QFETCH(QString, iskonto);
        QFETCH(QString, hata);
        // The header count before, to prove the refused line wrote nothing.
        const int once = tekDeger(QStringLiteral("select count(*) from erp.tblsipamas")).toInt();
        erp::Kernel k(ayarlar());
        auto s = sirket(k);
        auto b = s->yeniBelge(erp::BelgeTipi::Siparis);
        b->baslik().CariKod = QStringLiteral("A001");
        try {
            // kalemEkle sits inside the try because an unknown product may already be refused
            // here. The other errors come from kaydet.
            erp::Kalem &kl = b->kalemEkle(stok);
            kl.Miktar = erp::Sayi::metinden(miktar);
            kl.BrutFiyat = 10;
            // The third discount slot; any slot outside 0 to 100 gets the same refusal.
            kl.Iskonto[2] = erp::Sayi::metinden(iskonto);
            b->kaydet();
            QFAIL("saved");
        } catch (const erp::Hata &e) {
            QCOMPARE(e.mesaj(), hata);
        }
        QCOMPARE(tekDeger(QStringLiteral("select count(*) from erp.tblsipamas")).toInt(), once);
    }

    // The printed order: a PDF with every line, over as many pages as the lines need.
    void baski()
    {
        erp::Kernel k(ayarlar());
        auto s = sirket(k);
        auto b = s->yeniBelge(erp::BelgeTipi::Siparis);
        b->baslik().CariKod = QStringLiteral("A002");
        b->baslik().Acik(8) = QStringLiteral("Kapıya teslim");
        b->setKosulsuz(true);
        // Seventy lines alternating S2 and S1, with quantities 1 to 70, so the document cannot fit
        // on one page.
        for (int i = 0; i < 70; ++i) {
            erp::Kalem &kl = b->kalemEkle(i % 2 ? QStringLiteral("S1") : QStringLiteral("S2"));
            kl.Miktar = i + 1;
            kl.BrutFiyat = 100;
        }
        const QString no = b->kaydet();
        // Cleared after the save so only the opener call from yazdir is recorded.
        m_acilanlar.clear();
        const QString yol = s->yazdir(erp::BelgeTipi::Siparis, no, QStringLiteral("A002"));
        QCOMPARE(m_acilanlar, QStringList{yol});
        QFile f(yol);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray pdf = f.readAll();
        QVERIFY(pdf.startsWith("%PDF"));
        // Matches page objects and excludes "/Pages", the page tree. Two matches mean at least two
        // pages.
        static const QRegularExpression sayfa(QStringLiteral("/Type\\s*/Page[^s]"));
        QVERIFY2(QString::fromLatin1(pdf).count(sayfa) >= 2, "70 lines fit on one page");
        // Printing the same number for another customer finds no document and throws.
        QVERIFY_THROWS_EXCEPTION(erp::Hata, s->yazdir(erp::BelgeTipi::Siparis, no, QStringLiteral("A001")));
    }
};

QTEST_MAIN(TstErpKernel)
#include "tst_erp_kernel.moc"
