/*
 * Tests for the diary edit helpers. ComposeRecord turns a date, an hour, a minute, two texts and
 * three switches into a DiaryRecord. AppendedDiary adds that record's bytes after existing file
 * bytes, and ParseDiary reads the result back. FindRecord locates the record behind a shown row by
 * its texts. NextDayText and FitsOnOneLine are checked on their own. The expected bytes show the
 * stored form: four CR LF lines per record, holding "dd.MM.yyyy hh:mm", the message, the file and
 * a ten-character switch string, with an empty text written as "(null)".
 */
#include <QtTest>

#include "diary/DiaryFile.h"
#include "diary/RecordEdits.h"

using namespace diary;

// The changes a user makes: the record a save composes and how it is
// appended, the record of a row found again, the next day.
class TestRecordEdits : public QObject {
    Q_OBJECT

private slots:
    void composedTime_data();
    void composedTime();
    void composedFields_data();
    void composedFields();
    void appended_data();
    void appended();
    void appendKeepsEveryRecord_data();
    void appendKeepsEveryRecord();
    void findsFirstMatchingRecord();
    void matchIsExact_data();
    void matchIsExact();
    void nextDay_data();
    void nextDay();
    void oneLine_data();
    void oneLine();
};

// Hours and minutes on either side of ten check that each part is padded to two digits on its own:
// 9 and 5 give "09:05", 10 and 5 give "10:05".
void TestRecordEdits::composedTime_data()
{
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::addColumn<QString>("time");
    QTest::newRow("midnight") << 0 << 0 << "00:00";
    QTest::newRow("last minute") << 23 << 59 << "23:59";
    QTest::newRow("both below ten") << 9 << 5 << "09:05";
    QTest::newRow("hour ten") << 10 << 5 << "10:05";
    QTest::newRow("minute ten") << 9 << 10 << "09:10";
    QTest::newRow("ten o'clock") << 10 << 0 << "10:00";
}

void TestRecordEdits::composedTime()
{
    QFETCH(int, hour);
    QFETCH(int, minute);
    QFETCH(QString, time);
    ComposedRecord composed;
    // The date is fixed, so only the time varies between rows.
    composed.date = QDate(2004, 3, 15);
    composed.hour = hour;
    composed.minute = minute;
    const DiaryRecord record = ComposeRecord(composed);
    QCOMPARE(record.time, time);
    // The date text is day.month.year, each part zero-padded.
    QCOMPARE(record.date, QStringLiteral("15.03.2004"));
    // reversdate puts the date in year.month.day order and appends the time with no separator, so
    // 15 March 2004 at 09:05 gives "2004.03.1509:05", a text that sorts chronologically.
    QCOMPARE(record.reversdate(), QStringLiteral("2004.03.15") + time);
}

// Each switch sets one of the first three characters of the switch line: yearly the first, sound
// the second, power-off the third. The other seven characters are '0' in every row here.
void TestRecordEdits::composedFields_data()
{
    QTest::addColumn<QString>("msg");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("yearly");
    QTest::addColumn<bool>("sound");
    QTest::addColumn<bool>("powerOff");
    QTest::addColumn<QByteArray>("bytes");
    // An empty message and an empty file are each written as the text "(null)", not as an empty
    // line.
    QTest::newRow("empty message and file, no switch")
        << ""
        << "" << false << false << false << QByteArray("01.02.2005 07:08\r\n(null)\r\n(null)\r\n0000000000\r\n");
    // The seven-letter non-ASCII message is written as seven single bytes, not as UTF-8. A path
    // containing a blank is written unchanged.
    QTest::newRow("all three switches")
        << "Встреча"
        << "/home/u/a b.sh" << true << true << true
        << QByteArray("01.02.2005 07:08\r\n\xC2\xF1\xF2\xF0\xE5\xF7\xE0\r\n/home/u/a b.sh\r\n1110000000\r\n");
    QTest::newRow("yearly only") << "x"
                                 << "" << true << false << false
                                 << QByteArray("01.02.2005 07:08\r\nx\r\n(null)\r\n1000000000\r\n");
    QTest::newRow("sound only") << "x"
                                << "" << false << true << false
                                << QByteArray("01.02.2005 07:08\r\nx\r\n(null)\r\n0100000000\r\n");
    QTest::newRow("power-off only") << "x"
                                    << "" << false << false << true
                                    << QByteArray("01.02.2005 07:08\r\nx\r\n(null)\r\n0010000000\r\n");
}

