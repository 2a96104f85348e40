/*
 * Drives the main window with key presses only. pageKeys switches pages with Ctrl+Tab,
 * Ctrl+Shift+Tab, Ctrl+PgDn and Ctrl+PgUp from controls on several pages. It checks the new page,
 * its status-bar hint and that focus stays in the window. tabOrder presses Tab from a page's first
 * control and records each stop inside that page. calendarKeys opens and closes a date picker's
 * calendar, and typedDates types into the record date picker and checks which dates are accepted
 * or refused. Control finds a control by name, and ShowByDateFilter sets the record filter to its
 * by-date entry before RzDateTimePicker4 is used.
 */
#include <QApplication>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolTip>
#include <QtTest>

#include "WindowFixture.h"
#include "diary/RecordList.h"
#include "i18n/AccessibleTexts.h"
#include "i18n/WindowTexts.h"

// The window from the keyboard alone: the pages change from any control,
// Tab follows the layout, a date picker is one stop whose calendar opens
// from the keys and which refuses a typed date that is no date.
class TestKeyboard : public QObject {
    Q_OBJECT

private slots:
    void opensOnTheTabs();
    void pageKeys_data();
    void pageKeys();
    void tabOrder_data();
    void tabOrder();
    void calendarKeys_data();
    void calendarKeys();
    void typedDates_data();
    void typedDates();
};

namespace {

// Index of the "by date" entry in RzLineComboBox1, as ShowByDateFilter's message names it.
constexpr int FilterByDate = 3;

QWidget *Control(TForm1 &form, const QString &name)
{
    // The name "tabs" stands for the tab bar of PageControl1 rather than an object name.
    if (name == QLatin1String("tabs"))
        return Find<QTabWidget>(form, "PageControl1")->tabBar();
    QWidget *control = form.findChild<QWidget *>(name);
    if (!control)
        qFatal("no control %s in the window", qPrintable(name));
    return control;
}

void ShowByDateFilter(TForm1 &form)
{
    if (!ChooseEntry(Find<QComboBox>(form, "RzLineComboBox1"), FilterByDate))
        qFatal("the filter did not take \"by date\"");
}

} // namespace

// The keyboard starts on the tabs, not on the title's mail link before them.
void TestKeyboard::opensOnTheTabs()
{
    WindowFixture fixture;
    TForm1 &form = fixture.startShown();
    // Right after startShown the focus is on the tab bar.
    QCOMPARE(QApplication::focusWidget(), Find<QTabWidget>(form, "PageControl1")->tabBar());
    // Shift+Tab from there reaches the link.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QWidget *before = QApplication::focusWidget();
    QCOMPARE(before->objectName(), QStringLiteral("RzURLLabel1"));
}

void TestKeyboard::pageKeys_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("expected");
    // Modifiers are kept as int to fit a data column; pageKeys casts them back.
    const int ctrl = Qt::ControlModifier;
    const int ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    QTest::newRow("record list, Ctrl+Tab") << 0 << "RzListView1" << int(Qt::Key_Tab) << ctrl << 1;
    QTest::newRow("filter, Ctrl+Tab") << 0 << "RzLineComboBox1" << int(Qt::Key_Tab) << ctrl << 1;
    QTest::newRow("day picker, Ctrl+PgDn") << 0 << "RzDateTimePicker4" << int(Qt::Key_PageDown) << ctrl << 1;
    QTest::newRow("stay on top, Ctrl+Tab") << 0 << "Label25" << int(Qt::Key_Tab) << ctrl << 1;
    QTest::newRow("record date, Ctrl+Tab") << 1 << "RzDateTimePicker2" << int(Qt::Key_Tab) << ctrl << 2;
    // Shift+Tab arrives as Key_Backtab with Shift held, so the rows send that pair.
    QTest::newRow("record date, Ctrl+Shift+Tab") << 1 << "RzDateTimePicker2" << int(Qt::Key_Backtab) << ctrlShift << 0;
    QTest::newRow("message, Ctrl+PgUp") << 1 << "RzEdit1" << int(Qt::Key_PageUp) << ctrl << 0;
    QTest::newRow("notepad, Ctrl+Tab") << 4 << "Memo4" << int(Qt::Key_Tab) << ctrl << 5;
    QTest::newRow("phone list, Ctrl+PgDn") << 5 << "RzListView2" << int(Qt::Key_PageDown) << ctrl << 6;
    // Paging wraps: Ctrl+Tab on the last page, 6, goes to 0, and Ctrl+Shift+Tab on 0 goes to 6.
    QTest::newRow("tabs, Ctrl+Tab round the end") << 6 << "tabs" << int(Qt::Key_Tab) << ctrl << 0;
    QTest::newRow("tabs, Ctrl+Shift+Tab round the start") << 0 << "tabs" << int(Qt::Key_Backtab) << ctrlShift << 6;
    QTest::newRow("history list, Ctrl+PgUp") << 6 << "ListBox2" << int(Qt::Key_PageUp) << ctrl << 5;
}

