/*
 * Wraps Qt's SQLite driver for the program's database work. DbConnection owns one connection
 * registered under a unique name. It opens only existing files, refuses empty ones unless told
 * otherwise and probes the schema at once. It runs statements with bound values and turns driver
 * errors into messages a player can read. RecordSet reads a whole table, rowid first, into memory
 * and moves a cursor over it in browse, edit or append mode. It writes each change back by rowid
 * and then reads the table again, so RecordSet depends on its connection being open.
 */
#include "store/db_engine.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <atomic>
#include <cstdint>
#include <limits>
#include <optional>

using namespace Qt::StringLiterals;

namespace pickora::db {

namespace {

QString uniqueConnectionName(const QString& purpose)
{
    static std::atomic<int> counter{0};
    // The counter is shared by every thread and only grows, so two connections for the same
    // purpose still get distinct names in Qt's connection registry, such as "pickora-copy-1" and
    // "pickora-copy-2".
    return u"pickora-%1-%2"_s.arg(purpose).arg(++counter);
}

// SQLite's primary result codes that mean the file or its folder cannot be written.
constexpr int kSqliteReadOnly = 8;
constexpr int kSqliteCantOpen = 14;
// ... and those that mean another connection holds it (after the busy timeout has passed).
constexpr int kSqliteBusy = 5;
constexpr int kSqliteLocked = 6;

int primaryCode(const QSqlError& error)
{
    bool ok = false;
    // An extended code keeps its primary code in the low byte: 517 is busy code 5 plus 2×256, and
    // 517 & 0xff gives 5. A native code that is not a number gives -1, which matches none of the
    // constants.
    const int code = error.nativeErrorCode().toInt(&ok) & 0xff; // extended codes keep it low
    return ok ? code : -1;
}

// A file another program holds is whole: saying it is damaged could make the player restore an
// old backup and lose draws.
QString inUseText(const QString& file)
{
    return u"数据库文件“%1”正被其他程序使用（例如另一个正在运行的本程序或备份软件），"
           "等了几秒仍然不能读写。\n数据库没有损坏：请等那个程序用完或关闭它，然后再试。"_s.arg(
               QDir::toNativeSeparators(file));
}

bool isBusy(const QSqlError& error)
{
    const int code = primaryCode(error);
    return code == kSqliteBusy || code == kSqliteLocked;
}

// What went wrong, in the player's terms where the cause is known: a failed write to a read-only
// database file, or to a folder where SQLite cannot create its journal beside the file.
QString failureText(const QString& what, const QSqlError& error, const QString& file)
{
    const int code = primaryCode(error);
    // A busy file is tested first, so a lock is never reported as read-only or damaged.
    if (isBusy(error))
        return inUseText(file);
    if (code == kSqliteReadOnly)
        return u"无法保存改动：数据库文件“%1”是只读的。\n"
               "请去掉这个文件的只读属性（或者换一个可以写入的数据库文件），然后再试。"_s.arg(
                   QDir::toNativeSeparators(file));
    if (code == kSqliteCantOpen)
        return u"无法保存改动：数据库所在的文件夹“%1”不能写入（保存改动时要在其中建立临时文件）。\n"
               "请让这个文件夹可以写入（或者把程序放到可以写入的文件夹），然后再试。"_s.arg(
                   QDir::toNativeSeparators(QFileInfo(file).absolutePath()));
    // Any other cause falls back to the caller's text followed by the driver's text.
    return u"%1\n%2"_s.arg(what, error.text());
}

DbError queryError(const QString& what, const QSqlQuery& query, const QString& file)
{
    // Unlike failureText, this recognises only a busy file; read-only and folder errors keep the
    // driver's text.
    if (isBusy(query.lastError()))
        return DbError(inUseText(file));
    return DbError(u"%1\n%2"_s.arg(what, query.lastError().text()));
}

} // namespace

QString quoteIdentifier(const QString& name)
{
    // Inner double quotes are doubled, so a"b becomes "a""b", and any name is read as an
    // identifier rather than as SQL.
    QString quoted = name;
    quoted.replace(u'"', u"\"\""_s);
    return u'"' + quoted + u'"';
}

DbConnection::DbConnection(const QString& purpose) : name_(uniqueConnectionName(purpose)) {}

DbConnection::~DbConnection() { close(); }

void DbConnection::open(const QString& databaseFile, EmptyFile empty)
{
    // Opening again first drops the earlier connection, so one object never holds two files.
    close();
    // SQLite would silently create a missing file; a missing database is an error here.
    const QFileInfo info(databaseFile);
    if (!info.isFile())
        throw DbError(u"找不到数据库文件：%1"_s.arg(databaseFile));
    // ... and would read an empty file as a database without tables.
    if (info.size() == 0 && empty == EmptyFile::Refuse)
        throw DbError(u"数据库文件“%1”是空的（0 字节），里面没有任何彩票。\n"
                      "请用“数据恢复”从备份恢复数据库；没有备份时，删除这个文件后重新启动本程序，"
                      "程序会建立一个新的数据库。"_s.arg(QDir::toNativeSeparators(databaseFile)));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, name_);
        db.setDatabaseName(databaseFile);
        db.setConnectOptions(u"QSQLITE_BUSY_TIMEOUT=%1"_s.arg(busyTimeoutMs_));
        if (!db.open()) {
            const QString why = db.lastError().text();
            // The handle is cleared before removeDatabase because Qt will not cleanly remove a
            // connection that a QSqlDatabase object still refers to.
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(name_);
            throw DbError(u"无法打开数据库文件：%1\n%2"_s.arg(databaseFile, why));
        }
        // SQLite reads the header lazily: ask for the schema now so that a damaged or foreign
        // file is refused here rather than halfway through an action.
        QSqlQuery probe(db);
        if (!probe.exec(u"SELECT count(*) FROM sqlite_master"_s)) {
            const bool busy = isBusy(probe.lastError());
            const QString why = probe.lastError().text();
            // The query and the handle are released for the same reason before the connection is
            // closed and removed.
            probe = QSqlQuery();
            db.close();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(name_);
            if (busy)
                throw DbError(inUseText(databaseFile));
            throw DbError(u"数据库文件已损坏或不是本程序的数据库：%1\n%2"_s.arg(databaseFile, why));
        }
    }
    // The file and the open flag are set only after the probe succeeds, so any throw above leaves
    // the object closed.
    file_ = databaseFile;
    open_ = true;
}

