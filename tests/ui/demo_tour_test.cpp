/*
 * Tests DemoTour, which drives the main window through a generated lottery and all its tabs while
 * a caption strip explains each step. Each run starts the tour and spins a local event loop until
 * `finished` arrives or a 30-second timer quits it. It then checks which tabs, captions and tool
 * windows were seen, and that the data and recorded messages are unchanged. A separate test checks
 * the start-folder override that file dialogs use during the demo, and that the override is
 * cleared afterwards.
 */
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <gtest/gtest.h>

#include <QPushButton>

#include "app/demo_tour.h"
#include "exclude/exclusion_list_model.h"
#include "exclude/exclusion_window.h"
#include "invest/u_gudingjihua.h"
#include "shell/u_about.h"
#include "store/lottery_schema.h"
#include "store/program_folder.h"
#include "ui/ui_fixture.h"
#include "widgets/dialogs.h"

using namespace Qt::StringLiterals;
using namespace pickora;

TEST(DemoTour, OpensALotteryAndShowsEveryTabOnItsOwn)
{
    const QString lottery = u"广东体彩11选5"_s;
    test::MainWindowFixture f;
    f.folder.addDraws(lottery, test::TempProgramFolder::sampleDraws(60));
    // about.txt is written so that the tour's about window finds its text; without the file that
    // window adds a message and the last check fails.
    QDir().mkpath(f.folder.folder().attachmentsFolder());
    QFile about(f.folder.folder().attachmentsFolder() + u"about.txt"_s);
    ASSERT_TRUE(about.open(QIODevice::WriteOnly));
    about.write("Karvo\r\n");
    about.close();
    ui::Tfrmmain& w = f.mainWindow();
    f.dialogs.messages.clear();

    ui::DemoTour tour(w, lottery, 30);
    bool finished = false;
    QEventLoop loop;
    QObject::connect(&tour, &ui::DemoTour::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    // If `finished` never fires, the loop ends after 30 seconds and ASSERT_TRUE(finished) fails,
    // instead of the test hanging.
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    tour.start();
    loop.exec();

    ASSERT_TRUE(finished);
    // Every one of the ten tabs is shown, once each and in order.
    EXPECT_EQ(tour.tabsShown(), (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_TRUE(f.store->lotteryOpen()) << "the tour ends with the lottery open for the player";
    EXPECT_TRUE(tour.captionsShown().first().contains(u"模拟开奖数据"_s));
    EXPECT_NE(w.findChild<ui::Tfrmabout*>(), nullptr);
    const auto* sum = qobject_cast<ui::ExclusionWindow*>(w.toolWindows().find(u"Tfrmallhei"_s));
    ASSERT_NE(sum, nullptr) << "the tour shows an exclusion search";
    // The row count follows from the 60 sample draws added above.
    EXPECT_EQ(sum->listModel()->rowCount(), 164);
    // The table still holds exactly the 60 draws added before the tour.
    EXPECT_EQ(f.folder.rowCount(schema::numberTable(lottery)), 60) << "the tour changes no data";
    EXPECT_TRUE(f.dialogs.messages.empty()) << f.dialogs.texts().join(u'\n').toStdString();
}

// The caption strip covers nothing of the views (the trend grid's statistics strip is at their
// foot) and stays above the tool windows, which stay on top of the main window.
TEST(DemoTour, CaptionStripCoversNoViewAndStaysOnTop)
{
    const QString lottery = u"广东体彩11选5"_s;
    test::MainWindowFixture f;
    f.folder.addDraws(lottery, test::TempProgramFolder::sampleDraws(60));
    ui::Tfrmmain& w = f.mainWindow();
    w.resize(1024, 768);
    ui::DemoTour tour(w, lottery, 60);
    const QWidget* strip = tour.captionStrip();
    ASSERT_TRUE(strip->isWindow());
    EXPECT_TRUE(strip->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(strip->testAttribute(Qt::WA_ShowWithoutActivating));
    int looked = 0;
    QStringList covered;
    QTimer watch;
    // Every 5 ms, while the strip is visible and no modal dialog is open, it checks that the strip
    // overlaps no current view and lies inside the main window. Offending cases are collected in
    // `covered`.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (!strip->isVisible() || QApplication::activeModalWidget())
            return;
        const QRect caption = strip->geometry();
        if (QWidget* view = w.currentView()) {
            ++looked;
            const QRect place(view->mapToGlobal(QPoint(0, 0)), view->size());
            if (place.intersects(caption))
                covered << view->objectName();
        }
        const QRect window(w.mapToGlobal(QPoint(0, 0)), w.size());
        if (!window.contains(caption))
            covered << u"outside the window"_s;
    });
    watch.start(5);
    QEventLoop loop;
    QObject::connect(&tour, &ui::DemoTour::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    tour.start();
    loop.exec();
    // More than ten samples show that the check really ran while views were visible.
    EXPECT_GT(looked, 10);
    EXPECT_TRUE(covered.isEmpty()) << covered.join(u' ').toStdString();
    EXPECT_FALSE(strip->isVisible()) << "gone when the tour ends";
}

TEST(DemoTour, FileDialogsStartOutsideTheTemporaryFolder)
{
    test::MainWindowFixture f;
    // The destructor clears the override even if an ASSERT below returns early, so later tests do
    // not inherit it.
    struct Restore {
        ~Restore() { ui::dialogs::setStartFolderOverride({}); }
    } restore;
    const QString outside = ui::startFileDialogsOutsideTheDemo();
    ASSERT_FALSE(outside.isEmpty());
    EXPECT_FALSE(outside.startsWith(f.folder.folder().root()));
    // The chosen folder is the desktop, or the home folder if that is what was returned.
    EXPECT_TRUE(outside == desktopFolder() || outside == QDir::homePath());

    // A plan saved from the demo is proposed outside its program folder, where it is kept.
    ui::Tfrmgudingjihua plan(f.folder.folder());
    // An empty answer cancels the dialog, so nothing is written.
    f.dialogs.fileAnswers = {QString()};
    plan.findChild<QPushButton*>(u"btnsave"_s)->click();
    ASSERT_EQ(f.dialogs.fileDialogs.size(), 1U);
    EXPECT_EQ(f.dialogs.fileDialogs[0].startFolder, outside);
    // The proposed name is the plan's file name placed in the outside folder.
    EXPECT_EQ(f.dialogs.fileDialogs[0].proposedName,
              QDir(outside).filePath(u"固定投资计划表.txt"_s));
    f.dialogs.fileAnswers = {QString()};
    plan.findChild<QPushButton*>(u"btnload"_s)->click();
    EXPECT_EQ(f.dialogs.fileDialogs.at(1).startFolder, outside);

    // The program itself keeps its own folders.
    ui::dialogs::setStartFolderOverride({});
    f.dialogs.fileAnswers = {QString()};
    plan.findChild<QPushButton*>(u"btnsave"_s)->click();
    // With the override cleared, the plan's dialog starts in the attachments folder again.
    EXPECT_EQ(f.dialogs.fileDialogs.at(2).startFolder, f.folder.folder().attachmentsFolder());
}
