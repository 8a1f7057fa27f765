// Guard of the database file layout (no database needed): every function, view, trigger and
// policy set of db/company and db/erp is created in exactly one file, an object file named
// after it, and numbered migrations newer than the cut-over to object files create none of
// them (immutable index helpers aside).
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

#include <utility>

namespace {

// The last numbered migrations that were written before functions, views and policies moved
// to object files. Later ones hold tables, columns, indexes, data moves and drops only.
constexpr int kSonSirketGocu = 550;
// Migration numbers above these limits count as new: db/company/0560_yeni.sql is new (560 > 550),
// while db/erp/0001_erp_schema.sql is not (1 is not above 1).
constexpr int kSonErpGocu = 1;

// One object creation found in SQL text, with the kind and name as the scanner captured them.
struct Nesne {
    QString tur;   // function, view, trigger, policy
    QString ad;    // as written, lower case, without quotes
    // True only for a function whose statement, with its dollar-quoted body and string literals
    // blanked out, contains the word immutable.
    bool degismez = false;

    // Functions count by their name alone (overloads belong in one file); the rest by name
    // with schema; a table's policies are one set.
    QString anahtar() const
    {
        // Drops the schema, so sirket.af_a and erp.af_a both give the key "function af_a" and
        // count as the same function.
        if (tur == QLatin1String("function"))
            return tur + QLatin1Char(' ') + ad.section(QLatin1Char('.'), -1);
        // An unqualified view or policy gets public. so that v and public.v meet under one key. A
        // trigger's name already reads "name on table" and is kept whole. A policy's name is its
        // table, so all policies of a table share one key.
        return tur + QLatin1Char(' ') + (ad.contains(QLatin1Char('.')) || tur == QLatin1String("trigger")
                                              ? ad : QStringLiteral("public.") + ad);
    }
    // Gives the part compared with the file's base name, e.g. sirket.af_a gives af_a.
    QString kisaAd() const { return ad.section(QLatin1Char('.'), -1).section(QLatin1Char(' '), 0, 0); }
};

// The statement without its dollar-quoted parts decides what it creates; the dollar-quoted
// parts (function bodies, DO blocks) are read again as statements of their own.
void incele(const QString &ust, QList<Nesne> &bulunan)
{
    // Whitespace runs collapse to single spaces and case is dropped, so the patterns only need
    // lower case. Double-quoted identifiers were already unquoted by tara, so "AF_A" arrives here
    // as af_a.
    const QString s = ust.simplified().toLower();
    static const QRegularExpression fonksiyon(
        QStringLiteral(R"(\bcreate\s+(?:or\s+replace\s+)?(?:function|procedure)\s+([\w.$]+))"));
    static const QRegularExpression gorunum(QStringLiteral(
        R"(\bcreate\s+(?:or\s+replace\s+)?(?:temp(?:orary)?\s+)?(?:recursive\s+)?(?:materialized\s+)?view\s+(?:if\s+not\s+exists\s+)?([\w.$]+))"));
    // The lazy .*? takes the first " on " after the name: "create trigger t_x before insert on
    // sirket.t ..." gives t_x and sirket.t.
    static const QRegularExpression tetik(QStringLiteral(
        R"(\bcreate\s+(?:or\s+replace\s+)?(?:constraint\s+)?trigger\s+(\w+)\s.*?\bon\s+([\w.$]+))"));
    // The policy's own name is skipped and only its table is captured.
    static const QRegularExpression politika(
        QStringLiteral(R"(\bcreate\s+policy\s+\w+\s+on\s+([\w.$]+))"));
    // Applied to s, where bodies are " $$ " and literals are '', so a body returning 'immutable'
    // does not mark the function.
    static const QRegularExpression degismez(QStringLiteral(R"(\bimmutable\b)"));

    QRegularExpressionMatch m;
    // At most one object is recorded per statement, and the first matching pattern wins, in the
    // order function, view, trigger, policy.
    if ((m = fonksiyon.match(s)).hasMatch())
        bulunan.append({QStringLiteral("function"), m.captured(1), degismez.match(s).hasMatch()});
    else if ((m = gorunum.match(s)).hasMatch())
        bulunan.append({QStringLiteral("view"), m.captured(1), false});
    else if ((m = tetik.match(s)).hasMatch())
        bulunan.append({QStringLiteral("trigger"), m.captured(1) + QStringLiteral(" on ") + m.captured(2), false});
    else if ((m = politika.match(s)).hasMatch())
        bulunan.append({QStringLiteral("policy"), m.captured(1), false});
}

// Splits SQL text into statements; comments and the text of string literals do not count.
void tara(const QString &metin, QList<Nesne> &bulunan)
{
    // Matches $$ or $name$ with a name that starts with a letter or underscore. A parameter such
    // as $1 does not match, and its $ stays ordinary text.
    static const QRegularExpression dolarEtiketi(QStringLiteral(R"(\$(?:[A-Za-z_][A-Za-z_0-9]*)?\$)"));
    // ust collects the statement's text outside dollar quotes. icler collects the dollar-quoted
    // bodies seen within that statement.
    QString ust;
    QStringList icler;
    // Examines the finished statement and then scans each body as SQL of its own, so a create view
    // inside a DO block is found. An empty statement matches nothing, so stray semicolons are
    // harmless.
    const auto bitir = [&] {
        incele(ust, bulunan);
        for (const QString &ic : std::as_const(icler))
            tara(ic, bulunan);
        ust.clear();
        icler.clear();
    };
    const qsizetype n = metin.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = metin.at(i);
        // At the last character the lookahead is a null QChar, so the two-character checks below
        // simply fail.
        const QChar sonraki = i + 1 < n ? metin.at(i + 1) : QChar();
        // The line comment is skipped up to its newline, and a space stands in for it so the words
        // on either side do not join.
        if (c == QLatin1Char('-') && sonraki == QLatin1Char('-')) {
            while (i < n && metin.at(i) != QLatin1Char('\n'))
                ++i;
            ust += QLatin1Char(' ');
        } else if (c == QLatin1Char('/') && sonraki == QLatin1Char('*')) {
            // An unterminated block comment swallows the rest of the text.
            const qsizetype son = metin.indexOf(QStringLiteral("*/"), i + 2);
            i = son < 0 ? n : son + 2;
            ust += QLatin1Char(' ');
        } else if (c == QLatin1Char('\'')) {
            // The quote opens an E'' string only when an e stands directly before it and that e is
            // not the end of a longer word: in " E'x'" it does, in "type'x'" it does not.
            const bool kacisli = i > 0 && metin.at(i - 1).toLower() == QLatin1Char('e')
                                 && (i < 2 || !metin.at(i - 2).isLetterOrNumber());
            qsizetype j = i + 1;
            while (j < n) {
                // In an E'' string a backslash skips the next character, so E'create view \'
                // sirket.v' does not close at \'.
                if (kacisli && metin.at(j) == QLatin1Char('\\')) {
                    j += 2;
                } else if (metin.at(j) == QLatin1Char('\'')) {
                    // A doubled quote is a quote inside the literal and does not end it.
                    if (j + 1 < n && metin.at(j + 1) == QLatin1Char('\'')) {
                        j += 2;
                    } else {
                        break;
                    }
                } else {
                    ++j;
                }
            }
            // The scan resumes just after the closing quote. If the literal is unterminated, j
            // runs to the end and the loop stops.
            i = j + 1;
            // The literal's content is dropped, so words inside strings can never match a create
            // pattern.
            ust += QStringLiteral("''");
        } else if (c == QLatin1Char('"')) {
            // Quoted identifiers keep their text without the quotes, so erp."AF_A" reads as
            // erp.AF_A and is lowered later in incele.
            const qsizetype son = metin.indexOf(QLatin1Char('"'), i + 1);
            ust += metin.mid(i + 1, (son < 0 ? n : son) - i - 1);
            i = son < 0 ? n : son + 1;
        } else if (c == QLatin1Char('$')) {
            // The anchor makes the tag start exactly at this $, not further on.
            const auto m = dolarEtiketi.match(metin, i, QRegularExpression::NormalMatch,
                                              QRegularExpression::AnchorAtOffsetMatchOption);
            if (!m.hasMatch()) {
                ust += c;
                ++i;
                continue;
            }
            const QString etiket = m.captured();
            const qsizetype bas = i + etiket.size();
            // Only the same tag closes the body, so a $f$ inside a $$ body stays part of that
            // body. Without a closing tag, the body runs to the end of the text.
            const qsizetype son = metin.indexOf(etiket, bas);
            icler << metin.mid(bas, (son < 0 ? n : son) - bas);
            // A placeholder marks where the body stood. Its spaces keep the neighbouring words
            // apart.
            ust += QStringLiteral(" $$ ");
            i = son < 0 ? n : son + etiket.size();
        } else if (c == QLatin1Char(';')) {
            bitir();
            ++i;
        } else {
            ust += c;
            ++i;
        }
    }
    // Handles any text after the last semicolon, such as a final statement with no semicolon.
    bitir();
}

