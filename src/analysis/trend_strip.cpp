/*
 * Provides the statistics strip under the trend grid, a model and a view. TrendStatisticsModel
 * computes per-number statistics from the presence masks of the newest shown draws. It lays them
 * out on the grid's own column indices, so the column helpers place each value under its number.
 * TrendStrip hides headers and scroll bars and makes every caption span the first two columns. It
 * copies the grid's horizontal scroll position, so columns of equal width stay aligned.
 */
#include "analysis/trend_strip.h"

#include <QColor>
#include <QHeaderView>
#include <QPalette>
#include <QScrollBar>
#include <algorithm>
#include <span>

#include "analysis/trend_grid_layout.h"
#include "store/u_public.h"

namespace pickora::ui {

namespace tg = trendgrid;

TrendStatisticsModel::TrendStatisticsModel(const DrawStore& store, QObject* parent)
    : QAbstractTableModel(parent), store_(store)
{
    reload();
}

int TrendStatisticsModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: only the invisible root has rows.
    return parent.isValid() ? 0 : kStatisticRows;
}

int TrendStatisticsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : tg::columnCount(store_.profile().totalNumbers);
}

QVariant TrendStatisticsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const auto row = static_cast<StatisticRow>(index.row());
    const tg::ColumnKind kind = tg::columnKind(index.column(), store_.profile().totalNumbers);
    switch (role) {
    case Qt::DisplayRole:
        if (kind == tg::ColumnKind::Issue)
            return QString::fromUtf8(statisticCaption(row));
        // With no draws shown, number cells stay blank instead of showing zero statistics.
        if (kind == tg::ColumnKind::Number && drawCount_ > 0) {
            const auto number = static_cast<std::size_t>(tg::numberOfColumn(index.column()));
            // A guard that leaves the cell blank when the column's number is outside the computed
            // statistics.
            if (number >= 1 && number <= statistics_.size())
                return QString::fromStdString(statisticText(statistics_[number - 1], row));
        }
        return {};
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    case Qt::BackgroundRole:
        switch (kind) {
        case tg::ColumnKind::Issue:
        case tg::ColumnKind::Numbers:
            // Backgrounds follow the same column kinds and colours as the grid's body.
            return QPalette().color(QPalette::ToolTipBase);
        case tg::ColumnKind::Separator:
            return QColor(tg::kSeparatorFill.r, tg::kSeparatorFill.g, tg::kSeparatorFill.b);
        case tg::ColumnKind::Number:
            return QColor(tg::kNumberFill.r, tg::kNumberFill.g, tg::kNumberFill.b);
        }
        return {};
    default:
        return {};
    }
}

void TrendStatisticsModel::reload()
{
    beginResetModel();
    const DrawHistory& history = store_.history();
    const std::vector<std::uint32_t> presence = presenceMasks(history);
    // 0 means every row. For example, 100 rows with 30 shown give the last 30 masks, and 200 shown
    // give all 100.
    const std::size_t shown = shownDraws_ > 0
                                  ? std::min(presence.size(), static_cast<std::size_t>(shownDraws_))
                                  : presence.size();
    drawCount_ = static_cast<int>(shown);
    statistics_ = numberStatistics(std::span(presence).last(shown), store_.profile().totalNumbers);
    endResetModel();
}

void TrendStatisticsModel::setShownDraws(int draws)
{
    // A negative count is treated as 0, meaning every row.
    shownDraws_ = std::max(0, draws);
    reload();
}

TrendStrip::TrendStrip(TrendStatisticsModel* model, QWidget* parent)
    : QTableView(parent), model_(model)
{
    // The view takes ownership, so the model is deleted with the strip.
    model_->setParent(this);
    setModel(model_);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(tg::kRowHeight);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setMinimumSectionSize(1);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFocusPolicy(Qt::NoFocus);
    // Exactly five rows plus the frame on both sides, so no vertical scrolling is ever needed.
    setFixedHeight(kStatisticRows * tg::kRowHeight + 2 * frameWidth());
    const auto spanCaptions = [this] {
        clearSpans();
        for (int r = 0; r < kStatisticRows; ++r)
            setSpan(r, 0, 1, 2);
    };
    spanCaptions();
    // The spans are reapplied after every model reset, which each reload triggers.
    connect(model_, &QAbstractItemModel::modelReset, this, spanCaptions);
}

void TrendStrip::follow(QTableView* grid)
{
    // The link is one-way: the grid drives the strip. It only lines up while both have the same
    // column widths.
    connect(grid->horizontalScrollBar(), &QScrollBar::valueChanged, horizontalScrollBar(),
            &QScrollBar::setValue);
}

} // namespace pickora::ui
