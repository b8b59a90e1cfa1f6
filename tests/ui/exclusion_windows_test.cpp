/*
 * Drives the four exclusion windows (sum, repeat, big/odd and follow), all used through
 * ui::ExclusionWindow, against a main-window fixture holding demo draws of one lottery. Tests set
 * widgets by object name, click the search button and then check the list model's rows, the
 * table's entries and kept count, the pass counter, labels, and the messages and file dialogs the
 * fixture records. A search runs inside the click. Timers queued with QTimer::singleShot before
 * the click fire during it and click the same button again to stop it, which is how the stop,
 * timing and layout checks get in. Windows made through the fixture are owned by it, while the
 * menu tests reach windows through toolWindows().
 */
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <map>

#include "exclude/exclusion_list_model.h"
#include "exclude/u_allcongma.h"
#include "exclude/u_allgensui.h"
#include "exclude/u_allhei.h"
#include "exclude/u_allpiantai.h"
#include "store/demo_draws.h"
#include "support/child.h"
#include "ui/ui_fixture.h"
#include "widgets/bar_chart.h"

using namespace Qt::StringLiterals;
using namespace pickora;

namespace {

const QString kGuangdong = u"广东体彩11选5"_s;

// The draws are added before openLottery, so the lottery opens with its history in place. With the
// default 200 draws the period combo lists 201 entries.
struct ExclusionFixture : test::MainWindowFixture {
    explicit ExclusionFixture(int draws = 200)
    {
        folder.addDraws(kGuangdong, makeDemoDraws(draws, 84, {2026, 12, 9}, 5));
        openLottery(kGuangdong);
    }
    template <class W> W& make()
    {
        // The window is handed to owned at once and a reference is returned. Because owned belongs
        // to the derived fixture, it is destroyed before the base fixture's members, so the
        // windows go before the store they were built on.
        auto* w = new W(*store);
        owned.emplace_back(w);
        return *w;
    }
    QString writeFile(const QString& name, const QByteArray& bytes) const
    {
        // The returned path is meant for fileAnswers, so that the next load dialog picks this
        // file.
        const QString path = folder.folder().root() + u"/"_s + name;
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return path;
    }
    std::vector<std::unique_ptr<QWidget>> owned;
};

template <class T> T* child(QWidget& w, const char* name)
{
    // The object names used here are plain ASCII, so a Latin-1 view is enough.
    return test::child<T>(w, QLatin1StringView(name));
}

QPushButton* searchButton(ui::ExclusionWindow& w)
{
    // A window names its start/stop button either btngen or btnfilt. The first one found is
    // returned, and nullptr if neither exists.
    auto* b = w.findChild<QPushButton*>(u"btngen"_s);
    return b ? b : w.findChild<QPushButton*>(u"btnfilt"_s);
}

// Rows shown can differ from table().entries. After a million-line load, for example, the list
// shows 0 rows while the table holds 1,000,000 entries.
int listed(const ui::ExclusionWindow& w) { return w.listModel()->rowCount(); }

QStringList listedBets(const ui::ExclusionWindow& w)
{
    QStringList bets;
    for (int r = 0; r < listed(w); ++r)
        bets << w.listModel()->cell(r).trimmed();
    return bets;
}

// Clicks the search button again after `ms`, and (as a guard) once more after five seconds.
void stopAfter(ui::ExclusionWindow& w, int ms)
{
    // The QPointer is null if the window was deleted before a timer fires. The searching() check
    // keeps a late timer from starting a new search instead of stopping one.
    QPointer<ui::ExclusionWindow> window(&w);
    for (const int delay : {ms, 5000})
        QTimer::singleShot(delay, [window] {
            if (window && window->searching())
                searchButton(*window)->click();
        });
}

} // namespace

TEST(ExclusionWindows, DefaultSumAndRepeatSearchesEndAtTheFirstExclusion)
{
    ExclusionFixture f;
    auto& sum = f.make<ui::Tfrmallhei>();
    auto& repeat = f.make<ui::Tfrmallcongma>();
    EXPECT_EQ(child<QComboBox>(sum, "comhei1")->currentText(), u"27"_s);
    EXPECT_EQ(child<QComboBox>(sum, "comhei2")->currentText(), u"10"_s);
    EXPECT_EQ(child<QComboBox>(repeat, "comqishu")->currentText(), u"10"_s);
    EXPECT_EQ(child<QComboBox>(repeat, "comAC")->currentText(), u"3"_s);
    // There are 200 draws plus one more entry, and setting count() - 1 elsewhere returns to that
    // last, coming period.
    EXPECT_EQ(child<QComboBox>(sum, "comcurqi")->count(), 201);
    const struct {
        ui::ExclusionWindow* window;
        int rowBlanks;
    } cases[] = {{&sum, 4}, {&repeat, 42}};
    for (const auto& c : cases) {
        ui::ExclusionWindow& w = *c.window;
        searchButton(w)->click();
        // Three numbers from 01 to 11 give C(11,3) = 165 combinations. A default search ends after
        // its first exclusion, which leaves 164.
        EXPECT_EQ(listed(w), 164) << w.objectName().toStdString();
        EXPECT_EQ(w.table().entries.size(), 164U);
        EXPECT_EQ(child<QLabel>(w, "lbljushu")->text(), u"投注号码：164 注"_s);
        EXPECT_EQ(searchButton(w)->text(), u"开始过滤"_s);
        EXPECT_FALSE(child<QProgressBar>(w, "pb")->isVisible());
        EXPECT_EQ(w.passesRun(), 1);
        EXPECT_TRUE(w.listModel()->cell(0).startsWith(QString(c.rowBlanks, u' ') + u"0"_s));
        EXPECT_EQ(w.listModel()->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(),
                  QString(48, u' ') + u"投注号码"_s);
    }
    EXPECT_TRUE(f.dialogs.messages.empty()) << f.dialogs.texts().join(u'\n').toStdString();

    // A second search: the sum window starts again from all 165, the repeat window continues.
    searchButton(sum)->click();
    EXPECT_EQ(listed(sum), 164);
    EXPECT_TRUE(sum.freshStart());
    searchButton(repeat)->click();
    EXPECT_EQ(listed(repeat), 163);
    EXPECT_FALSE(repeat.freshStart());
    // "清除" starts again from all combinations.
    child<QPushButton>(repeat, "btnclear")->click();
    EXPECT_EQ(listed(repeat), 0);
    EXPECT_EQ(child<QLabel>(repeat, "lbljushu")->text(), u"投注号码："_s);
    searchButton(repeat)->click();
    EXPECT_EQ(listed(repeat), 164);
}

