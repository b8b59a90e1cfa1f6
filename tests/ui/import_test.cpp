/*
 * Tests the draw import window end to end: text is pasted or loaded from a file, and the preview
 * classifies each line as new, stored, conflicting or refused. Only the new draws are written when
 * import is pressed. ImportFixture gives each test a fresh database holding two 广东 draws, plus
 * scripted dialogs that answer file choices and record messages. tableRows reads stored rows back
 * through a connection of its own. Tests call paste, which refreshes the preview at once, before
 * reading preview() or the count label; waitFor polls events where the window refreshes by itself.
 */
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "acquire/u_import.h"
#include "shell/record_set_model.h"
#include "shell/u_data.h"
#include "store/db_engine.h"
#include "store/lottery_schema.h"
#include "ui/ui_fixture.h"

using namespace Qt::StringLiterals;
using namespace pickora;

namespace {

const QString kGuangdong = u"广东体彩11选5"_s;
const QString kShandong = u"山东体彩11选5"_s;

// Processes events until `done` holds, for at most two seconds.
bool waitFor(const std::function<bool()>& done)
{
    QElapsedTimer clock;
    clock.start();
    // Each pass processes events for at most 20 ms. done is checked once more after the two-second
    // limit so the last events count.
    while (!done() && clock.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

QString fixturePath(const QString& name)
{
    return QStringLiteral(PICKORA_FIXTURES) + u"/import/"_s + name;
}

// The rows of a table as "issue n1 n2 n3 n4 n5 date", in issue order.
QStringList tableRows(const test::TempProgramFolder& folder, const QString& lottery)
{
    // A separate connection named check opens the database file, so the rows returned are those
    // actually written to it.
    db::DbConnection connection(u"check"_s);
    connection.open(folder.databaseFile());
    db::RecordSet rows(connection);
    // Ordered by issue, numbers as stored: e.g. 24061201 5 11 2 8 1 2024-06-12, without the
    // preview's leading zeros.
    rows.openTable(schema::numberTable(lottery), schema::kIssueColumn);
    QStringList texts;
    for (rows.first(); !rows.eof(); rows.next()) {
        QStringList fields;
        for (int c = 0; c < rows.columnCount(); ++c)
            fields << rows.text(c);
        texts << fields.join(u' ');
    }
    return texts;
}

struct ImportFixture {
    ImportFixture()
    {
        // Every test starts with two 广东 draws, 24061201 and 24061202, and no draws for other
        // lotteries.
        folder.createDatabase();
        folder.addDraws(kGuangdong,
                        {{"24061201", {5, 11, 2, 8, 1}}, {"24061202", {1, 5, 7, 9, 11}}});
    }
    // Opens on 广东 by default. An empty name opens with no lottery chosen, as the lottery-choice
    // test shows.
    std::unique_ptr<ui::Tfrmimport> open(const QString& lottery = kGuangdong,
                                         DrawStore* store = nullptr)
    {
        auto window = std::make_unique<ui::Tfrmimport>(folder.folder(), store, lottery);
        window->show();
        return window;
    }
    static void paste(ui::Tfrmimport& window, const QString& text)
    {
        window.findChild<QPlainTextEdit*>(u"memtext"_s)->setPlainText(text);
        // Refreshed explicitly so the preview matches the text as soon as paste returns. A plain
        // edit is refreshed later, which the first test has to poll for.
        window.refreshPreview();
    }
    // "status issue numbers note" of every preview row.
    static QStringList previewRows(const ui::Tfrmimport& window)
    {
        const ui::ImportPreviewModel& model = window.preview();
        QStringList rows;
        for (int r = 0; r < model.rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < model.columnCount(); ++c)
                cells << model.data(model.index(r, c), Qt::DisplayRole).toString();
            // Joining with | keeps empty cells visible, e.g. 6|24061204|||不导入|… for a refused
            // line.
            rows << cells.join(u'|');
        }
        return rows;
    }
    static QString counts(const ui::Tfrmimport& window)
    {
        return window.findChild<QLabel*>(u"lblcount"_s)->text();
    }

    test::TempProgramFolder folder;
    // Answers file dialogs from fileAnswers and records file dialogs and message boxes, so the
    // tests need no user.
    test::ScriptedDialogs dialogs;
};

// One line of each kind: a header, tab columns with spaced or comma numbers, a blank line, and
// space-separated lines. It also has four numbers, 12 out of range, a repeated 07, numbers with no
// issue, and a ten-digit issue with a slash date.
const QString kMixedText = u"期号\t开奖日期\t星期\t开奖号码\t和值\n"
                           "24061203\t2024-06-12\t星期三\t03 08 01 11 06\t29\n"
                           "24061201\t2024-06-12\t星期三\t05,11,02,08,01\t27\n"
                           "\n"
                           "24061202 01 02 03 04 05\n"
                           "24061204 01 02 03 04\n"
                           "24061205 01 02 03 04 12\n"
                           "24061206 07 07 01 02 03\n"
                           "07 08 09 10 11\n"
                           "2024061207,2024/06/12,4,10,7,1,9\n"_s;

} // namespace

TEST(Import, PastedMixedTextShowsEveryLineWithItsStatusAndTheCounts)
{
    ImportFixture f;
    auto window = f.open();
    EXPECT_EQ(window->windowTitle(), u"导入开奖号码"_s);
    EXPECT_EQ(window->chosenLottery(), kGuangdong);
    auto* btnimport = window->findChild<QPushButton*>(u"btnimport"_s);
    EXPECT_FALSE(btnimport->isEnabled());

    QApplication::clipboard()->setText(kMixedText);
    window->findChild<QPushButton*>(u"btnpaste"_s)->click();
    EXPECT_EQ(window->findChild<QPlainTextEdit*>(u"memtext"_s)->toPlainText(), kMixedText);
    // Preview numbers count text lines from 1, so the header (1) and the blank line (4) are not
    // listed. 24061202 conflicts with the stored 01 05 07 09 11. 2024061207 becomes issue
    // 24061207, and its slash date becomes 2024-06-12.
    EXPECT_EQ(
        ImportFixture::previewRows(*window),
        (QStringList{u"2|24061203|03 08 01 11 06|2024-06-12|新增|"_s,
                     u"3|24061201|05 11 02 08 01|2024-06-12|已有|"_s,
                     u"5|24061202|01 02 03 04 05|2024-06-12|冲突|已存的号码是 01 05 07 09 11"_s,
                     u"6|24061204|||不导入|号码有 4 个，应为 5 个"_s,
                     u"7|24061205|||不导入|号码 12 不在 01..11 之间"_s,
                     u"8|24061206|||不导入|号码 07 重复"_s, u"9||||不导入|没有期号"_s,
                     u"10|24061207|04 10 07 01 09|2024-06-12|新增|"_s}));
    EXPECT_EQ(ImportFixture::counts(*window), u"新增 2 期，已有 1 期，冲突 1 行，不导入 4 行"_s);
    EXPECT_TRUE(btnimport->isEnabled());

    // The preview follows an edit by itself.
    window->findChild<QPlainTextEdit*>(u"memtext"_s)->setPlainText(u"24061208 01 02 03 04 05"_s);
    // No refreshPreview here: the window updates by itself later, so the test polls until the
    // counts show one new draw.
    EXPECT_TRUE(waitFor([&] {
        return ImportFixture::counts(*window) == u"新增 1 期，已有 0 期，冲突 0 行，不导入 0 行"_s;
    }));

    // Closing writes nothing.
    window->findChild<QPushButton*>(u"btnclose"_s)->click();
    // Closing rejects the dialog; the table keeps its two rows and no message appears.
    EXPECT_EQ(window->result(), QDialog::Rejected);
    EXPECT_EQ(f.folder.rowCount(schema::numberTable(kGuangdong)), 2);
    EXPECT_TRUE(f.dialogs.messages.empty());
}

TEST(Import, IntoAnEmptyTableThenExportGivesTheSameDrawsAndASecondImportAddsNothing)
{
    ImportFixture f;
    // Out of order, one repeated, a 2009 issue, three shapes.
    const QString pasted = u"24061203\t2024-06-12\t星期三\t03 08 01 11 06\n"
                           "9123101 05 11 02 08 01 \n"
                           "2024061201,2024/06/12,5,11,2,8,1\n"
                           "24061203 03 08 01 11 06\n"_s;
    {
        auto window = f.open(kShandong);
        ImportFixture::paste(*window, pasted);
        window->findChild<QPushButton*>(u"btnimport"_s)->click();
        // Four lines but three draws: the repeated 24061203 is written once.
        EXPECT_EQ(window->importedCount(), 3);
        EXPECT_EQ(window->result(), QDialog::Accepted);
        EXPECT_EQ(f.dialogs.texts(), QStringList{u"成功导入 3 期到“山东体彩11选5”！"_s});
    }
    // Written in issue order, dates from the lines or from the issue.
    EXPECT_EQ(tableRows(f.folder, kShandong),
              (QStringList{u"09123101 5 11 2 8 1 2009-12-31"_s, u"24061201 5 11 2 8 1 2024-06-12"_s,
                           u"24061203 3 8 1 11 6 2024-06-12"_s}));

    // The draw editor's export reads back as the same draws.
    QTemporaryDir out;
    const QString file = out.filePath(u"历史.txt"_s);
    {
        ui::Tfrmdata editor(f.folder.folder());
        auto* list = editor.findChild<QListWidget*>(u"lstcaipiao"_s);
        list->setCurrentItem(list->findItems(kShandong, Qt::MatchExactly).value(0));
        f.dialogs.fileAnswers = {file};
        // The editor's save exports the selected 山东 draws to the file answered above.
        editor.btnsaveClick();
    }
    QFile exported(file);
    ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
    const QByteArray bytes = exported.readAll();
    // The export is parsed with the import's own readDrawText, and numbersText prints two-digit
    // numbers.
    const ImportText again =
        readDrawText(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    QStringList readBack;
    for (const ImportedLine& line : again.lines)
        readBack << QString::fromStdString(line.issue + " " + numbersText(line.numbers));
    EXPECT_EQ(readBack, (QStringList{u"09123101 05 11 02 08 01"_s, u"24061201 05 11 02 08 01"_s,
                                     u"24061203 03 08 01 11 06"_s}));

    // The same text, and the export itself, a second time: nothing new.
    f.dialogs.messages.clear();
    // Both the original text and the export are pasted again. Every line is already stored, so
    // newLines is 0 and the button is disabled.
    for (const QString& text : {pasted, QString::fromLatin1(bytes)}) {
        auto window = f.open(kShandong);
        ImportFixture::paste(*window, text);
        EXPECT_EQ(window->preview().plan().newLines, 0);
        EXPECT_FALSE(window->findChild<QPushButton*>(u"btnimport"_s)->isEnabled());
        // Called directly, past the disabled button, so the no-new-draws message appears once per
        // pass.
        window->btnimportClick();
        EXPECT_EQ(window->importedCount(), 0);
    }
    EXPECT_EQ(f.dialogs.texts(),
              (QStringList{u"没有新的开奖号码可以导入。"_s, u"没有新的开奖号码可以导入。"_s}));
    EXPECT_EQ(f.folder.rowCount(schema::numberTable(kShandong)), 3);
}

TEST(Import, AConflictingLineChangesNoStoredRow)
{
    ImportFixture f;
    const QStringList before = tableRows(f.folder, kGuangdong);
    auto window = f.open();
    ImportFixture::paste(
        *window, u"24061201 01 02 05 08 11\n24061202 11 09 07 05 01\n24061203 03 08 01 11 06\n"_s);
    // Both conflicts hold the stored numbers in another order (01 02 05 08 11 against 05 11 02 08
    // 01). The drawn order counts, not just the set.
    EXPECT_EQ(window->preview().plan().conflictingLines, 2);
    window->findChild<QPushButton*>(u"btnimport"_s)->click();
    // Only 24061203 is written; the stored rows of the conflicting lines stay unchanged.
    EXPECT_EQ(window->importedCount(), 1);
    EXPECT_EQ(tableRows(f.folder, kGuangdong),
              before + QStringList{u"24061203 3 8 1 11 6 2024-06-12"_s});
}

TEST(Import, AStorageErrorDuringTheImportLeavesTheTableAsItWas)
{
    ImportFixture f;
    // The table refuses the second of three new draws.
    f.folder.exec(
        u"CREATE TRIGGER refuse BEFORE INSERT ON \"广东体彩11选5彩票号码表\" "
        "WHEN NEW.\"记录期号\" = '24061204' BEGIN SELECT RAISE(ABORT, 'disk full'); END"_s);
    // The trigger aborts 24061204, the second of three new draws. The already-inserted 24061203
    // must not remain either, so the table must equal before.
    const QStringList before = tableRows(f.folder, kGuangdong);
    auto window = f.open();
    ImportFixture::paste(
        *window, u"24061203 03 08 01 11 06\n24061204 01 02 03 04 05\n24061205 04 10 07 01 09\n"_s);
    EXPECT_EQ(window->preview().plan().newLines, 3);
    window->findChild<QPushButton*>(u"btnimport"_s)->click();
    EXPECT_EQ(tableRows(f.folder, kGuangdong), before);
    EXPECT_EQ(window->importedCount(), 0);
    // After the failure the window stays open, and exactly one error shows the unchanged-table
    // notice with the database's own message.
    EXPECT_TRUE(window->isVisible());
    ASSERT_EQ(f.dialogs.messages.size(), 1U);
    EXPECT_EQ(f.dialogs.messages[0].kind, ui::MessageKind::Error);
    EXPECT_TRUE(f.dialogs.messages[0].text.startsWith(u"导入没有完成，号码表保持原样。"_s));
    EXPECT_TRUE(f.dialogs.messages[0].text.contains(u"disk full"_s));
}

TEST(Import, FilesInGbkAndUtf8WithOrWithoutByteOrderMark)
{
    // Two GBK and two UTF-8 files, one of them a CSV with a byte order mark. Each must decode so
    // that 期 appears and no U+FEFF starts the text.
    for (const QString& name : {u"web_table_gbk.txt"_s, u"web_table_utf8.txt"_s,
                                u"csv_header_bom.csv"_s, u"typed_gbk.txt"_s}) {
        SCOPED_TRACE(name.toStdString());
        ImportFixture f;
        auto window = f.open(kShandong);
        f.dialogs.fileAnswers = {fixturePath(name)};
        window->findChild<QPushButton*>(u"btnfile"_s)->click();
        ASSERT_EQ(f.dialogs.fileDialogs.size(), 1U);
        EXPECT_EQ(f.dialogs.fileDialogs[0].filter,
                  u"文本文件(*.txt;*.csv)|*.txt;*.csv|所有文件(*)|*"_s);
        const QString shown = window->findChild<QPlainTextEdit*>(u"memtext"_s)->toPlainText();
        EXPECT_TRUE(shown.contains(u"期"_s));
        EXPECT_FALSE(shown.startsWith(QChar(0xFEFF)));
        const QStringList rows = ImportFixture::previewRows(*window);
        ASSERT_GE(rows.size(), 2);
        // Either issue may be the first preview row; it must be new and carry its date.
        EXPECT_TRUE(rows[0].contains(u"|24061201|05 11 02 08 01|2024-06-12|新增|"_s)
                    || rows[0].contains(u"|24061203|03 08 01 11 06|2024-06-12|新增|"_s))
            << rows[0].toStdString();
    }
    // A file that cannot be read.
    ImportFixture f;
    auto window = f.open(kShandong);
    f.dialogs.fileAnswers = {fixturePath(u"missing.txt"_s)};
    window->findChild<QPushButton*>(u"btnfile"_s)->click();
    ASSERT_EQ(f.dialogs.messages.size(), 1U);
    EXPECT_TRUE(f.dialogs.messages[0].text.startsWith(u"无法打开文件"_s));
}

TEST(Import, MenuItemImportsIntoTheOpenLotteryAndReloadsIt)
{
    test::MainWindowFixture m;
    m.folder.addDraws(kGuangdong, {{"24061201", {5, 11, 2, 8, 1}}});
    ui::Tfrmmain& w = m.mainWindow();
    // "导入开奖号码(&I)" comes right after "数据下载(&D)".
    QAction* download = w.menuItem(u"mnudownload"_s);
    QAction* item = w.menuItem(u"mnuimport"_s);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), u"导入开奖号码(&I)"_s);
    QMenu* data = nullptr;
    for (QAction* menu : w.menuBar()->actions())
        if (menu->text() == u"彩票数据(&D)"_s)
            data = menu->menu();
    ASSERT_NE(data, nullptr);
    const QList<QAction*> items = data->actions();
    ASSERT_GE(items.indexOf(download), 0);
    // The import item must sit directly after the download item in the 彩票数据 menu.
    EXPECT_EQ(items.indexOf(item), items.indexOf(download) + 1);

