/*
 * Stores one grid column compactly by reducing every value to a 64-bit integer in a
 * PaketliTamsayilar: a day number, milliseconds, scaled decimal, dictionary index or end offset in
 * a UTF-8 block. A null bit set is created only at the first null. Text starts as a dictionary of
 * distinct strings and switches once to a byte block when it outgrows the limit. Decimals keep
 * their scale in a second packed array. ekle() appends a row, and deger(), sayi() and metin()
 * decode it by the column's AlanTuru.
 */
#include "common/grid/AlanDeposu.h"

#include <QDate>
#include <QDateTime>
#include <QStringEncoder>
#include <QTime>
#include <bit>
#include <cmath>

namespace grid {

namespace {

// Above this many distinct values a text column leaves the dictionary.
constexpr qsizetype sozlukSiniri = 4096;

// Indexed by a decimal's scale (0 to 18) to turn the scaled integer back into a double.
const qint64 onKuvvetleri[19] = {1LL, 10LL, 100LL, 1000LL, 10000LL, 100000LL, 1000000LL, 10000000LL,
                                 100000000LL, 1000000000LL, 10000000000LL, 100000000000LL,
                                 1000000000000LL, 10000000000000LL, 100000000000000LL,
                                 1000000000000000LL, 10000000000000000LL, 100000000000000000LL,
                                 1000000000000000000LL};

} // namespace

// Types not listed, QString included, are stored as text.
AlanTuru alanTuruBul(QMetaType tur)
{
    switch (tur.id()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Short: case QMetaType::UShort: case QMetaType::Long: case QMetaType::ULong:
        return AlanTuru::Tamsayi;
    case QMetaType::Bool:
        return AlanTuru::Mantiksal;
    case QMetaType::Double: case QMetaType::Float:
        return AlanTuru::Ondalik;
    case QMetaType::QDate:
        return AlanTuru::Tarih;
    case QMetaType::QDateTime:
        return AlanTuru::TarihSaat;
    case QMetaType::QTime:
        return AlanTuru::Saat;
    case QMetaType::QByteArray:
        return AlanTuru::Bayt;
    default:
        return AlanTuru::Metin;
    }
}

bool sayisal(AlanTuru tur)
{
    return tur == AlanTuru::Tamsayi || tur == AlanTuru::Ondalik || tur == AlanTuru::Mantiksal;
}

bool ondalikCoz(QStringView s, qint64 &tamsayi, int &olcek)
{
    // Parses plain decimal text into an integer and a scale: "-012.50" gives -1250 with scale 2.
    // Only one optional sign, digits and at most one dot are accepted; exponents and empty or
    // digitless input return false.
    s = s.trimmed();
    bool eksi = false;
    if (!s.isEmpty() && (s.front() == QLatin1Char('-') || s.front() == QLatin1Char('+'))) {
        eksi = s.front() == QLatin1Char('-');
        s = s.mid(1);
    }
    if (s.isEmpty())
        return false;
    qint64 m = 0;
    int basamak = 0;
    int kesir = 0;
    bool nokta = false;
    bool rakamVar = false;
    for (QChar c : s) {
        if (c == QLatin1Char('.')) {
            if (nokta)
                return false;
            nokta = true;
            continue;
        }
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        rakamVar = true;
        const int r = c.unicode() - '0';
        if (basamak == 0 && r == 0 && !nokta)
            continue;               // leading zeros
        // Eighteen significant digits keep m within qint64. A longer whole part fails, so ekle()
        // keeps a double, while extra fraction digits are cut off without rounding.
        if (basamak >= 18) {
            if (!nokta)
                return false;       // the whole part alone is too long
            continue;               // further fraction digits are dropped
        }
        m = m * 10 + r;
        // Zeros after the dot count even while m is still 0, so "0.005" gives m 5 with scale 3.
        if (m != 0 || nokta)
            ++basamak;
        if (nokta)
            ++kesir;
    }
    if (!rakamVar)
        return false;
    tamsayi = eksi ? -m : m;
    olcek = kesir;
    return true;
}

QString ondalikMetni(qint64 tamsayi, int olcek)
{
    const bool eksi = tamsayi < 0;
    // The negation goes through quint64, so even the smallest qint64 yields its magnitude.
    QString rakamlar = QString::number(eksi ? -static_cast<quint64>(tamsayi) : static_cast<quint64>(tamsayi));
    if (olcek > 0) {
        // Pads so a digit stands before the dot: 5 at scale 3 becomes "0005", then "0.005".
        if (rakamlar.size() <= olcek)
            rakamlar.prepend(QString(olcek - rakamlar.size() + 1, QLatin1Char('0')));
        rakamlar.insert(rakamlar.size() - olcek, QLatin1Char('.'));
    }
    return eksi ? QLatin1Char('-') + rakamlar : rakamlar;
}

AlanDeposu::AlanDeposu(AlanTuru tur) : m_tur(tur) {}

void AlanDeposu::ayir(std::size_t adet)
{
    m_deger.ayir(adet);
    if (m_tur == AlanTuru::Ondalik)
        m_olcek.ayir(adet);
}

void AlanDeposu::bosIsaretle(bool bosMu)
{
    // The bit set starts with the first null; the rows before it were not null.
    if (bosMu && m_bos.size() < m_boyut + 1)
        m_bos.resize(m_boyut, false);
    if (bosMu || !m_bos.empty())
        m_bos.push_back(bosMu);
}

void AlanDeposu::ekle(const QVariant &v)
{
    const bool bosMu = v.isNull();
    bosIsaretle(bosMu);
    // Every row, null or not, appends exactly one entry to its array, so row i is index i
    // everywhere; a null stores 0 or empty text.
    switch (m_tur) {
    case AlanTuru::Metin:
        metinEkle(bosMu ? QString() : v.toString());
        break;
    case AlanTuru::Tamsayi:
        m_deger.ekle(bosMu ? 0 : v.toLongLong());
        break;
    case AlanTuru::Mantiksal:
        m_deger.ekle(!bosMu && v.toBool() ? 1 : 0);
        break;
    case AlanTuru::Ondalik: {
        qint64 m = 0;
        int olcek = 0;
        if (bosMu) {
            m_deger.ekle(0);
            m_olcek.ekle(0);
        } else if (v.typeId() != QMetaType::Double && ondalikCoz(v.toString(), m, olcek)) {
            m_deger.ekle(m);
            m_olcek.ekle(olcek);
        } else {
            // float columns and values beyond 18 digits keep a double
            m_deger.ekle(std::bit_cast<qint64>(v.toDouble()));
            // Scale -1 marks a double's bit pattern in place of a scaled integer.
            m_olcek.ekle(-1);
        }
        break;
    }
    case AlanTuru::Tarih:
        m_deger.ekle(bosMu ? 0 : v.toDate().toJulianDay());
        break;
    case AlanTuru::TarihSaat:
        m_deger.ekle(bosMu ? 0 : v.toDateTime().toMSecsSinceEpoch());
        break;
    case AlanTuru::Saat:
        m_deger.ekle(bosMu ? 0 : v.toTime().msecsSinceStartOfDay());
        break;
    case AlanTuru::Bayt:
        m_baytlar.push_back(bosMu ? QByteArray() : v.toByteArray());
        break;
    }
    ++m_boyut;
}

void AlanDeposu::metinEkle(const QString &metin)
{
    // Each row holds the index of its string, so a repeated string costs only that index.
    if (m_sozlukModu) {
        auto it = m_sozlukSira.constFind(metin);
        if (it != m_sozlukSira.constEnd()) {
            m_deger.ekle(it.value());
            return;
        }
        if (m_sozluk.size() < sozlukSiniri) {
            const qint64 sira = m_sozluk.size();
            m_sozluk.append(metin);
            m_sozlukSira.insert(metin, sira);
            m_deger.ekle(sira);
            return;
        }
        // The 4097th distinct value converts every earlier row, then falls through to the block
        // path itself.
        sozluktenBlogaGec();
    }
    // Encoded straight into the block: no temporary per cell.
    QStringEncoder utf8(QStringEncoder::Utf8);
    const qsizetype once = m_blok.size();
    // Sized for the worst case, encoded in place, then shrunk to the bytes actually written.
    m_blok.resize(once + utf8.requiredSpace(metin.size()));
    char *son = utf8.appendToBuffer(m_blok.data() + once, metin);
    m_blok.resize(son - m_blok.constData());
    // Each row holds its end offset; its start is the previous row's end, or 0 for row 0.
    m_deger.ekle(m_blok.size());
}

void AlanDeposu::sozluktenBlogaGec()
{
    PaketliTamsayilar bitisler;
    bitisler.ayir(m_boyut + 1);
    QList<QByteArray> utf8;
    utf8.reserve(m_sozluk.size());
    for (const QString &s : std::as_const(m_sozluk))
        utf8.append(s.toUtf8());
    // Rewrites indices as end offsets; rows 0, 1, 0 over "ab" and "c" become 2, 3, 5.
    for (std::size_t i = 0; i < m_deger.boyut(); ++i) {
        m_blok.append(utf8.at(static_cast<qsizetype>(m_deger.al(i))));
        bitisler.ekle(m_blok.size());
    }
    m_deger = std::move(bitisler);
    m_sozluk.clear();
    m_sozlukSira.clear();
    m_sozlukModu = false;
}

QString AlanDeposu::metinAl(std::size_t i) const
{
    if (m_sozlukModu)
        return m_sozluk.at(static_cast<qsizetype>(m_deger.al(i)));
    const qint64 son = m_deger.al(i);
    const qint64 bas = i == 0 ? 0 : m_deger.al(i - 1);
    return QString::fromUtf8(m_blok.constData() + bas, static_cast<qsizetype>(son - bas));
}

QVariant AlanDeposu::deger(std::size_t i) const
{
    if (bos(i))
        return QVariant();
    switch (m_tur) {
    case AlanTuru::Metin:
        return metinAl(i);
    case AlanTuru::Tamsayi:
        return QVariant::fromValue<qlonglong>(m_deger.al(i));
    case AlanTuru::Mantiksal:
        return m_deger.al(i) != 0;
    case AlanTuru::Ondalik: {
        const int olcek = static_cast<int>(m_olcek.al(i));
        if (olcek < 0)
            return std::bit_cast<double>(m_deger.al(i));
        return ondalikMetni(m_deger.al(i), olcek);
    }
    case AlanTuru::Tarih:
        return QDate::fromJulianDay(m_deger.al(i));
    case AlanTuru::TarihSaat:
        return QDateTime::fromMSecsSinceEpoch(m_deger.al(i));
    case AlanTuru::Saat:
        return QTime::fromMSecsSinceStartOfDay(static_cast<int>(m_deger.al(i)));
    case AlanTuru::Bayt:
        return m_baytlar[i];
    }
    return QVariant();
}

double AlanDeposu::sayi(std::size_t i) const
{
    if (bos(i))
        return 0;
    switch (m_tur) {
    case AlanTuru::Tamsayi:
    case AlanTuru::Mantiksal:
        return static_cast<double>(m_deger.al(i));
    case AlanTuru::Ondalik: {
        const int olcek = static_cast<int>(m_olcek.al(i));
        if (olcek < 0)
            return std::bit_cast<double>(m_deger.al(i));
        // 1250 at scale 2 gives 12.5.
        return static_cast<double>(m_deger.al(i)) / static_cast<double>(onKuvvetleri[olcek]);
    }
    case AlanTuru::Metin: {
        bool ok = false;
        const double d = metinAl(i).toDouble(&ok);
        // Text that does not parse as a number counts as 0.
        return ok ? d : 0;
    }
    default:
        return 0;
    }
}

QString AlanDeposu::metin(std::size_t i) const
{
    if (bos(i))
        return QString();
    if (m_tur == AlanTuru::Metin)
        return metinAl(i);
    const QVariant v = deger(i);
    switch (m_tur) {
    case AlanTuru::Tarih:
        return v.toDate().toString(Qt::ISODate);
    case AlanTuru::TarihSaat:
        return v.toDateTime().toString(Qt::ISODate);
    case AlanTuru::Ondalik:
        // Doubles print with 15 significant digits.
        return v.typeId() == QMetaType::Double ? QString::number(v.toDouble(), 'g', 15) : v.toString();
    default:
        return v.toString();
    }
}

bool AlanDeposu::tamsayiAyarla(std::size_t i, qint64 deger)
{
    if (m_tur != AlanTuru::Tamsayi && m_tur != AlanTuru::Mantiksal)
        return false;
    m_deger.ayarla(i, m_tur == AlanTuru::Mantiksal ? (deger != 0 ? 1 : 0) : deger);
    // Clears the row's null bit when a bit set exists; without one, no row is null.
    if (!m_bos.empty())
        m_bos[i] = false;
    return true;
}

std::size_t AlanDeposu::bellek() const
{
    // An estimate: the bit set as capacity/8 bytes, each dictionary string as two bytes per
    // character plus 48.
    std::size_t n = m_deger.bellek() + m_olcek.bellek() + m_bos.capacity() / 8
        + static_cast<std::size_t>(m_blok.capacity());
    for (const QString &s : m_sozluk)
        n += static_cast<std::size_t>(s.capacity()) * 2 + 48;
    for (const QByteArray &b : m_baytlar)
        n += static_cast<std::size_t>(b.capacity()) + sizeof(QByteArray);
    return n;
}

} // namespace grid
