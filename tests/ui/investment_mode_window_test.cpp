/*
 * Drives the investment-mode window as a user would, by object name: it sets combo items and text
 * boxes, clicks buttons, triggers menu actions, and then reads back the grids, the balance box and
 * the messages that the scripted dialogs record. Each test builds the window over stored draws
 * with hits at chosen rows, so every expected gap, result row and balance can be traced from those
 * rows. File answers are queued before a load or save, and each dialog takes the next one in
 * order. Many steps clear the recorded messages first, so the next check sees only that step's
 * messages.
 */
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPageSize>
#include <QPointer>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <gtest/gtest.h>

#include <set>

#include "invest/investment_search.h"
#include "invest/u_tozi.h"
#include "store/program_folder.h"
#include "ui/investment_window_fixture.h"
#include "widgets/report_layout.h"
#include "widgets/table_report.h"
#include "widgets/text_table_model.h"

using namespace Qt::StringLiterals;
using namespace pickora;
using namespace pickora::test;

namespace {

// Answers the printer dialog with a PDF file, one per print.
class PdfPrinterDialogs : public test::ScriptedDialogs {
public:
    // The folder is put in front of each file name as given; no separator is added between them.
    explicit PdfPrinterDialogs(QString folder) : folder_(std::move(folder)) {}
    // Every call sends the print to a new A4 PDF named print0.pdf, print1.pdf and so on, and
    // returns true so the print goes ahead. The index is files.size() taken before the push, so
    // the first call gets 0.
    bool choosePrinter(QWidget*, QPrinter& printer) override
    {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
        files.push_back(folder_ + u"print%1.pdf"_s.arg(files.size()));
        printer.setOutputFileName(files.back());
        return true;
    }
    // The PDF names handed out, in call order, so the caller can open each one afterwards.
    QStringList files;

private:
    QString folder_;
};

} // namespace

// Fresh-window defaults, what the Clear button resets, and how turning interval mode off locks the
// observation lists.
TEST(InvestmentModeWindow, DefaultsClearAndIntervalMode)
{
    Window t(drawsWithHitsAt(10, {3}));
    EXPECT_EQ(t.w->objectName(), u"Tfrmtozi"_s);
    EXPECT_EQ(t.w->windowTitle(), u"投资模式分析"_s);
    EXPECT_EQ(t.w->size(), QSize(720, 567));
    EXPECT_LE(t.w->minimumSizeHint().width(), 1024);
    EXPECT_LE(t.w->minimumSizeHint().height(), 740);
    struct List {
        const char* name;
        int items;
        QString first;
    };
    // Each list's item count and its first item. comtozisep starts at "0" and comtozirep at "1",
    // so an item index and the value shown differ by one for comtozirep.
    for (const List& l : {List{"comsepindex", 100, u"1"_s}, List{"comsepnum", 10, u"1"_s},
                          List{"comtozisep", 51, u"0"_s}, List{"comtozirep", 50, u"1"_s}}) {
        EXPECT_EQ(t.get<QComboBox>(l.name)->count(), l.items) << l.name;
        EXPECT_EQ(t.get<QComboBox>(l.name)->currentText(), l.first) << l.name;
    }
    EXPECT_EQ(t.text("edtsinmax"), u"1000000"_s);
    EXPECT_EQ(t.text("edtallmax"), u"1000000"_s);
    EXPECT_EQ(t.text("edtjushu"), u"100"_s);
    EXPECT_EQ(t.text("edtoutofsin"), u"1000"_s);
    EXPECT_EQ(t.text("edtlirun"), u"10"_s);
    EXPECT_EQ(t.text("edtallwin"), QString());
    EXPECT_TRUE(t.get<QCheckBox>("chkyuji")->isChecked());
    EXPECT_TRUE(t.get<QCheckBox>("chksepmode")->isChecked());
    EXPECT_TRUE(t.get<QRadioButton>("optzhuzhi0")->isChecked());
    EXPECT_EQ(t.get<QRadioButton>("optzhuzhi3")->text(), u"组选6"_s);
    for (const char* name : {"tlbtnsave", "tlbtnload", "tlbtnprint"})
        EXPECT_NE(t.w->findChild<QToolButton*>(QLatin1StringView(name)), nullptr) << name;

    // Interval mode off: the two observation lists go back to "1" and are locked.
    t.setItem("comsepindex", 7);
    t.setItem("comsepnum", 4);
    t.get<QCheckBox>("chksepmode")->click();
    EXPECT_EQ(t.item("comsepindex"), 0);
    EXPECT_EQ(t.item("comsepnum"), 0);
    EXPECT_FALSE(t.get<QComboBox>("comsepnum")->isEnabled());

    // Clear does not restore the opening values: the two cap boxes become 10000 and 100000 rather
    // than 1000000. It also ticks interval mode again, which unlocks comsepnum.
    t.setItem("comtozisep", 9);
    t.setItem("comtozirep", 9);
    t.setText("edtjushu", u"7"_s);
    t.setText("edtlirun", u"33"_s);
    t.get<QCheckBox>("chkyuji")->setChecked(false);
    t.click("btnclear");
    EXPECT_EQ(t.item("comtozisep"), 0);
    EXPECT_EQ(t.item("comtozirep"), 0);
    EXPECT_EQ(t.text("edtsinmax"), u"10000"_s);
    EXPECT_EQ(t.text("edtallmax"), u"100000"_s);
    EXPECT_EQ(t.text("edtjushu"), u"100"_s);
    EXPECT_EQ(t.text("edtlirun"), u"10"_s);
    EXPECT_TRUE(t.get<QCheckBox>("chkyuji")->isChecked());
    EXPECT_TRUE(t.get<QCheckBox>("chksepmode")->isChecked());
    EXPECT_TRUE(t.get<QComboBox>("comsepnum")->isEnabled());
}

