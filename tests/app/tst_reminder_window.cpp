#include <QElapsedTimer>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QSystemTrayIcon>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

#include "../support/FileBytes.h"
#include "../support/FileSizeLimit.h"
#include "WindowFixture.h"
#include "reminder/Reminded.h"
#include "widgets/BitmapButton.h"

// The reminder check of the window with a fake clock: ticks are called
// directly at the time the test sets, or let run on the real timer where the
// timing itself is what is tested.
namespace {

const QString Underscores(64, u'_');
const QString Blank = QStringLiteral(" ");
// "Позвонить" in Windows-1251, as the diary holds it.
const char CallBytes[] = "\xcf\xee\xe7\xe2\xee\xed\xe8\xf2\xfc";
const QString Call = QStringLiteral("Позвонить");
constexpr int ReminderPageIndex = 3;
constexpr int PhonesPageIndex = 5;

// One diary record as the program writes it.
QByteArray Record(const QByteArray &date, const QByteArray &time, const QByteArray &msg,
                  const QByteArray &file = "(null)", const QByteArray &params = "0000000000")
{
    return date + ' ' + time + "\r\n" + msg + "\r\n" + file + "\r\n" + params + "\r\n";
}

QDateTime At(int day, int month, int year, int hour, int minute, int second = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second));
}

QDateTime Feb3(int hour, int minute, int second = 0)
{
    return At(3, 2, 2004, hour, minute, second);
}

QStringList MemoLines(const TForm1 &form)
{
    const QString text = Find<QPlainTextEdit>(form, "Memo2")->toPlainText();
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

// The reminder text of one record: its message line (none for "(null)"),
// the underscores and the blank.
QStringList Reminded(const QString &msg)
{
    QStringList lines;
    if (!msg.isNull())
        lines << msg;
    return lines << Underscores << Blank;
}

// The minutes from `from` to `to`, both included, one tick each.
void TickEveryMinute(WindowFixture &fixture, const QDateTime &from, const QDateTime &to)
{
    for (QDateTime now = from; now <= to; now = now.addSecs(60)) {
        fixture.fakes.clock.setNow(now);
        fixture.form->Timer1Timer();
    }
}

// Runs the event loop until `done` holds or `ms` have passed.
template <typename Condition> bool WaitFor(Condition done, int ms)
{
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < ms)
        QTest::qWait(20);
    return done();
}

} // namespace

class TestReminderWindow : public QObject {
    Q_OBJECT

private slots:
    void firstTickComesAfterStart();
    void ticksUpdateClockAndToday_data();
    void ticksUpdateClockAndToday();
    void dueRecordBringsWindowUp_data();
    void dueRecordBringsWindowUp();
    void recordHandled_data();
    void recordHandled();
    void passedBeforeStartNeverReminded();
    void sameMinuteInFileOrder();
    void yearlyCopyAtEnd_data();
    void yearlyCopyAtEnd();
    void gapRemindedLate_data();
    void gapRemindedLate();
    void clockSetBackFollowsWallClock();
    void longSleepOneNotice();
    void newDateRefreshesList_data();
    void newDateRefreshesList();
    void reminderWhileCloseQuestionOpen();
    void reminderWhileStartErrorBoxOpen();
    void rewriteFailureKeepsRecord_data();
    void rewriteFailureKeepsRecord();
    void changedFileKeepsOthersRecords_data();
    void changedFileKeepsOthersRecords();
    void silencing_data();
    void silencing();
    void blinkTogglesAlsoInTray();
    void secondRecordKeepsPeriod_data();
    void secondRecordKeepsPeriod();
    void okLeavesPowerOffArmed();
    void powerOffFiveSecondsLater();
    void notificationClickBringsWindowUp();
    void missingSeamsAreSkipped();
};

// No tick while the window is built: the clock label keeps its layout text
// until the loop runs, then shows the time within a second.
void TestReminderWindow::firstTickComesAfterStart()
{
    WindowFixture fixture;
    fixture.writeFile(QStringLiteral("tolvik.dat"), Record("03.02.2004", "10:00", "now"));
    fixture.fakes.clock.setNow(Feb3(10, 0, 30));
    TForm1 &form = fixture.start();
    QCOMPARE(Find<QLabel>(form, "Label6")->text(), QStringLiteral("----:----"));
    QCOMPARE(MemoLines(form), QStringList());
    QTRY_COMPARE_WITH_TIMEOUT(Find<QLabel>(form, "Label6")->text(), QStringLiteral("10:00"), 2500);
    QCOMPARE(MemoLines(form), Reminded(QStringLiteral("now")));
}

void TestReminderWindow::ticksUpdateClockAndToday_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QString>("prefix");
    QTest::newRow("English by default") << QByteArray() << QStringLiteral("Today: ");
    QTest::newRow("Russian") << QByteArray("10100") << QStringLiteral("Сегодня: ");
}

// With an empty diary each tick still sets the clock and both today lines.
void TestReminderWindow::ticksUpdateClockAndToday()
{
    QFETCH(QByteArray, ini);
    QFETCH(QString, prefix);
    WindowFixture fixture;
    if (!ini.isEmpty())
        fixture.writeFile(QStringLiteral("tolvik.ini"), ini);
    TForm1 &form = fixture.start();
    QVERIFY(form.diary().records().empty());

    fixture.fakes.clock.setNow(Feb3(23, 59, 59));
    form.Timer1Timer();
    QCOMPARE(Find<QLabel>(form, "Label6")->text(), QStringLiteral("23:59"));
    QCOMPARE(Find<QLabel>(form, "Label11")->text(), prefix + QStringLiteral("03.02.2004"));
    QCOMPARE(Find<QLabel>(form, "Label1")->text(), prefix + QStringLiteral("03.02.2004"));

    fixture.fakes.clock.setNow(At(4, 2, 2004, 0, 0, 1));
    form.Timer1Timer();
    QCOMPARE(Find<QLabel>(form, "Label6")->text(), QStringLiteral("00:00"));
    QCOMPARE(Find<QLabel>(form, "Label11")->text(), prefix + QStringLiteral("04.02.2004"));
    QCOMPARE(Find<QLabel>(form, "Label1")->text(), prefix + QStringLiteral("04.02.2004"));
    QCOMPARE(MemoLines(form), QStringList());
    QVERIFY(!QFileInfo::exists(fixture.path(QStringLiteral("tolvik.dat"))));
}

