// Reminders: the once-a-second check, a due record's handling, the launch,
// the alarm, the blink, the power-off.

#include "Unit1.h"

#include <utility>

#include <QLabel>
#include <QPlainTextEdit>
#include <QTimer>

#include "platform/AlarmSound.h"
#include "platform/Clock.h"
#include "platform/FileLauncher.h"
#include "platform/Notifier.h"
#include "platform/PowerOff.h"
#include "reminder/Reminded.h"
#include "reminder/Switches.h"
#include "widgets/BitmapButton.h"

namespace {

constexpr int ReminderPage = 3;
const QString NotificationSummary = QStringLiteral("Tolvik");
const QString ShutDownTitle = QStringLiteral("ShutDown...");

// A label's text changed only when it differs: an idle tick repaints nothing.
void SetLabelText(QLabel *label, const QString &text)
{
    if (label->text() != text)
        label->setText(text);
}

// Enabling a timer that runs already keeps its period: a second reminder while
// the alarm rings does not push the next repetition back, nor a second
// power-off record the power-off.
void StartUnlessRunning(QTimer *timer)
{
    if (!timer->isActive())
        timer->start();
}

} // namespace

void TForm1::ConnectReminderHandlers()
{
    // The wave lasts a little longer than its repetition's period, so the
    // alarm sounds without a pause only when the period is kept to the
    // millisecond; so is the power-off's delay.
    Timer2->setTimerType(Qt::PreciseTimer);
    Timer4->setTimerType(Qt::PreciseTimer);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    connect(Timer2, &QTimer::timeout, this, [this] { Timer2Timer(); });
    connect(Timer4, &QTimer::timeout, this, [this] { Timer4Timer(); });
    connect(Timer5, &QTimer::timeout, this, [this] { Timer5Timer(); });
    connect(RzBmpButton5, &QAbstractButton::clicked, this, [this] { RzBmpButton5Click(); });
    // Where a program may not raise its own window, the notification is what
    // the user sees; a click on it brings the window up.
    if (m_seams.notifier)
        connect(m_seams.notifier, &platform::Notifier::activated, this, &TForm1::restoreFromTray);
}

void TForm1::Timer1Timer()
{
    const QDateTime now = m_seams.clock ? m_seams.clock->now() : QDateTime::currentDateTime();
    const reminder::DueTest due = m_dueTracker.beginTick(now);
    SetLabelText(Label6, due.clockText());
    const QString todayLine = TodayPrefix + due.todayText();
    SetLabelText(Label11, todayLine);
    SetLabelText(Label1, todayLine);
    if (UnvisibleList.empty())
        return;

    // Boxes that handling a record raises (a rewrite or a read that failed)
    // come after the walk: every record due in this tick is reminded first,
    // and no box's loop runs a tick inside this one.
    const bool holdingBefore = std::exchange(m_holdBoxes, true);
    QString lateMark;
    // A handled record leaves the list (or, when its removal could not be
    // written, is held back), so the walk goes on at the same index; the end
    // is taken afresh at every step. No more records are handled than the
    // list held, whatever a rewrite left in the file.
    std::size_t handlesLeft = UnvisibleList.size();
    std::size_t index = 0;
    while (index < UnvisibleList.size() && handlesLeft > 0) {
        if (!due.isDue(UnvisibleList[index], &lateMark)) {
            ++index;
            continue;
        }
        restoreFromTray();
        ShowPage(ReminderPage);
        Napominanie(int(index), lateMark);
        --handlesLeft;
    }
    m_holdBoxes = holdingBefore;
    if (!m_holdBoxes && !m_pendingErrors.isEmpty())
        QTimer::singleShot(0, this, &TForm1::ShowPendingErrors);
}

void TForm1::Napominanie(int index, const QString &lateMark)
{
    if (index < 0 || std::size_t(index) >= UnvisibleList.size())
        return;
    const diary::DiaryRecord record = UnvisibleList[std::size_t(index)];
    DueLaunchFile = record.launch_file;

    StartUnlessRunning(Timer5);
    Launch();
    const QStringList lines = reminder::MessageLines(record.msg, lateMark);
    for (const QString &line : lines)
        Memo2->appendPlainText(line);
    if (m_seams.notifier)
        m_seams.notifier->notify(NotificationSummary, record.msg == diary::NullText ? QString() : lines.first());

    // The record leaves the diary and a yearly one comes back for next year in
    // one rewrite, with the check stopped while the list changes.
    const bool ticking = Timer1->isActive();
    Timer1->stop();
    reminder::TakeReminded(UnvisibleList, std::size_t(index));
    const bool written = WriteUnvisibleListToFile();
    if (ticking)
        Timer1->start();
    // The list is read back from the file: after a failed rewrite the record
    // is still there, and must not come again in the rest of its minute.
    ListUpdate();
    if (!written)
        m_dueTracker.holdBack(record);

    const reminder::Switches switches = reminder::ReadSwitches(record.param_str);
    if (switches.sound) {
        for (const QString &line : reminder::SoundLines())
            Memo2->appendPlainText(line);
        if (m_seams.alarm)
            m_seams.alarm->play();
        StartUnlessRunning(Timer2);
    }
    if (switches.powerOff) {
        for (const QString &line : reminder::PowerOffLines())
            Memo2->appendPlainText(line);
        Label9->setText(ShutDownTitle);
        StartUnlessRunning(Timer4);
    }
}

void TForm1::Launch()
{
    if (m_seams.launcher && reminder::ShouldLaunch(DueLaunchFile))
        m_seams.launcher->launch(DueLaunchFile);
}

void TForm1::Timer2Timer()
{
    if (m_seams.alarm)
        m_seams.alarm->play();
}

void TForm1::Timer4Timer()
{
    ShutDown();
}

void TForm1::Timer5Timer()
{
    // Hidden, not invisible: in the tray the whole window is invisible.
    Image1->setHidden(!Image1->isHidden());
}

void TForm1::RzBmpButton5Click()
{
    Timer2->stop();
    Timer5->stop();
    Image1->setVisible(true);
    if (m_seams.alarm)
        m_seams.alarm->stop();
}

void TForm1::ShutDown()
{
    Timer1->stop();
    Timer2->stop();
    Timer3->stop();
    Timer4->stop();
    if (m_seams.powerOff)
        m_seams.powerOff->requestPowerOff();
    EndWithoutQuestion();
}
