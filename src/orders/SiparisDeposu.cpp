/*
 * Runs the order-placing statements against the connection passed to each call. Each static method
 * builds a db::SqlSorgu, binds its values by name, opens it and maps the answer's columns into a
 * plain struct or list. Nothing is kept between calls. Only the two calls that save the basket,
 * the payment request and the order itself, raise the timeout to kUzunSure.
 */
#include "orders/SiparisDeposu.h"

#include "common/db/SqlSorgu.h"

namespace {
// 90000 ms is 90 seconds. Only odemeIstegiKaydet and siparisKaydet pass it to zamanAsimi; the
// reads keep the query's own timeout.
constexpr int kUzunSure = 90000;   // ms: the order calls read the whole basket
} // namespace

QList<SevkiyatYeri> SiparisDeposu::sevkiyatYerleri(const QSqlDatabase &db, bool cokluSube)
{
    // The table name goes into the text with arg() because a table cannot be a bound value. Only
    // these two fixed literals can reach it.
    const QString tablo = cokluSube ? QStringLiteral("TB_SUBELER") : QStringLiteral("TB_AYARLAR");
    // Ordering by SUBE_KODU, then DEPO_KODU, gives the caller the places in a stable order.
    db::SqlSorgu q(db, QStringLiteral("SELECT SUBE_KODU,DEPO_KODU,SUBE_ADI FROM %1 ORDER BY SUBE_KODU,DEPO_KODU").arg(tablo));
    q.ac();
    QList<SevkiyatYeri> yerler;
    // Columns are read by name, so the order of the SELECT list does not matter. SUBE_ADI becomes
    // the title.
    while (q.sonraki())
        yerler.append({q.metin(QStringLiteral("SUBE_ADI")), q.metin(QStringLiteral("SUBE_KODU")),
                       q.tamsayi(QStringLiteral("DEPO_KODU"))});
    return yerler;
}

QList<SevkTipi> SiparisDeposu::sevkTipleri(const QSqlDatabase &db, const QString &cariKodu, bool temsilci)
{
    db::SqlSorgu q = db::SqlSorgu::prosedur(db, QStringLiteral("EXEC ap_CariSepetSevkTipiGetir :CARIKOD,:TIP"));
    // The procedure gets whether the caller is a representative as TIP.
    q.bagla(QStringLiteral("CARIKOD"), cariKodu).bagla(QStringLiteral("TIP"), temsilci);
    q.ac();
    QList<SevkTipi> tipler;
    while (q.sonraki())
        tipler.append({q.metin(QStringLiteral("SEVK_TIPI")), q.metin(QStringLiteral("SEVK_ACIKLAMA")),
                       q.metin(QStringLiteral("SEVK_DETAY"))});
    return tipler;
}

OdemeYonlendirmesi SiparisDeposu::odemeyeYonlendir(const QSqlDatabase &db, const QString &cariKodu, double tutar,
                                                    bool nakliye, bool plasiyer)
{
    db::SqlSorgu q = db::SqlSorgu::prosedur(db, QStringLiteral("EXEC ap_OdemeyeYonlendir :CARIKOD,:TUTAR,:NAKLIYE,:PLASIYERMI"));
    q.bagla(QStringLiteral("CARIKOD"), cariKodu)
        .bagla(QStringLiteral("TUTAR"), tutar)
        .bagla(QStringLiteral("NAKLIYE"), nakliye)
        .bagla(QStringLiteral("PLASIYERMI"), plasiyer);
    q.ac();
    // With no row the default OdemeYonlendirmesi comes back: odemeOnce false and tutar 0, so no
    // payment is asked before the order.
    if (q.bos())
        return {};
    // Read by position: column 0 is the pay-first flag, column 1 the amount.
    return {q.deger(0).toBool(), q.deger(1).toDouble()};
}

