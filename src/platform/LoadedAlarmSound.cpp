#include "platform/LoadedAlarmSound.h"

#include <QFileInfo>
#include <QLibrary>

#include "platform/AlarmSoundModule.h"

namespace platform {

namespace {

QString FirstExisting(const QStringList &paths)
{
    for (const QString &path : paths)
        if (QFileInfo::exists(path))
            return path;
    return {};
}

} // namespace

LoadedAlarmSound::LoadedAlarmSound(QStringList candidates) : m_candidates(std::move(candidates)) {}

// The module stays loaded to the end (a QLibrary going out of scope does not
// unload it): the player's destructor runs from it here, and Qt Multimedia
// keeps threads of its own.
LoadedAlarmSound::~LoadedAlarmSound() = default;

void LoadedAlarmSound::play()
{
    if (!m_tried) {
        // Once only: the alarm replays every few seconds while it rings.
        m_tried = true;
        QString why;
        m_player = load(why);
        if (!m_player)
            qWarning("the alarm stays silent: %s", qUtf8Printable(why));
    }
    if (m_player)
        m_player->play();
}

void LoadedAlarmSound::stop()
{
    if (m_player)
        m_player->stop();
}

std::unique_ptr<AlarmSound> LoadedAlarmSound::load(QString &why) const
{
    const QString path = FirstExisting(m_candidates);
    if (path.isEmpty()) {
        why = QStringLiteral("no sound module at %1").arg(m_candidates.join(QStringLiteral(", ")));
        return nullptr;
    }
    QLibrary library(path);
    if (!library.load()) {
        why = library.errorString();
        return nullptr;
    }
    const auto entryOf = reinterpret_cast<AlarmSoundModuleEntryFunction>(library.resolve(AlarmSoundModuleSymbol));
    const AlarmSoundModuleEntry *entry = entryOf ? entryOf() : nullptr;
    if (!entry) {
        why = QStringLiteral("%1 is not a sound module of Tolvik").arg(path);
        return nullptr;
    }
    if (entry->version != AlarmSoundModuleVersion) {
        why = QStringLiteral("%1 is of version %2, not %3").arg(path).arg(entry->version).arg(AlarmSoundModuleVersion);
        return nullptr;
    }
    std::unique_ptr<AlarmSound> player(entry->create());
    if (!player)
        why = QStringLiteral("%1 made no player").arg(path);
    return player;
}

} // namespace platform
