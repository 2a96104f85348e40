/*
 * Tests the reminder logic against a diary held as text records of the form "date
 * time|msg|param_str". The helpers turn such strings into an UnvisibleList and back, and turn tick
 * strings into QDateTime values. RunTicks drives one DueTracker through the ticks in order: each
 * beginTick returns a DueTest for that tick, the test marks late records, and TakeReminded removes
 * each due record from the list. The tracker carries what earlier ticks saw, so ticks must go
 * through the same tracker in their order. The other slots check DueIndex positions, the clock
 * texts, param_str switches, yearly copies, message and action lines, and the launch decision.
 */
#include <QTimeZone>
#include <QtTest>

#include "reminder/DueCheck.h"
#include "reminder/DueIndex.h"
#include "reminder/Reminded.h"
#include "reminder/Switches.h"

using diary::DiaryRecord;
using diary::UnvisibleList;

namespace {

// "dd.MM.yyyy hh:mm|msg|param_str" as the diary holds it.
DiaryRecord Record(const QString &text)
{
    // Splits on '|'; parts.value() returns an empty string for a missing part, so "d t|msg" yields
    // an empty param_str instead of failing.
    const QStringList parts = text.split(QLatin1Char('|'));
    DiaryRecord record;
    // The first part holds date and time separated by one blank, so "03.02.2004 10:00" gives date
    // "03.02.2004" and time "10:00".
    record.date = parts[0].section(QLatin1Char(' '), 0, 0);
    record.time = parts[0].section(QLatin1Char(' '), 1, 1);
    record.msg = parts.value(1);
    // Every record built here gets diary::NullText as its launch file; yearlyCopy sets its own
    // file afterwards.
    record.launch_file = diary::NullText;
    record.param_str = parts.value(2);
    return record;
}

QString Text(const DiaryRecord &record)
{
    // Rebuilds the same "date time|msg|param_str" form that Record reads, so lists can be compared
    // as plain strings; launch_file is not part of the text.
    return record.date + QLatin1Char(' ') + record.time + QLatin1Char('|') + record.msg + QLatin1Char('|') +
           record.param_str;
}

UnvisibleList Diary(const QStringList &texts)
{
    UnvisibleList list;
    for (const QString &text : texts)
        list.push_back(Record(text));
    return list;
}

QStringList Texts(const UnvisibleList &list)
{
    QStringList texts;
    for (const DiaryRecord &record : list)
        texts << Text(record);
    return texts;
}

// "dd.MM.yyyy hh:mm:ss" on the local wall clock, or an instant read in a
// zone, "2021-10-31T00:40:00Z@Europe/Berlin", for the zone's own wall clock.
QDateTime At(const QString &text)
{
    // The part after '@' names the zone; with no '@' it is empty and the local "dd.MM.yyyy
    // hh:mm:ss" form applies.
    const QString zone = text.section(QLatin1Char('@'), 1);
    // With a zone, the ISO instant is read as UTC and converted, so its date and time are that
    // zone's wall clock: "2021-10-31T00:40:00Z@Europe/Berlin" reads 02:40 on Berlin's summer
    // clock.
    const QDateTime time = zone.isEmpty() ? QDateTime::fromString(text, QStringLiteral("dd.MM.yyyy hh:mm:ss"))
                                          : QDateTime::fromString(text.section(QLatin1Char('@'), 0, 0), Qt::ISODate)
                                                .toTimeZone(QTimeZone(zone.toLatin1()));
    // An unparseable tick ends the run at once, so no test runs with an invalid time.
    if (!time.isValid())
        qFatal("bad tick %s", qPrintable(text));
    return time;
}

// The ticks as the window runs them: one test a tick, and the list walked with
// the same index after each reminded record, which leaves the list. Gives
// "tick: message line" for every reminder, "tick: missed message line" for a
// record missed long ago.
QStringList RunTicks(UnvisibleList &list, const QStringList &ticks)
{
    // One tracker serves every tick, because each beginTick compares with the minute of the tick
    // before.
    reminder::DueTracker tracker;
    QStringList reminded;
    for (int tick = 0; tick < ticks.size(); ++tick) {
        const reminder::DueTest test = tracker.beginTick(At(ticks[tick]));
        // check writes the mark for a late record, for example "[10:20] ", and leaves it empty for
        // a record in the tick's own minute; the expected rows show both.
        QString lateMark;
        // i is not advanced after a take, because the next record moves into position i.
        for (std::size_t i = 0; i < list.size();) {
            const reminder::Due due = test.check(list[i], &lateMark);
            if (due != reminder::Due::No) {
                // TakeReminded removes the record; a yearly record's copy lands at the end of the
                // list, so this walk reaches it in the same tick, and only the tracker keeps it
                // from being due again.
                const DiaryRecord record = reminder::TakeReminded(list, i);
                // MissedLongAgo puts "missed " before the mark, as in "1: missed [08:00] An hour
                // late".
                const QString missed = due == reminder::Due::MissedLongAgo ? QStringLiteral("missed ") : QString();
                reminded << QStringLiteral("%1: %2%3%4").arg(tick).arg(missed, lateMark, record.msg);
            } else {
                ++i;
            }
        }
    }
    return reminded;
}

} // namespace

