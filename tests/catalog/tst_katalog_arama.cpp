// The product search of the company database (ap_Liste, ap_ListeNew and the filter lists):
// every filter alone and combined, free text with Turkish letters, codes written in other
// ways and hostile characters, the states and marks of the rows, the company's parameter
// variants, and who may search.
#include "AramaCagrisi.h"

#include "common/TestVeritabani.h"
#include "common/db/DbError.h"
#include "common/db/SqlSorgu.h"

#include <QtTest>

using db::SqlSorgu;

namespace {

// Codes of the fixture's active products.
const QStringList kTumAktif = {
    QStringLiteral("AY-500"), QStringLiteral("FB-100"), QStringLiteral("FB-101"), QStringLiteral("FB-102"),
    QStringLiteral("FD-200"), QStringLiteral("FD-201"), QStringLiteral("FL-300"), QStringLiteral("KT-900"),
    QStringLiteral("SK-400"), QStringLiteral("X'1"), QStringLiteral("Y-1")};

// Returns a sorted copy; the list is taken by value, so the caller's list is left as it was.
// Results are compared as sets through it.
QStringList sirali(QStringList l)
{
    l.sort();
    return l;
}

// Runs the action and returns the SQLSTATE of a db::DbError, or an empty string when no error is
// thrown. This lets one QCOMPARE check either a refusal or a success.
QString hataKodu(const std::function<void()> &is)
{
    try {
        is();
    } catch (const db::DbError &e) {
        return e.sqlState();
    }
    return QString();
}

// Returns the first row whose stok_kodu equals kod, or an empty map when there is none, which
// satirKolonlari checks with isEmpty.
QVariantMap satirBul(const QVector<QVariantMap> &satirlar, const QString &kod)
{
    for (const QVariantMap &s : satirlar)
        if (s.value(QStringLiteral("stok_kodu")).toString() == kod)
            return s;
    return {};
}

// Runs a procedure call, binds each named value and returns the first column of every row. When
// the result has more than one column, "|" and the second column are added, and any further
// columns are ignored. Rows keep the order the procedure returns.
QStringList ilkKolon(const QSqlDatabase &conn, const QString &exec, const QVariantMap &degerler = {})
{
    SqlSorgu q = SqlSorgu::prosedur(conn, exec);
    for (auto it = degerler.begin(); it != degerler.end(); ++it)
        q.bagla(it.key(), it.value());
    q.ac();
    QStringList out;
    if (q.bos())
        return out;
    while (q.sonraki())
        out << q.deger(0).toString() + (q.kayit().count() > 1 ? QLatin1Char('|') + q.deger(1).toString() : QString());
    return out;
}

} // namespace

class TstKatalogArama : public QObject {
    Q_OBJECT
    TestVeritabani *m_tdb = nullptr;
    // A client connection logged in as staff MERKEZ with representative code M01. Most tests
    // search through it.
    QSqlDatabase m_personel;

    // Runs setup SQL through the test database object; it is used for the settings rows that tests
    // change and restore.
    void ayarla(const QString &sql) { m_tdb->sqlCalistir(sql); }

private slots:
    void initTestCase()
    {
        m_tdb = new TestVeritabani(QStringLiteral("katalog_arama"));
        m_tdb->fixtureYukle(QStringLiteral("katalog.sql"));
        m_personel = m_tdb->istemci(QStringLiteral("personel"));
        m_tdb->oturumAc(m_personel, 2, QStringLiteral("MERKEZ"), QString(), QStringLiteral("M01"));
    }
    void cleanupTestCase() { delete m_tdb; }