    m.openLottery(kGuangdong);
    ASSERT_EQ(m.store->history().count(), 1);
    bool theOpenLotteryChosen = false;
    // trigger returns only after the dialog closes, so this callback runs while it is modal. It
    // checks that the open lottery is preselected and the box enabled, then imports two draws.
    test::whenModal([&](QWidget* modal) {
        auto* box = modal->findChild<QComboBox*>(u"comcaipiao"_s);
        theOpenLotteryChosen =
            box->count() == 4 && box->currentText() == kGuangdong && box->isEnabled();
        auto* window = qobject_cast<ui::Tfrmimport*>(modal);
        ASSERT_NE(window, nullptr);
        ImportFixture::paste(*window, u"24061202 01 05 07 09 11\n24061203 03 08 01 11 06"_s);
        modal->findChild<QPushButton*>(u"btnimport"_s)->click();
    });
    item->trigger();
    EXPECT_TRUE(theOpenLotteryChosen);
    EXPECT_TRUE(m.store->lotteryOpen());
    // The open lottery is reloaded: one stored draw plus two imported gives 3, the last being
    // 24061203.
    EXPECT_EQ(m.store->history().count(), 3);
    EXPECT_EQ(m.store->history().draws.back().issue, 24061203);

    // With no lottery open, any lottery of the catalogue can be chosen and none is at first.
    w.mnucloseClick();
    QStringList choices;
    // Starts as ? so a callback that never runs cannot pass the empty-text check.
    QString chosenFirst = u"?"_s;
    test::whenModal([&](QWidget* modal) {
        auto* box = modal->findChild<QComboBox*>(u"comcaipiao"_s);
        for (int i = 0; i < box->count(); ++i)
            choices << box->itemText(i);
        chosenFirst = box->currentText();
        modal->findChild<QPushButton*>(u"btnclose"_s)->click();
    });
    item->trigger();
    // With nothing open, the box lists the default lotteries and has no current item.
    EXPECT_EQ(choices, schema::defaultLotteries());
    EXPECT_EQ(chosenFirst, QString());
}

