#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "diary/DiaryRecord.h"
#include "reminder/DueCheck.h"

namespace reminder {

// The diary's records by the minute they name, so that a tick looks only at
// the minutes it checks, not at every record of a large diary. Rebuilt
// whenever the list of records changes; positions are indexes into it.
class DueIndex {
public:
    void rebuild(const diary::UnvisibleList &records);

    // Positions of the records that name a minute from `first` to `last`, both
    // included, in file order.
    std::vector<std::size_t> positionsIn(WallMinute first, WallMinute last) const;
    // The same for the minutes a tick checks.
    std::vector<std::size_t> positionsIn(const DueTest &test) const
    {
        return positionsIn(test.firstChecked(), test.minute());
    }

    std::size_t size() const { return m_recordCount; }

private:
    std::vector<std::pair<WallMinute, std::size_t>> m_entries; // sorted
    std::size_t m_recordCount = 0;
};

} // namespace reminder
