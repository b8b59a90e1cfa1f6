/*
 * Tests the Tfrmtotalfilt filter window working on the store's combination entries for a lottery
 * opened from sample draws. Each run applies the checked conditions on top of what earlier runs
 * kept, and the list model shows the kept entries; clearing brings every entry back. Further tests
 * cover the ball tiles and random pick, copying, saving and loading bet lists, the big-base tab's
 * intersection and draw check, opening the window from the menu and tool bar, its keys and
 * printing to PDF. Every message and file answer goes through the fixture's scripted dialogs,
 * which are queued before the click that needs them.
 */
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

#include "filter/bet_list_model.h"
#include "filter/total_filter.h"
#include "filter/u_totalfilt.h"
#include "store/program_folder.h"
#include "support/child.h"
#include "ui/ui_fixture.h"

using namespace Qt::StringLiterals;
using namespace pickora;

namespace {

const QString kGuangdong = u"广东体彩11选5"_s;

// The draws are added before openLottery, and the window is built last, so it works on a store
// whose lottery is already open.
struct FilterFixture : test::MainWindowFixture {
    FilterFixture()
    {
        folder.addDraws(kGuangdong, test::TempProgramFolder::sampleDraws(30));
        openLottery(kGuangdong);
        window = std::make_unique<ui::Tfrmtotalfilt>(*store);
    }
    template <class T> T* find(const char* name)
    {
        return test::child<T>(filter(), QLatin1StringView(name));
    }
    ui::Tfrmtotalfilt& filter() { return *this->window; }
    // Checks the condition's box and sets its low and high lists by their item texts.
    void range(const char* check, const char* low, const char* high, const QString& from,
               const QString& to)
    {
        find<QCheckBox>(check)->setChecked(true);
        find<QComboBox>(low)->setCurrentText(from);
        find<QComboBox>(high)->setCurrentText(to);
    }
    // The rows shown, which the tests compare against the store's kept entries.
    int listed() { return filter().listModel()->rowCount(); }
    // As a member of the derived fixture, the window is destroyed before the base fixture's store
    // and dialogs.
    std::unique_ptr<ui::Tfrmtotalfilt> window;
};

// The main window with a lottery of ten draws open, its menus enabled.
struct MainWindowWithLottery : test::MainWindowFixture {
    MainWindowWithLottery()
    {
        folder.addDraws(kGuangdong, test::TempProgramFolder::sampleDraws(10));
        // The main window is created before the lottery opens; updateMenuState runs afterwards so
        // the menus reflect the open lottery.
        mainWindow();
        openLottery(kGuangdong);
        mainWindow().updateMenuState();
    }
};

} // namespace

TEST(TotalFilterWindow, RunsNarrowAndClearStartsAgain)
{
    FilterFixture f;
    EXPECT_EQ(f.find<QComboBox>("comhei1")->count(), 25); // 6 .. 30
    EXPECT_EQ(f.find<QComboBox>("comsandu1")->itemText(0), u"3"_s);
    // No item is selected until the user picks one.
    EXPECT_EQ(f.find<QComboBox>("comdaxiao1")->currentIndex(), -1);

    // With no box checked the run is refused with a message.
    f.filter().btnfiltClick();
    EXPECT_EQ(f.dialogs.texts(), QStringList{u"请选择过滤条件！"_s});

    f.range("chkjishu", "comjiou1", "comjiou2", u"3"_s, u"3"_s);
    f.filter().btnfiltClick();
    EXPECT_EQ(f.listed(), 120);
    EXPECT_EQ(f.find<QLabel>("lbljushu")->text(), u"120注"_s);
    // A run unchecks the boxes it used but keeps their values; the next run narrows what this one
    // kept (120, then 6).
    EXPECT_FALSE(f.find<QCheckBox>("chkjishu")->isChecked());
    EXPECT_EQ(f.find<QComboBox>("comjiou1")->currentText(), u"3"_s); // the lists keep their values
    // freshStart becomes false after a successful run and true again after btnclearClick.
    EXPECT_FALSE(f.filter().freshStart());

    f.range("chkhei", "comhei1", "comhei2", u"9"_s, u"9"_s);
    f.filter().btnfiltClick();
    ASSERT_EQ(f.listed(), 6);
    const auto* model = f.filter().listModel();
    EXPECT_EQ(model->index(0, 0).data().toString(), u"1"_s);
    // The cell text is padded with 24 leading blanks and the header with 28; the test pins both
    // widths.
    EXPECT_EQ(model->index(0, 1).data().toString(), QString(24, u' ') + u"01 03 05 "_s);
    EXPECT_EQ(model->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(),
              QString(28, u' ') + u"投注号码"_s);

    // Nothing survives: the message, and the narrowing stays exactly as it was.
    f.range("chkhei", "comhei1", "comhei2", u"30"_s, u"30"_s);
    // This run keeps nothing, so the store's kept count and the list both stay at 6.
    f.filter().btnfiltClick();
    EXPECT_EQ(f.dialogs.texts().last(), u"没有符合条件的投注号码，请重新选择过滤条件！"_s);
    EXPECT_EQ(keptCount(f.store->combinations()), 6);
    EXPECT_EQ(f.listed(), 6);

    f.filter().btnclearClick();
    EXPECT_TRUE(f.filter().freshStart());
    EXPECT_EQ(f.listed(), 0);
    EXPECT_EQ(f.find<QComboBox>("comhei1")->currentIndex(), -1);
    // The range 6 to 30 spans every item of the list, so after the clear all 990 entries are
    // listed again.
    f.range("chkhei", "comhei1", "comhei2", u"6"_s, u"30"_s);
    f.filter().btnfiltClick();
    EXPECT_EQ(f.listed(), 990);
}

