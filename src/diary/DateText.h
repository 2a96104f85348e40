#pragma once

#include <optional>

#include <QByteArrayView>
#include <QDate>
#include <QString>

// Dates are kept and compared as text in the short date format "dd.MM.yyyy".
namespace diary {

inline const QString ShortDateFormat = QStringLiteral("dd.MM.yyyy");

// "03.02.2004" for 3 February 2004.
QString ShortDateText(QDate date);

// "09:05" for the minute 545 of the day (0 to 1439). The texts of all the
// minutes are laid out at compile time and live as long as the program: one
// is copied without allocating or counting references, and the same minute
// is always the same text.
QString TimeOfDayText(int minuteOfDay);

// The minute of the day (0 to 1439) that a time text "hh:mm" names: two ASCII
// digits of hours below 24, a colon, two of minutes below 60. Any other text
// ("9:05", "09.05", "24:00") names none. The same for the diary's bytes.
std::optional<int> ParseTimeOfDay(QStringView time);
std::optional<int> ParseTimeOfDay(QByteArrayView time);

// Reads a date in the short date format: day and month of one or two digits,
// a four-digit year, dots between. Anything else, or a day that does not exist,
// gives nothing.
std::optional<QDate> ParseShortDate(QStringView text);

// The record's sort key "2004.02.0309:05": the date as year, month and day
// ("2004.02.03" for "03.02.2004"; the year without leading zeros, month and
// day with two digits) followed directly by the time. Empty when the date is
// not a date.
QString SortKey(QStringView dateText, QStringView time);

// Appends SortKey(dateText, time) to `keys`; false, and nothing appended,
// when the date is not a date.
bool AppendSortKey(QString &keys, QStringView dateText, QStringView time);

} // namespace diary
