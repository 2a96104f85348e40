/*
 * Tests for the record list logic. SetupFilter maps a filter index (0 today, 1 tomorrow, 2 not
 * reminded, 3 by date, 4 all) and the date picker's state to a FilterSetup. BuildVisibleRows picks
 * rows from a fixed eight-record diary using that setup and lists dates it cannot read. SortRows
 * orders rows by one column. visibleRows feeds SetupFilter's result straight into
 * BuildVisibleRows, so the two are checked in the order they are used together, with a fixed today
 * in place of the clock.
 */
#include <QTest>

#include "diary/RecordList.h"

using diary::DiaryRecord;
using diary::FilterSetup;
using diary::VisibleRow;

// Registering the type lets FilterSetup be a column in a QTest data table.
Q_DECLARE_METATYPE(diary::FilterSetup)

namespace {

// A fixed today, passed to every call, so the expected rows do not depend on when the test runs.
const QDate Today(2004, 2, 3);

// The diary the filters are tried on. The last record was read without its
// final line end: "all" shows it without a key, as the read left it, and a
// one-day view with a fresh one.
const diary::UnvisibleList Diary{
    {"03.02.2004", "09:05", "today, later", "(null)", "0100000000"},
    {"04.02.2004", "10:30", "tomorrow", "(null)", "0000000000"},
    {"02.02.2004", "23:59", "yesterday", "(null)", "0000000000"},
    {"03.02.2004", "00:00", "today, already past", "(null)", "0000000000"},
    {"2004-02-03", "12:00", "today in ISO form", "(null)", "0000000000"},
    {"3.2.2004", "08:00", "today without leading zeros", "(null)", "0000000000"},
    {"15.01.2003", "08:00", "last year", "C:\\a.exe", "1000000000"},
    {"05.02.2004", "07:00", "read without line end", "(null)", "0000000000", true},
};

// Builds a row whose recordIndex holds its input position, so sortRows can read back where each
// row started.
VisibleRow RowWithCell(int column, const QString &text, int id)
{
    VisibleRow row;
    row.recordIndex = id;
    if (column == diary::ColReversDate) {
        // A key "yyyy.MM.ddhh:mm" stands for the date and time it is made of;
        // an empty one for a row without a key.
        row.keyless = text.isEmpty();
        if (!row.keyless) {
            // For the key "2004.02.0309:05", characters 8–9 give the day "03", 5–6 the month "02"
            // and 0–3 the year "2004", making "03.02.2004". Everything from position 10 on,
            // "09:05", is the time.
            row.date = text.mid(8, 2) + u'.' + text.mid(5, 2) + u'.' + text.left(4);
            row.time = text.mid(10);
        }
        return row;
    }
    // Any other column is used directly as a position in this array of date, time, message, file
    // and switches.
    QString *cells[] = {&row.date, &row.time, &row.msg, &row.launch_file, &row.param_str};
    *cells[column] = text;
    return row;
}

} // namespace

class TestRecordFilters : public QObject {
    Q_OBJECT
private slots:
    void setupFilter_data();
    void setupFilter();
    void visibleRows_data();
    void visibleRows();
    void sortRows_data();
    void sortRows();
};

void TestRecordFilters::setupFilter_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QDate>("pickerBefore");
    QTest::addColumn<FilterSetup>("previous");
    QTest::addColumn<bool>("pastMode");
    QTest::addColumn<bool>("showAllMode");
    QTest::addColumn<QDate>("pickerAfter");
    QTest::addColumn<bool>("pickerEnabled");
    QTest::addColumn<bool>("sortByDateEnabled");

    // The picked date differs from Today, so each row shows whether the picker was moved or kept.
    const QDate picked(2004, 3, 8);
    // The two previous setups have opposite flags, so each row shows which flags are set anew and
    // which are carried over.
    FilterSetup pastBefore;
    pastBefore.state.pastMode = true;
    pastBefore.pickerDate = QDate(2001, 1, 1);
    pastBefore.sortByDateEnabled = true;
    FilterSetup byDateBefore;
    byDateBefore.pickerEnabled = true;

    // Choosing today clears past and show-all mode and disables both the picker and sort-by-date,
    // even though the previous setup had sort-by-date on.
    QTest::newRow("today moves the picker to today")
        << 0 << picked << pastBefore << false << false << Today << false << false;
    QTest::newRow("tomorrow moves the picker to the next day")
        << 1 << picked << pastBefore << false << false << QDate(2004, 2, 4) << false << false;
    // Not reminded turns on past mode and sort-by-date, and turns the picker off without moving
    // it.
    QTest::newRow("not reminded sets past mode and keeps the picker")
        << 2 << picked << byDateBefore << true << false << picked << false << true;
    QTest::newRow("by date enables the picker and keeps its date")
        << 3 << picked << pastBefore << false << false << picked << true << false;
    QTest::newRow("all sets show-all mode") << 4 << picked << pastBefore << false << true << picked << false << true;
    // With no entry selected, the flags come from the previous setup. The picker keeps the date it
    // had (pickerBefore), not the previous setup's stored 2001 date.
    QTest::newRow("no entry keeps the last filter")
        << -1 << picked << pastBefore << true << false << picked << false << true;
    // An index above 4 behaves like no entry: byDateBefore's enabled picker is kept.
    QTest::newRow("index past the entries keeps the last filter")
        << 5 << picked << byDateBefore << false << false << picked << true << false;
}

