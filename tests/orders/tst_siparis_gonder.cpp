// "Sipariş Gönder" on the client: the refusals in their order (each with its message and
// nothing written), an order placed from a fixture basket with its header, lines and what
// is left in the basket, the payment-first request, the "Sipariş Bilgi" dialog and the
// shipping places.
#include "IstemciOrtami.h"
#include "common/MesajKaydedici.h"
#include "config/WebAdresi.h"
#include "orders/SevkiyatYeriSecici.h"
#include "orders/SiparisGonder.h"
#include "orders/TfrmSiparisBilgi.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QScopeGuard>
#include <QStyle>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

using namespace sipt;
using Sonuc = SiparisAkisi::Sonuc;

namespace {

// Everything placing an order could change: orders, lines, payment requests and the basket.
const QString kDurum = QStringLiteral(
    "select (select count(*) from sirket.tb_siparis) || '/' || (select count(*) from sirket.tb_siparisdetay) || '/' || "
    "(select count(*) from sirket.tb_odeme_istek) || '/' || "
    "(select coalesce(string_agg(inckeyno || ':' || trim_scale(miktar) || ':' || sp_onay, ',' order by inckeyno), '') "
    " from sirket.tb_sepet)");
const QString kSepetAnahtarlari = QStringLiteral(
    "select coalesce(string_agg(inckeyno::text, ',' order by inckeyno), '') from sirket.tb_sepet");

// The basket tab as the flow sees it, with what the flow did to it.
struct TestSepeti {
    bool tumu = true;
    std::optional<SevkiyatYeri> yer;
    int onayYazildi = 0;
    int notTemizlendi = 0;
    int yenilendi = 0;

    SiparisSepeti baglanti()
    {
        SiparisSepeti s;
        s.onayYaz = [this] { ++onayYazildi; };
        s.tumSepet = [this] { return tumu; };
        s.notlar = [] { return QStringLiteral("Öğlene kadar lütfen"); };
        s.sevkiyatYeri = [this] { return yer; };
        s.notlariTemizle = [this] { ++notTemizlendi; };
        s.sepetiYenile = [this] { ++yenilendi; };
        return s;
    }
};

Kullanici kullanici(int tip, const QString &kod)
{
    return tip == 0 ? musteri(kod) : plasiyer(kod);
}

} // namespace

class TstSiparisGonder : public QObject {
    Q_OBJECT
    TestVeritabani *m_tdb = nullptr;

private slots:
    void initTestCase()
    {
        m_tdb = new TestVeritabani(QStringLiteral("siparis_gonder"));
        m_tdb->fixtureYukle(QStringLiteral("kimlik.sql"));
        m_tdb->fixtureYukle(QStringLiteral("sepet.sql"));
    }
    void cleanupTestCase() { delete m_tdb; }
    void init()
    {
        m_tdb->sqlCalistir(QStringLiteral(
            "delete from sirket.tb_odeme_istek; delete from sirket.tb_siparis; "
            "update sirket.tb_carisabit set pesin_odeme = false; "
            "update sirket.tb_ayarlar set fatura_kilit = true, tum_kilit = true, isbakiyetakibi = false, "
            "sanalpos_isactive = false, sanalpos_web_adresyeni = 'https://pos.example/odeme', "
            "kargo_limitmesaj = 'Kargo ücreti alınacak, onaylıyor musunuz?'"));
        m_tdb->fixtureYukle(QStringLiteral("sepet_kapsam.sql"));
    }
    void cleanup() { db::baglantiKapat(QStringLiteral("gonder")); }

