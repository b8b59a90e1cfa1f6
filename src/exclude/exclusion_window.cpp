/*
 * Shared window for the exclusion searches: a stop rule, a target-period picker, a bet list with
 * count and verdict labels, a progress bar, and save, load, clear and close buttons. It can also
 * hold a history grid, chart and statistics buttons, which createHistory and
 * createStatisticsSettings build and layoutStatisticsWindow places. table_ carries the candidate
 * table between searches. freshStart_ decides whether the next search builds a new table or
 * continues on table_. target_ is the chosen period's index into the draws, and windowPrime_
 * carries the hits window between searches and statistics. A running search lives in a LongLoop
 * tied to this window; a second click, a closed lottery, the parent window closing or destruction
 * each request its stop.
 */
#include "exclude/exclusion_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableView>
#include <QVBoxLayout>

#include "exclude/exclusion_bets.h"
#include "exclude/exclusion_list_model.h"
#include "exclude/exclusion_search.h"
#include "exclude/history_layout.h"
#include "exclude/slot_transform.h"
#include "store/program_folder.h"
#include "store/text_files.h"
#include "store/u_public.h"
#include "widgets/bar_chart.h"
#include "widgets/column_fit.h"
#include "widgets/dialogs.h"
#include "widgets/long_loop.h"
#include "widgets/read_number.h"
#include "widgets/text_table_model.h"

using namespace Qt::StringLiterals;

