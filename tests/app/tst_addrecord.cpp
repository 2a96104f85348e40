/*
 * Drives the Add page of a shown window with real mouse and key events. It checks the bytes
 * appended to tolvik.dat in the fixture folder, when the Save button is enabled, the record count
 * label, and the launch-file chooser served by the fake file dialog. openAddPage starts the window
 * shown on page 1, setSpin types a value as a user would, and save asserts Save is enabled before
 * clicking it. The failure tests impose a process file size limit or replace the diary with a
 * folder. They then check the fake message box, the file on disk and the window's in-memory diary.
 */
#include <QLabel>
#include <QSpinBox>
#include <QTabWidget>
#include <QtTest>

#include "../support/FileSizeLimit.h"
#include "window/RecordTableModel.h"
#include "WindowFixture.h"
#include "widgets/BitmapButton.h"
#include "widgets/GlyphCheckBox.h"

// The Add page as a user drives it: what the save appends, when the save
// button may be pressed, the launch file's chooser and field.
class TestAddRecord : public QObject {
    Q_OBJECT

private slots:
    void savedBytes_data();
    void savedBytes();
    void emptyFieldsAndNewFile();
    void appendsAfterUnterminatedLastLine();
    void enablingRules();
    void saveUnderTodayRaisesCounter();
    void chooserOffersAllFiles_data();
    void chooserOffersAllFiles();
    void chosenFileFillsTheField();
    void refusedLaunchPaths_data();
    void refusedLaunchPaths();
    void fileFieldTakesOnlyEmptying();
    void hourAndMinuteTakeFocusAndEnter();
    void twoDigitsShowWhole();
    void failedSaveChangesNothing();
    void unreadableDiaryRefusesSave();
    void failedSaveKeepsTheSavedDate_data();
    void failedSaveKeepsTheSavedDate();

private:
    static TForm1 &openAddPage(WindowFixture &fixture);
    static void setSpin(QSpinBox *spin, int value);
    static void save(TForm1 &form);
};

