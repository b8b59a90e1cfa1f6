/*
 * Drives the Tfrmjuzheng window through its controls, found by object name, while ScriptedDialogs
 * records message boxes and answers file and printer dialogs so that no click blocks. Expected
 * bets come from matrixLines, which reads the matrix files apart from the window: each file
 * position p stands for the text typed into box p. The tests cover the settings lists and box
 * layout, the bets generated for the plain and 胆拖式 kinds, the order of the input checks, how a
 * written matrix file is parsed, printing and saving the list, and the main window's menu item,
 * which keeps one instance while a lottery is open.
 */
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "recommend/u_juzheng.h"
#include "support/child.h"
#include "ui/ui_fixture.h"
#include "widgets/text_table_model.h"

using namespace Qt::StringLiterals;
using namespace pickora;

namespace {

// The folder the build copies beside the program, with the shipped wheel files.
ProgramFolder shippedFolder() { return ProgramFolder(QStringLiteral(PICKORA_PROGRAM_FOLDER)); }

// Finds a combo box among the window's children by its object name; callers pass the names the
// window gives its controls.
QComboBox* list(QWidget& w, const char* name)
{
    return test::child<QComboBox>(w, QLatin1StringView(name));
}

// Clicks the named push button; click() emits its signal at once, so the grid and the recorded
// messages can be checked on the next line.
void click(QWidget& w, const char* name)
{
    test::child<QPushButton>(w, QLatin1StringView(name))->click();
}

// Clicks the index-th radio button in the optjutype group, in findChildren order; index 0 is the
// plain kind and 1 is 胆拖式, as the settings test shows through the lists each one resets.
void chooseKind(QWidget& w, int index)
{
    test::child<QGroupBox>(w, u"optjutype"_s)->findChildren<QRadioButton*>().at(index)->click();
}

// Fills boxes 0 to numbers.size() - 1 in order and leaves the rest as they were; more than 21
// numbers would index past the boxes.
void typeNumbers(ui::Tfrmjuzheng& w, const QList<int>& numbers)
{
    for (int i = 0; i < numbers.size(); ++i)
        w.numberBoxes()[i]->setText(QString::number(numbers[i]));
}

// The lines of a shipped matrix file as positions.
std::vector<QList<int>> matrixLines(const QString& name)
{
    QFile file(shippedFolder().wheelsFolder() + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    std::vector<QList<int>> lines;
    // Splits on '\n' only; trimmed() drops the '\r' of CRLF lines, and blank lines, including the
    // one after a final newline, are skipped.
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.trimmed().isEmpty())
            continue;
        QList<int> positions;
        // Positions are separated by single spaces; a value that is not a number becomes 0 through
        // toInt.
        for (const QByteArray& value : line.trimmed().split(' '))
            positions << value.toInt();
        lines.push_back(positions);
    }
    return lines;
}

// Row r of the grid as shown: cell 0 is the serial number counting from 1, and the others are the
// bet's numbers.
QStringList row(const ui::Tfrmjuzheng& w, int r)
{
    return w.gridModel()->rows().at(static_cast<std::size_t>(r));
}

} // namespace

