#pragma once

#include <vector>

#include <QString>
#include <QStringList>

#include "i18n/Language.h"
#include "i18n/ProductTexts.h"

// Every fixed text of the window in Russian and English, as data. Each page
// sets its own controls' texts from it, by the text's id.
namespace i18n {

// The texts of the window, named after the control that shows them (a hint
// or a list entry after its control, a page by its subject).
enum class TextId {
    WindowTitle,
    ApplicationTitle, // the application's display name
    TrayHint,
    TitleLabel,  // Label9's bare title; the window appends VersionText
    DialogTitle, // the file chooser's title
    PageRecords,
    PageAddRecord,
    PageOptions,
    PageReminder,
    PageNotepad,
    PagePhones,
    PageHistory,
    // Records page.
    Label10,
    FilterToday, // RzLineComboBox1's entries, in order
    FilterTomorrow,
    FilterNotReminded,
    FilterByDate,
    FilterAll,
    Label21,
    Label21Hint,
    RecordColumnDate, // RzListView1's columns, in order
    RecordColumnTime,
    RecordColumnMessage,
    RecordColumnLaunchFile,
    RecordColumnOptions,
    RecordColumnReversDate,
    // Add record page.
    Label3,
    Label4,
    Label18,
    Label19,
    RzSpinEdit1Hint,
    RzSpinEdit2Hint,
    LMDCheckBox9,
    LMDCheckBox9Hint,
    Label16,
    Label17,
    Label2,
    LMDCheckBox8,
    LMDCheckBox10,
    LMDCheckBox10Hint,
    Label14,
    RzBmpButton4,
    RzBmpButton1,
    // Options page.
    LMDCheckBox1,
    LMDCheckBox5,
    LMDCheckBox2,
    LMDCheckBox3,
    LMDCheckBox4,
    LMDCheckBox6,
    RzBmpButton2,
    // Reminder and notepad pages.
    Label12,
    RzBmpButton3,
    // Phone book page.
    RzBmpButton7,
    RzBmpButton7Hint,
    PhoneColumnName, // RzListView2's columns, in order
    PhoneColumnPhones,
    PhoneColumnAddress,
    Label15,
    Label20,
    Label13,
    RzBmpButton8,
    // Menu items: the tray's, the record list's, the phone list's.
    N1,
    N6,
    N2,
    N3,
    N4,
    N5,
    N12,
    N13,
    N8,
    N9,
    N10,
    N7,
    N11,
    Count
};

struct TextEntry {
    TextId id;
    QString russian;
    QString english;
    // The caption before any language is applied: the Russian text, but for
    // the hints (none) and a few menu items and the title.
    QString layout;

    const QString &text(Language language) const { return language == English ? english : russian; }
};

// The complete table, one entry per TextId, in its order.
const std::vector<TextEntry> &TextTable();

QString Text(TextId id, Language language);
QString LayoutText(TextId id);

// Put in front of today's date in the date headers, with its trailing blank.
QString TodayPrefix(Language language);

// The 77 lines of the History page.
const QStringList &HistoryLines();

// Messages the window shows in its error boxes.
QString ErrorTitle(Language language);
// Says how many records have a date that is not a date, and quotes the
// first five of those dates, each cut after 40 characters.
QString BadDateMessage(Language language, const QStringList &dateTexts);
QString WriteFailedMessage(Language language, const QString &filePath, const QString &reason);

} // namespace i18n

namespace i18n {

// The box of a start that cannot go on for a reason outside the files (those
// are in FileTexts.h), and the notice of a data folder whose files show but
// cannot be saved.
QString StartFailedMessage(Language language, const QString &what);
QString ReadOnlyFolderMessage(Language language, const QString &folder);

} // namespace i18n

namespace i18n {

// The phone book.
QString PhoneDeleteQuestion(Language language);
// An add before the book was read would replace the stored book.
QString PhoneBookNotReadMessage(Language language);

} // namespace i18n
