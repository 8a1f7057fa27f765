// The one price function: a table of cases (cascaded discounts, campaigns valid, expired and
// coming, net-price campaign against the customer's own price, currency products, special
// price and extra discount, customers without a condition, products without a price,
// rounding per line), who may see special prices, the your-price multipliers, and the
// search showing the same prices to the cent.
#include "AramaCagrisi.h"

#include "common/TestVeritabani.h"
#include "common/db/DbError.h"
#include "common/db/SqlSorgu.h"

#include <QtTest>

using db::SqlSorgu;

namespace {

// Holds one row of af_fiyat by column name. operator[] passes the named value through sayi, so
// expected values are compared as text. A missing column yields sayi of an empty QVariant, which
// is also what every column gives when af_fiyat returned no row.
struct Fiyat {
    QVariantMap kolonlar;
    QString operator[](const char *ad) const { return sayi(kolonlar.value(QString::fromLatin1(ad))); }
};

// Calls af_fiyat for a customer, product, quantity, special price and extra line discount. It
// copies every column of the first row into a Fiyat. By default the call is for one piece, with
// "0" for both the special price and the extra discount.
Fiyat fiyat(const QSqlDatabase &conn, const QString &cari, const QString &stok, const QString &miktar = QStringLiteral("1"),
            const QString &ozel = QStringLiteral("0"), const QString &cep = QStringLiteral("0"))
{
    // Numbers go in as text so that they reach the database exactly.
    SqlSorgu q(conn, QStringLiteral("select * from sirket.af_fiyat(:CARI, :STOK, :MIKTAR::numeric, :OZEL::numeric, :CEP::numeric)"));
    q.bagla(QStringLiteral("CARI"), cari);
    q.bagla(QStringLiteral("STOK"), stok);
    q.bagla(QStringLiteral("MIKTAR"), miktar);
    q.bagla(QStringLiteral("OZEL"), ozel);
    q.bagla(QStringLiteral("CEP"), cep);
    q.ac();
    Fiyat f;
    // With no row the Fiyat stays empty, and every column reads as sayi of an empty value.
    if (q.bos())
        return f;
    // Only the first row is read; the column names come from the record, so new columns of
    // af_fiyat appear without changes here.
    const QSqlRecord r = q.kayit();
    for (int i = 0; i < r.count(); ++i)
        f.kolonlar.insert(r.fieldName(i), q.deger(i));
    return f;
}

// Joins the seven discount rates with '/' in the order used by the expected strings, for example
// "30/10/5/0/8/0/0".
QString oranlar(const Fiyat &f)
{
    QStringList l;
    for (const char *ad : {"oran1", "oran2", "oran3", "oran4", "oran5", "oran6", "oran7"})
        l << f[ad];
    return l.join(QLatin1Char('/'));
}

} // namespace

class TstFiyat : public QObject {
    Q_OBJECT
    TestVeritabani *m_tdb = nullptr;
    // An owner connection logged in as staff in initTestCase. Every test that calls af_fiyat
    // without its own login shares it.
    QSqlDatabase m_sahip;

private slots:
    void initTestCase()
    {
        m_tdb = new TestVeritabani(QStringLiteral("fiyat"));
        m_tdb->fixtureYukle(QStringLiteral("katalog.sql"));
        // The price functions are the database's own; a staff login calls them as the owner.
        m_sahip = m_tdb->sahip(QStringLiteral("fiyat_sahip"));
        m_tdb->oturumAc(m_sahip, 2, QStringLiteral("MERKEZ"), QString(), QStringLiteral("M01"));
    }
    void cleanupTestCase() { delete m_tdb; }

