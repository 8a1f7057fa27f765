// The per-user column layout: which controls each switch shows, the StokDurum rule, the
// discount panels and points, and the configuration row as the client role may reach it.
#include "common/TestVeritabani.h"
#include "common/db/DbError.h"
#include "common/db/SqlSorgu.h"
#include "common/grid/VeriGrid.h"
#include "shell/KolonDuzeni.h"
#include "shell/PencereHedefi.h"

#include <QLabel>
#include <QTabWidget>
#include <QtTest>

using namespace grid;

namespace {

// Object names of the search grid's columns. gridKur makes each name also the column's caption.
const QStringList aramaKolonlari = {
    "grdAramaViewResim", "grdAramaViewStokKodu", "grdAramaViewStokAdi", "grdAramaViewMarka", "grdAramaViewArac",
    "grdAramaViewBirim", "grdAramaViewMinSiparisAdet", "grdAramaViewKoliAdet", "grdAramaViewStokDurum",
    "grdAramaViewStokDurum1", "grdAramaViewStokDurum2", "grdAramaViewTedarikciDurum", "grdAramaViewBakiye",
    "grdAramaViewBakiye1", "grdAramaViewBakiye2", "grdAramaViewListeFiat", "grdAramaViewKampanyaFiat",
    "grdAramaViewKampanya", "grdAramaViewOran1", "grdAramaViewOran2", "grdAramaViewOran3", "grdAramaViewOran4",
    "grdAramaViewOran5", "grdAramaViewOran6", "grdAramaViewOran7", "grdAramaViewNetMaliyet",
    "grdAramaViewKdvNetMaliyet", "grdAramaViewSizinFiat", "grdAramaViewIskFiat", "grdAramaViewMuadil",
    "grdAramaViewTamamlayici", "grdAramaViewUreticiKodu", "grdAramaViewRafKodu", "grdAramaViewStokNot",
    "grdAramaViewDovFiat", "grdAramaViewDovizTipi", "grdAramaViewPuan", "grdAramaViewPuanDeger"};
// Object names of the basket grid's columns.
const QStringList sepetKolonlari = {
    "Grdv_Spt_Birim", "Grdv_Spt_StokDurum", "Grdv_Spt_StokDurum1", "Grdv_Spt_StokDurum2",
    "Grdv_Spt_TedarikciDurum", "Grdv_Spt_Bakiye", "Grdv_Spt_Bakiye1", "Grdv_Spt_Bakiye2", "Grdv_Spt_ListeFiat",
    "Grdv_Spt_Oran1", "Grdv_Spt_Oran2", "Grdv_Spt_Oran3", "Grdv_Spt_Oran4", "Grdv_Spt_Oran5", "Grdv_Spt_Oran6",
    "Grdv_Spt_Oran7", "Grdv_Spt_NetFiyat", "Grdv_Spt_KdvNetFiyat", "Grdv_Spt_KdvNetToplam",
    "Grdv_Spt_UreticiKodu", "Grdv_Spt_RafKodu"};

// Each column gets its name as its caption, no field and width 50. The grid is returned by
// unique_ptr so that IkiGrid and the tests own it.
std::unique_ptr<VeriGrid> gridKur(const QString &ad, const QStringList &kolonlar)
{
    auto g = std::make_unique<VeriGrid>(ad);
    for (const QString &k : kolonlar)
        g->kolonEkle({k, k, QString(), 50});
    return g;
}

// The two grids, every column shown to begin with.
struct IkiGrid {
    std::unique_ptr<VeriGrid> arama = gridKur(QStringLiteral("grdAramaView"), aramaKolonlari);
    std::unique_ptr<VeriGrid> sepet = gridKur(QStringLiteral("GridSepet"), sepetKolonlari);
    // No window widget is given, so only the two grids' columns can be reached by name.
    PencereHedefi hedef{{arama.get(), sepet.get()}, nullptr};

