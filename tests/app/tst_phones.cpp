/*
 * Exercises the phone book page of the planner window through WindowFixture. The tests read
 * phones.dat with RzBmpButton7, add from RzEdit3 and the mask edits with RzBmpButton8, sort with
 * the N8, N9 and N10 actions and delete with N11 behind a question. They also toggle headers with
 * N7 and test the type-ahead echo, which typing into RzListView2 writes into RzEdit3 until Timer3
 * ends it. Each stored entry is three CRLF lines, built here by Entry, with Cyrillic names encoded
 * by Cp1251. Tests check the bytes on disk, the list's model column by column, and the errors and
 * questions the fake message box recorded; several change phones.dat behind the window or cap the
 * file size so that writes fail.
 */
#include <QAction>
#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTimer>
#include <QtTest>

#include "../support/FileSizeLimit.h"
#include "WindowFixture.h"
#include "phonebook/PhoneFields.h"
#include "widgets/BitmapButton.h"
#include "widgets/ReportList.h"

// The phone book on its page: read, add, sort, delete and the type-ahead echo.
class TestPhones : public QObject {
    Q_OBJECT

private slots:
    void firstReadCreatesEmptyFile();
    void addWritesThreeLines();
    void addRefusedBeforeRead();
    void sortThreeTimes_data();
    void sortThreeTimes();
    void sortThenAddKeepsDisplayOrder();
    void changeAppliesToFileOnDisk_data();
    void changeAppliesToFileOnDisk();
    void outsideChangeIsListed();
    void deleteBehindQuestion_data();
    void deleteBehindQuestion();
    void echoGathersAndClears();
    void echoBurstEndsFromItsFirstCharacter();
    void echoLeavesATypedNameAlone_data();
    void echoLeavesATypedNameAlone();
    void deleteQuestionBearsTheProgramName_data();
    void deleteQuestionBearsTheProgramName();
    void sortMemoryOutlivesARead_data();
    void sortMemoryOutlivesARead();
    void phoneFieldsTakeDigitsAndBlanks_data();
    void phoneFieldsTakeDigitsAndBlanks();
    void addStoresBlanksAndUnfilledPlaces();
    void headerSwitch();
    void firstThreeColumnsKeepTheirWidths();
    void failedWriteShowsTheFile();
    void failedWriteShowsTheStoredBook_data();
    void failedWriteShowsTheStoredBook();
};

namespace {

// Encodes text as Windows-1251 for the letters used here: code units below 0x80 pass as single
// bytes, and U+0410 to U+044F are shifted so that А (U+0410) becomes 0xC0 and я (U+044F) becomes
// 0xFF.
QByteArray Cp1251(const QString &text)
{
    QByteArray bytes;
    for (QChar c : text)
        bytes += c.unicode() < 0x80 ? char(c.unicode()) : char(c.unicode() - 0x410 + 0xC0);
    return bytes;
}

// One stored entry: the name, a phones line of three unfilled masks joined by " /  ", and the
// address; "(null)" is the default address and shows as an empty cell, as the sort rows expect.
QByteArray Entry(const char *name, const char *address = "(null)")
{
    return QByteArray(name) + "\r\n__-__-__ /  __-__-__ /  _-___-____-___\r\n" + address + "\r\n";
}

// Types each character as a key press carrying it, as a keyboard layout of
// any script sends it.
void TypeText(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        // sendEvent delivers press and release straight to the widget, bypassing the event queue,
        // so the character arrives before the next one is sent.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(widget, &release);
    }
}

// The list's cells of one column, top to bottom.
QStringList Column(const TForm1 &form, int column)
{
    QStringList cells;
    // Reads the model rather than the view, so every row counts whether or not it is scrolled into
    // view.
    const QAbstractItemModel *model = Find<ReportList>(form, "RzListView2")->model();
    for (int row = 0; row < model->rowCount(); ++row)
        cells << model->index(row, column).data().toString();
    return cells;
}

} // namespace

void TestPhones::firstReadCreatesEmptyFile()
{
    WindowFixture fixture;
    TForm1 &form = fixture.start();
    // Before the first read the name field is disabled; a read with no file creates an empty
    // phones.dat and enables the field.
    QVERIFY(!Find<FlatEdit>(form, "RzEdit3")->isEnabled());
    Find<BitmapButton>(form, "RzBmpButton7")->click();
    QVERIFY(QFile::exists(fixture.path(QStringLiteral("phones.dat"))));
    QCOMPARE(QFileInfo(fixture.path(QStringLiteral("phones.dat"))).size(), 0);
    QCOMPARE(Find<ReportList>(form, "RzListView2")->model()->rowCount(), 0);
    QVERIFY(Find<FlatEdit>(form, "RzEdit3")->isEnabled());
}