    // The refusals in the order the flow checks them. Each shows its message and writes
    // nothing; the questions are answered from `cevaplar` (E yes, H no).
    void ret_data()
    {
        QTest::addColumn<int>("tip");
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("cari");
        QTest::addColumn<QString>("hazirlik");   // owner SQL before the login
        QTest::addColumn<bool>("siparisHakki");
        QTest::addColumn<bool>("yerVar");
        QTest::addColumn<QString>("cevaplar");
        QTest::addColumn<bool>("bilgiKabul");
        QTest::addColumn<QString>("mesaj");      // the last message or question
        QTest::addColumn<bool>("bilgiSoruldu");
        QTest::addColumn<int>("sonuc");

        const QString yalnizS3 = QStringLiteral(
            "update sirket.tb_sepet set sp_onay = 0 where stok_kodu <> 'S3'; "
            "update sirket.tb_sepet set sp_onay = 1 where stok_kodu = 'S3'");
        const QString satir = QStringLiteral(
            "insert into sirket.tb_sepet (cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, terminal_no, kayit_id) "
            "values ('%1', 'S2', 1, 'E', 'P01', 1, 'P01')");
        const QString sube = QStringLiteral("Sipariş Merkez geçilecek eminmisiniz?");
        const int red = int(Sonuc::Reddedildi), vazgec = int(Sonuc::Vazgecildi);

        QTest::newRow("1 no right to order") << 0 << "A001" << "A001" << "" << false << true << "" << true
            << "Terminal Yetkileri Kısıtlanmış Sipariş Gönderme Hakkınız bulunmamaktadır.." << false << red;
        QTest::newRow("2 customer below the minimum") << 0 << "A001" << "A001" << yalnizS3 << true << true << "" << true
            << "En az 50 TL sipariş verilebilir" << false << red;
        QTest::newRow("3 representative not held to the minimum") << 1 << "P01" << "A001" << yalnizS3 << true << true
            << "H" << true << sube << false << vazgec;
        QTest::newRow("4 free-freight question declined") << 1 << "P01" << "K001" << satir.arg("K001") << true << true
            << "H" << true << "Kargo ücreti alınacak, onaylıyor musunuz?" << false << vazgec;
        QTest::newRow("5 no shipping place") << 1 << "P01" << "A001" << "" << true << false << "" << true
            << "Sevkiyat yeri seçilmemiş; sipariş gönderilemez." << false << red;
        QTest::newRow("6 branch question declined") << 1 << "P01" << "A001" << "" << true << true << "H" << true
            << sube << false << vazgec;
        QTest::newRow("7 invoices locked") << 1 << "P01" << "L001" << satir.arg("L001") << true << true << "E" << true
            << "Faturanız kilitli" << false << red;
        QTest::newRow("8 everything locked") << 1 << "P01" << "L002" << satir.arg("L002") << true << true << "E" << true
            << "Hesabınız kilitli" << false << red;
        QTest::newRow("8b state B with only the all-operations lock")
            << 1 << "P01" << "L001" << satir.arg("L001") + "; update sirket.tb_ayarlar set fatura_kilit = false"
            << true << true << "E" << false << sube << true << vazgec;
        QTest::newRow("9 nothing marked") << 1 << "P01" << "A001" << "update sirket.tb_sepet set sp_onay = 0" << true
            << true << "E" << true << "Sipariş geçmek için en az bir tane stok işaretlemelisiniz..." << false << red;
        QTest::newRow("9b a marked line priced 0 is marked; the database refuses it")
            << 1 << "P01" << "A001" << "update sirket.tb_sepet set sp_onay = case when inckeyno = 107 then 1 else 0 end"
            << true << true << "E" << true << "Sipariş Kaydedilemedi Fiyatı Sıfır olan ürün sipariş geçilemez: S5" << true
            << int(Sonuc::Kaydedilemedi);
        QTest::newRow("10 information dialog closed") << 1 << "P01" << "A001" << "" << true << true << "E" << false
            << sube << true << vazgec;
    }
    void ret()
    {
        QFETCH(int, tip);
        QFETCH(QString, kod);
        QFETCH(QString, cari);
        QFETCH(QString, hazirlik);
        QFETCH(bool, siparisHakki);
        QFETCH(bool, yerVar);
        QFETCH(QString, cevaplar);
        QFETCH(bool, bilgiKabul);
        QFETCH(QString, mesaj);
        QFETCH(bool, bilgiSoruldu);
        QFETCH(int, sonuc);
        if (!hazirlik.isEmpty())
            m_tdb->sqlCalistir(hazirlik);
        IstemciOrtami o;
        o.girisYap(*m_tdb, QStringLiteral("gonder"), kullanici(tip, kod), cari);
        o.kullanici.SiparisGecebilme = siparisHakki;
        TestSepeti sepet;
        if (yerVar)
            sepet.yer = SiparisDeposu::sevkiyatYerleri(o.baglam.db, o.ayarlar.IsCokluSube).value(0);
        MesajKaydedici kayit;
        for (const QChar c : cevaplar)
            kayit.cevapla(c == QLatin1Char('E'));
        const QString once = sahipDeger(*m_tdb, kDurum);

        SiparisAkisi akis(o.baglam, sepet.baglanti());
        bool soruldu = false;
        akis.bilgiAl = [&](const QSqlDatabase &, const TProgramUser &, bool) -> std::optional<SiparisBilgisi> {
            soruldu = true;
            return bilgiKabul ? std::optional<SiparisBilgisi>(SiparisBilgisi{QStringLiteral("ARAS KARGO"), QString()})
                              : std::nullopt;
        };
        QCOMPARE(int(akis.calistir()), sonuc);
        QCOMPARE(kayit.sonMetin(), mesaj);
        QCOMPARE(soruldu, bilgiSoruldu);
        QCOMPARE(sahipDeger(*m_tdb, kDurum), once);
        QCOMPARE(sepet.notTemizlendi, 0);
    }

