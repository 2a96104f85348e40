/*
 * Turns the diary's records into the rows the Records page lists, and orders them. SetupFilter
 * maps a selector index to the FilterSetup the window keeps. That setup's state and picker date go
 * to BuildVisibleRows, which picks rows in file order, each row holding its record's index.
 * CellText and SortRows then read those rows, working sort keys out from date and time only when
 * needed.
 */
#include "diary/RecordList.h"

#include <utility>

#include "codec/ListOrder.h"
#include "diary/DateText.h"

namespace diary {
namespace {

// Copies the record's five texts; keyless marks a row whose sort key must stay empty.
VisibleRow RowOf(const DiaryRecord &record, int index, bool keyless)
{
    return VisibleRow{record.date, record.time, record.msg, record.launch_file, record.param_str, index, keyless};
}

// The texts a row holds; the sort key is not one of them.
const QString &StoredText(const VisibleRow &row, int column)
{
    // A reference is returned, so the default case needs a static string that outlives the call;
    // ColReversDate lands there, which is why CellText and SortRows handle it first.
    switch (column) {
    case ColDate:
        return row.date;
    case ColTime:
        return row.time;
    case ColMsg:
        return row.msg;
    case ColLaunchFile:
        return row.launch_file;
    case ColParamStr:
        return row.param_str;
    default: {
        static const QString none;
        return none;
    }
    }
}

} // namespace

FilterSetup SetupFilter(int filterIndex, QDate today, QDate pickerDate, const FilterSetup &previous)
{
    // Starts with both modes off and both controls disabled, so with today 31.12.2004, Tomorrow
    // gives the one-day view of 01.01.2005.
    FilterSetup setup;
    setup.pickerDate = pickerDate;
    switch (filterIndex) {
    case FilterToday:
        setup.pickerDate = today;
        break;
    case FilterTomorrow:
        setup.pickerDate = today.addDays(1);
        break;
    case FilterPast:
        setup.state.pastMode = true;
        setup.sortByDateEnabled = true;
        break;
    case FilterByDate:
        setup.pickerEnabled = true;
        break;
    case FilterAll:
        setup.state.showAllMode = true;
        setup.sortByDateEnabled = true;
        break;
    default:
        // No entry selected: the last filter still applies and the picker
        // keeps whatever date it shows now.
        setup = previous;
        setup.pickerDate = pickerDate;
        break;
    }
    return setup;
}

std::vector<VisibleRow> BuildVisibleRows(const UnvisibleList &records, bool diaryEmpty, const FilterState &state,
                                         QDate pickerDate, QDate today, QStringList *badDates)
{
    std::vector<VisibleRow> rows;
    if (diaryEmpty)
        return rows;

    // All wins over past when both flags are set, and only here can a row be keyless.
    if (state.showAllMode) {
        rows.reserve(records.size());
        for (size_t i = 0; i < records.size(); ++i)
            rows.push_back(RowOf(records[i], int(i), records[i].cutShort));
        return rows;
    }

    // Computed once: comparing texts is what the one-day views do.
    const QString pickerText = state.pastMode ? QString() : ShortDateText(pickerDate);
    for (size_t i = 0; i < records.size(); ++i) {
        const DiaryRecord &record = records[i];
        bool shown = false;
        if (state.pastMode) {
            const std::optional<QDate> date = ParseShortDate(record.date);
            // Each record with an unreadable date adds its text, so a repeated text is added
            // repeatedly.
            if (!date && badDates)
                badDates->append(record.date);
            shown = date && *date < today;
        } else {
            // An empty picker text shows nothing, not even records whose date is empty.
            shown = !pickerText.isEmpty() && record.date == pickerText;
        }
        if (shown)
            rows.push_back(RowOf(record, int(i), false));
    }
    return rows;
}

QString SortKeyOf(const VisibleRow &row)
{
    return row.keyless ? QString() : SortKey(row.date, row.time);
}

QString CellText(const VisibleRow &row, int column)
{
    return column == ColReversDate ? SortKeyOf(row) : StoredText(row, column);
}

void SortRows(std::vector<VisibleRow> &rows, int column, bool ascending)
{
    if (column != ColReversDate) {
        codec::SortByCell(
            rows, [column](const VisibleRow &row) { return QStringView(StoredText(row, column)); }, ascending);
        return;
    }
    // The keys are made for the sort, one after another in one string, and
    // dropped after it: a sort of a large list makes no string per row.
    QString keys;
    keys.reserve(qsizetype(rows.size()) * 16);
    // Offsets, not views, are kept while keys grows: an append may move its buffer and leave
    // earlier views dangling.
    std::vector<qsizetype> ends;
    ends.reserve(rows.size());
    for (const VisibleRow &row : rows) {
        if (!row.keyless)
            AppendSortKey(keys, row.date, row.time);
        // A keyless row repeats the last end, giving an empty cell: keys 2004.12.3110:00, none,
        // 2005.01.0109:30 give ends 15, 15, 30.
        ends.push_back(keys.size());
    }
    std::vector<QStringView> cells;
    cells.reserve(rows.size());
    qsizetype start = 0;
    for (const qsizetype end : ends) {
        cells.push_back(QStringView(keys).mid(start, end - start));
        start = end;
    }
    // The views point into keys, so they are used only here, while keys still lives.
    codec::Reorder(rows, codec::SortedPositions(cells, ascending));
}

} // namespace diary