    // Visible columns of the search grid, then of the basket grid, whose names begin with onEk.
    // The prefix also matches suffixed names: "grdAramaViewStokDurum" matches StokDurum,
    // StokDurum1 and StokDurum2.
    QStringList gorenler(const QString &onEk) const
    {
        QStringList out;
        for (const QString &k : arama->gorunurKolonlar() + sepet->gorunurKolonlar())
            if (k.startsWith(onEk))
                out << k;
        return out;
    }
};

// A record with a single switch set. The data rows rely on every other switch showing none of its
// controls.
KolonAyarKaydi tekAnahtar(const QString &anahtar, int deger)
{
    KolonAyarKaydi k;
    k.ayarla(anahtar, deger);
    return k;
}

// Names marked visible in gorunurluk, each taken once and sorted, so a comparison does not depend
// on the order of decisions. A name decided by more than one switch appears once.
QStringList gorunurKontroller(const KolonKararlari &k)
{
    QStringList out;
    for (const auto &g : k.gorunurluk)
        if (g.second && !out.contains(g.first))
            out << g.first;
    out.sort();
    return out;
}

} // namespace

class TstKolonDuzeni : public QObject {
    Q_OBJECT
    TestVeritabani *m_tdb = nullptr;

private slots:
    void initTestCase()
    {
        m_tdb = new TestVeritabani(QStringLiteral("kolon_duzeni"));
        m_tdb->fixtureYukle(QStringLiteral("kimlik.sql"));
        // Adds customer O'01, whose code contains a quote. It gives A001 and O'01 the same
        // switches: stock status 1, balance 2 (kept hidden), isk4 0, factory stock 2 and
        // multiplier 1.2345. Representative P01 gets kl_resim 0 and its own caption, and M01 gets
        // kl_resim 2.
        m_tdb->sqlCalistir(QStringLiteral(
            "set search_path = sirket;"
            "insert into tb_carisabit (cari_kod, cari_isim, plasiyer_kodu, kosul_kodu, sifre1) "
            "  values ('O''01', 'Tırnaklı Müşteri', 'P01', 'K1', 'gizli');"
            "update tb_carisabit set kl_stok_durumu = 1, kl_bakiye = 2, kl_baslik = 'Bayi Fiyatı', kl_isk4 = 0,"
            "  kl_tedarikcidurum = 2, kl_carpan = 1.2345 where cari_kod in ('A001', 'O''01');"
            "update tb_plasiyer set kl_resim = 0, kl_baslik = 'Plasiyer Fiyatı' where plasiyer_kodu = 'P01';"
            "update tb_plasiyer set kl_resim = 2 where plasiyer_kodu = 'M01';"));
    }
    void cleanupTestCase() { delete m_tdb; }

    // kl_stok_durumu and kl_bakiye: value × StokDurum → visible columns, in both grids.
    void stokDurumKurali_data()
    {
        QTest::addColumn<QString>("anahtar");
        QTest::addColumn<QString>("kolon");
        QTest::addColumn<int>("deger");
        QTest::addColumn<int>("stokDurum");
        QTest::addColumn<int>("gorunen");
        // 2 switches × 3 values × 3 StokDurum settings make 18 rows. Only value 1 shows columns,
        // and then as many as StokDurum. For example, kl_bakiye=1 with StokDurum=2 shows Bakiye
        // and Bakiye1 in each grid; values 0 and 2 show none.
        for (const auto &[anahtar, kolon] : {std::pair{"kl_stok_durumu", "StokDurum"}, std::pair{"kl_bakiye", "Bakiye"}})
            for (int deger : {0, 1, 2})
                for (int stokDurum : {1, 2, 3})
                    QTest::addRow("%s=%d StokDurum=%d", anahtar, deger, stokDurum)
                        << QString::fromLatin1(anahtar) << QString::fromLatin1(kolon) << deger << stokDurum
                        << (deger == 1 ? stokDurum : 0);
    }
    void stokDurumKurali()
    {
        QFETCH(QString, anahtar);
        QFETCH(QString, kolon);
        QFETCH(int, deger);
        QFETCH(int, stokDurum);
        QFETCH(int, gorunen);
        IkiGrid g;
        // The switch is decided with the given StokDurum and both flags off, then applied to both
        // grids, whose columns all start visible.
        kararlariUygula(kolonKararlari(tekAnahtar(anahtar, deger), {stokDurum, false, false}), g.hedef);
        // Suffixes in display order: the first column has none, then 1 and 2, so gorunen 3 takes
        // all three.
        const QStringList sira = {QString(), QStringLiteral("1"), QStringLiteral("2")};
        QStringList beklenen;
        for (const QString &onEk : {QStringLiteral("grdAramaView"), QStringLiteral("Grdv_Spt_")})
            for (int i = 0; i < gorunen; ++i)
                beklenen << onEk + kolon + sira.at(i);
        // Search grid first, then basket, matching the order in which beklenen is built.
        QStringList gorunenler = g.gorenler(QStringLiteral("grdAramaView") + kolon)
                                 + g.gorenler(QStringLiteral("Grdv_Spt_") + kolon);
        QCOMPARE(gorunenler, beklenen);
    }

