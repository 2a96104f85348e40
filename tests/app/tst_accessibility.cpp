/*
 * Checks what QAccessible reports for the window's controls, one fresh window per test row: each
 * control's accessible name in the chosen language and its role, a non-empty name on every
 * keyboard focus stop, captions exposed as Label relations, and the stay-on-top toggle and link
 * labels working from keys and from accessibility actions. Each test builds a WindowFixture,
 * starts the window on fake seams, picks a language through ShowLanguage where names matter, and
 * looks controls up by object name through Control. Data-driven rows carry languages and roles as
 * int columns, which the tests cast back to their enums.
 */
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QtTest>

#include "WindowFixture.h"
#include "widgets/ToggleLabel.h"

// What a screen reader is told about the window's controls: a name for each,
// in the window's language, and the right role; the switch and the links
// work from the keyboard and from a screen reader's action.
class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    void namesAndRoles_data();
    void namesAndRoles();
    void everyKeyboardStopIsNamed_data();
    void everyKeyboardStopIsNamed();
    void labelledBy_data();
    void labelledBy();
    void stayOnTopSwitch_data();
    void stayOnTopSwitch();
    void linksOpen_data();
    void linksOpen();
};

namespace {

// Looks a control up by object name. The window itself is matched by hand because findChild
// searches only children. A missing name stops the whole run with qFatal rather than failing one
// row.
QWidget *Control(TForm1 &form, const QString &name)
{
    if (name == form.objectName())
        return &form;
    QWidget *control = form.findChild<QWidget *>(name);
    if (!control)
        qFatal("no control %s in the window", qPrintable(name));
    return control;
}

// English is set directly. For Russian the window passes through English first, so a Russian name
// proves the texts were refreshed after a switch back.
void ShowLanguage(TForm1 &form, i18n::Language language)
{
    // Switched there and back: names must follow every switch, not only the first.
    if (language == i18n::English) {
        form.SetEnglish();
    } else {
        form.SetEnglish();
        form.SetRussian();
    }
}

} // namespace

void TestAccessibility::namesAndRoles_data()
{
    // Language and role are int columns because the enums are cast back in the test. Each row
    // names one control by object name and the exact accessible name expected.
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    const int en = i18n::English;
    const int ru = i18n::Russian;
    QTest::newRow("the window") << en << "Form1" << int(QAccessible::Window) << "Tolvik";
    QTest::newRow("title link") << en << "RzURLLabel1" << int(QAccessible::Link) << "tolvik@x.test";
    // Qt names a drop-down list by its entry on Linux; its caption is its label.
    QTest::newRow("filter") << en << "RzLineComboBox1" << int(QAccessible::ComboBox) << "today";
    // Date pickers, like the spin edits below, are expected with the SpinBox role and a
    // descriptive name rather than the date they show.
    QTest::newRow("day picker") << en << "RzDateTimePicker4" << int(QAccessible::SpinBox) << "Date of entries";
    QTest::newRow("record list") << en << "RzListView1" << int(QAccessible::Table) << "List of entries";
    QTest::newRow("stay on top") << en << "Label25" << int(QAccessible::CheckBox) << "Stay on top";
    QTest::newRow("record date") << en << "RzDateTimePicker2" << int(QAccessible::SpinBox) << "Date";
    QTest::newRow("hour") << en << "RzSpinEdit1" << int(QAccessible::SpinBox) << "Time, hour";
    QTest::newRow("minute") << en << "RzSpinEdit2" << int(QAccessible::SpinBox) << "Time, min";
    QTest::newRow("repeat") << en << "RzSpinEdit4" << int(QAccessible::SpinBox) << "Repeat every, minutes";
    QTest::newRow("message") << en << "RzEdit1" << int(QAccessible::EditableText) << "Show Message";
    QTest::newRow("launch file") << en << "RzEdit2" << int(QAccessible::EditableText) << "Launch File";
    QTest::newRow("save") << en << "RzBmpButton1" << int(QAccessible::Button) << "Save";
    // Even with the window in English, the group's name is expected in both languages and each
    // item's name in its own language.
    QTest::newRow("language group") << en << "LMDRadioGroup1" << int(QAccessible::Grouping) << "Язык / Language";
    QTest::newRow("Russian item") << en << "LMDRadioGroup1Item0" << int(QAccessible::RadioButton) << "Русский";
    QTest::newRow("English item") << en << "LMDRadioGroup1Item1" << int(QAccessible::RadioButton) << "English";
    QTest::newRow("reminder text") << en << "Memo2" << int(QAccessible::EditableText) << "Reminder text";
    QTest::newRow("download link") << en << "RzURLLabel4" << int(QAccessible::Link) << "[download from example.org]";
    QTest::newRow("notepad") << en << "Memo4" << int(QAccessible::EditableText) << "Notes text";
    QTest::newRow("phone list") << en << "RzListView2" << int(QAccessible::Table) << "List of phones";
    QTest::newRow("name") << en << "RzEdit3" << int(QAccessible::EditableText) << "Name";
    QTest::newRow("home phone") << en << "LMDMaskEdit1" << int(QAccessible::EditableText) << "Home phone";
    QTest::newRow("work phone") << en << "LMDMaskEdit3" << int(QAccessible::EditableText) << "Work phone";
    QTest::newRow("mobile phone") << en << "LMDMaskEdit2" << int(QAccessible::EditableText) << "Mobile phone";
    QTest::newRow("address") << en << "RzEdit4" << int(QAccessible::EditableText) << "address";
    QTest::newRow("add") << en << "RzBmpButton8" << int(QAccessible::Button) << "Add";
    QTest::newRow("history") << en << "ListBox2" << int(QAccessible::List) << "Version history";
    // The Russian rows recheck a subset of the controls after ShowLanguage has gone through
    // English to Russian.
    QTest::newRow("ru window") << ru << "Form1" << int(QAccessible::Window) << "Толвик";
    QTest::newRow("ru day picker") << ru << "RzDateTimePicker4" << int(QAccessible::SpinBox) << "Дата записей";
    QTest::newRow("ru stay on top") << ru << "Label25" << int(QAccessible::CheckBox) << "Поверх всех окон";
    QTest::newRow("ru record date") << ru << "RzDateTimePicker2" << int(QAccessible::SpinBox) << "Дата";
    QTest::newRow("ru message") << ru << "RzEdit1" << int(QAccessible::EditableText) << "Показывать сообщение";
    QTest::newRow("ru read") << ru << "RzBmpButton7" << int(QAccessible::Button) << "прочитать";
    QTest::newRow("ru home phone") << ru << "LMDMaskEdit1" << int(QAccessible::EditableText) << "Домашний телефон";
    QTest::newRow("ru work phone") << ru << "LMDMaskEdit3" << int(QAccessible::EditableText) << "Рабочий телефон";
    QTest::newRow("ru mobile phone") << ru << "LMDMaskEdit2" << int(QAccessible::EditableText) << "Мобильный телефон";
    QTest::newRow("ru history") << ru << "ListBox2" << int(QAccessible::List) << "История версий";
}

