#pragma once

#include <cstddef>
#include <optional>

#include <QByteArray>
#include <QDate>
#include <QString>

#include "diary/DiaryRecord.h"
#include "diary/RecordList.h"

// The changes a user makes to the diary: a composed record appended, a listed
// record found again, deleted or moved to the next day.
namespace diary {

// What the Add page holds, as the user left it.
struct ComposedRecord {
    QDate date;
    int hour = 0;
    int minute = 0;
    QString msg;
    QString launchFile;
    bool yearly = false;
    bool sound = false;
    bool powerOff = false;
};

// The record a save appends: "dd.MM.yyyy", "hh:mm", "(null)" for an empty
// message or file, the three switches followed by seven "0".
DiaryRecord ComposeRecord(const ComposedRecord &composed);

// The diary's bytes with `record` appended after `oldBytes`. The old bytes stay
// as they are; a last line without a line end is ended with CR LF first, so
// the new date is never glued onto the last record's switches. A diary that
// would read differently with lines added after it (lines ending with a lone
// CR, a last record cut short) is written anew, every record kept.
QByteArray AppendedDiary(const QByteArray &oldBytes, const DiaryRecord &record);

// The first record in file order whose date, time, message, file and switches
// equal the row's, letter case counting; none when no record does.
std::optional<std::size_t> FindRecord(const UnvisibleList &records, const VisibleRow &row);

// The first record whose date, time, message, file and switches equal
// `record`'s, letter case counting; none when no record does.
std::optional<std::size_t> FindSameRecord(const UnvisibleList &records, const DiaryRecord &record);

// The diary's bytes without the record at `index` (in file order): every
// byte of the other records stays. A diary that would then read differently
// is written anew, every other record kept. No change for an index past the
// last record.
QByteArray RemovedRecord(const QByteArray &bytes, std::size_t index);

// The diary's bytes with the date of the record at `index` replaced by
// `date`, every other byte as it was; written anew, like RemovedRecord, when
// the result would read differently.
QByteArray RedatedRecord(const QByteArray &bytes, std::size_t index, const QString &date);

// The date text of the next day, "31.12.2004" giving "01.01.2005"; none when
// the text is not a date.
std::optional<QString> NextDayText(QStringView dateText);

// True when a text can go into the diary as one field: no line end in it.
bool FitsOnOneLine(QStringView text);

} // namespace diary
