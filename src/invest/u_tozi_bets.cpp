// The investment mode window's bet list panel: the play types, the list generated, loaded or
// pasted, the draws it would have won with the gaps between them, and the statistics of those
// gaps.
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>

#include <algorithm>

#include "invest/investment_files.h"
#include "invest/u_tozi.h"
#include "invest/u_tozi_texts.h"
#include "store/program_folder.h"
#include "store/u_public.h"
#include "widgets/dialogs.h"
#include "widgets/read_number.h"
#include "widgets/table_report.h"
#include "widgets/text_file_dialog.h"
#include "widgets/text_table_model.h"

using namespace Qt::StringLiterals;

namespace pickora::ui {

using tozi::fromUtf8;
using tozi::kNoList;

void Tfrmtozi::buildPlayTypeGroup()
{
    // The four digit play types on the first line, the two 11选5 plays of the open position
    // ("前三直选", "前三组选") below them.
    optzhuzhi = new QGroupBox(u"投注类型"_s, this);
    optzhuzhi->setObjectName(u"optzhuzhi"_s);
    playTypes_ = new QButtonGroup(this);
    auto* typeGrid = new QGridLayout(optzhuzhi);
    typeGrid->setContentsMargins(6, 2, 6, 2);
    typeGrid->setVerticalSpacing(0);
    for (int i = 0; i < kPlayTypeCount; ++i) {
        const auto type = static_cast<PlayType>(i);
        auto* option =
            new QRadioButton(fromUtf8(playTypeName(type, store_.drawPosition())), optzhuzhi);
        option->setObjectName(u"optzhuzhi%1"_s.arg(i));
        playTypes_->addButton(option, i);
        if (isNumberPlay(type))
            typeGrid->addWidget(option, 1, i - static_cast<int>(PlayType::PositionDirect));
        else
            typeGrid->addWidget(option, 0, i);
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

void Tfrmtozi::optzhuzhiClick()
{
    clearResults();
    const PlayType type = playType();
    // Digit bets are no 11选5 bets and the reverse: a list of the other kind goes with its tables.
    if (!bets_.empty() && isNumberPlay(type) != isNumberPlay(listType_))
        useBets(type, {});
    // The games' prize of a 2-yuan bet; the player may change it.
    if (isNumberPlay(type))
        edtoutofsin->setText(QString::number(numberPlayPrize(type)));
}

void Tfrmtozi::btnfiltClick()
{
    const PlayType type = playType();
    const auto count = readWholeNumber64(this, u"单倍注数"_s, edtjushu->text());
    if (!count)
        return;
    if (const Problem problem = checkInvestBetCount(type, *count, store_.drawPosition())) {
        dialogs::error(this, QString::fromStdString(*problem));
        return;
    }
    useBets(type, generateBets(type, static_cast<int>(*count), random_));
}

void Tfrmtozi::useBets(PlayType type, std::vector<Bet> bets)
{
    listType_ = type;
    bets_ = std::move(bets);
    // No list, no table: the replay and the search then ask for a list.
    gapTable_ = bets_.empty() ? HitGapTable{} : hitGapTable(type, bets_, store_.history().draws);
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
        for (const int number : bets_[i])
            row << (isNumberPlay(listType_) ? u"%1"_s.arg(number, 2, 10, QLatin1Char('0'))
                                            : QString::number(number));
        rows.push_back(std::move(row));
    }
    codeModel_->setTable(headers, std::move(rows));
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
}

void Tfrmtozi::useBetListText(const std::string& text)
{
    // The total filter's lists are ordered bets: with a digit type chosen they are read as 直选.
    const PlayType type = isNumberPlay(playType()) ? playType() : PlayType::PositionDirect;
    LoadedInvestmentFile list = parseBetListText(text, type);
    if (!list.ok()) {
        dialogs::error(this, u"号码有误，未载入：%1"_s.arg(QString::fromStdString(*list.error)));
        return;
    }
    setPlayType(type);
    edtjushu->setText(QString::number(list.bets.size()));
    useBets(type, std::move(list.bets));
}

void Tfrmtozi::mnulistloadClick()
{
    // The total filter and the exclusion searches keep their lists on the desktop.
    if (const auto text = openTextFile(
            this, {u"载入"_s, u"文本文件(*.txt)|*.txt"_s, u"txt"_s, desktopFolder(), QString()}))
        useBetListText(*text);
}

void Tfrmtozi::mnupasteClick() { useBetListText(QApplication::clipboard()->text().toStdString()); }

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
           + fromUtf8(playTypeName(playType(), store_.drawPosition())) + u"投注号码"_s;
}

void Tfrmtozi::mnucodeprintClick()
{
    printTableReport(this,
                     {ReportLayout::InvestmentList, listTitle(),
                      u"共%1注 打印日期:%2"_s.arg(codeModel_->rowCount()).arg(reportDateToday()),
                      codeModel_->headers(), codeModel_->rows()});
}

} // namespace pickora::ui
