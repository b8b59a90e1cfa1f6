// The investment mode window's results panel: the replay of the strategy ("分析"), its rows and
// the running balance chart, and the search of the strategy settings ("搜索").
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QLineSeries>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QValueAxis>

#include <algorithm>

#include "invest/investment_figures.h"
#include "invest/u_tozi.h"
#include "invest/u_tozi_texts.h"
#include "invest/u_tozithread.h"
#include "widgets/dialogs.h"
#include "widgets/text_table_model.h"

using namespace Qt::StringLiterals;

namespace pickora::ui {

using tozi::kNoList;
using tozi::resultHeaders;

// The bottom axis counts runs and the left axis money; showSimulation tells them apart only by
// this alignment, so it is what decides which range each axis gets. The chart takes ownership of
// the series added to it and the view of the chart, so neither needs a parent here.
void Tfrmtozi::buildBalanceChart()
{
    // The running balance, run by run.
    balanceSeries_ = new QLineSeries;
    balanceSeries_->setName(u"累计赢亏"_s);
    auto* chart = new QChart;
    chart->addSeries(balanceSeries_);
    auto* runs = new QValueAxis;
    runs->setTitleText(u"投注次数"_s);
    runs->setLabelFormat(u"%d"_s);
    // Dynamic ticks anchored at 0 with a step of 1 put a tick on every whole run; showSimulation
    // widens the step once a replay has more than ten runs.
    runs->setTickType(QValueAxis::TicksDynamic);
    runs->setTickAnchor(0);
    runs->setTickInterval(1);
    auto* money = new QValueAxis;
    money->setLabelFormat(u"%d"_s);
    chart->addAxis(runs, Qt::AlignBottom);
    chart->addAxis(money, Qt::AlignLeft);
    balanceSeries_->attachAxis(runs);
    balanceSeries_->attachAxis(money);
    chart->legend()->hide();
    chart->setTitle(u"累计赢亏"_s);
    chtbalance = new QChartView(chart, this);
    chtbalance->setObjectName(u"chtbalance"_s);
    chtbalance->setRenderHint(QPainter::Antialiasing);
}

// Empties the result grid down to its headers and drops the replay, the balance line and the
// chart's points; edtallwin, the cash figure boxes and the axis ranges keep their last values.
void Tfrmtozi::clearResults()
{
    resultModel_->setTable(resultHeaders(), {});
    simulation_ = {};
    balanceLine_.clear();
    balanceSeries_->clear();
}
// Quiet whenever the search button does not read "搜索", which holds from the start of a search
// until finishSearch puts the caption back.
void Tfrmtozi::btnalaClick() { runSimulation(btnyouhua->text() != u"搜索"_s); }

void Tfrmtozi::runSimulation(bool quiet)
{
    // An empty table, as useBets leaves it for an empty list, gets the no-list warning unless
    // quiet; readSimulationSettings below still shows its own message when a box is refused, quiet
    // or not.
    if (gapTable_.empty()) {
        if (!quiet)
            dialogs::warning(this, kNoList);
        return;
    }
    const auto settings = readSimulationSettings();
    if (!settings)
        return;
    simulation_ = simulateInvestment(gapTable_, *settings);
    edtallwin->setText(QString::number(simulation_.balance));
    showCashFigures();
    showSimulation();
    // The grid and chart are filled before any warning, so the replay up to where it stopped is
    // already on screen behind the dialog.
    if (quiet)
        return;
    if (simulation_.stop == SimulationStop::FirstDayTooBig && !simulation_.rows.empty())
        dialogs::warning(this, u"第一天投入已经超出中奖金额，无法投注！"_s);
    else if (simulation_.stop == SimulationStop::MultiplierTooBig)
        dialogs::warning(this, u"所需倍数太大，无法投注！"_s);
}

void Tfrmtozi::showSimulation()
{
    std::vector<QStringList> rows;
    rows.reserve(simulation_.rows.size());
    for (const SimulationResultRow& result : simulation_.rows) {
        const RunRow& r = result.row;
        rows.push_back({QString::number(r.period), QString::number(r.multiplier),
                        QString::number(r.stake), QString::number(r.total),
                        QString::number(r.prize), QString::number(r.net), QString::number(r.rate)});
    }
    // The money that really moved, run by run.
    balanceLine_ = cashLine(simulation_);
    QList<QPointF> points;
    for (const std::int64_t cash : balanceLine_)
        points.append(QPointF(static_cast<qreal>(points.size()), static_cast<qreal>(cash)));
    // The dereferences need the line to hold at least one point; the extremes set the money axis
    // below.
    const auto [lowest, highest] = std::minmax_element(balanceLine_.begin(), balanceLine_.end());
    const std::int64_t low = *lowest;
    const std::int64_t high = *highest;
    resultModel_->setTable(resultHeaders(), std::move(rows));
    balanceSeries_->replace(points);
    // The first point is the start, so 5 points mean 4 runs.
    const qsizetype runs = points.size() - 1;
    const auto axes = chtbalance->chart()->axes();
    for (QAbstractAxis* axis : axes) {
        auto* value = qobject_cast<QValueAxis*>(axis);
        if (!value)
            continue;
        // runs = 0 gives the range 0 to 1; runs = 25 gives a step of (25 + 9) / 10 = 3, a tick
        // every third run; runs = 100 gives a tick every tenth.
        if (axis->alignment() == Qt::AlignBottom) {
            // Whole runs only: a tick every run, or every tenth of them on a long history.
            value->setRange(0, static_cast<qreal>(std::max<qsizetype>(1, runs)));
            value->setTickInterval(static_cast<qreal>(std::max<qsizetype>(1, (runs + 9) / 10)));
        } else {
            // A flat line, such as all 0, makes low equal high; the range then becomes 0 to 1 so
            // it never collapses, and applyNiceNumbers adjusts the ends and ticks to round values.
            value->setRange(static_cast<qreal>(low), static_cast<qreal>(std::max(high, low + 1)));
            value->applyNiceNumbers();
        }
    }
}

// The search ------------------------------------------------------------------------------------

void Tfrmtozi::setSearchLock(bool locked)
{
    // btnyouhua is left out of the lock so the same button can stop the search.
    for (QWidget* w : std::initializer_list<QWidget*>{btnala, btnfilt, btnclear, btnclose,
                                                      tlbtnsave, tlbtnload, tlbtnprint, grptozi})
        w->setEnabled(!locked);
}

void Tfrmtozi::btnyouhuaClick()
{
    // A second click only asks the workers to stop; search_ stays until searchTick sees it
    // finished and finishSearch resets it.
    if (search_) {
        search_->requestStop(); // each worker ends after the evaluation it is in
        return;
    }
    btnyouhua->setText(u"停止搜索"_s);
    if (gapTable_.empty()) {
        dialogs::warning(this, kNoList);
        btnyouhua->setText(u"搜索"_s);
        return;
    }
    const auto settings = readSimulationSettings();
    if (!settings) {
        btnyouhua->setText(u"搜索"_s);
        return;
    }
    setSearchLock(true);
    const bool intervalMode = chksepmode->isChecked();
    // The strategy as it stands, to tell the player afterwards what the search changed.
    searchStart_ = strategyFigures(*settings, simulateInvestment(gapTable_, *settings));
    searchCombinations_ = searchCombinationCount(intervalMode);
    showNote(lblyouhua, {});
    search_ = std::make_unique<Ttozithread>(gapTable_, *settings, intervalMode);
    pb->setRange(0, search_->total());
    pb->setValue(0);
    pb->show();
    // The timer starts last, once search_ exists, since searchTick does nothing without it.
    searchTimer_->start();
}

void Tfrmtozi::searchTick()
{
    if (!search_)
        return;
    pb->setValue(search_->progress());
    if (search_->finished())
        finishSearch();
}

void Tfrmtozi::finishSearch()
{
    // The timer stops first so no tick arrives while search_ is being reset, and outcome and check
    // are copied out before the reset. The best a, b and c go back into the three lists as
    // indexes; comsepindex keeps its value.
    searchTimer_->stop();
    const SearchOutcome outcome = search_->outcome();
    const OutOfSampleCheck check = search_->check();
    search_.reset();
    pb->setValue(pb->maximum());
    comsepnum->setCurrentIndex(outcome.best.a);
    comtozisep->setCurrentIndex(outcome.best.b);
    comtozirep->setCurrentIndex(outcome.best.c);
    runSimulation(true); // the caption still reads "停止搜索": no messages
    // showSearchReport builds its after-figures from simulation_, so it must follow the replay of
    // the best settings.
    showSearchReport(outcome, check);
    setSearchLock(false);
    pb->hide();
    btnyouhua->setText(u"搜索"_s);
}

} // namespace pickora::ui
