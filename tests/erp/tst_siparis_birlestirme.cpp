// Open order lines into one ERP delivery note (fixtures kimlik.sql, sepet.sql, erp.sql): the
// lists by customer, by order and by "SEVK" decisions with what can be delivered now; the
// checks before the question; a note made from the chosen rows (rows with nothing to deliver
// skipped, the order lines counted as delivered, waiting web-order entries removed, decisions
// closed); a failure after the kernel's save leaving the company database as it was; a second
// note from the same stale list refused; and the window's total, list closing and emptying.
#include "common/MesajKaydedici.h"
#include "common/TestVeritabani.h"
#include "common/grid/VeriGrid.h"
#include "config/TProperties.h"
#include "erp/IrsaliyeKontrolFisi.h"
#include "erp/SiparisBirlestirme.h"
#include "erp/SiparisBirlestirmeDeposu.h"
#include "erp/TfrmSiparisBirlestirme.h"
#include "orders/SiparisTestYardimci.h"
#include "reports/RaporCizici.h"
#include "session/TProgramUser.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

using Sonuc = SiparisBirlestirme::Sonuc;
using Odak = SiparisBirlestirme::Odak;
using Depo = SiparisBirlestirmeDeposu;

namespace {
const QString kKullanici = QStringLiteral("NTSM01");
const QString kSifre = QStringLiteral("1234");
const QString kB001Siparis = QStringLiteral("S00000000000003");
} // namespace

class TstSiparisBirlestirme : public QObject {
    Q_OBJECT
    TestVeritabani *m_tdb = nullptr;
    QTemporaryDir m_klasor;
    QStringList m_basilan;
    QSqlDatabase m_sirket;
    QSqlDatabase m_erp;
    TProgramUser m_kullanici;
    TProperties m_ayarlar;

    erp::KernelAyarlari kernel()
    {
        erp::KernelAyarlari k;
        k.baglanti = m_tdb->erpAyarlari();
        k.yazdirmaKlasoru = m_klasor.path();
        k.belgeAc = [this](const QString &yol) { m_basilan << yol; };
        return k;
    }

    SiparisBirlestirme birlestirme(const SiparisBirlestirme::Ayarlar &a = {})
    {
        SiparisBirlestirme b(m_sirket, a, QStringLiteral("MERKEZ"));
        b.kernelKur(kernel(), kKullanici, kSifre);
        return b;
    }

    // A request for B001's open lines in branch 0, all chosen.
    SiparisBirlestirme::Istek istek(bool kararlardan = false)
    {
        SiparisBirlestirme::Istek i;
        i.cariKodu = QStringLiteral("B001");
        i.cari = Depo::cari(m_sirket, i.cariKodu);
        i.sube = QStringLiteral("0");
        i.tarih = QDate(2026, 3, 25);
        i.seri = QStringLiteral("I");
        i.kararlardan = kararlardan;
        i.secilenler = kararlardan ? Depo::kararListesi(m_sirket, i.sube, i.cariKodu)
                                   : Depo::cariListesi(m_erp, i.sube, i.cariKodu);
        i.listeAcik = true;
        i.listeSatirSayisi = int(i.secilenler.size());
        return i;
    }