// Each play type has its own upper bound (1000, 210, 90, 120). Text that is not a number is
// refused with the box's name. Only the last case generates, so the checks after the loop see a
// 组选6 list of 120.
TEST(InvestmentModeWindow, GenerationRefusesBadCountsAndFillsTheGrids)
{
    Window t(drawsWithHitsAt(12, {2, 9}));
    struct Case {
        int type;
        QString count;
        QString message; // empty: generated
    };
    const Case cases[] = {
        {0, u"0"_s, u"请请输入1到1000的直选注数！"_s},
        {0, u"1001"_s, u"请请输入1到1000的直选注数！"_s},
        {1, u"211"_s, u"请请输入1到210的组选注数！"_s},
        {2, u"-1"_s, u"请请输入1到90的组选3注数！"_s},
        {3, u"121"_s, u"请请输入1到120的组选6注数！"_s},
        {3, u"十"_s, u"单倍注数"_s}, // names the box
        {3, u"120"_s, QString()},
    };
    for (const Case& c : cases) {
        // Messages are cleared every round so that each case counts only its own dialog.
        t.f.dialogs.messages.clear();
        t.choosePlayType(c.type);
        t.setText("edtjushu", c.count);
        t.click("btnfilt");
        if (c.message.isEmpty()) {
            EXPECT_TRUE(t.f.dialogs.messages.empty());
        } else {
            ASSERT_EQ(t.f.dialogs.messages.size(), 1U) << c.count.toStdString();
            EXPECT_TRUE(t.f.dialogs.messages[0].text.contains(c.message)) << c.count.toStdString();
            // A refused count leaves no list behind.
            EXPECT_TRUE(t.w->bets().empty());
        }
    }
    // 组选6 120: every strictly increasing triple, 012 to 789; 123 is among them.
    const ui::TextTableModel* code = t.w->codeModel();
    ASSERT_EQ(code->rowCount(), 120);
    EXPECT_EQ(code->headers(), (QStringList{u"序号"_s, u"号码1"_s, u"号码2"_s, u"号码3"_s}));
    // The list runs from 0 1 2 at number 1 to 7 8 9 at number 120, which is all 10 × 9 × 8 / 6 =
    // 120 sets of three distinct digits.
    EXPECT_EQ(code->rows().front(), (QStringList{u"1"_s, u"0"_s, u"1"_s, u"2"_s}));
    EXPECT_EQ(code->rows().back(), (QStringList{u"120"_s, u"7"_s, u"8"_s, u"9"_s}));
    const ui::TextTableModel* gaps = t.w->gapModel();
    ASSERT_EQ(gaps->rowCount(), 12);
    EXPECT_EQ(gaps->headers(), (QStringList{u"记录期号"_s, u"中奖间隔"_s}));
    // 567 is a 组选6 bet too, so every draw is a hit.
    EXPECT_EQ(gaps->rows()[0], (QStringList{u"26120101"_s, u"●"_s}));
    EXPECT_EQ(t.w->statModel()->headers(), (QStringList{u"间隔"_s, u"连续"_s, u"次数"_s}));

    // A play type change empties the results but keeps the list.
    t.click("btnala");
    EXPECT_GT(t.w->resultModel()->rowCount(), 0);
    t.choosePlayType(0);
    EXPECT_EQ(t.w->resultModel()->rowCount(), 0);
    EXPECT_EQ(t.w->resultModel()->columnCount(), 7);
    EXPECT_EQ(t.w->codeModel()->rowCount(), 120);
}

