#pragma once
// Every fixed path of the program lies under the program folder: the executable's folder, or for
// an installed copy (which must not write beside its executable) a folder of the user's own.

#include <QString>

namespace pickora {

class ProgramFolder {
public:
    // `root` is made absolute and ends with a separator.
    explicit ProgramFolder(const QString& root);
    // The folder of the running executable.
    static ProgramFolder ofExecutable();
    // The folder the running program keeps its files in (chooseProgramFolder for the running
    // executable and the user's data home).
    static ProgramFolder ofRunningProgram();

    const QString& root() const { return root_; }
    QString path(const QString& relative) const { return root_ + relative; }
    QString databaseFile() const { return path(QStringLiteral("数据库/彩票数据.mdb")); }
    QString databaseFolder() const { return path(QStringLiteral("数据库/")); }
    QString attachmentsFolder() const { return path(QStringLiteral("附属/")); }
    QString backgroundPicture() const { return path(QStringLiteral("图片/back.bmp")); }
    QString wheelsFolder() const { return path(QStringLiteral("旋转矩阵/")); }

private:
    QString root_;
};

// The file the package installs beside the executable: its folder belongs to the package and the
// program never writes there, even when it could (run as root).
inline constexpr char16_t kInstalledMarker[] = u"已安装.txt";
// The name of the per-user program folder under the user's data home.
inline constexpr char16_t kUserFolderName[] = u"karvo-pickora";

// The program folder of an executable in `executableFolder`: that folder while the program may
// write there; for an installed copy (a folder holding kInstalledMarker, or one the program cannot
// write to) `userDataHome`/karvo-pickora, created on first use and given the installed files by
// seedProgramFiles. A folder that cannot be created is still returned: the database step reports
// it.
ProgramFolder chooseProgramFolder(const QString& executableFolder, const QString& userDataHome);

// Copies the files the program reads but never changes (pictures, credit texts, help, wheels)
// from `from` into `to`, each where it is missing or older than the one in `from`, and makes the
// database folder. The database and anything else in `to` is left alone.
void seedProgramFiles(const ProgramFolder& from, const ProgramFolder& to);

// The user's desktop folder, or an empty text when there is none.
QString desktopFolder();

} // namespace pickora
