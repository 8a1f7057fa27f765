/*
 * Formats numbers with spreadsheet-like masks such as ",0.00;-,0.00". Sections split by ';' serve
 * positive, negative and zero values, and within a section '0' and '#' are digit places, ',' turns
 * on grouping and quoted text is literal. The constructor parses each section once into a Bolum.
 * bicimle and bicimleOndalik bring the value to the first section's decimals, bicimleRakamlar
 * picks the section and splits the digits, and yaz assembles the text with Turkish separators.
 * excelBicimi rebuilds a spreadsheet mask from the parsed sections.
 */
#include "common/grid/SayiBicimi.h"

#include "common/grid/AlanDeposu.h"

#include <cmath>

namespace grid {

namespace {

// A ';' inside quotes does not split, so "a;b"0 stays one section.
QStringList bolumlereAyir(const QString &maske)
{
    QStringList out;
    QString cur;
    QChar tirnak;
    for (QChar c : maske) {
        if (!tirnak.isNull()) {
            cur += c;
            if (c == tirnak)
                tirnak = QChar();
            continue;
        }
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            tirnak = c;
            cur += c;
        } else if (c == QLatin1Char(';')) {
            out << cur;
            cur.clear();
        } else {
            cur += c;
        }
    }
    out << cur;
    return out;
}

bool yerTutucu(QChar c) { return c == QLatin1Char('0') || c == QLatin1Char('#'); }

QString excelMetni(const QString &s)
{
    // An empty literal stays empty, so no pair of quotes is emitted; quotes inside the text are
    // doubled.
    if (s.isEmpty())
        return s;
    QString e = s;
    e.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + e + QLatin1Char('"');
}

// Rounds |tamsayi| × 10^-olcek to `kesir` decimals, half away from zero.
qint64 yuvarla(qint64 tamsayi, int olcek, int kesir)
{
    const int fark = olcek - kesir;
    // Above 18, the divisor 10^fark would not fit in qint64.
    if (fark > 18)
        return 0;
    qint64 bolen = 1;
    for (int i = 0; i < fark; ++i)
        bolen *= 10;
    qint64 bolum = tamsayi / bolen;
    // Example: 12345 at scale 3 to 2 decimals gives divisor 10 and quotient 1234. The remainder 5,
    // doubled, reaches 10, so the result is 1235.
    if ((tamsayi % bolen) * 2 >= bolen)
        ++bolum;
    return bolum;
}

} // namespace

const QLocale &SayiBicimi::turkce()
{
    static const QLocale tr(QLocale::Turkish, QLocale::Turkey);
    return tr;
}

SayiBicimi::SayiBicimi(const QString &maske) : m_maske(maske)
{
    // A blank mask leaves no sections, which sends each formatting function to its plain fallback.
    if (maske.trimmed().isEmpty())
        return;
    for (const QString &b : bolumlereAyir(maske))
        m_bolumler << bolumCoz(b);
}

SayiBicimi::Bolum SayiBicimi::bolumCoz(const QString &metin)
{
    Bolum b;
    int ilk = -1, son = -1;
    QChar tirnak;
    for (int i = 0; i < metin.size(); ++i) {
        const QChar c = metin.at(i);
        if (!tirnak.isNull()) {
            if (c == tirnak)
                tirnak = QChar();
            continue;
        }
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            tirnak = c;
            continue;
        }
        // The digit span runs from the first to the last of 0, #, ',' and '.' outside quotes. Text
        // before the span becomes the prefix and text after it the suffix, with quote marks
        // removed.
        if (yerTutucu(c) || c == QLatin1Char(',') || c == QLatin1Char('.')) {
            if (ilk < 0)
                ilk = i;
            son = i;
        }
    }
    auto literal = [](const QString &s) {
        QString out;
        QChar q;
        for (QChar c : s) {
            if (!q.isNull()) {
                if (c == q) q = QChar(); else out += c;
            } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
                q = c;
            } else {
                out += c;
            }
        }
        return out;
    };
    if (ilk < 0) {
        b.onEk = literal(metin);
        return b;
    }
    b.onEk = literal(metin.left(ilk));
    b.sonEk = literal(metin.mid(son + 1));
    bool kesirde = false;
    bool sifirBasladi = false;
    for (int i = ilk; i <= son; ++i) {
        const QChar c = metin.at(i);
        if (c == QLatin1Char('.')) {
            kesirde = true;
        } else if (c == QLatin1Char(',')) {
            if (!kesirde)
                b.gruplu = true;
        } else if (yerTutucu(c)) {
            b.rakamVar = true;
            // In the decimals every place raises the maximum, and a '0' lifts the minimum to its
            // position, so ".0#" gives 1 to 2 decimals.
            if (kesirde) {
                ++b.enCokKesir;
                if (c == QLatin1Char('0'))
                    b.enAzKesir = b.enCokKesir;
            } else if (c == QLatin1Char('0') || sifirBasladi) {
                sifirBasladi = true;
                ++b.enAzTam;
            }
        }
    }
    return b;
}

