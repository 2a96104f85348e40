#include "diary/DateText.h"

#include <algorithm>

// Every refresh turns each record's date text into a key, and a diary may hold
// 100,000 records, so dates are read and written by hand rather than through
// QDate::fromString/toString, which parse the format string on every call.
namespace diary {
namespace {

void AppendTwoDigits(QChar *&out, int value)
{
    *out++ = QChar(u'0' + value / 10);
    *out++ = QChar(u'0' + value % 10);
}

void AppendFourDigits(QChar *&out, int value)
{
    AppendTwoDigits(out, value / 100);
    AppendTwoDigits(out, value % 100);
}

bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Reads a run of digits of length minDigits..maxDigits at `pos` into `value`.
bool ReadNumber(QStringView text, qsizetype &pos, int minDigits, int maxDigits, int &value)
{
    const qsizetype start = pos;
    value = 0;
    while (pos < text.size() && pos - start < maxDigits && IsDigit(text[pos]))
        value = value * 10 + (text[pos++].unicode() - u'0');
    return pos - start >= minDigits && (pos == text.size() || !IsDigit(text[pos]));
}

bool ReadDot(QStringView text, qsizetype &pos)
{
    if (pos >= text.size() || text[pos] != u'.')
        return false;
    ++pos;
    return true;
}

struct DayMonthYear {
    int day = 0;
    int month = 0;
    int year = 0;
};

// The parts of a date text, checked against the calendar. Keys are built
// from these numbers directly: asking a QDate for its year, month and day
// converts its day number three times.
std::optional<DayMonthYear> ReadDate(QStringView text)
{
    qsizetype pos = 0;
    DayMonthYear parts;
    if (!ReadNumber(text, pos, 1, 2, parts.day) || !ReadDot(text, pos) || !ReadNumber(text, pos, 1, 2, parts.month) ||
        !ReadDot(text, pos) || !ReadNumber(text, pos, 4, 4, parts.year) || pos != text.size())
        return std::nullopt;
    if (!QDate::isValid(parts.year, parts.month, parts.day))
        return std::nullopt;
    return parts;
}

constexpr int MinutesPerDay = 24 * 60;
constexpr int TimeWidth = 5; // "hh:mm"

struct TimeTexts {
    char16_t chars[MinutesPerDay * TimeWidth] = {};
};

constexpr TimeTexts MakeTimeTexts()
{
    TimeTexts texts;
    for (int minute = 0; minute < MinutesPerDay; ++minute) {
        char16_t *text = texts.chars + minute * TimeWidth;
        const int hours = minute / 60;
        text[0] = char16_t(u'0' + hours / 10);
        text[1] = char16_t(u'0' + hours % 10);
        text[2] = u':';
        text[3] = char16_t(u'0' + minute % 60 / 10);
        text[4] = char16_t(u'0' + minute % 10);
    }
    return texts;
}

constexpr TimeTexts AllTimesOfDay = MakeTimeTexts();

char16_t CodeOf(QChar c)
{
    return c.unicode();
}

char16_t CodeOf(char c)
{
    return char16_t(static_cast<unsigned char>(c));
}

// The two ASCII digits at `at` as a number, or -1.
template <typename View> int TwoDigitsAt(View text, qsizetype at)
{
    const char16_t tens = CodeOf(text[at]);
    const char16_t ones = CodeOf(text[at + 1]);
    if (tens < u'0' || tens > u'9' || ones < u'0' || ones > u'9')
        return -1;
    return (tens - u'0') * 10 + (ones - u'0');
}

// Read in place, from text or from bytes: the diary's read takes the time of
// every record, and the reminder's check the time of every record due today.
template <typename View> std::optional<int> ReadTimeOfDay(View time)
{
    if (time.size() != TimeWidth || CodeOf(time[2]) != u':')
        return std::nullopt;
    const int hours = TwoDigitsAt(time, 0);
    const int minutes = TwoDigitsAt(time, 3);
    if (hours < 0 || hours >= 24 || minutes < 0 || minutes >= 60)
        return std::nullopt;
    return hours * 60 + minutes;
}

} // namespace

std::optional<int> ParseTimeOfDay(QStringView time)
{
    return ReadTimeOfDay(time);
}

std::optional<int> ParseTimeOfDay(QByteArrayView time)
{
    return ReadTimeOfDay(time);
}

QString TimeOfDayText(int minuteOfDay)
{
    Q_ASSERT(minuteOfDay >= 0 && minuteOfDay < MinutesPerDay);
    return QString::fromRawData(reinterpret_cast<const QChar *>(AllTimesOfDay.chars + minuteOfDay * TimeWidth),
                                TimeWidth);
}

QString ShortDateText(QDate date)
{
    if (!date.isValid())
        return {};
    int year = 0;
    int month = 0;
    int day = 0;
    date.getDate(&year, &month, &day);
    // Years outside four digits do not occur in a diary; let Qt spell them.
    if (year < 1 || year > 9999)
        return date.toString(ShortDateFormat);
    QString text(10, Qt::Uninitialized);
    QChar *out = text.data();
    AppendTwoDigits(out, day);
    *out++ = u'.';
    AppendTwoDigits(out, month);
    *out++ = u'.';
    AppendFourDigits(out, year);
    return text;
}

std::optional<QDate> ParseShortDate(QStringView text)
{
    const std::optional<DayMonthYear> parts = ReadDate(text);
    if (!parts)
        return std::nullopt;
    return QDate(parts->year, parts->month, parts->day);
}

bool AppendSortKey(QString &keys, QStringView dateText, QStringView time)
{
    const std::optional<DayMonthYear> date = ReadDate(dateText);
    if (!date)
        return false;
    // The year has no leading zeros: 1..9999 gives one to four digits.
    const int year = date->year;
    const int yearDigits = year >= 1000 ? 4 : year >= 100 ? 3 : year >= 10 ? 2 : 1;
    const qsizetype start = keys.size();
    keys.resize(start + yearDigits + 6 + time.size());
    QChar *const yearStart = keys.data() + start;
    QChar *out = yearStart + yearDigits;
    for (int rest = year; out != yearStart; rest /= 10)
        *--out = QChar(u'0' + rest % 10);
    out += yearDigits;
    *out++ = u'.';
    AppendTwoDigits(out, date->month);
    *out++ = u'.';
    AppendTwoDigits(out, date->day);
    std::copy(time.begin(), time.end(), out);
    return true;
}

QString SortKey(QStringView dateText, QStringView time)
{
    // One allocation for the whole key: this runs for every row shown.
    QString key;
    key.reserve(16 + time.size());
    AppendSortKey(key, dateText, time);
    return key;
}

} // namespace diary
