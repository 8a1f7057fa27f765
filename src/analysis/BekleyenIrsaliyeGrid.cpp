/*
 * Builds the pending-waybill grid's columns under the fixed view name grdIrsaliyeView and hands
 * them to the VeriGrid base when the grid is constructed. The static kolonlar can also be called
 * without an instance.
 */
#include "analysis/BekleyenIrsaliyeGrid.h"

#include "common/grid/KolonYardimci.h"

using namespace grid;

namespace {
const QString gorunumAdi = QStringLiteral("grdIrsaliyeView");
}

QList<GridKolonu> TBekleyenIrsaliyeGrid::kolonlar()
{
    // The date and total columns are built as locals first, because their ozet field has to be set
    // before they go into the returned list.
    GridKolonu tarih = kodKolonu(gorunumAdi, QStringLiteral("Tarih"), QStringLiteral("TARIH"), 100);
    // The date column's footer is a count summary (Adet) with the caption Adet; the two QString
    // fields are left empty.
    tarih.ozet = {OzetTuru::Adet, QString(), QString(), QStringLiteral("Adet")};
    GridKolonu toplam = paraKolonu(gorunumAdi, QStringLiteral("Genel toplam"), QStringLiteral("GENELTOPLAM"), 120);
    toplam.ozet = toplamOzeti(QStringLiteral("Toplam"));
    return {
        tarih,
        kodKolonu(gorunumAdi, QStringLiteral("Belge No"), QStringLiteral("FATIRS_NO"), 100),
        kodKolonu(gorunumAdi, QStringLiteral("Sevk Tipi"), QStringLiteral("ACIK4"), 200),
        kodKolonu(gorunumAdi, QStringLiteral("Cari Kod"), QStringLiteral("CARI_KODU"), 140),
        kodKolonu(gorunumAdi, QStringLiteral("Cari İsim"), QStringLiteral("CARI_ISIM"), 300),
        kodKolonu(gorunumAdi, QStringLiteral("Plasiyer Kodu"), QStringLiteral("PLA_KODU"), 100),
        kodKolonu(gorunumAdi, QStringLiteral("Sevk No"), QStringLiteral("ACIKLAMA"), 60),
        kodKolonu(gorunumAdi, QStringLiteral("Kalem Adedi"), QStringLiteral("FATKALEM_ADEDI"), 50),
        toplam,
    };
}

// The base and every column get the same gorunumAdi, so the view and its columns share one name.
TBekleyenIrsaliyeGrid::TBekleyenIrsaliyeGrid(QWidget *parent) : VeriGrid(gorunumAdi, parent)
{
    kolonlarEkle(kolonlar());
}
