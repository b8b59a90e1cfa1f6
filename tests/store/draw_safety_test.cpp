// What keeps the stored draws whole when two windows or two copies of the program write at once,
// when another program holds the database, and when a save is killed halfway.

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "acquire/downloaded_draws.h"
#include "acquire/draw_download.h"
#include "store/db_engine.h"
#include "store/lottery_schema.h"
#include "store/program_lock.h"
#include "store/text_files.h"
#include "store/u_datamod.h"
#include "store/u_public.h"
#include "support/temp_program_folder.h"

using namespace Qt::StringLiterals;
using namespace pickora;

namespace {

const QString kShandong = u"山东体彩11选5"_s;
const QString kTable = schema::numberTable(kShandong);

DownloadedDraw draw(const std::string& issue)
{
    return {issue,
            {1, 2, 3, 4, 5},
            "20" + issue.substr(0, 2) + "-" + issue.substr(2, 2) + "-" + issue.substr(4, 2)};
}

// Holds the database's write lock (and, when `exclusive`, its read lock too) until destroyed, as
// another program would.
class OtherProgram {
public:
    OtherProgram(const QString& file, bool exclusive)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"other-program"_s);
        db.setDatabaseName(file);
        db.open();
        QSqlQuery(db).exec(exclusive ? u"BEGIN EXCLUSIVE"_s : u"BEGIN IMMEDIATE"_s);
    }
    ~OtherProgram()
    {
        {
            QSqlDatabase db = QSqlDatabase::database(u"other-program"_s, false);
            QSqlQuery(db).exec(u"ROLLBACK"_s);
            db.close();
        }
        QSqlDatabase::removeDatabase(u"other-program"_s);
    }
};

// A bare row of `issue`, written as another program would; throws db::DbError when refused.
void insertIssue(const test::TempProgramFolder& folder, const QString& issue)
{
    folder.exec(
        u"INSERT INTO %1 (\"记录期号\") VALUES ('%2')"_s.arg(db::quoteIdentifier(kTable), issue));
}

// The program's store of the lottery under test.
struct Store {
    explicit Store(const test::TempProgramFolder& folder)
        : datamod(folder.databaseFile()), store(datamod, random)
    {
    }
    void open() { store.openLottery({.name = kShandong.toStdString()}); }
    Tdatamod datamod;
    SeededRandom random{5};
    DrawStore store;
};

bool isInUseText(const QString& text)
{
    return text.contains(u"正被其他程序使用"_s) && !text.contains(u"已损坏"_s);
}

} // namespace

TEST(DrawSafety, TwoConnectionsWritingTheSameDrawsStoreEachIssueOnce)
{
    test::TempProgramFolder folder;
    folder.createDatabase();
    db::DbConnection first(u"first"_s);
    db::DbConnection second(u"second"_s);
    first.open(folder.databaseFile());
    second.open(folder.databaseFile());
    // Both made their list while the table was empty; the first writes first.
    const ui::AppendResult a = ui::appendDraws(first, kTable, {draw("24061201"), draw("24061202")});
    const ui::AppendResult b =
        ui::appendDraws(second, kTable, {draw("24061201"), draw("24061202"), draw("24061203")});
    EXPECT_EQ(a.added, 2);
    EXPECT_TRUE(a.alreadyStored.isEmpty());
    EXPECT_EQ(b.added, 1);
    EXPECT_EQ(b.alreadyStored, (QStringList{u"24061201"_s, u"24061202"_s}));
    EXPECT_EQ(folder.rowCount(kTable), 3);

    // The table itself refuses a second row of an issue, whoever writes it.
    EXPECT_THROW(insertIssue(folder, u"24061201"_s), db::DbError);
}

TEST(DrawSafety, ATableHoldingAnIssueTwiceOpensWithAWarningAndGetsItsIndexOnceRepaired)
{
    test::TempProgramFolder folder;
    folder.createDatabase();
    // A database of an older version: a plain index, and an issue stored twice.
    const QString index = db::quoteIdentifier(kTable + u"_期号唯一"_s);
    folder.exec(u"DROP INDEX %1"_s.arg(index));
    folder.addDraws(kShandong, {{"24061201", {1, 2, 3, 4, 5}},
                                {"24061201", {1, 2, 3, 4, 5}},
                                {"24061202", {2, 3, 4, 5, 6}}});
    Store open(folder);
    open.open();
    EXPECT_EQ(open.store.history().count(), 3);
    EXPECT_NE(open.store.openWarningText().find("第 2 行的期号 24061201 与第 1 行相同"),
              std::string::npos);
    // Still no unique index: a third copy could still be written.
    insertIssue(folder, u"24061202"_s);

    // The player removes the repeats; the next open gives the table its index.
    folder.exec(u"DELETE FROM %1 WHERE rowid IN (2, 4)"_s.arg(db::quoteIdentifier(kTable)));
    open.open();
    EXPECT_EQ(open.store.openWarningText(), "");
    EXPECT_THROW(insertIssue(folder, u"24061202"_s), db::DbError);
}

