/*
 * Lays a report template out as pages of positioned drawing items, reading the data source one row
 * at a time. coz resolves every band, item and summary against the source's fields once; ilerle
 * then runs in time slices: basla opens the first page, satirIsle handles each row, and bitir
 * closes the last groups and the page. Each band is first built as a BantOrnegi in band-local
 * millimetres by ornekOlustur, then given to yerlestir, which places it, opens a new page or
 * splits it with bol. The shared cursor m_y, the limit m_altSinir and the flag m_sayfaTaze carry
 * the state between bands. Any message stored in m_hata stops the work.
 */
#include "reports/RaporDizici.h"

#include "common/grid/AlanDeposu.h"
#include "common/grid/SatirModeli.h"
#include "common/grid/SayiBicimi.h"

#include <QDate>
#include <QDateTime>
#include <QTextLayout>
#include <QTime>
#include <cmath>
#include <optional>

namespace rapor {

namespace {

// Breathing room for rounding when comparing millimetres.
constexpr double pay = 1e-6;

// An exact decimal sum: whole number × 10^-olcek; doubles enter with six decimals. Falls back
// to a double only when the sum leaves 18 digits.
struct OndalikToplam {
    // The value is m × 10^-olcek; for example m = 12345 with olcek = 2 means 123.45.
    qint64 m = 0;
    int olcek = 0;
    // Once set it stays set: from then on the sum lives in yedek as a double and never returns to
    // the exact form.
    bool tasti = false;
    double yedek = 0;

    // Multiplies x by 10 `fark` times and returns false as soon as a step overflows qint64.
    // Callers throw x away in that case.
    static bool olcekle(qint64 &x, int fark)
    {
        for (int i = 0; i < fark; ++i)
            if (__builtin_mul_overflow(x, qint64(10), &x))
                return false;
        return true;
    }

    // Brings both values to the larger scale, then adds them. Example: m = 150, olcek = 2 (1.50)
    // plus m2 = 25, o2 = 1 (2.5) gives hedef 2 and b = 250, so the sum is 400 at scale 2, which is
    // 4.00. The work is done on the copies a and b, so m and olcek stay intact when a step
    // overflows.
    void ekle(qint64 m2, int o2)
    {
        if (tasti) {
            yedek += static_cast<double>(m2) / std::pow(10.0, o2);
            return;
        }
        qint64 a = m;
        qint64 b = m2;
        const int hedef = qMax(olcek, o2);
        if (!olcekle(a, hedef - olcek) || !olcekle(b, hedef - o2) || __builtin_add_overflow(a, b, &a)) {
            tasti = true;
            // The double is built from the old m and olcek, because a may already hold a partly
            // scaled or overflowed value.
            yedek = static_cast<double>(m) / std::pow(10.0, olcek) + static_cast<double>(m2) / std::pow(10.0, o2);
            return;
        }
        m = a;
        olcek = hedef;
    }

    // Null values add nothing. Integer types enter at scale 0.
    void ekle(const QVariant &v)
    {
        if (v.isNull())
            return;
        switch (v.typeId()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::Short:
        case QMetaType::UShort:
            ekle(v.toLongLong(), 0);
            return;
        case QMetaType::Double:
        case QMetaType::Float: {
            const double d = v.toDouble();
            // The 9e12 bound keeps d × 1e6 under about 9e18, which still fits a qint64. Example:
            // 1.25 becomes 1250000 at scale 6.
            if (std::isfinite(d) && std::fabs(d) < 9e12) {
                ekle(std::llround(d * 1e6), 6);
            } else {
                // The exact sum so far is carried into the double only once, on the switch.
                if (!tasti)
                    yedek = static_cast<double>(m) / std::pow(10.0, olcek);
                tasti = true;
                yedek += d;
            }
            return;
        }
        // Any other type goes through its text. Text that grid::ondalikCoz does not accept is
        // ignored.
        default: {
            qint64 x = 0;
            int o = 0;
            if (grid::ondalikCoz(v.toString(), x, o))
                ekle(x, o);
            return;
        }
        }
    }

