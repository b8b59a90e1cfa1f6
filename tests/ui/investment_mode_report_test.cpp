#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "invest/u_tozi.h"
#include "ui/investment_window_fixture.h"

using namespace Qt::StringLiterals;
using namespace pickora;
using namespace pickora::test;

namespace {

QString noteText(const Window& t, const char* name)
{
    const auto* label = t.get<QLabel>(name);
    return label->isHidden() ? QString() : label->text();
}

// 330 draws. On the first 220 (hits 1, 3 and 105, 107) waiting one draw after a hit wins every
// time; the last 110 open with two hits in a row (221, 222), where that wait passes the second
// hit and loses. Over all 330 draws a run of two draws without waiting wins all three times.
std::vector<StoredDraw> overfittedDraws()
{
    return drawsWithHitsAt(330, {1, 3, 105, 107, 221, 222});
}

void loadOneBet(Window& t, const QByteArray& file)
{
    t.writeFile(u"list.txt"_s, file);
    t.f.dialogs.fileAnswers = {t.file(u"list.txt"_s)};
    t.trigger("mnucodeload");
    t.setText("edtjushu", u"100"_s);
}

} // namespace

// The worked example (hits at rows 3, 4 and 8 of ten) with the cash figures beside the balance.
TEST(InvestmentModeReport, CashFiguresBesideTheBalance)
{
    Window t(drawsWithHitsAt(10, {3, 4, 8}));
    const auto* form = qobject_cast<QFormLayout*>(t.get<QGroupBox>("grptozi")->layout());
    ASSERT_NE(form, nullptr);
    const auto labelOf = [&](const char* name) {
        const auto* label = qobject_cast<QLabel*>(form->labelForField(t.get<QLineEdit>(name)));
        return label ? label->text() : QString();
    };
    EXPECT_EQ((QStringList{labelOf("edtrealwin"), labelOf("edtdrawdown"), labelOf("edtcapital"),
                           labelOf("edtlosing")}),
              (QStringList{u"实际盈亏："_s, u"最大回撤："_s, u"所需本金："_s, u"最长连亏："_s}));
    int row = -1;
    QFormLayout::ItemRole role{};
    form->getWidgetPosition(t.get<QLineEdit>("edtallwin"), &row, &role);
    int next = -1;
    form->getWidgetPosition(t.get<QLineEdit>("edtrealwin"), &next, &role);
    EXPECT_EQ(next, row + 1); // right under "总体赢余："

    loadOneBet(t, "0\r\n1\r\n123\r\n");
    // Defaults: won at row 4 (200 staked, 1000 back), lost at row 9 (200). The balance leaves
    // the last loss out; the cash does not, and the first stake had to be held before any prize.
    const auto figures = [&t] {
        QStringList texts;
        for (const char* name :
             {"edtallwin", "edtrealwin", "edtdrawdown", "edtcapital", "edtlosing"})
            texts << t.text(name);
        return texts;
    };
    t.click("btnala");
    EXPECT_EQ(figures(), (QStringList{u"800"_s, u"600"_s, u"200"_s, u"200"_s, u"1轮"_s}));
    EXPECT_EQ(t.w->balanceLine().back(), 600);

    // W = 1: lost at row 6 (200), lost at row 10 carrying it (200 more): balance 0, cash -400.
    t.setItem("comtozisep", 1);
    t.click("btnala");
    EXPECT_EQ(figures(), (QStringList{u"0"_s, u"-400"_s, u"400"_s, u"400"_s, u"2轮"_s}));
    EXPECT_TRUE(t.get<QLineEdit>("edtrealwin")->isReadOnly());
}

