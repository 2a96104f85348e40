#include "phonebook/PhoneBookStore.h"

#include <utility>

#include "codec/ListOrder.h"
#include "phonebook/PhoneBookFile.h"

namespace phonebook {

PhoneBookStore::PhoneBookStore(QString path) : m_path(std::move(path)) {}

PhoneBookStore::ReadOutcome PhoneBookStore::read()
{
    ReadOutcome outcome;
    PhoneBookReadResult read = ReadPhoneBookFile(m_path);
    m_entries.clear();
    m_readFailed = read.status == codec::ReadStatus::Failed;
    if (m_readFailed) {
        outcome.readError = read.error;
        return outcome;
    }
    if (read.status == codec::ReadStatus::Missing)
        outcome.createError = WritePhoneBookFile(m_path, {});
    m_entries = std::move(read.entries);
    m_read = true;
    return outcome;
}

codec::FileError PhoneBookStore::add(const PhoneEntry &entry)
{
    m_entries.push_back(entry);
    return writeOrReread();
}

codec::FileError PhoneBookStore::remove(std::size_t index)
{
    if (index >= m_entries.size())
        return {};
    m_entries.erase(m_entries.begin() + std::ptrdiff_t(index));
    return writeOrReread();
}

void PhoneBookStore::sortBy(PhoneColumn column, bool ascending)
{
    codec::SortByCell(
        m_entries,
        [column](const PhoneEntry &entry) -> QStringView {
            return column == NameColumn ? entry.name : column == PhonesColumn ? entry.phones : entry.address;
        },
        ascending);
}

codec::FileError PhoneBookStore::writeOrReread()
{
    const codec::FileError error = WritePhoneBookFile(m_path, m_entries);
    if (!error.failed())
        return error;
    // The book shows what the file holds, never an entry that is not stored.
    PhoneBookReadResult read = ReadPhoneBookFile(m_path);
    m_readFailed = read.status == codec::ReadStatus::Failed;
    m_entries = std::move(read.entries);
    return error;
}

} // namespace phonebook
