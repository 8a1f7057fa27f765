/*
 * Builds the hover texts of the search grid from fixed lookup tables keyed by trimmed codes, and
 * runs database look-ups through db::SqlSorgu, one query per call. Hints that may need the
 * database take a callback (acikSiparis, digerSepet), so the query runs only on the branch that
 * uses its text. Numbers go through genelSayi or fiyatMetni, both built on grid::SayiBicimi.
 * Quantities read from the database are re-parsed first so they print in the same general format.
 * Lines inside one hint are joined with CR.
 */
#include "catalog/AramaIpuclari.h"

#include "common/db/SqlSorgu.h"
#include "support/UrunBilgiDeposu.h"
#include "common/grid/SayiBicimi.h"

#include <QDateTime>
#include <QHash>

namespace {

const QChar CR(QLatin1Char('\r'));

// The open order lines of a product in the ERP's order table; `yon` "G" incoming, "C"
// customer orders.
QString acikSiparisSql(const QString &secim, const QString &yon)
{
    // Only the fixed literals of the two callers are spliced into the text; the stock code is
    // bound as :STOKKODU. GROUP BY STOK_KODU over a single code yields at most one row, and no row
    // when no line passes the filter. The L_YEDEK9 = −1 test chooses which pair of quantity
    // columns is compared, and rows whose C_YEDEK6 is 'P' are left out.
    return QStringLiteral("SELECT %1 FROM TBLSIPATRA WHERE (TBLSIPATRA.SUBE_KODU = 0)\n"
                          "AND (STHAR_HTUR = 'H') AND (STHAR_GCKOD='%2') AND ((((STHAR_GCMIK > FIRMA_DOVTUT) OR "
                          "(STHAR_MALFISK <> FIRMA_DOVMAL))\n"
                          "AND(TBLSIPATRA.L_YEDEK9<>-1)) OR (((STHAR_GCMIK2 <> FIRMA_DOVTUT) OR (KKMALF <> "
                          "FIRMA_DOVMAL))AND(TBLSIPATRA.L_YEDEK9=-1)))\n"
                          "AND ( COALESCE(TBLSIPATRA.C_YEDEK6,  '' ) <> 'P') AND STOK_KODU=:STOKKODU\n"
                          "GROUP BY STOK_KODU")
        .arg(secim, yon);
}

// A quantity as the database sends it ("12.0000"), in the general format.
QString miktarMetni(const QVariant &v)
{
    bool ok = false;
    const double d = v.toString().toDouble(&ok);
    return ok ? AramaIpuclari::genelSayi(d) : v.toString();
}

QString tarihMetni(const QVariant &v)
{
    // Date and date-time values print as dd.MM.yyyy. Any other type, such as a string, is passed
    // through as its text.
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().date().toString(QStringLiteral("dd.MM.yyyy"));
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    return v.toString();
}

QString ilkDeger(db::SqlSorgu &q)
{
    // Opens the query and answers the first column of the first row, or an empty string when there
    // is no row.
    q.ac();
    return q.bos() ? QString() : q.deger(0).toString();
}

} // namespace

const QStringList &AramaIpuclari::stokDurumKodlari()
{
    static const QStringList kodlar = {QStringLiteral("1VAR"), QStringLiteral("2KRT"), QStringLiteral("3YOL"),
                                       QStringLiteral("3ARA"), QStringLiteral("3MAL"), QStringLiteral("3TOP"),
                                       QStringLiteral("4SU"),  QStringLiteral("5YOK")};
    return kodlar;
}

QString AramaIpuclari::durumAciklamasi(const QString &kod)
{
    static const QHash<QString, QString> aciklamalar = {
        {QStringLiteral("1VAR"), QStringLiteral("Var")},
        {QStringLiteral("2KRT"), QStringLiteral("Kritik")},
        {QStringLiteral("3YOL"), QStringLiteral("Tedarik Sürecinde")},
        {QStringLiteral("3ARA"), QStringLiteral("Arayınız !!")},
        {QStringLiteral("3MAL"), QStringLiteral("Toplama Aşamasında")},
        {QStringLiteral("3TOP"), QStringLiteral("Fabrikada var")},
        {QStringLiteral("4SU"), QStringLiteral("Sipariş ile")},
        {QStringLiteral("5YOK"), QStringLiteral("Yok")},
    };
    // Trimmed so surrounding spaces still match; an unknown code gives an empty string.
    return aciklamalar.value(kod.trimmed());
}

