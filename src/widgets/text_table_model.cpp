/*
 * A Qt table model of text rows under a list of column headers, with helpers for the read-only
 * analysis grids that show it. setTable replaces everything at once, while appendRow adds one row
 * with insert notifications so attached views keep their scroll position and sizes. All cells are
 * centred, and when firstColumnFixed_ is set, column 0 is painted in the palette's button colour.
 * The free functions style a grid, widen a column to fit its text, fill a period-window list and
 * scroll a grid to its newest rows.
 */
#include "widgets/text_table_model.h"

#include <QComboBox>
#include <QHeaderView>
#include <QPalette>
#include <QTableView>
#include <algorithm>

namespace pickora::ui {

void TextTableModel::setTable(QStringList headers, std::vector<QStringList> rows)
{
    // Resetting around the swap makes views drop every cached index before headers_ and rows_
    // change size.
    beginResetModel();
    headers_ = std::move(headers);
    rows_ = std::move(rows);
    endResetModel();
}

void TextTableModel::appendRow(QStringList row)
{
    // The new row goes at index rows_.size(): with 5 rows it becomes row 5, announced as the range
    // 5..5.
    const int at = static_cast<int>(rows_.size());
    beginInsertRows({}, at, at);
    rows_.push_back(std::move(row));
    endInsertRows();
}

int TextTableModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: only the invisible root has rows, and any valid parent has none.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int TextTableModel::columnCount(const QModelIndex& parent) const
{
    // The column count comes from the headers, not from the rows.
    return parent.isValid() ? 0 : static_cast<int>(headers_.size());
}

QVariant TextTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    // value() gives an empty string for a column the row lacks, so rows shorter than the headers
    // show blank cells.
    if (role == Qt::DisplayRole)
        return rows_[static_cast<std::size_t>(index.row())].value(index.column());
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    if (role == Qt::BackgroundRole && firstColumnFixed_ && index.column() == 0)
        return QPalette().color(QPalette::Button);
    return {};
}

QVariant TextTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers carry no labels.
    if (orientation != Qt::Horizontal)
        return {};
    if (role == Qt::DisplayRole)
        return headers_.value(section);
    return {};
}

// Fixed 24-pixel rows and header, and no selection, editing, focus or wrapping, leave the grid
// display only.
void styleAnalysisGrid(QTableView* grid)
{
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->verticalHeader()->setDefaultSectionSize(24);
    grid->horizontalHeader()->setFixedHeight(24);
    grid->horizontalHeader()->setHighlightSections(false);
    grid->horizontalHeader()->setMinimumSectionSize(1);
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setFocusPolicy(Qt::NoFocus);
    grid->setWordWrap(false);
}

void setColumnWidthToFit(QTableView* grid, int column, int width)
{
    const QAbstractItemModel* model = grid->model();
    const QFontMetrics body(grid->font());
    const QFontMetrics header(grid->horizontalHeader()->font());
    // The header text gets 12 pixels of padding and body cells get 10.
    int needed =
        header.horizontalAdvance(model->headerData(column, Qt::Horizontal).toString()) + 12;
    // Rows of one column hold texts of one shape: the first and last rows stand for the rest.
    for (const int row : {0, model->rowCount() - 1})
        if (row >= 0)
            needed = std::max(
                needed, body.horizontalAdvance(model->index(row, column).data().toString()) + 10);
    // The requested width is a floor: asked for 40 with 55 pixels of text needed, the column gets
    // 55.
    grid->setColumnWidth(column, std::max(width, needed));
}

void fillPeriodWindowList(QComboBox* list, int drawCount, int initialWindow)
{
    // Item 0 is 全部期 and item i is the number i, so initialWindow 0 selects all periods and n
    // selects window n.
    QStringList items{QStringLiteral("全部期")};
    items.reserve(drawCount + 1);
    for (int i = 1; i <= drawCount; ++i)
        items << QString::number(i);
    list->addItems(items);
    list->setCurrentIndex(initialWindow);
}

void scrollToNewestRows(QTableView* grid)
{
    // 24 visible rows counting the header: the body row (rows - 24) is the first one shown.
    const int bodyRows = grid->model() ? grid->model()->rowCount() : 0;
    // With 30 body rows, gridRows is 31, so body row 6 goes to the top; 23 body rows or fewer fit
    // without scrolling.
    const int gridRows = bodyRows + 1;
    if (gridRows > 24)
        grid->scrollTo(grid->model()->index(gridRows - 24 - 1, 0),
                       QAbstractItemView::PositionAtTop);
}

} // namespace pickora::ui
