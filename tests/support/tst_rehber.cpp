// The lookup service: the statements it builds (typed text always bound, wildcards made
// literal, Turkish letters folded, restrictions in list order), every kind against its row
// source, what a restricted representative sees, and the lookup window handing back a row.
#include "common/MesajKaydedici.h"
#include "common/grid/VeriGrid.h"
#include "orders/SiparisTestYardimci.h"
#include "support/TRehber.h"
#include "support/TfrmRehber.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

using namespace sipt;

namespace {

// Joins bindings as name=value with '|' in list order, so the expected strings also check the
// order of bindings; an empty list gives "".
QString degerler(const QList<grid::SatirModeli::Baglama> &baglar)
{
    QStringList out;
    for (const auto &b : baglar)
        out << b.ad + QLatin1Char('=') + b.deger.toString();
    return out.join(QLatin1Char('|'));
}

// The returned keys of a lookup run the way the window runs it.
QString anahtarlar(const QSqlDatabase &c, RehberTuru tur, const QMap<QString, QString> &aramalar,
                   const QList<RehberKisiti> &kisitlar)
{
    // Builds the statement, opens it as the window does, loads every row and reads the kind's
    // returned column; sorting makes the result independent of row order, and no rows give "".
    const RehberSorgusu s = rehberSorgusuKur(tur, aramalar, kisitlar);
    grid::SatirModeli m;
    m.ac(c, s.sql, s.baglar);
    m.tamaminiYukle();
    const int alan = m.alanIndeksi(rehberTanimi(tur).donen);
    QStringList out;
    for (int i = 0; i < m.satirSayisi(); ++i)
        out << m.metin(i, alan);
    out.sort();
    return out.join(QLatin1Char(','));
}

} // namespace

// One test database serves every function; cleanup closes the "rehber" connection after each one
// so the next login can open it as another user.
class TstRehber : public QObject {
    Q_OBJECT
    TestVeritabani *m_tdb = nullptr;

private slots:
    void initTestCase()
    {
        m_tdb = new TestVeritabani(QStringLiteral("rehber"));
        m_tdb->fixtureYukle(QStringLiteral("kimlik.sql"));
        m_tdb->fixtureYukle(QStringLiteral("sepet.sql"));
        m_tdb->fixtureYukle(QStringLiteral("sepet_kapsam.sql"));
        m_tdb->fixtureYukle(QStringLiteral("siparis_ornek.sql"));
        // Two customers of P01: T001 with a Turkish letter in its name, T002 holding %, _, a
        // backslash and a quote (doubled inside the SQL literal), the targets of the hostile-text
        // rows.
        m_tdb->sqlCalistir(QStringLiteral(
            "insert into sirket.tb_carisabit (cari_kod, cari_isim, plasiyer_kodu, kosul_kodu) values "
            "('T001', 'Şahin Oto', 'P01', 'K1'), ('T002', '100% Oto_Parça \\ O''Neil', 'P01', 'K1')"));
    }
    void cleanupTestCase()
    {
        delete m_tdb;
    }
    void cleanup() { db::baglantiKapat(QStringLiteral("rehber")); }

