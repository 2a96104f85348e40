/*
 * Checks that text fields replace any character Windows-1251 cannot hold with '?' as it is typed
 * or pasted. Type sends one key event per code point. The line edit test runs over three fields,
 * and the notepad test mixes typing with an inserted paste.
 */
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>

#include "WindowFixture.h"
#include "widgets/FlatControls.h"

// Types text as a keyboard would, one character (code point) a key press.
void Type(QWidget *widget, const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A character outside the BMP takes two UTF-16 units. Sending both in one event makes it
        // one key press, so "😀" turns into a single '?', and i then skips its low half.
        const qsizetype length = text[i].isHighSurrogate() ? 2 : 1;
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, text.mid(i, length), Qt::NoModifier);
        i += length - 1;
    }
}

// The text boxes that feed the files keep only what Windows-1251 can hold.
class TestAnsiInput : public QObject {
    Q_OBJECT

private slots:
    void editReplacesAsTyped_data();
    void editReplacesAsTyped();
    void notepadReplacesTypedAndPasted();
};

void TestAnsiInput::editReplacesAsTyped_data()
{
    QTest::addColumn<QString>("field");
    QTest::newRow("message") << "RzEdit1";
    QTest::newRow("phone name") << "RzEdit3";
    QTest::newRow("phone address") << "RzEdit4";
}

void TestAnsiInput::editReplacesAsTyped()
{
    QFETCH(QString, field);
    WindowFixture fixture;
    TForm1 &form = fixture.start();
    auto *edit = form.findChild<QLineEdit *>(field);
    QVERIFY(edit);
    edit->setEnabled(true);
    edit->setFocus();
    Type(edit, QStringLiteral("Жa€😀éb"));
    // Ж and € exist in Windows-1251 and stay; 😀 and é each become one '?'. That leaves six
    // characters, so the cursor ends after the last one.
    QCOMPARE(edit->text(), QStringLiteral("Жa€??b"));
    QCOMPARE(edit->cursorPosition(), 6);
}

void TestAnsiInput::notepadReplacesTypedAndPasted()
{
    WindowFixture fixture;
    TForm1 &form = fixture.start();
    QPlainTextEdit *memo = Find<QPlainTextEdit>(form, "Memo4");
    Type(memo, QStringLiteral("abc"));
    memo->insertPlainText(QStringLiteral("\nx😀y日"));
    // QTRY gives the inserted text time to be replaced; the newline survives and 😀 and 日 each
    // become one '?'.
    QTRY_COMPARE(memo->toPlainText(), QStringLiteral("abc\nx?y?"));
    Type(memo, QStringLiteral("z"));
    // The z lands after the replaced text, so the cursor stayed at the end through the
    // replacement.
    QCOMPARE(memo->toPlainText(), QStringLiteral("abc\nx?y?z"));
}

QTEST_MAIN(TestAnsiInput)
#include "tst_ansiinput.moc"
