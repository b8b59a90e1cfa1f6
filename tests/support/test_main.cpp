// Qt tests run headless on a 1024 x 768 screen, with the standard folders redirected away from the
// user's own.
#include <QApplication>
#include <QNetworkProxy>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include "widgets/grid_actions.h"
#include "widgets/offscreen_screen.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // What fits is measured on a player's small screen, not the platform's 800 x 800 one.
    pickora::ui::useSmallOffscreenScreen();
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    // Every grid copies and exports, as in the program.
    pickora::ui::installGridActions(app);
    // Tests talk only to servers of their own on 127.0.0.1, never through a proxy.
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
