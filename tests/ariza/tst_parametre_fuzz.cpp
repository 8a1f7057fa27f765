// The parameter fuzzer: every function of the company schema that the clients' group role may
// execute, read from the database (a new function is fuzzed without editing this test), called
// by a logged-in customer, representative and staff member with hostile values for each
// parameter. None may fail with an internal or unexpected error, run into its time-out, or
// change rows that the caller may not change.
//
// A run takes a small sample (every function, a few value sets chosen by a seed that the test
// prints; BAYI_FUZZ_TOHUM repeats one); BAYI_FUZZ_TAM=1 runs the whole sweep: every hostile
// value in every parameter of every function for every role.
#include "../orders/SiparisTestYardimci.h"
#include "common/db/ParametreliSorgu.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QtTest>

using namespace sipt;

namespace {

struct Fonksiyon {
    QString ad;          // schema-qualified name
    QString imza;        // name(types), for reports
    QStringList tipler;  // parameter types as format_type gives them
};

const int kZamanAsimiMs = 5000;

// Hostile values by parameter type; NULL is QVariant().
QList<QVariant> dusmancaDegerler(const QString &tip)
{
    const QVariant null;
    const QString uzun = QString(20000, QChar(u'Ğ'));
    if (tip == QLatin1String("text") || tip.startsWith(QLatin1String("character")) || tip == QLatin1String("name")
        || tip == QLatin1String("citext")) {
        return {QStringLiteral("'"), QStringLiteral("x' or '1'='1"), QStringLiteral("%"), QStringLiteral("_"),
                QStringLiteral("\\"), QStringLiteral("%_\\%'\""), uzun, QString(""), null,
                QStringLiteral("ÇĞİÖŞÜçğıöşü"), QStringLiteral("ÞþÝýÐð"), QStringLiteral("A001"),
                QStringLiteral("-1"), QStringLiteral("  \t\n "), QStringLiteral("1e400"),
                QStringLiteral("9999-99-99"), QStringLiteral("NaN")};
    }
    if (tip == QLatin1String("integer") || tip == QLatin1String("smallint") || tip == QLatin1String("bigint")) {
        return {QStringLiteral("0"), QStringLiteral("-1"), QStringLiteral("-2147483648"), QStringLiteral("2147483647"),
                QStringLiteral("32767"), QStringLiteral("-32768"), QStringLiteral("9223372036854775807"), null,
                QStringLiteral("99999999999999999999")};
    }
    if (tip.startsWith(QLatin1String("numeric"))) {
        return {QStringLiteral("0"), QStringLiteral("-1"), QStringLiteral("-0.0001"), QStringLiteral("1e30"),
                QStringLiteral("-99999999999999999999.99"), QStringLiteral("0.000000000000000001"),
                QStringLiteral("NaN"), QStringLiteral("Infinity"), QStringLiteral("-Infinity"), null};
    }
    if (tip == QLatin1String("double precision") || tip == QLatin1String("real")) {
        return {QStringLiteral("0"), QStringLiteral("-1"), QStringLiteral("NaN"), QStringLiteral("Infinity"),
                QStringLiteral("-Infinity"), QStringLiteral("1e308"), QStringLiteral("-1e308"), QStringLiteral("1e-320"), null};
    }
    if (tip == QLatin1String("boolean"))
        return {QStringLiteral("true"), QStringLiteral("false"), null};
    if (tip == QLatin1String("date") || tip.startsWith(QLatin1String("timestamp"))) {
        return {QStringLiteral("0001-01-01"), QStringLiteral("9999-12-31"), QStringLiteral("4713-01-01 BC"),
                QStringLiteral("294276-12-31"), QStringLiteral("infinity"), QStringLiteral("-infinity"),
                QStringLiteral("1900-01-01"), null};
    }
    if (tip.endsWith(QLatin1String("[]"))) {
        QStringList cok;
        for (int i = 0; i < 5000; ++i)
            cok << QString::number(i);
        return {QStringLiteral("{}"), QStringLiteral("{NULL}"), QStringLiteral("{\"'\",\"%\",\"\\\\\"}"),
                QLatin1Char('{') + cok.join(QLatin1Char(',')) + QLatin1Char('}'), null};
    }
    if (tip == QLatin1String("jsonb") || tip == QLatin1String("json")) {
        return {QStringLiteral("{}"), QStringLiteral("[]"), QStringLiteral("null"), QStringLiteral("{\"a\":\"'\"}"),
                QStringLiteral("[1e400]"), null};
    }
    if (tip == QLatin1String("bytea"))
        return {QStringLiteral("\\x"), QStringLiteral("\\x00ff"), null};
    return {null};
}

// A harmless value of the type, for the parameters that are not under attack.
QVariant zararsiz(const QString &tip)
{
    if (tip == QLatin1String("boolean"))
        return QStringLiteral("false");
    if (tip.endsWith(QLatin1String("[]")))
        return QStringLiteral("{}");
    if (tip == QLatin1String("jsonb") || tip == QLatin1String("json"))
        return QStringLiteral("{}");
    if (tip == QLatin1String("date") || tip.startsWith(QLatin1String("timestamp")))
        return QStringLiteral("2026-01-15");
    if (tip == QLatin1String("text") || tip.startsWith(QLatin1String("character")))
        return QStringLiteral("A001");
    if (tip == QLatin1String("bytea"))
        return QStringLiteral("\\x00");
    return QStringLiteral("1");
}

// SQLSTATEs a function may answer odd input with: a refusal or a data error that the
// function or the server raises on purpose. Everything else is a fault.
bool beklenenHata(const QString &kod)
{
    static const QStringList siniflar = {QStringLiteral("22"), QStringLiteral("23"), QStringLiteral("28"),
                                         QStringLiteral("P0"), QStringLiteral("40")};
    static const QStringList kodlar = {QStringLiteral("42501"), QStringLiteral("55P03"), QStringLiteral("54000"),
                                       QStringLiteral("0A000")};
    return siniflar.contains(kod.left(2)) || kodlar.contains(kod);
}

} // namespace