// Without a lottery chosen "导入" asks for one and writes nothing; once chosen, the draws go to
// that lottery and the message names it.
TEST(Import, WritesOnlyToTheLotteryThePlayerChoseAndNamesIt)
{
    ImportFixture f;
    auto window = f.open(QString());
    auto* box = window->findChild<QComboBox*>(u"comcaipiao"_s);
    EXPECT_EQ(box->currentIndex(), -1);
    EXPECT_EQ(window->chosenLottery(), QString());
    ImportFixture::paste(*window, u"24061203 03 08 01 11 06"_s);
    auto* btnimport = window->findChild<QPushButton*>(u"btnimport"_s);
    ASSERT_TRUE(btnimport->isEnabled());
    btnimport->click();
    // Import with no lottery chosen shows one warning and writes nothing. 广东 keeps its two rows;
    // the rest stay empty.
    ASSERT_EQ(f.dialogs.messages.size(), 1U);
    EXPECT_EQ(f.dialogs.messages[0].kind, ui::MessageKind::Warning);
    EXPECT_EQ(f.dialogs.messages[0].text, u"请先在“导入到”中选择导入哪一种彩票。"_s);
    EXPECT_EQ(window->importedCount(), 0);
    for (const QString& lottery : schema::defaultLotteries())
        EXPECT_EQ(f.folder.rowCount(schema::numberTable(lottery)), lottery == kGuangdong ? 2 : 0);

    // Choosing the lottery compares with its stored draws: into 广东 one line is already there.
    box->setCurrentIndex(box->findText(kGuangdong));
    ImportFixture::paste(*window, u"24061201 05 11 02 08 01\n24061203 03 08 01 11 06"_s);
    EXPECT_EQ(window->preview().plan().storedLines, 1);
    // Switching to 山东 recomputes the plan without pasting again. 山东's table is empty, so both
    // lines are new, whereas against 广东 24061201 was stored.
    box->setCurrentIndex(box->findText(kShandong));
    EXPECT_EQ(window->preview().plan().newLines, 2);
    f.dialogs.messages.clear();
    btnimport->click();
    EXPECT_EQ(f.dialogs.texts(), QStringList{u"成功导入 2 期到“山东体彩11选5”！"_s});
    EXPECT_EQ(f.folder.rowCount(schema::numberTable(kShandong)), 2);
    // Only 山东 grew; 广东 still has two rows.
    EXPECT_EQ(f.folder.rowCount(schema::numberTable(kGuangdong)), 2);
}

