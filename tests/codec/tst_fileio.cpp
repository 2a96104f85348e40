/*
 * Checks the file reader, the file writer and the mapping from system error numbers to error kinds
 * in codec/FileIO, using real files set up in a temporary folder. read and write each build one
 * obstacle per data row and run codec::ReadFileBytes or codec::SaveFileBytes inside a child
 * process. The child's result comes back as bytes made by Serialize and is rebuilt by the matching
 * Deserialize function. The parent then compares status, kind, error number and path with the row.
 * For writes it also checks the file left on disk and the folder's entries. errorOf calls
 * codec::FileErrorOf directly, without any files.
 */
#include <cerrno>

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#include "../support/ChildProcess.h"
#include "../support/FileBytes.h"
#include "../support/FileResults.h"
#include "codec/FileIO.h"

using codec::FileError;
using codec::FileErrorKind;
using codec::FileReadResult;
using codec::ReadStatus;

namespace {

// The rows' folder, which a child run as a plain user can enter and read.
bool OpenToOthers(const QTemporaryDir &dir)
{
    // Owner gets full access; others may read and enter but not write; group gets nothing. A
    // folder that QTemporaryDir failed to make returns false at once, so callers can stop the row
    // with QVERIFY.
    return dir.isValid() &&
           QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                                 QFileDevice::ReadOther | QFileDevice::ExeOther);
}

// Bytes that differ from one position to the next, so a shifted or cut copy shows.
QByteArray Pattern(qsizetype size, char seed)
{
    // Uninitialized is enough, since the loop writes every byte. With seed 'a', positions 0 and 61
    // both hold 'a' and position 60 holds 'a' + 60. A shift by 16384 bytes moves the cycle by 36
    // (16384 mod 61), so a copy cut or shifted at a buffer boundary does not line up with the
    // original.
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char(seed + i % 61);
    return bytes;
}

// Field order here must match DeserializeRead exactly; the two enums are written as int and cast
// back on the other side.
QByteArray Serialize(const FileReadResult &result)
{
    QByteArray out;
    QDataStream stream(&out, QIODevice::WriteOnly);
    stream << int(result.status) << int(result.error.kind) << result.error.errorNumber << result.error.path
           << result.error.sizeLimit << result.bytes;
    return out;
}

// Reads the fields in the order Serialize wrote them, then turns the two ints back into the enums.
FileReadResult DeserializeRead(const QByteArray &in)
{
    QDataStream stream(in);
    int status = 0;
    int kind = 0;
    FileReadResult result;
    stream >> status >> kind >> result.error.errorNumber >> result.error.path >> result.error.sizeLimit >> result.bytes;
    result.status = ReadStatus(status);
    result.error.kind = FileErrorKind(kind);
    return result;
}

// Carries kind, error number and path only. sizeLimit is not sent, so the error rebuilt by
// DeserializeError keeps FileError's default for it, and write() does not compare it.
QByteArray Serialize(const FileError &error)
{
    QByteArray out;
    QDataStream stream(&out, QIODevice::WriteOnly);
    stream << int(error.kind) << error.errorNumber << error.path;
    return out;
}

FileError DeserializeError(const QByteArray &in)
{
    QDataStream stream(in);
    int kind = 0;
    FileError error;
    stream >> kind >> error.errorNumber >> error.path;
    error.kind = FileErrorKind(kind);
    return error;
}

// What stands at the name the reader is given.
enum class ReadPlace {
    Nothing,
    File,
    // A regular file after chmod 0, readable only by root.
    FileWithoutPermissions,
    Folder,
    // A FIFO that no process opens for writing; a plain blocking open for reading would wait for a
    // writer, which is why read() runs in a child with a timeout.
    Fifo,
    // A symbolic link to /dev/zero, a character device whose reads never end, so only a check of
    // the file type can refuse it.
    LinkToDevZero,
    LinkToFile,
    DanglingLink,
    // Two links naming each other, whose resolving fails with ELOOP.
    LinkLoop,
    FolderMissing,
    // A regular file stands where a folder of the path is expected.
    PathThroughAFile,
};

// What stands in the way of the writer.
enum class WritePlace { OldFile, FolderNotWritable, FolderMissing, FolderIsFile, FolderAtTheName, NameTooLong };

} // namespace

// Lets QTest columns and QFETCH hold these enums.
Q_DECLARE_METATYPE(ReadPlace)
Q_DECLARE_METATYPE(WritePlace)