// Each _data slot fills the rows that its namesake reads with QFETCH, and QTest runs the test slot
// once per row.
class TstReminder : public QObject {
    Q_OBJECT

private slots:
    void ticks_data();
    void ticks();
    void recordLeftInList_data();
    void recordLeftInList();
    void heldBackRecordNotDueAgainInItsMinute();
    void indexFindsTheTicksRecords_data();
    void indexFindsTheTicksRecords();
    void clockTexts_data();
    void clockTexts();
    void switches_data();
    void switches();
    void yearlyCopy_data();
    void yearlyCopy();
    void messageLines_data();
    void messageLines();
    void actionLines();
    void shouldLaunch_data();
    void shouldLaunch();
};

void TstReminder::ticks_data()
{
    // The columns are the diary in file order, the tick times, the expected "tick: text" lines,
    // and the records left in the list in their final order.
    QTest::addColumn<QStringList>("diary");
    QTest::addColumn<QStringList>("ticks");
    QTest::addColumn<QStringList>("reminded");
    QTest::addColumn<QStringList>("left");

    QTest::newRow("due now") << QStringList{"03.02.2004 10:00|Call the bank|000"} << QStringList{"03.02.2004 10:00:00"}
                             << QStringList{"0: Call the bank"} << QStringList{};
    // Ticks at 09:59:58 and 09:59:59 do not match; the first tick of 10:00, index 2, reminds, and
    // at 10:00:01 the record is already gone.
    QTest::newRow("due at the first tick of its minute")
        << QStringList{"03.02.2004 10:00|Call|000"}
        << QStringList{"03.02.2004 09:59:58", "03.02.2004 09:59:59", "03.02.2004 10:00:00", "03.02.2004 10:00:01"}
        << QStringList{"2: Call"} << QStringList{};
    // Only a record whose date and time are the tick's is due; another day at the same hour stays
    // in the list untouched.
    QTest::newRow("another day at the same time")
        << QStringList{"04.02.2004 10:00|Tomorrow|000", "03.02.2003 10:00|Last year|000"}
        << QStringList{"03.02.2004 10:00:00"} << QStringList{}
        << QStringList{"04.02.2004 10:00|Tomorrow|000", "03.02.2003 10:00|Last year|000"};
    // The first tick checks only its own minute, so a 09:59 record is never due when ticks start
    // at 10:00:05.
    QTest::newRow("minute passed before start")
        << QStringList{"03.02.2004 09:59|Missed|000"}
        << QStringList{"03.02.2004 10:00:05", "03.02.2004 10:00:06", "03.02.2004 10:01:00"} << QStringList{}
        << QStringList{"03.02.2004 09:59|Missed|000"};
    // Record texts must match the clock's "dd.MM.yyyy" and "hh:mm" forms, so "9:05" and "3.2.2004"
    // are never reminded and stay.
    QTest::newRow("time not written as the clock writes it")
        << QStringList{"03.02.2004 9:05|Short hour|000", "3.2.2004 09:05|Short date|000"}
        << QStringList{"03.02.2004 09:05:00"} << QStringList{}
        << QStringList{"03.02.2004 9:05|Short hour|000", "3.2.2004 09:05|Short date|000"};
    // Both 10:00 records are reminded in the tick in list order, and the 11:00 record stays where
    // it was.
    QTest::newRow("two in one minute, in file order")
        << QStringList{"03.02.2004 10:00|First|000", "03.02.2004 11:00|Later|000", "03.02.2004 10:00|Second|000"}
        << QStringList{"03.02.2004 10:00:30"} << QStringList{"0: First", "0: Second"}
        << QStringList{"03.02.2004 11:00|Later|000"};
    // The first position '1' makes Birthday yearly: it is removed, its 2005 copy goes after Lunch,
    // and the second tick in 09:05 finds nothing.
    QTest::newRow("yearly copy at the end, not due again in the minute")
        << QStringList{"15.03.2004 09:05|Birthday|1101000000", "15.03.2004 12:00|Lunch|000"}
        << QStringList{"15.03.2004 09:05:00", "15.03.2004 09:05:30"} << QStringList{"0: Birthday"}
        << QStringList{"15.03.2004 12:00|Lunch|000", "15.03.2005 09:05|Birthday|1101000000"};
    // An empty param_str has no yearly position, so the record is only removed and nothing is
    // appended.
    QTest::newRow("empty param_str: removed, no copy")
        << QStringList{"03.02.2004 10:00|Plain|"} << QStringList{"03.02.2004 10:00:00"} << QStringList{"0: Plain"}
        << QStringList{};
    // 2005 has no 29 February, so the yearly copy falls on 28.02.2005.
    QTest::newRow("29 February, yearly") << QStringList{"29.02.2004 09:05|Leap day|111"}
                                         << QStringList{"29.02.2004 09:05:00"} << QStringList{"0: Leap day"}
                                         << QStringList{"28.02.2005 09:05|Leap day|111"};
    // The previous tick is 10:00:30 and the next 10:21:10, so minutes 10:01 to 10:21 are checked.
    // C and B get marks, D in the tick's own minute has none, and the order is list order rather
    // than time order; 10:22 and 09:59 lie outside and stay.
    QTest::newRow("gap of 20 minutes: each record inside once, late")
        << QStringList{"03.02.2004 10:20|C|000", "03.02.2004 10:05|B|000",      "03.02.2004 10:22|After|000",
                       "03.02.2004 10:21|D|000", "03.02.2004 09:59|Before|000", "03.02.2004 10:00|A|000"}
        << QStringList{"03.02.2004 10:00:30", "03.02.2004 10:21:10", "03.02.2004 10:21:40"}
        << QStringList{"0: A", "1: [10:20] C", "1: [10:05] B", "1: D"}
        << QStringList{"03.02.2004 10:22|After|000", "03.02.2004 09:59|Before|000"};
    // The second tick covers 10:01 to 10:30, so the 10:05 record comes late with a mark and still
    // gets its 2005 copy.
    QTest::newRow("gap: a yearly record comes late and is copied")
        << QStringList{"03.02.2004 10:05|Yearly|100"} << QStringList{"03.02.2004 10:00:59", "03.02.2004 10:30:00"}
        << QStringList{"1: [10:05] Yearly"} << QStringList{"03.02.2005 10:05|Yearly|100"};
    // Tick 1 covers 10:31 to 11:00 and reminds Y late. After the step back to 10:00, the reminded
    // records are already out of the list and do not repeat, and Y's copy is dated 2005. Tick 6 at
    // 11:30 finds Z in its own minute, without a mark.
    QTest::newRow("clock set back an hour")
        << QStringList{"03.02.2004 10:30|X|000", "03.02.2004 10:45|Y|100", "03.02.2004 11:30|Z|000"}
        << QStringList{"03.02.2004 10:30:00", "03.02.2004 11:00:00", "03.02.2004 10:00:00", "03.02.2004 10:30:00",
                       "03.02.2004 10:45:00", "03.02.2004 11:00:30", "03.02.2004 11:30:00"}
        << QStringList{"0: X", "1: [10:45] Y", "6: Z"} << QStringList{"03.02.2005 10:45|Y|100"};
    // Tick 0 at 10:19 checks only 10:19. After the step back to 10:10, tick 4 reads 10:12 again as
    // its own minute, and tick 5 covers 10:13 to 10:21, so 10:15 is late and 10:21 is on time.
    QTest::newRow("clock stepped back 10 minutes: the minutes it reads again")
        << QStringList{"03.02.2004 10:12|Two minutes on|000", "03.02.2004 10:15|Passed|000",
                       "03.02.2004 10:21|Next|000"}
        << QStringList{"03.02.2004 10:19:00", "03.02.2004 10:20:00", "03.02.2004 10:10:00",
                       "03.02.2004 10:11:00", "03.02.2004 10:12:00", "03.02.2004 10:21:00"}
        << QStringList{"4: Two minutes on", "5: [10:15] Passed", "5: Next"} << QStringList{};
    // 16:00Z is 17:00 in Berlin but 11:00 in New York, so the wall clock steps back six hours.
    // Tick 3 reads 11:02 and reminds New York, while 17:01 is never reached and stays.
    QTest::newRow("zone changed from Berlin to New York")
        << QStringList{"05.03.2024 17:00|Berlin|000", "05.03.2024 11:02|New York|000", "05.03.2024 17:01|Gone by|000"}
        << QStringList{"2024-03-05T16:00:00Z@Europe/Berlin", "2024-03-05T16:00:30Z@America/New_York",
                       "2024-03-05T16:01:00Z@America/New_York", "2024-03-05T16:02:00Z@America/New_York"}
        << QStringList{"0: Berlin", "3: New York"} << QStringList{"05.03.2024 17:01|Gone by|000"};
    // 00:40Z is 02:40 CEST, which reminds Summer. 01:00Z turns the clock back to 02:00 CET, so
    // 01:10Z reads 02:10 and reminds Winter in its own minute, and 02:00Z reads 03:00.
    QTest::newRow("the hour repeated when summer time ends")
        << QStringList{"31.10.2021 02:40|Summer|000", "31.10.2021 02:10|Winter|000", "31.10.2021 03:00|Three|000"}
        << QStringList{"2021-10-31T00:30:00Z@Europe/Berlin", "2021-10-31T00:40:00Z@Europe/Berlin",
                       "2021-10-31T00:59:59Z@Europe/Berlin", "2021-10-31T01:00:00Z@Europe/Berlin",
                       "2021-10-31T01:10:00Z@Europe/Berlin", "2021-10-31T02:00:00Z@Europe/Berlin"}
        << QStringList{"1: Summer", "4: Winter", "5: Three"} << QStringList{};
    // The step back from 00:02 to 23:58 is over a year boundary. 23:59 is reminded as its own
    // minute, then 00:04 covers 00:00 to 00:04.
    QTest::newRow("clock set back over the new year")
        << QStringList{"31.12.2004 23:59|Old year|000", "01.01.2005 00:04|New year|000"}
        << QStringList{"01.01.2005 00:02:00", "31.12.2004 23:58:00", "31.12.2004 23:59:00", "01.01.2005 00:04:00"}
        << QStringList{"2: Old year", "3: New year"} << QStringList{};
    // After the step back, 09:05 is the third tick's own minute, and the copy again moves to 28
    // February.
    QTest::newRow("yearly 29 February after the clock was set back")
        << QStringList{"29.02.2004 09:05|Leap day|111"}
        << QStringList{"29.02.2004 09:10:00", "29.02.2004 09:00:00", "29.02.2004 09:05:00"}
        << QStringList{"2: Leap day"} << QStringList{"28.02.2005 09:05|Leap day|111"};
    // A mark holds only "hh:mm" when the record's day is the tick's day, as with [12:59] and
    // [09:00] here.
    QTest::newRow("sleep of hours") << QStringList{"03.02.2004 12:59|Lunch|000", "03.02.2004 08:00|Before|000",
                                                   "03.02.2004 09:00|Nine|000", "03.02.2004 13:30|Now|000"}
                                    << QStringList{"03.02.2004 08:00:00", "03.02.2004 13:30:20"}
                                    << QStringList{"0: Before", "1: [12:59] Lunch", "1: [09:00] Nine", "1: Now"}
                                    << QStringList{};
    // A late record from another day than the tick's gets the date in its mark, "[31.12.2004
    // 23:59]", while 00:00 on the tick's day gets time only.
    QTest::newRow("sleep across the new year")
        << QStringList{"31.12.2004 23:59|Old year|000", "01.01.2005 00:00|Midnight|000", "01.01.2005 00:03|Now|000"}
        << QStringList{"31.12.2004 23:58:00", "01.01.2005 00:03:00"}
        << QStringList{"1: [31.12.2004 23:59] Old year", "1: [00:00] Midnight", "1: Now"} << QStringList{};
    // The 23:45 record lies before the first tick at 23:50 and stays. The rest of the late evening
    // is reminded after midnight with a dated mark.
    QTest::newRow("across midnight") << QStringList{"14.03.2004 23:55|Late evening|000", "15.03.2004 00:05|Early|000",
                                                    "14.03.2004 23:45|Before start|000", "15.03.2004 00:10|Now|000",
                                                    "14.03.2004 23:50|On time|000"}
                                     << QStringList{"14.03.2004 23:50:00", "15.03.2004 00:10:00"}
                                     << QStringList{"0: On time", "1: [14.03.2004 23:55] Late evening",
                                                    "1: [00:05] Early", "1: Now"}
                                     << QStringList{"14.03.2004 23:45|Before start|000"};
    // 00:00:00 directly follows 23:59:59, so 00:00 is the tick's own minute and Midnight carries
    // no mark.
    QTest::newRow("midnight without a gap")
        << QStringList{"15.03.2004 00:00|Midnight|000", "14.03.2004 23:59|Last minute|000"}
        << QStringList{"14.03.2004 23:59:59", "15.03.2004 00:00:00"} << QStringList{"0: Last minute", "1: Midnight"}
        << QStringList{};
    // From 01.03 10:00 to 03.03 09:00 is 47 hours. Because the gap is longer than a day, every
    // record in it is "missed", even the one from 08:00 on the tick's day; Now, in the tick's own
    // minute, is plain.
    QTest::newRow("gap longer than a day: all of it, missed long ago")
        << QStringList{"02.03.2004 08:59|A day and a minute late|000",
                       "02.03.2004 09:00|A day late|000",
                       "03.03.2004 08:00|An hour late|000",
                       "01.03.2004 10:30|Two days late|000",
                       "03.03.2004 09:00|Now|000",
                       "01.03.2004 10:00|Before|000"}
        << QStringList{"01.03.2004 10:00:00", "03.03.2004 09:00:00"}
        << QStringList{"0: Before",
                       "1: missed [02.03.2004 08:59] A day and a minute late",
                       "1: missed [02.03.2004 09:00] A day late",
                       "1: missed [08:00] An hour late",
                       "1: missed [01.03.2004 10:30] Two days late",
                       "1: Now"}
        << QStringList{};
    // Exactly 24 hours between ticks still counts as late: marks without "missed", dated for 03.02
    // and time-only for 04.02.
    QTest::newRow("gap of exactly a day: late, not missed")
        << QStringList{"03.02.2004 10:01|First minute|000", "04.02.2004 09:59|Last minute|000"}
        << QStringList{"03.02.2004 10:00:00", "04.02.2004 10:00:00"}
        << QStringList{"1: [03.02.2004 10:01] First minute", "1: [09:59] Last minute"} << QStringList{};
    // Friday 17:00 to Monday 08:00:05 exceeds a day, so the records in between are missed.
    // Saturday's yearly copy goes to 2005 at the end, while 16:59, 08:01 and the "6.03.2004" text
    // stay.
    QTest::newRow("weekend: Friday 17:00 to Monday 08:00")
        << QStringList{"05.03.2004 16:59|Before the suspend|000",
                       "06.03.2004 10:00|Saturday|100",
                       "05.03.2004 18:00|Friday|000",
                       "07.03.2004 23:59|Sunday|011",
                       "08.03.2004 08:00|Monday now|000",
                       "08.03.2004 07:30|Monday early|000",
                       "08.03.2004 08:01|Monday later|000",
                       "6.03.2004 11:00|Not the clock's form|000"}
        << QStringList{"05.03.2004 17:00:00", "08.03.2004 08:00:05"}
        << QStringList{"1: missed [06.03.2004 10:00] Saturday", "1: missed [05.03.2004 18:00] Friday",
                       "1: missed [07.03.2004 23:59] Sunday", "1: Monday now", "1: missed [07:30] Monday early"}
        << QStringList{"05.03.2004 16:59|Before the suspend|000", "08.03.2004 08:01|Monday later|000",
                       "6.03.2004 11:00|Not the clock's form|000", "06.03.2005 10:00|Saturday|100"};
    // Each missed yearly copy lands at the end and lies in the same gap, so the walk reminds 2004,
    // 2005 and 2006; the 10.06.2007 copy is after the tick and stays.
    QTest::newRow("clock years ahead: a yearly record once a year")
        << QStringList{"10.06.2004 12:00|Yearly|1"} << QStringList{"01.06.2004 12:00:00", "01.01.2007 12:00:00"}
        << QStringList{"1: missed [10.06.2004 12:00] Yearly", "1: missed [10.06.2005 12:00] Yearly",
                       "1: missed [10.06.2006 12:00] Yearly"}
        << QStringList{"10.06.2007 12:00|Yearly|1"};
}