    // Each filter alone and combined → the products found (as a set).
    void filtreler_data()
    {
        QTest::addColumn<Arama>("arama");
        QTest::addColumn<QStringList>("beklenen");
        // The base search for customer A001. Each row copies it with Arama(a) and adds its
        // filters, so rows never share filters.
        const Arama a = Arama().cari(QStringLiteral("A001"));
        QTest::newRow("no criterion: whole catalogue") << a << kTumAktif;
        // A single blank as the stock state means no filter.
        QTest::newRow("blank stock state: no filter") << Arama(a).durum(QStringLiteral(" ")) << kTumAktif;
        QTest::newRow("supplier") << Arama(a).tedarikci(QStringLiteral("ANKA"))
            << QStringList{"AY-500", "FB-100", "FB-102", "FD-200", "X'1", "Y-1"};
        // Supplier matching ignores case and Turkish letters: "anka" finds ANKA, and both "şahin
        // oto" and "SAHIN OTO" find ŞAHİN OTO.
        QTest::newRow("supplier lower case") << Arama(a).tedarikci(QStringLiteral("anka"))
            << QStringList{"AY-500", "FB-100", "FB-102", "FD-200", "X'1", "Y-1"};
        QTest::newRow("supplier Turkish letters") << Arama(a).tedarikci(QStringLiteral("şahin oto"))
            << QStringList{"FL-300", "SK-400"};
        QTest::newRow("supplier without Turkish letters") << Arama(a).tedarikci(QStringLiteral("SAHIN OTO"))
            << QStringList{"FL-300", "SK-400"};
        QTest::newRow("supplier not in the list") << Arama(a).tedarikci(QStringLiteral("YOK BÖYLE")) << QStringList{};
        QTest::newRow("main category") << Arama(a).ana(QStringLiteral("1.%"))
            << QStringList{"FB-100", "FB-101", "FB-102", "FD-200", "FD-201", "KT-900", "X'1", "Y-1"};
        // "10.%" must not take the "1." products, and "1.%" must not take AY-500 from category 10.
        QTest::newRow("main category 10 is not 1") << Arama(a).ana(QStringLiteral("10.%")) << QStringList{"AY-500"};
        QTest::newRow("sub-category") << Arama(a).alt1(QStringLiteral("1.102.")) << QStringList{"FD-200", "FD-201"};
        QTest::newRow("sub-category 2 by name") << Arama(a).alt2(QStringLiteral("hafif ticari")) << QStringList{"FB-102"};
        QTest::newRow("main and sub-category") << Arama(a).ana(QStringLiteral("1.%")).alt1(QStringLiteral("1.102."))
            << QStringList{"FD-200", "FD-201"};
        // Main and sub-category filters combine, so a sub-category of another main gives nothing.
        QTest::newRow("sub-category of another main") << Arama(a).ana(QStringLiteral("10.%")).alt1(QStringLiteral("1.102."))
            << QStringList{};
        QTest::newRow("vehicle brand") << Arama(a).arac(QStringLiteral("RENAULT"))
            << QStringList{"FB-100", "FB-101", "FD-200", "FD-201"};
        QTest::newRow("vehicle model") << Arama(a).arac(QString(), QStringLiteral("Clio")) << QStringList{"FB-100", "FB-101"};
        QTest::newRow("vehicle brand and model") << Arama(a).arac(QStringLiteral("renault"), QStringLiteral("MEGANE"))
            << QStringList{"FD-200", "FD-201"};
        QTest::newRow("model of another brand") << Arama(a).arac(QStringLiteral("FIAT"), QStringLiteral("Clio")) << QStringList{};
        QTest::newRow("equivalence group") << Arama(a).esdeger(QStringLiteral("7")) << QStringList{"FB-100", "FB-101", "FB-102"};
        // A group value that is not a number returns nothing instead of widening the search; group
        // 0 also returns nothing.
        QTest::newRow("equivalence group not a number") << Arama(a).esdeger(QStringLiteral("7 or 1=1")) << QStringList{};
        QTest::newRow("equivalence group 0") << Arama(a).esdeger(QStringLiteral("0")) << QStringList{};
        QTest::newRow("complementary list") << Arama(a).tamamlayan(QStringLiteral(" ('FB-100','FD-200')"))
            << QStringList{"FB-100", "FD-200"};
        // The doubled quote inside the list stands for the quote in X'1.
        QTest::newRow("complementary list with quote") << Arama(a).tamamlayan(QStringLiteral(" ('X''1','Y-1')"))
            << QStringList{"X'1", "Y-1"};
        QTest::newRow("campaign") << Arama(a).kampanyali() << QStringList{"FB-100", "FD-200", "FD-201"};
        QTest::newRow("new") << Arama(a).yeniUrun() << QStringList{"FD-200"};
        // Each state code S1 to S8 selects the products in one state; the unknown S9 selects none.
        QTest::newRow("S1 var") << Arama(a).durum(QStringLiteral("S1")) << QStringList{"FB-100", "X'1", "Y-1"};
        QTest::newRow("S2 kritik") << Arama(a).durum(QStringLiteral("S2")) << QStringList{"FB-102"};
        QTest::newRow("S3 tedarik") << Arama(a).durum(QStringLiteral("S3")) << QStringList{"FB-101"};
        QTest::newRow("S4 sipariş ile") << Arama(a).durum(QStringLiteral("S4")) << QStringList{"KT-900"};
        QTest::newRow("S5 yok") << Arama(a).durum(QStringLiteral("S5")) << QStringList{"AY-500", "FD-201"};
        QTest::newRow("S6 arayınız") << Arama(a).durum(QStringLiteral("S6")) << QStringList{"SK-400"};
        QTest::newRow("S7 mal kabul") << Arama(a).durum(QStringLiteral("S7")) << QStringList{"FD-200"};
        QTest::newRow("S8 fabrikada") << Arama(a).durum(QStringLiteral("S8")) << QStringList{"FL-300"};
        QTest::newRow("unknown state code") << Arama(a).durum(QStringLiteral("S9")) << QStringList{};
        QTest::newRow("text and supplier") << Arama(a).m(QStringLiteral("FREN")).tedarikci(QStringLiteral("ANKA"))
            << QStringList{"FB-100", "FB-102", "FD-200"};
        QTest::newRow("text, vehicle and state") << Arama(a).m(QStringLiteral("balata")).arac(QStringLiteral("RENAULT"))
                .durum(QStringLiteral("S1")) << QStringList{"FB-100"};
        QTest::newRow("campaign and supplier") << Arama(a).kampanyali().tedarikci(QStringLiteral("EGE FREN"))
            << QStringList{"FD-201"};
        QTest::newRow("group, campaign, new") << Arama(a).esdeger(QStringLiteral("8")).kampanyali().yeniUrun()
            << QStringList{"FD-200"};
        // With the representative view, staff also get FB-199, the one product outside kTumAktif.
        // erisim checks that a customer never gets it.
        QTest::newRow("staff with representative view sees passive products")
            << Arama(a).tedarikci(QStringLiteral("ANKA")).plasiyerGorunumu()
            << QStringList{"AY-500", "FB-100", "FB-102", "FB-199", "FD-200", "X'1", "Y-1"};
    }
    void filtreler()
    {
        QFETCH(Arama, arama);
        QFETCH(QStringList, beklenen);
        // Both sides are sorted, so only the set of codes counts here.
        QCOMPARE(sirali(aramaKodlari(m_personel, arama)), sirali(beklenen));
    }