    void fiyatTablosu_data()
    {
        QTest::addColumn<QString>("cari");
        QTest::addColumn<QString>("stok");
        QTest::addColumn<QString>("miktar");
        QTest::addColumn<QString>("ozel");
        QTest::addColumn<QString>("cep");
        // liste_fiat | oranlar | netmaliyet | kdvnetmaliyet | net_tutar | kdv_tutar | kdvli_tutar | kampanya
        QTest::addColumn<QString>("beklenen");
        // Worked example: 1250 × 0.70 × 0.90 × 0.95 × 0.92 = 688.275 per piece. With VAT at the 20
        // % these rows show, one piece is 688.28 + 137.66 = 825.94. Three pieces are 2064.825,
        // rounded to 2064.83, plus VAT 412.97, for a total of 2477.8.
        QTest::newRow("worked example: cascade with a rate campaign, 3 pieces")
            << "A001" << "FB-100" << "3" << "0" << "0" << "1250|30/10/5/0/8/0/0|688.275|825.94|2064.83|412.97|2477.8|2";
        // FB-101's campaign has expired, so the cascade alone applies: 900 × 0.5985 = 538.65, with
        // kampanya 0.
        QTest::newRow("expired campaign is ignored")
            << "A001" << "FB-101" << "1" << "0" << "0" << "900|30/10/5/0/0/0/0|538.65|646.38|538.65|107.73|646.38|0";
        QTest::newRow("coming campaign is ignored")
            << "A001" << "FL-300" << "1" << "0" << "0" << "1400|30/10/5/0/0/0/0|837.9|1005.48|837.9|167.58|1005.48|0";
        // FD-200's own price would be 1500 × 0.5985 = 897.75. The 500 campaign price is lower and
        // wins, so two pieces come to 1000 net.
        QTest::newRow("net-price campaign below the own price")
            << "A001" << "FD-200" << "2" << "0" << "0" << "1500|30/10/5/0/0/0/0|500|600|1000|200|1200|1";
        // FD-201's own price, 1400 × 0.5985 = 837.9, is below the campaign and is kept. The
        // campaign mark 1 is still reported.
        QTest::newRow("own price below the net-price campaign")
            << "A001" << "FD-201" << "1" << "0" << "0" << "1400|30/10/5/0/0/0/0|837.9|1005.48|837.9|167.58|1005.48|1";
        // A002 has no rates, so the 1200 campaign price beats the 1400 list price.
        QTest::newRow("customer without condition takes the campaign")
            << "A002" << "FD-201" << "1" << "0" << "0" << "1400|0/0/0/0/0/0/0|1200|1440|1200|240|1440|1";
        QTest::newRow("customer without condition pays the list price")
            << "A002" << "FB-101" << "1" << "0" << "0" << "900|0/0/0/0/0/0/0|900|1080|900|180|1080|0";
        // B001's list price is 900 × 1.1 = 990, and 990 × 0.75 × 0.90 = 668.25.
        QTest::newRow("customer multiplier")
            << "B001" << "FB-101" << "1" << "0" << "0" << "990|25/10/0/0/0/0/0|668.25|801.9|668.25|133.65|801.9|0";
        // 10 × 0.9⁷ = 4.782969, shown as 4.783. For 100 pieces, 478.2969 rounds to 478.3; rounding
        // per piece would have given 4.78 × 100 = 478.
        QTest::newRow("seven rates, rounded per line not per piece")
            << "C001" << "X'1" << "100" << "0" << "0" << "10|10/10/10/10/10/10/10|4.783|5.74|478.3|95.66|573.96|0";
        QTest::newRow("product without a price")
            << "A001" << "AY-500" << "5" << "0" << "0" << "0|30/10/5/0/0/0/0|0|0|0|0|0|0";
        // The special price 600 replaces both the cascade and the campaign, while the rates and
        // kampanya 2 are still reported.
        QTest::newRow("special price replaces discounts and campaign")
            << "A001" << "FB-100" << "2" << "600" << "0" << "1250|30/10/5/0/8/0/0|600|720|1200|240|1440|2";
        // The extra 10 % comes after the cascade: 688.275 × 0.90 = 619.4475. The line rounds to
        // 619.45, with VAT 123.89, totalling 743.34.
        QTest::newRow("extra line discount")
            << "A001" << "FB-100" << "1" << "0" << "10" << "1250|30/10/5/0/8/0/0|619.4475|743.34|619.45|123.89|743.34|2";
        // One piece of the worked example: 688.275 becomes 688.28, not 688.27.
        QTest::newRow("half a cent rounds away from zero")
            << "A001" << "FB-100" << "1" << "0" << "0" << "1250|30/10/5/0/8/0/0|688.275|825.94|688.28|137.66|825.94|2";
    }
    void fiyatTablosu()
    {
        QFETCH(QString, cari);
        QFETCH(QString, stok);
        QFETCH(QString, miktar);
        QFETCH(QString, ozel);
        QFETCH(QString, cep);
        QFETCH(QString, beklenen);
        const Fiyat f = fiyat(m_sahip, cari, stok, miktar, ozel, cep);
        // The fields are joined in the order of the column comment above, so a failure shows every
        // value of the line at once.
        const QString bulunan = QStringList{f["liste_fiat"], oranlar(f), f["netmaliyet"], f["kdvnetmaliyet"],
                                            f["net_tutar"], f["kdv_tutar"], f["kdvli_tutar"], f["kampanya"]}
                                    .join(QLatin1Char('|'));
        QCOMPARE(bulunan, beklenen);
        // Line amounts add up.
        QCOMPARE(f["iskonto_tutar"], sayi(QString::number(f["brut_tutar"].toDouble() - f["net_tutar"].toDouble(), 'f', 2)));
    }

