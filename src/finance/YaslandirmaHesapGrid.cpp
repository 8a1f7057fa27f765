/*
 * Declares the aging detail grid: one static list of column definitions, all tied to the same view
 * name, and a constructor that adds them to the underlying VeriGrid. The amount and days columns
 * carry footer summaries; the other columns are plain.
 */
#include "finance/YaslandirmaHesapGrid.h"

#include "common/grid/KolonYardimci.h"

using namespace grid;

namespace {
const QString gorunumAdi = QStringLiteral("grdYaslandirmaHesapView");
}

QList<GridKolonu> TYaslandirmaHesapGrid::kolonlar()
{
    GridKolonu tutar = paraKolonu(gorunumAdi, QStringLiteral("Tutar"), QStringLiteral("tutar"), 120);
    // The footer total is attached to the column's copy before it goes into the list, because the
    // braced list below takes the column by value.
    tutar.ozet = toplamOzeti(QStringLiteral("Tutar"), QStringLiteral("Tutar"));
    GridKolonu gun = kodKolonu(gorunumAdi, QStringLiteral("Gün"), QStringLiteral("gun"), 60);
    // The maximum is computed from the field telafi, which is none of this grid's own columns, but
    // it is shown under the days column with the "#,###.##" format.
    gun.ozet = {OzetTuru::EnBuyuk, QStringLiteral("telafi"), QStringLiteral("#,###.##"), QStringLiteral("Gün")};
    return {
        kodKolonu(gorunumAdi, QStringLiteral("Tarih"), QStringLiteral("tarih"), 80),
        kodKolonu(gorunumAdi, QStringLiteral("Fiş No"), QStringLiteral("fisno"), 120),
        kodKolonu(gorunumAdi, QStringLiteral("Açıklama"), QStringLiteral("aciklama"), 400),
        kodKolonu(gorunumAdi, QStringLiteral("Vade Tarihi"), QStringLiteral("vade"), 80),
        tutar,
        gun,
        paraKolonu(gorunumAdi, QStringLiteral("Bakiye"), QStringLiteral("TOPLAM"), 120),
        paraKolonu(gorunumAdi, QStringLiteral("Ortalama"), QStringLiteral("ORTALAMA"), 60),
    };
}

TYaslandirmaHesapGrid::TYaslandirmaHesapGrid(QWidget *parent) : VeriGrid(gorunumAdi, parent)
{
    // Columns are added once, at construction; kolonlar() stays static so the same definitions can
    // be read without building a widget.
    kolonlarEkle(kolonlar());
}
