#pragma once

#include <QList>
#include <QMetaType>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace rapor {

// The rows a report's detail band is fed from, read once from the first to the last.
class VeriKaynagi {
public:
    virtual ~VeriKaynagi() = default;

    virtual QStringList alanlar() const = 0;
    // The type of a field (for the spreadsheet export); an invalid type when not known.
    virtual QMetaType alanTuru(int alan) const = 0;
    // Moves to the next row (the first on the first call); false after the last.
    virtual bool sonraki() = 0;
    virtual QVariant deger(int alan) const = 0;
    // Number of rows when known in advance (progress), else -1.
    virtual int satirSayisi() const { return -1; }
    // Why reading stopped early, empty when it did not.
    virtual QString hata() const { return QString(); }

    // Field index by name, any letter case; -1 when missing.
    int alanIndeksi(const QString &ad) const;
};

// Rows held in memory.
class BellekVeriKaynagi : public VeriKaynagi {
public:
    explicit BellekVeriKaynagi(const QStringList &alanlar, QList<QVariantList> satirlar = {});

    void satirEkle(const QVariantList &satir) { m_satirlar << satir; }

    QStringList alanlar() const override { return m_alanlar; }
    QMetaType alanTuru(int alan) const override;
    bool sonraki() override;
    QVariant deger(int alan) const override;
    int satirSayisi() const override { return static_cast<int>(m_satirlar.size()); }
    // Back before the first row, to read the rows again.
    void basaDon() { m_konum = -1; }

private:
    QStringList m_alanlar;
    QList<QVariantList> m_satirlar;
    int m_konum = -1;
};

// The rows of an executed query (forward-only is enough). The query must stay alive and on
// its connection's thread while the report is laid out.
class SorguVeriKaynagi : public VeriKaynagi {
public:
    explicit SorguVeriKaynagi(QSqlQuery &sorgu);

    QStringList alanlar() const override { return m_alanlar; }
    QMetaType alanTuru(int alan) const override;
    bool sonraki() override;
    QVariant deger(int alan) const override;
    int satirSayisi() const override;
    QString hata() const override { return m_hata; }

private:
    QSqlQuery &m_sorgu;
    QStringList m_alanlar;
    QList<QMetaType> m_turler;
    QString m_hata;
    bool m_ilkHazir = false;
};

} // namespace rapor
