#include <QComboBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "app/screen_tour.h"
#include "app/text_fit_check.h"
#include "ui/ui_fixture.h"
#include "widgets/column_fit.h"
#include "widgets/text_table_model.h"

using namespace Qt::StringLiterals;
using namespace pickora;

// The check itself: a control reaching outside its parent is reported by name, one inside is
// not, nor is the content of a scroll area, which scrolls on purpose.
TEST(ScreenTour, CutOffCheckNamesTheControlsOutside)
{
    QWidget window;
    window.resize(300, 200);
    auto* inside = new QPushButton(u"inside"_s, &window);
    inside->setObjectName(u"btninside"_s);
    inside->setGeometry(10, 10, 100, 30);
    auto* outside = new QPushButton(u"outside"_s, &window);
    outside->setObjectName(u"btnoutside"_s);
    outside->setGeometry(250, 10, 100, 30);
    auto* hidden = new QPushButton(&window);
    hidden->setGeometry(400, 10, 100, 30);
    hidden->hide();
    auto* area = new QScrollArea(&window);
    area->setGeometry(10, 50, 200, 100);
    auto* content = new QWidget;
    content->resize(600, 600);
    (new QPushButton(content))->setGeometry(500, 500, 80, 30);
    area->setWidget(content);
    window.show();

    const QStringList problems = ui::cutOffChildren(&window);
    ASSERT_EQ(problems.size(), 1) << problems.join(u'\n').toStdString();
    EXPECT_TRUE(problems[0].startsWith(u"btnoutside (QPushButton) at 250,10"_s))
        << problems[0].toStdString();

    window.resize(1100, 700);
    EXPECT_EQ(ui::cutOffChildren(&window).size(), 1) << "a window wider than the small screen";
}

namespace {

// A window with one fitted grid, a line edit and a drop-down list, as the tool windows have.
struct FittedGrid {
    QWidget window;
    ui::TextTableModel model;
    QTableView* grid = new QTableView(&window);
    QLineEdit* edit = new QLineEdit(&window);
    QComboBox* list = new QComboBox(&window);

    FittedGrid()
    {
        grid->setObjectName(u"grdtest"_s);
        edit->setObjectName(u"edttest"_s);
        list->setObjectName(u"comtest"_s);
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(grid);
        layout->addWidget(edit);
        layout->addWidget(list);
        grid->setModel(&model);
        ui::styleAnalysisGrid(grid);
        ui::keepColumnsFitted(grid);
        window.resize(500, 300);
        window.show();
    }
    void settle() { QApplication::processEvents(); }
};

} // namespace

TEST(ScreenTour, TheScreenIsTheSmallOne)
{
    EXPECT_EQ(QGuiApplication::primaryScreen()->size(), ui::kSmallScreen);
}

