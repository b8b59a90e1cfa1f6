/*
 * Builds the trend page from an options row, an empty-history hint, the trend grid and the
 * statistics strip below it. TrendGridModel reads cell texts straight from the store's history and
 * serves running omissions under a custom role. A delegate and a header share paintCell, so body
 * cells and header cells get the same fills and text placement. When the store's rows change, both
 * models reload and FormActivate reapplies column widths. applyColumnWidths gives the grid and the
 * strip the same widths, which keeps the strip aligned under the grid.
 */
#include "analysis/u_code.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "analysis/indicator_view_logic.h"
#include "analysis/trend_grid_layout.h"
#include "analysis/trend_strip.h"
#include "store/u_public.h"

using namespace Qt::StringLiterals;

namespace pickora::ui {

namespace tg = trendgrid;

namespace {

QColor toColor(tg::Rgb c) { return QColor(c.r, c.g, c.b); }

// The omission values of empty cells: darker than the fill, lighter than the dots.
const QColor kOmissionText(95, 95, 60);

// Fills a cell by its column kind and draws its text placed by the column's sample text.
void paintCell(QPainter* painter, const QRect& rect, const QPalette& palette, int column,
               int totalNumbers, int pickCount, bool header, const QString& text)
{
    QColor fill;
    switch (tg::columnKind(column, totalNumbers)) {
    case tg::ColumnKind::Issue:
    case tg::ColumnKind::Numbers:
        fill = palette.color(QPalette::ToolTipBase);
        break;
    case tg::ColumnKind::Separator:
        fill = toColor(tg::kSeparatorFill);
        break;
    case tg::ColumnKind::Number:
        fill = toColor(tg::kNumberFill);
        break;
    }
    // The fill is painted even when there is no text, so blank cells keep their column's colour.
    painter->fillRect(rect, fill);
    if (text.isEmpty())
        return;
    const QFontMetrics metrics = painter->fontMetrics();
    const QString sample =
        QString::fromStdString(tg::sampleText(column, totalNumbers, pickCount, header));
    // Text is offset as the column's sample text would be placed, so shorter texts line up on the
    // sample's left edge. Adding the ascent turns the top offset into a baseline.
    const tg::Offset offset = tg::textOffset(rect.width(), rect.height(),
                                             metrics.horizontalAdvance(sample), metrics.height());
    painter->setPen(palette.color(QPalette::Text));
    painter->drawText(QPoint(rect.left() + offset.dx, rect.top() + offset.dy + metrics.ascent()),
                      text);
}

class TrendCellDelegate : public QStyledItemDelegate {
public:
    TrendCellDelegate(const DrawStore& store, QObject* parent)
        : QStyledItemDelegate(parent), store_(store)
    {
    }
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        // This delegate is only installed on the grid whose model is a TrendGridModel, which makes
        // the static cast hold.
        const auto* model = static_cast<const TrendGridModel*>(index.model());
        painter->save();
        painter->setFont(option.font);
        paintCell(painter, option.rect, option.palette, index.column(),
                  store_.profile().totalNumbers, store_.profile().pickCount, false,
                  model->cellText(index.row(), index.column()));
        // The omission count is drawn centred over the cell after its own text, in the dimmer
        // omission colour.
        const QVariant omission = index.data(TrendGridModel::OmissionRole);
        if (omission.isValid()) {
            painter->setPen(kOmissionText);
            painter->drawText(option.rect, Qt::AlignCenter, QString::number(omission.toInt()));
        }
        // Restoring undoes the font and pen changes, so the next cell starts from the view's
        // state.
        painter->restore();
    }

private:
    const DrawStore& store_;
};

// The header row, painted like the body: fills by column kind, texts placed by their samples.
class TrendHeader : public QHeaderView {
public:
    TrendHeader(const DrawStore& store, QWidget* parent)
        : QHeaderView(Qt::Horizontal, parent), store_(store)
    {
    }

protected:
    void paintSection(QPainter* painter, const QRect& rect, int section) const override
    {
        painter->save();
        paintCell(painter, rect, palette(), section, store_.profile().totalNumbers,
                  store_.profile().pickCount, true,
                  QString::fromStdString(tg::headerText(section, store_.profile().totalNumbers)));
        // The right and bottom edges are drawn by hand as the header's grid lines.
        painter->setPen(palette().color(QPalette::Mid));
        painter->drawLine(rect.topRight(), rect.bottomRight());
        painter->drawLine(rect.bottomLeft(), rect.bottomRight());
        painter->restore();
    }

private:
    const DrawStore& store_;
};

} // namespace