void TstReminder::ticks()
{
    QFETCH(QStringList, diary);
    QFETCH(QStringList, ticks);
    QFETCH(QStringList, reminded);
    QFETCH(QStringList, left);

    // The list is changed in place by RunTicks, so the second compare shows removals and appended
    // copies.
    UnvisibleList list = Diary(diary);
    QCOMPARE(RunTicks(list, ticks), reminded);
    QCOMPARE(Texts(list), left);
}

// A record that stays in the list (its removal was not stored): at which
// ticks it is due. This shows which minutes each tick checks.
void TstReminder::recordLeftInList_data()
{
    // The record is never removed here, so each tick reports whether its minutes include the
    // record's minute.
    QTest::addColumn<QString>("record");
    QTest::addColumn<QStringList>("ticks");
    QTest::addColumn<QList<int>>("dueAt");

    // Both ticks inside 10:00 check that minute. The 10:01:00 tick checks only the minutes after
    // the previous tick's minute, so 10:00 is no longer among them.
    QTest::newRow("its minute checked at every tick of it")
        << "03.02.2004 10:00|R|000" << QStringList{"03.02.2004 10:00:10", "03.02.2004 10:00:50", "03.02.2004 10:01:00"}
        << QList<int>{0, 1};
    // Tick 1 covers 10:31 to 11:00. After the step back to 10:00, tick 3 covers 10:01 to 10:30 and
    // reaches 10:30 again; ticks 4 to 6 stay past it.
    QTest::newRow("clock set back an hour: its minute checked again")
        << "03.02.2004 10:30|R|000"
        << QStringList{"03.02.2004 10:30:00", "03.02.2004 11:00:00", "03.02.2004 10:00:00", "03.02.2004 10:30:00",
                       "03.02.2004 10:59:59", "03.02.2004 11:00:01", "03.02.2004 11:01:00"}
        << QList<int>{0, 3};
    // 10:45 lies in tick 1's gap from 10:31 to 11:00, and again in tick 3's gap from 10:01 to
    // 11:00 after the step back.
    QTest::newRow("clock set back: the gap from its new minute")
        << "03.02.2004 10:45|R|000"
        << QStringList{"03.02.2004 10:30:00", "03.02.2004 11:00:00", "03.02.2004 10:00:00", "03.02.2004 11:00:30",
                       "03.02.2004 11:01:00"}
        << QList<int>{1, 3};
    // 00:40Z and 01:40Z both read 02:40 in Berlin, once in summer time and once in winter time, so
    // the minute is due at both.
    QTest::newRow("the hour repeated when summer time ends: checked twice")
        << "31.10.2021 02:40|R|000"
        << QStringList{"2021-10-31T00:40:00Z@Europe/Berlin", "2021-10-31T01:00:00Z@Europe/Berlin",
                       "2021-10-31T01:40:00Z@Europe/Berlin"}
        << QList<int>{0, 2};
    // The 11:29:59 tick covers 10:01 to 11:29 after the step back and misses 11:30, which is then
    // due in its own minute at tick 3.
    QTest::newRow("clock set back, then past the latest minute checked")
        << "03.02.2004 11:30|R|000"
        << QStringList{"03.02.2004 11:00:00", "03.02.2004 10:00:00", "03.02.2004 11:29:59", "03.02.2004 11:30:00"}
        << QList<int>{3};
    // After the step back to 10:00, the 10:40 tick covers 10:01 to 10:40, so 10:30 is due although
    // 11:00 had passed before.
    QTest::newRow("gap after the clock was set back starts at its new minute")
        << "03.02.2004 10:30|R|000" << QStringList{"03.02.2004 11:00:00", "03.02.2004 10:00:00", "03.02.2004 10:40:00"}
        << QList<int>{2};
}