// Fitted columns show their header and widest text whatever the model does; the free width goes
// to the widest column; the grid scrolls sideways only when the texts cannot fit.
TEST(ScreenTour, FittedColumnsFollowTheirTexts)
{
    FittedGrid f;
    f.model.setTable({u"期号"_s, u"论最小重码数"_s, u"投注号码"_s}, {{u"1"_s, u"2"_s, u"03"_s}});
    f.settle();
    EXPECT_TRUE(ui::clippedTexts(&f.window).isEmpty())
        << ui::clippedTexts(&f.window).join(u'\n').toStdString();
    const int columnsWidth =
        f.grid->columnWidth(0) + f.grid->columnWidth(1) + f.grid->columnWidth(2);
    EXPECT_EQ(columnsWidth, f.grid->viewport()->width()) << "the free width is given out";
    EXPECT_GT(f.grid->columnWidth(1), f.grid->columnWidth(0));
    EXPECT_GT(f.grid->columnWidth(1), f.grid->columnWidth(2)) << "to the widest column";

    // After a recompute with longer texts, and after a resize.
    f.model.setTable({u"期号"_s, u"中奖个数"_s, u"投注号码"_s},
                     {{u"2612001"_s, u"0"_s, u"01 02 03 04 05 06 07 08 09 10 11"_s}});
    f.settle();
    EXPECT_TRUE(ui::clippedTexts(&f.window).isEmpty())
        << ui::clippedTexts(&f.window).join(u'\n').toStdString();
    EXPECT_GT(f.grid->columnWidth(2), f.grid->columnWidth(0)) << "the bet column takes the rest";
    f.model.appendRow({u"2612001999999"_s, u"1"_s, u"01"_s});
    f.window.resize(700, 300);
    f.settle();
    EXPECT_TRUE(ui::clippedTexts(&f.window).isEmpty())
        << ui::clippedTexts(&f.window).join(u'\n').toStdString();
    EXPECT_FALSE(f.grid->horizontalScrollBar()->isVisible());

    // Too narrow for the texts: the grid scrolls, and every column still shows its texts.
    f.window.resize(120, 300);
    f.settle();
    EXPECT_TRUE(f.grid->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(ui::clippedTexts(&f.window).isEmpty())
        << ui::clippedTexts(&f.window).join(u'\n').toStdString();
}

// The check names the window's part, the column and the text that do not show whole.
TEST(ScreenTour, ClippedTextCheckNamesGridColumnsEditsAndLists)
{
    FittedGrid f;
    f.model.setTable({u"记录期号"_s, u"实际重码数"_s}, {{u"2612001"_s, u"3"_s}});
    f.settle();
    ASSERT_TRUE(ui::clippedTexts(&f.window).isEmpty());

    // One column narrowed on purpose (as a fixed width taken before the window showed would).
    f.grid->setColumnWidth(0, 30);
    QStringList problems = ui::clippedTexts(&f.window);
    ASSERT_EQ(problems.size(), 2) << problems.join(u'\n').toStdString();
    EXPECT_TRUE(problems[0].startsWith(u"grid grdtest column 0 \"记录期号\" header"_s))
        << problems[0].toStdString();
    EXPECT_TRUE(problems[1].startsWith(u"grid grdtest column 0 \"记录期号\" row 0: \"2612001\""_s))
        << problems[1].toStdString();
    // A column made needlessly wide pushes the others behind a scroll bar.
    ui::fitColumnsNow(f.grid);
    f.grid->setColumnWidth(1, 2000);
    f.settle();
    problems = ui::clippedTexts(&f.window);
    ASSERT_EQ(problems.size(), 1) << problems.join(u'\n').toStdString();
    EXPECT_TRUE(problems[0].startsWith(u"grid grdtest scrolls sideways"_s))
        << problems[0].toStdString();

    // Too narrow a line edit and drop-down list for their texts.
    ui::fitColumnsNow(f.grid);
    f.edit->setText(u"2026-12-10 至 2026-12-31"_s);
    f.list->addItem(u"全部期（共 3000 期）"_s);
    f.edit->setFixedWidth(60);
    f.list->setFixedWidth(60);
    f.settle();
    problems = ui::clippedTexts(&f.window);
    ASSERT_EQ(problems.size(), 2) << problems.join(u'\n').toStdString();
    EXPECT_TRUE(problems[0].startsWith(u"line edit edttest: \"2026-12-10"_s))
        << problems[0].toStdString();
    EXPECT_TRUE(problems[1].startsWith(u"drop-down list comtest: \"全部期"_s))
        << problems[1].toStdString();
    f.edit->setFixedWidth(400);
    f.list->setFixedWidth(400);
    f.settle();
    EXPECT_TRUE(ui::clippedTexts(&f.window).isEmpty())
        << ui::clippedTexts(&f.window).join(u'\n').toStdString();
}

// Every window the program shows fits a 1024 x 768 screen with all of its controls in view and
// all of its texts whole: when it first shows, after each of its buttons, after a run and after
// it is cleared; so do the windows its buttons bring up.
TEST(ScreenTour, EveryWindowFitsTheSmallScreen)
{
    test::MainWindowFixture f;
    const QString lottery = u"广东体彩11选5"_s;
    f.folder.addDraws(lottery, test::TempProgramFolder::sampleDraws(200));
    ui::Tfrmmain& main = f.mainWindow();
    // Every save and load goes to one file: a window's "保存" comes before its "载入", so the
    // load reads back what the window just saved and the check sees a loaded window too.
    f.dialogs.fileAnswers.assign(400, f.folder.folder().root() + u"/tour.txt"_s);
    QStringList names;
    QStringList problems;
    ui::visitEveryWindow(main, f.folder.folder(), lottery, [&](const QString& name, QWidget* w) {
        names << name;
        EXPECT_TRUE(w->isVisible()) << name.toStdString();
        for (const QString& problem : ui::cutOffChildren(w) + ui::clippedTexts(w))
            problems << name + u": "_s + problem;
    });
    EXPECT_TRUE(f.store->lotteryOpen());
    EXPECT_GE(400 - f.dialogs.fileAnswers.size(), 10U) << "windows saved and loaded their files";
    EXPECT_TRUE(QFileInfo(f.folder.folder().root() + u"/tour.txt"_s).size() > 0);
    for (const QString& expected : {u"main_no_lottery"_s,
                                    u"splash"_s,
                                    u"Tfrmindex"_s,
                                    u"main_tab0"_s,
                                    u"main_tab0_omission"_s,
                                    u"main_tab9"_s,
                                    u"Tfrmdata"_s,
                                    u"Tfrmabout"_s,
                                    u"Tfrmtotalfilt"_s,
                                    u"Tfrmgudingjihua"_s,
                                    u"Tfrmjieduanjihua"_s,
                                    u"Tfrmkeibianjihua"_s,
                                    u"Tfrmjuzheng"_s,
                                    u"Tfrmsercanshu"_s,
                                    u"main_tab3_run"_s,
                                    u"Tfrmallhei_run"_s,
                                    u"Tfrmallhei+btnclear"_s,
                                    u"main_tab9+bianwan"_s,
                                    u"Tfrmtotalfilt_run"_s,
                                    u"Tfrmsibu_run"_s,
                                    u"Tfrmtozi_run"_s,
                                    u"Tfrmhuice_run"_s,
                                    u"Tfrmhelp"_s})
        EXPECT_TRUE(names.contains(expected))
            << expected.toStdString()
            << " not visited; visited: " << names.join(u' ').toStdString();
    EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
}