void DbConnection::close()
{
    if (!open_)
        return;
    {
        // Passing false means an existing connection is not reopened. The inner scope destroys
        // this handle before removeDatabase.
        QSqlDatabase db = QSqlDatabase::database(name_, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(name_);
    open_ = false;
}

QStringList DbConnection::tableNames() const
{
    if (!open_)
        throw DbError(u"数据库没有打开。"_s);
    QSqlQuery query(QSqlDatabase::database(name_, false));
    // SQLite's internal tables are skipped. The underscore is escaped because LIKE treats a bare
    // underscore as a wildcard. Names come back in their rowid order in sqlite_master.
    if (!query.exec(u"SELECT name FROM sqlite_master WHERE type = 'table' "
                    "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY rowid"_s))
        throw queryError(u"无法列出数据库中的表。"_s, query, file_);
    QStringList names;
    while (query.next())
        names << query.value(0).toString();
    return names;
}

namespace {

// A statement run with bound values on the named connection; throws on failure.
QSqlQuery runStatement(bool open, const QString& connection, const QString& file,
                       const QString& statement, const QVariantList& values)
{
    if (!open)
        throw DbError(u"数据库没有打开。"_s);
    QSqlQuery query(QSqlDatabase::database(connection, false));
    // Rows are only read forward, so the driver need not keep rows it has already returned.
    query.setForwardOnly(true);
    if (!query.prepare(statement))
        throw DbError(failureText(u"数据库操作失败。"_s, query.lastError(), file));
    // Values bind to the ? marks in their order, so the list must match the statement's marks one
    // for one.
    for (const QVariant& v : values)
        query.addBindValue(v);
    if (!query.exec())
        throw DbError(failureText(u"数据库操作失败。"_s, query.lastError(), file));
    return query;
}

} // namespace

void DbConnection::exec(const QString& statement, const QVariantList& values) const
{
    runStatement(open_, name_, file_, statement, values);
}

bool DbConnection::hasRows(const QString& statement, const QVariantList& values) const
{
    // True as soon as the statement yields one row; later rows are not read.
    return runStatement(open_, name_, file_, statement, values).next();
}

QVariantList DbConnection::firstColumn(const QString& statement) const
{
    QSqlQuery query = runStatement(open_, name_, file_, statement, {});
    QVariantList values;
    while (query.next())
        values << query.value(0);
    return values;
}

void DbConnection::beginTransaction() const
{
    QSqlDatabase db = QSqlDatabase::database(name_, false);
    // The driver's transaction() starts a deferred transaction, which takes the write lock only at
    // the first write.
    if (!db.transaction())
        throw DbError(failureText(u"无法开始数据库事务。"_s, db.lastError(), file_));
}

void DbConnection::beginImmediateTransaction() const
{
    if (!open_)
        throw DbError(u"数据库没有打开。"_s);
    QSqlQuery query(QSqlDatabase::database(name_, false));
    // BEGIN IMMEDIATE takes the write lock at once, so a busy file fails here, before any change
    // is made.
    if (!query.exec(u"BEGIN IMMEDIATE"_s))
        throw DbError(failureText(u"无法开始数据库事务。"_s, query.lastError(), file_));
}

void DbConnection::commit() const
{
    QSqlDatabase db = QSqlDatabase::database(name_, false);
    if (!db.commit())
        throw DbError(failureText(u"无法提交数据库事务。"_s, db.lastError(), file_));
}

// The result is ignored, so a catch block can roll back without throwing a second error.
void DbConnection::rollback() const { QSqlDatabase::database(name_, false).rollback(); }

// ---------------------------------------------------------------------------------------------

QString RecordSet::selectText() const
{
    // Column 0 is the rowid, and the table's own columns follow from index 1. With order column
    // "期号" the text reads SELECT rowid, * FROM "t" ORDER BY "期号", rowid, where rowid keeps rows
    // with equal values in a fixed order.
    QString text = u"SELECT rowid, * FROM %1"_s.arg(quoteIdentifier(table_));
    if (!orderColumn_.isEmpty())
        text += u" ORDER BY %1, rowid"_s.arg(quoteIdentifier(orderColumn_));
    else
        text += u" ORDER BY rowid"_s;
    return text;
}

void RecordSet::openTable(const QString& table, const QString& orderColumn)
{
    close();
    table_ = table;
    orderColumn_ = orderColumn;
    // The open flag is set after requery, so a failed read leaves the record set closed.
    requery();
    open_ = true;
}

void RecordSet::close()
{
    open_ = false;
    rows_.clear();
    rowIds_.clear();
    columns_.clear();
    position_ = -1;
    mode_ = Mode::Browse;
    buffer_.clear();
}

void RecordSet::requery()
{
    if (!connection_.isOpen())
        throw DbError(u"数据库没有打开。"_s);
    QSqlQuery query(QSqlDatabase::database(connection_.connectionName(), false));
    query.setForwardOnly(true);
    // Everything is read into local lists and assigned only after the whole read, so a failed read
    // keeps the rows already held.
    if (!query.exec(selectText()))
        throw queryError(u"无法读取数据表“%1”。"_s.arg(table_), query, connection_.databaseFile());
    const QSqlRecord record = query.record();
    QStringList columns;
    // The field loops start at 1 to skip the rowid, which is stored separately in ids.
    for (int c = 1; c < record.count(); ++c)
        columns << record.fieldName(c);
    std::vector<QVariantList> rows;
    std::vector<qint64> ids;
    while (query.next()) {
        ids.push_back(query.value(0).toLongLong());
        QVariantList row;
        row.reserve(columns.size());
        for (int c = 1; c < record.count(); ++c)
            row << query.value(c);
        rows.push_back(std::move(row));
    }
    columns_ = columns;
    rows_ = std::move(rows);
    rowIds_ = std::move(ids);
    // The cursor starts on the first row, or at -1 when the table is empty.
    position_ = rows_.empty() ? -1 : 0;
    mode_ = Mode::Browse;
}

int RecordSet::fieldIndex(const QString& column) const
{
    const int index = columns_.indexOf(column);
    // An unknown column name throws instead of returning -1.
    if (index < 0)
        throw DbError(u"数据表“%1”中没有列“%2”。"_s.arg(table_, column));
    return index;
}

const QVariantList& RecordSet::currentRow() const
{
    // A cursor past the rows, or an empty table, has no current row, and every field reader throws
    // here.
    if (eof())
        throw DbError(u"数据表“%1”没有当前行。"_s.arg(table_));
    return rows_[position_];
}

bool RecordSet::isNull(int column) const { return currentRow().at(column).isNull(); }

QString RecordSet::text(int column) const { return currentRow().at(column).toString(); }

namespace {

// A stored whole number: an integer value, or text of digits alone (a minus sign allowed),
// within the range of int. Reals, blobs and anything else are not coerced.
std::optional<int> strictInteger(const QVariant& value)
{
    qint64 number = 0;
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong: {
        bool ok = false;
        number = value.toLongLong(&ok);
        // An unsigned value above INT64_MAX cannot fit a signed 64-bit number, so it is rejected.
        if (!ok || (value.typeId() == QMetaType::ULongLong && value.toULongLong() > INT64_MAX))
            return std::nullopt;
        break;
    }
    case QMetaType::QString: {
        const QString text = value.toString();
        const qsizetype start = text.startsWith(u'-') ? 1 : 0;
        // A sign alone, an empty string, or more than 10 digits is rejected before conversion, so
        // toLongLong cannot overflow. "-12" passes, while "+5", " 7" and "3.0" fail.
        if (text.size() == start || text.size() - start > 10)
            return std::nullopt;
        for (qsizetype i = start; i < text.size(); ++i)
            if (text[i] < u'0' || text[i] > u'9')
                return std::nullopt;
        number = text.toLongLong();
        break;
    }
    default:
        return std::nullopt;
    }
    // Ten digits can still exceed int: "9999999999" passes the length test but fails here.
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(number);
}

QString storedValueText(const QVariant& value)
{
    if (value.typeId() == QMetaType::QByteArray)
        return u"二进制数据“%1”"_s.arg(QString::fromLatin1(value.toByteArray().left(16).toHex()));
    return u"“%1”"_s.arg(value.toString());
}

} // namespace

int RecordSet::integer(int column) const
{
    const QVariant& value = currentRow().at(column);
    // A NULL is reported as having no value and anything else as not an integer. The row number in
    // the message counts from 1.
    const std::optional<int> number = value.isNull() ? std::nullopt : strictInteger(value);
    if (!number)
        throw DbError(u"数据表“%1”第 %2 行的“%3”列%4。"_s.arg(
            table_, QString::number(position_ + 1), columns_.at(column),
            value.isNull() ? u"没有值"_s : u"的值%1不是整数"_s.arg(storedValueText(value))));
    return *number;
}

void RecordSet::deleteCurrent()
{
    // Called only for its check: it throws before anything is deleted when there is no current
    // row.
    currentRow();
    connection_.exec(u"DELETE FROM %1 WHERE rowid = ?"_s.arg(quoteIdentifier(table_)),
                     {rowIds_[position_]});
    rows_.erase(rows_.begin() + position_);
    rowIds_.erase(rowIds_.begin() + position_);
    // Deleting the last row moves the cursor to the new last row; deleting the only row leaves -1.
    if (position_ >= rowCount())
        position_ = rowCount() - 1;
}

void RecordSet::deleteFirst(int count)
{
    // The count is capped at the row count, and zero or a negative count changes nothing.
    count = std::min(count, rowCount());
    if (count <= 0)
        return;
    // All deletions share one transaction: any failure rolls back every deletion and rethrows, and
    // the rows in memory are trimmed only after the commit succeeds.
    connection_.beginTransaction();
    try {
        const QString statement = u"DELETE FROM %1 WHERE rowid = ?"_s.arg(quoteIdentifier(table_));
        for (int i = 0; i < count; ++i)
            connection_.exec(statement, {rowIds_[i]});
        connection_.commit();
    } catch (...) {
        connection_.rollback();
        throw;
    }
    rows_.erase(rows_.begin(), rows_.begin() + count);
    rowIds_.erase(rowIds_.begin(), rowIds_.begin() + count);
    position_ = rows_.empty() ? -1 : 0;
}

void RecordSet::append()
{
    // A new row starts as one null value per column until setField fills it.
    buffer_ = QVariantList(columns_.size());
    mode_ = Mode::Append;
}

void RecordSet::edit()
{
    // Edit copies the current row, so it throws when there is none.
    buffer_ = currentRow();
    mode_ = Mode::Edit;
}

void RecordSet::setField(const QString& column, const QVariant& value)
{
    // Fields can be set only after edit() or append().
    if (mode_ == Mode::Browse)
        throw DbError(u"数据表“%1”不在编辑状态。"_s.arg(table_));
    buffer_[fieldIndex(column)] = value;
}

void RecordSet::post()
{
    // Posting in browse mode has nothing to write and returns at once.
    if (mode_ == Mode::Browse)
        return;
    QStringList quoted;
    for (const QString& c : columns_)
        quoted << quoteIdentifier(c);
    qint64 id = 0;
    if (mode_ == Mode::Append) {
        // One ? mark per column, so three columns give "?, ?, ?".
        const QString marks = QStringList(QList<QString>(columns_.size(), u"?"_s)).join(u", ");
        connection_.exec(u"INSERT INTO %1 (%2) VALUES (%3)"_s.arg(quoteIdentifier(table_),
                                                                  quoted.join(u", "), marks),
                         buffer_);
        QSqlQuery last(QSqlDatabase::database(connection_.connectionName(), false));
        // last_insert_rowid is read on the same connection, so it gives the rowid of the row just
        // inserted.
        last.exec(u"SELECT last_insert_rowid()"_s);
        last.next();
        id = last.value(0).toLongLong();
    } else {
        id = rowIds_[position_];
        QStringList assignments;
        for (const QString& c : quoted)
            assignments << c + u" = ?"_s;
        QVariantList values = buffer_;
        // The rowid is added after the column values to fill the WHERE clause's final mark.
        values << id;
        connection_.exec(u"UPDATE %1 SET %2 WHERE rowid = ?"_s.arg(quoteIdentifier(table_),
                                                                   assignments.join(u", ")),
                         values);
    }
    mode_ = Mode::Browse;
    buffer_.clear();
    // Re-read so that the row sits where the order puts it, and keep the cursor on it.
    requery();
    // If the posted rowid is no longer in the rows read back, the cursor stays where requery put
    // it, on the first row or at -1.
    for (int i = 0; i < rowCount(); ++i)
        if (rowIds_[i] == id)
            position_ = i;
}

void RecordSet::cancel()
{
    // Cancel drops the pending values without touching the database.
    mode_ = Mode::Browse;
    buffer_.clear();
}

} // namespace pickora::db