TEST(DrawSafety, ADatabaseHeldByAnotherProgramIsReportedInUseNeverDamaged)
{
    test::TempProgramFolder folder;
    folder.createDatabase();
    folder.addDraws(kShandong, {{"24061201", {1, 2, 3, 4, 5}}});
    {
        // Opening a lottery while another program writes to the file.
        OtherProgram other(folder.databaseFile(), true);
        Store held(folder);
        held.datamod.t_con.setBusyTimeout(200);
        try {
            held.open();
            ADD_FAILURE() << "the open went through a locked database";
        } catch (const StoreError& e) {
            EXPECT_TRUE(isInUseText(QString::fromUtf8(e.what()))) << e.what();
        }
        EXPECT_FALSE(held.store.lotteryOpen());
    }
    {
        // Writing draws while another program holds the write lock.
        OtherProgram other(folder.databaseFile(), false);
        db::DbConnection connection(u"writer"_s);
        connection.setBusyTimeout(200);
        connection.open(folder.databaseFile());
        try {
            ui::appendDraws(connection, kTable, {draw("24061202")});
            ADD_FAILURE() << "the write went through a locked database";
        } catch (const db::DbError& e) {
            EXPECT_TRUE(isInUseText(e.message())) << e.what();
        }
    }
    EXPECT_EQ(folder.rowCount(kTable), 1);
}

TEST(DrawSafety, OpeningWarnsAboutStoredIssuesThatCannotBeDraws)
{
    test::TempProgramFolder folder;
    folder.createDatabase();
    folder.addDraws(kShandong, {{"24061201", {1, 2, 3, 4, 5}},
                                {"26139901", {1, 2, 3, 4, 6}},
                                {"99123199", {1, 2, 3, 4, 7}}});
    Store open(folder);
    open.open();
    EXPECT_EQ(open.store.openWarningText(),
              "号码表中有不可能是开奖期号的记录，下载会跳过它们；请在“数据添加”中删除：\n"
              "期号 26139901 的日期 2026-13-99 不存在\n"
              "期号 99123199 的日期 2099-12-31 晚于明天");
}

TEST(DrawSafety, ASecondCopyOnTheSameFolderIsStoppedAndACrashedCopysLockTakenOver)
{
    test::TempProgramFolder folder;
    {
        ProgramLock running(folder.folder());
        ASSERT_EQ(running.tryLock(), ProgramLock::Result::Locked);
        EXPECT_TRUE(QFile::exists(running.lockFile()));
        ProgramLock second(folder.folder());
        EXPECT_EQ(second.tryLock(), ProgramLock::Result::OtherCopy);
        EXPECT_TRUE(secondCopyText(folder.folder()).startsWith(u"本程序已经在运行"_s));
    }
    // A copy that ended normally leaves no lock behind.
    EXPECT_FALSE(QFile::exists(ProgramLock(folder.folder()).lockFile()));

    // A copy that crashes leaves its lock file; its process is gone, so the next copy takes it.
    const QString lockFile = ProgramLock(folder.folder()).lockFile();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        QLockFile lock(lockFile);
        _exit(lock.tryLock(0) ? 0 : 1);
    }
    int status = -1;
    waitpid(child, &status, 0);
    ASSERT_EQ(status, 0);
    ASSERT_TRUE(QFile::exists(lockFile));
    ProgramLock next(folder.folder());
    EXPECT_EQ(next.tryLock(), ProgramLock::Result::Locked);
}

TEST(DrawSafety, ASaveRemovesTheTemporariesOfKilledSavesOnly)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(u"计划.txt"_s);
    const auto leave = [](const QString& path, int secondsAgo) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
        file.flush();
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-secondsAgo),
                                     QFileDevice::FileModificationTime));
    };
    leave(dir.filePath(u"计划.txt.pickora-save-Ab3xYz"_s), 600); // a killed save
    leave(dir.filePath(u"其他.txt.pickora-save-Q1w2e3"_s), 600); // another file's killed save
    leave(dir.filePath(u"计划.txt.pickora-save-Zz9900"_s), 0);   // a save still being written
    leave(dir.filePath(u"计划.txt.backup"_s), 600);              // the player's own file
    QString error;
    ASSERT_TRUE(writeFileAtomically(target, "new text\r\n", &error)) << error.toStdString();
    EXPECT_EQ(
        QDir(dir.path()).entryList(QDir::Files, QDir::Name),
        (QStringList{u"计划.txt"_s, u"计划.txt.backup"_s, u"计划.txt.pickora-save-Zz9900"_s}));
    QFile written(target);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), "new text\r\n");
}
