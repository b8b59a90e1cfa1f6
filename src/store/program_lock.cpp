/*
 * Wraps a QLockFile named "pickora.lock" in the program folder and sorts a failed attempt into
 * "another running copy" or "no lock can be made there".
 */
#include "store/program_lock.h"

#include <QDir>
#include <QLockFile>

#include "store/program_folder.h"

using namespace Qt::StringLiterals;

namespace pickora {

ProgramLock::ProgramLock(const ProgramFolder& folder)
    : file_(folder.path(u"pickora.lock"_s)), lock_(std::make_unique<QLockFile>(file_))
{
    // Only a living process keeps the lock, however long it runs.
    lock_->setStaleLockTime(0);
}

ProgramLock::~ProgramLock() = default;

ProgramLock::Result ProgramLock::tryLock()
{
    if (lock_->tryLock(0))
        return Result::Locked;
    // Any error other than LockFailedError means the lock file itself could not be created or
    // read, so the folder counts as not writable.
    return lock_->error() == QLockFile::LockFailedError ? Result::OtherCopy : Result::NotWritable;
}

QString secondCopyText(const ProgramFolder& folder)
{
    return u"本程序已经在运行（程序文件夹“%1”）。\n请使用已经打开的窗口；同时运行两份会把同一期开奖号码写入两次。"_s
        .arg(QDir::toNativeSeparators(folder.root()));
}

} // namespace pickora
