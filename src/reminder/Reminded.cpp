/*
 * Handles a record that falls due. TakeReminded removes it from the list and appends a copy for
 * the next year when the record is yearly. The line helpers build the reminder text from fixed
 * static lists.
 */
#include "reminder/Reminded.h"

#include <iterator>

#include "diary/DateText.h"
#include "reminder/Switches.h"

namespace reminder {

std::optional<diary::DiaryRecord> YearlyCopy(const diary::DiaryRecord &record)
{
    const std::optional<QDate> date = diary::ParseShortDate(record.date);
    if (!date)
        return std::nullopt;
    // QDate::addYears keeps 29 February inside the next year as 28 February.
    diary::DiaryRecord copy = record;
    copy.date = diary::ShortDateText(date->addYears(1));
    copy.cutShort = false; // the copy is written whole
    return copy;
}

diary::DiaryRecord TakeReminded(diary::UnvisibleList &list, std::size_t index)
{
    // Moved out before the erase, so the returned record is whole; the erase shifts every later
    // position down by one, so positions taken before this call no longer match them.
    diary::DiaryRecord record = std::move(list[index]);
    list.erase(list.begin() + std::ptrdiff_t(index));
    // A yearly record whose date does not parse is removed with no copy.
    if (ReadSwitches(record.param_str).yearly) {
        if (std::optional<diary::DiaryRecord> copy = YearlyCopy(record))
            list.push_back(std::move(*copy));
    }
    return record;
}

bool ShouldLaunch(const QString &launchFile)
{
    // Both an empty string and the NullText marker mean there is nothing to start.
    return !launchFile.isEmpty() && launchFile != diary::NullText;
}

QStringList MessageLines(const QString &msg, const QString &lateMark)
{
    static const QString Separator(64, u'_');
    QStringList lines;
    // A message equal to NullText adds no line, but the separator and the blank line still follow.
    if (msg != diary::NullText)
        lines << lateMark + msg;
    lines << Separator << QStringLiteral(" ");
    return lines;
}

const QStringList &SoundLines()
{
    // The leading empty string gives a blank line before the notice.
    static const QStringList lines{QString(), QStringLiteral("!!!Для выключения проигрывания звука нажмите ok!!!"),
                                   QStringLiteral("!!!Press ok button for stop playing!!!")};
    return lines;
}

const QStringList &PowerOffLines()
{
    static const QStringList lines{QString(), QStringLiteral("!!!Идёт подготовка к выключению компьютера!!!"),
                                   QStringLiteral("!!!Windows ShutDown in progress!!!")};
    return lines;
}

const QStringList &MissedLines()
{
    static const QStringList lines{QStringLiteral("!!!Пропущенные напоминания!!!"),
                                   QStringLiteral("!!!Missed reminders!!!"), QString()};
    return lines;
}

} // namespace reminder
