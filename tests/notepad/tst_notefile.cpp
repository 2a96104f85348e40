/*
 * Checks how notes are turned between stored bytes and editor text. NoteTextFromBytes and
 * NoteBytesFromText are tested on byte and text tables, and LoadNoteFile and SaveNoteFile repeat
 * those cases through a file in a temporary folder. Reading treats CR LF, lone LF and lone CR each
 * as one line end and gives LF. Saving writes every line end as CR LF, so only files already in CR
 * LF come back byte for byte. Further cases cover unreadable files, a note of exactly the size
 * limit, and a save blocked by a folder at the target path.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "../support/FileBytes.h"
#include "../support/FileResults.h"
#include "../support/UnreadableFiles.h"
#include "notepad/NoteFile.h"

class TstNoteFile : public QObject {
    Q_OBJECT

private slots:
    void load_data();
    void load();
    void loadFromFile_data();
    void loadFromFile();
    void save_data();
    void save();
    void storedBytesSurviveARoundTrip_data();
    void storedBytesSurviveARoundTrip();
    void unreadableFileGivesNothing_data();
    void unreadableFileGivesNothing();
    void noteOfTheLargestSizeLoads();
    void saveToFile_data();
    void saveToFile();
    void failedSaveLeavesTheFolder();

private:
    // One temporary folder serves the whole test object; every row of loadFromFile and saveToFile
    // reuses the same NoteFileName path in it, so each row writes its own bytes there first.
    QTemporaryDir m_dir;
};

void TstNoteFile::load_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    QTest::newRow("empty") << QByteArray() << "";
    QTest::newRow("CR LF") << QByteArray("abc\r\ndef") << "abc\ndef";
    QTest::newRow("LF only") << QByteArray("abc\ndef\nghi") << "abc\ndef\nghi";
    // A CR that is not followed by LF is still read as a line end of its own.
    QTest::newRow("lone CR") << QByteArray("abc\rdef") << "abc\ndef";
    QTest::newRow("trailing line end kept") << QByteArray("abc\r\n") << "abc\n";
    QTest::newRow("empty lines") << QByteArray("\r\n\r\n") << "\n\n";
    // LF followed by CR is not a pair: the LF ends one line and the CR ends the next, so an empty
    // line appears between a and b.
    QTest::newRow("LF then CR is two ends") << QByteArray("a\n\rb") << "a\n\nb";
    // In CR CR LF the first CR is a lone line end and the CR LF is a second one, giving two LFs.
    QTest::newRow("CR before CR LF") << QByteArray("a\r\r\nb") << "a\n\nb";
    // Bytes above 127 are decoded one byte to one character through the code page, matching the
    // text beside them.
    QTest::newRow("Cyrillic") << QByteArray("\xCF\xF0\xE8\xE2\xE5\xF2, \xB8\xEB\xEA\xE0") << "Привет, ёлка";
}

void TstNoteFile::load()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(notepad::NoteTextFromBytes(bytes), text);
}

void TstNoteFile::loadFromFile_data()
{
    // Reuses the same rows, so reading through a file must give exactly what the in-memory
    // conversion gives.
    load_data();
}

void TstNoteFile::loadFromFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QVERIFY(m_dir.isValid());
    const QString path = m_dir.filePath(notepad::NoteFileName);
    QVERIFY(PutFile(path, bytes));
    // From here on any Qt warning fails the row, so a normal load must log nothing.
    QTest::failOnWarning(QRegularExpression(".*"));
    const notepad::NoteReadResult loaded = notepad::LoadNoteFile(path);
    QCOMPARE(loaded.status, codec::ReadStatus::Read);
    QCOMPARE(loaded.text, text);
}

void TstNoteFile::save_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("empty") << "" << QByteArray();
    QTest::newRow("abc Enter def") << "abc\ndef" << QByteArray("abc\r\ndef");
    QTest::newRow("nothing added at the end") << "abc" << QByteArray("abc");
    QTest::newRow("trailing line end kept") << "abc\n" << QByteArray("abc\r\n");
    QTest::newRow("empty lines") << "\n\n" << QByteArray("\r\n\r\n");
    QTest::newRow("Cyrillic") << "Привет, ёлка" << QByteArray("\xCF\xF0\xE8\xE2\xE5\xF2, \xB8\xEB\xEA\xE0");
    // CR LF inside the text stays one line end and is not doubled into CR CR LF.
    QTest::newRow("CR LF handed in stays one line end") << "abc\r\ndef" << QByteArray("abc\r\ndef");
    // A lone CR in the text is also a line end on save and becomes CR LF; the trailing CR here
    // gives a trailing CR LF.
    QTest::newRow("lone CR handed in is a line end") << "abc\rdef\r" << QByteArray("abc\r\ndef\r\n");
    // U+2029 and U+2028, which text taken from a rich document can carry, are both written as CR
    // LF.
    QTest::newRow("paragraph and line separators of a document are line ends")
        << QStringLiteral("abc\u2029def\u2028g") << QByteArray("abc\r\ndef\r\ng");
    // The no-break space becomes the single byte 0xA0. The "b" is appended separately because in
    // one literal \xa0b would be read as a single hex escape.
    QTest::newRow("no-break space kept") << QStringLiteral("a\u00a0b") << QByteArray("a\xa0") + "b";
}

void TstNoteFile::save()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(notepad::NoteBytesFromText(text), bytes);
}

void TstNoteFile::storedBytesSurviveARoundTrip_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("saved");

    // Bytes already in CR LF come back unchanged after a load followed by a save.
    QTest::newRow("abc CR LF def, 8 bytes") << QByteArray("abc\r\ndef") << QByteArray("abc\r\ndef");
    QTest::newRow("empty") << QByteArray() << QByteArray();
    QTest::newRow("trailing CR LF") << QByteArray("x\r\n") << QByteArray("x\r\n");
    QTest::newRow("every upper byte") << QByteArray("\xC0\xC1\xDF\xE0\xFF\xA8\xB8")
                                      << QByteArray("\xC0\xC1\xDF\xE0\xFF\xA8\xB8");
    // Line ends that load as LF are saved as CR LF, so such files do not come back as they were.
    QTest::newRow("LF only saves as CR LF") << QByteArray("abc\ndef\n") << QByteArray("abc\r\ndef\r\n");
    QTest::newRow("lone CR saves as CR LF") << QByteArray("abc\rdef") << QByteArray("abc\r\ndef");
}

void TstNoteFile::storedBytesSurviveARoundTrip()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, saved);
    QCOMPARE(notepad::NoteBytesFromText(notepad::NoteTextFromBytes(bytes)), saved);
}

void TstNoteFile::unreadableFileGivesNothing_data()
{
    // The shared helper builds these rows around the note size limit; UnreadableFileRow then
    // prepares the file for the current row and holds the expected status and error kind.
    AddUnreadableFileRows(notepad::NoteFileLimit);
}

// A note that cannot be loaded is never taken for an empty one: the caller
// learns it failed, and nothing is printed.
void TstNoteFile::unreadableFileGivesNothing()
{
    const UnreadableFileRow row(notepad::NoteFileName);
    QVERIFY(row.ready);

    QTest::failOnWarning(QRegularExpression(".*"));
    const notepad::NoteReadResult loaded = notepad::LoadNoteFile(row.path);
    QCOMPARE(loaded.status, row.status);
    QCOMPARE(loaded.error.kind, row.kind);
    QCOMPARE(loaded.text, QString());
}

// A note of exactly the largest size is loaded whole.
void TstNoteFile::noteOfTheLargestSizeLoads()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(notepad::NoteFileName);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Each line is 1022 characters plus CR LF, 1024 bytes in all. The loop stops once the limit is
    // reached, so the size check below holds only if the limit is a whole number of such lines.
    const QByteArray line = QByteArray(1022, 'n') + "\r\n";
    for (qint64 written = 0; written < notepad::NoteFileLimit; written += line.size())
        QCOMPARE(file.write(line), line.size());
    file.close();
    QCOMPARE(QFileInfo(path).size(), notepad::NoteFileLimit);
    const notepad::NoteReadResult loaded = notepad::LoadNoteFile(path);
    QCOMPARE(loaded.status, codec::ReadStatus::Read);
    // Each 1024-byte line loads as 1022 characters plus one LF, which is 1023 characters. For
    // instance, a 2048-byte file would give 2046.
    QCOMPARE(loaded.text.size(), notepad::NoteFileLimit / 1024 * 1023);
}

void TstNoteFile::saveToFile_data()
{
    QTest::addColumn<QByteArray>("old");
    QTest::addColumn<bool>("loadFirst"); // save what the old file loads as, like a start-up then a save
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    // The old file is longer than the new bytes, so this row also shows that a save replaces the
    // whole file and leaves no tail of the old one.
    QTest::newRow("abc Enter def, 8 bytes")
        << QByteArray("something longer\r\n") << false << "abc\ndef" << QByteArray("abc\r\ndef");
    // Saving empty text must leave none of the old bytes behind.
    QTest::newRow("empty text, 0 bytes") << QByteArray("old") << false << "" << QByteArray();
    // With loadFirst the text column is unused. The saved text is whatever the old file loads as,
    // and saving rewrites its line ends as CR LF.
    QTest::newRow("LF-only file saved with CR LF")
        << QByteArray("abc\ndef\n") << true << "" << QByteArray("abc\r\ndef\r\n");
    QTest::newRow("lone CR file saved with CR LF") << QByteArray("abc\rdef") << true << "" << QByteArray("abc\r\ndef");
}

void TstNoteFile::saveToFile()
{
    QFETCH(QByteArray, old);
    QFETCH(bool, loadFirst);
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QVERIFY(m_dir.isValid());
    const QString path = m_dir.filePath(notepad::NoteFileName);
    QVERIFY(PutFile(path, old));
    if (loadFirst) {
        const notepad::NoteReadResult loaded = notepad::LoadNoteFile(path);
        QCOMPARE(loaded.status, codec::ReadStatus::Read);
        text = loaded.text;
    }
    QVERIFY(!notepad::SaveNoteFile(path, text).failed());
    QCOMPARE(FileBytes(path), bytes);
}

void TstNoteFile::failedSaveLeavesTheFolder()
{
    QVERIFY(m_dir.isValid());
    const QString path = m_dir.filePath("taken.txt");
    // A folder with the target file's name stands where the save wants to write.
    QVERIFY(QDir(m_dir.path()).mkpath("taken.txt"));
    QCOMPARE(notepad::SaveNoteFile(path, "abc").kind, codec::FileErrorKind::InTheWay);
    // The failed save must leave that folder in place rather than removing it to make room.
    QVERIFY(QFileInfo(path).isDir());
}

// Runs the tests with a core application only, with no widgets. The .moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TstNoteFile)
#include "tst_notefile.moc"
