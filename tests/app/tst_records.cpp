/*
 * Drives the Records page of the main window, TForm1, through a WindowFixture that writes
 * tolvik.dat and starts the window with fake clock and message-box services. Each test seeds the
 * diary with records built by DiaryRecordBytes and starts the window. It then acts through widgets
 * found by object name: the filter combo RzLineComboBox1, the date picker RzDateTimePicker4, the
 * counter Label22, the list RzListView1 and the actions N3, N4, N5 and N12. Errors are read back
 * from the fake message box, and list contents through the messages helper in display order.
 */
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QtTest>

#include <cstdio>

#include <sys/stat.h>

#include "window/RecordTableModel.h"
#include "../support/FileBytes.h"
#include "WindowFixture.h"
#include "widgets/FlatControls.h"
#include "widgets/ReportList.h"

// The Records page over a real diary file in a temporary program folder,
// driven as the user drives it. The fake clock says 3 February 2004, 10:00.
class TestRecords : public QObject {
    Q_OBJECT

private slots:
    void outsideChangeIsListed_data();
    void outsideChangeIsListed();
    void ownChangeIsNotListedTwice();
    void filters_data();
    void filters();
    void filterSetFromCodeRunsNoRefresh();
    void pickerDay_data();
    void pickerDay();
    void halfTypedDateIsNotTaken();
    void pickerFollowsTheFilter();
    void sortCommands();
    void headerSwitch();
    void badDateKeepsEveryRecord();
    void writeFailureShowsError();
    void unreadableDiaryIsNeverWritten_data();
    void unreadableDiaryIsNeverWritten();
    void rewriteReproducesFile();
    void longCellShowsItsStart_data();
    void longCellShowsItsStart();

private:
    static QByteArray sampleDiary();
    static QStringList messages(const TForm1 &form);
};

// Six records around the fake today of 3 February 2004: two for today that are out of time order,
// one each for tomorrow and yesterday, one whose date is written in another format, and one a year
// old. The filter and sort tests rely on this exact file order.
QByteArray TestRecords::sampleDiary()
{
    return DiaryRecordBytes("03.02.2004", "09:05", "today-late") + DiaryRecordBytes("04.02.2004", "08:00", "tomorrow") +
           DiaryRecordBytes("02.02.2004", "23:59", "yesterday") +
           DiaryRecordBytes("03.02.2004", "07:30", "today-early") +
           DiaryRecordBytes("2004-02-03", "07:00", "other-format") + DiaryRecordBytes("01.01.2003", "12:00", "old");
}

// Collects the msg field of each row the record model currently shows, in row order, so filter and
// sort results compare as plain string lists.
QStringList TestRecords::messages(const TForm1 &form)
{
    QStringList result;
    for (const diary::VisibleRow &row : form.recordsPage()->recordModel()->rows())
        result << row.msg;
    return result;
}

// The expected rows follow from sampleDiary. 'Not reminded' (index 2) lists yesterday and old but
// leaves out the other-format record, whose date is reported as an error. 'By date' starts on
// today, so it shows the same rows as 'today' but keeps the picker enabled. Of these five rows,
// only 'not reminded' and 'all' enable the sort-by-date action N4.
void TestRecords::filters_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<bool>("pickerEnabled");
    QTest::addColumn<bool>("sortByDateEnabled");
    QTest::newRow("today") << 0 << QStringList{"today-late", "today-early"} << false << false;
    QTest::newRow("tomorrow") << 1 << QStringList{"tomorrow"} << false << false;
    QTest::newRow("not reminded") << 2 << QStringList{"yesterday", "old"} << false << true;
    QTest::newRow("by date keeps picker") << 3 << QStringList{"today-late", "today-early"} << true << false;
    QTest::newRow("all in file order") << 4 << QStringList{"today-late",  "tomorrow",     "yesterday",
                                                           "today-early", "other-format", "old"}
                                       << false << true;
}