TEST(Import, DrawEditorButtonImportsIntoTheSelectedLotteryAndShowsTheRows)
{
    ImportFixture f;
    ui::Tfrmdata editor(f.folder.folder());
    editor.show();
    auto* list = editor.findChild<QListWidget*>(u"lstcaipiao"_s);
    list->setCurrentItem(list->findItems(kGuangdong, Qt::MatchExactly).value(0));
    ASSERT_EQ(editor.model().rowCount(), 2);
    auto* button = editor.findChild<QPushButton*>(u"btnimport"_s);
    ASSERT_NE(button, nullptr);
    QString chosen;
    test::whenModal([&](QWidget* modal) {
        chosen = modal->findChild<QComboBox*>(u"comcaipiao"_s)->currentText();
        auto* window = qobject_cast<ui::Tfrmimport*>(modal);
        ASSERT_NE(window, nullptr);
        ImportFixture::paste(*window, u"24061203 03 08 01 11 06"_s);
        modal->findChild<QPushButton*>(u"btnimport"_s)->click();
    });
    button->click();
    // The dialog opened from the editor preselects the lottery chosen in the editor's list.
    EXPECT_EQ(chosen, kGuangdong);
    // The editor reloads after the import and selects the new row, index 2 in issue order.
    EXPECT_EQ(editor.model().rowCount(), 3);
    EXPECT_EQ(editor.currentRow(), 2);

    // While adding, the import waits.
    editor.findChild<QPushButton*>(u"btnedit"_s)->click();
    // While the editor is adding a draw, its import button is disabled.
    EXPECT_FALSE(button->isEnabled());
}