    // Free text: Turkish letters, codes written in other ways, hostile characters, short text.
    void metin_data()
    {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QStringList>("beklenen");
        const QStringList balata{"FB-100", "FB-101", "FB-102"};
        // Case and Turkish letters are folded, so the lower, upper, unaccented and dotted-İ forms
        // all find the three brake pads.
        QTest::newRow("Turkish lower case") << "balatası" << balata;
        QTest::newRow("upper case") << "BALATASI" << balata;
        QTest::newRow("without Turkish letters") << "balatasi" << balata;
        QTest::newRow("dotted capital İ") << "BALATASİ" << balata;
        QTest::newRow("Ş") << "şaft" << QStringList{"SK-400"};
        QTest::newRow("S for Ş") << "SAFT" << QStringList{"SK-400"};
        // A legacy look-alike letter in the text still matches Ş.
        QTest::newRow("legacy look-alike letter") << QStringLiteral("Þaft keçesi") << QStringList{"SK-400"};
        // Words match in any order, and every word must match, as the next row shows.
        QTest::newRow("two words in any order") << "clio ön" << QStringList{"FB-100"};
        QTest::newRow("words must all match") << "balata megane" << QStringList{};
        // OEM codes are compared without separators. The same code matches with none, with other
        // separators or with blanks.
        QTest::newRow("OEM without separators") << "1K0615301" << QStringList{"FB-100"};
        QTest::newRow("OEM other separators") << "1k0-615.301" << QStringList{"FB-100"};
        QTest::newRow("OEM with blanks") << "1K0 615 301" << QStringList{"FB-100"};
        // A fragment in the middle of OEM codes finds both products containing it.
        QTest::newRow("OEM fragment of two products") << "7701208" << QStringList{"FB-100", "FB-102"};
        // Turkish letters in an OEM code are folded, so "CS1234" finds the same product.
        QTest::newRow("OEM with Turkish letters") << "çş 1234" << QStringList{"FD-200"};
        QTest::newRow("OEM folded") << "CS1234" << QStringList{"FD-200"};
        QTest::newRow("producer code normalised") << "BP12345" << QStringList{"FB-100"};
        QTest::newRow("producer code words") << "bp 1234" << QStringList{"FB-100"};
        QTest::newRow("stock code fragment") << "FB-10" << balata;
        QTest::newRow("quote") << "o'neil" << QStringList{"KT-900"};
        QTest::newRow("percent sign is a letter") << "o'neil %50" << QStringList{"KT-900"};
        // "%50" finds nothing because it is handled as a short text, while in "o'neil %50" the
        // percent sign is an ordinary letter.
        QTest::newRow("percent sign and two digits: a short text") << "%50" << QStringList{};
        QTest::newRow("underscore is a letter") << "50_k" << QStringList{"KT-900"};
        QTest::newRow("backslash is a letter") << "\\ özel" << QStringList{"KT-900"};
        // The characters %, _, backslash and quote alone each match nothing, rather than matching
        // everything.
        QTest::newRow("percent alone") << "%" << QStringList{};
        QTest::newRow("underscore alone") << "_" << QStringList{};
        QTest::newRow("backslash alone") << "\\" << QStringList{};
        QTest::newRow("quote alone") << "'" << QStringList{};
        // Statement text matches nothing; metin then checks that the table still has its rows.
        QTest::newRow("SQL text") << "'; drop table tb_stoksabit; --" << QStringList{};
        QTest::newRow("code with a quote") << "x'1" << QStringList{"X'1"};
        // Texts of one or two characters match only the beginnings of stock, producer or OEM
        // codes, never the inside of a code.
        QTest::newRow("two characters: code prefix") << "FB" << balata;
        QTest::newRow("one character: code prefix") << "f"
            << QStringList{"FB-100", "FB-101", "FB-102", "FD-200", "FD-201", "FL-300"};
        QTest::newRow("short: producer code prefix") << "H7" << QStringList{"AY-500"};
        QTest::newRow("short: OEM code prefix") << "77" << QStringList{"FB-100", "FB-102"};
        QTest::newRow("short: not inside a code") << "AA" << QStringList{};
        // Blanks only are no criterion, so the whole catalogue comes back.
        QTest::newRow("blanks only") << "   " << kTumAktif;
    }
    void metin()
    {
        QFETCH(QString, metin);
        QFETCH(QStringList, beklenen);
        QCOMPARE(sirali(aramaKodlari(m_personel, Arama().m(metin).cari(QStringLiteral("A001")))), sirali(beklenen));
        // The hostile text left the table alone.
        SqlSorgu q(m_tdb->sahip(), QStringLiteral("select count(*) as n from sirket.tb_stoksabit"));
        q.ac();
        // The count is 12: the 11 active products plus the passive FB-199. Any other count would
        // mean the search text changed the table.
        QCOMPARE(q.tamsayi(QStringLiteral("n")), 12);
    }

    // A product whose code equals the text comes before others that merely contain it.
    void tamKodOnce()
    {
        // Temporarily gives FB-101 the OEM code DS77-X, so "ds-77" matches it as well. FD-200,
        // whose code equals the text, must come first, and the order is compared as it is.
        m_tdb->sqlCalistir(QStringLiteral("insert into sirket.tb_stok_oem values ('FB-101', 'DS77-X')"));
        QCOMPARE(aramaKodlari(m_personel, Arama().m(QStringLiteral("ds-77")).cari(QStringLiteral("A001"))),
                 (QStringList{"FD-200", "FB-101"}));
        // The search text follows the OEM codes.
        m_tdb->sqlCalistir(QStringLiteral("delete from sirket.tb_stok_oem where oem_kodu = 'DS77-X'"));
        // Once the OEM row is gone, FB-101 no longer matches.
        QCOMPARE(aramaKodlari(m_personel, Arama().m(QStringLiteral("ds-77")).cari(QStringLiteral("A001"))),
                 (QStringList{"FD-200"}));
    }

    void satirSiniri()
    {
        ayarla(QStringLiteral("update sirket.tb_ayarlar set arama_satir_limiti = 2"));
        // A limit of 2 keeps the first two of the ordered catalogue, AY-500 and FB-100.
        QCOMPARE(aramaKodlari(m_personel, Arama().cari(QStringLiteral("A001"))), (QStringList{"AY-500", "FB-100"}));
        QCOMPARE(aramaKodlari(m_personel, Arama().m(QStringLiteral("fren")).cari(QStringLiteral("A001"))).size(), 2);
        ayarla(QStringLiteral("update sirket.tb_ayarlar set arama_satir_limiti = 1"));
        // With a limit of 1, FD-200's exact match is the one kept.
        QCOMPARE(aramaKodlari(m_personel, Arama().m(QStringLiteral("DS 77")).cari(QStringLiteral("A001"))),
                 (QStringList{"FD-200"}));
        // Restores 500, the limit the other tests assume.
        ayarla(QStringLiteral("update sirket.tb_ayarlar set arama_satir_limiti = 500"));
    }