TEST(ExclusionWindows, PassCountOneRunsExactlyOnePass)
{
    ExclusionFixture f;
    for (ui::ExclusionWindow* w : std::initializer_list<ui::ExclusionWindow*>{
             &f.make<ui::Tfrmallhei>(), &f.make<ui::Tfrmallcongma>(), &f.make<ui::Tfrmallpiantai>(),
             &f.make<ui::Tfrmallgensui>()}) {
        // In pass-count mode with 1, each window runs a single pass. The table is then compacted
        // to its kept entries, so entries, kept count and rows shown all match.
        child<QRadioButton>(*w, "optcishu")->setChecked(true);
        child<QLineEdit>(*w, "edtcishu")->setText(u"1"_s);
        searchButton(*w)->click();
        EXPECT_EQ(w->passesRun(), 1) << w->objectName().toStdString();
        EXPECT_EQ(listed(*w), w->table().keptCount());
        EXPECT_EQ(static_cast<int>(w->table().entries.size()), listed(*w)); // compacted
    }
    EXPECT_TRUE(f.dialogs.messages.empty()) << f.dialogs.texts().join(u'\n').toStdString();
}

TEST(ExclusionWindows, StopInTheMiddleKeepsTheListAndTheExclusions)
{
    ExclusionFixture f;
    auto& bigOdd = f.make<ui::Tfrmallpiantai>();
    searchButton(bigOdd)->click();
    ASSERT_EQ(listed(bigOdd), 164);
    const QStringList before = listedBets(bigOdd);

    // Only the low rule after a streak of four: a pass seldom excludes anything, so the search is
    // still far from its end when the button stops it.
    child<QCheckBox>(bigOdd, "chkda")->setChecked(false);
    child<QLineEdit>(bigOdd, "edtyanxunum")->setText(u"4"_s);
    child<QRadioButton>(bigOdd, "optcishu")->setChecked(true);
    child<QLineEdit>(bigOdd, "edtcishu")->setText(u"100000000"_s);
    stopAfter(bigOdd, 250);
    searchButton(bigOdd)->click();
    EXPECT_FALSE(bigOdd.searching());
    EXPECT_EQ(searchButton(bigOdd)->text(), u"开始过滤"_s);
    EXPECT_FALSE(child<QProgressBar>(bigOdd, "pb")->isVisible());
    EXPECT_GT(bigOdd.passesRun(), 100);
    EXPECT_LT(bigOdd.passesRun(), 100000000);
    // After a stop, the shown list and entries still hold all 164 bets. Exclusions are only
    // marked, as keptCount below 164 shows.
    EXPECT_EQ(listedBets(bigOdd), before);
    EXPECT_EQ(child<QLabel>(bigOdd, "lbljushu")->text(), u"投注号码：164 注"_s);
    ASSERT_EQ(bigOdd.table().entries.size(), 164U); // not compacted
    const int kept = bigOdd.table().keptCount();
    EXPECT_LT(kept, 164);
    ASSERT_GT(kept, 1);
    // Stopping unlocks the settings that were disabled during the search.
    EXPECT_TRUE(child<QLineEdit>(bigOdd, "edtcishu")->isEnabled()); // unlocked again

    // The next search continues with those exclusions: the count mode ends at its first one.
    child<QRadioButton>(bigOdd, "optjushu")->setChecked(true);
    child<QCheckBox>(bigOdd, "chkda")->setChecked(true);
    child<QLineEdit>(bigOdd, "edtyanxunum")->setText(u"0"_s);
    searchButton(bigOdd)->click();
    EXPECT_EQ(listed(bigOdd), kept - 1);
    for (const QString& bet : listedBets(bigOdd))
        EXPECT_TRUE(before.contains(bet));
}