void TestReminderWindow::dueRecordBringsWindowUp_data()
{
    QTest::addColumn<QString>("before");
    QTest::newRow("from the tray") << QStringLiteral("tray");
    QTest::newRow("from a minimised window") << QStringLiteral("minimised");
    QTest::newRow("window up on another page") << QStringLiteral("phones");
}

// The window comes up on the Reminder page without the page-change steps (no
// hint in the status bar), the message is written and the record leaves the
// file, every other byte kept.
void TestReminderWindow::dueRecordBringsWindowUp()
{
    QFETCH(QString, before);
    WindowFixture fixture;
    const QByteArray earlier = Record("02.02.2004", "08:00", "yesterday");
    const QByteArray later = Record("03.02.2004", "10:01", "later", "/bin/true", "1110000000");
    fixture.writeFile(QStringLiteral("tolvik.dat"), earlier + Record("03.02.2004", "10:00", CallBytes) + later);
    if (before != QLatin1String("tray"))
        fixture.writeFile(QStringLiteral("tolvik.ini"), "00110");
    TForm1 &form = before == QLatin1String("tray") ? fixture.start() : fixture.startShown();
    if (before == QLatin1String("minimised")) {
        form.setWindowState(Qt::WindowMinimized); // no tray here: it stays a minimised window
        QTRY_VERIFY(form.windowState() & Qt::WindowMinimized);
    } else if (before == QLatin1String("phones")) {
        form.ShowPage(PhonesPageIndex);
    }
    QVERIFY(Find<QStatusBar>(form, "StatusBar1")->currentMessage().isEmpty());
    QVERIFY(before != QLatin1String("tray") || !form.isVisible());

    fixture.fakes.clock.setNow(Feb3(10, 0, 0));
    form.Timer1Timer();
    QVERIFY(form.isVisible());
    QVERIFY(!(form.windowState() & Qt::WindowMinimized));
    QVERIFY(!form.inTray());
    QCOMPARE(Find<QTabWidget>(form, "PageControl1")->currentIndex(), ReminderPageIndex);
    QCOMPARE(Find<QStatusBar>(form, "StatusBar1")->currentMessage(), QString());
    QCOMPARE(MemoLines(form), Reminded(Call));
    QCOMPARE(fixture.fakes.notifier.notifications, QStringList{QStringLiteral("Tolvik|") + Call});
    QCOMPARE(fixture.readFile(QStringLiteral("tolvik.dat")), earlier + later);
    QCOMPARE(int(form.diary().records().size()), 2);
    QCOMPARE(Find<QLabel>(form, "Label22")->text(), QStringLiteral("1")); // today's list refreshed: "later" only
    QVERIFY(fixture.fakes.launcher.launched.isEmpty());
    QVERIFY(Find<QTimer>(form, "Timer5")->isActive());
}

void TestReminderWindow::recordHandled_data()
{
    QTest::addColumn<QByteArray>("msg");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("params");
    QTest::addColumn<QStringList>("memo");
    QTest::addColumn<QStringList>("launched");
    QTest::addColumn<QString>("body");
    QTest::addColumn<bool>("copied");
    QTest::addColumn<bool>("sound");
    QTest::addColumn<bool>("powerOff");

    const QStringList none;
    const QString path = QStringLiteral("/home/anna/my notes; $(rm -rf x) 'q'.sh");
    QTest::newRow("message, no switches") << QByteArray(CallBytes) << QByteArray("(null)") << QByteArray("0000000000")
                                          << Reminded(Call) << none << Call << false << false << false;
    QTest::newRow("(null) message: no line, empty notification")
        << QByteArray("(null)") << QByteArray("(null)") << QByteArray("0000000000") << Reminded(QString()) << none
        << QString() << false << false << false;
    QTest::newRow("empty param_str: all switches off") << QByteArray("m") << QByteArray("(null)") << QByteArray()
                                                       << Reminded("m") << none << "m" << false << false << false;
    QTest::newRow("param_str of one character: yearly only")
        << QByteArray("m") << QByteArray("(null)") << QByteArray("1") << Reminded("m") << none << "m" << true << false
        << false;
    QTest::newRow("param_str of two characters: yearly and sound")
        << QByteArray("m") << QByteArray("(null)") << QByteArray("11") << Reminded("m") + reminder::SoundLines() << none
        << "m" << true << true << false;
    QTest::newRow("a launch file with blanks, quotes and ;")
        << QByteArray("m") << path.toLatin1() << QByteArray("0000000000") << Reminded("m") << QStringList{path} << "m"
        << false << false << false;
    QTest::newRow("an empty launch file starts nothing") << QByteArray("m") << QByteArray() << QByteArray("0000000000")
                                                         << Reminded("m") << none << "m" << false << false << false;
    QTest::newRow("sound") << QByteArray("m") << QByteArray("(null)") << QByteArray("0100000000")
                           << Reminded("m") + reminder::SoundLines() << none << "m" << false << true << false;
    QTest::newRow("power-off") << QByteArray("m") << QByteArray("(null)") << QByteArray("0010000000")
                               << Reminded("m") + reminder::PowerOffLines() << none << "m" << false << false << true;
    QTest::newRow("all three, lines in order") << QByteArray("m") << QByteArray("/x") << QByteArray("1110000000")
                                               << Reminded("m") + reminder::SoundLines() + reminder::PowerOffLines()
                                               << QStringList{"/x"} << "m" << true << true << true;
}

