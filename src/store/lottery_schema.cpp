/*
 * Builds the tables of one lottery and the first database. createDatabaseIfMissing writes an empty
 * file under a temporary name, creates the tables of each default lottery in one transaction and
 * then renames the file into place. createLotteryTables makes the number table, gives it its
 * unique issue index through ensureUniqueIssueIndex, and makes the options table with its single
 * row. Table names are the lottery name plus a fixed suffix, and they always pass through
 * quoteIdentifier.
 */
#include "store/lottery_schema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "store/db_engine.h"

using namespace Qt::StringLiterals;

namespace pickora {

QStringList schema::defaultLotteries()
{
    return {u"重庆体彩11选5"_s, u"广东体彩11选5"_s, u"山东体彩11选5"_s, u"江西体彩11选5"_s};
}

void createLotteryTables(const db::DbConnection& connection, const LotteryOptions& options)
{
    using db::quoteIdentifier;
    const QString numbers = quoteIdentifier(schema::numberTable(options.name));
    // The number table holds the issue as VARCHAR(8), five number columns named "1" to "5", and
    // the draw date.
    connection.exec(
        u"CREATE TABLE %1 (%2 VARCHAR(8), \"1\" INTEGER, \"2\" INTEGER, "
        "\"3\" INTEGER, \"4\" INTEGER, \"5\" INTEGER, %3 VARCHAR(10))"_s.arg(
            numbers, quoteIdentifier(schema::kIssueColumn), quoteIdentifier(schema::kDateColumn)));
    // The table has no rows yet, so the repeat check finds nothing and the unique index is always
    // created here.
    ensureUniqueIssueIndex(connection, options.name);
    const QString optionsTable = quoteIdentifier(schema::optionsTable(options.name));
    connection.exec(u"CREATE TABLE %1 (\"彩票名称\" VARCHAR(20), \"彩票类型\" INTEGER, "
                    "\"号码总数\" INTEGER, \"选择号码数\" INTEGER, \"开奖时间\" VARCHAR(10), "
                    "\"开奖星期\" VARCHAR(7))"_s.arg(optionsTable));
    // The values are bound in the column order of the CREATE above; with the default options the
    // row is type 0, 11 numbers, pick 5, drawn 09:00-23:00 every weekday.
    connection.exec(u"INSERT INTO %1 VALUES (?, ?, ?, ?, ?, ?)"_s.arg(optionsTable),
                    {options.name, options.type, options.totalNumbers, options.pickCount,
                     options.drawTime, options.drawWeekdays});
}

bool ensureUniqueIssueIndex(const db::DbConnection& connection, const QString& lottery)
{
    using db::quoteIdentifier;
    const QString table = schema::numberTable(lottery);
    const QString column = quoteIdentifier(schema::kIssueColumn);
    // Also serves the ordered select by issue, the only query the tables see often.
    const QString index = quoteIdentifier(table + u"_期号唯一"_s);
    // This query yields a row as soon as any issue appears more than once; LIMIT 1 stops at the
    // first such issue.
    const QString repeats = u"SELECT 1 FROM %1 GROUP BY %2 HAVING count(*) > 1 LIMIT 1"_s.arg(
        quoteIdentifier(table), column);
    if (connection.hasRows(repeats))
        return false;
    // IF NOT EXISTS lets every open call this again without an error.
    connection.exec(u"CREATE UNIQUE INDEX IF NOT EXISTS %1 ON %2 (%3)"_s.arg(
        index, quoteIdentifier(table), column));
    // The old plain index is dropped only after the unique one exists, so the issue column keeps
    // an index throughout.
    connection.exec(u"DROP INDEX IF EXISTS %1"_s.arg(quoteIdentifier(table + u"_期号"_s)));
    return true;
}

bool createDatabaseIfMissing(const QString& databaseFile)
{
    if (QFileInfo::exists(databaseFile))
        return false;
    const QFileInfo target(databaseFile);
    if (!QDir().mkpath(target.absolutePath()))
        throw db::DbError(u"无法创建文件夹：%1"_s.arg(target.absolutePath()));
    const QString temporary = databaseFile + u".new"_s;
    // A ".new" file left by an interrupted earlier start is removed before the fresh empty file is
    // written.
    QFile::remove(temporary);
    {
        // An empty file is a valid empty SQLite database.
        QFile empty(temporary);
        if (!empty.open(QIODevice::WriteOnly))
            throw db::DbError(u"无法创建数据库文件：%1\n%2"_s.arg(temporary, empty.errorString()));
    }
    try {
        db::DbConnection connection(u"create"_s);
        // EmptyFile::Allow lets the connection accept the zero-byte file just written.
        connection.open(temporary, db::DbConnection::EmptyFile::Allow);
        connection.beginTransaction();
        for (const QString& name : schema::defaultLotteries())
            createLotteryTables(connection, {.name = name});
        connection.commit();
    } catch (...) {
        // On any failure the half-built temporary is removed and the error passes on; the target
        // name was never used.
        QFile::remove(temporary);
        throw;
    }
    // QFile::rename does not replace an existing file, so a file that appeared at the target
    // meanwhile is kept and the temporary is discarded.
    if (!QFile::rename(temporary, databaseFile)) {
        QFile::remove(temporary);
        throw db::DbError(u"无法创建数据库文件：%1"_s.arg(databaseFile));
    }
    return true;
}

} // namespace pickora
