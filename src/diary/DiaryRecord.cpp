/*
 * Derives a record's sort key on demand, empty for a record cut short.
 */
#include "diary/DiaryRecord.h"

#include "diary/DateText.h"

namespace diary {

QString DiaryRecord::reversdate() const
{
    return cutShort ? QString() : SortKey(date, time);
}

} // namespace diary
