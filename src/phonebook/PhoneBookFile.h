#pragma once

#include <QByteArray>
#include <QString>

#include "codec/FileIO.h"
#include "codec/NullText.h"
#include "phonebook/PhoneEntry.h"

// The phone book file phones.dat: three CR LF lines an entry, Windows-1251.
//   line 1: name
//   line 2: phones
//   line 3: address
// Every line is closed by its line end, the last one included; an empty text
// is written as "(null)" and a line that is exactly "(null)" reads as empty.
// A book without entries is 0 bytes.
namespace phonebook {

inline const QString PhoneBookFileName = QStringLiteral("phones.dat");

// The text the file holds in place of an empty field.
using codec::NullText;

// The largest book that is read. A book typed by hand stays far below a
// megabyte (100,000 entries are about 8 MB); the limit only keeps a stray
// huge file from taking the machine's memory.
inline constexpr qint64 PhoneBookFileLimit = qint64(64) * 1024 * 1024;

// Missing is an empty book (the caller creates the empty file). After a
// Failed read nothing may rewrite the file until a later read succeeds.
struct PhoneBookReadResult : codec::ReadOutcome {
    PhoneBook entries;
    // A last line that the end of the file cut off before its line end is
    // not taken into the book; its text is kept here so the caller can tell
    // the user that a rewrite will not hold it. Empty when every line was closed.
    QString cutOffLine;
};

// Parses the bytes of a phone book: the closed lines, ended as a text file's
// (codec::LineEnds::TextFile), three to an entry. An entry cut short by the
// end of the file keeps its name (and phones) and has the missing fields
// empty, so a rewrite stores it whole. Never fails.
PhoneBookReadResult ParsePhoneBook(const QByteArray &bytes);

// The exact bytes of a book holding these entries. A line feed inside a field
// cannot be stored in a line of the file and is written as a blank; characters
// Windows-1251 cannot hold become '?'.
QByteArray FormatPhoneBook(const PhoneBook &entries);

// The book's bytes with `entry` appended, the old bytes kept as they are. A
// book that would then read differently (an entry cut short, a last line
// without its line end) is written anew, every entry read kept.
QByteArray AppendedPhoneBook(const QByteArray &oldBytes, const PhoneEntry &entry);

// The book's bytes without its entry at `index`, every other byte kept;
// written anew, like AppendedPhoneBook, when the rest would read differently.
QByteArray RemovedEntry(const QByteArray &bytes, std::size_t index);

// ParsePhoneBook of the file's bytes, through codec::ReadParsedFile.
[[nodiscard]] PhoneBookReadResult ReadPhoneBookFile(const QString &path);

// FormatPhoneBook's bytes, through codec::SaveFileBytes: an empty book makes
// a file of 0 bytes.
[[nodiscard]] codec::FileError WritePhoneBookFile(const QString &path, const PhoneBook &entries);

} // namespace phonebook
