#pragma once
// Grid columns that always show their header and their widest text whole: when the grid first
// shows, whenever its model is reset, its data or rows change, and whenever it is resized. The
// width the columns leave free goes to one column (by default the one with the widest texts: the
// bet or numbers column), so a horizontal scroll bar appears only when the texts cannot fit.

#include <QModelIndex>
#include <QString>
#include <vector>

class QLineEdit;
class QTableView;

namespace pickora::ui {

// The width a header title needs in `grid`'s header font, with the header's margins.
int headerTextWidth(const QTableView* grid, int column);
// The width a cell's text needs in its font (the grid's unless the model names one), with the
// margins the item views keep around it and the grid line.
int cellTextWidth(const QTableView* grid, const QModelIndex& index);

// Who takes the spare width: the column with the widest texts (a column of numbers written
// with blanks between them, a bet, first), or every column alike (grids of numbers of one kind),
// or the column given by its index.
// Each column's width for its header and widest text (0 for a hidden column), at least
// `minimumWidth`.
std::vector<int> neededColumnWidths(const QTableView* grid, int minimumWidth);
// The width all columns of a fitted grid need together, before any spare width is given out.
int neededWidth(const QTableView* grid);

inline constexpr int kWidestColumn = -1;
inline constexpr int kEveryColumn = -2;

// Keeps `grid`'s columns fitted from now on, following a later model too. Calling it again only
// changes the column that takes the spare width. `minimumWidth` keeps narrow columns from
// shrinking below it (one-digit columns look lost otherwise).
void keepColumnsFitted(QTableView* grid, int spareWidthColumn = kWidestColumn,
                       int minimumWidth = 28);
// The width a line edit needs to show `text` whole (its frame and margins included).
int lineEditWidthFor(const QLineEdit* edit, const QString& text);

// From now on `grid` is never made narrower than its fitted columns need (with its frame and
// vertical scroll bar): in a layout it then takes that width before others share the rest.
void keepGridAsWideAsItsColumns(QTableView* grid);

// Fits the columns at once (the grid also does so by itself on the next event loop pass).
void fitColumnsNow(QTableView* grid);

} // namespace pickora::ui
