#pragma once

class MessageBox;
class FileDialog;

namespace platform {
class Clock;
class StartWithSession;
class OwnerName;
class FileLauncher;
class AlarmSound;
class PowerOff;
class Notifier;
} // namespace platform

// The services of the operating system the window uses. main.cpp builds the
// real ones; tests hand in fakes.
struct WindowSeams {
    platform::Clock *clock = nullptr;
    platform::StartWithSession *startWithSession = nullptr;
    platform::OwnerName *ownerName = nullptr;
    MessageBox *messageBox = nullptr;
    FileDialog *fileDialog = nullptr;
    platform::FileLauncher *launcher = nullptr;
    platform::AlarmSound *alarm = nullptr;
    platform::PowerOff *powerOff = nullptr;
    platform::Notifier *notifier = nullptr;
};
