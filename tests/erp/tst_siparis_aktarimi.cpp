// Waiting orders into the ERP through the kernel (fixtures kimlik.sql, sepet.sql, erp.sql,
// siparis_onay.sql): one order from the order window with the document read back against the
// order, the refusals, a kernel that cannot be reached, a document the ERP refuses; the
// batch with a locked and a failing order, with the company's "go on after a failure" on and
// off; and a transfer interrupted between the ERP's save and the order's mark, retried from
// the window and from the batch: one ERP document, the order marked with its number.
#include "common/MesajKaydedici.h"
#include "common/TestVeritabani.h"
#include "common/db/SqlSorgu.h"
#include "config/TProperties.h"
#include "erp/KernelIslemleri.h"
#include "erp/SiparisAktarimi.h"
#include "orders/SiparisTestYardimci.h"

#include <QTemporaryDir>
#include <QtTest>

using db::SqlSorgu;
using Sonuc = SiparisAktarimi::Sonuc;

namespace {
const QString kKullanici = QStringLiteral("NTSM01");
const QString kSifre = QStringLiteral("1234");
} // namespace

class TstSiparisAktarimi : public QObject {
    Q_OBJECT
    TestVeritabani *m_tdb = nullptr;
    QTemporaryDir m_klasor;
    QStringList m_basilan;
    AlanBaglami m_baglam;

    SiparisAktarimi aktarim(const SiparisAktarimi::Ayarlar &a = varsayilan(), const QString &sifre = kSifre)
    {
        SiparisAktarimi t(m_baglam, a);
        erp::KernelAyarlari k;
        k.baglanti = m_tdb->erpAyarlari();
        k.yazdirmaKlasoru = m_klasor.path();
        k.belgeAc = [this](const QString &yol) { m_basilan << yol; };
        t.kernelKur(k, kKullanici, sifre);
        return t;
    }

    static SiparisAktarimi::Ayarlar varsayilan()
    {
        SiparisAktarimi::Ayarlar a;
        a.seriNo = QStringLiteral("W");
        a.seriOtomatik = true;
        return a;
    }

    static SiparisAktarimi::PencereIstegi istek(int no)
    {
        SiparisAktarimi::PencereIstegi i;
        i.siparisNo = no;
        i.tarih = QDate(2026, 3, 20);
        i.seri = QStringLiteral("W");
        i.cevap = QStringLiteral("Yarın kargoda");
        return i;
    }

