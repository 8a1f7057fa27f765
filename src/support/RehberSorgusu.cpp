/*
 * Builds parameterised lookup statements. metindenOku parses restriction texts into a column and a
 * list of values, and kisitSatirlari turns them into " and col in (...)" clauses with named
 * placeholders. rehberSorgusuKur adds one LIKE clause per filled search field, then the
 * restrictions, then the sort. rehberSatiri reuses the same select and restriction clauses to
 * fetch one row by its returned column. Values travel as bindings, and only definition text and
 * checked column names reach the SQL text.
 */
#include "support/RehberSorgusu.h"

#include "common/db/SqlSorgu.h"
#include "config/Metin.h"

#include <QRegularExpression>
#include <optional>

namespace {

// Reads a comma-separated list of SQL text literals ('a', 'it''s', E'back\\slash').
std::optional<QStringList> literalleriOku(const QString &metin)
{
    QStringList degerler;
    qsizetype i = 0;
    const qsizetype n = metin.size();
    auto bosluklariAtla = [&] {
        while (i < n && metin.at(i).isSpace())
            ++i;
    };
    for (;;) {
        bosluklariAtla();
        bool kacisli = false;
        // A leading E marks an escape-string literal, in which a backslash takes the next
        // character as it is: E'a\'b' reads as a'b.
        if (i < n && (metin.at(i) == QLatin1Char('E') || metin.at(i) == QLatin1Char('e'))) {
            kacisli = true;
            ++i;
        }
        if (i >= n || metin.at(i) != QLatin1Char('\''))
            return std::nullopt;
        ++i;
        QString deger;
        bool kapandi = false;
        while (i < n) {
            const QChar c = metin.at(i++);
            if (kacisli && c == QLatin1Char('\\') && i < n) {
                deger += metin.at(i++);
            } else if (c == QLatin1Char('\'')) {
                // Inside a literal, a doubled quote stands for one quote: 'it''s' reads as it's.
                if (i < n && metin.at(i) == QLatin1Char('\'')) {
                    deger += c;
                    ++i;
                } else {
                    kapandi = true;
                    break;
                }
            } else {
                deger += c;
            }
        }
        // A literal that runs to the end of the text without a closing quote rejects the whole
        // list.
        if (!kapandi)
            return std::nullopt;
        degerler << deger;
        bosluklariAtla();
        if (i == n)
            return degerler;
        // Anything but a comma after a literal gives nullopt; a trailing comma with nothing after
        // it fails on the next pass.
        if (metin.at(i) != QLatin1Char(','))
            return std::nullopt;
        ++i;
    }
}

QString yerTutucu(int kisit, int deger)
{
    return QStringLiteral("KISIT%1_%2").arg(kisit).arg(deger);
}

} // namespace

RehberKisiti RehberKisiti::esit(const QString &alan, const QString &deger)
{
    return {alan, {deger}, true};
}

