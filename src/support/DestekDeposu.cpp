/*
 * Runs each support statement through SqlSorgu on the stored connection: bind the named
 * parameters, open, then read the first row or every row. The three robot lookups share robotOku,
 * which passes a typed null for each filter it does not use, so ap_robotliste receives a null
 * word, a null key or both. Lookups for a single row take the first row returned, or nothing when
 * no row comes back. HarfSadelestir does not touch the database.
 */
#include "support/DestekDeposu.h"

#include "common/db/SqlSorgu.h"

using db::SqlSorgu;

int DestekDeposu::istekEkle(const QString &cariKod, const QString &mesaj) const
{
    // The stored function returns the new key under the alias no, which tamsayi reads after one
    // sonraki.
    SqlSorgu q(m_db, QStringLiteral("select ap_isteksikayetekle(:CARIKOD, :MESSAGE) as no"));
    q.bagla(QStringLiteral("CARIKOD"), cariKod).bagla(QStringLiteral("MESSAGE"), mesaj);
    q.ac();
    q.sonraki();
    return q.tamsayi(QStringLiteral("no"));
}

QList<DestekDeposu::RobotKaydi> DestekDeposu::robotOku(const QVariant &kelime, const QVariant &anahtar) const
{
    SqlSorgu q(m_db, QStringLiteral("select inckeyno, d_kelime, y_kelime from ap_robotliste(:d_kelime, :inckeyno)"));
    q.bagla(QStringLiteral("d_kelime"), kelime).bagla(QStringLiteral("inckeyno"), anahtar);
    q.ac();
    QList<RobotKaydi> out;
    while (q.sonraki())
        out.append({q.tamsayi(QStringLiteral("inckeyno")), q.metin(QStringLiteral("d_kelime")),
                    q.metin(QStringLiteral("y_kelime"))});
    return out;
}

QList<DestekDeposu::RobotKaydi> DestekDeposu::robotListesi() const
{
    // QVariant built from a QMetaType is a null value that still carries the String or Int type.
    return robotOku(QVariant(QMetaType(QMetaType::QString)), QVariant(QMetaType(QMetaType::Int)));
}

std::optional<DestekDeposu::RobotKaydi> DestekDeposu::robotKelime(const QString &dogru) const
{
    const QList<RobotKaydi> r = robotOku(dogru, QVariant(QMetaType(QMetaType::Int)));
    return r.isEmpty() ? std::nullopt : std::optional<RobotKaydi>(r.first());
}

std::optional<DestekDeposu::RobotKaydi> DestekDeposu::robotAnahtar(int no) const
{
    const QList<RobotKaydi> r = robotOku(QVariant(QMetaType(QMetaType::QString)), no);
    return r.isEmpty() ? std::nullopt : std::optional<RobotKaydi>(r.first());
}

int DestekDeposu::robotKaydet(std::optional<int> no, const QString &dogru, const QString &yanlis) const
{
    SqlSorgu q(m_db, QStringLiteral("select ap_robotkaydet(:inckeyno, :d_kelime, :y_kelime) as no"));
    // An empty optional becomes a null Int key for an add; a value names the row to change.
    q.bagla(QStringLiteral("inckeyno"), no ? QVariant(*no) : QVariant(QMetaType(QMetaType::Int)))
        .bagla(QStringLiteral("d_kelime"), dogru)
        .bagla(QStringLiteral("y_kelime"), yanlis);
    q.ac();
    q.sonraki();
    return q.tamsayi(QStringLiteral("no"));
}

bool DestekDeposu::robotSil(int no) const
{
    SqlSorgu q(m_db, QStringLiteral("select ap_robotsil(:inckeyno) as adet"));
    q.bagla(QStringLiteral("inckeyno"), no);
    q.ac();
    q.sonraki();
    // True only when the function reports exactly one row; any other count gives false.
    return q.tamsayi(QStringLiteral("adet")) == 1;
}

QString DestekDeposu::sunucuSurumu() const
{
    SqlSorgu q(m_db, QStringLiteral("select current_setting('server_version') as surum"));
    q.ac();
    q.sonraki();
    return q.metin(QStringLiteral("surum"));
}

QString HarfSadelestir(const QString &text)
{
    static const QString kaynak = QStringLiteral("İĞŞıÇÖÜ");
    static const QString hedef = QStringLiteral("IGSICOU");
    QString out = text;
    // Index i maps the i-th letter of kaynak to the i-th of hedef, and the replacement is
    // case-sensitive. Lowercase ğ, ş, ç, ö and ü are not in kaynak, so they pass through
    // unchanged.
    for (qsizetype i = 0; i < kaynak.size(); ++i)
        out.replace(kaynak.at(i), hedef.at(i));
    return out;
}
