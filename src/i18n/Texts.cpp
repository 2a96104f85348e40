/*
 * Holds every fixed text of the window as a constant array of Russian, English and optional layout
 * wordings, which is checked at compile time to follow TextId and turned on first use into a
 * static table that Text and LayoutText index by the id's number. The History page's lines are
 * built once the same way. The message functions assemble error and question wording for the
 * boxes, and bad dates are quoted through a helper that caps how many are shown and how long each
 * one is. In every function, any language other than English gets the Russian wording.
 */
#include "i18n/Texts.h"

#include <iterator>

#include <QDir>

// Every blank inside these texts is deliberate: the bitmap buttons centre
// their captions by leading blanks, the English tabs are padded so that both
// languages give tabs of a similar width, and the labels that end in a blank
// have a control or a number right after them.
namespace i18n {
namespace {

// One text of the window: its Russian and English wording and, where it
// differs from the Russian one, the caption its control has before any
// language is applied (nullptr: the same as the Russian).
struct Row {
    // Tells which TextId the row belongs to; RowsInOrder compares it with the row's position.
    TextId id;
    // UTF-8 literals, converted with QString::fromUtf8 when the table is built.
    const char *russian;
    const char *english;
    // Any non-null pointer is used as the layout exactly as written, NoHint included, so the hints
    // get an empty layout instead of their Russian text.
    const char *layout = nullptr;
};

// No hint before a language is applied.
constexpr const char *NoHint = "";

// In the order of TextId, one row each.
constexpr Row Rows[] = {
    {TextId::WindowTitle, "Толвик", "Tolvik"},
    {TextId::ApplicationTitle, "Толвик", "Tolvik"},
    {TextId::TrayHint, "Толвик", "Tolvik"},
    {TextId::TitleLabel, "\"Толвик\" ", "\"Tolvik\" ", "\"Толвик\"  "},
    {TextId::DialogTitle, "Выбор файла для запуска", "Select File for Launch"},

    {TextId::PageRecords, "Записи", "    Entries    "},
    {TextId::PageAddRecord, "Добавить запись", "  Add new entry  "},
    {TextId::PageOptions, "Настройки", "   Options   "},
    {TextId::PageReminder, "Напоминание", " Reminder "},
    {TextId::PageNotepad, "Блокнот", "   Notes   "},
    {TextId::PagePhones, "Телефоны", " Phones "},
    {TextId::PageHistory, "История", " History "},

    // Records page.
    {TextId::Label10, "Записи ", "Entries "},
    {TextId::FilterToday, "на сегодня", "today"},
    {TextId::FilterTomorrow, "на завтра", "tomorrow"},
    {TextId::FilterNotReminded, "не напомненные", "not reminded"},
    {TextId::FilterByDate, "по дате", "by date"},
    {TextId::FilterAll, "ВСЕ", "Show ALL"},
    {TextId::Label21, "Всего записей: ", "Entries Count: "},
    {TextId::Label21Hint, "Показанных в списке", "Showed in list", NoHint},
    {TextId::RecordColumnDate, "Дата", "Date"},
    {TextId::RecordColumnTime, "Время", "Time"},
    {TextId::RecordColumnMessage, "Сообщение", "Message"},
    {TextId::RecordColumnLaunchFile, "Запускаемый файл", "Launch file"},
    {TextId::RecordColumnOptions, "параметры записи", "Entry options"},
    {TextId::RecordColumnReversDate, "Дата наоборот", "ReversDate", "дата наоборот"},

    // Add record page.
    {TextId::Label3, "Дата:", "Date:"},
    {TextId::Label4, "Время:", "Time:"},
    {TextId::Label18, "часы", "hour"},
    {TextId::Label19, "минуты", "min"},
    {TextId::RzSpinEdit1Hint, "Используйте MouseScroll...", "Use MouseScroll...", NoHint},
    {TextId::RzSpinEdit2Hint, "Используйте MouseScroll...", "Use MouseScroll...", NoHint},
    {TextId::LMDCheckBox9, "Знаменательная дата", "Favorite date"},
    {TextId::LMDCheckBox9Hint, "Дни рождения, праздники...", "Birthdays, holidays...", NoHint},
    {TextId::Label16, "Повторять через каждые", " Repeat every"},
    {TextId::Label17, "минут", "minutes"},
    {TextId::Label2, "Показывать сообщение:", "Show Message:"},
    {TextId::LMDCheckBox8, "Воспроизводить звук", "Play sound"},
    {TextId::LMDCheckBox10, "Выключить компьютер !", "Power off PC !"},
    {TextId::LMDCheckBox10Hint, "Только Windows Me", "Only Windows Me"},
    {TextId::Label14, "Запускать файл:", "Launch File:"},
    {TextId::RzBmpButton4, "     открыть", "   Browse"},
    {TextId::RzBmpButton1, "     сохранить", "   Save"},

    // Options page.
    {TextId::LMDCheckBox1, "Не показывать окно при запуске (запускать в трей)", "Run to tray"},
    {TextId::LMDCheckBox5, "Показывать окно только если есть записи на этот день",
     "Don`t run to tray, if have entries for this day"},
    {TextId::LMDCheckBox2, "Востанавливать окно программы из трея одним щелчком",
     "Restore window from tray by one click"},
    {TextId::LMDCheckBox3, "Оставаться поверх всех окон", "Stay on top"},
    {TextId::LMDCheckBox4, "Запускать при загрузке Windows", "Start with Windows"},
    {TextId::LMDCheckBox6, "Чёрная окантовка", "Black Flat Border`s"},
    {TextId::RzBmpButton2, "     сохранить", "   Save"},

    // Reminder and notepad pages.
    {TextId::Label12, "Напоминание:", "Message:"},
    {TextId::RzBmpButton3, "     сохранить", "   Save"},

    // Phone book page.
    {TextId::RzBmpButton7, "      прочитать", "  Read"},
    {TextId::RzBmpButton7Hint, "нажмите для начала работы с телефонной книгой...",
     "press this button for start work with phonebook..."},
    {TextId::PhoneColumnName, "Имя", "Name"},
    {TextId::PhoneColumnPhones, "Дом./Раб./Моб. Телефон", "Home/Work/Mob.Phone #"},
    {TextId::PhoneColumnAddress, "Адрес", "address"},
    {TextId::Label15, "Имя:", "Name:"},
    {TextId::Label20, "Дом./Раб./Моб. Телефон", "Home/Work/Mob.Phone #"},
    {TextId::Label13, "Адрес:", "address:"},
    {TextId::RzBmpButton8, "     добавить", "  Add"},

    // Tray menu.
    {TextId::N1, "Показать окно", "show window"},
    {TextId::N6, "Блокнот", "note`s"},
    {TextId::N2, "Выгрузить толвик", "exit"},
    // Record list menu.
    {TextId::N3, "Показывать заголовки колонок", "Show column headers", "Показывать заголовки  колонок"},
    {TextId::N4, "Сортировать по дате", "Sort by Date"},
    {TextId::N5, "Сортировать по времени", "Sort by Time"},
    {TextId::N12, "Удалить эту запись", "Delete this entry", "удалить эту запись"},
    {TextId::N13, "перенести на следующий день", "move entry to next day"},
    // Phone list menu.
    {TextId::N8, "сортировать по имени", "sort by name"},
    {TextId::N9, "сортировать по номеру", "sort by phone #"},
    {TextId::N10, "сортировать по адресу", "sort by address"},
    {TextId::N7, "Показывать заголовки колонок", "Show column headers"},
    {TextId::N11, "Удалить эту запись", "Delete this entry", "удалить запись"},
};
// Together with the order check below, this makes TextTable()[n] the row of TextId n. An id added
// without a row, or a row without an id, stops the build.
static_assert(std::size(Rows) == std::size_t(TextId::Count), "one row for every text");

// Evaluated by the compiler inside static_assert. It walks every row and fails at the first one
// whose id is not its position.
constexpr bool RowsInOrder()
{
    for (std::size_t i = 0; i < std::size(Rows); ++i)
        if (Rows[i].id != TextId(i))
            return false;
    return true;
}
static_assert(RowsInOrder(), "the rows follow TextId, so a text is found by its number");

// Converts each row once; the result is kept in the static of TextTable.
std::vector<TextEntry> BuildTextTable()
{
    std::vector<TextEntry> table;
    // The size is known from the array, so the vector allocates only once.
    table.reserve(std::size(Rows));
    for (const Row &row : Rows) {
        // The Russian string is converted once and reused as the layout when row.layout is null.
        // For example, DialogTitle's layout equals its Russian text, while TitleLabel's layout has
        // two trailing blanks where its Russian text has one.
        const QString russian = QString::fromUtf8(row.russian);
        table.push_back(
            {row.id, russian, QString::fromUtf8(row.english), row.layout ? QString::fromUtf8(row.layout) : russian});
    }
    return table;
}

// The History page: title, a word to the user, then the change log, oldest
// entry first. Detail lines start with "- "; a detail too long for one line
// continues on the next, indented by two blanks.
const char *const HistoryText[] = {
    "\"Tolvik for Windows ver.2\"",
    "платформа: Windows Me",
    "",
    "без ограничений",
    "",
    "Программа не проверялась под Windows 2000 и Windows XP,",
    "работа под этими системами не гарантируется.",
    "",
    "Если вы нашли ошибку, пожалуйста, напишите о ней",
    "по адресу tolvik@x.test",
    "",
    "Если у вас есть идеи, как сделать толвик удобнее,",
    "присылайте их - все письма будут прочитаны,",
    "а лучшие идеи войдут в следующие версии.",
    "",
    "автор: разработчики Толвика",
    "",
    "e-mail: tolvik@x.test",
    "",
    "[2:19 30.07.2003] программа в стадии разработки",
    "- значок в трее и меню по правой кнопке",
    "- список записей на сегодня",
    "[23:40 04.08.2003] версия 0.9.0.0",
    "- напоминание в заданное время",
    "- запуск файла вместе с напоминанием",
    "[10.08.2003] версия 1.0.0.0",
    "- первая рабочая версия",
    "- настройки хранятся в файле tolvik.ini",
    "[1:15 23.08.2003] версия 1.0.1.0",
    "- звуковой сигнал при напоминании",
    "- повтор напоминания через заданное число минут",
    "[22:05 07.09.2003] версия 1.1.0.0",
    "- фильтр списка: на сегодня, на завтра, не напомненные,",
    "  по дате и все записи",
    "- сортировка по дате и по времени",
    "[0:30 28.09.2003] версия 1.1.1.0",
    "- знаменательные даты (дни рождения, праздники)",
    "- исправлена ошибка при удалении записи",
    "[19:45 19.10.2003] версия 1.2.0.0",
    "- телефонная книга",
    "- поиск в телефонной книге по первым буквам",
    "[16.11.2003] версия 1.2.1.0",
    "- блокнот, сохранение двойным щелчком",
    "- выключение компьютера по напоминанию (только Windows Me)",
    "[21:10 07.12.2003] версия 1.3.0.0",
    "- запуск при загрузке Windows",
    "- восстановление окна из трея одним щелчком",
    "[2:47 20.12.2003] версия 1.3.0.1",
    "- перенос записи на следующий день",
    "- окно поверх всех окон",
    "[23:09 05.01.2004] версия 1.3.0.2",
    "- исправлено мигание окна при запуске в трей",
    "- показ окна, только если есть записи на этот день",
    // The rule before version 2: 139 hyphens.
    "-------------------------------------------------------------------------------------------------------------"
    "------------------------------",
    "[18:20 18.01.2004] версия 2.0.0.0",
    "- новый внешний вид: плоские рамки и закладки",
    "- английский интерфейс",
    "- переключение языка без перезапуска",
    "- чёрная окантовка",
    "[0:55 22.01.2004] версия 2.0.0.1",
    "- исправлено сохранение записи с пустым сообщением",
    "- заголовки колонок можно скрыть",
    "[22:30 25.01.2004] версия 2.0.0.2",
    "- удаление записи из телефонной книги",
    "- сортировка телефонов по имени, номеру и адресу",
    "[1:05 28.01.2004] версия 2.0.0.3",
    "- счётчик показанных записей",
    "- подсказки к полям ввода",
    "- часы и минуты меняются колёсиком мыши",
    "[13:40 31.01.2004] версия 2.0.0.4",
    "- исправлена ошибка при переходе через полночь",
    "- знаменательная дата переносится на следующий год",
    "[20:00 02.02.2004] версия 2.0.1.0",
    "- имя владельца компьютера на странице записей",
    "- номер версии на странице истории",
    "- блокнот открывается из меню трея",
    "- мелкие исправления",
};

// Gives one list entry per HistoryText element, so an empty literal becomes an empty line.
QStringList BuildHistoryLines()
{
    QStringList lines;
    // The hyphen rule is written as two adjacent literals, which the compiler joins into one
    // element, so it is a single line here.
    for (const char *line : HistoryText)
        lines << QString::fromUtf8(line);
    return lines;
}

// The first five texts, each quoted and cut after its first 40 characters:
// a line of megabytes read as a date must not make a box of megabytes.
QString QuotedList(const QStringList &texts)
{
    // Caps both the count and the length, so a box stays small however many bad dates there are or
    // however long they are.
    constexpr int MaxListed = 5;
    constexpr qsizetype MaxQuoted = 40;
    QStringList quoted;
    // An empty input gives an empty string.
    for (int i = 0; i < texts.size() && i < MaxListed; ++i) {
        const QString &text = texts.at(i);
        // Only texts longer than 40 characters are cut, to their first 40 plus an ellipsis; a text
        // of exactly 40 is shown whole.
        const QString shown = text.size() > MaxQuoted ? text.left(MaxQuoted) + QStringLiteral("…") : text;
        quoted << QLatin1Char('\'') + shown + QLatin1Char('\'');
    }
    QString list = quoted.join(QLatin1String(", "));
    // Marks that more texts exist than are quoted. For six texts, five appear, joined by ", ", and
    // " …" follows.
    if (texts.size() > MaxListed)
        list += QStringLiteral(" …");
    return list;
}

} // namespace

// The function-local static is built on the first call, and the language guarantees that
// initialisation happens only once even with several threads. Every later call returns the same
// vector, so references to it stay valid until the program ends.
const std::vector<TextEntry> &TextTable()
{
    static const std::vector<TextEntry> table = BuildTextTable();
    return table;
}

QString Text(TextId id, Language language)
{
    // Indexing by the id's number relies on the static_asserts above and has no bounds check, so
    // TextId::Count, which has no row, is not a valid argument.
    return TextTable()[std::size_t(id)].text(language);
}

QString LayoutText(TextId id)
{
    // The layout text does not depend on the language; it is the caption a control has before any
    // language is applied.
    return TextTable()[std::size_t(id)].layout;
}

QString TodayPrefix(Language language)
{
    // The trailing blank separates the prefix from the date that the caller appends.
    return language == English ? QStringLiteral("Today: ") : QStringLiteral("Сегодня: ");
}

const QStringList &HistoryLines()
{
    // Built once, like the text table; callers share this single list.
    static const QStringList lines = BuildHistoryLines();
    return lines;
}

QString ErrorTitle(Language language)
{
    return language == English ? QStringLiteral("Error") : QStringLiteral("Ошибка");
}

// The count is taken from the list itself, not from the quoted part, so it includes dates beyond
// the first five.
QString BadDateMessage(Language language, const QStringList &dateTexts)
{
    const QString list = QuotedList(dateTexts);
    const qsizetype count = dateTexts.size();
    if (language == English) {
        // Only the English text changes its noun for one record. With two dates it reads "Invalid
        // date in 2 records of tolvik.dat: 'x', 'y'. The records are kept."; with an empty list it
        // says "0 records" followed by an empty quote list.
        const QString records = count == 1 ? QStringLiteral("1 record") : QStringLiteral("%1 records").arg(count);
        const QString kept =
            count == 1 ? QStringLiteral("The record is kept.") : QStringLiteral("The records are kept.");
        // The multi-argument arg fills %1 to %3 in one pass, so a "%2" inside a quoted date is not
        // treated as a placeholder and replaced again.
        return QStringLiteral("Invalid date in %1 of tolvik.dat: %2. %3").arg(records, list, kept);
    }
    // The Russian wording puts the count in parentheses and avoids noun agreement; only the
    // closing sentence switches between singular and plural.
    const QString kept = count == 1 ? QStringLiteral("Запись сохранена.") : QStringLiteral("Записи сохранены.");
    return QStringLiteral("Неверная дата в файле tolvik.dat (записей: %1): %2. %3")
        .arg(QString::number(count), list, kept);
}

QString WriteFailedMessage(Language language, const QString &filePath, const QString &reason)
{
    const QString text = language == English ? QStringLiteral("Cannot write file \"%1\": %2")
                                             : QStringLiteral("Не удалось записать файл \"%1\": %2");
    // QDir::toNativeSeparators shows the path with the platform's separators, backslashes on
    // Windows. Both values go in a single arg call, so percent signs in the path are never
    // substituted.
    return text.arg(QDir::toNativeSeparators(filePath), reason);
}

} // namespace i18n