void TestKeyboard::pageKeys()
{
    QFETCH(int, page);
    QFETCH(QString, control);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, expected);
    WindowFixture fixture;
    fixture.writeFile(QStringLiteral("tolvik.dat"), DiaryRecordBytes("03.02.2004", "08:00", "first"));
    TForm1 &form = fixture.startShown();
    // English, so the status text can be compared with i18n::PageHint for English.
    form.SetEnglish();
    form.ShowPage(page);
    // The filter is set to by date before the day picker is given focus, as in the other tests.
    if (control == QLatin1String("RzDateTimePicker4"))
        ShowByDateFilter(form);
    QWidget *start = Control(form, control);
    start->setFocus(Qt::TabFocusReason);
    // If focus did not land here, the key would go to another control and the result would prove
    // nothing.
    QVERIFY(start->hasFocus());
    auto *status = Find<QStatusBar>(form, "StatusBar1");
    // A known message, so the check below proves the page change replaced it with the page's hint.
    status->showMessage(QStringLiteral("before"));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    QCOMPARE(Find<QTabWidget>(form, "PageControl1")->currentIndex(), expected);
    // The steps of a tab click ran: the status bar shows the page's hint.
    QCOMPARE(status->currentMessage(), i18n::PageHint(i18n::English, expected));
    // Focus must stay inside the window after the switch.
    QVERIFY(form.isAncestorOf(QApplication::focusWidget()));
}

void TestKeyboard::tabOrder_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("Records") << 0 << QStringList{"RzLineComboBox1", "RzDateTimePicker4", "RzListView1", "Label25"};
    QTest::newRow("Add") << 1 << QStringList{"RzDateTimePicker2", "LMDCheckBox9", "RzSpinEdit1",   "RzSpinEdit2",
                                             "RzEdit1",           "LMDCheckBox8", "LMDCheckBox10", "RzBmpButton4",
                                             "RzEdit2",           "RzBmpButton1"};
    QTest::newRow("Phones") << 5 << QStringList{"RzBmpButton7", "RzListView2",  "RzEdit3", "LMDMaskEdit1",
                                                "LMDMaskEdit3", "LMDMaskEdit2", "RzEdit4", "RzBmpButton8"};
}

// Tab from the first control of the page walks its controls in the order
// they are read, each once, lists and pickers included.
void TestKeyboard::tabOrder()
{
    QFETCH(int, page);
    QFETCH(QStringList, order);
    WindowFixture fixture;
    fixture.writeFile(QStringLiteral("tolvik.dat"),
                      DiaryRecordBytes("03.02.2004", "08:00", "first") + DiaryRecordBytes("03.02.2004", "09:00"));
    // One phone entry, so the list on the Phones page is not empty.
    fixture.writeFile(QStringLiteral("phones.dat"), "ann\r\n__-__-__ /  __-__-__ /  _-___-____-___\r\n(null)\r\n");
    TForm1 &form = fixture.startShown();
    form.ShowPage(page);
    // Every control of the walk enabled as a user enables it.
    if (page == 0)
        ShowByDateFilter(form);
    if (page == 1) {
        Find<FlatEdit>(form, "RzEdit1")->setFocus();
        QTest::keyClicks(Find<FlatEdit>(form, "RzEdit1"), "x");
    }
    if (page == 5) {
        // RzBmpButton7 is clicked before RzEdit3 is typed into, in the order a user would take.
        Find<BitmapButton>(form, "RzBmpButton7")->click();
        Find<FlatEdit>(form, "RzEdit3")->setFocus();
        QTest::keyClicks(Find<FlatEdit>(form, "RzEdit3"), "x");
    }
    // Only stops inside this page's sheet are recorded; the tab bar and other window controls are
    // passed over.
    QWidget *sheet = Find<QTabWidget>(form, "PageControl1")->currentWidget();
    Control(form, order.first())->setFocus(Qt::TabFocusReason);
    QStringList walked{QApplication::focusWidget()->objectName()};
    // Sixty presses bound the walk if Tab never returns to the first control; the comparison then
    // fails.
    for (int presses = 0; presses < 60; ++presses) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *now = QApplication::focusWidget();
        // Coming back to the first control ends one full round.
        if (now->objectName() == order.first())
            break;
        if (sheet->isAncestorOf(now))
            walked << now->objectName();
    }
    // A skipped control, a control reached twice or a stop out of order makes the lists differ.
    QCOMPARE(walked, order);
}