// Types any text as keys: QTest::keyClicks takes Latin-1 only.
static void TypeText(QWidget *widget, const QString &text)
{
    // Each character goes out as a press and a release with Key_unknown and the character as event
    // text, so the field inserts it from the text and Cyrillic arrives unchanged.
    for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Page 1 of the tab widget is the Add page. The window is shown and active so that focus and key
// clicks land.
TForm1 &TestAddRecord::openAddPage(WindowFixture &fixture)
{
    TForm1 &form = fixture.startShown();
    form.ShowPage(1);
    return form;
}

// Ctrl+A selects the whole current value, so the typed digits replace it rather than mixing with
// the old digits.
void TestAddRecord::setSpin(QSpinBox *spin, int value)
{
    spin->setFocus(Qt::TabFocusReason);
    QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(spin, QString::number(value));
}

// QVERIFY returns only from this helper, not from the calling test. A disabled button therefore
// skips the click, and the caller's later checks fail as well.
void TestAddRecord::save(TForm1 &form)
{
    QVERIFY(Find<BitmapButton>(form, "RzBmpButton1")->isEnabled());
    QTest::mouseClick(Find<BitmapButton>(form, "RzBmpButton1"), Qt::LeftButton);
}

void TestAddRecord::savedBytes_data()
{
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QList<bool>>("switches"); // yearly, sound, power-off
    QTest::addColumn<QByteArray>("bytes");
    // Each expected record is a date and time line, the message, the launch file (written as
    // (null) when empty) and ten parameter digits, each ended by CR LF. The first three digits
    // follow the yearly, sound and power-off switches in that order, so sound alone gives
    // 0100000000. The Cyrillic message is expected as one byte per character.
    QTest::newRow("09:05, no switch") << 9 << 5 << "Позвонить маме" << QList<bool>{false, false, false}
                                      << QByteArray("03.02.2004 09:05\r\n\xCF\xEE\xE7\xE2\xEE\xED\xE8\xF2\xFC "
                                                    "\xEC\xE0\xEC\xE5\r\n(null)\r\n0000000000\r\n");
    QTest::newRow("00:00, all switches") << 0 << 0 << "a" << QList<bool>{true, true, true}
                                         << QByteArray("03.02.2004 00:00\r\na\r\n(null)\r\n1110000000\r\n");
    QTest::newRow("23:59, sound") << 23 << 59 << "b" << QList<bool>{false, true, false}
                                  << QByteArray("03.02.2004 23:59\r\nb\r\n(null)\r\n0100000000\r\n");
    QTest::newRow("10:05, yearly") << 10 << 5 << "c" << QList<bool>{true, false, false}
                                   << QByteArray("03.02.2004 10:05\r\nc\r\n(null)\r\n1000000000\r\n");
    QTest::newRow("09:10, power-off") << 9 << 10 << "d" << QList<bool>{false, false, true}
                                      << QByteArray("03.02.2004 09:10\r\nd\r\n(null)\r\n0010000000\r\n");
}

void TestAddRecord::savedBytes()
{
    QFETCH(int, hour);
    QFETCH(int, minute);
    QFETCH(QString, message);
    QFETCH(QList<bool>, switches);
    QFETCH(QByteArray, bytes);
    WindowFixture fixture;
    TForm1 &form = openAddPage(fixture);
    setSpin(Find<FlatSpinEdit>(form, "RzSpinEdit1"), hour);
    setSpin(Find<FlatSpinEdit>(form, "RzSpinEdit2"), minute);
    Find<FlatEdit>(form, "RzEdit1")->setFocus();
    TypeText(Find<FlatEdit>(form, "RzEdit1"), message);
    // The boxes are listed in the order of the switches column. One click checks each box, since
    // all start unchecked.
    GlyphCheckBox *boxes[] = {Find<GlyphCheckBox>(form, "LMDCheckBox9"), Find<GlyphCheckBox>(form, "LMDCheckBox8"),
                              Find<GlyphCheckBox>(form, "LMDCheckBox10")};
    for (int i = 0; i < 3; ++i)
        if (switches[i])
            QTest::mouseClick(boxes[i], Qt::LeftButton);
    save(form);
    // The diary did not exist before, so the whole file is this one record.
    QCOMPARE(fixture.readFile(QStringLiteral("tolvik.dat")), bytes);
    // Label8 shows the date of the record just saved, and the save disables the button until the
    // next user change.
    QCOMPARE(Find<QLabel>(form, "Label8")->text(), QStringLiteral("03.02.2004"));
    QVERIFY(!Find<BitmapButton>(form, "RzBmpButton1")->isEnabled());
}

void TestAddRecord::emptyFieldsAndNewFile()
{
    WindowFixture fixture;
    TForm1 &form = openAddPage(fixture);
    // There is no diary file at start, so the save has to create it.
    QVERIFY(!QFile::exists(fixture.path(QStringLiteral("tolvik.dat"))));
    setSpin(Find<FlatSpinEdit>(form, "RzSpinEdit2"), 30);
    save(form);
    // Only the minute was set, so the hour stays at 00 and both empty text fields are written as
    // (null).
    QCOMPARE(fixture.readFile(QStringLiteral("tolvik.dat")),
             QByteArray("03.02.2004 00:30\r\n(null)\r\n(null)\r\n0000000000\r\n"));
    // A second record goes after the first; the page keeps its values.
    setSpin(Find<FlatSpinEdit>(form, "RzSpinEdit1"), 7);
    // Hour 7 with the minute still at 30 gives 07:30, appended after the first record.
    save(form);
    QCOMPARE(fixture.readFile(QStringLiteral("tolvik.dat")),
             QByteArray("03.02.2004 00:30\r\n(null)\r\n(null)\r\n0000000000\r\n"
                        "03.02.2004 07:30\r\n(null)\r\n(null)\r\n0000000000\r\n"));
}

void TestAddRecord::appendsAfterUnterminatedLastLine()
{
    WindowFixture fixture;
    // The old diary ends without CR LF after its parameter digits.
    fixture.writeFile(QStringLiteral("tolvik.dat"), "01.02.2004 09:00\r\nold\r\n(null)\r\n0000000000");
    TForm1 &form = openAddPage(fixture);
    setSpin(Find<FlatSpinEdit>(form, "RzSpinEdit1"), 11);
    save(form);
    // The save adds the missing CR LF before the new record, so the old parameters are not joined
    // to the new date line.
    QCOMPARE(fixture.readFile(QStringLiteral("tolvik.dat")),
             QByteArray("01.02.2004 09:00\r\nold\r\n(null)\r\n0000000000\r\n"
                        "03.02.2004 11:00\r\n(null)\r\n(null)\r\n0000000000\r\n"));
    // The in-memory diary holds both records, and the old parameters read back as exactly ten
    // digits with no line ending attached.
    QCOMPARE(form.diary().records().size(), std::size_t(2));
    QCOMPARE(form.diary().records()[0].param_str, QStringLiteral("0000000000"));
}

void TestAddRecord::enablingRules()
{
    WindowFixture fixture;
    TForm1 &form = openAddPage(fixture);
    // A freshly opened page has seen no user change, so Save starts disabled.
    QVERIFY(!Find<BitmapButton>(form, "RzBmpButton1")->isEnabled());
    // Check boxes alone never enable the save.
    QTest::mouseClick(Find<GlyphCheckBox>(form, "LMDCheckBox8"), Qt::LeftButton);
    QVERIFY(Find<GlyphCheckBox>(form, "LMDCheckBox8")->isChecked());
    QVERIFY(!Find<BitmapButton>(form, "RzBmpButton1")->isEnabled());
    // A page change sets the date from code: no enabling either.
    QTest::mouseClick(Find<QTabWidget>(form, "PageControl1")->tabBar(), Qt::LeftButton, {},
                      Find<QTabWidget>(form, "PageControl1")->tabBar()->tabRect(0).center());
    QTest::mouseClick(Find<QTabWidget>(form, "PageControl1")->tabBar(), Qt::LeftButton, {},
                      Find<QTabWidget>(form, "PageControl1")->tabBar()->tabRect(1).center());
    // Clicking tab 0 and then tab 1 returns to the Add page, which sets its date from code.
    QCOMPARE(Find<QTabWidget>(form, "PageControl1")->currentIndex(), 1);
    QVERIFY(!Find<BitmapButton>(form, "RzBmpButton1")->isEnabled());

    // Each user change does: the message, the minute, the hour, the date.
    Find<FlatEdit>(form, "RzEdit1")->setFocus();
    QTest::keyClick(Find<FlatEdit>(form, "RzEdit1"), Qt::Key_X);
    // Each change is followed by a save, which disables the button again. The next check therefore
    // proves that change alone enabled it.
    QVERIFY(Find<BitmapButton>(form, "RzBmpButton1")->isEnabled());
    save(form);
    QVERIFY(!Find<BitmapButton>(form, "RzBmpButton1")->isEnabled());
    setSpin(Find<FlatSpinEdit>(form, "RzSpinEdit2"), 15);
    QVERIFY(Find<BitmapButton>(form, "RzBmpButton1")->isEnabled());
    save(form);
    Find<FlatSpinEdit>(form, "RzSpinEdit1")->setFocus();
    // Key_Up steps the hour by one, a change made by the spin step rather than by typing.
    QTest::keyClick(Find<FlatSpinEdit>(form, "RzSpinEdit1"), Qt::Key_Up);
    QVERIFY(Find<BitmapButton>(form, "RzBmpButton1")->isEnabled());
    save(form);
    TypeIntoPicker(Find<DatePicker>(form, "RzDateTimePicker2"), QStringLiteral("05"), true);
    QVERIFY(Find<BitmapButton>(form, "RzBmpButton1")->isEnabled());
    save(form);
    // Choosing a launch file also counts as a change. The chooser slot is called directly, and the
    // fake dialog returns the path.
    fixture.fakes.fileDialog.setNextFileName(QStringLiteral("/bin/true"));
    form.addRecordPage()->RzBmpButton4Click();
    QVERIFY(Find<BitmapButton>(form, "RzBmpButton1")->isEnabled());
    // Four saves succeeded up to here; the file choice made last was not saved.
    QCOMPARE(form.diary().records().size(), std::size_t(4));
}

void TestAddRecord::saveUnderTodayRaisesCounter()
{
    WindowFixture fixture;
    // One record already exists on the current day, so the count label starts at 1.
    fixture.writeFile(QStringLiteral("tolvik.dat"), DiaryRecordBytes("03.02.2004", "08:00", "first"));
    TForm1 &form = openAddPage(fixture);
    QCOMPARE(Find<QLabel>(form, "Label22")->text(), QStringLiteral("1"));
    setSpin(Find<FlatSpinEdit>(form, "RzSpinEdit1"), 20);
    save(form);
    QCOMPARE(Find<QLabel>(form, "Label22")->text(), QStringLiteral("2"));
    // The new row is appended at the end of the record model, with its time as HH:MM.
    QCOMPARE(form.recordsPage()->recordModel()->rows().back().time, QStringLiteral("20:00"));
    // Tomorrow's record does not show under today's filter.
    TypeIntoPicker(Find<DatePicker>(form, "RzDateTimePicker2"), QStringLiteral("04"), true);
    // Day 04 typed into the picker moves the record off the current day, so the count stays at 2.
    save(form);
    QCOMPARE(Find<QLabel>(form, "Label22")->text(), QStringLiteral("2"));
}

void TestAddRecord::chooserOffersAllFiles_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QString>("title");
    // Each row's ini content starts the window in the language the row is named for, and the
    // chooser title must follow that language.
    QTest::newRow("Russian") << QByteArray("10100") << "Выбор файла для запуска";
    QTest::newRow("English") << QByteArray("10110") << "Select File for Launch";
}

