/*
 * Builds the premium list's columns for whatever view name the caller gives, so one class serves
 * more than one view. The constructor passes that name both to the VeriGrid base and to every
 * column.
 */
#include "analysis/PrimListesiGrid.h"

#include "common/grid/KolonYardimci.h"

using namespace grid;

QList<GridKolonu> TPrimListesiGrid::kolonlar(const QString &g)
{
    // Tutar and Prim are built as locals first so that each can carry a Toplam footer sum before
    // it goes into the list.
    GridKolonu tutar = paraKolonu(g, QStringLiteral("Tutar"), QStringLiteral("TUTAR"), 100);
    tutar.ozet = toplamOzeti(QStringLiteral("Toplam"));
    GridKolonu prim = paraKolonu(g, QStringLiteral("Prim"), QStringLiteral("PRIM"), 100);
    prim.ozet = toplamOzeti(QStringLiteral("Toplam"));
    return {
        kodKolonu(g, QStringLiteral("Tipi"), QStringLiteral("TIPI"), 100),
        kodKolonu(g, QStringLiteral("Belge No"), QStringLiteral("BELGE_NO"), 100),
        kodKolonu(g, QStringLiteral("Tarih"), QStringLiteral("TARIH"), 100),
        kodKolonu(g, QStringLiteral("Vade"), QStringLiteral("VADE_TARIHI"), 100),
        kodKolonu(g, QStringLiteral("Cari Kod"), QStringLiteral("CARI_KOD"), 100),
        kodKolonu(g, QStringLiteral("Cari İsim"), QStringLiteral("CARI_ISIM"), 250),
        kodKolonu(g, QStringLiteral("Açıklama"), QStringLiteral("ACIKLAMA"), 150),
        tutar,
        prim,
    };
}

TPrimListesiGrid::TPrimListesiGrid(const QString &gorunumAdi, QWidget *parent) : VeriGrid(gorunumAdi, parent)
{
    kolonlarEkle(kolonlar(gorunumAdi));
}
