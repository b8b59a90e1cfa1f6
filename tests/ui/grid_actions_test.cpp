/*
 * Tests the shared grid actions on a QTableWidget and on the statistics strip. Ctrl+C copies the
 * selected cells as tab-separated lines ending in CR LF. The menu from ui::makeGridMenu copies the
 * selection, a single asked-for cell, or the whole grid with its titles, and exports CSV as UTF-8
 * with a byte order mark. SmallGrid is a fixed three-row grid whose hidden column must never
 * appear in any output. readCsv parses the export back so it can be compared with ui::gridRows.
 */
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include "analysis/trend_strip.h"
#include "analysis/u_code.h"
#include "support/test_support.h"
#include "ui/ui_fixture.h"
#include "widgets/grid_actions.h"

using namespace Qt::StringLiterals;
using namespace pickora;

namespace {

// A grid with Chinese, a comma, a quote and an empty cell, its third column hidden.
struct SmallGrid {
    // Each QTableWidgetItem passed to setItem is owned by the grid. The hidden third column holds
    // x, y and z, so any output that includes it would show those letters.
    SmallGrid()
    {
        grid.setColumnCount(4);
        grid.setHorizontalHeaderLabels({u"期号"_s, u"号码"_s, u"隐藏"_s, u"说明"_s});
        // The second note has a comma and double quotes, which CSV must quote and double. The
        // third note is a null QString and must come out as an empty last field.
        const QStringList rows[] = {
            {u"24061201"_s, u"05 11 02"_s, u"x"_s, u"和值 18"_s},
            {u"24061202"_s, u"01 05 07"_s, u"y"_s, u"逗号,和\"引号\""_s},
            {u"24061203"_s, u"03 08 01"_s, u"z"_s, QString()},
        };
        grid.setRowCount(3);
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 4; ++c)
                grid.setItem(r, c, new QTableWidgetItem(rows[r][c]));
        grid.setColumnHidden(2, true);
        grid.resize(500, 300);
        grid.show();
    }
    QTableWidget grid;
};

// Splits CSV text (quoted fields, CR LF lines) back into rows.
std::vector<QStringList> readCsv(const QString& text)
{
    std::vector<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    // quoted tracks whether the scan is inside a double-quoted field. field collects the current
    // cell and row collects the cells of the current line.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            // Inside quotes a doubled quote is one literal quote, so "a""b" yields a"b. A single
            // quote only ends the quoted part.
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
                field += u'"';
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            row << field;
            field.clear();
        } else if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            row << field;
            rows.push_back(row);
            row.clear();
            field.clear();
            ++i;
        } else {
            field += c;
        }
    }
    // Rows are pushed only at CR LF, so text after the last CR LF is dropped.
    return rows;
}

// Returns the first action whose text matches exactly, or nullptr.
QAction* action(QMenu& menu, const QString& text)
{
    for (QAction* a : menu.actions())
        if (a->text() == text)
            return a;
    return nullptr;
}

} // namespace

TEST(GridActions, CtrlCCopiesTheSelectedCellsTabSeparated)
{
    SmallGrid g;
    g.grid.setFocus();
    // Rows 1 and 3 of the first two columns, and one cell of the last column.
    g.grid.setRangeSelected(QTableWidgetSelectionRange(0, 0, 0, 1), true);
    g.grid.setRangeSelected(QTableWidgetSelectionRange(2, 0, 2, 1), true);
    g.grid.setRangeSelected(QTableWidgetSelectionRange(0, 3, 0, 3), true);
    // Cleared first so an old clipboard text cannot satisfy the check.
    QApplication::clipboard()->clear();
    // The expected text has only rows 0 and 2, each with shown columns 0, 1 and 3. Hidden column 2
    // is skipped, unselected row 1 gives no line, and the last line also ends in CR LF.
    QKeyEvent copy(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier);
    QApplication::sendEvent(&g.grid, &copy);
    EXPECT_EQ(QApplication::clipboard()->text(),
              u"24061201\t05 11 02\t和值 18\r\n24061203\t03 08 01\t\r\n"_s);

    // "复制全部": the titles and every shown cell, in the grid's order.
    std::unique_ptr<QMenu> menu = ui::makeGridMenu(g.grid, {});
    ASSERT_NE(action(*menu, u"复制全部"_s), nullptr);
    ASSERT_NE(action(*menu, u"导出为CSV…"_s), nullptr);
    // Copy all adds a title row without the hidden title and includes row 1. Tab-separated text
    // keeps the comma and quotes unescaped.
    action(*menu, u"复制全部"_s)->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(),
              u"期号\t号码\t说明\r\n24061201\t05 11 02\t和值 18\r\n"
              "24061202\t01 05 07\t逗号,和\"引号\"\r\n24061203\t03 08 01\t\r\n"_s);

    // Nothing selected: "复制" takes the cell the menu was asked for.
    g.grid.clearSelection();
    // Rebuilt for cell (1, 1); 复制 copies that cell when nothing is selected.
    menu = ui::makeGridMenu(g.grid, g.grid.model()->index(1, 1));
    action(*menu, u"复制"_s)->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), u"01 05 07\r\n"_s);
}