    QString deger(const QString &sql) { return sipt::sahipDeger(*m_tdb, sql); }
    QString teslim() { return deger(QStringLiteral("select trim_scale(firma_dovtut) from erp.tblsipatra where fisno = '%1' and stra_sipkont = 1").arg(kB001Siparis)); }
    int irsaliyeSayisi() { return deger(QStringLiteral("select count(*) from erp.tblfatuirs where ftirsip = '3'")).toInt(); }
    QString kararDurumu() { return deger(QStringLiteral("select string_agg(islem || ':' || durum || ':' || coalesce(kapatan_kullanici, '-'), ',' order by inc_key_no) from sirket.tb_siparisbakiyeislem")); }
    int bekleyenSayisi() { return deger(QStringLiteral("select count(*) from sirket.tb_siparis_temp")).toInt(); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_klasor.isValid());
        m_tdb = new TestVeritabani(QStringLiteral("siparis_birlestirme"));
        m_tdb->fixtureYukle(QStringLiteral("kimlik.sql"));
        m_tdb->fixtureYukle(QStringLiteral("sepet.sql"));
        m_tdb->fixtureYukle(QStringLiteral("erp.sql"));
        // The company's own branch is the ERP's branch 0 of the orders.
        m_tdb->sqlCalistir(QStringLiteral("update sirket.tb_ayarlar set sube_kodu = 0"));
        m_sirket = sipt::girisliIstemci(*m_tdb, QStringLiteral("birlestiren"), sipt::personel());
        m_erp = db::baglantiAc(QStringLiteral("birlestirme_erp"), m_tdb->erpAyarlari());
        m_kullanici.PlasiyerKodu = QStringLiteral("MERKEZ");
        m_ayarlar.SeriNo = QStringLiteral("I");
    }
    void cleanupTestCase()
    {
        m_sirket = m_erp = QSqlDatabase();
        db::baglantiKapat(QStringLiteral("birlestiren"));
        db::baglantiKapat(QStringLiteral("birlestirme_erp"));
        db::baglantiKapat(QStringLiteral("test_sahip_okuma"));
        delete m_tdb;
    }
    void init()
    {
        // B001's line S1 7 open, nothing delivered; decisions: an open SEVK for it, an open
        // IPTAL and a closed SEVK; waiting entries of program order 103 (S1, S2) and 104 (S1).
        m_tdb->sqlCalistir(QStringLiteral(
            "update erp.tblsipatra set firma_dovtut = 0 where fisno = 'S00000000000003'; "
            "delete from erp.tblsthar where sthar_ftirsip = '3' and fisno <> 'I00000000000001'; "
            "delete from erp.tblfatuek where fkod = '3' and fatirsno <> 'I00000000000001'; "
            "delete from erp.tblfatuirs where ftirsip = '3' and fatirs_no <> 'I00000000000001'; "
            "delete from erp.tblbelgeno; "
            "delete from sirket.tb_siparisbakiyeislem; delete from sirket.tb_siparis_temp; "
            "insert into sirket.tb_siparisbakiyeislem (cari_kod, islem_tarih, stok_kodu, siparis_no, kalan_miktar, islem, durum) values "
            "  ('B001', current_date, 'S1', 'S00000000000003', 7, 'SEVK', 'A'), "
            "  ('B001', current_date, 'S1', 'S00000000000003', 7, 'IPTAL', 'A'), "
            "  ('B001', current_date, 'S1', 'S00000000000003', 7, 'SEVK', 'K'); "
            "insert into sirket.tb_siparis_temp (siparis_no, stok_kodu) values (103, 'S1'), (103, 'S2'), (104, 'S1')"));
        m_basilan.clear();
    }

    // Only open customer-order lines that are not fully delivered, not kept aside ('P') and
    // of the branch; what can be delivered is the remainder up to the stock balance.
    void listeler()
    {
        const QList<BirlestirmeSatiri> a = Depo::cariListesi(m_erp, QStringLiteral("0"), QStringLiteral("A001"));
        QCOMPARE(a.size(), 1);
        QCOMPARE(a[0].stokKodu, QStringLiteral("S1"));
        QCOMPARE(a[0].kalanMiktar.toDouble(), 6.0);
        QCOMPARE(a[0].kesilecekMiktar.toDouble(), 6.0);
        QCOMPARE(a[0].iskontolar[0].toDouble(), 25.0);           // 0.00025 × 100 000
        QCOMPARE(a[0].netTutar.toDouble(), 6 * 843.75);
        QCOMPARE(a[0].aciklama, QStringLiteral("101"));
        QVERIFY(!a[0].kararNo);

        QCOMPARE(Depo::cariListesi(m_erp, QStringLiteral("12"), QStringLiteral("A001")).size(), 0);
        QCOMPARE(Depo::cariListesi(m_erp, QStringLiteral("12"), QStringLiteral("C001")).size(), 1);
        const QList<BirlestirmeSatiri> b = Depo::siparisListesi(m_erp, QStringLiteral("0"), kB001Siparis);
        QCOMPARE(b.size(), 1);                                    // S3 closed, the 50 kept aside
        QCOMPARE(b[0].cariKodu, QStringLiteral("B001"));
        // The list by order compares the number exactly; the check on leaving the box does not.
        QCOMPARE(Depo::siparisListesi(m_erp, QStringLiteral("0"), QStringLiteral("S0000000000000%")).size(), 0);
        QCOMPARE(Depo::siparisCarisi(m_sirket, QStringLiteral("S0000000000000%")).value_or(QString()), QStringLiteral("A001"));
        QCOMPARE(Depo::siparisCarisi(m_sirket, kB001Siparis).value_or(QString()), QStringLiteral("B001"));
        QVERIFY(!Depo::siparisCarisi(m_sirket, QStringLiteral("YOK")));

        // By decisions: only the open SEVK, with its key.
        const QList<BirlestirmeSatiri> k = Depo::kararListesi(m_sirket, QStringLiteral("0"), QStringLiteral("B001"));
        QCOMPARE(k.size(), 1);
        QVERIFY(k[0].kararNo);
        QCOMPARE(*k[0].kararNo, deger(QStringLiteral("select min(inc_key_no) from sirket.tb_siparisbakiyeislem")).toInt());

        const std::optional<BirlestirmeCarisi> c = Depo::cari(m_sirket, QStringLiteral("B001"));
        QVERIFY(c && c->isKosul);
        QCOMPARE(c->plasiyerKodu, QStringLiteral("P03"));
        QVERIFY(!Depo::cari(m_sirket, QStringLiteral("YOK")));
        QCOMPARE(Depo::subeler(m_sirket, false), QStringList{QStringLiteral("0")});
        QCOMPARE(Depo::subeler(m_sirket, true).size(), 2);         // 1 and 12 (two warehouses)
    }

    // The checks stop before the question, with the focus or the caution the window needs;
    // nothing is written.
    void denetimler_data()
    {
        QTest::addColumn<int>("durum");
        QTest::addColumn<int>("odak");
        QTest::addColumn<QString>("mesaj");
        QTest::newRow("list open and empty") << 0 << int(Odak::SiparisNo) << QString();
        QTest::newRow("no customer") << 1 << int(Odak::CariKodu) << QString();
        QTest::newRow("14-character number") << 2 << int(Odak::IrsaliyeNo) << QString();
        QTest::newRow("nothing chosen") << 3 << int(Odak::Yok) << QStringLiteral("İrsaliye'ye çevirilecek satırları seçmelisiniz...");
        QTest::newRow("only 0 and -2 to deliver") << 4 << int(Odak::Yok) << QStringLiteral("Teslim edilecek stok bulunamadı......");
    }
    void denetimler()
    {
        QFETCH(int, durum);
        QFETCH(int, odak);
        QFETCH(QString, mesaj);
        SiparisBirlestirme::Istek i = istek();
        switch (durum) {
        case 0: i.listeSatirSayisi = 0; break;
        case 1: i.cariKodu.clear(); break;
        case 2: i.irsaliyeNo = QStringLiteral("I0000000000009"); break;
        case 3: i.secilenler.clear(); break;
        case 4:
            i.secilenler[0].kesilecekMiktar = QStringLiteral("0");
            i.secilenler << i.secilenler[0];
            i.secilenler[1].kesilecekMiktar = QStringLiteral("-2");
            break;
        }
        MesajKaydedici kayit;
        const SiparisBirlestirme::Cevap c = birlestirme().olustur(i);
        QCOMPARE(int(c.sonuc), int(Sonuc::Durdu));
        QCOMPARE(int(c.odak), odak);
        QCOMPARE(kayit.sonMetin(), mesaj);
        QCOMPARE(irsaliyeSayisi(), 1);
    }

    // Rows of 7, 0 and -2 to deliver: one note with one line of 7 under the next number of
    // the series, the order line delivered, the waiting entries of that order's product gone
    // (others kept), the decision closed by the staff member; "Hayır" writes nothing.
    void irsaliyeOlusur()
    {
        SiparisBirlestirme::Istek i = istek(true);
        QCOMPARE(i.secilenler.size(), 1);
        BirlestirmeSatiri sifir = i.secilenler[0];
        sifir.kesilecekMiktar = QStringLiteral("0");
        BirlestirmeSatiri eksi = i.secilenler[0];
        eksi.kesilecekMiktar = QStringLiteral("-2");
        i.secilenler << sifir << eksi;
        SiparisBirlestirme::Ayarlar a;
        a.seriOtomatik = true;

        MesajKaydedici kayit;
        kayit.cevapla(false);
        QCOMPARE(int(birlestirme(a).olustur(i).sonuc), int(Sonuc::Vazgecildi));
        QCOMPARE(irsaliyeSayisi(), 1);

        kayit.cevapla(true);
        const SiparisBirlestirme::Cevap c = birlestirme(a).olustur(i);
        QCOMPARE(int(c.sonuc), int(Sonuc::Olusturuldu));
        QCOMPARE(c.irsaliyeNo, QStringLiteral("I00000000000002"));
        QCOMPARE(kayit.sonMetin(), QStringLiteral("Sipariş hatasız bir şekilde irsaliyeye çevrildi..."));
        QCOMPARE(irsaliyeSayisi(), 2);
        QCOMPARE(deger(QStringLiteral("select string_agg(stok_kodu || ':' || trim_scale(sthar_gcmik) || ':' || sthar_sipnum || ':' "
                                      "|| stra_sipkont || ':' || trim_scale(sthar_satisk * 100000) || ':' || trim_scale(sthar_nf), ',') "
                                      "from erp.tblsthar where fisno = 'I00000000000002'")),
                 QStringLiteral("S1:7:S00000000000003:1:30:831.25"));
        QCOMPARE(deger(QStringLiteral("select tarih || '|' || cari_kodu || '|' || (kdv > 0) from erp.tblfatuirs where fatirs_no = 'I00000000000002'")),
                 QStringLiteral("2026-03-25|B001|true"));
        QCOMPARE(teslim(), QStringLiteral("7"));
        QCOMPARE(deger(QStringLiteral("select string_agg(siparis_no || stok_kodu, ',' order by siparis_no, stok_kodu) from sirket.tb_siparis_temp")),
                 QStringLiteral("103S2,104S1"));
        QCOMPARE(kararDurumu(), QStringLiteral("SEVK:K:M01,IPTAL:A:-,SEVK:K:-"));
        QVERIFY(m_basilan.isEmpty());

        // Fully delivered: the line has left every list.
        QCOMPARE(Depo::cariListesi(m_erp, QStringLiteral("0"), QStringLiteral("B001")).size(), 0);
    }

    // The kernel saved the note but the run fails before the company database commits: the
    // decision and the waiting entries are as before and the failure is told.
    void kayittanSonraHata()
    {
        SiparisBirlestirme b = birlestirme();
        b.kayitSonrasiKur([](const QString &) { throw erp::Hata(QStringLiteral("bağlantı koptu")); });
        MesajKaydedici kayit;
        kayit.cevapla(true);
        const SiparisBirlestirme::Cevap c = b.olustur(istek(true));
        QCOMPARE(int(c.sonuc), int(Sonuc::Basarisiz));
        QCOMPARE(kayit.sonMetin(), QStringLiteral("Netsis Uyari Mesajı: bağlantı koptu"));
        QCOMPARE(kararDurumu(), QStringLiteral("SEVK:A:-,IPTAL:A:-,SEVK:K:-"));
        QCOMPARE(bekleyenSayisi(), 3);
    }

    // Two staff members working from the same list: the second note would deliver the
    // remainder again; the ERP refuses it and nothing of the second run stays.
    void eskiListe()
    {
        const SiparisBirlestirme::Istek i = istek(true);
        MesajKaydedici kayit;
        kayit.varsayilanCevap(true);
        QCOMPARE(int(birlestirme().olustur(i).sonuc), int(Sonuc::Olusturuldu));
        m_tdb->sqlCalistir(QStringLiteral("update sirket.tb_siparisbakiyeislem set durum = 'A', kapatan_kullanici = null "
                                          "where islem = 'SEVK' and kapatan_kullanici is not null"));
        const SiparisBirlestirme::Cevap c = birlestirme().olustur(i);
        QCOMPARE(int(c.sonuc), int(Sonuc::Basarisiz));
        QVERIFY(kayit.sonMetin().contains(QStringLiteral("kalan miktarı yetersiz")));
        QCOMPARE(teslim(), QStringLiteral("7"));
        QCOMPARE(irsaliyeSayisi(), 2);
        QCOMPARE(kararDurumu(), QStringLiteral("SEVK:A:-,IPTAL:A:-,SEVK:K:-"));
    }

    // Printing with "Basım": the kernel's print of the note, or the control sheet when the
    // company wants its own design; a print failure is told and the note stays.
    void basim()
    {
        SiparisBirlestirme::Istek i = istek();
        i.basim = true;
        MesajKaydedici kayit;
        kayit.varsayilanCevap(true);
        QCOMPARE(int(birlestirme().olustur(i).sonuc), int(Sonuc::Olusturuldu));
        QCOMPARE(m_basilan.size(), 1);

        init();
        SiparisBirlestirme::Ayarlar a;
        a.ozelDizayn = true;
        SiparisBirlestirme b = birlestirme(a);
        QStringList fisler;
        b.kontrolFisiKur([&](const QString &no, const QString &cari) {
            fisler << no + QLatin1Char('|') + cari;
            throw erp::Hata(QStringLiteral("yazıcı yok"));
        });
        i = istek();
        i.basim = true;
        const SiparisBirlestirme::Cevap c = b.olustur(i);
        QCOMPARE(int(c.sonuc), int(Sonuc::Olusturuldu));
        QCOMPARE(fisler, QStringList{c.irsaliyeNo + QStringLiteral("|B001")});
        QCOMPARE(kayit.sonMetin(), QStringLiteral("Irsaliye Basılamadı. Hata mesaji: yazıcı yok"));
        QCOMPARE(teslim(), QStringLiteral("7"));
    }

    // The control sheet of a saved note: the header with the customer and the shipping
    // field, the lines with shelf and balance before the delivery, the delivered orders'
    // numbers; an unknown note gives none; the sheet lays out into a PDF.
    void kontrolFisi()
    {
        SiparisBirlestirme::Istek i = istek();
        QStringList ek(14);
        ek[3] = QStringLiteral("MNG KARGO");
        ek[7] = QStringLiteral("Arka kapıya");
        i.ekAlanlar = ek;
        MesajKaydedici kayit;
        kayit.varsayilanCevap(true);
        const SiparisBirlestirme::Cevap c = birlestirme().olustur(i);
        QCOMPARE(int(c.sonuc), int(Sonuc::Olusturuldu));

        std::optional<IrsaliyeKontrolFisi> f = IrsaliyeKontrolFisi::oku(m_erp, c.irsaliyeNo, QStringLiteral("B001"),
                                                                       QStringLiteral("MERKEZ"));
        QVERIFY(f);
        QCOMPARE(f->degiskenler.deger(QStringLiteral("CARI_ISIM")).toString(), QStringLiteral("Müşteri B"));
        QCOMPARE(f->degiskenler.deger(QStringLiteral("CARI_ILILCE")).toString(), QStringLiteral("Yenimahalle / Ankara"));
        QCOMPARE(f->degiskenler.deger(QStringLiteral("ACIK4")).toString(), QStringLiteral("MNG KARGO"));
        QCOMPARE(f->degiskenler.deger(QStringLiteral("ACIK8")).toString(), QStringLiteral("Arka kapıya"));
        QCOMPARE(f->degiskenler.deger(QStringLiteral("SiparisNumaralari")).toString(), QStringLiteral(" S00000000000003"));
        QVERIFY(!f->degiskenler.deger(QStringLiteral("SiparisTarihi")).toString().isEmpty());
        QCOMPARE(f->degiskenler.deger(QStringLiteral("Yazdiran")).toString(), QStringLiteral("MERKEZ"));
        QCOMPARE(f->satirlar->satirSayisi(), 1);
        QVERIFY(f->satirlar->sonraki());
        QCOMPARE(f->satirlar->deger(f->satirlar->alanIndeksi(QStringLiteral("RAF_KODU"))).toString(), QStringLiteral("A-01-1"));
        QCOMPARE(f->satirlar->deger(f->satirlar->alanIndeksi(QStringLiteral("STHAR_GCMIK"))).toDouble(), 7.0);
        QCOMPARE(f->satirlar->deger(f->satirlar->alanIndeksi(QStringLiteral("BAKIYE"))).toDouble(),
                 deger(QStringLiteral("select depo1 from erp.xar_vw_stokbakiye where stok_kodu = 'S1'")).toDouble() + 7);
        f->satirlar->basaDon();
        const QString dosya = m_klasor.filePath(QStringLiteral("kontrol.pdf"));
        QVERIFY(rapor::raporuPdfYaz(SiparisReport(), *f->satirlar, f->degiskenler, dosya).tamam);
        QVERIFY(QFileInfo(dosya).size() > 0);

        QVERIFY(!IrsaliyeKontrolFisi::oku(m_erp, c.irsaliyeNo, QStringLiteral("A001"), QString()));
    }

    // The window: pre-filled from decisions, the running total of the chosen rows (also of
    // rows with nothing to deliver), editing the customer closes the list, and a confirmed run
    // empties the boxes.
    void pencere()
    {
        AlanBaglami baglam;
        baglam.db = m_sirket;
        baglam.kullanici = &m_kullanici;
        baglam.ayarlar = &m_ayarlar;
        TfrmSiparisBirlestirme w(baglam);
        w.erpBaglayiciKur([this] { return m_erp; });
        w.kernelKur(kernel(), kKullanici, kSifre);
        QCOMPARE(w.seriNo()->text(), QStringLiteral("I"));
        QCOMPARE(w.toplamEtiketi()->text(), QStringLiteral("Seçilenlerin Tutarı : 0,00"));

        w.onDoldur(QStringLiteral("B001"), true);
        QVERIFY(w.listeAcik());
        QCOMPARE(w.liste().size(), 1);
        w.satirlariSec({0});
        QCOMPARE(w.toplamEtiketi()->text(), QStringLiteral("Seçilenlerin Tutarı : 5818,75"));

        w.cariKodu()->setText(QStringLiteral("B00"));
        emit w.cariKodu()->textEdited(QStringLiteral("B00"));
        QVERIFY(!w.listeAcik());
        QCOMPARE(w.toplamEtiketi()->text(), QStringLiteral("Seçilenlerin Tutarı : 0,00"));

        w.cariKodu()->setText(QStringLiteral("B001"));
        w.kararKutusu()->setChecked(false);
        w.stoklariGetir();
        QCOMPARE(w.liste().size(), 1);
        w.satirlariSec({0});
        MesajKaydedici kayit;
        kayit.cevapla(true);
        w.irsaliyeNo()->setText(QStringLiteral("I00000000000077"));
        w.irsaliyeOlustur();
        QCOMPARE(kayit.sonMetin(), QStringLiteral("Sipariş hatasız bir şekilde irsaliyeye çevrildi..."));
        QCOMPARE(deger(QStringLiteral("select count(*) from erp.tblfatuirs where fatirs_no = 'I00000000000077'")), QStringLiteral("1"));
        QVERIFY(w.cariKodu()->text().isEmpty());
        QVERIFY(w.irsaliyeNo()->text().isEmpty());
        QVERIFY(!w.listeAcik());
        QCOMPARE(kararDurumu(), QStringLiteral("SEVK:A:-,IPTAL:A:-,SEVK:K:-"));   // not from decisions
    }
};

QTEST_MAIN(TstSiparisBirlestirme)
#include "tst_siparis_birlestirme.moc"
