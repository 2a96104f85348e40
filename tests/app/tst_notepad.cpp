/*
 * Drives the notepad page of the main window, with a fresh WindowFixture in each test. Each test
 * writes or omits note.txt, starts the window, then types, clicks the save button RzBmpButton3 or
 * double-clicks Memo4. It then reads back the file and the error texts that
 * fixture.fakes.messageBox recorded. Save rules: CR LF line breaks; note too big to load is never
 * written over; failed save leaves file, text, button and page as they were. The button starts
 * disabled after an existing note is read, turns off after a save and comes back on with any edit.
 */
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QtTest>

#include "../support/FileSizeLimit.h"
#include "WindowFixture.h"
#include "widgets/BitmapButton.h"

// The note loaded at start, and saved by the button or a double click.
class TestNotepad : public QObject {
    Q_OBJECT

private slots:
    void noteLoad_data();
    void noteLoad();
    void saveByButton_data();
    void saveByButton();
    void doubleClickSavesAndShowsRecords();
    void unloadedNoteIsNeverSavedOver();
    void failedSaveKeepsTextAndButton();
    void failedSaveKeepsTheOldNote_data();
    void failedSaveKeepsTheOldNote();
};

void TestNotepad::noteLoad_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("saveEnabled");
    // With no file the button starts enabled although the box is empty; an existing file, even an
    // empty one, leaves it disabled.
    QTest::newRow("no note file") << false << QByteArray() << QString() << true;
    QTest::newRow("empty note file") << true << QByteArray() << QString() << false;
    // A CR LF pair in the file reads as one line break in the box.
    QTest::newRow("CR LF lines") << true << QByteArray("abc\r\ndef") << QStringLiteral("abc\ndef") << false;
    // A lone LF also splits lines, and the non-ASCII bytes must come out as the given text.
    QTest::newRow("LF only, Cyrillic") << true << QByteArray("\xcf\xf0\xe8\n\xe2\xe5\xf2") << QStringLiteral("При\nвет")
                                       << false;
}

void TestNotepad::noteLoad()
{
    QFETCH(bool, exists);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(bool, saveEnabled);
    // The fixture is local to each row and is destroyed when the function returns, so no file or
    // window carries over to the next row.
    WindowFixture fixture;
    if (exists)
        fixture.writeFile(QStringLiteral("note.txt"), bytes);
    // The load leaves no complaint of the text box behind.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("QTextCursor")));
    TForm1 &form = fixture.start();
    QCOMPARE(Find<QPlainTextEdit>(form, "Memo4")->toPlainText(), text);
    QCOMPARE(Find<BitmapButton>(form, "RzBmpButton3")->isEnabled(), saveEnabled);
}

void TestNotepad::saveByButton_data()
{
    QTest::addColumn<QByteArray>("file"); // "none": no note file
    QTest::addColumn<QString>("typed");   // '|' is the Enter key
    QTest::addColumn<QByteArray>("saved");
    // Enter becomes CR LF in the file. Empty text still writes a file, which must exist afterwards
    // (checked below).
    QTest::newRow("abc Enter def") << QByteArray("none") << QStringLiteral("abc|def") << QByteArray("abc\r\ndef");
    QTest::newRow("empty text") << QByteArray("none") << QString() << QByteArray();
    // Lone LF and lone CR are both rewritten as CR LF. The typed d lands at the end of the last
    // line, so the saved file reads a, b and cd.
    QTest::newRow("LF-only file") << QByteArray("a\nb\rc") << QStringLiteral("d") << QByteArray("a\r\nb\r\ncd");
    // A trailing Enter is kept as a trailing CR LF.
    QTest::newRow("ends with Enter") << QByteArray("none") << QStringLiteral("z|") << QByteArray("z\r\n");
}

