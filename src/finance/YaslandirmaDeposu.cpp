/*
 * Runs the aging and overdue-control stored procedures on the company database and turns their
 * answers into plain values. yaslandirma reads a whole result set into YaslandirmaSonucu with
 * lower-cased column names, then copies the repeated header values from the last row.
 * YaslandirmaBasligi::oku reads the same kind of values from the first row of a grid model;
 * rnkSql/rnkBaglari and bolgeSql/bolgeBaglari only supply the call text and bindings for a grid to
 * run. An optional day adds :TARIH to a call only when the date is valid.
 */
#include "finance/YaslandirmaDeposu.h"

#include "common/db/SqlSorgu.h"

#include <QSqlRecord>

namespace {

QDate tarihDegeri(const QVariant &v)
{
    // A column may arrive as QDateTime or QDate; the time part is dropped, and NULL gives an
    // invalid QDate.
    if (v.isNull())
        return QDate();
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().date();
    return v.toDate();
}

} // namespace

QVariant YaslandirmaSonucu::deger(int satir, const QString &alan) const
{
    // The lookup lower-cases the name because alanlar holds lower-cased names. An unknown column
    // or an out-of-range row gives an invalid QVariant.
    const int i = alanlar.indexOf(alan.toLower());
    if (i < 0 || satir < 0 || satir >= satirlar.size())
        return QVariant();
    return satirlar.at(satir).value(i);
}

YaslandirmaBasligi YaslandirmaBasligi::oku(const grid::SatirModeli &s)
{
    YaslandirmaBasligi b;
    // An empty model leaves every field at its default: 0, an invalid date, empty text.
    if (s.satirSayisi() == 0)
        return b;
    const auto metin = [&s](const char *ad) { return s.metin(0, s.alanIndeksi(QString::fromLatin1(ad))); };
    b.gecikmeGun = static_cast<int>(s.sayi(0, s.alanIndeksi(QStringLiteral("GECIKMEGUN"))));
    b.odemeVade = tarihDegeri(s.deger(0, s.alanIndeksi(QStringLiteral("ODEMEVADE"))));
    b.cariIsim = metin("CARIISIM");
    b.cariAdres = metin("CARIADRES");
    b.cariIl = metin("CARIL");
    b.cariIlce = metin("CARIILCE");
    b.cariTel = metin("CARITEL");
    b.kosulKodu = metin("CARIKOSULKOD");
    b.kull2s = metin("KULL2S");
    b.kull3s = metin("KULL3S");
    b.kull4s = metin("KULL4S");
    b.kull6s = metin("KULL6S");
    b.kull8s = metin("KULL8S");
    b.kull8n = s.deger(0, s.alanIndeksi(QStringLiteral("KULL8N")));
    return b;
}

YaslandirmaSonucu YaslandirmaDeposu::yaslandirma(const QSqlDatabase &db, const QString &cariKodu, const QDate &tarih)
{
    // The call text and the bindings must agree: :TARIH appears in the text and is bound only for
    // a valid date.
    db::SqlSorgu q = db::SqlSorgu::prosedur(db, tarih.isValid() ? QStringLiteral("EXEC ap_GetYaslandirma :CARIKOD,:TARIH")
                                                                : QStringLiteral("EXEC ap_GetYaslandirma :CARIKOD"));
    q.bagla(QStringLiteral("CARIKOD"), cariKodu);
    if (tarih.isValid())
        q.bagla(QStringLiteral("TARIH"), tarih);
    q.zamanAsimi(zamanAsimiMs);
    q.ac();

    YaslandirmaSonucu s;
    const QSqlRecord kayit = q.kayit();
    for (int i = 0; i < kayit.count(); ++i)
        s.alanlar << kayit.fieldName(i).toLower();
    while (q.sonraki()) {
        QVariantList satir;
        satir.reserve(kayit.count());
        for (int i = 0; i < kayit.count(); ++i)
            satir << q.deger(i);
        s.satirlar << satir;
    }
    // With no rows, every header field keeps its default.
    if (s.satirlar.isEmpty())
        return s;
    // The output values, read after the rows as the report always did.
    const int son = static_cast<int>(s.satirlar.size()) - 1;
    s.gecikmeGun = s.deger(son, QStringLiteral("gecikmegun")).toInt();
    s.odemeVade = tarihDegeri(s.deger(son, QStringLiteral("odemevade")));
    s.cariIsim = s.deger(son, QStringLiteral("cariisim")).toString();
    s.cariAdres = s.deger(son, QStringLiteral("cariadres")).toString();
    s.cariIl = s.deger(son, QStringLiteral("caril")).toString();
    s.cariIlce = s.deger(son, QStringLiteral("cariilce")).toString();
    s.cariTel = s.deger(son, QStringLiteral("caritel")).toString();
    s.kosulKodu = s.deger(son, QStringLiteral("carikosulkod")).toString();
    // The total stays a QVariant and is not converted to double.
    s.borcToplami = s.deger(son, QStringLiteral("toplam"));
    return s;
}

const QString &YaslandirmaDeposu::rnkSql()
{
    static const QString sql = QStringLiteral("EXEC ap_GetYaslandirmaRNK :CARIKOD");
    return sql;
}

QList<grid::SatirModeli::Baglama> YaslandirmaDeposu::rnkBaglari(const QString &cariKodu)
{
    return {{QStringLiteral("CARIKOD"), cariKodu}};
}

QString YaslandirmaDeposu::bolgeSql(const QDate &tarih)
{
    return tarih.isValid() ? QStringLiteral("EXEC ap_BolgeYaslandirmaListesi :PLASIYERKODU,:TARIH")
                           : QStringLiteral("EXEC ap_BolgeYaslandirmaListesi :PLASIYERKODU");
}

QList<grid::SatirModeli::Baglama> YaslandirmaDeposu::bolgeBaglari(const QString &plasiyerKodu, const QDate &tarih)
{
    QList<grid::SatirModeli::Baglama> b{
        {QStringLiteral("PLASIYERKODU"),
         plasiyerKodu.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(plasiyerKodu)}};
    if (tarih.isValid())
        b.append({QStringLiteral("TARIH"), tarih});
    return b;
}

double YaslandirmaDeposu::vadeKontrol(const QSqlDatabase &db, const QString &cariKodu, int gecmisGun)
{
    db::SqlSorgu q = db::SqlSorgu::prosedur(db, QStringLiteral("EXEC ap_VadeKontrolSistemi :CARIKOD,:VADE"));
    q.bagla(QStringLiteral("CARIKOD"), cariKodu).bagla(QStringLiteral("VADE"), gecmisGun);
    q.ac();
    // An empty result counts as no overdue debt.
    if (q.bos())
        return 0;
    return q.ondalik(QStringLiteral("S1"));
}
