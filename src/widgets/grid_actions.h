#pragma once
// Copy and export for every grid of the program. One application-wide event filter gives every
// table view (QTableView and QTableWidget alike) Ctrl+C, which copies the selected cells, and a
// context menu with "复制", "复制全部" and "导出为CSV…". Copies are tab-separated lines ending in
// CR LF, as spreadsheets paste them; CSV files are UTF-8 with a byte order mark, so spreadsheet
// programs show the Chinese, and are written under a temporary name and renamed.

#include <QModelIndex>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class QApplication;
class QMenu;
class QTableView;
class QWidget;

namespace pickora::ui {

// Installs the filter on the application once (again does nothing).
void installGridActions(QApplication& app);

// The shown cells as rows of texts: with `withHeaders`, a first row of column titles (when the
// grid shows them; row numbers are never copied). Hidden rows and columns are left out.
std::vector<QStringList> gridRows(const QTableView& view, bool withHeaders);
// The selected cells (their rows and columns, a cell not selected left empty), or else the cell
// `fallback`, as tab-separated lines ending in CR LF; empty when there is nothing to copy.
QString selectedCellsText(const QTableView& view, const QModelIndex& fallback = {});
// Every shown cell with the titles, as tab-separated lines ending in CR LF.
QString allCellsText(const QTableView& view);
// Every shown cell with the titles, as CSV: fields quoted where they hold a comma, a quote or a
// line end, lines ending in CR LF.
QString allCellsCsv(const QTableView& view);

// Asks where to save `csv` (proposing `name`.csv in the desktop folder) and writes it as UTF-8
// with a byte order mark, under a temporary name first; says "成功保存！" or why not. False when
// cancelled or not written.
bool saveCsvFile(QWidget* parent, const QString& name, const QString& csv);
// "导出为CSV…": asks for the file and writes it; false when cancelled or not written (said).
bool exportGridCsv(QTableView& view);

// The grid's context menu; `under` is the cell the menu was asked for (may be invalid).
std::unique_ptr<QMenu> makeGridMenu(QTableView& view, const QModelIndex& under);

} // namespace pickora::ui
