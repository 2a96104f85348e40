/*
 * Tests the phone book file format. Each entry is three lines, name, joined phones and address,
 * ended by CR LF in the Windows-1251 code page, with an empty field stored as (null).
 * ParsePhoneBook turns bytes into entries and reports a last line without a line end in cutOffLine
 * instead of using it as a field. FormatPhoneBook writes entries back, and the round-trip rows
 * check that format, parse and format agree. Other rows go through real files, unreadable files, a
 * folder at the target path, and edits that keep other bytes.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "../support/FileBytes.h"
#include "../support/FileResults.h"
#include "../support/UnreadableFiles.h"
#include "codec/Ansi.h"
#include "phonebook/PhoneBookFile.h"
#include "phonebook/PhoneFields.h"

using phonebook::PhoneBook;
using phonebook::PhoneEntry;

// Lets PhoneBook be held in a QVariant, which QTest::addColumn and QFETCH need for the book
// columns.
Q_DECLARE_METATYPE(phonebook::PhoneBook)

namespace {

// Each entry as "name|phones|address", so a row states a book in one line and
// a failure shows which field moved.
QStringList Describe(const PhoneBook &book)
{
    QStringList lines;
    for (const PhoneEntry &e : book)
        lines << QStringList{e.name, e.phones, e.address}.join(u'|');
    return lines;
}

// Shorthand so rows can be written as text and encoded the way the file stores it.
QByteArray Ansi(const QString &text)
{
    return codec::ToAnsi(text);
}

// The work and mobile fields as shown with nothing typed, matching the unfilled masks in the field
// tests.
const QString NoWork = QStringLiteral("__-__-__");
const QString NoMobile = QStringLiteral("_-___-____-___");
// A phones line with home and mobile filled and work left unfilled, joined with the same
// separators the file uses.
const QString IvanovPhones = phonebook::JoinPhones(u"12-34-56", NoWork, u"8-912-3456-789");

} // namespace

class TstPhoneBookFile : public QObject {
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void format_data();
    void format();
    void roundTrip_data();
    void roundTrip();
    void fileOnDisk_data();
    void fileOnDisk();
    void unreadableFile_data();
    void unreadableFile();
    void failedWriteKeepsTheOldFile();

private:
    // Shared folder; every fileOnDisk row reuses one PhoneBookFileName path, and each write
    // replaces the last.
    QTemporaryDir m_dir;
    void changeKeepsOtherBytes_data();
    void changeKeepsOtherBytes();
};

void TstPhoneBookFile::parse_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("cutOffLine");

    QTest::newRow("empty file, empty book") << QByteArray() << QStringList() << "";
    QTest::newRow("one entry") << Ansi("Иванов\r\n" + IvanovPhones + "\r\n(null)\r\n")
                               << QStringList{"Иванов|" + IvanovPhones + "|"} << "";
    // Only a line that is exactly (null) stands for an empty field.
    QTest::newRow("(null) reads as empty in every field")
        << QByteArray("(null)\r\n(null)\r\n(null)\r\n") << QStringList{"||"} << "";
    // A blank before or after it, or capital letters, make it ordinary text that is kept as it is.
    QTest::newRow("(null) with a blank is a text")
        << QByteArray("(null) \r\n (null)\r\n(NULL)\r\n") << QStringList{"(null) | (null)|(NULL)"} << "";
    QTest::newRow("empty lines read as empty") << QByteArray("\r\n\r\n\r\n") << QStringList{"||"} << "";
    QTest::newRow("two entries in file order")
        << QByteArray("b\r\n1\r\nx\r\na\r\n2\r\ny\r\n") << QStringList{"b|1|x", "a|2|y"} << "";
    // A last line without a line end is never taken as a field. The entry keeps an empty address
    // and the text goes to cutOffLine.
    QTest::newRow("address without a line end is not taken")
        << QByteArray("a\r\n1\r\nStreet 5") << QStringList{"a|1|"} << "Street 5";
    QTest::newRow("last line of a second entry without a line end")
        << QByteArray("a\r\n1\r\nx\r\nb") << QStringList{"a|1|x"} << "b";
    // An entry whose name line is complete but whose other lines are missing is still kept, with
    // empty phones and address.
    QTest::newRow("entry cut short after its name")
        << QByteArray("a\r\n1\r\nx\r\nb\r\n") << QStringList{"a|1|x", "b||"} << "";
    QTest::newRow("entry cut short after its phones") << QByteArray("b\r\n2\r\n") << QStringList{"b|2|"} << "";
    // Here the name is complete and the phones line is cut off. The entry keeps empty phones, and
    // 12-3 is reported as the cut-off line.
    QTest::newRow("entry cut short inside its phones") << QByteArray("b\r\n12-3") << QStringList{"b||"} << "12-3";
    QTest::newRow("LF line ends") << QByteArray("a\n1\nx\n") << QStringList{"a|1|x"} << "";
    // When the file has LF, a lone CR is text. In x CR CR LF only the CR right before LF belongs
    // to the line end, which leaves x CR as the address.
    QTest::newRow("lone CR in a file with LF belongs to its line")
        << QByteArray("a\rb\r\n1\r\nx\r\r\n") << QStringList{"a\rb|1|x\r"} << "";
    // A file with no LF at all ends its lines with CR alone; the trailing b has no CR, so it is
    // cut off.
    QTest::newRow("file without LF ends lines with CR") << QByteArray("a\r1\rx\rb") << QStringList{"a|1|x"} << "b";
    // Bytes above 127 are read as code-page characters, giving the expected text beside them.
    QTest::newRow("Cyrillic") << QByteArray("\xb8\xeb\xea\xe0\r\n\xc0\r\n\xdf\xff\r\n") << QStringList{"ёлка|А|Яя"}
                              << "";
}

void TstPhoneBookFile::parse()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, entries);
    QFETCH(QString, cutOffLine);
    const phonebook::PhoneBookReadResult read = phonebook::ParsePhoneBook(bytes);
    QCOMPARE(read.status, codec::ReadStatus::Read);
    QCOMPARE(Describe(read.entries), entries);
    QCOMPARE(read.cutOffLine, cutOffLine);
}

void TstPhoneBookFile::format_data()
{
    QTest::addColumn<PhoneBook>("book");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("empty book, 0 bytes") << PhoneBook{} << QByteArray();
    QTest::newRow("only the home number: the exact three lines")
        << PhoneBook{{"Иванов", phonebook::JoinPhones(u"12-34-56", NoWork, NoMobile), ""}}
        << QByteArray("\xc8\xe2\xe0\xed\xee\xe2\r\n12-34-56 /  __-__-__ /  _-___-____-___\r\n(null)\r\n");
    QTest::newRow("empty texts as (null)") << PhoneBook{{"", "", ""}} << QByteArray("(null)\r\n(null)\r\n(null)\r\n");
    QTest::newRow("display order kept") << PhoneBook{{"b", "1", "x"}, {"a", "2", "y"}}
                                        << QByteArray("b\r\n1\r\nx\r\na\r\n2\r\ny\r\n");
    // Only LF is replaced by a blank, so a field cannot split the entry. In x CR LF y the CR stays
    // and the LF becomes a blank.
    QTest::newRow("line feed inside a field becomes a blank")
        << PhoneBook{{"a\nb", "1", "x\r\ny"}} << QByteArray("a b\r\n1\r\nx\r y\r\n");
    // A character the code page cannot hold is written as a question mark.
    QTest::newRow("character outside Windows-1251")
        << PhoneBook{{"a\u4e2d", "1", "x"}} << QByteArray("a?\r\n1\r\nx\r\n");
}

void TstPhoneBookFile::format()
{
    QFETCH(PhoneBook, book);
    QFETCH(QByteArray, bytes);
    QCOMPARE(phonebook::FormatPhoneBook(book), bytes);
}

void TstPhoneBookFile::roundTrip_data()
{
    QTest::addColumn<PhoneBook>("book");
    QTest::addColumn<PhoneBook>("back");

    const PhoneBook cyrillic{{"Пётр Ёлкин", IvanovPhones, "ул. Щорса, д. 7, кв. 19"}, {"Юля", IvanovPhones, ""}};
    QTest::newRow("Cyrillic") << cyrillic << cyrillic;
    const PhoneBook lonelyCr{{"a\rb", "1\r", "\rx"}};
    QTest::newRow("lone CRs inside fields") << lonelyCr << lonelyCr;
    const PhoneBook empty{{"", IvanovPhones, ""}};
    QTest::newRow("empty name and address") << empty << empty;
    // A field typed as exactly (null) is stored the same way as an empty one, so it reads back
    // empty.
    QTest::newRow("a name typed as (null) comes back empty")
        << PhoneBook{{"(null)", "1", "(null)"}} << PhoneBook{{"", "1", ""}};
    // These characters are made from code-page bytes by FromAnsi, so each one can be written back;
    // control characters in the phones and a tab in the address must survive too.
    const PhoneBook every1251{{codec::FromAnsi(QByteArray("\x80\x98\xa0\xad\xb9\xff")), "\x01\x7f", "\t"}};
    QTest::newRow("rare bytes of the code page") << every1251 << every1251;
}

void TstPhoneBookFile::roundTrip()
{
    QFETCH(PhoneBook, book);
    QFETCH(PhoneBook, back);
    const QByteArray bytes = phonebook::FormatPhoneBook(book);
    const phonebook::PhoneBookReadResult read = phonebook::ParsePhoneBook(bytes);
    // Entries are compared through Describe so that a failure shows which field moved, and a
    // formatted book must leave nothing cut off.
    QCOMPARE(Describe(read.entries), Describe(back));
    QCOMPARE(read.cutOffLine, QString());
    // Formatting the parsed book again must give the same bytes, so repeated read and write cycles
    // do not drift.
    QCOMPARE(phonebook::FormatPhoneBook(read.entries), bytes);
}

void TstPhoneBookFile::fileOnDisk_data()
{
    QTest::addColumn<PhoneBook>("book");
    QTest::newRow("empty book") << PhoneBook{};
    QTest::newRow("two entries") << PhoneBook{{"Иванов", IvanovPhones, ""}, {"", IvanovPhones, "Москва"}};
}

// What is written is read back from the disk as it was.
void TstPhoneBookFile::fileOnDisk()
{
    QFETCH(PhoneBook, book);
    QVERIFY(m_dir.isValid());
    const QString path = m_dir.filePath(phonebook::PhoneBookFileName);
    QVERIFY(!phonebook::WritePhoneBookFile(path, book).failed());
    // The file must hold exactly the formatted bytes before it is read back.
    QCOMPARE(FileBytes(path), phonebook::FormatPhoneBook(book));
    const phonebook::PhoneBookReadResult read = phonebook::ReadPhoneBookFile(path);
    QCOMPARE(read.status, codec::ReadStatus::Read);
    QCOMPARE(Describe(read.entries), Describe(book));
}

void TstPhoneBookFile::unreadableFile_data()
{
    AddUnreadableFileRows(phonebook::PhoneBookFileLimit);
}

// A book that cannot be read is never taken for an empty one.
void TstPhoneBookFile::unreadableFile()
{
    const UnreadableFileRow row(phonebook::PhoneBookFileName);
    QVERIFY(row.ready);
    const phonebook::PhoneBookReadResult read = phonebook::ReadPhoneBookFile(row.path);
    QCOMPARE(read.status, row.status);
    QCOMPARE(read.error.kind, row.kind);
    // The failure shows only in status and error kind, and no entries come with it.
    QVERIFY(read.entries.empty());
}

// A folder where the file should be: the write says so and leaves it.
void TstPhoneBookFile::failedWriteKeepsTheOldFile()
{
    QVERIFY(m_dir.isValid());
    const QString path = m_dir.filePath("taken.dat");
    QVERIFY(QDir(m_dir.path()).mkdir("taken.dat"));
    const codec::FileError error = phonebook::WritePhoneBookFile(path, {{"a", "1", "x"}});
    QCOMPARE(error.kind, codec::FileErrorKind::InTheWay);
    QVERIFY(QFileInfo(path).isDir());
}

void TstPhoneBookFile::changeKeepsOtherBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("removed"); // -1: the entry "new" is added instead
    QTest::addColumn<QByteArray>("expected");
    // Entry a uses CR LF and stores its empty address as (null).
    const QByteArray a = "a\r\n1\r\n(null)\r\n";
    const QByteArray b = "b\n2\naddress\n"; // typed by hand, LF only
    // In every add row the new entry is written with CR LF and (null) for its empty phones and
    // address, whatever line ends the file already uses.
    const QByteArray added = "new\r\n(null)\r\n(null)\r\n";
    // b keeps its LF line ends; the new entry is only added after it.
    QTest::newRow("add after LF entries") << a + b << -1 << a + b + added;
    QTest::newRow("add to an empty book") << QByteArray() << -1 << added;
    // When the file ends in a cut-off line, appending drops that line and puts the entry right
    // after the last complete one.
    QTest::newRow("add after a line cut off") << a + "b" << -1 << a + added;
    QTest::newRow("remove first") << a + b << 0 << b;
    QTest::newRow("remove last") << a + b << 1 << a;
    // Removing an entry leaves a trailing cut-off line in place.
    QTest::newRow("remove keeps a line cut off") << a + b + "c" << 0 << b + "c";
    // An index past the last entry changes nothing.
    QTest::newRow("remove past the end") << a << 1 << a;
}

void TstPhoneBookFile::changeKeepsOtherBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, removed);
    QFETCH(QByteArray, expected);
    // A negative removed means add. Otherwise it is cast to std::size_t, which happens only once
    // it is known not to be negative.
    const QByteArray changed = removed < 0 ? phonebook::AppendedPhoneBook(bytes, {QStringLiteral("new"), {}, {}})
                                           : phonebook::RemovedEntry(bytes, std::size_t(removed));
    QCOMPARE(changed, expected);
}

QTEST_GUILESS_MAIN(TstPhoneBookFile)
#include "tst_phonebookfile.moc"