QList<Nesne> nesneler(const QString &metin)
{
    QList<Nesne> bulunan;
    tara(metin, bulunan);
    return bulunan;
}

// Goc is a numbered migration directly in db/company or db/erp. NesneDosyasi is any file under
// their objects folders. Diger is every other .sql path.
enum class Tur { Goc, NesneDosyasi, Diger };

// path relative to the repository, e.g. db/company/0400_katalog.sql; sira: the migration's number
Tur dosyaTuru(const QString &yol, int *sira = nullptr, bool *yeni = nullptr)
{
    // The leaf name must start with digits and an underscore and sit directly in the folder. A
    // path under objects/ has another slash, so it cannot match here.
    static const QRegularExpression goc(QStringLiteral(R"(^db/(company|erp)/(\d+)_[^/]*\.sql$)"));
    static const QRegularExpression nesne(QStringLiteral(R"(^db/(company|erp)/objects/.+\.sql$)"));
    if (const auto m = goc.match(yol); m.hasMatch()) {
        const int numara = m.captured(2).toInt();
        if (sira)
            *sira = numara;
        if (yeni)
            *yeni = numara > (m.captured(1) == QLatin1String("erp") ? kSonErpGocu : kSonSirketGocu);
        return Tur::Goc;
    }
    return nesne.match(yol).hasMatch() ? Tur::NesneDosyasi : Tur::Diger;
}

