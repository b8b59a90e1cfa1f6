/*
 * Turns key presses that reach a tool window into clicks on its buttons, found by caption.
 * buttonOf looks through the window's buttons with & marks removed and skips hidden ones, and
 * press clicks only enabled ones. addWindowKeys names its filter object, so a second call on the
 * same window installs nothing.
 */
#include "widgets/window_keys.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QWidget>
#include <functional>

using namespace Qt::StringLiterals;

namespace pickora::ui {

namespace {

// The first shown button of the window whose caption passes `wanted`.
QAbstractButton* buttonOf(QWidget* window, const std::function<bool(const QString&)>& wanted)
{
    // findChildren searches recursively, so buttons nested inside group boxes count too, and the
    // first match in child order wins.
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        QString caption = button->text();
        // With & removed, a caption written as &保存 still matches 保存.
        caption.remove(u'&');
        // Visibility is judged relative to the window, so the test holds even while the window
        // itself is hidden.
        if (wanted(caption) && button->isVisibleTo(window))
            return button;
    }
    return nullptr;
}

// Presses a button unless a long loop has locked it.
void press(QAbstractButton* button)
{
    if (button != nullptr && button->isEnabled())
        button->click();
}

// Keys that reach the window unused by the control with the focus.
class WindowKeys : public QObject {
public:
    explicit WindowKeys(QWidget* window) : QObject(window), window_(window) {}

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        // Only key presses aimed at the window itself are taken; every other event passes through.
        if (object != window_ || event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // Escape with a modifier held falls through to the save and print checks, which leave it
        // unhandled.
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
            if (QAbstractButton* close =
                    buttonOf(window_, [](const QString& c) { return c == u"关闭"_s; }))
                press(close);
            else
                window_->hide();
            // Escape is consumed whether it clicked 关闭 or hid the window.
            return true;
        }
        std::function<bool(const QString&)> wanted;
        if (key->matches(QKeySequence::Save))
            wanted = [](const QString& c) { return c.startsWith(u"保存"_s); };
        else if (key->matches(QKeySequence::Print))
            wanted = [](const QString& c) { return c == u"打印"_s; };
        // Any other key is returned unhandled, so normal processing continues.
        if (!wanted)
            return false;
        press(buttonOf(window_, wanted));
        // Save and print are consumed even when no button matched or the match was disabled.
        return true;
    }

private:
    QWidget* window_;
};

} // namespace

void addWindowKeys(QWidget* window)
{
    const QString name = u"pickoraWindowKeys"_s;
    // A direct child with this name marks a window that already has the keys; a null window is
    // ignored.
    if (window == nullptr || window->findChild<QObject*>(name, Qt::FindDirectChildrenOnly))
        return;
    // Parenting the filter to the window ties its lifetime to the window.
    auto* keys = new WindowKeys(window);
    keys->setObjectName(name);
    window->installEventFilter(keys);
}

} // namespace pickora::ui