    // After an overflow the result is the double. Otherwise the exact pair is handed to
    // grid::ondalikMetni.
    QVariant deger() const
    {
        if (tasti)
            return yedek;
        return grid::ondalikMetni(m, olcek);
    }
};

// Only nulls are left out of the largest and smallest values.
bool karsilastirilabilir(const QVariant &v)
{
    return !v.isNull();
}

// -1, 0, 1; numbers as numbers (decimal text included), dates as dates, else as text.
int karsilastir(const QVariant &a, const QVariant &b)
{
    // Numeric types become doubles. A QString counts as a number only when grid::ondalikCoz
    // accepts it.
    const auto sayi = [](const QVariant &v, double &d) {
        switch (v.typeId()) {
        case QMetaType::Int: case QMetaType::LongLong: case QMetaType::UInt: case QMetaType::Double:
        case QMetaType::Float: case QMetaType::Short: case QMetaType::UShort:
            d = v.toDouble();
            return true;
        default: {
            qint64 m = 0;
            int o = 0;
            if (v.typeId() == QMetaType::QString && grid::ondalikCoz(v.toString(), m, o)) {
                d = static_cast<double>(m) / std::pow(10.0, o);
                return true;
            }
            return false;
        }
        }
    };
    double x = 0, y = 0;
    // Both sides must be numbers to compare them as numbers. Example: the text "10" against the
    // integer 9 is parsed to 10, so the result is 1, not a text order.
    if (sayi(a, x) && sayi(b, y))
        return x < y ? -1 : (x > y ? 1 : 0);
    // Other pairs, such as two QDates, use Qt's own ordering.
    const QPartialOrdering s = QVariant::compare(a, b);
    if (s == QPartialOrdering::Less)
        return -1;
    if (s == QPartialOrdering::Greater)
        return 1;
    if (s == QPartialOrdering::Equivalent)
        return 0;
    // Pairs that Qt cannot order fall back to comparing their text. Callers look only at the sign
    // of the result.
    return QString::compare(a.toString(), b.toString());
}

// Two nulls are the same key; a null and a non-null never are. Otherwise values match by value or
// by their text, so the integer 5 and the text "5" count as one group key.
bool ayniAnahtar(const QVariant &a, const QVariant &b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull();
    return a == b || a.toString() == b.toString();
}

// Points are turned into millimetres (× 25.4 / 72) and then scaled by birimMm into a pixel size,
// with at least 1. Example: 10 pt is about 3.528 mm before scaling.
QFont fontYap(const Yazi &y)
{
    QFont f(y.aile);
    f.setPixelSize(qMax(1, qRound(y.punto * 25.4 / 72.0 * birimMm)));
    f.setBold(y.kalin);
    f.setItalic(y.italik);
    f.setUnderline(y.altiCizili);
    // Outlines without hinting scale linearly, so what is measured here is what every device draws.
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::StyleStrategy(QFont::PreferOutline | QFont::ForceOutline));
    return f;
}

// One point is 25.4 / 72, about 0.3528 mm.
double noktaMm(double punto) { return punto * 25.4 / 72.0; }

// Word-wrapped lines of a text in a width (logical units); a word longer than the width is
// broken inside.
QStringList satirlaraBol(const QString &metin, const QFont &font, double genislik)
{
    QString t = metin;
    // "\r\n" is replaced first, so that it becomes one break rather than two. Every break becomes
    // QChar::LineSeparator, where QTextLayout starts a new line.
    t.replace(QLatin1String("\r\n"), QString(QChar::LineSeparator));
    t.replace(QLatin1Char('\n'), QChar::LineSeparator);
    t.replace(QLatin1Char('\r'), QChar::LineSeparator);
    QStringList satirlar;
    // Empty text gives no lines, and so no drawn item.
    if (t.isEmpty())
        return satirlar;
    QTextLayout dizgi(t, font);
    QTextOption secenek;
    secenek.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    dizgi.setTextOption(secenek);
    dizgi.beginLayout();
    for (;;) {
        QTextLine satir = dizgi.createLine();
        if (!satir.isValid())
            break;
        // A width of at least 1 keeps the layout moving forward when the box has no room at all.
        satir.setLineWidth(qMax(1.0, genislik));
        QString parca = t.mid(satir.textStart(), satir.textLength());
        // Trailing spaces and the separator are trimmed from each line, so they do not count when
        // the line is aligned.
        while (!parca.isEmpty() && (parca.back().isSpace() || parca.back() == QChar::LineSeparator))
            parca.chop(1);
        satirlar << parca;
    }
    dizgi.endLayout();
    return satirlar;
}

} // namespace

// An item bound to the data. stil indexes both m_belge->stiller and m_olculer; alan is a column of
// the row; ozet indexes m_toplayicilar. degisken holds the variable's value as read during coz.
struct RaporDizici::CozulmusOge {
    const Oge *oge = nullptr;
    int stil = 0;
    int alan = -1;
    int ozet = -1;
    QVariant degisken;
    std::optional<grid::SayiBicimi> maske;
};

// grup is the group index for group headers and footers, and -1 for every other band.
struct RaporDizici::CozulmusBant {
    const Bant *bant = nullptr;
    BantTuru tur = BantTuru::Detay;
    int grup = -1;
    std::vector<CozulmusOge> ogeler;
};

// kapsam is the group at whose key change the running value restarts. With -1 it never restarts,
// since satirIsle resets only when kapsam >= degisen and degisen is never below 0.
struct RaporDizici::Toplayici {
    OzetTuru tur = OzetTuru::Toplam;
    int alan = -1;
    int kapsam = -1;
    OndalikToplam toplam;
    qint64 adet = 0;
    QVariant uc;   // largest / smallest so far

    void sifirla()
    {
        toplam = {};
        adet = 0;
        uc = QVariant();
    }

    // adet counts every row, nulls included. With no field (alan < 0) only the count is kept.
    void ekle(const QVariantList &satir)
    {
        ++adet;
        if (alan < 0)
            return;
        const QVariant &v = satir.at(alan);
        if (tur == OzetTuru::Toplam) {
            toplam.ekle(v);
        } else if (tur == OzetTuru::EnBuyuk || tur == OzetTuru::EnKucuk) {
            if (!karsilastirilabilir(v))
                return;
            // On a tie the earlier value stays.
            const int k = uc.isNull() ? 0 : karsilastir(v, uc);
            if (uc.isNull() || (tur == OzetTuru::EnBuyuk ? k > 0 : k < 0))
                uc = v;
        }
    }

    QVariant deger() const
    {
        switch (tur) {
        case OzetTuru::Toplam: return toplam.deger();
        case OzetTuru::Adet: return adet;
        case OzetTuru::EnBuyuk:
        case OzetTuru::EnKucuk: return uc;
        }
        return QVariant();
    }
};

