/*
 * Chooses the help text's language from the system locale and returns the usage text in Russian or
 * English.
 */
#include "i18n/CommandLineTexts.h"

#include <QLocale>

namespace i18n {

Language DesktopLanguage()
{
    // Every locale language other than Russian gives English.
    return QLocale::system().language() == QLocale::Russian ? Russian : English;
}

QString CommandLineHelp(Language language)
{
    // Both texts end in a line end, so the caller can print them as they are.
    if (language == English)
        return QStringLiteral("Usage: tolvik [--version | --help | Qt options]\n"
                              "Tolvik, a daily planner with dated reminders, a phone book and a notepad.\n"
                              "\n"
                              "  --version  print the version and exit\n"
                              "  --help     print this help and exit\n");
    return QStringLiteral("Запуск: tolvik [--version | --help | параметры Qt]\n"
                          "Толвик: ежедневник с напоминаниями, телефонной книгой и блокнотом.\n"
                          "\n"
                          "  --version  показать версию и выйти\n"
                          "  --help     показать эту справку и выйти\n");
}

} // namespace i18n