void TestKeyboard::calendarKeys_data()
{
    QTest::addColumn<QString>("picker");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("record date, Alt+Down") << "RzDateTimePicker2" << int(Qt::Key_Down) << int(Qt::AltModifier);
    QTest::newRow("record date, F4") << "RzDateTimePicker2" << int(Qt::Key_F4) << int(Qt::NoModifier);
    QTest::newRow("record date, Alt+Up") << "RzDateTimePicker2" << int(Qt::Key_Up) << int(Qt::AltModifier);
    QTest::newRow("day picker, Alt+Down") << "RzDateTimePicker4" << int(Qt::Key_Down) << int(Qt::AltModifier);
    QTest::newRow("day picker, F4") << "RzDateTimePicker4" << int(Qt::Key_F4) << int(Qt::NoModifier);
}

void TestKeyboard::calendarKeys()
{
    QFETCH(QString, picker);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    WindowFixture fixture;
    TForm1 &form = fixture.startShown();
    const bool onAddPage = picker == QLatin1String("RzDateTimePicker2");
    form.ShowPage(onAddPage ? 1 : 0);
    if (!onAddPage)
        ShowByDateFilter(form);
    auto *field = static_cast<DatePicker *>(Control(form, picker));
    const QDate before = field->date();
    field->setFocus(Qt::TabFocusReason);
    QTest::keyClick(field, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // QTRY waits for the calendar to be shown; opening it must not change the date.
    QTRY_VERIFY(field->calendarWidget()->isVisible());
    QCOMPARE(field->date(), before);
    // Escape closes the calendar and leaves the date as it was.
    QTest::keyClick(field->calendarWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!field->calendarWidget()->isVisible());
    QCOMPARE(field->date(), before);
}

void TestKeyboard::typedDates_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("enter"); // else the typing ends with Tab
    QTest::addColumn<QDate>("expected");
    QTest::addColumn<bool>("refused");
    // The date the picker starts with, as typedDates checks before typing.
    const QDate today(2004, 2, 3);
    // Eight digits fill dd, MM and yyyy, so 14022005 reads as 14.02.2005.
    QTest::newRow("a whole date, Enter") << "14022005" << true << QDate(2005, 2, 14) << false;
    QTest::newRow("a whole date, Tab") << "14022005" << false << QDate(2005, 2, 14) << false;
    // 13025 leaves the year one digit long, so the picker refuses it and keeps 03.02.2004.
    QTest::newRow("the year cut short, Enter") << "13025" << true << today << true;
    QTest::newRow("the year cut short, Tab") << "13025" << false << today << true;
    // A lone 0 is refused as well when Tab leaves the field.
    QTest::newRow("a date left as typed, Tab") << "0" << false << today << true;
}

void TestKeyboard::typedDates()
{
    QFETCH(QString, keys);
    QFETCH(bool, enter);
    QFETCH(QDate, expected);
    QFETCH(bool, refused);
    WindowFixture fixture;
    TForm1 &form = fixture.startShown();
    form.SetEnglish();
    form.ShowPage(1);
    auto *picker = Find<DatePicker>(form, "RzDateTimePicker2");
    QCOMPARE(picker->date(), QDate(2004, 2, 3));
    QSignalSpy changes(picker, &DatePicker::userDateChanged);
    QSignalSpy refusals(picker, &DatePicker::typedDateRefused);
    TypeIntoPicker(picker, keys, enter);
    // Without Enter the test presses Tab itself, so leaving the field ends the typing.
    if (!enter)
        QTest::keyClick(picker, Qt::Key_Tab);
    QCOMPARE(picker->date(), expected);
    // The field shows the date it holds, never the half-typed text.
    QCOMPARE(picker->text(), expected.toString(QStringLiteral("dd.MM.yyyy - ")));
    // Exactly one of the two signals fires, a refusal or a user change, never both.
    QCOMPARE(refusals.size(), refused ? 1 : 0);
    QCOMPARE(changes.size(), refused ? 0 : 1);
    if (refused)
        QCOMPARE(QToolTip::text(), i18n::DateRefusedText(i18n::English));
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
