#pragma once
// The keys of a tool window: Esc does what its "关闭" button does (or hides the window), Ctrl+S
// presses its visible save button ("保存", "保存号码", ...), Ctrl+P its visible "打印" button.

class QWidget;

namespace pickora::ui {

// Gives `window` the keys; a key whose button is missing, hidden or disabled does nothing.
void addWindowKeys(QWidget* window);

} // namespace pickora::ui