// Nothing moves under the pointer: a second click on the start button's spot stops the search,
// and no button has moved once it ends, in the big/odd window and in the follow window.
TEST(ExclusionWindows, ButtonsStayPutWhileASearchRunsAndAfterIt)
{
    ExclusionFixture f;
    // The same layout check runs for the big/odd window and then the follow window.
    for (const bool follow : {false, true}) {
        ui::ExclusionWindow& w =
            follow ? static_cast<ui::ExclusionWindow&>(f.make<ui::Tfrmallgensui>())
                   : f.make<ui::Tfrmallpiantai>();
        w.show();
        QApplication::processEvents();
        // Each visible push button's rectangle is recorded in window coordinates and keyed by
        // object name.
        const auto places = [&w] {
            std::map<QString, QRect> at;
            for (QPushButton* b : w.findChildren<QPushButton*>())
                if (b->isVisible())
                    at[b->objectName()] = QRect(b->mapTo(&w, QPoint(0, 0)), b->size());
            return at;
        };
        const auto before = places();
        ASSERT_GE(before.size(), 4U);
        if (follow) {
            // The follow window also runs its statistics first, which must not shift any button
            // either.
            child<QPushButton>(w, "btntongji")->click();
            QApplication::processEvents();
            EXPECT_EQ(places(), before) << "after the statistics";
        }
        child<QRadioButton>(w, "optcishu")->setChecked(true);
        child<QLineEdit>(w, "edtcishu")->setText(u"100000000"_s);
        if (!follow) {
            child<QCheckBox>(w, "chkda")->setChecked(false);
            child<QLineEdit>(w, "edtyanxunum")->setText(u"4"_s);
        }
        std::map<QString, QRect> during;
        QPointer<ui::ExclusionWindow> window(&w);
        // At 150 ms, mid-search, the lambda records the layout, checks that the start button sits
        // where it did before, and clicks it to stop.
        QTimer::singleShot(150, [&] {
            if (window && window->searching()) {
                during = places();
                // The second click lands where the first one did.
                QPushButton* start = searchButton(*window);
                EXPECT_EQ(QRect(start->mapTo(window, QPoint(0, 0)), start->size()),
                          before.at(start->objectName()));
                start->click();
            }
        });
        stopAfter(w, 3000);
        searchButton(w)->click();
        EXPECT_FALSE(w.searching());
        // If the 150 ms timer found no search running, during stays empty and this comparison
        // fails, because before holds at least four buttons.
        EXPECT_EQ(during, before) << (follow ? "follow" : "big/odd") << " window, during";
        QApplication::processEvents();
        EXPECT_EQ(places(), before) << (follow ? "follow" : "big/odd") << " window, after";
    }
}

TEST(ExclusionWindows, SearchSaysWhyItEndedAndWhetherAnEarlierDrawSurvived)
{
    ExclusionFixture f;
    auto& sum = f.make<ui::Tfrmallhei>();
    auto* verdict = child<QLabel>(sum, "lbljieguo");
    EXPECT_TRUE(verdict->text().isEmpty());

    // The coming period: why it ended, and no draw to check.
    searchButton(sum)->click();
    EXPECT_EQ(verdict->text(), u"剩余164注，已少于目标10000注，过滤结束"_s);

    // An earlier period: its draw is checked against the list.
    child<QComboBox>(sum, "comcurqi")->setCurrentIndex(150);
    const Draw& drawn = f.store->history().draws[150];
    std::array<int, 3> sorted{drawn.numbers[0], drawn.numbers[1], drawn.numbers[2]};
    std::sort(sorted.begin(), sorted.end());
    const QString line = u"第%1期开奖号码 %2 %3 %4"_s.arg(drawn.issue)
                             .arg(sorted[0], 2, 10, QChar(u'0'))
                             .arg(sorted[1], 2, 10, QChar(u'0'))
                             .arg(sorted[2], 2, 10, QChar(u'0'));
    const struct {
        const char* name;
        QString high, low;
        bool countMode;
        QString text;
    } cases[] = {
        {"bounds outside every sum: all kept", u"31"_s, u"5"_s, false,
         u"已完成1次过滤，剩余165注\n"_s + line + u"：仍在投注号码中"_s},
        {"every sum at least 6: all excluded", u"6"_s, u"5"_s, true,
         u"全部号码已被排除，没有剩余投注号码\n"_s + line + u"：已被排除"_s},
    };
    for (const auto& c : cases) {
        child<QComboBox>(sum, "comhei1")->setCurrentText(c.high);
        child<QComboBox>(sum, "comhei2")->setCurrentText(c.low);
        child<QRadioButton>(sum, c.countMode ? "optjushu" : "optcishu")->setChecked(true);
        // Both edits are set each time, so whichever mode is checked gets a target of 0 and one
        // pass.
        child<QLineEdit>(sum, "edtjushu")->setText(u"0"_s);
        child<QLineEdit>(sum, "edtcishu")->setText(u"1"_s);
        searchButton(sum)->click();
        EXPECT_EQ(verdict->text(), c.text) << c.name;
    }
    EXPECT_TRUE(f.dialogs.messages.empty()) << f.dialogs.texts().join(u'\n').toStdString();

    // A stop leaves the list and its text; a load or "清除" shows another list and clears it.
    const QString before = verdict->text();
    // A zero-delay timer fires at the first event processing inside the click, which stops the
    // search before any pass runs. The verdict therefore keeps its text.
    QTimer::singleShot(0, [&sum] { searchButton(sum)->click(); });
    searchButton(sum)->click();
    EXPECT_EQ(sum.passesRun(), 0);
    EXPECT_EQ(verdict->text(), before);
    child<QPushButton>(sum, "btnclear")->click();
    EXPECT_TRUE(verdict->text().isEmpty());
    searchButton(sum)->click();
    // The load that follows the search must also clear the verdict.
    f.dialogs.fileAnswers = {f.writeFile(u"one.txt"_s, "01 02 03\r\n")};
    child<QPushButton>(sum, "btnload")->click();
    EXPECT_TRUE(verdict->text().isEmpty());
}

