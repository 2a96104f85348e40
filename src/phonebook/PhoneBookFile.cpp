/*
 * Converts between the phone book's entries and the bytes of its file. Parsing walks closed lines
 * three at a time into name, phones and address, and formatting writes each field as one CR LF
 * line. Appending and removing edit the old bytes directly, then parse the result and fall back to
 * a full rewrite when it would not read as the expected entries. Reading and writing go through
 * codec's file helpers, with the book's size limit on reads.
 */
#include "phonebook/PhoneBookFile.h"

#include "codec/Ansi.h"
#include "codec/Lines.h"

namespace phonebook {
namespace {

QString FieldFromLine(QStringView line)
{
    // The inverse of AppendLine's NullText branch, so an empty field survives a write and a read.
    return line == NullText ? QString() : line.toString();
}

void AppendLine(QString &text, const QString &field)
{
    if (field.isEmpty()) {
        text += NullText;
    } else {
        // Only the characters from `start` on belong to this field, so only its line feeds become
        // blanks: "a\nb" is written as "a b".
        const qsizetype start = text.size();
        text += field;
        for (qsizetype i = start; i < text.size(); ++i)
            if (text[i] == u'\n')
                text[i] = u' ';
    }
    text += u"\r\n";
}

} // namespace

PhoneBookReadResult ParsePhoneBook(const QByteArray &bytes)
{
    PhoneBookReadResult result;
    result.status = codec::ReadStatus::Read;
    const QString text = codec::FromAnsi(bytes);
    codec::LineWalker lines(text);
    // Each closed line fills the next field; a name line starts an entry.
    int field = 0;
    while (!lines.atEnd()) {
        const codec::Line line = lines.next();
        // The unclosed line goes into cutOffLine and is never used as a field; the loop stops
        // there.
        if (!line.closed) {
            result.cutOffLine = line.text.toString();
            break;
        }
        // A new entry starts default-empty, so a book cut short after a name line keeps the name
        // with empty phones and address.
        if (field == 0)
            result.entries.emplace_back();
        PhoneEntry &entry = result.entries.back();
        QString *const fields[] = {&entry.name, &entry.phones, &entry.address};
        *fields[field] = FieldFromLine(line.text);
        // Six closed lines give fields 0,1,2,0,1,2: two entries; a seventh starts a third.
        field = (field + 1) % 3;
    }
    return result;
}

QByteArray FormatPhoneBook(const PhoneBook &entries)
{
    qsizetype size = 0;
    for (const PhoneEntry &e : entries)
        size += e.name.size() + e.phones.size() + e.address.size() + 3 * (NullText.size() + 2);
    QString text;
    text.reserve(size);
    for (const PhoneEntry &e : entries) {
        AppendLine(text, e.name);
        AppendLine(text, e.phones);
        AppendLine(text, e.address);
    }
    return codec::ToAnsi(text);
}

namespace {

// The bytes when they read as `expected`, else `expected` written anew.
QByteArray Checked(QByteArray bytes, const PhoneBook &expected)
{
    return ParsePhoneBook(bytes).entries == expected ? bytes : FormatPhoneBook(expected);
}

} // namespace

QByteArray AppendedPhoneBook(const QByteArray &oldBytes, const PhoneEntry &entry)
{
    PhoneBook expected = ParsePhoneBook(oldBytes).entries;
    expected.push_back(entry);
    // The new entry's bytes follow the old ones unchanged. If the old file ends after a name and
    // phones, the new name would read as that entry's address, so Checked rewrites the book.
    return Checked(oldBytes + FormatPhoneBook({entry}), expected);
}

QByteArray RemovedEntry(const QByteArray &bytes, std::size_t index)
{
    PhoneBook expected = ParsePhoneBook(bytes).entries;
    // An index past the parsed entries leaves the bytes untouched.
    if (index >= expected.size())
        return bytes;
    expected.erase(expected.begin() + std::ptrdiff_t(index));
    // An entry is three lines: from the start of its first to the start of
    // the line after its third. A single-byte file's lines are its bytes'.
    codec::ByteLineWalker lines(bytes);
    qsizetype start = -1;
    qsizetype end = bytes.size();
    for (std::size_t line = 0; !lines.atEnd(); ++line) {
        const codec::ByteLine next = lines.next();
        // The byte offset of this line, taken from where its text lies inside `bytes`.
        const qsizetype at = next.text.data() - bytes.data();
        if (line == index * 3)
            start = at;
        if (line == index * 3 + 3) {
            end = at;
            break;
        }
    }
    // No line at the entry's start: the book is written anew from the expected entries.
    if (start < 0)
        return FormatPhoneBook(expected);
    return Checked(bytes.left(start) + bytes.mid(end), expected);
}

PhoneBookReadResult ReadPhoneBookFile(const QString &path)
{
    return codec::ReadParsedFile<PhoneBookReadResult>(path, PhoneBookFileLimit, ParsePhoneBook);
}

codec::FileError WritePhoneBookFile(const QString &path, const PhoneBook &entries)
{
    return codec::SaveFileBytes(path, FormatPhoneBook(entries));
}

} // namespace phonebook
