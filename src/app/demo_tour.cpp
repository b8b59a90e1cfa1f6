/*
 * Drives the scripted demo over the main window. buildSteps() fills a list of caption and action
 * pairs, and runStep() shows each caption, runs its action and schedules the next step on a
 * single-shot timer. When the list ends, finished() is emitted. The caption sits in a frameless
 * on-top label floated over a reserved bottom tool bar, and the event filter re-places it whenever
 * the window or that bar moves or resizes. Steps that open modal dialogs arm timers first, which
 * then click through the dialog while it runs.
 */
#include "app/demo_tour.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolBar>

#include "shell/u_about.h"
#include "shell/u_data.h"
#include "shell/u_index.h"
#include "shell/u_main.h"
#include "store/program_folder.h"
#include "widgets/dialogs.h"

using namespace Qt::StringLiterals;

namespace pickora::ui {

// Points the file dialogs' start folder at the desktop folder, or the home folder when no desktop
// folder is found, and returns the folder chosen.
QString startFileDialogsOutsideTheDemo()
{
    QString folder = desktopFolder();
    if (folder.isEmpty())
        folder = QDir::homePath();
    dialogs::setStartFolderOverride(folder);
    return folder;
}

DemoTour::DemoTour(Tfrmmain& window, QString lottery, int stepMilliseconds, QObject* parent)
    : QObject(parent), window_(&window), lottery_(std::move(lottery)), stepMs_(stepMilliseconds)
{
    // A room of its own along the window's foot, above the status bar: the strip covers none of
    // the views (the trend grid's statistics strip is at their foot).
    room_ = new QToolBar(&window);
    room_->setObjectName(u"tlbdemo"_s);
    room_->setMovable(false);
    room_->setFloatable(false);
    // Hiding the toggle action keeps the reserved bar out of the window's tool bar menu, so it
    // can't be switched off.
    room_->toggleViewAction()->setVisible(false);
    roomFiller_ = new QWidget(room_);
    roomFiller_->setFixedHeight(60);
    room_->addWidget(roomFiller_);
    window.addToolBar(Qt::BottomToolBarArea, room_);
    room_->hide();
    // The caption itself is a window of its own that stays on top of the tool windows, which
    // stay on top of the main window; it takes no clicks and no focus.
    strip_ = new QLabel(&window, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    strip_->setAttribute(Qt::WA_ShowWithoutActivating);
    strip_->setAttribute(Qt::WA_TransparentForMouseEvents);
    strip_->setObjectName(u"lbldemo"_s);
    strip_->setWordWrap(true);
    strip_->setAlignment(Qt::AlignCenter);
    QFont font = strip_->font();
    font.setPixelSize(18);
    font.setBold(true);
    strip_->setFont(font);
    strip_->setStyleSheet(u"QLabel { color: white; background: rgb(12, 40, 60); "
                          "border: 2px solid #e0b040; padding: 8px 16px; }"_s);
    strip_->hide();
    window.installEventFilter(this);
    room_->installEventFilter(this);
    buildSteps();
}

// Acts on a dialog only if, when the timer fires, the active modal widget is of type T; otherwise
// nothing happens.
template <class T> void DemoTour::laterOnModal(int delay, std::function<void(T*)> act)
{
    QTimer::singleShot(delay, this, [act = std::move(act)] {
        if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget()))
            act(dialog);
    });
}