// A band filled for one row: its height and its items, in mm from the band's top left.
struct RaporDizici::BantOrnegi {
    double yukseklik = 0;
    QList<CizimOgesi> ogeler;
};

// The document takes the template's name and page setup. m_alan is the writing area in
// millimetres.
RaporDizici::RaporDizici(const RaporSablonu &sablon, VeriKaynagi &kaynak, const Degiskenler &degiskenler)
    : m_sablon(sablon), m_kaynak(kaynak), m_degiskenler(degiskenler), m_belge(std::make_unique<RaporBelgesi>())
{
    m_belge->ad = sablon.ad;
    m_belge->duzen = sablon.sayfa;
    m_alan = sablon.sayfa.yaziAlaniMm();
}

RaporDizici::~RaporDizici() = default;

// While the layout runs, only closed pages count, because the last page may still grow. The result
// is 0 when m_belge is empty.
int RaporDizici::hazirSayfa() const
{
    return m_belge ? (bitti() ? m_belge->sayfaSayisi() : m_kapananSayfa) : 0;
}

std::unique_ptr<grid::SatirModeli> RaporDizici::excelSatirlariniAl()
{
    // The rows can be taken once; a second call returns an empty pointer.
    return std::move(m_excel);
}

// Every item gets its own style entry, even when two are identical. Font metrics for the same
// index are kept in m_olculer, so both lists must grow together.
int RaporDizici::stilEkle(const Oge &oge)
{
    CizimStili s;
    s.yazi = fontYap(oge.yazi);
    s.renk = oge.renk;
    s.hizalama = oge.hizalama;
    s.yatayBosluk = oge.yatayBosluk;
    s.dikeyBosluk = oge.dikeyBosluk;
    s.cizgiKalinligi = noktaMm(oge.cizgiKalinligi);
    s.cizgiRengi = oge.cizgiRengi;
    s.dolgu = oge.dolgu;
    s.resim = oge.resim;
    m_belge->stiller << s;
    m_olculer.emplace_back(s.yazi);
    return static_cast<int>(m_belge->stiller.size()) - 1;
}

// Fills `sonuc` and fails with m_hata set on the first field, variable or summary it cannot
// resolve. Summaries are rejected in page headers and footers.
bool RaporDizici::bantCoz(const Bant &bant, BantTuru tur, int grup, CozulmusBant &sonuc)
{
    sonuc.bant = &bant;
    sonuc.tur = tur;
    sonuc.grup = grup;
    const bool sayfaBandi = tur == BantTuru::SayfaBasligi || tur == BantTuru::SayfaAltligi;
    for (const Oge &o : bant.ogeler) {
        CozulmusOge c;
        c.oge = &o;
        c.stil = stilEkle(o);
        if (o.tur == OgeTuru::Metin) {
            if (!o.sayiBicimi.isEmpty())
                c.maske.emplace(o.sayiBicimi);
            switch (o.icerik) {
            case Icerik::Alan:
                c.alan = m_kaynak.alanIndeksi(o.metin);
                if (c.alan < 0) {
                    m_hata = QStringLiteral("Rapor şablonundaki \"%1\" alanı rapor verisinde yok.").arg(o.metin);
                    return false;
                }
                break;
            case Icerik::Degisken:
                if (!m_degiskenler.var(o.metin)) {
                    m_hata = QStringLiteral("Rapor şablonundaki \"%1\" değişkeni verilmemiş.").arg(o.metin);
                    return false;
                }
                c.degisken = m_degiskenler.deger(o.metin);
                break;
            case Icerik::Ozet: {
                if (sayfaBandi) {
                    m_hata = QStringLiteral("\"%1\" toplamı sayfa başlığında ya da altlığında kullanılamaz.").arg(o.metin);
                    return false;
                }
                // The name is matched without regard to case. When several summaries share a name,
                // the last one wins.
                for (int i = 0; i < m_sablon.ozetler.size(); ++i)
                    if (m_sablon.ozetler.at(i).ad.compare(o.metin, Qt::CaseInsensitive) == 0)
                        c.ozet = i;
                if (c.ozet < 0) {
                    m_hata = QStringLiteral("Rapor şablonundaki \"%1\" toplamı tanımlı değil.").arg(o.metin);
                    return false;
                }
                break;
            }
            default:
                break;
            }
        }
        sonuc.ogeler.push_back(std::move(c));
    }
    return true;
}

