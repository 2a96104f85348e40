/*
 * Drives the list's delete (N12) and postpone (N13) actions against a diary file written into the
 * fixture. It answers the faked question box, then compares the file's bytes, the record model and
 * the window's labels. selectRow picks rows with a real mouse click and chooseFilter switches
 * views. The fake message box records every question and error so tests can count them. The cases
 * cover no selection, a No answer, sorted lists, duplicate records, dates across month and year
 * ends, unreadable dates, a failed write, and a file changed by another program after it was read.
 */
#include <cstdio>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QTimer>
#include <QtTest>

#include "../support/FileBytes.h"
#include "../support/FileSizeLimit.h"
#include "diary/DiaryFile.h"
#include "i18n/WindowTexts.h"
#include "window/RecordTableModel.h"
#include "WindowFixture.h"
#include "widgets/ReportList.h"

// Deleting and postponing the selected record from the list's menu.
class TestDeletePostpone : public QObject {
    Q_OBJECT

private slots:
    void noSelectionDoesNothing_data();
    void noSelectionDoesNothing();
    void answerNoChangesNothing_data();
    void answerNoChangesNothing();
    void deleteTheOnlyRecord();
    void deleteOnSortedList();
    void deleteFirstOfTwins();
    void postponeDates_data();
    void postponeDates();
    void postponedRecordMovesBetweenFilters();
    void postponeBadDateChangesNothing();
    void rewriteKeepsUnreadableDates();
    void failedRewriteShowsTheFile();
    void changeAppliesToFileOnDisk_data();
    void changeAppliesToFileOnDisk();
    void questionInTheCurrentLanguage_data();
    void questionInTheCurrentLanguage();

private:
    static void selectRow(TForm1 &form, int row);
    static void chooseFilter(TForm1 &form, int index);
};