    // An order from the fixture basket: the scope's marked lines become the order with the
    // dialog's shipping details, a multi-digit branch sent whole; exactly those lines leave
    // the basket; the note is cleared and the basket reloaded.
    void sepettenSiparis_data()
    {
        QTest::addColumn<bool>("tumu");
        QTest::addColumn<QString>("satirlar");
        QTest::addColumn<int>("kalem");
        QTest::addColumn<QString>("kalan");
        QTest::newRow("Tüm Sepet") << true << "S1:2,S2:3,S4:1" << 3 << "103,105,106,107";
        QTest::newRow("Kullanıcı Sepeti") << false << "S2:3" << 1 << "101,103,104,105,106,107";
    }
    void sepettenSiparis()
    {
        QFETCH(bool, tumu);
        QFETCH(QString, satirlar);
        QFETCH(int, kalem);
        QFETCH(QString, kalan);
        m_tdb->sqlCalistir(QStringLiteral("update sirket.tb_ayarlar set isbakiyetakibi = true"));
        IstemciOrtami o;
        o.girisYap(*m_tdb, QStringLiteral("gonder"), plasiyer(QStringLiteral("P01")), QStringLiteral("A001"));
        TestSepeti sepet;
        sepet.tumu = tumu;
        sepet.yer = SiparisDeposu::sevkiyatYerleri(o.baglam.db, true).value(2);
        QCOMPARE(sepet.yer->subeKodu, QStringLiteral("12"));
        MesajKaydedici kayit;
        kayit.cevapla(true);
        SiparisAkisi akis(o.baglam, sepet.baglanti());
        bool bakiyeTakibiSoruldu = false;
        akis.bilgiAl = [&](const QSqlDatabase &, const TProgramUser &u, bool bakiyeTakibi) {
            bakiyeTakibiSoruldu = bakiyeTakibi && u.CariKodu == QLatin1String("A001");
            return std::optional<SiparisBilgisi>(SiparisBilgisi{QStringLiteral("ARAS KARGO"), QStringLiteral("BYOK")});
        };
        int vade = 0;
        akis.vadeUyarisi = [&] { ++vade; };

        QCOMPARE(akis.calistir(), Sonuc::Kaydedildi);
        const int no = akis.siparisNo();
        QVERIFY(no > 0);
        QCOMPARE(kayit.metinler(), (QStringList{QStringLiteral("Sipariş İzmir 2 geçilecek eminmisiniz?"),
                                                QStringLiteral("Sipariş Başarıyla Kaydedildi . Sipariş No : %1").arg(no)}));
        QVERIFY(bakiyeTakibiSoruldu);
        QCOMPARE(vade, 1);
        QCOMPARE(sepet.onayYazildi, 2);
        QCOMPARE(sepet.notTemizlendi, 1);
        QCOMPARE(sepet.yenilendi, 1);
        QCOMPARE(sahipDeger(*m_tdb, QStringLiteral(
                     "select concat_ws('|', cari_kodu, plasiyermi, plasiyer_kodu, siparis_not, sevktipi, sevkfirma, "
                     "isnakliye, sube_kodu, depo_kodu, gonderen_id, kalem_adedi, onaylanmis) from sirket.tb_siparis "
                     "where siparis_no = %1").arg(no)),
                 QStringLiteral("A001|E|P01|Öğlene kadar lütfen|BYOK|ARAS KARGO|f|12|4|P01|%1|H").arg(kalem));
        QCOMPARE(sahipDeger(*m_tdb, QStringLiteral(
                     "select string_agg(stok_kodu || ':' || trim_scale(miktar), ',' order by sira) "
                     "from sirket.tb_siparisdetay where siparis_no = %1").arg(no)),
                 satirlar);
        QCOMPARE(sahipDeger(*m_tdb, kSepetAnahtarlari), kalan);
    }