TEST(ExclusionWindows, SearchStoppedBeforeItsFirstPassKeepsTheStatisticsWindow)
{
    ExclusionFixture f;
    auto& sum = f.make<ui::Tfrmallhei>();
    auto& repeat = f.make<ui::Tfrmallcongma>();
    for (ui::ExclusionWindow* w : std::initializer_list<ui::ExclusionWindow*>{&sum, &repeat}) {
        const std::string name = w->objectName().toStdString();
        // Choosing index 7 sets the statistics window to 7. A search stopped before its first pass
        // must leave that value alone.
        child<QComboBox>(*w, "comjieduannum")->setCurrentIndex(7);
        ASSERT_EQ(w->statisticsWindow(), 7) << name;
        QTimer::singleShot(0, [w] { searchButton(*w)->click(); });
        searchButton(*w)->click();
        EXPECT_EQ(w->passesRun(), 0) << name;
        EXPECT_EQ(w->statisticsWindow(), 7) << name;
        // A pass carries its window W, drawn from 1..C.
        child<QRadioButton>(*w, "optcishu")->setChecked(true);
        child<QLineEdit>(*w, "edtcishu")->setText(u"1"_s);
        searchButton(*w)->click();
        EXPECT_EQ(w->passesRun(), 1) << name;
        EXPECT_GE(w->statisticsWindow(), 1) << name;
        // The drawn window lies between 1 and the 200 draws held.
        EXPECT_LE(w->statisticsWindow(), 200) << name;
    }
}

TEST(ExclusionWindows, CountModeThatExcludesNothingShowsItsPassesUntilStopped)
{
    ExclusionFixture f;
    auto& bigOdd = f.make<ui::Tfrmallpiantai>();
    // With both rules off nothing can be excluded, so count mode never reaches its target and runs
    // until stopped.
    child<QCheckBox>(bigOdd, "chkda")->setChecked(false);
    child<QCheckBox>(bigOdd, "chkxiao")->setChecked(false);
    QString shown;
    bool locked = false;
    // At 150 ms the lambda samples the progress text and checks the locking: save and the target
    // edit are disabled while the search button stays enabled so it can stop.
    QTimer::singleShot(150, [&] {
        shown = child<QProgressBar>(bigOdd, "pb")->text();
        locked = !child<QPushButton>(bigOdd, "btnsave")->isEnabled()
                 && !child<QLineEdit>(bigOdd, "edtjushu")->isEnabled()
                 && searchButton(bigOdd)->isEnabled();
    });
    stopAfter(bigOdd, 200);
    searchButton(bigOdd)->click();
    EXPECT_TRUE(shown.contains(u"次过滤"_s)) << shown.toStdString();
    EXPECT_TRUE(locked);
    EXPECT_GT(bigOdd.passesRun(), 10);
    // All 165 are kept and none are shown, because the target was never reached.
    EXPECT_EQ(bigOdd.table().keptCount(), 165);
    EXPECT_EQ(listed(bigOdd), 0);
}

TEST(ExclusionWindows, FollowCountTargetStopsAtFiftyAndShowsTheBets)
{
    ExclusionFixture f;
    auto& follow = f.make<ui::Tfrmallgensui>();
    auto* page = child<QTabWidget>(follow, "page");
    EXPECT_EQ(page->currentIndex(), 0);
    EXPECT_EQ(child<QLabel>(follow, "lbljushu")->text(), QString());
    EXPECT_EQ(child<QLineEdit>(follow, "edtjushu")->text(), u"50"_s);
    EXPECT_EQ(child<QLineEdit>(follow, "edtcishu")->text(), u"1"_s);
    EXPECT_TRUE(child<QRadioButton>(follow, "optjushu")->isChecked());
    EXPECT_EQ(child<QPushButton>(follow, "btntongji")->text(), u"变幻统计"_s);
    auto* history = child<QTableView>(follow, "tabhistory");
    EXPECT_EQ(history->model()->rowCount(), 200);
    EXPECT_EQ(history->model()->index(0, 2).data().toString(), u"0"_s);
    EXPECT_EQ(history->model()->index(1, 2).data().toString(), u"0"_s);

    // The search is expected to end by reaching 50, so this timer is only a guard.
    stopAfter(follow, 5000); // a guard only
    searchButton(follow)->click();
    EXPECT_LE(listed(follow), 50);
    EXPECT_GT(listed(follow), 0);
    // Finishing a search switches the tab page to the second page.
    EXPECT_EQ(page->currentIndex(), 1);
    EXPECT_TRUE(follow.freshStart()); // the next search starts from all combinations again
    EXPECT_TRUE(follow.listModel()->cell(0).startsWith(QString(22, u' ') + u"0"_s));

    // "常规": pass-count mode with one pass; the count mode is locked.
    child<QRadioButton>(follow, "optmode0")->click();
    EXPECT_TRUE(child<QRadioButton>(follow, "optcishu")->isChecked());
    EXPECT_FALSE(child<QRadioButton>(follow, "optjushu")->isEnabled());
    EXPECT_EQ(child<QLineEdit>(follow, "edtcishu")->text(), u"1"_s);
    EXPECT_EQ(child<QPushButton>(follow, "btntongji")->text(), u"常规统计"_s);
    child<QRadioButton>(follow, "optmode1")->click();
    EXPECT_TRUE(child<QRadioButton>(follow, "optjushu")->isChecked());
    EXPECT_EQ(child<QLineEdit>(follow, "edtcishu")->text(), u"100"_s);
    child<QRadioButton>(follow, "optmode0")->click();
    searchButton(follow)->click();
    const QStringList once = listedBets(follow);
    child<QLineEdit>(follow, "edtcishu")->setText(u"3"_s);
    searchButton(follow)->click();
    // Three passes give the same list as one, which the test attributes to every pass of the
    // stored draws being the same.
    EXPECT_EQ(listedBets(follow), once); // every pass of the stored draws is the same
    EXPECT_TRUE(f.dialogs.messages.empty()) << f.dialogs.texts().join(u'\n').toStdString();
}