    // Every row carries the number of products found; when the limit cuts the result it is
    // the number of all matching products, in either view.
    void toplamSayisi_data()
    {
        QTest::addColumn<Arama>("arama");
        QTest::addColumn<QString>("prosedur");
        QTest::newRow("no text") << Arama().cari(QStringLiteral("A001")) << "ap_Liste";
        QTest::newRow("words") << Arama().m(QStringLiteral("fren")).cari(QStringLiteral("A001")) << "ap_Liste";
        QTest::newRow("short text: code beginnings") << Arama().m(QStringLiteral("f")).cari(QStringLiteral("A001"))
                                                     << "ap_Liste";
        QTest::newRow("catalogue view with a filter") << Arama().tedarikci(QStringLiteral("ANKA")) << "ap_ListeNew";
    }
    void toplamSayisi()
    {
        QFETCH(Arama, arama);
        QFETCH(QString, prosedur);
        // Collects the distinct toplam_sayi values over the rows of a fresh search. A single value
        // means every row carries the same number.
        const auto toplamlar = [&] {
            QSet<int> t;
            for (const QVariantMap &r : aramaSatirlari(m_personel, arama, prosedur))
                t << r.value(QStringLiteral("toplam_sayi")).toInt();
            return t;
        };
        // The limit is 500 here, so tumu is the full count. More than 2 rows are needed so that
        // halving and a limit of 1 actually cut the result.
        const int tumu = aramaSatirlari(m_personel, arama, prosedur).size();
        QVERIFY(tumu > 2);
        QCOMPARE(toplamlar(), QSet<int>{tumu});
        // Cut, within twice the limit: the exact number.
        const int yarim = (tumu + 1) / 2;
        ayarla(QStringLiteral("update sirket.tb_ayarlar set arama_satir_limiti = %1").arg(yarim));
        const int kesik = aramaSatirlari(m_personel, arama, prosedur).size();
        const QSet<int> kesikToplam = toplamlar();
        // Beyond twice the limit: twice the limit plus one.
        ayarla(QStringLiteral("update sirket.tb_ayarlar set arama_satir_limiti = 1"));
        const int tek = aramaSatirlari(m_personel, arama, prosedur).size();
        const QSet<int> tekToplam = toplamlar();
        // The limit is restored before any comparison, so a failing check does not leave it cut
        // for later tests.
        ayarla(QStringLiteral("update sirket.tb_ayarlar set arama_satir_limiti = 500"));
        QCOMPARE(kesik, yarim);
        QCOMPARE(kesikToplam, QSet<int>{tumu});
        QCOMPARE(tek, 1);
        QCOMPARE(tekToplam, QSet<int>{3});
    }

    // TAMAMLAYICI is parsed as a list; anything else is refused, never run.
    void tamamlayiciBicimi_data()
    {
        QTest::addColumn<QString>("liste");
        // A closing quote and parenthesis followed by a condition; like every row here, it must be
        // refused with state 22023.
        QTest::newRow("injection") << "') OR 1=1 --";
        QTest::newRow("statement") << " ('A'); delete from tb_stoksabit; --";
        QTest::newRow("unquoted") << " (FB-100)";
        // A list whose quote is never closed.
        QTest::newRow("unbalanced quote") << " ('FB-100)";
    }
    void tamamlayiciBicimi()
    {
        QFETCH(QString, liste);
        // hataKodu wraps the search, so a refused list yields 22023 and a list that ran yields an
        // empty string.
        QCOMPARE(hataKodu([&] { aramaKodlari(m_personel, Arama().tamamlayan(liste).cari(QStringLiteral("A001"))); }),
                 QStringLiteral("22023"));
    }

    // The columns of a row: states per warehouse, marks, prices of the customer.
    void satirKolonlari_data()
    {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QVariantMap>("beklenen");
        // Only the listed columns are checked. FB-100's stokicon is "1" because the basket fixture
        // is loaded only later by sepetIsaretleri, so no basket marks exist yet. netmaliyet
        // 688.275 matches tst_fiyat's worked example.
        QTest::newRow("FB-100") << "FB-100" << QVariantMap{
            {"img", "1"}, {"stoknot", "1"}, {"uretici_kodu", "BP 1234.5"}, {"marka", "ANKA"}, {"aciklama", "Seramik"},
            {"stokicon", "1"}, {"arac_marka", "RENAULT Clio"}, {"muadil", "1"}, {"muadil_kod", "7"},
            {"tamamlayici", "1"}, {"kmp_aciklama", "1"}, {"olcu_br1", "TAKIM"}, {"br1_payda", "1"}, {"br2_payda", "10"},
            {"stok_durum", "1VAR"}, {"stok_durum1", "2KRT"}, {"stok_durum2", "5YOK"}, {"stok_durum3", "NULL"},
            {"tstokdurum", "0"}, {"girismik", "80"}, {"cikismik", "30"}, {"stok_bakiye", "50"}, {"stok_bakiye1", "3"},
            {"stok_bakiye2", "0"}, {"stok_bakiye3", "NULL"}, {"kampanya", "2"}, {"kampanya_fiyati", "NULL"},
            {"liste_fiat", "1250"}, {"dov_fiat", "0"}, {"doviz_aciklama", "TL"}, {"oran1", "30"}, {"oran2", "10"},
            {"oran3", "5"}, {"oran4", "0"}, {"oran5", "8"}, {"oran6", "0"}, {"oran7", "0"},
            {"netmaliyet", "688.275"}, {"kdvnetmaliyet", "825.94"}, {"stokpuan", "5"}, {"stokpuandeger", "2.5"},
            {"raf_kodu", "A-01-1"}, {"renk1", "2"}};
        // stokicon "12" marks purchases this year and last year. The net-price campaign sets both
        // kampanya_fiyati and netmaliyet to 500.
        QTest::newRow("FD-200: net-price campaign, equivalents without stock, bought both years") << "FD-200" << QVariantMap{
            {"img", "1"}, {"stokicon", "12"}, {"muadil", "2"}, {"muadil_kod", "8"}, {"tamamlayici", "1"},
            {"kampanya", "1"}, {"kmp_aciklama", "0"}, {"kampanya_fiyati", "500"}, {"netmaliyet", "500"},
            {"kdvnetmaliyet", "600"}, {"stok_durum", "3MAL"}, {"stok_bakiye", "0"}, {"stok_durum1", "5YOK"}};
        QTest::newRow("FB-101: expired campaign, bought last year") << "FB-101" << QVariantMap{
            {"img", "0"}, {"stoknot", "0"}, {"stokicon", "2"}, {"muadil", "1"}, {"kampanya", "0"}, {"kmp_aciklama", "0"},
            {"stok_durum", "3YOL"}, {"tamamlayici", "0"}, {"netmaliyet", "538.65"}};
        // FL-300 has no marks at all, which shows as an empty stokicon, not NULL.
        QTest::newRow("FL-300: supplier stock, coming campaign, currency") << "FL-300" << QVariantMap{
            {"stok_durum", "3TOP"}, {"stok_durum1", "5YOK"}, {"tstokdurum", "1"}, {"kampanya", "0"},
            {"dov_fiat", "40"}, {"doviz_aciklama", "EUR"}, {"muadil", "0"}, {"muadil_kod", "0"}, {"stokicon", ""}};
        QTest::newRow("AY-500: no price") << "AY-500" << QVariantMap{
            {"liste_fiat", "0"}, {"netmaliyet", "0"}, {"kdvnetmaliyet", "0"}, {"stok_durum", "5YOK"}, {"arac_marka", "NULL"}};
    }
    void satirKolonlari()
    {
        QFETCH(QString, kod);
        QFETCH(QVariantMap, beklenen);
        // Searches the whole catalogue for A001 and picks the row of the product under test.
        const QVariantMap satir = satirBul(aramaSatirlari(m_personel, Arama().cari(QStringLiteral("A001"))), kod);
        QVERIFY(!satir.isEmpty());
        for (auto it = beklenen.begin(); it != beklenen.end(); ++it) {
            const QVariant v = satir.value(it.key());
            // A null value reads as "NULL", distinct from an empty string, so stokicon "" and
            // arac_marka NULL are separate expectations.
            const QString deger = v.isNull() ? QStringLiteral("NULL") : sayi(v);
            QVERIFY2(deger == it.value().toString(),
                     qPrintable(QStringLiteral("%1: %2 instead of %3").arg(it.key(), deger, it.value().toString())));
        }
    }

