/*
 * Turns the error details into an HTML report, one list entry per line: a centred heading with the
 * company, then a table of product, customer, version, time, caption, error class, origin and the
 * error text.
 */
#include "support/HataRaporu.h"

#include <QLocale>

namespace {
// Every value taken from the report data goes through this before it is placed between tags.
QString h(const QString &text) { return text.toHtmlEscaped(); }
}

QStringList hataRaporu(const HataRaporBilgisi &i)
{
    QStringList r;
    // The meta tag declares iso-8859-9, matching the bytes a mail body is converted to.
    r << QStringLiteral("<html>") << QStringLiteral("<meta charset=\"iso-8859-9\">")
      << QStringLiteral("<Title>Hata Bildirim Raporu</Title>")
      << QStringLiteral("<Body style=\"font-family: verdana;\">") << QStringLiteral("<Center>");
    r << QStringLiteral("<H4>") + h(i.firma) + QStringLiteral("<br>Hata Bildirim Raporu<br><H4>")
      << QStringLiteral("<HR Style=\"Color: Red;\">");
    r << QStringLiteral("<Table Width=\"100%\">") << QStringLiteral("<TR>");
    r << QStringLiteral("<TD Width='17%'><b>Program Türü")
      << QStringLiteral("<TD Style=\"Color: Navy;\"><b>") + h(i.firma + QLatin1Char(' ') + i.urun) + QStringLiteral("<b>")
      << QStringLiteral("<TR>") << QStringLiteral("<TR>");
    r << QStringLiteral("<TD Width='17%'><b>Hata Alan Müşteri<b>")
      << QStringLiteral("<TD Style=\"Color: Navy;\"><b>") + h(i.musteriKodu + QStringLiteral(" - ") + i.musteriAdi)
             + QStringLiteral("<b>")
      << QStringLiteral("<TR>") << QStringLiteral("<TR>");
    r << QStringLiteral("<TD Width='17%'><b>Program Versiyonu")
      << QStringLiteral("<TD Style=\"Color: Navy;\"><b>") + h(i.surum) + QStringLiteral("<b>") << QStringLiteral("<TR>");
    r << QStringLiteral("<TD><b>Tarih")
      << QStringLiteral("<TD Style=\"Color: Navy;\"><B>") + h(QLocale().toString(i.zaman, QLocale::ShortFormat))
      << QStringLiteral("<TR>");
    r << QStringLiteral("<TD><b>Başlık<TD>") << h(i.baslik) << QStringLiteral("<TR>");
    r << QStringLiteral("<TD><b>Sınf Adı<TD>") << h(i.sinif) << QStringLiteral("<TR>");
    r << QStringLiteral("<TD><b>Hatayı oluşturan<TD>") << h(i.gonderen) << QStringLiteral("<TR>");
    QString memo = h(i.aciklama);
    // Line breaks become <br> only after escaping, so these inserted tags stay markup while any
    // angle brackets in the text itself stay escaped.
    memo.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    r << QStringLiteral("<TD><b>Hata açıklaması<TD>") << memo;
    r << QStringLiteral("</Table>") << QStringLiteral("<BR><HR Style=\"Color: navy;\"> ") << QStringLiteral("</Center>")
      << QStringLiteral("</Body>") << QStringLiteral("</html>");
    return r;
}