void TestAddRecord::chooserOffersAllFiles()
{
    QFETCH(QByteArray, ini);
    QFETCH(QString, title);
    WindowFixture fixture;
    fixture.writeFile(QStringLiteral("tolvik.ini"), ini);
    TForm1 &form = openAddPage(fixture);
    // The working folder is noted so the test can check afterwards that the chooser leaves it
    // unchanged.
    const QString folderBefore = QDir::currentPath();
    Find<FlatEdit>(form, "RzEdit2")->setText(QStringLiteral("/kept"));
    // Save is disabled by hand, so any enabling caused by the cancelled choice would show.
    Find<BitmapButton>(form, "RzBmpButton1")->setEnabled(false);
    QTest::mouseClick(Find<BitmapButton>(form, "RzBmpButton4"), Qt::LeftButton); // cancelled: no file set
    QCOMPARE(fixture.fakes.fileDialog.titles, QStringList{title});
    // The chooser offers two filters, with all files preselected.
    QCOMPARE(fixture.fakes.fileDialog.lastFilters, (QStringList{"Executable (*.exe)", "All files (*)"}));
    QCOMPARE(fixture.fakes.fileDialog.lastSelectedFilter, QStringLiteral("All files (*)"));
    // A cancelled choice keeps the field's text and leaves Save disabled.
    QCOMPARE(Find<FlatEdit>(form, "RzEdit2")->text(), QStringLiteral("/kept"));
    QVERIFY(!Find<BitmapButton>(form, "RzBmpButton1")->isEnabled());
    QCOMPARE(QDir::currentPath(), folderBefore);
}