TEST(ExclusionWindows, SaveThenLoadGivesTheSameBetsInTheSameOrder)
{
    ExclusionFixture f;
    auto& sum = f.make<ui::Tfrmallhei>();
    // The file has a blank line and a duplicate of 01 02 03. Only three bets survive, and order is
    // kept.
    f.dialogs.fileAnswers = {
        f.writeFile(u"in.txt"_s, "04 05 06\r\n01 02 03\r\n\r\n01 02 03\r\n10 11 01\r\n")};
    child<QPushButton>(sum, "btnload")->click();
    // The blank line is passed over and the repeat after it collapses, as it will on a reload.
    EXPECT_EQ(listedBets(sum), (QStringList{u"04 05 06"_s, u"01 02 03"_s, u"10 11 01"_s}));
    EXPECT_TRUE(sum.listModel()->cell(0).startsWith(QString(42, u' ') + u"04"_s));
    EXPECT_EQ(child<QLabel>(sum, "lbljushu")->text(), u"投注号码：3 注"_s);
    EXPECT_FALSE(sum.freshStart());

    const QString saved = f.folder.folder().root() + u"/out.txt"_s;
    f.dialogs.fileAnswers = {saved};
    child<QPushButton>(sum, "btnsave")->click();
    // Two dialogs have been recorded, one for the load and one for this save. The proposed name is
    // the lottery, the period text and a fixed suffix.
    ASSERT_EQ(f.dialogs.fileDialogs.size(), 2U);
    EXPECT_EQ(f.dialogs.fileDialogs[1].proposedName,
              kGuangdong + child<QComboBox>(sum, "comcurqi")->currentText() + u"期投注号码.txt"_s);
    EXPECT_EQ(f.dialogs.texts(), QStringList{u"成功保存！"_s});
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The written file has one CRLF line per bet, with neither the blank line nor the duplicate.
    EXPECT_EQ(file.readAll(), QByteArray("04 05 06\r\n01 02 03\r\n10 11 01\r\n"));
    file.close();
    f.dialogs.fileAnswers = {saved};
    child<QPushButton>(sum, "btnload")->click();
    EXPECT_EQ(listedBets(sum), (QStringList{u"04 05 06"_s, u"01 02 03"_s, u"10 11 01"_s}));

    // A search result saved and loaded into another window of the family.
    searchButton(sum)->click(); // continues on the loaded bets
    ASSERT_GE(listed(sum), 2);
    f.dialogs.fileAnswers = {saved};
    child<QPushButton>(sum, "btnsave")->click();
    auto& bigOdd = f.make<ui::Tfrmallpiantai>();
    f.dialogs.fileAnswers = {saved};
    child<QPushButton>(bigOdd, "btnload")->click();
    EXPECT_EQ(listedBets(bigOdd), listedBets(sum));
    // The big/odd window loads the sum window's saved list unchanged and pads its cells with 28
    // blanks.
    EXPECT_TRUE(bigOdd.listModel()->cell(0).startsWith(QString(28, u' ')));

    // The follow window saves its list rows.
    auto& follow = f.make<ui::Tfrmallgensui>();
    f.dialogs.fileAnswers = {saved};
    child<QPushButton>(follow, "btnload")->click();
    const QString again = f.folder.folder().root() + u"/again.txt"_s;
    f.dialogs.fileAnswers = {again};
    child<QPushButton>(follow, "btnsave")->click();
    QFile second(again);
    ASSERT_TRUE(second.open(QIODevice::ReadOnly));
    QFile first(saved);
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    // A load followed by a save in the follow window reproduces the file byte for byte.
    EXPECT_EQ(second.readAll(), first.readAll());
}

