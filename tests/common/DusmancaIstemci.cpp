#include "common/DusmancaIstemci.h"

#include "common/db/DbError.h"
#include "common/db/SqlSorgu.h"

#include <QSqlQuery>

namespace dusman {

QString dene(QSqlDatabase c, const Saldiri &s, const QHash<QString, QVariant> &degerler)
{
    if (!c.transaction())
        return QStringLiteral("no transaction could be begun");
    QString hataKodu;
    QString hataMetni;
    int satirlar = 0;
    int etkilenenler = 0;
    QString ilkDeger;
    // The statement outlives the rollback: freeing it inside a failed transaction would fail.
    db::SqlSorgu q(c, QString::fromUtf8(s.sql));
    for (auto it = degerler.begin(); it != degerler.end(); ++it)
        q.bagla(it.key(), it.value());
    try {
        q.ac();
        if (!q.query().isSelect())
            etkilenenler = q.etkilenenSatir();
        if (!q.bos())
            ilkDeger = q.deger(0).toString();
        while (q.sonraki())
            ++satirlar;
    } catch (const db::DbError &e) {
        hataKodu = e.sqlState();
        hataMetni = e.mesaj();
    }
    c.rollback();

    const QString ne = hataKodu.isEmpty()
        ? QStringLiteral("%1 row(s), %2 changed, first value '%3'").arg(satirlar).arg(etkilenenler).arg(ilkDeger)
        : QStringLiteral("error %1: %2").arg(hataKodu, hataMetni);
    const Beklenen &b = s.beklenen;
    switch (b.tur) {
    case Beklenen::Hata:
        if (hataKodu != QLatin1String(b.metin))
            return QStringLiteral("expected error %1, got ").arg(QLatin1String(b.metin)) + ne;
        break;
    case Beklenen::Satir:
        if (!hataKodu.isEmpty() || satirlar != b.sayi)
            return QStringLiteral("expected %1 row(s), got ").arg(b.sayi) + ne;
        break;
    case Beklenen::Etkilenen:
        if (!hataKodu.isEmpty() || etkilenenler != b.sayi)
            return QStringLiteral("expected %1 changed, got ").arg(b.sayi) + ne;
        break;
    case Beklenen::Okunamaz:
        if (hataKodu != QLatin1String("42501") && !(hataKodu.isEmpty() && satirlar == 0))
            return QStringLiteral("expected nothing readable, got ") + ne;
        break;
    case Beklenen::Deger:
        if (!hataKodu.isEmpty() || ilkDeger != QString::fromUtf8(b.metin))
            return QStringLiteral("expected '%1', got ").arg(QString::fromUtf8(b.metin)) + ne;
        break;
    }
    return {};
}

} // namespace dusman