    // The catalogue view sends the first picture; the list view sends none.
    void katalogGorunumu()
    {
        // Only the catalogue procedure ap_ListeNew sends pictures.
        const QVector<QVariantMap> yeni = aramaSatirlari(m_personel, Arama().m(QStringLiteral("FB-100")), QStringLiteral("ap_ListeNew"));
        const QVariantMap satir = satirBul(yeni, QStringLiteral("FB-100"));
        // The picture column must start with a fixed eight-byte signature and be 75 bytes long.
        QCOMPARE(satir.value(QStringLiteral("stok_img")).toByteArray().left(8), QByteArray::fromHex("89504e470d0a1a0a"));
        QCOMPARE(satir.value(QStringLiteral("stok_img")).toByteArray().size(), 75);
        QCOMPARE(satir.value(QStringLiteral("img")).toInt(), 1);
        const QVector<QVariantMap> liste = aramaSatirlari(m_personel, Arama().m(QStringLiteral("FB-100")));
        // Rows of the list procedure have no stok_img key at all.
        QVERIFY(!liste.first().contains(QStringLiteral("stok_img")));
        // The ERP picture table as the picture window reads it.
        SqlSorgu q(m_personel, QStringLiteral("SELECT UPPER(RIGHT(DOSYAADI,3)) AS UZANTI,BILGI FROM TBLEVRAK WHERE KOD=:KOD"));
        q.bagla(QStringLiteral("KOD"), QStringLiteral("FB-100"));
        q.ac();
        // FB-100 has two picture rows, and the first has the extension PNG.
        QCOMPARE(q.satirSayisi(), 2);
        QCOMPARE(q.metin(QStringLiteral("uzanti")), QStringLiteral("PNG"));
    }

    // Without a customer the list prices come, but nothing of any customer.
    void musterisiz()
    {
        // No .cari() is set, so the search runs without a customer.
        const QVariantMap satir = satirBul(aramaSatirlari(m_personel, Arama().m(QStringLiteral("FB-100"))), QStringLiteral("FB-100"));
        QCOMPARE(sayi(satir.value(QStringLiteral("liste_fiat"))), QStringLiteral("1250"));
        // Customer-dependent values stay null and stokicon stays empty, while list prices and the
        // campaign mark still come.
        QVERIFY(satir.value(QStringLiteral("netmaliyet")).isNull());
        QVERIFY(satir.value(QStringLiteral("oran1")).isNull());
        QCOMPARE(satir.value(QStringLiteral("stokicon")).toString(), QString());
        QCOMPARE(satir.value(QStringLiteral("kampanya")).toInt(), 2);
    }