namespace i18n {

QString StartFailedMessage(Language language, const QString &what)
{
    // Plain concatenation, so the text passed as `what` is appended unchanged, whatever it
    // contains.
    return (language == English ? QStringLiteral("Cannot start: ") : QStringLiteral("Не удалось запустить: ")) + what;
}

QString ReadOnlyFolderMessage(Language language, const QString &folder)
{
    const QString text =
        language == English
            ? QStringLiteral("The folder \"%1\" cannot be written: the records are shown, but no change will be saved.")
            : QStringLiteral("В папку \"%1\" нельзя записать: записи показаны, но изменения не сохранятся.");
    // The folder is the only placeholder; native separators make the path match what the user sees
    // in the file manager.
    return text.arg(QDir::toNativeSeparators(folder));
}

} // namespace i18n

namespace i18n {

QString PhoneDeleteQuestion(Language language)
{
    return language == English ? QStringLiteral("Delete this entry?") : QStringLiteral("Удалить эту запись?");
}

QString PhoneBookNotReadMessage(Language language)
{
    // The Russian sentence is written as two adjacent literals that the compiler joins into one
    // string.
    return language == English ? QStringLiteral("Read the phone book first: an entry added now would replace it.")
                               : QStringLiteral("Сначала прочитайте телефонную книгу: запись, добавленная сейчас, "
                                                "заменила бы её.");
}

} // namespace i18n
