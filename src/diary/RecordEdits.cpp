#include "diary/RecordEdits.h"

#include <algorithm>

#include "codec/Ansi.h"
#include "codec/NullText.h"
#include "diary/DateText.h"
#include "diary/DiaryFile.h"

namespace diary {

namespace {

QString TwoDigits(int value)
{
    return QString::number(value).rightJustified(2, QLatin1Char('0'));
}

QChar SwitchChar(bool on)
{
    return on ? QLatin1Char('1') : QLatin1Char('0');
}

bool SameTexts(const DiaryRecord &a, const DiaryRecord &b)
{
    return a.date == b.date && a.time == b.time && a.msg == b.msg && a.launch_file == b.launch_file &&
           a.param_str == b.param_str;
}

// Whether a record was cut short is left out: the old last record, cut short
// by the end of the old bytes, is whole once the new record follows it.
bool SameRecords(const UnvisibleList &a, const UnvisibleList &b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), SameTexts);
}

// The edited bytes when they read as `expected`, else `expected` written anew.
QByteArray Checked(QByteArray edited, const UnvisibleList &expected)
{
    if (SameRecords(ParseDiary(edited).records, expected))
        return edited;
    return FormatDiary(expected);
}

} // namespace

DiaryRecord ComposeRecord(const ComposedRecord &composed)
{
    DiaryRecord record;
    record.date = ShortDateText(composed.date);
    record.time = TwoDigits(composed.hour) + QLatin1Char(':') + TwoDigits(composed.minute);
    record.msg = codec::OrNull(composed.msg);
    record.launch_file = codec::OrNull(composed.launchFile);
    record.param_str = QString(SwitchChar(composed.yearly)) + SwitchChar(composed.sound) +
                       SwitchChar(composed.powerOff) + QStringLiteral("0000000");
    return record;
}

QByteArray AppendedDiary(const QByteArray &oldBytes, const DiaryRecord &record)
{
    QByteArray bytes;
    bytes.reserve(oldBytes.size() + 2 + 64 + record.msg.size() + record.launch_file.size());
    bytes += oldBytes;
    if (!bytes.isEmpty() && !bytes.endsWith('\n'))
        bytes += "\r\n";
    bytes += FormatDiary({record});

    // The old bytes plus the record must read as the old records plus this
    // one. A diary whose lines end with a lone CR, or whose last record was
    // cut short, would not: such a diary is written anew, every record kept.
    UnvisibleList expected = ParseDiary(oldBytes).records;
    expected.push_back(record);
    if (SameRecords(ParseDiary(bytes).records, expected))
        return bytes;
    return FormatDiary(expected);
}

std::optional<std::size_t> FindRecord(const UnvisibleList &records, const VisibleRow &row)
{
    for (std::size_t i = 0; i < records.size(); ++i) {
        const DiaryRecord &record = records[i];
        if (record.date == row.date && record.time == row.time && record.msg == row.msg &&
            record.launch_file == row.launch_file && record.param_str == row.param_str)
            return i;
    }
    return std::nullopt;
}

std::optional<std::size_t> FindSameRecord(const UnvisibleList &records, const DiaryRecord &record)
{
    for (std::size_t i = 0; i < records.size(); ++i)
        if (SameTexts(records[i], record))
            return i;
    return std::nullopt;
}

QByteArray RemovedRecord(const QByteArray &bytes, std::size_t index)
{
    UnvisibleList expected = ParseDiary(bytes).records;
    const std::vector<RecordSpan> spans = RecordSpans(bytes);
    if (index >= expected.size() || spans.size() != expected.size())
        return bytes;
    const RecordSpan &span = spans[index];
    expected.erase(expected.begin() + std::ptrdiff_t(index));
    return Checked(bytes.left(span.start) + bytes.mid(span.end), expected);
}

QByteArray RedatedRecord(const QByteArray &bytes, std::size_t index, const QString &date)
{
    UnvisibleList expected = ParseDiary(bytes).records;
    const std::vector<RecordSpan> spans = RecordSpans(bytes);
    if (index >= expected.size() || spans.size() != expected.size())
        return bytes;
    const RecordSpan &span = spans[index];
    expected[index].date = date;
    return Checked(bytes.left(span.dateStart) + codec::ToAnsi(date) + bytes.mid(span.dateEnd), expected);
}

std::optional<QString> NextDayText(QStringView dateText)
{
    const std::optional<QDate> date = ParseShortDate(dateText);
    if (!date)
        return std::nullopt;
    return ShortDateText(date->addDays(1));
}

bool FitsOnOneLine(QStringView text)
{
    return !text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n'));
}

} // namespace diary