// The worked example: one bet, 123, over ten draws with hits at rows 3, 4 and 8.
TEST(InvestmentModeWindow, AnalysisReplaysTheWorkedExample)
{
    Window t(drawsWithHitsAt(10, {3, 4, 8}));
    t.click("btnala");
    // With no bets, the analysis only warns.
    EXPECT_EQ(t.f.dialogs.texts(), QStringList{u"请生成号码！"_s});

    // The bet file holds the play type (0), then the count (1), then one bet per line. Loading
    // copies the count into edtjushu.
    t.writeFile(u"one.txt"_s, "0\r\n1\r\n123\r\n");
    t.f.dialogs.fileAnswers = {t.file(u"one.txt"_s)};
    t.trigger("mnucodeload");
    EXPECT_EQ(t.text("edtjushu"), u"1"_s);
    // Row index 2 is draw 3, a hit. Row index 4 is draw 5, one draw after the hit at row 4, so its
    // gap is 1.
    EXPECT_EQ(t.w->gapModel()->rows()[2].value(1), u"●"_s);
    EXPECT_EQ(t.w->gapModel()->rows()[4].value(1), u"1"_s);
    EXPECT_EQ(t.w->statModel()->rows(),
              (std::vector<QStringList>{{u"2"_s, u"1"_s, u"1"_s}, {u"3"_s, u"1"_s, u"1"_s}}));

    // With a count of 100 each draw stakes 200. The hit at 3 leads to a win at row 4 that nets
    // 1000 − 200 = 800, and the hit at 8 leads to a loss at row 9 of 200. The balance box shows
    // 800, while the balance line carries on to 800 − 200 = 600.
    t.setText("edtjushu", u"100"_s);
    t.click("btnala");
    EXPECT_EQ(resultRows(*t.w),
              (std::vector<QStringList>{
                  {u"1"_s, u"1"_s, u"200"_s, u"200"_s, u"1000"_s, u"800"_s, u"400"_s},
                  {u"1"_s, u"1"_s, u"200"_s, u"200"_s, u"1000"_s, u"-200"_s, u"400"_s}}));
    EXPECT_EQ(t.text("edtallwin"), u"800"_s);
    EXPECT_EQ(t.w->balanceLine(), (std::vector<std::int64_t>{0, 800, 600}));

    // One draw of waiting after each hit: the loss at row 6 and the carried loss at row 10 each
    // take 200 of cash, and the second row's stake doubles to 400. So the balance box reads 0 and
    // the balance line goes 0, −200, −400.
    t.setItem("comtozisep", 1);
    t.click("btnala");
    EXPECT_EQ(resultRows(*t.w).back(),
              (QStringList{u"1"_s, u"1"_s, u"200"_s, u"400"_s, u"1000"_s, u"-400"_s, u"150"_s}));
    EXPECT_EQ(t.text("edtallwin"), u"0"_s);
    // Real money: two lost draws of 200 each.
    EXPECT_EQ(t.w->balanceLine(), (std::vector<std::int64_t>{0, -200, -400}));

    // Bad settings are refused naming the box, and nothing runs.
    t.f.dialogs.messages.clear();
    // "1000元" is not a whole number, so the run is refused with a message naming the prize box,
    // and the previous balance of 0 stays.
    t.setText("edtoutofsin", u"1000元"_s);
    t.click("btnala");
    ASSERT_EQ(t.f.dialogs.messages.size(), 1U);
    EXPECT_TRUE(t.f.dialogs.messages[0].text.contains(u"单注奖金"_s));
    EXPECT_EQ(t.text("edtallwin"), u"0"_s);

    // S below one draw's stake: no result, balance 0, no message for the first run.
    t.f.dialogs.messages.clear();
    // A per-draw cap of 100 is below the 200 stake, so nothing can be bet. This yields no rows and
    // no message.
    t.setText("edtoutofsin", u"1000"_s);
    t.setText("edtsinmax", u"100"_s);
    t.click("btnala");
    EXPECT_EQ(t.w->resultModel()->rowCount(), 0);
    EXPECT_EQ(t.text("edtallwin"), u"0"_s);
    EXPECT_TRUE(t.f.dialogs.messages.empty());

    t.setText("edtsinmax", u"1000000"_s);
    // A prize of 200, equal to the stake, draws the multiplier message instead of a result.
    t.setText("edtoutofsin", u"200"_s);
    t.click("btnala");
    EXPECT_EQ(t.f.dialogs.texts(), QStringList{u"所需倍数太大，无法投注！"_s});
}

// The first list hits (two rows of statistics). The second, 999, never matches, so the statistics
// empty and the gap column simply counts 1 to 10.
TEST(InvestmentModeWindow, AListWithoutHitsEmptiesTheStatistics)
{
    Window t(drawsWithHitsAt(10, {3, 4, 8}));
    t.writeFile(u"hit.txt"_s, "0\r\n1\r\n123\r\n");
    t.writeFile(u"miss.txt"_s, "0\r\n1\r\n999\r\n");
    // Two answers are queued, one for each of the two loads that follow.
    t.f.dialogs.fileAnswers = {t.file(u"hit.txt"_s), t.file(u"miss.txt"_s)};
    t.trigger("mnucodeload");
    EXPECT_EQ(t.w->statModel()->rowCount(), 2);
    t.trigger("mnucodeload");
    EXPECT_EQ(t.w->statModel()->rowCount(), 0);
    ASSERT_EQ(t.w->gapModel()->rowCount(), 10);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(t.w->gapModel()->rows()[static_cast<std::size_t>(i)].value(1),
                  QString::number(i + 1));
}