    void dovizliUrun()
    {
        // FL-300 is priced in EUR: 40 × 0.5985 = 23.94.
        const Fiyat f = fiyat(m_sahip, QStringLiteral("A001"), QStringLiteral("FL-300"));
        QCOMPARE(f["doviz_aciklama"], QStringLiteral("EUR"));
        QCOMPARE(f["dov_fiat"], QStringLiteral("40"));
        QCOMPARE(f["net_doviz"], QStringLiteral("23.94"));
        // The customer multiplier applies to the currency price as well.
        m_tdb->sqlCalistir(QStringLiteral("update sirket.tb_stoksabit set doviz_tipi = 1, doviz_fiyati = 30 where stok_kodu = 'FB-101'"));
        const Fiyat b = fiyat(m_sahip, QStringLiteral("B001"), QStringLiteral("FB-101"));
        m_tdb->sqlCalistir(QStringLiteral("update sirket.tb_stoksabit set doviz_tipi = 0, doviz_fiyati = 0 where stok_kodu = 'FB-101'"));
        QCOMPARE(b["doviz_aciklama"], QStringLiteral("USD"));
        QCOMPARE(b["dov_fiat"], QStringLiteral("33"));
        // B001's multiplier applies to the currency price: 30 × 1.1 = 33, and 33 × 0.75 × 0.90 =
        // 22.275.
        QCOMPARE(b["net_doviz"], QStringLiteral("22.275"));
    }

    // Special prices are shown to staff and entitled representatives only; the net price
    // includes them for everyone.
    void ozelFiyatGorunurlugu_data()
    {
        QTest::addColumn<int>("tip");
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("cari");
        QTest::addColumn<QString>("ozelFiyat");
        QTest::newRow("staff") << 2 << "M01" << "" << "600";
        QTest::newRow("entitled representative") << 1 << "P02" << "" << "600";
        QTest::newRow("representative") << 1 << "P01" << "" << "NULL";
        QTest::newRow("customer") << 0 << "A001" << "A001" << "NULL";
    }
    void ozelFiyatGorunurlugu()
    {
        QFETCH(int, tip);
        QFETCH(QString, kod);
        QFETCH(QString, cari);
        QFETCH(QString, ozelFiyat);
        // A fresh owner connection for each row, logged in as that row's user. A customer passes
        // its code as the fourth argument; the others pass theirs as the fifth.
        QSqlDatabase c = m_tdb->sahip(QStringLiteral("ozel"));
        m_tdb->oturumAc(c, tip, kod, cari, tip == 0 ? QString() : kod);
        // A special price of 600 is sent for A001 and FB-100. ozel_fiyat shows 600 or NULL by the
        // user, while netmaliyet is 600 in every row.
        const Fiyat f = fiyat(c, QStringLiteral("A001"), QStringLiteral("FB-100"), QStringLiteral("1"), QStringLiteral("600"));
        QCOMPARE(f["ozel_fiyat"], ozelFiyat);
        QCOMPARE(f["netmaliyet"], QStringLiteral("600"));
        db::baglantiKapat(QStringLiteral("ozel"));
    }

    // Prices only for customers the caller may serve.
    void erisim()
    {
        // Even on the owner connection, a customer login may price only its own account.
        QSqlDatabase c = m_tdb->sahip(QStringLiteral("musteri"));
        m_tdb->oturumAc(c, 0, QStringLiteral("A001"), QStringLiteral("A001"), QString());
        try {
            fiyat(c, QStringLiteral("B001"), QStringLiteral("FB-100"));
            QFAIL("another customer's prices were given");
        } catch (const db::DbError &e) {
            QCOMPARE(e.sqlState(), QStringLiteral("42501"));
        }
        // The own account gives the worked example's 688.275.
        QCOMPARE(fiyat(c, QStringLiteral("A001"), QStringLiteral("FB-100"))["netmaliyet"], QStringLiteral("688.275"));
        db::baglantiKapat(QStringLiteral("musteri"));
        // The client role cannot call the price functions directly.
        QSqlDatabase istemci = m_tdb->istemci(QStringLiteral("istemci"));
        // A staff login does not help; the client role is refused whoever is logged in.
        m_tdb->oturumAc(istemci, 2, QStringLiteral("MERKEZ"), QString(), QStringLiteral("M01"));
        try {
            fiyat(istemci, QStringLiteral("A001"), QStringLiteral("FB-100"));
            QFAIL("the client called the price function");
        } catch (const db::DbError &e) {
            QCOMPARE(e.sqlState(), QStringLiteral("42501"));
        }
        db::baglantiKapat(QStringLiteral("istemci"));
    }

