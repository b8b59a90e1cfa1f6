// The investment mode window's bet list panel: the play types, the list generated or loaded, the
// draws it would have won with the gaps between them, and the statistics of those gaps.
#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>

#include <algorithm>

#include "invest/u_tozi.h"
#include "invest/u_tozi_texts.h"
#include "store/u_public.h"
#include "widgets/dialogs.h"
#include "widgets/read_number.h"
#include "widgets/table_report.h"
#include "widgets/text_table_model.h"

using namespace Qt::StringLiterals;

namespace pickora::ui {

using tozi::fromUtf8;
using tozi::kNoList;

void Tfrmtozi::buildPlayTypeGroup()
{
    // Play types, four in a row.
    optzhuzhi = new QGroupBox(u"投注类型"_s, this);
    optzhuzhi->setObjectName(u"optzhuzhi"_s);
    playTypes_ = new QButtonGroup(this);
    auto* typeRow = new QHBoxLayout(optzhuzhi);
    typeRow->setContentsMargins(6, 2, 6, 2);
    for (int i = 0; i < kPlayTypeCount; ++i) {
        auto* option =
            new QRadioButton(fromUtf8(playTypeCaption(static_cast<PlayType>(i))), optzhuzhi);
        option->setObjectName(u"optzhuzhi%1"_s.arg(i));
        playTypes_->addButton(option, i);
        typeRow->addWidget(option);
    }
    playTypes_->button(0)->setChecked(true);
    connect(playTypes_, &QButtonGroup::idClicked, this, [this] { optzhuzhiClick(); });
}

PlayType Tfrmtozi::playType() const
{
    return static_cast<PlayType>(std::clamp(playTypes_->checkedId(), 0, kPlayTypeCount - 1));
}

void Tfrmtozi::setPlayType(PlayType type)
{
    if (QAbstractButton* option = playTypes_->button(static_cast<int>(type)))
        option->setChecked(true);
    optzhuzhiClick();
}

void Tfrmtozi::optzhuzhiClick() { clearResults(); }

void Tfrmtozi::btnfiltClick()
{
    const PlayType type = playType();
    const auto count = readWholeNumber64(this, u"单倍注数"_s, edtjushu->text());
    if (!count)
        return;
    if (const Problem problem = checkInvestBetCount(type, *count)) {
        dialogs::error(this, QString::fromStdString(*problem));
        return;
    }
    useBets(type, generateBets(type, static_cast<int>(*count), random_));
}

void Tfrmtozi::useBets(PlayType type, std::vector<Bet> bets)
{
    listType_ = type;
    bets_ = std::move(bets);
    gapTable_ = hitGapTable(type, bets_, store_.history().draws);
    showBets();
    showGapTable();
    showIntervalStats();
    showReachWarning();
    showNote(lblyouhua, {}); // a search report belongs to the list it searched
}

void Tfrmtozi::showBets()
{
    QStringList headers{u"序号"_s};
    for (int p = 1; p <= kBetDigits; ++p)
        headers << u"号码%1"_s.arg(p);
    std::vector<QStringList> rows;
    rows.reserve(bets_.size());
    for (std::size_t i = 0; i < bets_.size(); ++i) {
        QStringList row{QString::number(i + 1)};
        for (const int digit : bets_[i])
            row << QString::number(digit);
        rows.push_back(std::move(row));
    }
    codeModel_->setTable(headers, std::move(rows));
    resizeColumns();
}

void Tfrmtozi::showGapTable()
{
    std::vector<QStringList> rows;
    rows.reserve(static_cast<std::size_t>(gapTable_.size()));
    for (int i = 0; i < gapTable_.size(); ++i)
        rows.push_back({QString::number(gapTable_.issues[static_cast<std::size_t>(i)]),
                        gapTable_.isHit(i)
                            ? u"●"_s
                            : QString::number(gapTable_.gaps[static_cast<std::size_t>(i)])});
    gapModel_->setTable({u"记录期号"_s, u"中奖间隔"_s}, std::move(rows));
    resizeColumns();
    grdsep->scrollToBottom();
}

void Tfrmtozi::showIntervalStats()
{
    // A list without a single hit has no statistics: the grid empties rather than keep the
    // previous list's.
    std::vector<QStringList> rows;
    for (const IntervalStatRow& row : intervalStats(gapTable_))
        rows.push_back({QString::number(row.interval), QString::number(row.length),
                        QString::number(row.count)});
    statModel_->setTable({u"间隔"_s, u"连续"_s, u"次数"_s}, std::move(rows));
    resizeColumns();
}

bool Tfrmtozi::haveBetList()
{
    if (codeModel_->rowCount() == 0 || codeModel_->text(0, 0).isEmpty()) {
        dialogs::warning(this, kNoList);
        return false;
    }
    return true;
}

QString Tfrmtozi::listTitle() const
{
    const auto& draws = store_.history().draws;
    const QString issue = draws.empty() ? QString() : QString::number(draws.back().issue);
    return QString::fromStdString(store_.profile().name) + u"  "_s + issue + u"期"_s
           + fromUtf8(playTypeCaption(playType())) + u"投注号码"_s;
}

void Tfrmtozi::mnucodeprintClick()
{
    printTableReport(this,
                     {ReportLayout::InvestmentList, listTitle(),
                      u"共%1注 打印日期:%2"_s.arg(codeModel_->rowCount()).arg(reportDateToday()),
                      codeModel_->headers(), codeModel_->rows()});
}

} // namespace pickora::ui
