#pragma once

#include "platform/AlarmSound.h"

// What the alarm sound module offers the planner that loads it. Qt
// Multimedia and the sound server's libraries are linked into the module
// alone, so a start that never rings does not load them.

namespace platform {

// Raised whenever AlarmSound or AlarmSoundModuleEntry changes shape: a module
// left from another build is then refused instead of called.
constexpr int AlarmSoundModuleVersion = 1;

struct AlarmSoundModuleEntry {
    int version; // first, so that a module of any version can be asked
    // A new player, owned by the caller; null when none can be made.
    AlarmSound *(*create)();
};

// The one symbol the module exports, tolvik_alarm_sound_entry below.
inline constexpr char AlarmSoundModuleSymbol[] = "tolvik_alarm_sound_entry";
using AlarmSoundModuleEntryFunction = const AlarmSoundModuleEntry *(*)();

} // namespace platform

extern "C" const platform::AlarmSoundModuleEntry *tolvik_alarm_sound_entry();
