/*
 * Checks that each visible widget of a window shows its text whole, and returns one message per
 * text that does not. clippedTexts walks every child widget and hands grids, line edits, drop-down
 * lists and tab bars to their own check. Each check measures the text with the widget's font
 * metrics or the grid helpers, and compares it with the room the widget's style leaves. tooNarrow
 * turns each shortfall into a line of the shared problems list. Nothing on the widgets is changed.
 */
#include "app/text_fit_check.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QTableView>
#include <QToolButton>

#include "widgets/column_fit.h"

using namespace Qt::StringLiterals;

namespace pickora::ui {

namespace {

// Unnamed widgets are reported by class name, so a message still points somewhere.
QString nameOf(const QWidget* w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                     : w->objectName();
}

QString tooNarrow(const QString& what, const QString& text, int needed, int has)
{
    return u"%1: \"%2\" needs %3 px, has %4"_s.arg(what, text).arg(needed).arg(has);
}

void checkGrid(const QTableView* grid, QStringList& problems)
{
    const QAbstractItemModel* model = grid->model();
    if (!model)
        return;
    const QHeaderView* header = grid->horizontalHeader();
    // Rows in view: from the first one at the top of the viewport to the last one at its foot.
    const int first = grid->rowAt(0);
    // rowAt gives -1 when the foot of the viewport lies below the last row. For example, 10 rows
    // that end halfway down the grid leave last at 9.
    int last = grid->rowAt(grid->viewport()->height() - 1);
    if (last < 0)
        last = model->rowCount() - 1;
    // Sum of the widest header or cell text of each shown column. It is compared with the viewport
    // width to tell whether a sideways scroll bar was needed at all.
    int neededInAll = 0;
    for (int column = 0; column < model->columnCount(); ++column) {
        if (grid->isColumnHidden(column))
            continue;
        const int width = grid->columnWidth(column);
        const QString title = model->headerData(column, Qt::Horizontal).toString();
        const QString what = u"grid %1 column %2 \"%3\""_s.arg(nameOf(grid)).arg(column).arg(title);
        int neededHere = 0;
        if (header->isVisible()) {
            const int needed = headerTextWidth(grid, column);
            neededHere = needed;
            if (needed > width)
                problems << tooNarrow(what + u" header"_s, title, needed, width);
        }
        // When first is -1 (no row at the top of the viewport, as in an empty grid), no cell is
        // measured and only the header counts.
        for (int row = std::max(0, first); first >= 0 && row <= last; ++row) {
            if (grid->isRowHidden(row))
                continue;
            const QModelIndex index = model->index(row, column);
            const QString text = index.data().toString();
            const int needed = cellTextWidth(grid, index);
            neededHere = std::max(neededHere, needed);
            if (needed > width) {
                problems << tooNarrow(what + u" row %1"_s.arg(row), text, needed, width);
                break; // one cut cell names the column
            }
        }
        // After a break, neededHere covers only the rows up to the first cut cell.
        neededInAll += neededHere;
    }
    // For example, if the columns need 40 + 60 = 100 px in a 120 px viewport but the bar's maximum
    // is 30, a problem is reported.
    const QScrollBar* sideways = grid->horizontalScrollBar();
    // The bar's range is set at once, its showing waits for the next layout pass.
    if (grid->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff && sideways->maximum() > 0
        && neededInAll <= grid->viewport()->width())
        problems << u"grid %1 scrolls sideways, though its columns need only %2 of %3 px"_s
                        .arg(nameOf(grid))
                        .arg(neededInAll)
                        .arg(grid->viewport()->width());
}

void checkLineEdit(const QLineEdit* edit, QStringList& problems)
{
    // displayText is what is painted, so a password edit is measured by its mask characters.
    const QString text = edit->displayText();
    if (text.isEmpty())
        return;
    QStyleOptionFrame option;
    option.initFrom(edit);
    // The frame width must be in the option, because the contents rectangle the style returns
    // depends on it.
    option.lineWidth = edit->hasFrame()
                           ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit)
                           : 0;
    QRect inside = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    const QMargins margins = edit->textMargins();
    // Margins set on the edit narrow the text area further than the style does.
    inside = inside.marginsRemoved(margins);
    // The edit keeps two pixels on either side of its text.
    const int has = inside.width() - 4;
    const int needed = edit->fontMetrics().horizontalAdvance(text);
    if (needed > has)
        problems << tooNarrow(u"line edit %1"_s.arg(nameOf(edit)), text, needed, has);
}

void checkComboBox(const QComboBox* combo, QStringList& problems)
{
    // An editable combo's line edit is a child widget of its own, so clippedTexts reaches it
    // anyway.
    if (combo->isEditable())
        return; // its line edit is checked as one
    const QString text = combo->currentText();
    if (text.isEmpty())
        return;
    QStyleOptionComboBox option;
    option.initFrom(combo);
    // The option is filled in the way the combo paints its label, so the edit field rectangle
    // matches what is shown.
    option.editable = false;
    option.frame = combo->hasFrame();
    option.currentText = text;
    const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                       QStyle::SC_ComboBoxEditField, combo);
    // The label is drawn one pixel in from either side of the field.
    const int has = field.width() - 2;
    const int needed = combo->fontMetrics().horizontalAdvance(text);
    if (needed > has)
        problems << tooNarrow(u"drop-down list %1"_s.arg(nameOf(combo)), text, needed, has);
}

// A tab only partly in view, or partly under the scroll arrows, shows half its label.
void checkTabBar(const QTabBar* bar, QStringList& problems)
{
    // The bar's direct tool button children are its scroll arrows. Text past the leftmost visible
    // arrow is hidden. For example, with a width of 300 and arrows at 260, limit becomes 260.
    int limit = bar->width();
    for (const QToolButton* arrow : bar->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly))
        if (arrow->isVisible())
            limit = std::min(limit, arrow->x());
    for (int tab = 0; tab < bar->count(); ++tab) {
        const QRect place = bar->tabRect(tab);
        // A pixel or two of a neighbour's border at either edge is no cut label.
        const bool inView = place.right() >= 2 && place.left() <= limit - 3;
        // With limit 260, a tab at 200..270 is in view and cut, so it is reported. A tab at
        // 258..320 starts past 257, is out of view and is skipped.
        if (inView && (place.left() < -1 || place.right() > limit))
            problems << u"tab bar %1: tab \"%2\" at %3..%4 is cut at 0..%5"_s.arg(nameOf(bar))
                            .arg(bar->tabText(tab))
                            .arg(place.left())
                            .arg(place.right())
                            .arg(limit);
    }
}

} // namespace

QStringList clippedTexts(const QWidget* window)
{
    QStringList problems;
    // Hidden and zero-sized children, and child windows, are skipped. Each remaining widget meets
    // at most one check, tried in the order of the else-if chain.
    for (const QWidget* child : window->findChildren<QWidget*>()) {
        if (child->isWindow() || !child->isVisibleTo(window) || child->size().isEmpty())
            continue;
        if (const auto* grid = qobject_cast<const QTableView*>(child))
            checkGrid(grid, problems);
        else if (const auto* edit = qobject_cast<const QLineEdit*>(child))
            checkLineEdit(edit, problems);
        else if (const auto* combo = qobject_cast<const QComboBox*>(child))
            checkComboBox(combo, problems);
        else if (const auto* bar = qobject_cast<const QTabBar*>(child))
            checkTabBar(bar, problems);
    }
    return problems;
}

} // namespace pickora::ui
