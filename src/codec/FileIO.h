#pragma once

#include <utility>

#include <QByteArray>
#include <QString>

// The one reader and the one writer of the program's files. Both say what went
// wrong as a FileError, which the window words in its language (i18n/FileTexts.h);
// so does everything else that makes a file or a folder for the program.
namespace codec {

enum class FileErrorKind {
    None,
    NoSpace,        // the disk, or the user's share of it, is full
    TooLarge,       // the system does not allow a file that large (a file size limit)
    FolderMissing,  // the file's folder does not exist
    FolderIsFile,   // the folder's path leads to a file
    InTheWay,       // a folder has the file's name
    NotAllowed,     // no permission, or a read-only file system
    NotRegularFile, // a device, a pipe or a socket has the file's name
    TooBig,         // larger than the reader takes for this file
    BrokenLink,     // a symbolic link that leads to nothing
    IoError,        // the device reported an input or output error
    Other,
};

struct FileError {
    FileErrorKind kind = FileErrorKind::None;
    // The system's error code (errno), where the system gave one; 0 for what
    // the program found out by itself.
    int errorNumber = 0;
    // The file or folder the failure is about; empty when nothing failed.
    QString path;
    // For TooBig: the most the reader takes, in bytes.
    qint64 sizeLimit = 0;

    bool failed() const { return kind != FileErrorKind::None; }
};

// The failure the system reported as `errorNumber` on `path`, its kind told
// by the code: the one place that maps the system's codes to kinds.
[[nodiscard]] FileError FileErrorOf(int errorNumber, const QString &path);

// Missing: nothing has the file's name (an empty diary, book or note, the
// default options). Failed: something is there but could not be read; it must
// not be overwritten.
enum class ReadStatus { Missing, Read, Failed };

// How a read went. Every file's read result starts with it; the content
// after it is empty (or the default) unless the file was Read.
struct ReadOutcome {
    ReadStatus status = ReadStatus::Missing;
    FileError error; // set when Failed
};

struct FileReadResult : ReadOutcome {
    QByteArray bytes;
};

// Reads a whole regular file of at most maxBytes. A FIFO, a device, a socket
// or a folder is refused without being read (a FIFO never blocks the call),
// so is a larger file; a link that leads nowhere is a failure, not a missing
// file. Prints nothing.
[[nodiscard]] FileReadResult ReadFileBytes(const QString &path, qint64 maxBytes);

// Replaces the file's content through QSaveFile: the old file stays whole
// until the new one is complete, and stays as it was when anything fails.
[[nodiscard]] FileError SaveFileBytes(const QString &path, const QByteArray &bytes);

// Reads one of the program's files through ReadFileBytes and hands its bytes
// to the file's own `parse`, which gives a `Result` (a ReadOutcome with the
// content after it). A file that is Missing or Failed gives a Result made
// without a parse.
template <typename Result, typename Parse>
[[nodiscard]] Result ReadParsedFile(const QString &path, qint64 maxBytes, Parse parse)
{
    FileReadResult file = ReadFileBytes(path, maxBytes);
    Result result = file.status == ReadStatus::Read ? parse(file.bytes) : Result();
    result.status = file.status;
    result.error = std::move(file.error);
    return result;
}

} // namespace codec
