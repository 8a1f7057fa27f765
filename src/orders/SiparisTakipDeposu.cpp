/*
 * Holds the statements of customer order tracking: the order and order-line lists, and the
 * order-balance list for a date range, all opened elsewhere by the grid's row model with the
 * bindings built here. Two writes run here directly. `sepeteKopyala` copies an order into the
 * basket through a procedure and reads back what was added and skipped. `kararlariKaydet` writes
 * the balance decisions inside one transaction.
 */
#include "orders/SiparisTakipDeposu.h"

#include "common/db/IslemKorumasi.h"
#include "common/db/SqlSorgu.h"

#include <QDate>

QString SiparisTakipDeposu::siparisSql() { return QStringLiteral("EXEC ap_Siparis :CARIKOD,:ONAY"); }

QString SiparisTakipDeposu::siparisDetaySql() { return QStringLiteral("EXEC ap_SiparisDetay :CARIKOD,:ONAY"); }

QList<grid::SatirModeli::Baglama> SiparisTakipDeposu::baglamalar(const QString &cariKodu, const QString &onay)
{
    // The order list and the line list take the same two parameters, so one binding list serves
    // both.
    return {{QStringLiteral("CARIKOD"), cariKodu}, {QStringLiteral("ONAY"), onay}};
}

QString SiparisTakipDeposu::bakiyeSql() { return QStringLiteral("EXEC ap_MSiparisBak :CARKODS,:ILKTARIH,:SONTARIH"); }

QList<grid::SatirModeli::Baglama> SiparisTakipDeposu::bakiyeBaglamalari(const QString &cariKodu, const QDate &ilk,
                                                                        const QDate &son)
{
    // The dates are bound as QDate values, so they carry no time of day.
    return {{QStringLiteral("CARKODS"), cariKodu}, {QStringLiteral("ILKTARIH"), ilk}, {QStringLiteral("SONTARIH"), son}};
}

SiparisKopyasi SiparisTakipDeposu::sepeteKopyala(const QSqlDatabase &db, int siparisNo, const QString &plasiyermi,
                                                  const QString &plasiyerKodu, int terminalNo, const QString &kayitId)
{
    db::SqlSorgu q = db::SqlSorgu::prosedur(
        db, QStringLiteral("EXEC ap_SiparisToSepet :SIPNO,:PLASIYERMI,:PLASIYERKODU,:TERMINALNO,:KAYITID"));
    q.bagla(QStringLiteral("SIPNO"), siparisNo)
        .bagla(QStringLiteral("PLASIYERMI"), plasiyermi)
        .bagla(QStringLiteral("PLASIYERKODU"), plasiyerKodu)
        .bagla(QStringLiteral("TERMINALNO"), terminalNo)
        .bagla(QStringLiteral("KAYITID"), kayitId);
    q.ac();
    // Both values are read from the procedure's result: the number of lines added ("eklenen") and
    // the text of those skipped ("atlanan").
    return {q.tamsayi(QStringLiteral("eklenen")), q.metin(QStringLiteral("atlanan"))};
}

void SiparisTakipDeposu::kararlariKaydet(const QSqlDatabase &db, const QString &cariKodu,
                                         const QList<SiparisBakiyeIslemKurallari::Satir> &satirlar,
                                         const QString &kayitId, int terminalNo)
{
    // Every insert below runs inside this guard, and `onayla` is reached only after all of them
    // have run.
    db::IslemKorumasi islem(db);
    // Only the rows chosen by `kaydedilecekler` are written; the rest of `satirlar` is not sent.
    for (const SiparisBakiyeIslemKurallari::Satir &s : SiparisBakiyeIslemKurallari::kaydedilecekler(satirlar)) {
        db::SqlSorgu q(db, QStringLiteral(
            "INSERT INTO tb_siparisbakiyeislem (cari_kod, islem_tarih, stok_kodu, siparis_no, kalan_miktar, islem, "
            "durum, ACIKLAMA, KAYITID, TERMINALNO) VALUES (:cari_kod, :islem_tarih, :stok_kodu, :siparis_no, "
            ":kalan_miktar, :islem, :durum, :ACIKLAMA, :KAYITID, :TERMINALNO)"));
        q.bagla(QStringLiteral("cari_kod"), cariKodu)
            .bagla(QStringLiteral("islem_tarih"), QDateTime(QDate::currentDate(), QTime(0, 0)))
            .bagla(QStringLiteral("stok_kodu"), s.stokKodu)
            .bagla(QStringLiteral("siparis_no"), s.siparisNo)
            .bagla(QStringLiteral("kalan_miktar"), s.kalanMiktar)
            .bagla(QStringLiteral("islem"), s.islem)
            .bagla(QStringLiteral("durum"), QStringLiteral("A"))
            .bagla(QStringLiteral("ACIKLAMA"), s.aciklama.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(s.aciklama))
            .bagla(QStringLiteral("KAYITID"), kayitId)
            .bagla(QStringLiteral("TERMINALNO"), terminalNo);
        // A throw here ends the loop, so `onayla` is not reached.
        q.calistir();
    }
    islem.onayla();
}