const SayiBicimi::Bolum &SayiBicimi::bolumSec(bool eksi, bool sifir, bool &isaretYaz) const
{
    isaretYaz = false;
    // Zero uses the third section if there is one. A negative uses the second only when it has
    // digit places; otherwise it uses the first, with a minus sign written in front.
    if (sifir && m_bolumler.size() >= 3)
        return m_bolumler.at(2);
    if (eksi && m_bolumler.size() >= 2 && m_bolumler.at(1).rakamVar)
        return m_bolumler.at(1);
    isaretYaz = eksi;
    return m_bolumler.at(0);
}

QString SayiBicimi::yaz(const Bolum &b, bool eksiIsareti, const QString &tam, const QString &kesir) const
{
    if (!b.rakamVar)
        return b.onEk + b.sonEk;
    QString t = tam;
    // With no required whole digits, 0.5 under "#.##" prints as ",5".
    if (t == QLatin1String("0") && b.enAzTam == 0)
        t.clear();
    if (t.size() < b.enAzTam)
        t.prepend(QString(b.enAzTam - t.size(), QLatin1Char('0')));
    if (b.gruplu && t.size() > 3) {
        const QString ayirici = turkce().groupSeparator();
        // Separators are inserted every three digits from the right: 1234567 becomes 1.234.567.
        for (qsizetype i = t.size() - 3; i > 0; i -= 3)
            t.insert(i, ayirici);
    }
    QString k = kesir;
    // Trailing zeros drop down to the required decimals, so 1.50 under "#.##" prints 1,5.
    while (k.size() > b.enAzKesir && k.endsWith(QLatin1Char('0')))
        k.chop(1);
    QString sayi = t;
    if (!k.isEmpty())
        sayi += turkce().decimalPoint() + k;
    // Empty when nothing remains, for example zero under "#"; the prefix and suffix are dropped as
    // well.
    if (sayi.isEmpty())
        return QString();
    return (eksiIsareti ? QStringLiteral("-") : QString()) + b.onEk + sayi + b.sonEk;
}

QString SayiBicimi::bicimleRakamlar(bool eksi, qint64 mutlak, int olcek) const
{
    // `mutlak` is already rounded to the section's decimals (`olcek`).
    const bool sifir = mutlak == 0;
    bool isaret = false;
    // A zero mutlak is never formatted as negative, even when eksi is set.
    const Bolum &b = bolumSec(eksi && !sifir, sifir, isaret);
    QString rakamlar = ondalikMetni(mutlak, olcek);
    QString tam = rakamlar, kesir;
    const qsizetype nokta = rakamlar.indexOf(QLatin1Char('.'));
    if (nokta >= 0) {
        tam = rakamlar.left(nokta);
        kesir = rakamlar.mid(nokta + 1);
    }
    return yaz(b, isaret, tam, kesir);
}

QString SayiBicimi::bicimleOndalik(qint64 tamsayi, int olcek) const
{
    if (m_bolumler.isEmpty()) {
        const QString s = ondalikMetni(tamsayi, olcek);
        return QString(s).replace(QLatin1Char('.'), turkce().decimalPoint());
    }
    const bool eksi = tamsayi < 0;
    qint64 mutlak = eksi ? -tamsayi : tamsayi;
    // The section decides the decimals; the negative and zero sections of the usual masks
    // have the same ones as the positive section.
    const int kesir = m_bolumler.at(0).enCokKesir;
    if (olcek > kesir) {
        mutlak = yuvarla(mutlak, olcek, kesir);
    } else {
        // Missing decimals are added by scaling: 5 at scale 0 under two decimals becomes 500 at
        // scale 2. The INT64_MAX/10 check stops before overflow, and std::min passes on the scale
        // actually reached.
        while (olcek < kesir && mutlak < INT64_MAX / 10) {
            mutlak *= 10;
            ++olcek;
        }
    }
    return bicimleRakamlar(eksi, mutlak, std::min(olcek, kesir));
}

QString SayiBicimi::bicimle(double deger) const
{
    if (std::isnan(deger) || std::isinf(deger))
        return QString();
    if (m_bolumler.isEmpty())
        return turkce().toString(deger, 'g', 15);
    const int kesir = m_bolumler.at(0).enCokKesir;
    // The sign goes separately as deger < 0, and rounding to the first section's decimals happens
    // in QString::number.
    const QString metin = QString::number(std::fabs(deger), 'f', kesir);
    qint64 m = 0;
    int olcek = 0;
    if (!ondalikCoz(metin, m, olcek))
        return turkce().toString(deger, 'f', kesir);
    return bicimleRakamlar(deger < 0, m, olcek);
}

QString SayiBicimi::excelBicimi() const
{
    QStringList out;
    for (const Bolum &b : m_bolumler) {
        QString sayi;
        if (b.rakamVar) {
            // A spreadsheet shows a bare decimal point for optional decimals, so the
            // decimals are fixed there and the whole part shows at least one digit.
            sayi = b.gruplu ? QStringLiteral("#,##0") : QStringLiteral("0");
            // Example: ",0.00;-,0.00" gives #,##0.00;"-"#,##0.00.
            if (b.enCokKesir > 0)
                sayi += QLatin1Char('.') + QString(b.enCokKesir, QLatin1Char('0'));
        }
        out << excelMetni(b.onEk) + sayi + excelMetni(b.sonEk);
    }
    return out.join(QLatin1Char(';'));
}

} // namespace grid
