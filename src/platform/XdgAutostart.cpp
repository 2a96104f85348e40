#include "platform/StartWithSession.h"

#include <cerrno>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "codec/FileIO.h"
#include "platform/Folders.h"
#include "settings/AutostartEntry.h"

#include <unistd.h>

namespace platform {
namespace {

// The base folder of user configuration: the XDG rules ignore a relative
// $XDG_CONFIG_HOME, so only an absolute one counts.
QString ConfigHome()
{
    const QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!configHome.isEmpty() && QDir::isAbsolutePath(configHome))
        return configHome;
    return QDir::homePath() + QStringLiteral("/.config");
}

// No entry is left at `path`: it is removed, or there was none. A link that
// leads nowhere is no entry, as isEnabled() sees it, and is left alone.
codec::FileError RemoveEntry(const QString &path)
{
    if (!QFileInfo::exists(path) || ::unlink(QFile::encodeName(path).constData()) == 0)
        return {};
    return codec::FileErrorOf(errno, path);
}

} // namespace

XdgAutostart::XdgAutostart(QString executablePath) : m_executablePath(std::move(executablePath)) {}

QString XdgAutostart::entryPath() const
{
    return ConfigHome() + QStringLiteral("/autostart/") + settings::AutostartName + QStringLiteral(".desktop");
}

bool XdgAutostart::isEnabled() const
{
    return QFileInfo(entryPath()).isFile();
}

codec::FileError XdgAutostart::setEnabled(bool enabled)
{
    const QString path = entryPath();
    if (!enabled)
        return RemoveEntry(path);
    if (codec::FileError error = MakeFolder(QFileInfo(path).absolutePath()); error.failed())
        return error;
    return codec::SaveFileBytes(path, settings::AutostartDesktopEntry(m_executablePath));
}

} // namespace platform
