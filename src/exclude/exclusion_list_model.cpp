/*
 * Shows a list of bets as a read-only two-column table. Column 0 is a running number starting at
 * 1, and column 1 is the bet text from candidateCell at the current blank count. showBets swaps
 * the whole list inside a model reset, so attached views drop their old rows and rebuild from the
 * new vector.
 */
#include "exclude/exclusion_list_model.h"

using namespace Qt::StringLiterals;

namespace pickora::ui {

ExclusionListModel::ExclusionListModel(int pickCount, int headerBlanks, QObject* parent)
    : QAbstractTableModel(parent), pickCount_(pickCount), headerBlanks_(headerBlanks)
{
}

void ExclusionListModel::showBets(std::vector<Candidate> bets, int blanks)
{
    beginResetModel();
    bets_ = std::move(bets);
    blanks_ = blanks;
    endResetModel();
}

// Keeps the last blank count, so only a later showBets call changes it.
void ExclusionListModel::clear() { showBets({}, blanks_); }

QString ExclusionListModel::cell(int row) const
{
    return QString::fromStdString(
        candidateCell(bets_.at(static_cast<std::size_t>(row)), pickCount_, blanks_));
}

int ExclusionListModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: any valid parent is an item, and items have no children.
    return parent.isValid() ? 0 : static_cast<int>(bets_.size());
}

int ExclusionListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant ExclusionListModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    if (index.column() == 0)
        return QString::number(index.row() + 1);
    return cell(index.row());
}

QVariant ExclusionListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    // The bet column's caption is shifted right by headerBlanks_ spaces; the number column keeps
    // its plain caption.
    return section == 0 ? u"序号"_s : QString(headerBlanks_, u' ') + u"投注号码"_s;
}

} // namespace pickora::ui