    // A customer who pays first: a payment request instead of an order, the basket as it was,
    // the payment page opened at the request — on the program's page, or in the browser where
    // the company takes payments outside. Where neither can open, nothing is written.
    void odemeOnce_data()
    {
        QTest::addColumn<bool>("sayfaVar");
        QTest::addColumn<bool>("tarayicida");
        QTest::newRow("no payment page: refused before writing") << false << false;
        QTest::newRow("payment page") << true << false;
        QTest::newRow("in the browser") << false << true;
    }
    void odemeOnce()
    {
        QFETCH(bool, sayfaVar);
        QFETCH(bool, tarayicida);
        m_tdb->sqlCalistir(QStringLiteral("update sirket.tb_carisabit set pesin_odeme = true where cari_kod = 'A001'; "
                                          "update sirket.tb_ayarlar set sanalpos_isactive = true"));
        IstemciOrtami o;
        o.girisYap(*m_tdb, QStringLiteral("gonder"), musteri(QStringLiteral("A001")), QStringLiteral("A001"));
        o.ayarlar.PosExternal = tarayicida;
        const QString sepetOnce = sahipDeger(*m_tdb, kSepetAnahtarlari);
        const QString istekOnce = sahipDeger(*m_tdb, QStringLiteral("select count(*) from sirket.tb_odeme_istek"));
        TestSepeti sepet;
        sepet.yer = SiparisDeposu::sevkiyatYerleri(o.baglam.db, true).value(1);
        MesajKaydedici kayit;
        kayit.cevapla(true);
        SiparisAkisi akis(o.baglam, sepet.baglanti());
        akis.bilgiAl = [](const QSqlDatabase &, const TProgramUser &, bool) -> std::optional<SiparisBilgisi> {
            return SiparisBilgisi{QStringLiteral("ARAS KARGO"), QString()};
        };
        QUrl acilan;
        if (sayfaVar)
            akis.sanalPosAc = [&](int, const QUrl &adres) { acilan = adres; };
        webAciciKur([&](const QUrl &adres) { acilan = adres; return true; });
        const Sonuc sonuc = akis.calistir();
        webAciciKur({});
        QCOMPARE(sahipDeger(*m_tdb, QStringLiteral("select count(*) from sirket.tb_siparis")), QStringLiteral("0"));
        QCOMPARE(sahipDeger(*m_tdb, kSepetAnahtarlari), sepetOnce);
        if (!sayfaVar && !tarayicida) {
            QCOMPARE(sonuc, Sonuc::Reddedildi);
            QCOMPARE(sahipDeger(*m_tdb, QStringLiteral("select count(*) from sirket.tb_odeme_istek")), istekOnce);
            QVERIFY2(kayit.sonMetin().contains(QStringLiteral("ödeme sayfası tanımlı değil")), qPrintable(kayit.sonMetin()));
            QVERIFY(acilan.isEmpty());
            return;
        }
        QCOMPARE(sonuc, Sonuc::OdemeIstegi);
        const int no = akis.odemeNo();
        QVERIFY(no > 0);
        QCOMPARE(sahipDeger(*m_tdb, QStringLiteral(
                     "select concat_ws('|', cari_kodu, plasiyermi, tumu, siparis_not, gonderen_id, nakliye, sube_kodu, "
                     "depo_kodu, tutar) from sirket.tb_odeme_istek where odeme_no = %1").arg(no)),
                 QStringLiteral("A001|H|t|Öğlene kadar lütfen|A001|f|12|3|1113.82"));
        QCOMPARE(kayit.sonMetin(), QStringLiteral("Ödeme için Sanal pos'a yönlendiriliyorsunuz."));
        QCOMPARE(acilan.toString(), QStringLiteral("https://pos.example/odeme/Home/IndexNewLite?SiparisOnNo=%1").arg(no));
    }

