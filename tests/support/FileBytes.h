#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// A file's whole content put on disk or read back, for tests that state
// files as bytes.

// Writes `bytes` as the whole file at `path`; false when it could not.
[[nodiscard]] inline bool PutFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// The file's bytes, or "<unreadable>" when it cannot be opened, so a
// comparison shows which.
inline QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}
