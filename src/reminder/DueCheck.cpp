/*
 * Turns clock readings into wall minutes and decides, record by record, whether a tick finds it
 * due on time, late or missed long ago. DueTracker carries the latest checked minute and the
 * held-back records from tick to tick. beginTick builds a DueTest from them, which works out
 * today's texts and the first checked minute once. check() then matches today's records by date
 * text and parses only the dates of records from earlier days.
 */
#include "reminder/DueCheck.h"

#include <algorithm>
#include <cstring>

#include "diary/DateText.h"

namespace reminder {
namespace {

constexpr int MinutesPerDay = 24 * 60;

// Compared in place, the sizes first, without a call into Qt's general
// comparison: a walk over a whole diary stays cheap.
bool SameText(const QString &a, const QString &b)
{
    // Equal data pointers of shared copies skip the byte comparison; sizes are compared first, so
    // memcmp never reads past the shorter string.
    return a.size() == b.size() && (a.constData() == b.constData() ||
                                    std::memcmp(a.constData(), b.constData(), size_t(a.size()) * sizeof(QChar)) == 0);
}

} // namespace

WallMinute WallMinuteOf(const QDateTime &time)
{
    const QTime clock = time.time();
    // For example, 14.03.2004 at 09:05 gives Julian day 2453079 times 1440, plus 9 * 60 + 5 = 545.
    return time.date().toJulianDay() * MinutesPerDay + clock.hour() * 60 + clock.minute();
}

std::optional<WallMinute> RecordMinute(const diary::DiaryRecord &record)
{
    // Ten characters with a four-digit year leave only "dd.MM.yyyy".
    if (record.date.size() != 10)
        return std::nullopt;
    const std::optional<QDate> date = diary::ParseShortDate(record.date);
    const std::optional<int> minute = diary::ParseTimeOfDay(record.time);
    if (!date || !minute)
        return std::nullopt;
    return date->toJulianDay() * MinutesPerDay + *minute;
}

DueTest::DueTest(std::optional<WallMinute> latestChecked, const QDateTime &now,
                 const std::vector<diary::DiaryRecord> *heldBack)
    : m_minute(WallMinuteOf(now)), m_heldBack(heldBack)
{
    const int minuteOfDay = int(m_minute % MinutesPerDay);
    m_clockText = diary::TimeOfDayText(minuteOfDay);
    m_today.dateText = diary::ShortDateText(now.date());

    // The first minute this tick checks. A clock set backwards checks its own
    // minute and goes on from there: the records it reminded left the diary.
    m_first = m_minute;
    // With latest 600 and now 603, the tick checks 601 to 603; with no earlier tick, or with
    // latest equal to now, only the tick's own minute is checked.
    if (latestChecked && *latestChecked < m_minute)
        m_first = *latestChecked + 1;
    m_latestChecked = m_minute;

    m_todayStart = m_minute - minuteOfDay;
    // A gap that began yesterday checks today from minute 0, and earlierMinute handles the part
    // before today; a gap that began today starts at its own first minute.
    m_today.firstMinute = int(std::max(m_first, m_todayStart) - m_todayStart);
    m_today.lastMinute = minuteOfDay;
}

Due DueTest::check(const diary::DiaryRecord &record, QString *lateMark) const
{
    // Today's records are recognised by the date text alone, so they need no date parsing; their
    // minute must lie inside today's checked range and they must not be held back.
    if (m_today.firstMinute <= m_today.lastMinute && SameText(record.date, m_today.dateText)) {
        const std::optional<int> minute = diary::ParseTimeOfDay(record.time);
        if (!minute || *minute < m_today.firstMinute || *minute > m_today.lastMinute || isHeldBack(record))
            return Due::No;
        // Only the tick's own minute is on time; an earlier minute of today is late, and its mark
        // carries the time only.
        if (*minute == m_today.lastMinute) {
            if (lateMark)
                lateMark->clear();
            return Due::OnTime;
        }
        if (lateMark)
            *lateMark = QLatin1Char('[') + record.time + QStringLiteral("] ");
        return lateKind();
    }
    // A record from another day must name a parsed minute inside the gap before today, and its
    // mark carries the date as well.
    if (!earlierMinute(record) || isHeldBack(record))
        return Due::No;
    if (lateMark)
        *lateMark = QLatin1Char('[') + record.date + QLatin1Char(' ') + record.time + QStringLiteral("] ");
    return lateKind();
}

std::optional<WallMinute> DueTest::earlierMinute(const diary::DiaryRecord &record) const
{
    // When no gap reaches back before today, nothing earlier can be due, so most records skip
    // parsing here.
    if (m_first >= m_todayStart)
        return std::nullopt;
    const std::optional<WallMinute> wall = RecordMinute(record);
    // The accepted range is m_first up to, but not including, today's first minute.
    if (!wall || *wall < m_first || *wall >= m_todayStart)
        return std::nullopt;
    return wall;
}

bool DueTest::isHeldBack(const diary::DiaryRecord &record) const
{
    // Whole records are compared, and the list only holds records from one minute, so the linear
    // search stays short.
    return m_heldBack && std::find(m_heldBack->begin(), m_heldBack->end(), record) != m_heldBack->end();
}

DueTest DueTracker::beginTick(const QDateTime &now)
{
    const WallMinute minute = WallMinuteOf(now);
    // The held-back list belongs to a single minute, so a tick in any other minute, forward or
    // back, starts with it empty.
    if (m_latestChecked && minute != *m_latestChecked)
        m_heldBack.clear();
    DueTest test(m_latestChecked, now, &m_heldBack);
    // Stored before returning, so the next tick's range starts after this minute.
    m_latestChecked = test.latestChecked();
    return test;
}

void DueTracker::holdBack(const diary::DiaryRecord &record)
{
    m_heldBack.push_back(record);
}

} // namespace reminder