QString AramaIpuclari::durumTabloIpucu(const QString &kod, bool anaKolon, const QString &arayinizMetni)
{
    static const QHash<QString, QString> ipuclari = {
        {QStringLiteral("1VAR"), QStringLiteral("Stok Var")},
        {QStringLiteral("2KRT"), QStringLiteral("Stok Kritik Miktarda")},
        {QStringLiteral("3YOL"), QStringLiteral("Stok Tedarik Sürecinde")},
        {QStringLiteral("3MAL"), QStringLiteral("Mal Kabul Aşamasında.")},
        {QStringLiteral("4SU"), QStringLiteral("Sipariş Üzerine Getirtilir.")},
        {QStringLiteral("5YOK"), QStringLiteral("Stok Yok")},
    };
    const QString k = kod.trimmed();
    // "3ARA" and "3TOP" are not in the table and are handled first. Outside the main column,
    // "3TOP" gets no hint.
    if (k == QLatin1String("3ARA"))
        return arayinizMetni;
    if (k == QLatin1String("3TOP"))
        return anaKolon ? QStringLiteral("Fabrikada var.") : QString();
    return ipuclari.value(k);
}

QString AramaIpuclari::anaDurumIpucu(const QString &kod, bool musteri, bool yoldaSiparisMiktari,
                                     const QString &arayinizMetni, const std::function<QString()> &acikSiparis)
{
    const QString k = kod.trimmed();
    // A customer, or any code not in stokDurumKodlari, reads the table. For example, a customer
    // with "3YOL" gets "Stok Tedarik Sürecinde", while staff with "3YOL" get the open-order text.
    if (musteri || !stokDurumKodlari().contains(k))
        return durumTabloIpucu(k, true, arayinizMetni);
    // With the flag on, staff get the open-order text even for "1VAR". A null callback gives an
    // empty hint.
    if (yoldaSiparisMiktari || k == QLatin1String("3YOL"))
        return acikSiparis ? acikSiparis() : QString();
    return durumTabloIpucu(k, true, arayinizMetni);
}

const QStringList &AramaIpuclari::alimSepetDegerleri()
{
    // The fifteen non-empty sets of the digits 1–4, each written in ascending order; a value's
    // position in this list is its icon index.
    static const QStringList degerler = {
        QStringLiteral("1"),  QStringLiteral("2"),  QStringLiteral("3"),   QStringLiteral("4"),   QStringLiteral("12"),
        QStringLiteral("13"), QStringLiteral("14"), QStringLiteral("23"),  QStringLiteral("24"),  QStringLiteral("34"),
        QStringLiteral("123"), QStringLiteral("124"), QStringLiteral("134"), QStringLiteral("234"), QStringLiteral("1234")};
    return degerler;
}

int AramaIpuclari::alimSepetIkonu(const QString &deger)
{
    // Only the exact ascending spelling matches: " 13 " trims to index 4, while "31" gives −1.
    return static_cast<int>(alimSepetDegerleri().indexOf(deger.trimmed()));
}

QString AramaIpuclari::alimSepetIpucu(const QString &deger, const std::function<QString()> &digerSepet)
{
    // Texts before the quantity in other baskets; the values without a 4 have no quantity.
    static const QHash<QString, QString> ipuclari = {
        {QStringLiteral("1"), QStringLiteral("Bu sene almış")},
        {QStringLiteral("2"), QStringLiteral("Geçen sene almış")},
        {QStringLiteral("3"), QStringLiteral("Sepette var")},
        {QStringLiteral("4"), QStringLiteral("Farklı sepetlerde ")},
        {QStringLiteral("12"), QStringLiteral("Bu Sene ve geçen sene almış")},
        {QStringLiteral("13"), QStringLiteral("Bu Sene almış ve sepette var")},
        {QStringLiteral("14"), QStringLiteral("Bu Sene almış ve farklı sepetlerde ")},
        {QStringLiteral("23"), QStringLiteral("Geçen Sene almış ve sepette var")},
        {QStringLiteral("24"), QStringLiteral("Geçen Sene almış ve farklı sepetlerde ")},
        {QStringLiteral("34"), QStringLiteral("Sepette var ve farklı sepetlerde ")},
        {QStringLiteral("123"), QStringLiteral("Bu Sene, geçen sene almış ve sepette var")},
        {QStringLiteral("124"), QStringLiteral("Bu Sene, geçen sene almış ve farklı sepetlerde ")},
        {QStringLiteral("134"), QStringLiteral("Bu Sene almış, Sepette var ve farklı sepetlerde ")},
        {QStringLiteral("1234"), QStringLiteral("Bu Sene, geçen sene almış,sepette var ve farklı sepetlerde ")},
    };
    const QString d = deger.trimmed();
    // A value missing from this table, such as "234", returns empty without calling digerSepet.
    const auto it = ipuclari.constFind(d);
    if (it == ipuclari.constEnd())
        return QString();
    if (!d.contains(QLatin1Char('4')))
        return it.value();
    // For example, "14" with digerSepet answering "3" gives "Bu Sene almış ve farklı sepetlerde 3
    // adet  var". An empty answer or a null callback puts "0" in its place.
    const QString n = digerSepet ? digerSepet() : QString();
    return it.value() + (n.isEmpty() ? QStringLiteral("0") : n) + QStringLiteral(" adet  var");
}

QString AramaIpuclari::genelSayi(double deger)
{
    // FloatingPointShortest keeps only the digits needed to read the value back, with the Turkish
    // comma as decimal mark.
    return grid::SayiBicimi::turkce().toString(deger, 'g', QLocale::FloatingPointShortest);
}