// Two windows (or two copies of the program) preview the same lines before either writes.
TEST(Import, TwoWindowsImportingTheSameLinesStoreEachIssueOnceAndTheSecondSaysAlreadyStored)
{
    ImportFixture f;
    const QString lines = u"24061203 03 08 01 11 06\n24061204 01 02 03 04 05\n"_s;
    auto first = f.open();
    auto second = f.open();
    ImportFixture::paste(*first, lines);
    ImportFixture::paste(*second, lines + u"24061205 04 10 07 01 09\n"_s);
    // The second window saw 3 new lines before the first wrote. At import it finds two stored and
    // writes only 24061205.
    EXPECT_EQ(second->preview().plan().newLines, 3);
    first->findChild<QPushButton*>(u"btnimport"_s)->click();
    second->findChild<QPushButton*>(u"btnimport"_s)->click();
    EXPECT_EQ(first->importedCount(), 2);
    EXPECT_EQ(second->importedCount(), 1);
    EXPECT_EQ(
        f.dialogs.texts(),
        (QStringList{
            u"成功导入 2 期到“广东体彩11选5”！"_s,
            u"成功导入 1 期到“广东体彩11选5”！\n另有 2 期已有（预览之后由其他窗口或程序写入），"
            "没有重复写入。"_s}));
    EXPECT_EQ(tableRows(f.folder, kGuangdong),
              (QStringList{u"24061201 5 11 2 8 1 2024-06-12"_s, u"24061202 1 5 7 9 11 2024-06-12"_s,
                           u"24061203 3 8 1 11 6 2024-06-12"_s, u"24061204 1 2 3 4 5 2024-06-12"_s,
                           u"24061205 4 10 7 1 9 2024-06-12"_s}));

    // Nothing left to write at all.
    f.dialogs.messages.clear();
    auto third = f.open();
    auto fourth = f.open();
    ImportFixture::paste(*third, u"24061206 01 02 03 04 05\n"_s);
    ImportFixture::paste(*fourth, u"24061206 01 02 03 04 05\n"_s);
    third->btnimportClick();
    fourth->btnimportClick();
    // The fourth window's message is the second one recorded: nothing written, one issue stored
    // after its preview.
    EXPECT_EQ(f.dialogs.texts().value(1),
              u"没有导入新的开奖号码：1 期已有（预览之后由其他窗口或程序写入），没有重复写入。"_s);
    // Two fixture draws, plus three from the first pair and one from the second, gives six.
    EXPECT_EQ(f.folder.rowCount(schema::numberTable(kGuangdong)), 6);
}

