/*
 * Chooses the data folder, tells whether files can be made in it, and deletes temporaries left by
 * saves cut short. ChooseProgramFolder prefers the executable's folder when a marker file is
 * there, and otherwise makes the per-user folder. RemoveSaveLeftovers looks for each data file
 * name followed by a dot and six characters.
 */
#include "platform/ProgramFolder.h"

#include <utility>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "platform/Folders.h"

#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace platform {

namespace {

bool HoldsProgramFiles(const QString &folder)
{
    const QDir dir(folder);
    for (const QString &name : FolderMarkerNames)
        if (QFileInfo::exists(dir.filePath(name)))
            return true;
    return false;
}

// QTemporaryFile's six random letters and digits.
bool IsSaveSuffix(QStringView suffix)
{
    // "backup" fails the mixed-case test below and is kept; "aB3xYz" passes and is removed.
    if (suffix.size() != 6)
        return false;
    bool allLower = true;
    for (const QChar c : suffix) {
        const char16_t u = c.unicode();
        const bool lower = u >= 'a' && u <= 'z';
        if (!lower && !(u >= 'A' && u <= 'Z') && !(u >= '0' && u <= '9'))
            return false;
        allLower = allLower && lower;
    }
    return !allLower;
}

} // namespace

QStringList RemoveSaveLeftovers(const QString &folder)
{
    QStringList removed;
    QDir dir(folder);
    for (const QString &name : DataFileNames) {
        // Each '?' matches one character; the suffix test below narrows the matches.
        const QStringList found = dir.entryList({name + QStringLiteral(".??????")}, QDir::Files | QDir::Hidden);
        for (const QString &entry : found) {
            const QFileInfo info(dir.filePath(entry));
            // Symbolic links are never removed; the suffix starts after the name and its dot.
            if (info.isSymLink() || !IsSaveSuffix(QStringView(entry).sliced(name.size() + 1)))
                continue;
            if (dir.remove(entry))
                removed << entry;
        }
    }
    return removed;
}

bool IsWritableFolder(const QString &folder)
{
    const QByteArray native = QFile::encodeName(folder);
    struct statvfs filesystem;
    // AT_EACCESS checks against the effective IDs, and the ST_RDONLY flag catches read-only mounts
    // that root would otherwise pass.
    return QFileInfo(folder).isDir() && ::faccessat(AT_FDCWD, native.constData(), W_OK | X_OK, AT_EACCESS) == 0 &&
           ::statvfs(native.constData(), &filesystem) == 0 && (filesystem.f_flag & ST_RDONLY) == 0;
}

ProgramFolderChoice ChooseProgramFolder(const QString &executableFolder, const QString &userDataFolder)
{
    // The executable's folder is chosen even when it is not writable.
    if (HoldsProgramFiles(executableFolder))
        return {executableFolder, IsWritableFolder(executableFolder), {}};
    // When the per-user folder cannot be made, the choice has no folder and carries the error.
    if (codec::FileError error = MakeFolder(userDataFolder); error.failed())
        return {{}, false, std::move(error)};
    return {userDataFolder, IsWritableFolder(userDataFolder), {}};
}

ProgramFolderChoice ChooseProgramFolder(const QString &executableFolder)
{
    return ChooseProgramFolder(executableFolder, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

} // namespace platform
