/*
 * Runs the installation check as one task on the event loop: it prints the folder and the
 * database, opens a lottery through the same menu action a player uses, closes it and exits with a
 * status. The open action shows the catalogue as a modal window. A polling timer, started just
 * before that action, waits for the catalogue, selects its first entry and presses its open
 * button.
 */
#include "shell/installation_check.h"

#include <QApplication>
#include <QFileInfo>
#include <QListWidget>
#include <QTimer>
#include <cstdio>

#include "shell/u_index.h"
#include "shell/u_main.h"
#include "store/u_datamod.h"
#include "store/u_public.h"

using namespace Qt::StringLiterals;

namespace pickora::ui {

namespace {

// Prints to stdout in the local 8-bit encoding; the check flushes stdout before it exits.
void say(const QString& line) { std::printf("%s\n", line.toLocal8Bit().constData()); }

// Picks the first lottery in the catalogue once it is shown, and opens it.
void openFirstLotteryWhenTheCatalogueShows()
{
    // Parented to the application and checked every 20 ms. It is deleted only once a catalogue has
    // become the active modal window, and until then it keeps polling.
    auto* poll = new QTimer(qApp);
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, [poll] {
        auto* catalogue = qobject_cast<Tfrmindex*>(QApplication::activeModalWidget());
        if (!catalogue)
            return;
        poll->deleteLater();
        auto* list = catalogue->findChild<QListWidget*>(u"lstcaipiao"_s);
        if (list && list->count() > 0)
            list->setCurrentRow(0);
        catalogue->btnopenClick();
        // A refused open leaves the catalogue up: close it so the check can report.
        if (catalogue->isVisible())
            catalogue->reject();
    });
    poll->start();
}

} // namespace

void scheduleInstallationCheck(Tfrmmain& main, const ProgramFolder& folder)
{
    // A zero-delay single shot runs once the loop has started. `folder` is captured by value and
    // `main` by reference, so `main` must outlive the loop.
    QTimer::singleShot(0, &main, [&main, folder] {
        DrawStore& store = main.store();
        say(u"程序文件夹：%1"_s.arg(folder.root()));
        const QString database = store.datamod().databaseFile();
        say(u"数据库：%1（%2）"_s.arg(database,
                                      QFileInfo::exists(database) ? u"已有"_s : u"没有"_s));
        openFirstLotteryWhenTheCatalogueShows();
        main.mnuopenClick();
        const bool opened = store.lotteryOpen() && main.currentView() != nullptr;
        say(opened ? u"打开彩票：%1，%2期，显示“%3”"_s
                         .arg(QString::fromStdString(store.profile().name))
                         .arg(store.history().count())
                         .arg(main.currentView()->objectName())
                   : u"没有打开彩票"_s);
        main.mnucloseClick();
        const bool closed = !store.lotteryOpen() && main.currentView() == nullptr;
        say(closed ? u"彩票已关闭"_s : u"彩票没有关闭"_s);
        std::fflush(stdout);
        main.close();
        // The exit code is 0 only when the open and the close both reached their expected state.
        QCoreApplication::exit(opened && closed ? 0 : 1);
    });
}

} // namespace pickora::ui
