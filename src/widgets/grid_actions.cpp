/*
 * Turns every table view into a copy and export source. An application-wide event filter catches
 * Ctrl+C and context-menu events on any QTableView or its viewport. It routes copies to
 * selectedCellsText and menus to makeGridMenu. Cell texts are read from the view's model, either
 * all of them through gridRows or the selected ones, and hidden rows and columns are skipped. The
 * texts are then joined as tab-separated lines by tabLines or quoted into CSV by csvField. The
 * menu's actions use the view as their connection context, and CSV export goes through
 * saveCsvFile, which asks for a path and writes the bytes with a byte order mark.
 */
#include "widgets/grid_actions.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMenu>
#include <QTableView>
#include <map>
#include <set>

#include "store/program_folder.h"
#include "store/text_files.h"
#include "widgets/dialogs.h"

using namespace Qt::StringLiterals;

namespace pickora::ui {

namespace {

// Every copied cell goes through the display role, so the text is what the grid shows rather than
// edit or user data.
QString cellText(const QAbstractItemModel& model, int row, int column)
{
    return model.data(model.index(row, column), Qt::DisplayRole).toString();
}

// Each row ends in CR LF, the last one too; rows {"a","b"} and {"c"} give "a\tb\r\nc\r\n". An
// empty vector gives an empty string, which callers treat as nothing to copy.
QString tabLines(const std::vector<QStringList>& rows)
{
    QString text;
    for (const QStringList& row : rows)
        text += row.join(u'\t') + u"\r\n"_s;
    return text;
}

// Quoting is applied only for a comma, a quote, CR or LF, and inner quotes are doubled: a"b
// becomes "a""b", x,y becomes "x,y", and plain text is returned unchanged.
QString csvField(const QString& text)
{
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n')
        && !text.contains(u'\r'))
        return text;
    QString quoted = text;
    quoted.replace(u"\""_s, u"\"\""_s);
    return u'"' + quoted + u'"';
}

// The table view a widget belongs to: the view itself or its viewport.
QTableView* viewOf(QObject* object)
{
    if (auto* view = qobject_cast<QTableView*>(object))
        return view;
    // A key or menu event may be delivered to the viewport instead of the view; only the viewport
    // of a table view is matched, not any other child of it.
    if (auto* view = qobject_cast<QTableView*>(object->parent()))
        if (view->viewport() == object)
            return view;
    return nullptr;
}

class GridActionFilter : public QObject {
public:
    using QObject::QObject;

protected:
    // The filter sees every object in the application, so every event type other than key press,
    // shortcut override and context menu returns false at once and passes through untouched.
    bool eventFilter(QObject* object, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride
            && type != QEvent::ContextMenu)
            return false;
        QTableView* view = viewOf(object);
        if (view == nullptr)
            return false;
        // The grid menu replaces only the default handling; a view set to a custom or no-menu
        // policy keeps its own. The click is mapped into viewport coordinates because indexAt
        // takes viewport positions.
        if (type == QEvent::ContextMenu) {
            if (view->contextMenuPolicy() != Qt::DefaultContextMenu)
                return false;
            auto* menuEvent = static_cast<QContextMenuEvent*>(event);
            const QPoint at = view->viewport()->mapFromGlobal(menuEvent->globalPos());
            std::unique_ptr<QMenu> menu = makeGridMenu(*view, view->indexAt(at));
            // exec blocks until the menu closes, and the unique_ptr then deletes it, so menus do
            // not pile up as children of the view.
            menu->exec(menuEvent->globalPos());
            return true;
        }
        // Copy is handled only when the view itself receives the event, not its viewport, and only
        // for the platform's copy key sequence.
        if (object != view || !static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy))
            return false;
        if (type == QEvent::ShortcutOverride) {
            // The key reaches the grid even where a menu item has the same shortcut.
            event->accept();
            return true;
        }
        // With no selection the current cell is copied. An empty result leaves the clipboard as it
        // was, but the event is consumed either way, so the view's own copy handling does not also
        // run.
        const QString text = selectedCellsText(*view, view->currentIndex());
        if (!text.isEmpty())
            QApplication::clipboard()->setText(text);
        return true;
    }
};

} // namespace

// The object name marks the filter among the application's direct children, so a second call finds
// it and returns. The application is the filter's parent and so owns it.
void installGridActions(QApplication& app)
{
    const QString name = u"pickoraGridActions"_s;
    if (app.findChild<QObject*>(name, Qt::FindDirectChildrenOnly) != nullptr)
        return;
    auto* filter = new GridActionFilter(&app);
    filter->setObjectName(name);
    app.installEventFilter(filter);
}

// Columns are collected once, so the title row and every body row skip the same hidden columns.
// Rows and columns are read in model order.
std::vector<QStringList> gridRows(const QTableView& view, bool withHeaders)
{
    std::vector<QStringList> rows;
    const QAbstractItemModel* model = view.model();
    if (model == nullptr)
        return rows;
    std::vector<int> columns;
    for (int c = 0; c < model->columnCount(); ++c)
        if (!view.isColumnHidden(c))
            columns.push_back(c);
    // Titles are added only when the horizontal header is visible, so a grid without one gives
    // body rows only.
    if (withHeaders && view.horizontalHeader()->isVisible()) {
        QStringList titles;
        for (const int c : columns)
            titles << model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        rows.push_back(titles);
    }
    for (int r = 0; r < model->rowCount(); ++r) {
        if (view.isRowHidden(r))
            continue;
        QStringList row;
        for (const int c : columns)
            row << cellText(*model, r, c);
        rows.push_back(row);
    }
    return rows;
}