RehberKisiti RehberKisiti::metindenOku(const QString &metin)
{
    // Matching ignores case and spans line breaks. The column must be a plain identifier, and the
    // text after IN is taken up to the last ')'.
    static const QRegularExpression kalip(
        QStringLiteral(R"(^\s*AND\s+([A-Za-z_][A-Za-z0-9_]*)\s*(?:IN\s*\((.*)\)|=(.*))\s*$)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = kalip.match(metin);
    if (!m.hasMatch())
        return {QString(), {}, false};
    // Group 2 exists only when the IN form matched; otherwise the text after '=' is read as a list
    // of one literal.
    const QString liste = m.capturedStart(2) >= 0 ? m.captured(2) : m.captured(3);
    const std::optional<QStringList> degerler = literalleriOku(liste);
    if (!degerler)
        return {QString(), {}, false};
    return {m.captured(1), *degerler, true};
}

QList<RehberKisiti> rehberKisitlari(const QStringList &metinler)
{
    QList<RehberKisiti> out;
    for (const QString &m : metinler)
        if (!m.trimmed().isEmpty())
            out << RehberKisiti::metindenOku(m);
    return out;
}

QString likeKacis(const QString &metin)
{
    QString out;
    out.reserve(metin.size());
    for (const QChar c : metin) {
        // The backslash is escaped as well, matching the ESCAPE '\' in the statement: 50%_a
        // becomes 50\%\_a.
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            out += QLatin1Char('\\');
        out += c;
    }
    return out;
}

QString likeKalibi(const QString &metin)
{
    // The letters are converted before escaping, so the added backslashes are not altered; the
    // surrounding % makes this a contains-search.
    return QLatin1Char('%') + likeKacis(TurkceHarfDonustur(metin)) + QLatin1Char('%');
}

QString kisitSatirlari(const QList<RehberKisiti> &kisitlar, QList<grid::SatirModeli::Baglama> &baglar, int ilkNo)
{
    QString sql;
    for (int k = 0; k < kisitlar.size(); ++k) {
        const RehberKisiti &kisit = kisitlar.at(k);
        static const QRegularExpression kolonAdi(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
        QStringList yerler;
        if (kisit.gecerli && kolonAdi.match(kisit.alan).hasMatch()) {
            for (const QString &deger : kisit.degerler) {
                if (deger.isEmpty())
                    continue;
                // Placeholders are named KISIT<restriction>_<value>. With ilkNo 0, a second
                // restriction on GRUP with the values A and B gives " and GRUP in
                // (:KISIT1_0,:KISIT1_1)". Empty values are skipped without using up a number.
                const QString ad = yerTutucu(ilkNo + k, static_cast<int>(yerler.size()));
                yerler << QLatin1Char(':') + ad;
                baglar.append({ad, deger});
            }
        }
        // Only a plain column name goes into the statement; a restriction without a value
        // lets nothing through.
        sql += yerler.isEmpty() ? QStringLiteral(" and false")
                                : QStringLiteral(" and %1 in (%2)").arg(kisit.alan, yerler.join(QLatin1Char(',')));
    }
    return sql;
}

namespace {
QString secimSatiri(const RehberTanimi &t)
{
    QStringList adlar;
    for (const RehberAlani &a : t.alanlar)
        adlar << a.ad;
    // Every clause added later starts with " and", which relies on the source text ending in a
    // condition those clauses can extend.
    return QStringLiteral("select ") + adlar.join(QLatin1Char(',')) + QStringLiteral(" from ") + t.kaynak;
}
} // namespace

RehberSorgusu rehberSorgusuKur(RehberTuru tur, const QMap<QString, QString> &aramalar,
                               const QList<RehberKisiti> &kisitlar)
{
    const RehberTanimi &t = rehberTanimi(tur);
    RehberSorgusu s;
    s.sql = secimSatiri(t);
    for (int i = 0; i < t.alanlar.size(); ++i) {
        const QString metin = aramalar.value(t.alanlar.at(i).ad);
        if (metin.isEmpty())
            continue;
        // Named by field index (ARA0, ARA1, ...), so these cannot collide with the KISIT names.
        const QString ad = QStringLiteral("ARA%1").arg(i);
        // Both the column and the bound pattern pass through af_EngChange, and the ESCAPE clause
        // matches the backslashes that likeKacis adds.
        s.sql += QStringLiteral(" and af_EngChange(%1,'') LIKE af_EngChange(:%2,'') ESCAPE '\\'")
                     .arg(t.alanlar.at(i).ad, ad);
        s.baglar.append({ad, likeKalibi(metin)});
    }
    s.sql += kisitSatirlari(kisitlar, s.baglar);
    if (!t.siralama.isEmpty())
        s.sql += QStringLiteral(" ORDER BY ") + t.siralama;
    return s;
}

QVariantMap rehberSatiri(const QSqlDatabase &db, RehberTuru tur, const QString &kod,
                         const QList<RehberKisiti> &kisitlar)
{
    const RehberTanimi &t = rehberTanimi(tur);
    RehberSorgusu s;
    // The column is cast to text so a numeric code can be compared with the bound string.
    s.sql = secimSatiri(t) + QStringLiteral(" and cast(%1 as text) = :KOD").arg(t.donen);
    s.sql += kisitSatirlari(kisitlar, s.baglar);
    db::SqlSorgu q(db, s.sql);
    q.bagla(QStringLiteral("KOD"), kod);
    for (const grid::SatirModeli::Baglama &b : s.baglar)
        q.bagla(b.ad, b.deger);
    q.ac();
    QVariantMap satir;
    // With no row, the map stays empty; otherwise each column of the current row is stored under
    // its field name.
    if (q.bos())
        return satir;
    const QSqlRecord kayit = q.kayit();
    for (int i = 0; i < kayit.count(); ++i)
        satir.insert(kayit.fieldName(i), q.deger(i));
    return satir;
}