void TestRecords::filters()
{
    QFETCH(int, index);
    QFETCH(QStringList, shown);
    QFETCH(bool, pickerEnabled);
    QFETCH(bool, sortByDateEnabled);

    WindowFixture fixture;
    fixture.writeFile(QStringLiteral("tolvik.dat"), sampleDiary());
    TForm1 &form = fixture.startShown();
    // Startup shows the today view, so every row below starts from the same two records.
    QCOMPARE(messages(form), (QStringList{"today-late", "today-early"}));

    QVERIFY(ChooseEntry(Find<QComboBox>(form, "RzLineComboBox1"), index));
    QCOMPARE(messages(form), shown);
    // The counter always equals the number of rows shown, not the number of records loaded.
    QCOMPARE(Find<QLabel>(form, "Label22")->text(), QString::number(shown.size()));
    QCOMPARE(Find<DatePicker>(form, "RzDateTimePicker4")->isEnabled(), pickerEnabled);
    QCOMPARE(Find<QAction>(form, "N4")->isEnabled(), sortByDateEnabled);
    QCOMPARE(Find<ReportList>(form, "RzListView1")->hasFocus(), true);
    // Filters only change what is shown: the diary still holds all six records.
    QCOMPARE(int(form.diary().records().size()), 6);
}

void TestRecords::filterSetFromCodeRunsNoRefresh()
{
    WindowFixture fixture;
    fixture.writeFile(QStringLiteral("tolvik.dat"), sampleDiary());
    TForm1 &form = fixture.startShown();
    Find<QComboBox>(form, "RzLineComboBox1")->setCurrentIndex(diary::FilterAll);
    // Setting the index from code runs no refresh, so the startup today view is still listed.
    QCOMPARE(messages(form), (QStringList{"today-late", "today-early"}));
    // The next refresh takes the filter the selector shows.
    form.ListUpdate();
    QCOMPARE(messages(form).size(), 6);
}

void TestRecords::pickerDay_data()
{
    QTest::addColumn<bool>("inCalendar"); // else typed and ended with Enter
    // The final argument of TypeIntoPicker chooses whether the typing is ended with Enter;
    // halfTypedDateIsNotTaken passes false and presses Return itself.
    QTest::newRow("picked in the calendar") << true;
    QTest::newRow("typed, Enter") << false;
}

void TestRecords::pickerDay()
{
    QFETCH(bool, inCalendar);
    WindowFixture fixture;
    fixture.writeFile(QStringLiteral("tolvik.dat"), sampleDiary());
    TForm1 &form = fixture.startShown();
    QVERIFY(ChooseEntry(Find<QComboBox>(form, "RzLineComboBox1"), diary::FilterByDate));

    // The user picks yesterday: the list follows at once.
    if (inCalendar) {
        QCalendarWidget *calendar = OpenCalendar(Find<DatePicker>(form, "RzDateTimePicker4"));
        QVERIFY(calendar);
        // The calendar opens on the picker's month, February 2004, so day 2 means 2 February.
        QVERIFY(ClickDay(calendar, 2));
    } else {
        TypeIntoPicker(Find<DatePicker>(form, "RzDateTimePicker4"), QStringLiteral("02"), true);
    }
    QCOMPARE(Find<DatePicker>(form, "RzDateTimePicker4")->date(), QDate(2004, 2, 2));
    QCOMPARE(messages(form), QStringList{"yesterday"});
    QCOMPARE(Find<QLabel>(form, "Label22")->text(), QStringLiteral("1"));
}

void TestRecords::halfTypedDateIsNotTaken()
{
    WindowFixture fixture;
    fixture.writeFile(QStringLiteral("tolvik.dat"), sampleDiary());
    TForm1 &form = fixture.startShown();
    QVERIFY(ChooseEntry(Find<QComboBox>(form, "RzLineComboBox1"), diary::FilterByDate));

    // "0" then "4": after the first key the field would read day 0 or
    // day 4 of some typing state; nothing is taken until the typing ends.
    TypeIntoPicker(Find<DatePicker>(form, "RzDateTimePicker4"), QStringLiteral("04"), false);
    // The picker still holds the startup day: the typed '04' has not been taken while the typing
    // is open.
    QCOMPARE(Find<DatePicker>(form, "RzDateTimePicker4")->date(), QDate(2004, 2, 3));
    QCOMPARE(messages(form), (QStringList{"today-late", "today-early"}));
    // Return ends the typing, so day 4 is taken and only tomorrow's record is left.
    QTest::keyClick(Find<DatePicker>(form, "RzDateTimePicker4"), Qt::Key_Return);
    QCOMPARE(messages(form), QStringList{"tomorrow"});
}

