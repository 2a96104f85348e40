// A sound module of this version that cannot make a player.
#include <QtGlobal>

#include "platform/AlarmSoundModule.h"

namespace {

platform::AlarmSound *CreatePlayer()
{
    return nullptr;
}

} // namespace

extern "C" Q_DECL_EXPORT const platform::AlarmSoundModuleEntry *tolvik_alarm_sound_entry()
{
    static const platform::AlarmSoundModuleEntry entry{platform::AlarmSoundModuleVersion, CreatePlayer};
    return &entry;
}