namespace pickora::ui {

namespace {

// The two captions the search button switches between while a search starts and ends.
const QString kStart = u"开始过滤"_s;
const QString kStop = u"停止"_s;

QPushButton* button(QWidget* parent, const QString& name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

// The fixed width keeps the stop-rule boxes the same size whatever their text; the text is parsed
// only when a search starts.
QLineEdit* numberBox(QWidget* parent, const QString& name, const QString& text)
{
    auto* e = new QLineEdit(text, parent);
    e->setObjectName(name);
    e->setFixedWidth(64);
    return e;
}

} // namespace

ExclusionWindow::ExclusionWindow(DrawStore& store, const QString& className, const QString& caption,
                                 ExclusionTraits traits, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      traits_(std::move(traits)), store_(store), random_(store.random())
{
    setObjectName(className);
    setWindowTitle(caption);
    const int k = store_.profile().pickCount;

    comcurqi = new QComboBox(this);
    comcurqi->setObjectName(u"comcurqi"_s);
    const std::vector<Draw>& history = draws();
    QStringList issues;
    issues.reserve(static_cast<qsizetype>(history.size()) + 1);
    for (const Draw& d : history)
        issues << QString::number(d.issue);
    // Adds one entry past the history: the issue after the last draw, or 1 when there are no
    // draws. Its index equals the draw count; with 120 draws it sits at index 120, so the default
    // target is the period not yet drawn.
    issues << QString::number(history.empty() ? 1 : static_cast<qint64>(history.back().issue) + 1);
    comcurqi->addItems(issues);
    comcurqi->setCurrentIndex(static_cast<int>(issues.size()) - 1);
    // target_ is an index into the draws, so it also counts the draws before the chosen period.
    target_ = comcurqi->currentIndex();
    connect(comcurqi, &QComboBox::currentIndexChanged, this, &ExclusionWindow::comcurqiChange);

    comjieduannum = new QComboBox(this);
    comjieduannum->setObjectName(u"comjieduannum"_s);
    comjieduannum->setEnabled(false);

    optjushu = new QRadioButton(u"过滤到："_s, this);
    optjushu->setObjectName(u"optjushu"_s);
    optjushu->setChecked(true);
    // Both edits start from the traits' default texts; which one counts depends on the radio
    // button checked when the search starts.
    edtjushu = numberBox(this, u"edtjushu"_s, traits_.defaultTarget);
    optcishu = new QRadioButton(u"过滤到："_s, this);
    optcishu->setObjectName(u"optcishu"_s);
    edtcishu = numberBox(this, u"edtcishu"_s, traits_.defaultPasses);

    // The search button's object name comes from the traits, so each kind of window names its own
    // button.
    btngen = button(this, QString::fromLatin1(traits_.searchButton), kStart);
    connect(btngen, &QPushButton::clicked, this, &ExclusionWindow::searchClick);

    // The list is built for k numbers per bet, with the header shifted by the traits' blank count.
    listModel_ = new ExclusionListModel(k, traits_.headerBlanks, this);
    tabcode = new QTableView(this);
    tabcode->setObjectName(u"tabcode"_s);
    tabcode->setModel(listModel_);
    tabcode->verticalHeader()->hide();
    tabcode->verticalHeader()->setDefaultSectionSize(20);
    tabcode->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    tabcode->setSelectionMode(QAbstractItemView::NoSelection);
    tabcode->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabcode->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    keepColumnsFitted(tabcode);
    tabcode->setMinimumWidth(260);
    lbljushu = new QLabel(traits_.countCaption, this);
    lbljushu->setObjectName(u"lbljushu"_s);
    lbljieguo = new QLabel(this);
    lbljieguo->setObjectName(u"lbljieguo"_s);
    lbljieguo->setWordWrap(true);

    pb = new QProgressBar(this);
    pb->setObjectName(u"pb"_s);
    // Its place is kept while it is hidden: the buttons above it never move when it shows.
    QSizePolicy keepPlace = pb->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    pb->setSizePolicy(keepPlace);
    pb->hide();

    btnsave = button(this, u"btnsave"_s, traits_.saveCaption);
    btnload = button(this, u"btnload"_s, u"载入"_s);
    btnclear = button(this, u"btnclear"_s, traits_.clearCaption);
    btnclose = button(this, u"btnclose"_s, u"关闭"_s);
    connect(btnsave, &QPushButton::clicked, this, &ExclusionWindow::btnsaveClick);
    connect(btnload, &QPushButton::clicked, this, &ExclusionWindow::btnloadClick);
    connect(btnclear, &QPushButton::clicked, this, &ExclusionWindow::btnclearClick);
    connect(btnclose, &QPushButton::clicked, this, &ExclusionWindow::btncloseClick);

    // Closing the lottery ends a running search; so does closing the main window (the program).
    connect(&store_, &DrawStore::rowsChanged, this, [this] {
        // rowsChanged also fires while the lottery stays open; only a closed lottery stops the
        // running search.
        if (!store_.lotteryOpen())
            if (LongLoop* loop = LongLoop::runningIn(this))
                loop->requestStop();
    });
    // Watches the parent's top-level window so its Close event reaches eventFilter.
    if (parent)
        parent->window()->installEventFilter(this);

    resize(1000, 700);
    if (const QScreen* screen = QApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

ExclusionWindow::~ExclusionWindow()
{
    // A search still pumping events when the window goes must be told to stop; searchClick checks
    // windowAlive after the loop returns and leaves at once.
    if (LongLoop* loop = LongLoop::runningIn(this))
        loop->requestStop();
}

bool ExclusionWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Only a Close of the parent's top-level window matters, and the event is passed on unchanged
    // rather than consumed.
    if (event->type() == QEvent::Close && parentWidget() && watched == parentWidget()->window())
        if (LongLoop* loop = LongLoop::runningIn(this))
            loop->requestStop();
    return QWidget::eventFilter(watched, event);
}

// Searching means a LongLoop is attached to this window; searchClick relies on the same test to
// turn a click into a stop request.
bool ExclusionWindow::searching() const { return LongLoop::runningIn(this) != nullptr; }

int ExclusionWindow::drawCount() const { return static_cast<int>(draws().size()); }

const std::vector<Draw>& ExclusionWindow::draws() const { return store_.history().draws; }

ExclusionBasis ExclusionWindow::basis() const
{
    // Copies the whole draw list on each call, with target_ as period C, so the member holds
    // history that later store changes cannot alter mid-search.
    return {draws(), store_.profile().totalNumbers, store_.profile().pickCount, target_};
}

// An empty combo reports -1, which is clamped to period index 0.
void ExclusionWindow::comcurqiChange() { target_ = std::max(0, comcurqi->currentIndex()); }

// ----------------------------------------------------------------------------- layout helpers

QWidget* ExclusionWindow::labelled(const QString& label, QWidget* control)
{
    // Moves the control into a row with its label on the left and a stretch on the right, so the
    // control keeps its own width.
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(label, row));
    control->setParent(row);
    layout->addWidget(control);
    layout->addStretch();
    return row;
}

QWidget* ExclusionWindow::stopRuleBox()
{
    auto* box = new QWidget(this);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    // The radio buttons and edits already exist from the constructor; the lambda only reparents
    // them into this box and adds their unit label.
    const auto row = [box](QRadioButton* option, QLineEdit* edit, const QString& unit) {
        auto* line = new QHBoxLayout;
        option->setParent(box);
        edit->setParent(box);
        line->addWidget(option);
        line->addWidget(edit);
        line->addWidget(new QLabel(unit, box));
        line->addStretch();
        return line;
    };
    layout->addLayout(row(optjushu, edtjushu, u"注"_s));
    layout->addLayout(row(optcishu, edtcishu, u"次"_s));
    return box;
}

QWidget* ExclusionWindow::listBox()
{
    auto* box = new QWidget(this);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    // Label above, table taking all the stretch, verdict text below.
    lbljushu->setParent(box);
    tabcode->setParent(box);
    layout->addWidget(lbljushu);
    layout->addWidget(tabcode, 1);
    lbljieguo->setParent(box);
    layout->addWidget(lbljieguo);
    return box;
}

void ExclusionWindow::layoutStatisticsWindow(QWidget* summary, QLayout* settings)
{
    // Must run after createHistory and createStatisticsSettings, which create the grid, chart,
    // mark box and statistics buttons it places.
    auto* left = new QWidget(this);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(new QLabel(u"历史中奖："_s, left));
    leftLayout->addWidget(tabhistory, 3);
    leftLayout->addWidget(chthistory, 2);
    auto* marks = new QHBoxLayout;
    marks->addWidget(chkhistorybiao);
    marks->addStretch();
    leftLayout->addLayout(marks);
    leftLayout->addWidget(new QLabel(u"统计汇总："_s, left));
    leftLayout->addWidget(summary);

    auto* right = new QWidget(this);
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->addLayout(settings);
    rightLayout->addWidget(stopRuleBox());
    rightLayout->addWidget(labelled(u"目前投注期："_s, comcurqi));
    auto* statistics = new QHBoxLayout;
    statistics->addWidget(btntongji);
    statistics->addWidget(btntongji2);
    statistics->addWidget(btngen);
    rightLayout->addLayout(statistics);
    rightLayout->addWidget(listBox(), 1);
    rightLayout->addWidget(pb);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {btnsave, btnload, btnclear, btnclose})
        buttons->addWidget(b);
    rightLayout->addLayout(buttons);

    layoutHistoryWindow(this, left, right);
}

// ----------------------------------------------------------------------------- history

void ExclusionWindow::createHistory(const QString& chartTitle, const QString& seriesTitle,
                                    const QColor& color)
{
    historyModel_ = new TextTableModel(this);
    tabhistory = new QTableView(this);
    tabhistory->setObjectName(u"tabhistory"_s);
    tabhistory->setModel(historyModel_);
    styleAnalysisGrid(tabhistory);
    keepColumnsFitted(tabhistory);
    chthistory = new BarChart(chartTitle, this);
    chthistory->setObjectName(u"chthistory"_s);
    chthistory->setMinimumHeight(200);
    chkhistorybiao = new QCheckBox(u"显示标注"_s, this);
    chkhistorybiao->setObjectName(u"chkhistorybiao"_s);
    seriesTitle_ = seriesTitle;
    seriesColor_ = color;
}

void ExclusionWindow::showHistory(const HistoryStatistics& statistics)
{
    // Kept so redrawChart can redraw from the same bars when the mark box is toggled.
    history_ = statistics;
    QStringList headers;
    for (const std::string& h : statistics.headers)
        headers << QString::fromStdString(h);
    std::vector<QStringList> rows;
    rows.reserve(statistics.rows.size());
    for (const auto& row : statistics.rows) {
        QStringList cells;
        for (const std::string& cell : row)
            cells << QString::fromStdString(cell);
        rows.push_back(std::move(cells));
    }
    historyModel_->setTable(headers, std::move(rows));
    scrollToNewestRows(tabhistory);
    redrawChart();
}

void ExclusionWindow::fillPhaseList()
{
    // Entry i holds the number i, so the combo index matches the listed number, and index 0 stands
    // for 全部期; comjieduannumChange stores the index itself as W'.
    comjieduannum->addItem(u"全部期"_s);
    for (int i = 1; i <= drawCount(); ++i)
        comjieduannum->addItem(QString::number(i));
    comjieduannum->setCurrentIndex(0);
}

void ExclusionWindow::createStatisticsSettings()
{
    fillPhaseList();
    connect(comjieduannum, &QComboBox::currentIndexChanged, this,
            &ExclusionWindow::comjieduannumChange);
    btntongji = button(this, u"btntongji"_s, u"常规统计"_s);
    btntongji2 = button(this, u"btntongji2"_s, u"变幻统计"_s);
    connect(btntongji, &QPushButton::clicked, this, [this] { btntongjiClick(); });
    connect(btntongji2, &QPushButton::clicked, this, &ExclusionWindow::btntongji2Click);
    connect(chkhistorybiao, &QCheckBox::clicked, this, &ExclusionWindow::chkhistorybiaoClick);
}

void ExclusionWindow::comjieduannumChange()
{
    windowPrime_ = std::max(0, comjieduannum->currentIndex());
}

void ExclusionWindow::btntongji2Click()
{
    // Reseeding from the clock gives each click a new permutation, so repeated clicks show
    // different transformed grids.
    random_.reseedFromClock();
    const Permutation p = drawPermutation(store_.profile().totalNumbers, random_);
    showStatistics(statisticsTransform(draws(), store_.profile().pickCount, p, windowPrime_));
}

void ExclusionWindow::redrawChart()
{
    QStringList categories;
    BarSeriesData series{seriesTitle_, seriesColor_, {}, true};
    for (const HistoryBar& bar : history_.bars) {
        categories << QString::fromStdString(bar.label);
        // A bar with no value is drawn at zero.
        series.values << (bar.value ? *bar.value : 0);
    }
    chthistory->showBars(categories, {series}, chkhistorybiao->isChecked());
}

// ----------------------------------------------------------------------------- search

bool ExclusionWindow::enoughDraws(int needed, const QString& what)
{
    // target_ is the count of draws before the chosen period. For example, a period at index 5
    // with 10 needed shows an error naming 5 and 10 and refuses the search.
    if (target_ >= needed)
        return true;
    dialogs::error(this,
                   u"目前投注期“%1”之前只有 %2 期开奖记录，%3至少需要 %4 期，请选择更晚的投注期！"_s
                       .arg(comcurqi->currentText())
                       .arg(target_)
                       .arg(what)
                       .arg(needed));
    return false;
}

std::optional<int> ExclusionWindow::readSetting(const QString& field, const QString& text, int lo,
                                                int hi)
{
    const auto value = readWholeNumber(this, field, text);
    if (!value)
        return std::nullopt;
    // A number that parses but falls outside lo..hi is refused with a message naming both bounds.
    if (*value < lo || *value > hi) {
        dialogs::error(this, u"“%1”必须是 %2 到 %3 之间的整数！"_s.arg(field).arg(lo).arg(hi));
        return std::nullopt;
    }
    return value;
}

void ExclusionWindow::searchClick()
{
    // A click while the search runs is the stop request.
    if (LongLoop* running = LongLoop::runningIn(this)) {
        running->requestStop();
        // The caption changes at once; the loop itself unwinds later, back in the running
        // searchClick.
        btngen->setText(kStart);
        return;
    }
    if (!store_.lotteryOpen())
        return;
    // Every setting is read before anything changes, so a refusal leaves the window as it was.
    ExclusionStopRule rule;
    rule.countMode = optjushu->isChecked();
    if (rule.countMode) {
        // A target of 0 is allowed and lets a count-mode search run until every bet is excluded;
        // pass-count mode needs at least one pass.
        const auto target = readSetting(u"过滤到（注）"_s, edtjushu->text(), 0, 100'000'000);
        if (!target)
            return;
        rule.target = *target;
    } else {
        const auto passes = readSetting(u"过滤到（次）"_s, edtcishu->text(), 1, 1'000'000'000);
        if (!passes)
            return;
        rule.passes = *passes;
    }
    std::unique_ptr<ExclusionMember> member = makeMember(basis());
    // A null member means its settings were refused; nothing in the window has changed yet.
    if (!member)
        return;
    // A fresh start builds a new table from N and k; otherwise the search works on a copy of
    // table_, so table_ changes only through the assignments below.
    CandidateTable work =
        freshStart_ ? buildCandidateTable(store_.profile().totalNumbers, store_.profile().pickCount)
                    : table_;
    // Happens when a continued table has nothing kept, for example after a search that excluded
    // every bet.
    if (work.keptCount() == 0) {
        dialogs::error(this, u"没有可以过滤的投注号码，请先清除或载入投注号码！"_s);
        return;
    }
    table_ = work; // a fresh start shows from the first pass on

    btngen->setText(kStop);
    // A range of 0..0 would turn the bar into a busy indicator without text; the bar always
    // shows its text, and the count mode adds the passes run so far.
    pb->setRange(0, std::max(1, progressMaximum(work, rule)));
    pb->setValue(0);
    // %v and %m are the progress bar's placeholders for its current value and maximum.
    pb->setFormat(rule.countMode ? u"已排除 %v 注"_s : u"第 %v / %m 次过滤"_s);
    pb->setTextVisible(true);
    pb->show();
    passes_ = 0;

    // The loop pumps events, so the window can be deleted mid-search; the QPointer tells whether
    // it still exists afterwards.
    QPointer<ExclusionWindow> self(this);
    ExclusionOutcome outcome;
    {
        LongLoop loop(this, {btngen});
        ExclusionHooks hooks;
        // pump handles pending events and returns false once a stop has been requested.
        hooks.keepGoing = [&loop] { return loop.pump(); };
        hooks.progress = [this](int v) { pb->setValue(v); };
        // A count-mode search that excludes nothing runs until stopped: the pass count shows it
        // is still at work.
        hooks.passBegun = [this, countMode = rule.countMode](long long r) {
            passes_ = r;
            // Rewriting the text every pass is limited to passes 1 to 99, then every 50th pass:
            // 100, 150, 200 and so on.
            if (countMode && (r < 100 || r % 50 == 0))
                pb->setFormat(u"已排除 %v 注  第 %1 次过滤"_s.arg(r));
        };
        outcome = runExclusionSearch(work, *member, rule, random_, hooks);
        // The window died during the search; no member may be touched, so it returns at once.
        if (!loop.windowAlive())
            return;
    }
    if (!self)
        return;
    pb->hide();
    btngen->setText(kStart);
    // A search stopped before its first pass prepared no window: W' stays as it was.
    if (traits_.carriesWindow)
        if (const std::optional<int> window = member->lastWindow())
            windowPrime_ = *window;
    if (outcome.end == ExclusionEnd::Stopped) {
        // The list and its order stay, and so does the text under it; the exclusions made so far
        // stay set in the table.
        table_ = std::move(work);
    } else {
        finishSearch(std::move(work), rule, outcome);
    }
    afterSearch();
}

void ExclusionWindow::finishSearch(CandidateTable work, const ExclusionStopRule& rule,
                                   const ExclusionOutcome& outcome)
{
    // Compacting drops the flagged entries, so table_ and the list then hold only the kept bets,
    // in table order.
    work.compact();
    table_ = std::move(work);
    showCount(outcome.remaining);
    listModel_->showBets(table_.entries, traits_.searchBlanks);
    // Continuing windows make the next search work on this reduced table instead of building a new
    // one.
    if (traits_.continues)
        freshStart_ = false;
    QString verdict = QString::fromStdString(exclusionEndText(rule, outcome));
    // A target inside the history has a known draw at index target_, so the result can be checked
    // as a back-test; the next, undrawn period gets no second line.
    if (target_ < drawCount())
        verdict +=
            u'\n'
            + QString::fromStdString(drawSurvivalText(draws()[static_cast<std::size_t>(target_)],
                                                      store_.profile().pickCount, table_.entries));
    lbljieguo->setText(verdict);
}

void ExclusionWindow::showCount(int count)
{
    lbljushu->setText(u"投注号码："_s + QString::number(count) + u" 注"_s);
}

// ----------------------------------------------------------------------------- save, load, clear

void ExclusionWindow::btnsaveClick()
{
    // The list, not the table, decides this, and the check runs before any file is asked for.
    if (listModel_->rowCount() == 0) {
        dialogs::error(this, u"号码表格为空，无法保存！"_s);
        return;
    }
    // Suggested file name: the lottery's name, the chosen issue, then the fixed suffix.
    const QString proposed = QString::fromStdString(store_.profile().name) + comcurqi->currentText()
                             + u"期投注号码.txt"_s;
    const QString file = dialogs::saveFile(
        this, {u"保存"_s, u"文本文件(*.txt)|*.txt"_s, u"txt"_s, desktopFolder(), proposed});
    if (file.isEmpty())
        return;
    std::vector<Candidate> kept;
    // saveListRows saves exactly the rows the list shows; otherwise every unflagged table entry is
    // saved in table order, whether or not it is listed.
    if (traits_.saveListRows) {
        kept = listModel_->bets();
    } else {
        for (const Candidate& c : table_.entries)
            if (c.excluded == 0)
                kept.push_back(c);
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const std::string text = exclusionBetText(kept, store_.profile().pickCount);
    QString error;
    // On failure the error text comes back through error and is shown as is.
    const bool written = writeFileAtomically(file, QByteArray::fromStdString(text), &error);
    QApplication::restoreOverrideCursor();
    if (!written) {
        dialogs::error(this, error);
        return;
    }
    dialogs::information(this, u"成功保存！"_s);
}

void ExclusionWindow::btnloadClick()
{
    const QString file = dialogs::openFile(
        this, {u"载入"_s, u"文本文件(*.txt)|*.txt"_s, u"txt"_s, desktopFolder(), {}});
    if (file.isEmpty())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QByteArray bytes;
    QString error;
    const bool read = readWholeFile(file, &bytes, &error);
    ExclusionLoad loaded;
    // Bytes are decoded as GBK or UTF-8 before parsing; the traits choose the big/odd reading
    // rules.
    if (read)
        loaded =
            parseExclusionBets(decodeGbkOrUtf8(bytes).toStdString(), store_.profile().totalNumbers,
                               store_.profile().pickCount, {traits_.bigOddLoad});
    QApplication::restoreOverrideCursor();
    // A read failure reports the reading error, and a refused line reports the parser's problem
    // text.
    if (!read || loaded.problem) {
        // The table and the list stay as they were.
        dialogs::error(this, read ? QString::fromStdString(*loaded.problem) : error);
        return;
    }
    table_.pickCount = store_.profile().pickCount;
    // The loaded bets replace the table wholesale, and freshStart_ below makes the next search
    // continue from them instead of a new table.
    table_.entries = std::move(loaded.bets);
    const int count = static_cast<int>(table_.entries.size());
    // At 300,000 bets or more the list stays empty, except in the big/odd window, but the table
    // and the count still hold every loaded bet.
    if (!traits_.bigOddLoad && count >= kExclusionListLimit) {
        listModel_->clear();
        dialogs::information(
            this, u"过滤后总注数为%1超过了最大显示行数300000行，暂不显示请继续缩水！"_s.arg(count));
    } else {
        listModel_->showBets(table_.entries, traits_.loadBlanks);
    }
    showCount(count);
    lbljieguo->clear();
    freshStart_ = false;
    // A file over the line limit still loads its first lines; the player is told afterwards how
    // many were read.
    if (loaded.truncated)
        dialogs::information(this, u"文件超过 %1 行，只载入了前 %1 行，其余各行没有载入。"_s.arg(
                                       kMaxExclusionFileLines));
}

void ExclusionWindow::btnclearClick()
{
    // table_ is left as it is; freshStart_ set to true makes the next search ignore it and build a
    // new table.
    listModel_->clear();
    lbljushu->setText(u"投注号码："_s);
    lbljieguo->clear();
    freshStart_ = true;
    afterClear();
}

void ExclusionWindow::closeEvent(QCloseEvent* event)
{
    // Closing only hides the window, so its table, list, settings and target period remain for the
    // next time it is shown.
    event->ignore();
    hide();
}

} // namespace pickora::ui