void TestRecordFilters::setupFilter()
{
    QFETCH(int, index);
    QFETCH(QDate, pickerBefore);
    QFETCH(FilterSetup, previous);

    // The arguments are the index, today, the picker's current date and the last setup.
    const FilterSetup setup = diary::SetupFilter(index, Today, pickerBefore, previous);
    // QTEST compares each field against the column of that name in the current row.
    QTEST(setup.state.pastMode, "pastMode");
    QTEST(setup.state.showAllMode, "showAllMode");
    QTEST(setup.pickerDate, "pickerAfter");
    QTEST(setup.pickerEnabled, "pickerEnabled");
    QTEST(setup.sortByDateEnabled, "sortByDateEnabled");
}

void TestRecordFilters::visibleRows_data()
{
    QTest::addColumn<int>("filterIndex");
    QTest::addColumn<QDate>("picker");
    QTest::addColumn<bool>("diaryEmpty");
    QTest::addColumn<QList<int>>("shown");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("badDates");

    // An invalid date stands in for the picker wherever the filter ignores it.
    const QDate none;
    // Records dated today in another form ("3.2.2004", "2004-02-03") never
    // match the text of today.
    QTest::newRow("today, by text only") << 0 << none << false << QList<int>{0, 3}
                                         << QStringList{"2004.02.0309:05", "2004.02.0300:00"} << QStringList();
    // Only record 1 is dated 04.02.2004.
    QTest::newRow("tomorrow") << 1 << none << false << QList<int>{1} << QStringList{"2004.02.0410:30"} << QStringList();
    // Records 2 and 6 are dated before today. "2004-02-03" cannot be read, so its record is not
    // shown and its date is listed. Record 5, "3.2.2004", is read as today and left out. Record 3
    // is also left out although its time 00:00 has passed, so only the day counts.
    QTest::newRow("not reminded: strictly before today, bad dates listed")
        << 2 << none << false << QList<int>{2, 6} << QStringList{"2004.02.0223:59", "2003.01.1508:00"}
        << QStringList{"2004-02-03"};
    // Only record 2 falls on 2 February.
    QTest::newRow("by date: the picked day")
        << 3 << QDate(2004, 2, 2) << false << QList<int>{2} << QStringList{"2004.02.0223:59"} << QStringList();
    // Record 7 was read cut short, yet this one-day view gives it the key "2004.02.0507:00".
    QTest::newRow("by date: a record read without line end gets a key")
        << 3 << QDate(2004, 2, 5) << false << QList<int>{7} << QStringList{"2004.02.0507:00"} << QStringList();
    QTest::newRow("by date: a day without records")
        << 3 << QDate(2004, 2, 10) << false << QList<int>() << QStringList() << QStringList();
    // Every record is shown in file order. The unreadable "2004-02-03" and the cut-short record 7
    // have empty keys. "3.2.2004" gets the padded key "2004.02.0308:00". No bad dates are listed
    // under this filter.
    QTest::newRow("all: file order, keys as read") << 4 << none << false << QList<int>{0, 1, 2, 3, 4, 5, 6, 7}
                                                   << QStringList{"2004.02.0309:05",
                                                                  "2004.02.0410:30",
                                                                  "2004.02.0223:59",
                                                                  "2004.02.0300:00",
                                                                  "",
                                                                  "2004.02.0308:00",
                                                                  "2003.01.1508:00",
                                                                  ""}
                                                   << QStringList();
    // With the empty flag set, nothing is shown even though the list passed in holds eight
    // records, so the flag decides.
    QTest::newRow("empty diary shows nothing under all")
        << 4 << none << true << QList<int>() << QStringList() << QStringList();
    QTest::newRow("empty diary shows nothing under not reminded")
        << 2 << none << true << QList<int>() << QStringList() << QStringList();
}

void TestRecordFilters::visibleRows()
{
    QFETCH(int, filterIndex);
    QFETCH(QDate, picker);
    QFETCH(bool, diaryEmpty);
    QFETCH(QList<int>, shown);
    QFETCH(QStringList, keys);

    // A default previous setup means only the index and the picker date shape the result.
    const FilterSetup setup = diary::SetupFilter(filterIndex, Today, picker, FilterSetup());
    QStringList badDates;
    const std::vector<VisibleRow> rows =
        diary::BuildVisibleRows(Diary, diaryEmpty, setup.state, setup.pickerDate, Today, &badDates);

    QList<int> indexes;
    QStringList rowKeys;
    for (const VisibleRow &row : rows) {
        indexes << row.recordIndex;
        rowKeys << diary::SortKeyOf(row);
        // The reversed-date cell shows the same text that sorting uses as its key.
        QCOMPARE(diary::CellText(row, diary::ColReversDate), rowKeys.back());
        // recordIndex points into Diary, and every row carries its record's five texts unchanged.
        const DiaryRecord &record = Diary[size_t(row.recordIndex)];
        QCOMPARE(row.date, record.date);
        QCOMPARE(row.time, record.time);
        QCOMPARE(row.msg, record.msg);
        QCOMPARE(row.launch_file, record.launch_file);
        QCOMPARE(row.param_str, record.param_str);
    }
    QCOMPARE(indexes, shown);
    QCOMPARE(rowKeys, keys);
    QTEST(badDates, "badDates");
}

