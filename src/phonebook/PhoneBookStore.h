#pragma once

#include <functional>
#include <optional>
#include <utility>

#include <QByteArray>
#include <QString>

#include "codec/FileIO.h"
#include "phonebook/PhoneEntry.h"

// The phone book as one object: the entries in display order, which is the
// order phones.dat is written in, and what the last read of the file said.
// It is read only when the user asks; until then nothing may be added, as an
// add would replace the stored book with an empty one.
namespace phonebook {

// Columns of the book, as the list shows and sorts them.
enum PhoneColumn { NameColumn = 0, PhonesColumn = 1, AddressColumn = 2 };

enum class PhoneChangeOutcome {
    Written,
    ReadFailed,  // the file could not be read: nothing was written
    WriteFailed, // the file is as it was
    EntryGone,   // the entry is no longer in the file: nothing was written
};

struct PhoneChange {
    PhoneChangeOutcome outcome = PhoneChangeOutcome::Written;
    codec::FileError error; // for ReadFailed and WriteFailed
};

class PhoneBookStore {
public:
    explicit PhoneBookStore(QString path);

    const QString &path() const { return m_path; }
    const PhoneBook &entries() const { return m_entries; }

    // Reads the file. A book that is not there is made, empty: the returned
    // error then says why that failed. A failed read leaves the book empty and
    // read() returns its reason.
    struct ReadOutcome {
        codec::FileError readError;
        codec::FileError createError;
    };
    ReadOutcome read();
    bool wasRead() const { return m_read; }
    bool readFailed() const { return m_readFailed; }
    // An entry may be added only to a book that was read.
    bool mayAdd() const { return m_read && !m_readFailed; }

    // Each change reads the file as it is on disk now and applies itself to
    // that: an add appends the entry, a delete removes the first entry equal
    // to the one at `index` of the list shown. Entries another program added
    // stay byte for byte; one it removed is not brought back. Afterwards the
    // book holds what the file holds, in the last sort's order.
    [[nodiscard]] PhoneChange add(const PhoneEntry &entry);
    [[nodiscard]] PhoneChange remove(std::size_t index);
    // Whether the file now differs from what the book last read or wrote:
    // another program changed it.
    bool changedSinceRead() const;
    // Sorts the list shown by a column; the file keeps its own order.
    void sortBy(PhoneColumn column, bool ascending);

private:
    // The new bytes from the file's bytes and entries; none when the entry
    // to change is not there.
    using Edit = std::function<std::optional<QByteArray>(const QByteArray &bytes, const PhoneBook &entries)>;
    PhoneChange change(const Edit &edit);
    void showFile(const QByteArray &bytes);
    void remember(const QByteArray &bytes);
    void sortEntries();

    QString m_path;
    PhoneBook m_entries;
    bool m_read = false;
    bool m_readFailed = false;
    std::optional<std::pair<PhoneColumn, bool>> m_sort; // column, ascending
    // A fingerprint of the bytes the book holds, to tell another's change.
    qsizetype m_shownSize = 0;
    size_t m_shownHash = 0;
};

} // namespace phonebook