// The accumulators are built first and pushed in template order, so that an ozet index found in
// bantCoz points to the same position in m_toplayicilar. The lambda returns null for an empty band
// or once an error is recorded; a null band pointer means the band is absent.
void RaporDizici::coz()
{
    const auto ekle = [this](const Bant &b, BantTuru tur, int grup) -> CozulmusBant * {
        if (!m_hata.isEmpty() || b.bos())
            return nullptr;
        auto c = std::make_unique<CozulmusBant>();
        if (!bantCoz(b, tur, grup, *c))
            return nullptr;
        m_bantlar.push_back(std::move(c));
        return m_bantlar.back().get();
    };
    for (int i = 0; i < m_sablon.ozetler.size() && m_hata.isEmpty(); ++i) {
        const OzetTanimi &o = m_sablon.ozetler.at(i);
        Toplayici t;
        t.tur = o.tur;
        t.kapsam = o.kapsam;
        if (!o.alan.isEmpty())
            t.alan = m_kaynak.alanIndeksi(o.alan);
        // Every summary needs a known field, except a count without a field. kapsam must be -1
        // (the whole report) or an existing group.
        if ((o.tur != OzetTuru::Adet || !o.alan.isEmpty()) && t.alan < 0)
            m_hata = QStringLiteral("\"%1\" toplamının \"%2\" alanı rapor verisinde yok.").arg(o.ad, o.alan);
        else if (o.kapsam < -1 || o.kapsam >= m_sablon.gruplar.size())
            m_hata = QStringLiteral("\"%1\" toplamının grubu tanımlı değil.").arg(o.ad);
        m_toplayicilar.push_back(t);
    }
    m_sayfaBasligi = ekle(m_sablon.sayfaBasligi, BantTuru::SayfaBasligi, -1);
    m_raporBasligi = ekle(m_sablon.raporBasligi, BantTuru::RaporBasligi, -1);
    m_kolonBasligi = ekle(m_sablon.kolonBasligi, BantTuru::KolonBasligi, -1);
    for (int i = 0; i < m_sablon.gruplar.size() && m_hata.isEmpty(); ++i) {
        const Grup &g = m_sablon.gruplar.at(i);
        const int alan = m_kaynak.alanIndeksi(g.alan);
        if (alan < 0) {
            m_hata = QStringLiteral("Rapor şablonundaki \"%1\" grup alanı rapor verisinde yok.").arg(g.alan);
            break;
        }
        m_grupAlanlari.push_back(alan);
        // Header and footer pointers may be null, but they are pushed for every group, so the
        // three vectors stay the same length.
        m_grupBasliklari.push_back(ekle(g.baslik, BantTuru::GrupBasligi, i));
        m_grupAltliklari.push_back(ekle(g.altlik, BantTuru::GrupAltligi, i));
    }
    m_detay = ekle(m_sablon.detay, BantTuru::Detay, -1);
    m_ozet = ekle(m_sablon.ozet, BantTuru::Ozet, -1);
    m_sayfaAltligi = ekle(m_sablon.sayfaAltligi, BantTuru::SayfaAltligi, -1);

    // The Excel rows are built only when keeping them was requested and the template lists
    // columns.
    if (m_hata.isEmpty() && m_excelSakla && !m_sablon.excelKolonlari.isEmpty()) {
        m_excel = std::make_unique<grid::SatirModeli>();
        QList<grid::SatirModeli::Alan> alanlar;
        for (const ExcelKolonu &k : m_sablon.excelKolonlari) {
            const int i = m_kaynak.alanIndeksi(k.alan);
            if (i < 0) {
                m_hata = QStringLiteral("Excel kolonu \"%1\" rapor verisinde yok.").arg(k.alan);
                return;
            }
            // A field listed twice gives one column.
            if (std::find(m_excelAlanlari.begin(), m_excelAlanlari.end(), i) != m_excelAlanlari.end())
                continue;
            m_excelAlanlari.push_back(i);
            const QMetaType tur = m_kaynak.alanTuru(i);
            // A field type the source does not report becomes a text column.
            alanlar << grid::SatirModeli::Alan{m_kaynak.alanlar().at(i),
                                               tur.isValid() ? grid::alanTuruBul(tur) : grid::AlanTuru::Metin};
        }
        m_excel->alanlariKur(alanlar);
    }
}

QVariant RaporDizici::ozetDegeri(int ozet) const
{
    return m_toplayicilar.at(static_cast<std::size_t>(ozet)).deger();
}

// The text of an item for one row. Page information returns its pattern unchanged, because the
// page numbers are filled in when it is drawn. A field index past the row's end gives an empty
// value.
QString RaporDizici::ogeMetni(const CozulmusOge &c, const QVariantList &satir) const
{
    const Oge &o = *c.oge;
    QVariant v;
    switch (o.icerik) {
    case Icerik::Sabit: return o.metin;
    case Icerik::SayfaBilgisi: return o.metin;
    case Icerik::Alan: v = c.alan < satir.size() ? satir.at(c.alan) : QVariant(); break;
    case Icerik::Degisken: v = c.degisken; break;
    case Icerik::Ozet: v = ozetDegeri(c.ozet); break;
    case Icerik::SatirNo: v = m_satirNo; break;
    case Icerik::GrupSatirNo: v = m_grupSatirNo; break;
    }
    QString metin;
    if (v.isNull()) {
        metin.clear();
    } else if (v.typeId() == QMetaType::QDate) {
        // Dates, times and date-times use the item's own format when it has one, and a default
        // format otherwise.
        metin = v.toDate().toString(o.tarihBicimi.isEmpty() ? bicim::tarih : o.tarihBicimi);
    } else if (v.typeId() == QMetaType::QDateTime) {
        metin = v.toDateTime().toString(o.tarihBicimi.isEmpty() ? QStringLiteral("dd.MM.yyyy HH:mm") : o.tarihBicimi);
    } else if (v.typeId() == QMetaType::QTime) {
        metin = v.toTime().toString(o.tarihBicimi.isEmpty() ? bicim::saat : o.tarihBicimi);
    } else if (v.typeId() == QMetaType::Bool) {
        metin = v.toBool() ? QStringLiteral("E") : QStringLiteral("H");
    } else {
        // Numbers without a mask of their own use the shared short format, built once.
        static const grid::SayiBicimi kisa(bicim::kisa);
        const grid::SayiBicimi *maske = c.maske ? &*c.maske : nullptr;
        switch (v.typeId()) {
        case QMetaType::Double:
        case QMetaType::Float:
            metin = (maske ? *maske : kisa).bicimle(v.toDouble());
            break;
        case QMetaType::Int: case QMetaType::LongLong: case QMetaType::UInt: case QMetaType::ULongLong:
        case QMetaType::Short: case QMetaType::UShort:
            // Integers go through the decimal path at scale 0, so large values are not rounded
            // through a double.
            metin = (maske ? *maske : kisa).bicimleOndalik(v.toLongLong(), 0);
            break;
        default: {
            metin = v.toString();
            qint64 m = 0;
            int olcek = 0;
            // Decimal text (the exact numeric columns) follows the mask; other text stays as it is.
            if (maske && grid::ondalikCoz(metin, m, olcek))
                metin = maske->bicimleOndalik(m, olcek);
            break;
        }
        }
    }
    // An empty value with no prefix and no suffix stays empty. If either affix is set, it is shown
    // around the empty value.
    if (metin.isEmpty() && o.onEk.isEmpty() && o.sonEk.isEmpty())
        return metin;
    return o.onEk + metin + o.sonEk;
}