void TestRecordEdits::composedFields()
{
    QFETCH(QString, msg);
    QFETCH(QString, file);
    QFETCH(bool, yearly);
    QFETCH(bool, sound);
    QFETCH(bool, powerOff);
    QFETCH(QByteArray, bytes);
    // The aggregate order is date, hour, minute, message, file, yearly, sound, power-off.
    ComposedRecord composed{QDate(2005, 2, 1), 7, 8, msg, file, yearly, sound, powerOff};
    // Appending to empty old bytes yields only the new record, so this compares the record's exact
    // serialized form.
    QCOMPARE(AppendedDiary({}, ComposeRecord(composed)), bytes);
}

// Each row shows how existing file bytes are kept or rewritten before the same new record is
// added.
void TestRecordEdits::appended_data()
{
    QTest::addColumn<QByteArray>("old");
    QTest::addColumn<QByteArray>("expected");
    // A new record always ends with CR LF, whatever line ends the old bytes use.
    const QByteArray record = "02.02.2005 10:00\r\nnew\r\n(null)\r\n0000000000\r\n";
    const QByteArray first = "01.02.2005 09:00\r\nold\r\n(null)\r\n0000000000";
    // With no old bytes, the result is the record alone.
    QTest::newRow("no file yet") << QByteArray() << record;
    QTest::newRow("after a whole record") << first + "\r\n" << first + "\r\n" + record;
    // Old bytes that use LF line ends are left unchanged. The record after them still uses CR LF,
    // so the file ends up mixing both kinds.
    QTest::newRow("after LF line ends, kept as they are") << QByteArray("01.02.2005 09:00\nold\n(null)\n0000000000\n")
                                                          << "01.02.2005 09:00\nold\n(null)\n0000000000\n" + record;
    // The new date would otherwise be glued onto the last record's switches.
    QTest::newRow("last line without a line end") << first << first + "\r\n" + record;
    // When lone CRs end the lines, the old content is written out again with CR LF, byte for byte
    // the same as the whole-record case.
    QTest::newRow("lines ending with a lone CR are written anew")
        << QByteArray("01.02.2005 09:00\rold\r(null)\r0000000000\r") << first + "\r\n" + record;
    // A record that stops after its message is completed with "(null)" for both the file line and
    // the switch line. The switch line gets "(null)" too, not ten zeros.
    QTest::newRow("a record cut short is kept whole")
        << QByteArray("01.02.2005 09:00\r\nold\r\n")
        << QByteArray("01.02.2005 09:00\r\nold\r\n(null)\r\n(null)\r\n") + record;
}

void TestRecordEdits::appended()
{
    QFETCH(QByteArray, old);
    QFETCH(QByteArray, expected);
    // The file is left empty and all switches are off, so the new record matches the one in
    // appended_data.
    ComposedRecord composed{QDate(2005, 2, 2), 10, 0, QStringLiteral("new"), {}, false, false, false};
    QCOMPARE(AppendedDiary(old, ComposeRecord(composed)), expected);
}

// Irregular old contents whose records must all survive an append: leading blank lines, the
// impossible date 31.02, a lone CR inside a message, and arbitrary bytes.
void TestRecordEdits::appendKeepsEveryRecord_data()
{
    QTest::addColumn<QByteArray>("old");
    QTest::newRow("blank lines first") << QByteArray("\r\n\r\n01.02.2005 09:00\r\na\r\n(null)\r\n0000000000\r\n");
    QTest::newRow("bad date") << QByteArray("31.02.2005 09:00\r\na\r\n(null)\r\n0000000000\r\n");
    QTest::newRow("lone CR inside a message") << QByteArray("01.02.2005 09:00\r\na\rb\r\n(null)\r\n0000000000\r\n");
    QTest::newRow("garbage") << QByteArray("\x01\x02\xFF\r\r\n\n\rzz");
}

void TestRecordEdits::appendKeepsEveryRecord()
{
    QFETCH(QByteArray, old);
    ComposedRecord composed{QDate(2005, 2, 2), 10, 0, QStringLiteral("new"), {}, true, false, false};
    const DiaryRecord record = ComposeRecord(composed);
    // Parsing before and after the append gives the lists that are compared record by record.
    const UnvisibleList before = ParseDiary(old).records;
    const UnvisibleList after = ParseDiary(AppendedDiary(old, record)).records;
    // An empty field of a record cut short is stored as "(null)", its meaning.
    const auto stored = [](const QString &text) { return text.isEmpty() ? NullText : text; };
    // The append adds exactly one record and drops none, even from garbage input.
    QCOMPARE(after.size(), before.size() + 1);
    for (std::size_t i = 0; i < before.size(); ++i) {
        QCOMPARE(after[i].date, before[i].date);
        QCOMPARE(after[i].msg, stored(before[i].msg));
        QCOMPARE(after[i].param_str, stored(before[i].param_str));
    }
    // The new record parses back equal to the record that was composed, so composing and parsing
    // round-trip.
    QCOMPARE(after.back(), record);
}

