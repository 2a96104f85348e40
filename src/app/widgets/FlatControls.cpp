/*
 * Gives Qt's line edit, spin box, date edit and combo box a flat one-pixel outline through style
 * sheets, then paints their own small arrows over the button strips those sheets lay out.
 * FrameRules builds the shared outline rules; each setFrameColor rebuilds a control's whole sheet,
 * since setting one replaces the old. DatePicker also keeps a last settled date: typing, stepping,
 * and closing its calendar end in settle, which emits userDateChanged only when the date differs,
 * while text that is not a date in range is refused and the settled date put back. Its calendar is
 * set up on first use.
 */
#include "FlatControls.h"

#include <QCalendarWidget>
#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTextCharFormat>
#include <QToolTip>

#include "widgets/Palette.h"
namespace {

// Every control starts with this colour until setFrameColor changes it.
const QColor &DefaultFrame = palette::FrameBlue;

// These widths go both into the sheets' subcontrol rules and into ButtonStrip, so the painted
// arrows land on Qt's buttons.
constexpr int SpinButtonWidth = 12;
constexpr int DropButtonWidth = 13;

// The frame rules shared by every kind: a flat one-pixel outline that turns
// to a darker, grooved-looking outline while the control has the focus.
QString FrameRules(const QString &kind, const QColor &color, const QColor &background)
{
    // An invalid colour, as FlatEdit and FlatSpinEdit pass, adds no background rule and leaves the
    // style's own fill.
    const QString fill =
        background.isValid() ? QStringLiteral(" background-color: %1;").arg(background.name()) : QString();
    // The focus outline is the colour darkened by 160 %, the disabled one lightened by 140 %.
    return QStringLiteral("%1 { border: 1px solid %2;%3 }"
                          "%1:focus { border: 1px solid %4; }"
                          "%1:disabled { border: 1px solid %5; }")
        .arg(kind, color.name(), fill, color.darker(160).name(), color.lighter(140).name());
}

// A small solid triangle, 7 pixels wide and 4 high, in the middle of `box`.
void DrawArrow(QPainter &painter, const QRect &box, bool up, bool enabled)
{
    // A 12 by 18 box: left offset (12 − 7) / 2 = 2, top offset (18 − 4) / 2 = 7.
    const int left = box.left() + (box.width() - 7) / 2;
    const int top = box.top() + (box.height() - 4) / 2;
    painter.setPen(Qt::NoPen);
    painter.setBrush(enabled ? palette::Black : palette::DisabledArrow);
    QPolygon triangle;
    // Up: the point at the top middle, the base below; down: the reverse.
    if (up)
        triangle << QPoint(left + 3, top) << QPoint(left + 7, top + 4) << QPoint(left, top + 4);
    else
        triangle << QPoint(left, top) << QPoint(left + 7, top) << QPoint(left + 3, top + 4);
    painter.drawPolygon(triangle);
}

// The button strip at the right inside the one-pixel frame.
QRect ButtonStrip(const QWidget *widget, int width)
{
    // An 80-pixel widget with a 13-pixel strip gives x from 66 to 78, leaving column 79 and the
    // top and bottom rows to the frame.
    return QRect(widget->width() - 1 - width, 1, width, widget->height() - 2);
}

} // namespace

// FlatEdit ------------------------------------------------------------------

FlatEdit::FlatEdit(QWidget *parent) : QLineEdit(parent), m_color(DefaultFrame)
{
    setFrameColor(m_color);
}

void FlatEdit::setFrameColor(const QColor &color)
{
    m_color = color;
    // The padding rule is appended after the frame rules, since a new sheet replaces the whole old
    // one.
    setStyleSheet(FrameRules(QStringLiteral("QLineEdit"), m_color, QColor()) +
                  QStringLiteral("QLineEdit { padding: 0px 1px; }"));
}

// FlatSpinEdit --------------------------------------------------------------

FlatSpinEdit::FlatSpinEdit(QWidget *parent) : QSpinBox(parent), m_color(DefaultFrame)
{
    setFrameColor(m_color);
}

