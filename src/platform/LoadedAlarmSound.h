#pragma once

#include <memory>

#include <QStringList>

#include "platform/AlarmSound.h"

namespace platform {

// The alarm played by the sound module, loaded at the first play() from the
// first of `candidates` (module file paths) that exists. A module that is
// missing or cannot be used leaves the alarm silent, says why once, and is
// not looked for again: the reminder itself must still come.
class LoadedAlarmSound final : public AlarmSound {
public:
    explicit LoadedAlarmSound(QStringList candidates);
    ~LoadedAlarmSound() override;
    void play() override;
    void stop() override;

private:
    // The module's player, or null with the reason in `why`.
    std::unique_ptr<AlarmSound> load(QString &why) const;

    QStringList m_candidates;
    bool m_tried = false;
    std::unique_ptr<AlarmSound> m_player;
};

} // namespace platform
