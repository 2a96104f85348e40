/*
 * Drives each of the window's own controls on its own with QTest mouse, key and wheel input, and
 * uses QSignalSpy to check which changes reach handlers. Changes made from code (setItemIndex,
 * setChecked, setDateSilently, setDate) must stay off the user-facing signals, while real input
 * reports once. Drawing checks grab a control that has been given an explicit size into a QImage,
 * then read single pixels or whole pixel rows. The date-picker case is data-driven: its _data slot
 * pairs each PickerInput with the dates that should be reported and the date left afterwards.
 * TypeIntoPicker, OpenCalendar and ClickDay come from WindowFixture.h.
 */
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

#include "widgets/AnimationFX.h"
#include "widgets/BitmapButton.h"
#include "widgets/FlatBorder.h"
#include "widgets/FlatControls.h"
#include "widgets/GlyphCheckBox.h"
#include "widgets/LanguageRadioGroup.h"
#include "widgets/LinkLabel.h"
#include "WindowFixture.h"

// The window's own kinds of control: what they report to their handlers and
// what they leave to the controls beneath them.
class TestWidgets : public QObject {
    Q_OBJECT

private slots:
    void languageGroupReportsOnlyUserChanges();
    void checkBoxClickedOnlyByUser();
    void bannerStretchesInAndStops();
    void plainFrameLetsClicksThrough();
    void disabledBitmapButtonIgnoresClicks();
    void datePickerSetsDateSilently();
    void datePickerReportsUserChoices_data();
    void datePickerReportsUserChoices();
    void todayMarkFollowsItsSource();
    void calendarMadeWhenFirstOpened();
    void groundGivenAtConstructionAsSetLater();
    void linkUnderlineInsideTheLabel_data();
    void linkUnderlineInsideTheLabel();
};

namespace {

// A point inside the radio item's indicator, where a click always lands on it.
QPoint IndicatorPoint(const QRadioButton *item)
{
    // The x offset is fixed near the left edge and y is half the item's height, so the point stays
    // on the indicator's row for any height the layout gives the item.
    return QPoint(6, item->height() / 2);
}

} // namespace

void TestWidgets::languageGroupReportsOnlyUserChanges()
{
    LanguageRadioGroup group;
    group.show();
    // The group is waited on until it is exposed, so the clicks below land on a mapped window with
    // real geometry; the spy is made after that, so its count covers only the steps that follow.
    QVERIFY(QTest::qWaitForWindowExposed(&group));
    QSignalSpy changes(&group, &LanguageRadioGroup::userChanged);

    // Nothing is selected until a language is applied.
    QCOMPARE(group.itemIndex(), -1);
    // Both items start unchecked, which matches itemIndex() being -1 rather than 0.
    QVERIFY(!group.item(0)->isChecked());
    QVERIFY(!group.item(1)->isChecked());

    // Selecting from code reports nothing.
    group.setItemIndex(1);
    QCOMPARE(group.itemIndex(), 1);
    QVERIFY(group.item(1)->isChecked());
    // setItemIndex moves the check mark but emits no userChanged, so applying a saved language
    // from code does not look like a user choice.
    QCOMPARE(changes.count(), 0);

    // The user picks the other item: reported once, with its index.
    QTest::mouseClick(group.item(0), Qt::LeftButton, {}, IndicatorPoint(group.item(0)));
    QCOMPARE(changes.count(), 1);
    // changes.at(0) is the argument list of the first emission; its first argument is the index
    // the user picked.
    QCOMPARE(changes.at(0).at(0).toInt(), 0);
    QCOMPARE(group.itemIndex(), 0);
    QVERIFY(group.item(0)->isChecked());
    QVERIFY(!group.item(1)->isChecked());

    // A click on the selected item changes nothing and reports nothing.
    QTest::mouseClick(group.item(0), Qt::LeftButton, {}, IndicatorPoint(group.item(0)));
    // Clicking an item that is already checked in an exclusive group leaves it checked, so the
    // count stays at 1.
    QCOMPARE(changes.count(), 1);
    QCOMPARE(group.itemIndex(), 0);
    QVERIFY(group.item(0)->isChecked());

    // Back to the first item from code, then the user picks the second one.
    group.setItemIndex(0);
    // The setItemIndex(0) above came while item 0 was already selected; only this click raises the
    // count, from 1 to 2.
    QTest::mouseClick(group.item(1), Qt::LeftButton, {}, IndicatorPoint(group.item(1)));
    QCOMPARE(changes.count(), 2);
    QCOMPARE(changes.at(1).at(0).toInt(), 1);
    QCOMPARE(group.itemIndex(), 1);
    QVERIFY(!group.item(0)->isChecked());
}