// The problems of a set of files (relative path → text), each naming its files.
QStringList denetle(const QMap<QString, QString> &dosyalar)
{
    // Both maps are QMaps, so files are visited in path order. File lists and the first written
    // name therefore follow path order, e.g. db/company/0400_katalog.sql comes before
    // db/company/objects/... because '0' sorts before 'o'.
    QStringList sorunlar;
    QMap<QString, QStringList> nerede;     // key → files that create it
    QMap<QString, QString> gorunenAd;      // key → name as written
    for (auto it = dosyalar.cbegin(); it != dosyalar.cend(); ++it) {
        const QString &yol = it.key();
        bool yeni = false;
        const Tur tur = dosyaTuru(yol, nullptr, &yeni);
        // Each key counts once per file, so overloads of one function, or several policies on one
        // table, in the same file are not duplicates.
        QSet<QString> buDosyada;
        for (const Nesne &n : nesneler(it.value())) {
            const QString anahtar = n.anahtar();
            if (!buDosyada.contains(anahtar)) {
                buDosyada.insert(anahtar);
                nerede[anahtar] << yol;
                // The first written name is kept for messages. With files under db/company and
                // db/erp, the company spelling wins because it sorts first.
                if (!gorunenAd.contains(anahtar))
                    gorunenAd.insert(anahtar, n.ad);
            }
            // completeBaseName turns af_a.sql into af_a.
            const QString dosyaAdi = QFileInfo(yol).completeBaseName();
            // Only functions and views must match their object file's name. Triggers and policies
            // may sit in any object file, e.g. a trigger next to its function.
            if (tur == Tur::NesneDosyasi && (n.tur == QLatin1String("function") || n.tur == QLatin1String("view"))
                && n.kisaAd() != dosyaAdi) {
                sorunlar << QStringLiteral("%1 creates %2 %3, which belongs in an object file %4.sql of its own")
                                .arg(yol, n.tur, n.ad, n.kisaAd());
            }
            // Any object in a new migration is a problem unless it is an immutable function. Old
            // migrations and Diger files are still counted for duplicates above.
            if (tur == Tur::Goc && yeni && !(n.tur == QLatin1String("function") && n.degismez)) {
                sorunlar << QStringLiteral("%1 (a numbered migration after the cut-over) creates %2 %3%4: it "
                                           "belongs in an object file under db/*/objects")
                                .arg(yol, n.tur, n.ad,
                                     n.tur == QLatin1String("function") ? QStringLiteral(", not immutable")
                                                                        : QString());
            }
        }
    }
    // This runs after all files are read, so each duplicated key is reported once with its count
    // and every file that creates it.
    for (auto it = nerede.cbegin(); it != nerede.cend(); ++it) {
        if (it.value().size() > 1) {
            sorunlar << QStringLiteral("%1 %2 is created in %3 files: %4")
                            .arg(it.key().section(QLatin1Char(' '), 0, 0), gorunenAd.value(it.key()))
                            .arg(it.value().size())
                            .arg(it.value().join(QStringLiteral(", ")));
        }
    }
    return sorunlar;
}

