/*
 * Points Qt's offscreen platform at a one-screen JSON configuration of kSmallScreen's size,
 * written into the temporary folder through QSaveFile. It then rewrites QT_QPA_PLATFORM to name
 * that file, so it only takes effect if it runs before the platform plugin is loaded.
 */
#include "widgets/offscreen_screen.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace pickora::ui {

void useSmallOffscreenScreen()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    // Only the exact value "offscreen" is replaced; a value that already carries options is left
    // as it is.
    if (platform != "offscreen")
        return;
    const QJsonObject screen{{u"name"_s, u"small"_s},
                             {u"x"_s, 0},
                             {u"y"_s, 0},
                             {u"width"_s, kSmallScreen.width()},
                             {u"height"_s, kSmallScreen.height()},
                             {u"logicalDpi"_s, 96},
                             {u"logicalBaseDpi"_s, 96},
                             {u"dpr"_s, 1}};
    const QJsonObject configuration{{u"screens"_s, QJsonArray{screen}}};
    // Every run writes the same bytes; a whole-file replace keeps parallel runs from reading
    // half a file.
    const QString path = QDir::temp().filePath(
        u"pickora-offscreen-%1x%2.json"_s.arg(kSmallScreen.width()).arg(kSmallScreen.height()));
    QSaveFile file(path);
    // On a failed open or commit the variable is left unchanged, so the platform keeps its own
    // default screen.
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(QJsonDocument(configuration).toJson());
    if (!file.commit())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(path));
}

} // namespace pickora::ui
