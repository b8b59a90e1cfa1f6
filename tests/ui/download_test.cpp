/*
 * These tests drive the draw-download windows against a local HTTP server that returns prepared
 * list pages and feeds. Tfrmdownload2 handles the chosen lottery or all of them, and Tfrmdownload3
 * updates one lottery. DownloadFixture creates a temporary program folder with a database, points
 * the shared DownloadState at the server and fixes "today". It then runs the modal window by
 * clicking its controls from whenModal callbacks. After each run, the tests read three things: the
 * stored rows through a separate database connection, the paths the server saw, and the one final
 * report captured by ScriptedDialogs. They check ordering, duplicate handling, failure texts,
 * timeouts and size limits.
 */
#include <QAction>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTcpServer>
#include <gtest/gtest.h>

#include "acquire/draw_download.h"
#include "acquire/u_download2.h"
#include "acquire/u_download3.h"
#include "store/db_engine.h"
#include "store/lottery_schema.h"
#include "support/child.h"
#include "support/local_http_server.h"
#include "ui/ui_fixture.h"

using namespace Qt::StringLiterals;
using namespace pickora;

namespace {

const QString kChongqing = u"重庆体彩11选5"_s;
const QString kGuangdong = u"广东体彩11选5"_s;
const QString kShandong = u"山东体彩11选5"_s;
const QString kJiangxi = u"江西体彩11选5"_s;
// Every page path and issue number is derived from this fixed day through state.today, so the
// results do not depend on the clock.
const QDate kToday(2010, 6, 12);

// A missing or unreadable fixture yields an empty body rather than failing here, so the test fails
// later on what was stored.
QByteArray fixture(const QString& name)
{
    QFile file(QStringLiteral(PICKORA_FIXTURES) + u"/download/"_s + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString listPath(const QString& id, int daysBack)
{
    // For example, listPath("23", 2) names source 23's page of two days before today, with that
    // day written as yyyy-MM-dd in the d parameter.
    return u"/lottery/draw/list/%1?d=%2"_s.arg(id,
                                               kToday.addDays(-daysBack).toString(u"yyyy-MM-dd"_s));
}

// "yymmddnn" of the n-th draw of the day `daysBack` days before today.
QString issue(int daysBack, int n)
{
    // The draw number is zero-padded to two digits, so issue(1, 2) is yesterday's yyMMdd followed
    // by "02", eight characters in all.
    return kToday.addDays(-daysBack).toString(u"yyMMdd"_s) + u"%1"_s.arg(n, 2, 10, QChar(u'0'));
}

// A list page as the services publish it: the newest draw first, the issue line, then the line
// of ball spans. `draws` holds the issue lines and the numbers ("05 11 02 08 01").
QByteArray listPage(const std::vector<std::pair<QString, QString>>& draws)
{
    // Lines end in CR LF and each issue text sits on a line of its own inside its cell; an empty
    // draws list gives a table with no rows, used as a day without draws.
    QByteArray page = "<html><body><table>\r\n";
    for (const auto& [issueLine, numbers] : draws) {
        page += "<tr><td class=\"issue\">\r\n" + issueLine.toLatin1() + "\r\n</td><td>\r\n";
        for (const QString& n : numbers.split(u' '))
            page += "<span class=\"ball_r\">" + n.toLatin1() + "</span>";
        page += "\r\n</td></tr>\r\n";
    }
    return page + "</table></body></html>\r\n";
}

// One draw as read back: the issue text, the ball columns "1" to "5" in column order, and the date
// column text.
struct StoredRow {
    QString issue;
    std::array<int, 5> numbers;
    QString date;
};

// A table's rows in the order they were stored.
std::vector<StoredRow> storedRows(const test::TempProgramFolder& folder, const QString& lottery)
{
    // A separately named connection reads the database file, so the check sees only rows the
    // window actually wrote.
    db::DbConnection connection(u"check"_s);
    connection.open(folder.databaseFile());
    db::RecordSet rows(connection);
    rows.openTable(schema::numberTable(lottery));
    std::vector<StoredRow> stored;
    // Rows are collected in table order, which the tests compare against insertion order.
    for (rows.first(); !rows.eof(); rows.next())
        stored.push_back({rows.text(schema::kIssueColumn),
                          {rows.integer(u"1"_s), rows.integer(u"2"_s), rows.integer(u"3"_s),
                           rows.integer(u"4"_s), rows.integer(u"5"_s)},
                          rows.text(schema::kDateColumn)});
    return stored;
}

QStringList storedIssues(const test::TempProgramFolder& folder, const QString& lottery)
{
    QStringList issues;
    for (const StoredRow& row : storedRows(folder, lottery))
        issues << row.issue;
    return issues;
}

// The source ids of the list pages requested, each run of one id once ("23", "20", ...).
QStringList requestedSources(const test::LocalHttpServer& server)
{
    QStringList ids;
    for (const QString& path : server.requestedPaths()) {
        // For "/lottery/draw/list/23?d=...", field 0 is the empty text before the leading slash,
        // so field 4 is "23", and the query is cut off at '?'.
        const QString id = path.section(u'/', 4, 4).section(u'?', 0, 0);
        // Only a change of id starts a new entry, so ten requests to one source collapse to one,
        // while a source requested again after another would appear twice.
        if (ids.isEmpty() || ids.last() != id)
            ids << id;
    }
    return ids;
}

// The final message, line by line.
QStringList reportLines(const test::ScriptedDialogs& dialogs)
{
    // Only the last message is split; an empty list means nothing was shown.
    return dialogs.messages.empty() ? QStringList() : dialogs.messages.back().text.split(u'\n');
}

// This hint line appears in reports that contain a failing or unsupported lottery; fully
// successful reports end with kDone alone.
const QString kPointToImport = u"可以用“彩票数据 → 导入开奖号码”从文件或粘贴的文本导入开奖号码，"
                               "或在下载窗口的“服务设置”中改用能连接的开奖服务。"_s;
const QString kDone = u"下载完成！"_s;

// Counts paint events reaching a watched widget without consuming them, so a test can see the
// window repainting while a request is still pending.
struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The comparison adds 1 for a paint event and 0 for anything else.
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

struct DownloadFixture {
    DownloadFixture()
    {
        folder.createDatabase();
        // Both services point at the one local server, so every request, whether for a list page
        // or the feed, is recorded where the test can see it.
        state.pageServer = server.baseUrl();
        state.feedServer = server.baseUrl();
        state.today = [] { return kToday; };
        // Three seconds bounds each request in the tests that don't lower it further.
        state.timeoutMs = 3000;
    }
    // Pages with no draws for every day of a source not served otherwise.
    void serveEmptyDays(const QString& id)
    {
        // The ten days are today and the nine before it, the span the downloader walks; days
        // already given a page keep it.
        for (int d = 0; d < 10; ++d)
            if (!served.contains(listPath(id, d)))
                serve(listPath(id, d), listPage({}));
    }
    void serve(const QString& path, const QByteArray& body)
    {
        // Recording the path lets serveEmptyDays skip days that have an explicit page.
        served << path;
        server.serve(path, body);
    }
    // Runs "开始下载" in the modal window for the lottery box's item `choice`.
    void download(const QString& choice, std::function<void(ui::Tfrmdownload2&)> during = {})
    {
        // The window works on the fixture's state, so changes it makes, such as setting
        // firstDownloadDone, are visible to the test afterwards.
        ui::Tfrmdownload2 window(folder.folder(), state);
        // The callback runs once the window is modal, so the choice, the optional hook and the
        // start click all happen inside exec; a choice missing from the box gives index -1 and
        // clears the selection.
        test::whenModal([&](QWidget* modal) {
            auto* box = test::child<QComboBox>(*modal, u"comdown"_s);
            box->setCurrentIndex(box->findText(choice));
            if (during)
                during(window);
            test::child<QPushButton>(*modal, u"btndown"_s)->click();
        });
        window.exec();
    }

    test::TempProgramFolder folder;
    test::ScriptedDialogs dialogs;
    test::LocalHttpServer server;
    // Shared by every window the fixture opens; the constructor fills it before any window exists.
    ui::DownloadState state;
    QStringList served;
};

} // namespace

TEST(Download, WindowsLookAndExitWithoutFetching)
{
    DownloadFixture f;
    ui::Tfrmdownload2 window(f.folder.folder(), f.state);
    EXPECT_EQ(window.windowTitle(), u"数据下载"_s);
    EXPECT_EQ(window.size(), QSize(354, 74));
    EXPECT_TRUE(window.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(test::child<QLabel>(window, u"lbltishi"_s)->text(), u"选择彩票："_s);
    auto* box = test::child<QComboBox>(window, u"comdown"_s);
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    // The box lists 江西 before 山东, whereas the all-lotteries run walks and reports 山东 before 江西.
    EXPECT_EQ(items, (QStringList{u"所有彩票"_s, kChongqing, kGuangdong, kJiangxi, kShandong}));
    EXPECT_EQ(box->currentIndex(), 0);
    auto* start = test::child<QPushButton>(window, u"btndown"_s);
    EXPECT_EQ(start->text(), u"开始下载"_s);
    EXPECT_TRUE(start->isDefault());
    EXPECT_EQ(test::child<QPushButton>(window, u"btnclose"_s)->text(), u"退出"_s);
    EXPECT_TRUE(test::child<QLabel>(window, u"lbltitle"_s)->isHidden());

    test::whenModal(
        [](QWidget* modal) { test::child<QPushButton>(*modal, u"btnclose"_s)->click(); });
    // Leaving by 退出 rejects the dialog. The zero request count, the absence of any message and the
    // unchanged firstDownloadDone show that opening and closing fetches nothing.
    EXPECT_EQ(window.exec(), QDialog::Rejected);
    EXPECT_EQ(f.server.requestCount(), 0);
    EXPECT_TRUE(f.dialogs.messages.empty());
    EXPECT_FALSE(f.state.firstDownloadDone);

    // The quick window is only constructed here, never executed, so its title text can be checked
    // without any fetch.
    ui::Tfrmdownload3 quick(f.folder.folder(), f.state, kGuangdong);
    EXPECT_EQ(quick.size(), QSize(354, 74));
    EXPECT_TRUE(quick.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(quick.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(test::child<QLabel>(quick, u"lbltitle"_s)->text(), u"正在更新广东体彩11选5。。。"_s);
}

// Today's page is the fixture page holding draw 01 of 12 June 2010 (05 11 02 08 01).
TEST(Download, EmptyTableReceivesEveryDrawOfTheTenDaysOldestFirst)
{
    DownloadFixture f;
    f.serve(listPath(u"23"_s, 0), fixture(u"list_23.html"_s));
    QStringList expected;
    QByteArray oldestPage;
    // Days nine to one each get two draws, listed newest first; expected collects them oldest
    // first, so day nine's 01 and 02 open the list.
    for (int d = 9; d >= 1; --d) {
        const QByteArray page =
            listPage({{issue(d, 2), u"01 02 03 04 05"_s}, {issue(d, 1), u"11 10 09 08 07"_s}});
        f.serve(listPath(u"23"_s, d), page);
        expected << issue(d, 1) << issue(d, 2);
        if (d == 9)
            oldestPage = page;
    }
    // Today's fixture page adds draws 01 to 03 at the end: 9 days × 2 draws + 3 gives the 21 in
    // the report.
    expected << u"10061201"_s << u"10061202"_s << u"10061203"_s;

    f.download(kGuangdong);
    EXPECT_EQ(storedIssues(f.folder, kGuangdong), expected);
    // Index 18 is the first of today's rows, after the 18 older ones.
    const StoredRow example = storedRows(f.folder, kGuangdong).at(18);
    EXPECT_EQ(example.issue, u"10061201"_s);
    EXPECT_EQ(example.date, u"2010-06-12"_s);
    EXPECT_EQ(example.numbers, (std::array<int, 5>{5, 11, 2, 8, 1}));
    EXPECT_EQ(storedRows(f.folder, kGuangdong).front().date, u"2010-06-03"_s);
    // Today's page first, nine days back last; the last page stays in "号码.txt".
    ASSERT_EQ(f.server.requestedPaths().size(), 10);
    EXPECT_EQ(f.server.requestedPaths().front(), listPath(u"23"_s, 0));
    EXPECT_EQ(f.server.requestedPaths().back(), listPath(u"23"_s, 9));
    QFile page(f.folder.folder().path(u"号码.txt"_s));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    EXPECT_EQ(page.readAll(), oldestPage);
    ASSERT_EQ(f.dialogs.messages.size(), 1U);
    EXPECT_EQ(f.dialogs.messages[0].kind, ui::MessageKind::Information);
    EXPECT_EQ(reportLines(f.dialogs), (QStringList{u"广东体彩11选5：新增 21 期"_s, kDone}));
    EXPECT_TRUE(f.state.firstDownloadDone);
    // Only the chosen lottery is downloaded, so the Chongqing table stays empty.
    EXPECT_EQ(storedIssues(f.folder, kChongqing), QStringList());
}

TEST(Download, OnlyIssuesAfterTheLastStoredOneAreAppendedOnceEach)
{
    DownloadFixture f;
    // The last stored row is today's draw 01, and only issues after it are added, so yesterday's
    // draw 02 is skipped even though yesterday's 01 is the only row stored for that day.
    f.folder.addDraws(kGuangdong, {{"10061101", {1, 2, 3, 4, 5}}, {"10061201", {5, 11, 2, 8, 1}}});
    f.serve(listPath(u"23"_s, 0), fixture(u"list_23.html"_s));
    f.serve(listPath(u"23"_s, 1),
            listPage({{issue(1, 2), u"01 02 03 04 06"_s}, {issue(1, 1), u"01 02 03 04 05"_s}}));
    // A later page lists today's last draw once more.
    f.serve(listPath(u"23"_s, 2), listPage({{u"10061203"_s, u"09 03 10 06 04"_s}}));
    f.serveEmptyDays(u"23"_s);

    f.download(kGuangdong);
    // 10061203 appears on two pages but is stored once.
    EXPECT_EQ(storedIssues(f.folder, kGuangdong),
              (QStringList{u"10061101"_s, u"10061201"_s, u"10061202"_s, u"10061203"_s}));
}

TEST(Download, AllLotteriesWalkTheSourcesInOrderAndAFailingSourceLeavesItsTableAlone)
{
    DownloadFixture f;
    // Each lottery starts with one old row, so an unchanged table shows that a failure stored
    // nothing.
    for (const QString& lottery : {kChongqing, kGuangdong, kShandong, kJiangxi})
        f.folder.addDraws(lottery, {{"10061101", {1, 2, 3, 4, 5}}});
    // 重庆: today's page is fine but the server refuses day 3.
    f.serve(listPath(u"558"_s, 0), fixture(u"list_558.html"_s));
    for (int d = 0; d < 10; ++d)
        if (d != 3 && d != 0)
            f.serve(listPath(u"558"_s, d), listPage({}));
    // 广东: garbage on every page.
    for (int d = 0; d < 10; ++d)
        f.serve(listPath(u"23"_s, d),
                QByteArray("\x00\xff*12345678*\x01", 14) + "<span class=\"ball");
    f.serve(listPath(u"20"_s, 0), fixture(u"list_20.html"_s));
    f.serveEmptyDays(u"20"_s);
    f.serve(listPath(u"22"_s, 0), fixture(u"list_22.html"_s));
    f.serveEmptyDays(u"22"_s);

    f.download(u"所有彩票"_s);
    // The sources are walked in the order 558, 23, 20, 22, each in one unbroken run, and a failing
    // source does not stop the later ones.
    EXPECT_EQ(requestedSources(f.server), (QStringList{u"558"_s, u"23"_s, u"20"_s, u"22"_s}));
    // Although today's page for 558 was readable, the missing day-3 page fails the whole lottery,
    // and none of its draws are stored.
    EXPECT_EQ(storedIssues(f.folder, kChongqing), QStringList{u"10061101"_s});
    EXPECT_EQ(storedIssues(f.folder, kGuangdong), QStringList{u"10061101"_s});
    EXPECT_EQ(storedIssues(f.folder, kShandong),
              (QStringList{u"10061101"_s, u"10061201"_s, u"10061202"_s}));
    // Ten-digit issues are stored by their last eight digits.
    EXPECT_EQ(storedIssues(f.folder, kJiangxi),
              (QStringList{u"10061101"_s, u"10061201"_s, u"10061202"_s}));
    // Each lottery's outcome, a pointer to the import, and "下载完成！" last.
    const QString host = u"127.0.0.1:%1"_s.arg(f.server.baseUrl().port());
    ASSERT_EQ(f.dialogs.messages.size(), 1U);
    EXPECT_EQ(f.dialogs.messages[0].kind, ui::MessageKind::Warning);
    const QStringList lines = reportLines(f.dialogs);
    ASSERT_EQ(lines.size(), 6);
    EXPECT_TRUE(lines[0].startsWith(u"重庆体彩11选5：开奖服务 %1 返回的页面无法读取（"_s.arg(host)))
        << lines[0].toStdString();
    EXPECT_EQ(
        lines.mid(1),
        (QStringList{
            u"广东体彩11选5：开奖服务 %1 返回的页面无法读取（十天的页面里没有读到开奖号码）"_s.arg(
                host),
            u"山东体彩11选5：新增 2 期"_s, u"江西体彩11选5：新增 2 期"_s, kPointToImport, kDone}));
    // The reason in parentheses carries the HTTP status text of the unserved day-3 page.
    EXPECT_TRUE(lines[0].contains(u"Not Found"_s, Qt::CaseInsensitive)) << lines[0].toStdString();
}

TEST(Download, RefusedConnectionsAndASilentServerEndInTimeWithTheWindowPainting)
{
    DownloadFixture f;
    f.folder.addDraws(kGuangdong, {{"10061101", {1, 2, 3, 4, 5}}});
    {
        // A port that nobody listens on any more.
        QTcpServer closed;
        // Port 0 lets the system choose a free port; the server closes at the end of the block,
        // leaving an address where nothing listens.
        ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
        // Only the list-page service is changed; the feed service still points at the local
        // server.
        f.state.pageServer = QUrl(u"http://127.0.0.1:%1/"_s.arg(closed.serverPort()));
    }
    f.download(u"所有彩票"_s);
    EXPECT_EQ(storedIssues(f.folder, kGuangdong), QStringList{u"10061101"_s});
    // Every lottery names the unreachable service; none reads as a success.
    const QStringList lines = reportLines(f.dialogs);
    ASSERT_EQ(lines.size(), 6);
    const QString refused = u"无法连接开奖服务 127.0.0.1:%1（"_s.arg(f.state.pageServer.port());
    // The lines follow the walk order 重庆, 广东, 山东, 江西, each prefixed with its lottery name and the
    // refused-connection text.
    for (int i = 0; i < 4; ++i) {
        const QString lottery = (QStringList{kChongqing, kGuangdong, kShandong, kJiangxi})[i];
        EXPECT_TRUE(lines[i].startsWith(lottery + u"："_s + refused)) << lines[i].toStdString();
    }
    EXPECT_EQ(lines.mid(4), (QStringList{kPointToImport, kDone}));

    f.dialogs.messages.clear();
    f.state.pageServer = f.server.baseUrl();
    // The report gives the timeout in whole seconds: 800 ms reads as "1 秒".
    f.state.timeoutMs = 800;
    // The server accepts today's request for source 23 but never answers it.
    f.server.stall(listPath(u"23"_s, 0));
    PaintCounter counter;
    bool titleShown = false;
    bool stillFetching = false;
    int paintsBefore = -1;
    int paintsAfter = -1;
    QElapsedTimer clock;
    clock.start();
    // Both timers fire before the 800 ms timeout. At 300 ms the test checks that the update title
    // is shown and asks for a repaint. At 500 ms it checks that the fetch is still running and
    // counts the paints.
    f.download(kGuangdong, [&](ui::Tfrmdownload2& window) {
        auto* title = test::child<QLabel>(window, u"lbltitle"_s);
        title->installEventFilter(&counter);
        // While the request hangs, a repaint asked for is carried out.
        QTimer::singleShot(300, &window, [&, title] {
            titleShown = title->isVisible() && title->text() == u"正在更新广东体彩11选5。。。"_s;
            paintsBefore = counter.paints;
            title->update();
        });
        QTimer::singleShot(500, &window, [&] {
            stillFetching = window.downloading();
            paintsAfter = counter.paints;
        });
    });
    // The bound is well above the 800 ms timeout, so only a stalled request left hanging would
    // fail it.
    EXPECT_LT(clock.elapsed(), 4000);
    EXPECT_TRUE(titleShown);
    EXPECT_TRUE(stillFetching);
    EXPECT_GT(paintsAfter, paintsBefore);
    // The stalled page ends this lottery, so no older day is requested.
    EXPECT_EQ(f.server.requestedPaths(), QStringList{listPath(u"23"_s, 0)});
    EXPECT_EQ(storedIssues(f.folder, kGuangdong), QStringList{u"10061101"_s});
    EXPECT_EQ(
        reportLines(f.dialogs),
        (QStringList{u"广东体彩11选5：开奖服务 127.0.0.1:%1 没有响应（连接后 1 秒内没有收到数据）"_s
                         .arg(f.server.baseUrl().port()),
                     kPointToImport, kDone}));
}

TEST(Download, UnknownLotteryFetchesNothingAndStillFinishes)
{
    // With an empty name, the report is just kDone. With an unsupported name and firstDownloadDone
    // set, the report names the lottery as unsupported, then gives the hint and kDone.
    const struct {
        QString name;
        bool feed;
        QStringList report;
    } cases[] = {{QString(), false, {kDone}},
                 {u"福彩3D"_s,
                  true,
                  {u"福彩3D：数据下载不提供这个彩票的开奖号码"_s, kPointToImport, kDone}}};
    for (const auto& [name, feed, report] : cases) {
        SCOPED_TRACE(name.toStdString() + (feed ? " feed" : " pages"));
        DownloadFixture f;
        f.state.firstDownloadDone = feed;
        // No whenModal callback is given; the quick window runs and accepts itself with no request
        // sent.
        ui::Tfrmdownload3 window(f.folder.folder(), f.state, name);
        EXPECT_EQ(window.exec(), QDialog::Accepted);
        EXPECT_EQ(f.server.requestCount(), 0);
        EXPECT_EQ(reportLines(f.dialogs), report);
        // firstDownloadDone ends up set even when nothing could be fetched.
        EXPECT_TRUE(f.state.firstDownloadDone);
    }
}

TEST(Download, QuickDrawReadsTheListPagesFirstAndTheFeedAfterwards)
{
    test::MainWindowFixture m;
    test::LocalHttpServer server;
    ui::Tfrmmain& w = m.mainWindow();
    // The main window's own download state is pointed at the local server for both services.
    w.downloads().pageServer = server.baseUrl();
    w.downloads().feedServer = server.baseUrl();
    w.downloads().today = [] { return kToday; };
    server.serve(listPath(u"23"_s, 0), fixture(u"list_23.html"_s));
    for (int d = 1; d < 10; ++d)
        server.serve(listPath(u"23"_s, d), listPage({}));
    const QString feedPath = u"/static/gd11x5/newlyopenlist.xml"_s;
    server.serve(feedPath, fixture(u"feed_gd11x5.xml"_s));
    m.store->setProfile({.name = kGuangdong.toStdString()});
    m.store->setDrawPosition(DrawPosition::Middle);
    // Messages left over from setting up the main window are cleared, so only the download reports
    // remain.
    m.dialogs.messages.clear();

    // The first toolbar download has no firstDownloadDone yet, so it reads the ten list pages and
    // not the feed; three new draws reach the history.
    w.tlbdataClick();
    EXPECT_EQ(server.requestedPaths().size(), 10);
    EXPECT_FALSE(server.requestedPaths().contains(feedPath));
    EXPECT_EQ(m.store->history().count(), 3);
    EXPECT_EQ(w.windowTitle(), u"Karvo11选5Pickora《广东体彩11选5中三》"_s);

    // The second click reads only the feed: one more request and two more draws.
    w.tlbdataClick();
    EXPECT_EQ(server.requestedPaths().size(), 11);
    EXPECT_EQ(server.requestedPaths().back(), feedPath);
    EXPECT_EQ(m.store->history().count(), 5);
    // After the download, the lottery is open again.
    EXPECT_TRUE(m.store->lotteryOpen());
    const StoredRow fromFeed = storedRows(m.folder, kGuangdong).back();
    EXPECT_EQ(fromFeed.issue, u"10061205"_s);
    EXPECT_EQ(fromFeed.date, u"2010-06-12"_s);
    EXPECT_EQ(fromFeed.numbers, (std::array<int, 5>{4, 10, 7, 1, 9}));
    EXPECT_EQ(m.dialogs.texts(), (QStringList{u"广东体彩11选5：新增 3 期\n下载完成！"_s,
                                              u"广东体彩11选5：新增 2 期\n下载完成！"_s}));

    // "数据下载(&D)" closes the lottery before its window opens.
    bool closedFirst = false;
    // The callback checks that the modal window is the download window and that the lottery is
    // already closed, then leaves by 退出.
    test::whenModal([&](QWidget* modal) {
        closedFirst = qobject_cast<ui::Tfrmdownload2*>(modal) != nullptr && !m.store->lotteryOpen();
        test::child<QPushButton>(*modal, u"btnclose"_s)->click();
    });
    w.menuItem(u"mnudownload"_s)->trigger();
    EXPECT_TRUE(closedFirst);
}

TEST(Download, ServicesDialogRefusesABadAddressAndTheGoodOnesAreUsedAndSaved)
{
    DownloadFixture f;
    f.state.defaultPageServer = QUrl(u"https://kaijiang.pickora-results.example/"_s);
    f.state.defaultFeedServer = QUrl(u"https://feed.pickora-results.example/"_s);
    // The mirror address has no trailing slash; the one stored and saved gets a slash appended.
    const QString mirror = f.server.baseUrl().toString() + u"mirror/11x5"_s;
    QStringList refusals;
    bool stillOpenAfterRefusal = false;
    ui::Tfrmdownload2 window(f.folder.folder(), f.state);
    test::whenModal([&](QWidget* download) {
        test::whenModal([&](QWidget* dialog) {
            auto* pages = dialog->findChild<QLineEdit*>(u"edtpages"_s);
            auto* feed = dialog->findChild<QLineEdit*>(u"edtfeed"_s);
            auto* ok = dialog->findChild<QPushButton*>(u"btnok"_s);
            // An address without a scheme is refused on OK and the dialog stays open.
            pages->setText(u"kaijiang.example.com"_s);
            ok->click();
            // With the pages address now acceptable, only the feed address is wrong, so the second
            // refusal names the feed service.
            feed->setText(u"https://feed example.com/"_s);
            pages->setText(mirror);
            ok->click();
            stillOpenAfterRefusal = dialog->isVisible();
            // "默认地址" brings back the built-in feed server.
            dialog->findChild<QPushButton*>(u"btndefault"_s)->click();
            pages->setText(mirror);
            ok->click();
        });
        // The services dialog's callback is queued before its button is clicked; once that dialog
        // closes, the download window is closed with 退出.
        download->findChild<QPushButton*>(u"btnservices"_s)->click();
        download->findChild<QPushButton*>(u"btnclose"_s)->click();
    });
    window.exec();
    for (const test::RecordedMessage& m : f.dialogs.messages)
        refusals << m.text;
    EXPECT_EQ(refusals,
              (QStringList{u"开奖列表页服务器的地址不对：地址要以 http:// 或 https:// 开头"_s,
                           u"最新开奖XML服务器的地址不对：地址中有空格或不能用的字符"_s}));
    EXPECT_TRUE(stillOpenAfterRefusal);
    EXPECT_EQ(f.state.pageServer, QUrl(mirror + u"/"_s));
    EXPECT_EQ(f.state.feedServer, f.state.defaultFeedServer);

    // Written to the settings file (GBK, CR LF) and read back at the next start.
    QFile file(ui::serviceSettingsFile(f.folder.folder()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    // Each address is saved as a key=value line ending in CR LF.
    EXPECT_TRUE(saved.contains("\r\npages=" + (mirror + u"/"_s).toLatin1() + "\r\n"));
    ui::DownloadState next;
    next.defaultPageServer = f.state.defaultPageServer;
    next.defaultFeedServer = f.state.defaultFeedServer;
    // An empty list means every line was read without a complaint.
    EXPECT_EQ(ui::loadServiceSettings(f.folder.folder(), next), QStringList());
    EXPECT_EQ(next.pageServer, f.state.pageServer);
    EXPECT_EQ(next.feedServer, f.state.feedServer);

    // The list pages are read under the mirror's path.
    f.dialogs.messages.clear();
    // The paths sit under the mirror's path, so a report of three new draws shows the base path
    // was kept.
    f.server.serve(u"/mirror/11x5"_s + listPath(u"23"_s, 0), fixture(u"list_23.html"_s));
    for (int d = 1; d < 10; ++d)
        f.server.serve(u"/mirror/11x5"_s + listPath(u"23"_s, d), listPage({}));
    f.download(kGuangdong);
    EXPECT_EQ(reportLines(f.dialogs), (QStringList{u"广东体彩11选5：新增 3 期"_s, kDone}));

    // A bad line keeps the default of its service and is reported.
    file.close();
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The pages line lacks a scheme; the feed line lacks a trailing slash, which loading appends.
    file.write("pages=kaijiang.example.com\r\nfeed=https://feed.example.com/xml\r\n");
    file.close();
    // The complaint names the line and quotes its text, and the pages service falls back to its
    // default.
    EXPECT_EQ(ui::loadServiceSettings(f.folder.folder(), next),
              QStringList{u"第 1 行：地址要以 http:// 或 https:// 开头（kaijiang.example.com）"_s});
    EXPECT_EQ(next.pageServer, next.defaultPageServer);
    EXPECT_EQ(next.feedServer, QUrl(u"https://feed.example.com/xml/"_s));
}

// A hostile server: a list page or a feed far larger than any real one, or one that never ends.
TEST(Download, AnOversizedOrEndlessAnswerIsAbandonedNamingTheHostAndNothingIsStored)
{
    const qint64 bound = ui::DownloadState::kMaxAnswerBytes;
    const QString feedPath = u"/static/gd11x5/newlyopenlist.xml"_s;
    // Every line of it would be read as ball texts, were it read.
    const QByteArray oversized = QByteArray("<span class=\"ball_r\">05</span>\r\n")
                                     .repeated(static_cast<int>(bound / 32 + 1000));
    const struct {
        const char* name;
        bool endless;
        bool feed;
    } cases[] = {{"oversized page", false, false},
                 {"endless page", true, false},
                 {"endless feed", true, true}};
    for (const auto& [name, endless, feed] : cases) {
        SCOPED_TRACE(name);
        DownloadFixture f;
        f.folder.addDraws(kGuangdong, {{"10061101", {1, 2, 3, 4, 5}}});
        const QString path = feed ? feedPath : listPath(u"23"_s, 0);
        // The endless server keeps sending data, so only a size limit can stop the read.
        if (endless)
            f.server.serveEndless(path);
        else
            f.serve(path, oversized);
        f.serveEmptyDays(u"23"_s);
        QElapsedTimer clock;
        clock.start();
        // With firstDownloadDone set, the quick window goes straight to the feed rather than the
        // list pages.
        if (feed) {
            f.state.firstDownloadDone = true;
            ui::Tfrmdownload3 window(f.folder.folder(), f.state, kGuangdong);
            window.exec();
        } else {
            f.download(kGuangdong);
        }
        EXPECT_LT(clock.elapsed(), 10000);
        // The abandoned answer stores nothing beyond the one old row.
        EXPECT_EQ(storedIssues(f.folder, kGuangdong), QStringList{u"10061101"_s});
        EXPECT_EQ(reportLines(f.dialogs),
                  (QStringList{u"广东体彩11选5：开奖服务 127.0.0.1:%1 返回的页面无法读取"
                               "（回应超过 4 MB，已经放弃（开奖页面通常只有几十 KB））"_s.arg(
                                   f.server.baseUrl().port()),
                               kPointToImport, kDone}));
        // The page file never holds the abandoned answer.
        EXPECT_LE(QFileInfo(f.folder.folder().path(u"号码.txt"_s)).size(), bound);
        // Abandoned early: the endless server sent little more than the bound.
        EXPECT_LT(f.server.endlessBytesSent(), 4 * bound);
    }
}

// A row whose issue is no real day, or a day far ahead, would make every later download find
// nothing newer ("新增 0 期").
TEST(Download, APoisonedRowIsRefusedNamingItAndALaterDownloadStillAddsTheRealDraws)
{
    DownloadFixture f;
    f.folder.addDraws(kGuangdong, {{"10061101", {1, 2, 3, 4, 5}}});
    // The first two rows are refused; the report names 10139901 before 99123199, the reverse of
    // their order on the page.
    f.serve(listPath(u"23"_s, 0), listPage({{u"99123199"_s, u"01 02 03 04 05"_s},
                                            {u"10139901"_s, u"01 02 03 04 06"_s},
                                            {issue(0, 2), u"03 04 05 06 07"_s},
                                            {issue(0, 1), u"02 03 04 05 06"_s}}));
    f.serveEmptyDays(u"23"_s);
    f.download(kGuangdong);
    EXPECT_EQ(storedIssues(f.folder, kGuangdong),
              (QStringList{u"10061101"_s, issue(0, 1), issue(0, 2)}));
    EXPECT_EQ(reportLines(f.dialogs),
              (QStringList{u"广东体彩11选5：新增 2 期；不收 2 期：期号 10139901 的日期 2010-13-99 "
                           "不存在；期号 99123199 的日期 2099-12-31 晚于明天"_s,
                           kDone}));

    // A poisoned row stored before this check existed does not hold back the next download.
    f.folder.addDraws(kGuangdong, {{"99123199", {1, 2, 3, 4, 5}}});
    f.serve(listPath(u"23"_s, 0), listPage({{issue(0, 3), u"07 08 09 10 11"_s},
                                            {issue(0, 2), u"03 04 05 06 07"_s},
                                            {issue(0, 1), u"02 03 04 05 06"_s}}));
    f.dialogs.messages.clear();
    // Today's 01 and 02 are already stored and only 03 is new; the poisoned row is not taken as
    // the last stored issue, so one draw is added.
    f.download(kGuangdong);
    EXPECT_EQ(reportLines(f.dialogs), (QStringList{u"广东体彩11选5：新增 1 期"_s, kDone}));
    EXPECT_TRUE(storedIssues(f.folder, kGuangdong).contains(issue(0, 3)));
}