class TestFileIO : public QObject {
    Q_OBJECT
private slots:
    void read_data();
    void read();
    void write_data();
    void write();
    void errorOf_data();
    void errorOf();
};

void TestFileIO::read_data()
{
    QTest::addColumn<ReadPlace>("place");
    QTest::addColumn<QByteArray>("content"); // of the file, where there is one
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<bool>("asPlainUser");
    QTest::addColumn<ReadStatus>("status");
    QTest::addColumn<FileErrorKind>("kind");
    QTest::addColumn<int>("errorNumber"); // 0: a finding of the reader's own

    // The bytes read back are compared with these exactly, so any line-end or text conversion in
    // the reader would fail the row.
    const QByteArray text("03.02.2004 09:05\r\n\xcf\xee\r\n");
    const QByteArray large = Pattern(300 * 1000, 'a');
    // 1 << 20 is 1,048,576 bytes, above the 300,000-byte pattern, so only the two rows with 64 put
    // the limit to the test.
    const qint64 big = 1 << 20;

    QTest::newRow("nothing at the name is missing")
        << ReadPlace::Nothing << QByteArray() << big << false << ReadStatus::Missing << FileErrorKind::None << 0;
    QTest::newRow("regular file") << ReadPlace::File << text << big << false << ReadStatus::Read << FileErrorKind::None
                                  << 0;
    QTest::newRow("empty file is read, not missing")
        << ReadPlace::File << QByteArray() << big << false << ReadStatus::Read << FileErrorKind::None << 0;
    QTest::newRow("300 KB file read whole")
        << ReadPlace::File << large << big << false << ReadStatus::Read << FileErrorKind::None << 0;
    // The limit is inclusive: 64 bytes under a limit of 64 are read; 65 fail with TooBig and no
    // error number.
    QTest::newRow("exactly at the limit") << ReadPlace::File << QByteArray(64, 'x') << qint64(64) << false
                                          << ReadStatus::Read << FileErrorKind::None << 0;
    QTest::newRow("one byte over the limit") << ReadPlace::File << QByteArray(65, 'x') << qint64(64) << false
                                             << ReadStatus::Failed << FileErrorKind::TooBig << 0;
    QTest::newRow("folder in its place") << ReadPlace::Folder << QByteArray() << big << false << ReadStatus::Failed
                                         << FileErrorKind::InTheWay << 0;
    QTest::newRow("FIFO in its place, no writer: refused at once")
        << ReadPlace::Fifo << QByteArray() << big << false << ReadStatus::Failed << FileErrorKind::NotRegularFile << 0;
    QTest::newRow("link to /dev/zero: refused without reading")
        << ReadPlace::LinkToDevZero << QByteArray() << big << false << ReadStatus::Failed
        << FileErrorKind::NotRegularFile << 0;
    QTest::newRow("link to a regular file is followed")
        << ReadPlace::LinkToFile << text << big << false << ReadStatus::Read << FileErrorKind::None << 0;
    QTest::newRow("dangling link fails, is not missing") << ReadPlace::DanglingLink << QByteArray() << big << false
                                                         << ReadStatus::Failed << FileErrorKind::BrokenLink << 0;
    // Unlike the dangling link, the loop comes back with the system's ELOOP rather than a finding
    // of the reader's own.
    QTest::newRow("links in a loop") << ReadPlace::LinkLoop << QByteArray() << big << false << ReadStatus::Failed
                                     << FileErrorKind::BrokenLink << ELOOP;
    // A missing folder of the path, and a file standing in for one, both count as Missing, not as
    // failures.
    QTest::newRow("folder of the path missing")
        << ReadPlace::FolderMissing << QByteArray() << big << false << ReadStatus::Missing << FileErrorKind::None << 0;
    QTest::newRow("a file where a folder of the path should be")
        << ReadPlace::PathThroughAFile << QByteArray() << big << false << ReadStatus::Missing << FileErrorKind::None
        << 0;
    // Permissions do not stop root; they stop a plain user.
    QTest::newRow("no permissions, read by root")
        << ReadPlace::FileWithoutPermissions << text << big << false << ReadStatus::Read << FileErrorKind::None << 0;
    // Only this row runs the child as a plain user, and the read then fails with EACCES.
    QTest::newRow("no permissions, read by a plain user") << ReadPlace::FileWithoutPermissions << text << big << true
                                                          << ReadStatus::Failed << FileErrorKind::NotAllowed << EACCES;
}