TEST(TotalFilterWindow, ChecksBlockTheRun)
{
    FilterFixture f;
    // A reversed pair blocks the run even though its box is unchecked; setting the high value to 6
    // makes the pair 5 to 6 and lifts the block.
    f.find<QComboBox>("compiandu1")->setCurrentText(u"5"_s); // an unchecked pair, reversed
    f.find<QComboBox>("compiandu2")->setCurrentText(u"2"_s);
    f.range("chkhei", "comhei1", "comhei2", u"6"_s, u"9"_s);
    f.filter().btnfiltClick();
    EXPECT_EQ(f.dialogs.texts().last(), u"请前面组合框中的数值应该小于等于后面组合框中的数值！"_s);
    f.find<QComboBox>("compiandu2")->setCurrentText(u"6"_s);

    f.find<QCheckBox>("chkdanma")->setChecked(true);
    f.find<QLineEdit>("edtdanma")->setText(u"1,2"_s);
    f.find<QLineEdit>("edtnum1")->setText(u"2"_s);
    f.find<QLineEdit>("edtnum2")->setText(u"2"_s);
    // "1,2" is refused with a message that quotes it, and freshStart stays true because nothing
    // ran; "1 2" is accepted.
    f.filter().btnfiltClick();
    EXPECT_TRUE(f.dialogs.texts().last().contains(u"1,2"_s));
    EXPECT_TRUE(f.filter().freshStart());
    f.find<QLineEdit>("edtdanma")->setText(u"1 2"_s);
    f.find<QCheckBox>("chkhei")->setChecked(false);
    f.filter().btnfiltClick();
    EXPECT_EQ(f.listed(), 54);
}

TEST(TotalFilterWindow, BallTilesAndRandomPick)
{
    FilterFixture f;
    // Before chkhongqiu is checked, a tile click only gives a message and selects nothing.
    f.filter().tileClick(1);
    EXPECT_EQ(f.dialogs.texts().last(), u"请先在《选择球号》框上打勾！"_s);
    EXPECT_TRUE(f.filter().selectedBalls().isEmpty());
    f.find<QCheckBox>("chkhongqiu")->click();
    EXPECT_TRUE(f.find<QPushButton>("btnsuiji1")->isEnabled());
    f.filter().tileClick(1);
    f.filter().tileClick(2);
    // After two tile clicks the edit shows the count of selected balls.
    EXPECT_EQ(f.find<QLineEdit>("edtsuiji1")->text(), u"2"_s);
    f.filter().btnfiltClick();
    EXPECT_EQ(f.dialogs.texts().last(), u"请至少选择3个球号！"_s);
    f.filter().tileClick(3);
    f.filter().btnfiltClick();
    EXPECT_EQ(f.listed(), 6);

    // 12 is out of range; the message gives the allowed span 0 to 11.
    f.find<QLineEdit>("edtsuiji1")->setText(u"12"_s);
    f.filter().btnsuiji1Click();
    EXPECT_TRUE(f.dialogs.texts().last().contains(u"0 到 11"_s));
    f.find<QLineEdit>("edtsuiji1")->setText(u"5"_s);
    f.filter().btnsuiji1Click();
    EXPECT_EQ(f.filter().selectedBalls().size(), 5);
    EXPECT_FALSE(f.find<QPushButton>("ball12")->isEnabled()); // tiles above N stay blank

    // Turning ball picking off both unchecks and disables the box and blanks the tiles.
    f.filter().setBallPicking(false);
    EXPECT_FALSE(f.find<QCheckBox>("chkhongqiu")->isChecked());
    EXPECT_FALSE(f.find<QCheckBox>("chkhongqiu")->isEnabled());
    EXPECT_FALSE(f.find<QPushButton>("ball01")->isEnabled());
}

