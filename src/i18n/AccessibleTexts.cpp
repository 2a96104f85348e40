/*
 * Holds the Russian and English screen-reader names in one table and returns the one for an id and
 * a language, along with the notice for a refused date.
 */
#include "i18n/AccessibleTexts.h"

#include <iterator>

namespace i18n {

namespace {

struct Row {
    AccessibleId id;
    const char *russian;
    const char *english;
};

// In the order of AccessibleId, one row each.
constexpr Row Rows[] = {
    {AccessibleId::RecordsDatePicker, "Дата записей", "Date of entries"},
    {AccessibleId::RecordsList, "Список записей", "List of entries"},
    {AccessibleId::StayOnTop, "Поверх всех окон", "Stay on top"},
    {AccessibleId::ReminderText, "Текст напоминания", "Reminder text"},
    {AccessibleId::NotepadText, "Текст блокнота", "Notes text"},
    {AccessibleId::PhoneList, "Список телефонов", "List of phones"},
    {AccessibleId::HomePhone, "Домашний телефон", "Home phone"},
    {AccessibleId::WorkPhone, "Рабочий телефон", "Work phone"},
    {AccessibleId::MobilePhone, "Мобильный телефон", "Mobile phone"},
    {AccessibleId::HistoryList, "История версий", "Version history"},
};
// Only the count is checked: a row out of order would silently give another control's name.
static_assert(std::size(Rows) == std::size_t(AccessibleId::Count), "one row for each name");

} // namespace

QString AccessibleText(AccessibleId id, Language language)
{
    const std::size_t index = std::size_t(id);
    // Count, or any other value past the table, gives an empty name.
    if (index >= std::size(Rows))
        return {};
    // The literals are UTF-8 bytes, so the Cyrillic texts come out right only through fromUtf8.
    return QString::fromUtf8(language == English ? Rows[index].english : Rows[index].russian);
}

QString DateRefusedText(Language language)
{
    return QString::fromUtf8(language == English ? "Not a date: the last good date is kept"
                                                 : "Такой даты нет: оставлена прежняя дата");
}

} // namespace i18n