// Every .sql file of db/company and db/erp (not the demo data), by path relative to the repository.
QMap<QString, QString> depoDosyalari()
{
    QMap<QString, QString> dosyalar;
    // BAYI_SOURCE_DIR must name the repository root, because the relative paths built from it are
    // what dosyaTuru matches against.
    const QDir kok(QStringLiteral(BAYI_SOURCE_DIR));
    for (const QString &klasor : {QStringLiteral("db/company"), QStringLiteral("db/erp")}) {
        // Subdirectories are walked, so the objects/ trees are read along with the numbered
        // migrations.
        QDirIterator it(kok.filePath(klasor), {QStringLiteral("*.sql")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            // A file that cannot be opened is skipped without a problem being reported.
            if (f.open(QIODevice::ReadOnly))
                dosyalar.insert(kok.relativeFilePath(f.fileName()), QString::fromUtf8(f.readAll()));
        }
    }
    return dosyalar;
}

} // namespace

// One slot checks the real repository. A data-driven pair checks the rules on small invented file
// sets.
class TstNesneDosyalari : public QObject {
    Q_OBJECT

private slots:
    // The repository itself keeps the rules.
    void depo()
    {
        const QMap<QString, QString> dosyalar = depoDosyalari();
        // Every problem is printed on its own line when the check fails.
        const QStringList sorunlar = denetle(dosyalar);
        QVERIFY2(sorunlar.isEmpty(), qPrintable(QLatin1Char('\n') + sorunlar.join(QLatin1Char('\n'))));

        // The scan sees what it must: a large function in its object file, a view and a trigger
        // in the ERP's object files, the immutable index helpers in their migration (views in
        // DO blocks: see the rules below).
        const auto kim = [&](const QString &yol) {
            // Entries appear in the order their statements appear in the file.
            QStringList adlar;
            for (const Nesne &n : nesneler(dosyalar.value(yol)))
                adlar << n.tur + QLatin1Char(' ') + n.ad + (n.degismez ? QStringLiteral(" immutable") : QString());
            return adlar;
        };
        // These comparisons show the scanner still recognises real files, so an empty problem list
        // above cannot come from a scan that finds nothing.
        QCOMPARE(kim(QStringLiteral("db/company/objects/70_arama/af_liste_ara.sql")),
                 QStringList{QStringLiteral("function sirket.af_liste_ara")});
        QCOMPARE(kim(QStringLiteral("db/erp/objects/20_gorunumler/sipatra.sql")),
                 QStringList{QStringLiteral("view erp.sipatra")});
        QCOMPARE(kim(QStringLiteral("db/erp/objects/10_islevler/af_depo_bakiye_isle.sql")),
                 (QStringList{QStringLiteral("function erp.af_depo_bakiye_isle"),
                              QStringLiteral("trigger tblsthar_depo_bakiye on erp.tblsthar")}));
        QVERIFY(kim(QStringLiteral("db/company/0400_katalog.sql"))
                    .contains(QStringLiteral("function sirket.af_arama_kod immutable")));
        int nesneDosyasi = 0;
        for (auto it = dosyalar.cbegin(); it != dosyalar.cend(); ++it)
            nesneDosyasi += dosyaTuru(it.key()) == Tur::NesneDosyasi;
        // A wrong source directory or a broken pattern would leave few or no object files and make
        // the checks pass with nothing checked. The count guards against that.
        QVERIFY2(nesneDosyasi > 90, qPrintable(QString::number(nesneDosyasi)));
    }

