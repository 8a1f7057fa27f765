/*
 * Runs a pocket-calculator state machine over single key presses. tus edits the typed number or
 * records an operator, and islemYap folds the typed value into the accumulator with the pending
 * operator. ekran shows the entry, the last result or the error text.
 */
#include "support/HesapMakinesi.h"

#include <QLocale>

#include <cmath>

namespace {
QString sayiMetni(double v)
{
    // Tiny residues are shown as zero: 0.1 + 0.2 - 0.3 leaves about 5.5e-17, which displays as
    // "0".
    if (std::abs(v) < 1e-12)
        v = 0;
    // Turkish formatting with 15 significant digits gives a decimal comma, and removing the group
    // separator turns "1.234,5" into "1234,5".
    QString s = QLocale(QLocale::Turkish).toString(v, 'g', 15);
    s.remove(QLocale(QLocale::Turkish).groupSeparator());
    return s;
}
} // namespace

void HesapMakinesi::tuslar(const QString &keys)
{
    for (QChar c : keys)
        tus(c);
}

void HesapMakinesi::islemYap()
{
    // An empty entry repeats the last result, so the keys 5 + = give 10.
    const double value = m_entry.isEmpty() ? m_last : QString(m_entry).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    if (m_op.isNull()) {
        m_acc = value;
    } else if (m_op == QLatin1Char('+')) {
        m_acc += value;
    } else if (m_op == QLatin1Char('-')) {
        m_acc -= value;
    } else if (m_op == QLatin1Char('*')) {
        m_acc *= value;
    } else if (m_op == QLatin1Char('/')) {
        // Division by zero leaves the accumulator, the entry and the result as they were and only
        // raises the error flag.
        if (value == 0) {
            m_error = true;
            return;
        }
        m_acc /= value;
    }
    m_last = m_acc;
    m_entry.clear();
}

void HesapMakinesi::tus(QChar key)
{
    if (key == QLatin1Char('C') || key == QLatin1Char('c')) {
        *this = HesapMakinesi();
        return;
    }
    // After an error, any key starts from a fresh calculator and is then handled as usual.
    if (m_error)
        *this = HesapMakinesi();
    if (key.isDigit()) {
        if (m_entry == QLatin1String("0"))
            m_entry.clear();
        // The 15-character limit also counts the comma and a minus sign.
        if (m_entry.size() < 15)
            m_entry += key;
    } else if (key == QLatin1Char(',') || key == QLatin1Char('.')) {
        if (!m_entry.contains(QLatin1Char(',')))
            m_entry += m_entry.isEmpty() ? QStringLiteral("0,") : QStringLiteral(",");
    } else if (key == QLatin1Char('\b')) {
        m_entry.chop(1);
    } else if (key == QLatin1Char('~')) {
        if (m_entry.isEmpty())
            m_entry = sayiMetni(m_last);
        m_entry = m_entry.startsWith(QLatin1Char('-')) ? m_entry.mid(1) : QStringLiteral("-") + m_entry;
    } else if (key == QLatin1Char('%')) {
        // a + b % = a + a·b/100; a × b % = a·b/100
        const double value = QString(m_entry).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
        // After + or -, the percent is taken of the accumulator: 200 + 10 % puts 20 in the entry,
        // and = gives 220. After * or / it is value/100, so 200 * 10 % = gives 20.
        const double pct = (m_op == QLatin1Char('+') || m_op == QLatin1Char('-')) ? m_acc * value / 100 : value / 100;
        m_entry = sayiMetni(pct);
    } else if (key == QLatin1Char('+') || key == QLatin1Char('-') || key == QLatin1Char('*') || key == QLatin1Char('/')) {
        // Operators work left to right, so in 2 + 3 * the + is applied first. An operator pressed
        // right after another only replaces the pending one.
        if (!m_entry.isEmpty() || m_op.isNull())
            islemYap();
        m_op = key;
    } else if (key == QLatin1Char('=') || key == QLatin1Char('\r')) {
        islemYap();
        m_op = QChar();
    }
}

QString HesapMakinesi::ekran() const
{
    if (m_error)
        return QStringLiteral("Hata");
    return m_entry.isEmpty() ? sayiMetni(m_last) : m_entry;
}