    // The statement: typed text only as bound patterns, restrictions in list order.
    void sorgu_data()
    {
        QTest::addColumn<int>("tur");
        QTest::addColumn<QString>("alan");
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QStringList>("kisitlar");
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("baglar");
        const QString cari = QStringLiteral("select cari_kod,cari_isim,tel1,il,ilce,BAKIYE_R,PLASIYER_KODU,Kosul_Kodu,GRUBU "
                                            "from VW_CARIBAKIYE where 1=1");
        // The typed text appears only in the bound value, wrapped in % for a contains match; the
        // parameter number is the field's place in the column list, cari_isim being second gives
        // ARA1 while MARKA, first in its list, gives ARA0.
        QTest::newRow("quote bound") << int(rbCari) << "cari_isim" << "O'Neil" << QStringList()
            << cari + " and af_EngChange(cari_isim,'') LIKE af_EngChange(:ARA1,'') ESCAPE '\\' ORDER BY cari_kod"
            << "ARA1=%O'Neil%";
        QTest::newRow("wildcards and backslash literal") << int(rbMarka) << "MARKA" << "1%_\\x" << QStringList()
            << "select MARKA from VW_MARKA where 1=1 and af_EngChange(MARKA,'') LIKE af_EngChange(:ARA0,'') ESCAPE '\\'"
            << "ARA0=%1\\%\\_\\\\x%";
        // The bound value holds the letters converted, not as typed; af_EngChange on both sides of
        // LIKE folds them inside the database.
        QTest::newRow("Turkish letters converted") << int(rbMusteri) << "cari_isim" << "Şİğ" << QStringList()
            << "select cari_kod,cari_isim,KOSUL_KODU from VW_CARI where 1=1 and af_EngChange(cari_isim,'') LIKE "
               "af_EngChange(:ARA1,'') ESCAPE '\\' ORDER BY cari_kod"
            << QString::fromUtf8("ARA1=%\u00de\u00dd\u00f0%");
        // Each restriction is read into a column and values: O''X becomes O'X, E'a\\b' becomes
        // a\b, and value j of restriction i binds as KISITi_j; an equality turns into an in list
        // with one parameter.
        QTest::newRow("restrictions in order, values bound") << int(rbCari) << "" << ""
            << QStringList{" AND PLASIYER_KODU IN ('P01','O''X')", "and grubu = E'a\\\\b'"}
            << cari + " and PLASIYER_KODU in (:KISIT0_0,:KISIT0_1) and grubu in (:KISIT1_0) ORDER BY cari_kod"
            << "KISIT0_0=P01|KISIT0_1=O'X|KISIT1_0=a\\b";
        // A subquery or an OR clause cannot be read, so each restriction turns into "and false"
        // with no binding, and nothing is returned.
        QTest::newRow("unreadable restriction lets nothing through") << int(rbCari) << "" << ""
            << QStringList{" AND PLASIYER_KODU IN (select plasiyer_kodu from x)", " OR 1=1"}
            << cari + " and false and false ORDER BY cari_kod" << "";
        // An empty value is treated the same way: the restriction gives "and false".
        QTest::newRow("empty group code lets nothing through") << int(rbMusteri) << "" << ""
            << QStringList{"AND AYNICARI = ''"}
            << "select cari_kod,cari_isim,KOSUL_KODU from VW_CARI where 1=1 and false ORDER BY cari_kod" << "";
    }
    void sorgu()
    {
        QFETCH(int, tur);
        QFETCH(QString, alan);
        QFETCH(QString, metin);
        QFETCH(QStringList, kisitlar);
        QFETCH(QString, sql);
        QFETCH(QString, baglar);
        QMap<QString, QString> aramalar;
        if (!alan.isEmpty())
            aramalar.insert(alan, metin);
        // rehberKisitlari reads the text restrictions into the structured form the statement
        // builder takes.
        const RehberSorgusu s = rehberSorgusuKur(RehberTuru(tur), aramalar, rehberKisitlari(kisitlar));
        QCOMPARE(s.sql, sql);
        QCOMPARE(degerler(s.baglar), baglar);
    }

    // A restriction built in code with anything but a plain column name lets nothing through.
    void kolonAdiDenetimi()
    {
        // kisitSatirlari returns the fragment and appends its bindings; a column name with
        // brackets and spaces yields " and false" and adds none.
        QList<grid::SatirModeli::Baglama> baglar;
        QCOMPARE(kisitSatirlari({RehberKisiti::esit(QStringLiteral("x) or (1=1"), QStringLiteral("v"))}, baglar),
                 QStringLiteral(" and false"));
        QVERIFY(baglar.isEmpty());
    }