void TstReminder::recordLeftInList()
{
    QFETCH(QString, record);
    QFETCH(QStringList, ticks);
    QFETCH(QList<int>, dueAt);

    const DiaryRecord kept = Record(record);
    reminder::DueTracker tracker;
    QList<int> due;
    for (int tick = 0; tick < ticks.size(); ++tick) {
        // A fresh DueTest for each tick; isDue answers without producing a late mark.
        if (tracker.beginTick(At(ticks[tick])).isDue(kept))
            due << tick;
    }
    QCOMPARE(due, dueAt);
}

void TstReminder::heldBackRecordNotDueAgainInItsMinute()
{
    const DiaryRecord kept = Record(QStringLiteral("03.02.2004 10:00|Unsaved|000"));
    const DiaryRecord other = Record(QStringLiteral("03.02.2004 10:00|Other|000"));
    reminder::DueTracker tracker;

    // A tick in the record's own minute makes both records with that date and time due.
    const reminder::DueTest first = tracker.beginTick(At(QStringLiteral("03.02.2004 10:00:10")));
    QVERIFY(first.isDue(kept));
    // holdBack acts through the tracker on the DueTest already handed out: the same test now
    // refuses kept but still accepts other.
    tracker.holdBack(kept);
    QVERIFY(!first.isDue(kept)); // the walk goes on over the reloaded list in the same tick
    QVERIFY(first.isDue(other));

    // The hold lasts into a later tick of the same minute.
    const reminder::DueTest second = tracker.beginTick(At(QStringLiteral("03.02.2004 10:00:11")));
    QVERIFY(!second.isDue(kept));
    QVERIFY(second.isDue(other));

    // The next day the same texts are another reminder.
    const DiaryRecord nextDay = Record(QStringLiteral("04.02.2004 10:00|Unsaved|000"));
    // A hold placed before a tick of another day does not carry into it: the 04.02 tick still
    // finds the record due.
    tracker.holdBack(nextDay);
    QVERIFY(tracker.beginTick(At(QStringLiteral("04.02.2004 10:00:00"))).isDue(nextDay));
}