// Copies the five texts of a record into a row, so FindRecord can match it only by those texts.
static VisibleRow RowOf(const DiaryRecord &record)
{
    return {record.date, record.time, record.msg, record.launch_file, record.param_str, -1};
}

void TestRecordEdits::findsFirstMatchingRecord()
{
    const DiaryRecord twin{"01.02.2005", "09:00", "a", "(null)", "0000000000"};
    const DiaryRecord other{"01.02.2005", "09:00", "b", "(null)", "0000000000"};
    // "twin" appears twice, at positions 1 and 2.
    const UnvisibleList records{other, twin, twin};
    // Of two equal records, the first one is found: position 1, not 2.
    QCOMPARE(FindRecord(records, RowOf(twin)), std::optional<std::size_t>(1));
    // The "other" record differs only in its message and is still found, at position 0.
    QCOMPARE(FindRecord(records, RowOf(other)), std::optional<std::size_t>(0));
    // Only the texts are compared: a row of "all" shown without a key (its
    // record read cut short) still finds its record.
    VisibleRow keyless = RowOf(twin);
    keyless.keyless = true;
    DiaryRecord cutShort = twin;
    cutShort.cutShort = true;
    // The keyless flag on the row and the cut-short flag on the record do not stop a match:
    // position 1 is returned.
    QCOMPARE(FindRecord(UnvisibleList{other, cutShort}, keyless), std::optional<std::size_t>(1));
}

// The field number selects an entry in the fields array of matchIsExact: 0 date, 1 time, 2
// message, 3 file, 4 switches. Each row changes exactly one of them.
void TestRecordEdits::matchIsExact_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    QTest::newRow("date") << 0 << "02.02.2005";
    QTest::newRow("time") << 1 << "09:01";
    // Messages compare case-sensitively, and a trailing blank is not trimmed, so "A" and "a " both
    // miss the record "a".
    QTest::newRow("message letter case") << 2 << "A";
    QTest::newRow("message trailing blank") << 2 << "a ";
    QTest::newRow("file") << 3 << "/bin/true";
    QTest::newRow("switches") << 4 << "1000000000";
}

void TestRecordEdits::matchIsExact()
{
    QFETCH(int, field);
    QFETCH(QString, text);
    const DiaryRecord record{"01.02.2005", "09:00", "a", "(null)", "0000000000"};
    VisibleRow row = RowOf(record);
    // The pointers let one number from the data table pick which of the row's texts to overwrite.
    QString *fields[] = {&row.date, &row.time, &row.msg, &row.launch_file, &row.param_str};
    *fields[field] = text;
    // With one differing field, the lookup over the single record returns no index.
    QCOMPARE(FindRecord({record}, row), std::nullopt);
}

// Covers rollover of the year, of the month, and of February in both leap and common years.
void TestRecordEdits::nextDay_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("next");
    QTest::newRow("year end") << "31.12.2004"
                              << "01.01.2005";
    QTest::newRow("leap year February") << "28.02.2004"
                                        << "29.02.2004";
    QTest::newRow("common year February") << "28.02.2005"
                                          << "01.03.2005";
    QTest::newRow("leap day") << "29.02.2004"
                              << "01.03.2004";
    QTest::newRow("month end") << "30.04.2005"
                               << "01.05.2005";
    // Input without leading zeros is accepted, while the output is always zero-padded.
    QTest::newRow("one-digit day") << "1.2.2005"
                                   << "02.02.2005";
}

void TestRecordEdits::nextDay()
{
    QFETCH(QString, date);
    QFETCH(QString, next);
    // The result is an optional because NextDayText gives no value for a date that does not exist,
    // as oneLine checks with 31 February.
    QCOMPARE(NextDayText(date), std::optional<QString>(next));
}

// Each stored field takes exactly one line of the file, so any CR or LF makes a text unfit.
void TestRecordEdits::oneLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("fits");
    // Blanks and semicolons are allowed.
    QTest::newRow("plain path") << "/home/u/a b;c.sh" << true;
    QTest::newRow("LF") << "/tmp/a\nb" << false;
    QTest::newRow("CR") << "/tmp/a\rb" << false;
    // Stored as is, this path would end its line and start a text that reads as a new record's
    // date line.
    QTest::newRow("CR LF forging a record") << "/tmp/a\r\n01.01.2005 10:00" << false;
}

void TestRecordEdits::oneLine()
{
    QFETCH(QString, text);
    QFETCH(bool, fits);
    QCOMPARE(FitsOnOneLine(text), fits);
    // This check does not depend on the row's data. It runs once per row: an impossible date
    // yields no next day.
    QVERIFY(!NextDayText(QStringLiteral("31.02.2005")));
}

// No application object is created, because none of these functions needs an event loop or
// widgets.
QTEST_APPLESS_MAIN(TestRecordEdits)
#include "tst_recordedits.moc"
