#include "QtTranslations.h"

#include <memory>

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool LoadQtTranslations(QCoreApplication &app, QTranslator &translator, const QLocale &locale)
{
    if (!translator.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    return app.installTranslator(&translator);
}

QLocale QtLocale(i18n::Language language)
{
    return language == i18n::English ? QLocale(QLocale::English, QLocale::UnitedStates)
                                     : QLocale(QLocale::Russian, QLocale::Russia);
}

bool UseQtTranslations(i18n::Language language)
{
    // Lives as long as the process: the application may outlive any window.
    static std::unique_ptr<QTranslator> current;
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return false;
    if (current)
        QCoreApplication::removeTranslator(current.get());
    current = std::make_unique<QTranslator>();
    // English is Qt's own language: no translation is looked for, so a
    // stray English file cannot stand in for it.
    if (language == i18n::English || !LoadQtTranslations(*app, *current, QtLocale(language))) {
        current.reset();
        return false;
    }
    return true;
}