void TestNotepad::saveByButton()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, typed);
    QFETCH(QByteArray, saved);
    WindowFixture fixture;
    if (file != "none")
        fixture.writeFile(QStringLiteral("note.txt"), file);
    TForm1 &form = fixture.startShown();
    // Index 4 is TabSheet6, the notepad page, in the tab order that tst_layout checks.
    Find<QTabWidget>(form, "PageControl1")->setCurrentIndex(4);
    Find<QPlainTextEdit>(form, "Memo4")->setFocus();
    // The cursor is put at the end, so the typed text follows the loaded note.
    Find<QPlainTextEdit>(form, "Memo4")->moveCursor(QTextCursor::End);
    // Characters are typed one at a time, with '|' turned into the Return key.
    for (QChar key : typed) {
        if (key == u'|')
            QTest::keyClick(Find<QPlainTextEdit>(form, "Memo4"), Qt::Key_Return);
        else
            QTest::keyClicks(Find<QPlainTextEdit>(form, "Memo4"), QString(key));
    }
    // Typing must have enabled the button before it is clicked.
    QVERIFY(Find<BitmapButton>(form, "RzBmpButton3")->isEnabled());
    // Focus goes to the button first, so the focus check below proves that the save hands focus
    // back to Memo4.
    Find<BitmapButton>(form, "RzBmpButton3")->setFocus();
    Find<BitmapButton>(form, "RzBmpButton3")->click();
    QCOMPARE(fixture.readFile(QStringLiteral("note.txt")), saved);
    QVERIFY(QFile::exists(fixture.path(QStringLiteral("note.txt"))));
    QVERIFY(!Find<BitmapButton>(form, "RzBmpButton3")->isEnabled());
    QVERIFY(Find<QPlainTextEdit>(form, "Memo4")->hasFocus());
    // Any edit after the save enables the button again.
    QTest::keyClicks(Find<QPlainTextEdit>(form, "Memo4"), QStringLiteral("x"));
    QVERIFY(Find<BitmapButton>(form, "RzBmpButton3")->isEnabled());
}

void TestNotepad::doubleClickSavesAndShowsRecords()
{
    WindowFixture fixture;
    TForm1 &form = fixture.startShown();
    Find<QTabWidget>(form, "PageControl1")->setCurrentIndex(4);
    QTest::keyClicks(Find<QPlainTextEdit>(form, "Memo4"), QStringLiteral("note"));
    // Mouse events of a QPlainTextEdit arrive through its viewport, so the double click goes
    // there.
    QTest::mouseDClick(Find<QPlainTextEdit>(form, "Memo4")->viewport(), Qt::LeftButton);
    QCOMPARE(fixture.readFile(QStringLiteral("note.txt")), QByteArray("note"));
    // A double-click save switches to page 0 and, unlike the button, leaves RzBmpButton3 enabled.
    QCOMPARE(Find<QTabWidget>(form, "PageControl1")->currentIndex(), 0);
    QVERIFY(Find<BitmapButton>(form, "RzBmpButton3")->isEnabled());
}

void TestNotepad::unloadedNoteIsNeverSavedOver()
{
    WindowFixture fixture;
    // One byte over 16 * 1024 * 1024, that is 16777217 bytes.
    const QByteArray big(int(16 * 1024 * 1024 + 1), 'n');
    fixture.writeFile(QStringLiteral("note.txt"), big);
    TForm1 &form = fixture.start();
    // The load error is expected only once ShowPendingErrors is called, as exactly one box.
    form.ShowPendingErrors();
    QCOMPARE(fixture.fakes.messageBox.errors.size(), 1);
    // The box names the file and says it is too big to be loaded.
    QVERIFY(fixture.fakes.messageBox.errors.first().contains(fixture.path(QStringLiteral("note.txt"))));
    QVERIFY2(fixture.fakes.messageBox.errors.first().endsWith(QStringLiteral("The file is larger than 16 MB")),
             qPrintable(fixture.fakes.messageBox.errors.first()));
    // The box is read-only and empty, so nothing the user types can be saved over the file.
    QVERIFY(Find<QPlainTextEdit>(form, "Memo4")->isReadOnly());
    QVERIFY(Find<QPlainTextEdit>(form, "Memo4")->toPlainText().isEmpty());
    Find<BitmapButton>(form, "RzBmpButton3")->click();
    form.notepadPage()->Memo4DblClick();
    // The click and the double click each add one error box, 3 in all, and the file keeps its full
    // size.
    QCOMPARE(fixture.fakes.messageBox.errors.size(), 3);
    QCOMPARE(QFileInfo(fixture.path(QStringLiteral("note.txt"))).size(), big.size());
    QCOMPARE(Find<QTabWidget>(form, "PageControl1")->currentIndex(), 0);
}

