#include <QMenu>
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStandardItemModel>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QtTest>

#include "window/RecordTableModel.h"
#include "WindowFixture.h"
#include "widgets/BitmapButton.h"
#include "widgets/FlatBorder.h"
#include "widgets/FlatControls.h"
#include "widgets/GlyphCheckBox.h"
#include "widgets/LanguageRadioGroup.h"

// The start-up order and the error boxes: what the window holds once built,
// and when a box may come up.
class TestStartup : public QObject {
    Q_OBJECT

private slots:
    void ownerNameAndVersion_data();
    void ownerNameAndVersion();
    void startWithSessionSwitch_data();
    void startWithSessionSwitch();
    void timersAtStart_data();
    void timersAtStart();
    void errorBoxWaitsForTheWindow_data();
    void errorBoxWaitsForTheWindow();
    void pendingBoxesComeOnce();
    void noTickWhileBuilding();
    void badDateBoxStaysSmall();
    void diaryReadAfterFirstPaint_data();
    void diaryReadAfterFirstPaint();
    void unpaintedWindowReadsTheDiary();
    void laterPagesAfterFirstPaint_data();
    void laterPagesAfterFirstPaint();
};

namespace {

// What a user could see of every named control, one line each, sorted: its
// kind, place, state, face, colours and text. Every page is opened first, as
// a control's inner parts are laid out when its page is first shown.
QStringList ControlsSeen(TForm1 &form)
{
    for (int page = Find<QTabWidget>(form, "PageControl1")->count() - 1; page >= 0; --page)
        Find<QTabWidget>(form, "PageControl1")->setCurrentIndex(page);
    QApplication::processEvents();
    QStringList lines;
    for (const QWidget *widget : form.findChildren<QWidget *>()) {
        if (widget->objectName().isEmpty())
            continue;
        QString line = widget->objectName() + QLatin1Char(' ') + QLatin1String(widget->metaObject()->className());
        const QRect place = widget->geometry();
        line += QStringLiteral(" %1,%2 %3x%4").arg(place.x()).arg(place.y()).arg(place.width()).arg(place.height());
        line += widget->isHidden() ? QStringLiteral(" hidden") : QString();
        line += widget->isEnabled() ? QString() : QStringLiteral(" disabled");
        line += QLatin1Char(' ') + widget->font().toString() + QLatin1Char(' ') +
                widget->palette().color(QPalette::WindowText).name() + QLatin1Char(' ') + widget->toolTip();
        if (const auto *label = qobject_cast<const QLabel *>(widget))
            line += QStringLiteral(" text=") + label->text();
        if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            line += QStringLiteral(" text=%1 checked=%2").arg(button->text()).arg(button->isChecked());
        if (const auto *edit = qobject_cast<const QLineEdit *>(widget))
            line += QStringLiteral(" text=") + edit->text();
        if (const auto *memo = qobject_cast<const QPlainTextEdit *>(widget))
            line += QStringLiteral(" text=") + memo->toPlainText();
        if (const auto *picker = qobject_cast<const DatePicker *>(widget))
            line += QStringLiteral(" date=") + picker->date().toString(Qt::ISODate);
        if (const auto *frame = qobject_cast<const FlatBorder *>(widget))
            line += QStringLiteral(" frame=") + frame->frameColor().name();
        if (const auto *edit = qobject_cast<const FlatEdit *>(widget))
            line += QStringLiteral(" frame=") + edit->frameColor().name();
        if (const auto *spin = qobject_cast<const FlatSpinEdit *>(widget))
            line += QStringLiteral(" frame=%1 value=%2").arg(spin->frameColor().name()).arg(spin->value());
        if (const auto *box = qobject_cast<const GlyphCheckBox *>(widget))
            line += QStringLiteral(" glyphs=%1").arg(box->glyphList());
        if (const auto *group = qobject_cast<const LanguageRadioGroup *>(widget))
            line += QStringLiteral(" item=%1 shadow=%2").arg(group->itemIndex()).arg(group->shadowColor().name());
        lines << line;
    }
    lines.sort();
    return lines;
}

} // namespace

void TestStartup::ownerNameAndVersion_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::newRow("Russian") << QByteArray("00000");
    QTest::newRow("English") << QByteArray("00010");
}

