#pragma once

#include <QList>
#include <QString>
#include <functional>

namespace grid {

class GridModeli;
class VeriGrid;

struct ExcelSecenekleri {
    QString sayfaAdi = QStringLiteral("Sayfa1");
    // Called now and then with the rows written and the total; false cancels.
    std::function<bool(qint64 yazilan, qint64 toplam)> ilerleme;
};

struct ExcelSonucu {
    bool tamam = false;
    bool iptal = false;
    QString hata;      // the reason in Turkish when not tamam and not iptal
};

// Writes a grid into an .xlsx file: the captions of the visible columns in their order,
// every row (the rest of a streaming result is read first; groups all expanded, each group
// under a bold group line), numbers as numbers with the column's number format, dates as
// dates, text as text, and the footer summaries as a last row. More rows than a sheet holds
// go on to further sheets. The file at `dosya` is written directly (callers that must not
// lose an existing file write to a temporary name first).
ExcelSonucu excelYaz(const VeriGrid &grid, const QString &dosya, const ExcelSecenekleri &secenekler = {});
ExcelSonucu excelYaz(GridModeli &model, const QList<int> &kolonlar, const QString &dosya,
                     const ExcelSecenekleri &secenekler = {});

} // namespace grid
