/*
 * Exports an unmangled C function that returns one static entry holding the module version and a
 * factory making a new SoundEffectAlarm per call.
 */
#include "platform/AlarmSoundModule.h"

#include <QtGlobal>

#include "platform/sound/SoundEffectAlarm.h"

namespace {

platform::AlarmSound *CreatePlayer()
{
    return new platform::SoundEffectAlarm;
}

} // namespace

extern "C" Q_DECL_EXPORT const platform::AlarmSoundModuleEntry *tolvik_alarm_sound_entry()
{
    static const platform::AlarmSoundModuleEntry entry{platform::AlarmSoundModuleVersion, CreatePlayer};
    return &entry;
}
