#pragma once

#include <vector>

#include <QString>

#include "codec/NullText.h"

namespace diary {

// One diary entry. Every field is text: the diary compares dates as text and
// keeps whatever the file held, so nothing is lost on a rewrite.
struct DiaryRecord {
    QString date;        // "dd.MM.yyyy"
    QString time;        // "hh:mm"
    QString msg;         // one line; "(null)" stands for no message
    QString launch_file; // full path, or "(null)"
    QString param_str;   // "1" at position 1 yearly, 2 sound, 3 power-off; 4-10 kept as read
    // Set by the read for a last record that the end of the file cut short:
    // such a record has no sort key until it is written whole.
    bool cutShort = false;

    // The sort key "yyyy.MM.ddhh:mm", derived from the date and time, never
    // written: empty for a date that is not one, and for a record cut short.
    // Worked out when asked for, so a diary of many years does not hold a
    // key for every record.
    QString reversdate() const;

    bool operator==(const DiaryRecord &other) const
    {
        return date == other.date && time == other.time && msg == other.msg && launch_file == other.launch_file &&
               param_str == other.param_str && cutShort == other.cutShort;
    }
};

// All records in file order. A plain container: the window shows views of it.
using UnvisibleList = std::vector<DiaryRecord>;

// The text the diary holds in place of an empty field.
using codec::NullText;

} // namespace diary