QString AramaIpuclari::fiyatMetni(double deger)
{
    // The pattern formatter is built once and shared by every call.
    static const grid::SayiBicimi bicim(QStringLiteral("###,##0.00"));
    return bicim.bicimle(deger);
}

QString AramaIpuclari::listeFiyatIpucu(const std::array<double, 7> &oranlar, double netMaliyet, double kdvNetMaliyet)
{
    QStringList oranMetinleri;
    for (double o : oranlar) {
        // Zero and negative rates are dropped: {10, 5, 0, …} gives "İskonto : %10+5". All zeros
        // leave "İskonto : %" with nothing after it.
        if (o > 0)
            oranMetinleri << genelSayi(o);
    }
    // The two CRs leave a blank line between the discount line and the prices.
    return QStringLiteral("İskonto : %") + oranMetinleri.join(QLatin1Char('+')) + CR + CR
           + QStringLiteral("Net Fiyat : ") + fiyatMetni(netMaliyet) + QStringLiteral(" TL") + CR
           + QStringLiteral("KDV'li Net Fiyat : ") + fiyatMetni(kdvNetMaliyet) + QStringLiteral(" TL");
}

QString AramaIpuclari::kampanyaIpucu(int deger)
{
    if (deger == 1)
        return QStringLiteral("Net Fiyat Kampanyası");
    if (deger == 2)
        return QStringLiteral("Yüzde Kampanyası");
    return QString();
}

QString AramaIpuclari::muadilIpucu(int deger, bool muadilVarYok)
{
    // Without muadilVarYok, both codes read the same "Muadili var", and stock availability is not
    // mentioned.
    if (deger == 1)
        return muadilVarYok ? QStringLiteral("Muadili var, stokta mevcut") : QStringLiteral("Muadili var");
    if (deger == 2)
        return muadilVarYok ? QStringLiteral("Muadili var, stokta mevcut değil") : QStringLiteral("Muadili var");
    return QString();
}

QString AramaIpuclari::tamamlayiciIpucu(double deger)
{
    return deger > 0 ? QStringLiteral("Tamamlayıcısı var") : QString();
}

QString AramaIpuclari::acikAlimSiparisi(const QSqlDatabase &db, const QString &stokKodu)
{
    // Latest order date and total still-open quantity over the open incoming lines of this
    // product.
    db::SqlSorgu q(db, acikSiparisSql(QStringLiteral("MAX(STHAR_TARIH),SUM(STHAR_GCMIK-FIRMA_DOVTUT)"),
                                      QStringLiteral("G")));
    q.bagla(QStringLiteral("STOKKODU"), stokKodu);
    q.ac();
    if (q.bos())
        return QString();
    return QStringLiteral("Siparis Tarihi:") + tarihMetni(q.deger(0)) + QLatin1Char(' ') + miktarMetni(q.deger(1))
           + QStringLiteral(" Adet");
}

QString AramaIpuclari::acikMusteriSiparisi(const QSqlDatabase &db, const QString &stokKodu, bool plasiyer)
{
    db::SqlSorgu q(db, acikSiparisSql(QStringLiteral("SUM(STHAR_GCMIK-FIRMA_DOVTUT)"), QStringLiteral("C")));
    q.bagla(QStringLiteral("STOKKODU"), stokKodu);
    q.ac();
    // A non-representative gets an empty text whatever the query returns.
    if (q.bos() || !plasiyer)
        return QString();
    return QStringLiteral("Müşteri Siparişi :") + miktarMetni(q.deger(0)) + QStringLiteral(" Adet");
}

QString AramaIpuclari::digerSepetMiktari(const QSqlDatabase &db, const QString &stokKodu, const QString &cariKodu)
{
    // Run as a stored procedure, with both codes bound as parameters.
    db::SqlSorgu q = db::SqlSorgu::prosedur(db, QStringLiteral("EXEC ap_StokDigerSepetMiktar :STOKKODU,:CARIKODU"));
    q.bagla(QStringLiteral("STOKKODU"), stokKodu);
    q.bagla(QStringLiteral("CARIKODU"), cariKodu);
    q.ac();
    // No row gives "0", the same fallback alimSepetIpucu uses.
    return q.bos() ? QStringLiteral("0") : miktarMetni(q.deger(0));
}

QString AramaIpuclari::tedarikciStokAciklamasi(const QSqlDatabase &db, const QString &stokKodu, bool plasiyer)
{
    return UrunBilgiDeposu::tedarikciStokAciklamasi(db, stokKodu, plasiyer);
}

QString AramaIpuclari::stokNotu(const QSqlDatabase &db, const QString &stokKodu)
{
    // The note is the first column of the procedure's first row; it is empty when there is no row.
    db::SqlSorgu q = db::SqlSorgu::prosedur(db, QStringLiteral("EXEC ap_GetStokBilgi :STOKKODU"));
    q.bagla(QStringLiteral("STOKKODU"), stokKodu);
    return ilkDeger(q);
}