void TestAddRecord::chosenFileFillsTheField()
{
    WindowFixture fixture;
    TForm1 &form = openAddPage(fixture);
    // A path with Cyrillic letters, spaces, a semicolon, shell substitution and quotes must be
    // stored exactly as given.
    const QString path = QStringLiteral("/home/анна/my script; $(x) 'q'.sh");
    fixture.fakes.fileDialog.setNextFileName(path);
    QTest::mouseClick(Find<BitmapButton>(form, "RzBmpButton4"), Qt::LeftButton);
    QCOMPARE(Find<FlatEdit>(form, "RzEdit2")->text(), path);
    // The chosen path lands in the field fully selected, with the keyboard focus in the field.
    QCOMPARE(Find<FlatEdit>(form, "RzEdit2")->selectedText(), path);
    QVERIFY(Find<FlatEdit>(form, "RzEdit2")->hasFocus());
    save(form);
    QCOMPARE(form.diary().records().back().launch_file, path);
    // On disk the path sits between CR LF markers, one byte per Cyrillic letter, and nothing in it
    // is escaped.
    QVERIFY(fixture.readFile(QStringLiteral("tolvik.dat"))
                .contains("\r\n/home/\xE0\xED\xED\xE0/my script; $(x) 'q'.sh\r\n"));
}

