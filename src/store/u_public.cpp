/*
 * DrawStore holds the open lottery. openLottery calls openDrawStore to reopen the shared Tdatamod
 * connection and record set, trim the table to kRetainedDraws and rebuild the combination space,
 * then readHistory fills history_ from the record set. showStandard and the transform methods
 * replace the shown rows from history_, each emitting rowsChanged. closeDrawStore closes both
 * handles and empties the draws.
 */
#include "store/u_public.h"

#include <QDate>

#include "store/db_engine.h"
#include "store/draw_history.h"
#include "store/issue_date.h"
#include "store/lottery_schema.h"
#include "store/u_datamod.h"

namespace pickora {

DrawStore::DrawStore(Tdatamod& datamod, RandomSource& random, QObject* parent)
    : QObject(parent), datamod_(datamod), random_(random)
{
}

void DrawStore::openLottery(const LotteryProfile& profile)
{
    // The flag is cleared first, so a failure anywhere below leaves the store marked as not open.
    lotteryOpen_ = false;
    profile_ = profile;
    try {
        openDrawStore();
        history_ = readHistory();
    } catch (...) {
        // closeDrawStore also emits rowsChanged, so the views drop the rows of the previous
        // lottery before the error passes on.
        closeDrawStore();
        throw;
    }
    lotteryOpen_ = true;
    emit rowsChanged();
}

void DrawStore::showStandard()
{
    // The history is read before the mode flag changes, so a throw leaves transformedMode_ as it
    // was.
    history_ = readHistory();
    transformedMode_ = false;
    emit rowsChanged();
}

void DrawStore::showTransformed() { loadTransformedHistory(); }

void DrawStore::openDrawStore()
{
    transformedMode_ = false;
    db::DbConnection& con = datamod_.t_con;
    db::RecordSet& table = datamod_.t_caipiao;
    // The record set is closed before the connection it belongs to, and both are closed before the
    // new file is opened.
    table.close();
    con.close();
    try {
        con.open(datamod_.databaseFile());
        table.openTable(schema::numberTable(QString::fromStdString(profile_.name)),
                        schema::kIssueColumn);
        // With 3012 rows, deleteFirst removes 12, which leaves exactly kRetainedDraws.
        if (table.rowCount() > kRetainedDraws)
            table.deleteFirst(table.rowCount() - kRetainedDraws);
    } catch (...) {
        table.close();
        con.close();
        throw;
    }
    try {
        // Older databases lack it; a table holding an issue twice gets it once the player has
        // removed the repeat (the open warns about it meanwhile).
        ensureUniqueIssueIndex(con, QString::fromStdString(profile_.name));
    } catch (const db::DbError&) {
        // A read-only file still opens; only the guard against doubled draws is missing.
    }
    // The combination space depends only on the profile's total numbers.
    combinations_ = buildCombinationSpace(profile_.totalNumbers);
}

void DrawStore::loadDrawHistory()
{
    history_ = readHistory();
    emit rowsChanged();
}

DrawHistory DrawStore::readHistory()
{
    db::RecordSet& table = datamod_.t_caipiao;
    std::vector<StoredDraw> stored;
    stored.reserve(table.rowCount());
    const int issueColumn = table.fieldIndex(schema::kIssueColumn);
    const int first = firstColumn(drawPosition_);
    // Only the first pickCount slots are filled; they hold the field indexes of the analysed
    // columns.
    int columns[kStoredNumbers] = {};
    for (int j = 0; j < profile_.pickCount; ++j)
        columns[j] = table.fieldIndex(QString::number(first + j));
    for (table.first(); !table.eof(); table.next()) {
        StoredDraw draw;
        draw.issueText = table.text(issueColumn).toStdString();
        // Only the analysed columns are read; the others may even be empty.
        for (int j = 0; j < profile_.pickCount; ++j)
            draw.numbers[first - 1 + j] = table.integer(columns[j]);
        stored.push_back(std::move(draw));
    }
    // The walk leaves the record set at its end, so it is moved back to the first row.
    table.first();
    return buildDrawHistory(stored, drawPosition_, profile_.totalNumbers, profile_.pickCount);
}

void DrawStore::loadTransformedHistory() { applyTransform(drawTransformParameters()); }

TransformParameters DrawStore::drawTransformParameters()
{
    // Reseeding on every call makes successive transforms differ from one another.
    random_.reseedFromClock();
    TransformParameters parameters;
    parameters.windowLength = drawWindowLength(random_);
    parameters.permutation = drawPermutation(profile_.totalNumbers, random_);
    return parameters;
}

void DrawStore::applyTransform(const TransformParameters& parameters)
{
    transformedMode_ = true;
    transformed_ = transformHistory(history_.draws, profile_.totalNumbers, profile_.pickCount,
                                    parameters.permutation, parameters.windowLength);
    rebuildRows(history_, transformed_.draws);
    emit rowsChanged();
}

std::string DrawStore::openWarningText() const
{
    const QDate today = QDate::currentDate();
    std::string text = historyWarningText(history_);
    const std::string impossible =
        impossibleIssuesWarning(history_.draws, {today.year(), today.month(), today.day()});
    // The two warnings are separated by a blank line only when both are present.
    if (!impossible.empty())
        text += (text.empty() ? "" : "\n\n") + impossible;
    return text;
}

void DrawStore::closeDrawStore()
{
    datamod_.t_caipiao.close();
    datamod_.t_con.close();
    // Profile and draw position are kept, so setProfile or a reopen can follow directly.
    history_.clear();
    lotteryOpen_ = false;
    transformedMode_ = false;
    emit rowsChanged();
}

} // namespace pickora
