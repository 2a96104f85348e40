#pragma once

class QCoreApplication;
class QLocale;
class QTranslator;

// Qt's own texts (the Yes and No of question boxes, the file chooser) in the
// desktop's language, from Qt's installed translations. False when there is
// none for that language: Qt's English texts stay.
bool LoadQtTranslations(QCoreApplication &app, QTranslator &translator, const QLocale &locale);