TrendGridModel::TrendGridModel(const DrawStore& store, QObject* parent)
    : QAbstractTableModel(parent), store_(store)
{
}

int TrendGridModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    const int count = store_.history().count();
    // A positive shownDraws_ caps the rows; 0 shows every draw.
    return shownDraws_ > 0 ? std::min(count, shownDraws_) : count;
}

void TrendGridModel::setShownDraws(int draws)
{
    // A reset is needed because the row count changes.
    beginResetModel();
    shownDraws_ = std::max(0, draws);
    endResetModel();
}

int TrendGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : tg::columnCount(store_.profile().totalNumbers);
}

QString TrendGridModel::cellText(int row, int column) const
{
    const DrawHistory& h = store_.history();
    // View rows are 0-based while drawOfRow takes a 1-based row, hence row + 1.
    const int draw = tg::drawOfRow(row + 1, h.count());
    switch (tg::columnKind(column, store_.profile().totalNumbers)) {
    case tg::ColumnKind::Issue:
    case tg::ColumnKind::Numbers: {
        const std::string_view text = h.rowText(draw, column);
        return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    }
    case tg::ColumnKind::Separator:
        return {};
    case tg::ColumnKind::Number:
        // A stored "1" marks the number as drawn and shows as a dot; anything else leaves the cell
        // empty.
        return h.rowText(draw, column) == "1" ? u"●"_s : QString();
    }
    return {};
}

QVariant TrendGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == OmissionRole) {
        const int totalNumbers = store_.profile().totalNumbers;
        // No omission is served when omissions are switched off, for columns that are not numbers,
        // or when the table was built for a different number count.
        if (!showOmission_ || tg::columnKind(index.column(), totalNumbers) != tg::ColumnKind::Number
            || omissions_.totalNumbers() != totalNumbers)
            return {};
        // The row is mapped against the omission table's own draw count, so a stale table is still
        // indexed within its bounds.
        const int draw = tg::drawOfRow(index.row() + 1, omissions_.drawCount());
        const int number = tg::numberOfColumn(index.column());
        // An omission of 0 means the number was drawn in that row. The dot shows there instead of
        // a count.
        if (draw < 0 || draw >= omissions_.drawCount() || omissions_.at(draw, number) == 0)
            return {};
        return omissions_.at(draw, number);
    }
    if (role != Qt::DisplayRole)
        return {};
    return cellText(index.row(), index.column());
}

QVariant TrendGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return {};
    return QString::fromStdString(tg::headerText(section, store_.profile().totalNumbers));
}

void TrendGridModel::reload()
{
    beginResetModel();
    // The omission table is rebuilt from the whole history, whatever range is shown.
    omissions_ = CellOmissions(presenceMasks(store_.history()), store_.profile().totalNumbers);
    endResetModel();
}

void TrendGridModel::setShowOmission(bool show)
{
    if (show == showOmission_)
        return;
    showOmission_ = show;
    // Only the omission role is flagged as changed, so the views repaint without a reset; an empty
    // grid needs no signal.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {OmissionRole});
}

