#include "XlsxOkuyucu.h"

#include <QFile>
#include <QXmlStreamReader>
#include <zlib.h>

namespace {

quint16 u16(const QByteArray &b, qsizetype i)
{
    return static_cast<quint16>(static_cast<quint8>(b[i]) | static_cast<quint8>(b[i + 1]) << 8);
}

quint32 u32(const QByteArray &b, qsizetype i)
{
    return static_cast<quint32>(u16(b, i)) | static_cast<quint32>(u16(b, i + 2)) << 16;
}

QByteArray ac(const QByteArray &sikisik, quint32 acikBoy)
{
    QByteArray out(static_cast<qsizetype>(acikBoy), '\0');
    z_stream z{};
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK)
        return {};
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(sikisik.constData()));
    z.avail_in = static_cast<uInt>(sikisik.size());
    z.next_out = reinterpret_cast<Bytef *>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    const int r = inflate(&z, Z_FINISH);
    inflateEnd(&z);
    return r == Z_STREAM_END ? out : QByteArray();
}

} // namespace

XlsxOkuyucu::XlsxOkuyucu(const QString &dosya)
{
    QFile f(dosya);
    if (!f.open(QIODevice::ReadOnly)) {
        m_hata = QStringLiteral("açılamadı");
        return;
    }
    m_veri = f.readAll();
    qsizetype son = -1;
    for (qsizetype i = m_veri.size() - 22; i >= 0 && i >= m_veri.size() - 66000; --i) {
        if (u32(m_veri, i) == 0x06054b50) {
            son = i;
            break;
        }
    }
    if (son < 0) {
        m_hata = QStringLiteral("zip sonu yok");
        return;
    }
    const int adet = u16(m_veri, son + 10);
    qsizetype p = u32(m_veri, son + 16);
    for (int n = 0; n < adet; ++n) {
        if (p + 46 > m_veri.size() || u32(m_veri, p) != 0x02014b50) {
            m_hata = QStringLiteral("merkez dizini bozuk");
            return;
        }
        Girdi g;
        g.yontem = u16(m_veri, p + 10);
        g.sikisik = u32(m_veri, p + 20);
        g.acik = u32(m_veri, p + 24);
        const int adBoy = u16(m_veri, p + 28), ekBoy = u16(m_veri, p + 30), yorumBoy = u16(m_veri, p + 32);
        g.yerel = u32(m_veri, p + 42);
        m_girdiler.insert(QString::fromUtf8(m_veri.mid(p + 46, adBoy)), g);
        p += 46 + adBoy + ekBoy + yorumBoy;
    }
}

QByteArray XlsxOkuyucu::girdi(const QString &ad) const
{
    const auto it = m_girdiler.constFind(ad);
    if (it == m_girdiler.constEnd())
        return {};
    const Girdi &g = it.value();
    const qsizetype p = g.yerel;
    if (u32(m_veri, p) != 0x04034b50)
        return {};
    const qsizetype veri = p + 30 + u16(m_veri, p + 26) + u16(m_veri, p + 28);
    const QByteArray ham = m_veri.mid(veri, g.sikisik);
    return g.yontem == 0 ? ham : ac(ham, g.acik);
}

QStringList XlsxOkuyucu::sayfaAdlari() const
{
    QStringList out;
    QXmlStreamReader x(girdi(QStringLiteral("xl/workbook.xml")));
    while (x.readNextStartElement() || !x.atEnd()) {
        if (x.isStartElement() && x.name() == QLatin1String("sheet"))
            out << x.attributes().value(QLatin1String("name")).toString();
        else if (!x.isStartElement())
            x.readNext();
    }
    return out;
}

QMap<QString, XlsxOkuyucu::Hucre> XlsxOkuyucu::sayfa(int no) const
{
    // shared strings
    QStringList ortak;
    {
        QXmlStreamReader x(girdi(QStringLiteral("xl/sharedStrings.xml")));
        QString cur;
        bool si = false;
        while (!x.atEnd()) {
            x.readNext();
            if (x.isStartElement() && x.name() == QLatin1String("si")) {
                si = true;
                cur.clear();
            } else if (x.isStartElement() && x.name() == QLatin1String("t") && si) {
                cur += x.readElementText();
            } else if (x.isEndElement() && x.name() == QLatin1String("si")) {
                ortak << cur;
                si = false;
            }
        }
    }
    // styles: number formats and bold fonts per xf
    QHash<int, QString> bicimler = {{0, QStringLiteral("General")}, {14, QStringLiteral("mm-dd-yy")}};
    QList<bool> kalinFont;
    QList<QPair<int, int>> xfler;   // numFmtId, fontId
    {
        QXmlStreamReader x(girdi(QStringLiteral("xl/styles.xml")));
        bool xfAlani = false, fontAlani = false;
        while (!x.atEnd()) {
            x.readNext();
            if (x.isStartElement()) {
                if (x.name() == QLatin1String("numFmt"))
                    bicimler.insert(x.attributes().value(QLatin1String("numFmtId")).toInt(),
                                    x.attributes().value(QLatin1String("formatCode")).toString());
                else if (x.name() == QLatin1String("cellXfs"))
                    xfAlani = true;
                else if (x.name() == QLatin1String("fonts"))
                    fontAlani = true;
                else if (fontAlani && x.name() == QLatin1String("font"))
                    kalinFont << false;
                else if (fontAlani && x.name() == QLatin1String("b") && !kalinFont.isEmpty())
                    kalinFont.last() = true;
                else if (xfAlani && x.name() == QLatin1String("xf"))
                    xfler << qMakePair(x.attributes().value(QLatin1String("numFmtId")).toInt(),
                                       x.attributes().value(QLatin1String("fontId")).toInt());
            } else if (x.isEndElement()) {
                if (x.name() == QLatin1String("cellXfs"))
                    xfAlani = false;
                else if (x.name() == QLatin1String("fonts"))
                    fontAlani = false;
            }
        }
    }
    QMap<QString, Hucre> out;
    QXmlStreamReader x(girdi(QStringLiteral("xl/worksheets/sheet%1.xml").arg(no)));
    QString ref;
    Hucre h;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement() && x.name() == QLatin1String("c")) {
            ref = x.attributes().value(QLatin1String("r")).toString();
            h = Hucre();
            h.tur = x.attributes().value(QLatin1String("t")).toString();
            if (h.tur.isEmpty())
                h.tur = QStringLiteral("n");
            const int s = x.attributes().value(QLatin1String("s")).toInt();
            const QPair<int, int> xf = s < xfler.size() ? xfler.at(s) : qMakePair(0, 0);
            h.bicim = bicimler.value(xf.first, QStringLiteral("?%1").arg(xf.first));
            h.kalin = xf.second < kalinFont.size() && kalinFont.at(xf.second);
        } else if (x.isStartElement() && (x.name() == QLatin1String("v") || x.name() == QLatin1String("t"))) {
            h.deger += x.readElementText();
        } else if (x.isEndElement() && x.name() == QLatin1String("c")) {
            if (h.tur == QLatin1String("s"))
                h.deger = ortak.value(h.deger.toInt());
            out.insert(ref, h);
        }
    }
    return out;
}