TEST(TotalFilterWindow, CopyLoadAndRefusedLoad)
{
    FilterFixture f;
    // The copy holds all 990 entries, from 01 02 03 to 11 10 09, each line ending in a blank and
    // CR LF.
    f.filter().btnsaveClick();
    const QString all = QApplication::clipboard()->text();
    EXPECT_TRUE(all.startsWith(u"01 02 03 \r\n"_s));
    EXPECT_TRUE(all.endsWith(u"11 10 09 \r\n"_s));
    EXPECT_EQ(all.count(u'\n'), 990);

    const QString file = f.folder.folder().path(u"bets.txt"_s);
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // Four lines with one bet repeated load as 3 rows, so repeats are dropped; the range set
    // before the load is reset by it.
    out.write("01 02 03 \r\n01 02 03 \r\n04 05 06 \r\n01 02 03 \r\n");
    out.close();
    f.range("chkhei", "comhei1", "comhei2", u"6"_s, u"9"_s);
    f.dialogs.fileAnswers = {file};
    f.filter().btnloadClick();
    EXPECT_EQ(f.listed(), 3);
    EXPECT_EQ(f.find<QLabel>("lbljushu")->text(), u"3 注"_s);
    EXPECT_EQ(f.filter().listModel()->index(1, 1).data().toString(),
              QString(20, u' ') + u"04 05 06 "_s);
    // Loading selects exactly the balls that appear in the file and checks chkhongqiu.
    EXPECT_EQ(f.filter().selectedBalls(), (QList<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_TRUE(f.find<QCheckBox>("chkhongqiu")->isChecked());
    EXPECT_FALSE(f.find<QCheckBox>("chkhei")->isChecked());
    EXPECT_EQ(f.find<QComboBox>("comhei1")->currentIndex(), -1);
    EXPECT_EQ(f.store->combinations().entries.size(), 3U);

    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("01 02 03\r\n01 0x 03\r\n");
    out.close();
    f.dialogs.fileAnswers = {file};
    f.filter().btnloadClick();
    EXPECT_TRUE(f.dialogs.texts().last().contains(u"第 2 行"_s));
    EXPECT_EQ(f.store->combinations().entries.size(), 3U);
    EXPECT_EQ(f.listed(), 3);
}

// "保存" writes the kept bets as a bet list file that "载入" reads back as the same bets; "复制"
// and "保存" say what they did.
TEST(TotalFilterWindow, SaveWritesTheKeptBetsThatLoadReadsBack)
{
    FilterFixture f;
    f.range("chkjishu", "comjiou1", "comjiou2", u"3"_s, u"3"_s);
    f.filter().btnfiltClick();
    ASSERT_EQ(f.listed(), 120);
    // The kept bets, in store order, for comparison with what the load brings back.
    std::vector<std::array<int, 3>> kept;
    for (const CandidateEntry& e : f.store->combinations().entries)
        if (e.excluded == 0)
            kept.push_back(e.numbers);
    ASSERT_EQ(kept.size(), 120U);

    f.find<QPushButton>("btnsave")->click();
    EXPECT_EQ(f.find<QLabel>("lbltishi")->text(), u"已复制120注"_s);

    // Cancelled: nothing written.
    const QString file = f.folder.folder().path(u"kept.txt"_s);
    // An empty answer cancels the save: the dialog is still asked once, but no file is written.
    f.dialogs.fileAnswers = {QString()};
    f.find<QPushButton>("btnbaocun")->click();
    EXPECT_FALSE(QFile::exists(file));
    ASSERT_EQ(f.dialogs.fileDialogs.size(), 1U);
    EXPECT_EQ(f.dialogs.fileDialogs[0].filter, u"文本文件(*.txt)|*.txt"_s);
    EXPECT_EQ(f.dialogs.fileDialogs[0].proposedName,
              kGuangdong + QString::number(f.store->history().draws.back().issue)
                  + u"期投注号码.txt"_s);

    f.dialogs.fileAnswers = {file};
    f.find<QPushButton>("btnbaocun")->click();
    EXPECT_EQ(f.dialogs.texts(), QStringList{u"成功保存！"_s});
    EXPECT_EQ(f.find<QLabel>("lbltishi")->text(), u"已保存120注"_s);
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    saved.close();
    // Unlike the clipboard copy, the saved lines have no trailing blank.
    EXPECT_TRUE(bytes.startsWith("01 03 05\r\n")) << bytes.left(20).toStdString();
    EXPECT_EQ(bytes.count("\r\n"), 120);
    EXPECT_FALSE(bytes.contains(" \r\n"));

    // Start again, then load the file: the same bets, in the same order.
    f.filter().btnclearClick();
    // The clear brings the store back to all 990 entries before the load replaces them.
    EXPECT_EQ(f.store->combinations().entries.size(), 990U);
    f.dialogs.fileAnswers = {file};
    f.filter().btnloadClick();
    EXPECT_EQ(f.listed(), 120);
    std::vector<std::array<int, 3>> loaded;
    for (const CandidateEntry& e : f.store->combinations().entries)
        loaded.push_back(e.numbers);
    EXPECT_EQ(loaded, kept);

    // Nothing kept: nothing to save.
    for (CandidateEntry& e : f.store->combinations().entries)
        e.excluded = 1;
    // Emptied so that texts() holds only the refusal.
    f.dialogs.messages.clear();
    f.find<QPushButton>("btnbaocun")->click();
    EXPECT_EQ(f.dialogs.texts(), QStringList{u"号码表格为空，无法保存！"_s});
}

TEST(TotalFilterWindow, BigBaseTab)
{
    FilterFixture f;
    QApplication::clipboard()->setText(u"01 02 03 \r\n01 02 04 \r\n"_s);
    f.filter().btnpstClick(1);
    EXPECT_EQ(f.find<QLabel>("lbl1")->text(), u"大底1：2注"_s);
    f.find<QPlainTextEdit>("mem2")->setPlainText(u"01 02 04\n05 06 07"_s);
    EXPECT_EQ(f.find<QLabel>("lbl2")->text(), u"大底2：2注"_s);
    f.find<QLineEdit>("edtcuo2")->setText(u"1"_s);
    f.filter().btnjiaoqizClick();
    EXPECT_EQ(f.find<QLabel>("lbl")->text(), u"最终交集：3注"_s);
    EXPECT_EQ(f.find<QPlainTextEdit>("mem")->toPlainText(), u"01 02 03 \n01 02 04 \n05 06 07 \n"_s);
    // The memo shows LF ends; the copy ends every line with CR LF.
    f.find<QPushButton>("btncopyz")->click();
    EXPECT_EQ(QApplication::clipboard()->text(), u"01 02 03 \r\n01 02 04 \r\n05 06 07 \r\n"_s);

    f.find<QLineEdit>("edtkaijiangz")->setText(u"5 6 7"_s);
    f.filter().btnduijiangzClick();
    EXPECT_EQ(f.find<QLineEdit>("edtresultz")->text(), u"中"_s);
    f.find<QLineEdit>("edtkaijiangz")->setText(u"07 06 05"_s);
    f.filter().btnduijiangzClick();
    EXPECT_EQ(f.find<QLineEdit>("edtresultz")->text(), u"X"_s);
    f.find<QLineEdit>("edtkaijiangz")->setText(u"07 06"_s);
    f.filter().btnduijiangzClick();
    EXPECT_EQ(f.dialogs.messages.back().kind, ui::MessageKind::Error);

    f.filter().btnclsClick();
    EXPECT_EQ(f.find<QLabel>("lbl1")->text(), u"大底1："_s);
    EXPECT_EQ(f.find<QLabel>("lbl")->text(), u"最终交集："_s);
    f.find<QLineEdit>("edtcuo2")->setText(u"0"_s);
    f.filter().btnjiaoqizClick();
    EXPECT_EQ(f.find<QLabel>("lbl")->text(), u"最终交集：990注"_s);
}

TEST(TotalFilterWindow, OpenedFromMenuAndToolBarAndForgottenAtClose)
{
    MainWindowWithLottery f;
    ui::Tfrmmain& w = f.mainWindow();
    // The tool button opens the window, which the main window then finds under the name
    // Tfrmtotalfilt.
    w.toolButton(u"tlbala"_s)->click();
    QPointer<QWidget> first = w.toolWindows().find(u"Tfrmtotalfilt"_s);
    ASSERT_TRUE(first);
    // btnclose only hides the window; the menu then shows the same instance again.
    test::child<QPushButton>(*first, u"btnclose"_s)->click();
    EXPECT_FALSE(first->isVisible());
    w.menuItem(u"mnutotalfilt"_s)->trigger();
    EXPECT_TRUE(first->isVisible());
    // Closing the lottery deletes the tool windows, which only happens once the deferred deletes
    // are flushed.
    w.mnucloseClick();
    test::flushDeferredDeletes(); // closed windows go once control is back in the event loop
    EXPECT_TRUE(first.isNull());
}

namespace {

// The key event goes synchronously to the window itself, not through focus.
void press(QWidget* window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent event(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(window, &event);
}

// Answers the printer dialog with a PDF file, noting the file it proposed.
class PdfDialogs : public test::ScriptedDialogs {
public:
    // Records the file name the window proposed, redirects output to a PDF at target, and accepts
    // the dialog.
    bool choosePrinter(QWidget*, QPrinter& printer) override
    {
        proposed = printer.outputFileName();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(target);
        return true;
    }
    QString proposed;
    QString target;
};

} // namespace

// Esc does what "关闭" does, Ctrl+S what "保存" does, Ctrl+P what "打印" does.
TEST(TotalFilterWindow, KeysOfTheToolWindow)
{
    MainWindowWithLottery f;
    ui::Tfrmmain& w = f.mainWindow();
    w.menuItem(u"mnutotalfilt"_s)->trigger();
    QWidget* window = w.toolWindows().find(u"Tfrmtotalfilt"_s);
    ASSERT_NE(window, nullptr);
    int printed = 0;
    // Counting btnprint clicks checks Ctrl+P without printing anything.
    QObject::connect(test::child<QPushButton>(*window, u"btnprint"_s), &QPushButton::clicked,
                     [&printed] { ++printed; });

    // An empty answer cancels the save dialog that Ctrl+S opens, so nothing is written.
    f.dialogs.fileAnswers = {QString()};
    press(window, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(f.dialogs.fileDialogs.size(), 1U);
    EXPECT_EQ(f.dialogs.fileDialogs[0].caption, u"保存"_s);
    press(window, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(printed, 1);
    EXPECT_TRUE(window->isVisible());
    press(window, Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
}

// Printed to a PDF file, the report says where the file went; the file proposed has no doubled
// blanks and lies in "附属".
TEST(TotalFilterWindow, PrintingToAPdfFileSaysWhere)
{
    FilterFixture f;
    PdfDialogs pdf;
    pdf.target = f.folder.folder().path(u"bets.pdf"_s);
    f.range("chkhei", "comhei1", "comhei2", u"9"_s, u"9"_s);
    f.filter().btnfiltClick();
    f.filter().btnprintClick();
    EXPECT_TRUE(QFile::exists(pdf.target));
    EXPECT_EQ(pdf.texts(), QStringList{u"已打印到PDF文件：\n"_s + pdf.target});
    // The proposed name is checked only when the system lists no printers.
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        // The lottery name and the issue are separated by a single blank.
        EXPECT_EQ(pdf.proposed, ProgramFolder::ofExecutable().attachmentsFolder() + kGuangdong
                                    + u" "_s
                                    + QString::number(f.store->history().draws.back().issue)
                                    + u"期投注号码.pdf"_s);
    }
}