void FlatSpinEdit::setFrameColor(const QColor &color)
{
    m_color = color;
    // arg binds only to the appended literal, so its %1 becomes the button width in both
    // subcontrol rules; the frame rules are already filled.
    setStyleSheet(FrameRules(QStringLiteral("QSpinBox"), m_color, QColor()) +
                  QStringLiteral("QSpinBox { padding: 0px; }"
                                 "QSpinBox::up-button { subcontrol-origin: border; subcontrol-position: top right;"
                                 " width: %1px; border: none; }"
                                 "QSpinBox::down-button { subcontrol-origin: border; subcontrol-position: bottom right;"
                                 " width: %1px; border: none; }")
                      .arg(SpinButtonWidth));
}

void FlatSpinEdit::keyPressEvent(QKeyEvent *event)
{
    // Enter moves on to the next control, as Tab does.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // The base class never sees Enter.
        focusNextChild();
        event->accept();
        return;
    }
    QSpinBox::keyPressEvent(event);
}

void FlatSpinEdit::paintEvent(QPaintEvent *event)
{
    // The base draws first; the arrows go on top, inside the strip the sheet lays out.
    QSpinBox::paintEvent(event);
    QPainter painter(this);
    const QRect strip = ButtonStrip(this, SpinButtonWidth);
    // An odd strip of 19 gives 9 to the up half and 10 to the down half.
    const int half = strip.height() / 2;
    const QRect up(strip.left(), strip.top(), strip.width(), half);
    const QRect down(strip.left(), strip.top() + half, strip.width(), strip.height() - half);
    // At the maximum StepUpEnabled is clear and the up arrow turns grey; the same holds for the
    // minimum.
    const StepEnabled steps = stepEnabled();
    DrawArrow(painter, up, true, isEnabled() && (steps & StepUpEnabled));
    DrawArrow(painter, down, false, isEnabled() && (steps & StepDownEnabled));
}

// DatePicker ----------------------------------------------------------------

DatePicker::DatePicker(QWidget *parent, const QColor &background)
    : QDateEdit(parent), m_color(DefaultFrame), m_background(background)
{
    setCalendarPopup(true);
    // textIsDate parses with this same format, so typed text must keep the trailing " - ".
    setDisplayFormat(QStringLiteral("dd.MM.yyyy - "));
    // Typing changes the date only when it is finished.
    setKeyboardTracking(false);
    connect(this, &QAbstractSpinBox::editingFinished, this, &DatePicker::settle);
    // The settled date starts as the editor's own, so a first settle with no change emits nothing.
    m_settled = date();
    applyStyle();
}

void DatePicker::setFrameColor(const QColor &color)
{
    m_color = color;
    applyStyle();
}

void DatePicker::setWeekNumbersShown(bool shown)
{
    m_weekNumbers = shown;
    // Before the calendar is made the choice is only stored; calendar() applies it.
    if (m_calendarReady)
        calendarWidget()->setVerticalHeaderFormat(shown ? QCalendarWidget::ISOWeekNumbers
                                                        : QCalendarWidget::NoVerticalHeader);
}

QCalendarWidget *DatePicker::calendar()
{
    QCalendarWidget *calendar = calendarWidget();
    // Runs once. The flag is set first, so the setWeekNumbersShown call below reaches the widget
    // rather than only storing the choice.
    if (!m_calendarReady) {
        m_calendarReady = true;
        calendar->setGridVisible(true);
        setWeekNumbersShown(m_weekNumbers);
        applyCalendarStyle();
        calendar->installEventFilter(this);
        calendar->setLocale(locale());
        markToday();
    }
    return calendar;
}

void DatePicker::mousePressEvent(QMouseEvent *event)
{
    // The calendar is set up before the base class can open it.
    calendar();
    QDateEdit::mousePressEvent(event);
}

