#pragma once

#include <functional>
#include <optional>

#include <QString>
#include <QStringList>

#include "codec/FileIO.h"
#include "diary/DiaryRecord.h"

// The diary as one object: every record of tolvik.dat in file order (the
// hidden list the Records page filters), whether the last read failed, and
// the ways it is changed on disk: read anew, rewritten whole, appended to,
// and one record changed in the file as it is now. It says what went wrong; the window words it.
namespace diary {

// What a read found that the user must be told, each said once.
struct DiaryRefresh {
    // The diary could not be read, after being readable: nothing may write it
    // until a later read succeeds.
    bool turnedUnreadable = false;
    codec::FileError error;
    // Date texts that are not dates, when they differ from the last read's
    // and there are any.
    QStringList newBadDates;
};

enum class DiaryWriteOutcome {
    Written,
    RefusedAfterFailedRead, // the last read failed: the file is the user's, not a diary
    ReadFailed,             // an append found the file unreadable
    WriteFailed,
    RecordGone, // the record is no longer in the file: nothing was written
};

struct DiaryWrite {
    DiaryWriteOutcome outcome = DiaryWriteOutcome::Written;
    codec::FileError error; // for ReadFailed and WriteFailed

    bool written() const { return outcome == DiaryWriteOutcome::Written; }
};

class Diary {
public:
    explicit Diary(QString path);

    const QString &path() const { return m_path; }

    // Reads the whole file anew; records of a failed read are none.
    DiaryRefresh read();

    const UnvisibleList &records() const { return m_records; }
    // For changes that a rewrite() stores.
    UnvisibleList &records() { return m_records; }
    // The diary holds no record.
    bool isEmpty() const { return m_empty; }
    bool readFailed() const { return m_readFailed; }
    // Whether the file on disk now differs from what the last read found:
    // another program changed it. The planner's own changes are always
    // followed by a read, so they never count.
    bool changedSinceRead() const;

    // Rewrites the file from the records held.
    [[nodiscard]] DiaryWrite rewrite();
    // Appends one record to the file as it is on disk now: its old bytes stay.
    [[nodiscard]] DiaryWrite append(const DiaryRecord &record);

    // Each change below reads the file as it is on disk now, finds the first
    // record equal to `record` there (date, time, message, file, switches)
    // and changes only that one: records another program added meanwhile
    // stay, byte for byte, and one it removed is not brought back.
    [[nodiscard]] DiaryWrite remove(const DiaryRecord &record);
    [[nodiscard]] DiaryWrite redate(const DiaryRecord &record, const QString &date);
    // Removes a reminded record and, when given, appends its copy for next
    // year, in one write. A record already gone takes its copy with it.
    [[nodiscard]] DiaryWrite removeReminded(const DiaryRecord &record, const std::optional<DiaryRecord> &copy);

private:
    // The new bytes from the file's bytes and the found record's index.
    using Edit = std::function<QByteArray(const QByteArray &bytes, std::size_t index)>;
    DiaryWrite editFile(const DiaryRecord &record, const Edit &edit);

    QString m_path;
    UnvisibleList m_records;
    bool m_empty = true;
    bool m_readFailed = false;
    QStringList m_reportedBadDates;
    // What the last read found, to tell another program's change.
    codec::ReadStatus m_readStatus = codec::ReadStatus::Missing;
    qsizetype m_readSize = 0;
    size_t m_readHash = 0;
};

} // namespace diary
