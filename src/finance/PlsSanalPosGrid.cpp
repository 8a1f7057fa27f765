/*
 * Defines the columns of the virtual-POS grid and adds them when the grid is built. Every column
 * except the amount is made by kodKolonu, and kolonlar is static, so the list can be read without
 * a grid.
 */
#include "finance/PlsSanalPosGrid.h"

#include "common/grid/KolonYardimci.h"

using namespace grid;

namespace {
const QString gorunumAdi = QStringLiteral("grdPlsSanalPOSView");
}

QList<GridKolonu> TPlsSanalPosGrid::kolonlar()
{
    GridKolonu tutar = paraKolonu(gorunumAdi, QStringLiteral("Tutar"), QStringLiteral("TUTAR"), 80);
    // The amount is the only column given a summary, a sum labelled Toplam.
    tutar.ozet = toplamOzeti(QStringLiteral("Toplam"));
    return {
        kodKolonu(gorunumAdi, QStringLiteral("Cari Kod"), QStringLiteral("cari_kod"), 100),
        kodKolonu(gorunumAdi, QStringLiteral("Cari İsim"), QStringLiteral("cari_isim"), 300),
        kodKolonu(gorunumAdi, QStringLiteral("Plasiyer"), QStringLiteral("PLASIYER_KODU"), 100),
        kodKolonu(gorunumAdi, QStringLiteral("Tarih"), QStringLiteral("ISLEMTARIHI"), 140),
        kodKolonu(gorunumAdi, QStringLiteral("Banka"), QStringLiteral("BANKAADI"), 120),
        kodKolonu(gorunumAdi, QStringLiteral("Taksit"), QStringLiteral("TAKSITSAYISI"), 40),
        kodKolonu(gorunumAdi, QStringLiteral("Kart Sahibi"), QStringLiteral("KARTUZERINDEKIISIM"), 100),
        kodKolonu(gorunumAdi, QStringLiteral("3D"), QStringLiteral("IS3D"), 40),
        tutar,
    };
}

// The columns are added in the order kolonlar lists them.
TPlsSanalPosGrid::TPlsSanalPosGrid(QWidget *parent) : VeriGrid(gorunumAdi, parent)
{
    kolonlarEkle(kolonlar());
}