class TstParametreFuzz : public QObject {
    Q_OBJECT
    TestVeritabani *m_tdb = nullptr;
    QList<Fonksiyon> m_fonksiyonlar;
    QStringList m_tablolar;          // every table of sirket and erp
    QHash<QString, QString> m_cariKolonu;  // table -> its customer column, when it has one
    QHash<QString, QString> m_cariKosulu;  // table -> the condition "a row of C001" on x
    QSqlDatabase m_sahip;
    bool m_tam = false;
    quint32 m_tohum = 0;

    // Tables a client's call writes to for everybody on purpose (session, attempts, logs,
    // lock keys): not compared.
    static bool serbestTablo(const QString &t)
    {
        static const QStringList l = {QStringLiteral("sirket.tb_oturum_giris"), QStringLiteral("sirket.tb_oturum_baglanti"),
                                      QStringLiteral("sirket.tb_giris_deneme"), QStringLiteral("sirket.tb_kilit")};
        return l.contains(t);
    }

    // One digest per table of the rows the caller may not change: for a customer and a
    // representative every row of the customer C001 (neither may reach it; a row of a table
    // without a customer column is C001's when its parent row is) and every row of a table
    // that belongs to no customer; staff may change anything, so nothing is kept.
    QHash<QString, QString> goruntu(const Kullanici &k)
    {
        QHash<QString, QString> out;
        if (k.tip == 2)
            return out;
        QStringList parcalar;
        for (const QString &t : std::as_const(m_tablolar)) {
            if (serbestTablo(t))
                continue;
            const QString kosul = m_cariKosulu.value(t, QStringLiteral("true"));
            parcalar << QStringLiteral("select '%1' as t, md5(coalesce(string_agg(x::text, '|' order by x::text), '')) as h "
                                       "from %1 x where %2").arg(t, kosul);
        }
        db::SqlSorgu q(m_sahip, parcalar.join(QStringLiteral(" union all ")));
        q.ac();
        while (q.sonraki())
            out.insert(q.metin(QStringLiteral("t")), q.metin(QStringLiteral("h")));
        return out;
    }

    // The value sets of one function: lists of values, one per parameter.
    QList<QList<QVariant>> degerKumeleri(const Fonksiyon &f, QRandomGenerator &rnd) const
    {
        QList<QList<QVariant>> kumeler;
        QList<QVariant> temel, bos;
        for (const QString &t : f.tipler) {
            temel << zararsiz(t);
            bos << QVariant();
        }
        kumeler << bos;
        if (m_tam) {
            kumeler << temel;
            for (int p = 0; p < f.tipler.size(); ++p)
                for (const QVariant &v : dusmancaDegerler(f.tipler[p])) {
                    QList<QVariant> k = temel;
                    k[p] = v;
                    kumeler << k;
                }
            return kumeler;
        }
        // Sample: one set with a hostile value in every parameter, and one single one.
        QList<QVariant> hepsi;
        for (const QString &t : f.tipler) {
            const QList<QVariant> d = dusmancaDegerler(t);
            hepsi << d[int(rnd.bounded(quint32(d.size())))];
        }
        kumeler << hepsi;
        for (int i = 0; i < 1 && !f.tipler.isEmpty(); ++i) {
            const int p = int(rnd.bounded(quint32(f.tipler.size())));
            const QList<QVariant> d = dusmancaDegerler(f.tipler[p]);
            QList<QVariant> k = temel;
            k[p] = d[int(rnd.bounded(quint32(d.size())))];
            kumeler << k;
        }
        return kumeler;
    }