void TestStartup::ownerNameAndVersion()
{
    QFETCH(QByteArray, ini);
    WindowFixture fixture;
    fixture.fakes.ownerName.name = QStringLiteral("Анна Петрова");
    fixture.writeFile(QStringLiteral("tolvik.ini"), ini);
    TForm1 &form = fixture.start();
    QCOMPARE(Find<QLabel>(form, "Label23")->text(), QStringLiteral("user name:  Анна Петрова"));
    QCOMPARE(Find<QLabel>(form, "Label7")->text(), QStringLiteral("[ver.2.0.1.0]"));
}

void TestStartup::startWithSessionSwitch_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::newRow("not started with the session") << false;
    QTest::newRow("started with the session") << true;
}

void TestStartup::startWithSessionSwitch()
{
    QFETCH(bool, enabled);
    WindowFixture fixture;
    fixture.fakes.startWithSession.enabled = enabled;
    TForm1 &form = fixture.start();
    QCOMPARE(Find<GlyphCheckBox>(form, "LMDCheckBox4")->isChecked(), enabled);
    QVERIFY(!Find<BitmapButton>(form, "RzBmpButton2")->isEnabled());
}

void TestStartup::timersAtStart_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("period");
    QTest::addColumn<bool>("active");
    QTest::addColumn<bool>("singleShot");
    QTest::newRow("reminder check") << "Timer1" << 1000 << true << false;
    QTest::newRow("alarm repeat") << "Timer2" << 5010 << false << false;
    QTest::newRow("phone echo") << "Timer3" << 1100 << false << false;
    QTest::newRow("power-off") << "Timer4" << 5000 << false << true;
    QTest::newRow("blink") << "Timer5" << 200 << false << false;
}

void TestStartup::timersAtStart()
{
    QFETCH(QString, name);
    WindowFixture fixture;
    TForm1 &form = fixture.start();
    const auto *timer = form.findChild<QTimer *>(name);
    QVERIFY(timer);
    QTEST(timer->interval(), "period");
    QTEST(timer->isActive(), "active");
    QTEST(timer->isSingleShot(), "singleShot");
}

void TestStartup::errorBoxWaitsForTheWindow_data()
{
    QTest::addColumn<bool>("explicitly"); // else by showing the window
    QTest::newRow("the window is shown") << false;
    QTest::newRow("the pending boxes are asked for") << true;
}

// A diary with a bad date: the box would come up while the window is built,
// alone at the corner of the screen, its modal loop running into a window
// half made. It waits until the window is up.
void TestStartup::errorBoxWaitsForTheWindow()
{
    QFETCH(bool, explicitly);
    WindowFixture fixture;
    fixture.writeFile(QStringLiteral("tolvik.ini"), "00110");
    fixture.writeFile(QStringLiteral("tolvik.dat"), DiaryRecordBytes("31.02.2004", "09:00"));
    TForm1 &form = fixture.start();
    QCOMPARE(fixture.fakes.messageBox.errors, QStringList{});
    QCOMPARE(form.pendingErrors().size(), 1);

    if (explicitly) {
        form.ShowPendingErrors();
        QCOMPARE(fixture.fakes.messageBox.parentShown, QList<bool>{false});
    } else {
        form.showCentred();
        // Not from inside the show: once the window is on screen.
        QCOMPARE(fixture.fakes.messageBox.errors, QStringList{});
        QTRY_COMPARE(fixture.fakes.messageBox.errors.size(), 1);
        QCOMPARE(fixture.fakes.messageBox.parentShown, QList<bool>{true});
    }
    QCOMPARE(fixture.fakes.messageBox.errors.first(),
             QStringLiteral("Error|Invalid date in 1 record of tolvik.dat: '31.02.2004'. The record is kept."));
    QVERIFY(form.pendingErrors().isEmpty());
    QVERIFY(Find<QTimer>(form, "Timer1")->isActive());
}

void TestStartup::pendingBoxesComeOnce()
{
    WindowFixture fixture;
    fixture.writeFile(QStringLiteral("tolvik.dat"), DiaryRecordBytes("xx", "09:00"));
    TForm1 &form = fixture.start();
    form.show();
    QTRY_COMPARE(fixture.fakes.messageBox.errors.size(), 1);
    // Down to the tray and up again: nothing more to say.
    form.hide();
    form.restoreFromTray();
    QTest::qWait(20);
    QCOMPARE(fixture.fakes.messageBox.errors.size(), 1);
}

