#pragma once

#include "common/grid/GridKolonu.h"
#include "common/grid/GridRenkleri.h"
#include "common/grid/SatirModeli.h"
#include "common/grid/SayiBicimi.h"

#include <QAbstractTableModel>
#include <QPointer>
#include <functional>
#include <vector>

namespace grid {

// The grid's columns over the rows of a SatirModeli: each declared column shows one result
// column (found by name, any letter case; a column may be bound to none, and rebound),
// formatted by its mask and kind. Adds the row styles, the footer summaries and an optional
// grouping by one column's value with group rows that open and close.
class GridModeli : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Rol {
        GrupSatiriRol = Qt::UserRole + 20,   // bool: a group row
        KaynakSatirRol,                      // int: the row of the result model, -1 for group rows
        ResimBaytRol                         // QByteArray: picture bytes of a BuyukResim cell
    };

    struct Grup {
        QString metin;          // group value as shown
        std::vector<int> satirlar;
        bool acik = true;
    };

    // Colours of one cell decided by a painter of the owner (balances): answer true to use them.
    using HucreBoyayici = std::function<bool(int kaynakSatir, const GridKolonu &kolon, QColor &arka, QColor &yazi)>;

    explicit GridModeli(QObject *parent = nullptr);

    void kaynakAyarla(SatirModeli *kaynak);
    SatirModeli *kaynak() const { return m_kaynak; }

    int kolonEkle(const GridKolonu &kolon);
    int kolonSayisi() const { return static_cast<int>(m_kolonlar.size()); }
    int kolonIndeksi(const QString &ad) const;
    const GridKolonu &kolon(int i) const { return m_kolonlar.at(static_cast<std::size_t>(i)).tanim; }
    // Changes a column; the views are told.
    void kolonDegistir(int i, const std::function<void(GridKolonu &)> &degisiklik);
    // Remembers a width the user gave a column (no views are told).
    void genislikNotEt(int i, int genislik);
    // The result column a grid column shows, -1 when none.
    int kaynakAlani(int kolon) const;

    void renkleriAyarla(const GridRenkleri &renkler);
    const GridRenkleri &renkler() const { return m_renkler; }
    void kampanyaAlaniAyarla(const QString &alan) { m_kampanyaAlani = alan; baglamalariCoz(); }
    void renkAlaniAyarla(const QString &alan) { m_renkAlani = alan; baglamalariCoz(); }
    void kampanyaYazisiAyarla(const StilYazisi &y) { m_kampanyaYazisi = y; yenidenCiz(); }
    void hucreBoyayiciAyarla(HucreBoyayici boyayici) { m_boyayici = std::move(boyayici); yenidenCiz(); }

    // Grouping by a column's value ("" ends it).
    void grupla(const QString &kolonAdi);
    QString grupKolonu() const { return m_grupKolonu; }
    const std::vector<Grup> &gruplar() const { return m_gruplar; }
    bool grupSatiri(int satir) const;
    int kaynakSatir(int satir) const;
    void grupAcKapat(int satir);
    void tumGruplariAc(bool acik);

    // The footer summary of a column: its value (empty when the column has none or its
    // result column is missing) and its text.
    QVariant ozetDegeri(int kolon) const;
    QString ozetMetni(int kolon) const;

    // A cell of a result row as shown, and as a typed value (numbers as double, dates, text).
    QString gorunenMetin(int kaynakSatir, int kolon) const;
    QVariant hucreDegeri(int kaynakSatir, int kolon) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    bool canFetchMore(const QModelIndex &parent = QModelIndex()) const override;
    void fetchMore(const QModelIndex &parent = QModelIndex()) override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

signals:
    void ozetlerDegisti();
    void gruplamaDegisti();

private:
    struct Kolon {
        GridKolonu tanim;
        SayiBicimi bicim;
        SayiBicimi ozetBicimi;
        int alan = -1;
        int ozetAlani = -1;
    };
    struct Ozet {
        long double toplam = 0;
        qint64 adet = 0;
        double enBuyuk = 0;
        bool degerVar = false;
    };

    void baglamalariCoz();
    void ozetleriSifirla();
    void ozetEkle(int ilk, int son);
    void gruplariKur();
    void yenidenCiz();
    QString grupDegeriMetni(int kaynakSatir) const;
    QVariant stil(int satir, int kaynakSatir, int kolon, int role) const;
    bool isaretli(int kaynakSatir, int alan) const;

    QPointer<SatirModeli> m_kaynak;
    std::vector<QMetaObject::Connection> m_baglantilar;
    std::vector<Kolon> m_kolonlar;
    std::vector<Ozet> m_ozetler;
    GridRenkleri m_renkler;
    QString m_kampanyaAlani, m_renkAlani;
    int m_kampanyaIdx = -1, m_renkIdx = -1;
    StilYazisi m_kampanyaYazisi{0, true};
    HucreBoyayici m_boyayici;

    QString m_grupKolonu;
    std::vector<Grup> m_gruplar;
    std::vector<int> m_satirlar;   // grouped display: >= 0 result row, < 0 group -(i + 1)
};

} // namespace grid