void TestWidgets::checkBoxClickedOnlyByUser()
{
    GlyphCheckBox box(QStringLiteral("Оставаться поверх всех окон"));
    box.resize(429, 18);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // QAbstractButton::clicked is emitted for mouse clicks and click(), not for setChecked, so the
    // code-made change below must leave the count at 0.
    QSignalSpy clicks(&box, &QAbstractButton::clicked);

    box.setChecked(true);
    QVERIFY(box.isChecked());
    QCOMPARE(clicks.count(), 0);

    // Anywhere on the control counts, even right of the caption.
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(box.width() - 3, box.height() / 2));
    // The click at width minus 3 is far to the right of the caption's text, yet it still toggles
    // the box, so the whole 429-pixel width is hit area.
    QCOMPARE(clicks.count(), 1);
    QVERIFY(!box.isChecked());
    // clicked carries the new checked state, which is false after this first click unchecks the
    // box.
    QCOMPARE(clicks.at(0).at(0).toBool(), false);

    // A click two pixels from the left edge toggles the box back on and gives the second report.
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(2, box.height() / 2));
    QCOMPARE(clicks.count(), 2);
    QVERIFY(box.isChecked());
}

void TestWidgets::bannerStretchesInAndStops()
{
    // A picture whose halves differ, so the last frame shows where it lies.
    const QSize size(471, 36);
    QPixmap picture(size);
    picture.fill(Qt::red);
    {
        QPainter painter(&picture);
        // With width 471 the integer half is 235, so red covers x 0 to 234 and green covers x 235
        // to 470, which is the 236 pixels left after the half.
        painter.fillRect(QRect(size.width() / 2, 0, size.width() - size.width() / 2, size.height()), Qt::green);
    }

    AnimationFX banner;
    banner.resize(size);
    banner.setPicture(picture);
    banner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&banner));

    // start() resets halfWidth to 0 and sets the banner running before any frame is timed.
    banner.start();
    QVERIFY(banner.isRunning());
    QCOMPARE(banner.halfWidth(), 0);
    // The first frame shows a strip of no width: only the black ground.
    QCOMPARE(banner.grab().toImage().pixelColor(size.width() / 2, size.height() / 2), QColor(Qt::black));

    // QTRY polls while it processes events, so the banner's timer can tick; it waits up to 5
    // seconds for the run to end.
    QTRY_VERIFY_WITH_TIMEOUT(!banner.isRunning(), 5000);
    // half is 235 here; the two checks that follow bound the stopping value to at least 235 and
    // less than 255.
    const int half = size.width() / 2;
    // QVERIFY2 prints the halfWidth it got when the check fails.
    QVERIFY2(banner.halfWidth() >= half, qPrintable(QString::number(banner.halfWidth())));
    // It stops at the first frame that reaches half the picture.
    QVERIFY(banner.halfWidth() - 20 < half);

    // At rest the whole picture shows, unstretched.
    const QImage shown = banner.grab().toImage();
    // Red near the top-left and green near the bottom-right show the halves in their own places,
    // neither mirrored nor squeezed.
    QCOMPARE(shown.pixelColor(5, 5), QColor(Qt::red));
    QCOMPARE(shown.pixelColor(size.width() - 5, size.height() - 5), QColor(Qt::green));

    // It can run again from the start.
    banner.start();
    // A second start() goes back to width 0 at once, without waiting for a frame.
    QCOMPARE(banner.halfWidth(), 0);
    QVERIFY(banner.isRunning());
    QTRY_VERIFY_WITH_TIMEOUT(!banner.isRunning(), 5000);
}