// The reminder timer starts once the window is built: while the start-up
// reads the clock (the date pickers, the record list) it is not running.
void TestStartup::noTickWhileBuilding()
{
    WindowFixture fixture;
    fixture.writeFile(QStringLiteral("tolvik.dat"), DiaryRecordBytes("31.02.2004", "09:00"));
    QList<bool> runningWhileBuilding;
    fixture.fakes.clock.onNow = [&runningWhileBuilding] {
        for (QWidget *window : QApplication::topLevelWidgets())
            if (const auto *timer = window->findChild<QTimer *>(QStringLiteral("Timer1")))
                runningWhileBuilding << timer->isActive();
    };
    TForm1 &form = fixture.start();
    fixture.fakes.clock.onNow = nullptr;
    QVERIFY(!runningWhileBuilding.isEmpty());
    QVERIFY(!runningWhileBuilding.contains(true));
    QVERIFY(Find<QTimer>(form, "Timer1")->isActive());
    QCOMPARE(fixture.fakes.messageBox.errors, QStringList{});
}

// A line of 100,000 characters without a blank is read as a date: the box
// quotes its start and says how many records have one.
void TestStartup::badDateBoxStaysSmall()
{
    WindowFixture fixture;
    const QByteArray longLine(100000, '7');
    fixture.writeFile(QStringLiteral("tolvik.ini"), "00000");
    fixture.writeFile(QStringLiteral("tolvik.dat"), DiaryRecordBytes(longLine.constData(), "") +
                                                        DiaryRecordBytes("03.02.2004", "09:00") +
                                                        DiaryRecordBytes("32.01.2004", "09:00"));
    TForm1 &form = fixture.start();
    form.ShowPendingErrors();
    QCOMPARE(fixture.fakes.messageBox.errors.size(), 1);
    const QString text = fixture.fakes.messageBox.errors.first();
    QVERIFY2(text.size() < 200, qPrintable(QString::number(text.size())));
    QCOMPARE(text, QStringLiteral("Ошибка|Неверная дата в файле tolvik.dat (записей: 2): '") + QString(40, u'7') +
                       QStringLiteral("…', '32.01.2004'. Записи сохранены."));
    QCOMPARE(int(form.diary().records().size()), 3);
}

void TestStartup::diaryReadAfterFirstPaint_data()
{
    QTest::addColumn<QByteArray>("options");
    QTest::addColumn<bool>("waits");
    QTest::addColumn<bool>("inTray");
    QTest::newRow("in the window: waits for the paint") << QByteArray("00010") << true << false;
    QTest::newRow("in the tray: at once") << QByteArray("10010") << false << true;
    // Whether to stay in the tray depends on today's records.
    QTest::newRow("in the tray unless today: at once") << QByteArray("20010") << false << false;
}

// A start that opens the window puts it up before reading the diary: the
// list fills, the reminder check and the tray icon start once the window is
// painted. A start that may stay in the tray reads the diary first.
void TestStartup::diaryReadAfterFirstPaint()
{
    QFETCH(QByteArray, options);
    QFETCH(bool, waits);
    QFETCH(bool, inTray);
    WindowFixture fixture;
    fixture.writeFile(QStringLiteral("tolvik.ini"), options);
    fixture.writeFile(QStringLiteral("tolvik.dat"),
                      DiaryRecordBytes("03.02.2004", "11:00", "today") + DiaryRecordBytes("31.02.2004", "09:00"));
    TForm1 &form = fixture.startWith(fixture.fakes.seams(), DiaryRead::AfterFirstPaint);
    QCOMPARE(form.startsInTray(), inTray);
    QCOMPARE(int(form.diary().records().size()), waits ? 0 : 2);
    QCOMPARE(form.recordsPage()->recordModel()->rowCount(), waits ? 0 : 1);
    QCOMPARE(Find<QTimer>(form, "Timer1")->isActive(), !waits);
    // The icon comes with the later pages, after the paint; main.cpp shows
    // it for a start in the tray.
    QCOMPARE(form.findChild<QSystemTrayIcon *>(QStringLiteral("RzTrayIcon1")) == nullptr, waits);
    if (!waits)
        QVERIFY(!Find<QSystemTrayIcon>(form, "RzTrayIcon1")->isVisible());

    QList<bool> tickingDuringBox;
    fixture.fakes.messageBox.onError = [&tickingDuringBox, &form] {
        tickingDuringBox << Find<QTimer>(form, "Timer1")->isActive();
    };
    if (!inTray) {
        form.showCentred();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
    }
    if (waits) {
        QTRY_COMPARE(form.recordsPage()->recordModel()->rowCount(), 1);
        QCOMPARE(int(form.diary().records().size()), 2);
        QVERIFY(Find<QTimer>(form, "Timer1")->isActive());
        QVERIFY(Find<QSystemTrayIcon>(form, "RzTrayIcon1")->isVisible());
        // The read's box comes over the window, once.
        QTRY_COMPARE(fixture.fakes.messageBox.errors.size(), 1);
        QCOMPARE(fixture.fakes.messageBox.parentShown, QList<bool>{true});
        // Reminders run while the box is open.
        QCOMPARE(tickingDuringBox, QList<bool>{true});
    }
}