TEST(ExclusionWindows, StandardAndTransformedStatistics)
{
    ExclusionFixture f;
    auto& sum = f.make<ui::Tfrmallhei>();
    auto* grid = child<QTableView>(sum, "tabhistory");
    ASSERT_EQ(grid->model()->rowCount(), 200);
    EXPECT_EQ(grid->model()->headerData(2, Qt::Horizontal).toString(), u"和值"_s);
    const auto column = [grid](int c) {
        QStringList texts;
        for (int r = 0; r < grid->model()->rowCount(); ++r)
            texts << grid->model()->index(r, c).data().toString();
        return texts;
    };
    const QStringList stored = column(1);
    // The theoretical minimum is 1+2+3 = 6, the maximum is 9+10+11 = 30, and the average is three
    // times the mean of 1..11, which is 18.0.
    EXPECT_TRUE(child<QPlainTextEdit>(sum, "mem")
                    ->toPlainText()
                    .startsWith(u"和值：理论平均值：18.0 理论最小值：6 理论最大值：30"_s));
    auto* chart = child<ui::BarChart>(sum, "chthistory");
    EXPECT_EQ(chart->categories().size(), 200);
    EXPECT_FALSE(chart->marksShown());
    child<QCheckBox>(sum, "chkhistorybiao")->click();
    EXPECT_TRUE(chart->marksShown());

    // Each click on btntongji2 gives a column different from the stored one and from the previous
    // click, and btntongji brings the stored column back.
    child<QPushButton>(sum, "btntongji2")->click();
    const QStringList first = column(1);
    child<QPushButton>(sum, "btntongji2")->click();
    const QStringList second = column(1);
    EXPECT_NE(first, stored);
    EXPECT_NE(first, second);
    child<QPushButton>(sum, "btntongji")->click();
    EXPECT_EQ(column(1), stored);

    auto& repeat = f.make<ui::Tfrmallcongma>();
    auto* repeatGrid = child<QTableView>(repeat, "tabhistory");
    EXPECT_EQ(repeatGrid->model()->columnCount(), 6);
    // With the default repeat period of 10, rows 0 to 9 have no value in column 5 and row 10 is
    // the first with one.
    EXPECT_EQ(repeatGrid->model()->index(9, 5).data().toString(), QString()); // the first M = 10
    EXPECT_FALSE(repeatGrid->model()->index(10, 5).data().toString().isEmpty());
    EXPECT_TRUE(child<QLineEdit>(repeat, "edtcurcode")->text().startsWith(u"最大重码个数："_s));

    auto& follow = f.make<ui::Tfrmallgensui>();
    auto* followGrid = child<QTableView>(follow, "tabhistory");
    const auto followColumn = [followGrid] {
        QStringList texts;
        for (int r = 0; r < followGrid->model()->rowCount(); ++r)
            texts << followGrid->model()->index(r, 1).data().toString();
        return texts;
    };
    // Two clicks of the follow window's statistics give different columns.
    child<QPushButton>(follow, "btntongji")->click();
    const QStringList a = followColumn();
    child<QPushButton>(follow, "btntongji")->click();
    EXPECT_NE(a, followColumn());
}

TEST(ExclusionWindows, BigOddModeChangesOnlyTheCaptions)
{
    ExclusionFixture f;
    auto& bigOdd = f.make<ui::Tfrmallpiantai>();
    EXPECT_EQ(child<QCheckBox>(bigOdd, "chkda")->text(), u"大数个数>="_s);
    child<QLineEdit>(bigOdd, "edtdanum")->setText(u"1"_s);
    child<QRadioButton>(bigOdd, "optmode1")->click();
    EXPECT_EQ(child<QCheckBox>(bigOdd, "chkda")->text(), u"奇数个数>="_s);
    EXPECT_EQ(child<QLabel>(bigOdd, "lblda")->text(), u"时本期奇数个数"_s);
    EXPECT_EQ(child<QLabel>(bigOdd, "lblxiao")->text(), u"时本期奇数个数"_s);
    EXPECT_EQ(child<QCheckBox>(bigOdd, "chkxiao")->text(), u"奇数个数<="_s);
    // Switching mode changes captions only. The values typed or defaulted in the edits stay as
    // they were.
    EXPECT_EQ(child<QLineEdit>(bigOdd, "edtdanum")->text(), u"1"_s);
    EXPECT_EQ(child<QLineEdit>(bigOdd, "edtxiaonum2")->text(), u"3"_s);
    child<QRadioButton>(bigOdd, "optmode0")->click();
    EXPECT_EQ(child<QCheckBox>(bigOdd, "chkxiao")->text(), u"大数个数<="_s);
}