void TestAddRecord::refusedLaunchPaths_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("said");
    // said is a fragment the error text must contain. Paths with a line break are refused as line
    // breaks; a character the diary lacks, or a path of 400 letters after /tmp/, is refused as
    // unstorable.
    QTest::newRow("LF in the name") << "/tmp/a\nb.sh"
                                    << "line break";
    QTest::newRow("CR LF forging a record") << "/tmp/a\r\n01.01.2005 10:00"
                                            << "line break";
    QTest::newRow("character the diary lacks") << "/tmp/日記.sh"
                                               << "cannot store";
    QTest::newRow("longer than the field") << "/tmp/" + QString(400, QLatin1Char('a')) << "cannot store";
}

void TestAddRecord::refusedLaunchPaths()
{
    QFETCH(QString, path);
    QFETCH(QString, said);
    WindowFixture fixture;
    fixture.writeFile(QStringLiteral("tolvik.ini"), "10111");
    TForm1 &form = openAddPage(fixture);
    Find<FlatEdit>(form, "RzEdit2")->setText(QStringLiteral("/kept"));
    fixture.fakes.fileDialog.setNextFileName(path);
    QTest::mouseClick(Find<BitmapButton>(form, "RzBmpButton4"), Qt::LeftButton);
    // A refused path leaves the field's old text in place and raises exactly one error.
    QCOMPARE(Find<FlatEdit>(form, "RzEdit2")->text(), QStringLiteral("/kept"));
    QCOMPARE(fixture.fakes.messageBox.errors.size(), 1);
    QVERIFY2(fixture.fakes.messageBox.errors.first().contains(said),
             qPrintable(fixture.fakes.messageBox.errors.first()));
}