    // The your-price columns follow the multipliers of the user's own column configuration.
    void sizinFiyatiniz()
    {
        // While the configuration has no multipliers, both columns equal the VAT-included
        // net price.
        SqlSorgu var(m_sahip, QStringLiteral("select count(*) as n from information_schema.columns "
                                             "where table_schema = 'sirket' and column_name = 'kl_carpan'"));
        // Checks whether kl_carpan already exists. The columns are added below and stay, so the
        // no-multiplier check runs only while they are absent.
        var.ac();
        Fiyat f;
        if (var.tamsayi(QStringLiteral("n")) == 0) {
            f = fiyat(m_sahip, QStringLiteral("A001"), QStringLiteral("FB-100"));
            QCOMPARE(f["sizin_fiat"], QStringLiteral("825.94"));
            QCOMPARE(f["iskfiat"], QStringLiteral("825.94"));
        }

        // Adds both multiplier columns to customers and representatives if missing. It then gives
        // A001 1.35 and 0.5, and P01 2 and 0.
        m_tdb->sqlCalistir(QStringLiteral(
            "alter table sirket.tb_carisabit add column if not exists kl_carpan numeric(18,4), "
            "  add column if not exists kl_iskcarpan numeric(18,4);"
            "alter table sirket.tb_plasiyer add column if not exists kl_carpan numeric(18,4), "
            "  add column if not exists kl_iskcarpan numeric(18,4);"
            "update sirket.tb_carisabit set kl_carpan = 1.35, kl_iskcarpan = 0.5 where cari_kod = 'A001';"
            "update sirket.tb_plasiyer set kl_carpan = 2, kl_iskcarpan = 0 where plasiyer_kodu = 'P01';"));
        QSqlDatabase c = m_tdb->sahip(QStringLiteral("kl"));
        m_tdb->oturumAc(c, 0, QStringLiteral("A001"), QStringLiteral("A001"), QString());
        f = fiyat(c, QStringLiteral("A001"), QStringLiteral("FB-100"));
        // 825.94 × 1.35 = 1115.019, rounded to 1115.02. The expected iskfiat of 1162.97 lies
        // halfway between 825.94 and 1500, the 1250 list price plus 20 %, which fits the
        // multiplier 0.5.
        QCOMPARE(f["sizin_fiat"], QStringLiteral("1115.02"));
        QCOMPARE(f["iskfiat"], QStringLiteral("1162.97"));
        // A representative prices with his own multipliers, not the customer's.
        m_tdb->oturumAc(c, 1, QStringLiteral("P01"), QString(), QStringLiteral("P01"));
        f = fiyat(c, QStringLiteral("A001"), QStringLiteral("FB-100"));
        // 825.94 × 2 = 1651.88. With P01's multiplier 0, iskfiat is the full 1500.
        QCOMPARE(f["sizin_fiat"], QStringLiteral("1651.88"));
        QCOMPARE(f["iskfiat"], QStringLiteral("1500"));
        db::baglantiKapat(QStringLiteral("kl"));
        // Sets the multipliers to 1 rather than dropping the columns. aramaIleAyni, which runs
        // later, compares these columns between the search and af_fiyat under these values.
        m_tdb->sqlCalistir(QStringLiteral(
            "update sirket.tb_carisabit set kl_carpan = 1, kl_iskcarpan = 1;"
            "update sirket.tb_plasiyer set kl_carpan = 1, kl_iskcarpan = 1;"));
    }

    // Every row of a search shows the prices of the price function, to the cent.
    void aramaIleAyni_data()
    {
        QTest::addColumn<QString>("cari");
        // Each customer row exercises a different pricing case from fiyatTablosu: rates, no
        // condition, multiplier and seven rates.
        QTest::newRow("K2") << "A001";
        QTest::newRow("no condition") << "A002";
        QTest::newRow("multiplier") << "B001";
        QTest::newRow("seven rates") << "C001";
    }
    void aramaIleAyni()
    {
        QFETCH(QString, cari);
        QSqlDatabase istemci = m_tdb->istemci(QStringLiteral("arama"));
        m_tdb->oturumAc(istemci, 2, QStringLiteral("MERKEZ"), QString(), QStringLiteral("M01"));
        // Searches as staff on a client connection. 11 rows are all the active products.
        const QVector<QVariantMap> satirlar = aramaSatirlari(istemci, Arama().cari(cari));
        QCOMPARE(satirlar.size(), 11);
        for (const QVariantMap &s : satirlar) {
            // Prices each row's product through the owner connection for one piece.
            const Fiyat f = fiyat(m_sahip, cari, s.value(QStringLiteral("stok_kodu")).toString());
            for (const char *ad : {"liste_fiat", "dov_fiat", "oran1", "oran5", "oran7", "netmaliyet", "kdvnetmaliyet",
                                   "sizin_fiat", "iskfiat", "kampanya"})
                QCOMPARE(sayi(s.value(QString::fromLatin1(ad))), f[ad]);
            // One piece in the basket costs what the search shows.
            QCOMPARE(sayi(s.value(QStringLiteral("kdvnetmaliyet"))), f["kdvli_tutar"]);
        }
        db::baglantiKapat(QStringLiteral("arama"));
    }
};

QTEST_GUILESS_MAIN(TstFiyat)
#include "tst_fiyat.moc"
