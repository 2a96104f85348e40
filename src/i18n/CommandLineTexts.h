#pragma once

#include <QString>

#include "i18n/Texts.h"

// What `tolvik --help` prints, which comes before any window or options file.
namespace i18n {

// The desktop's language (LANG, LC_ALL...), Russian or else English.
Language DesktopLanguage();

// The usage and the options, ending in a line end.
QString CommandLineHelp(Language language);

} // namespace i18n
