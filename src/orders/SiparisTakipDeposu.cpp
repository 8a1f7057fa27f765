#include "orders/SiparisTakipDeposu.h"

#include "common/db/SqlSorgu.h"

QString SiparisTakipDeposu::siparisSql() { return QStringLiteral("EXEC ap_Siparis :CARIKOD,:ONAY"); }

QString SiparisTakipDeposu::siparisDetaySql() { return QStringLiteral("EXEC ap_SiparisDetay :CARIKOD,:ONAY"); }

QList<grid::SatirModeli::Baglama> SiparisTakipDeposu::baglamalar(const QString &cariKodu, const QString &onay)
{
    return {{QStringLiteral("CARIKOD"), cariKodu}, {QStringLiteral("ONAY"), onay}};
}

QString SiparisTakipDeposu::bakiyeSql() { return QStringLiteral("EXEC ap_MSiparisBak :CARKODS,:ILKTARIH,:SONTARIH"); }

QList<grid::SatirModeli::Baglama> SiparisTakipDeposu::bakiyeBaglamalari(const QString &cariKodu, const QDate &ilk,
                                                                        const QDate &son)
{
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
    return {q.tamsayi(QStringLiteral("eklenen")), q.metin(QStringLiteral("atlanan"))};
}
