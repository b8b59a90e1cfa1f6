#include <QApplication>

#include "shell/startup.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // The one argument is for the package's tests; a player starts the program without any.
    const bool check = app.arguments().contains(QStringLiteral("--check-installation"));
    return pickora::ui::runProgram(app, check);
}
