#pragma once

#include <QString>
#include <QStringList>

#include "codec/FileIO.h"

namespace platform {

// A file that makes the executable's folder hold the data, even before any
// data file is there.
inline const QString PortableMarker = QStringLiteral("tolvik.portable");

// The files that make the executable's folder the data folder: the marker,
// the diary and the options. A note.txt or phones.dat is too common a name
// to say that a folder is the planner's.
inline const QStringList FolderMarkerNames = {PortableMarker, QStringLiteral("tolvik.dat"),
                                              QStringLiteral("tolvik.ini")};

// The files the planner keeps in its program folder.
inline const QStringList DataFileNames = {QStringLiteral("tolvik.dat"), QStringLiteral("tolvik.ini"),
                                          QStringLiteral("note.txt"), QStringLiteral("phones.dat")};

struct ProgramFolderChoice {
    QString folder;         // where the data files live; empty when no folder could be had
    bool writable = false;  // false: the files are read, but no save can succeed
    codec::FileError error; // when `folder` is empty: why, about the folder that could not be made

    bool ok() const { return !folder.isEmpty(); }
};

// True when files can be made in `folder`: its permissions allow it and its
// filesystem is not mounted read-only (root passes every permission check,
// but not that one).
[[nodiscard]] bool IsWritableFolder(const QString &folder);

// Where the data files live. The executable's folder when the portable marker,
// the diary or the options are already there, writable or not, so the diary is never
// hidden behind an empty folder; otherwise the per-user `userDataFolder`,
// made when missing.
[[nodiscard]] ProgramFolderChoice ChooseProgramFolder(const QString &executableFolder, const QString &userDataFolder);

// The same with the per-user application data folder of the system.
[[nodiscard]] ProgramFolderChoice ChooseProgramFolder(const QString &executableFolder);

// Removes what saves cut short by a kill left in the data folder: QSaveFile's
// temporaries "tolvik.dat.XXXXXX" (and the same for the other data files),
// whole or partial, never the file itself. A suffix of six lowercase letters
// ("backup") is left alone: it is more likely the user's own copy. Call only
// while holding the single-instance lock, before any file is read. Returns
// the names removed.
QStringList RemoveSaveLeftovers(const QString &folder);

} // namespace platform