void TestAddRecord::fileFieldTakesOnlyEmptying()
{
    WindowFixture fixture;
    TForm1 &form = openAddPage(fixture);
    fixture.fakes.fileDialog.setNextFileName(QStringLiteral("/bin/true"));
    form.addRecordPage()->RzBmpButton4Click();
    save(form);
    // Typed letters change neither the file field nor the Save button.
    QTest::keyClicks(Find<FlatEdit>(form, "RzEdit2"), QStringLiteral("abc"));
    QCOMPARE(Find<FlatEdit>(form, "RzEdit2")->text(), QStringLiteral("/bin/true"));
    QVERIFY(!Find<BitmapButton>(form, "RzBmpButton1")->isEnabled());
    // A click selects the whole path.
    QTest::mouseClick(Find<FlatEdit>(form, "RzEdit2"), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(Find<FlatEdit>(form, "RzEdit2")->selectedText(), QStringLiteral("/bin/true"));
    // With the whole path selected, Backspace empties the field. Emptying is a change, so it
    // enables Save.
    QTest::keyClick(Find<FlatEdit>(form, "RzEdit2"), Qt::Key_Backspace);
    QCOMPARE(Find<FlatEdit>(form, "RzEdit2")->text(), QString());
    QVERIFY(Find<BitmapButton>(form, "RzBmpButton1")->isEnabled());
    Find<FlatEdit>(form, "RzEdit2")->setText(QStringLiteral("/bin/false"));
    // Delete empties the field too, even right after setText, with nothing selected.
    QTest::keyClick(Find<FlatEdit>(form, "RzEdit2"), Qt::Key_Delete);
    QCOMPARE(Find<FlatEdit>(form, "RzEdit2")->text(), QString());
}

void TestAddRecord::hourAndMinuteTakeFocusAndEnter()
{
    WindowFixture fixture;
    TForm1 &form = openAddPage(fixture);
    Find<FlatEdit>(form, "RzEdit1")->setFocus();
    QTest::mouseMove(Find<FlatSpinEdit>(form, "RzSpinEdit2"), QPoint(10, 10));
    // Hovering over a spin edit gives it focus. QTRY_VERIFY waits because focus may arrive after
    // the move event has been handled.
    QTRY_VERIFY(Find<FlatSpinEdit>(form, "RzSpinEdit2")->hasFocus());
    QTest::mouseMove(Find<FlatSpinEdit>(form, "RzSpinEdit1"), QPoint(10, 10));
    QTRY_VERIFY(Find<FlatSpinEdit>(form, "RzSpinEdit1")->hasFocus());
    // Enter in the hour field moves focus on to the minute field.
    QTest::keyClick(Find<FlatSpinEdit>(form, "RzSpinEdit1"), Qt::Key_Return);
    QVERIFY(Find<FlatSpinEdit>(form, "RzSpinEdit2")->hasFocus());
}

// "23" typed into the hour field shows both digits, not only the last.
void TestAddRecord::twoDigitsShowWhole()
{
    WindowFixture fixture;
    TForm1 &form = openAddPage(fixture);
    // The hour and minute fields are both checked, each cast to its QSpinBox base so the loop
    // holds a single type.
    for (QSpinBox *spin : {static_cast<QSpinBox *>(Find<FlatSpinEdit>(form, "RzSpinEdit1")),
                           static_cast<QSpinBox *>(Find<FlatSpinEdit>(form, "RzSpinEdit2"))}) {
        setSpin(spin, 23);
        // The spin box's inner QLineEdit holds the shown text and has the width being measured.
        auto *field = spin->findChild<QLineEdit *>();
        QVERIFY(field);
        // Room for both digits, the line edit's two margins of 2 pixels and the cursor.
        QCOMPARE(field->text(), QStringLiteral("23"));
        QVERIFY(field->width() >= field->fontMetrics().horizontalAdvance(field->text()) + 6);
    }
}

void TestAddRecord::failedSaveChangesNothing()
{
    WindowFixture fixture;
    const QByteArray old = DiaryRecordBytes("03.02.2004", "08:00", "first");
    fixture.writeFile(QStringLiteral("tolvik.dat"), old);
    TForm1 &form = openAddPage(fixture);
    setSpin(Find<FlatSpinEdit>(form, "RzSpinEdit1"), 12);

    // A file size limit just above the old diary: the new one cannot be written.
    {
        // The limit applies to the process only within this block, so the click must happen inside
        // it. Eight bytes past the old file are too few for a new record, so the write fails.
        const ScopedFileSizeLimit limit(rlim_t(old.size()) + 8);
        QVERIFY(limit.ok());
        QTest::mouseClick(Find<BitmapButton>(form, "RzBmpButton1"), Qt::LeftButton);
    }

    // The old bytes are intact, one error names the diary file, and both the in-memory diary and
    // the count label still show one record.
    QCOMPARE(fixture.readFile(QStringLiteral("tolvik.dat")), old);
    QCOMPARE(fixture.fakes.messageBox.errors.size(), 1);
    QVERIFY(fixture.fakes.messageBox.errors.first().contains(QStringLiteral("tolvik.dat")));
    QCOMPARE(form.diary().records().size(), std::size_t(1));
    QCOMPARE(Find<QLabel>(form, "Label22")->text(), QStringLiteral("1"));
    QVERIFY(Find<BitmapButton>(form, "RzBmpButton1")->isEnabled()); // the record is not stored: another try may be made
    QCOMPARE(QDir(fixture.folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 1); // no leftover
}

void TestAddRecord::unreadableDiaryRefusesSave()
{
    WindowFixture fixture;
    TForm1 &form = openAddPage(fixture);
    // The diary turns into a folder after start: the read before the append fails.
    QVERIFY(QDir(fixture.folder.path()).mkdir(QStringLiteral("tolvik.dat")));
    setSpin(Find<FlatSpinEdit>(form, "RzSpinEdit1"), 12);
    // The save reads the diary again before appending. With a folder in its place, the save
    // reports an error and sets the read-failed flag, while the folder stays and Save stays
    // enabled.
    QTest::mouseClick(Find<BitmapButton>(form, "RzBmpButton1"), Qt::LeftButton);
    QVERIFY(QFileInfo(fixture.path(QStringLiteral("tolvik.dat"))).isDir());
    QVERIFY(!fixture.fakes.messageBox.errors.isEmpty());
    QVERIFY(form.diaryReadFailed());
    QVERIFY(Find<BitmapButton>(form, "RzBmpButton1")->isEnabled());
}

void TestAddRecord::failedSaveKeepsTheSavedDate_data()
{
    QTest::addColumn<bool>("unreadable"); // else the write fails
    QTest::newRow("the write fails") << false;
    QTest::newRow("the diary turned unreadable") << true;
}

// The grey date beside Save names the day of the last record saved: a save
// that stored nothing leaves it.
void TestAddRecord::failedSaveKeepsTheSavedDate()
{
    QFETCH(bool, unreadable);
    WindowFixture fixture;
    TForm1 &form = openAddPage(fixture);
    setSpin(Find<FlatSpinEdit>(form, "RzSpinEdit1"), 8);
    // A first save that succeeds sets Label8 to the current day.
    save(form);
    auto *saved = Find<QLabel>(form, "Label8");
    QCOMPARE(saved->text(), QStringLiteral("03.02.2004"));
    // The size of the stored bytes sets the file size limit below.
    const QByteArray stored = fixture.readFile(QStringLiteral("tolvik.dat"));

    // The date is changed from code, then the hour is typed as the user change that enables Save.
    Find<DatePicker>(form, "RzDateTimePicker2")->setDate(QDate(2004, 3, 9));
    setSpin(Find<FlatSpinEdit>(form, "RzSpinEdit1"), 12);
    if (unreadable) {
        // In the unreadable row, the diary file is replaced by a folder of the same name.
        QVERIFY(QFile::remove(fixture.path(QStringLiteral("tolvik.dat"))));
        QVERIFY(QDir(fixture.folder.path()).mkdir(QStringLiteral("tolvik.dat")));
    }
    {
        // No room for the record: the file may not grow past what it holds.
        const ScopedFileSizeLimit limit(unreadable ? RLIM_INFINITY : rlim_t(stored.size()) + 8);
        QVERIFY(limit.ok());
        QTest::mouseClick(Find<BitmapButton>(form, "RzBmpButton1"), Qt::LeftButton);
    }

    QVERIFY(!fixture.fakes.messageBox.errors.isEmpty());
    // Label8 keeps the first save's date, not the date set for the failed one.
    QCOMPARE(saved->text(), QStringLiteral("03.02.2004"));
}

// QTEST_MAIN creates the application object and runs each private slot in turn, feeding the data
// rows to savedBytes, chooserOffersAllFiles, refusedLaunchPaths and failedSaveKeepsTheSavedDate.
QTEST_MAIN(TestAddRecord)
#include "tst_addrecord.moc"