// Saving needs a list, each of the three files goes to its own dialog with its own proposed name,
// and each loads into a new window. Bad files and unwritable paths are refused without changing
// anything.
TEST(InvestmentModeWindow, SaveAndLoadEachFileAndRefuseBadOnes)
{
    Window t(drawsWithHitsAt(10, {3, 4, 8}));
    // With no list, the save warns and opens no file dialog at all.
    t.trigger("mnucodesave");
    EXPECT_EQ(t.f.dialogs.texts(), QStringList{u"请生成号码！"_s});
    EXPECT_TRUE(t.f.dialogs.fileDialogs.empty());

    // Distinct values go into every setting, so each one can be found again in the settings file
    // and after a reload.
    t.choosePlayType(2);
    t.setText("edtjushu", u"12"_s);
    t.click("btnfilt");
    t.setItem("comtozisep", 3);
    t.setItem("comtozirep", 4);
    t.setItem("comsepindex", 5);
    t.setItem("comsepnum", 6);
    t.setText("edtsinmax", u"5000"_s);
    t.setText("edtlirun", u"-3"_s);
    t.get<QCheckBox>("chkyuji")->setChecked(false);
    const std::vector<Bet> bets = t.w->bets();
    ASSERT_EQ(bets.size(), 12U);

    t.f.dialogs.messages.clear();
    // The three saves take c.txt, s.txt and b.txt in that order.
    t.f.dialogs.fileAnswers = {t.file(u"c.txt"_s), t.file(u"s.txt"_s), t.file(u"b.txt"_s)};
    t.trigger("mnucodesave");
    t.trigger("mnusetsave");
    t.trigger("mnubothsave");
    EXPECT_EQ(t.f.dialogs.texts(),
              (QStringList{u"成功保存！"_s, u"成功保存！"_s, u"成功保存！"_s}));
    ASSERT_EQ(t.f.dialogs.fileDialogs.size(), 3U);
    EXPECT_EQ(t.f.dialogs.fileDialogs[0].proposedName, kLottery + u"组选3投资模式投注号码.txt"_s);
    EXPECT_EQ(t.f.dialogs.fileDialogs[1].proposedName, kLottery + u"组选3投资模式设置.txt"_s);
    EXPECT_EQ(t.f.dialogs.fileDialogs[2].proposedName,
              kLottery + u"组选3投资模式投注号码和设置.txt"_s);
    EXPECT_EQ(t.f.dialogs.fileDialogs[0].startFolder, t.f.folder.folder().attachmentsFolder());
    // The bet file opens with play type 2 and count 12.
    EXPECT_TRUE(t.readFile(u"c.txt"_s).startsWith("2\r\n12\r\n"));
    // Thirteen lines, one value each, with 0 for the unticked box. The bad copy below changes the
    // thirteenth line and is refused at that line.
    EXPECT_EQ(t.readFile(u"s.txt"_s),
              "2\r\n3\r\n4\r\n5\r\n6\r\n5000\r\n1000000\r\n12\r\n1000\r\n-3\r\n0\r\n1\r\n2\r\n");

    // Each file into a fresh window.
    std::unique_ptr<ui::Tfrmtozi> original = std::move(t.w);
    {
        Window& other = t;
        other.w = std::make_unique<ui::Tfrmtozi>(*t.f.store, t.f.folder.folder());
        other.f.dialogs.fileAnswers = {t.file(u"c.txt"_s)};
        other.trigger("mnucodeload");
        EXPECT_EQ(other.w->bets(), bets);
        EXPECT_TRUE(other.get<QRadioButton>("optzhuzhi2")->isChecked());
        EXPECT_EQ(other.text("edtjushu"), u"12"_s);
        // The bet file carries no settings, so comtozisep stays at its default.
        EXPECT_EQ(other.item("comtozisep"), 0); // the bet file holds no settings
    }
    {
        Window& other = t;
        other.w = std::make_unique<ui::Tfrmtozi>(*t.f.store, t.f.folder.folder());
        other.f.dialogs.fileAnswers = {t.file(u"s.txt"_s)};
        other.trigger("mnusetload");
        // The settings file carries no bets, but it still sets the play type radio.
        EXPECT_TRUE(other.w->bets().empty());
        EXPECT_EQ(other.item("comtozisep"), 3);
        EXPECT_EQ(other.item("comtozirep"), 4);
        EXPECT_EQ(other.item("comsepindex"), 5);
        EXPECT_EQ(other.item("comsepnum"), 6);
        EXPECT_EQ(other.text("edtsinmax"), u"5000"_s);
        EXPECT_EQ(other.text("edtlirun"), u"-3"_s);
        EXPECT_FALSE(other.get<QCheckBox>("chkyuji")->isChecked());
        EXPECT_TRUE(other.get<QRadioButton>("optzhuzhi2")->isChecked());
    }
    {
        Window& other = t;
        other.w = std::make_unique<ui::Tfrmtozi>(*t.f.store, t.f.folder.folder());
        other.f.dialogs.fileAnswers = {t.file(u"b.txt"_s)};
        other.trigger("mnubothload");
        EXPECT_EQ(other.w->bets(), bets);
        EXPECT_EQ(other.item("comsepnum"), 6);
        EXPECT_EQ(other.text("edtjushu"), u"12"_s);
        // The combined file runs the analysis as well.
        EXPECT_FALSE(other.text("edtallwin").isEmpty());
    }
    t.w = std::move(original);

    // A bad file changes nothing and names the line.
    t.writeFile(u"bad.txt"_s, "0\r\n3\r\n123\r\n456\r\n78\r\n");
    t.writeFile(u"badset.txt"_s,
                "1\r\n3\r\n4\r\n5\r\n6\r\n5000\r\n1000000\r\n12\r\n1000\r\n-3\r\n0\r\n1\r\n9\r\n");
    t.f.dialogs.messages.clear();
    t.f.dialogs.fileAnswers = {t.file(u"bad.txt"_s), t.file(u"badset.txt"_s)};
    t.trigger("mnucodeload");
    t.trigger("mnusetload");
    ASSERT_EQ(t.f.dialogs.messages.size(), 2U);
    EXPECT_TRUE(t.f.dialogs.messages[0].text.contains(u"第 5 行"_s));
    EXPECT_TRUE(t.f.dialogs.messages[1].text.contains(u"第 13 行"_s));
    // After both refusals the earlier list, play type and count are still in place.
    EXPECT_EQ(t.w->bets(), bets);
    EXPECT_TRUE(t.get<QRadioButton>("optzhuzhi2")->isChecked());
    EXPECT_EQ(t.text("edtjushu"), u"12"_s);

    // A save that cannot be written reports the error and no success.
    t.f.dialogs.messages.clear();
    // The path lies in a folder that does not exist, so the write fails with an Error message and
    // no success text.
    t.f.dialogs.fileAnswers = {t.file(u"no/such/folder/x.txt"_s)};
    t.trigger("mnucodesave");
    ASSERT_EQ(t.f.dialogs.messages.size(), 1U);
    EXPECT_EQ(t.f.dialogs.messages[0].kind, ui::MessageKind::Error);
    EXPECT_NE(t.f.dialogs.messages[0].text, u"成功保存！"_s);

    // A settings box that holds no whole number is not saved.
    t.f.dialogs.messages.clear();
    // Text that is not a number in the total cap stops the save before any file is created, and
    // the message names that box.
    t.setText("edtallmax", u"很多"_s);
    t.f.dialogs.fileAnswers = {t.file(u"s2.txt"_s)};
    t.trigger("mnusetsave");
    EXPECT_FALSE(QFile::exists(t.file(u"s2.txt"_s)));
    ASSERT_EQ(t.f.dialogs.messages.size(), 1U);
    EXPECT_TRUE(t.f.dialogs.messages[0].text.contains(u"累计最大投入"_s));
}