// Works in two passes. The first measures each item's height and the band's height; the second
// makes the drawing items, because items stretched to the band need its final height.
RaporDizici::BantOrnegi RaporDizici::ornekOlustur(const CozulmusBant &bant, const QVariantList &satir) const
{
    struct Hazir {
        const CozulmusOge *c;
        QStringList satirlar;
        double yukseklik;
        double satirYuksekligi = 0;
        bool kirp = false;
    };
    BantOrnegi ornek;
    ornek.yukseklik = bant.bant->yukseklik;
    std::vector<Hazir> hazir;
    hazir.reserve(bant.ogeler.size());
    for (const CozulmusOge &c : bant.ogeler) {
        const Oge &o = *c.oge;
        Hazir h{&c, {}, o.kutu.height()};
        if (o.tur == OgeTuru::Metin) {
            const QFontMetricsF &fm = m_olculer.at(static_cast<std::size_t>(c.stil));
            // The inner width without the padding on both sides, converted from millimetres into
            // the layout units of the font metrics.
            const double icGenislik = qMax(0.0, o.kutu.width() - 2 * o.yatayBosluk) * birimMm;
            QString metin = ogeMetni(c, satir);
            h.satirYuksekligi = fm.height() / birimMm;
            // Page information and cut text are kept to a single line, with line breaks turned
            // into spaces.
            if (o.icerik == Icerik::SayfaBilgisi || o.tasma == Tasma::Kes) {
                metin.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
                // Page numbers are filled when drawn; their width is judged on the pattern.
                h.kirp = o.icerik != Icerik::SayfaBilgisi && fm.horizontalAdvance(metin) > icGenislik + 0.5;
                h.satirlar << metin;
            } else {
                h.satirlar = satirlaraBol(metin, c.stil >= 0 ? m_belge->stiller.at(c.stil).yazi : QFont(), icGenislik);
                const double icYukseklik = o.kutu.height() - 2 * o.dikeyBosluk;
                // Wrapped text that must stay in its box keeps only the lines that fit, and always
                // at least one. Example: an inner height of 10 mm with 4.2 mm lines keeps
                // floor(2.38), which is 2 lines.
                if (o.tasma == Tasma::Sar) {
                    const int sigan = qMax(1, static_cast<int>(std::floor((icYukseklik + pay) / h.satirYuksekligi)));
                    if (h.satirlar.size() > sigan)
                        h.satirlar = h.satirlar.mid(0, sigan);
                } else {
                    h.yukseklik = qMax(o.kutu.height(), h.satirlar.size() * h.satirYuksekligi + 2 * o.dikeyBosluk);
                }
            }
        }
        // The band is as tall as its template height, or as the lowest item bottom if that is
        // lower.
        ornek.yukseklik = qMax(ornek.yukseklik, o.kutu.top() + h.yukseklik);
        hazir.push_back(std::move(h));
    }
    for (Hazir &h : hazir) {
        const Oge &o = *h.c->oge;
        // Items marked to stretch reach down to the band's bottom. Lines are handled on their own
        // below.
        if (o.bantaUzat && o.tur != OgeTuru::Cizgi)
            h.yukseklik = qMax(h.yukseklik, ornek.yukseklik - o.kutu.top());
        const QRectF kutu(o.kutu.left(), o.kutu.top(), o.kutu.width(), h.yukseklik);
        if (o.tur == OgeTuru::Cizgi) {
            CizimOgesi c;
            c.tur = CizimOgesi::Cizgi;
            c.stil = h.c->stil;
            QPointF bit = o.kutu.bottomRight();
            // Only a vertical line is stretched to the band's bottom. The +1 is there because
            // qFuzzyCompare cannot compare values near zero.
            if (o.bantaUzat && qFuzzyCompare(o.kutu.left() + 1, o.kutu.right() + 1))
                bit.setY(ornek.yukseklik);
            c.kutu = QRectF(o.kutu.topLeft(), bit);
            ornek.ogeler << c;
            continue;
        }
        // A frame is drawn only when the item has edges or a fill.
        if (o.kenarlar != KenarYok || o.dolgu.isValid()) {
            CizimOgesi c;
            c.tur = CizimOgesi::Kutu;
            c.stil = h.c->stil;
            c.kenarlar = static_cast<quint8>(o.kenarlar);
            c.kutu = kutu;
            ornek.ogeler << c;
        }
        // An image keeps its template box and is not stretched.
        if (o.tur == OgeTuru::Resim && !o.resim.isNull()) {
            CizimOgesi c;
            c.tur = CizimOgesi::Resim;
            c.stil = h.c->stil;
            c.kutu = o.kutu;
            ornek.ogeler << c;
        }
        if (o.tur != OgeTuru::Metin || h.satirlar.isEmpty())
            continue;
        const QRectF ic = kutu.adjusted(o.yatayBosluk, o.dikeyBosluk, -o.yatayBosluk, -o.dikeyBosluk);
        if (o.icerik == Icerik::SayfaBilgisi || o.tasma == Tasma::Kes) {
            CizimOgesi c;
            c.tur = CizimOgesi::Metin;
            c.stil = h.c->stil;
            // The text keeps its own box when a frame reaches further down with the band.
            c.kutu = QRectF(o.kutu.left(), o.kutu.top(), o.kutu.width(), qMin(h.yukseklik, o.kutu.height()))
                         .adjusted(o.yatayBosluk, o.dikeyBosluk, -o.yatayBosluk, -o.dikeyBosluk);
            c.metin = h.satirlar.constFirst();
            c.kirp = h.kirp;
            c.sayfaBilgisi = o.icerik == Icerik::SayfaBilgisi;
            if (!c.metin.isEmpty())
                ornek.ogeler << c;
            continue;
        }
        // Wrapped: one item per line, the block placed by the vertical alignment.
        const double blok = h.satirlar.size() * h.satirYuksekligi;
        // The block is placed by the vertical alignment. Example: a 20 mm inner height with an 8.4
        // mm block, centred, starts 5.8 mm down. A block taller than the box starts at the top.
        double y = ic.top();
        if (o.hizalama & Qt::AlignVCenter)
            y += qMax(0.0, (ic.height() - blok) / 2);
        else if (o.hizalama & Qt::AlignBottom)
            y += qMax(0.0, ic.height() - blok);
        for (const QString &s : std::as_const(h.satirlar)) {
            CizimOgesi c;
            c.tur = CizimOgesi::Metin;
            c.stil = h.c->stil;
            c.kutu = QRectF(ic.left(), y, ic.width(), h.satirYuksekligi);
            c.metin = s;
            // Empty lines give no item, but they still take their height.
            if (!s.isEmpty())
                ornek.ogeler << c;
            y += h.satirYuksekligi;
        }
    }
    return ornek;
}

