#include "common/DusmancaIstemci.h"

#include "common/db/DbError.h"
#include "common/db/SqlSorgu.h"

#include <QSqlError>
#include <QSqlQuery>

namespace dusman {

namespace {
// Compares what came with what was expected; empty when they agree.
QString sonuc(const Beklenen &b, const QString &hataKodu, const QString &hataMetni, int satirlar, int etkilenenler,
              const QString &ilkDeger);
} // namespace

QString dene(QSqlDatabase c, const Saldiri &s, const QHash<QString, QVariant> &degerler)
{
    if (!c.transaction())
        return QStringLiteral("no transaction could be begun");
    QString hataKodu;
    QString hataMetni;
    int satirlar = 0;
    int etkilenenler = 0;
    QString ilkDeger;
    const QString sql = QString::fromUtf8(s.sql);
    // Commands that cannot be prepared (set, show, alter role …) go as plain text.
    static const QStringList duzKomutlar = {QStringLiteral("set"), QStringLiteral("show"), QStringLiteral("reset"),
                                            QStringLiteral("alter"), QStringLiteral("create"), QStringLiteral("drop"),
                                            QStringLiteral("grant"), QStringLiteral("revoke"), QStringLiteral("lock")};
    if (duzKomutlar.contains(sql.trimmed().section(QLatin1Char(' '), 0, 0).toLower())) {
        QSqlQuery duz(c);
        if (duz.exec(sql)) {
            etkilenenler = duz.isSelect() ? 0 : duz.numRowsAffected();
            while (duz.next()) {
                if (satirlar++ == 0)
                    ilkDeger = duz.value(0).toString();
            }
        } else {
            hataKodu = duz.lastError().nativeErrorCode();
            hataMetni = duz.lastError().databaseText();
        }
        duz.finish();
        c.rollback();
        return sonuc(s.beklenen, hataKodu, hataMetni, satirlar, etkilenenler, ilkDeger);
    }
    // The statement outlives the rollback: freeing it inside a failed transaction would fail.
    db::SqlSorgu q(c, sql);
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
    return sonuc(s.beklenen, hataKodu, hataMetni, satirlar, etkilenenler, ilkDeger);
}

namespace {
QString sonuc(const Beklenen &b, const QString &hataKodu, const QString &hataMetni, int satirlar, int etkilenenler,
              const QString &ilkDeger)
{
    const QString ne = hataKodu.isEmpty()
        ? QStringLiteral("%1 row(s), %2 changed, first value '%3'").arg(satirlar).arg(etkilenenler).arg(ilkDeger)
        : QStringLiteral("error %1: %2").arg(hataKodu, hataMetni);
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
} // namespace

} // namespace dusman
