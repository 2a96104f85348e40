/*
 * Starts the full main form through WindowFixture, mostly with startShown, and drives it by
 * clicking tabs, labels and list rows and by triggering tray-menu actions. The effects are read
 * back from child widgets looked up by object name with Find. Fakes held by the fixture replace
 * the clock, the message box and the alarm sound, so the test can set answers and count the
 * questions asked and the stops. A tolvik.ini or tolvik.dat written before start sets the
 * language, the tray start and the diary records. ShowPage switches pages from code and, as the
 * tests show, skips the steps a tab click runs.
 */
#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QStatusBar>
#include <QSystemTrayIcon>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

#include "window/RecordTableModel.h"
#include "i18n/Texts.h"
#include "WindowFixture.h"
#include "i18n/WindowTexts.h"
#include "widgets/AnimationFX.h"
#include "widgets/Band.h"
#include "widgets/BitmapButton.h"
#include "widgets/GlyphCheckBox.h"
#include "widgets/ReportList.h"

// The window as a window: page hints, the close question, minimising while a
// reminder rings, the tray menu, staying on top, the list's sideways scroll.
class TestWindowBehaviour : public QObject {
    Q_OBJECT

private slots:
    void pageHints_data();
    void pageHints();
    void pageChangeResetsAddDate();
    void historyBannerRestarts();
    void closeQuestion_data();
    void closeQuestion();
    void minimiseSilencesTheReminder();
    void trayMenuNotepad();
    void trayMenuExitAsks();
    void stayOnTopLabel();
    void rowClickKeepsDateInView();

private:
    static void clickTab(TForm1 &form, int index);
};

// Clicking the centre of the tab goes through the tab bar as the user does, unlike ShowPage, and
// the resulting index is checked.
void TestWindowBehaviour::clickTab(TForm1 &form, int index)
{
    QTabBar *tabs = Find<QTabWidget>(form, "PageControl1")->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
    QCOMPARE(Find<QTabWidget>(form, "PageControl1")->currentIndex(), index);
}

void TestWindowBehaviour::pageHints_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("hint");
    // ru and en differ only in the fourth character, the language position.
    const QByteArray ru = "10100";
    const QByteArray en = "10110";
    // The Add page shows no hint.
    QTest::newRow("Add, Russian") << ru << 1 << "";
    QTest::newRow("Options, Russian") << ru << 2 << "Настройки задействуются при следующем запуске толвика...";
    QTest::newRow("Options, English") << en << 2 << "need restart application...";
    QTest::newRow("Reminder, Russian") << ru << 3 << i18n::MakerSignature;
    QTest::newRow("Reminder, English") << en << 3 << i18n::MakerSignature;
    QTest::newRow("Notepad, Russian") << ru << 4 << "Для сохранения дважды щёлкните мышкой в окне...";
    QTest::newRow("Notepad, English") << en << 4 << "DoubleClick for save notes...";
    QTest::newRow("Phones, Russian") << ru << 5 << "Для поиска щёлкните мышкой на список и набирайте имя...";
    QTest::newRow("Phones, English") << en << 5 << "For Searching click on list and hit name...";
    QTest::newRow("History, Russian") << ru << 6 << "Связаться с автором можно по адресу: " + i18n::ContactAddress;
    QTest::newRow("History, English") << en << 6 << "mail to: " + i18n::ContactAddress;
}

void TestWindowBehaviour::pageHints()
{
    QFETCH(QByteArray, ini);
    QFETCH(int, page);
    QFETCH(QString, hint);
    WindowFixture fixture;
    fixture.writeFile(QStringLiteral("tolvik.ini"), ini);
    TForm1 &form = fixture.startShown();
    // Right after start the status bar is empty, even on the Records page; hints appear only after
    // a tab change.
    QCOMPARE(Find<QStatusBar>(form, "StatusBar1")->currentMessage(), QString());
    clickTab(form, page);
    QCOMPARE(Find<QStatusBar>(form, "StatusBar1")->currentMessage(), hint);
    // Back on the Records page: its own hint, empty in English.
    clickTab(form, 0);
    // The Records page's hint exists only in Russian.
    QCOMPARE(Find<QStatusBar>(form, "StatusBar1")->currentMessage(),
             ini == "10100"
                 ? QStringLiteral("Весь мир открывается перед тем, кому удаётся преобразовать свои мечты в цели...")
                 : QString());
}

