/*
 * Tests how the program folder is chosen and seeded, using throwaway directories. InstalledFolder
 * writes an installed tree of support files plus an executable, next to an empty home.
 * chooseProgramFolder picks between the two, and seedProgramFiles copies the installed files into
 * the user's folder. The helpers write, read, re-date and list files, so each test can compare
 * whole trees and file times.
 */
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "store/program_folder.h"

using namespace Qt::StringLiterals;
using namespace pickora;

namespace {

void writeFile(const QString& path, const QByteArray& bytes)
{
    // Parent directories are made first because the paths nest folders the temporary directory
    // does not have yet.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    // A missing file reads as "(missing)", so a comparison fails with a readable value instead of
    // passing on empty bytes.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

void setTime(const QString& path, const QDateTime& time)
{
    // The file is opened for Append so its contents stay as written while only the modification
    // time changes.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::Append));
    ASSERT_TRUE(file.setFileTime(time, QFileDevice::FileModificationTime));
}

QStringList filesUnder(const QString& folder)
{
    QStringList files;
    // Directories are listed too, so an empty folder created by seeding shows up in the
    // comparison.
    QDirIterator it(folder, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

// An installed program's folder: the executable's read-only files, as the package lays them out.
struct InstalledFolder {
    InstalledFolder()
    {
        writeFile(root.filePath(u"附属/about.txt"_s), "about");
        writeFile(root.filePath(u"图片/back.bmp"_s), "BM");
        writeFile(root.filePath(u"帮助/html/index.html"_s), "<html></html>");
        writeFile(root.filePath(u"旋转矩阵/11选5选6中5保4.txt"_s), "01 02 03");
        writeFile(root.filePath(u"pickora"_s), "ELF");
    }
    QTemporaryDir root;
    QTemporaryDir home;
};

} // namespace

TEST(ProgramFolder, WritableExecutableFolderIsTheProgramFolder)
{
    InstalledFolder f;
    // There is no installed marker in the executable's folder, so that folder itself is used.
    const ProgramFolder chosen = chooseProgramFolder(f.root.path(), f.home.path());
    EXPECT_EQ(chosen.root(), ProgramFolder(f.root.path()).root());
    EXPECT_TRUE(filesUnder(f.home.path()).isEmpty()) << "nothing is made for the user";
}

TEST(ProgramFolder, InstalledCopyUsesASeededFolderOfTheUser)
{
    InstalledFolder f;
    writeFile(f.root.filePath(QString::fromUtf16(kInstalledMarker)), "package");
    const QStringList installedBefore = filesUnder(f.root.path());

    const ProgramFolder chosen = chooseProgramFolder(f.root.path(), f.home.path());
    EXPECT_EQ(chosen.root(), f.home.filePath(u"karvo-pickora/"_s));
    // The seeded copy holds every installed support file but not the executable, plus one empty
    // directory that has no counterpart in the installed tree.
    EXPECT_EQ(filesUnder(chosen.root()),
              (QStringList{u"图片"_s, u"图片/back.bmp"_s, u"帮助"_s, u"帮助/html"_s,
                           u"帮助/html/index.html"_s, u"数据库"_s, u"旋转矩阵"_s,
                           u"旋转矩阵/11选5选6中5保4.txt"_s, u"附属"_s, u"附属/about.txt"_s}));
    EXPECT_EQ(readFile(chosen.path(u"附属/about.txt"_s)), "about");
    EXPECT_EQ(filesUnder(f.root.path()), installedBefore)
        << "nothing written where it is installed";
}

// Starting again: a file the player changed stays, a file a newer package brings replaces the
// copy, a deleted one comes back; the database is never touched.
TEST(ProgramFolder, SeedingAgainKeepsEditsAndTakesNewerFiles)
{
    InstalledFolder f;
    const ProgramFolder installed(f.root.path());
    const ProgramFolder own(f.home.path());
    // Dating the installed files ten days back makes both later writes newer: the player's edit is
    // newer than its source, and the rewritten help page is newer than its copy.
    const QDateTime installedAt = QDateTime::currentDateTime().addDays(-10);
    for (const QString& file : {u"附属/about.txt"_s, u"图片/back.bmp"_s, u"帮助/html/index.html"_s,
                                u"旋转矩阵/11选5选6中5保4.txt"_s})
        setTime(installed.path(file), installedAt);
    seedProgramFiles(installed, own);
    // Seeding carries the source's modification time over to the copy.
    EXPECT_EQ(QFileInfo(own.path(u"附属/about.txt"_s)).lastModified(), installedAt);

    writeFile(own.path(u"附属/about.txt"_s), "edited by the player");
    writeFile(installed.path(u"帮助/html/index.html"_s), "<html>newer</html>");
    QFile::remove(own.path(u"图片/back.bmp"_s));
    writeFile(own.databaseFile(), "SQLite");
    seedProgramFiles(installed, own);

    EXPECT_EQ(readFile(own.path(u"附属/about.txt"_s)), "edited by the player");
    EXPECT_EQ(readFile(own.path(u"帮助/html/index.html"_s)), "<html>newer</html>");
    EXPECT_EQ(readFile(own.path(u"图片/back.bmp"_s)), "BM");
    EXPECT_EQ(readFile(own.databaseFile()), "SQLite");
    EXPECT_FALSE(filesUnder(own.root()).join(u' ').contains(u".neu"_s)) << "no temporary left";
}