void TestRecords::pickerFollowsTheFilter()
{
    WindowFixture fixture;
    fixture.writeFile(QStringLiteral("tolvik.dat"), sampleDiary());
    TForm1 &form = fixture.startShown();
    QVERIFY(ChooseEntry(Find<QComboBox>(form, "RzLineComboBox1"), diary::FilterByDate));
    QVERIFY(Find<DatePicker>(form, "RzDateTimePicker4")->isEnabled());
    TypeIntoPicker(Find<DatePicker>(form, "RzDateTimePicker4"), QStringLiteral("02"), true);
    QCOMPARE(messages(form), QStringList{"yesterday"});
    // "today" moves the picker back and disables it; "by date" keeps today then.
    QVERIFY(ChooseEntry(Find<QComboBox>(form, "RzLineComboBox1"), diary::FilterToday));
    QCOMPARE(Find<DatePicker>(form, "RzDateTimePicker4")->date(), QDate(2004, 2, 3));
    QVERIFY(!Find<DatePicker>(form, "RzDateTimePicker4")->isEnabled());
    QVERIFY(ChooseEntry(Find<QComboBox>(form, "RzLineComboBox1"), diary::FilterByDate));
    // After 'today' has reset the picker, 'by date' starts from 3 February rather than the 2nd
    // typed earlier.
    QCOMPARE(Find<DatePicker>(form, "RzDateTimePicker4")->date(), QDate(2004, 2, 3));
    QCOMPARE(messages(form), (QStringList{"today-late", "today-early"}));
    QVERIFY(ChooseEntry(Find<QComboBox>(form, "RzLineComboBox1"), diary::FilterTomorrow));
    // 'Tomorrow' also moves the picker, here to 4 February.
    QCOMPARE(Find<DatePicker>(form, "RzDateTimePicker4")->date(), QDate(2004, 2, 4));
}

void TestRecords::sortCommands()
{
    WindowFixture fixture;
    fixture.writeFile(QStringLiteral("tolvik.dat"), sampleDiary());
    TForm1 &form = fixture.startShown();
    QVERIFY(ChooseEntry(Find<QComboBox>(form, "RzLineComboBox1"), diary::FilterPast));
    // On the past view, N4 sorts by date and each trigger flips the direction: first oldest first
    // (2003 before 2004), then newest first, then back.
    Find<QAction>(form, "N4")->trigger();
    QCOMPARE(messages(form), (QStringList{"old", "yesterday"}));
    Find<QAction>(form, "N4")->trigger();
    QCOMPARE(messages(form), (QStringList{"yesterday", "old"}));
    Find<QAction>(form, "N4")->trigger();
    QCOMPARE(messages(form), (QStringList{"old", "yesterday"}));

    QVERIFY(ChooseEntry(Find<QComboBox>(form, "RzLineComboBox1"), diary::FilterToday));
    QCOMPARE(messages(form), (QStringList{"today-late", "today-early"})); // file order after a refresh
    // N5 orders today's rows by time, 07:30 before 09:05, and a second trigger flips it back.
    Find<QAction>(form, "N5")->trigger();
    QCOMPARE(messages(form), (QStringList{"today-early", "today-late"}));
    Find<QAction>(form, "N5")->trigger();
    QCOMPARE(messages(form), (QStringList{"today-late", "today-early"}));
}

void TestRecords::headerSwitch()
{
    WindowFixture fixture;
    // No diary is written here; start() alone is enough, since only the header state and the N3
    // check mark are checked.
    TForm1 &form = fixture.start();
    QVERIFY(!Find<ReportList>(form, "RzListView1")->headerShown());
    QVERIFY(!Find<QAction>(form, "N3")->isChecked());
    // N3 is checkable and kept in step with the header, so each trigger flips both together.
    Find<QAction>(form, "N3")->trigger();
    QVERIFY(Find<ReportList>(form, "RzListView1")->headerShown());
    QVERIFY(Find<QAction>(form, "N3")->isChecked());
    Find<QAction>(form, "N3")->trigger();
    QVERIFY(!Find<ReportList>(form, "RzListView1")->headerShown());
    QVERIFY(!Find<QAction>(form, "N3")->isChecked());
}