void TestAccessibility::namesAndRoles()
{
    QFETCH(int, language);
    QFETCH(QString, control);
    QFETCH(int, role);
    QFETCH(QString, name);
    WindowFixture fixture;
    TForm1 &form = fixture.start();
    ShowLanguage(form, i18n::Language(language));
    // queryAccessibleInterface can return null for a widget with no accessible interface, hence
    // the QVERIFY before the interface is used.
    QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(Control(form, control));
    QVERIFY(spoken);
    // The name is compared exactly, with no trimming.
    QCOMPARE(spoken->text(QAccessible::Name), name);
    QCOMPARE(int(spoken->role()), role);
}

void TestAccessibility::everyKeyboardStopIsNamed_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("Russian") << int(i18n::Russian);
    QTest::newRow("English") << int(i18n::English);
}

// Whatever control the keyboard can reach, a screen reader can name.
void TestAccessibility::everyKeyboardStopIsNamed()
{
    QFETCH(int, language);
    WindowFixture fixture;
    TForm1 &form = fixture.start();
    ShowLanguage(form, i18n::Language(language));
    // Offending controls are gathered as objectName(ClassName), so one failure message lists all
    // of them instead of only the first.
    QStringList unnamed;
    int stops = 0;
    // findChildren searches recursively, so the inner widgets of composite controls turn up too.
    // The filter below drops those that forward focus through a proxy and those in another
    // top-level window, such as a popup.
    for (QWidget *control : form.findChildren<QWidget *>()) {
        // A control's inner parts hand the keyboard on to it.
        if (!(control->focusPolicy() & Qt::TabFocus) || control->focusProxy() || control->window() != &form)
            continue;
        if (qobject_cast<QTabBar *>(control))
            continue; // its tabs are named, the bar itself is a list of them
        ++stops;
        QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(control);
        // A name made only of whitespace counts as missing.
        if (!spoken || spoken->text(QAccessible::Name).trimmed().isEmpty())
            unnamed << control->objectName() + QLatin1Char('(') + control->metaObject()->className() + QLatin1Char(')');
    }
    // The lower bound keeps the test honest: if the filter skipped everything, an empty unnamed
    // list would prove nothing.
    QVERIFY(stops > 30);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u' ')));
}

void TestAccessibility::labelledBy_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("label");
    QTest::newRow("filter") << "RzLineComboBox1"
                            << "Entries";
    QTest::newRow("record date") << "RzDateTimePicker2"
                                 << "Date:";
    QTest::newRow("message") << "RzEdit1"
                             << "Show Message:";
    QTest::newRow("launch file") << "RzEdit2"
                                 << "Launch File:";
    QTest::newRow("name") << "RzEdit3"
                          << "Name:";
    QTest::newRow("address") << "RzEdit4"
                             << "address:";
}