// Moves the band from band-local millimetres onto the page, at the area's left edge and the cursor
// m_y. It records the placement and moves the cursor down. A page must be open.
void RaporDizici::ornekKoy(const BantOrnegi &ornek, BantTuru tur, int grup, int satir, int parca)
{
    Sayfa &s = m_belge->sayfalar.back();
    const double x = m_alan.left();
    const double y = m_y;
    for (CizimOgesi c : ornek.ogeler) {
        c.kutu.translate(x, y);
        s.ogeler << c;
    }
    s.bantlar << YerlesenBant{tur, grup, satir, y, ornek.yukseklik, parca};
    m_y += ornek.yukseklik;
}

namespace {

// Cuts a band taller than the room left at `yer`: items above the cut stay, the rest moves up
// by the cut into `kalan`. The cut goes above the first text line that would not fit whole,
// so every line is drawn whole on one page; frames crossing it are closed on both sides.
template <typename Ornek>
void bol(const Ornek &ornek, double yer, Ornek &ilk, Ornek &kalan)
{
    // Example: with 30 mm of room and a text line from 24 to 32 mm, kesim becomes 24. Items from
    // 24 down move to `kalan`, shifted up by 24.
    double kesim = yer;
    for (const CizimOgesi &c : ornek.ogeler)
        if (c.tur == CizimOgesi::Metin && c.kutu.bottom() > yer + pay)
            kesim = qMin(kesim, c.kutu.top());
    // A single line taller than the room: nothing would ever move on; it stays, cut.
    if (kesim <= pay)
        kesim = yer;
    // The first part claims all the room, so nothing else is placed below it on this page.
    ilk.yukseklik = yer;
    kalan.yukseklik = qMax(0.0, ornek.yukseklik - kesim);
    for (const CizimOgesi &c : ornek.ogeler) {
        const QRectF k = c.kutu.normalized();
        // Items that start at or below the cut go to the rest, shifted up.
        if (k.top() >= kesim - pay) {
            CizimOgesi t = c;
            t.kutu.translate(0, -kesim);
            kalan.ogeler << t;
        } else if (c.tur == CizimOgesi::Metin || c.tur == CizimOgesi::Resim || k.bottom() <= kesim + pay) {
            CizimOgesi t = c;
            if (c.tur == CizimOgesi::Metin && k.bottom() > yer + pay) {
                // only the single line taller than the room
                t.kutu.setBottom(yer);
                t.kirp = true;
            }
            ilk.ogeler << t;
        } else {
            // A frame or a vertical line across the cut: closed at the bottom of the part that
            // stays, continued from the top of the rest.
            CizimOgesi ust = c;
            CizimOgesi alt = c;
            // A frame's upper part ends at the room's bottom. Its lower part starts at 0 with the
            // height that remained below the cut.
            if (c.tur == CizimOgesi::Kutu) {
                ust.kutu.setBottom(yer);
                alt.kutu = QRectF(k.left(), 0, k.width(), k.bottom() - kesim);
            } else {
                ust.kutu = QRectF(QPointF(k.left(), k.top()), QPointF(k.right(), yer));
                alt.kutu = QRectF(QPointF(k.left(), 0), QPointF(k.right(), k.bottom() - kesim));
            }
            ilk.ogeler << ust;
            kalan.ogeler << alt;
        }
    }
}

} // namespace

