#pragma once

#include "i18n/Texts.h"

class QCoreApplication;
class QLocale;
class QTranslator;

// Qt's own texts (the Yes and No of question boxes, the file chooser, the
// calendar's buttons) from Qt's installed translations. False when there is
// none for that language: Qt's English texts stay.
bool LoadQtTranslations(QCoreApplication &app, QTranslator &translator, const QLocale &locale);

// The locale of a language of the window: its calendars' month and day
// names, and the translation of Qt's texts.
QLocale QtLocale(i18n::Language language);

// Qt's texts in `language` from now on, whatever the desktop's language: the
// one translator of Qt's texts is replaced at each call. False when Qt has no
// translation for it (English), which leaves Qt's own English texts.
bool UseQtTranslations(i18n::Language language);
