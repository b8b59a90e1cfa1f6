/*
 * Builds the interval-rebound recommendation window. Two number lists, the interval in draws and
 * the count of numbers to pick, make up settings(), which both the backtest and generate() use.
 * generate() refuses the oldest draw as target and otherwise returns the numbers IntervalRebound
 * recommends.
 */
#include "recommend/u_sep.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>

#include "store/u_public.h"
#include "widgets/dialogs.h"

using namespace Qt::StringLiterals;

namespace pickora::ui {

Tfrmsep::Tfrmsep(const DrawStore& store, QWidget* parent)
    : RecommendWindow(RecommendMethod::IntervalRebound, store, parent)
{
    setObjectName(u"Tfrmsep"_s);
    FormCreate();
}

void Tfrmsep::FormCreate()
{
    const int n = profile().totalNumbers;
    const int k = profile().pickCount;
    auto* lblqishu = new QLabel(u"间隔期数："_s, this);
    lblqishu->setObjectName(u"lblqishu"_s);
    comqishu = addNumberList(u"comqishu"_s, 1, 20, 5);
    auto* lblcodenum = new QLabel(u"选号个数："_s, this);
    lblcodenum->setObjectName(u"lblcodenum"_s);
    comcodenum = addNumberList(u"comcodenum"_s, 1, n, 2 * k);
    auto* row = new QHBoxLayout;
    row->addWidget(lblqishu);
    row->addWidget(comqishu);
    row->addSpacing(24);
    row->addWidget(lblcodenum);
    row->addWidget(comcodenum);
    row->addStretch();
    settingsArea()->addLayout(row);
    startUp();
}

IntervalReboundSettings Tfrmsep::settings() const
{
    // Both lists begin at 1, so each index plus one is the value.
    return {comqishu->currentIndex() + 1, comcodenum->currentIndex() + 1};
}

Backtest Tfrmsep::computeBacktest() const
{
    return intervalReboundBacktest(history().draws, profile().totalNumbers, profile().pickCount,
                                   settings());
}

std::optional<std::vector<int>> Tfrmsep::generate()
{
    // The oldest draw has no earlier draw to measure omissions from.
    if (target() == 0) {
        // The error ends the call before any method is built, and the caller receives no numbers.
        dialogs::error(this, u"所选投注期是第一期，之前没有开奖号码可作参照，请选择其他投注期！"_s);
        return std::nullopt;
    }
    // The method is built from the current history on every call, so a change of draws or settings
    // takes effect at the next generate().
    const IntervalRebound method(history().draws, profile().totalNumbers, profile().pickCount);
    return method.recommend(target(), settings()).numbers;
}

} // namespace pickora::ui
