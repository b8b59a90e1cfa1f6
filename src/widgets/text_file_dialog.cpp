/*
 * Shows the open dialog and returns the chosen file's text; cancelling, or a failed read that is
 * first reported in an error box, gives nothing.
 */
#include "widgets/text_file_dialog.h"

#include "store/text_files.h"

namespace pickora::ui {

std::optional<std::string> openTextFile(QWidget* parent, const FileDialogOptions& options)
{
    const QString file = dialogs::openFile(parent, options);
    if (file.isEmpty())
        return std::nullopt;
    std::string text;
    QString error;
    if (!readTextFile(file, &text, &error)) {
        dialogs::error(parent, error);
        return std::nullopt;
    }
    return text;
}

} // namespace pickora::ui
