#include "config/GizliDegerler.h"

#include <QMutex>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace {

QMutex g_lock;
QStringList g_values;

const QString kGizli = QStringLiteral("***");

} // namespace

void gizliDegerEkle(const QString &value)
{
    if (value.size() < 4)
        return;
    QMutexLocker lock(&g_lock);
    if (g_values.contains(value))
        return;
    g_values << value;
    // Longer values first, so a value that holds another is removed whole.
    std::sort(g_values.begin(), g_values.end(), [](const QString &a, const QString &b) { return a.size() > b.size(); });
}

void gizliDegerleriUnut()
{
    QMutexLocker lock(&g_lock);
    g_values.clear();
}

QString gizliDegerleriSil(const QString &text)
{
    QString out = text;
    {
        QMutexLocker lock(&g_lock);
        for (const QString &v : std::as_const(g_values))
            out.replace(v, kGizli);
    }
    // postgresql://user:password@host/db and the like: everything up to the end of the address.
    static const QRegularExpression uri(QStringLiteral(R"((postgres(?:ql)?|smtps?|mysql)://\S+)"),
                                        QRegularExpression::CaseInsensitiveOption);
    out.replace(uri, QStringLiteral("\\1://") + kGizli);
    // A libpq key=value list: two or more connection keys in a row become one mark.
    static const QRegularExpression dsn(
        QStringLiteral(R"((?:\b(?:host|hostaddr|port|dbname|user|password|sslmode|sslrootcert|sslcert|sslkey|)"
                       R"(application_name|options|connect_timeout|service|passfile)\s*=\s*(?:'(?:[^'\\]|\\.)*'|\S+)\s*){2,})"),
        QRegularExpression::CaseInsensitiveOption);
    out.replace(dsn, kGizli + QLatin1Char(' '));
    // Single secret pairs: password=…, şifre: …, token=…
    static const QRegularExpression pair(
        QStringLiteral(R"(\b(password|passwd|pwd|sslpassword|sifre|şifre|parola|token|secret|apikey|api_key)(\s*[=:]\s*)('(?:[^'\\]|\\.)*'|"(?:[^"\\]|\\.)*"|\S+))"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    out.replace(pair, QStringLiteral("\\1\\2") + kGizli);
    return out;
}