    // The company's meanings of the category parameters.
    void varyantlar_data()
    {
        QTest::addColumn<QString>("varyant");
        QTest::addColumn<Arama>("arama");
        QTest::addColumn<QStringList>("beklenen");
        const Arama a = Arama().cari(QStringLiteral("A001"));
        // All active products except FB-102, the one light-commercial product. This is what "E"
        // selects in variants A and B.
        QStringList yedek = kTumAktif;
        yedek.removeAll(QStringLiteral("FB-102"));
        QTest::newRow("A: ALTGRUP2 E spare parts") << "A" << Arama(a).alt2(QStringLiteral("E")) << yedek;
        QTest::newRow("A: ALTGRUP2 a name") << "A" << Arama(a).alt2(QStringLiteral("Hafif Ticari")) << QStringList{"FB-102"};
        QTest::newRow("B: ALTGRUP1 E spare parts") << "B" << Arama(a).alt1(QStringLiteral("E")) << yedek;
        QTest::newRow("B: ALTGRUP2 E opportunities") << "B" << Arama(a).alt2(QStringLiteral("E")) << QStringList{"FB-101"};
        QTest::newRow("B: ALTGRUP1 a sub-category") << "B" << Arama(a).alt1(QStringLiteral("1.102.")) << QStringList{"FD-200", "FD-201"};
        QTest::newRow("C: ANAGRUP producer code") << "C" << Arama(a).ana(QStringLiteral("bp-123")) << QStringList{"FB-100", "FB-101"};
        QTest::newRow("C: ALTGRUP1 group code") << "C" << Arama(a).alt1(QStringLiteral("g02")) << QStringList{"FD-200", "FD-201"};
        QTest::newRow("C: ALTGRUP1 E opportunities") << "C" << Arama(a).alt1(QStringLiteral("E")) << QStringList{"FB-101"};
        // With the standard variant, "E" is just a name and matches no sub-category.
        QTest::newRow("standard: E is no category") << "" << Arama(a).alt2(QStringLiteral("E")) << QStringList{};
    }
    void varyantlar()
    {
        QFETCH(QString, varyant);
        QFETCH(Arama, arama);
        QFETCH(QStringList, beklenen);
        // The variant is set, the search runs, and the variant is reset before comparing. A
        // failure therefore leaves the standard variant for later tests.
        ayarla(QStringLiteral("update sirket.tb_ayarlar set arama_varyanti = '%1'").arg(varyant));
        const QStringList bulunan = aramaKodlari(m_personel, arama);
        ayarla(QStringLiteral("update sirket.tb_ayarlar set arama_varyanti = ''"));
        QCOMPARE(sirali(bulunan), sirali(beklenen));
    }

    void filtreListeleri_data()
    {
        QTest::addColumn<QString>("exec");
        QTest::addColumn<QVariantMap>("degerler");
        QTest::addColumn<QStringList>("beklenen");
        // These lists are compared in the returned order, not sorted.
        QTest::newRow("suppliers") << "EXEC ap_Marka" << QVariantMap{}
            << QStringList{"ANKA", "BOŞ MARKA", "EGE FREN", "ŞAHİN OTO"};
        QTest::newRow("vehicle brands") << "EXEC ap_AracMarka" << QVariantMap{} << QStringList{"FIAT", "RENAULT"};
        QTest::newRow("models") << "EXEC ap_AracModel :MARKA" << QVariantMap{{"MARKA", "renault"}}
            << QStringList{"Clio", "Megane"};
        // An empty brand gives no models rather than the models of every brand.
        QTest::newRow("models of no brand") << "EXEC ap_AracModel :MARKA" << QVariantMap{{"MARKA", ""}} << QStringList{};
        // Main categories come in name order (Aydınlatma, Filtreler, Fren Sistemi), so "10." is
        // listed before "1.".
        QTest::newRow("main categories") << "EXEC ap_AnaKategori" << QVariantMap{}
            << QStringList{"10.|Aydınlatma", "2.|Filtreler", "1.|Fren Sistemi"};
        // "1.%" keeps only the sub-categories of 1, not those of 10.
        QTest::newRow("sub-categories of 1 only") << "EXEC ap_AltKategori :KOD" << QVariantMap{{"KOD", "1.%"}}
            << QStringList{"1.101.|Balata", "1.102.|Disk"};
        // The procedure returns the same text in both columns, hence "name|name".
        QTest::newRow("sub-categories 2") << "EXEC ap_AltKategori2" << QVariantMap{}
            << QStringList{"Ağır Vasıta|Ağır Vasıta", "Binek|Binek", "Hafif Ticari|Hafif Ticari"};
    }
    void filtreListeleri()
    {
        QFETCH(QString, exec);
        QFETCH(QVariantMap, degerler);
        QFETCH(QStringList, beklenen);
        QCOMPARE(ilkKolon(m_personel, exec, degerler), beklenen);
    }

    // Nobody who has not logged in searches; a user searches only for customers he may serve.
    void erisim()
    {
        // A client connection with no login.
        QSqlDatabase anonim = m_tdb->istemci(QStringLiteral("anonim"));
        QCOMPARE(hataKodu([&] { aramaKodlari(anonim, Arama().m(QStringLiteral("fren"))); }), QStringLiteral("42501"));
        QCOMPARE(hataKodu([&] { ilkKolon(anonim, QStringLiteral("EXEC ap_Marka")); }), QStringLiteral("42501"));
        QCOMPARE(hataKodu([&] { ilkKolon(anonim, QStringLiteral("EXEC ap_GetStokBilgi :S"), {{"S", "FB-100"}}); }),
                 QStringLiteral("42501"));
        // The picture table can be queried without a login, but it shows no rows.
        SqlSorgu resim(anonim, QStringLiteral("select count(*) as n from tblevrak"));
        resim.ac();
        QCOMPARE(resim.tamsayi(QStringLiteral("n")), 0);
        // Reading any of these four tables directly without a login is refused.
        for (const QString &tablo : {QStringLiteral("tb_stok_bakiye"), QStringLiteral("tb_kampanya"),
                                     QStringLiteral("tb_cari_alim"), QStringLiteral("tb_stok_arama")})
            QCOMPARE(hataKodu([&] { SqlSorgu(anonim, "select * from " + tablo).ac(); }), QStringLiteral("42501"));
        db::baglantiKapat(QStringLiteral("anonim"));

        QSqlDatabase musteri = m_tdb->istemci(QStringLiteral("musteri"));
        m_tdb->oturumAc(musteri, 0, QStringLiteral("A001"), QStringLiteral("A001"), QString());
        // Customer A001 may not search for B001. Searching for its own account, group 7 gives
        // FB-100, FB-101 and FB-102.
        QCOMPARE(hataKodu([&] { aramaKodlari(musteri, Arama().m(QStringLiteral("fren")).cari(QStringLiteral("B001"))); }),
                 QStringLiteral("42501"));
        QCOMPARE(aramaKodlari(musteri, Arama().esdeger(QStringLiteral("7")).cari(QStringLiteral("A001"))).size(), 3);
        // A customer never sees passive products, whatever the flag says.
        QVERIFY(!aramaKodlari(musteri, Arama().tedarikci(QStringLiteral("ANKA")).cari(QStringLiteral("A001"))
                                           .plasiyerGorunumu()).contains(QStringLiteral("FB-199")));
        db::baglantiKapat(QStringLiteral("musteri"));

        QSqlDatabase kisitli = m_tdb->istemci(QStringLiteral("kisitli"));
        // The restricted P03 may not search for A001 but may search for B001, its customer.
        m_tdb->oturumAc(kisitli, 1, QStringLiteral("P03"), QString(), QStringLiteral("P03"));
        QCOMPARE(hataKodu([&] { aramaKodlari(kisitli, Arama().m(QStringLiteral("fren")).cari(QStringLiteral("A001"))); }),
                 QStringLiteral("42501"));
        QCOMPARE(aramaKodlari(kisitli, Arama().esdeger(QStringLiteral("7")).cari(QStringLiteral("B001"))).size(), 3);
        db::baglantiKapat(QStringLiteral("kisitli"));
    }