void DemoTour::buildSteps()
{
    const auto tab = [this](int index) {
        return [this, index] {
            window_->selectTab(index);
            // A tab index is recorded in tabs_ only when selecting it left a current view.
            if (window_->currentView())
                tabs_ << index;
        };
    };
    const auto openLottery = [this] {
        // The three timers are armed before mnuopenClick() opens the catalogue, since they must
        // fire while that dialog runs. The lottery is chosen at a quarter step, the second
        // position at half a step and the open button at a full step.
        laterOnModal<Tfrmindex>(stepMs_ / 4, [this](Tfrmindex* catalogue) {
            auto* list = catalogue->findChild<QListWidget*>(u"lstcaipiao"_s);
            list->setCurrentItem(list->findItems(lottery_, Qt::MatchExactly).value(0));
        });
        laterOnModal<Tfrmindex>(stepMs_ / 2, [](Tfrmindex* catalogue) {
            const QList<QRadioButton*> positions =
                catalogue->findChild<QGroupBox*>(u"optpos"_s)->findChildren<QRadioButton*>();
            if (positions.size() > 1)
                positions[1]->click(); // 中三
        });
        laterOnModal<Tfrmindex>(stepMs_, [](Tfrmindex* catalogue) { catalogue->btnopenClick(); });
        window_->mnuopenClick();
    };
    const auto browseEditor = [this] {
        laterOnModal<Tfrmdata>(stepMs_ / 4, [this](Tfrmdata* editor) {
            auto* list = editor->findChild<QListWidget*>(u"lstcaipiao"_s);
            list->setCurrentItem(list->findItems(lottery_, Qt::MatchExactly).value(0));
        });
        laterOnModal<Tfrmdata>(stepMs_, [](Tfrmdata* editor) { editor->btnextClick(); });
        window_->menuItem(u"mnudataadd"_s)->trigger();
    };
    const auto closeToolWindows = [this] {
        // Closes every visible top-level child of the main window except the main window and the
        // caption strip.
        for (QWidget* w : window_->findChildren<QWidget*>())
            if (w->isWindow() && w->isVisible() && w != window_ && w != strip_)
                w->close();
    };

    steps_ = {
        {u"欢迎观看 Karvo11选5Pickora 软件演示！演示使用临时文件夹里的模拟开奖数据，"
         "不会改动您自己的数据。"_s,
         {}},
        {u"彩票数据 → 数据添加：查看、手工添加和修改各种彩票的开奖号码，也可以导出为文本文件。"_s,
         browseEditor, true},
        {u"打开彩票：在列表中选择“%1”，选择分析“中三”，再单击“打开彩票”。"_s.arg(lottery_),
         openLottery, true},
        {u"开奖号码走势：每期一行，列出期号、分析的三个号码，以及 01～11 各号码是否出现。"_s,
         tab(0)},
        {u"号码大小分析：每期大号（06～11）的个数，与理论值比较的统计、最近几期的柱形图和建议。"_s,
         tab(1)},
        {u"号码奇偶分析：每期奇数号码的个数及其统计。"_s, tab(2)},
        {u"号码和值分析：三个号码之和的逐期数值、统计和图表。"_s, tab(3)},
        {u"号码跨度分析：每期最大号码与最小号码之差。"_s, tab(4)},
        {u"号码散度分析：号码在 01～11 中留下的最大空档。"_s, tab(5)},
        {u"号码偏度分析：本期号码离上一期号码有多远。"_s, tab(6)},
        {u"号码AC值分析：号码两两之差有多少种。"_s, tab(7)},
        {u"号码重码分析：与上一期相同的号码个数。"_s, tab(8)},
        {u"号码区间分析：号码落在各个区间的分布。"_s, tab(9)},
        {u"选号过滤菜单里的工具窗口，例如“中奖偏态分析选号”：窗口一直开着，可以随时切换回来。"_s,
         [this] { window_->menuItem(u"mnupiantai"_s)->trigger(); }},
        {u"无穷和值排除选号：每次过滤都把历史号码随机变幻一次，排除变幻后和值过大或过小的号码组合，"
         "剩下的投注号码可以保存下来继续缩水。"_s,
         [this] {
             window_->menuItem(u"mnuallhei"_s)->trigger();
             if (QWidget* sum = window_->toolWindows().find(u"Tfrmallhei"_s))
                 if (auto* search = sum->findChild<QPushButton*>(u"btngen"_s))
                     search->click();
         }},
        {u"帮助 → 关于：程序的版本和联系方式。"_s,
         [this, closeToolWindows] {
             closeToolWindows();
             window_->menuItem(u"mnuabout"_s)->trigger();
         }},
        {u"演示结束。这里的数据都是模拟的，您可以随意试用各项功能；关闭主窗口即结束演示。"_s,
         closeToolWindows},
    };
}

void DemoTour::start() { runStep(0); }

const QWidget* DemoTour::captionStrip() const { return strip_; }

void DemoTour::runStep(std::size_t index)
{
    if (!window_)
        return;
    if (index >= steps_.size()) {
        strip_->hide();
        room_->hide();
        emit finished();
        return;
    }
    const Step& step = steps_[index];
    showCaption(step.caption);
    if (step.action)
        step.action();
    // The action may have left no main window, so it is checked again before the next step is
    // scheduled.
    if (!window_)
        return;
    // A modal step has already shown itself for about a step's time.
    QTimer::singleShot(step.modal ? stepMs_ / 3 : stepMs_, this,
                       [this, index] { runStep(index + 1); });
}

void DemoTour::showCaption(const QString& caption)
{
    shown_ << caption;
    strip_->setText(caption);
    // The room is shown before placing, so its size and position are real when measured.
    room_->show();
    placeStrip();
    strip_->show();
    strip_->raise();
}

void DemoTour::placeStrip()
{
    if (!window_)
        return;
    const int margin = 8;
    // Example: a 1280-pixel window gives a 1100-pixel strip; an 800-pixel one gives 784.
    const int width = std::min(window_->width() - 2 * margin, 1100);
    // A label that reports no height for that width falls back to 60 pixels.
    const int height = strip_->heightForWidth(width) > 0 ? strip_->heightForWidth(width) + 4 : 60;
    // The filler is kept 4 pixels taller than the strip. Changing it resizes the bar, and that
    // Resize reaches eventFilter, which calls placeStrip again with the new room.
    if (roomFiller_->height() != height + 4) {
        roomFiller_->setFixedHeight(height + 4); // lays the window out again, then back here
        return;
    }
    // The strip is its own top-level window, so the room is taken in global coordinates and the
    // strip is centred in it.
    const QRect room(room_->mapToGlobal(QPoint(0, 0)), room_->size());
    strip_->setGeometry(room.left() + (room.width() - width) / 2,
                        room.top() + (room.height() - height) / 2, width, height);
}

bool DemoTour::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == window_ || watched == room_)
        && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        placeStrip();
    return QObject::eventFilter(watched, event);
}

} // namespace pickora::ui