void TestFileIO::read()
{
    QFETCH(ReadPlace, place);
    QFETCH(QByteArray, content);
    QFETCH(qint64, limit);
    QFETCH(bool, asPlainUser);
    QFETCH(ReadStatus, status);
    QFETCH(FileErrorKind, kind);
    QFETCH(int, errorNumber);
    // Only root reads past a file's permissions: run as a plain user, the
    // suite cannot make that row.
    if (place == ReadPlace::FileWithoutPermissions && !asPlainUser && ::geteuid() != 0)
        QSKIP("reading past a file's permissions needs root");

    QTemporaryDir dir;
    // The child may drop to a plain user, who must be able to enter this folder and read in it.
    QVERIFY(OpenToOthers(dir));
    const QString path = dir.filePath("tolvik.dat");
    const QString other = dir.filePath("other.dat");
    switch (place) {
    case ReadPlace::Nothing:
        break;
    case ReadPlace::File:
        QVERIFY(PutFile(path, content));
        break;
    case ReadPlace::FileWithoutPermissions:
        QVERIFY(PutFile(path, content));
        // chmod 0 takes every permission bit away, the owner's included.
        QVERIFY(::chmod(QFile::encodeName(path).constData(), 0) == 0);
        break;
    case ReadPlace::Folder:
        QVERIFY(QDir(dir.path()).mkdir("tolvik.dat"));
        break;
    case ReadPlace::Fifo:
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0644) == 0);
        break;
    case ReadPlace::LinkToDevZero:
        QVERIFY(QFile::link("/dev/zero", path));
        break;
    case ReadPlace::LinkToFile:
        QVERIFY(PutFile(other, content));
        QVERIFY(QFile::link(other, path));
        break;
    case ReadPlace::DanglingLink:
        // gone.dat is never made, so the link points at nothing.
        QVERIFY(QFile::link(dir.filePath("gone.dat"), path));
        break;
    case ReadPlace::LinkLoop:
        // path points to other and other back to path; the first link dangles until the second one
        // exists.
        QVERIFY(QFile::link(other, path));
        QVERIFY(QFile::link(path, other));
        break;
    case ReadPlace::FolderMissing:
        break;
    case ReadPlace::PathThroughAFile:
        // data is a plain file, so data/tolvik.dat cannot be reached.
        QVERIFY(PutFile(dir.filePath("data"), "x"));
        break;
    }
    QString readPath = path;
    if (place == ReadPlace::FolderMissing)
        readPath = dir.filePath("missing/tolvik.dat");
    else if (place == ReadPlace::PathThroughAFile)
        readPath = dir.filePath("data/tolvik.dat");

    // In a child with a timeout, so a read that blocks fails the row instead
    // of hanging the test.
    ChildSetup setup;
    setup.asPlainUser = asPlainUser;
    setup.timeoutSeconds = 5;
    // The lambda captures readPath and limit by reference and returns only bytes, so the result
    // crosses from the child to the parent as Serialize's output.
    const ChildOutcome outcome = RunInChild(setup, [&] { return Serialize(codec::ReadFileBytes(readPath, limit)); });
    QVERIFY2(outcome.failure.isEmpty(), qPrintable(outcome.failure));
    const FileReadResult result = DeserializeRead(outcome.answer);

    QCOMPARE(result.status, status);
    QCOMPARE(result.error.kind, kind);
    // Bytes are expected only for a Read; Failed and Missing results must come back empty.
    QCOMPARE(result.bytes, status == ReadStatus::Read ? content : QByteArray());
    QCOMPARE(result.error.errorNumber, errorNumber);
    // The path is filled in exactly when there is an error kind, so Missing rows, whose kind is
    // None, carry no path.
    QCOMPARE(result.error.path, kind == FileErrorKind::None ? QString() : readPath);
    // sizeLimit must echo the limit passed in, checked only for TooBig rows.
    if (kind == FileErrorKind::TooBig)
        QCOMPARE(result.error.sizeLimit, limit);
}