// What one record sets off, by its message, file and switches.
void TestReminderWindow::recordHandled()
{
    QFETCH(QByteArray, msg);
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, params);
    QFETCH(QStringList, memo);
    QFETCH(QStringList, launched);
    QFETCH(QString, body);
    QFETCH(bool, copied);
    QFETCH(bool, sound);
    QFETCH(bool, powerOff);

    WindowFixture fixture;
    const QByteArray other = Record("04.02.2004", "10:00", "tomorrow");
    fixture.writeFile(QStringLiteral("tolvik.dat"), Record("03.02.2004", "10:00", msg, file, params) + other);
    TForm1 &form = fixture.start();
    const QString title = Find<QLabel>(form, "Label9")->text();
    fixture.fakes.clock.setNow(Feb3(10, 0, 20));
    form.Timer1Timer();

    QCOMPARE(MemoLines(form), memo);
    QCOMPARE(fixture.fakes.launcher.launched, launched);
    QCOMPARE(form.dueLaunchFile(), QString::fromLatin1(file));
    QCOMPARE(fixture.fakes.notifier.notifications, QStringList{QStringLiteral("Tolvik|") + body});
    const QByteArray copy = Record("03.02.2005", "10:00", msg, file, params);
    QCOMPARE(fixture.readFile(QStringLiteral("tolvik.dat")), copied ? other + copy : other);
    QVERIFY(Find<QTimer>(form, "Timer5")->isActive());
    QCOMPARE(fixture.fakes.alarm.plays, sound ? 1 : 0);
    QCOMPARE(Find<QTimer>(form, "Timer2")->isActive(), sound);
    QCOMPARE(Find<QTimer>(form, "Timer4")->isActive(), powerOff);
    QCOMPARE(Find<QLabel>(form, "Label9")->text(), powerOff ? QStringLiteral("ShutDown...") : title);
    QCOMPARE(fixture.fakes.powerOff.requests, 0);
}

// A record whose minute passed before the program started stays in the file.
void TestReminderWindow::passedBeforeStartNeverReminded()
{
    WindowFixture fixture;
    const QByteArray diary = Record("03.02.2004", "09:59", "a minute ago") +
                             Record("02.02.2004", "10:00", "yesterday") + Record("03.02.2004", "10:02", "to come");
    fixture.writeFile(QStringLiteral("tolvik.dat"), diary);
    fixture.fakes.clock.setNow(Feb3(10, 0, 40));
    TForm1 &form = fixture.start();
    TickEveryMinute(fixture, Feb3(10, 0, 40), Feb3(10, 1, 40));
    QCOMPARE(MemoLines(form), QStringList());
    QCOMPARE(fixture.readFile(QStringLiteral("tolvik.dat")), diary);
    QVERIFY(!form.isVisible());
    QVERIFY(!Find<QTimer>(form, "Timer5")->isActive());

    fixture.fakes.clock.setNow(Feb3(10, 2, 0));
    form.Timer1Timer();
    QCOMPARE(MemoLines(form), Reminded(QStringLiteral("to come")));
    QCOMPARE(fixture.readFile(QStringLiteral("tolvik.dat")),
             Record("03.02.2004", "09:59", "a minute ago") + Record("02.02.2004", "10:00", "yesterday"));
}

// Every record of the minute in one tick, in file order, the first one's
// lines first; each launches its own file.
void TestReminderWindow::sameMinuteInFileOrder()
{
    WindowFixture fixture;
    const QByteArray between = Record("03.02.2004", "11:00", "between");
    fixture.writeFile(QStringLiteral("tolvik.dat"), Record("03.02.2004", "10:00", "first", "/a b/one") + between +
                                                        Record("03.02.2004", "10:00", "second", "/a b/two") +
                                                        Record("03.02.2004", "10:00", "third", "(null)", "0100000000"));
    TForm1 &form = fixture.start();
    fixture.fakes.clock.setNow(Feb3(10, 0, 0));
    form.Timer1Timer();
    QCOMPARE(MemoLines(form), Reminded("first") + Reminded("second") + Reminded("third") + reminder::SoundLines());
    QCOMPARE(fixture.fakes.launcher.launched, (QStringList{"/a b/one", "/a b/two"}));
    QCOMPARE(form.dueLaunchFile(), QStringLiteral("(null)"));
    QCOMPARE(fixture.fakes.notifier.notifications, (QStringList{"Tolvik|first", "Tolvik|second", "Tolvik|third"}));
    QCOMPARE(fixture.readFile(QStringLiteral("tolvik.dat")), between);

    // The rest of the minute brings nothing more.
    fixture.fakes.clock.setNow(Feb3(10, 0, 59));
    form.Timer1Timer();
    QCOMPARE(MemoLines(form).size(), 3 * 3 + 3);
    QCOMPARE(fixture.fakes.launcher.launched.size(), 2);
}

void TestReminderWindow::yearlyCopyAtEnd_data()
{
    QTest::addColumn<QByteArray>("date");
    QTest::addColumn<QByteArray>("params");
    QTest::addColumn<QByteArray>("copyDate");
    QTest::newRow("15 March") << QByteArray("15.03.2004") << QByteArray("1000000000") << QByteArray("15.03.2005");
    QTest::newRow("every switch kept, positions 4 to 10 too")
        << QByteArray("15.03.2004") << QByteArray("1001011101") << QByteArray("15.03.2005");
    QTest::newRow("29 February gives 28 February")
        << QByteArray("29.02.2004") << QByteArray("1000000000") << QByteArray("28.02.2005");
    QTest::newRow("last day of the year")
        << QByteArray("31.12.2004") << QByteArray("1000000000") << QByteArray("31.12.2005");
}

