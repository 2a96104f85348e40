#pragma once

#include <QObject>
#include <QStringList>

#include "LayoutTools.h"
#include "WindowSeams.h"
#include "i18n/Texts.h"

class QLabel;
class QPlainTextEdit;
class QTimer;
class Band;
class BitmapButton;
class LinkLabel;

// The Reminder page: the messages of the records that fell due, the blinking
// bell, and the alarm that rings until "ok" or the window is minimised.
class ReminderPage : public QObject {
    Q_OBJECT
public:
    ReminderPage(QWidget *sheet, const WindowSeams &seams);

    void retranslate(i18n::Language language);
    void applyBlackBorders();

    // A record fell due: its lines under the ones before, the bell blinking.
    void remind(const QStringList &lines);
    // The alarm rings, repeated until silenced.
    void ringAlarm();
    void showPowerOffLines();
    // Stops the repeated alarm for good: the program is ending.
    void stopAlarmTimer();

    void Timer2Timer();
    void Timer5Timer();
    // The ok button: the alarm and the blinking stop.
    void RzBmpButton5Click();

private:
    void CreateControls(QWidget *page);
    void appendLines(const QStringList &lines);

    WindowSeams m_seams;
    FrameSet m_frames;

    Band *Panel4 = nullptr;
    QLabel *Image3 = nullptr;
    QLabel *Image1 = nullptr;
    QLabel *Label12 = nullptr;
    QPlainTextEdit *Memo2 = nullptr;
    BitmapButton *RzBmpButton5 = nullptr;
    LinkLabel *RzURLLabel4 = nullptr;
    // The alarm's repetition and the bell's blink.
    QTimer *Timer2 = nullptr;
    QTimer *Timer5 = nullptr;
};