void TestFileIO::write_data()
{
    QTest::addColumn<WritePlace>("place");
    QTest::addColumn<qint64>("fileSizeLimit"); // -1: none
    QTest::addColumn<bool>("asPlainUser");
    QTest::addColumn<int>("newSize");
    QTest::addColumn<FileErrorKind>("kind");
    QTest::addColumn<int>("errorNumber"); // 0: a finding of the writer's own

    // Qt buffers 16 KB: 10,000 bytes reach the system only when flushed,
    // 100,000 bytes while written.
    const int tooLarge = EFBIG;
    QTest::newRow("size limit 5,000: 4,000 bytes fit")
        << WritePlace::OldFile << qint64(5000) << false << 4000 << FileErrorKind::None << 0;
    // 5,000 bytes under a limit of 5,000 still fit; 5,001 do not.
    QTest::newRow("size limit 5,000: exactly 5,000 bytes fit")
        << WritePlace::OldFile << qint64(5000) << false << 5000 << FileErrorKind::None << 0;
    QTest::newRow("size limit 5,000: one byte over")
        << WritePlace::OldFile << qint64(5000) << false << 5001 << FileErrorKind::TooLarge << tooLarge;
    QTest::newRow("size limit 5,000: 10,000 bytes, less than Qt buffers")
        << WritePlace::OldFile << qint64(5000) << false << 10000 << FileErrorKind::TooLarge << tooLarge;
    QTest::newRow("size limit 5,000: 100,000 bytes, more than Qt buffers")
        << WritePlace::OldFile << qint64(5000) << false << 100000 << FileErrorKind::TooLarge << tooLarge;
    // -1 leaves the child without a size limit; empty new content must still replace the old file.
    QTest::newRow("no limit: empty content")
        << WritePlace::OldFile << qint64(-1) << false << 0 << FileErrorKind::None << 0;
    // Only a plain user is stopped by the folder's missing write bit, so this row alone sets
    // asPlainUser.
    QTest::newRow("folder not writable for a plain user")
        << WritePlace::FolderNotWritable << qint64(-1) << true << 4000 << FileErrorKind::NotAllowed << EACCES;
    QTest::newRow("folder missing") << WritePlace::FolderMissing << qint64(-1) << false << 4000
                                    << FileErrorKind::FolderMissing << 0;
    QTest::newRow("a file where the folder should be")
        << WritePlace::FolderIsFile << qint64(-1) << false << 4000 << FileErrorKind::FolderIsFile << 0;
    QTest::newRow("a folder at the file's name")
        << WritePlace::FolderAtTheName << qint64(-1) << false << 4000 << FileErrorKind::InTheWay << 0;
    // 250 characters fit a file name; the ".XXXXXX" of the temporary copy does not.
    QTest::newRow("name leaves no room for the temporary copy's")
        << WritePlace::NameTooLong << qint64(-1) << false << 4000 << FileErrorKind::Other << ENAMETOOLONG;
}

