/*
 * Builds the intimate-numbers recommendation window on top of RecommendWindow. A mode switch (each
 * position or overall), a number count and a stage count make up settings(), which both the
 * backtest and generate() read. generate() asks IntimateNumbers for a pick at target() and returns
 * its numbers. It also shows the pick's detail in a small table: one long cell in overall mode, or
 * a position table with its own header row in the other mode. Column widths follow the table's
 * width, so they are set again after each fill and each resize.
 */
#include "recommend/u_qingmi.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QTableView>

#include "store/u_public.h"
#include "widgets/dialogs.h"
#include "widgets/text_table_model.h"

using namespace Qt::StringLiterals;

namespace pickora::ui {

namespace {

// Button ids in selButtons. The buttons are added in this order and each takes the count of
// buttons already there as its id, so 各个位置 gets 0 and 总体位置 gets 1.
constexpr int kEachPosition = 0; // "各个位置"
constexpr int kOverall = 1;      // "总体位置"

// Passes the string's explicit length, so the whole text is converted even if it holds a zero
// byte.
QString fromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

Tfrmqingmi::Tfrmqingmi(const DrawStore& store, QWidget* parent)
    : RecommendWindow(RecommendMethod::IntimateNumbers, store, parent)
{
    setObjectName(u"Tfrmqingmi"_s);
    FormCreate();
}

void Tfrmqingmi::FormCreate()
{
    const int n = profile().totalNumbers;
    optsel = new QGroupBox(this);
    optsel->setObjectName(u"optsel"_s);
    selButtons = new QButtonGroup(optsel);
    auto* modes = new QHBoxLayout(optsel);
    modes->setContentsMargins(8, 2, 8, 2);
    for (const QString& caption : {u"各个位置"_s, u"总体位置"_s}) {
        auto* button = new QRadioButton(caption, optsel);
        selButtons->addButton(button, selButtons->buttons().size());
        modes->addWidget(button);
    }
    // Overall is the starting mode; settings() reads the mode back through checkedId().
    selButtons->button(kOverall)->setChecked(true);

    lblselnum = new QLabel(u"总体号码数："_s, this);
    lblselnum->setObjectName(u"lblselnum"_s);
    comselnum = addNumberList(u"comselnum"_s, 1, n, n / 2);
    auto* lbljieduanqi = new QLabel(u"阶段次数："_s, this);
    lbljieduanqi->setObjectName(u"lbljieduanqi"_s);
    comjieduanqi = new QComboBox(this);
    comjieduanqi->setObjectName(u"comjieduanqi"_s);
    // Item 0 stands for all draws and item s holds the number s, so settings() can pass the index
    // itself as the stage count.
    QStringList stages{u"全部期数"_s};
    for (int s = 1; s <= history().count(); ++s)
        stages << QString::number(s);
    comjieduanqi->addItems(stages);
    // Starts at 7 stages, or at the number of stored draws when there are fewer; with no draws
    // that is index 0, all draws.
    comjieduanqi->setCurrentIndex(std::min(7, history().count()));

    codeModel_ = new TextTableModel(this);
    tabcode = new QTableView(this);
    tabcode->setObjectName(u"tabcode"_s);
    tabcode->setModel(codeModel_);
    styleAnalysisGrid(tabcode);
    tabcode->setWordWrap(true);
    tabcode->setFixedHeight(110);

    auto* row = new QHBoxLayout;
    row->addWidget(optsel);
    row->addWidget(lblselnum);
    row->addWidget(comselnum);
    row->addSpacing(16);
    row->addWidget(lbljieduanqi);
    row->addWidget(comjieduanqi);
    row->addStretch();
    settingsArea()->addLayout(row);
    settingsArea()->addWidget(tabcode);

    connect(selButtons, &QButtonGroup::idClicked, this, &Tfrmqingmi::optselClick);
    startUp();
}

IntimateSettings Tfrmqingmi::settings() const
{
    // The count list starts at 1, so the index plus one is the count; e.g. index 4 gives 5.
    return {selButtons->checkedId() == kOverall, comselnum->currentIndex() + 1,
            comjieduanqi->currentIndex()};
}

void Tfrmqingmi::optselClick()
{
    // Switching mode sets the count back to the first item and relabels it, because the count is
    // read overall in one mode and per position in the other.
    comselnum->setCurrentIndex(0);
    lblselnum->setText(selButtons->checkedId() == kOverall ? u"总体号码数："_s : u"各位号码数："_s);
}

Backtest Tfrmqingmi::computeBacktest() const
{
    return intimateBacktest(history().draws, profile().totalNumbers, profile().pickCount,
                            settings());
}

// The chart starts one row after the stage count; e.g. stageCount 7 gives row 8.
int Tfrmqingmi::firstChartRow() const { return settings().stageCount + 1; }

std::optional<std::vector<int>> Tfrmqingmi::generate()
{
    const IntimateSettings s = settings();
    const IntimateNumbers method(history().draws, profile().totalNumbers, profile().pickCount);
    const std::optional<IntimatePick> pick = method.recommend(target(), s);
    // A missing pick is the case the message names: there is no earlier draw to refer to.
    if (!pick) {
        dialogs::error(this, u"所选投注期是第一期，之前没有开奖号码可作参照，请选择其他投注期！"_s);
        return std::nullopt;
    }
    if (s.overall) {
        // Overall mode: a single cell under an empty header, with the header hidden, so the whole
        // text shows as one block.
        codeModel_->setFirstColumnFixed(false);
        codeModel_->setTable({QString()}, {{fromUtf8(intimateTotalText(*pick))}});
        tabcode->horizontalHeader()->hide();
    } else {
        const std::vector<std::vector<std::string>> cells = intimatePositionTable(*pick);
        const auto texts = [](const std::vector<std::string>& row) {
            QStringList list;
            for (const std::string& cell : row)
                list << fromUtf8(cell);
            return list;
        };
        std::vector<QStringList> rows;
        // Row 0 of the position table becomes the header and the remaining rows the body, with the
        // first column kept fixed.
        for (std::size_t r = 1; r < cells.size(); ++r)
            rows.push_back(texts(cells[r]));
        codeModel_->setFirstColumnFixed(true);
        codeModel_->setTable(texts(cells.front()), std::move(rows));
        tabcode->horizontalHeader()->show();
    }
    // Widths depend on the new column count, so they are set after every fill.
    applyCodeWidths();
    return pick->numbers;
}

void Tfrmqingmi::applyCodeWidths()
{
    const int columns = codeModel_->columnCount();
    if (columns == 0)
        return;
    // One column takes the whole width less 30; several columns share it, e.g. width 430 with 4
    // columns gives 100 each. No column gets less than 40.
    const int width = columns == 1 ? tabcode->width() - 30 : (tabcode->width() - 30) / columns;
    for (int c = 0; c < columns; ++c)
        tabcode->setColumnWidth(c, std::max(width, 40));
    if (columns == 1)
        tabcode->setRowHeight(0, 52); // room for two lines of the long cell
}

void Tfrmqingmi::resizeEvent(QResizeEvent* event)
{
    RecommendWindow::resizeEvent(event);
    // The base class resizes the table first; the columns then take the new width.
    applyCodeWidths();
}

} // namespace pickora::ui
