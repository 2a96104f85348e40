#pragma once

#include <optional>
#include <vector>

#include <QDateTime>
#include <QString>

#include "diary/DiaryRecord.h"

// Which records fall due in a tick of the once-a-second check.
//
// A record is due when its date text is today's "dd.MM.yyyy" and its time text
// is the clock's "hh:mm". Minutes that pass without a tick (the computer slept,
// a tick was held up) are made up for at the next tick: a record whose minute
// fell into the gap is due then, marked late. The gap is measured on the wall
// clock between two ticks:
//   - the first tick after start checks its own minute only: records whose
//     minute passed before the start are never due;
//   - a tick checks the minutes after the latest minute checked so far, up to
//     and including its own; a tick within that same latest minute checks it
//     again, so a record added during the minute still falls due in it;
//   - a clock set backwards (a time server's step, a zone to the west, the
//     hour repeated when summer time ends) checks the tick's own minute and
//     goes on forward from it: a record falls due in the minute the clock now
//     reads. A reminded record has left the diary, so it cannot come twice;
//   - the whole gap is made up for. When it is longer than a day (a suspend
//     over a weekend, a clock that jumps ahead), its late records are "missed
//     long ago": the window lists them in one notice, not one alarm each.
namespace reminder {

// A minute of the wall clock as one number: days of the Julian calendar times
// 1440 plus the minute of the day. Local time, as the clock shows it.
using WallMinute = qint64;
WallMinute WallMinuteOf(const QDateTime &time);
// The minute a record names, when its date is in the clock's own form
// "dd.MM.yyyy" and its time "hh:mm"; other records never fall due.
std::optional<WallMinute> RecordMinute(const diary::DiaryRecord &record);

// A gap longer than this makes its late records "missed long ago".
inline constexpr int LongestLateMinutes = 24 * 60;

// What a tick makes of one record.
enum class Due {
    No,
    OnTime,        // the record of the tick's own minute
    Late,          // its minute fell into a gap of at most a day
    MissedLongAgo, // its minute fell into a gap longer than a day
};

// The test of one tick. Built once per tick; testing a record builds no text
// unless the record is due and late.
class DueTest {
public:
    // `latestChecked` is the minute the tick before checked last (its own),
    // none at the first tick. `heldBack` (may be null) lists records already reminded in
    // the latest minute that are still in the list; it must outlive the test.
    DueTest(std::optional<WallMinute> latestChecked, const QDateTime &now,
            const std::vector<diary::DiaryRecord> *heldBack = nullptr);

    // True when the record falls due in this tick. A late record's mark is its
    // time in brackets, "[09:05] " (with its date, "[14.03.2004 23:55] ", for a
    // record of the day before); an on-time record's mark is empty.
    bool isDue(const diary::DiaryRecord &record, QString *lateMark = nullptr) const
    {
        return check(record, lateMark) != Due::No;
    }
    // The same, saying how the record is due.
    Due check(const diary::DiaryRecord &record, QString *lateMark = nullptr) const;

    // Whether this tick makes up for a gap longer than a day.
    bool longGap() const { return m_minute - m_first > LongestLateMinutes; }

    // The clock's texts of this tick, for the clock label and the today line.
    const QString &todayText() const { return m_today.dateText; }
    const QString &clockText() const { return m_clockText; }

    WallMinute minute() const { return m_minute; }
    // The first minute this tick checks; the last is minute().
    WallMinute firstChecked() const { return m_first; }
    // The latest minute checked once this tick is done.
    WallMinute latestChecked() const { return m_latestChecked; }

private:
    // The minutes of one day that this tick checks, first..last; none when
    // first > last.
    struct CheckedDay {
        QString dateText;
        int firstMinute = 0;
        int lastMinute = -1;
    };

    bool isHeldBack(const diary::DiaryRecord &record) const;
    // The record's minute when it falls before today and inside the gap.
    std::optional<WallMinute> earlierMinute(const diary::DiaryRecord &record) const;
    Due lateKind() const { return longGap() ? Due::MissedLongAgo : Due::Late; }

    WallMinute m_minute = 0;
    WallMinute m_first = 0; // the first minute this tick checks
    WallMinute m_todayStart = 0;
    WallMinute m_latestChecked = 0;
    QString m_clockText;
    CheckedDay m_today;
    const std::vector<diary::DiaryRecord> *m_heldBack = nullptr;
};

// Carries the minutes checked from one tick to the next. The window keeps one
// for its whole run.
class DueTracker {
public:
    // The test of the tick at `now`; from then on its minutes count as checked.
    DueTest beginTick(const QDateTime &now);

    // A record reminded in this tick whose removal could not be written stays
    // in the diary: it is not due again in the ticks left of its minute (it
    // may be again should the clock come back to that minute).
    void holdBack(const diary::DiaryRecord &record);

private:
    std::optional<WallMinute> m_latestChecked;
    std::vector<diary::DiaryRecord> m_heldBack; // reminded in minute m_latestChecked
};

} // namespace reminder
