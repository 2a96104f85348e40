#pragma once

#include <QString>

#include "i18n/Texts.h"

// The window's own words outside the text table: page hints, questions and
// the boxes of the Add page and the record commands.
namespace i18n {

// The status bar's hint for the page at `pageIndex` (0 Records .. 6 History).
QString PageHint(Language language, int pageIndex);

// The caption of every question box: the program's name alone.
QString QuestionTitle(Language language);
QString CloseQuestion(Language language);
QString DeleteQuestion(Language language);
QString PostponeQuestion(Language language);

// A date text that is not a date, named in the box of a postpone.
QString InvalidDateMessage(Language language, const QString &dateText);
// A delete or postpone whose record another program removed from the diary.
QString RecordGoneMessage(Language language);
// A phone book delete whose entry another program removed from the file.
QString PhoneEntryGoneMessage(Language language);

// A chosen launch file the diary cannot hold: its path has characters
// Windows-1251 lacks, or its name holds a line end.
QString LaunchPathNotStorableMessage(Language language, const QString &path);
QString LaunchPathLineEndMessage(Language language, const QString &path);

} // namespace i18n
