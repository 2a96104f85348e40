#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

#include "codec/FileIO.h"
#include "diary/DiaryRecord.h"

// The diary file tolvik.dat: four CR LF lines a record, Windows-1251.
//   line 1: date, one space, time
//   line 2: msg
//   line 3: launch_file
//   line 4: param_str
// An empty field is written as "(null)"; a diary without records is 0 bytes.
namespace diary {

inline const QString DiaryFileName = QStringLiteral("tolvik.dat");

// The largest diary that is read: far beyond any diary kept by hand (100,000
// records are about 7 MB, a 50 MB message still fits), low enough that a
// stray huge file cannot take the machine's memory.
inline constexpr qint64 DiaryFileLimit = qint64(256) * 1024 * 1024;

// Missing is an empty diary. After a Failed read nothing may rewrite or
// append to the file until a later read succeeds.
struct DiaryReadResult : codec::ReadOutcome {
    UnvisibleList records;
    // Set when the diary holds no record: such a diary shows no rows.
    bool diaryEmpty = true;
    // Date texts that are not dates. Their records are still in `records`
    // (their sort key is empty), so a rewrite keeps them.
    QStringList badDates;
};

// Parses the bytes of a diary file, its lines ended as a text file's
// (codec::LineEnds::TextFile). Never fails and never drops a record: not one
// after a bad date, not one after blank lines.
DiaryReadResult ParseDiary(const QByteArray &bytes);

// Where one record lies in a diary's bytes: from the first byte of its first
// line to the end of its last line's line end, and where its date is.
struct RecordSpan {
    qsizetype start = 0;
    qsizetype dateStart = 0;
    qsizetype dateEnd = 0;
    qsizetype end = 0;
};

// The places of the records in file order, one for each record ParseDiary
// finds in the same bytes, so a change can leave every other byte alone.
std::vector<RecordSpan> RecordSpans(QByteArrayView bytes);

// The exact bytes of a diary holding these records.
QByteArray FormatDiary(const UnvisibleList &records);

// ParseDiary of the file's bytes, through codec::ReadParsedFile.
[[nodiscard]] DiaryReadResult ReadDiaryFile(const QString &path);

// FormatDiary's bytes, through codec::SaveFileBytes.
[[nodiscard]] codec::FileError WriteDiaryFile(const QString &path, const UnvisibleList &records);

} // namespace diary