// The search applies the best setting it finds, keeps the window busy while it runs, and can be
// stopped.
TEST(InvestmentModeWindow, SearchAppliesTheBestAndKeepsPainting)
{
    std::set<int> hits;
    // An irregular hit pattern over 300 draws, so that the search has different results to choose
    // between.
    for (int row = 1; row <= 300; ++row)
        if ((row * 7919) % 13 < 2 || row % 17 == 0)
            hits.insert(row);
    Window t(drawsWithHitsAt(300, hits));
    // No list: a warning, and the caption goes back.
    t.click("btnyouhua");
    EXPECT_EQ(t.f.dialogs.texts(), QStringList{u"请生成号码！"_s});
    EXPECT_EQ(t.get<QPushButton>("btnyouhua")->text(), u"搜索"_s);
    EXPECT_FALSE(t.w->searching());
    t.f.dialogs.messages.clear();

    t.writeFile(u"one.txt"_s, "0\r\n1\r\n123\r\n");
    t.f.dialogs.fileAnswers = {t.file(u"one.txt"_s)};
    t.trigger("mnucodeload");
    t.setText("edtjushu", u"100"_s);
    t.setText("edtoutofsin", u"2000"_s);

    // The same search is run here in order over the window's own gap table, using the prize typed
    // in the box. The window's result must match it.
    const SimulationSettings base = [] {
        SimulationSettings s;
        s.unitPrize = 2000;
        return s;
    }();
    const SearchOutcome expected = searchStrategySequential(t.w->gapTable(), base, true);

    // While it runs the button becomes Stop, and the analysis, generation, clear, close, settings
    // group and save tool are disabled so nothing can change under the search.
    t.click("btnyouhua");
    EXPECT_TRUE(t.w->searching());
    EXPECT_EQ(t.get<QPushButton>("btnyouhua")->text(), u"停止搜索"_s);
    for (const char* name : {"btnala", "btnfilt", "btnclear", "btnclose"})
        EXPECT_FALSE(t.get<QPushButton>(name)->isEnabled()) << name;
    EXPECT_FALSE(t.get<QGroupBox>("grptozi")->isEnabled());
    EXPECT_FALSE(t.w->findChild<QToolButton*>(u"tlbtnsave"_s)->isEnabled());
    // The search and then its out-of-sample check, one step per combination each.
    EXPECT_EQ(t.get<QProgressBar>("pb")->maximum(), 2 * 25500);
    t.waitForSearch();

    EXPECT_EQ(t.get<QPushButton>("btnyouhua")->text(), u"搜索"_s);
    EXPECT_TRUE(t.get<QPushButton>("btnala")->isEnabled());
    EXPECT_TRUE(t.get<QGroupBox>("grptozi")->isEnabled());
    EXPECT_TRUE(t.get<QProgressBar>("pb")->isHidden());
    // best.a, best.b and best.c are compared as item indexes of the three lists.
    EXPECT_EQ(t.item("comsepnum"), expected.best.a);
    EXPECT_EQ(t.item("comtozisep"), expected.best.b);
    EXPECT_EQ(t.item("comtozirep"), expected.best.c);
    EXPECT_EQ(t.text("edtallwin"), QString::number(expected.bestBalance));
    EXPECT_TRUE(t.f.dialogs.messages.empty()); // silent

    // Interval mode off: 2550 combinations and the count stays at "1".
    t.get<QCheckBox>("chksepmode")->click();
    t.click("btnyouhua");
    // With comsepnum locked, the count is 51 × 50 = 2550.
    EXPECT_EQ(t.get<QProgressBar>("pb")->maximum(), 2 * 2550);
    t.waitForSearch();
    EXPECT_EQ(t.item("comsepnum"), 0);

    // A stop ends the search at once; the best found so far is applied.
    t.get<QCheckBox>("chksepmode")->click();
    t.click("btnyouhua");
    t.click("btnyouhua");
    t.waitForSearch();
    EXPECT_EQ(t.get<QPushButton>("btnyouhua")->text(), u"搜索"_s);
    EXPECT_TRUE(t.get<QPushButton>("btnala")->isEnabled());
}