// The index gives the records a tick must test, in file order, and no other;
// every record the tick finds due is among them.
void TstReminder::indexFindsTheTicksRecords_data()
{
    // The previous tick's time; an empty text stands for no previous tick, so the test checks only
    // its own minute.
    QTest::addColumn<QString>("previous"); // the tick before; empty: none
    QTest::addColumn<QString>("now");
    QTest::addColumn<QList<int>>("positions");

    // Records 1 and 4 are 03.02.2004 10:00 in the clock's form; record 3's "3.02.2004" never
    // matches.
    const QString tick = QStringLiteral("03.02.2004 10:00:30");
    QTest::newRow("first tick: its own minute") << "" << tick << QList<int>{1, 4};
    QTest::newRow("a second later") << "03.02.2004 10:00:29" << tick << QList<int>{1, 4};
    // Minutes 09:41 to 10:00 hold records 0 (09:45), 1, 4 and 6 (09:59); record 10's "9:59" is not
    // in clock form.
    QTest::newRow("gap of 20 minutes") << "03.02.2004 09:40:00" << tick << QList<int>{0, 1, 4, 6};
    QTest::newRow("clock set back") << "03.02.2004 11:00:00" << tick << QList<int>{1, 4};
    // Minutes 23:59 and 00:00 across the day change give records 5 and 7.
    QTest::newRow("across midnight") << "02.02.2004 23:58:00"
                                     << "03.02.2004 00:00:10" << QList<int>{5, 7};
    // Every clock-form record from 31.12.2003 10:00 up to the tick is listed, including 01.01.2004
    // 12:00; record 2 (10:01) and record 8 (04.02) come after the tick.
    QTest::newRow("over days") << "31.12.2003 10:00:00" << tick << QList<int>{0, 1, 4, 5, 6, 7, 9};
}