void TestPhones::addWritesThreeLines()
{
    WindowFixture fixture;
    fixture.writeFile(QStringLiteral("phones.dat"), Entry("first"));
    TForm1 &form = fixture.startShown();
    // Page 5 is made current so that focus and key clicks reach the page's widgets in the shown
    // window.
    Find<QTabWidget>(form, "PageControl1")->setCurrentIndex(5);
    Find<BitmapButton>(form, "RzBmpButton7")->click();
    Find<FlatEdit>(form, "RzEdit3")->setText(QStringLiteral("Иванов"));
    Find<QLineEdit>(form, "LMDMaskEdit1")->setFocus();
    // home(false) puts the cursor on the first place, so 123456 fills the first mask as 12-34-56.
    Find<QLineEdit>(form, "LMDMaskEdit1")->home(false);
    QTest::keyClicks(Find<QLineEdit>(form, "LMDMaskEdit1"), QStringLiteral("123456"));
    QVERIFY(Find<BitmapButton>(form, "RzBmpButton8")->isEnabled());
    Find<BitmapButton>(form, "RzBmpButton8")->click();
    // The new entry is appended after the existing one, with its name in Windows-1251 and its
    // unfilled masks and default address kept as placeholders.
    QCOMPARE(fixture.readFile(QStringLiteral("phones.dat")),
             Entry("first") + Cp1251(QStringLiteral("Иванов")) +
                 "\r\n12-34-56 /  __-__-__ /  _-___-____-___\r\n(null)\r\n");
    // After a stored add, every input is reset to its empty mask and the add button is disabled
    // again.
    QCOMPARE(Find<FlatEdit>(form, "RzEdit3")->text(), QString());
    QCOMPARE(Find<QLineEdit>(form, "LMDMaskEdit1")->displayText(), QStringLiteral("__-__-__"));
    QCOMPARE(Find<QLineEdit>(form, "LMDMaskEdit2")->displayText(), QStringLiteral("_-___-____-___"));
    QVERIFY(!Find<BitmapButton>(form, "RzBmpButton8")->isEnabled());
    QCOMPARE(Column(form, 0), QStringList({QStringLiteral("first"), QStringLiteral("Иванов")}));
}

void TestPhones::addRefusedBeforeRead()
{
    WindowFixture fixture;
    fixture.writeFile(QStringLiteral("phones.dat"), Entry("kept"));
    TForm1 &form = fixture.startShown();
    Find<QTabWidget>(form, "PageControl1")->setCurrentIndex(5);
    Find<ReportList>(form, "RzListView2")->setFocus();
    // Typing into the list writes the echo into the name field, which enables the add button even
    // though the book was never read.
    QTest::keyClicks(Find<ReportList>(form, "RzListView2"), QStringLiteral("x"));
    QVERIFY(Find<BitmapButton>(form, "RzBmpButton8")->isEnabled());
    Find<BitmapButton>(form, "RzBmpButton8")->click();
    // The add is refused with one error box and the file is untouched, so a book that was not read
    // is never overwritten.
    QCOMPARE(fixture.fakes.messageBox.errors.size(), 1);
    QCOMPARE(fixture.readFile(QStringLiteral("phones.dat")), Entry("kept"));
}

void TestPhones::sortThreeTimes_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("ascending");
    QTest::addColumn<QStringList>("descending");
    // Names compare with a-z as A-Z, so abc comes before ABD; the "(null)" name shows empty and
    // sorts last when ascending and first when descending.
    QTest::newRow("names, a-z as A-Z") << Entry("ABD") + Entry("(null)") + Entry("abc") << 0
                                       << QStringList{"abc", "ABD", ""} << QStringList{"", "ABD", "abc"};
    // These lines are raw, with bare digits as phones; А, Б and а sort by their codes 0xC0, 0xC1
    // and 0xE0, with no case folding.
    QTest::newRow("Cyrillic by code") << Cp1251(QStringLiteral("Б\r\n1\r\nx\r\nа\r\n2\r\ny\r\nА\r\n3\r\nz\r\n")) << 0
                                      << QStringList{"А", "Б", "а"} << QStringList{"а", "Б", "А"};
    // Sorting by address in column 2 puts the empty "(null)" address after a and b.
    QTest::newRow("empty address last") << Entry("one", "(null)") + Entry("two", "b") + Entry("three", "a") << 2
                                        << QStringList{"a", "b", ""} << QStringList{"", "b", "a"};
}