TEST(InvestmentModeReport, SearchSaysWhatChangedAndChecksOutOfSample)
{
    Window t(overfittedDraws());
    loadOneBet(t, "0\r\n1\r\n123\r\n");
    t.get<QCheckBox>("chksepmode")->click(); // interval mode off: 2550 combinations
    EXPECT_EQ(noteText(t, "lblyouhua"), QString());

    // Before: the defaults lose four single draws in a row, carrying the loss, and win the fifth
    // at multiplier 2: balance 800, cash 2000 - 1200 = 800. After: R = 2 wins 600 + 600 + 800.
    t.click("btnyouhua");
    t.waitForSearch();
    EXPECT_EQ(t.item("comtozirep"), 1);
    EXPECT_EQ(t.text("edtallwin"), u"2000"_s);
    EXPECT_EQ(
        noteText(t, "lblyouhua").toStdString(),
        QString(u"搜索完成（共2550种组合），改用最佳设置：连续投入期数 1→2。"
                "总体赢余 800→2000，实际盈亏 800→2000。\n"
                "用前2/3期搜索的最佳设置，在后1/3期的实际盈亏：-200（前220期选出的最佳设置为"
                "观察间隔连续次数1、中出后间隔期数1、连续投入期数1，在这220期的实际盈亏为1600；"
                "后110期是没有参与选择的期次）"_s)
            .toStdString());
    EXPECT_TRUE(t.f.dialogs.messages.empty());

    // Searching again from the best changes nothing and says so.
    t.click("btnyouhua");
    t.waitForSearch();
    EXPECT_TRUE(noteText(t, "lblyouhua")
                    .startsWith(u"搜索完成（共2550种组合），找到的最佳设置与原设置相同，未作改动。"
                                "总体赢余 2000，实际盈亏 2000。\n"_s));

    // A new list drops the report of the old one.
    loadOneBet(t, "0\r\n1\r\n123\r\n");
    EXPECT_EQ(noteText(t, "lblyouhua"), QString());
}

TEST(InvestmentModeReport, StoppedSearchLeavesTheCheckUndone)
{
    // 2520 draws, every other one a hit: 25500 replays of some 1260 runs each take far longer
    // than the two clicks, so the stop comes during the search.
    std::set<int> hits;
    for (int row = 1; row <= 2520; row += 2)
        hits.insert(row);
    Window t(drawsWithHitsAt(2520, hits));
    loadOneBet(t, "0\r\n1\r\n123\r\n");
    t.click("btnyouhua");
    t.click("btnyouhua");
    t.waitForSearch();
    const QString report = noteText(t, "lblyouhua");
    EXPECT_TRUE(report.startsWith(u"搜索已停止（已试"_s)) << report.toStdString();
    EXPECT_TRUE(
        report.endsWith(u"\n用前2/3期搜索的最佳设置，在后1/3期的实际盈亏：搜索已停止，未检验"_s))
        << report.toStdString();
}

TEST(InvestmentModeReport, ListsThatCanNeverHitAreNamedWhenGeneratedOrLoaded)
{
    Window t(drawsWithHitsAt(10, {3, 4, 8}));
    t.choosePlayType(2); // 组选3
    t.setText("edtjushu", u"5"_s);
    t.click("btnfilt");
    ASSERT_EQ(t.w->bets().size(), 5U);
    EXPECT_TRUE(noteText(t, "lblnohit").startsWith(u"组选3要求三个开奖号码中有两个相同"_s));
    EXPECT_TRUE(t.f.dialogs.messages.empty());

    loadOneBet(t, "0\r\n2\r\n012\r\n123\r\n");
    EXPECT_TRUE(noteText(t, "lblnohit").startsWith(u"其中1注含有数字0或相同的数字"_s));

    loadOneBet(t, "0\r\n1\r\n123\r\n");
    EXPECT_EQ(noteText(t, "lblnohit"), QString());
    EXPECT_TRUE(t.get<QLabel>("lblnohit")->isHidden());

    loadOneBet(t, "3\r\n1\r\n012\r\n");
    EXPECT_TRUE(noteText(t, "lblnohit").startsWith(u"这组投注号码每一注都含有数字0"_s));
}