void TstReminder::indexFindsTheTicksRecords()
{
    QFETCH(QString, previous);
    QFETCH(QString, now);
    QFETCH(QList<int>, positions);

    const UnvisibleList list =
        Diary({"03.02.2004 09:45|0|", "03.02.2004 10:00|1|", "03.02.2004 10:01|2|", "3.02.2004 10:00|3|",
               "03.02.2004 10:00|4|", "02.02.2004 23:59|5|", "03.02.2004 09:59|6|", "03.02.2004 00:00|7|",
               "04.02.2004 10:00|8|", "01.01.2004 12:00|9|", "03.02.2004 9:59|10|"});
    reminder::DueIndex index;
    index.rebuild(list);
    // The previous tick goes in as its wall minute, as the tracker would hand it over.
    const std::optional<reminder::WallMinute> before =
        previous.isEmpty() ? std::nullopt : std::optional(reminder::WallMinuteOf(At(previous)));
    // The DueTest is built directly, with no tracker, so no holds or state from earlier ticks take
    // part.
    const reminder::DueTest test(before, At(now));
    QList<int> found;
    for (const std::size_t position : index.positionsIn(test))
        found << int(position);
    QCOMPARE(found, positions);
    // Any record the test finds due must be among the index's positions, so the index never drops
    // a due record.
    for (std::size_t position = 0; position < list.size(); ++position)
        QVERIFY(!test.isDue(list[position]) || found.contains(int(position)));
}