void TestPhones::sortThreeTimes()
{
    QFETCH(QByteArray, file);
    QFETCH(int, column);
    QFETCH(QStringList, ascending);
    QFETCH(QStringList, descending);
    WindowFixture fixture;
    fixture.writeFile(QStringLiteral("phones.dat"), file);
    TForm1 &form = fixture.start();
    Find<BitmapButton>(form, "RzBmpButton7")->click();
    // N8, N9 and N10 sort columns 0, 1 and 2.
    QAction *sort = column == 0   ? Find<QAction>(form, "N8")
                    : column == 1 ? Find<QAction>(form, "N9")
                                  : Find<QAction>(form, "N10");
    // The first trigger sorts ascending, and each further trigger on the same column reverses the
    // order.
    sort->trigger();
    QCOMPARE(Column(form, column), ascending);
    sort->trigger();
    QCOMPARE(Column(form, column), descending);
    sort->trigger();
    QCOMPARE(Column(form, column), ascending);
    // Sorting changes the display only; reading shows the file's order again.
    QCOMPARE(fixture.readFile(QStringLiteral("phones.dat")), file);
}

void TestPhones::sortThenAddKeepsDisplayOrder()
{
    WindowFixture fixture;
    fixture.writeFile(QStringLiteral("phones.dat"), Entry("b") + Entry("a"));
    TForm1 &form = fixture.start();
    Find<BitmapButton>(form, "RzBmpButton7")->click();
    Find<QAction>(form, "N8")->trigger();
    Find<FlatEdit>(form, "RzEdit3")->setText(QStringLiteral("0"));
    Find<BitmapButton>(form, "RzBmpButton8")->click();
    // The entry goes after the file's own; the list stays sorted.
    QCOMPARE(fixture.readFile(QStringLiteral("phones.dat")), Entry("b") + Entry("a") + Entry("0"));
    // "0" sorts before the letters, and the new entry takes its sorted place in the list rather
    // than the end.
    QCOMPARE(Column(form, 0), (QStringList{"0", "a", "b"}));
}

void TestPhones::changeAppliesToFileOnDisk_data()
{
    QTest::addColumn<QString>("change");  // "add" or "delete" (of the first row shown)
    QTest::addColumn<QByteArray>("disk"); // what another program made of the file
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<int>("errors");
    // An entry with bare LF line ends, as another program might write it; it must be read and kept
    // byte for byte.
    const QByteArray lf = "lf\n__-__-__ /  __-__-__ /  _-___-____-___\n(null)\n";
    QTest::newRow("add, entry appended by another")
        << "add" << Entry("a") + Entry("b") + lf << Entry("a") + Entry("b") + lf + Entry("0")
        << QStringList{"a", "b", "lf", "0"} << 0;
    QTest::newRow("add, entry removed by another")
        << "add" << Entry("b") << Entry("b") + Entry("0") << QStringList{"b", "0"} << 0;
    // The delete removes the "a" entry shown first, wherever it now stands on disk, here after lf.
    QTest::newRow("delete, entry put first by another")
        << "delete" << lf + Entry("a") + Entry("b") << lf + Entry("b") << QStringList{"lf", "b"} << 0;
    // When the entry shown is gone from the disk, the delete leaves the file alone, shows one
    // error and lists the file as it now is.
    QTest::newRow("delete, entry removed by another")
        << "delete" << Entry("b") + lf << Entry("b") + lf << QStringList{"b", "lf"} << 1;
}

// Another program changes phones.dat after the planner read it: an add or a
// delete applies itself to the file as it is then.
void TestPhones::changeAppliesToFileOnDisk()
{
    QFETCH(QString, change);
    QFETCH(QByteArray, disk);
    QFETCH(QByteArray, expected);
    QFETCH(QStringList, shown);
    QFETCH(int, errors);
    WindowFixture fixture;
    fixture.writeFile(QStringLiteral("phones.dat"), Entry("a") + Entry("b"));
    TForm1 &form = fixture.start();
    Find<BitmapButton>(form, "RzBmpButton7")->click();
    // Rewritten after the read, so the planner's list is stale when the change is made.
    fixture.writeFile(QStringLiteral("phones.dat"), disk);
    if (change == QLatin1String("add")) {
        Find<FlatEdit>(form, "RzEdit3")->setText(QStringLiteral("0"));
        Find<BitmapButton>(form, "RzBmpButton8")->click();
    } else {
        // Row 0 is "a", the first entry of the book as read.
        Find<ReportList>(form, "RzListView2")->selectRow(0);
        fixture.fakes.messageBox.setNextAnswer(MessageBox::Yes);
        Find<QAction>(form, "N11")->trigger();
    }
    QCOMPARE(fixture.readFile(QStringLiteral("phones.dat")), expected);
    QCOMPARE(Column(form, 0), shown);
    QCOMPARE(fixture.fakes.messageBox.errors.size(), errors);
}