// A yearly record comes back at the end of the file for the same day a year
// later, with every other field as it was, and is not due again in the tick.
void TestReminderWindow::yearlyCopyAtEnd()
{
    QFETCH(QByteArray, date);
    QFETCH(QByteArray, params);
    QFETCH(QByteArray, copyDate);
    WindowFixture fixture;
    const QByteArray after = Record("16.03.2004", "09:05", "after");
    fixture.writeFile(QStringLiteral("tolvik.dat"), Record("01.01.2004", "00:00", "before") +
                                                        Record(date, "09:05", "birthday", "/x y", params) + after);
    TForm1 &form = fixture.start();
    const QDate day = QDate::fromString(QString::fromLatin1(date), QStringLiteral("dd.MM.yyyy"));
    fixture.fakes.clock.setNow(QDateTime(day, QTime(9, 5, 0)));
    form.Timer1Timer();
    fixture.fakes.clock.setNow(QDateTime(day, QTime(9, 5, 59)));
    form.Timer1Timer();

    QCOMPARE(MemoLines(form), Reminded("birthday"));
    QCOMPARE(fixture.fakes.launcher.launched, QStringList{"/x y"});
    QCOMPARE(fixture.readFile(QStringLiteral("tolvik.dat")),
             Record("01.01.2004", "00:00", "before") + after + Record(copyDate, "09:05", "birthday", "/x y", params));
    QCOMPARE(form.diary().records().back().reversdate(),
             QString::fromLatin1(copyDate.mid(6, 4) + '.' + copyDate.mid(3, 2) + '.' + copyDate.left(2)) +
                 QStringLiteral("09:05"));
}

void TestReminderWindow::gapRemindedLate_data()
{
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<QDateTime>("wake");
    QTest::addColumn<QStringList>("memo");
    QTest::addColumn<QString>("next"); // the record of the minute after the wake

    QTest::newRow("20 minutes") << Feb3(10, 0) << Feb3(10, 20, 10)
                                << Reminded("[10:05] five") + Reminded("[10:19] nineteen") + Reminded("twenty") +
                                       Reminded("[10:10] ten")
                                << "after the wake";
    QTest::newRow("across midnight") << Feb3(23, 50) << At(4, 2, 2004, 0, 10, 5)
                                     << Reminded("[03.02.2004 23:55] late evening") +
                                            Reminded("[00:05] just after midnight")
                                     << "after midnight's wake";
}

// Minutes without a tick (a suspend) are made up for at the next tick, in file
// order, each record once, marked with its time; the records of the tick's
// own minute come unmarked.
void TestReminderWindow::gapRemindedLate()
{
    QFETCH(QDateTime, start);
    QFETCH(QDateTime, wake);
    QFETCH(QStringList, memo);
    QFETCH(QString, next);
    WindowFixture fixture;
    // Records outside the gap of one row or the other.
    const QByteArray outside = Record("03.02.2004", "09:59", "before the start") +
                               Record("03.02.2004", "10:21", "after the wake") +
                               Record("03.02.2004", "23:49", "before the evening start") +
                               Record("04.02.2004", "00:11", "after midnight's wake");
    fixture.writeFile(QStringLiteral("tolvik.dat"),
                      Record("03.02.2004", "10:05", "five") + Record("03.02.2004", "10:19", "nineteen") +
                          Record("03.02.2004", "10:20", "twenty") + Record("03.02.2004", "10:10", "ten") + outside +
                          Record("03.02.2004", "23:55", "late evening") +
                          Record("04.02.2004", "00:05", "just after midnight"));
    fixture.fakes.clock.setNow(start);
    TForm1 &form = fixture.start();
    form.Timer1Timer();
    QCOMPARE(MemoLines(form), QStringList());

    fixture.fakes.clock.setNow(wake);
    form.Timer1Timer();
    QCOMPARE(MemoLines(form), memo);
    const int notified = fixture.fakes.notifier.notifications.size();
    QCOMPARE(notified, memo.size() / 3);
    QVERIFY(fixture.fakes.notifier.notifications.first().startsWith(QStringLiteral("Tolvik|[")));

    // The same minute again, and the next minutes, bring none of them back.
    fixture.fakes.clock.setNow(wake.addSecs(30));
    form.Timer1Timer();
    fixture.fakes.clock.setNow(wake.addSecs(60));
    form.Timer1Timer();
    QCOMPARE(MemoLines(form), memo + Reminded(next));
    QVERIFY(fixture.readFile(QStringLiteral("tolvik.dat")).contains("before the start"));
    QVERIFY(fixture.readFile(QStringLiteral("tolvik.dat")).contains("before the evening start"));
}

// A clock set back an hour goes by the minutes it reads again: a record for
// one of them (the one reminded before, added anew, and one whose minute
// passed before the start) falls due on time in that minute, once.
void TestReminderWindow::clockSetBackFollowsWallClock()
{
    WindowFixture fixture;
    const QByteArray early = Record("03.02.2004", "09:30", "before the start");
    const QByteArray due = Record("03.02.2004", "10:02", "once", "/run/me");
    fixture.writeFile(QStringLiteral("tolvik.dat"), early + due);
    fixture.fakes.clock.setNow(Feb3(10, 0));
    TForm1 &form = fixture.start();
    TickEveryMinute(fixture, Feb3(10, 0), Feb3(10, 5));
    QCOMPARE(MemoLines(form), Reminded("once"));
    QCOMPARE(fixture.readFile(QStringLiteral("tolvik.dat")), early);

    // The same record again (as if added anew), then the clock an hour back.
    fixture.writeFile(QStringLiteral("tolvik.dat"), early + due);
    form.ListUpdate();
    TickEveryMinute(fixture, Feb3(9, 5, 30), Feb3(10, 6, 30));
    QCOMPARE(MemoLines(form), Reminded("once") + Reminded("before the start") + Reminded("once"));
    QCOMPARE(fixture.fakes.launcher.launched, (QStringList{"/run/me", "/run/me"}));
    QCOMPARE(fixture.fakes.notifier.notifications.size(), 3);
    QCOMPARE(fixture.readFile(QStringLiteral("tolvik.dat")), QByteArray());
    QCOMPARE(Find<QLabel>(form, "Label6")->text(), QStringLiteral("10:06"));
}