void TestWindowBehaviour::pageChangeResetsAddDate()
{
    WindowFixture fixture;
    TForm1 &form = fixture.startShown();
    clickTab(form, 1);
    TypeIntoPicker(Find<DatePicker>(form, "RzDateTimePicker2"), QStringLiteral("09"), true);
    QCOMPARE(Find<DatePicker>(form, "RzDateTimePicker2")->date(), QDate(2004, 2, 9));
    // The fake clock moves to 4 February at 00:01; the tab change that follows resets the Add
    // page's date to the clock's new day.
    fixture.fakes.clock.setNow(QDateTime(QDate(2004, 2, 4), QTime(0, 1)));
    clickTab(form, 4);
    QCOMPARE(Find<DatePicker>(form, "RzDateTimePicker2")->date(), QDate(2004, 2, 4));
    // Pages brought up from code run none of it.
    Find<DatePicker>(form, "RzDateTimePicker2")->setDateSilently(QDate(2004, 2, 9));
    // ShowPage keeps the typed 9 February and leaves the Notepad page's hint in the status bar.
    form.ShowPage(1);
    QCOMPARE(Find<DatePicker>(form, "RzDateTimePicker2")->date(), QDate(2004, 2, 9));
    QCOMPARE(Find<QStatusBar>(form, "StatusBar1")->currentMessage(), i18n::PageHint(form.uiLanguage(), 4));
}

void TestWindowBehaviour::historyBannerRestarts()
{
    WindowFixture fixture;
    TForm1 &form = fixture.startShown();
    QVERIFY(!Find<AnimationFX>(form, "AnimationFX1")->isRunning());
    // The page's lines and banner are made when it is first opened, not at start.
    QCOMPARE(Find<QListWidget>(form, "ListBox2")->count(), 0);
    clickTab(form, 6);
    QCOMPARE(Find<QListWidget>(form, "ListBox2")->count(), i18n::HistoryLines().size());
    QCOMPARE(Find<QListWidget>(form, "ListBox2")->item(0)->text(), i18n::HistoryLines().first());
    QVERIFY(Find<AnimationFX>(form, "AnimationFX1")->isRunning());
    QTRY_VERIFY_WITH_TIMEOUT(!Find<AnimationFX>(form, "AnimationFX1")->isRunning(), 10000);
    // The width the banner settled at; after the page is left and opened again, the restarted run
    // must be below it.
    const int settled = Find<AnimationFX>(form, "AnimationFX1")->halfWidth();
    clickTab(form, 0);
    clickTab(form, 6);
    QVERIFY(Find<AnimationFX>(form, "AnimationFX1")->isRunning());
    QVERIFY(Find<AnimationFX>(form, "AnimationFX1")->halfWidth() < settled);
}

void TestWindowBehaviour::closeQuestion_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("question");
    // Each row pairs an answer with the question text expected in that language.
    QTest::newRow("No, Russian") << QByteArray("10100") << int(MessageBox::No) << "Закрыть толвик ?";
    QTest::newRow("Yes, English") << QByteArray("10110") << int(MessageBox::Yes) << "Close application ?";
}