// Another program changes a book that was read: the list shows it within
// two seconds. The planner's own add is not read back over the list's sort.
void TestPhones::outsideChangeIsListed()
{
    WindowFixture fixture;
    fixture.writeFile(QStringLiteral("phones.dat"), Entry("b") + Entry("a"));
    TForm1 &form = fixture.start();
    Find<BitmapButton>(form, "RzBmpButton7")->click();
    Find<QAction>(form, "N8")->trigger();
    Find<FlatEdit>(form, "RzEdit3")->setText(QStringLiteral("0"));
    Find<BitmapButton>(form, "RzBmpButton8")->click();
    // One second passes after the planner's own add; had that write been read back, the list would
    // have fallen to file order b, a, 0.
    QTest::qWait(1000);
    QCOMPARE(Column(form, 0), (QStringList{"0", "a", "b"}));
    fixture.writeFile(QStringLiteral("phones.dat"), Entry("c") + Entry("b"));
    // The outside change is listed in the file's order c, b, not re-sorted.
    QTRY_COMPARE_WITH_TIMEOUT(Column(form, 0), (QStringList{"c", "b"}), 2000);
}

void TestPhones::deleteBehindQuestion_data()
{
    QTest::addColumn<int>("selectedRow"); // -1: none
    QTest::addColumn<bool>("yes");
    QTest::addColumn<int>("questions");
    QTest::addColumn<QByteArray>("left");
    // With no row selected, N11 asks nothing and deletes nothing.
    QTest::newRow("no selection") << -1 << true << 0 << Entry("a") + Entry("b");
    QTest::newRow("answered No") << 1 << false << 1 << Entry("a") + Entry("b");
    QTest::newRow("answered Yes") << 0 << true << 1 << Entry("b");
}

void TestPhones::deleteBehindQuestion()
{
    QFETCH(int, selectedRow);
    QFETCH(bool, yes);
    QFETCH(int, questions);
    QFETCH(QByteArray, left);
    WindowFixture fixture;
    fixture.writeFile(QStringLiteral("phones.dat"), Entry("a") + Entry("b"));
    // The fake gives this answer to the next question.
    fixture.fakes.messageBox.setNextAnswer(yes ? MessageBox::Yes : MessageBox::No);
    TForm1 &form = fixture.start();
    Find<BitmapButton>(form, "RzBmpButton7")->click();
    if (selectedRow >= 0)
        Find<ReportList>(form, "RzListView2")->selectRow(selectedRow);
    Find<QAction>(form, "N11")->trigger();
    QCOMPARE(fixture.fakes.messageBox.questions.size(), questions);
    if (questions)
        QVERIFY(fixture.fakes.messageBox.questions.first().endsWith(QStringLiteral("|Delete this entry?")));
    QCOMPARE(fixture.readFile(QStringLiteral("phones.dat")), left);
    // Each entry is three CRLF lines, so six CRLF pairs left mean two rows and three mean one.
    QCOMPARE(Find<ReportList>(form, "RzListView2")->model()->rowCount(), left.count("\r\n") / 3);
}

void TestPhones::echoGathersAndClears()
{
    WindowFixture fixture;
    fixture.writeFile(QStringLiteral("phones.dat"), Entry("apple") + Entry("bean") + Entry("berry"));
    TForm1 &form = fixture.startShown();
    Find<QTabWidget>(form, "PageControl1")->setCurrentIndex(5);
    Find<BitmapButton>(form, "RzBmpButton7")->click();
    Find<ReportList>(form, "RzListView2")->setFocus();
    QTest::keyClick(Find<ReportList>(form, "RzListView2"), 'b');
    // 300 ms is well inside Timer3's interval, so e and r join b's burst.
    QTest::qWait(300);
    QTest::keyClick(Find<ReportList>(form, "RzListView2"), 'e');
    QTest::keyClick(Find<ReportList>(form, "RzListView2"), 'r');
    QCOMPARE(Find<FlatEdit>(form, "RzEdit3")->text(), QStringLiteral("ber"));
    QVERIFY(Find<QTimer>(form, "Timer3")->isActive());
    // "be" first matches bean at row 1, and "ber" moves the current row to berry at row 2.
    QCOMPARE(Find<ReportList>(form, "RzListView2")->currentIndex().row(), 2);
    // When Timer3 ends the burst, the field it filled is emptied and the timer stops.
    QTRY_VERIFY_WITH_TIMEOUT(Find<FlatEdit>(form, "RzEdit3")->text().isEmpty(), 2000);
    QVERIFY(!Find<QTimer>(form, "Timer3")->isActive());
}

void TestPhones::echoLeavesATypedNameAlone_data()
{
    QTest::addColumn<bool>("replace"); // the user selects the echo and types over it
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("left");
    QTest::newRow("nothing typed: the echo goes") << false << ""
                                                  << "";
    QTest::newRow("typed after the echo") << false << "ob"
                                          << "bob";
    QTest::newRow("typed over the echo") << true << "Anna"
                                         << "Anna";
    QTest::newRow("typed in Cyrillic over the echo") << true << "Яна"
                                                     << "Яна";
}

