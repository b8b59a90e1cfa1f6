/*
 * Runs a back-test of the player's tools over recent draws and shows how each compares with random
 * picks. The range list, the two prize boxes, the draw history and the settings of any open
 * recommender and total-filter windows go into a BenchInput, built by readInput. btnstartClick
 * then steps a BacktestBench one period at a time inside a LongLoop, and the progress bar follows
 * it. showResults fills both grids from benchPickTable and benchFilterTable, writes the notes,
 * fixes each grid's height to its rows and redraws the drift chart. The last bench stays in bench_
 * until the next run. Export writes the grids as they are shown, so it needs a run first.
 */
#include "recommend/u_huice.h"

#include <QBoxLayout>
#include <QChart>
#include <QChartView>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPen>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QValueAxis>
#include <algorithm>
#include <array>
#include <cmath>

#include "filter/u_totalfilt.h"
#include "recommend/backtest_bench_text.h"
#include "recommend/u_ganzhi.h"
#include "recommend/u_qingmi.h"
#include "recommend/u_sep.h"
#include "recommend/u_sibu.h"
#include "store/u_public.h"
#include "widgets/column_fit.h"
#include "widgets/dialogs.h"
#include "widgets/grid_actions.h"
#include "widgets/long_loop.h"
#include "widgets/text_table_model.h"

using namespace Qt::StringLiterals;