void DatePicker::openCalendar()
{
    if (!isEnabled() || isReadOnly())
        return;
    // Qt opens the calendar only from a press on the button: the press is
    // given as the mouse would.
    const QPoint button = ButtonStrip(this, DropButtonWidth).center();
    // A left press at the drop button's centre, given in both local and screen coordinates.
    QMouseEvent press(QEvent::MouseButtonPress, button, mapToGlobal(button), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    mousePressEvent(&press);
}

void DatePicker::keyPressEvent(QKeyEvent *event)
{
    // Keypad is ignored, but Alt must be alone: Alt+Shift+Down does not open the calendar.
    const bool altArrow = (event->key() == Qt::Key_Down || event->key() == Qt::Key_Up) &&
                          (event->modifiers() & ~Qt::KeypadModifier) == Qt::AltModifier;
    const bool f4 = event->key() == Qt::Key_F4 && !(event->modifiers() & ~Qt::KeypadModifier);
    if (altArrow || f4) {
        openCalendar();
        event->accept();
        return;
    }
    // Enter over a real date goes on to the base class, which finishes editing and so settles.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !textIsDate()) {
        refuseTyped();
        event->accept();
        return;
    }
    QDateEdit::keyPressEvent(event);
}

void DatePicker::focusOutEvent(QFocusEvent *event)
{
    // Checked before Qt mends the text in its own way, which may be another
    // date than the last good one.
    if (!textIsDate())
        refuseTyped();
    QDateEdit::focusOutEvent(event);
}

bool DatePicker::focusNextPrevChild(bool next)
{
    // Tab leaves the picker; Qt's date edit would walk its sections first.
    return QWidget::focusNextPrevChild(next);
}

void DatePicker::changeEvent(QEvent *event)
{
    QDateEdit::changeEvent(event);
    // A calendar made later takes the locale when calendar() sets it up.
    if (event->type() == QEvent::LocaleChange && m_calendarReady)
        calendarWidget()->setLocale(locale());
}

bool DatePicker::textIsDate() const
{
    // "31.02.2024 - " parses to an invalid date and is refused, as is a valid date outside the
    // range.
    const QDate typed = QDate::fromString(lineEdit()->text(), displayFormat());
    return typed.isValid() && typed >= minimumDate() && typed <= maximumDate();
}

void DatePicker::refuseTyped()
{
    // The old date comes back without signals, its text is selected for retyping, and the note
    // shows just below the picker.
    setDateSilently(m_settled);
    lineEdit()->selectAll();
    QToolTip::showText(mapToGlobal(QPoint(0, height())), m_refusalText, this);
    emit typedDateRefused(m_settled);
}

void DatePicker::setDateSilently(const QDate &date)
{
    const QSignalBlocker blocker(this);
    setDate(date);
    // Read back from the editor rather than the argument, so the settled date is whatever the
    // editor holds.
    m_settled = this->date();
}

void DatePicker::setTodaySource(std::function<QDate()> today)
{
    m_today = std::move(today);
    // With the calendar made, the mark follows the new source at once.
    markToday();
}

void DatePicker::stepBy(int steps)
{
    QDateEdit::stepBy(steps);
    // Arrows, wheel and arrow keys settle at once instead of waiting for editing to finish.
    settle();
}

void DatePicker::settle()
{
    // editingFinished and the calendar's Hide can both come for one choice; only the first that
    // sees a new date emits.
    if (date() == m_settled)
        return;
    m_settled = date();
    emit userDateChanged(m_settled);
}

void DatePicker::applyStyle()
{
    setStyleSheet(FrameRules(QStringLiteral("QDateEdit"), m_color, m_background) +
                  QStringLiteral("QDateEdit { padding: 0px 1px; }"
                                 "QDateEdit::drop-down { subcontrol-origin: border; subcontrol-position: top right;"
                                 " width: %1px; border: none; }")
                      .arg(DropButtonWidth));
    // Does nothing until the calendar exists.
    applyCalendarStyle();
}