// The type-ahead's end clears what it wrote, never a name the user has
// typed into the field since.
void TestPhones::echoLeavesATypedNameAlone()
{
    QFETCH(bool, replace);
    QFETCH(QString, typed);
    QFETCH(QString, left);
    WindowFixture fixture;
    fixture.writeFile(QStringLiteral("phones.dat"), Entry("apple") + Entry("bean"));
    TForm1 &form = fixture.startShown();
    Find<QTabWidget>(form, "PageControl1")->setCurrentIndex(5);
    Find<BitmapButton>(form, "RzBmpButton7")->click();
    auto *list = Find<ReportList>(form, "RzListView2");
    list->setFocus();
    QTest::keyClick(list, 'b');
    auto *name = Find<FlatEdit>(form, "RzEdit3");
    QCOMPARE(name->text(), QStringLiteral("b"));
    QVERIFY(Find<QTimer>(form, "Timer3")->isActive());
    if (!typed.isEmpty()) {
        // Clicking near the right edge puts the cursor after the echo, so "ob" follows "b" to make
        // "bob".
        QTest::mouseClick(name, Qt::LeftButton, {}, QPoint(name->width() - 4, name->height() / 2));
        if (replace)
            QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
        TypeText(name, typed);
    }
    // Waits past the burst's end: an untouched echo is cleared there, while a typed name must
    // survive it.
    QTRY_VERIFY_WITH_TIMEOUT(!Find<QTimer>(form, "Timer3")->isActive(), 3000);
    QCOMPARE(name->text(), left);
}

void TestPhones::deleteQuestionBearsTheProgramName_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("title");
    QTest::newRow("Russian") << false << "Толвик";
    QTest::newRow("English") << true << "Tolvik";
}

// Every question box bears the program's name alone, the phone's delete too.
void TestPhones::deleteQuestionBearsTheProgramName()
{
    QFETCH(bool, english);
    QFETCH(QString, title);
    WindowFixture fixture;
    fixture.writeFile(QStringLiteral("phones.dat"), Entry("apple"));
    TForm1 &form = fixture.startShown();
    // The language switch retitles the boxes: Толвик in Russian, Tolvik in English.
    if (english)
        form.SetEnglish();
    else
        form.SetRussian();
    form.ShowPage(5);
    Find<BitmapButton>(form, "RzBmpButton7")->click();
    Find<ReportList>(form, "RzListView2")->selectRow(0);
    Find<QAction>(form, "N11")->trigger();
    // Closing asks its own question, the second one recorded.
    form.close(); // the close question
    QCOMPARE(fixture.fakes.messageBox.questions.size(), 2);
    for (const QString &question : fixture.fakes.messageBox.questions)
        QCOMPARE(question.section(QLatin1Char('|'), 0, 0), title);
}

// The echo's burst is timed from its first character: a later one does not
// restart Timer3, so the name box empties 1100 ms after the first key.
void TestPhones::echoBurstEndsFromItsFirstCharacter()
{
    WindowFixture fixture;
    fixture.writeFile(QStringLiteral("phones.dat"), Entry("bean"));
    TForm1 &form = fixture.startShown();
    Find<QTabWidget>(form, "PageControl1")->setCurrentIndex(5);
    Find<BitmapButton>(form, "RzBmpButton7")->click();
    Find<ReportList>(form, "RzListView2")->setFocus();
    qint64 emptiedAt = -1;
    QElapsedTimer sinceFirst;
    // Records only the first moment the field turns empty, measured from the first key.
    connect(Find<FlatEdit>(form, "RzEdit3"), &QLineEdit::textChanged, this, [&](const QString &text) {
        if (text.isEmpty() && emptiedAt < 0)
            emptiedAt = sinceFirst.elapsed();
    });

    sinceFirst.start();
    QTest::keyClick(Find<ReportList>(form, "RzListView2"), 'b');
    // 1100 ms is the length of the burst.
    QCOMPARE(Find<QTimer>(form, "Timer3")->interval(), 1100);
    QTest::qWait(600);
    QTest::keyClick(Find<ReportList>(form, "RzListView2"), 'e');
    const qint64 secondAt = sinceFirst.elapsed();
    QCOMPARE(Find<FlatEdit>(form, "RzEdit3")->text(), QStringLiteral("be"));
    // A restarted timer would have about 1100 ms left; this one has what is
    // left of the first character's 1100 ms (a coarse timer may move its
    // time out by 5 %, 55 ms).
    const int left = Find<QTimer>(form, "Timer3")->remainingTime();
    // For example, a second key at 605 ms allows at most 1100 − 605 + 60 = 555 ms left, whereas a
    // restarted timer would have about 1100.
    QVERIFY2(left >= 0 && left <= 1100 - secondAt + 60,
             qPrintable(QStringLiteral("%1 ms left %2 ms after the first key").arg(left).arg(secondAt)));
    QTRY_VERIFY_WITH_TIMEOUT(emptiedAt >= 0, 3000);
    // Never before its time (a coarse timer may come 5 % early).
    QVERIFY2(emptiedAt >= 1045, qPrintable(QString::number(emptiedAt)));
    QVERIFY(!Find<QTimer>(form, "Timer3")->isActive());
    // The next key starts a new burst.
    QTest::keyClick(Find<ReportList>(form, "RzListView2"), 'x');
    QCOMPARE(Find<FlatEdit>(form, "RzEdit3")->text(), QStringLiteral("x"));
    // More than 1000 ms left shows that x started a fresh 1100 ms burst.
    QVERIFY(Find<QTimer>(form, "Timer3")->remainingTime() > 1000);
}