    // A customer's rights: quantities hidden (states still shown), searching refused. A
    // representative searching for the same customer sees everything.
    void musteriYetkileri()
    {
        // A001 gets quantities hidden on every terminal (terminal_no null). B001 gets searching
        // refused.
        m_tdb->sqlCalistir(QStringLiteral(
            "insert into sirket.tb_cari_yetki (cari_kod, terminal_no, miktar_gosterme) values ('A001', null, true);"
            "insert into sirket.tb_cari_yetki (cari_kod, terminal_no, arama_yapsin) values ('B001', null, false);"));
        // One connection is logged in again as three different users in turn.
        QSqlDatabase musteri = m_tdb->istemci(QStringLiteral("yetki"));
        m_tdb->oturumAc(musteri, 0, QStringLiteral("A001"), QStringLiteral("A001"), QString());
        QVariantMap satir = satirBul(aramaSatirlari(musteri, Arama().m(QStringLiteral("FB-100")).cari(QStringLiteral("A001"))),
                                     QStringLiteral("FB-100"));
        // The four quantity columns are null for A001.
        for (const char *kolon : {"stok_bakiye", "stok_bakiye1", "girismik", "cikismik"})
            QVERIFY2(satir.value(QString::fromLatin1(kolon)).isNull(), kolon);
        QCOMPARE(satir.value(QStringLiteral("stok_durum")).toString(), QStringLiteral("1VAR"));

        m_tdb->oturumAc(musteri, 0, QStringLiteral("B001"), QStringLiteral("B001"), QString());
        QCOMPARE(hataKodu([&] { aramaKodlari(musteri, Arama().m(QStringLiteral("fren")).cari(QStringLiteral("B001"))); }),
                 QStringLiteral("42501"));

        // P01 searching for A001 sees the stock quantity 50 and may search for B001. The rights
        // restrict only the customer's own login.
        m_tdb->oturumAc(musteri, 1, QStringLiteral("P01"), QString(), QStringLiteral("P01"));
        satir = satirBul(aramaSatirlari(musteri, Arama().m(QStringLiteral("FB-100")).cari(QStringLiteral("A001"))),
                         QStringLiteral("FB-100"));
        QCOMPARE(sayi(satir.value(QStringLiteral("stok_bakiye"))), QStringLiteral("50"));
        QVERIFY(!aramaKodlari(musteri, Arama().m(QStringLiteral("fren")).cari(QStringLiteral("B001"))).isEmpty());
        db::baglantiKapat(QStringLiteral("yetki"));
        // Removes every rights row so that no later test inherits them.
        m_tdb->sqlCalistir(QStringLiteral("delete from sirket.tb_cari_yetki"));
    }

    // Hint look-ups: the product note, the supplier's stock, the OEM codes.
    void ipuclari()
    {
        QCOMPARE(ilkKolon(m_personel, QStringLiteral("EXEC ap_GetStokBilgi :STOKKODU"), {{"STOKKODU", "FB-100"}}),
                 QStringList{"Montaj öncesi kontrol ediniz."});
        // A product without a note gives an empty list.
        QCOMPARE(ilkKolon(m_personel, QStringLiteral("EXEC ap_GetStokBilgi :STOKKODU"), {{"STOKKODU", "FB-101"}}), QStringList{});
        const QStringList ted = ilkKolon(m_personel, QStringLiteral("EXEC ap_TedarikciStokAciklama :STOKKODU,:PLASIYERMI"),
                                         {{"STOKKODU", "FL-300"}, {"PLASIYERMI", true}});
        QCOMPARE(ted.size(), 1);
        // Only the beginning of the sentence is checked; the part in parentheses is not.
        QVERIFY2(ted.first().startsWith(QStringLiteral("Tedarikçi stoğu: 100 ADET (")), qPrintable(ted.first()));
        // FB-100 has no supplier stock, so no sentence comes back.
        QCOMPARE(ilkKolon(m_personel, QStringLiteral("EXEC ap_TedarikciStokAciklama :STOKKODU,:PLASIYERMI"),
                          {{"STOKKODU", "FB-100"}, {"PLASIYERMI", true}}), QStringList{});
        // Both OEM codes come back as stored, with their separators.
        QCOMPARE(ilkKolon(m_personel, QStringLiteral("exec ap_GetStokOEM :STOKKODU"), {{"STOKKODU", "FB-100"}}),
                 (QStringList{"1K0 615 301 AA", "7701-208-265"}));

        // A customer asking as a representative still gets the customer's sentence.
        QSqlDatabase musteri = m_tdb->istemci(QStringLiteral("musteri_ipucu"));
        m_tdb->oturumAc(musteri, 0, QStringLiteral("A001"), QStringLiteral("A001"), QString());
        // A customer asking with PLASIYERMI true gets the shorter sentence without the quantity.
        QCOMPARE(ilkKolon(musteri, QStringLiteral("EXEC ap_TedarikciStokAciklama :STOKKODU,:PLASIYERMI"),
                          {{"STOKKODU", "FL-300"}, {"PLASIYERMI", true}}),
                 QStringList{"Tedarikçi stoğunda mevcut"});
        db::baglantiKapat(QStringLiteral("musteri_ipucu"));
    }

