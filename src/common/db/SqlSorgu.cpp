/*
 * Runs statements with named placeholders through a QSqlQuery on a Qt connection. The constructor
 * scans the text for names once, and bagla() keeps values only for names found. calistirIc()
 * prepares, binds every placeholder, may swap the statement time-out around the run, and for ac()
 * stands on the first row. The readers then use the QSqlQuery's current position, so ac() or
 * calistir() must run first.
 */
#include "common/db/SqlSorgu.h"

#include "common/db/Baglanti.h"
#include "common/db/DbError.h"

#include <QRegularExpression>
#include <stdexcept>

namespace db {

SqlSorgu::SqlSorgu(const QSqlDatabase &db, const QString &sql)
    : m_db(db), m_query(db), m_sql(sql), m_placeholders(yerTutucular(sql))
{
}

QString SqlSorgu::execCevir(const QString &execText)
{
    // Takes the name after EXEC or EXECUTE (with an optional dbo. prefix) and the rest as
    // arguments, dropping a trailing semicolon. "EXEC dbo.ap_X :A,:B;" becomes "select * from
    // ap_x(:A,:B)".
    static const QRegularExpression re(
        QStringLiteral("^\\s*exec(?:ute)?\\s+(?:dbo\\.)?([A-Za-z_][A-Za-z0-9_]*)\\s*(.*?)\\s*;?\\s*$"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = re.match(execText);
    if (!m.hasMatch())
        throw std::invalid_argument("not an EXEC statement");
    return QStringLiteral("select * from %1(%2)").arg(m.captured(1).toLower(), m.captured(2));
}

SqlSorgu SqlSorgu::prosedur(const QSqlDatabase &db, const QString &execText)
{
    return SqlSorgu(db, execCevir(execText));
}

QStringList SqlSorgu::yerTutucular(const QString &sql)
{
    QStringList names;
    QChar quote;
    // One pass that skips everything inside single or double quotes, so a colon in a literal or
    // quoted identifier is not taken for a placeholder.
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar c = sql.at(i);
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quote = c;
            continue;
        }
        if (c != QLatin1Char(':'))
            continue;
        // "::" is a cast, not a placeholder.
        if (i + 1 < sql.size() && sql.at(i + 1) == QLatin1Char(':')) {
            // Both colons are consumed, so in "x::int" the type name is not read as a placeholder.
            ++i;
            continue;
        }
        qsizetype j = i + 1;
        while (j < sql.size() && (sql.at(j).isLetterOrNumber() || sql.at(j) == QLatin1Char('_')))
            ++j;
        // A colon followed by no name character adds nothing. Repeats are kept once, compared
        // without case, so ":A … :a" yields only "A".
        if (j > i + 1) {
            const QString name = sql.mid(i + 1, j - i - 1);
            if (!names.contains(name, Qt::CaseInsensitive))
                names << name;
        }
        // Resumes after the name; the loop's ++i lands on the first character past it.
        i = j - 1;
    }
    return names;
}

SqlSorgu &SqlSorgu::bagla(const QString &name, const QVariant &value)
{
    for (const QString &p : std::as_const(m_placeholders)) {
        // Stored under the statement's own spelling, so a value bound as "a" reaches ":A". Binding
        // the same name again overwrites it.
        if (p.compare(name, Qt::CaseInsensitive) == 0) {
            m_values.insert(p, value);
            break;
        }
    }
    return *this;
}

SqlSorgu &SqlSorgu::ileriYalniz(bool on)
{
    m_forwardOnly = on;
    return *this;
}

SqlSorgu &SqlSorgu::zamanAsimi(int ms)
{
    m_timeoutMs = ms;
    return *this;
}

void SqlSorgu::ac() { calistirIc(true); }
void SqlSorgu::calistir() { calistirIc(false); }

namespace {

void runPlain(QSqlDatabase &db, const QString &sql, const QVariant &value)
{
    QSqlQuery q(db);
    q.prepare(sql);
    q.bindValue(0, value);
    if (!q.exec())
        throw DbError::fromSqlError(q.lastError(), baglantiKopuk(db));
}

} // namespace

void SqlSorgu::calistirIc(bool withRows)
{
    if (!m_db.isOpen())
        throw DbError(QStringLiteral("Veritabanı bağlantısı açık değil"), QStringLiteral("08003"), true);
    // Set before prepare, because QSqlQuery applies forward-only mode only before a statement is
    // prepared.
    m_query.setForwardOnly(m_forwardOnly);
    if (!m_query.prepare(m_sql))
        throw DbError::fromSqlError(m_query.lastError(), baglantiKopuk(m_db));
    for (const QString &p : std::as_const(m_placeholders)) {
        // An unbound placeholder goes as a typed NULL.
        const QVariant v = m_values.value(p, QVariant(QMetaType(QMetaType::QString)));
        m_query.bindValue(QLatin1Char(':') + p, v);
    }

    // A per-call time-out replaces the connection's for this statement and is put back after
    // it. Inside a failed transaction the rollback puts it back.
    QString previousTimeout;
    if (m_timeoutMs > 0) {
        QSqlQuery show(m_db);
        // The current setting is read so it can be restored. If it cannot be read, previousTimeout
        // stays empty and no restore is tried.
        if (show.exec(QStringLiteral("show statement_timeout")) && show.next())
            previousTimeout = show.value(0).toString();
        runPlain(m_db, QStringLiteral("select set_config('statement_timeout', ?, false)"),
                 QString::number(m_timeoutMs));
    }
    const bool ok = m_query.exec();
    const QSqlError error = m_query.lastError();
    if (m_timeoutMs > 0 && !previousTimeout.isEmpty()) {
        try {
            runPlain(m_db, QStringLiteral("select set_config('statement_timeout', ?, false)"), previousTimeout);
        } catch (const DbError &) {
            // A failed restore is thrown only after a successful statement; after a failed one,
            // the statement's own error is reported.
            if (ok)
                throw;
        }
    }
    if (!ok)
        throw DbError::fromSqlError(error, baglantiKopuk(m_db));

    m_hasRow = false;
    m_empty = true;
    // Only ac() on a SELECT moves to a row; calistir() and other statements leave bos() true and
    // no current row.
    if (withRows && m_query.isSelect()) {
        // Stand on the first row so that single-row results can be read at once, as the
        // client always did; sonraki() walks from there.
        m_hasRow = m_query.next();
        m_empty = !m_hasRow;
        // Set only when a row exists, so on an empty result the first sonraki() calls next() and
        // returns false.
        m_firstPending = m_hasRow;
    }
}

bool SqlSorgu::sonraki()
{
    if (m_firstPending) {
        m_firstPending = false;
        return true;
    }
    m_hasRow = m_query.next();
    return m_hasRow;
}

QStringList SqlSorgu::metinler(const QString &column)
{
    ac();
    QStringList out;
    if (bos())
        return out;
    while (sonraki())
        out << metin(column);
    return out;
}

bool SqlSorgu::bos() const { return m_empty; }

int SqlSorgu::satirSayisi() const { return m_query.size(); }

bool SqlSorgu::kolonVar(const QString &column) const
{
    return m_query.record().indexOf(column) >= 0;
}

void SqlSorgu::bilinmeyenKolon(const QString &column) const
{
    throw std::logic_error(("result has no column " + column).toStdString());
}

QVariant SqlSorgu::deger(const QString &column) const
{
    const int idx = m_query.record().indexOf(column);
    // An unknown column throws std::logic_error, even when there is no current row.
    if (idx < 0)
        bilinmeyenKolon(column);
    // A known column with no current row reads as null, which the getters turn into empty text or
    // 0.
    if (!m_hasRow)
        return QVariant();
    return m_query.value(idx);
}

QVariant SqlSorgu::deger(int index) const
{
    if (!m_hasRow)
        return QVariant();
    return m_query.value(index);
}

QString SqlSorgu::metin(const QString &column) const { return deger(column).toString(); }
int SqlSorgu::tamsayi(const QString &column) const { return deger(column).toInt(); }
qlonglong SqlSorgu::uzunTamsayi(const QString &column) const { return deger(column).toLongLong(); }

double SqlSorgu::ondalik(const QString &column) const
{
    // numeric arrives as exact text under the high-precision policy.
    return deger(column).toString().toDouble();
}

bool SqlSorgu::mantiksal(const QString &column) const
{
    const QVariant v = deger(column);
    if (v.isNull())
        return false;
    if (v.typeId() == QMetaType::Bool)
        return v.toBool();
    const QString s = v.toString().trimmed();
    return s == QLatin1String("1") || s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0
        || s == QLatin1String("t") || s == QLatin1String("E");
}

} // namespace db
