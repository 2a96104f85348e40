// Reminders: the once-a-second check, a due record's handling, the launch,
// the alarm, the blink, the power-off.

#include "Unit1.h"

#include <QLabel>
#include <QTimer>

#include "platform/AlarmSound.h"
#include "widgets/BitmapButton.h"

void TForm1::ConnectReminderHandlers()
{
    connect(RzBmpButton5, &QAbstractButton::clicked, this, [this] { RzBmpButton5Click(); });
}

void TForm1::Timer1Timer() {}

void TForm1::Napominanie(int, const QString &) {}

void TForm1::Launch() {}

void TForm1::Timer2Timer() {}

void TForm1::Timer4Timer() {}

void TForm1::Timer5Timer() {}

void TForm1::RzBmpButton5Click()
{
    Timer2->stop();
    Timer5->stop();
    Image1->setVisible(true);
    if (m_seams.alarm)
        m_seams.alarm->stop();
}

void TForm1::ShutDown() {}