// Places a band, together with `birlikte` mm of what must follow it. If everything fits, the band
// is placed. If the page already holds something, the page is closed and the band is tried again
// on a new page. On a fresh page the band is placed alone if it fits; otherwise it is split and
// the rest goes on. A fresh page is never closed without receiving something, so the loop always
// makes progress.
void RaporDizici::yerlestir(BantOrnegi ornek, BantTuru tur, int grup, int satir, double birlikte)
{
    int parca = 0;
    for (;;) {
        const double yer = m_altSinir - m_y;
        if (ornek.yukseklik + birlikte <= yer + pay) {
            ornekKoy(ornek, tur, grup, satir, parca);
            m_sayfaTaze = false;
            return;
        }
        if (!m_sayfaTaze) {
            sayfaKapat();
            sayfaAc();
            // A page whose headers do not fit ends the report here.
            if (!m_hata.isEmpty())
                return;
            continue;
        }
        if (ornek.yukseklik <= yer + pay) {
            // Fresh page: the band fits, only what should have come with it does not.
            ornekKoy(ornek, tur, grup, satir, parca);
            m_sayfaTaze = false;
            return;
        }
        BantOrnegi ilk;
        BantOrnegi kalan;
        bol(ornek, yer, ilk, kalan);
        ornekKoy(ilk, tur, grup, satir, parca++);
        m_sayfaTaze = false;
        // A rest with no items is dropped, even if it has height.
        if (kalan.ogeler.isEmpty())
            return;
        ornek = std::move(kalan);
        // The rest of a split band no longer keeps anything with it.
        birlikte = 0;
    }
}

// The footer is measured beforehand, so that m_altSinir keeps bands above it. Page and column
// headers are placed whole. The report title goes through yerlestir with a fresh page, so it is
// split rather than pushed onward. m_tazeUst keeps where content begins on a fresh page.
void RaporDizici::sayfaAc()
{
    m_belge->sayfalar.emplace_back();
    m_y = m_alan.top();
    const double altlik = m_sayfaAltligi ? ornekOlustur(*m_sayfaAltligi, m_satir).yukseklik : 0;
    m_altSinir = m_alan.bottom() - altlik;
    const bool ilkSayfa = m_belge->sayfalar.size() == 1;
    if (m_sayfaBasligi)
        ornekKoy(ornekOlustur(*m_sayfaBasligi, m_satir), BantTuru::SayfaBasligi, -1, -1, 0);
    if (ilkSayfa && m_raporBasligi) {
        // The title is placed like any band (it may need more than the first page).
        m_sayfaTaze = true;
        // On later pages ilkSayfa is false, so the pages opened while the title is split do not
        // place it again.
        yerlestir(ornekOlustur(*m_raporBasligi, m_satir), BantTuru::RaporBasligi, -1, -1);
    }
    if (m_kolonBasligi)
        ornekKoy(ornekOlustur(*m_kolonBasligi, m_satir), BantTuru::KolonBasligi, -1, -1, 0);
    m_sayfaTaze = true;
    m_tazeUst = m_y;
    // Headers that leave no room for anything would open pages without end.
    if (m_altSinir - m_y < 1.0)
        hataylaBitir(QStringLiteral("Rapor başlıkları sayfaya sığmıyor."));
}

// The footer is pinned to the area's bottom, whatever the cursor's position. Counting the page as
// closed makes it visible to hazirSayfa.
void RaporDizici::sayfaKapat()
{
    if (m_sayfaAltligi) {
        const BantOrnegi altlik = ornekOlustur(*m_sayfaAltligi, m_satir);
        m_y = m_alan.bottom() - altlik.yukseklik;
        ornekKoy(altlik, BantTuru::SayfaAltligi, -1, -1, 0);
    }
    m_kapananSayfa = m_belge->sayfaSayisi();
}

// m_satir starts as a row of nulls with the source's field count, so bands built before the first
// row show their fields empty.
void RaporDizici::basla()
{
    coz();
    if (!m_hata.isEmpty()) {
        hataylaBitir(m_hata);
        return;
    }
    m_satir = QVariantList(m_kaynak.alanlar().size());
    m_asama = Asama::Satirlar;
    sayfaAc();
}