void TestPhones::sortMemoryOutlivesARead_data()
{
    QTest::addColumn<QString>("before"); // the menu item that sorts before the read
    QTest::addColumn<QString>("after");  // the one that sorts after it
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("afterRead"); // the column after the read: file order
    QTest::addColumn<QStringList>("sorted");    // after the sort that follows the read
    QTest::addColumn<QStringList>("sortedAgain");
    // The file holds b, a, c with the addresses y, z, x.
    const QStringList fileOrder{"b", "a", "c"};
    const QStringList az{"a", "b", "c"};
    const QStringList za{"c", "b", "a"};
    // N8 sorts names ascending before the read, so after the read the same column's next sort is
    // descending.
    QTest::newRow("same column: descending, then ascending") << "N8"
                                                             << "N8" << 0 << fileOrder << za << az;
    // N10 sorts by address, x, y, z, so the names read c, b, a; the remembered column is then 2,
    // so N8 after the read sorts names ascending.
    QTest::newRow("other column: ascending, then descending") << "N10"
                                                              << "N8" << 0 << fileOrder << az << za;
}

// The read empties the rows and shows the file's order; the column the list
// last sorted ascending is the list's own and stays remembered.
void TestPhones::sortMemoryOutlivesARead()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(int, column);
    QFETCH(QStringList, afterRead);
    QFETCH(QStringList, sorted);
    QFETCH(QStringList, sortedAgain);
    WindowFixture fixture;
    const QByteArray file = Entry("b", "y") + Entry("a", "z") + Entry("c", "x");
    fixture.writeFile(QStringLiteral("phones.dat"), file);
    TForm1 &form = fixture.start();
    Find<BitmapButton>(form, "RzBmpButton7")->click();
    Find<QAction>(form, qPrintable(before))->trigger();
    // The sort before the read must change the order, or the read's return to file order would
    // prove nothing.
    QVERIFY(Column(form, column) != afterRead);
    // The second read empties the rows and shows file order but keeps the sort memory.
    Find<BitmapButton>(form, "RzBmpButton7")->click();
    QCOMPARE(Column(form, column), afterRead);
    Find<QAction>(form, qPrintable(after))->trigger();
    QCOMPARE(Column(form, column), sorted);
    Find<QAction>(form, qPrintable(after))->trigger();
    QCOMPARE(Column(form, column), sortedAgain);
    // No sort ever writes the file.
    QCOMPARE(fixture.readFile(QStringLiteral("phones.dat")), file);
}

void TestPhones::phoneFieldsTakeDigitsAndBlanks_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("digits fill the places") << "LMDMaskEdit1"
                                            << "123456"
                                            << "12-34-56";
    // The blank fills the second place of the first group, so 2 goes to the first place after the
    // hyphen.
    QTest::newRow("a blank takes a place") << "LMDMaskEdit1"
                                           << "1 2"
                                           << "1 -2_-__";
    QTest::newRow("letters are refused") << "LMDMaskEdit3"
                                         << "1a2Я"
                                         << "12-__-__";
    // Arabic-Indic three and fullwidth two are refused; only ASCII digits take a place.
    QTest::newRow("digits of other scripts are refused") << "LMDMaskEdit3"
                                                         << "1\u0663\uff12"
                                                         << "1_-__-__";
    // ² and ½ are refused although they carry numeric values; only the 3 is placed.
    QTest::newRow("superscripts and fractions are refused") << "LMDMaskEdit1"
                                                            << "\u00b2\u00bd3"
                                                            << "3_-__-__";
    // A typed hyphen is dropped rather than taking a place, so 2 goes to the second place.
    QTest::newRow("hyphen typed is not a place") << "LMDMaskEdit1"
                                                 << "1-2"
                                                 << "12-__-__";
    QTest::newRow("mobile") << "LMDMaskEdit2"
                            << "89123456789"
                            << "8-912-3456-789";
    // Digits past the sixth place are dropped.
    QTest::newRow("nothing past the last place") << "LMDMaskEdit3"
                                                 << "123456789"
                                                 << "12-34-56";
}

