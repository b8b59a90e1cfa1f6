#pragma once
// Whether a window shows its texts whole: every visible grid column is as wide as its header and
// the cells in view (measured with the grid's own fonts), no grid scrolls sideways when its
// columns would fit, every line edit and drop-down list shows its whole current text, and no tab
// label is cut by the tab bar's edge or its scroll arrows.

#include <QStringList>

class QWidget;

namespace pickora::ui {

// Each text that does not show whole, as "grid tabcode column 0 \"期号\": \"2612001\" needs
// 52 px, has 48". Empty when everything reads.
QStringList clippedTexts(const QWidget* window);

} // namespace pickora::ui
