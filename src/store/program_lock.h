#pragma once
// One running copy per program folder: two copies would write the same database and files. The
// lock is a file in the program folder holding the running copy's process id; a lock left by a
// copy that crashed (its process is gone) is taken over.

#include <QString>
#include <memory>

class QLockFile;

namespace pickora {

class ProgramFolder;

class ProgramLock {
public:
    explicit ProgramLock(const ProgramFolder& folder);
    ~ProgramLock();
    ProgramLock(const ProgramLock&) = delete;
    ProgramLock& operator=(const ProgramLock&) = delete;

    enum class Result {
        Locked,     // this copy holds the folder
        OtherCopy,  // another running copy holds it
        NotWritable // no lock file can be made there (the program runs without one)
    };
    Result tryLock();
    const QString& lockFile() const { return file_; }

private:
    QString file_;
    std::unique_ptr<QLockFile> lock_;
};

// What a second copy says before it stops.
QString secondCopyText(const ProgramFolder& folder);

} // namespace pickora