// The swap keeps the previous row for the footers of the groups that close. The new row is resized
// and then fully overwritten.
void RaporDizici::satirIsle()
{
    const int alanSayisi = static_cast<int>(m_satir.size());
    std::swap(m_onceki, m_satir);
    m_satir.resize(alanSayisi);
    for (int i = 0; i < alanSayisi; ++i)
        m_satir[i] = m_kaynak.deger(i);
    const bool ilk = m_satirNo == 0;

    // The outermost group whose key changed: its footer and those inside it close, innermost first.
    const int grupSayisi = static_cast<int>(m_grupAlanlari.size());
    // The first row opens every group, from index 0. When no key changed, degisen equals
    // grupSayisi and no group changes. Example: with groups region and city, the same region and a
    // new city give degisen = 1.
    int degisen = ilk ? 0 : grupSayisi;
    if (!ilk)
        for (int i = 0; i < grupSayisi; ++i)
            if (!ayniAnahtar(m_satir.at(m_grupAlanlari[i]), m_onceki.at(m_grupAlanlari[i]))) {
                degisen = i;
                break;
            }
    // Footers close innermost first and are built from the previous row. This happens before the
    // accumulators reset, so they show the finished group's values.
    if (!ilk)
        for (int i = grupSayisi - 1; i >= degisen && m_hata.isEmpty(); --i)
            if (m_grupAltliklari[i])
                yerlestir(ornekOlustur(*m_grupAltliklari[i], m_onceki), BantTuru::GrupAltligi, i, -1);
    // The reset comes after the footers and before this row is counted.
    for (Toplayici &t : m_toplayicilar)
        if (t.kapsam >= degisen)
            t.sifirla();
    if (degisen < grupSayisi)
        m_grupSatirNo = 0;
    // Headers are built after the reset and before the current row is added to the accumulators.
    std::vector<std::pair<BantOrnegi, int>> basliklar;
    for (int i = degisen; i < grupSayisi; ++i)
        if (m_grupBasliklari[i])
            basliklar.emplace_back(ornekOlustur(*m_grupBasliklari[i], m_satir), i);

    for (Toplayici &t : m_toplayicilar)
        t.ekle(m_satir);
    ++m_satirNo;
    ++m_grupSatirNo;
    // One Excel row per data row, holding only the chosen columns.
    if (m_excel) {
        QVariantList degerler;
        degerler.reserve(static_cast<qsizetype>(m_excelAlanlari.size()));
        for (int i : m_excelAlanlari)
            degerler << m_satir.at(i);
        m_excel->satirEkle(degerler);
    }

    // The detail band is built before the headers, so that its height can join the keep-together
    // amount.
    BantOrnegi detay = m_detay ? ornekOlustur(*m_detay, m_satir) : BantOrnegi();
    for (std::size_t i = 0; i < basliklar.size() && m_hata.isEmpty(); ++i) {
        double birlikte = 0;
        // Keeping a header with its first row adds the inner headers and the detail band. The
        // total is capped at what a fresh page leaves below this header; example: limit 270, fresh
        // top 40 and header 10 give at most 220.
        if (m_sablon.gruplar.at(basliklar[i].second).ilkSatirlaBirlikte) {
            for (std::size_t j = i + 1; j < basliklar.size(); ++j)
                birlikte += basliklar[j].first.yukseklik;
            birlikte += detay.yukseklik;
            // Only as much as a fresh page can hold is kept together.
            birlikte = qMin(birlikte, qMax(0.0, m_altSinir - m_tazeUst - basliklar[i].first.yukseklik));
        }
        yerlestir(std::move(basliklar[i].first), BantTuru::GrupBasligi, basliklar[i].second, -1, birlikte);
    }
    if (m_detay && m_hata.isEmpty())
        yerlestir(std::move(detay), BantTuru::Detay, -1, m_satirNo - 1);
}

// Closes every group footer with the last row, but only when rows were read. Then it places the
// summary band and closes the last page. Only this path marks the document complete.
void RaporDizici::bitir()
{
    if (m_satirNo > 0)
        for (int i = static_cast<int>(m_grupAlanlari.size()) - 1; i >= 0 && m_hata.isEmpty(); --i)
            if (m_grupAltliklari[i])
                yerlestir(ornekOlustur(*m_grupAltliklari[i], m_satir), BantTuru::GrupAltligi, i, -1);
    if (m_ozet && m_hata.isEmpty())
        yerlestir(ornekOlustur(*m_ozet, m_satir), BantTuru::Ozet, -1, -1);
    if (!m_hata.isEmpty())
        return;
    sayfaKapat();
    m_belge->tamam = true;
    m_asama = Asama::Bitti;
}

// The document is not marked complete.
void RaporDizici::hataylaBitir(const QString &hata)
{
    m_hata = hata;
    m_asama = Asama::Bitti;
}

// Works until the report ends or sureMs has passed; a negative sureMs never stops early. Time is
// checked after each row, so each call handles at least one row. An error from the source is told
// apart from a normal end by its message.
bool RaporDizici::ilerle(int sureMs)
{
    QElapsedTimer sure;
    sure.start();
    if (m_asama == Asama::Baslangic)
        basla();
    while (m_asama == Asama::Satirlar) {
        if (!m_kaynak.sonraki()) {
            if (!m_kaynak.hata().isEmpty()) {
                hataylaBitir(QStringLiteral("Rapor verisi okunamadı: %1").arg(m_kaynak.hata()));
                break;
            }
            bitir();
            break;
        }
        satirIsle();
        if (!m_hata.isEmpty()) {
            m_asama = Asama::Bitti;
            break;
        }
        if (sureMs >= 0 && sure.elapsed() >= sureMs)
            break;
    }
    return bitti();
}

// Calls ilerle once with its default argument. It returns the document only when no error was
// recorded; `hata`, when given, receives the message.
std::unique_ptr<RaporBelgesi> raporuDiz(const RaporSablonu &sablon, VeriKaynagi &kaynak,
                                        const Degiskenler &degiskenler, QString *hata)
{
    RaporDizici dizici(sablon, kaynak, degiskenler);
    dizici.ilerle();
    if (hata)
        *hata = dizici.hata();
    if (!dizici.hata().isEmpty())
        return nullptr;
    return dizici.belgeyiAl();
}

} // namespace rapor
