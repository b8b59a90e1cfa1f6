/*
 * Keeps a table view's column widths fitted to their header and cell texts. A ColumnFitter child
 * of the grid, found again by its object name, watches the grid's resize, show, font and style
 * events and its model's change signals. Each of these marks the cached widths stale and queues
 * one fit for the next event loop pass, so a burst of changes leads to a single fit. A fit
 * measures the needed widths, hands the room left in the viewport to one column or spreads it over
 * all of them, and can hold the grid at least as wide as its columns. The free functions measure
 * header, cell and line edit texts for this and for other callers.
 */
#include "widgets/column_fit.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemModel>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QTimer>
#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace pickora::ui {

namespace {

int widestLine(const QFontMetrics& metrics, const QString& text)
{
    int widest = 0;
    // Multi-line texts need only as much width as their longest line; an empty text needs 0.
    for (const QStringView line : QStringView(text).split(u'\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line.toString()));
    return widest;
}

// Histories hold at most 3000 draws; longer tables are measured on an even sample of rows.
constexpr int kMeasuredRows = 3000;

class ColumnFitter : public QObject {
public:
    // The fitter is parented to the grid, so it is deleted with the grid; its object name is what
    // fitterOf() looks up.
    ColumnFitter(QTableView* grid, int spareColumn, int minimumWidth)
        : QObject(grid), grid_(grid), spareColumn_(spareColumn), minimumWidth_(minimumWidth)
    {
        setObjectName(u"columnFitter"_s);
        grid->installEventFilter(this);
        // Stretch is turned off and sections are made Interactive so that the widths set by fit()
        // are kept. A minimum section size of 1 lets narrow fitted widths apply as they are.
        grid->horizontalHeader()->setStretchLastSection(false);
        grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
        grid->horizontalHeader()->setMinimumSectionSize(1);
        follow();
        later();
    }

    void setSpareColumn(int column, int minimumWidth)
    {
        spareColumn_ = column;
        minimumWidth_ = minimumWidth;
        // A new minimum width changes the measured widths, so they must be taken again.
        dirty_ = true;
        later();
    }

    int minimumWidth() const { return minimumWidth_; }
    // Each column's needed width, measured again only after the texts or fonts changed.
    const std::vector<int>& needed()
    {
        // follow() runs first, so a model swapped in by setModel() is noticed and forces a new
        // measure.
        follow();
        if (dirty_) {
            needed_ = neededColumnWidths(grid_, minimumWidth_);
            dirty_ = false;
        }
        return needed_;
    }
    void setGridFollows(bool follows)
    {
        gridFollows_ = follows;
        later();
    }

    void fit()
    {
        // Clearing pending_ makes a queued later() callback skip, so calling fit() directly
        // cancels the pass already scheduled.
        pending_ = false;
        follow();
        const QAbstractItemModel* model = grid_->model();
        if (!model)
            return;
        const int columns = model->columnCount();
        std::vector<int> widths = needed();
        // The bet or numbers column ("01 02 03") before an issue column just as wide.
        const auto rank = [&](int column) {
            const int rows = model->rowCount();
            const bool numbers =
                rows > 0 && model->index(rows - 1, column).data().toString().contains(u' ');
            // The pair is compared in order: a column whose last row contains a blank beats any
            // without one, and within each group the wider one wins. Ties keep the earlier column,
            // and hidden columns are never picked.
            return std::pair(numbers, widths[static_cast<std::size_t>(column)]);
        };
        int widestColumn = -1;
        for (int column = 0; column < columns; ++column)
            if (!grid_->isColumnHidden(column)
                && (widestColumn < 0 || rank(column) > rank(widestColumn)))
                widestColumn = column;
        // An index outside the columns, including kWidestColumn, falls back to the widest column.
        // kEveryColumn is handled by the branch below before this choice is used.
        const int spare = spareColumn_ >= 0 && spareColumn_ < columns ? spareColumn_ : widestColumn;
        int total = 0;
        for (const int w : widths)
            total += w;
        if (gridFollows_) {
            // The grid's own frame on both sides and a vertical scroll bar's width are added to
            // the columns' total.
            grid_->setMinimumWidth(total + 2 * grid_->frameWidth()
                                   + grid_->style()->pixelMetric(QStyle::PM_ScrollBarExtent,
                                                                 nullptr,
                                                                 grid_->verticalScrollBar()));
        }
        const int room = roomForColumns();
        if (spareColumn_ == kEveryColumn && total < room) {
            int shown = static_cast<int>(
                std::count_if(widths.begin(), widths.end(), [](int w) { return w > 0; }));
            int left = room - total;
            for (int& width : widths)
                if (width > 0) {
                    // The remaining room is split among the shown columns, with the remainder
                    // going to the later ones. Example: 10 px over 3 columns gives 3, 3 and 4.
                    // Hidden columns (width 0) get nothing.
                    const int share = left / shown--;
                    width += share;
                    left -= share;
                }
        } else if (spare >= 0 && total < room) {
            widths[static_cast<std::size_t>(spare)] += room - total;
        }
        // Hidden columns are skipped, and only widths that differ from the current ones are set.
        for (int column = 0; column < columns; ++column)
            if (!grid_->isColumnHidden(column)
                && grid_->columnWidth(column) != widths[static_cast<std::size_t>(column)])
                grid_->setColumnWidth(column, widths[static_cast<std::size_t>(column)]);
    }

    void later()
    {
        if (pending_)
            return;
        pending_ = true;
        // The grid fitter is the timer's context, so the callback does not run once the fitter is
        // gone. Any number of later() calls before it fires lead to one fit.
        QTimer::singleShot(0, this, [this] {
            if (pending_)
                fit();
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == grid_)
            switch (event->type()) {
            case QEvent::Resize:
            case QEvent::Show:
            case QEvent::FontChange:
            case QEvent::StyleChange:
                // Resizes and shows change the room, and font or style changes change the
                // measures; all of them mark the widths stale.
                dirty_ = true;
                later();
                break;
            default:
                break;
            }
        // The event is never filtered out, so the grid still handles it.
        return QObject::eventFilter(watched, event);
    }

private:
    // The viewport's width once the vertical scroll bar is there, if the rows will need it.
    int roomForColumns() const
    {
        int room = grid_->contentsRect().width();
        if (grid_->verticalHeader()->isVisible())
            room -= grid_->verticalHeader()->width();
        const int rowsHeight = grid_->verticalHeader()->length();
        int viewHeight = grid_->contentsRect().height();
        if (grid_->horizontalHeader()->isVisible())
            viewHeight -= grid_->horizontalHeader()->height();
        const Qt::ScrollBarPolicy policy = grid_->verticalScrollBarPolicy();
        // When the rows are taller than the view, the scroll bar's width is taken off in advance,
        // so the columns still fit once it appears.
        if (policy == Qt::ScrollBarAlwaysOn
            || (policy == Qt::ScrollBarAsNeeded && rowsHeight > viewHeight))
            room -= grid_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr,
                                                grid_->verticalScrollBar());
        return room;
    }

    // Listens to the grid's model, and to a new one after setModel().
    void follow()
    {
        QAbstractItemModel* model = grid_->model();
        if (model == model_)
            return;
        // model_ is a QPointer, so a deleted model reads as null and a later model is always
        // picked up. The old model is disconnected so its signals no longer refit this grid.
        if (model_)
            disconnect(model_, nullptr, this, nullptr);
        model_ = model;
        dirty_ = true;
        if (!model)
            return;
        const auto refit = [this] {
            dirty_ = true;
            later();
        };
        connect(model, &QAbstractItemModel::modelReset, this, refit);
        connect(model, &QAbstractItemModel::layoutChanged, this, refit);
        connect(model, &QAbstractItemModel::dataChanged, this, refit);
        connect(model, &QAbstractItemModel::headerDataChanged, this, refit);
        connect(model, &QAbstractItemModel::rowsInserted, this, refit);
        connect(model, &QAbstractItemModel::rowsRemoved, this, refit);
        connect(model, &QAbstractItemModel::columnsInserted, this, refit);
        connect(model, &QAbstractItemModel::columnsRemoved, this, refit);
    }

    QTableView* grid_;
    QPointer<QAbstractItemModel> model_;
    int spareColumn_;
    int minimumWidth_;
    bool pending_ = false;
    bool gridFollows_ = false;
    bool dirty_ = true;
    std::vector<int> needed_;
};

ColumnFitter* fitterOf(const QTableView* grid)
{
    return grid->findChild<ColumnFitter*>(u"columnFitter"_s, Qt::FindDirectChildrenOnly);
}

} // namespace

std::vector<int> neededColumnWidths(const QTableView* grid, int minimumWidth)
{
    const QAbstractItemModel* model = grid->model();
    if (!model)
        return {};
    const int columns = model->columnCount();
    const int rows = model->rowCount();
    std::vector<int> widths(static_cast<std::size_t>(std::max(columns, 0)), 0);
    // Example: 10000 rows give step 3, so rows 0, 3, ..., 9999 (3334 of them) are measured, and
    // the last row is measured as well.
    const int step = std::max(1, rows / kMeasuredRows);
    const QFontMetrics metrics = grid->fontMetrics();
    for (int column = 0; column < columns; ++column) {
        if (grid->isColumnHidden(column))
            continue;
        int needed = std::max(minimumWidth, headerTextWidth(grid, column));
        // The delegate's measure is slow on thousands of cells: it is taken once per column,
        // and the other cells in the grid's font add their text's width to the same margins.
        int margin = -1;
        const auto measure = [&](int row) {
            const QModelIndex index = model->index(row, column);
            // Only cells without a font of their own use the estimate. A cell with a FontRole is
            // always measured by the delegate and never sets the margin.
            if (margin >= 0 && !index.data(Qt::FontRole).isValid())
                return widestLine(metrics, index.data().toString()) + margin;
            const int width = cellTextWidth(grid, index);
            if (!index.data(Qt::FontRole).isValid())
                margin = width - widestLine(metrics, index.data().toString());
            return width;
        };
        for (int row = 0; row < rows; row += step)
            needed = std::max(needed, measure(row));
        if (rows > 0)
            needed = std::max(needed, measure(rows - 1));
        widths[static_cast<std::size_t>(column)] = needed;
    }
    return widths;
}

int neededWidth(const QTableView* grid)
{
    ColumnFitter* fitter = fitterOf(grid);
    int total = 0;
    // A fitted grid answers from its cache; otherwise the grid is measured now with no minimum
    // width.
    for (const int width : fitter ? fitter->needed() : neededColumnWidths(grid, 0))
        total += width;
    return total;
}

int headerTextWidth(const QTableView* grid, int column)
{
    const QHeaderView* header = grid->horizontalHeader();
    const QString title = grid->model()->headerData(column, Qt::Horizontal).toString();
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    // The margins on both sides and the section's one-pixel border; or what the header itself
    // asks for, when that is more.
    return std::max(widestLine(header->fontMetrics(), title) + 2 * margin + 2,
                    header->sectionSizeHint(column));
}

int cellTextWidth(const QTableView* grid, const QModelIndex& index)
{
    // What the grid's delegate needs to paint the text without eliding it (its margins
    // included), and the grid line.
    QStyleOptionViewItem option;
    option.initFrom(grid);
    option.font = grid->font();
    option.fontMetrics = grid->fontMetrics();
    option.widget = grid;
    const int width = grid->itemDelegateForIndex(index)->sizeHint(option, index).width();
    // One pixel is added for the grid line when the grid shows its lines.
    return width + (grid->showGrid() ? 1 : 0);
}

int lineEditWidthFor(const QLineEdit* edit, const QString& text)
{
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->contentsRect();
    option.lineWidth = edit->hasFrame()
                           ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit)
                           : 0;
    const QMargins margins = edit->textMargins();
    // The edit keeps two pixels on either side of its text.
    const QSize contents(edit->fontMetrics().horizontalAdvance(text) + 4 + margins.left()
                             + margins.right(),
                         edit->fontMetrics().height());
    // The style adds the frame around the text size.
    return edit->style()->sizeFromContents(QStyle::CT_LineEdit, &option, contents, edit).width();
}

void keepColumnsFitted(QTableView* grid, int spareWidthColumn, int minimumWidth)
{
    if (ColumnFitter* fitter = fitterOf(grid))
        fitter->setSpareColumn(spareWidthColumn, minimumWidth);
    else
        new ColumnFitter(grid, spareWidthColumn, minimumWidth);
}

void keepGridAsWideAsItsColumns(QTableView* grid)
{
    if (!fitterOf(grid))
        keepColumnsFitted(grid);
    fitterOf(grid)->setGridFollows(true);
}

void fitColumnsNow(QTableView* grid)
{
    // A grid that was never fitted is left unchanged.
    if (ColumnFitter* fitter = fitterOf(grid))
        fitter->fit();
}

} // namespace pickora::ui