TEST(WheelWindow, SettingsListsBoxesAndKinds)
{
    test::ScriptedDialogs dialogs;
    ui::Tfrmjuzheng w(shippedFolder());
    w.show();
    EXPECT_EQ(w.windowTitle(), u"旋转矩阵组号缩水"_s);
    EXPECT_EQ(w.size(), QSize(737, 563));
    EXPECT_TRUE(w.windowFlags() & Qt::WindowStaysOnTopHint);

    struct Listed {
        const char* name;
        QString first, last, current;
        int count;
    };
    // Each entry gives a list's first, last and selected item and its length: 选6型 of seven kinds,
    // 10 of 1…21 numbers, no bankers, 中6 and 保5 by default.
    for (const Listed& l : {Listed{"comcainum", u"选1型"_s, u"选7型"_s, u"选6型"_s, 7},
                            Listed{"commainnum", u"1"_s, u"21"_s, u"10"_s, 21},
                            Listed{"comdannum", u"0"_s, u"2"_s, u"0"_s, 3},
                            Listed{"comoknum", u"1"_s, u"8"_s, u"6"_s, 8},
                            Listed{"combaonum", u"1"_s, u"8"_s, u"5"_s, 8}}) {
        QComboBox* box = list(w, l.name);
        ASSERT_TRUE(box) << l.name;
        EXPECT_EQ(box->count(), l.count) << l.name;
        EXPECT_EQ(box->itemText(0), l.first) << l.name;
        EXPECT_EQ(box->itemText(box->count() - 1), l.last) << l.name;
        EXPECT_EQ(box->currentText(), l.current) << l.name;
    }
    EXPECT_FALSE(list(w, "comdannum")->isEnabled());

    // 21 boxes in 3 rows of 7 inside the frame; box 9 is row 1, column 1.
    ASSERT_EQ(w.numberBoxes().size(), 21);
    const QGroupBox* frame = test::child<QGroupBox>(w, u"grphao"_s);
    EXPECT_EQ(frame->title(), u"请在下面框中输入你要包的号码："_s);
    const int fw = frame->width(), fh = frame->height();
    // Boxes sit on a 7 by 3 grid after a 12-pixel horizontal and 15-pixel vertical allowance, with
    // a 5-pixel gap; for a 700 by 315 frame, box 9 is at (105, 115) and measures 93 by 95.
    EXPECT_EQ(w.numberBoxes()[8]->geometry(),
              QRect((fw - 12) / 7 + 7, (fh - 15) / 3 + 15, (fw - 12) / 7 - 5, (fh - 15) / 3 - 5));

    const QColor white = QApplication::palette().color(QPalette::Base);
    // Boxes 1…base are white base boxes, the next `bankers` boxes are red banker boxes, and all
    // later ones are hidden.
    const auto expectBoxes = [&](int base, int bankers) {
        for (int e = 1; e <= 21; ++e) {
            QLineEdit* box = w.numberBoxes()[e - 1];
            EXPECT_EQ(box->isVisible(), e <= base + bankers) << "box " << e;
            EXPECT_EQ(box->palette().color(QPalette::Base), e <= base ? white : QColor(Qt::red))
                << "box " << e;
        }
    };
    expectBoxes(10, 0);
    // The 胆拖式 kind moves one number from the base to the bankers, so 9 base plus 1 banker still
    // shows ten boxes.
    chooseKind(w, 1);
    EXPECT_EQ(list(w, "commainnum")->currentText(), u"9"_s);
    EXPECT_EQ(list(w, "comdannum")->currentText(), u"1"_s);
    EXPECT_TRUE(list(w, "comdannum")->isEnabled());
    expectBoxes(9, 1);
    // Index 2 of the banker list is 2 and index 6 of the number list is 7, so boxes 1–7 are white,
    // 8–9 red and 10–21 hidden.
    list(w, "comdannum")->setCurrentIndex(2);
    list(w, "commainnum")->setCurrentIndex(6);
    expectBoxes(7, 2);
    // Going back to the plain kind restores the defaults 10 and 0 instead of keeping 7 and 2.
    chooseKind(w, 0);
    EXPECT_EQ(list(w, "commainnum")->currentText(), u"10"_s);
    EXPECT_EQ(list(w, "comdannum")->currentText(), u"0"_s);
    EXPECT_FALSE(list(w, "comdannum")->isEnabled());
    expectBoxes(10, 0);

    // A click into a box selects its whole text.
    QLineEdit* box = w.numberBoxes()[2];
    box->setText(u"07"_s);
    // Clears any selection left by setText, so the check sees only what the click selects.
    box->deselect();
    const QPointF at(4, 4);
    QMouseEvent press(QEvent::MouseButtonPress, at, box->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, box->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    // Press and release are sent straight to the box, so no real pointer or window focus is
    // needed.
    QApplication::sendEvent(box, &press);
    QApplication::sendEvent(box, &release);
    EXPECT_EQ(box->selectedText(), u"07"_s);
}

TEST(WheelWindow, BalancedAndBankerWheelsFromTheShippedFiles)
{
    test::ScriptedDialogs dialogs;
    ui::Tfrmjuzheng w(shippedFolder());
    // Box t holds 10 + t, so every bet shows the file's positions plus ten.
    typeNumbers(w, {11, 12, 13, 14, 15, 16, 17, 18, 19, 20});
    click(w, "btngen");
    ASSERT_TRUE(dialogs.messages.empty()) << dialogs.texts().join(u'\n').toStdString();
    // The default settings (选6型, 10 numbers, 中6 保5) select this file.
    const std::vector<QList<int>> balanced = matrixLines(u"选六型10码中6保5.txt"_s);
    ASSERT_EQ(w.gridModel()->rowCount(), static_cast<int>(balanced.size()));
    EXPECT_EQ(w.gridModel()->headers(), (QStringList{u"序号"_s, u"号码1"_s, u"号码2"_s, u"号码3"_s,
                                                     u"号码4"_s, u"号码5"_s, u"号码6"_s}));
    for (std::size_t r = 0; r < balanced.size(); ++r) {
        QStringList expected = {QString::number(r + 1)};
        for (const int t : balanced[r])
            expected << QString::number(10 + t);
        EXPECT_EQ(row(w, static_cast<int>(r)), expected);
    }
    const QString count = QString::number(balanced.size());
    // The bet count shows both in edtjushu and in the lblcode caption.
    EXPECT_EQ(test::child<QLineEdit>(w, u"edtjushu"_s)->text(), count);
    EXPECT_EQ(test::child<QLabel>(w, u"lblcode"_s)->text(), u"投注号码：共"_s + count + u" 注"_s);

    // "胆拖式": base 1 … 9 and banker 11 read 选五型09码中5保4.txt; every bet ends with 11.
    chooseKind(w, 1);
    // Box 10 is now the red banker box, so 11 is the banker and 1…9 the base.
    typeNumbers(w, {1, 2, 3, 4, 5, 6, 7, 8, 9, 11});
    click(w, "btngen");
    ASSERT_TRUE(dialogs.messages.empty()) << dialogs.texts().join(u'\n').toStdString();
    const std::vector<QList<int>> reduced = matrixLines(u"选五型09码中5保4.txt"_s);
    ASSERT_EQ(w.gridModel()->rowCount(), static_cast<int>(reduced.size()));
    for (int r = 0; r < w.gridModel()->rowCount(); ++r) {
        QStringList expected = {QString::number(r + 1)};
        // Base numbers below 10 are shown with a leading zero, so position t gives "0t".
        for (const int t : reduced[static_cast<std::size_t>(r)])
            expected << u"0"_s + QString::number(t);
        expected << u"11"_s;
        EXPECT_EQ(row(w, r), expected);
    }
}

TEST(WheelWindow, ChecksInOrderChangeNothing)
{
    test::ScriptedDialogs dialogs;
    ui::Tfrmjuzheng w(shippedFolder());
    struct Case {
        QStringList boxes;
        int guaranteedIndex;
        QString message;
    };
    const QString numbers = u"请在下面号码框中输入正确的号码数字！"_s;
    const QString repeated = u"请不要输入重复的号码数字！"_s;
    const QStringList ten = {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s,
                             u"6"_s, u"7"_s, u"8"_s, u"9"_s, u"10"_s};
    QStringList blank = ten, text = ten, twice = ten, padded = ten, zeroed = ten;
    blank[9] = u"  "_s;
    text[4] = u"5a"_s;
    twice[9] = u"3"_s;
    // Surrounding spaces are ignored when boxes are compared, so " 3 " repeats box 3.
    padded[9] = u" 3 "_s;
    zeroed[9] = u"03"_s;                                        // texts differ: not a repeat
    for (const Case& c : {Case{{}, 7, u"没有该类型的矩阵！"_s}, // 中6保8 has no file, checked first
                          Case{blank, 4, numbers}, Case{text, 4, numbers}, Case{twice, 4, repeated},
                          Case{padded, 4, repeated}, Case{zeroed, 4, QString()}}) {
        dialogs.messages.clear();
        // QStringList::value returns an empty string past the list's end, so boxes 11–21 are
        // cleared, and in the first case every box is.
        for (int e = 0; e < 21; ++e)
            w.numberBoxes()[e]->setText(c.boxes.value(e));
        // Index 4 is the default 保5; index 7 picks 保8.
        list(w, "combaonum")->setCurrentIndex(c.guaranteedIndex);
        click(w, "btngen");
        EXPECT_EQ(dialogs.texts(), c.message.isEmpty() ? QStringList() : QStringList{c.message})
            << c.boxes.join(u',').toStdString();
        if (!c.message.isEmpty()) {
            // A refused input leaves the grid as it was, empty here, because no earlier case
            // generated anything.
            EXPECT_EQ(w.gridModel()->rowCount(), 0);
        }
    }
    // Only the last case passes every check, so the grid is filled just once.
    EXPECT_GT(w.gridModel()->rowCount(), 0);
}

TEST(WheelWindow, MatrixFileStopsAtTextAndRefusesBadLines)
{
    test::TempProgramFolder folder;
    test::ScriptedDialogs dialogs;
    // The window reads matrix files from this folder's wheels folder, which has to exist before
    // the file is written.
    QDir().mkpath(folder.folder().wheelsFolder());
    const QString file = folder.folder().wheelsFolder() + u"选三型05码中3保2.txt"_s;
    const auto writeMatrix = [&](const QByteArray& text) {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(text);
    };
    ui::Tfrmjuzheng w(folder.folder());
    // Index 2 picks 选3型, index 4 five numbers, index 2 中3 and index 1 保2, which names the file
    // written below.
    list(w, "comcainum")->setCurrentIndex(2);
    list(w, "commainnum")->setCurrentIndex(4);
    list(w, "comoknum")->setCurrentIndex(2);
    list(w, "combaonum")->setCurrentIndex(1);
    typeNumbers(w, {9, 7, 5, 3, 1});

    // Commas count as separators and CRLF endings are accepted; reading stops at the first text
    // line, so "2 3 4" is never used.
    writeMatrix("1 2 3\r\n4,5, 1\r\n注：以上两注\r\n2 3 4\r\n");
    click(w, "btngen");
    EXPECT_TRUE(dialogs.messages.empty());
    ASSERT_EQ(w.gridModel()->rowCount(), 2);
    // Positions 1 2 3 pick the boxes holding 9 7 5, and 4 5 1 pick 3 1 9; each bet is sorted and
    // zero-padded, giving 05 07 09 and 01 03 09.
    EXPECT_EQ(row(w, 0), (QStringList{u"1"_s, u"05"_s, u"07"_s, u"09"_s}));
    EXPECT_EQ(row(w, 1), (QStringList{u"2"_s, u"01"_s, u"03"_s, u"09"_s}));

    for (const QByteArray& bad :
         {QByteArray("1 2 3\r\n1 2 6\r\n"), QByteArray("1 2 3\r\n1 2\r\n")}) {
        dialogs.messages.clear();
        writeMatrix(bad);
        click(w, "btngen");
        ASSERT_EQ(dialogs.messages.size(), 1U);
        EXPECT_TRUE(
            dialogs.messages[0].text.startsWith(u"旋转矩阵文件“选三型05码中3保2.txt”第 2 行"_s))
            << dialogs.messages[0].text.toStdString();
        EXPECT_EQ(w.gridModel()->rowCount(), 2); // the list shown before stays
    }
}

TEST(WheelWindow, PrintsTheListInTheTotalFilterLayout)
{
    test::ScriptedDialogs dialogs;
    ui::Tfrmjuzheng w(shippedFolder());
    // Printing before anything is generated only warns.
    click(w, "btnprint");
    EXPECT_EQ(dialogs.texts(), QStringList{u"请先生成表格！"_s});

    typeNumbers(w, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    click(w, "btngen");
    const int bets = w.gridModel()->rowCount();
    ASSERT_GT(bets, 0);
    const ui::TableReportRequest request = w.printRequest();
    EXPECT_EQ(request.layout, ReportLayout::TotalFilter);
    EXPECT_EQ(request.headers, (QStringList{u"序号"_s, u"投注号码"_s}));
    EXPECT_TRUE(request.title.contains(u"选六型10码中6保5"_s)) << request.title.toStdString();
    EXPECT_TRUE(request.settingsLine.startsWith(u"共%1注 打印日期:"_s.arg(bets)));
    ASSERT_EQ(request.rows.size(), static_cast<std::size_t>(bets));
    QString first;
    // In the print request the six numbers form one cell, each followed by a space.
    for (int c = 1; c <= 6; ++c)
        first += row(w, 0).at(c) + u' ';
    EXPECT_EQ(request.rows.front(), (QStringList{u"1"_s, first}));

    // The button goes to the printer dialog (refused by the test's dialogs: nothing printed).
    dialogs.messages.clear();
    click(w, "btnprint");
    EXPECT_FALSE(dialogs.texts().contains(u"请先生成表格！"_s));

    QTemporaryDir out;
    QPrinter printer(QPrinter::HighResolution);
    printer.setResolution(600);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(out.filePath(u"wheel.pdf"_s));
    ASSERT_TRUE(ui::paintTableReport(printer, request));
    QFile pdf(out.filePath(u"wheel.pdf"_s));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    // Page objects are counted by the character after "Page", so the "/Type /Pages" node is left
    // out; at 25 rows a page, 26 bets give (26 + 24) / 25 = 2 pages.
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r")
                  + bytes.count("/Type /Page "),
              (bets + 24) / 25);
}

TEST(WheelWindow, SavesTheListUnderTheProposedName)
{
    // The temporary folder only supplies a writable path for the saved file; the window uses the
    // shipped folder, which is where startFolder points.
    test::TempProgramFolder folder;
    test::ScriptedDialogs dialogs;
    ui::Tfrmjuzheng w(shippedFolder());
    // With an empty grid the save is refused before any file dialog opens.
    click(w, "btnsave");
    EXPECT_EQ(dialogs.texts(), QStringList{u"号码表格为空，无法保存！"_s});
    EXPECT_TRUE(dialogs.fileDialogs.empty());

    typeNumbers(w, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    click(w, "btngen");
    const QString saved = folder.folder().path(u"list.txt"_s);
    dialogs.messages.clear();
    // ScriptedDialogs answers the next save dialog with this path.
    dialogs.fileAnswers = {saved};
    click(w, "btnsave");
    ASSERT_EQ(dialogs.fileDialogs.size(), 1U);
    EXPECT_EQ(dialogs.fileDialogs[0].proposedName, u"选六型10码中6保5投注号码.txt"_s);
    EXPECT_EQ(dialogs.fileDialogs[0].startFolder, shippedFolder().attachmentsFolder());
    EXPECT_EQ(dialogs.fileDialogs[0].filter, u"文本文件(*.txt)|*.txt"_s);
    EXPECT_EQ(dialogs.texts(), QStringList{u"成功保存！"_s});
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray expected;
    // Each line holds a bet's numbers without the serial number, joined by spaces, with a trailing
    // space and CRLF, as Latin-1.
    for (const QStringList& r : w.gridModel()->rows())
        expected += (r.mid(1).join(u' ') + u" \r\n"_s).toLatin1();
    EXPECT_EQ(file.readAll(), expected);

    // Changing the kind changes the proposed name at once, from the current settings of 1 banker
    // and 9 base numbers, with no new generation.
    chooseKind(w, 1);
    dialogs.fileAnswers = {QString()}; // cancelled
    click(w, "btnsave");
    ASSERT_EQ(dialogs.fileDialogs.size(), 2U);
    EXPECT_EQ(dialogs.fileDialogs[1].proposedName, u"选六型1胆9拖中6保5投注号码.txt"_s);
}

TEST(WheelWindow, MenuItemOpensOneWindowKeptUntilTheLotteryCloses)
{
    test::MainWindowFixture f;
    const QString lottery = u"重庆体彩11选5"_s;
    // Twenty sample draws give the lottery data to open.
    f.folder.addDraws(lottery, test::TempProgramFolder::sampleDraws(20));
    ui::Tfrmmain& w = f.mainWindow();
    f.openLottery(lottery);
    // The menu's enabled state is refreshed by hand after the lottery is opened through the store.
    w.updateMenuState();
    QAction* item = w.menuItem(u"mnujuzheng"_s);
    ASSERT_TRUE(item->isEnabled());
    item->trigger();
    // Tool windows are registered under their class name.
    QPointer<QWidget> first = w.toolWindows().find(u"Tfrmjuzheng"_s);
    ASSERT_TRUE(first);
    first->close(); // only hides
    item->trigger();
    // A second trigger shows the same hidden window again instead of building a new one.
    EXPECT_EQ(w.toolWindows().find(u"Tfrmjuzheng"_s), first.data());
    EXPECT_TRUE(first->isVisible());
    // Closing the lottery releases its tool windows with deleteLater; flushing the posted deletes
    // lets the QPointer see that the window is gone.
    w.mnucloseClick();
    test::flushDeferredDeletes();
    EXPECT_TRUE(first.isNull());
}