// A suspend from Friday 17:00 to Monday 08:00 makes up for the whole gap:
// the records it missed come in one notice and one notification, with no
// alarm, launch or power-off; the record of the wake's own minute comes as
// usual after it.
void TestReminderWindow::longSleepOneNotice()
{
    WindowFixture fixture;
    const QByteArray before = Record("05.03.2004", "16:59", "before the suspend");
    const QByteArray later = Record("08.03.2004", "08:01", "monday later");
    fixture.writeFile(QStringLiteral("tolvik.dat"),
                      before + Record("05.03.2004", "18:00", "friday", "/run/friday", "0110000000") +
                          Record("06.03.2004", "10:00", "saturday", "(null)", "1000000000") +
                          Record("07.03.2004", "23:59", "(null)", "(null)", "0010000000") + later +
                          Record("08.03.2004", "08:00", "monday now", "/run/monday"));
    fixture.fakes.clock.setNow(At(5, 3, 2004, 17, 0));
    TForm1 &form = fixture.start();
    form.Timer1Timer();

    fixture.fakes.clock.setNow(At(8, 3, 2004, 8, 0, 5));
    form.Timer1Timer();
    const QStringList missed = QStringList{"!!!Пропущенные напоминания!!!", "!!!Missed reminders!!!", ""} +
                               Reminded("[05.03.2004 18:00] friday") + Reminded("[06.03.2004 10:00] saturday") +
                               Reminded(QString());
    QCOMPARE(MemoLines(form), missed + Reminded("monday now"));
    QCOMPARE(fixture.fakes.notifier.notifications,
             (QStringList{"Tolvik|[05.03.2004 18:00] friday\n[06.03.2004 10:00] saturday", "Tolvik|monday now"}));
    QCOMPARE(fixture.fakes.launcher.launched, QStringList{"/run/monday"});
    QCOMPARE(fixture.fakes.alarm.plays, 0);
    QVERIFY(!Find<QTimer>(form, "Timer4")->isActive());
    QCOMPARE(fixture.readFile(QStringLiteral("tolvik.dat")),
             before + later + Record("06.03.2005", "10:00", "saturday", "(null)", "1000000000"));
}

void TestReminderWindow::newDateRefreshesList_data()
{
    QTest::addColumn<QDateTime>("before");
    QTest::addColumn<QDateTime>("after");
    QTest::addColumn<QString>("countBefore");
    QTest::addColumn<QString>("countAfter");

    QTest::newRow("midnight") << Feb3(23, 59, 59) << At(4, 2, 2004, 0, 0) << "1"
                              << "2";
    QTest::newRow("new year") << At(31, 12, 2004, 23, 59, 30) << At(1, 1, 2005, 0, 0, 5) << "1"
                              << "3";
    QTest::newRow("clock set back over midnight") << At(4, 2, 2004, 0, 0, 30) << Feb3(23, 59) << "2"
                                                  << "1";
}

// The Records page shows today's records: the first tick of another date
// fills its list and counter for that date.
void TestReminderWindow::newDateRefreshesList()
{
    QFETCH(QDateTime, before);
    QFETCH(QDateTime, after);
    QFETCH(QString, countBefore);
    QFETCH(QString, countAfter);
    WindowFixture fixture;
    fixture.writeFile(QStringLiteral("tolvik.dat"),
                      Record("03.02.2004", "10:00", "a") + Record("04.02.2004", "10:00", "b") +
                          Record("04.02.2004", "11:00", "c") + Record("31.12.2004", "10:00", "d") +
                          Record("01.01.2005", "10:00", "e") + Record("01.01.2005", "11:00", "f") +
                          Record("01.01.2005", "12:00", "g"));
    fixture.fakes.clock.setNow(before);
    TForm1 &form = fixture.start();
    form.Timer1Timer();
    QCOMPARE(Find<QLabel>(form, "Label22")->text(), countBefore);

    fixture.fakes.clock.setNow(after);
    form.Timer1Timer();
    QCOMPARE(Find<QLabel>(form, "Label22")->text(), countAfter);
    QCOMPARE(MemoLines(form), QStringList());
}

// The close question's box runs the event loop while it waits for an answer:
// the reminder timer fires inside it and a record falls due on time.
void TestReminderWindow::reminderWhileCloseQuestionOpen()
{
    WindowFixture fixture;
    fixture.writeFile(QStringLiteral("tolvik.ini"), "00110");
    fixture.writeFile(QStringLiteral("tolvik.dat"), Record("03.02.2004", "10:01", "during the question"));
    TForm1 &form = fixture.startShown();
    form.ShowPage(PhonesPageIndex);
    bool remindedInside = false;
    fixture.fakes.messageBox.onQuestion = [&] {
        fixture.fakes.clock.setNow(Feb3(10, 1, 0));
        remindedInside = WaitFor([&] { return !MemoLines(form).isEmpty(); }, 3000);
    };
    fixture.fakes.messageBox.setNextAnswer(MessageBox::No);
    form.close();
    QCOMPARE(fixture.fakes.messageBox.questions.size(), 1);
    QVERIFY(remindedInside);
    QCOMPARE(MemoLines(form), Reminded("during the question"));
    QVERIFY(form.isVisible());
    QCOMPARE(Find<QTabWidget>(form, "PageControl1")->currentIndex(), ReminderPageIndex);
    QCOMPARE(fixture.readFile(QStringLiteral("tolvik.dat")), QByteArray());
}

