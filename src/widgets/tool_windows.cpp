/*
 * Keeps tool windows by key behind QPointer, so a window deleted elsewhere reads as null and the
 * next show or ensure makes it again.
 */
#include "widgets/tool_windows.h"

#include "widgets/window_keys.h"

namespace pickora::ui {

QWidget* ToolWindows::made(QWidget* window)
{
    addWindowKeys(window);
    return window;
}

QWidget* ToolWindows::find(const QString& key) const
{
    const auto it = windows_.find(key);
    return it == windows_.end() ? nullptr : it->second.data();
}

int ToolWindows::count() const
{
    // Keys whose window was deleted stay in the map with a null pointer, so only live windows are
    // counted.
    int alive = 0;
    for (const auto& [key, window] : windows_)
        alive += window ? 1 : 0;
    return alive;
}

void ToolWindows::closeAll()
{
    for (auto& [key, window] : windows_)
        if (window) {
            window->hide();
            window->deleteLater();
        }
    windows_.clear();
}

} // namespace pickora::ui
