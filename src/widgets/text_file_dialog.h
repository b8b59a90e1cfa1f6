#pragma once
// "载入" of a text file: the open dialog, then the whole file read as UTF-8 text (GBK or UTF-8 on
// disk) for the pure-logic readers.

#include <optional>
#include <string>

#include "widgets/dialogs.h"

class QWidget;

namespace pickora::ui {

// Nothing when the player cancels, or (after an error box naming the file) when it cannot be read.
std::optional<std::string> openTextFile(QWidget* parent, const FileDialogOptions& options);

} // namespace pickora::ui