// Selected indexes are grouped by row in a sorted map, and the union of all selected columns forms
// every output row. Selecting (1,0) and (2,2) gives two lines over columns {0,2}: the first cell's
// text then an empty field, then an empty field then the second cell's text.
QString selectedCellsText(const QTableView& view, const QModelIndex& fallback)
{
    const QAbstractItemModel* model = view.model();
    if (model == nullptr)
        return {};
    QModelIndexList cells;
    if (view.selectionModel() != nullptr)
        cells = view.selectionModel()->selectedIndexes();
    // The fallback is used only when nothing is selected; if its row or column is hidden it is
    // dropped below, giving an empty result.
    if (cells.isEmpty() && fallback.isValid())
        cells << fallback;
    std::map<int, std::set<int>> byRow;
    std::set<int> columns;
    for (const QModelIndex& cell : cells)
        if (!view.isRowHidden(cell.row()) && !view.isColumnHidden(cell.column())) {
            byRow[cell.row()].insert(cell.column());
            columns.insert(cell.column());
        }
    std::vector<QStringList> rows;
    for (const auto& [row, selected] : byRow) {
        QStringList texts;
        for (const int c : columns)
            texts << (selected.count(c) != 0 ? cellText(*model, row, c) : QString());
        rows.push_back(texts);
    }
    return tabLines(rows);
}

// Same rows as the CSV export, titles included, but tab-separated.
QString allCellsText(const QTableView& view) { return tabLines(gridRows(view, true)); }

QString allCellsCsv(const QTableView& view)
{
    QString text;
    for (const QStringList& row : gridRows(view, true)) {
        QStringList fields;
        for (const QString& cell : row)
            fields << csvField(cell);
        text += fields.join(u',') + u"\r\n"_s;
    }
    return text;
}

// An empty path means the dialog was cancelled, and nothing is written. The UTF-8 byte order mark
// is prepended to the encoded text, and a failed write shows the message that writeFileAtomically
// filled in.
bool saveCsvFile(QWidget* parent, const QString& name, const QString& csv)
{
    const QString file = dialogs::saveFile(parent, {u"导出为CSV"_s, u"CSV 文件(*.csv)|*.csv"_s,
                                                    u"csv"_s, desktopFolder(), name + u".csv"_s});
    if (file.isEmpty())
        return false;
    QString error;
    if (!writeFileAtomically(file, "\xEF\xBB\xBF" + csv.toUtf8(), &error)) {
        dialogs::error(parent, error);
        return false;
    }
    dialogs::information(parent, u"成功保存！"_s);
    return true;
}

// The proposed name comes from the window title as filtered by fileNamePart; when that leaves
// nothing, a fixed default name is used.
bool exportGridCsv(QTableView& view)
{
    QString name = fileNamePart(view.window()->windowTitle());
    if (name.isEmpty())
        name = u"表格"_s;
    return saveCsvFile(&view, name, allCellsCsv(view));
}

std::unique_ptr<QMenu> makeGridMenu(QTableView& view, const QModelIndex& under)
{
    auto menu = std::make_unique<QMenu>(&view);
    menu->setObjectName(u"mnugrid"_s);
    QAction* copy = menu->addAction(u"复制"_s);
    copy->setObjectName(u"mnugridcopy"_s);
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetShortcut);
    QAction* copyAll = menu->addAction(u"复制全部"_s);
    copyAll->setObjectName(u"mnugridcopyall"_s);
    menu->addSeparator();
    QAction* csv = menu->addAction(u"导出为CSV…"_s);
    csv->setObjectName(u"mnugridcsv"_s);
    // "Copy all" and CSV export are disabled when there is no model or it has no rows; a model
    // whose rows are all hidden still counts as non-empty here.
    const bool empty = view.model() == nullptr || view.model()->rowCount() == 0;
    // The cell is held as a persistent index, so it follows row moves and becomes invalid if its
    // row is removed before the action fires.
    const QPersistentModelIndex cell(under);
    // The view is the connection context, so each connection is dropped when the view is
    // destroyed.
    QObject::connect(copy, &QAction::triggered, &view, [&view, cell] {
        const QString text = selectedCellsText(view, cell);
        if (!text.isEmpty())
            QApplication::clipboard()->setText(text);
    });
    QObject::connect(copyAll, &QAction::triggered, &view,
                     [&view] { QApplication::clipboard()->setText(allCellsText(view)); });
    QObject::connect(csv, &QAction::triggered, &view, [&view] { exportGridCsv(view); });
    // The copy text is computed once up front, so an empty selection with an invalid or hidden
    // cell under the pointer greys out Copy.
    copy->setEnabled(!selectedCellsText(view, under).isEmpty());
    copyAll->setEnabled(!empty);
    csv->setEnabled(!empty);
    return menu;
}

} // namespace pickora::ui
