#include "app/screen_tour.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>

#include "analysis/u_code.h"
#include "shell/u_about.h"
#include "shell/u_flash.h"
#include "shell/u_index.h"
#include "shell/u_main.h"
#include "store/u_public.h"
#include "widgets/long_loop.h"

using namespace Qt::StringLiterals;

namespace pickora::ui {

namespace {

// Menu items and tool bar buttons the walk never uses: they open, close or end the program's
// lottery or the program, leave it (web pages), write or replace the database, or start a
// search; and the analysis menu, whose items are the tabs.
const QSet<QString> kSkipped = {
    u"mnuopen"_s,         u"mnuclose"_s, u"mnuexit"_s,     u"mnubackup"_s,  u"mnurestore"_s,
    u"mnuhomepage"_s,     u"mnuqq"_s,    u"mnukarvoweb"_s, u"mnutiyuweb"_s, u"mnufuliweb"_s,
    u"mnushishicaiweb"_s, u"tlbopen"_s,  u"tlbdata"_s,     u"tlbyilou"_s,   u"tlbbiaozhun"_s,
    u"tlbbianwan"_s,      u"tlbyansi"_s, u"tlbexit"_s};
const QSet<QString> kSkippedMenus = {u"mnuanalysis"_s, u"mnuweb"_s};
// Buttons of the tool windows the walk does not press: they close the window, reach the network
// or start the investment mode search on its worker thread.
const QSet<QString> kSkippedButtons = {u"btnclose"_s, u"btnext"_s,      u"btncancel"_s, u"btnok"_s,
                                       u"btndown"_s,  u"btnservices"_s, u"btnyouhua"_s};
// A long loop the walk started is stopped after this long: the pictures need a result, not all.
constexpr int kLongestRunMs = 20000;

// Buttons that empty a window or fill it from a file: pressed after the ones that compute.
bool clearsOrLoads(const QPushButton* button)
{
    const QString name = button->objectName();
    return name.contains(u"clear"_s) || name.contains(u"cls"_s) || name.contains(u"load"_s)
           || button->text() == u"清除"_s || button->text() == u"清空"_s
           || button->text() == u"载入"_s;
}

// Layouts, resizes and the grids' column fitting each take an event loop pass or two.
void settle()
{
    for (int i = 0; i < 6; ++i)
        QCoreApplication::processEvents();
}

// Shrinks a window larger than the small screen to it (no further than its minimum size).
void fitToSmallScreen(QWidget* window)
{
    const QSize size = window->size().boundedTo(kSmallScreen);
    if (size != window->size())
        window->resize(size);
    settle();
}

QList<QWidget*> visibleWindows()
{
    QList<QWidget*> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->isWindow() && !qobject_cast<QMenu*>(w))
            windows << w;
    return windows;
}

void closeWindow(QWidget* window)
{
    if (auto* dialog = qobject_cast<QDialog*>(window))
        dialog->reject();
    else
        window->close();
}

// Visits every modal window that comes up while it lives, then closes it.
class ModalWatcher {
public:
    ModalWatcher(std::function<void(QWidget*)> visit) : visit_(std::move(visit))
    {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || seen_.contains(modal))
                return;
            seen_.insert(modal);
            fitToSmallScreen(modal);
            visit_(modal);
            closeWindow(modal);
        });
        timer_.start();
    }

private:
    std::function<void(QWidget*)> visit_;
    QTimer timer_;
    QSet<QWidget*> seen_;
};

class Walk {
public:
    Walk(Tfrmmain& main, const ProgramFolder& folder, const QString& lottery,
         const WindowVisitor& visit)
        : main_(main), folder_(folder), lottery_(lottery), visit_(visit)
    {
    }

