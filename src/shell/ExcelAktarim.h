#pragma once

#include <QString>
#include <functional>

class QWidget;
namespace grid { class SatirModeli; class VeriGrid; }

// Asks the user for the file to save into: parent, caption, filter. Empty: cancelled. The
// program uses the save dialog; the tests put their own in its place.
using ExcelDosyaSecici = std::function<QString(QWidget *parent, const QString &baslik, const QString &filtre)>;
void excelDosyaSeciciKur(ExcelDosyaSecici secici);

// The file name as written: ".xlsx" appended unless present (".xls" becomes ".xlsx").
QString xlsxAdi(const QString &dosyaAdi);

// "Excel'e Aktar": asks for the file (offering .xlsx), asks before replacing an existing
// file, writes the whole grid (groups expanded, footer summaries) as .xlsx. A failure is told
// in Turkish and leaves an existing file as it was. True when a file was written.
bool SaveToExcel(grid::VeriGrid *grid, QWidget *parent = nullptr);

// Writes every column of a result under the given name without asking (".xls" becomes
// ".xlsx"). Answers the file written, empty on failure (which is told).
QString ExportViewToExcel(grid::SatirModeli *view, const QString &dosyaAdi);
