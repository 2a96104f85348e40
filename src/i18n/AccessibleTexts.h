#pragma once

#include <QString>

#include "i18n/Texts.h"

// The names a screen reader says for the controls that have no caption of
// their own or whose caption is no name (a mask of dashes, a list, a memo),
// and the notice of a date the date pickers refuse.
namespace i18n {

enum class AccessibleId {
    RecordsDatePicker, // RzDateTimePicker4, the day the list shows
    RecordsList,       // RzListView1
    StayOnTop,         // Label25
    ReminderText,      // Memo2
    NotepadText,       // Memo4
    PhoneList,         // RzListView2
    HomePhone,         // LMDMaskEdit1
    WorkPhone,         // LMDMaskEdit3
    MobilePhone,       // LMDMaskEdit2
    HistoryList,       // ListBox2
    Count
};

QString AccessibleText(AccessibleId id, Language language);

// Said, and shown beside the picker, when a typed date is no date.
QString DateRefusedText(Language language);

} // namespace i18n
