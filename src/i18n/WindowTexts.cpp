/*
 * Supplies the window's words that are not in the TextId table: page hints, question captions and
 * texts, and the messages of the Add page and the record commands. Each wording is chosen by Pick
 * between two UTF-8 literals, and a few reuse the product constants or the text table. Messages
 * that name a date or a path fill a single %1 placeholder with arg.
 */
#include "i18n/WindowTexts.h"

#include <array>

#include "i18n/ProductTexts.h"

namespace i18n {

namespace {

// Any language other than English gives the Russian literal. The choice is made before conversion,
// so only one literal is decoded.
QString Pick(Language language, const char *russian, const char *english)
{
    return QString::fromUtf8(language == English ? english : russian);
}

} // namespace

QString PageHint(Language language, int pageIndex)
{
    // Page 1 (Add record) and any index outside 0 to 6 fall to the default and get an empty hint.
    switch (pageIndex) {
    case 0:
        // The English wording here is empty, so the Records page shows a hint only in Russian.
        return Pick(language, "Весь мир открывается перед тем, кому удаётся преобразовать свои мечты в цели...", "");
    case 2:
        return Pick(language, "Настройки задействуются при следующем запуске толвика...",
                    "need restart application...");
    case 3:
        // Page 3 (Reminder) shows the same signature in both languages.
        return MakerSignature;
    case 4:
        return Pick(language, "Для сохранения дважды щёлкните мышкой в окне...", "DoubleClick for save notes...");
    case 5:
        return Pick(language, "Для поиска щёлкните мышкой на список и набирайте имя...",
                    "For Searching click on list and hit name...");
    case 6:
        // The address is appended after the chosen prefix, so it appears in both languages.
        return Pick(language, "Связаться с автором можно по адресу: ", "mail to: ") + ContactAddress;
    default:
        return {};
    }
}

QString QuestionTitle(Language language)
{
    // Reuses the table's application title, so every question box carries the same name as the
    // application.
    return Text(TextId::ApplicationTitle, language);
}

QString CloseQuestion(Language language)
{
    return Pick(language, "Закрыть толвик ?", "Close application ?");
}

QString DeleteQuestion(Language language)
{
    return Pick(language, "Удалить эту запись?", "Delete this entry?");
}

QString PostponeQuestion(Language language)
{
    return Pick(language, "Вы уверены что хотите перенести запись на следующий день?", "You sure you want do it ?");
}

QString InvalidDateMessage(Language language, const QString &dateText)
{
    // At most 40 characters of the date are shown, with no ellipsis added, so a very long bad line
    // still gives a small box.
    return Pick(language, "'%1' - неверная дата", "'%1' is not a valid date").arg(dateText.left(40));
}

QString RecordGoneMessage(Language language)
{
    return Pick(language, "Этой записи уже нет в дневнике: её удалила другая программа. Ничего не изменено.",
                "This entry is no longer in the diary: another program removed it. Nothing was changed.");
}

QString PhoneEntryGoneMessage(Language language)
{
    return Pick(language, "Этой записи уже нет в телефонной книге: её удалила другая программа. Ничего не изменено.",
                "This entry is no longer in the phone book: another program removed it. Nothing was changed.");
}

QString LaunchPathNotStorableMessage(Language language, const QString &path)
{
    // The path follows a line break and is inserted unchanged.
    return Pick(language, "Этот файл нельзя выбрать: в его пути есть знаки, которые дневник не может сохранить.\n%1",
                "This file cannot be chosen: its path holds characters the diary cannot store.\n%1")
        .arg(path);
}

QString LaunchPathLineEndMessage(Language language, const QString &path)
{
    // The const path is copied first, because replace changes its string in place. A CR or LF in
    // the name is shown as the two characters "\r" or "\n", so a name such as a, line feed, b.exe
    // appears on one line as a\nb.exe.
    return Pick(language, "Этот файл нельзя выбрать: в его имени есть перевод строки.\n%1",
                "This file cannot be chosen: its name holds a line break.\n%1")
        .arg(QString(path)
                 .replace(QLatin1Char('\r'), QStringLiteral("\\r"))
                 .replace(QLatin1Char('\n'), QStringLiteral("\\n")));
}

} // namespace i18n
