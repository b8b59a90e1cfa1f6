/*
 * The repeat window builds two lists: M, the number of earlier draws looked back on, and the
 * repeat threshold. It lays them out beside the history through the shared statistics layout and
 * shows the statistics at once. showStatistics computes the repeat history of the given draws with
 * the current M and W', then fills the summary box, grid and chart from it. makeMember refuses a
 * search when fewer than M draws lie before the target period; otherwise it builds the repeat test
 * from M and the threshold.
 */
#include "exclude/u_allcongma.h"

#include <QComboBox>
#include <QLineEdit>
#include <QVBoxLayout>

#include "store/u_public.h"

using namespace Qt::StringLiterals;

namespace pickora::ui {

namespace {

ExclusionTraits repeatTraits()
{
    // Rows get 42 blanks both after a search and after a load. A finished search clears
    // freshStart, and W' keeps the window of the last pass.
    ExclusionTraits t;
    t.searchButton = "btngen";
    t.headerBlanks = 48;
    t.searchBlanks = 42;
    t.loadBlanks = 42;
    t.continues = true;
    t.carriesWindow = true;
    return t;
}

} // namespace

Tfrmallcongma::Tfrmallcongma(DrawStore& store, QWidget* parent)
    : ExclusionWindow(store, u"Tfrmallcongma"_s, u"无穷重码排除选号"_s, repeatTraits(), parent)
{
    const int k = store.profile().pickCount;
    createHistory(u"历史重码图表"_s, u"重码数"_s, QColor(220, 30, 30));

    createStatisticsSettings();

    comqishu = new QComboBox(this);
    comqishu->setObjectName(u"comqishu"_s);
    // One item per stored draw, but at least one, so the list is never empty; with no draws "1" is
    // its only item.
    for (int i = 1; i <= std::max(1, drawCount()); ++i)
        comqishu->addItem(QString::number(i));
    // Preselects 10, or the last item when there are fewer: with 4 draws, min(10, 4) - 1 = 3
    // selects "4".
    comqishu->setCurrentIndex(std::min(10, comqishu->count()) - 1);
    // Set by hand because the change signal is connected only on the next line.
    lookBack_ = comqishu->currentIndex() + 1;
    connect(comqishu, &QComboBox::currentIndexChanged, this, &Tfrmallcongma::comqishuChange);

    comAC = new QComboBox(this);
    comAC->setObjectName(u"comAC"_s);
    for (int i = 1; i <= k; ++i)
        comAC->addItem(QString::number(i));
    // Item i - 1 holds i, so the threshold is index + 1; k, the last item, is preselected.
    comAC->setCurrentIndex(k - 1);

    edtcurcode = new QLineEdit(this);
    edtcurcode->setObjectName(u"edtcurcode"_s);
    edtcurcode->setReadOnly(true);

    auto* settings = new QVBoxLayout;
    settings->addWidget(labelled(u"阶段期数："_s, comjieduannum));
    settings->addWidget(labelled(u"重码期数："_s, comqishu));
    settings->addWidget(labelled(u"过滤的重码数>="_s, comAC));
    layoutStatisticsWindow(edtcurcode, settings);
    // Runs after the layout, so the first statistics of the stored draws land in widgets already
    // placed.
    btntongjiClick();
}

// max(0, …) turns the -1 index of an empty list into M = 1, so M is never below 1.
void Tfrmallcongma::comqishuChange() { lookBack_ = std::max(0, comqishu->currentIndex()) + 1; }

void Tfrmallcongma::showStatistics(const std::vector<Draw>& shown)
{
    const HistoryStatistics h =
        repeatHistory(shown, store().profile().pickCount, lookBack_, statisticsWindow());
    edtcurcode->setText(QString::fromStdString(h.summary));
    showHistory(h);
}

std::unique_ptr<ExclusionMember> Tfrmallcongma::makeMember(ExclusionBasis basis)
{
    if (!enoughDraws(lookBack_, u"重码期数为 %1 时"_s.arg(lookBack_)))
        return nullptr;
    return std::make_unique<RepeatExclusion>(std::move(basis), lookBack_,
                                             comAC->currentIndex() + 1);
}

} // namespace pickora::ui
