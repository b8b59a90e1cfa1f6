#include <QAction>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "app/screen_tour.h"
#include "shell/help_sections.h"
#include "shell/u_help.h"
#include "shell/u_index.h"
#include "support/child.h"
#include "ui/ui_fixture.h"

using namespace Qt::StringLiterals;
using namespace pickora;

namespace {

const QString kHelpSource = QStringLiteral(PICKORA_HELP_PAGES);

// The help pages as the build installs them, in `folder`'s 帮助/html.
void installHelpPages(const ProgramFolder& folder)
{
    const QDir source(kHelpSource);
    QDir().mkpath(folder.path(u"帮助/html"_s));
    for (const QString& file : source.entryList(QDir::Files))
        QFile::copy(source.filePath(file), folder.path(u"帮助/html/"_s + file));
}

void pressF1(QWidget* widget)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
}

// The page and section the help window shows: "filter.html#totalfilt".
QString shownSection(const ui::Tfrmhelp* help)
{
    const QUrl source = test::child<QTextBrowser>(*help, u"txthelp"_s)->source();
    const QString page = QFileInfo(source.toLocalFile()).fileName();
    return source.hasFragment() ? page + u'#' + source.fragment() : page;
}

// The ids of the headings of a help page in the sources.
QStringList anchorsOf(const QString& page)
{
    QFile file(QDir(kHelpSource).filePath(page));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList ids;
    static const QRegularExpression id(u"<h[1-3] id=\"([^\"]+)\""_s);
    for (auto it = id.globalMatch(QString::fromUtf8(file.readAll())); it.hasNext();)
        ids << it.next().captured(1);
    return ids;
}

} // namespace

// "使用帮助" opens the program's own window on the contents; F1 opens the section of the window
// it is pressed in: the main window, the analysis view inside it, a tool window, and a modal
// dialog (over which the help is a window of its own, since the dialog blocks the others).
TEST(HelpWindow, OpensOnTheHelpItemAndOnF1AtTheWindowsSection)
{
    test::MainWindowFixture f;
    installHelpPages(f.folder.folder());
    f.folder.addDraws(u"广东体彩11选5"_s, test::TempProgramFolder::sampleDraws(40));
    ui::Tfrmmain& w = f.mainWindow();

    w.menuItem(u"mnuhelp"_s)->trigger();
    ui::Tfrmhelp* help = w.helpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(shownSection(help), u"index.html"_s);
    EXPECT_TRUE(test::child<QTextBrowser>(*help, u"txthelp"_s)
                    ->toPlainText()
                    .contains(u"Karvo11选5Pickora 使用帮助"_s));

    pressF1(w.toolButton(u"tlbopen"_s));
    EXPECT_EQ(shownSection(w.helpWindow()), u"start.html"_s);
    EXPECT_EQ(w.helpWindow(), help) << "one help window, shown again";

    test::whenModal([&](QWidget* modal) {
        auto* catalogue = qobject_cast<ui::Tfrmindex*>(modal);
        ASSERT_NE(catalogue, nullptr);
        pressF1(test::child<QListWidget>(*catalogue, u"lstcaipiao"_s));
        ui::Tfrmhelp* over = w.helpWindow();
        ASSERT_NE(over, nullptr);
        EXPECT_EQ(over->parentWidget(), catalogue);
        EXPECT_TRUE(over->isVisible());
        EXPECT_EQ(shownSection(over), u"start.html#open"_s);
        auto* list = test::child<QListWidget>(*catalogue, u"lstcaipiao"_s);
        list->setCurrentItem(list->findItems(u"广东体彩11选5"_s, Qt::MatchExactly).value(0));
        catalogue->btnopenClick();
    });
    w.mnuopenClick();
    ASSERT_TRUE(f.store->lotteryOpen());
    test::flushDeferredDeletes();

    pressF1(w.currentView());
    EXPECT_EQ(shownSection(w.helpWindow()), u"analysis.html#trend"_s);
    w.selectTab(3);
    pressF1(w.currentView());
    EXPECT_EQ(shownSection(w.helpWindow()), u"analysis.html#indicators"_s);

    w.menuItem(u"mnutotalfilt"_s)->trigger();
    QWidget* filter = w.toolWindows().find(u"Tfrmtotalfilt"_s);
    ASSERT_NE(filter, nullptr);
    pressF1(filter->findChildren<QPushButton*>().value(0));
    EXPECT_EQ(shownSection(w.helpWindow()), u"filter.html#totalfilt"_s);
    EXPECT_EQ(w.helpWindow(), help);
}