// Printing needs a list. The settings page lines and their layout coordinates are checked, then
// the page is painted to a PDF, and both menu prints go through the printer dialog.
TEST(InvestmentModeWindow, PrintsTheListAndTheSettingsPage)
{
    Window t(drawsWithHitsAt(10, {3, 4, 8}));
    // Before any list exists the print only warns.
    t.trigger("mnucodeprint");
    EXPECT_EQ(t.f.dialogs.texts(), QStringList{u"请先生成表格！"_s});

    t.choosePlayType(3);
    t.setText("edtjushu", u"5"_s);
    t.click("btnfilt");
    // The title ends with 26120110, the draw number of the last stored draw.
    EXPECT_EQ(t.w->listTitle(), kLottery + u"  26120110期组选6投注号码"_s);

    // Item index 2 shows as "3" in the run-length line, because this list starts at 1.
    t.setItem("comtozirep", 2);
    t.get<QCheckBox>("chkyuji")->setChecked(false);
    const auto lines = t.w->settingsPageLines();
    const std::vector<std::pair<QString, QString>> expected = {
        {u"观察间隔数：1"_s, u"单期最大投入：1000000"_s},
        {u"观察间隔连续次数：1"_s, u"累计最大投入：1000000"_s},
        {u"中出后间隔数：0"_s, u"单倍注数：5"_s},
        {u"连续投入期数：3"_s, u"单注奖金：1000"_s},
        {u"总体赢余："_s, u"预期利润：10"_s},
        {u"取消预计亏损"_s, u"选中间隔模式"_s},
    };
    EXPECT_EQ(lines, expected);

    // On the page: left texts at W/10, right ones at W/10 + W/2, on lines k H / 30, k = 4 .. 9.
    SettingsPageInput input;
    input.width = 4800;
    input.height = 6600;
    input.title = t.w->settingsTitle().toStdString();
    input.titleWidth = 1000;
    input.date = "2026-12-8";
    for (const auto& [left, right] : lines)
        input.lines.emplace_back(left.toStdString(), right.toStdString());
    const ReportPage page = layoutSettingsPage(input);
    // Fourteen texts: the title, the date, and a left and right text for each of the six lines.
    // The 1000-wide title is centred at (4800 − 1000) / 2 = 1900. The date sits at x = 4800 / 14 =
    // 342 and y = 13200 / 29 − 20 = 455 − 20 = 435 in integer maths.
    ASSERT_EQ(page.texts.size(), 14U);
    EXPECT_EQ(page.texts[0].x, (4800 - 1000) / 2);
    EXPECT_EQ(page.texts[1].text, "打印日期:2026-12-8");
    EXPECT_EQ(page.texts[1].x, 4800 / 14);
    EXPECT_EQ(page.texts[1].y, 2 * 6600 / 29 - 20);
    for (int k = 4; k <= 9; ++k) {
        // The pairs start after the title and date, so k = 4 reads indexes 2 and 3, and k = 9
        // reads 12 and 13.
        const ReportText& left = page.texts[static_cast<std::size_t>(2 + 2 * (k - 4))];
        const ReportText& right = page.texts[static_cast<std::size_t>(3 + 2 * (k - 4))];
        EXPECT_EQ(left.x, 480);
        EXPECT_EQ(right.x, 480 + 2400);
        EXPECT_EQ(left.y, k * 6600 / 30);
        EXPECT_EQ(right.y, left.y);
        EXPECT_EQ(left.text, expected[static_cast<std::size_t>(k - 4)].first.toStdString());
        EXPECT_EQ(right.text, expected[static_cast<std::size_t>(k - 4)].second.toStdString());
    }

    // And painted: a one-page PDF.
    const QString pdf = t.file(u"settings.pdf"_s);
    // A 600 dpi A4 PDF painted directly. Page objects are counted with each character that can
    // follow "/Type /Page", so exactly one page is required.
    QPrinter printer(QPrinter::HighResolution);
    printer.setResolution(600);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setOutputFileName(pdf);
    ASSERT_TRUE(ui::paintSettingsPage(printer, {t.w->settingsTitle(), lines}));
    const QByteArray bytes = t.readFile(u"settings.pdf"_s);
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r")
                  + bytes.count("/Type /Page "),
              1);
    // Setting PICKORA_KEEP_PDF copies the painted file there for viewing.
    if (const QByteArray keep = qgetenv("PICKORA_KEEP_PDF"); !keep.isEmpty())
        QFile::copy(pdf, QString::fromLocal8Bit(keep));

    // Both menu items through the printer dialog: the list on one page, the settings on one.
    PdfPrinterDialogs printers(t.f.folder.folder().attachmentsFolder());
    t.trigger("mnucodeprint");
    t.trigger("mnusetprint");
    ASSERT_EQ(printers.files.size(), 2U);
    // Each print to a PDF file says where the file went.
    EXPECT_EQ(printers.texts(), (QStringList{u"已打印到PDF文件：\n"_s + printers.files[0],
                                             u"已打印到PDF文件：\n"_s + printers.files[1]}));
    // Each handed-out file must exist and begin with a PDF header.
    for (const QString& file : printers.files) {
        QFile printed(file);
        ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
        EXPECT_TRUE(printed.readAll().startsWith("%PDF"));
    }
    if (const QByteArray keep = qgetenv("PICKORA_KEEP_PDF"); !keep.isEmpty())
        QFile::copy(printers.files[0], QString::fromLocal8Bit(keep) + u".list.pdf"_s);
}