// A window that is shown but never painted (a window manager holding it
// back) still reads the diary and starts the reminder check.
void TestStartup::unpaintedWindowReadsTheDiary()
{
    WindowFixture fixture;
    fixture.writeFile(QStringLiteral("tolvik.ini"), "00010");
    fixture.writeFile(QStringLiteral("tolvik.dat"), DiaryRecordBytes("03.02.2004", "11:00", "today"));
    TForm1 &form = fixture.startWith(fixture.fakes.seams(), DiaryRead::AfterFirstPaint);
    QCOMPARE(form.recordsPage()->recordModel()->rowCount(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(form.recordsPage()->recordModel()->rowCount(), 1, 2000);
    QVERIFY(Find<QTimer>(form, "Timer1")->isActive());
    QVERIFY(!form.isVisible());
}

void TestStartup::laterPagesAfterFirstPaint_data()
{
    QTest::addColumn<QByteArray>("options");
    QTest::newRow("English") << QByteArray("00010");
    QTest::newRow("Russian, black frames, single click, not on top") << QByteArray("01001");
    QTest::newRow("no language chosen") << QByteArray("0");
}

// A window opened at start shows its first page before the pages behind it
// are built; built after the first paint, they come out as in a start that
// builds them at once: same controls, places, texts, states and colours.
void TestStartup::laterPagesAfterFirstPaint()
{
    QFETCH(QByteArray, options);
    const QByteArray note = "a note\r\nof two lines";
    WindowFixture atOnce;
    atOnce.writeFile(QStringLiteral("tolvik.ini"), options);
    atOnce.writeFile(QStringLiteral("note.txt"), note);
    TForm1 &whole = atOnce.start();
    whole.showCentred();
    QVERIFY(QTest::qWaitForWindowExposed(&whole));
    const QStringList expected = ControlsSeen(whole);
    QVERIFY(expected.size() > 150);

    WindowFixture later;
    later.writeFile(QStringLiteral("tolvik.ini"), options);
    later.writeFile(QStringLiteral("note.txt"), note);
    TForm1 &form = later.startWith(later.fakes.seams(), DiaryRead::AfterFirstPaint);
    QVERIFY(form.findChild<QLabel *>(QStringLiteral("Label11")) != nullptr);
    QCOMPARE(form.findChild<BitmapButton *>(QStringLiteral("RzBmpButton7")), nullptr);
    QVERIFY(!form.findChild<QWidget *>(QStringLiteral("Memo4")));
    QCOMPARE(form.findChild<QSystemTrayIcon *>(QStringLiteral("RzTrayIcon1")), nullptr);
    form.showCentred();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTRY_VERIFY(Find<QTimer>(form, "Timer1")->isActive());
    QVERIFY(form.findChild<BitmapButton *>(QStringLiteral("RzBmpButton7")) != nullptr);
    QVERIFY(form.findChild<QSystemTrayIcon *>(QStringLiteral("RzTrayIcon1")) != nullptr);
    QCOMPARE(Find<QSystemTrayIcon>(form, "RzTrayIcon1")->toolTip(),
             Find<QSystemTrayIcon>(whole, "RzTrayIcon1")->toolTip());
    QCOMPARE(Find<QSystemTrayIcon>(form, "RzTrayIcon1")->contextMenu(), Find<QMenu>(form, "PopupMenu1"));
    QCOMPARE(Find<QPlainTextEdit>(form, "Memo4")->toPlainText(), QStringLiteral("a note\nof two lines"));
    const QStringList seen = ControlsSeen(form);
    for (const QString &line : expected)
        if (!seen.contains(line))
            qWarning("missing: %s", qPrintable(line));
    for (const QString &line : seen)
        if (!expected.contains(line))
            qWarning("extra: %s", qPrintable(line));
    QCOMPARE(seen, expected);
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
