/*
 * Keeps the entries shown, the sort last asked for, and a size-and-hash fingerprint of the file
 * bytes those entries came from. read() loads the file, creates it when missing and drops the
 * sort. add and remove both go through change(): it rereads the file, lets an Edit make new bytes
 * from it, saves them, then shows what the file now holds, re-sorted by the stored sort.
 * changedSinceRead compares the file against the fingerprint that remember keeps.
 */
#include "phonebook/PhoneBookStore.h"

#include <algorithm>
#include <utility>

#include <QHashFunctions>

#include "codec/ListOrder.h"
#include "phonebook/PhoneBookFile.h"

namespace phonebook {

PhoneBookStore::PhoneBookStore(QString path) : m_path(std::move(path)) {}

PhoneBookStore::ReadOutcome PhoneBookStore::read()
{
    ReadOutcome outcome;
    const codec::FileReadResult file = codec::ReadFileBytes(m_path, PhoneBookFileLimit);
    // Missing and Failed give an empty result; status and error always come from the file read.
    PhoneBookReadResult read =
        file.status == codec::ReadStatus::Read ? ParsePhoneBook(file.bytes) : PhoneBookReadResult();
    read.status = file.status;
    read.error = file.error;
    // The fingerprint is taken before any early return, so it matches the bytes seen even after a
    // failed read.
    remember(file.bytes);
    m_entries.clear();
    m_sort.reset(); // a read shows the file's order
    m_readFailed = read.status == codec::ReadStatus::Failed;
    if (m_readFailed) {
        outcome.readError = read.error;
        return outcome;
    }
    // The empty entries are taken and m_read is set even when creating the file fails; createError
    // carries the reason.
    if (read.status == codec::ReadStatus::Missing)
        outcome.createError = WritePhoneBookFile(m_path, {});
    m_entries = std::move(read.entries);
    // Reached only when the read did not fail, so mayAdd stays false until a read succeeds.
    m_read = true;
    return outcome;
}

PhoneChange PhoneBookStore::add(const PhoneEntry &entry)
{
    // The parsed entries go unused: AppendedPhoneBook parses the bytes itself.
    return change([&entry](const QByteArray &bytes, const PhoneBook &) { return AppendedPhoneBook(bytes, entry); });
}

PhoneChange PhoneBookStore::remove(std::size_t index)
{
    if (index >= m_entries.size())
        return {};
    // Matched by value against the file's current entries, so an index into a sorted or stale list
    // still finds the first equal entry in file order.
    const PhoneEntry target = m_entries[index];
    return change([&target](const QByteArray &bytes, const PhoneBook &entries) -> std::optional<QByteArray> {
        const auto found = std::find(entries.begin(), entries.end(), target);
        if (found == entries.end())
            return std::nullopt;
        // The position in file order, which is the order RemovedEntry counts in.
        return RemovedEntry(bytes, std::size_t(found - entries.begin()));
    });
}

void PhoneBookStore::sortBy(PhoneColumn column, bool ascending)
{
    // Stored so that every later showFile sorts again the same way.
    m_sort = std::make_pair(column, ascending);
    sortEntries();
}

void PhoneBookStore::sortEntries()
{
    if (!m_sort)
        return;
    const PhoneColumn column = m_sort->first;
    codec::SortByCell(
        m_entries,
        [column](const PhoneEntry &entry) -> QStringView {
            // Any column other than name or phones sorts by address.
            return column == NameColumn ? entry.name : column == PhonesColumn ? entry.phones : entry.address;
        },
        m_sort->second);
}

PhoneChange PhoneBookStore::change(const Edit &edit)
{
    // Another program may have changed the book since the read: the change
    // applies to what the file holds now, and an unreadable file is never
    // written.
    const codec::FileReadResult old = codec::ReadFileBytes(m_path, PhoneBookFileLimit);
    if (old.status == codec::ReadStatus::Failed) {
        // Setting this makes mayAdd false until a later read succeeds.
        m_readFailed = true;
        m_entries.clear();
        return {PhoneChangeOutcome::ReadFailed, old.error};
    }
    const std::optional<QByteArray> bytes = edit(old.bytes, ParsePhoneBook(old.bytes).entries);
    if (!bytes) {
        // The list is refreshed to the file as it is now, so the vanished entry leaves the
        // display.
        showFile(old.bytes);
        return {PhoneChangeOutcome::EntryGone, {}};
    }
    const codec::FileError error = codec::SaveFileBytes(m_path, *bytes);
    // The book shows what the file holds, never an entry that is not stored.
    showFile(error.failed() ? old.bytes : *bytes);
    return {error.failed() ? PhoneChangeOutcome::WriteFailed : PhoneChangeOutcome::Written, error};
}

bool PhoneBookStore::changedSinceRead() const
{
    const codec::FileReadResult file = codec::ReadFileBytes(m_path, PhoneBookFileLimit);
    // A failed read counts as a change; the hash is compared only when the sizes match.
    return file.status == codec::ReadStatus::Failed || file.bytes.size() != m_shownSize ||
           qHash(file.bytes) != m_shownHash;
}

void PhoneBookStore::remember(const QByteArray &bytes)
{
    m_shownSize = bytes.size();
    m_shownHash = qHash(bytes);
}

void PhoneBookStore::showFile(const QByteArray &bytes)
{
    remember(bytes);
    // Each refresh parses the given bytes anew and applies the stored sort.
    m_entries = ParsePhoneBook(bytes).entries;
    sortEntries();
}

} // namespace phonebook