TEST(Import, AFileAboveTheBoundIsRefusedNamingItsSizeAndNothingIsRead)
{
    ImportFixture f;
    QTemporaryDir dir;
    const QString path = dir.filePath(u"全部.txt"_s);
    {
        QFile big(path);
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        // resize sets 60 × 1024 × 1024 bytes without writing them. That is reported as 60.0 MB,
        // above 50 MB.
        ASSERT_TRUE(big.resize(60LL * 1024 * 1024)); // sparse: nothing is written
    }
    auto window = f.open();
    ImportFixture::paste(*window, u"24061203 03 08 01 11 06"_s);
    f.dialogs.fileAnswers = {path};
    window->findChild<QPushButton*>(u"btnfile"_s)->click();
    ASSERT_EQ(f.dialogs.messages.size(), 1U);
    EXPECT_EQ(f.dialogs.messages[0].kind, ui::MessageKind::Error);
    EXPECT_TRUE(f.dialogs.messages[0].text.startsWith(
        u"文件“全部.txt”有 60.0 MB，超过 50 MB，不能导入。"_s))
        << f.dialogs.messages[0].text.toStdString();
    // A refused file leaves the pasted text in place.
    EXPECT_EQ(window->findChild<QPlainTextEdit*>(u"memtext"_s)->toPlainText(),
              u"24061203 03 08 01 11 06"_s);
}