TEST(ExclusionWindows, RefusedSettingsShowWhyAndChangeNothing)
{
    ExclusionFixture f;
    auto& sum = f.make<ui::Tfrmallhei>();
    auto& repeat = f.make<ui::Tfrmallcongma>();
    auto& bigOdd = f.make<ui::Tfrmallpiantai>();
    auto& follow = f.make<ui::Tfrmallgensui>();
    // The helpers return deferred setters that hold the window by reference, so each case applies
    // its change inside the loop.
    const auto text = [](ui::ExclusionWindow& w, const char* name, const QString& value) {
        return [&w, name, value] { child<QLineEdit>(w, name)->setText(value); };
    };
    const auto period = [](ui::ExclusionWindow& w, int index) {
        return [&w, index] { child<QComboBox>(w, "comcurqi")->setCurrentIndex(index); };
    };
    const struct {
        const char* name;
        ui::ExclusionWindow* window;
        std::function<void()> set;
        QString fragment;
    } cases[] = {
        {"target not a number", &sum, text(sum, "edtjushu", u"abc"_s),
         u"“过滤到（注）”中的“abc”不是有效的整数"_s},
        {"negative target", &repeat, text(repeat, "edtjushu", u"-1"_s),
         u"“过滤到（注）”必须是 0 到"_s},
        {"no passes", &bigOdd,
         [&] {
             child<QRadioButton>(bigOdd, "optcishu")->setChecked(true);
             child<QLineEdit>(bigOdd, "edtcishu")->setText(u"0"_s);
         },
         u"“过滤到（次）”必须是 1 到"_s},
        {"sum bound", &sum, [&] { child<QComboBox>(sum, "comhei1")->setCurrentText(u"2x"_s); },
         u"“和值>=”中的“2x”不是有效的整数"_s},
        {"streak", &bigOdd, text(bigOdd, "edtyanxunum", u"x"_s), u"“延续期数”中的“x”"_s},
        {"negative streak", &bigOdd, text(bigOdd, "edtyanxunum", u"-1"_s),
         u"“延续期数”必须是 0 到"_s},
        {"threshold out of range", &bigOdd, text(bigOdd, "edtdanum", u"4"_s),
         u"“大数个数>=”必须是 0 到 3"_s},
        {"sum at the first draw", &sum, period(sum, 0), u"之前只有 0 期开奖记录"_s},
        {"repeat before M draws", &repeat, period(repeat, 5),
         u"之前只有 5 期开奖记录，重码期数为 10 时至少需要 10 期"_s},
        {"streak longer than the history", &bigOdd,
         [&] { child<QComboBox>(bigOdd, "comcurqi")->setCurrentIndex(1); },
         u"之前只有 1 期开奖记录，延续期数为 2 时至少需要 2 期"_s},
        {"follow needs two draws", &follow, period(follow, 1),
         u"之前只有 1 期开奖记录，跟随排除至少需要 2 期"_s},
    };
    // Each case remembers the target, applies its setter and clicks search. The refusal must come
    // before any state changes: one Error, the caption unchanged, no pass, no list, a fresh start
    // and no entries.
    for (const auto& c : cases) {
        ui::ExclusionWindow& w = *c.window;
        auto* edit = w.findChild<QLineEdit*>(u"edtjushu"_s);
        const QString targetBefore = edit->text();
        c.set();
        f.dialogs.messages.clear();
        searchButton(w)->click();
        ASSERT_EQ(f.dialogs.messages.size(), 1U) << c.name;
        EXPECT_EQ(f.dialogs.messages[0].kind, ui::MessageKind::Error) << c.name;
        EXPECT_TRUE(f.dialogs.messages[0].text.contains(c.fragment))
            << c.name << ": " << f.dialogs.messages[0].text.toStdString();
        EXPECT_EQ(searchButton(w)->text(), u"开始过滤"_s) << c.name;
        EXPECT_EQ(w.passesRun(), 0) << c.name;
        EXPECT_EQ(listed(w), 0) << c.name;
        EXPECT_TRUE(w.freshStart()) << c.name;
        EXPECT_TRUE(w.table().entries.empty()) << c.name;
        // Put the window back for the next case.
        edit->setText(targetBefore);
        child<QComboBox>(w, "comcurqi")
            ->setCurrentIndex(child<QComboBox>(w, "comcurqi")->count() - 1);
        for (const char* name : {"edtyanxunum", "edtdanum"})
            if (auto* box = w.findChild<QLineEdit*>(QLatin1StringView(name)))
                box->setText(u"2"_s);
        if (auto* bound = w.findChild<QComboBox*>(u"comhei1"_s); bound && &w == &sum)
            bound->setCurrentText(u"27"_s);
        if (auto* passes = w.findChild<QRadioButton*>(u"optjushu"_s))
            passes->setChecked(true);
    }
}

TEST(ExclusionWindows, RefusedFilesShowWhyAndChangeNothing)
{
    ExclusionFixture f;
    auto& repeat = f.make<ui::Tfrmallcongma>();

    // Saving an empty table is refused before any file dialog opens.
    child<QPushButton>(repeat, "btnsave")->click();
    EXPECT_EQ(f.dialogs.texts(), QStringList{u"号码表格为空，无法保存！"_s});
    EXPECT_TRUE(f.dialogs.fileDialogs.empty());

    // One search gives 164 entries, which every refused load must leave as they are.
    searchButton(repeat)->click();
    const QStringList before = listedBets(repeat);
    const struct {
        QByteArray content;
        QString fragment;
    } cases[] = {
        {"01 02 03\r\n01 02\r\n", u"第 2 行“01 02”太短"_s},
        {"01 02 03\r\n0a 02 03\r\n", u"第 2 行“0a 02 03”的第 1 个号码不是两位数字"_s},
        {"01 02 12\r\n", u"第 1 行“01 02 12”的号码 12 不在 01 到 11 之间"_s},
        {"05 02 05\r\n", u"第 1 行“05 02 05”的号码 05 重复"_s},
    };
    for (const auto& c : cases) {
        f.dialogs.messages.clear();
        f.dialogs.fileAnswers = {f.writeFile(u"bad.txt"_s, c.content)};
        child<QPushButton>(repeat, "btnload")->click();
        ASSERT_EQ(f.dialogs.messages.size(), 1U);
        EXPECT_TRUE(f.dialogs.messages[0].text.contains(c.fragment))
            << f.dialogs.messages[0].text.toStdString();
        EXPECT_EQ(listedBets(repeat), before);
        EXPECT_EQ(repeat.table().entries.size(), 164U);
    }

    // A save that cannot be written: an error and no "成功保存！"; an old file stays whole.
    f.dialogs.messages.clear();
    // The path lies under a folder that does not exist, so the write fails and no success message
    // is given.
    f.dialogs.fileAnswers = {f.folder.folder().root() + u"/no such folder/list.txt"_s};
    child<QPushButton>(repeat, "btnsave")->click();
    ASSERT_EQ(f.dialogs.messages.size(), 1U);
    EXPECT_EQ(f.dialogs.messages[0].kind, ui::MessageKind::Error);
    EXPECT_FALSE(f.dialogs.texts().contains(u"成功保存！"_s));

    // More than a million lines: the first million are read and the player is told.
    QByteArray many;
    // Each line is ten bytes, so the reservation covers every generated line.
    many.reserve(10 * 1'000'010);
    for (int i = 0; i < 1'000'005; ++i)
        many += (i % 2 ? "01 02 03\r\n" : "04 05 06\r\n");
    f.dialogs.messages.clear();
    f.dialogs.fileAnswers = {f.writeFile(u"many.txt"_s, many)};
    child<QPushButton>(repeat, "btnload")->click();
    // Only the first 1,000,000 of the 1,000,005 lines are loaded. The list shows nothing, and the
    // two messages come in this order.
    EXPECT_EQ(repeat.table().entries.size(), 1'000'000U);
    EXPECT_EQ(listed(repeat), 0);
    EXPECT_EQ(
        f.dialogs.texts(),
        (QStringList{u"过滤后总注数为1000000超过了最大显示行数300000行，暂不显示请继续缩水！"_s,
                     u"文件超过 1000000 行，只载入了前 1000000 行，其余各行没有载入。"_s}));
}