TEST(GridActions, CsvExportReadsBackEqualToTheGrid)
{
    SmallGrid g;
    test::ScriptedDialogs dialogs;
    QTemporaryDir folder;
    const QString file = folder.filePath(u"grid.csv"_s);
    dialogs.fileAnswers = {file};
    std::unique_ptr<QMenu> menu = ui::makeGridMenu(g.grid, {});
    action(*menu, u"导出为CSV…"_s)->trigger();
    ASSERT_EQ(dialogs.fileDialogs.size(), 1U);
    EXPECT_EQ(dialogs.fileDialogs[0].filter, u"CSV 文件(*.csv)|*.csv"_s);
    EXPECT_EQ(dialogs.texts(), QStringList{u"成功保存！"_s});
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    // The file starts with the UTF-8 byte order mark EF BB BF, which mid(3) strips before
    // decoding.
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    const std::vector<QStringList> rows = readCsv(QString::fromUtf8(bytes.mid(3)));
    // Four rows: the title row, then the three data rows without the hidden column, with the
    // quoted note restored exactly.
    EXPECT_EQ(rows, ui::gridRows(g.grid, true));
    ASSERT_EQ(rows.size(), 4U);
    EXPECT_EQ(rows[0], (QStringList{u"期号"_s, u"号码"_s, u"说明"_s}));
    EXPECT_EQ(rows[2][2], u"逗号,和\"引号\""_s);
    // No temporary file stays behind.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{u"grid.csv"_s});
}

// The statistics strip has the menu too: opened by the right mouse button, "复制全部" copies its
// five rows as shown.
TEST(GridActions, TheStatisticsStripOffersTheMenu)
{
    test::MainWindowFixture f;
    const QString lottery = u"江西体彩11选5"_s;
    f.folder.addDraws(lottery, test::TempProgramFolder::sampleDraws(20));
    f.openLottery(lottery);
    ui::Tfrmcode view(*f.store);
    view.resize(1248, 600);
    view.show();
    ui::TrendStrip* strip = view.strip();
    QStringList shown;
    // sendEvent returns only after the menu closes, so the timer acts inside the menu's own event
    // loop. It records the entries, copies all and closes the popup.
    QTimer::singleShot(50, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (QAction* a : menu->actions())
                if (!a->isSeparator())
                    shown << a->text();
            action(*menu, u"复制全部"_s)->trigger();
            menu->close();
        }
    });
    QApplication::clipboard()->clear();
    const QPoint at = strip->viewport()->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, strip->viewport()->mapToGlobal(at));
    QApplication::sendEvent(strip->viewport(), &event);
    EXPECT_EQ(shown, (QStringList{u"复制"_s, u"复制全部"_s, u"导出为CSV…"_s}));
    // The text ends in CR LF, so the split leaves one empty string after the last of the
    // kStatisticRows rows.
    const QStringList lines = QApplication::clipboard()->text().split(u"\r\n"_s);
    ASSERT_EQ(lines.size(), kStatisticRows + 1);
    const QAbstractItemModel* model = strip->model();
    for (int r = 0; r < kStatisticRows; ++r) {
        QStringList cells;
        for (int c = 0; c < model->columnCount(); ++c)
            cells << model->index(r, c).data().toString();
        EXPECT_EQ(lines[r], cells.join(u'\t'));
    }
    EXPECT_TRUE(lines[0].startsWith(u"出现次数"_s));
}
