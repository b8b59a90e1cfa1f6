// The investment mode window's honest figures: the cash a replay really moves, shown beside
// "总体赢余"; what the search changed and whether its choice holds on draws it was not chosen on;
// and a word when the list holds bets that can never be hit in this lottery.
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

#include "invest/investment_reach.h"
#include "invest/u_tozi.h"
#include "invest/u_tozi_texts.h"

using namespace Qt::StringLiterals;

namespace pickora::ui {

using tozi::fromUtf8;

void Tfrmtozi::addCashFigureRows(QFormLayout* form)
{
    const auto figure = [this, form](const char* name, const QString& label,
                                     const QString& meaning) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QLatin1StringView(name));
        box->setReadOnly(true);
        box->setFixedWidth(90);
        box->setToolTip(meaning);
        form->addRow(label, box);
        return box;
    };
    edtrealwin = figure("edtrealwin", u"实际盈亏："_s,
                        u"所列各轮的全部奖金减去全部投入，即“赢亏曲线”的终点"_s);
    edtdrawdown = figure("edtdrawdown", u"最大回撤："_s,
                         u"累计金额从此前最高点下跌的最大幅度（投入先付，奖金后到）"_s);
    edtcapital = figure("edtcapital", u"所需本金："_s,
                        u"累计金额最低跌到零以下多少，即手头至少要准备的钱"_s);
    edtlosing = figure("edtlosing", u"最长连亏："_s, u"连续亏损的最多轮数"_s);
}

void Tfrmtozi::showCashFigures()
{
    const CashFigures cash = cashFigures(simulation_);
    edtrealwin->setText(QString::number(cash.actual));
    edtdrawdown->setText(QString::number(cash.maxDrawdown));
    edtcapital->setText(QString::number(cash.capitalNeeded));
    edtlosing->setText(u"%1轮"_s.arg(cash.longestLosingStreak));
}

QLabel* Tfrmtozi::buildNoteLabel(const char* name, const QString& style)
{
    auto* label = new QLabel(this);
    label->setObjectName(QLatin1StringView(name));
    label->setWordWrap(true);
    label->setStyleSheet(style);
    label->hide();
    return label;
}

void Tfrmtozi::showNote(QLabel* label, const QString& text)
{
    label->setText(text);
    label->setVisible(!text.isEmpty());
}

void Tfrmtozi::showReachWarning()
{
    const Problem warning = unreachableBetsWarning(listType_, bets_);
    showNote(lblnohit, warning ? fromUtf8(*warning) : QString());
}

void Tfrmtozi::showSearchReport(const SearchOutcome& outcome, const OutOfSampleCheck& check)
{
    const StrategyFigures after{outcome.best, simulation_.balance, cashFigures(simulation_)};
    showNote(lblyouhua,
             fromUtf8(searchChangeText(searchStart_, after, outcome, searchCombinations_)) + u"\n"_s
                 + fromUtf8(outOfSampleText(check)));
}

} // namespace pickora::ui