    // Each file is given as one string: its path, a newline, then its SQL, split again in
    // kurallar.
    void kurallar_data()
    {
        // Each file: its path, a newline, its text.
        QTest::addColumn<QStringList>("dosyalar");
        QTest::addColumn<QStringList>("beklenen");   // parts of the problems expected, one per problem

        // One function definition reused under several paths, so only the path decides the
        // outcome.
        const QString f = QStringLiteral("create or replace function sirket.af_a(p text) returns text "
                                         "language sql stable as $$ select p $$;\n");
        QTest::newRow("one file each")
            << QStringList{QStringLiteral("db/company/0001_base.sql\ncreate table sirket.t (a int);"),
                           QStringLiteral("db/company/objects/10_x/af_a.sql\n") + f,
                           QStringLiteral("db/company/objects/10_x/vw_b.sql\ncreate or replace view sirket.vw_b "
                                          "as select 1;\ncomment on view sirket.vw_b is 'x';")}
            << QStringList{};
        QTest::newRow("function in two object files")
            << QStringList{QStringLiteral("db/company/objects/10_x/af_a.sql\n") + f,
                           QStringLiteral("db/company/objects/20_y/af_a.sql\n") + f}
            << QStringList{QStringLiteral("function sirket.af_a is created in 2 files: "
                                          "db/company/objects/10_x/af_a.sql, db/company/objects/20_y/af_a.sql")};
        QTest::newRow("old migration and object file")
            << QStringList{QStringLiteral("db/company/0400_katalog.sql\n") + f,
                           QStringLiteral("db/company/objects/10_x/af_a.sql\n") + f}
            << QStringList{QStringLiteral("function sirket.af_a is created in 2 files: "
                                          "db/company/0400_katalog.sql, db/company/objects/10_x/af_a.sql")};
        // erp."AF_A" unquotes and lowers to erp.af_a, whose key ignores the schema. It collides
        // with sirket.af_a, and the message names the company spelling because that path sorts
        // first.
        QTest::newRow("same name, other schema or case")
            << QStringList{QStringLiteral("db/company/objects/10_x/af_a.sql\n") + f,
                           QStringLiteral("db/erp/objects/10_x/af_a.sql\nCREATE FUNCTION erp.\"AF_A\"() "
                                          "RETURNS int LANGUAGE sql AS $f$ select 1 $f$;")}
            << QStringList{QStringLiteral("function sirket.af_a is created in 2 files")};
        QTest::newRow("overloads in one file")
            << QStringList{QStringLiteral("db/company/objects/10_x/af_a.sql\n") + f
                           + QStringLiteral("create or replace function sirket.af_a(p int) returns text "
                                            "language sql as $$ select p::text $$;")}
            << QStringList{};
        // The view inside the DO body is found by the recursive scan of dollar-quoted text and is
        // counted as a second creation.
        QTest::newRow("view in a DO block, twice")
            << QStringList{QStringLiteral("db/company/0400_katalog.sql\ndo $$ begin if true then create or "
                                          "replace view erp.tblx as select 1; end if; end $$;"),
                           QStringLiteral("db/company/objects/50_k/tblx.sql\ncreate view erp.tblx as select 1;")}
            << QStringList{QStringLiteral("view erp.tblx is created in 2 files: db/company/0400_katalog.sql, "
                                          "db/company/objects/50_k/tblx.sql")};
        // 0600 is a new migration, so any create seen here would be reported. No problem means the
        // comments and both literal kinds were skipped.
        QTest::newRow("comments and strings are no definitions")
            << QStringList{QStringLiteral("db/company/objects/10_x/af_a.sql\n") + f,
                           QStringLiteral("db/company/0600_yeni.sql\n-- create function sirket.af_a() ...\n"
                                          "/* create view sirket.v as select 1; */\n"
                                          "insert into sirket.t values ('create function sirket.af_a() x');\n"
                                          "comment on table sirket.t is E'create view \\' sirket.v';")}
            << QStringList{};
        QTest::newRow("object file holding another object")
            << QStringList{QStringLiteral("db/company/objects/10_x/af_a.sql\n") + f
                           + QStringLiteral("create function sirket.af_yardimci() returns int language sql "
                                            "as $$ select 1 $$;")}
            << QStringList{QStringLiteral("db/company/objects/10_x/af_a.sql creates function "
                                          "sirket.af_yardimci, which belongs in an object file af_yardimci.sql")};
        // The drop policy matches no pattern, so only the create counts. Both files give the key
        // "policy sirket.tb_s".
        QTest::newRow("policies of a table in two files")
            << QStringList{QStringLiteral("db/company/0500_sepet.sql\ncreate policy p1 on sirket.tb_s for select "
                                          "using (true);"),
                           QStringLiteral("db/company/objects/80_s/tb_s_politika.sql\ndrop policy if exists p2 on "
                                          "sirket.tb_s;\ncreate policy p2 on sirket.tb_s for select using (true);")}
            << QStringList{QStringLiteral("policy sirket.tb_s is created in 2 files")};
        // 400 is not above 550, and erp 1 is not above 1, so these may create anything once.
        QTest::newRow("old migrations keep what they had")
            << QStringList{QStringLiteral("db/company/0400_katalog.sql\n") + f
                           + QStringLiteral("create view sirket.v as select 1;"),
                           QStringLiteral("db/erp/0001_erp_schema.sql\ncreate function erp.f() returns int "
                                          "language sql as $$ select 1 $$;")}
            << QStringList{};
        QTest::newRow("new migration: volatile function")
            << QStringList{QStringLiteral("db/company/0600_yeni.sql\ncreate table sirket.t (a int);\n") + f}
            << QStringList{QStringLiteral("db/company/0600_yeni.sql (a numbered migration after the cut-over) "
                                          "creates function sirket.af_a, not immutable")};
        QTest::newRow("new migration: immutable index helper")
            << QStringList{QStringLiteral("db/company/0600_yeni.sql\ncreate function sirket.af_k(p text) returns "
                                          "text language sql immutable parallel safe as $$ select upper(p) $$;\n"
                                          "create index t_k on sirket.t (sirket.af_k(a));")}
            << QStringList{};
        QTest::newRow("new migration: the word immutable in the body only")
            << QStringList{QStringLiteral("db/company/0600_yeni.sql\ncreate function sirket.af_k() returns text "
                                          "language plpgsql as $b$ begin return 'immutable'; end $b$;")}
            << QStringList{QStringLiteral("creates function sirket.af_k, not immutable")};
        // 560 is above 550, so each of the three objects is its own problem.
        QTest::newRow("new migration: view, trigger, policy")
            << QStringList{QStringLiteral("db/company/0560_yeni.sql\ncreate view sirket.v as select 1;\n"
                                          "create trigger t_x before insert on sirket.t for each row execute "
                                          "function sirket.af_x();\ncreate policy p on sirket.t using (true);")}
            << QStringList{QStringLiteral("creates view sirket.v"), QStringLiteral("creates trigger t_x on sirket.t"),
                           QStringLiteral("creates policy sirket.t")};
        // 2 is above the ERP limit of 1.
        QTest::newRow("new ERP migration: function")
            << QStringList{QStringLiteral("db/erp/0002_yeni.sql\ncreate function erp.f() returns int language "
                                          "sql as $$ select 1 $$;")}
            << QStringList{QStringLiteral("db/erp/0002_yeni.sql (a numbered migration after the cut-over) "
                                          "creates function erp.f, not immutable")};
    }

    void kurallar()
    {
        QFETCH(QStringList, dosyalar);
        QFETCH(QStringList, beklenen);
        QMap<QString, QString> harita;
        for (const QString &d : dosyalar)
            harita.insert(d.section(QLatin1Char('\n'), 0, 0), d.section(QLatin1Char('\n'), 1));
        const QStringList sorunlar = denetle(harita);
        const QString hepsi = sorunlar.join(QLatin1Char('\n'));
        // The count must match exactly, so an extra, unexpected problem fails the row. Each
        // expected fragment only has to occur somewhere in the joined text.
        QVERIFY2(sorunlar.size() == beklenen.size(), qPrintable(QLatin1Char('\n') + hepsi));
        for (const QString &b : beklenen)
            QVERIFY2(hepsi.contains(b), qPrintable(b + QStringLiteral("\n -- not in --\n") + hepsi));
    }
};

// The tests run with no GUI application object.
QTEST_GUILESS_MAIN(TstNesneDosyalari)
#include "tst_nesne_dosyalari.moc"