void TestNotepad::failedSaveKeepsTextAndButton()
{
    WindowFixture fixture;
    TForm1 &form = fixture.start();
    Find<QTabWidget>(form, "PageControl1")->setCurrentIndex(4);
    Find<QPlainTextEdit>(form, "Memo4")->setPlainText(QStringLiteral("keep me"));
    // A folder in the note's place: the save cannot replace it.
    QVERIFY(QDir(fixture.folder.path()).mkdir(QStringLiteral("note.txt")));
    Find<BitmapButton>(form, "RzBmpButton3")->click();
    form.notepadPage()->Memo4DblClick();
    // Two save attempts give two error boxes, and the first names the note's path.
    QCOMPARE(fixture.fakes.messageBox.errors.size(), 2);
    QVERIFY(fixture.fakes.messageBox.errors.first().contains(fixture.path(QStringLiteral("note.txt"))));
    QCOMPARE(Find<QPlainTextEdit>(form, "Memo4")->toPlainText(), QStringLiteral("keep me"));
    QVERIFY(Find<BitmapButton>(form, "RzBmpButton3")->isEnabled());
    // A failed double-click save stays on page 4, while a successful one goes to page 0.
    QCOMPARE(Find<QTabWidget>(form, "PageControl1")->currentIndex(), 4);
}

void TestNotepad::failedSaveKeepsTheOldNote_data()
{
    QTest::addColumn<bool>("byDoubleClick");
    QTest::newRow("save button") << false;
    QTest::newRow("double click") << true;
}

// A save that fails while the old note is still there and readable: the
// error box names the file, the file keeps every byte, the text stays in the
// box with the button enabled, and the page does not change.
void TestNotepad::failedSaveKeepsTheOldNote()
{
    QFETCH(bool, byDoubleClick);
    WindowFixture fixture;
    const QByteArray old("old\r\nnote");
    fixture.writeFile(QStringLiteral("note.txt"), old);
    TForm1 &form = fixture.startShown();
    Find<QTabWidget>(form, "PageControl1")->setCurrentIndex(4);
    Find<QPlainTextEdit>(form, "Memo4")->setFocus();
    Find<QPlainTextEdit>(form, "Memo4")->moveCursor(QTextCursor::End);
    QTest::keyClick(Find<QPlainTextEdit>(form, "Memo4"), Qt::Key_Return);
    QTest::keyClicks(Find<QPlainTextEdit>(form, "Memo4"), QStringLiteral("a longer text than the limit"));
    const QString typed = Find<QPlainTextEdit>(form, "Memo4")->toPlainText();
    {
        // The old note is 9 bytes, so the limit is 11, while the new text needs 39 bytes and the
        // write must fail. The block ends the limit before the checks and the retry.
        ScopedFileSizeLimit limit(rlim_t(old.size()) + 2);
        // The limit must really be set; otherwise the save could succeed and the row would test
        // nothing.
        QVERIFY(limit.ok());
        if (byDoubleClick)
            QTest::mouseDClick(Find<QPlainTextEdit>(form, "Memo4")->viewport(), Qt::LeftButton);
        else
            Find<BitmapButton>(form, "RzBmpButton3")->click();
    }
    QCOMPARE(fixture.fakes.messageBox.errors.size(), 1);
    QVERIFY(fixture.fakes.messageBox.errors.first().contains(fixture.path(QStringLiteral("note.txt"))));
    QCOMPARE(fixture.readFile(QStringLiteral("note.txt")), old);
    QCOMPARE(Find<QPlainTextEdit>(form, "Memo4")->toPlainText(), typed);
    QVERIFY(Find<BitmapButton>(form, "RzBmpButton3")->isEnabled());
    QCOMPARE(Find<QTabWidget>(form, "PageControl1")->currentIndex(), 4);
    // Hidden files are listed too, so no temporary or leftover file may remain beside note.txt.
    QCOMPARE(QDir(fixture.folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"note.txt"});
    // Once there is room again the same text is saved.
    Find<BitmapButton>(form, "RzBmpButton3")->click();
    // The retry writes the old note, a CR LF and the typed line, and then turns the button off.
    QCOMPARE(fixture.readFile(QStringLiteral("note.txt")), QByteArray("old\r\nnote\r\na longer text than the limit"));
    QVERIFY(!Find<BitmapButton>(form, "RzBmpButton3")->isEnabled());
}

QTEST_MAIN(TestNotepad)
#include "tst_notepad.moc"