TEST(ExclusionWindows, MenuItemsOpenTheWindowsAndClosingTheLotteryEndsASearch)
{
    test::MainWindowFixture f;
    f.folder.addDraws(kGuangdong, makeDemoDraws(120, 84, {2026, 12, 9}, 5));
    ui::Tfrmmain& w = f.mainWindow();
    f.openLottery(kGuangdong);
    // Menu states are refreshed after the lottery opens so that the exclusion items can be
    // triggered.
    w.updateMenuState();
    const struct {
        QString item, window, caption;
    } cases[] = {
        {u"mnuallhei"_s, u"Tfrmallhei"_s, u"无穷和值排除选号"_s},
        {u"mnuallcongma"_s, u"Tfrmallcongma"_s, u"无穷重码排除选号"_s},
        {u"mnuallpiantai"_s, u"Tfrmallpiantai"_s, u"无穷偏态排除选号"_s},
        {u"mnuallgensui"_s, u"Tfrmallgensui"_s, u"无穷历史跟随排除选号"_s},
    };
    for (const auto& c : cases) {
        w.menuItem(c.item)->trigger();
        QPointer<QWidget> window = w.toolWindows().find(c.window);
        ASSERT_TRUE(window) << c.item.toStdString();
        EXPECT_EQ(window->objectName(), c.window);
        EXPECT_EQ(window->windowTitle(), c.caption);
        EXPECT_TRUE(window->isVisible());
        // Usable on a 1024 x 768 screen.
        EXPECT_LE(window->frameGeometry().width(), 1024) << c.item.toStdString();
        EXPECT_LE(window->frameGeometry().height(), 740) << c.item.toStdString();
        EXPECT_LE(window->minimumSizeHint().height(), window->height()) << c.item.toStdString();
        EXPECT_LE(window->minimumSizeHint().width(), window->width()) << c.item.toStdString();
        window->findChild<QPushButton*>(u"btnclose"_s)->click();
        EXPECT_FALSE(window->isVisible());
        w.menuItem(c.item)->trigger();
        // Triggering the menu again reshows the same instance rather than making a new window.
        EXPECT_EQ(w.toolWindows().find(c.window), window.data()); // the same window again
        EXPECT_TRUE(window->isVisible());
    }

    // A search that would run for ever ends when the lottery is closed under it.
    QPointer<QWidget> bigOdd = w.toolWindows().find(u"Tfrmallpiantai"_s);
    // With both rules off the search never ends by itself. The 80 ms timer closes the lottery in
    // the middle of it.
    bigOdd->findChild<QCheckBox*>(u"chkda"_s)->setChecked(false);
    bigOdd->findChild<QCheckBox*>(u"chkxiao"_s)->setChecked(false);
    QTimer::singleShot(80, &w, [&w] { w.mnucloseClick(); });
    stopAfter(*static_cast<ui::ExclusionWindow*>(bigOdd.data()), 5000); // a guard only
    static_cast<ui::Tfrmallpiantai*>(bigOdd.data())->btngenClick();
    // Deferred deletions are run so the QPointer can show that the window was destroyed and that
    // no tool windows remain.
    test::flushDeferredDeletes();
    EXPECT_TRUE(bigOdd.isNull());
    EXPECT_EQ(w.toolWindows().count(), 0);
}

TEST(ExclusionWindows, ClosingTheMainWindowEndsASearch)
{
    test::MainWindowFixture f;
    f.folder.addDraws(kGuangdong, makeDemoDraws(120, 84, {2026, 12, 9}, 5));
    ui::Tfrmmain& w = f.mainWindow();
    f.openLottery(kGuangdong);
    w.updateMenuState();
    w.menuItem(u"mnuallcongma"_s)->trigger();
    auto* repeat = static_cast<ui::Tfrmallcongma*>(w.toolWindows().find(u"Tfrmallcongma"_s));
    ASSERT_NE(repeat, nullptr);
    // A pass count far beyond what could run before the guard.
    child<QRadioButton>(*repeat, "optcishu")->setChecked(true);
    child<QLineEdit>(*repeat, "edtcishu")->setText(u"1000000000"_s);
    // The pass count is far beyond what can run before the guard. The 80 ms timer closes the main
    // window in the middle of the search.
    child<QComboBox>(*repeat, "comAC")->setCurrentIndex(2);
    QTimer::singleShot(80, &w, [&w] { w.close(); });
    bool guardStopped = false;
    // The guard uses repeat as its context and records whether it had to stop the search itself.
    // After the click returns, false means the close ended the search.
    QTimer::singleShot(5000, repeat, [&guardStopped, repeat] {
        if (repeat->searching()) {
            guardStopped = true;
            searchButton(*repeat)->click();
        }
    });
    repeat->btngenClick();
    EXPECT_FALSE(guardStopped) << "only the guard's click ended the search";
    EXPECT_FALSE(repeat->searching());
    EXPECT_LT(repeat->passesRun(), 1000000000);
}
