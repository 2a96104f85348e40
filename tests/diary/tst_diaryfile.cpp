/*
 * Tests the diary's byte format and its file reads and writes. ParseDiary groups lines four to a
 * record, accepting CR LF, LF or CR ends, skipping blank lines, decoding Windows-1251 and listing
 * dates it cannot read in badDates. FormatDiary writes records back with CR LF ends, and for such
 * input the two must reproduce the bytes exactly. Describe flattens each record and its reversdate
 * key into one comparable string. ReadDiaryFile and WriteDiaryFile are then checked against
 * missing files, folders, links and names that make them fail, where a failed write must leave the
 * old bytes as they were.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "../support/FileBytes.h"
#include "../support/FileResults.h"
#include "diary/DiaryFile.h"

using diary::DiaryRecord;
using diary::UnvisibleList;

Q_DECLARE_METATYPE(diary::UnvisibleList)

namespace {

// One record as "date|time|msg|launch_file|param_str|reversdate", so a table
// row states a whole record on one line and a failure shows which field moved.
QString Describe(const DiaryRecord &r)
{
    // reversdate() is built from the date's value and the time's text: "03.02.2004" and "09:05"
    // give "2004.02.0309:05"; it is empty for a date that does not parse or a record whose last
    // line has no end.
    return QStringList{r.date, r.time, r.msg, r.launch_file, r.param_str, r.reversdate()}.join(u'|');
}

// Keeps record order, so one QCOMPARE covers a whole diary.
QStringList Describe(const UnvisibleList &records)
{
    QStringList lines;
    for (const DiaryRecord &r : records)
        lines << Describe(r);
    return lines;
}

// Fills the five fields in file order: date, time, message, launch file, flags.
DiaryRecord Record(const QString &date, const QString &time, const QString &msg, const QString &launch,
                   const QString &param)
{
    return DiaryRecord{date, time, msg, launch, param};
}

// "Позвонить" in Windows-1251.
const QByteArray CallBytes("\xcf\xee\xe7\xe2\xee\xed\xe8\xf2\xfc");

// Two records as the program writes them, CR LF ended; Rec1Text and Rec2Text are what Describe
// gives for them.
const QByteArray Rec1("03.02.2004 09:05\r\nfirst\r\n(null)\r\n0100000000\r\n");
const QByteArray Rec2("04.02.2004 10:30\r\nsecond\r\nC:\\Tools\\run.exe\r\n1000000000\r\n");
const QString Rec1Text("03.02.2004|09:05|first|(null)|0100000000|2004.02.0309:05");
const QString Rec2Text("04.02.2004|10:30|second|C:\\Tools\\run.exe|1000000000|2004.02.0410:30");

} // namespace

class TestDiaryFile : public QObject {
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void format_data();
    void format();
    void roundTripIsByteForByte_data();
    void roundTripIsByteForByte();
    void manyDistinctFieldsAllRead();
    void everyTimeAndFlagsReadAsWritten();
    void readMissingFileIsEmptyDiary();
    void readFailureIsNoEmptyDiary_data();
    void readFailureIsNoEmptyDiary();
    void writeThenRead();
    void writeFailureKeepsOldFile_data();
    void writeFailureKeepsOldFile();
};

void TestDiaryFile::parse_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // True when no record was found, not when the file had no bytes: a file of only blank lines is
    // empty too.
    QTest::addColumn<bool>("diaryEmpty");
    QTest::addColumn<QStringList>("records");
    QTest::addColumn<QStringList>("badDates");

    QTest::newRow("empty file") << QByteArray() << true << QStringList() << QStringList();
    // Leading blank lines are skipped and do not shift the four-line grouping.
    QTest::newRow("records after blank lines at the start are kept")
        << QByteArray("\r\n" + Rec1 + Rec2) << false << QStringList{Rec1Text, Rec2Text} << QStringList();
    QTest::newRow("blank lines at the start with LF only and blanks")
        << QByteArray("\n  \n\t\n" + Rec1) << false << QStringList{Rec1Text} << QStringList();
    QTest::newRow("only blank lines hold no record")
        << QByteArray("\r\n \r\n\n") << true << QStringList() << QStringList();
    QTest::newRow("two records as the program writes them")
        << QByteArray(Rec1 + Rec2) << false << QStringList{Rec1Text, Rec2Text} << QStringList();
    QTest::newRow("blank lines between records are skipped")
        << QByteArray(Rec1 + "\r\n\r\n\n \t\r\n" + Rec2) << false << QStringList{Rec1Text, Rec2Text} << QStringList();
    // In a CR LF diary a CR not followed by LF is text, so "a\rb" stays one message.
    QTest::newRow("lone CR inside a message of a CR LF diary stays in the message")
        << QByteArray("03.02.2004 09:05\r\na\rb\r\n(null)\r\n0100000000\r\n" + Rec2) << false
        << QStringList{"03.02.2004|09:05|a\rb|(null)|0100000000|2004.02.0309:05", Rec2Text} << QStringList();
    // Only the CR LF pair ends the line, so the CR just before it stays at the end of the message
    // and launch fields.
    QTest::newRow("CR before CR LF ends the field's text")
        << QByteArray("03.02.2004 09:05\r\nfirst\r\r\nC:\\a\r\r\n0100000000\r\n") << false
        << QStringList{"03.02.2004|09:05|first\r|C:\\a\r|0100000000|2004.02.0309:05"} << QStringList();
    // The CR after the blank line is not taken as a line end; it becomes the first byte of the
    // next date, "\r04.02.2004", which is bad, so that record has no key.
    QTest::newRow("a lone CR in a blank line of an LF diary is no blank line")
        << QByteArray(Rec1 + "\r\n\r" + Rec2) << false
        << QStringList{Rec1Text, "\r04.02.2004|10:30|second|C:\\Tools\\run.exe|1000000000|"}
        << QStringList{"\r04.02.2004"};
    QTest::newRow("trailing blank lines make no record")
        << QByteArray(Rec1 + "\r\n\r\n  \t\r\n") << false << QStringList{Rec1Text} << QStringList();
    // The record is still read, but with no line end after its flags it gets no key; its date is
    // fine, so it is not listed as bad.
    QTest::newRow("last line without line end has no key")
        << QByteArray(Rec1 + "04.02.2004 10:30\r\nsecond\r\n(null)\r\n1000000000") << false
        << QStringList{Rec1Text, "04.02.2004|10:30|second|(null)|1000000000|"} << QStringList();
    // An empty line is an empty field, and the text "(null)" is kept as a message, not taken as no
    // value.
    QTest::newRow("(null) is kept as text and an empty line is an empty field")
        << QByteArray("03.02.2004 09:05\r\n(null)\r\n\r\n\r\n") << false
        << QStringList{"03.02.2004|09:05|(null)|||2004.02.0309:05"} << QStringList();
    QTest::newRow("Cyrillic message in Windows-1251")
        << QByteArray("03.02.2004 09:05\r\n" + CallBytes + "\r\n(null)\r\n0100000000\r\n") << false
        << QStringList{QStringLiteral("03.02.2004|09:05|Позвонить|(null)|0100000000|2004.02.0309:05")} << QStringList();
    // The bad record is kept with an empty key and its date is listed; the records after it still
    // parse.
    QTest::newRow("bad date is listed and reading goes on")
        << QByteArray(Rec1 + "2004-02-03 11:00\r\nbad\r\n(null)\r\n0000000000\r\n" + Rec2) << false
        << QStringList{Rec1Text, "2004-02-03|11:00|bad|(null)|0000000000|", Rec2Text} << QStringList{"2004-02-03"};
    QTest::newRow("CR-only line ends") << QByteArray(
                                              "03.02.2004 09:05\rfirst\r(null)\r0100000000\r04.02.2004 10:30\rsecond\r"
                                              "C:\\Tools\\run.exe\r1000000000\r")
                                       << false << QStringList{Rec1Text, Rec2Text} << QStringList();
    QTest::newRow("LF-only line ends") << QByteArray(
                                              "03.02.2004 09:05\nfirst\n(null)\n0100000000\n04.02.2004 10:30\nsecond\n"
                                              "C:\\Tools\\run.exe\n1000000000\n")
                                       << false << QStringList{Rec1Text, Rec2Text} << QStringList();
    // Each CR after an LF starts the next line, so the fields begin with CR and the final lone CR
    // forms a record of its own whose date "\r" is bad.
    QTest::newRow("in a file with LF, the CR after an LF starts the next line")
        << QByteArray("03.02.2004 09:05\n\rfirst\n\r(null)\n\r0100000000\n\r") << false
        << QStringList{"03.02.2004|09:05|\rfirst|\r(null)|\r0100000000|2004.02.0309:05", "\r|||||"}
        << QStringList{"\r"};
    // A cut-off record is kept with empty fields and no key; its date is valid, so badDates stays
    // empty.
    QTest::newRow("record cut off after its date")
        << QByteArray(Rec1 + "04.02.2004") << false << QStringList{Rec1Text, "04.02.2004|||||"} << QStringList();
    QTest::newRow("record cut off after line 1")
        << QByteArray(Rec1 + "04.02.2004\r\n") << false << QStringList{Rec1Text, "04.02.2004|||||"} << QStringList();
    QTest::newRow("text after the time on line 1 is ignored")
        << QByteArray("03.02.2004 09:05 and more words\r\nfirst\r\n(null)\r\n0100000000\r\n" + Rec2) << false
        << QStringList{Rec1Text, Rec2Text} << QStringList();
    QTest::newRow("tabs and extra blanks around the words of line 1")
        << QByteArray("  03.02.2004 \t 09:05\t\r\nfirst\r\n(null)\r\n0100000000\r\n") << false << QStringList{Rec1Text}
        << QStringList();

    // Times and flag strings of the usual form are looked up by value; any
    // other form is read as it stands.
    QTest::newRow("times and flags at the edges of their usual form")
        << QByteArray("03.02.2004 00:00\r\na\r\n(null)\r\n0000000000\r\n"
                      "03.02.2004 23:59\r\nb\r\n(null)\r\n1111111111\r\n"
                      "03.02.2004 00:00\r\nc\r\n(null)\r\n1111111111\r\n"
                      "03.02.2004 01:00\r\nd\r\n(null)\r\n1000000000\r\n"
                      "03.02.2004 00:01\r\ne\r\n(null)\r\n0000000001\r\n")
        << false
        << QStringList{"03.02.2004|00:00|a|(null)|0000000000|2004.02.0300:00",
                       "03.02.2004|23:59|b|(null)|1111111111|2004.02.0323:59",
                       "03.02.2004|00:00|c|(null)|1111111111|2004.02.0300:00",
                       "03.02.2004|01:00|d|(null)|1000000000|2004.02.0301:00",
                       "03.02.2004|00:01|e|(null)|0000000001|2004.02.0300:01"}
        << QStringList();
    // "9:05" stays as it is and is joined to the key as it stands; the 0xFF in the flags is
    // decoded by Windows-1251 like any other byte.
    QTest::newRow("times and flags of other forms are read as they stand")
        << QByteArray("03.02.2004 24:00\r\na\r\n(null)\r\n0000000002\r\n"
                      "03.02.2004 9:05\r\nb\r\n(null)\r\n00000000001\r\n"
                      "03.02.2004 12:60\r\nc\r\n(null)\r\n000000000\r\n"
                      "03.02.2004 1a:05\r\nd\r\n(null)\r\n0\xff"
                      "00000000\r\n")
        << false
        << QStringList{"03.02.2004|24:00|a|(null)|0000000002|2004.02.0324:00",
                       "03.02.2004|9:05|b|(null)|00000000001|2004.02.039:05",
                       "03.02.2004|12:60|c|(null)|000000000|2004.02.0312:60",
                       QStringLiteral("03.02.2004|1a:05|d|(null)|0я00000000|2004.02.031a:05")}
        << QStringList();

    // Dates of the usual form are looked up by their value too, whether or
    // not they are a day; those of other forms are read as they stand.
    QTest::newRow("dates of the usual form and of others, repeated")
        << QByteArray("31.12.9999 10:00\r\na\r\n(null)\r\n0000000000\r\n"
                      "31.02.2004 10:00\r\nb\r\n(null)\r\n0000000000\r\n"
                      "3.2.2004 10:00\r\nc\r\n(null)\r\n0000000000\r\n"
                      "03.02.20a4 10:00\r\nd\r\n(null)\r\n0000000000\r\n"
                      "03/02/2004 10:00\r\ne\r\n(null)\r\n0000000000\r\n"
                      "01.01.0001 10:00\r\nf\r\n(null)\r\n0000000000\r\n"
                      "31.02.2004 11:00\r\ng\r\n(null)\r\n0000000000\r\n"
                      "3.2.2004 11:00\r\nh\r\n(null)\r\n0000000000\r\n"
                      "31.12.9999 11:00\r\ni\r\n(null)\r\n0000000000\r\n")
        << false
        << QStringList{"31.12.9999|10:00|a|(null)|0000000000|9999.12.3110:00",
                       "31.02.2004|10:00|b|(null)|0000000000|",
                       "3.2.2004|10:00|c|(null)|0000000000|2004.02.0310:00",
                       "03.02.20a4|10:00|d|(null)|0000000000|",
                       "03/02/2004|10:00|e|(null)|0000000000|",
                       "01.01.0001|10:00|f|(null)|0000000000|1.01.0110:00",
                       "31.02.2004|11:00|g|(null)|0000000000|",
                       "3.2.2004|11:00|h|(null)|0000000000|2004.02.0311:00",
                       "31.12.9999|11:00|i|(null)|0000000000|9999.12.3111:00"}
        << QStringList{"31.02.2004", "03.02.20a4", "03/02/2004", "31.02.2004"};

    const QByteArray longLine(100 * 1024, 'x');
    const QByteArray longWord(1000, '7');
    // The 1000-character first word is taken as the date and listed as bad, the second word as the
    // time; the 100 KB message is kept whole.
    QTest::newRow("100 KB message and words far longer than a date")
        << QByteArray(longWord + " " + longWord + "\r\n" + longLine + "\r\n(null)\r\n0000000000\r\n" + Rec2) << false
        << QStringList{QString(longWord + "|" + longWord + "|" + longLine + "|(null)|0000000000|"), Rec2Text}
        << QStringList{QString(longWord)};

    // NUL and control bytes are ordinary characters; 0xFF and 0xFE are "я" and "ю".
    const QString garbageDate = QString(QChar(1)) + QChar(0) + QStringLiteral("яю");
    const QString nulNul = QString(2, QChar(0));
    // The length 21 is given because the bytes hold NULs, which would end a plain C string; the
    // flags "\xff\xff" have no line end, so the record has no key.
    QTest::newRow("binary garbage with NUL bytes")
        << QByteArray("\x01\x00\xff\xfe \x00\x7f\r\n\x00\x00\r\n\x1b[0m\r\n\xff\xff", 21) << false
        << QStringList{garbageDate + "|" + QChar(0) + QChar(0x7f) + "|" + nulNul + "|\x1b[0m|" + QStringLiteral("яя") +
                       "|"}
        << QStringList{garbageDate};
}

void TestDiaryFile::parse()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, diaryEmpty);
    QFETCH(QStringList, records);
    QFETCH(QStringList, badDates);

    const diary::DiaryReadResult result = diary::ParseDiary(bytes);
    QCOMPARE(result.diaryEmpty, diaryEmpty);
    QCOMPARE(Describe(result.records), records);
    QCOMPARE(result.badDates, badDates);
}

void TestDiaryFile::format_data()
{
    QTest::addColumn<UnvisibleList>("records");
    QTest::addColumn<QByteArray>("bytes");

    // An empty list writes no bytes at all, not even a line end.
    QTest::newRow("empty list gives 0 bytes") << UnvisibleList() << QByteArray();
    QTest::newRow("four CR LF lines a record")
        << UnvisibleList{Record("03.02.2004", "09:05", "first", "(null)", "0100000000"),
                         Record("04.02.2004", "10:30", "second", "C:\\Tools\\run.exe", "1000000000")}
        << QByteArray(Rec1 + Rec2);
    // Every empty field, date and time included, is written as "(null)", so the first line is
    // "(null) (null)".
    QTest::newRow("empty fields written as (null)")
        << UnvisibleList{Record("", "", "", "", "")} << QByteArray("(null) (null)\r\n(null)\r\n(null)\r\n(null)\r\n");
    QTest::newRow("Cyrillic written in Windows-1251")
        << UnvisibleList{Record("03.02.2004", "09:05", QStringLiteral("Позвонить"), "(null)", "0100000000")}
        << QByteArray("03.02.2004 09:05\r\n" + CallBytes + "\r\n(null)\r\n0100000000\r\n");
    QTest::newRow("character outside Windows-1251 becomes ?")
        << UnvisibleList{Record("03.02.2004", "09:05", QStringLiteral("Call 日本"), "(null)", "0100000000")}
        << QByteArray("03.02.2004 09:05\r\nCall ??\r\n(null)\r\n0100000000\r\n");
}

void TestDiaryFile::format()
{
    QFETCH(UnvisibleList, records);
    QFETCH(QByteArray, bytes);
    QCOMPARE(diary::FormatDiary(records), bytes);
}

void TestDiaryFile::roundTripIsByteForByte_data()
{
    QTest::addColumn<QByteArray>("bytes");

    // Every row uses CR LF ends, the only ends FormatDiary writes, so an exact match is possible.
    QTest::newRow("no records") << QByteArray();
    QTest::newRow("records with Cyrillic, paths and (null)") << QByteArray(
        Rec1 + "05.02.2004 00:00\r\n" + CallBytes + "\r\nC:\\Program Files\\a b.exe\r\n0110000000\r\n" + Rec2);
    // The record with the bad date is written back as it was read.
    QTest::newRow("bad date in the middle keeps the records after it")
        << QByteArray(Rec1 + "2004-02-03 11:00\r\nbad\r\n(null)\r\n0000000000\r\n" + Rec2);
    QTest::newRow("lone CR inside a message, then the next record")
        << QByteArray("03.02.2004 09:05\r\na\rb\r\n(null)\r\n0100000000\r\n" + Rec2);
    // CRs the parse left in fields come back out where they were.
    QTest::newRow("lone CRs at the ends of fields")
        << QByteArray("03.02.2004 09:05\r\r\n\rfirst\r\r\n\r\r\n0100000000\r\r\n" + Rec2);
}

void TestDiaryFile::roundTripIsByteForByte()
{
    QFETCH(QByteArray, bytes);
    // Parsing then formatting must return these inputs unchanged, so for them the parser keeps
    // every byte FormatDiary writes.
    QCOMPARE(diary::FormatDiary(diary::ParseDiary(bytes).records), bytes);
}

// Repeated fields share one string on a read, up to a bound per kind of
// field; a diary past every bound, with fields alike but for a byte or two,
// reads every record whole and with its own key. A bad date that comes
// again while the tables grow is listed every time.
void TestDiaryFile::manyDistinctFieldsAllRead()
{
    QByteArray bytes;
    const QDate first(1990, 1, 1);
    constexpr int Count = 20000;
    // Record i is dated i days after 1 January 1990, except where i % 1000 == 500, which uses the
    // bad "31.02.2004"; times run through the 1440 minutes of a day, messages through seven texts,
    // and each launch path and flag string is unique.
    for (int i = 0; i < Count; ++i) {
        const QDate day = first.addDays(i);
        const QByteArray date = i % 1000 == 500 ? "31.02.2004" : day.toString(QStringLiteral("dd.MM.yyyy")).toLatin1();
        bytes +=
            date + ' ' + QTime(0, 0).addSecs(60 * (i % 1440)).toString(QStringLiteral("hh:mm")).toLatin1() + "\r\n";
        bytes += "\xC7\xE0\xEF\xE8\xF1\xFC " + QByteArray::number(i % 7) + "\r\n"; // "Запись"
        bytes += "/usr/bin/tool" + QByteArray::number(i) + "\r\n";
        bytes += QByteArray::number(1000000000 + i) + "\r\n";
    }
    const diary::DiaryReadResult read = diary::ParseDiary(bytes);
    QCOMPARE(read.records.size(), size_t(Count));
    // Count / 1000 = 20 bad dates, one for each record at i % 1000 == 500, in file order.
    QCOMPARE(read.badDates, QStringList(Count / 1000, QStringLiteral("31.02.2004")));
    // Each record's own key: day i after 1 January 1990, minute i of a day.
    const std::pair<int, const char *> keys[] = {
        {0, "1990.01.0100:00"},    {1, "1990.01.0200:01"},    {4095, "2001.03.1920:15"},  {4096, "2001.03.2020:16"},
        {8191, "2012.06.0516:31"}, {8192, "2012.06.0616:32"}, {19999, "2044.10.0321:19"},
    };
    // The indices sit on both sides of 4096 and 8192 and at the first and last record; none falls
    // on a bad-date record.
    for (const auto &[i, key] : keys) {
        const diary::DiaryRecord &record = read.records[size_t(i)];
        const QDate day = first.addDays(i);
        QCOMPARE(record.date, day.toString(QStringLiteral("dd.MM.yyyy")));
        QCOMPARE(record.msg, QStringLiteral("Запись %1").arg(i % 7));
        QCOMPARE(record.launch_file, QStringLiteral("/usr/bin/tool%1").arg(i));
        QCOMPARE(record.param_str, QString::number(1000000000 + i));
        QCOMPARE(record.reversdate(), QLatin1String(key));
    }
    // Writing the 20000 records back gives the input bytes exactly.
    QCOMPARE(diary::FormatDiary(read.records), bytes);
}

// Times of day and flag strings are read as texts made once for each value:
// every one of them reads back as the bytes it came from.
void TestDiaryFile::everyTimeAndFlagsReadAsWritten()
{
    QByteArray bytes;
    QStringList times;
    QStringList flags;
    // Minute i of the day with the flag string of i % 1024 in ten binary digits, so i = 5 gives
    // "0000000101"; with 1440 records every one of the 1024 such strings appears.
    for (int i = 0; i < 24 * 60; ++i) {
        times += QTime(0, 0).addSecs(60 * i).toString(QStringLiteral("hh:mm"));
        flags += QString::number(i % 1024, 2).rightJustified(10, u'0');
        bytes += "03.02.2004 " + times.last().toLatin1() + "\r\nm\r\n(null)\r\n" + flags.last().toLatin1() + "\r\n";
    }
    const diary::DiaryReadResult read = diary::ParseDiary(bytes);
    QCOMPARE(read.records.size(), size_t(times.size()));
    for (int i = 0; i < times.size(); ++i) {
        QCOMPARE(read.records[size_t(i)].time, times[i]);
        QCOMPARE(read.records[size_t(i)].param_str, flags[i]);
    }
    // The whole set must write back byte for byte.
    QCOMPARE(diary::FormatDiary(read.records), bytes);
}

void TestDiaryFile::readMissingFileIsEmptyDiary()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const diary::DiaryReadResult result = diary::ReadDiaryFile(dir.filePath(diary::DiaryFileName));
    // A missing file is status Missing, not a failure, and reads as an empty diary.
    QCOMPARE(result.status, codec::ReadStatus::Missing);
    QVERIFY(result.diaryEmpty);
    QVERIFY(result.records.empty());
    QVERIFY(result.badDates.isEmpty());
}

// The three things put at the diary's path, each of which must make the read fail.
enum class InPlace { Folder, FileOverTheLimit, DanglingLink };
Q_DECLARE_METATYPE(InPlace)

void TestDiaryFile::readFailureIsNoEmptyDiary_data()
{
    QTest::addColumn<InPlace>("inPlace");
    QTest::addColumn<codec::FileErrorKind>("kind");
    QTest::newRow("folder in its place") << InPlace::Folder << codec::FileErrorKind::InTheWay;
    QTest::newRow("one byte more than a diary may hold") << InPlace::FileOverTheLimit << codec::FileErrorKind::TooBig;
    QTest::newRow("link to a file that is gone") << InPlace::DanglingLink << codec::FileErrorKind::BrokenLink;
}

// The window must tell these from a missing diary: it shows nothing and
// writes nothing until a read succeeds.
void TestDiaryFile::readFailureIsNoEmptyDiary()
{
    QFETCH(InPlace, inPlace);
    QFETCH(codec::FileErrorKind, kind);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(diary::DiaryFileName);
    switch (inPlace) {
    case InPlace::Folder:
        // A folder with the diary's name: InTheWay.
        QVERIFY(QDir(dir.path()).mkdir(diary::DiaryFileName));
        break;
    case InPlace::FileOverTheLimit: {
        // Sparse: the size is there without the bytes.
        QFile file(path);
        // Only Rec1's bytes are written; resize then sets the size one byte past DiaryFileLimit,
        // which must give TooBig.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(Rec1) == Rec1.size());
        QVERIFY(file.resize(diary::DiaryFileLimit + 1));
        break;
    }
    case InPlace::DanglingLink:
        // A symbolic link to gone.dat, which is never created: BrokenLink.
        QVERIFY(QFile::link(dir.filePath("gone.dat"), path));
        break;
    }

    const diary::DiaryReadResult result = diary::ReadDiaryFile(path);
    // Even on failure diaryEmpty is true and records are empty, so only status tells a failed read
    // from an empty diary.
    QCOMPARE(result.status, codec::ReadStatus::Failed);
    QCOMPARE(result.error.kind, kind);
    QVERIFY(result.records.empty());
    QVERIFY(result.diaryEmpty);
}

void TestDiaryFile::writeThenRead()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(diary::DiaryFileName);
    // The old file is longer than what is written next, so the FileBytes check catches any old
    // tail left behind.
    QVERIFY(PutFile(path, "old content that is longer than the new one\r\n" + Rec2 + Rec2 + Rec2));

    const UnvisibleList records{Record("03.02.2004", "09:05", "first", "(null)", "0100000000")};
    // Success is reported as an error of kind None.
    QCOMPARE(diary::WriteDiaryFile(path, records).kind, codec::FileErrorKind::None);
    QCOMPARE(FileBytes(path), Rec1);
    const diary::DiaryReadResult read = diary::ReadDiaryFile(path);
    // The written file reads back with status Read and the same one record.
    QCOMPARE(read.status, codec::ReadStatus::Read);
    QCOMPARE(Describe(read.records), QStringList{Rec1Text});

    // Deleting every record leaves a file of 0 bytes, not a missing file.
    QCOMPARE(diary::WriteDiaryFile(path, {}).kind, codec::FileErrorKind::None);
    QVERIFY(QFile::exists(path));
    QCOMPARE(FileBytes(path), QByteArray());
}

// The suite may run as root, whom a read-only folder would not stop; these
// places fail for everyone.
enum class Blocker { FolderIsFile, PathIsDirectory, NameTooLongForTemporaryCopy };
Q_DECLARE_METATYPE(Blocker)

void TestDiaryFile::writeFailureKeepsOldFile_data()
{
    QTest::addColumn<Blocker>("blocker");
    QTest::addColumn<codec::FileErrorKind>("kind");
    QTest::newRow("folder is a regular file") << Blocker::FolderIsFile << codec::FileErrorKind::FolderIsFile;
    QTest::newRow("path is a directory") << Blocker::PathIsDirectory << codec::FileErrorKind::InTheWay;
    QTest::newRow("existing file, no room for the temporary copy's name")
        << Blocker::NameTooLongForTemporaryCopy << codec::FileErrorKind::Other;
}

void TestDiaryFile::writeFailureKeepsOldFile()
{
    QFETCH(Blocker, blocker);
    QFETCH(codec::FileErrorKind, kind);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());

    // `kept` is the file already on disk that a failed write must not touch.
    QString target;
    QString kept;
    switch (blocker) {
    case Blocker::FolderIsFile:
        // A regular file named "data" stands where the diary's folder should be.
        kept = dir.filePath("data");
        target = kept + "/" + diary::DiaryFileName;
        break;
    case Blocker::PathIsDirectory:
        target = dir.filePath(diary::DiaryFileName);
        QVERIFY(QDir(dir.path()).mkdir(diary::DiaryFileName));
        // The target is a folder; the file inside it is what must survive.
        kept = target + "/inside.txt";
        break;
    case Blocker::NameTooLongForTemporaryCopy:
        // 250 characters fit a file name; the ".XXXXXX" of the copy does not.
        target = dir.filePath(QString(250, u'd'));
        kept = target;
        break;
    }
    const QByteArray oldBytes = Rec1 + Rec2;
    // Written before the write under test, kept is what is in the way in the first two cases and
    // the old diary itself in the third.
    QVERIFY(PutFile(kept, oldBytes));

    const UnvisibleList records{Record("05.02.2004", "12:00", "new", "(null)", "0000000000")};
    const codec::FileError error = diary::WriteDiaryFile(target, records);
    QCOMPARE(error.kind, kind);
    // Whatever the error kind, kept still holds its old bytes.
    QCOMPARE(FileBytes(kept), oldBytes);
}

// QTEST_APPLESS_MAIN runs the slots without creating an application object.
QTEST_APPLESS_MAIN(TestDiaryFile)
#include "tst_diaryfile.moc"