namespace pickora::ui {

namespace {

// The range list: the most recent periods, 0 for the whole history.
constexpr std::array<int, 6> kRanges = {30, 50, 100, 300, 1000, 0};

QString fromUtf8(const std::string& text) { return QString::fromUtf8(text); }

// Copies each bench row's UTF-8 cells into a QStringList, keeping row and cell order, in the form
// TextTableModel::setTable takes.
std::vector<QStringList> qtRows(const BenchTable& table)
{
    std::vector<QStringList> rows;
    for (const std::vector<std::string>& row : table.rows) {
        QStringList cells;
        for (const std::string& cell : row)
            cells << fromUtf8(cell);
        rows.push_back(std::move(cells));
    }
    return rows;
}

QStringList qtList(const std::vector<std::string>& texts)
{
    QStringList list;
    for (const std::string& text : texts)
        list << fromUtf8(text);
    return list;
}

// Rebuilds a BenchTable from what the model holds now, so the CSV export writes exactly the shown
// headers and cells rather than recomputing them from the bench.
BenchTable shownTable(const TextTableModel& model)
{
    BenchTable table;
    for (const QString& header : model.headers())
        table.headers.push_back(header.toStdString());
    for (const QStringList& row : model.rows()) {
        std::vector<std::string>& cells = table.rows.emplace_back();
        for (const QString& cell : row)
            cells.push_back(cell.toStdString());
    }
    return table;
}

// The header as tall as its titles' most lines ("评估\n期数"); the columns fit themselves.
void fitHeaderHeight(QTableView* grid, const TextTableModel& model)
{
    // One line plus one per newline. A title with one "\n" needs two lines; at a line spacing of
    // 17 pixels the header is 2×17+8 = 42 pixels high.
    qsizetype lines = 1;
    for (const QString& title : model.headers())
        lines = std::max(lines, title.count(u'\n') + 1);
    QHeaderView* header = grid->horizontalHeader();
    header->setFixedHeight(static_cast<int>(lines) * header->fontMetrics().lineSpacing() + 8);
}

QTableView* makeGrid(QWidget* parent, const QString& name, TextTableModel* model)
{
    auto* grid = new QTableView(parent);
    grid->setObjectName(name);
    grid->setModel(model);
    styleAnalysisGrid(grid);
    // Interactive sections leave the widths to keepColumnsFitted below.
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    grid->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    grid->verticalHeader()->hide();
    keepColumnsFitted(grid, 0); // the method column takes the spare width
    return grid;
}

} // namespace

// The store is held by reference, so the DrawStore must outlive this window. findWindow_ is
// consulted only when an evaluation starts, so its settings are read at that moment.
Tfrmhuice::Tfrmhuice(const DrawStore& store, std::function<QWidget*(const QString&)> findWindow,
                     QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), store_(store),
      findWindow_(std::move(findWindow))
{
    setObjectName(u"Tfrmhuice"_s);
    setWindowTitle(u"回测评估"_s);
    FormCreate();
}

Tfrmhuice::~Tfrmhuice() = default;

void Tfrmhuice::FormCreate()
{
    auto* lblfanwei = new QLabel(u"评估范围："_s, this);
    comfanwei = new QComboBox(this);
    comfanwei->setObjectName(u"comfanwei"_s);
    comfanwei->addItems({u"最近30期"_s, u"50期"_s, u"100期"_s, u"300期"_s, u"1000期"_s, u"全部"_s});
    // Index 3 is 300 periods in kRanges. readInput indexes kRanges by this combo's index, so the
    // items and kRanges must stay in the same order and have the same length.
    comfanwei->setCurrentIndex(3);
    lblzhixuan = new QLabel(this);
    lblzhixuan->setObjectName(u"lblzhixuan"_s);
    // Initial prize amounts; readInput accepts any trimmed whole number not below 0.
    edtzhixuan = new QLineEdit(u"1170"_s, this);
    edtzhixuan->setObjectName(u"edtzhixuan"_s);
    edtzhixuan->setFixedWidth(56);
    lblzuxuan = new QLabel(this);
    lblzuxuan->setObjectName(u"lblzuxuan"_s);
    edtzuxuan = new QLineEdit(u"195"_s, this);
    edtzuxuan->setObjectName(u"edtzuxuan"_s);
    edtzuxuan->setFixedWidth(56);
    // Needs both labels to exist; each takes the current position's name as its prefix. This is
    // the only call, so the prefix is set once, at creation.
    updatePrizeLabels();
    auto* lblprice = new QLabel(u"（每注2元）"_s, this);
    btnstart = new QPushButton(u"开始评估"_s, this);
    btnstart->setObjectName(u"btnstart"_s);
    pb = new QProgressBar(this);
    pb->setObjectName(u"pb"_s);
    // Shows finished periods over the total, filled in by btnstartClick.
    pb->setFormat(u"%v/%m期"_s);
    btnexport = new QPushButton(u"导出为CSV"_s, this);
    btnexport->setObjectName(u"btnexport"_s);

    pickModel_ = new TextTableModel(this);
    filterModel_ = new TextTableModel(this);
    grdhuice = makeGrid(this, u"grdhuice"_s, pickModel_);
    grdfilt = makeGrid(this, u"grdfilt"_s, filterModel_);
    // The columns are kept fitted to the width, so horizontal scrolling is never needed.
    grdhuice->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grdfilt->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    lblnote = new QLabel(this);
    lblnote->setObjectName(u"lblnote"_s);
    lblnote->setWordWrap(true);
    lblnote->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblnote->setTextInteractionFlags(Qt::TextSelectableByMouse);

    // The chart has no parent here; the QChartView constructed with it takes ownership, and the
    // axes added to it belong to the chart.
    auto* chart = new QChart;
    chart->setTitle(u"累计领先随机的中奖个数（0线为随机水平）"_s);
    chart->legend()->setAlignment(Qt::AlignRight);
    periodAxis_ = new QValueAxis;
    periodAxis_->setTitleText(u"评估期（从早到近）"_s);
    periodAxis_->setLabelFormat(u"%d"_s);
    driftAxis_ = new QValueAxis;
    driftAxis_->setTitleText(u"中奖个数−随机期望"_s);
    driftAxis_->setLabelFormat(u"%.0f"_s);
    chart->addAxis(periodAxis_, Qt::AlignBottom);
    chart->addAxis(driftAxis_, Qt::AlignLeft);
    chthuice = new QChartView(chart, this);
    chthuice->setObjectName(u"chthuice"_s);
    chthuice->setRenderHint(QPainter::Antialiasing);
    chthuice->setMinimumHeight(200);

    auto* controls = new QHBoxLayout;
    controls->addWidget(lblfanwei);
    controls->addWidget(comfanwei);
    controls->addSpacing(12);
    controls->addWidget(lblzhixuan);
    controls->addWidget(edtzhixuan);
    controls->addSpacing(8);
    controls->addWidget(lblzuxuan);
    controls->addWidget(edtzuxuan);
    controls->addWidget(lblprice);
    controls->addSpacing(12);
    controls->addWidget(btnstart);
    controls->addWidget(pb, 1);
    controls->addWidget(btnexport);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(8, 8, 8, 8);
    root->addLayout(controls);
    root->addWidget(grdhuice);
    root->addWidget(grdfilt);
    root->addWidget(lblnote);
    root->addWidget(chthuice, 1);

    // An empty bench serves only to produce the column headers, so both grids show their titles
    // before the first run. bench_ stays null, so showResults writes just the notes and the
    // conclusion.
    const BacktestBench none{BenchInput{}};
    pickModel_->setTable(qtList(benchPickTable(none, position()).headers), {});
    filterModel_->setTable(qtList(benchFilterTable(none, position()).headers), {});
    showResults({u"选择评估范围后按“开始评估”。"_s});

    connect(btnstart, &QPushButton::clicked, this, &Tfrmhuice::btnstartClick);
    connect(btnexport, &QPushButton::clicked, this, &Tfrmhuice::btnexportClick);

    // Starts at 1000×700, is shrunk to the screen's available area and is centred on it.
    QSize size(1000, 700);
    if (const QScreen* screen = this->screen()) {
        const QRect available = screen->availableGeometry();
        resize(size.boundedTo(available.size()));
        move(available.center() - rect().center());
    } else {
        resize(size);
    }
}

void Tfrmhuice::updatePrizeLabels()
{
    const QString bets = fromUtf8(position());
    lblzhixuan->setText(bets + u"直选奖金："_s);
    lblzuxuan->setText(bets + u"组选奖金："_s);
}

std::string Tfrmhuice::position() const
{
    // The bets follow the open position: 前三, 中三 or 后三.
    return std::string(positionText(store_.drawPosition()));
}

QString Tfrmhuice::noteText() const { return lblnote->text(); }

std::optional<BenchInput> Tfrmhuice::readInput(QStringList& notes)
{
    const DrawHistory& history = store_.history();
    // An empty history stops here with an error dialog, before any prize is read.
    if (history.count() == 0) {
        dialogs::error(this, u"当前彩票还没有开奖数据，无法回测评估！请先添加或下载开奖数据。"_s);
        return std::nullopt;
    }
    BenchInput input;
    // Each prize box must parse as a whole number of at least 0 after trimming; otherwise an error
    // quotes the text and the read stops. The direct prize is checked first, so when both boxes
    // are bad only the direct one is reported.
    const auto prize = [this](QLineEdit* box) -> std::optional<std::int64_t> {
        bool ok = false;
        const qlonglong value = box->text().trimmed().toLongLong(&ok);
        if (!ok || value < 0) {
            dialogs::error(this,
                           u"奖金“%1”不是有效的金额，请输入不小于0的整数！"_s.arg(box->text()));
            return std::nullopt;
        }
        return value;
    };
    const auto direct = prize(edtzhixuan);
    if (!direct)
        return std::nullopt;
    const auto group = prize(edtzuxuan);
    if (!group)
        return std::nullopt;
    input.prizes = {*direct, *group};
    input.draws = history.draws;
    input.dates = history.dates;
    input.totalNumbers = history.totalNumbers;
    input.pickCount = history.pickCount;

    const int count = history.count();
    // With no selection the index is -1 and falls back to 0. firstPeriod keeps only the last
    // `wanted` periods: 500 draws with 300 wanted give 200. "全部" (0) and any range longer than the
    // history give 0.
    const int wanted = kRanges.at(static_cast<std::size_t>(std::max(comfanwei->currentIndex(), 0)));
    input.firstPeriod = wanted == 0 ? 0 : std::max(0, count - wanted);
    if (wanted > count)
        notes << u"所选的最近%1期多于已有的%2期开奖数据，按全部%2期评估。"_s.arg(wanted).arg(count);

    // The recommenders with the settings of their open windows, else with their defaults.
    QStringList own, defaults;
    // Sorts each recommender's name into own or defaults, so all four are reported in one note.
    const auto note = [&](bool fromWindow, const QString& name) {
        (fromWindow ? own : defaults) << name;
    };
    // A recommender's settings replace the BenchInput default only when its window is open and is
    // of the expected class.
    const auto* sep = qobject_cast<const Tfrmsep*>(findWindow_(u"Tfrmsep"_s));
    if (sep)
        input.interval = sep->settings();
    note(sep != nullptr, u"间隔回补"_s);
    const auto* qingmi = qobject_cast<const Tfrmqingmi*>(findWindow_(u"Tfrmqingmi"_s));
    if (qingmi)
        input.intimate = qingmi->settings();
    note(qingmi != nullptr, u"亲密数字"_s);
    const auto* ganzhi = qobject_cast<const Tfrmganzhi*>(findWindow_(u"Tfrmganzhi"_s));
    if (ganzhi)
        input.stemsAdditional = ganzhi->additional();
    note(ganzhi != nullptr, u"开奖干支"_s);
    const auto* sibu = qobject_cast<const Tfrmsibu*>(findWindow_(u"Tfrmsibu"_s));
    if (sibu)
        input.fourStep = sibu->settings();
    note(sibu != nullptr, u"四步综合"_s);
    if (!own.isEmpty())
        notes << u"%1用其窗口中的设置"_s.arg(own.join(u'、'))
                     + (defaults.isEmpty()
                            ? u"。"_s
                            : u"，%1用默认设置（其窗口没有打开）。"_s.arg(defaults.join(u'、')));
    else
        notes << u"四种选号方法都用默认设置（其窗口没有打开）。"_s;

    // The total filter: the conditions of its runs, in the standard trend only.
    const auto* filter = qobject_cast<const Tfrmtotalfilt*>(findWindow_(u"Tfrmtotalfilt"_s));
    // Filter runs are used only when the window is open and the store is not in transformed mode.
    // In every other case filterRuns stays empty and a note says why.
    if (!filter) {
        notes << u"总体过滤窗口没有打开，不参与评估。"_s;
    } else if (store_.transformedMode()) {
        notes << u"现在是变幻走势，总体过滤只在标准走势下评估，请先按“标准走势”。"_s;
    } else {
        input.filterRuns = filter->backtestConditions();
        if (input.filterRuns.empty())
            notes << u"总体过滤窗口中没有过滤条件，不参与评估。"_s;
        else
            notes << u"总体过滤用它%1次过滤的条件，每期对全部投注号码重新过滤，"
                     "偏态参照该期的上一期开奖号码。"_s.arg(input.filterRuns.size());
    }
    return input;
}

void Tfrmhuice::btnstartClick()
{
    // A press during a run works as a stop button: it asks the running loop to stop and returns
    // without starting another run.
    if (LongLoop* running = LongLoop::runningIn(this)) {
        running->requestStop();
        return;
    }
    QStringList notes;
    std::optional<BenchInput> input = readInput(notes);
    if (!input)
        return;
    // The previous bench is replaced before stepping begins, so the results of a stopped run
    // replace those of the last complete one.
    bench_ = std::make_unique<BacktestBench>(std::move(*input));
    BacktestBench& bench = *bench_;
    bool stopped = false;
    {
        LongLoop loop(this, {btnstart}, false);
        btnstart->setText(u"停止评估"_s);
        // The maximum is at least 1, so a bench with no periods still gives a valid range.
        pb->setRange(0, std::max(bench.periodCount(), 1));
        pb->setValue(0);
        while (bench.periodsDone() < bench.periodCount()) {
            bench.step();
            pb->setValue(bench.periodsDone());
            // A failed pump is either a closed window, which returns at once without touching
            // members, or a stop request, which keeps the periods done so far.
            if (!loop.pump()) {
                if (!loop.windowAlive())
                    return; // the window is gone, and the bench with it
                stopped = true;
                break;
            }
        }
    }
    btnstart->setText(u"开始评估"_s);
    // The stop note goes first. For example, stopping after 120 of 300 periods reads
    // "已停止评估：只统计了最早的120期（共300期）。".
    if (stopped)
        notes.prepend(u"已停止评估：只统计了最早的%1期（共%2期）。"_s.arg(bench.periodsDone())
                          .arg(bench.periodCount()));
    showResults(notes);
}

void Tfrmhuice::showResults(const QStringList& notes)
{
    // Kept in notes_; only lblnote shows the combined lines.
    notes_ = notes;
    QStringList lines = notes;
    // Before the first run the grids keep their headers-only tables and no per-row notes are
    // added.
    if (bench_) {
        const BenchTable pickTable = benchPickTable(*bench_, position());
        pickModel_->setTable(qtList(pickTable.headers), qtRows(pickTable));
        const BenchTable filterTable = benchFilterTable(*bench_, position());
        filterModel_->setTable(qtList(filterTable.headers), qtRows(filterTable));
        const int done = bench_->periodsDone();
        if (done == 0)
            lines << u"评估范围内没有可评估的开奖期号。"_s;
        // Only non-random rows with skipped periods get a note, giving the skipped count and the
        // counted periods.
        for (const BenchRow& row : bench_->rows())
            if (row.skipped > 0 && row.kind != BenchRow::Kind::Random)
                lines
                    << u"%1：有%2期之前的开奖号码不够（或日期无法识别），不能评估，只统计其余%3期。"_s
                           .arg(fromUtf8(benchRowLabel(row)))
                           .arg(row.skipped)
                           .arg(row.periods);
    }
    lines << u"结论：与随机选同样个数的号码相比，相差2个标准差以上才判“好于随机”或“不如随机”，"
             "不足30期为“期数太少”。回报率＝中奖÷投入。"_s;
    lblnote->setText(lines.join(u'\n'));
    // Grid heights and the chart are rebuilt after every table change.
    applyColumnWidths();
    drawChart();
}

void Tfrmhuice::drawChart()
{
    QChart* chart = chthuice->chart();
    // All series are rebuilt on each call, so rows from an earlier run never remain.
    chart->removeAllSeries();
    const int periods = bench_ ? bench_->periodsDone() : 0;
    // The vertical range starts at −1 to 1, so an empty or flat chart still has a span.
    double low = -1, high = 1;
    if (bench_) {
        for (const BenchRow& row : bench_->rows()) {
            // Random rows lie on the zero line by definition.
            if (row.kind == BenchRow::Kind::Random)
                continue;
            auto* series = new QLineSeries;
            series->setName(fromUtf8(benchRowLabel(row)));
            QList<QPointF> points;
            points.reserve(static_cast<qsizetype>(row.drift.size()));
            for (std::size_t p = 0; p < row.drift.size(); ++p) {
                // x starts at 1: drift[p] is plotted at period p+1.
                points << QPointF(static_cast<double>(p + 1), row.drift[p]);
                low = std::min(low, row.drift[p]);
                high = std::max(high, row.drift[p]);
            }
            series->replace(points);
            chart->addSeries(series);
            series->attachAxis(periodAxis_);
            series->attachAxis(driftAxis_);
        }
    }
    auto* zero = new QLineSeries;
    zero->setName(u"随机水平"_s);
    zero->setPen(QPen(Qt::gray, 1.5, Qt::DashLine));
    zero->append(1, 0);
    // The zero line and the axis span at least 1 to 2, so the range never collapses to a point.
    zero->append(std::max(periods, 2), 0);
    chart->addSeries(zero);
    zero->attachAxis(periodAxis_);
    zero->attachAxis(driftAxis_);
    periodAxis_->setRange(1, std::max(periods, 2));
    // Whole-numbered ticks (1, 2, 5, 10, 20, 50… apart, at most about six), so a short range
    // never repeats a label.
    int step = 1;
    // Takes the first step that leaves at most five intervals. For 120 periods, 119/10 = 11 is too
    // many, 119/20 = 5 fits, so ticks fall at 20, 40 and so on, anchored at 0. Beyond 6001 periods
    // the step stays at 1000.
    for (const int candidate : {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000}) {
        step = candidate;
        if ((std::max(periods, 2) - 1) / step <= 5)
            break;
    }
    periodAxis_->setTickType(QValueAxis::TicksDynamic);
    periodAxis_->setTickAnchor(0);
    periodAxis_->setTickInterval(step);
    // The padding is 5% of the span but at least 1. With low −3 and high 17 the padding is 1,
    // giving −4 to 18 before nice numbers widen it.
    const double pad = std::max(1.0, (high - low) * 0.05);
    driftAxis_->setRange(std::floor(low - pad), std::ceil(high + pad));
    driftAxis_->applyNiceNumbers();
}

void Tfrmhuice::applyColumnWidths()
{
    // Header heights are set first, because fitRows reads them.
    fitHeaderHeight(grdhuice, *pickModel_);
    fitHeaderHeight(grdfilt, *filterModel_);
    // Fixes each grid to its header, all its rows and both frame edges, so the grids never scroll
    // and the chart takes the spare height. The minimum is the header plus 26 pixels, which leaves
    // room when there are no rows.
    const auto fitRows = [](QTableView* grid) {
        int height = grid->horizontalHeader()->height() + 2 * grid->frameWidth();
        for (int r = 0; r < grid->model()->rowCount(); ++r)
            height += grid->rowHeight(r);
        grid->setFixedHeight(std::max(height, grid->horizontalHeader()->height() + 26));
    };
    fitRows(grdhuice);
    fitRows(grdfilt);
}

void Tfrmhuice::btnexportClick()
{
    // No rows means no run yet; before the first run the grids hold headers only.
    if (pickModel_->rowCount() == 0) {
        dialogs::error(this, u"还没有评估结果，请先按“开始评估”！"_s);
        return;
    }
    // Writes the pick grid and the filter grid as shown, one after the other in a single CSV.
    saveCsvFile(this, u"回测评估"_s,
                fromUtf8(benchCsv({shownTable(*pickModel_), shownTable(*filterModel_)})));
}

void Tfrmhuice::closeEvent(QCloseEvent* event)
{
    // Closing only hides: the settings and the last evaluation stay until the lottery is closed.
    // A running evaluation stops.
    if (LongLoop* running = LongLoop::runningIn(this))
        running->requestStop();
    event->ignore();
    hide();
}

} // namespace pickora::ui