void TstReminder::clockTexts_data()
{
    QTest::addColumn<QString>("now");
    QTest::addColumn<QString>("today");
    QTest::addColumn<QString>("clock");

    // Seconds are cut, not rounded: 09:05:59 gives "09:05".
    QTest::newRow("morning") << "03.02.2004 09:05:59"
                             << "03.02.2004"
                             << "09:05";
    QTest::newRow("midnight") << "01.01.2005 00:00:00"
                              << "01.01.2005"
                              << "00:00";
    QTest::newRow("last minute of the day") << "31.12.2004 23:59:30"
                                            << "31.12.2004"
                                            << "23:59";
}

void TstReminder::clockTexts()
{
    QFETCH(QString, now);
    QFETCH(QString, today);
    QFETCH(QString, clock);

    const reminder::DueTest test(std::nullopt, At(now));
    QCOMPARE(test.todayText(), today);
    QCOMPARE(test.clockText(), clock);
}

void TstReminder::switches_data()
{
    QTest::addColumn<QString>("paramStr");
    QTest::addColumn<bool>("yearly");
    QTest::addColumn<bool>("sound");
    QTest::addColumn<bool>("powerOff");

    // Positions 1 to 3 of param_str set yearly, sound and power-off. A missing position is off,
    // and only the character '1' turns a position on.
    QTest::newRow("empty") << "" << false << false << false;
    QTest::newRow("one position") << "1" << true << false << false;
    QTest::newRow("two positions") << "01" << false << true << false;
    QTest::newRow("three on") << "111" << true << true << true;
    QTest::newRow("ten positions, power-off only") << "0010000000" << false << false << true;
    QTest::newRow("only \"1\" is on") << "2x1" << false << false << true;
    // Only the first three positions are read; the 1s from position 4 onwards leave every switch
    // off.
    QTest::newRow("positions past three do not count") << "0001111111" << false << false << false;
}

void TstReminder::switches()
{
    QFETCH(QString, paramStr);
    QFETCH(bool, yearly);
    QFETCH(bool, sound);
    QFETCH(bool, powerOff);

    const reminder::Switches switches = reminder::ReadSwitches(paramStr);
    QCOMPARE(switches.yearly, yearly);
    QCOMPARE(switches.sound, sound);
    QCOMPARE(switches.powerOff, powerOff);
}

