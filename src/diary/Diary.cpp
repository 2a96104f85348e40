#include "diary/Diary.h"

#include <utility>

#include "diary/DiaryFile.h"
#include "diary/RecordEdits.h"

namespace diary {

Diary::Diary(QString path) : m_path(std::move(path)) {}

DiaryRefresh Diary::read()
{
    DiaryReadResult read = ReadDiaryFile(m_path);
    DiaryRefresh refresh;
    const bool failedBefore = std::exchange(m_readFailed, read.status == codec::ReadStatus::Failed);
    refresh.turnedUnreadable = m_readFailed && !failedBefore;
    refresh.error = read.error;
    m_records = std::move(read.records);
    m_empty = read.diaryEmpty;
    if (read.badDates != m_reportedBadDates) {
        m_reportedBadDates = read.badDates;
        refresh.newBadDates = read.badDates;
    }
    return refresh;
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
    if (old.status == codec::ReadStatus::Failed)
        return {DiaryWriteOutcome::ReadFailed, old.error};
    const codec::FileError error = codec::SaveFileBytes(m_path, AppendedDiary(old.bytes, record));
    return {error.failed() ? DiaryWriteOutcome::WriteFailed : DiaryWriteOutcome::Written, error};
}

} // namespace diary