    QString deger(const QString &sql) { return sipt::sahipDeger(*m_tdb, sql); }
    QString durum(int no)
    {
        return deger(QStringLiteral("select onaylanmis || '|' || coalesce(entegre_no, '') from sirket.tb_siparis "
                                    "where siparis_no = %1").arg(no));
    }
    int belgeSayisi(int no)
    {
        return deger(QStringLiteral("select count(*) from erp.tblsipamas where ftirsip = '6' and aciklama = '%1'").arg(no)).toInt();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_klasor.isValid());
        m_tdb = new TestVeritabani(QStringLiteral("siparis_aktarimi"));
        m_tdb->fixtureYukle(QStringLiteral("kimlik.sql"));
        m_tdb->fixtureYukle(QStringLiteral("sepet.sql"));
        m_tdb->fixtureYukle(QStringLiteral("erp.sql"));
    }
    void cleanupTestCase()
    {
        db::baglantiKapat(QStringLiteral("aktaran"));
        db::baglantiKapat(QStringLiteral("test_sahip_okuma"));
        delete m_tdb;
    }
    void init()
    {
        m_tdb->sqlCalistir(QStringLiteral(
            "delete from sirket.tb_siparis; delete from erp.tblsipatra where sthar_ftirsip = '6' and fisno like 'W%'; "
            "delete from erp.tblfatuek where fatirsno like 'W%'; delete from erp.tblsipamas where fatirs_no like 'W%'; "
            "delete from erp.tblbelgeno"));
        m_tdb->fixtureYukle(QStringLiteral("siparis_onay.sql"));
        m_baglam.db = sipt::girisliIstemci(*m_tdb, QStringLiteral("aktaran"), sipt::personel());
        m_basilan.clear();
    }

    // From the order window: the number of the series, the document as the order is, the
    // order marked with it, the success told and the document printed with its customer.
    void penceredenAktarim()
    {
        m_tdb->sqlCalistir(QStringLiteral(
            "update sirket.tb_siparis set siparis_not = repeat('a', 100) || repeat('b', 100) || repeat('c', 50), "
            "isnakliye = true, nakliye_tutar = 35.50, plasiyermi = 'E', plasiyer_kodu = 'P02' where siparis_no = 201; "
            "update sirket.tb_siparisdetay set degisiklik_kodu = 'TE1' where siparis_no = 201 and stok_kodu = 'S1'; "
            "insert into sirket.tb_stoksabit (stok_kodu, stok_adi, marka, kdv_orani, liste_fiyati) "
            "values ('ABC_K2', 'Debriyaj Seti', 'ANKA', 20, 4200); "
            "insert into sirket.tb_siparisdetay (siparis_no, sira, stok_kodu, miktar, netfiyat, brutfiyat, kdv_orani, cari_kodu) "
            "values (201, 4, 'ABC_K2', 1, 4200, 4200, 20, 'A001'); select sirket.af_siparis_toplam_yenile(201)"));
        MesajKaydedici kayit;
        SiparisAktarimi::Ayarlar a = varsayilan();
        a.projeAktif = true;
        a.projeKodu = QStringLiteral("PRJ1");
        SiparisAktarimi::PencereIstegi i = istek(201);
        i.basim = true;
        const SiparisAktarimi::PencereCevabi c = aktarim(a).pencereden(i);
        QCOMPARE(int(c.sonuc), int(Sonuc::Aktarildi));
        QCOMPARE(c.belgeNo, QStringLiteral("W00000000000001"));
        QCOMPARE(kayit.metinler(), QStringList{QStringLiteral("Sipariş hatasız bir şekilde Netsis'e aktarıldı...")});
        QCOMPARE(durum(201), QStringLiteral("E|W00000000000001"));
        QCOMPARE(deger(QStringLiteral("select aktaran || '|' || siparis_yanit || '|' || entegre || '|' || (onay_tarih is not null) "
                                      "from sirket.tb_siparis where siparis_no = 201")),
                 QStringLiteral("MERKEZ|Yarın kargoda|E|true"));
        QCOMPARE(m_basilan.size(), 1);

        // The header.
        QCOMPARE(deger(QStringLiteral(
                     "select concat_ws('|', m.cari_kodu, m.tarih, m.aciklama, m.pla_kodu, m.proje_kodu, m.fat_altm1, "
                     "e.acik3, e.acik4, length(e.acik8), length(e.acik9), e.acik10 = repeat('c', 50), e.acik11, e.acik14) "
                     "from erp.tblsipamas m join erp.tblfatuek e on e.fkod = '6' and e.fatirsno = m.fatirs_no "
                     "where m.fatirs_no = 'W00000000000001'")),
                 QStringLiteral("A001|2026-03-20|201|P01|PRJ1|35.50|BVAR|ARAS KARGO|100|100|t|P02|NAKLİYE YAZILACAK"));
        // The lines: the product code cut before "_K", the rates and prices as stored, the
        // change mark as description, and amounts equal to the order's to the kuruş.
        QCOMPARE(deger(QStringLiteral(
                     "select string_agg(concat_ws(':', stok_kodu, trim_scale(sthar_gcmik), trim_scale(sthar_bf), "
                     "trim_scale(sthar_satisk * 100000), trim_scale(sthar_satisk2), coalesce(ekalan1, '-'), proje_kodu), ',' "
                     "order by stra_sipkont) from erp.tblsipatra where fisno = 'W00000000000001'")),
                 QStringLiteral("S1:2:100:25:10:TE1:PRJ1,S2:3:33.33:25:10:Acil:PRJ1,S3:7:5:0:0:-:PRJ1,ABC:1:4200:0:0:-:PRJ1"));
        QCOMPARE(deger(QStringLiteral("select geneltoplam || '|' || kdv from erp.tblsipamas where fatirs_no = 'W00000000000001'")),
                 deger(QStringLiteral("select genel_toplam || '|' || kdv from sirket.tb_siparis where siparis_no = 201")));

        // Again: told, nothing new.
        kayit.temizle();
        QCOMPARE(int(aktarim().pencereden(istek(201)).sonuc), int(Sonuc::Reddedildi));
        QCOMPARE(kayit.sonMetin(), QStringLiteral("Sipariş sisteme aktarılmış tekrar aktaramazsınız.."));
        QCOMPARE(belgeSayisi(201), 1);
    }

    // What the order window's transfer refuses or cannot do, and what stays behind.
    void penceredenRed_data()
    {
        QTest::addColumn<int>("siparis");
        QTest::addColumn<QString>("hazirlik");
        QTest::addColumn<QString>("sifre");
        QTest::addColumn<int>("sonuc");
        QTest::addColumn<QString>("mesaj");        // start of the last message
        QTest::addColumn<QString>("durum");        // the order afterwards
        QTest::addColumn<QString>("belgeNo");      // the number handed back
        QTest::newRow("a failed order may go again") << 203 << "" << kSifre << int(Sonuc::Aktarildi)
            << "Sipariş hatasız" << "E|W00000000000001" << "W00000000000001";
        QTest::newRow("locked meanwhile") << 202 << "" << kSifre << int(Sonuc::Reddedildi)
            << "Sipariş Kilitlenmiş işlem yapamazsınız..." << "H|" << "";
        QTest::newRow("deleted meanwhile") << 205 << "" << kSifre << int(Sonuc::Reddedildi)
            << "Sipariş sisteme aktarılmış tekrar aktaramazsınız.." << "S|" << "";
        QTest::newRow("accounting approval missing") << 201 << "update sirket.tb_ayarlar set muhasebeonay = 'E'" << kSifre
            << int(Sonuc::Reddedildi) << "Muhasebe Onayından sonra netsise çevirebilirsiniz...." << "H|" << "";
        QTest::newRow("the ERP refuses the ERP user") << 201 << "" << "4321" << int(Sonuc::Durduruldu)
            << "Netsis Hata : ERP kullanıcı adı veya şifresi hatalı" << "H|" << "";
        QTest::newRow("a product the ERP does not know") << 206 << "" << kSifre << int(Sonuc::Basarisiz)
            << "Netsis Uyari Mesajı: Stok kartı bulunamadı: S4" << "H|" << "W00000000000001";
    }
    void penceredenRed()
    {
        QFETCH(int, siparis);
        QFETCH(QString, hazirlik);
        QFETCH(QString, sifre);
        QFETCH(QString, mesaj);
        QFETCH(QString, durum);
        if (!hazirlik.isEmpty())
            m_tdb->sqlCalistir(hazirlik);
        MesajKaydedici kayit;
        const SiparisAktarimi::PencereCevabi c = aktarim(varsayilan(), sifre).pencereden(istek(siparis));
        m_tdb->sqlCalistir(QStringLiteral("update sirket.tb_ayarlar set muhasebeonay = 'H'"));
        QTEST(int(c.sonuc), "sonuc");
        QTEST(c.belgeNo, "belgeNo");
        QVERIFY2(kayit.sonMetin().startsWith(mesaj), qPrintable(kayit.sonMetin()));
        QCOMPARE(this->durum(siparis), durum);
        if (c.sonuc != Sonuc::Aktarildi)
            QCOMPARE(belgeSayisi(siparis), 0);
    }

    // The batch: the locked row is skipped without a word, the failed order ("X") is not
    // retried here, the order the ERP refuses becomes "X" with the reason and the batch goes
    // on; every transferred order is printed unless the company switched printing off. (206
    // took the series' second number before the ERP refused it; numbers are never given twice.)
    void toplu_data()
    {
        QTest::addColumn<bool>("hatadaDevam");
        QTest::addColumn<bool>("yazdirma");
        QTest::addColumn<QString>("durumlar");    // 201, 202, 203, 206, 207 afterwards
        QTest::addColumn<QStringList>("mesajlar");
        QTest::addColumn<int>("basilan");
        QTest::newRow("going on after a failure") << true << true
            << "E|W00000000000001,H|,X|,X|,E|W00000000000003" << QStringList{} << 2;
        QTest::newRow("going on, printing off") << true << false
            << "E|W00000000000001,H|,X|,X|,E|W00000000000003" << QStringList{} << 0;
        QTest::newRow("stopping at the failure") << false << true
            << "E|W00000000000001,H|,X|,X|,H|" << QStringList{QStringLiteral("Netsis Uyari Mesajı: Stok kartı bulunamadı: S4")}
            << 1;
    }
    void toplu()
    {
        QFETCH(bool, hatadaDevam);
        QFETCH(bool, yazdirma);
        QFETCH(QStringList, mesajlar);
        QFETCH(int, basilan);
        m_tdb->sqlCalistir(QStringLiteral(
            "insert into sirket.tb_siparis (siparis_no, cari_kodu, kayit_carikodu, sube_kodu, depo_kodu, tarih) "
            "values (207, 'A001', 'A001', 1, 1, '2026-03-12'); "
            "insert into sirket.tb_siparisdetay (siparis_no, sira, stok_kodu, miktar, netfiyat, brutfiyat, kdv_orani, cari_kodu) "
            "values (207, 1, 'S2', 4, 33.33, 33.33, 20, 'A001'); select sirket.af_siparis_toplam_yenile(207)"));
        SiparisAktarimi::Ayarlar a = varsayilan();
        a.hatadaDevam = hatadaDevam;
        a.yazdirma = yazdirma;
        MesajKaydedici kayit;
        kayit.cevapla(true);
        const SiparisAktarimi::TopluOzet o = aktarim(a).toplu({{201, QStringLiteral("H")}, {202, QStringLiteral("E")},
                                                               {203, QStringLiteral("H")}, {206, QStringLiteral("H")},
                                                               {207, QStringLiteral("H")}});
        QVERIFY(o.calisti);
        QCOMPARE(o.durduruldu, !hatadaDevam);
        QStringList durumlar;
        for (int no : {201, 202, 203, 206, 207})
            durumlar << durum(no);
        QTEST(durumlar.join(QLatin1Char(',')), "durumlar");
        QCOMPARE(deger(QStringLiteral("select hataack from sirket.tb_siparis where siparis_no = 206")),
                 QStringLiteral("Stok kartı bulunamadı: S4"));
        QStringList beklenen{QStringLiteral("Sipariş Netsis'e Aktarılacak. Eminmisiniz")};
        beklenen << mesajlar;
        QCOMPARE(kayit.metinler(), beklenen);
        QCOMPARE(m_basilan.size(), basilan);
        QCOMPARE(belgeSayisi(206), 0);
    }

    // No row selected, or "Hayır": nothing happens.
    void topluBaslamaz()
    {
        MesajKaydedici kayit;
        SiparisAktarimi t = aktarim();
        QVERIFY(!t.toplu({}).calisti);
        QCOMPARE(kayit.sonMetin(), QStringLiteral("Siparişe çevirilecek satırları seçmelisiniz..."));
        kayit.cevapla(false);
        QVERIFY(!t.toplu({{201, QStringLiteral("H")}}).calisti);
        QCOMPARE(durum(201), QStringLiteral("H|"));
    }

    // The ERP saved the document, then the program went down before the order was marked.
    // Retried from the window: the ERP answers with the first document, the order is marked
    // with its number, and there is one document.
    void kesintidenSonraPencere()
    {
        MesajKaydedici kayit;
        SiparisAktarimi t = aktarim();
        t.kayitSonrasiKur([](int, const QString &) { throw erp::Hata(QStringLiteral("bağlantı koptu")); });
        const SiparisAktarimi::PencereCevabi ilk = t.pencereden(istek(201));
        QCOMPARE(int(ilk.sonuc), int(Sonuc::Basarisiz));
        QCOMPARE(kayit.sonMetin(), QStringLiteral("Netsis Uyari Mesajı: bağlantı koptu"));
        QCOMPARE(durum(201), QStringLiteral("H|"));
        QCOMPARE(belgeSayisi(201), 1);

        // The window's next try takes the next number of the series; the ERP keeps the first.
        const SiparisAktarimi::PencereCevabi ikinci = aktarim().pencereden(istek(201));
        QCOMPARE(int(ikinci.sonuc), int(Sonuc::Aktarildi));
        QCOMPARE(ikinci.belgeNo, QStringLiteral("W00000000000001"));
        QCOMPARE(durum(201), QStringLiteral("E|W00000000000001"));
        QCOMPARE(belgeSayisi(201), 1);
    }

    // The same from the batch: the order becomes "X", "Tekrar Dene" lets it wait, the next
    // batch marks it with the first document's number.
    void kesintidenSonraToplu()
    {
        MesajKaydedici kayit;
        kayit.varsayilanCevap(true);
        SiparisAktarimi t = aktarim();
        t.kayitSonrasiKur([](int, const QString &) { throw erp::Hata(QStringLiteral("bağlantı koptu")); });
        t.toplu({{201, QStringLiteral("H")}});
        QCOMPARE(durum(201), QStringLiteral("X|"));
        QCOMPARE(belgeSayisi(201), 1);
        SqlSorgu geri(m_baglam.db, QStringLiteral("select ap_SiparisTekrarDene(201)"));
        geri.ac();
        aktarim().toplu({{201, QStringLiteral("H")}});
        QCOMPARE(durum(201), QStringLiteral("E|W00000000000001"));
        QCOMPARE(belgeSayisi(201), 1);
    }

    // Condition mode: the branch's flag and the card's condition code, both needed.
    void kosulModu_data()
    {
        QTest::addColumn<int>("sube");
        QTest::addColumn<QString>("kosul");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("branch with conditions, card with a code") << 12 << "K1" << "K1";
        QTest::newRow("branch with conditions, card without") << 12 << "" << "";
        QTest::newRow("branch without conditions") << 0 << "K1" << "";
    }
    void kosulModu()
    {
        QFETCH(int, sube);
        QFETCH(QString, kosul);
        m_tdb->sqlCalistir(QStringLiteral("update sirket.tb_siparis set sube_kodu = %1 where siparis_no = 201; "
                                          "update sirket.tb_carisabit set kosul_kodu = %2 where cari_kod = 'A001'")
                               .arg(sube)
                               .arg(kosul.isEmpty() ? QStringLiteral("null") : QStringLiteral("'%1'").arg(kosul)));
        MesajKaydedici kayit;
        QCOMPARE(int(aktarim().pencereden(istek(201)).sonuc), int(Sonuc::Aktarildi));
        m_tdb->sqlCalistir(QStringLiteral("update sirket.tb_carisabit set kosul_kodu = 'K1' where cari_kod = 'A001'"));
        QTEST(deger(QStringLiteral("select coalesce(kosulkodu, '') from erp.tblsipamas where aciklama = '201'")), "beklenen");
    }

    // The company key that marks its documents: ACIK12 "E" for that key only, taken from the
    // build's key through the company settings.
    void sirketIsareti_data()
    {
        QTest::addColumn<QString>("anahtar");
        QTest::addColumn<QString>("acik12");
        QTest::newRow("the marking company") << SiparisAktarimi::BayiIsaretliSirket << "E";
        QTest::newRow("this build's key") << "Lumbo" << "-";
        QTest::newRow("the key is compared exactly") << "anadolu" << "-";
    }
    void sirketIsareti()
    {
        QFETCH(QString, anahtar);
        TProperties p(m_klasor.filePath(QStringLiteral("Ayarlar.ini")));
        p.FCompanyBr = anahtar;
        SiparisAktarimi::Ayarlar a = SiparisAktarimi::Ayarlar::sirketten(p);
        a.seriNo = QStringLiteral("W");
        a.seriOtomatik = true;
        MesajKaydedici kayit;
        QCOMPARE(int(aktarim(a).pencereden(istek(201)).sonuc), int(Sonuc::Aktarildi));
        QTEST(deger(QStringLiteral("select coalesce(e.acik12, '-') from erp.tblsipamas m join erp.tblfatuek e "
                                   "on e.fkod = '6' and e.fatirsno = m.fatirs_no where m.aciklama = '201'")),
              "acik12");
    }
};

QTEST_MAIN(TstSiparisAktarimi)
#include "tst_siparis_aktarimi.moc"