    // One switch on, everything else off: exactly the controls of that switch.
    void anahtarKontrolleri_data()
    {
        QTest::addColumn<QString>("anahtar");
        QTest::addColumn<QStringList>("kontroller");
        QTest::newRow("resim") << "kl_resim" << QStringList{"grdAramaViewResim"};
        // Mixed-case keys such as KL_ARAC and kl_TedarikciDurum are expected to match their
        // switches, which means key lookup ignores case.
        QTest::newRow("araç") << "KL_ARAC" << QStringList{"grdAramaViewArac"};
        QTest::newRow("birim") << "kl_birim" << QStringList{"grdAramaViewBirim", "Grdv_Spt_Birim"};
        QTest::newRow("koli") << "KL_KOLIADEDI" << QStringList{"grdAramaViewKoliAdet"};
        QTest::newRow("fabrika stok") << "kl_TedarikciDurum"
                                      << QStringList{"grdAramaViewTedarikciDurum", "Grdv_Spt_TedarikciDurum"};
        QTest::newRow("bakiye") << "kl_bakiye"
                                << QStringList{"grdAramaViewBakiye", "Grdv_Spt_Bakiye", "grdStokBakiyeViewBakiye"};
        QTest::newRow("iskonto 2") << "kl_isk2"
                                   << QStringList{"grdAramaViewOran2", "Grdv_Spt_Oran2", "lblGenelIsk2", "edtGenelIsk2",
                                                  "pnlGenelIskonto1", "pnlGenelIskonto2"};
        QTest::newRow("iskonto 4") << "kl_isk4"
                                   << QStringList{"grdAramaViewOran4", "Grdv_Spt_Oran4", "lblSatirIsk1", "edtSatirIsk1",
                                                  "pnlSatirIskonto1", "pnlSatirIskonto2"};
        QTest::newRow("iskonto 7") << "kl_isk7"
                                   << QStringList{"grdAramaViewOran7", "Grdv_Spt_Oran7", "lblSatirIsk4", "edtSatirIsk4",
                                                  "pnlSatirIskonto1", "pnlSatirIskonto2"};
        QTest::newRow("net maliyet") << "kl_net_maliyet" << QStringList{"grdAramaViewNetMaliyet", "Grdv_Spt_NetFiyat"};
        QTest::newRow("kdv dahil") << "kl_kdv_dahil_net_maliyet"
                                   << QStringList{"grdAramaViewKdvNetMaliyet", "Grdv_Spt_KdvNetFiyat", "Grdv_Spt_KdvNetToplam"};
        QTest::newRow("üretici") << "kl_ureticikodu" << QStringList{"grdAramaViewUreticiKodu", "Grdv_Spt_UreticiKodu"};
        QTest::newRow("raf") << "kl_rafkodu" << QStringList{"grdAramaViewRafKodu", "Grdv_Spt_RafKodu"};
        QTest::newRow("döviz fiyatı") << "kl_dovizfiat" << QStringList{"grdAramaViewDovFiat"};
        QTest::newRow("değer 5 de açık") << "kl_muadil" << QStringList{"grdAramaViewMuadil"};
    }
    void anahtarKontrolleri()
    {
        QFETCH(QString, anahtar);
        QFETCH(QStringList, kontroller);
        // The row tagged "değer 5 de açık" uses 5 instead of 1, checking that 5 turns the switch
        // on as 1 does.
        const int deger = QByteArray(QTest::currentDataTag()) == "değer 5 de açık" ? 5 : 1;
        // gorunurKontroller returns a sorted list, so the expected list is sorted as well.
        kontroller.sort();
        QCOMPARE(gorunurKontroller(kolonKararlari(tekAnahtar(anahtar, deger), {1, false, false})), kontroller);
        // Off and "not offered" show none of them.
        QVERIFY(gorunurKontroller(kolonKararlari(tekAnahtar(anahtar, 0), {1, false, false})).isEmpty());
        QVERIFY(gorunurKontroller(kolonKararlari(tekAnahtar(anahtar, 2), {1, false, false})).isEmpty());
    }

