#pragma once

#include "common/grid/GridKolonu.h"

namespace grid {

// Columns of the grids built in code: named after their view and result column, caption,
// width; money columns with the money editor, right-aligned.
inline GridKolonu kodKolonu(const QString &gorunum, const QString &baslik, const QString &alan, int genislik)
{
    GridKolonu k;
    k.ad = gorunum + alan;
    k.baslik = baslik;
    k.alan = alan;
    k.genislik = genislik;
    return k;
}

inline GridKolonu paraKolonu(const QString &gorunum, const QString &baslik, const QString &alan, int genislik)
{
    GridKolonu k = kodKolonu(gorunum, baslik, alan, genislik);
    k.editor = EditorTuru::Para;
    k.bicim = QStringLiteral(",0.00;-,0.00");
    k.hizalama = Qt::AlignRight | Qt::AlignVCenter;
    return k;
}

// Footer summaries of the grids built in code ("#,###.##").
inline AltOzet toplamOzeti(const QString &metin, const QString &alan = QString())
{
    return {OzetTuru::Toplam, alan, QStringLiteral("#,###.##"), metin};
}

} // namespace grid