TEST(Import, ALongTextIsPreviewedWhileTheWindowKeepsHandlingEvents)
{
    ImportFixture f;
    // About 1.5 MB: 60,000 lines, the first two already stored.
    QString text = u"24061201 05 11 02 08 01\n24061202 01 05 07 09 11\n"_s;
    for (int i = 0; i < 60000; ++i) {
        // Each i gives a distinct issue yymmddnn: 80 per day, 28 days a month, 12 months a year.
        // So i = 0 is 10010101, and i = 59999 (day 749) is 12032280.
        const int day = i / 80;
        text += QString::asprintf("%02d%02d%02d%02d 01 02 03 04 05\n", 10 + day / 336,
                                  1 + day / 28 % 12, 1 + day % 28, 1 + i % 80);
    }
    auto window = f.open();
    auto* progress = window->findChild<QProgressBar*>(u"pbpreview"_s);
    ASSERT_NE(progress, nullptr);
    int ticks = 0;
    bool progressShown = false;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        ++ticks;
        progressShown = progressShown || progress->isVisible();
    });
    // A 1 ms timer counts ticks during paste. Ticks arrive only if the preview lets events run,
    // and each tick records whether the progress bar was visible.
    timer.start(1);
    ImportFixture::paste(*window, text);
    timer.stop();
    EXPECT_GT(ticks, 0);
    EXPECT_TRUE(progressShown);
    EXPECT_FALSE(progress->isVisible());
    EXPECT_EQ(ImportFixture::counts(*window),
              u"新增 60000 期，已有 2 期，冲突 0 行，不导入 0 行"_s);
}