    void run()
    {
        main_.resize(kSmallScreen);
        main_.show();
        settle();
        visit(u"main_no_lottery"_s, &main_);
        splash();
        openLottery(true);
        tabs();
        for (QAction* menu : main_.menuBar()->actions())
            if (menu->menu() && !kSkippedMenus.contains(menu->menu()->objectName()))
                for (QAction* item : menu->menu()->actions())
                    if (!item->isSeparator() && !kSkipped.contains(item->objectName()))
                        use(
                            item->objectName(), [item] { item->trigger(); },
                            [item] { return item->isEnabled(); });
        for (QToolButton* button : main_.findChildren<QToolButton*>())
            if (button->objectName().startsWith(u"tlb"_s)
                && !kSkipped.contains(button->objectName()))
                use(
                    button->objectName(), [button] { button->click(); },
                    [button] { return button->isEnabled(); });
        if (!main_.store().lotteryOpen())
            openLottery(false);
    }

private:
    void visit(const QString& name, QWidget* window)
    {
        QString unique = name;
        for (int i = 2; visited_.contains(unique); ++i)
            unique = name + u'_' + QString::number(i);
        visited_.insert(unique);
        visit_(unique, window);
    }

    void splash()
    {
        Tfrmflash splash(folder_, nullptr, &main_);
        splash.show();
        fitToSmallScreen(&splash);
        visit(u"splash"_s, &splash);
        splash.close();
    }

    // Opens the lottery through the catalogue (the "中三" play, as the demonstration does).
    void openLottery(bool visitCatalogue)
    {
        ModalWatcher watcher([this, visitCatalogue](QWidget* modal) {
            auto* catalogue = qobject_cast<Tfrmindex*>(modal);
            if (!catalogue)
                return;
            auto* list = catalogue->findChild<QListWidget*>(u"lstcaipiao"_s);
            list->setCurrentItem(list->findItems(lottery_, Qt::MatchExactly).value(0));
            if (auto* positions = catalogue->findChild<QGroupBox*>(u"optpos"_s)) {
                const auto buttons = positions->findChildren<QRadioButton*>();
                if (buttons.size() > 1)
                    buttons[1]->click();
            }
            settle();
            if (visitCatalogue)
                visit(u"Tfrmindex"_s, catalogue);
            catalogue->btnopenClick();
        });
        main_.mnuopenClick();
        settle();
    }

    void tabs()
    {
        for (int tab = 0; tab < main_.tabStrip()->count(); ++tab) {
            main_.selectTab(tab);
            settle();
            visit(u"main_tab%1"_s.arg(tab), &main_);
            press(main_.currentView(), &main_, u"main_tab%1"_s.arg(tab));
            if (auto* grid = qobject_cast<Tfrmcode*>(main_.currentView())) {
                grid->omissionBox()->setChecked(true);
                settle();
                visit(u"main_tab0_omission"_s, &main_);
                grid->omissionBox()->setChecked(false);
            }
        }
        // The transformed trend mode ("变幻走势") shows other numbers in every view: each tab is
        // checked once more in it, without pictures, and the standard mode is restored.
        if (QToolButton* transformed = main_.toolButton(u"tlbbianwan"_s);
            transformed && transformed->isEnabled()) {
            transformed->click();
            for (int tab = 0; tab < main_.tabStrip()->count(); ++tab) {
                main_.selectTab(tab);
                settle();
                visit(u"main_tab%1+bianwan"_s.arg(tab), &main_);
            }
            if (QToolButton* standard = main_.toolButton(u"tlbbiaozhun"_s))
                standard->click();
        }
        main_.selectTab(0);
        settle();
    }

    // Uses a menu item or button and visits every window it brings up, modal or not.
    void use(const QString& name, const std::function<void()>& act,
             const std::function<bool()>& enabled)
    {
        if (!main_.store().lotteryOpen())
            openLottery(false);
        if (!enabled())
            return;
        const QList<QWidget*> before = visibleWindows();
        {
            ModalWatcher watcher(
                [this, name](QWidget* modal) { visit(windowName(modal, name), modal); });
            act();
            settle();
        }
        for (QWidget* window : visibleWindows()) {
            if (before.contains(window) || window == &main_)
                continue;
            const QString key = windowName(window, name);
            if (shownWindows_.contains(window->objectName()))
                continue; // the same window again (a button and a menu item both open it)
            shownWindows_.insert(window->objectName());
            fitToSmallScreen(window);
            visit(key, window);
            press(window, window, key);
            closeWindow(window);
        }
        settle();
    }

