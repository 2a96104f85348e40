/*
 * Keeps the diary's parsed records in memory, together with a fingerprint of the bytes the last
 * read saw: the read status, the size and a hash. A failed read sets a flag, and every writing
 * method checks that flag first. rewrite() writes out the records held in memory. append() and the
 * single-record edits instead read the file again and work on its current bytes. The single-record
 * edits go through editFile, which finds the record by parsing those bytes and hands the byte
 * array and the record's index to an edit function. changedSinceRead() only means something after
 * read() has run at least once.
 */
#include "diary/Diary.h"

#include <utility>

#include <QHashFunctions>

#include "diary/DiaryFile.h"
#include "diary/RecordEdits.h"

namespace diary {

Diary::Diary(QString path) : m_path(std::move(path)) {}

DiaryRefresh Diary::read()
{
    codec::FileReadResult file = codec::ReadFileBytes(m_path, DiaryFileLimit);
    // Unless the status is Read, the result is an empty default, which then takes the file's
    // status and error.
    DiaryReadResult read = file.status == codec::ReadStatus::Read ? ParseDiary(file.bytes) : DiaryReadResult();
    read.status = file.status;
    read.error = file.error;
    // Only a fingerprint is kept: a large diary is not held twice.
    m_readStatus = file.status;
    m_readSize = file.bytes.size();
    m_readHash = qHash(file.bytes);
    DiaryRefresh refresh;
    // std::exchange returns the old flag, so only a change from readable to failed is reported.
    // Two failed reads in a row report it once.
    const bool failedBefore = std::exchange(m_readFailed, read.status == codec::ReadStatus::Failed);
    refresh.turnedUnreadable = m_readFailed && !failedBefore;
    refresh.error = read.error;
    m_records = std::move(read.records);
    m_empty = read.diaryEmpty;
    // Unchanged bad dates are not reported again. If the list becomes empty, the memory is
    // cleared, but nothing new is reported.
    if (read.badDates != m_reportedBadDates) {
        m_reportedBadDates = read.badDates;
        refresh.newBadDates = read.badDates;
    }
    return refresh;
}

bool Diary::changedSinceRead() const
{
    const codec::FileReadResult file = codec::ReadFileBytes(m_path, DiaryFileLimit);
    return file.status != m_readStatus || file.bytes.size() != m_readSize || qHash(file.bytes) != m_readHash;
}

DiaryWrite Diary::rewrite()
{
    if (m_readFailed)
        return {DiaryWriteOutcome::RefusedAfterFailedRead, {}};
    const codec::FileError error = WriteDiaryFile(m_path, m_records);
    return {error.failed() ? DiaryWriteOutcome::WriteFailed : DiaryWriteOutcome::Written, error};
}

DiaryWrite Diary::append(const DiaryRecord &record)
{
    if (m_readFailed)
        return {DiaryWriteOutcome::RefusedAfterFailedRead, {}};
    // The record goes after the diary as it is on disk now: the old bytes
    // stay, and a diary that cannot be read is never written.
    const codec::FileReadResult old = codec::ReadFileBytes(m_path, DiaryFileLimit);
    // Only a Failed status stops the append. Any other status goes on with the bytes that read
    // returned.
    if (old.status == codec::ReadStatus::Failed)
        return {DiaryWriteOutcome::ReadFailed, old.error};
    const codec::FileError error = codec::SaveFileBytes(m_path, AppendedDiary(old.bytes, record));
    return {error.failed() ? DiaryWriteOutcome::WriteFailed : DiaryWriteOutcome::Written, error};
}

DiaryWrite Diary::remove(const DiaryRecord &record)
{
    return editFile(record, RemovedRecord);
}

DiaryWrite Diary::redate(const DiaryRecord &record, const QString &date)
{
    return editFile(record,
                    [&date](const QByteArray &bytes, std::size_t index) { return RedatedRecord(bytes, index, date); });
}

DiaryWrite Diary::removeReminded(const DiaryRecord &record, const std::optional<DiaryRecord> &copy)
{
    // When the record is gone, editFile returns RecordGone before this lambda runs, so the copy is
    // never appended.
    return editFile(record, [&copy](const QByteArray &bytes, std::size_t index) {
        const QByteArray removed = RemovedRecord(bytes, index);
        return copy ? AppendedDiary(removed, *copy) : removed;
    });
}

DiaryWrite Diary::editFile(const DiaryRecord &record, const Edit &edit)
{
    if (m_readFailed)
        return {DiaryWriteOutcome::RefusedAfterFailedRead, {}};
    // The file may have changed since the last read: the change applies to
    // what it holds now, and a file that cannot be read is never written.
    const codec::FileReadResult old = codec::ReadFileBytes(m_path, DiaryFileLimit);
    if (old.status == codec::ReadStatus::Failed)
        return {DiaryWriteOutcome::ReadFailed, old.error};
    // The index counts records in the freshly parsed file, not in m_records.
    const std::optional<std::size_t> index = FindSameRecord(ParseDiary(old.bytes).records, record);
    if (!index)
        return {DiaryWriteOutcome::RecordGone, {}};
    // The edit runs only after the record is found, and it works on the bytes just read.
    const codec::FileError error = codec::SaveFileBytes(m_path, edit(old.bytes, *index));
    return {error.failed() ? DiaryWriteOutcome::WriteFailed : DiaryWriteOutcome::Written, error};
}

} // namespace diary