void TestWindowBehaviour::closeQuestion()
{
    QFETCH(QByteArray, ini);
    QFETCH(int, answer);
    QFETCH(QString, question);
    WindowFixture fixture;
    fixture.writeFile(QStringLiteral("tolvik.ini"), ini);
    TForm1 &form = fixture.startShown();
    // The tray icon is shown so that hiding it on Yes can be seen.
    Find<QSystemTrayIcon>(form, "RzTrayIcon1")->show();
    fixture.fakes.messageBox.setNextAnswer(MessageBox::Answer(answer));
    QSignalSpy quitting(qApp, &QCoreApplication::aboutToQuit);
    const bool closed = form.close();
    QCOMPARE(fixture.fakes.messageBox.questions.size(), 1);
    // Only the part after the '|' in the recorded question is compared.
    QVERIFY(fixture.fakes.messageBox.questions.first().endsWith(QLatin1Char('|') + question));
    // close() succeeds only on Yes; on No the window and the tray icon both stay.
    QCOMPARE(closed, answer == MessageBox::Yes);
    QCOMPARE(form.isVisible(), answer != MessageBox::Yes);
    QCOMPARE(Find<QSystemTrayIcon>(form, "RzTrayIcon1")->isVisible(), answer != MessageBox::Yes);
    if (answer == MessageBox::Yes) {
        // The loop is told to end; a later close asks nothing more.
        form.show();
        QVERIFY(form.close());
        QCOMPARE(fixture.fakes.messageBox.questions.size(), 1);
    }
}

void TestWindowBehaviour::minimiseSilencesTheReminder()
{
    WindowFixture fixture;
    TForm1 &form = fixture.startShown();
    // A reminder rings: the wave, its repetition, the blinking picture.
    fixture.fakes.alarm.play();
    Find<QTimer>(form, "Timer2")->start();
    Find<QTimer>(form, "Timer5")->start();
    Find<QTimer>(form, "Timer4")->start(); // a power-off armed is not disarmed
    Find<QLabel>(form, "Image1")->setVisible(false);
    form.showMinimized();
    // showMinimized may take effect later, so QTRY waits for the state.
    QTRY_VERIFY(form.windowState() & Qt::WindowMinimized);
    QVERIFY(!fixture.fakes.alarm.playing);
    QCOMPARE(fixture.fakes.alarm.stops, 1);
    QVERIFY(!Find<QTimer>(form, "Timer2")->isActive());
    QVERIFY(!Find<QTimer>(form, "Timer5")->isActive());
    // Image1 is visible again within Panel4, so the blink is not left in its hidden phase.
    QVERIFY(Find<QLabel>(form, "Image1")->isVisibleTo(Find<Band>(form, "Panel4")));
    QVERIFY(Find<QTimer>(form, "Timer4")->isActive());
    // Timer4 is stopped by hand, since minimising leaves it running.
    Find<QTimer>(form, "Timer4")->stop();
    // No tray on this platform: the window stays reachable as a minimised one.
    QVERIFY(!QSystemTrayIcon::isSystemTrayAvailable());
    QVERIFY(form.isVisible());
    QVERIFY(!form.inTray());
}

void TestWindowBehaviour::trayMenuNotepad()
{
    WindowFixture fixture;
    TForm1 &form = fixture.start(); // starts in the tray
    QVERIFY(!form.isVisible());
    Find<QAction>(form, "N6")->trigger();
    QVERIFY(form.isVisible());
    QCOMPARE(Find<QTabWidget>(form, "PageControl1")->currentIndex(), 4);
    // An empty status message shows that the page-change steps did not run.
    QCOMPARE(Find<QStatusBar>(form, "StatusBar1")->currentMessage(), QString()); // no page-change steps
    // With the window up, only the page changes.
    form.ShowPage(0);
    Find<QAction>(form, "N6")->trigger();
    QCOMPARE(Find<QTabWidget>(form, "PageControl1")->currentIndex(), 4);
    QVERIFY(form.isVisible());
}

void TestWindowBehaviour::trayMenuExitAsks()
{
    WindowFixture fixture;
    TForm1 &form = fixture.start(); // in the tray: closing asks all the same
    // Answers No so the application keeps running; the English question shows the language in use
    // with no ini written.
    fixture.fakes.messageBox.setNextAnswer(MessageBox::No);
    Find<QAction>(form, "N2")->trigger();
    QCOMPARE(fixture.fakes.messageBox.questions.size(), 1);
    QVERIFY(fixture.fakes.messageBox.questions.first().endsWith(QStringLiteral("|Close application ?")));
}