    // What each user finds: letters folded both ways, hostile text taken literally, the
    // database's restriction and the client's restriction each on their own.
    void arama_data()
    {
        QTest::addColumn<int>("tip");
        QTest::addColumn<QString>("kod");
        QTest::addColumn<int>("tur");
        QTest::addColumn<QString>("alan");
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QStringList>("kisitlar");
        QTest::addColumn<QString>("beklenen");
        // tip 0 logs in as a customer, 1 as a representative, with the given code; lower, upper
        // and written forms each find T001.
        QTest::newRow("folded lower") << 1 << "P01" << int(rbCari) << "cari_isim" << "sahin" << QStringList() << "T001";
        QTest::newRow("folded upper") << 1 << "P01" << int(rbCari) << "cari_isim" << "ŞAHİN" << QStringList() << "T001";
        QTest::newRow("as written") << 1 << "P01" << int(rbCari) << "cari_isim" << "Şahin" << QStringList() << "T001";
        // Only T002 holds a real %; as a wildcard it would match every customer of P01.
        QTest::newRow("percent literal") << 1 << "P01" << int(rbCari) << "cari_isim" << "%" << QStringList() << "T002";
        QTest::newRow("underscore literal") << 1 << "P01" << int(rbCari) << "cari_isim" << "o_p" << QStringList() << "T002";
        QTest::newRow("backslash literal") << 1 << "P01" << int(rbCari) << "cari_isim" << "\\" << QStringList() << "T002";
        QTest::newRow("quote") << 1 << "P01" << int(rbCari) << "cari_isim" << "o'neil" << QStringList() << "T002";
        // P03 sees only B001 with no client restriction, so the limit comes from the database.
        QTest::newRow("restricted by the database") << 1 << "P03" << int(rbCari) << "" << "" << QStringList() << "B001";
        // A name search cannot reach a customer the database hides from P03.
        QTest::newRow("forbidden customer not found by name") << 1 << "P03" << int(rbCari) << "cari_isim" << "Müşteri A"
            << QStringList() << "";
        // The client restriction on P02 narrows P01's list by its own column.
        QTest::newRow("restricted by the client") << 1 << "P01" << int(rbCari) << "" << ""
            << QStringList{" AND PLASIYER_KODU IN ('P02')"} << "A002,C001";
        // A customer with the group restriction finds its own account and the linked one.
        QTest::newRow("linked accounts") << 0 << "A001" << int(rbMusteri) << "" << ""
            << QStringList{"AND AYNICARI = 'GRPA'"} << "A001,A002";
        QTest::newRow("waiting orders by number") << 1 << "P01" << int(rbBekleyenSip) << "sipno" << "2" << QStringList() << "2";
        QTest::newRow("brands") << 0 << "A001" << int(rbMarka) << "MARKA" << "ank" << QStringList() << "ANKA";
    }
    void arama()
    {
        QFETCH(int, tip);
        QFETCH(QString, kod);
        QFETCH(int, tur);
        QFETCH(QString, alan);
        QFETCH(QString, metin);
        QFETCH(QStringList, kisitlar);
        QFETCH(QString, beklenen);
        const Kullanici k = tip == 0 ? musteri(kod) : plasiyer(kod);
        QSqlDatabase c = girisliIstemci(*m_tdb, QStringLiteral("rehber"), k);
        QMap<QString, QString> aramalar;
        if (!alan.isEmpty())
            aramalar.insert(alan, metin);
        QCOMPARE(anahtarlar(c, RehberTuru(tur), aramalar, rehberKisitlari(kisitlar)), beklenen);
    }

    // Every field of every kind can be searched with hostile text: each row source exists
    // with the kind's columns, and numbers and dates fold too.
    void herTurHerAlan()
    {
        QSqlDatabase c = girisliIstemci(*m_tdb, QStringLiteral("rehber"), personel());
        // Hostile text in every field of every kind must open without a database error and match
        // no row, since its characters are taken literally.
        for (int tur = 0; tur < RehberTuruSayisi; ++tur) {
            for (const RehberAlani &a : rehberTanimi(RehberTuru(tur)).alanlar) {
                const RehberSorgusu s = rehberSorgusuKur(RehberTuru(tur), {{a.ad, QStringLiteral("%_\\'x")}}, {});
                grid::SatirModeli m;
                try {
                    m.ac(c, s.sql, s.baglar);
                } catch (const db::DbError &e) {
                    QFAIL(qPrintable(QStringLiteral("%1 / %2: %3").arg(tur).arg(a.ad, e.mesaj())));
                }
                QCOMPARE(m.satirSayisi(), 0);
            }
        }
    }

    // One row by its key within the restrictions (the target check of moving basket lines).
    void satirBul()
    {
        QSqlDatabase c = girisliIstemci(*m_tdb, QStringLiteral("rehber"), plasiyer(QStringLiteral("P01")));
        // Without a restriction C001 is found; with the P01 restriction it is not, and a key
        // holding quotes finds nothing.
        QCOMPARE(rehberSatiri(c, rbCari, QStringLiteral("C001"), {}).value(QStringLiteral("cari_isim")).toString(),
                 QStringLiteral("Müşteri C"));
        QVERIFY(rehberSatiri(c, rbCari, QStringLiteral("C001"), rehberKisitlari({" AND PLASIYER_KODU IN ('P01')"})).isEmpty());
        QVERIFY(rehberSatiri(c, rbCari, QStringLiteral("X' or '1'='1"), {}).isEmpty());
    }

