#pragma once
// Which help section describes which window: the one table F1 reads. A window is named by its
// objectName (its class name); the section is a help page and the id of its heading.

#include <QString>

namespace pickora::ui {

// "filter.html#totalfilt" for "Tfrmtotalfilt"; empty for a name the table does not hold.
QString helpSectionOf(const QString& windowName);

// Every window name the table holds, in its order (for the check that each section exists).
QStringList windowsWithHelp();

} // namespace pickora::ui
