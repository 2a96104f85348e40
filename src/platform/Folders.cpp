#include "platform/Folders.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include <QFile>
#include <QFileInfo>

namespace platform {

// std::filesystem gives the system's error code ("Not a directory", ...)
// where QDir::mkpath gives only false.
codec::FileError MakeFolder(const QString &folder)
{
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(QFile::encodeName(folder).toStdString()), error);
    if (error)
        return codec::FileErrorOf(error.value(), folder);
    if (!QFileInfo(folder).isDir())
        return codec::FileErrorOf(ENOTDIR, folder);
    return {};
}

} // namespace platform