void TestRecordFilters::sortRows_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("ascending");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QList<int>>("order"); // positions in `cells`, sorted

    const QStringList keys{"2004.02.0309:05", "2003.01.1508:00", "", "2004.02.0300:00", "2004.02.0223:59", ""};
    // Ascending puts the 2003 key first, then 02.02, then 03.02 at 00:00 before 09:05. The empty
    // keys at positions 2 and 5 come last, in their input order.
    QTest::newRow("by date ascending, empty keys last")
        << int(diary::ColReversDate) << true << keys << QList<int>{1, 4, 3, 0, 2, 5};
    // Descending puts the empty keys first, still as 2 then 5, so their order is not reversed
    // along with the rest.
    QTest::newRow("by date descending, empty keys first")
        << int(diary::ColReversDate) << false << keys << QList<int>{2, 5, 0, 3, 4, 1};
    // Times compare as text, which is chronological because hours and minutes are two digits.
    QTest::newRow("by time alone") << int(diary::ColTime) << true << QStringList{"23:59", "09:05", "00:00", "10:30"}
                                   << QList<int>{2, 1, 3, 0};
    // The two 09:00 cells (1, 3) and the three 10:00 cells (0, 2, 4) each keep their input order.
    QTest::newRow("equal cells keep their order ascending")
        << int(diary::ColTime) << true << QStringList{"10:00", "09:00", "10:00", "09:00", "10:00"}
        << QList<int>{1, 3, 0, 2, 4};
    // Descending puts the 10:00 group first but does not reverse the order inside either group.
    QTest::newRow("equal cells keep their order descending")
        << int(diary::ColTime) << false << QStringList{"10:00", "09:00", "10:00", "09:00", "10:00"}
        << QList<int>{0, 2, 4, 1, 3};
    // Enough rows that an unstable sort would not keep them by chance.
    QStringList many;
    QList<int> earlyFirst;
    QList<int> lateFirst;
    // Even positions hold 10:00 and odd positions 09:00, so ascending gives the odd positions in
    // order, then the even ones.
    for (int i = 0; i < 64; ++i)
        many << (i % 2 ? "09:00" : "10:00");
    for (int i = 1; i < 64; i += 2)
        earlyFirst << i;
    for (int i = 0; i < 64; i += 2)
        lateFirst << i;
    QTest::newRow("many equal cells keep their order ascending")
        << int(diary::ColTime) << true << many << (earlyFirst + lateFirst);
    QTest::newRow("many equal cells keep their order descending")
        << int(diary::ColTime) << false << many << (lateFirst + earlyFirst);
    // Latin letters compare without case, so "alp" comes before both "Alpha" and "alpha", and
    // those two keep their input order (2, 3). "_" sorts after every letter, which puts "_note"
    // last.
    QTest::newRow("messages: a-z folded, '_' after letters")
        << int(diary::ColMsg) << true << QStringList{"_note", "beta", "Alpha", "alpha", "Zulu", "alp"}
        << QList<int>{5, 2, 3, 1, 4, 0};
    // Latin "zebra" comes first. Cyrillic compares by code without folding case, so "ёж" comes
    // before capital "Яблоко", which comes before lowercase "альфа".
    QTest::newRow("messages: Cyrillic by Windows-1251 code, yo before a")
        << int(diary::ColMsg) << true
        << QStringList{QStringLiteral("альфа"), QStringLiteral("ёж"), QStringLiteral("Яблоко"), QStringLiteral("zebra")}
        << QList<int>{3, 1, 2, 0};
}

void TestRecordFilters::sortRows()
{
    QFETCH(int, column);
    QFETCH(bool, ascending);
    QFETCH(QStringList, cells);

    std::vector<VisibleRow> rows;
    // Each row gets only the tested column's cell, with its position as the id.
    for (int i = 0; i < cells.size(); ++i)
        rows.push_back(RowWithCell(column, cells[i], i));
    diary::SortRows(rows, column, ascending);

    QList<int> order;
    for (const VisibleRow &row : rows) {
        order << row.recordIndex;
        // Sorting moves whole rows: every row's cell still matches the input at its recorded
        // position.
        QCOMPARE(diary::CellText(row, column), cells[row.recordIndex]);
    }
    QTEST(order, "order");
}

QTEST_APPLESS_MAIN(TestRecordFilters)
#include "tst_recordfilters.moc"
