#pragma once

#include <QString>

namespace erp {

struct BelgeGoruntusu;

// Draws a saved ERP order or delivery note as an A4 PDF file (portrait, 10 mm margins):
// the customer and document data, one row per line with its discounts and amounts, the
// totals, the notes, and "Sayfa n / N" at the foot of every page. Throws Hata when the file
// cannot be written.
void belgePdfYaz(const BelgeGoruntusu &belge, const QString &yol);

} // namespace erp