void TestWidgets::plainFrameLetsClicksThrough()
{
    QWidget page;
    page.resize(200, 100);
    // The button is made first; siblings made later stack above it, so the frame made next covers
    // it.
    auto *button = new QPushButton(QStringLiteral("x"), &page);
    button->setGeometry(20, 20, 60, 20);
    // Made after the button and over it, as the layout makes them.
    auto *frame = new FlatBorder(&page);
    // The frame spans 10 to 109 by 10 to 59, wholly over the button at 20 to 79 by 20 to 39.
    frame->setGeometry(10, 10, 100, 50);
    // The second argument true gives the framed-panel kind checked below, which keeps its mouse
    // events.
    auto *panel = new FlatBorder(&page, true);
    panel->setGeometry(120, 10, 70, 70);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));

    QVERIFY(frame->testAttribute(Qt::WA_TransparentForMouseEvents));
    // childAt skips widgets marked WA_TransparentForMouseEvents, so the point inside both the
    // frame and the button finds the button.
    QCOMPARE(page.childAt(30, 30), button);
    // Point (12,12) lies inside the frame but outside the button; with the frame skipped, no child
    // is found.
    QCOMPARE(page.childAt(12, 12), nullptr);
    // A framed panel is a container and takes its clicks.
    QVERIFY(!panel->testAttribute(Qt::WA_TransparentForMouseEvents));
    // Point (150,40) lies inside the panel's 120 to 189 by 10 to 79, and the panel itself is
    // returned.
    QCOMPARE(page.childAt(150, 40), panel);

    // The outline is drawn in the frame's colour, and follows a new colour.
    QCOMPARE(frame->grab().toImage().pixelColor(0, 0), frame->frameColor());
    frame->setFrameColor(Qt::black);
    const QImage black = frame->grab().toImage();
    // After setFrameColor, both the bottom-right corner and the middle of the top edge are black,
    // so the outline is redrawn in the new colour.
    QCOMPARE(black.pixelColor(frame->width() - 1, frame->height() - 1), QColor(Qt::black));
    QCOMPARE(black.pixelColor(frame->width() / 2, 0), QColor(Qt::black));
}

void TestWidgets::disabledBitmapButtonIgnoresClicks()
{
    BitmapButton button(81);
    button.setText(QStringLiteral("     сохранить"));
    button.resize(81, 20);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    QSignalSpy clicks(&button, &QAbstractButton::clicked);

    // While the button is disabled, neither a mouse click nor Space emits clicked.
    button.setEnabled(false);
    QTest::mouseClick(&button, Qt::LeftButton);
    QTest::keyClick(&button, Qt::Key_Space);
    QCOMPARE(clicks.count(), 0);

    button.setEnabled(true);
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(clicks.count(), 1);
    // The button must stay reachable by Tab once it is enabled.
    QVERIFY(button.focusPolicy() & Qt::TabFocus);
}

