#pragma once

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

    // Each change rewrites the file; when the rewrite fails the book is read
    // again, so it shows what the file holds, and the reason is returned.
    [[nodiscard]] codec::FileError add(const PhoneEntry &entry);
    [[nodiscard]] codec::FileError remove(std::size_t index);
    // Sorts by a column, in the direction after the last sort by it; the
    // order is written with the next change.
    void sortBy(PhoneColumn column, bool ascending);

private:
    codec::FileError writeOrReread();

    QString m_path;
    PhoneBook m_entries;
    bool m_read = false;
    bool m_readFailed = false;
};

} // namespace phonebook
