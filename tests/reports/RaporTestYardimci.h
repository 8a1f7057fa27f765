/*
 * Supplies the pieces that several report tests share. ekstreSablonu builds a statement-style
 * template whose band heights make page capacities easy to work out. ekstreDegiskenleri and
 * ekstreSatirlari build its variables and in-memory rows. pdfMetni and pdfBilgisi read a written
 * PDF back through the poppler command-line tools. The rows come from a fresh BellekVeriKaynagi
 * that the caller owns and has not yet advanced.
 */
#pragma once

// Shared pieces of the report tests: a statement-like template with known band heights,
// rows made in memory, and reading a PDF back as text.

#include "reports/RaporSablonu.h"
#include "reports/VeriKaynagi.h"

#include <QDate>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <memory>

namespace rapor_test {

using namespace rapor;

// A4 portrait, 10 mm margins: the printable area runs from 10 to 287 mm. Title 20 mm, column
// header 8 mm, detail 5 mm, summary 15 mm, page footer 5 mm. Page 1 holds 48 rows
// ((282 - 38) / 5), later pages 52 ((282 - 18) / 5).
inline RaporSablonu ekstreSablonu(bool ozetli = true)
{
    RaporSablonu s;
    s.ad = QStringLiteral("Cari Hesap Ekstresi");
    const Yazi baslikYazi = Yazi::piksel(13, true);
    const Yazi yazi = Yazi::piksel(11);
    s.raporBasligi.yukseklik = 20;
    s.raporBasligi << Oge::degisken({0, 0, 190, 7}, QStringLiteral("FirmaUnvan"), baslikYazi).ortala();
    s.raporBasligi << Oge::sabit({0, 8, 18, 5}, QStringLiteral("Sayın     :"), baslikYazi);
    s.raporBasligi << Oge::degisken({18, 8, 114, 5}, QStringLiteral("CariIsim"), yazi);
    s.kolonBasligi.yukseklik = 8;
    const QColor gri(228, 228, 228);
    // Each header box starts 1 mm into the 8 mm band. The widths 20 + 32 + 58 + 25 + 25 + 30 add
    // up to 190 mm, the full printable width between the 10 mm margins.
    const QList<std::pair<QString, QRectF>> kolonlar{
        {QStringLiteral("Tarih"), {0, 1, 20, 5}},   {QStringLiteral("Fiş No"), {20, 1, 32, 5}},
        {QStringLiteral("Açıklama"), {52, 1, 58, 5}}, {QStringLiteral("Borç"), {110, 1, 25, 5}},
        {QStringLiteral("Alacak"), {135, 1, 25, 5}},  {QStringLiteral("Bakiye"), {160, 1, 30, 5}}};
    for (const auto &[ad, kutu] : kolonlar)
        s.kolonBasligi << Oge::sabit(kutu, ad, baslikYazi).ortala().cerceve().dolguRengi(gri);
    s.detay.yukseklik = 5;
    s.detay << Oge::alan({0, 0, 20, 5}, QStringLiteral("tarih"), yazi);
    s.detay << Oge::alan({20, 0, 32, 5}, QStringLiteral("belge_no"), yazi);
    s.detay << Oge::alan({52, 0, 58, 5}, QStringLiteral("aciklama"), yazi);
    s.detay << Oge::alan({110, 0, 25, 5}, QStringLiteral("borc"), yazi).sayi(bicim::para).sagaYasla();
    s.detay << Oge::alan({135, 0, 25, 5}, QStringLiteral("alacak"), yazi).sayi(bicim::para).sagaYasla();
    // The balance column is a summary item, not a field. It shows the "bakiye" total of the net
    // field up to the current row, which gives the running balance that the group test checks.
    s.detay << Oge::ozet({160, 0, 30, 5}, QStringLiteral("bakiye"), yazi).sayi(bicim::para).sagaYasla();
    // Item and summary names are lower case while ekstreSatirlari names its fields in upper case,
    // so matching a name to a field must ignore case. "adet" counts rows and needs no field.
    s.ozetler << OzetTanimi{QStringLiteral("borcToplam"), OzetTuru::Toplam, QStringLiteral("borc")}
              << OzetTanimi{QStringLiteral("alacakToplam"), OzetTuru::Toplam, QStringLiteral("alacak")}
              << OzetTanimi{QStringLiteral("bakiye"), OzetTuru::Toplam, QStringLiteral("net")}
              << OzetTanimi{QStringLiteral("adet"), OzetTuru::Adet, QString()};
    if (ozetli) {
        // The 15 mm summary decides whether it shares the last page. With 45 rows, 38 + 225 + 15 =
        // 278 fits under the footer at 282. With 46 rows, 38 + 230 + 15 = 283 does not.
        s.ozet.yukseklik = 15;
        s.ozet << Oge::cizgi(110, 1, 190, 1);
        s.ozet << Oge::ozet({110, 2, 25, 5}, QStringLiteral("borcToplam"), baslikYazi).sayi(bicim::para).sagaYasla();
        s.ozet << Oge::ozet({135, 2, 25, 5}, QStringLiteral("alacakToplam"), baslikYazi).sayi(bicim::para).sagaYasla();
        s.ozet << Oge::ozet({160, 2, 30, 5}, QStringLiteral("bakiye"), baslikYazi).sayi(bicim::para).sagaYasla();
        s.ozet << Oge::ozet({0, 8, 60, 5}, QStringLiteral("adet"), yazi).onEki(QStringLiteral("Hareket sayısı: "));
    }
    s.sayfaAltligi.yukseklik = 5;
    s.sayfaAltligi << Oge::cizgi(0, 0, 190, 0, 2);
    // %1 and %2 become the page number and the total page count, for example "Sayfa 2 / 10".
    s.sayfaAltligi << Oge::sayfaBilgisi({4, 1, 186, 4}, QStringLiteral("Sayfa %1 / %2"), Yazi::piksel(11)).sagaYasla();
    // Only five columns are exported: the running balance has no Excel column.
    s.excelKolonlari << ExcelKolonu{QStringLiteral("Tarih"), QStringLiteral("tarih"), {}, 80}
                     << ExcelKolonu{QStringLiteral("Fiş No"), QStringLiteral("belge_no"), {}, 100}
                     << ExcelKolonu{QStringLiteral("Açıklama"), QStringLiteral("aciklama"), {}, 200}
                     << ExcelKolonu{QStringLiteral("Borç"), QStringLiteral("borc"), bicim::para, 100, true}
                     << ExcelKolonu{QStringLiteral("Alacak"), QStringLiteral("alacak"), bicim::para, 100, true};
    return s;
}

inline Degiskenler ekstreDegiskenleri()
{
    // The customer name mixes dotted and dotless Turkish capitals and lower-case letters, to
    // exercise non-ASCII text.
    return {{QStringLiteral("FirmaUnvan"), QStringLiteral("Örnek Oto Yedek Parça Tic. A.Ş.")},
            {QStringLiteral("CariIsim"), QStringLiteral("İĞÜŞÖÇ ığüşöç Otomotiv")}};
}

// Movement i (1-based): a debit of i,10 TL on odd rows, a credit of 1 000,05 TL on every tenth.
inline std::unique_ptr<BellekVeriKaynagi> ekstreSatirlari(int adet)
{
    // AY holds the row's year and month and serves as the grouping key in the group tests.
    QStringList alanlar{QStringLiteral("TARIH"), QStringLiteral("BELGE_NO"), QStringLiteral("ACIKLAMA"),
                        QStringLiteral("BORC"), QStringLiteral("ALACAK"), QStringLiteral("NET"),
                        QStringLiteral("AY")};
    auto k = std::make_unique<BellekVeriKaynagi>(alanlar);
    for (int i = 1; i <= adet; ++i) {
        // Amounts are decimal text with a dot: row 3 gives "3.10", row 4 gives "0.00".
        const QString borc = i % 2 ? QStringLiteral("%1.10").arg(i) : QStringLiteral("0.00");
        const QString alacak = i % 10 == 0 ? QStringLiteral("1000.05") : QStringLiteral("0.00");
        // Multiples of ten are even, so no row carries both a debit and a credit. Net is the debit
        // on odd rows, -1000.05 on every tenth row and zero otherwise.
        const QString net = i % 2 ? borc : (i % 10 == 0 ? QStringLiteral("-1000.05") : QStringLiteral("0.00"));
        // There is one row per consecutive day, so AY changes after 31 and then 29 rows.
        const QDate tarih = QDate(2024, 1, 1).addDays(i - 1);
        // The document number is zero-padded to six digits: row 7 becomes FAT000007.
        k->satirEkle({tarih, QStringLiteral("FAT%1").arg(i, 6, 10, QLatin1Char('0')),
                      QStringLiteral("Hareket %1").arg(i), borc, alacak, net, tarih.toString(QStringLiteral("yyyy-MM"))});
    }
    return k;
}

inline QString pdfMetni(const QString &dosya, bool duzenli = true)
{
    // If the tool is missing, a readable marker comes back instead of an empty string, so a
    // failing text comparison shows why.
    const QString program = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (program.isEmpty())
        return QStringLiteral("<pdftotext bulunamadı: poppler-utils kurulu değil>");
    QProcess p;
    QStringList args;
    // -layout keeps the columns in their horizontal positions. The "-" argument sends the text to
    // standard output.
    if (duzenli)
        args << QStringLiteral("-layout");
    args << dosya << QStringLiteral("-");
    p.start(program, args);
    // Waits at most 30 seconds and returns whatever the process wrote to standard output, without
    // looking at its exit status.
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

inline QString pdfBilgisi(const QString &dosya)
{
    QProcess p;
    // If pdfinfo is not found, the program path is empty, the process cannot start and an empty
    // string comes back.
    p.start(QStandardPaths::findExecutable(QStringLiteral("pdfinfo")), {dosya});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace rapor_test
