/*
 * The sum window offers two editable bound lists holding every possible sum of k of the n numbers,
 * a read-only summary box, and the shared history. showStatistics computes the sums of the given
 * draws, then fills the summary box, grid and chart. makeMember reads both bounds, checks that at
 * least one draw lies before the target period, and builds the sum test from them.
 */
#include "exclude/u_allhei.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "store/u_public.h"

using namespace Qt::StringLiterals;

namespace pickora::ui {

namespace {

ExclusionTraits sumTraits()
{
    // Rows get 4 blanks after a search and 42 after a load. A finished search leaves freshStart
    // set, and W' keeps the window of the last pass.
    ExclusionTraits t;
    t.searchButton = "btngen";
    t.headerBlanks = 48;
    t.searchBlanks = 4;
    t.loadBlanks = 42;
    t.continues = false;
    t.carriesWindow = true;
    return t;
}

} // namespace

Tfrmallhei::Tfrmallhei(DrawStore& store, QWidget* parent)
    : ExclusionWindow(store, u"Tfrmallhei"_s, u"无穷和值排除选号"_s, sumTraits(), parent)
{
    const int n = store.profile().totalNumbers;
    const int k = store.profile().pickCount;
    createHistory(u"历史和值图表"_s, u"和值"_s, QColor(220, 30, 30));

    // The bounds: every possible sum, preselected near the ends of the range.
    QStringList sums;
    // The smallest sum is 1 + … + k = k(k + 1) / 2 and the largest is (n - k + 1) + … + n = (2n -
    // k + 1)k / 2. With n = 33 and k = 6 that gives 21 to 183, so 163 items.
    for (int s = k * (k + 1) / 2; s <= (2 * n - k + 1) * k / 2; ++s)
        sums << QString::number(s);
    const auto boundList = [&](const QString& name, int index) {
        auto* list = new QComboBox(this);
        list->setObjectName(name);
        list->setEditable(true);
        list->addItems(sums);
        list->setCurrentIndex(index);
        list->setFixedWidth(64);
        return list;
    };
    const int items = static_cast<int>(sums.size());
    // With 163 items, index 163 * 9 / 10 - 1 = 145 preselects 166, and index 163 * 2 / 10 - 1 = 31
    // preselects 52.
    comhei1 = boundList(u"comhei1"_s, items * 9 / 10 - 1);
    comhei2 = boundList(u"comhei2"_s, items * 2 / 10 - 1);

    createStatisticsSettings();

    mem = new QPlainTextEdit(this);
    mem->setObjectName(u"mem"_s);
    mem->setReadOnly(true);
    mem->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tall enough for two lines of text plus 12 pixels of frame.
    mem->setFixedHeight(2 * mem->fontMetrics().lineSpacing() + 12);

    auto* settings = new QVBoxLayout;
    settings->addWidget(labelled(u"阶段统计期："_s, comjieduannum));
    settings->addWidget(new QLabel(u"以下和值范围将被过滤："_s, this));
    auto* bounds = new QHBoxLayout;
    bounds->addWidget(new QLabel(u"和值>="_s, this));
    bounds->addWidget(comhei1);
    bounds->addWidget(new QLabel(u"或<="_s, this));
    bounds->addWidget(comhei2);
    bounds->addStretch();
    settings->addLayout(bounds);
    layoutStatisticsWindow(mem, settings);
    btntongjiClick();
}

void Tfrmallhei::showStatistics(const std::vector<Draw>& shown)
{
    const HistoryStatistics h =
        sumHistory(shown, store().profile().totalNumbers, store().profile().pickCount);
    mem->setPlainText(QString::fromStdString(h.summary));
    showHistory(h);
}

std::unique_ptr<ExclusionMember> Tfrmallhei::makeMember(ExclusionBasis basis)
{
    const int n = store().profile().totalNumbers;
    const int k = store().profile().pickCount;
    // The lists are editable, so the text may be typed. Each bound must be a whole number in
    // 0..n*k; otherwise a message names the field and the search is refused.
    const auto high = readSetting(u"和值>="_s, comhei1->currentText(), 0, n * k);
    if (!high)
        return nullptr;
    const auto low = readSetting(u"或<="_s, comhei2->currentText(), 0, n * k);
    if (!low)
        return nullptr;
    // Checked after both bounds, so a bad bound is reported first.
    if (!enoughDraws(1, u"和值排除"_s))
        return nullptr;
    return std::make_unique<SumExclusion>(std::move(basis), *high, *low);
}

} // namespace pickora::ui