void TestRecords::badDateKeepsEveryRecord()
{
    WindowFixture fixture;
    // 31.02.2004 is no real day. The record is still loaded, with an empty reversdate, and it is
    // left out of the list.
    const QByteArray diary = DiaryRecordBytes("03.02.2004", "09:00", "first") +
                             DiaryRecordBytes("31.02.2004", "09:00", "impossible") +
                             DiaryRecordBytes("03.02.2004", "10:00", "after");
    fixture.writeFile(QStringLiteral("tolvik.dat"), diary);
    TForm1 &form = fixture.startShown();

    // QTRY waits because the error box comes only after the window has come up.
    QTRY_COMPARE(fixture.fakes.messageBox.errors.size(), 1);
    QVERIFY(fixture.fakes.messageBox.errors.first().contains(QStringLiteral("'31.02.2004'")));
    QCOMPARE(int(form.diary().records().size()), 3);
    QVERIFY(form.diary().records()[1].reversdate().isEmpty());
    // The reversdate of the neighbouring record shows the sort key: the date reordered year first,
    // then the time with no separator.
    QCOMPARE(form.diary().records()[2].reversdate(), QStringLiteral("2004.02.0310:00"));
    QCOMPARE(messages(form), (QStringList{"first", "after"}));

    // The same diary again does not ask twice; the past view leaves it out.
    QVERIFY(ChooseEntry(Find<QComboBox>(form, "RzLineComboBox1"), diary::FilterPast));
    // The pause gives a deferred error box time to appear, so the unchanged count proves none did.
    QTest::qWait(20);
    QCOMPARE(fixture.fakes.messageBox.errors.size(), 1);
    QVERIFY(messages(form).isEmpty());

    // A rewrite keeps every record, the bad one included, in order.
    QVERIFY(form.WriteUnvisibleListToFile());
    // The file is equal byte for byte, so the bad record is written back with its original date
    // text.
    QCOMPARE(fixture.readFile(QStringLiteral("tolvik.dat")), diary);
}

void TestRecords::writeFailureShowsError()
{
    WindowFixture fixture;
    TForm1 &form = fixture.startShown();
    // A directory where the diary should be: no write can replace it.
    QVERIFY(QDir(fixture.folder.path()).mkdir(QStringLiteral("tolvik.dat")));
    form.diary().records().push_back({"03.02.2004", "09:00", "m", "(null)", "0000000000", {}});
    // WriteUnvisibleListToFile returns false and reports the failure through the message box.
    QVERIFY(!form.WriteUnvisibleListToFile());
    // The window is up: the box comes at once, over it.
    QCOMPARE(fixture.fakes.messageBox.errors.size(), 1);
    // parentShown records, for each error, whether the parent window was visible when the box
    // came.
    QCOMPARE(fixture.fakes.messageBox.parentShown, QList<bool>{true});
    QVERIFY(fixture.fakes.messageBox.errors.first().contains(QStringLiteral("tolvik.dat")));
    // The failed write left the directory in place.
    QVERIFY(QFileInfo(fixture.path(QStringLiteral("tolvik.dat"))).isDir());
}

// A diary that is there but cannot be read is not an empty diary: the list
// shows nothing, every write is refused with its reason, and a later refresh
// that reads it lets writes through again.
void TestRecords::unreadableDiaryIsNeverWritten_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("folder") << QStringLiteral("folder");
    QTest::newRow("fifo") << QStringLiteral("fifo");
    // Each kind puts an entry under the diary's name that exists but is not a regular file.
    QTest::newRow("link to /dev/zero") << QStringLiteral("devzero");
}

void TestRecords::unreadableDiaryIsNeverWritten()
{
    QFETCH(QString, kind);
    WindowFixture fixture;
    const QString diary = fixture.path(QStringLiteral("tolvik.dat"));
    if (kind == QLatin1String("folder"))
        QVERIFY(QDir(fixture.folder.path()).mkdir(QStringLiteral("tolvik.dat")));
    else if (kind == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(diary).constData(), 0600), 0);
    else
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), diary));
    TForm1 &form = fixture.startShown();
    // diaryReadFailed marks the read as failed rather than empty, and the list stays at zero rows.
    QVERIFY(form.diaryReadFailed());
    QCOMPARE(form.recordsPage()->recordModel()->rowCount(), 0);
    QTRY_COMPARE(fixture.fakes.messageBox.errors.size(), 1);
    QVERIFY(fixture.fakes.messageBox.errors.first().contains(QStringLiteral("Cannot read")));

    form.diary().records().push_back({"03.02.2004", "09:00", "m", "(null)", "0000000000", {}});
    // The write is refused and adds a second error that names the file.
    QVERIFY(!form.WriteUnvisibleListToFile());
    QCOMPARE(fixture.fakes.messageBox.errors.size(), 2);
    QVERIFY(fixture.fakes.messageBox.errors.last().contains(QStringLiteral("tolvik.dat")));
    const QFileInfo left(diary);
    // Nothing replaced the entry with a regular file.
    QVERIFY(left.isDir() || left.isSymLink() || !left.isFile());

    // Put right, the next refresh reads it and writes go through again.
    if (kind == QLatin1String("folder"))
        QVERIFY(QDir(diary).removeRecursively());
    else
        QVERIFY(QFile::remove(diary));
    // With only a date and a time, DiaryRecordBytes gives one record for today, which the today
    // view lists.
    fixture.writeFile(QStringLiteral("tolvik.dat"), DiaryRecordBytes("03.02.2004", "09:00"));
    // The failed state clears only on a refresh that reads the file again.
    form.ListUpdate();
    QVERIFY(!form.diaryReadFailed());
    QCOMPARE(form.recordsPage()->recordModel()->rowCount(), 1);
    QVERIFY(form.WriteUnvisibleListToFile());
    // Still two errors: the successful write reports nothing.
    QCOMPARE(fixture.fakes.messageBox.errors.size(), 2);
}

