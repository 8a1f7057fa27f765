/*
 * Widens the columns of a VeriGrid's table view so each fits its bold header caption and, for
 * money columns and number columns with a format, a sample amount written in that format. Columns
 * only grow here and never shrink.
 */
#include "common/grid/KolonGenisligi.h"

#include "common/grid/GridModeli.h"
#include "common/grid/SayiBicimi.h"
#include "common/grid/VeriGrid.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QTableView>

namespace grid {

void baslangicGenislikleri(VeriGrid &grid)
{
    QTableView *t = grid.gorunum();
    QFont baslikYazisi = t->horizontalHeader()->font();
    baslikYazisi.setBold(true);
    const QFontMetrics baslik(baslikYazisi);
    const QFontMetrics hucre(t->font());
    const GridModeli *m = grid.model();
    for (int i = 0; i < m->kolonSayisi(); ++i) {
        const GridKolonu &k = m->kolon(i);
        int gerekli = k.baslik.isEmpty() ? 0 : baslik.horizontalAdvance(k.baslik) + 16;
        if (k.editor == EditorTuru::Para || (k.editor == EditorTuru::Sayi && !k.bicim.isEmpty())) {
            // A money column without its own mask is measured with the default money mask, so
            // 12345.67 is measured as the text 12.345,67.
            const SayiBicimi bicim(k.bicim.isEmpty() ? QStringLiteral(",0.00;-,0.00") : k.bicim);
            // The sample amount is measured in the cell font rather than the bold header font, and
            // 12 pixels are added to its advance.
            gerekli = qMax(gerekli, hucre.horizontalAdvance(bicim.bicimle(12345.67)) + 12);
        }
        // A hidden column reads 0 wide; its designed width is what it shows with.
        const int simdiki = t->isColumnHidden(i) ? k.genislik : t->columnWidth(i);
        // Only a wider requirement changes the width: a designed width of 120 with a requirement
        // of 90 stays 120.
        if (gerekli > simdiki)
            t->setColumnWidth(i, gerekli);
    }
}

} // namespace grid