    // Presses the buttons of `scope` (a window or the view inside `shown`) one by one, those
    // that compute first, then those that clear or load, and visits `shown` after each as
    // "<name>+<button>", and once more after the computing ones as "<name>_run". Windows a
    // button brings up are visited too.
    void press(QWidget* scope, QWidget* shown, const QString& name)
    {
        QList<QPushButton*> computing;
        QList<QPushButton*> clearing;
        for (QPushButton* button : scope->findChildren<QPushButton*>())
            if (button->objectName().startsWith(u"btn"_s)
                && !kSkippedButtons.contains(button->objectName()))
                (clearsOrLoads(button) ? clearing : computing) << button;
        if (computing.isEmpty() && clearing.isEmpty())
            return;
        const QPointer<QWidget> alive(shown);
        const auto pressOne = [&](QPushButton* button) {
            if (!alive || !button->isVisible() || !button->isEnabled())
                return;
            const QList<QWidget*> before = visibleWindows();
            {
                ModalWatcher watcher([this, name](QWidget* modal) {
                    visit(name + u'+' + windowName(modal, u"dialog"_s), modal);
                });
                QTimer stopper;
                stopper.setSingleShot(true);
                QObject::connect(&stopper, &QTimer::timeout, [scope] {
                    if (LongLoop* loop = LongLoop::runningIn(scope->window()))
                        loop->requestStop();
                });
                stopper.start(kLongestRunMs);
                button->click();
                settle();
            }
            for (QWidget* window : visibleWindows())
                if (!before.contains(window) && window != &main_) {
                    fitToSmallScreen(window);
                    visit(name + u'+' + windowName(window, button->objectName()), window);
                    closeWindow(window);
                }
            if (alive && alive->isVisible())
                visit(name + u'+' + button->objectName(), shown);
        };
        for (QPushButton* button : computing)
            pressOne(button);
        if (alive && alive->isVisible() && !computing.isEmpty())
            visit(name + u"_run"_s, shown);
        for (QPushButton* button : clearing)
            pressOne(button);
    }

    static QString windowName(const QWidget* window, const QString& item)
    {
        return window->objectName().isEmpty() ? item : window->objectName();
    }

    Tfrmmain& main_;
    const ProgramFolder& folder_;
    QString lottery_;
    const WindowVisitor& visit_;
    QSet<QString> visited_;
    QSet<QString> shownWindows_;
};

} // namespace

void visitEveryWindow(Tfrmmain& main, const ProgramFolder& folder, const QString& lottery,
                      const WindowVisitor& visit)
{
    Walk(main, folder, lottery, visit).run();
}

QStringList cutOffChildren(const QWidget* window)
{
    QStringList problems;
    const auto describe = [](const QWidget* w) {
        return u"%1 (%2)"_s.arg(w->objectName().isEmpty() ? u"?"_s : w->objectName(),
                                QString::fromLatin1(w->metaObject()->className()));
    };
    if (window->width() > kSmallScreen.width() || window->height() > kSmallScreen.height())
        problems << u"%1 is %2×%3, larger than the screen"_s.arg(describe(window))
                        .arg(window->width())
                        .arg(window->height());
    for (const QWidget* child : window->findChildren<QWidget*>()) {
        if (child->isWindow() || !child->isVisibleTo(window) || child->size().isEmpty())
            continue;
        // Inside a scroll area's viewport the area clips and scrolls on purpose.
        bool scrolled = false;
        for (const QWidget* p = child->parentWidget(); p && p != window; p = p->parentWidget())
            if (const auto* area = qobject_cast<const QAbstractScrollArea*>(p->parentWidget());
                area && area->viewport() == p) {
                scrolled = true;
                break;
            }
        if (scrolled)
            continue;
        const QWidget* parent = child->parentWidget();
        if (!parent->rect().contains(child->geometry()))
            problems << u"%1 at %2,%3 %4×%5 in %6 %7×%8"_s.arg(describe(child))
                            .arg(child->x())
                            .arg(child->y())
                            .arg(child->width())
                            .arg(child->height())
                            .arg(describe(parent))
                            .arg(parent->width())
                            .arg(parent->height());
    }
    return problems;
}

} // namespace pickora::ui
