/*
 * Indexes records by the minute they name. rebuild collects sorted (minute, position) pairs for
 * the records that parse, and positionsIn binary-searches the first minute, then collects
 * positions up to the last.
 */
#include "reminder/DueIndex.h"

#include <algorithm>

namespace reminder {

void DueIndex::rebuild(const diary::UnvisibleList &records)
{
    m_entries.clear();
    m_entries.reserve(records.size());
    for (std::size_t position = 0; position < records.size(); ++position) {
        if (const std::optional<WallMinute> minute = RecordMinute(records[position]))
            m_entries.emplace_back(*minute, position);
    }
    // Pairs sort by minute, and then by position within the same minute.
    std::sort(m_entries.begin(), m_entries.end());
    m_recordCount = records.size();
}

std::vector<std::size_t> DueIndex::positionsIn(WallMinute first, WallMinute last) const
{
    // Position 0 is the smallest, so this finds the first entry of minute `first`.
    const auto begin = std::lower_bound(m_entries.begin(), m_entries.end(), std::make_pair(first, std::size_t(0)));
    std::vector<std::size_t> positions;
    for (auto entry = begin; entry != m_entries.end() && entry->first <= last; ++entry)
        positions.push_back(entry->second);
    // Sorted again into file order.
    std::sort(positions.begin(), positions.end());
    return positions;
}

} // namespace reminder