int SiparisDeposu::odemeIstegiKaydet(const QSqlDatabase &db, const SiparisIstegi &i, double tutar)
{
    db::SqlSorgu q = db::SqlSorgu::prosedur(
        db, QStringLiteral("EXEC ap_OdemeIstekKaydet :CARIKOD,:PLASIYERMI,:PLASIYERKODU,:TERMINALNO,:TUMU,"
                           ":SIPARISNOT,:SEVKTIPI,:SEVKFIRMA,:GONDERENID,:NAKLIYE,:SUBEKODU,:DEPOKODU,:TUTAR"));
    q.bagla(QStringLiteral("CARIKOD"), i.cariKodu)
        .bagla(QStringLiteral("PLASIYERMI"), i.plasiyermi)
        .bagla(QStringLiteral("PLASIYERKODU"), i.plasiyerKodu)
        .bagla(QStringLiteral("TERMINALNO"), i.terminalNo)
        .bagla(QStringLiteral("TUMU"), i.tumu)
        .bagla(QStringLiteral("SIPARISNOT"), i.siparisNot)
        .bagla(QStringLiteral("SEVKTIPI"), i.sevkTipi)
        .bagla(QStringLiteral("SEVKFIRMA"), i.sevkFirma)
        .bagla(QStringLiteral("GONDERENID"), i.gonderenId)
        .bagla(QStringLiteral("NAKLIYE"), i.nakliye)
        .bagla(QStringLiteral("SUBEKODU"), i.subeKodu)
        .bagla(QStringLiteral("DEPOKODU"), QString::number(i.depoKodu))
        .bagla(QStringLiteral("TUTAR"), tutar);
    q.zamanAsimi(kUzunSure);
    q.ac();
    // The request number is the ODEMENO column of the answer.
    return q.tamsayi(QStringLiteral("ODEMENO"));
}

SiparisKaydi SiparisDeposu::siparisKaydet(const QSqlDatabase &db, const SiparisIstegi &i)
{
    // A set-returning function called with named arguments (name => :param), so the order of the
    // arguments in the text need not follow the function's own order.
    db::SqlSorgu q(db, QStringLiteral(
        "select * from ap_sipariskaydetdepo(carikod => :CARIKOD, plasiyermi => :PLASIYERMI, "
        "plasiyerkodu => :PLASIYERKODU, terminalno => :TERMINALNO, tumu => :TUMU, siparisnot => :SIPARISNOT, "
        "sevktipi => :SEVKTIPI, sevkfirma => :SEVKFIRMA, nakliye => :NAKLIYE, subekodu => :SUBEKODU, "
        "depokodu => :DEPOKODU, mesaj => :MESAJ, gonderenid => :GONDERENID)"));
    q.bagla(QStringLiteral("CARIKOD"), i.cariKodu)
        .bagla(QStringLiteral("PLASIYERMI"), i.plasiyermi)
        .bagla(QStringLiteral("PLASIYERKODU"), i.plasiyerKodu)
        .bagla(QStringLiteral("TERMINALNO"), i.terminalNo)
        .bagla(QStringLiteral("TUMU"), i.tumu)
        .bagla(QStringLiteral("SIPARISNOT"), i.siparisNot)
        .bagla(QStringLiteral("SEVKTIPI"), i.sevkTipi)
        .bagla(QStringLiteral("SEVKFIRMA"), i.sevkFirma)
        .bagla(QStringLiteral("NAKLIYE"), i.nakliye)
        .bagla(QStringLiteral("SUBEKODU"), i.subeKodu)
        .bagla(QStringLiteral("DEPOKODU"), i.depoKodu)
        .bagla(QStringLiteral("MESAJ"), QString())
        .bagla(QStringLiteral("GONDERENID"), i.gonderenId);
    q.zamanAsimi(kUzunSure);
    q.ac();
    return {q.metin(QStringLiteral("MESAJ")), q.tamsayi(QStringLiteral("SIPARIS_NO"))};
}
