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
    if (QFileInfo::exists(dir.filePath(PortableMarker)))
        return true;
    for (const QString &name : DataFileNames)
        if (QFileInfo::exists(dir.filePath(name)))
            return true;
    return false;
}

} // namespace

bool IsWritableFolder(const QString &folder)
{
    const QByteArray native = QFile::encodeName(folder);
    struct statvfs filesystem;
    return QFileInfo(folder).isDir() && ::faccessat(AT_FDCWD, native.constData(), W_OK | X_OK, AT_EACCESS) == 0 &&
           ::statvfs(native.constData(), &filesystem) == 0 && (filesystem.f_flag & ST_RDONLY) == 0;
}

ProgramFolderChoice ChooseProgramFolder(const QString &executableFolder, const QString &userDataFolder)
{
    if (HoldsProgramFiles(executableFolder))
        return {executableFolder, IsWritableFolder(executableFolder), {}};
    if (codec::FileError error = MakeFolder(userDataFolder); error.failed())
        return {{}, false, std::move(error)};
    return {userDataFolder, IsWritableFolder(userDataFolder), {}};
}

ProgramFolderChoice ChooseProgramFolder(const QString &executableFolder)
{
    return ChooseProgramFolder(executableFolder, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

} // namespace platform