    // "Sipariş Bilgi": the prompt row cannot be taken; the chosen type and the balance
    // tracking come back; representatives see their own types too.
    void bilgiDialogu_data()
    {
        QTest::addColumn<bool>("temsilci");
        QTest::addColumn<bool>("bakiyeTakibi");
        QTest::addColumn<int>("satir");
        QTest::addColumn<bool>("byok");
        QTest::addColumn<bool>("kabul");
        QTest::addColumn<QString>("sevkFirma");
        QTest::addColumn<QString>("sevkTipi");
        QTest::newRow("prompt row refused") << false << true << 0 << false << false << "" << "";
        QTest::newRow("type chosen, balance tracked") << false << true << 1 << false << true << "ARAS KARGO" << "BVAR";
        QTest::newRow("no balance tracking") << false << false << 2 << false << true << "YURTİÇİ KARGO" << "";
        QTest::newRow("balance not tracked") << false << true << 1 << true << true << "ARAS KARGO" << "BYOK";
        QTest::newRow("representative's type") << true << false << 3 << false << true << "PLASİYER TESLİM" << "";
    }
    void bilgiDialogu()
    {
        QFETCH(bool, temsilci);
        QFETCH(bool, bakiyeTakibi);
        QFETCH(int, satir);
        QFETCH(bool, byok);
        QFETCH(bool, kabul);
        QFETCH(QString, sevkFirma);
        QFETCH(QString, sevkTipi);
        QSqlDatabase c = girisliIstemci(*m_tdb, QStringLiteral("gonder"), plasiyer(QStringLiteral("P01")));
        MesajKaydedici kayit;
        TfrmSiparisBilgi w(c, QStringLiteral("A001"), temsilci, bakiyeTakibi);
        w.yukle();
        QCOMPARE(w.cmbSevkTipi->currentIndex(), 0);
        QVERIFY(!w.cmbSevkTipi->isEditable());
        QCOMPARE(w.grpBakiyeTakibi->isVisibleTo(&w), bakiyeTakibi);
        w.cmbSevkTipi->setCurrentIndex(satir);
        QCOMPARE(w.edtAciklama->text().isEmpty(), false);
        w.rbBakiyeYok->setChecked(byok);
        w.btnTamam->click();
        QCOMPARE(w.result() == QDialog::Accepted, kabul);
        if (!kabul) {
            QCOMPARE(kayit.metinler(), QStringList{QStringLiteral("Lüften Sevk Şeklini seçiniz...")});
            return;
        }
        QVERIFY(kayit.kayitlar().isEmpty());
        QCOMPARE(w.bilgi().sevkFirma, sevkFirma);
        QCOMPARE(w.bilgi().sevkTipi, sevkTipi);
    }