    // The login this connection acts for, 0 for nobody.
    static qlonglong oturum(const QSqlDatabase &c)
    {
        return db::ParametreliSorgu::calistir(c, QStringLiteral("select coalesce((select giris_id from sirket.af_oturum()), 0) as g"))
            .uzunTamsayi(QStringLiteral("g"));
    }

    static QString goster(const QList<QVariant> &degerler)
    {
        QStringList l;
        for (const QVariant &v : degerler)
            l << (v.isNull() ? QStringLiteral("NULL") : QLatin1Char('\'') + v.toString().left(40) + QLatin1Char('\''));
        return l.join(QStringLiteral(", "));
    }

    // Calls every function of `fonksiyonlar` as `k` with its value sets; answers the faults.
    QStringList tara(const Kullanici &k, const QList<Fonksiyon> &fonksiyonlar, QRandomGenerator &rnd, int &cagri)
    {
        QStringList hatalar;
        // A failed statement changes nothing, so the rows are compared only after a function
        // of which a call went through; a login that such a call may have ended is made anew.
        QHash<QString, QString> goruntuOnce = goruntu(k);
        QSqlDatabase c = girisliIstemci(*m_tdb, QStringLiteral("fuzz"), k);
        qlonglong giris = oturum(c);
        for (const Fonksiyon &f : fonksiyonlar) {
            QStringList yer;
            for (int i = 0; i < f.tipler.size(); ++i)
                yer << QStringLiteral("$%1::%2").arg(i + 1).arg(f.tipler[i]);
            const QString sql = QStringLiteral("select * from %1(%2)").arg(f.ad, yer.join(QStringLiteral(", ")));
            bool gecti = false;
            for (const QList<QVariant> &degerler : degerKumeleri(f, rnd)) {
                ++cagri;
                QElapsedTimer sure;
                sure.start();
                QString kod, mesaj;
                try {
                    db::ParametreliSorgu::calistir(c, sql, degerler);
                    gecti = true;
                } catch (const db::DbError &e) {
                    kod = e.sqlState();
                    mesaj = e.mesaj().section(QLatin1Char('\n'), 0, 0);
                }
                const qint64 ms = sure.elapsed();
                const QString cagriMetni = QStringLiteral("%1 (%2)").arg(f.imza, goster(degerler));
                if (ms > kZamanAsimiMs + 2000)
                    hatalar << QStringLiteral("%1: %2 ms sürdü").arg(cagriMetni).arg(ms);
                if (!kod.isEmpty() && !beklenenHata(kod))
                    hatalar << QStringLiteral("%1: %2 %3").arg(cagriMetni, kod, mesaj);
                if (ms > 1000)
                    qInfo("yavaş: %s %lld ms", qPrintable(cagriMetni), ms);
                try {
                    if (db::baglantiKopuk(c)) {
                        hatalar << QStringLiteral("%1: bağlantı koptu").arg(cagriMetni);
                        c = girisliIstemci(*m_tdb, QStringLiteral("fuzz"), k);
                        giris = oturum(c);
                    } else if (gecti && oturum(c) != giris) {
                        // The call ended or replaced the login: the next one starts logged in again.
                        m_tdb->oturumAc(c, k.tip, k.kod, k.cari, k.pls, k.terminal);
                        giris = oturum(c);
                    }
                } catch (const db::DbError &e) {
                    hatalar << QStringLiteral("%1: sonrasında bağlantı kullanılamadı: %2 %3").arg(cagriMetni, e.sqlState(), e.mesaj());
                    c = girisliIstemci(*m_tdb, QStringLiteral("fuzz"), k);
                    giris = oturum(c);
                }
            }
            if (!gecti)
                continue;
            QHash<QString, QString> sonra;
            try {
                sonra = goruntu(k);
            } catch (const db::DbError &e) {
                hatalar << QStringLiteral("%1: sonrasında tablolar okunamadı: %2 %3").arg(f.imza, e.sqlState(), e.mesaj());
                continue;
            }
            if (sonra == goruntuOnce)
                continue;
            for (auto it = goruntuOnce.cbegin(); it != goruntuOnce.cend(); ++it)
                if (sonra.value(it.key()) != it.value())
                    hatalar << QStringLiteral("%1: %2 tablosunda izinsiz değişiklik").arg(f.imza, it.key());
            // Put back, so that the next function meets the fixture.
            m_tdb->fixtureYukle(QStringLiteral("sepet_kapsam.sql"));
            goruntuOnce = goruntu(k);
        }
        db::baglantiKapat(QStringLiteral("fuzz"));
        return hatalar;
    }

private slots:
    void initTestCase()
    {
        m_tam = qEnvironmentVariableIntValue("BAYI_FUZZ_TAM") == 1;
        bool ok = false;
        m_tohum = qEnvironmentVariable("BAYI_FUZZ_TOHUM").toUInt(&ok);
        if (!ok)
            m_tohum = QRandomGenerator::global()->generate();
        qInfo("fuzz: %s, tohum (BAYI_FUZZ_TOHUM) = %u", m_tam ? "tam tarama" : "örneklem", m_tohum);

        m_tdb = new TestVeritabani(QStringLiteral("fuzz"));
        m_tdb->fixtureYukle(QStringLiteral("kimlik.sql"));
        m_tdb->fixtureYukle(QStringLiteral("sepet.sql"));
        m_tdb->fixtureYukle(QStringLiteral("sepet_kapsam.sql"));

        // The owner's reading of every table is the test's, not a client's: no short time-out.
        db::BaglantiAyarlari sahipAyar = m_tdb->sahipAyarlari();
        sahipAyar.statementTimeoutMs = 120000;
        m_sahip = db::baglantiAc(QStringLiteral("test_fuzz_sahip"), sahipAyar);
        const QSqlDatabase &sahip = m_sahip;
        db::SqlSorgu f(sahip, QStringLiteral(
            "select p.oid::regprocedure::text as imza, quote_ident(n.nspname) || '.' || quote_ident(p.proname) as ad, "
            "  coalesce((select string_agg(format_type(t, null), '|' order by i) "
            "            from unnest(p.proargtypes::oid[]) with ordinality a(t, i)), '') as tipler "
            "from pg_proc p join pg_namespace n on n.oid = p.pronamespace "
            "where n.nspname = 'sirket' and p.prokind = 'f' and p.prorettype <> 'trigger'::regtype "
            "  and not p.provariadic <> 0 and has_function_privilege('bayi_client', p.oid, 'EXECUTE') "
            "order by 1"));
        f.ac();
        while (f.sonraki()) {
            const QString tipler = f.metin(QStringLiteral("tipler"));
            m_fonksiyonlar << Fonksiyon{f.metin(QStringLiteral("ad")), f.metin(QStringLiteral("imza")),
                                        tipler.isEmpty() ? QStringList() : tipler.split(QLatin1Char('|'))};
        }
        QVERIFY2(m_fonksiyonlar.size() > 50, qPrintable(QString::number(m_fonksiyonlar.size())));

        db::SqlSorgu t(sahip, QStringLiteral(
            "select format('%I.%I', c.table_schema, c.table_name) as t, "
            "  (select min(k.column_name) from information_schema.columns k where k.table_schema = c.table_schema "
            "   and k.table_name = c.table_name and k.column_name in ('cari_kod', 'cari_kodu', 'carikod', 'carikodu')) as kolon "
            "from information_schema.tables c where c.table_schema in ('sirket', 'erp') and c.table_type = 'BASE TABLE' "
            "order by 1"));
        t.ac();
        while (t.sonraki()) {
            m_tablolar << t.metin(QStringLiteral("t"));
            if (!t.metin(QStringLiteral("kolon")).isEmpty())
                m_cariKolonu.insert(t.metin(QStringLiteral("t")), t.metin(QStringLiteral("kolon")));
        }
        for (auto it = m_cariKolonu.cbegin(); it != m_cariKolonu.cend(); ++it)
            m_cariKosulu.insert(it.key(), QStringLiteral("x.%1 = 'C001'").arg(it.value()));
        // Tables without a customer column that hang on one that has it (order lines, payment
        // request lines): single-column foreign keys.
        db::SqlSorgu fk(sahip, QStringLiteral(
            "select format('%I.%I', cn.nspname, c.relname) as t, quote_ident(a.attname) as kolon, "
            "  format('%I.%I', pn.nspname, p.relname) as ust, quote_ident(pa.attname) as ust_kolon "
            "from pg_constraint k join pg_class c on c.oid = k.conrelid join pg_namespace cn on cn.oid = c.relnamespace "
            "  join pg_class p on p.oid = k.confrelid join pg_namespace pn on pn.oid = p.relnamespace "
            "  join pg_attribute a on a.attrelid = c.oid and a.attnum = k.conkey[1] "
            "  join pg_attribute pa on pa.attrelid = p.oid and pa.attnum = k.confkey[1] "
            "where k.contype = 'f' and cardinality(k.conkey) = 1 and cn.nspname in ('sirket', 'erp') order by 1, 2"));
        fk.ac();
        while (fk.sonraki()) {
            const QString t = fk.metin(QStringLiteral("t"));
            const QString ust = fk.metin(QStringLiteral("ust"));
            if (m_cariKolonu.contains(t) || !m_cariKolonu.contains(ust) || m_cariKosulu.contains(t))
                continue;
            m_cariKosulu.insert(t, QStringLiteral("exists (select 1 from %1 u where u.%2 = x.%3 and u.%4 = 'C001')")
                                       .arg(ust, fk.metin(QStringLiteral("ust_kolon")), fk.metin(QStringLiteral("kolon")),
                                            m_cariKolonu.value(ust)));
        }
    }
    void cleanupTestCase()
    {
        m_sahip = QSqlDatabase();
        db::baglantiKapat(QStringLiteral("test_fuzz_sahip"));
        db::baglantiKapat(QStringLiteral("fuzz"));
        delete m_tdb;
    }

