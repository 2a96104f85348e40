/*
 * Builds the Reminder page on the given sheet and drives its two timers. remind appends a record's
 * lines to the read-only text and starts Timer5, whose ticks toggle the bell picture Image1 over
 * Image3 so it blinks. ringAlarm appends the sound lines, plays the alarm once and starts Timer2,
 * whose ticks play it again. The ok button stops both timers, leaves the bell showing and stops
 * the sound. The alarm seam may be null; every play or stop checks it first.
 */
#include "ReminderPage.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTimer>

#include "i18n/AccessibleTexts.h"
#include "platform/AlarmSound.h"
#include "reminder/Reminded.h"
#include "widgets/Band.h"
#include "widgets/BitmapButton.h"
#include "widgets/FlatBorder.h"
#include "widgets/LinkLabel.h"
#include "widgets/Palette.h"

using i18n::TextId;

namespace {

// Enabling a timer that runs already keeps its period: a second reminder while
// the alarm rings does not push the next repetition back.
void StartUnlessRunning(QTimer *timer)
{
    if (!timer->isActive())
        timer->start();
}

} // namespace

ReminderPage::ReminderPage(QWidget *sheet, const WindowSeams &seams) : QObject(sheet), m_seams(seams)
{
    CreateControls(sheet);
    Label12->setText(i18n::LayoutText(TextId::Label12));
    // Russian until a language is applied; retranslate replaces this name.
    Memo2->setAccessibleName(i18n::AccessibleText(i18n::AccessibleId::ReminderText, i18n::Russian));
    RzBmpButton5->setAccessibleName(NameFromCaption(RzBmpButton5->text()));
    Timer2 = MakeTimer(this, "Timer2", 5010);
    Timer5 = MakeTimer(this, "Timer5", 200);
    // The wave lasts a little longer than its repetition's period, so the
    // alarm sounds without a pause only when the period is kept to the
    // millisecond.
    Timer2->setTimerType(Qt::PreciseTimer);
    connect(Timer2, &QTimer::timeout, this, [this] { Timer2Timer(); });
    connect(Timer5, &QTimer::timeout, this, [this] { Timer5Timer(); });
    connect(RzBmpButton5, &QAbstractButton::clicked, this, [this] { RzBmpButton5Click(); });
}

void ReminderPage::CreateControls(QWidget *page)
{
    using namespace palette;
    Panel4 = Place(new Band(BandBlue, page), "Panel4", 14, 9, 469, 18);
    Image3 = MakePicture(Panel4, "Image3", QStringLiteral(":/pictures/image3.png"), 5, 2);
    // Image1 covers Image3 at the same spot, so while Image1 is hidden in a blink, Image3 shows
    // through.
    Image1 = MakePicture(Panel4, "Image1", QStringLiteral(":/pictures/image1.png"), 5, 2); // over Image3
    Label12 = MakeLabel(Panel4, "Label12", QString(), 26, 3, 431, 13);
    Memo2 = MakeMemo(page, "Memo2", ReminderText, 15, 27, 466, 260);
    Memo2->setReadOnly(true);
    RzBmpButton5 = MakeButton(page, "RzBmpButton5", 81, QStringLiteral(" ok"), 402, 289);
    RzURLLabel4 = Place(new LinkLabel(page), "RzURLLabel4", 14, 297, 376, 13);
    RzURLLabel4->setLink(i18n::DownloadPage, i18n::DownloadCaption());
    RzURLLabel4->setLinkColor(DownloadLink);

    m_frames.add(2, page, 13, 8, 471, 281);
    m_frames.add(24, page, 401, 288, 83, 22);
    GiveWindowFont(page, page->font());
    m_frames.lowerAll();
}

void ReminderPage::retranslate(i18n::Language language)
{
    Label12->setText(i18n::Text(TextId::Label12, language));
    Memo2->setAccessibleName(i18n::AccessibleText(i18n::AccessibleId::ReminderText, language));
}

void ReminderPage::applyBlackBorders()
{
    m_frames.turnBlack();
}

void ReminderPage::appendLines(const QStringList &lines)
{
    for (const QString &line : lines)
        Memo2->appendPlainText(line);
}

void ReminderPage::remind(const QStringList &lines)
{
    // A blink that already runs keeps going across several reminders; only the ok button stops it.
    StartUnlessRunning(Timer5);
    appendLines(lines);
}

void ReminderPage::ringAlarm()
{
    appendLines(reminder::SoundLines());
    // With no alarm seam the page stays silent, yet Timer2 still starts and its ticks play
    // nothing.
    if (m_seams.alarm)
        m_seams.alarm->play();
    StartUnlessRunning(Timer2);
}

void ReminderPage::showPowerOffLines()
{
    appendLines(reminder::PowerOffLines());
}

void ReminderPage::stopAlarmTimer()
{
    // Only the repetition stops here: the blink and a sound already playing are left as they are.
    Timer2->stop();
}

void ReminderPage::Timer2Timer()
{
    if (m_seams.alarm)
        m_seams.alarm->play();
}

void ReminderPage::Timer5Timer()
{
    // Hidden, not invisible: in the tray the whole window is invisible.
    Image1->setHidden(!Image1->isHidden());
}

void ReminderPage::RzBmpButton5Click()
{
    Timer2->stop();
    Timer5->stop();
    // A blink stopped while Image1 was hidden would otherwise leave only Image3 showing.
    Image1->setVisible(true);
    if (m_seams.alarm)
        m_seams.alarm->stop();
}