// A diary with a bad date: its error box is up from the start, and a record
// of the diary still falls due while it is open.
void TestReminderWindow::reminderWhileStartErrorBoxOpen()
{
    WindowFixture fixture;
    fixture.writeFile(QStringLiteral("tolvik.ini"), "00110");
    const QByteArray bad = Record("31.02.2004", "09:00", "impossible");
    fixture.writeFile(QStringLiteral("tolvik.dat"), bad + Record("03.02.2004", "10:00", "on time"));
    bool remindedInside = false;
    fixture.fakes.messageBox.onError = [&] {
        remindedInside = WaitFor([&] { return fixture.form && !MemoLines(*fixture.form).isEmpty(); }, 3000);
    };
    TForm1 &form = fixture.startShown();
    QTRY_COMPARE(fixture.fakes.messageBox.errors.size(), 1);
    QVERIFY(fixture.fakes.messageBox.errors.first().contains(QStringLiteral("31.02.2004")));
    QVERIFY(remindedInside);
    QCOMPARE(MemoLines(form), Reminded("on time"));
    QCOMPARE(fixture.readFile(QStringLiteral("tolvik.dat")), bad);
    // The rewrite keeps the bad record; the box is not shown again for it.
    QTest::qWait(50);
    QCOMPARE(fixture.fakes.messageBox.errors.size(), 1);
}

void TestReminderWindow::rewriteFailureKeepsRecord_data()
{
    QTest::addColumn<QByteArray>("params");
    QTest::addColumn<QStringList>("memo");
    QTest::newRow("sound") << QByteArray("0100000000") << Reminded("stays") + reminder::SoundLines();
    QTest::newRow("yearly and power-off") << QByteArray("1010000000") << Reminded("stays") + reminder::PowerOffLines();
}

// The rewrite cannot be written: the reminder is shown and its actions run,
// the box names the file after the tick, the file keeps the record, and the
// record is not shown again in the rest of its minute.
void TestReminderWindow::rewriteFailureKeepsRecord()
{
    QFETCH(QByteArray, params);
    QFETCH(QStringList, memo);
    WindowFixture fixture;
    const QByteArray diary =
        Record("03.02.2004", "10:00", "stays", "/s", params) + Record("03.02.2004", "11:00", "later");
    fixture.writeFile(QStringLiteral("tolvik.dat"), diary);
    fixture.writeFile(QStringLiteral("tolvik.ini"), "00110");
    TForm1 &form = fixture.startShown();
    fixture.fakes.clock.setNow(Feb3(10, 0, 0));
    {
        const ScopedFileSizeLimit limit(16);
        QVERIFY(limit.ok());
        form.Timer1Timer();
    }
    QCOMPARE(MemoLines(form), memo);
    QCOMPARE(fixture.fakes.launcher.launched, QStringList{"/s"});
    QCOMPARE(fixture.fakes.notifier.notifications.size(), 1);
    QCOMPARE(fixture.fakes.alarm.plays, params[1] == '1' ? 1 : 0);
    QCOMPARE(Find<QTimer>(form, "Timer4")->isActive(), params[2] == '1');
    // The box comes once the tick is over, over the window.
    QCOMPARE(fixture.fakes.messageBox.errors.size(), 0);
    QTRY_COMPARE(fixture.fakes.messageBox.errors.size(), 1);
    QVERIFY(fixture.fakes.messageBox.errors.first().contains(fixture.path(QStringLiteral("tolvik.dat"))));
    QVERIFY(fixture.fakes.messageBox.errors.first().contains(QStringLiteral("does not allow a file that large")));
    QCOMPARE(fixture.fakes.messageBox.parentShown, QList<bool>{true});
    QCOMPARE(fixture.readFile(QStringLiteral("tolvik.dat")), diary);
    QCOMPARE(int(form.diary().records().size()), 2);

    // Writes would go through now; the rest of the minute still leaves it be.
    fixture.fakes.clock.setNow(Feb3(10, 0, 30));
    form.Timer1Timer();
    fixture.fakes.clock.setNow(Feb3(10, 1, 0));
    form.Timer1Timer();
    QCOMPARE(MemoLines(form), memo);
    QCOMPARE(fixture.fakes.launcher.launched.size(), 1);
    QCOMPARE(fixture.readFile(QStringLiteral("tolvik.dat")), diary);
    QTest::qWait(20);
    QCOMPARE(fixture.fakes.messageBox.errors.size(), 1);
}

void TestReminderWindow::changedFileKeepsOthersRecords_data()
{
    QTest::addColumn<QByteArray>("params");
    QTest::addColumn<QByteArray>("disk"); // what another program made of the file; "@" stands for the due record
    QTest::addColumn<QByteArray>("expected");

    const QByteArray next = "03.02.2004 10:01\nnext\n(null)\n0000000000\n";
    const QByteArray far = "01.01.2099 00:00\nfar\n(null)\n0000000000\n";
    const QByteArray copy = Record("03.02.2005", "10:00", "due", "(null)", "1000000000");
    QTest::newRow("appended") << QByteArray("0000000000") << "@" + next + far << next + far;
    QTest::newRow("put first") << QByteArray("0000000000") << next + "@" + far << next + far;
    QTest::newRow("yearly, put first") << QByteArray("1000000000") << far + "@" + next << far + next + copy;
    QTest::newRow("removed meanwhile") << QByteArray("1000000000") << next + far << next + far;
}

