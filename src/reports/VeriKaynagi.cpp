/*
 * Feeds report rows through one forward cursor, either from in-memory lists or from an executed
 * QSqlQuery: sonraki advances and deger reads the current row by field index. The memory source
 * keeps its own position and can be rewound; the query source moves the query itself and keeps the
 * error that stopped it.
 */
#include "reports/VeriKaynagi.h"

#include <QSqlError>
#include <QSqlField>
#include <QSqlRecord>

namespace rapor {

// Answers the first case-insensitive match, so of two names that differ only in letter case the
// earlier one wins.
int VeriKaynagi::alanIndeksi(const QString &ad) const
{
    const QStringList adlar = alanlar();
    for (int i = 0; i < adlar.size(); ++i)
        if (adlar.at(i).compare(ad, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

BellekVeriKaynagi::BellekVeriKaynagi(const QStringList &alanlar, QList<QVariantList> satirlar)
    : m_alanlar(alanlar), m_satirlar(std::move(satirlar))
{
}

// The type of the first non-null value of the column in any row; invalid when none is found.
QMetaType BellekVeriKaynagi::alanTuru(int alan) const
{
    for (const QVariantList &s : m_satirlar)
        if (alan < s.size() && !s.at(alan).isNull())
            return s.at(alan).metaType();
    return QMetaType();
}

bool BellekVeriKaynagi::sonraki()
{
    // Pins the position to the row count, so later calls stay false; with two rows the position
    // goes -1→0→1, then stops at 2.
    if (m_konum + 1 >= m_satirlar.size()) {
        m_konum = static_cast<int>(m_satirlar.size());
        return false;
    }
    ++m_konum;
    return true;
}

QVariant BellekVeriKaynagi::deger(int alan) const
{
    if (m_konum < 0 || m_konum >= m_satirlar.size())
        return QVariant();
    const QVariantList &s = m_satirlar.at(m_konum);
    return alan >= 0 && alan < s.size() ? s.at(alan) : QVariant();
}

SorguVeriKaynagi::SorguVeriKaynagi(QSqlQuery &sorgu) : m_sorgu(sorgu)
{
    const QSqlRecord kayit = sorgu.record();
    for (int i = 0; i < kayit.count(); ++i) {
        m_alanlar << kayit.fieldName(i);
        m_turler << kayit.field(i).metaType();
    }
    // A query already moved (a window that went to its last row) is read from its first row.
    if (sorgu.isActive() && !sorgu.isForwardOnly() && sorgu.at() != QSql::BeforeFirstRow)
        m_ilkHazir = sorgu.first();
}

QMetaType SorguVeriKaynagi::alanTuru(int alan) const
{
    return alan >= 0 && alan < m_turler.size() ? m_turler.at(alan) : QMetaType();
}

bool SorguVeriKaynagi::sonraki()
{
    // first() already stands on row 0, so the first call answers true without moving, or that row
    // would be skipped.
    if (m_ilkHazir) {
        m_ilkHazir = false;
        return true;
    }
    if (m_sorgu.next())
        return true;
    if (m_sorgu.lastError().isValid())
        m_hata = m_sorgu.lastError().text();
    return false;
}

QVariant SorguVeriKaynagi::deger(int alan) const
{
    return m_sorgu.value(alan);
}

int SorguVeriKaynagi::satirSayisi() const
{
    return m_sorgu.size();
}

} // namespace rapor