// The fields as the user types into them: a place takes an ASCII digit or a
// blank and nothing else, as the phone book's own mask rule says.
void TestPhones::phoneFieldsTakeDigitsAndBlanks()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    WindowFixture fixture;
    TForm1 &form = fixture.startShown();
    Find<QTabWidget>(form, "PageControl1")->setCurrentIndex(5);
    auto *edit = form.findChild<QLineEdit *>(field);
    QVERIFY(edit);
    edit->setFocus();
    edit->home(false);
    TypeText(edit, typed);
    QCOMPARE(edit->displayText(), shown);
    // The widget and phonebook::MaskTextForTyped must give the same text for the same typing.
    const QString mask = field == QLatin1String("LMDMaskEdit2") ? phonebook::MobileMask : phonebook::HomeMask;
    QCOMPARE(phonebook::MaskTextForTyped(mask, typed), shown);

    // A pasted text is held to the same rule: one that does not fit changes nothing.
    QGuiApplication::clipboard()->setText(QStringLiteral("\u0663\u0663"));
    edit->home(false);
    edit->paste();
    QCOMPARE(edit->displayText(), shown);
}

void TestPhones::addStoresBlanksAndUnfilledPlaces()
{
    WindowFixture fixture;
    TForm1 &form = fixture.startShown();
    Find<QTabWidget>(form, "PageControl1")->setCurrentIndex(5);
    Find<BitmapButton>(form, "RzBmpButton7")->click();
    Find<FlatEdit>(form, "RzEdit3")->setFocus();
    QTest::keyClicks(Find<FlatEdit>(form, "RzEdit3"), QStringLiteral("x"));
    // LMDMaskEdit3 is left alone, so its mask is stored unfilled.
    for (QLineEdit *edit : {Find<QLineEdit>(form, "LMDMaskEdit1"), Find<QLineEdit>(form, "LMDMaskEdit2")}) {
        edit->setFocus();
        edit->home(false);
        TypeText(edit, QStringLiteral("1 2"));
    }
    Find<BitmapButton>(form, "RzBmpButton8")->click();
    QCOMPARE(fixture.readFile(QStringLiteral("phones.dat")),
             QByteArray("x\r\n1 -2_-__ /  __-__-__ /  1- 2_-____-___\r\n(null)\r\n"));
}

void TestPhones::headerSwitch()
{
    WindowFixture fixture;
    TForm1 &form = fixture.start();
    // Headers start hidden; N7 is checkable and its check follows the headers.
    QVERIFY(!Find<ReportList>(form, "RzListView2")->headerShown());
    Find<QAction>(form, "N7")->trigger();
    QVERIFY(Find<ReportList>(form, "RzListView2")->headerShown());
    QVERIFY(Find<QAction>(form, "N7")->isChecked());
    Find<QAction>(form, "N7")->trigger();
    QVERIFY(!Find<ReportList>(form, "RzListView2")->headerShown());
    QVERIFY(!Find<QAction>(form, "N7")->isChecked());
}

// The user cannot drag the name, phones or address column wider or narrower.
void TestPhones::firstThreeColumnsKeepTheirWidths()
{
    WindowFixture fixture;
    fixture.writeFile(QStringLiteral("phones.dat"), Entry("a"));
    TForm1 &form = fixture.startShown();
    Find<QTabWidget>(form, "PageControl1")->setCurrentIndex(5);
    Find<BitmapButton>(form, "RzBmpButton7")->click();
    Find<QAction>(form, "N7")->trigger(); // the headers shown, so their borders can be taken
    QHeaderView *header = Find<ReportList>(form, "RzListView2")->horizontalHeader();
    QTRY_VERIFY(header->isVisible());
    // Widths in pixels for columns 0 to 3; only the first three are checked against dragging.
    const QList<int> widths{200, 210, 300, 10};
    for (int column = 0; column < 4; ++column)
        QCOMPARE(header->sectionSize(column), widths[column]);
    for (int column = 0; column < 3; ++column) {
        QCOMPARE(header->sectionResizeMode(column), QHeaderView::Fixed);
        // The list scrolls sideways by its scroll bar only.
        Find<ReportList>(form, "RzListView2")->horizontalScrollBar()->setValue(header->sectionPosition(column));
        // The last pixel of the column's right border in viewport coordinates, after scrolling so
        // that the column starts at the left.
        const int border = header->sectionViewportPosition(column) + header->sectionSize(column) - 1;
        // The grip must lie inside the visible header, or the drag would test nothing.
        QVERIFY2(border > 0 && border < header->viewport()->width(), qPrintable(QString::number(border)));
        const QPoint grip(border, header->height() / 2);
        QTest::mousePress(header->viewport(), Qt::LeftButton, {}, grip);
        // Drags the border 60 px to the left, which would narrow a resizable column.
        QTest::mouseMove(header->viewport(), grip - QPoint(60, 0));
        QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, grip - QPoint(60, 0));
        QCOMPARE(header->sectionSize(column), widths[column]);
    }
}