void TestWindowBehaviour::stayOnTopLabel()
{
    WindowFixture fixture;
    TForm1 &form = fixture.startShown();
    // At start the box is checked, the window stays on top, and RzBmpButton2 is disabled.
    QVERIFY(Find<GlyphCheckBox>(form, "LMDCheckBox3")->isChecked());
    QVERIFY(form.windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(!Find<BitmapButton>(form, "RzBmpButton2")->isEnabled());
    const QPoint place = form.pos();

    // Clicking the label drives the check box; a Qt window hides when its flags change, so the
    // visibility and position checks confirm it is put back where it was.
    QTest::mouseClick(Find<QLabel>(form, "Label25"), Qt::LeftButton);
    QVERIFY(!Find<GlyphCheckBox>(form, "LMDCheckBox3")->isChecked());
    QVERIFY(!(form.windowFlags() & Qt::WindowStaysOnTopHint));
    QCOMPARE(Find<QLabel>(form, "Label25")->palette().color(QPalette::WindowText), QColor(128, 128, 128));
    QVERIFY(Find<BitmapButton>(form, "RzBmpButton2")->isEnabled());
    QVERIFY(form.isVisible());
    QCOMPARE(form.pos(), place);

    QTest::mouseClick(Find<QLabel>(form, "Label25"), Qt::LeftButton);
    QVERIFY(Find<GlyphCheckBox>(form, "LMDCheckBox3")->isChecked());
    QVERIFY(form.windowFlags() & Qt::WindowStaysOnTopHint);
    // The label turns black while staying on top is on and grey while it is off.
    QCOMPARE(Find<QLabel>(form, "Label25")->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    QVERIFY(form.isVisible());

    // The check box and the label move together the other way too.
    form.ShowPage(2);
    QTest::mouseClick(Find<GlyphCheckBox>(form, "LMDCheckBox3"), Qt::LeftButton);
    QVERIFY(!Find<GlyphCheckBox>(form, "LMDCheckBox3")->isChecked());
    QCOMPARE(Find<QLabel>(form, "Label25")->palette().color(QPalette::WindowText), QColor(128, 128, 128));
    QVERIFY(!(form.windowFlags() & Qt::WindowStaysOnTopHint));
    QVERIFY(form.isVisible());
}

void TestWindowBehaviour::rowClickKeepsDateInView()
{
    WindowFixture fixture;
    // A 300-character message makes the message column wide.
    const QByteArray longMessage(300, 'm');
    fixture.writeFile(QStringLiteral("tolvik.dat"),
                      DiaryRecordBytes("03.02.2004", "12:00", longMessage.constData()) +
                          DiaryRecordBytes("03.02.2004", "13:00", longMessage.constData()));
    TForm1 &form = fixture.startShown();
    ReportList *list = Find<ReportList>(form, "RzListView1");
    // A 2000-pixel message column gives the horizontal scroll bar a range.
    list->setColumnWidth(diary::ColMsg, 2000);
    QVERIFY(list->horizontalScrollBar()->maximum() > 0);
    QCOMPARE(list->horizontalScrollBar()->value(), 0);
    const QRect message = list->visualRect(list->model()->index(1, diary::ColMsg));
    // x is clamped to 10 pixels inside the viewport, so the click lands on the visible part of the
    // row.
    const QPoint inView(qMin(message.center().x(), list->viewport()->width() - 10), message.center().y());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, inView);
    QCOMPARE(list->selectionModel()->selectedRows().size(), 1);
    // Selecting the row leaves the horizontal scroll at 0, so the leftmost columns stay in view.
    QCOMPARE(list->horizontalScrollBar()->value(), 0);
    QTest::keyClick(list, Qt::Key_Right);
    QTest::keyClick(list, Qt::Key_Up);
    // Right and Up keys also leave the scroll at 0.
    QCOMPARE(list->horizontalScrollBar()->value(), 0);
    // The scroll bar still scrolls.
    list->horizontalScrollBar()->setValue(100);
    // The bar still moves when it is set directly.
    QCOMPARE(list->horizontalScrollBar()->value(), 100);
}

QTEST_MAIN(TestWindowBehaviour)
#include "tst_windowbehaviour.moc"
