#include "reminder/DueCheck.h"

#include <algorithm>
#include <cstring>

#include "diary/DateText.h"

namespace reminder {
namespace {

constexpr int MinutesPerDay = 24 * 60;

// Every record's date is tested each second, over a diary that may hold
// 100,000 records: compared in place, the sizes first, without a call into
// Qt's general comparison. The read shares equal dates, so most differ in
// size or at once.
bool SameText(const QString &a, const QString &b)
{
    return a.size() == b.size() && (a.constData() == b.constData() ||
                                    std::memcmp(a.constData(), b.constData(), size_t(a.size()) * sizeof(QChar)) == 0);
}

} // namespace

WallMinute WallMinuteOf(const QDateTime &time)
{
    const QTime clock = time.time();
    return time.date().toJulianDay() * MinutesPerDay + clock.hour() * 60 + clock.minute();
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
    WallMinute first = m_minute;
    if (latestChecked && *latestChecked < m_minute)
        first = std::max(*latestChecked + 1, m_minute - LongestLateMinutes);
    m_latestChecked = m_minute;

    const WallMinute todayStart = m_minute - minuteOfDay;
    m_today.firstMinute = int(std::max(first, todayStart) - todayStart);
    m_today.lastMinute = minuteOfDay;
    if (first < todayStart) {
        m_dayBefore.dateText = diary::ShortDateText(now.date().addDays(-1));
        m_dayBefore.firstMinute = int(first - (todayStart - MinutesPerDay));
        m_dayBefore.lastMinute = MinutesPerDay - 1;
    }
}

bool DueTest::isDue(const diary::DiaryRecord &record, QString *lateMark) const
{
    const bool today = m_today.firstMinute <= m_today.lastMinute && SameText(record.date, m_today.dateText);
    const bool dayBefore =
        !today && m_dayBefore.firstMinute <= m_dayBefore.lastMinute && SameText(record.date, m_dayBefore.dateText);
    if (!today && !dayBefore)
        return false;
    const CheckedDay &day = today ? m_today : m_dayBefore;
    const std::optional<int> minute = diary::ParseTimeOfDay(record.time);
    if (!minute || *minute < day.firstMinute || *minute > day.lastMinute || isHeldBack(record))
        return false;
    if (lateMark) {
        if (today && *minute == m_today.lastMinute)
            lateMark->clear();
        else if (today)
            *lateMark = QLatin1Char('[') + record.time + QStringLiteral("] ");
        else
            *lateMark = QLatin1Char('[') + record.date + QLatin1Char(' ') + record.time + QStringLiteral("] ");
    }
    return true;
}

bool DueTest::isHeldBack(const diary::DiaryRecord &record) const
{
    return m_heldBack && std::find(m_heldBack->begin(), m_heldBack->end(), record) != m_heldBack->end();
}

DueTest DueTracker::beginTick(const QDateTime &now)
{
    const WallMinute minute = WallMinuteOf(now);
    if (m_latestChecked && minute != *m_latestChecked)
        m_heldBack.clear();
    DueTest test(m_latestChecked, now, &m_heldBack);
    m_latestChecked = test.latestChecked();
    return test;
}

void DueTracker::holdBack(const diary::DiaryRecord &record)
{
    m_heldBack.push_back(record);
}

} // namespace reminder