void TestPhones::failedWriteShowsTheFile()
{
    WindowFixture fixture;
    fixture.writeFile(QStringLiteral("phones.dat"), Entry("a"));
    TForm1 &form = fixture.start();
    Find<BitmapButton>(form, "RzBmpButton7")->click();
    // The file turns into a folder: the rewrite fails and the list shows what is stored.
    QVERIFY(QFile::remove(fixture.path(QStringLiteral("phones.dat"))));
    QVERIFY(QDir(fixture.folder.path()).mkdir(QStringLiteral("phones.dat")));
    Find<FlatEdit>(form, "RzEdit3")->setText(QStringLiteral("lost"));
    Find<BitmapButton>(form, "RzBmpButton8")->click();
    // The error names phones.dat, and the list drops the entry that was not stored.
    QVERIFY(!fixture.fakes.messageBox.errors.isEmpty());
    QVERIFY(fixture.fakes.messageBox.errors.first().contains(fixture.path(QStringLiteral("phones.dat"))));
    QVERIFY(!Column(form, 0).contains(QStringLiteral("lost")));
}

void TestPhones::failedWriteShowsTheStoredBook_data()
{
    QTest::addColumn<bool>("sortFirst");
    QTest::addColumn<bool>("deleteFirstRow"); // a delete instead of an add
    QTest::addColumn<QStringList>("shown");   // the names after the failed write
    QTest::newRow("add") << false << false << QStringList{"b", "a"};
    QTest::newRow("add after a sort: still sorted") << true << false << QStringList{"a", "b"};
    QTest::newRow("delete: the entry is back") << false << true << QStringList{"b", "a"};
    QTest::newRow("delete after a sort: still sorted") << true << true << QStringList{"a", "b"};
}

// A write that fails on a folder that still holds the book: an error box
// names the file, the file keeps every byte, and the list shows what the
// file holds: never an entry that was not stored, nor without one that is.
void TestPhones::failedWriteShowsTheStoredBook()
{
    QFETCH(bool, sortFirst);
    QFETCH(bool, deleteFirstRow);
    QFETCH(QStringList, shown);
    WindowFixture fixture;
    const QByteArray book = Entry("b") + Entry("a");
    fixture.writeFile(QStringLiteral("phones.dat"), book);
    // The delete question is answered Yes.
    fixture.fakes.messageBox.setNextAnswer(MessageBox::Yes);
    TForm1 &form = fixture.start();
    Find<BitmapButton>(form, "RzBmpButton7")->click();
    if (sortFirst)
        Find<QAction>(form, "N8")->trigger();
    Find<FlatEdit>(form, "RzEdit3")->setText(QStringLiteral("not stored"));
    {
        // Room for a book of one entry, not for one of two: every rewrite fails.
        ScopedFileSizeLimit limit(rlim_t(Entry("a").size()) - 1);
        QVERIFY(limit.ok());
        if (deleteFirstRow) {
            Find<ReportList>(form, "RzListView2")->selectRow(0);
            Find<QAction>(form, "N11")->trigger();
            QCOMPARE(fixture.fakes.messageBox.questions.size(), 1);
        } else {
            Find<BitmapButton>(form, "RzBmpButton8")->click();
        }
    }
    QCOMPARE(fixture.fakes.messageBox.errors.size(), 1);
    QVERIFY(fixture.fakes.messageBox.errors.first().contains(fixture.path(QStringLiteral("phones.dat"))));
    // The file keeps every byte of the two-entry book.
    QCOMPARE(fixture.readFile(QStringLiteral("phones.dat")), book);
    // The list shows both stored entries, sorted if it was sorted before, and never the name that
    // was not stored.
    QCOMPARE(Column(form, 0), shown);
    // No temporary or backup file is left beside phones.dat.
    QCOMPARE(QDir(fixture.folder.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("phones.dat")});
    // The stored book is still the one the next add writes from.
    Find<FlatEdit>(form, "RzEdit3")->setText(QStringLiteral("c"));
    Find<BitmapButton>(form, "RzBmpButton8")->click();
    // Without the limit, the next add appends to the stored two-entry book.
    QCOMPARE(fixture.readFile(QStringLiteral("phones.dat")), book + Entry("c"));
}

QTEST_MAIN(TestPhones)
#include "tst_phones.moc"
