/*
 * Shows error boxes through a MessageBox. Texts are queued until open() is called and while
 * hold(true) is in effect, and showHeld shows the queue in order. reportDiaryWrite turns each
 * failed diary write into its message in the current language.
 */
#include "HeldBoxes.h"

#include <utility>

#include <QDir>

#include "MessageBox.h"
#include "diary/Diary.h"
#include "i18n/FileTexts.h"
#include "i18n/WindowTexts.h"

HeldBoxes::HeldBoxes(MessageBox *box, QWidget *window) : m_box(box), m_window(window) {}

void HeldBoxes::show(const QString &text)
{
    if (!m_open || m_holding) {
        m_held << text;
        return;
    }
    m_box->error(m_window, i18n::ErrorTitle(m_language), text);
}

void HeldBoxes::showHeld()
{
    // The list is taken and emptied before any box shows, so texts added while a box is up go to a
    // fresh list instead of the one being walked.
    const QStringList held = std::exchange(m_held, {});
    for (const QString &text : held)
        m_box->error(m_window, i18n::ErrorTitle(m_language), text);
}

bool HeldBoxes::hold(bool holding)
{
    // Returns the old value so the caller can restore it, which lets holds nest.
    return std::exchange(m_holding, holding);
}

void HeldBoxes::reportDiaryWrite(const diary::DiaryWrite &write, const QString &path)
{
    const QString shownPath = QDir::toNativeSeparators(path);
    switch (write.outcome) {
    case diary::DiaryWriteOutcome::Written:
        return;
    case diary::DiaryWriteOutcome::RefusedAfterFailedRead:
        show(i18n::NotChangedAfterFailedReadMessage(m_language, shownPath));
        return;
    case diary::DiaryWriteOutcome::ReadFailed:
        show(i18n::ReadFailedMessage(m_language, shownPath, write.error));
        return;
    case diary::DiaryWriteOutcome::WriteFailed:
        show(i18n::WriteFailedMessage(m_language, shownPath, write.error));
        return;
    case diary::DiaryWriteOutcome::RecordGone:
        show(i18n::RecordGoneMessage(m_language));
        return;
    }
}