// Clicks the centre of the row's first cell in the viewport, so the selection happens the way a
// user's click makes it.
void TestDeletePostpone::selectRow(TForm1 &form, int row)
{
    ReportList *list = Find<ReportList>(form, "RzListView1");
    const QRect cell = list->visualRect(list->model()->index(row, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
}

void TestDeletePostpone::chooseFilter(TForm1 &form, int index)
{
    // ChooseEntry's result is checked, so a filter entry that does not take fails here rather than
    // in a later row count.
    QVERIFY(ChooseEntry(Find<QComboBox>(form, "RzLineComboBox1"), index));
}

void TestDeletePostpone::noSelectionDoesNothing_data()
{
    QTest::addColumn<QString>("item");
    QTest::newRow("delete") << "N12";
    QTest::newRow("postpone") << "N13";
}

void TestDeletePostpone::noSelectionDoesNothing()
{
    QFETCH(QString, item);
    WindowFixture fixture;
    const QByteArray diary = DiaryRecordBytes("03.02.2004", "12:00", "a");
    fixture.writeFile(QStringLiteral("tolvik.dat"), diary);
    TForm1 &form = fixture.startShown();
    // A Yes is queued so the action would go ahead if a question were asked; none may be asked.
    fixture.fakes.messageBox.setNextAnswer(MessageBox::Yes);
    form.findChild<QAction *>(item)->trigger();
    QVERIFY(fixture.fakes.messageBox.questions.isEmpty());
    // The file must be unchanged byte for byte.
    QCOMPARE(fixture.readFile(QStringLiteral("tolvik.dat")), diary);
}

void TestDeletePostpone::answerNoChangesNothing_data()
{
    // The same two rows, delete and postpone, as the no-selection test.
    noSelectionDoesNothing_data();
}

void TestDeletePostpone::answerNoChangesNothing()
{
    QFETCH(QString, item);
    WindowFixture fixture;
    // LF line ends: any rewrite would show as CR LF.
    const QByteArray diary = "03.02.2004 12:00\na\n(null)\n0000000000\n";
    fixture.writeFile(QStringLiteral("tolvik.dat"), diary);
    TForm1 &form = fixture.startShown();
    selectRow(form, 0);
    fixture.fakes.messageBox.setNextAnswer(MessageBox::No);
    form.findChild<QAction *>(item)->trigger();
    // Exactly one question was asked, and the No answer leaves file and list as they were.
    QCOMPARE(fixture.fakes.messageBox.questions.size(), 1);
    QCOMPARE(fixture.readFile(QStringLiteral("tolvik.dat")), diary);
    QCOMPARE(form.recordsPage()->recordModel()->rowCount(), 1);
}

void TestDeletePostpone::deleteTheOnlyRecord()
{
    WindowFixture fixture;
    fixture.writeFile(QStringLiteral("tolvik.dat"), DiaryRecordBytes("03.02.2004", "12:00", "a"));
    TForm1 &form = fixture.startShown();
    selectRow(form, 0);
    fixture.fakes.messageBox.setNextAnswer(MessageBox::Yes);
    Find<QAction>(form, "N12")->trigger();
    // The file is emptied, not removed, as the next line checks.
    QCOMPARE(fixture.readFile(QStringLiteral("tolvik.dat")), QByteArray());
    QVERIFY(QFile::exists(fixture.path(QStringLiteral("tolvik.dat"))));
    // Label22 shows the number of records, 0 once the only one is gone.
    QCOMPARE(Find<QLabel>(form, "Label22")->text(), QStringLiteral("0"));
    QVERIFY(Find<QTimer>(form, "Timer1")->isActive());
}

void TestDeletePostpone::deleteOnSortedList()
{
    WindowFixture fixture;
    const QByteArray a = DiaryRecordBytes("03.02.2004", "15:00", "a");
    const QByteArray b = DiaryRecordBytes("03.02.2004", "09:00", "b");
    const QByteArray c = DiaryRecordBytes("03.02.2004", "12:00", "c");
    const QByteArray d = DiaryRecordBytes("03.02.2004", "08:00", "d");
    fixture.writeFile(QStringLiteral("tolvik.dat"), a + b + c + d);
    TForm1 &form = fixture.startShown();
    Find<QAction>(form, "N5")->trigger(); // by time: d b c a
    // The sorted order is confirmed before deleting, so row 2 is known to be c.
    QCOMPARE(form.recordsPage()->recordModel()->rows()[2].msg, QStringLiteral("c"));
    selectRow(form, 2);
    fixture.fakes.messageBox.setNextAnswer(MessageBox::Yes);
    Find<QAction>(form, "N12")->trigger();
    // Only c leaves the file; the rest keep their file order a b d, not the sorted order.
    QCOMPARE(fixture.readFile(QStringLiteral("tolvik.dat")), a + b + d);
    // The list is rebuilt in file order, with nothing selected.
    QCOMPARE(form.recordsPage()->recordModel()->rows()[0].msg, QStringLiteral("a"));
    QVERIFY(!Find<ReportList>(form, "RzListView1")->selectionModel()->hasSelection());
}

void TestDeletePostpone::deleteFirstOfTwins()
{
    WindowFixture fixture;
    const QByteArray twin = DiaryRecordBytes("03.02.2004", "12:00", "same");
    // "Same" differs from the twin in case and time, so it never matches the selected record.
    const QByteArray other = DiaryRecordBytes("03.02.2004", "13:00", "Same");
    fixture.writeFile(QStringLiteral("tolvik.dat"), other + twin + other + twin);
    TForm1 &form = fixture.startShown();
    selectRow(form, 3); // the second twin shown: the first in file order goes
    fixture.fakes.messageBox.setNextAnswer(MessageBox::Yes);
    Find<QAction>(form, "N12")->trigger();
    // From other twin other twin, the first twin in the file goes, leaving other other twin.
    QCOMPARE(fixture.readFile(QStringLiteral("tolvik.dat")), other + other + twin);
    QCOMPARE(form.recordsPage()->recordModel()->rowCount(), 3);
}

void TestDeletePostpone::postponeDates_data()
{
    QTest::addColumn<QByteArray>("date");
    QTest::addColumn<QByteArray>("next");
    // Each row gives a date and the day after it, crossing a year end, a leap February and a
    // common February.
    QTest::newRow("year end") << QByteArray("31.12.2004") << QByteArray("01.01.2005");
    QTest::newRow("leap year") << QByteArray("28.02.2004") << QByteArray("29.02.2004");
    QTest::newRow("common year") << QByteArray("28.02.2005") << QByteArray("01.03.2005");
}

void TestDeletePostpone::postponeDates()
{
    QFETCH(QByteArray, date);
    QFETCH(QByteArray, next);
    WindowFixture fixture;
    const QByteArray before = DiaryRecordBytes("01.01.2003", "07:00", "first");
    const QByteArray after = DiaryRecordBytes("01.01.2003", "07:00", "last");
    fixture.writeFile(QStringLiteral("tolvik.dat"),
                      before + DiaryRecordBytes(date, "21:30", "moved", "/bin/true", "1100000000") + after);
    TForm1 &form = fixture.startShown();
    // FilterAll shows all three records in file order, so the moved record is row 1 whatever its
    // date.
    chooseFilter(form, diary::FilterAll);
    selectRow(form, 1);
    fixture.fakes.messageBox.setNextAnswer(MessageBox::Yes);
    Find<QAction>(form, "N13")->trigger();
    // Time, message, file and switches stay; the record keeps its place.
    QCOMPARE(fixture.readFile(QStringLiteral("tolvik.dat")),
             before + DiaryRecordBytes(next, "21:30", "moved", "/bin/true", "1100000000") + after);
    // The record count stays at 3; postponing changes one date only.
    QCOMPARE(Find<QLabel>(form, "Label22")->text(), QStringLiteral("3"));
}

void TestDeletePostpone::postponedRecordMovesBetweenFilters()
{
    WindowFixture fixture;
    fixture.writeFile(QStringLiteral("tolvik.dat"), DiaryRecordBytes("03.02.2004", "12:00", "today") +
                                                        DiaryRecordBytes("01.02.2004", "12:00", "old"));
    TForm1 &form = fixture.startShown();
    selectRow(form, 0);
    fixture.fakes.messageBox.setNextAnswer(MessageBox::Yes);
    Find<QAction>(form, "N13")->trigger();
    // The view the window opens with lists today's records. Once moved from 03.02.2004 to the next
    // day the record leaves it, and the tomorrow view shows it.
    QCOMPARE(form.recordsPage()->recordModel()->rowCount(), 0);
    chooseFilter(form, diary::FilterTomorrow);
    QCOMPARE(form.recordsPage()->recordModel()->rowCount(), 1);

    // A record not reminded moves one day only and stays in that view.
    chooseFilter(form, diary::FilterPast);
    QCOMPARE(form.recordsPage()->recordModel()->rows()[0].date, QStringLiteral("01.02.2004"));
    selectRow(form, 0);
    Find<QAction>(form, "N13")->trigger();
    QCOMPARE(form.recordsPage()->recordModel()->rowCount(), 1);
    // 01.02.2004 becomes 02.02.2004, still before today, so the past view keeps it.
    QCOMPARE(form.recordsPage()->recordModel()->rows()[0].date, QStringLiteral("02.02.2004"));
}

void TestDeletePostpone::postponeBadDateChangesNothing()
{
    WindowFixture fixture;
    // LF line ends: a rewrite would show as CR LF.
    const QByteArray diary = "31.02.2004 12:00\nbad\n(null)\n0000000000\n";
    fixture.writeFile(QStringLiteral("tolvik.dat"), diary);
    TForm1 &form = fixture.startShown();
    chooseFilter(form, diary::FilterAll);
    // QTRY waits for the start-up error about 31.02.2004. Under FilterAll the bad record is row 0.
    QTRY_COMPARE(fixture.fakes.messageBox.errors.size(), 1); // the bad date, said at start
    selectRow(form, 0);
    fixture.fakes.messageBox.setNextAnswer(MessageBox::Yes);
    Find<QAction>(form, "N13")->trigger();
    QCOMPARE(fixture.fakes.messageBox.errors.size(), 2);
    // Postponing it raises a second error naming the date, and the LF file stays untouched.
    QVERIFY(fixture.fakes.messageBox.errors.last().contains(QStringLiteral("31.02.2004")));
    QCOMPARE(fixture.readFile(QStringLiteral("tolvik.dat")), diary);
}

void TestDeletePostpone::rewriteKeepsUnreadableDates()
{
    WindowFixture fixture;
    const QByteArray bad = DiaryRecordBytes("31.02.2004", "12:00", "bad");
    const QByteArray good = DiaryRecordBytes("03.02.2004", "12:00", "good");
    fixture.writeFile(QStringLiteral("tolvik.dat"), bad + good + bad);
    TForm1 &form = fixture.startShown();
    selectRow(form, 0); // today's only row: "good"
    fixture.fakes.messageBox.setNextAnswer(MessageBox::Yes);
    Find<QAction>(form, "N12")->trigger();
    // Both unreadable records are written back in place around the deleted one.
    QCOMPARE(fixture.readFile(QStringLiteral("tolvik.dat")), bad + bad);
}

void TestDeletePostpone::failedRewriteShowsTheFile()
{
    WindowFixture fixture;
    const QByteArray diary =
        DiaryRecordBytes("03.02.2004", "12:00", "a") + DiaryRecordBytes("03.02.2004", "13:00", "b");
    fixture.writeFile(QStringLiteral("tolvik.dat"), diary);
    TForm1 &form = fixture.startShown();
    selectRow(form, 0);
    fixture.fakes.messageBox.setNextAnswer(MessageBox::Yes);
    {
        // The limit lives in this block only, so it is lifted before the file is read back below.
        const ScopedFileSizeLimit limit(10);
        // Checks the limit took effect; otherwise the delete would succeed and the later checks
        // would fail for the wrong reason.
        QVERIFY(limit.ok());
        Find<QAction>(form, "N12")->trigger();
    }
    QCOMPARE(fixture.readFile(QStringLiteral("tolvik.dat")), diary);
    QCOMPARE(fixture.fakes.messageBox.errors.size(), 1);
    // The error names the diary file.
    QVERIFY(fixture.fakes.messageBox.errors.first().contains(QStringLiteral("tolvik.dat")));
    // The list shows what the file holds: both records.
    QCOMPARE(form.recordsPage()->recordModel()->rowCount(), 2);
    // The in-memory diary keeps both records too, matching the file.
    QCOMPARE(form.diary().records().size(), std::size_t(2));
}

void TestDeletePostpone::changeAppliesToFileOnDisk_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QByteArray>("disk"); // what another program made of the file
    // True puts the new contents in place by renaming another file over the diary rather than
    // writing into it.
    QTest::addColumn<bool>("renamedOver");
    QTest::addColumn<QByteArray>("expected");
    // Whether one record-gone error is expected.
    QTest::addColumn<bool>("goneBox");

    const QByteArray a = DiaryRecordBytes("03.02.2004", "12:00", "a");
    const QByteArray b = DiaryRecordBytes("03.02.2004", "13:00", "b");
    // next and far end their lines with LF. The expected values show that untouched records come
    // out as they stood on disk.
    const QByteArray next = "03.02.2004 12:01\nnext\n(null)\n0000000000\n";
    const QByteArray far = "01.01.2099 00:00\nfar\n(null)\n0000000000\n";
    const QByteArray aPostponed = DiaryRecordBytes("04.02.2004", "12:00", "a");
    // For example, delete on a+b+next+far removes a only and leaves b+next+far.
    QTest::newRow("delete, appended in place") << "N12" << a + b + next + far << false << b + next + far << false;
    QTest::newRow("delete, renamed over") << "N12" << next + a + b + far << true << next + b + far << false;
    QTest::newRow("postpone, appended in place") << "N13" << a + b + far << false << aPostponed + b + far << false;
    QTest::newRow("postpone, renamed over") << "N13" << far + b + a << true << far + b + aPostponed << false;
    // Record a is missing from the disk contents. The file is left as it is and the record-gone
    // error is shown.
    QTest::newRow("delete, record removed") << "N12" << b + next << true << b + next << true;
    QTest::newRow("postpone, record removed") << "N13" << b + far << false << b + far << true;
}

// Another program changes the diary after the planner read it: the delete
// or postpone applies itself to the file as it is then.
void TestDeletePostpone::changeAppliesToFileOnDisk()
{
    QFETCH(QString, item);
    QFETCH(QByteArray, disk);
    QFETCH(bool, renamedOver);
    QFETCH(QByteArray, expected);
    QFETCH(bool, goneBox);

    WindowFixture fixture;
    fixture.writeFile(QStringLiteral("tolvik.dat"),
                      DiaryRecordBytes("03.02.2004", "12:00", "a") + DiaryRecordBytes("03.02.2004", "13:00", "b"));
    TForm1 &form = fixture.startShown();
    selectRow(form, 0);
    const QString path = fixture.path(QStringLiteral("tolvik.dat"));
    if (renamedOver) {
        const QString temporary = fixture.path(QStringLiteral("sync.tmp"));
        QVERIFY(PutFile(temporary, disk));
        // rename puts a different file at the same path, so the planner cannot rely on the file it
        // read before.
        QCOMPARE(std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(path).constData()), 0);
    } else {
        QVERIFY(PutFile(path, disk));
    }
    fixture.fakes.messageBox.setNextAnswer(MessageBox::Yes);
    Find<QAction>(form, qPrintable(item))->trigger();
    QCOMPARE(fixture.readFile(QStringLiteral("tolvik.dat")), expected);
    QCOMPARE(fixture.fakes.messageBox.errors.size(), goneBox ? 1 : 0);
    if (goneBox)
        QVERIFY(fixture.fakes.messageBox.errors.first().contains(i18n::RecordGoneMessage(form.uiLanguage())));
    // The in-memory diary holds as many records as the expected file parses to.
    QCOMPARE(form.diary().records().size(), std::size_t(diary::ParseDiary(expected).records.size()));
}