TEST(InvestmentModeWindow, MenuItemOpensOneWindowKeptUntilTheLotteryCloses)
{
    // A main window with a lottery of twenty draws that has a hit at row 2.
    test::MainWindowFixture f;
    f.folder.addDraws(kLottery, drawsWithHitsAt(20, {2}));
    ui::Tfrmmain& w = f.mainWindow();
    f.openLottery(kLottery);
    // The menu state is refreshed after the lottery opens, so the tool item can be enabled.
    w.updateMenuState();
    QAction* item = w.menuItem(u"mnutozi"_s);
    ASSERT_TRUE(item->isEnabled());
    item->trigger();
    QPointer<QWidget> first = w.toolWindows().find(u"Tfrmtozi"_s);
    ASSERT_TRUE(first);
    // A second trigger must find the same window and show it again, rather than create another.
    first->close(); // only hides
    item->trigger();
    EXPECT_EQ(w.toolWindows().find(u"Tfrmtozi"_s), first.data());
    EXPECT_TRUE(first->isVisible());
    // Closing the lottery during a search stops it and releases the window.
    auto* tozi = qobject_cast<ui::Tfrmtozi*>(first.data());
    ASSERT_NE(tozi, nullptr);
    // A list is generated and a search started, so the lottery closes while work is in progress.
    // After deferred deletes are run, the QPointer is null, meaning the window was deleted.
    tozi->btnfiltClick();
    tozi->btnyouhuaClick();
    w.mnucloseClick();
    test::flushDeferredDeletes();
    EXPECT_TRUE(first.isNull());
}