    // Switches isk1 to isk3 drive the general discount fields 1 to 3, and isk4 to isk7 drive the
    // line fields 1 to 4 (isk7 → lblSatirIsk4). A panel pair shows if any switch of its group is
    // on.
    void iskontoPanelleri()
    {
        KolonAyarKaydi k;
        for (int i = 1; i <= 7; ++i)
            k.ayarla(QStringLiteral("kl_isk%1").arg(i), i == 7 ? 1 : 0);
        KolonKararlari kr = kolonKararlari(k, {});
        QVERIFY(!kr.gorunur(QStringLiteral("pnlGenelIskonto1")));
        QVERIFY(!kr.gorunur(QStringLiteral("pnlGenelIskonto2")));
        // Line field 4 is on: its panels stay although line fields 1-3 are off.
        QVERIFY(kr.gorunur(QStringLiteral("pnlSatirIskonto1")));
        QVERIFY(kr.gorunur(QStringLiteral("lblSatirIsk4")));
        // Value 2 counts as off for the panels too: with isk7 at 2, no line switch is on and the
        // line panels hide.
        k.ayarla(QStringLiteral("kl_isk7"), 2);
        kr = kolonKararlari(k, {});
        QVERIFY(!kr.gorunur(QStringLiteral("pnlSatirIskonto2")));
        k.ayarla(QStringLiteral("kl_isk3"), 1);
        // Turning isk3 on is enough to bring back the general panels.
        QVERIFY(kolonKararlari(k, {}).gorunur(QStringLiteral("pnlGenelIskonto2")));
    }

    // No row: every switched control hidden, the caption left alone; points by the settings.
    void kayitYoksa()
    {
        // No row at all, with StokDurum 3 and the first flag set: only the points column and the
        // points tab show.
        const KolonKararlari k = kolonKararlari(std::nullopt, {3, true, false});
        QVERIFY(k.basliklar.isEmpty());
        QCOMPARE(gorunurKontroller(k),
                 (QStringList{"grdAramaViewPuan", "tabKazanilanPuanlar"}));
        // var only reports that a decision exists for the name. PuanDeger and StokDurum2 have one,
        // yet they are absent from the visible list, so both are decided hidden.
        QVERIFY(k.var(QStringLiteral("grdAramaViewPuanDeger")));
        QVERIFY(k.var(QStringLiteral("grdAramaViewStokDurum2")));
    }