void TestDeletePostpone::questionInTheCurrentLanguage_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("question");
    QTest::newRow("delete, Russian") << QByteArray("10100") << "N12"
                                     << "Удалить эту запись?";
    QTest::newRow("delete, English") << QByteArray("10110") << "N12"
                                     << "Delete this entry?";
    QTest::newRow("postpone, Russian") << QByteArray("10100") << "N13"
                                       << "Вы уверены что хотите перенести запись на следующий день?";
    QTest::newRow("postpone, English") << QByteArray("10110") << "N13"
                                       << "You sure you want do it ?";
}

void TestDeletePostpone::questionInTheCurrentLanguage()
{
    QFETCH(QByteArray, ini);
    QFETCH(QString, item);
    QFETCH(QString, question);
    WindowFixture fixture;
    // Each row writes the ini text it pairs with a language before the window starts, so the
    // question comes out in that language.
    fixture.writeFile(QStringLiteral("tolvik.ini"), ini);
    fixture.writeFile(QStringLiteral("tolvik.dat"), DiaryRecordBytes("03.02.2004", "12:00", "a"));
    TForm1 &form = fixture.startShown();
    selectRow(form, 0);
    // No answer is queued; only the question's text is checked.
    form.findChild<QAction *>(item)->trigger();
    QCOMPARE(fixture.fakes.messageBox.questions.size(), 1);
    // The fake stores each question as text ending in '|' and the question itself. endsWith
    // ignores whatever comes before the bar.
    QVERIFY(fixture.fakes.messageBox.questions.first().endsWith(QLatin1Char('|') + question));
}

QTEST_MAIN(TestDeletePostpone)
#include "tst_deletepostpone.moc"
