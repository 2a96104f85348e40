#pragma once

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaType>
#include <QTemporaryDir>
#include <QTest>

#include "FileResults.h"
#include "codec/FileIO.h"

// What stands at a data file's name when a reader is tried on it: the ways a
// file can be missing or unreadable, the same for every file of the program.
enum class InPlace {
    Nothing,    // no file: the reader's empty result
    Folder,     // a folder with the file's name
    Fifo,       // a named pipe, which must never block the read
    BrokenLink, // a symbolic link to a file that does not exist
    OverLimit,  // a file one byte larger than the reader takes (sparse: no disk used)
};
Q_DECLARE_METATYPE(InPlace)

// The rows of a read-failure table for a reader that takes at most `limit`
// bytes: the columns "inPlace", "status" and "kind", and the test's own
// `limit` handed to PutInPlace.
inline void AddUnreadableFileRows(qint64 limit)
{
    using codec::FileErrorKind;
    using codec::ReadStatus;
    QTest::addColumn<InPlace>("inPlace");
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<ReadStatus>("status");
    QTest::addColumn<FileErrorKind>("kind");
    QTest::newRow("missing file") << InPlace::Nothing << limit << ReadStatus::Missing << FileErrorKind::None;
    QTest::newRow("folder in its place") << InPlace::Folder << limit << ReadStatus::Failed << FileErrorKind::InTheWay;
    QTest::newRow("named pipe in its place")
        << InPlace::Fifo << limit << ReadStatus::Failed << FileErrorKind::NotRegularFile;
    QTest::newRow("link to nothing") << InPlace::BrokenLink << limit << ReadStatus::Failed << FileErrorKind::BrokenLink;
    QTest::newRow("one byte more than the reader takes")
        << InPlace::OverLimit << limit << ReadStatus::Failed << FileErrorKind::TooBig;
}

// Puts what `what` names at `path`, whose folder exists. False when it could not.
[[nodiscard]] inline bool PutInPlace(const QString &path, InPlace what, qint64 limit)
{
    const QFileInfo info(path);
    switch (what) {
    case InPlace::Nothing:
        return !info.exists() && !info.isSymLink();
    case InPlace::Folder:
        return QDir(info.absolutePath()).mkdir(info.fileName());
    case InPlace::Fifo:
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    case InPlace::BrokenLink:
        return QFile::link(info.absolutePath() + QStringLiteral("/gone"), path);
    case InPlace::OverLimit: {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.resize(limit + 1);
    }
    }
    return false;
}

// The current row of AddUnreadableFileRows laid out: what it names put at
// `fileName` in a folder of its own. The reader is tried on `path` and must
// say `status` and `kind`.
struct UnreadableFileRow {
    explicit UnreadableFileRow(const QString &fileName) : path(dir.filePath(fileName))
    {
        QFETCH(InPlace, inPlace);
        QFETCH(qint64, limit);
        QFETCH(codec::ReadStatus, status);
        QFETCH(codec::FileErrorKind, kind);
        this->status = status;
        this->kind = kind;
        ready = dir.isValid() && PutInPlace(path, inPlace, limit);
    }

    QTemporaryDir dir;
    QString path;
    codec::ReadStatus status = codec::ReadStatus::Read;
    codec::FileErrorKind kind = codec::FileErrorKind::None;
    bool ready = false; // false when it could not be laid out: the test cannot go on
};