    // Controls outside the grids: a tab disappears from its tab widget, labels and panels hide;
    // names nobody answers to are reported.
    void pencereHedefi()
    {
        QWidget pencere;
        auto *sekmeler = new QTabWidget(&pencere);
        auto *cari = new QWidget;
        auto *puan = new QWidget;
        puan->setObjectName(QStringLiteral("tabKazanilanPuanlar"));
        sekmeler->addTab(cari, QStringLiteral("Cari Hareket"));
        sekmeler->addTab(puan, QStringLiteral("Kazanılan Puanlar"));
        auto *etiket = new QLabel(QStringLiteral("İsk1"), &pencere);
        etiket->setObjectName(QStringLiteral("lblGenelIsk1"));
        auto arama = gridKur(QStringLiteral("grdAramaView"), aramaKolonlari);
        // Only the search grid plus the window are given, so the basket columns cannot be found by
        // name.
        PencereHedefi hedef({arama.get()}, &pencere);
        KolonAyarKaydi k;
        k.baslik = QStringLiteral("Bayi Fiyatı");
        // A record with only the caption set, StokDurum 1, the first flag off and the second on.
        // Every switch counts as off, the caption still renames SizinFiat, and PuanDeger shows.
        kararlariUygula(kolonKararlari(k, {1, false, true}), hedef);
        QVERIFY(!sekmeler->isTabVisible(1));
        QVERIFY(sekmeler->isTabVisible(0));
        QVERIFY(etiket->isHidden());
        QCOMPARE(arama->kolonBasligi(QStringLiteral("grdAramaViewSizinFiat")), QStringLiteral("Bayi Fiyatı"));
        QVERIFY(arama->kolonGorunurMu(QStringLiteral("grdAramaViewPuanDeger")));
        QVERIFY(hedef.bulunamayanlar().contains(QStringLiteral("Grdv_Spt_Birim")));
        QVERIFY(!hedef.bulunamayanlar().contains(QStringLiteral("lblGenelIsk1")));
    }

    // The statements bind the code; a code with a quote works.
    void okumaBaglanir()
    {
        // The code carries quotes, and the statement must not contain it. The value is bound as
        // :kod instead. Kind 0 reads tb_carisabit by cari_kod (second field), and kind 1 reads
        // tb_plasiyer by plasiyer_giris_kodu (third field).
        const QString sql = KolonAyarDeposu::okumaSql({0, QStringLiteral("X' OR '1'='1"), {}});
        QVERIFY(!sql.contains(QLatin1String("X'")));
        QVERIFY(sql.endsWith(QLatin1String("from tb_carisabit where cari_kod=:kod")));
        QVERIFY(KolonAyarDeposu::okumaSql({1, {}, QStringLiteral("P01")})
                    .endsWith(QLatin1String("from tb_plasiyer where plasiyer_giris_kodu=:kod")));
        const QString guncelle = KolonAyarDeposu::yazmaSql({2, {}, QStringLiteral("MERKEZ")});
        QCOMPARE(guncelle.count(QStringLiteral("=:")), 35);   // 34 columns and the key
        // The update leaves the factory-stock switch out, so writing a record can never change it
        // (see yazmaSadeceSunulanlari).
        QVERIFY(!guncelle.contains(QLatin1String("TedarikciDurum"), Qt::CaseInsensitive));
    }

    // Against the database as the client role: the customer's own row, found by a code with
    // a quote in it, switches both grids.
    void getGridValuesMusteri()
    {
        QSqlDatabase c = m_tdb->istemci(QStringLiteral("musteri_tirnak"));
        // A connection with its own session as O'01, so the quote goes through both the session
        // and the row lookup.
        m_tdb->oturumAc(c, 0, QStringLiteral("O'01"), QStringLiteral("O'01"), QString());
        IkiGrid g;
        // Reads the row and applies it to both grids with StokDurum 3. kl_stok_durumu 1 shows all
        // three stock-status columns in each grid, while kl_bakiye and the factory switch, both 2,
        // show none.
        GetGridValues(c, {0, QStringLiteral("O'01"), QStringLiteral("O'01")}, {3, false, false}, g.hedef);
        QCOMPARE(g.gorenler(QStringLiteral("grdAramaViewStokDurum")),
                 (QStringList{"grdAramaViewStokDurum", "grdAramaViewStokDurum1", "grdAramaViewStokDurum2"}));
        QCOMPARE(g.gorenler(QStringLiteral("Grdv_Spt_StokDurum")).size(), 3);
        QVERIFY(g.gorenler(QStringLiteral("grdAramaViewBakiye")).isEmpty());    // 2: kept hidden
        QVERIFY(g.gorenler(QStringLiteral("grdAramaViewTedarikciDurum")).isEmpty());
        QVERIFY(!g.arama->kolonGorunurMu(QStringLiteral("grdAramaViewOran4")));
        QVERIFY(g.arama->kolonGorunurMu(QStringLiteral("grdAramaViewStokKodu")));   // default 1
        QCOMPARE(g.arama->kolonBasligi(QStringLiteral("grdAramaViewSizinFiat")), QStringLiteral("Bayi Fiyatı"));
        const auto kayit = KolonAyarDeposu::oku(c, {0, QStringLiteral("O'01"), {}});
        QVERIFY(kayit.has_value());
        // The multiplier is kept as text in its stored form, so "1.2345" comes back unrounded.
        QCOMPARE(kayit->carpan, QStringLiteral("1.2345"));
    }