void TestRecords::rewriteReproducesFile()
{
    WindowFixture fixture;
    // Adds a record with non-ASCII bytes in its message and path and a different last field. The
    // rewrite must reproduce the whole file byte for byte, so this text passes through unchanged.
    const QByteArray diary =
        sampleDiary() + DiaryRecordBytes("05.02.2004", "00:00", "\xcf\xee\xe7\xe2\xee\xed\xe8\xf2\xfc",
                                         "/home/anna/\xf4\xe0\xe9\xeb.sh", "1100000000");
    fixture.writeFile(QStringLiteral("tolvik.dat"), diary);
    TForm1 &form = fixture.start();
    QVERIFY(form.WriteUnvisibleListToFile());
    QCOMPARE(fixture.readFile(QStringLiteral("tolvik.dat")), diary);
    // Only the date written another way was reported, once.
    form.ShowPendingErrors();
    QCOMPARE(fixture.fakes.messageBox.errors.size(), 1);
    QVERIFY(fixture.fakes.messageBox.errors.first().contains(QStringLiteral("'2004-02-03'")));
}

void TestRecords::longCellShowsItsStart_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("shown");
    // Cells show at most 1,000 characters: 1,001 is cut to 1,000, and so is a message of 2 << 20 =
    // 2,097,152 bytes.
    QTest::newRow("short message whole") << 300 << 300;
    QTest::newRow("1,000 characters whole") << 1000 << 1000;
    QTest::newRow("1,001 characters cut") << 1001 << 1000;
    QTest::newRow("a message of two megabytes cut") << (2 << 20) << 1000;
}

void TestRecords::longCellShowsItsStart()
{
    QFETCH(int, length);
    QFETCH(int, shown);
    QByteArray message(length, 'm');
    message[0] = 'A'; // the start is what shows
    WindowFixture fixture;
    const QByteArray diary = DiaryRecordBytes("03.02.2004", "09:00", message.constData());
    fixture.writeFile(QStringLiteral("tolvik.dat"), diary);
    TForm1 &form = fixture.start();

    const QAbstractItemModel *model = Find<ReportList>(form, "RzListView1")->model();
    QVERIFY(model);
    const QString cell = model->data(model->index(0, diary::ColMsg)).toString();
    QCOMPARE(cell.size(), shown);
    // The message is plain ASCII, so fromLatin1 of its first bytes gives the expected cell text.
    QCOMPARE(cell, QString::fromLatin1(message.left(shown)));
    // The hidden list RzListView3 cuts its cell the same way as the visible one.
    const QAbstractItemModel *hidden = Find<ReportList>(form, "RzListView3")->model();
    QVERIFY(hidden);
    QCOMPARE(hidden->data(hidden->index(0, diary::ColMsg)).toString().size(), shown);
    // The list's data and the file keep the whole text.
    QCOMPARE(form.diary().records().at(0).msg.size(), length);
    QVERIFY(form.WriteUnvisibleListToFile());
    // The rewrite carries every byte of the long message back to the file.
    QCOMPARE(fixture.readFile(QStringLiteral("tolvik.dat")), diary);
}

void TestRecords::outsideChangeIsListed_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("written in place") << "inPlace";
    QTest::newRow("renamed over") << "renamed";
    QTest::newRow("deleted and made again") << "remade";
}