// Another program changed the diary after the planner read it: the reminded
// record leaves the file as it is then, and what was added stays.
void TestReminderWindow::changedFileKeepsOthersRecords()
{
    QFETCH(QByteArray, params);
    QFETCH(QByteArray, disk);
    QFETCH(QByteArray, expected);

    WindowFixture fixture;
    const QByteArray due = Record("03.02.2004", "10:00", "due", "(null)", params);
    fixture.writeFile(QStringLiteral("tolvik.dat"), due);
    TForm1 &form = fixture.start();
    QVERIFY(PutFile(fixture.path(QStringLiteral("tolvik.dat")), disk.replace("@", due)));
    fixture.fakes.clock.setNow(Feb3(10, 0, 20));
    form.Timer1Timer();
    QCOMPARE(fixture.readFile(QStringLiteral("tolvik.dat")), expected);
    QVERIFY(fixture.fakes.messageBox.errors.isEmpty());
    QCOMPARE(form.diary().records().size(), std::size_t(2 + expected.count("03.02.2005")));
    // The record added for the next minute falls due at its minute.
    fixture.fakes.clock.setNow(Feb3(10, 1, 20));
    form.Timer1Timer();
    QVERIFY(!fixture.readFile(QStringLiteral("tolvik.dat")).contains("next"));
}

void TestReminderWindow::silencing_data()
{
    QTest::addColumn<bool>("byMinimise");
    QTest::newRow("ok button") << false;
    QTest::newRow("minimise") << true;
}

// A record with sound rings and blinks until ok or minimise, which leave the
// picture shown; afterwards no timer but the check runs.
void TestReminderWindow::silencing()
{
    QFETCH(bool, byMinimise);
    WindowFixture fixture;
    fixture.writeFile(QStringLiteral("tolvik.dat"), Record("03.02.2004", "10:00", "ring", "(null)", "01"));
    TForm1 &form = fixture.start();
    QVERIFY(!Find<QTimer>(form, "Timer2")->isActive() && !Find<QTimer>(form, "Timer4")->isActive() &&
            !Find<QTimer>(form, "Timer5")->isActive());
    fixture.fakes.clock.setNow(Feb3(10, 0));
    form.Timer1Timer();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(fixture.fakes.alarm.playing);
    QCOMPARE(fixture.fakes.alarm.plays, 1);
    QVERIFY(Find<QTimer>(form, "Timer2")->isActive());
    QCOMPARE(Find<QTimer>(form, "Timer2")->interval(), 5010);
    QCOMPARE(Find<QTimer>(form, "Timer2")->timerType(), Qt::PreciseTimer);
    QVERIFY(Find<QTimer>(form, "Timer5")->isActive());
    form.reminderPage()->Timer2Timer();
    QCOMPARE(fixture.fakes.alarm.plays, 2);
    form.reminderPage()->Timer5Timer();
    QVERIFY(Find<QLabel>(form, "Image1")->isHidden());

    if (byMinimise) {
        form.setWindowState(Qt::WindowMinimized);
        QTRY_VERIFY(form.windowState() & Qt::WindowMinimized);
    } else {
        QTest::mouseClick(Find<BitmapButton>(form, "RzBmpButton5"), Qt::LeftButton);
    }
    QVERIFY(!fixture.fakes.alarm.playing);
    QCOMPARE(fixture.fakes.alarm.stops, 1);
    QVERIFY(!Find<QTimer>(form, "Timer2")->isActive());
    QVERIFY(!Find<QTimer>(form, "Timer5")->isActive());
    QVERIFY(!Find<QLabel>(form, "Image1")->isHidden());
    QVERIFY(Find<QTimer>(form, "Timer1")->isActive());
    QVERIFY(!Find<QTimer>(form, "Timer4")->isActive());
}

// The picture alternates every blink, also while the window sits hidden.
void TestReminderWindow::blinkTogglesAlsoInTray()
{
    WindowFixture fixture;
    fixture.writeFile(QStringLiteral("tolvik.dat"), Record("03.02.2004", "10:00", "blink"));
    TForm1 &form = fixture.start();
    fixture.fakes.clock.setNow(Feb3(10, 0));
    form.Timer1Timer();
    QCOMPARE(Find<QTimer>(form, "Timer5")->interval(), 200);
    form.hide();
    QList<bool> hidden;
    for (int i = 0; i < 4; ++i) {
        form.reminderPage()->Timer5Timer();
        hidden << Find<QLabel>(form, "Image1")->isHidden();
    }
    QCOMPARE(hidden, (QList<bool>{true, false, true, false}));
    // With the real timer: it alternates by itself.
    QTRY_VERIFY_WITH_TIMEOUT(Find<QLabel>(form, "Image1")->isHidden(), 1000);
    QTRY_VERIFY_WITH_TIMEOUT(!Find<QLabel>(form, "Image1")->isHidden(), 1000);
    form.reminderPage()->RzBmpButton5Click();
    QVERIFY(!Find<QLabel>(form, "Image1")->isHidden());
}

void TestReminderWindow::secondRecordKeepsPeriod_data()
{
    QTest::addColumn<QByteArray>("params");
    QTest::addColumn<QString>("timer");
    QTest::newRow("second sound record: the wave restarts, the repetition keeps its period")
        << QByteArray("0100000000") << QStringLiteral("Timer2");
    QTest::newRow("second power-off record: the power-off is not put off")
        << QByteArray("0010000000") << QStringLiteral("Timer4");
}