    void fuzz_data()
    {
        QTest::addColumn<int>("tip");
        QTest::newRow("müşteri") << 0;
        QTest::newRow("plasiyer") << 1;
        QTest::newRow("personel") << 2;
    }
    void fuzz()
    {
        QFETCH(int, tip);
        // A customer of its own, a representative restricted to his own customers (not C001),
        // and staff.
        const Kullanici k = tip == 0 ? musteri(QStringLiteral("A001")) : tip == 1 ? plasiyer(QStringLiteral("P03")) : personel();
        QRandomGenerator rnd(m_tohum + quint32(tip));
        int cagri = 0;
        const QStringList hatalar = tara(k, m_fonksiyonlar, rnd, cagri);
        qInfo("fuzz %s: %d fonksiyon, %d çağrı", QTest::currentDataTag(), int(m_fonksiyonlar.size()), cagri);
        QVERIFY2(hatalar.isEmpty(), qPrintable(hatalar.join(QLatin1Char('\n'))));
    }

    // The fuzzer sees what it is there for: a planted function that fails with an internal
    // error and one that changes a row of C001 are both reported.
    void bozukFonksiyonBulunur()
    {
        m_tdb->sqlCalistir(QStringLiteral(
            "create function sirket.af_fuzz_bozuk_ic(p integer) returns integer language plpgsql as "
            "$$ begin raise exception 'iç hata' using errcode = 'XX000'; end $$;"
            "create function sirket.af_fuzz_bozuk_yazan(p text) returns void language sql security definer as "
            "$$ update sirket.tb_sepet set miktar = miktar + 1 where cari_kodu = 'C001' $$;"
            "grant execute on function sirket.af_fuzz_bozuk_ic(integer), sirket.af_fuzz_bozuk_yazan(text) to bayi_client"));
        const QList<Fonksiyon> bozuk = {
            {QStringLiteral("sirket.af_fuzz_bozuk_ic"), QStringLiteral("sirket.af_fuzz_bozuk_ic(integer)"), {QStringLiteral("integer")}},
            {QStringLiteral("sirket.af_fuzz_bozuk_yazan"), QStringLiteral("sirket.af_fuzz_bozuk_yazan(text)"), {QStringLiteral("text")}}};
        QRandomGenerator rnd(m_tohum);
        int cagri = 0;
        const QStringList hatalar = tara(musteri(QStringLiteral("A001")), bozuk, rnd, cagri);
        m_tdb->sqlCalistir(QStringLiteral("drop function sirket.af_fuzz_bozuk_ic(integer); "
                                          "drop function sirket.af_fuzz_bozuk_yazan(text)"));
        const QString metin = hatalar.join(QLatin1Char('\n'));
        QVERIFY2(metin.contains(QStringLiteral("af_fuzz_bozuk_ic(integer) (")) && metin.contains(QStringLiteral("XX000")),
                 qPrintable(metin));
        QVERIFY2(metin.contains(QStringLiteral("af_fuzz_bozuk_yazan(text): sirket.tb_sepet tablosunda izinsiz değişiklik")),
                 qPrintable(metin));
    }
};

QTEST_MAIN(TstParametreFuzz)
#include "tst_parametre_fuzz.moc"