    // Who reads and who changes which row: user (kind, login, customer, representative)
    // asking for a row. Changing is for the own row only. Reading: 1 yes, 0 no, -1 not
    // decided here (the customer lookups may open other customers' rows for reading).
    void satirErisimi_data()
    {
        QTest::addColumn<int>("tip");
        QTest::addColumn<QString>("giris");
        QTest::addColumn<QString>("cari");
        QTest::addColumn<QString>("pls");
        QTest::addColumn<int>("sahipTipi");
        QTest::addColumn<QString>("kod");
        QTest::addColumn<int>("okunur");
        QTest::addColumn<bool>("yazilir");
        QTest::newRow("müşteri kendi") << 0 << "A001" << "A001" << "" << 0 << "A001" << 1 << true;
        QTest::newRow("müşteri başkası") << 0 << "A001" << "A001" << "" << 0 << "B001" << 0 << false;
        QTest::newRow("müşteri grup ortağı") << 0 << "A001" << "A001" << "" << 0 << "A002" << -1 << false;
        QTest::newRow("müşteri plasiyer satırı") << 0 << "A001" << "A001" << "" << 1 << "P01" << 0 << false;
        QTest::newRow("plasiyer kendi") << 1 << "P01" << "" << "P01" << 1 << "P01" << 1 << true;
        QTest::newRow("plasiyer başkası") << 1 << "P01" << "" << "P01" << 1 << "P02" << 0 << false;
        QTest::newRow("plasiyer müşterisi") << 1 << "P01" << "A001" << "P01" << 0 << "A001" << -1 << false;
        QTest::newRow("personel kendi") << 2 << "MERKEZ" << "" << "M01" << 2 << "MERKEZ" << 1 << true;
        QTest::newRow("giriş yok") << -1 << "" << "" << "" << 0 << "A001" << 0 << false;
    }
    void satirErisimi()
    {
        QFETCH(int, tip);
        QFETCH(QString, giris);
        QFETCH(QString, cari);
        QFETCH(QString, pls);
        QFETCH(int, sahipTipi);
        QFETCH(QString, kod);
        QFETCH(int, okunur);
        QFETCH(bool, yazilir);
        // One named connection per data row, closed at the end, so each row starts from its own
        // session. The "giriş yok" row opens no session.
        QSqlDatabase c = m_tdb->istemci(QStringLiteral("erisim"));
        if (tip >= 0)
            m_tdb->oturumAc(c, tip, giris, cari, pls);
        const KolonAyarSahibi sahip{sahipTipi, kod, kod};
        // -1 skips the read check; writing is still checked.
        if (okunur >= 0)
            QCOMPARE(KolonAyarDeposu::oku(c, sahip).has_value(), okunur == 1);
        KolonAyarKaydi k;
        k.baslik = QStringLiteral("Deneme");
        // yaz returns the number of rows changed: 1 for the user's own row, 0 for any other row.
        QCOMPARE(KolonAyarDeposu::yaz(c, sahip, k), yazilir ? 1 : 0);
        // Successful writes set the caption to "Deneme". The owner connection restores the fixture
        // captions so that later rows and tests see them.
        m_tdb->sqlCalistir(QStringLiteral("update sirket.tb_carisabit set kl_baslik = 'Bayi Fiyatı' where cari_kod = 'A001';"
                                          "update sirket.tb_plasiyer set kl_baslik = 'Plasiyer Fiyatı';"));
        db::baglantiKapat(QStringLiteral("erisim"));
    }