void DatePicker::applyCalendarStyle()
{
    if (!m_calendarReady)
        return;
    // The calendar: its own background, a black title bar with white text.
    const QString calendarFill = (m_background.isValid() ? m_background : palette::White).name();
    // %1 is the fill, %2 the selection blue, %3 black and %4 white.
    calendarWidget()->setStyleSheet(
        QStringLiteral("QCalendarWidget QAbstractItemView { background-color: %1; color: %3;"
                       " selection-background-color: %2; selection-color: %4; }"
                       "QCalendarWidget QWidget#qt_calendar_navigationbar { background-color: %3; }"
                       "QCalendarWidget QToolButton { color: %4; background-color: %3; border: none;"
                       " padding: 1px 4px; }"
                       "QCalendarWidget QToolButton::menu-indicator { image: none; }"
                       "QCalendarWidget QSpinBox { color: %3; background-color: %4; }")
            .arg(calendarFill, palette::FrameBlue.name(), palette::Black.name(), palette::White.name()));
}

void DatePicker::markToday()
{
    // An unmade calendar is marked when it is made.
    if (!m_calendarReady)
        return;
    // With no source the date is invalid: the old mark is cleared and none is set.
    const QDate today = m_today ? m_today() : QDate();
    if (today == m_markedToday)
        return;
    QCalendarWidget *calendar = calendarWidget();
    // A calendar left open past midnight loses yesterday's bold underline when today's is set.
    if (m_markedToday.isValid())
        calendar->setDateTextFormat(m_markedToday, QTextCharFormat());
    if (today.isValid()) {
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        bold.setFontUnderline(true);
        calendar->setDateTextFormat(today, bold);
    }
    m_markedToday = today;
}

bool DatePicker::eventFilter(QObject *watched, QEvent *event)
{
    // Only the calendar's events matter here; everything else goes on to the base class.
    if (watched == calendarWidget()) {
        // The "today" mark follows the clock: it is set afresh each time the
        // calendar opens. Closing it ends the user's choice: a day picked,
        // or one reached with the keys (Escape has put the old one back).
        if (event->type() == QEvent::Show)
            markToday();
        else if (event->type() == QEvent::Hide)
            settle();
    }
    return QDateEdit::eventFilter(watched, event);
}

void DatePicker::paintEvent(QPaintEvent *event)
{
    QDateEdit::paintEvent(event);
    QPainter painter(this);
    // The drop arrow always points down and greys only when the picker is disabled.
    DrawArrow(painter, ButtonStrip(this, DropButtonWidth), false, isEnabled());
}

// LineComboBox --------------------------------------------------------------

LineComboBox::LineComboBox(QWidget *parent, const QColor &background)
    : QComboBox(parent), m_color(DefaultFrame), m_background(background)
{
    setEditable(false);
    // A plain list delegate: rows as high as the style sheet says.
    setItemDelegate(new QStyledItemDelegate(this));
    applyStyle();
}

void LineComboBox::setFrameColor(const QColor &color)
{
    m_color = color;
    applyStyle();
}

void LineComboBox::applyStyle()
{
    // The first arg fills %1 with the width; the second then fills the lowest markers left, %2 to
    // %5, with background, frame, black and white. "combobox-popup: 0" asks for a plain drop-down
    // list.
    setStyleSheet(FrameRules(QStringLiteral("QComboBox"), m_color, m_background) +
                  QStringLiteral("QComboBox { color: %4; padding: 0px 2px; combobox-popup: 0; }"
                                 "QComboBox::drop-down { subcontrol-origin: border; subcontrol-position: top right;"
                                 " width: %1px; border: none; }"
                                 "QComboBox QAbstractItemView { background-color: %2; color: %4; border: 1px solid %3;"
                                 " selection-background-color: %3; selection-color: %5; outline: none; }"
                                 "QComboBox QAbstractItemView::item { height: 15px; }")
                      .arg(DropButtonWidth)
                      .arg(m_background.name(), m_color.name(), palette::Black.name(), palette::White.name()));
}

void LineComboBox::paintEvent(QPaintEvent *event)
{
    QComboBox::paintEvent(event);
    QPainter painter(this);
    // Drawn after the base, over the strip the sheet keeps for the drop-down.
    DrawArrow(painter, ButtonStrip(this, DropButtonWidth), false, isEnabled());
}