    // The dialog is as large as its captions and texts need, on a 1280×800 screen: every
    // caption, list and field at least its size hint, each field's text in full for every
    // row of the list, nothing outside the window.
    void bilgiDialoguBoyutu()
    {
        m_tdb->sqlCalistir(QStringLiteral(
            "insert into sirket.tb_sevktipi (sevk_tipi, sevk_aciklama, sira) values ('ANLAŞMALI AMBAR', "
            "'Anlaşmalı ambar ile şehirlerarası teslim, alıcı ödemeli, hafta içi 09:00-17:00', 4)"));
        const auto geriAl = qScopeGuard([this] {
            m_tdb->sqlCalistir(QStringLiteral("delete from sirket.tb_sevktipi where sevk_tipi = 'ANLAŞMALI AMBAR'"));
        });
        QSqlDatabase c = girisliIstemci(*m_tdb, QStringLiteral("gonder"), plasiyer(QStringLiteral("P01")));
        TfrmSiparisBilgi w(c, QStringLiteral("A001"), true, true);
        w.yukle();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(w.cmbSevkTipi->count() >= 5);
        QVERIFY2(w.width() <= 1280 && w.height() <= 800, qPrintable(QStringLiteral("%1×%2").arg(w.width()).arg(w.height())));
        const QRect pencere = w.rect();
        for (int satir = 0; satir < w.cmbSevkTipi->count(); ++satir) {
            w.cmbSevkTipi->setCurrentIndex(satir);
            for (QWidget *alt : w.findChildren<QWidget *>()) {
                if (!alt->isVisibleTo(&w) || alt->isWindow() || !(qobject_cast<QLabel *>(alt) || qobject_cast<QLineEdit *>(alt)
                    || qobject_cast<QComboBox *>(alt) || qobject_cast<QAbstractButton *>(alt) || qobject_cast<QGroupBox *>(alt)))
                    continue;
                const QString ad = QStringLiteral("%1 '%2' (row %3)")
                                       .arg(QString::fromLatin1(alt->metaObject()->className()), alt->objectName())
                                       .arg(satir);
                QVERIFY2(alt->width() >= alt->sizeHint().width() && alt->height() >= alt->sizeHint().height(),
                         qPrintable(ad + QStringLiteral(": %1 < %2").arg(alt->width()).arg(alt->sizeHint().width())));
                QVERIFY2(pencere.contains(QRect(alt->mapTo(&w, QPoint(0, 0)), alt->size())), qPrintable(ad));
                if (auto *alan = qobject_cast<QLineEdit *>(alt)) {
                    // The text area: the field less its frame and the two-pixel inner margin.
                    const int cerceve = alan->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, alan);
                    const QMargins m = alan->textMargins();
                    const int yer = alan->width() - 2 * cerceve - 4 - m.left() - m.right();
                    QVERIFY2(alan->fontMetrics().horizontalAdvance(alan->text()) <= yer,
                             qPrintable(ad + QStringLiteral(": \"%1\" in %2 px").arg(alan->text()).arg(yer)));
                }
            }
        }
    }

    // Closing the dialog with its close box cancels the order.
    void bilgiDialoguKapatildi()
    {
        QSqlDatabase c = girisliIstemci(*m_tdb, QStringLiteral("gonder"), plasiyer(QStringLiteral("P01")));
        QTimer::singleShot(0, [] {
            if (QWidget *w = QApplication::activeModalWidget())
                w->close();
        });
        QVERIFY(!TfrmSiparisBilgi::sor(c, QStringLiteral("A001"), true, false).has_value());
    }

    // The shipping places: branches with several, the settings' one otherwise; the first
    // is chosen; a multi-digit branch code stays whole.
    void sevkiyatYerleri()
    {
        QSqlDatabase c = girisliIstemci(*m_tdb, QStringLiteral("gonder"), plasiyer(QStringLiteral("P01")));
        auto metin = [](const QList<SevkiyatYeri> &yerler) {
            QStringList out;
            for (const SevkiyatYeri &y : yerler)
                out << QStringLiteral("%1/%2/%3").arg(y.subeKodu).arg(y.depoKodu).arg(y.baslik);
            return out.join(QLatin1Char(','));
        };
        QCOMPARE(metin(SiparisDeposu::sevkiyatYerleri(c, true)), QStringLiteral("1/1/Merkez,12/3/İzmir,12/4/İzmir 2"));
        QCOMPARE(metin(SiparisDeposu::sevkiyatYerleri(c, false)), QStringLiteral("1/1/Merkez"));
        SevkiyatYeriSecici s;
        QVERIFY(!s.secili());
        s.doldur(SiparisDeposu::sevkiyatYerleri(c, true));
        QCOMPARE(s.secili()->baslik, QStringLiteral("Merkez"));
        s.sec(1);
        QCOMPARE(s.secili()->subeKodu, QStringLiteral("12"));
        QCOMPARE(s.secili()->depoKodu, 3);
    }
};

QTEST_MAIN(TstSiparisGonder)
#include "tst_siparis_gonder.moc"