// Every write runs in a child: the size limit and the plain user hold for the
// child alone, and the parent checks the disk afterwards.
void TestFileIO::write()
{
    QFETCH(WritePlace, place);
    QFETCH(qint64, fileSizeLimit);
    QFETCH(bool, asPlainUser);
    QFETCH(int, newSize);
    QFETCH(FileErrorKind, kind);
    QFETCH(int, errorNumber);

    QTemporaryDir dir;
    QVERIFY(OpenToOthers(dir));
    // `kept` is the file already on disk; a failed write must leave it as it was.
    QString target = dir.filePath("tolvik.dat");
    QString kept = target;
    switch (place) {
    case WritePlace::OldFile:
    case WritePlace::FolderNotWritable:
        break;
    // Nothing is made at missing/; kept stays the tolvik.dat in the temporary folder, which must
    // come through untouched.
    case WritePlace::FolderMissing:
        target = dir.filePath("missing/tolvik.dat");
        break;
    // kept is the file named data, and the target goes through it as if it were a folder.
    case WritePlace::FolderIsFile:
        kept = dir.filePath("data");
        target = kept + "/tolvik.dat";
        break;
    // A folder named tolvik.dat takes the target's name; the old bytes go into a file inside it,
    // so the final check shows the folder's content was left alone.
    case WritePlace::FolderAtTheName:
        QVERIFY(QDir(dir.path()).mkdir("tolvik.dat"));
        kept = target + "/inside.dat";
        break;
    // 250 d's make a name that PutFile can still create, so kept and target are the same file.
    case WritePlace::NameTooLong:
        target = dir.filePath(QString(250, u'd'));
        kept = target;
        break;
    }
    const QByteArray oldBytes = Pattern(3000, 'o');
    // Written before the listing below, so it counts among the entries that must still be the only
    // ones afterwards.
    QVERIFY(PutFile(kept, oldBytes));
    // Taken before any write and compared at the end: an extra entry means a temporary copy or a
    // folder was left behind.
    const QStringList before = QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
    // Its owner may not write either: the plain user is the owner when the
    // suite runs as one. Opened again for its removal.
    const auto reopen = qScopeGuard([&] { OpenToOthers(dir); });
    // The write bits go for both owner and others, while read and enter stay.
    if (place == WritePlace::FolderNotWritable)
        QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                                      QFileDevice::ReadOther | QFileDevice::ExeOther));

    ChildSetup setup;
    setup.asPlainUser = asPlainUser;
    // For -1 the field is left as ChildSetup has it.
    if (fileSizeLimit >= 0)
        setup.fileSizeLimit = rlim_t(fileSizeLimit);
    // Seed 'n' against the old bytes' 'o' makes the two versions differ at every shared position.
    const QByteArray newBytes = Pattern(newSize, 'n');
    const ChildOutcome outcome = RunInChild(setup, [&] { return Serialize(codec::SaveFileBytes(target, newBytes)); });
    QVERIFY2(outcome.failure.isEmpty(), qPrintable(outcome.failure));
    const FileError error = DeserializeError(outcome.answer);

    QCOMPARE(error.kind, kind);
    QCOMPARE(error.errorNumber, errorNumber);
    // As with reads, the path is there only with an error, and it is the target, not kept.
    QCOMPARE(error.path, kind == FileErrorKind::None ? QString() : target);
    // On success kept holds the new bytes (for OldFile, kept is the target itself); on failure the
    // old 3,000 bytes must be there unchanged.
    QCOMPARE(FileBytes(kept), kind == FileErrorKind::None ? newBytes : oldBytes);
    // No temporary copy is left behind, whatever happened.
    QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), before);
}

void TestFileIO::errorOf_data()
{
    QTest::addColumn<int>("errorNumber");
    QTest::addColumn<FileErrorKind>("kind");

    // ENOSPC and EDQUOT both count as NoSpace, just as EACCES, EPERM and EROFS all count as
    // NotAllowed.
    QTest::newRow("disk full") << ENOSPC << FileErrorKind::NoSpace;
    QTest::newRow("quota used up") << EDQUOT << FileErrorKind::NoSpace;
    QTest::newRow("file size limit") << EFBIG << FileErrorKind::TooLarge;
    QTest::newRow("no permission") << EACCES << FileErrorKind::NotAllowed;
    QTest::newRow("not permitted") << EPERM << FileErrorKind::NotAllowed;
    QTest::newRow("read-only file system") << EROFS << FileErrorKind::NotAllowed;
    QTest::newRow("no such file or folder") << ENOENT << FileErrorKind::FolderMissing;
    QTest::newRow("a file in a folder's place") << ENOTDIR << FileErrorKind::FolderIsFile;
    // EEXIST joins ENOTDIR as FolderIsFile: a folder to make whose name is already taken.
    QTest::newRow("a folder to make, its name taken") << EEXIST << FileErrorKind::FolderIsFile;
    QTest::newRow("a folder in a file's place") << EISDIR << FileErrorKind::InTheWay;
    QTest::newRow("links in a loop") << ELOOP << FileErrorKind::BrokenLink;
    QTest::newRow("input or output error") << EIO << FileErrorKind::IoError;
    QTest::newRow("name too long") << ENAMETOOLONG << FileErrorKind::Other;
    // Error number 0 still maps to Other, not to the absence of an error.
    QTest::newRow("no error number") << 0 << FileErrorKind::Other;
}

// Whatever else makes a file or a folder for the program (the data folder,
// the lock, the session entry) says what went wrong in the same kinds.
void TestFileIO::errorOf()
{
    QFETCH(int, errorNumber);
    QFETCH(FileErrorKind, kind);
    const QString path = QStringLiteral("/home/a/.local/share/Tolvik");
    const FileError error = codec::FileErrorOf(errorNumber, path);
    QCOMPARE(error.kind, kind);
    // failed() holds for every row, error number 0 included.
    QVERIFY(error.failed());
    // Number and path come back exactly as given.
    QCOMPARE(error.errorNumber, errorNumber);
    QCOMPARE(error.path, path);
}

QTEST_APPLESS_MAIN(TestFileIO)
#include "tst_fileio.moc"