void TestWidgets::datePickerSetsDateSilently()
{
    DatePicker picker;
    QSignalSpy changes(&picker, &QDateEdit::dateChanged);
    QSignalSpy userChanges(&picker, &DatePicker::userDateChanged);
    // Forty days from whatever date the picker starts with, so the new date surely differs from
    // it.
    const QDate other = picker.date().addDays(40);
    picker.setDateSilently(other);
    QCOMPARE(picker.date(), other);
    // setDateSilently raises not even QDateEdit's own dateChanged, besides the user signal.
    QCOMPARE(changes.count(), 0);
    // The display format ends in " - ", so for example 3 February 2004 shows as "03.02.2004 - ".
    QCOMPARE(picker.text(), other.toString(QStringLiteral("dd.MM.yyyy - ")));

    // A date from code is never the user's choice.
    picker.setDate(other.addDays(1));
    // A plain setDate does raise dateChanged once, but userDateChanged stays at 0.
    QCOMPARE(changes.count(), 1);
    QCOMPARE(userChanges.count(), 0);
}

namespace {

// Each value names one way of acting on the picker; the switch in datePickerReportsUserChoices
// turns it into real input.
enum PickerInput {
    TypeEnter,
    TypeTabAway,
    TypeUnfinished,
    TypeSameDay,
    ArrowUp,
    Wheel,
    CalendarClick,
    CalendarEscape,
    CalendarSameDay,
};

} // namespace

void TestWidgets::datePickerReportsUserChoices_data()
{
    // The column holds an int, and the test casts it back with PickerInput(input).
    QTest::addColumn<int>("input");
    QTest::addColumn<QList<QDate>>("reported");
    QTest::addColumn<QDate>("date");

    // start is the date the test sets silently before the input, so rows that report nothing also
    // expect the date to stay at start.
    const QDate start(2004, 2, 3);
    // Typing "07" over the day section turns 3 February into 7 February.
    QTest::newRow("typed day, Enter") << int(TypeEnter) << QList<QDate>{QDate(2004, 2, 7)} << QDate(2004, 2, 7);
    QTest::newRow("typed day, Tab away") << int(TypeTabAway) << QList<QDate>{QDate(2004, 2, 7)} << QDate(2004, 2, 7);
    // Typing with no Enter and no focus leaving reports nothing and leaves the date at start.
    QTest::newRow("typing not finished") << int(TypeUnfinished) << QList<QDate>{} << start;
    // Typing the day already shown and confirming it is no change, so nothing is reported.
    QTest::newRow("the same day typed again") << int(TypeSameDay) << QList<QDate>{} << start;
    // One step up on the day section moves the date from 3 to 4 February, and that step is
    // reported.
    QTest::newRow("arrow up a day") << int(ArrowUp) << QList<QDate>{QDate(2004, 2, 4)} << QDate(2004, 2, 4);
    QTest::newRow("wheel up a day") << int(Wheel) << QList<QDate>{QDate(2004, 2, 4)} << QDate(2004, 2, 4);
    QTest::newRow("day clicked in the calendar")
        << int(CalendarClick) << QList<QDate>{QDate(2004, 2, 20)} << QDate(2004, 2, 20);
    // Right moves the calendar's selection a day on, then Escape closes the calendar without
    // taking that day.
    QTest::newRow("calendar moved by keys, then Escape") << int(CalendarEscape) << QList<QDate>{} << start;
    QTest::newRow("the shown day clicked") << int(CalendarSameDay) << QList<QDate>{} << start;
}