    // The client role reaches the configuration columns and nothing else of these rows.
    void digerKolonlaraErisilmez_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::newRow("şifre okuma") << "select sifre1 from tb_carisabit where cari_kod = 'A001'";
        QTest::newRow("tümü") << "select * from tb_carisabit";
        QTest::newRow("isim yazma") << "update tb_carisabit set cari_isim = 'x' where cari_kod = 'A001'";
        QTest::newRow("anahtar yazma") << "update tb_carisabit set cari_kod = 'Z' where cari_kod = 'A001'";
        // Even a configuration-looking column is refused when it is the factory-stock switch,
        // which matches the write statement leaving it out.
        QTest::newRow("fabrika anahtarı") << "update tb_carisabit set kl_tedarikcidurum = 1 where cari_kod = 'A001'";
        QTest::newRow("plasiyer şifresi") << "select sifre from tb_plasiyer";
        QTest::newRow("ekleme") << "insert into tb_carisabit (cari_kod, cari_isim) values ('N1', 'n')";
        QTest::newRow("silme") << "delete from tb_carisabit where cari_kod = 'A001'";
    }
    void digerKolonlaraErisilmez()
    {
        QFETCH(QString, sql);
        QSqlDatabase c = m_tdb->istemci(QStringLiteral("yasak"));
        m_tdb->oturumAc(c, 0, QStringLiteral("A001"), QStringLiteral("A001"), QString());
        QString durum;
        try {
            db::SqlSorgu q(c, sql);
            // Every statement must raise a DbError with SQLSTATE 42501, PostgreSQL's
            // insufficient-privilege code. If no error is raised, durum stays empty and the
            // comparison fails.
            q.calistir();
        } catch (const db::DbError &e) {
            durum = e.sqlState();
        }
        QCOMPARE(durum, QStringLiteral("42501"));
        db::baglantiKapat(QStringLiteral("yasak"));
    }

    // Writing changes exactly the offered columns: the factory-stock switch stays.
    void yazmaSadeceSunulanlari()
    {
        QSqlDatabase c = m_tdb->istemci(QStringLiteral("yazma"));
        // Session as representative P01: kind 1, no customer code, representative P01.
        m_tdb->oturumAc(c, 1, QStringLiteral("P01"), QString(), QStringLiteral("P01"));
        const KolonAyarSahibi sahip{1, {}, QStringLiteral("P01")};
        // The dereference assumes P01's row is readable by its own session, as the "plasiyer
        // kendi" row of satirErisimi expects.
        KolonAyarKaydi k = *KolonAyarDeposu::oku(c, sahip);
        k.ayarla(QStringLiteral("kl_tedarikcidurum"), 0);
        k.ayarla(QStringLiteral("kl_isk6"), 1);
        k.carpan = QStringLiteral("2.5");
        QCOMPARE(KolonAyarDeposu::yaz(c, sahip, k), 1);
        const KolonAyarKaydi geri = *KolonAyarDeposu::oku(c, sahip);
        QCOMPARE(geri.deger(QStringLiteral("kl_isk6")), 1);
        // The record asked for 0, but the stored factory-stock switch still reads 1, because the
        // write statement does not include it.
        QCOMPARE(geri.deger(QStringLiteral("kl_TedarikciDurum")), 1);
        QCOMPARE(geri.carpan, QStringLiteral("2.5000"));
        // The caption was taken from the row as read, so it comes back as P01's fixture caption.
        QCOMPARE(geri.baslik, QStringLiteral("Plasiyer Fiyatı"));
    }
};

QTEST_MAIN(TstKolonDuzeni)
#include "tst_kolon_duzeni.moc"