// The 11选5 plays: prize defaults per type, the generation limit, loading a filter list, replay,
// save and reload, and pasting.
TEST(InvestmentModeWindow, ElevenFromFiveListsLoadPasteReplayAndRoundTrip)
{
    // Stored draws 01 02 03 10 11 at rows 3, 4 and 8 (of 10), 05 06 07 10 11 elsewhere.
    Window t(drawsWithHitsAt(10, {3, 4, 8}));
    EXPECT_EQ(t.get<QRadioButton>("optzhuzhi4")->text(), u"前三直选"_s);
    EXPECT_EQ(t.get<QRadioButton>("optzhuzhi5")->text(), u"前三组选"_s);
    // Choosing a play type rewrites the prize box: 195 for 组选, 1170 for 直选.
    t.choosePlayType(5);
    EXPECT_EQ(t.text("edtoutofsin"), u"195"_s);
    t.choosePlayType(4);
    EXPECT_EQ(t.text("edtoutofsin"), u"1170"_s);

    // Generation: the limit, then the whole space, which every draw hits.
    t.setText("edtjushu", u"991"_s);
    t.click("btnfilt");
    EXPECT_EQ(t.f.dialogs.texts(), QStringList{u"请输入1到990的前三直选注数！"_s});
    t.setText("edtjushu", u"990"_s);
    t.click("btnfilt");
    ASSERT_EQ(t.w->bets().size(), 990U);
    EXPECT_EQ(t.w->codeModel()->rows().front(), (QStringList{u"1"_s, u"01"_s, u"02"_s, u"03"_s}));
    EXPECT_EQ(t.w->gapTable().gaps, std::vector<int>(10, 0));

    // A list the total filter copied, loaded while a digit type is chosen: read as 前三直选.
    t.choosePlayType(0);
    EXPECT_TRUE(t.w->bets().empty()); // digit bets and 11选5 bets do not mix
    // Filter lines end with a space. Loading one while a digit type is chosen switches the play to
    // 前三直选, sets the count and prize, and starts the dialog at the desktop folder.
    t.writeFile(u"filter.txt"_s, "01 02 03 \r\n03 02 01 \r\n");
    t.f.dialogs.messages.clear();
    t.f.dialogs.fileAnswers = {t.file(u"filter.txt"_s)};
    t.trigger("mnulistload");
    EXPECT_TRUE(t.f.dialogs.messages.empty());
    EXPECT_EQ(t.f.dialogs.fileDialogs.back().startFolder, desktopFolder());
    EXPECT_TRUE(t.get<QRadioButton>("optzhuzhi4")->isChecked());
    EXPECT_EQ(t.w->bets(), (std::vector<Bet>{{1, 2, 3}, {3, 2, 1}}));
    EXPECT_EQ(t.text("edtjushu"), u"2"_s);
    EXPECT_EQ(t.text("edtoutofsin"), u"1170"_s);
    // Gaps are 0 at rows 3, 4 and 8 and count up in between, because only 01 02 03 in that order
    // matches the bet 1 2 3.
    EXPECT_EQ(t.w->gapTable().gaps, (std::vector<int>{1, 2, 0, 0, 1, 2, 3, 0, 1, 2}));
    // The replay: stake 2 x 2 bets; the run after row 3 wins at row 4 (1170 − 4), the run after
    // row 8 loses at row 9 and, carried, is not summed.
    t.click("btnala");
    // 1170 − 4 = 1166, and the loss after row 8 is carried rather than added.
    EXPECT_EQ(t.text("edtallwin"), u"1166"_s);
    ASSERT_EQ(resultRows(*t.w).size(), 2U);
    EXPECT_EQ(resultRows(*t.w)[0],
              (QStringList{u"1"_s, u"1"_s, u"4"_s, u"4"_s, u"1170"_s, u"1166"_s, u"29150"_s}));

    // Saved as the two-digit variant and loaded back into a fresh window.
    t.f.dialogs.fileAnswers = {t.file(u"n.txt"_s)};
    t.trigger("mnucodesave");
    EXPECT_EQ(t.f.dialogs.fileDialogs.back().proposedName,
              kLottery + u"前三直选投资模式投注号码.txt"_s);
    // The saved file has type 4, count 2, and two-digit numbers separated by spaces.
    EXPECT_EQ(t.readFile(u"n.txt"_s), "4\r\n2\r\n01 02 03\r\n03 02 01\r\n");
    {
        // A window on the stack over the same store. The queued answer is consumed by its load.
        ui::Tfrmtozi other(*t.f.store, t.f.folder.folder());
        t.f.dialogs.fileAnswers = {t.file(u"n.txt"_s)};
        other.findChild<QAction*>(u"mnucodeload"_s)->trigger();
        EXPECT_EQ(other.bets(), t.w->bets());
        EXPECT_TRUE(other.findChild<QRadioButton*>(u"optzhuzhi4"_s)->isChecked());
        EXPECT_EQ(other.gapTable().gaps, t.w->gapTable().gaps);
    }

    // A pasted line with a number outside 01..11 is refused by its line; the list stays.
    t.f.dialogs.messages.clear();
    QApplication::clipboard()->setText(u"01 02 03 \r\n01 12 03 \r\n"_s);
    t.trigger("mnupaste");
    ASSERT_EQ(t.f.dialogs.messages.size(), 1U);
    EXPECT_EQ(t.f.dialogs.messages[0].kind, ui::MessageKind::Error);
    EXPECT_TRUE(t.f.dialogs.messages[0].text.contains(u"第 2 行"_s));
    EXPECT_EQ(t.w->bets().size(), 2U);
    // Pasted as 组选: both orders are one bet, and the draws 01 02 03 hit.
    t.choosePlayType(5);
    QApplication::clipboard()->setText(u"03 02 01 \r\n01 02 03 \r\n"_s);
    t.trigger("mnupaste");
    EXPECT_EQ(t.w->bets(), (std::vector<Bet>{{1, 2, 3}}));
    EXPECT_EQ(t.text("edtjushu"), u"1"_s);
    EXPECT_EQ(t.w->gapTable().gaps, (std::vector<int>{1, 2, 0, 0, 1, 2, 3, 0, 1, 2}));
}

TEST(InvestmentModeWindow, ElevenFromFivePlaysFollowTheOpenPosition)
{
    // 后三 of 01 02 03 10 11 is 03 10 11.
    Window t(drawsWithHitsAt(6, {2, 5}));
    // The position is set and the lottery reopened before the window is rebuilt, so the new window
    // reads 后三.
    t.f.store->setDrawPosition(DrawPosition::Back);
    t.f.openLottery(kLottery);
    t.w = std::make_unique<ui::Tfrmtozi>(*t.f.store, t.f.folder.folder());
    EXPECT_EQ(t.get<QRadioButton>("optzhuzhi4")->text(), u"后三直选"_s);
    t.choosePlayType(4);
    QApplication::clipboard()->setText(u"03 10 11\r\n"_s);
    t.trigger("mnupaste");
    // Rows 2 and 5 end in 03 10 11, which gives gaps 1, 0, 1, 2, 0, 1.
    EXPECT_EQ(t.w->gapTable().gaps, (std::vector<int>{1, 0, 1, 2, 0, 1}));
    // A count of 0 is refused with the 后三直选 wording and the same 990 limit.
    t.setText("edtjushu", u"0"_s);
    t.click("btnfilt");
    EXPECT_TRUE(t.f.dialogs.texts().contains(u"请输入1到990的后三直选注数！"_s));
}