TEST(Import, ALongFileIsPreviewedWholeWhileTheTextBoxShowsItsBeginningReadOnly)
{
    ImportFixture f;
    QTemporaryDir dir;
    const QString path = dir.filePath(u"历史.txt"_s);
    // Each line, e.g. 10010101 01 02 03 04 05 with a space and CR LF, is 26 bytes, so the file is
    // 1,040,000 bytes.
    const int lines = 40000; // 1 MB as the history export writes it
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        for (int i = 0; i < lines; ++i) {
            const int day = i / 80;
            file.write(QString::asprintf("%02d%02d%02d%02d 01 02 03 04 05 \r\n", 10 + day / 336,
                                         1 + day / 28 % 12, 1 + day % 28, 1 + i % 80)
                           .toLatin1());
        }
    }
    auto window = f.open();
    f.dialogs.fileAnswers = {path};
    window->findChild<QPushButton*>(u"btnfile"_s)->click();
    EXPECT_TRUE(f.dialogs.messages.empty());
    auto* memtext = window->findChild<QPlainTextEdit*>(u"memtext"_s);
    EXPECT_TRUE(memtext->isReadOnly());
    // The text box shows the file's start with CR LF turned into LF and keeps it under 600 KB plus
    // a note. The preview and the import still use all 40000 lines.
    EXPECT_TRUE(memtext->toPlainText().startsWith(u"10010101 01 02 03 04 05 \n"_s));
    EXPECT_TRUE(memtext->toPlainText().endsWith(
        u"……（文件共 40000 行，这里只显示开头部分；预览和导入包括全部的行）"_s));
    EXPECT_LT(memtext->toPlainText().size(), 600 * 1024);
    EXPECT_EQ(ImportFixture::counts(*window),
              u"新增 40000 期，已有 0 期，冲突 0 行，不导入 0 行"_s);
    window->findChild<QPushButton*>(u"btnimport"_s)->click();
    EXPECT_EQ(f.folder.rowCount(schema::numberTable(kGuangdong)), 2 + lines);

    // Pasting replaces the file and makes the text box editable again.
    auto next = f.open();
    QApplication::clipboard()->setText(u"24061203 03 08 01 11 06"_s);
    f.dialogs.fileAnswers = {path};
    next->findChild<QPushButton*>(u"btnfile"_s)->click();
    // Pasting after loading replaces the file: the box is editable again and only the pasted line
    // is counted.
    next->findChild<QPushButton*>(u"btnpaste"_s)->click();
    EXPECT_FALSE(next->findChild<QPlainTextEdit*>(u"memtext"_s)->isReadOnly());
    EXPECT_EQ(ImportFixture::counts(*next), u"新增 1 期，已有 0 期，冲突 0 行，不导入 0 行"_s);
}
