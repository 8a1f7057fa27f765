#pragma once

namespace grid {

class VeriGrid;

// Starting widths: every column is made at least as wide as its header caption (bold, on one
// line) and, for number columns, as an amount like "12.345,67" in the column's own format;
// a designed width that is already wider stays.
void baslangicGenislikleri(VeriGrid &grid);

} // namespace grid