    // The window: empty at first, "Bul" lists the typed search, "Tamam" hands back the key;
    // with no row "Tamam" does nothing.
    void pencere()
    {
        MesajKaydedici kayit;
        QSqlDatabase c = girisliIstemci(*m_tdb, QStringLiteral("rehber"), plasiyer(QStringLiteral("P01")));
        TfrmRehber w(c, rbCari, rehberKisitlari({" AND PLASIYER_KODU IN ('P01')"}));
        QCOMPARE(w.windowTitle(), QStringLiteral("Cari Rehber"));
        // The grid stays empty until the first "Bul".
        QCOMPARE(w.grid()->gorunum()->model()->rowCount(), 0);
        // Bul is the default button, so Enter in a search field runs the search.
        QVERIFY(w.btnBul->isDefault());
        // The field is found by name regardless of case, as the lower-case lookups below show.
        QVERIFY(w.aramaAlani(QStringLiteral("CARI_ISIM")));
        w.aramaAlani(QStringLiteral("cari_isim"))->setText(QStringLiteral("zzz"));
        w.btnBul->click();
        QCOMPARE(w.grid()->gorunum()->model()->rowCount(), 0);
        // With no row, "Tamam" leaves the result Rejected and no key.
        w.btnTamam->click();
        QCOMPARE(w.result(), int(QDialog::Rejected));
        QVERIFY(w.sonuc().isEmpty());

        w.aramaAlani(QStringLiteral("cari_isim"))->setText(QStringLiteral("ŞAHİN"));
        w.btnBul->click();
        QCOMPARE(w.grid()->gorunum()->model()->rowCount(), 1);
        w.btnTamam->click();
        QCOMPARE(w.result(), int(QDialog::Accepted));
        QCOMPARE(w.sonuc(), QStringLiteral("T001"));
        // No message was recorded in all of this.
        QVERIFY(kayit.kayitlar().isEmpty());
    }

    // Every kind's window holds its search fields and its grid columns without cutting them.
    void boyutlar()
    {
        QSqlDatabase c = girisliIstemci(*m_tdb, QStringLiteral("rehber"), personel());
        for (int tur = 0; tur < RehberTuruSayisi; ++tur) {
            // Each kind without restrictions, shown so its layout gets real sizes.
            TfrmRehber w(c, RehberTuru(tur), {});
            w.show();
            const QString ad = rehberTanimi(RehberTuru(tur)).baslik;
            for (const RehberAlani &a : rehberTanimi(RehberTuru(tur)).alanlar) {
                QLineEdit *alan = w.aramaAlani(a.ad);
                QVERIFY2(alan, qPrintable(ad + QLatin1Char('/') + a.ad));
                // The bottom of each search field, mapped into window coordinates, must lie within
                // the window.
                QVERIFY2(alan->mapTo(&w, QPoint(0, alan->height())).y() <= w.height(), qPrintable(ad + QLatin1Char('/') + a.ad));
            }
            QTableView *t = w.grid()->gorunum();
            int genislik = 0;
            // The visible column widths summed must fit the grid's viewport, unless the window
            // already reaches the screen width less 40.
            for (int i = 0; i < t->model()->columnCount(); ++i)
                genislik += t->isColumnHidden(i) ? 0 : t->columnWidth(i);
            // Unless the screen is too narrow for them.
            const int ekran = QGuiApplication::primaryScreen()->availableGeometry().width() - 40;
            QVERIFY2(genislik <= t->viewport()->width() || w.width() >= ekran, qPrintable(ad));
        }
    }

    // The service hands back what was chosen, empty when cancelled.
    void servis()
    {
        QList<RehberIstegi> istekler;
        // The picker stands in for the window: it records each request and answers A001 only when
        // the choice is required, nullopt otherwise.
        TRehber::seciciKur([&](const RehberIstegi &i) -> std::optional<QString> {
            istekler << i;
            return i.zorunlu ? std::optional<QString>(QStringLiteral("A001")) : std::nullopt;
        });
        QString sonuc = QStringLiteral("eski");
        // A default QSqlDatabase is passed; the picker answers without touching it, and the answer
        // replaces the old value.
        QVERIFY(TRehber::RehberCreate(QSqlDatabase(), rbCari, true, sonuc));
        QCOMPARE(sonuc, QStringLiteral("A001"));
        // A cancelled choice returns false and empties sonuc.
        QVERIFY(!TRehber::RehberCreate(QSqlDatabase(), rbMarka, false, sonuc, {RehberKisiti::esit("MARKA", "X")}));
        QVERIFY(sonuc.isEmpty());
        QCOMPARE(istekler.size(), 2);
        QCOMPARE(istekler.at(1).tur, rbMarka);
        // The restriction reaches the picker with its values as given.
        QCOMPARE(istekler.at(1).kisitlar.at(0).degerler, QStringList{"X"});
        // An empty function replaces the recording picker, which holds istekler by reference and
        // must not outlive this function.
        TRehber::seciciKur({});
    }
};

QTEST_MAIN(TstRehber)
#include "tst_rehber.moc"