void TstReminder::yearlyCopy_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("copy"); // empty: none
    // The sort key is "yyyy.MM.dd" directly followed by "hh:mm", with no blank: "2005.03.1509:05".
    QTest::addColumn<QString>("key");  // the copy's sort key

    QTest::newRow("same day next year") << "15.03.2004 09:05|Birthday|1000000000"
                                        << "15.03.2005 09:05|Birthday|1000000000"
                                        << "2005.03.1509:05";
    QTest::newRow("29 February") << "29.02.2004 23:59|Leap|1"
                                 << "28.02.2005 23:59|Leap|1"
                                 << "2005.02.2823:59";
    QTest::newRow("28 February before a leap year") << "28.02.2003 10:00|Feb|1"
                                                    << "28.02.2004 10:00|Feb|1"
                                                    << "2004.02.2810:00";
    QTest::newRow("last day of the year") << "31.12.2004 00:00|New year|110"
                                          << "31.12.2005 00:00|New year|110"
                                          << "2005.12.3100:00";
    // 31.02.2004 is not a valid date, so YearlyCopy gives nothing and the test stops after the
    // has_value check.
    QTest::newRow("not a date") << "31.02.2004 10:00|Bad|1"
                                << ""
                                << "";
}

void TstReminder::yearlyCopy()
{
    QFETCH(QString, record);
    QFETCH(QString, copy);
    QFETCH(QString, key);

    DiaryRecord original = Record(record);
    // A path with blanks checks that the copy carries launch_file over unchanged.
    original.launch_file = QStringLiteral("/home/user/My Files/run me.sh");
    // The last record of a diary may have been read cut short; its copy is
    // written whole after it.
    original.cutShort = true;
    const std::optional<DiaryRecord> made = reminder::YearlyCopy(original);
    QCOMPARE(made.has_value(), !copy.isEmpty());
    if (!made)
        return;
    QCOMPARE(Text(*made), copy);
    QCOMPARE(made->launch_file, original.launch_file);
    // The copy is written whole, so it never inherits the cut-short flag.
    QVERIFY(!made->cutShort);
    QCOMPARE(made->reversdate(), key);
}

void TstReminder::messageLines_data()
{
    QTest::addColumn<QString>("msg");
    QTest::addColumn<QString>("lateMark");
    QTest::addColumn<QStringList>("lines");

    // The rule line under each message is 64 underscores long.
    const QString underscores(64, u'_');
    QTest::newRow("message") << "Позвонить маме"
                             << "" << QStringList{"Позвонить маме", underscores, " "};
    // A message that is exactly "(null)" gives no text line, even with a late mark; only the rule
    // and the blank line remain.
    QTest::newRow("(null)") << "(null)"
                            << "" << QStringList{underscores, " "};
    QTest::newRow("late") << "Call"
                          << "[09:05] " << QStringList{"[09:05] Call", underscores, " "};
    QTest::newRow("late, (null)") << "(null)"
                                  << "[09:05] " << QStringList{underscores, " "};
    // "(null)" with anything else around it is an ordinary message and is kept.
    QTest::newRow("\"(null)\" inside a message") << " (null)"
                                                 << "" << QStringList{" (null)", underscores, " "};
}

void TstReminder::messageLines()
{
    QFETCH(QString, msg);
    QFETCH(QString, lateMark);
    QFETCH(QStringList, lines);

    QCOMPARE(reminder::MessageLines(msg, lateMark), lines);
    // In every row the second-to-last line is the 64-character rule.
    QCOMPARE(lines.at(lines.size() - 2).size(), 64);
}

void TstReminder::actionLines()
{
    // Each list opens with an empty line, followed by a Russian line and an English line.
    QCOMPARE(reminder::SoundLines(),
             (QStringList{QString(), QStringLiteral("!!!Для выключения проигрывания звука нажмите ok!!!"),
                          QStringLiteral("!!!Press ok button for stop playing!!!")}));
    QCOMPARE(reminder::PowerOffLines(),
             (QStringList{QString(), QStringLiteral("!!!Идёт подготовка к выключению компьютера!!!"),
                          QStringLiteral("!!!Windows ShutDown in progress!!!")}));
}

void TstReminder::shouldLaunch_data()
{
    QTest::addColumn<QString>("launchFile");
    QTest::addColumn<bool>("launch");

    // Only "(null)" and the empty text turn launching off; a single blank still counts as a file
    // to launch.
    QTest::newRow("a path") << "/home/user/run me.sh" << true;
    QTest::newRow("(null)") << "(null)" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("a blank") << " " << true;
}

void TstReminder::shouldLaunch()
{
    QFETCH(QString, launchFile);
    QFETCH(bool, launch);
    QCOMPARE(reminder::ShouldLaunch(launchFile), launch);
}

// QTEST_APPLESS_MAIN creates no application object, so nothing under test may need one.
QTEST_APPLESS_MAIN(TstReminder)
#include "tst_reminder.moc"