// The search finds a word on every page that holds it, lists each section once with its count,
// and a chosen hit shows its section with the word selected; letters' case does not matter.
TEST(HelpWindow, SearchFindsAWordAcrossAllPages)
{
    ui::Tfrmhelp help(kHelpSource, {});
    help.show();
    auto* search = test::child<QLineEdit>(help, u"edtsearch"_s);
    auto* results = test::child<QListWidget>(help, u"lstresults"_s);
    auto* status = test::child<QLabel>(help, u"lblsearch"_s);
    auto* browser = test::child<QTextBrowser>(help, u"txthelp"_s);

    search->setText(u"旋转矩阵"_s);
    help.btnsearchClick();
    QStringList pages;
    for (const ui::HelpHit& hit : help.hits())
        pages << hit.file;
    pages.removeDuplicates();
    EXPECT_TRUE(pages.contains(u"filter.html"_s)) << pages.join(u' ').toStdString();
    EXPECT_TRUE(pages.contains(u"faq.html"_s)) << pages.join(u' ').toStdString();
    EXPECT_EQ(results->count(), static_cast<int>(help.hits().size()));
    EXPECT_TRUE(status->text().contains(u"找到"_s)) << status->text().toStdString();

    const auto juzheng =
        std::find_if(help.hits().begin(), help.hits().end(),
                     [](const ui::HelpHit& h) { return h.anchor == u"juzheng"_s; });
    ASSERT_NE(juzheng, help.hits().end());
    EXPECT_EQ(juzheng->count, 2) << "the heading and the sentence under it";
    results->setCurrentRow(static_cast<int>(juzheng - help.hits().begin()));
    EXPECT_EQ(shownSection(&help), u"filter.html#juzheng"_s);
    EXPECT_EQ(browser->textCursor().selectedText(), u"旋转矩阵"_s);

    search->setText(u"XCHM"_s);
    help.btnsearchClick();
    ASSERT_EQ(help.hits().size(), 1u);
    EXPECT_EQ(help.hits()[0].anchor, u"help"_s);
    EXPECT_EQ(browser->textCursor().selectedText(), u"xCHM"_s);

    search->setText(u"没有这个词"_s);
    help.btnsearchClick();
    EXPECT_EQ(results->count(), 0);
    EXPECT_EQ(status->text(), u"全部帮助页中没有找到“没有这个词”。"_s);
}

// The contents list the pages in the book's order with their sections; links, back and forward
// move between pages; a page that is missing says which and where.
TEST(HelpWindow, ContentsLinksHistoryAndMissingPages)
{
    QTemporaryDir dir;
    const ProgramFolder folder(dir.path());
    installHelpPages(folder);
    QFile::remove(folder.path(u"帮助/html/data.html"_s));
    ui::Tfrmhelp help(folder.path(u"帮助/html"_s), {});
    help.show();
    help.showSection(u"index.html"_s);

    auto* contents = test::child<QTreeWidget>(help, u"tvwcontents"_s);
    QStringList pages;
    for (int i = 0; i < contents->topLevelItemCount(); ++i)
        pages << contents->topLevelItem(i)->text(0);
    EXPECT_EQ(pages, (QStringList{u"Karvo11选5Pickora 使用帮助"_s, u"快速上手"_s, u"彩票数据"_s,
                                  u"数据分析"_s, u"选号过滤"_s, u"无穷排除选号"_s, u"投资管理"_s,
                                  u"常见问题"_s}));
    QTreeWidgetItem* filter = contents->topLevelItem(4);
    ASSERT_GT(filter->childCount(), 0);
    EXPECT_EQ(filter->child(0)->text(0), u"总体号码缩水过滤"_s);
    emit contents->itemClicked(filter->child(0), 0);
    EXPECT_EQ(shownSection(&help), u"filter.html#totalfilt"_s);

    // The link to the exclusion page, then back and forward.
    auto* browser = test::child<QTextBrowser>(help, u"txthelp"_s);
    emit browser->anchorClicked(QUrl(u"exclude.html"_s));
    EXPECT_EQ(shownSection(&help), u"exclude.html"_s);
    auto* back = test::child<QPushButton>(help, u"btnback"_s);
    auto* forward = test::child<QPushButton>(help, u"btnforward"_s);
    ASSERT_TRUE(back->isEnabled());
    back->click();
    EXPECT_EQ(shownSection(&help), u"filter.html#totalfilt"_s);
    ASSERT_TRUE(forward->isEnabled());
    forward->click();
    EXPECT_EQ(shownSection(&help), u"exclude.html"_s);

    emit contents->itemClicked(contents->topLevelItem(2), 0);
    EXPECT_TRUE(browser->toPlainText().contains(u"找不到帮助页"_s));
    EXPECT_TRUE(browser->toPlainText().contains(u"“data.html”"_s))
        << browser->toPlainText().toStdString();
    EXPECT_FALSE(test::child<QPushButton>(help, u"btnchm"_s)->isEnabled()) << "no CHM file";
}

// Every section F1 can open exists, and every window the program shows has one.
TEST(HelpWindow, EveryWindowHasASection)
{
    for (const QString& window : ui::windowsWithHelp()) {
        const QString section = ui::helpSectionOf(window);
        const QString page = section.section(u'#', 0, 0);
        const QString anchor = section.section(u'#', 1);
        EXPECT_TRUE(QFile::exists(QDir(kHelpSource).filePath(page))) << section.toStdString();
        if (!anchor.isEmpty()) {
            EXPECT_TRUE(anchorsOf(page).contains(anchor)) << section.toStdString();
        }
    }

    test::MainWindowFixture f;
    const QString lottery = u"广东体彩11选5"_s;
    f.folder.addDraws(lottery, test::TempProgramFolder::sampleDraws(60));
    ui::Tfrmmain& main = f.mainWindow();
    QStringList windows;
    ui::visitEveryWindow(main, f.folder.folder(), lottery, [&](const QString&, QWidget* w) {
        windows << w->objectName();
        if (w == &main && main.currentView())
            windows << main.currentView()->objectName();
    });
    EXPECT_TRUE(windows.contains(u"Tfrmhelp"_s));
    // The quick draw's window, which the walk does not reach.
    windows << u"Tfrmdownload3"_s;
    windows.removeDuplicates();
    for (const QString& window : windows)
        EXPECT_FALSE(ui::helpSectionOf(window).isEmpty()) << window.toStdString() << " has no help";
    EXPECT_GE(windows.size(), 30) << windows.join(u' ').toStdString();
}