// Another program adds records to the diary: within two seconds the list and
// its counter show them, and the next minute's record falls due.
void TestRecords::outsideChangeIsListed()
{
    QFETCH(QString, how);
    WindowFixture fixture;
    const QByteArray mine = DiaryRecordBytes("03.02.2004", "12:00", "mine");
    fixture.writeFile(QStringLiteral("tolvik.dat"), mine);
    TForm1 &form = fixture.startShown();
    QCOMPARE(Find<QLabel>(form, "Label22")->text(), QStringLiteral("1"));

    const QByteArray added =
        mine + DiaryRecordBytes("03.02.2004", "10:01", "next minute") + DiaryRecordBytes("01.01.2099", "00:00", "far");
    const QString path = fixture.path(QStringLiteral("tolvik.dat"));
    for (int round = 0; round < 2; ++round) { // the watch outlives a change
        const QByteArray bytes = round == 0 ? added : mine;
        if (how == QLatin1String("inPlace")) {
            // PutFile writes into the existing file, so the diary keeps its directory entry.
            QVERIFY(PutFile(path, bytes));
        } else if (how == QLatin1String("renamed")) {
            const QString temporary = fixture.path(QStringLiteral("sync.tmp"));
            QVERIFY(PutFile(temporary, bytes));
            // rename replaces the diary's directory entry with a different file; the list must
            // still follow it.
            QCOMPARE(std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(path).constData()), 0);
        } else {
            QVERIFY(QFile::remove(path));
            // The pause lets the removal be seen before the file comes back.
            QTest::qWait(50);
            QVERIFY(PutFile(path, bytes));
        }
        // Label22 counts today's rows: mine and 'next minute' after the first round, mine alone
        // after the second. The 2099 record is never today.
        const QString count = round == 0 ? QStringLiteral("2") : QStringLiteral("1");
        QTRY_COMPARE_WITH_TIMEOUT(Find<QLabel>(form, "Label22")->text(), count, 2000);
    }
    QVERIFY(PutFile(path, added));
    // The third write is awaited on the loaded records, all three of them, before the clock moves.
    QTRY_COMPARE_WITH_TIMEOUT(form.diary().records().size(), std::size_t(3), 2000);
    fixture.fakes.clock.setNow(QDateTime(QDate(2004, 2, 3), QTime(10, 1, 10)));
    // At 10:01:10 the 'next minute' record is due. The timer tick removes it from the file and
    // keeps the others in order.
    form.Timer1Timer();
    QCOMPARE(fixture.readFile(QStringLiteral("tolvik.dat")), mine + DiaryRecordBytes("01.01.2099", "00:00", "far"));
}

// The planner's own change is listed once: no refresh follows it that would
// take the user's selection away.
void TestRecords::ownChangeIsNotListedTwice()
{
    WindowFixture fixture;
    fixture.writeFile(QStringLiteral("tolvik.dat"), DiaryRecordBytes("03.02.2004", "12:00", "a") +
                                                        DiaryRecordBytes("03.02.2004", "13:00", "b") +
                                                        DiaryRecordBytes("03.02.2004", "14:00", "c"));
    TForm1 &form = fixture.startShown();
    ReportList *list = Find<ReportList>(form, "RzListView1");
    list->selectRow(0);
    // The next confirmation is answered Yes, so N12 deletes the selected first row, 'a'.
    fixture.fakes.messageBox.setNextAnswer(MessageBox::Yes);
    Find<QAction>(form, "N12")->trigger();
    QCOMPARE(form.recordsPage()->recordModel()->rowCount(), 2);
    list->selectRow(1);
    // A second is long enough for a refresh caused by the planner's own write to arrive. Row 1
    // stays selected, so no such refresh came.
    QTest::qWait(1000);
    QVERIFY(list->selectionModel()->isRowSelected(1, {}));
    // Another program's change does refresh, and the selection goes.
    QVERIFY(PutFile(fixture.path(QStringLiteral("tolvik.dat")), DiaryRecordBytes("03.02.2004", "12:00", "x")));
    QTRY_COMPARE_WITH_TIMEOUT(form.recordsPage()->recordModel()->rowCount(), 1, 2000);
    // The outside change refreshes the list to one row and clears the selection.
    QVERIFY(!list->selectionModel()->hasSelection());
}

QTEST_MAIN(TestRecords)
#include "tst_records.moc"