    // Basket marks: this customer's basket (3), other customers' baskets (4) and how many.
    // The other customers counted are those the asking user may act for: all for staff and an
    // unrestricted representative, the linked accounts for a customer, the customers of the
    // allowed representatives for a restricted one. Lines of A001, B001 (P03) and C001 (P02)
    // hold FB-100; C001 holds FL-300; A001 bought FB-100 this year, B001 FL-300.
    // Runs last: it adds basket lines.
    void sepetIsaretleri_data()
    {
        QTest::addColumn<int>("tip");
        QTest::addColumn<QString>("kod");
        QTest::addColumn<bool>("bagliHesap");   // A001 and C001 linked accounts
        QTest::addColumn<QString>("cari");
        QTest::addColumn<QString>("fb100");
        QTest::addColumn<QString>("fl300");
        QTest::addColumn<double>("digerFb100");
        QTest::addColumn<QString>("fd201");   // only A001's line
        QTest::addColumn<QString>("fd200");   // no line; A001 bought it this year and last
        // The stokicon digits are: 1 bought this year, 2 bought last year, 3 in this customer's
        // basket, 4 in other customers' baskets. Staff for A001 see FB-100 as "134". The other
        // quantity of 6 fits baskets of 2 for A001, 5 for B001 and 1 for C001.
        QTest::newRow("staff for A001") << 2 << "MERKEZ" << false << "A001" << "134" << "4" << 6.0 << "3" << "12";
        // For B001, FB-100 is "34" and the others hold 2 + 1 = 3. FL-300 is "14" because B001
        // bought it and C001 holds it.
        QTest::newRow("staff for B001") << 2 << "MERKEZ" << false << "B001" << "34" << "14" << 3.0 << "4" << "";
        QTest::newRow("unrestricted representative") << 1 << "P01" << false << "A001" << "134" << "4" << 6.0 << "3" << "12";
        // P03 may act only for B001, so no other basket counts. FL-300 shows only the purchase
        // mark "1".
        QTest::newRow("restricted representative") << 1 << "P03" << false << "B001" << "3" << "1" << 0.0 << "" << "";
        // A customer without linked accounts sees no other basket. FL-300, which only C001 holds,
        // gets no mark.
        QTest::newRow("customer") << 0 << "A001" << false << "A001" << "13" << "" << 0.0 << "3" << "12";
        // With A001 and C001 linked, only C001's basket counts: 1 piece of FB-100.
        QTest::newRow("customer with a linked account") << 0 << "A001" << true << "A001" << "134" << "4" << 1.0 << "3" << "12";
    }

    void sepetIsaretleri()
    {
        QFETCH(int, tip);
        QFETCH(QString, kod);
        QFETCH(bool, bagliHesap);
        QFETCH(QString, cari);
        QFETCH(QString, fb100);
        QFETCH(QString, fl300);
        QFETCH(double, digerFb100);
        QFETCH(QString, fd201);
        QFETCH(QString, fd200);
        // tb_sepet is empty until the first data row loads the basket fixture. Later rows find the
        // lines and do not load it twice.
        SqlSorgu sayim(m_tdb->sahip(), QStringLiteral("select count(*) as n from sirket.tb_sepet"));
        sayim.ac();
        if (sayim.tamsayi(QStringLiteral("n")) == 0)
            m_tdb->fixtureYukle(QStringLiteral("katalog_sepet.sql"));
        // Gives A001 and C001 the same aynicari value only when the row asks for linked accounts,
        // and blanks it for every customer otherwise. %1 becomes the literal true or false.
        ayarla(QStringLiteral("update sirket.tb_carisabit set aynicari = case when %1 and cari_kod in ('A001', 'C001') "
                              "then 'GRPT' else '' end").arg(bagliHesap ? QStringLiteral("true") : QStringLiteral("false")));

        QSqlDatabase kim = m_tdb->istemci(QStringLiteral("isaret"));
        // A customer passes its code as the fourth argument; representatives and staff pass it as
        // the fifth.
        m_tdb->oturumAc(kim, tip, kod, tip == 0 ? kod : QString(), tip == 0 ? QString() : kod);
        const QVector<QVariantMap> satirlar = aramaSatirlari(kim, Arama().cari(cari));
        QCOMPARE(satirBul(satirlar, QStringLiteral("FB-100")).value(QStringLiteral("stokicon")).toString(), fb100);
        QCOMPARE(satirBul(satirlar, QStringLiteral("FL-300")).value(QStringLiteral("stokicon")).toString(), fl300);
        QCOMPARE(satirBul(satirlar, QStringLiteral("FD-201")).value(QStringLiteral("stokicon")).toString(), fd201);
        QCOMPARE(satirBul(satirlar, QStringLiteral("FD-200")).value(QStringLiteral("stokicon")).toString(), fd200);
        // The first column holds the FB-100 quantity in the baskets of the other customers this
        // user may act for.
        QCOMPARE(ilkKolon(kim, QStringLiteral("EXEC ap_StokDigerSepetMiktar :STOKKODU,:CARIKODU"),
                          {{"STOKKODU", "FB-100"}, {"CARIKODU", cari}}).value(0).toDouble(), digerFb100);
        // FD-200 is in no basket, so the quantity is 0 for every user.
        QCOMPARE(ilkKolon(kim, QStringLiteral("EXEC ap_StokDigerSepetMiktar :STOKKODU,:CARIKODU"),
                          {{"STOKKODU", "FD-200"}, {"CARIKODU", cari}}).value(0).toDouble(), 0.0);
        // Drops this copy of the connection before it is closed by name, so no handle to it is
        // left in use.
        kim = QSqlDatabase();
        db::baglantiKapat(QStringLiteral("isaret"));
        // Blanks aynicari again, so no link carries over to the next row.
        ayarla(QStringLiteral("update sirket.tb_carisabit set aynicari = ''"));
    }
};

// QtTest runs the slots in the order they are declared, so sepetIsaretleri, declared last, adds
// its basket lines after every other search has run.
QTEST_GUILESS_MAIN(TstKatalogArama)
#include "tst_katalog_arama.moc"
