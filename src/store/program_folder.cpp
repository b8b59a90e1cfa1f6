/*
 * Decides where the program keeps its files and fills a per-user folder. chooseProgramFolder uses
 * the executable's folder unless it holds the installed marker or cannot be written. Otherwise it
 * names a folder under the user's data home and calls seedProgramFiles to copy the resource
 * folders into it. ProgramFolder itself only holds an absolute root ending in "/", and each path
 * is built by appending to that root.
 */
#include "store/program_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace pickora {

ProgramFolder::ProgramFolder(const QString& root) : root_(QDir(root).absolutePath())
{
    // Paths are built by plain appending, so the separator must be there: "/opt/x" becomes
    // "/opt/x/".
    if (!root_.endsWith(u'/'))
        root_ += u'/';
}

ProgramFolder ProgramFolder::ofExecutable()
{
    return ProgramFolder(QCoreApplication::applicationDirPath());
}

ProgramFolder ProgramFolder::ofRunningProgram()
{
    return chooseProgramFolder(
        QCoreApplication::applicationDirPath(),
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
}

ProgramFolder chooseProgramFolder(const QString& executableFolder, const QString& userDataHome)
{
    const ProgramFolder installed(executableFolder);
    // The marker is checked first, so an installed copy moves to the user folder even when it
    // could write beside its executable.
    const bool readOnly = QFileInfo::exists(installed.path(QString::fromUtf16(kInstalledMarker)))
                          || !QFileInfo(installed.root()).isWritable();
    if (!readOnly)
        return installed;
    const ProgramFolder own(QDir(userDataHome).filePath(QString::fromUtf16(kUserFolderName)));
    seedProgramFiles(installed, own);
    return own;
}

void seedProgramFiles(const ProgramFolder& from, const ProgramFolder& to)
{
    // Only these four folders are copied, each with all of its subfolders.
    for (const QString& folder : {u"图片"_s, u"附属"_s, u"帮助"_s, u"旋转矩阵"_s}) {
        const QDir source(from.path(folder));
        QDirIterator files(source.path(), QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QFileInfo file(files.next());
            const QFileInfo target(
                to.path(folder + u'/' + source.relativeFilePath(file.filePath())));
            // A copy with the installed file's time compares equal and is skipped, and so is one
            // the player edited since, which is newer.
            if (target.exists() && target.lastModified() >= file.lastModified())
                continue;
            QDir().mkpath(target.absolutePath());
            // The copy is made under a temporary name and renamed over the older file. It keeps
            // the installed file's time, so a later package brings a newer file while a file the
            // player edited (newer than the installed one) stays.
            const QString temporary = target.filePath() + u".neu"_s;
            QFile::remove(temporary);
            // A failed copy leaves the old target in place; the file is tried again at the next
            // start.
            if (!QFile::copy(file.filePath(), temporary))
                continue;
            QFile copy(temporary);
            // setFileTime needs an open file; Append opens it without truncating the copied bytes.
            if (copy.open(QIODevice::Append))
                copy.setFileTime(file.lastModified(), QFileDevice::FileModificationTime);
            copy.close();
            // The old file is removed first because QFile::rename does not replace an existing
            // file.
            QFile::remove(target.filePath());
            QFile::rename(temporary, target.filePath());
        }
    }
    // The database folder is made even when nothing needed copying.
    QDir().mkpath(to.databaseFolder());
}

QString desktopFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    // The result is empty when the desktop location does not exist as a folder.
    return QDir(folder).exists() ? folder : QString();
}

} // namespace pickora