void TestWidgets::datePickerReportsUserChoices()
{
    QFETCH(int, input);
    QWidget window;
    // The line edit after the picker gives focus somewhere to go in the Tab-away case.
    auto *picker = new DatePicker(&window);
    picker->setGeometry(10, 10, 78, 23);
    auto *next = new QLineEdit(&window);
    next->setGeometry(10, 40, 78, 23);
    window.show();
    // Keyboard input and focus moves need the window to be active, not just exposed.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The date is set silently before the spy exists, so only the case's own input can be counted.
    picker->setDateSilently(QDate(2004, 2, 3));
    QSignalSpy reports(picker, &DatePicker::userDateChanged);

    switch (PickerInput(input)) {
    case TypeEnter:
    case TypeTabAway:
    case TypeUnfinished:
        // The last argument is true only for TypeEnter; after typing, TypeTabAway moves focus to
        // next, while TypeUnfinished leaves focus in the picker.
        TypeIntoPicker(picker, QStringLiteral("07"), input == TypeEnter);
        if (input == TypeTabAway)
            next->setFocus(Qt::TabFocusReason);
        break;
    case TypeSameDay:
        TypeIntoPicker(picker, QStringLiteral("03"), true);
        break;
    case ArrowUp:
        picker->setFocus(Qt::TabFocusReason);
        QTest::keyClick(picker, Qt::Key_Up);
        break;
    case Wheel: {
        picker->setFocus(Qt::TabFocusReason);
        const QPointF at(20, 10);
        // An angleDelta of (0,120) is one standard wheel notch upward, with no pixel delta; per
        // the data it moves the day by one.
        QWheelEvent wheel(at, picker->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        // sendEvent delivers the wheel event synchronously, before the spy is read.
        QApplication::sendEvent(picker, &wheel);
        break;
    }
    case CalendarClick:
    case CalendarSameDay: {
        QCalendarWidget *calendar = OpenCalendar(picker);
        QVERIFY(calendar);
        // The calendar opens on February 2004, so day 20 picks a new date, while day 3 is the date
        // already shown.
        QVERIFY(ClickDay(calendar, input == CalendarClick ? 20 : 3));
        // The popup closes after a pick; QTRY waits until it is hidden.
        QTRY_VERIFY(!calendar->isVisible());
        break;
    }
    case CalendarEscape: {
        QCalendarWidget *calendar = OpenCalendar(picker);
        QVERIFY(calendar);
        QTest::keyClick(calendar, Qt::Key_Right);
        QTest::keyClick(calendar, Qt::Key_Escape);
        QTRY_VERIFY(!calendar->isVisible());
        break;
    }
    }
    QList<QDate> reported;
    // Each spy entry is one emission's argument list, and its first argument is the reported date.
    for (const QList<QVariant> &report : reports)
        reported << report.at(0).toDate();
    // QTEST compares against the column of that name in the current data row.
    QTEST(reported, "reported");
    QTEST(picker->date(), "date");
}

void TestWidgets::todayMarkFollowsItsSource()
{
    // The source lambda captures today by reference, so assigning a new date to it later changes
    // what the source answers.
    QDate today(2004, 2, 3);
    DatePicker picker;
    picker.resize(78, 23);
    picker.setDateSilently(today);
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    QCalendarWidget *calendar = picker.calendar();
    QVERIFY(calendar);
    // Without a source no day is marked, not even the computer's today.
    QVERIFY(!calendar->dateTextFormat(QDate::currentDate()).font().bold());

    picker.setTodaySource([&today] { return today; });
    // Setting a source marks its day at once on the calendar that already exists.
    QCOMPARE(picker.markedToday(), QDate(2004, 2, 3));
    QVERIFY(calendar->dateTextFormat(QDate(2004, 2, 3)).font().bold());

    // The clock moves on; the calendar opens with the new day marked.
    today = QDate(2004, 2, 4);
    // Opening the calendar asks the source again, which moves the mark from the 3rd to the 4th and
    // clears the old day.
    QVERIFY(OpenCalendar(&picker));
    QCOMPARE(picker.markedToday(), QDate(2004, 2, 4));
    QVERIFY(calendar->dateTextFormat(QDate(2004, 2, 4)).font().bold());
    QVERIFY(!calendar->dateTextFormat(QDate(2004, 2, 3)).font().bold());
    QVERIFY(!calendar->dateTextFormat(QDate::currentDate()).font().bold());
}

// No calendar is built with the picker; the first opening builds it with
// the grid, the week numbers and today's mark.
void TestWidgets::calendarMadeWhenFirstOpened()
{
    DatePicker picker;
    picker.resize(78, 23);
    picker.setDateSilently(QDate(2004, 2, 3));
    picker.setWeekNumbersShown(true);
    picker.setTodaySource([] { return QDate(2004, 2, 3); });
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    // After show there is still no QCalendarWidget child at all.
    QVERIFY(!picker.findChild<QCalendarWidget *>());
    // The source set before the calendar exists is only kept, so nothing is marked yet.
    QCOMPARE(picker.markedToday(), QDate());

    QCalendarWidget *calendar = OpenCalendar(&picker);
    QVERIFY(calendar);
    QVERIFY(calendar->isGridVisible());
    // The setWeekNumbersShown(true) given before the calendar existed appears as ISO week numbers
    // once it is built.
    QCOMPARE(calendar->verticalHeaderFormat(), QCalendarWidget::ISOWeekNumbers);
    QCOMPARE(calendar->selectedDate(), QDate(2004, 2, 3));
    QCOMPARE(picker.markedToday(), QDate(2004, 2, 3));
    QVERIFY(calendar->dateTextFormat(QDate(2004, 2, 3)).font().bold());
}

namespace {

// A ground given when the control is made is in its one style sheet.
template <class Control> void CompareGroundGivenAtConstruction(const QColor &ground)
{
    Control madeWith(nullptr, ground);
    Control plain;
    QCOMPARE(madeWith.backgroundColor(), ground);
    // ground.name() is the colour as "#rrggbb", so the sheet must hold the literal
    // "background-color: " followed by it.
    QVERIFY(madeWith.styleSheet().contains(QStringLiteral("background-color: ") + ground.name()));
    // The control made without a colour has no trace of it in its sheet.
    QVERIFY(!plain.styleSheet().contains(ground.name()));
}

} // namespace

void TestWidgets::groundGivenAtConstructionAsSetLater()
{
    const QColor ground(0xA6, 0xCA, 0xF0);
    // Both control kinds need a (parent, colour) constructor and backgroundColor() for this
    // template.
    CompareGroundGivenAtConstruction<LineComboBox>(ground);
    CompareGroundGivenAtConstruction<DatePicker>(ground);
}

void TestWidgets::linkUnderlineInsideTheLabel_data()
{
    // The label is 13 pixels high, so the 15-pixel face is taller than the label.
    QTest::addColumn<int>("pixelSize");
    QTest::newRow("a small face") << 9;
    QTest::newRow("the layout's face") << 11;
    QTest::newRow("a face taller than the label") << 15;
}

void TestWidgets::linkUnderlineInsideTheLabel()
{
    QFETCH(int, pixelSize);
    LinkLabel link;
    QFont font = link.font();
    font.setPixelSize(pixelSize);
    link.setFont(font);
    link.resize(200, 13);
    link.setLink(QStringLiteral("mailto:a@x.test"), QStringLiteral("a@x.test"));
    link.setLinkColor(QColor(0x0A, 0x23, 0x67));
    // Setting the font, the link and the colour does not resize the label from 200 by 13.
    QCOMPARE(link.size(), QSize(200, 13));

    const QImage image = link.grab().toImage();
    // Only x values below the text's advance are scanned, so the label's empty area to the right
    // doesn't count.
    const int textWidth = link.fontMetrics().horizontalAdvance(link.text());
    QList<int> underlined;
    // A row counts as the underline only if every pixel across the text width has the link colour;
    // rows through the glyphs leave gaps.
    for (int y = 0; y < image.height(); ++y) {
        int run = 0;
        for (int x = 0; x < textWidth; ++x)
            run += image.pixelColor(x, y) == link.linkColor() ? 1 : 0;
        if (run == textWidth)
            underlined << y;
    }
    // Exactly one such row exists, and it is the one underlineRow() reports.
    QCOMPARE(underlined, QList<int>{link.underlineRow()});
    // The underline stays at or above row 12, inside the 13-pixel label, even for the 15-pixel
    // face.
    QVERIFY(link.underlineRow() <= 12);
}

QTEST_MAIN(TestWidgets)
#include "tst_widgets.moc"