// Enabling a running timer leaves its period alone.
void TestReminderWindow::secondRecordKeepsPeriod()
{
    QFETCH(QByteArray, params);
    QFETCH(QString, timer);
    WindowFixture fixture;
    fixture.writeFile(QStringLiteral("tolvik.dat"), Record("03.02.2004", "10:00", "first", "(null)", params) +
                                                        Record("03.02.2004", "10:01", "second", "(null)", params));
    TForm1 &form = fixture.start();
    auto *running = form.findChild<QTimer *>(timer);
    QVERIFY(running);
    fixture.fakes.clock.setNow(Feb3(10, 0));
    form.Timer1Timer();
    QVERIFY(running->isActive());
    QTest::qWait(600);
    const int remainingBefore = running->remainingTime();
    QVERIFY2(remainingBefore < 4700, qPrintable(QString::number(remainingBefore)));
    const int plays = fixture.fakes.alarm.plays;
    fixture.fakes.clock.setNow(Feb3(10, 1));
    form.Timer1Timer();
    QVERIFY(MemoLines(form).contains(QStringLiteral("second")));
    QVERIFY(running->isActive());
    QVERIFY2(running->remainingTime() <= remainingBefore, qPrintable(QString::number(running->remainingTime())));
    QCOMPARE(fixture.fakes.alarm.plays, params[1] == '1' ? plays + 1 : plays);
    QCOMPARE(fixture.fakes.powerOff.requests, 0);
}

// The ok button stops the alarm and the blink, never the power-off.
void TestReminderWindow::okLeavesPowerOffArmed()
{
    WindowFixture fixture;
    fixture.writeFile(QStringLiteral("tolvik.dat"), Record("03.02.2004", "10:00", "bye", "(null)", "011"));
    TForm1 &form = fixture.start();
    fixture.fakes.clock.setNow(Feb3(10, 0));
    form.Timer1Timer();
    QVERIFY(Find<QTimer>(form, "Timer4")->isActive());
    QVERIFY(Find<QTimer>(form, "Timer4")->isSingleShot());
    QCOMPARE(Find<QTimer>(form, "Timer4")->interval(), 5000);
    QTest::mouseClick(Find<BitmapButton>(form, "RzBmpButton5"), Qt::LeftButton);
    form.MinimizeToTray();
    QVERIFY(!Find<QTimer>(form, "Timer2")->isActive());
    QVERIFY(Find<QTimer>(form, "Timer4")->isActive());
    QCOMPARE(Find<QLabel>(form, "Label9")->text(), QStringLiteral("ShutDown..."));
    QCOMPARE(fixture.fakes.powerOff.requests, 0);
}

// Five seconds after the reminder the power-off is asked for once and the
// program ends without the close question; nothing ticks after that.
void TestReminderWindow::powerOffFiveSecondsLater()
{
    WindowFixture fixture;
    fixture.writeFile(QStringLiteral("tolvik.dat"), Record("03.02.2004", "10:00", "bye", "(null)", "011"));
    TForm1 &form = fixture.start();
    fixture.fakes.clock.setNow(Feb3(10, 0));
    form.Timer1Timer();
    QVERIFY(Find<QTimer>(form, "Timer4")->isActive());
    Find<QSystemTrayIcon>(form, "RzTrayIcon1")->show();
    QVERIFY(Find<QSystemTrayIcon>(form, "RzTrayIcon1")->isVisible());
    QElapsedTimer sinceReminder;
    sinceReminder.start();

    int requestsAt4500 = -1;
    QTimer::singleShot(4500, Qt::PreciseTimer, &form, [&] { requestsAt4500 = fixture.fakes.powerOff.requests; });
    bool timedOut = false;
    QTimer::singleShot(15000, &form, [&] {
        timedOut = true;
        QCoreApplication::quit();
    });
    QCoreApplication::exec(); // ended by the power-off's end of the program
    QVERIFY(!timedOut);
    QVERIFY2(sinceReminder.elapsed() >= 4900, qPrintable(QString::number(sinceReminder.elapsed())));
    QCOMPARE(requestsAt4500, 0);
    QCOMPARE(fixture.fakes.powerOff.requests, 1);
    QVERIFY(fixture.fakes.messageBox.questions.isEmpty());
    for (QTimer *timer : {Find<QTimer>(form, "Timer1"), Find<QTimer>(form, "Timer2"), Find<QTimer>(form, "Timer3"),
                          Find<QTimer>(form, "Timer4")})
        QVERIFY(!timer->isActive());
    QVERIFY(!Find<QSystemTrayIcon>(form, "RzTrayIcon1")->isVisible());
}

// Where the window cannot raise itself the notification is what the user
// clicks: the window comes up.
void TestReminderWindow::notificationClickBringsWindowUp()
{
    WindowFixture fixture;
    TForm1 &form = fixture.start();
    QVERIFY(!form.isVisible());
    fixture.fakes.notifier.click();
    QVERIFY(form.isVisible());
    QVERIFY(!form.inTray());
}

// A window without launcher, sound, power-off and notifier still reminds.
void TestReminderWindow::missingSeamsAreSkipped()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    {
        QFile diary(QDir(folder.path()).filePath(QStringLiteral("tolvik.dat")));
        QVERIFY(diary.open(QIODevice::WriteOnly));
        diary.write(Record("03.02.2004", "10:00", "all of it", "/bin/true", "1110000000"));
    }
    FakeSeams fakes;
    WindowSeams seams = fakes.seams();
    seams.launcher = nullptr;
    seams.alarm = nullptr;
    seams.powerOff = nullptr;
    seams.notifier = nullptr;
    TForm1 form(folder.path(), seams);
    fakes.clock.setNow(Feb3(10, 0));
    form.Timer1Timer();
    QCOMPARE(MemoLines(form), Reminded("all of it") + reminder::SoundLines() + reminder::PowerOffLines());
    form.reminderPage()->Timer2Timer();
    form.reminderPage()->RzBmpButton5Click();
    form.Timer4Timer();
    QVERIFY(!Find<QTimer>(form, "Timer1")->isActive());
    QVERIFY(!Find<QTimer>(form, "Timer2")->isActive());
}

QTEST_MAIN(TestReminderWindow)
#include "tst_reminder_window.moc"
