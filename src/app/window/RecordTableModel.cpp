/*
 * Provides two read-only table models over diary records. RecordTableModel owns a vector of built
 * visible rows, which the page replaces as a whole or sorts in place, and keeps one caption per
 * column. UnvisibleListModel only points at a record list owned elsewhere and shows it in that
 * list's order. Both answer only DisplayRole and are flat: a valid parent has no rows. Record
 * texts are cut with ShownCellText.
 */
#include "RecordTableModel.h"

#include <iterator>

QString ShownCellText(const QString &text)
{
    // Text up to MaxCellCharacters UTF-16 units comes back whole; longer text keeps only its first
    // MaxCellCharacters units. For example, 1,500 characters show as 1,000.
    return text.size() <= MaxCellCharacters ? text : text.left(MaxCellCharacters);
}

// The captions start as ColumnCount empty strings, so setColumnCaption can index any column from
// the start.
RecordTableModel::RecordTableModel(QObject *parent) : QAbstractTableModel(parent), m_captions(diary::ColumnCount) {}

void RecordTableModel::setRows(std::vector<diary::VisibleRow> rows)
{
    // The reset tells views to drop everything they know about the old rows, including their
    // selection.
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

void RecordTableModel::sortByColumn(int column, bool ascending)
{
    // The layout signals wrap the sort, so views redraw the new order without a full reset.
    emit layoutAboutToBeChanged();
    diary::SortRows(m_rows, column, ascending);
    emit layoutChanged();
}

void RecordTableModel::setColumnCaption(int column, const QString &caption)
{
    // An out-of-range column is ignored.
    if (column < 0 || column >= m_captions.size())
        return;
    m_captions[column] = caption;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

int RecordTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int RecordTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : diary::ColumnCount;
}

QVariant RecordTableModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || size_t(index.row()) >= m_rows.size())
        return {};
    return ShownCellText(diary::CellText(m_rows[size_t(index.row())], index.column()));
}

QVariant RecordTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 || section >= m_captions.size())
        return {};
    return m_captions.at(section);
}

UnvisibleListModel::UnvisibleListModel(const diary::UnvisibleList *list, QObject *parent)
    : QAbstractTableModel(parent), m_list(list)
{
}

// The list is not copied, so after it changes, an empty reset makes the views ask again for row
// counts and data.
void UnvisibleListModel::reload()
{
    beginResetModel();
    endResetModel();
}

int UnvisibleListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_list->size());
}

int UnvisibleListModel::columnCount(const QModelIndex &parent) const
{
    // Six columns: the five stored fields plus the reversdate.
    return parent.isValid() ? 0 : 6;
}

QVariant UnvisibleListModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || size_t(index.row()) >= m_list->size())
        return {};
    const diary::DiaryRecord &record = (*m_list)[size_t(index.row())];
    if (index.column() == diary::ColReversDate)
        return record.reversdate();
    const QString *const cells[] = {&record.date, &record.time, &record.msg, &record.launch_file, &record.param_str};
    if (index.column() < 0 || index.column() >= int(std::size(cells)))
        return {};
    return ShownCellText(*cells[index.column()]);
}

QVariant UnvisibleListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    static const QStringList captions{QStringLiteral("date"),      QStringLiteral("time"),
                                      QStringLiteral("msg"),       QStringLiteral("launch_file"),
                                      QStringLiteral("param_str"), QStringLiteral("reversdate time (not in file)")};
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 || section >= captions.size())
        return {};
    return captions.at(section);
}