Tfrmcode::Tfrmcode(const DrawStore& store, QWidget* parent)
    : QWidget(parent), store_(store), model_(new TrendGridModel(store, this)),
      grdcode_(new QTableView(this)), chkyilou_(new QCheckBox(u"显示遗漏"_s, this)),
      grdtongji_(new TrendStrip(new TrendStatisticsModel(store), this))
{
    // The omissions are built before the view is attached to the model.
    model_->reload();
    setObjectName(u"Tfrmcode"_s);
    setWindowTitle(u"号码走势"_s);
    grdcode_->setObjectName(u"grdcode"_s);
    // The header is installed before the model, so the custom painting is in place from the first
    // paint.
    grdcode_->setHorizontalHeader(new TrendHeader(store, grdcode_));
    grdcode_->setModel(model_);
    grdcode_->setItemDelegate(new TrendCellDelegate(store, grdcode_));
    grdcode_->verticalHeader()->hide();
    grdcode_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grdcode_->verticalHeader()->setDefaultSectionSize(tg::kRowHeight);
    grdcode_->horizontalHeader()->setFixedHeight(tg::kRowHeight);
    grdcode_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grdcode_->horizontalHeader()->setMinimumSectionSize(1); // the 8-pixel separators
    grdcode_->horizontalHeader()->setHighlightSections(false);
    grdcode_->setSelectionMode(QAbstractItemView::NoSelection);
    grdcode_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdcode_->setFocusPolicy(Qt::NoFocus);
    grdcode_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    chkyilou_->setObjectName(u"chkyilou"_s);
    grdtongji_->setObjectName(u"grdtongji"_s);
    grdtongji_->follow(grdcode_);
    connect(chkyilou_, &QCheckBox::toggled, this, &Tfrmcode::chkyilouClick);

    // Range presets as trend pages offer them: the newest draws of the range, strip included.
    optqishu_ = new QButtonGroup(this);
    auto* options = new QHBoxLayout;
    options->setContentsMargins(6, 2, 6, 2);
    options->addWidget(chkyilou_);
    options->addSpacing(24);
    // Each button's id is its draw count, with 0 meaning all draws, and "全部" starts checked.
    for (const int draws : kRangePresets) {
        const QString caption = draws == 0    ? u"全部"_s
                                : draws == 30 ? u"最近30期"_s
                                              : u"%1期"_s.arg(draws);
        auto* option = new QRadioButton(caption, this);
        option->setObjectName(draws == 0 ? u"optqishuall"_s : u"optqishu%1"_s.arg(draws));
        option->setChecked(draws == 0);
        optqishu_->addButton(option, draws);
        options->addWidget(option);
    }
    options->addStretch();
    // idClicked passes that id, i.e. the draw count, straight to optqishuClick.
    connect(optqishu_, &QButtonGroup::idClicked, this, &Tfrmcode::optqishuClick);

    // With no draws the grid is blank: this says how to get draws in.
    lblempty_ = new QLabel(QString::fromUtf8(kNoDrawsHint), this);
    lblempty_->setObjectName(u"lblempty"_s);
    lblempty_->setWordWrap(true);
    lblempty_->setAutoFillBackground(true);
    lblempty_->setMargin(12);
    // The hint is shown only while the history is empty; FormActivate updates it later.
    lblempty_->setVisible(store.history().count() == 0);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(options);
    layout->addWidget(lblempty_);
    layout->addWidget(grdcode_);
    layout->addWidget(grdtongji_);

    // Both models reload before FormActivate, so column widths and the hint reflect the new rows.
    connect(&store, &DrawStore::rowsChanged, this, [this] {
        model_->reload();
        grdtongji_->statistics()->reload();
        FormActivate();
    });
}

int Tfrmcode::gridRowCount() const { return tg::rowCount(model_->rowCount()); }

int Tfrmcode::gridColumnCount() const { return model_->columnCount(); }

void Tfrmcode::FormActivate()
{
    lblempty_->setVisible(store_.history().count() == 0);
    applyColumnWidths();
    // The view returns to the first row after every activation.
    grdcode_->scrollToTop();
}

void Tfrmcode::applyColumnWidths()
{
    // The strip takes the grid's widths so that each value sits under its number's column.
    const int columns = model_->columnCount();
    for (int c = 0; c < columns; ++c) {
        // Widths come from the grid's current width, so they are recomputed on every resize.
        const int width = tg::columnWidth(c, store_.profile().totalNumbers, grdcode_->width());
        grdcode_->setColumnWidth(c, width);
        grdtongji_->setColumnWidth(c, width);
    }
}

void Tfrmcode::chkyilouClick() { model_->setShowOmission(chkyilou_->isChecked()); }

void Tfrmcode::setDrawRange(int draws)
{
    // The matching radio button is ticked only when a preset exists for that count; button()
    // yields null otherwise.
    if (QAbstractButton* option = optqishu_->button(draws))
        option->setChecked(true);
    model_->setShownDraws(draws);
    // The strip is given the same range, so its statistics cover exactly the rows the grid shows.
    grdtongji_->statistics()->setShownDraws(draws);
    applyColumnWidths();
    grdcode_->scrollToTop();
}

void Tfrmcode::optqishuClick(int draws)
{
    setDrawRange(draws);
    // The signal is emitted here and not in setDrawRange, so outside callers of setDrawRange do
    // not trigger it again.
    emit drawRangeChanged(draws);
}

void Tfrmcode::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Number columns share the grid's width, so a resize has to redistribute them.
    applyColumnWidths();
}

void Tfrmcode::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Activation runs on every show, refreshing the hint, the widths and the scroll position.
    FormActivate();
}

} // namespace pickora::ui