// A screen reader reads the caption beside a control as its label.
void TestAccessibility::labelledBy()
{
    QFETCH(QString, control);
    QFETCH(QString, label);
    WindowFixture fixture;
    TForm1 &form = fixture.start();
    // Captions are checked in English only.
    form.SetEnglish();
    // relations(QAccessible::Label) lists the interfaces that label this control. Exactly one is
    // expected, and its name is trimmed before the comparison.
    const auto relations = QAccessible::queryAccessibleInterface(Control(form, control))->relations(QAccessible::Label);
    QCOMPARE(relations.size(), 1);
    QCOMPARE(relations.first().first->text(QAccessible::Name).trimmed(), label);
}

void TestAccessibility::stayOnTopSwitch_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Space") << "Space";
    QTest::newRow("Return") << "Return";
    QTest::newRow("keypad Enter") << "Enter";
    QTest::newRow("screen reader's toggle") << "toggle";
}

void TestAccessibility::stayOnTopSwitch()
{
    QFETCH(QString, how);
    WindowFixture fixture;
    // The window must be shown and active here, because focus and key events reach only an active
    // window.
    TForm1 &form = fixture.startShown();
    auto *toggle = Find<ToggleLabel>(form, "Label25");
    QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(toggle);
    // The toggle must report itself checkable, and its checked state must match staysOnTop before
    // any change.
    QVERIFY(spoken->state().checkable);
    const bool before = form.staysOnTop();
    QCOMPARE(bool(spoken->state().checked), before);
    QVERIFY(toggle->focusPolicy() & Qt::TabFocus);
    // Focus is given as Tab would give it, then verified, so the key clicks below reach the toggle
    // itself.
    toggle->setFocus(Qt::TabFocusReason);
    QVERIFY(toggle->hasFocus());
    // Any value other than toggle, Space or Return takes the last branch: keypad Enter, sent as
    // Key_Enter with KeypadModifier.
    if (how == QLatin1String("toggle"))
        spoken->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    else if (how == QLatin1String("Space"))
        QTest::keyClick(toggle, Qt::Key_Space);
    else if (how == QLatin1String("Return"))
        QTest::keyClick(toggle, Qt::Key_Return);
    else
        QTest::keyClick(toggle, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(form.staysOnTop(), !before);
    QCOMPARE(bool(spoken->state().checked), !before);
    // The text colour follows the new state. When the switch turns on (before = false) the text
    // goes black; when it turns off it goes grey (128, 128, 128).
    QCOMPARE(toggle->palette().color(QPalette::WindowText), before ? QColor(128, 128, 128) : QColor(0, 0, 0));
}

void TestAccessibility::linksOpen_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("how");
    // page is the tab index ShowPage opens so the link is on the visible page. how picks Return,
    // Space or the accessibility press action.
    QTest::addColumn<QString>("url");
    QTest::newRow("mail, Return") << "RzURLLabel1" << 0 << "Return"
                                  << "mailto:tolvik@x.test";
    QTest::newRow("mail, screen reader's press") << "RzURLLabel1" << 0 << "press"
                                                 << "mailto:tolvik@x.test";
    QTest::newRow("download, Return") << "RzURLLabel4" << 3 << "Return"
                                      << "https://example.org/tolvik";
    QTest::newRow("download, Space") << "RzURLLabel4" << 3 << "Space"
                                     << "https://example.org/tolvik";
}

void TestAccessibility::linksOpen()
{
    QFETCH(QString, link);
    QFETCH(int, page);
    QFETCH(QString, how);
    QFETCH(QString, url);
    WindowFixture fixture;
    TForm1 &form = fixture.startShown();
    form.ShowPage(page);
    auto *label = Find<LinkLabel>(form, qPrintable(link));
    // The spy records each linkActivated emission with the URL as its first argument. Exactly one
    // emission is expected per key or action.
    QSignalSpy opened(label, &QLabel::linkActivated);
    QVERIFY(label->focusPolicy() & Qt::TabFocus);
    label->setFocus(Qt::TabFocusReason);
    QVERIFY(label->hasFocus());
    if (how == QLatin1String("press"))
        QAccessible::queryAccessibleInterface(label)->actionInterface()->doAction(
            QAccessibleActionInterface::pressAction());
    else
        QTest::keyClick(label, how == QLatin1String("Space") ? Qt::Key_Space : Qt::Key_Return);
    QCOMPARE(opened.size(), 1);
    QCOMPARE(opened.first().first().toString(), url);
}

// QTEST_MAIN creates the application object and runs every private slot, each _data slot feeding
// the rows of its test.
QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
