// A sound module of another version: the planner must refuse it without
// asking it for a player.
#include <QtGlobal>

#include "platform/AlarmSoundModule.h"

namespace {

platform::AlarmSound *CreatePlayer()
{
    qFatal("a sound module of another version was asked for a player");
}

} // namespace

extern "C" Q_DECL_EXPORT const platform::AlarmSoundModuleEntry *tolvik_alarm_sound_entry()
{
    static const platform::AlarmSoundModuleEntry entry{platform::AlarmSoundModuleVersion + 1, CreatePlayer};
    return &entry;
}
