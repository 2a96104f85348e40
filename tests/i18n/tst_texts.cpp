/*
 * Tests the translated text table. Each TextEntry holds a layout caption, a Russian text and an
 * English text, and the table is indexed by TextId. The checks cover which entries keep outer
 * blanks, which characters each language may use, sample captions, the History text and the
 * message builders. PaddedTexts both supplies rows to paddedTextsKeepTheirBlanks and exempts its
 * entries in noOtherTextHasOuterBlanks, so a padded text missing from that list fails the second
 * test.
 */
#include <algorithm>
#include <set>
#include <tuple>

#include <QDateTime>
#include <QRegularExpression>
#include <QtTest>

#include "i18n/Texts.h"

using i18n::English;
using i18n::Language;
using i18n::Russian;
using i18n::TextId;

Q_DECLARE_METATYPE(i18n::Language)
Q_DECLARE_METATYPE(i18n::TextId)

namespace {

// Looks an entry up by the numeric TextId, so table positions must match TextId values. at()
// throws if the id is outside the table.
const i18n::TextEntry &Entry(TextId id)
{
    return i18n::TextTable().at(std::size_t(id));
}

// Counts only spaces. A text made entirely of blanks returns its full length here and in
// TrailingBlanks.
int LeadingBlanks(const QString &text)
{
    int n = 0;
    while (n < text.size() && text.at(n) == u' ')
        ++n;
    return n;
}

int TrailingBlanks(const QString &text)
{
    int n = 0;
    while (n < text.size() && text.at(text.size() - 1 - n) == u' ')
        ++n;
    return n;
}

// The texts whose outer blanks are part of the text, with their counts.
struct Padding {
    // Name used for the QTest data row.
    const char *rowName;
    TextId id;
    Language language;
    int leading;
    int trailing;
};

// Built once on first use and shared by both tests that read it.
const std::vector<Padding> &PaddedTexts()
{
    static const std::vector<Padding> padded = {
        {"ru RzBmpButton1", TextId::RzBmpButton1, Russian, 5, 0},
        {"ru RzBmpButton2", TextId::RzBmpButton2, Russian, 5, 0},
        {"ru RzBmpButton3", TextId::RzBmpButton3, Russian, 5, 0},
        {"ru RzBmpButton4", TextId::RzBmpButton4, Russian, 5, 0},
        {"ru RzBmpButton8", TextId::RzBmpButton8, Russian, 5, 0},
        {"ru RzBmpButton7", TextId::RzBmpButton7, Russian, 6, 0},
        {"en RzBmpButton1", TextId::RzBmpButton1, English, 3, 0},
        {"en RzBmpButton2", TextId::RzBmpButton2, English, 3, 0},
        {"en RzBmpButton3", TextId::RzBmpButton3, English, 3, 0},
        {"en RzBmpButton4", TextId::RzBmpButton4, English, 3, 0},
        {"en RzBmpButton7", TextId::RzBmpButton7, English, 2, 0},
        {"en RzBmpButton8", TextId::RzBmpButton8, English, 2, 0},
        {"en page 0", TextId::PageRecords, English, 4, 4},
        {"en page 1", TextId::PageAddRecord, English, 2, 2},
        {"en page 2", TextId::PageOptions, English, 3, 3},
        {"en page 3", TextId::PageReminder, English, 1, 1},
        {"en page 4", TextId::PageNotepad, English, 3, 3},
        {"en page 5", TextId::PagePhones, English, 1, 1},
        {"en page 6", TextId::PageHistory, English, 1, 1},
        {"en Label16", TextId::Label16, English, 1, 0},
        {"ru bare title", TextId::TitleLabel, Russian, 0, 1},
        {"en bare title", TextId::TitleLabel, English, 0, 1},
        {"ru Label10", TextId::Label10, Russian, 0, 1},
        {"en Label10", TextId::Label10, English, 0, 1},
        {"ru Label21", TextId::Label21, Russian, 0, 1},
        {"en Label21", TextId::Label21, English, 0, 1},
    };
    return padded;
}

// Linear search; the list is short.
bool IsPadded(TextId id, Language language)
{
    for (const Padding &p : PaddedTexts())
        if (p.id == id && p.language == language)
            return true;
    return false;
}

const QRegularExpression &EntryHeader()
{
    // "[h:mm dd.MM.yyyy] text" or, for two entries, "[dd.MM.yyyy] text".
    static const QRegularExpression header(QStringLiteral(R"(^\[(?:(\d{1,2}:\d{2}) )?(\d{2}\.\d{2}\.\d{4})\] \S.*$)"));
    return header;
}

} // namespace

class TstTexts : public QObject {
    Q_OBJECT

private slots:
    void layoutCaptionsWhereTheyDiffer_data();
    void layoutCaptionsWhereTheyDiffer();
    void bothLanguagesAreFilled();
    void paddedTextsKeepTheirBlanks_data();
    void paddedTextsKeepTheirBlanks();
    void noOtherTextHasOuterBlanks();
    void graveAccentsOnlyWhereWritten();
    void spotChecks_data();
    void spotChecks();
    void languageValues_data();
    void languageValues();
    void historyHeadAndRule();
    void historyChangeLogStructure();
    void badDateMessage_data();
    void badDateMessage();
    void writeFailedMessage_data();
    void writeFailedMessage();
    void startMessages_data();
    void startMessages();
};

void TstTexts::layoutCaptionsWhereTheyDiffer_data()
{
    QTest::addColumn<TextId>("id");
    QTest::addColumn<QString>("layout");
    // Before a language is applied the hints are empty, and the title and a
    // few menu items read as the layout wrote them.
    QTest::newRow("bare title, two blanks") << TextId::TitleLabel << "\"Толвик\"  ";
    QTest::newRow("count hint") << TextId::Label21Hint << "";
    QTest::newRow("hour hint") << TextId::RzSpinEdit1Hint << "";
    QTest::newRow("minute hint") << TextId::RzSpinEdit2Hint << "";
    QTest::newRow("favourite date hint") << TextId::LMDCheckBox9Hint << "";
    QTest::newRow("reversed date column") << TextId::RecordColumnReversDate << "дата наоборот";
    // The layout caption has two blanks between its words, while the Russian text, checked in
    // spotChecks, has one.
    QTest::newRow("record headers, two blanks") << TextId::N3 << "Показывать заголовки  колонок";
    QTest::newRow("delete record") << TextId::N12 << "удалить эту запись";
    QTest::newRow("delete phone") << TextId::N11 << "удалить запись";
}

void TstTexts::layoutCaptionsWhereTheyDiffer()
{
    QFETCH(TextId, id);
    QFETCH(QString, layout);
    QCOMPARE(i18n::LayoutText(id), layout);
    // Every other text's layout caption is its Russian one.
    int differing = 0;
    for (const i18n::TextEntry &entry : i18n::TextTable())
        differing += entry.layout != entry.russian ? 1 : 0;
    QCOMPARE(differing, 9);
}

// Both texts must be non-blank and the Russian text must contain a Cyrillic letter. English may
// use only printable ASCII from 0x20 to 0x7E, which excludes tabs, line breaks and accented
// letters.
void TstTexts::bothLanguagesAreFilled()
{
    static const QRegularExpression cyrillic(QStringLiteral("\\p{Cyrillic}"));
    for (const i18n::TextEntry &entry : i18n::TextTable()) {
        // The failure message names the entry by its numeric id.
        const QByteArray where = "text " + QByteArray::number(int(entry.id));
        QVERIFY2(!entry.russian.trimmed().isEmpty(), where);
        QVERIFY2(!entry.english.trimmed().isEmpty(), where);
        QVERIFY2(entry.russian.contains(cyrillic), where);
        for (const QChar c : entry.english)
            QVERIFY2(c.unicode() >= 0x20 && c.unicode() < 0x7F, where);
    }
}

void TstTexts::paddedTextsKeepTheirBlanks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("leading");
    QTest::addColumn<int>("trailing");
    for (const Padding &p : PaddedTexts()) {
        QTest::newRow(p.rowName) << Entry(p.id).text(p.language) << p.leading << p.trailing;
    }
    // Today prefixes are joined with the date that follows, so each keeps one trailing blank.
    QTest::newRow("ru today prefix") << i18n::TodayPrefix(Russian) << 0 << 1;
    QTest::newRow("en today prefix") << i18n::TodayPrefix(English) << 0 << 1;
}

void TstTexts::paddedTextsKeepTheirBlanks()
{
    QFETCH(QString, text);
    QFETCH(int, leading);
    QFETCH(int, trailing);
    QCOMPARE(LeadingBlanks(text), leading);
    QCOMPARE(TrailingBlanks(text), trailing);
    // Apart from the outer blanks, no padded text may contain a double blank.
    QVERIFY(!text.trimmed().contains(QLatin1String("  ")));
}

// trimmed() removes all outer whitespace, so this rejects tabs and line breaks at the ends as well
// as blanks.
void TstTexts::noOtherTextHasOuterBlanks()
{
    for (const i18n::TextEntry &entry : i18n::TextTable())
        for (const Language language : {Russian, English})
            if (!IsPadded(entry.id, language))
                QVERIFY2(entry.text(language) == entry.text(language).trimmed(), qPrintable(entry.text(language)));
}

// Russian never uses a grave accent, and English never uses an apostrophe. Exactly the three
// English texts listed, in table order, write one with a grave accent.
void TstTexts::graveAccentsOnlyWhereWritten()
{
    QStringList withGrave;
    for (const i18n::TextEntry &entry : i18n::TextTable()) {
        QVERIFY(!entry.russian.contains(u'`'));
        QVERIFY(!entry.english.contains(u'\''));
        if (entry.english.contains(u'`'))
            withGrave << entry.english;
    }
    QCOMPARE(withGrave, (QStringList{QStringLiteral("Don`t run to tray, if have entries for this day"),
                                     QStringLiteral("Black Flat Border`s"), QStringLiteral("note`s")}));
}

void TstTexts::spotChecks_data()
{
    QTest::addColumn<TextId>("id");
    QTest::addColumn<QString>("russian");
    QTest::addColumn<QString>("english");

    QTest::newRow("window caption") << TextId::WindowTitle << "Толвик"
                                    << "Tolvik";
    QTest::newRow("bare title") << TextId::TitleLabel << "\"Толвик\" "
                                << "\"Tolvik\" ";
    QTest::newRow("file dialog") << TextId::DialogTitle << "Выбор файла для запуска"
                                 << "Select File for Launch";
    // The two blanks on each side match the PaddedTexts entry for this page.
    QTest::newRow("add page") << TextId::PageAddRecord << "Добавить запись"
                              << "  Add new entry  ";
    QTest::newRow("filter all") << TextId::FilterAll << "ВСЕ"
                                << "Show ALL";
    QTest::newRow("reversed date column") << TextId::RecordColumnReversDate << "Дата наоборот"
                                          << "ReversDate";
    QTest::newRow("phone column") << TextId::PhoneColumnPhones << "Дом./Раб./Моб. Телефон"
                                  << "Home/Work/Mob.Phone #";
    QTest::newRow("restore by click") << TextId::LMDCheckBox2 << "Востанавливать окно программы из трея одним щелчком"
                                      << "Restore window from tray by one click";
    QTest::newRow("read hint") << TextId::RzBmpButton7Hint << "нажмите для начала работы с телефонной книгой..."
                               << "press this button for start work with phonebook...";
    QTest::newRow("delete record") << TextId::N12 << "Удалить эту запись"
                                   << "Delete this entry";
    QTest::newRow("column headers") << TextId::N7 << "Показывать заголовки колонок"
                                    << "Show column headers";
    QTest::newRow("unload") << TextId::N2 << "Выгрузить толвик"
                            << "exit";
}

void TstTexts::spotChecks()
{
    QFETCH(TextId, id);
    QFETCH(QString, russian);
    QFETCH(QString, english);
    QCOMPARE(i18n::Text(id, Russian), russian);
    QCOMPARE(i18n::Text(id, English), english);
}

void TstTexts::languageValues_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("todayPrefix");
    QTest::addColumn<QString>("errorTitle");
    QTest::newRow("Russian") << Russian << "Сегодня: "
                             << "Ошибка";
    QTest::newRow("English") << English << "Today: "
                             << "Error";
}

void TstTexts::languageValues()
{
    QFETCH(Language, language);
    QFETCH(QString, todayPrefix);
    QFETCH(QString, errorTitle);
    QCOMPARE(i18n::TodayPrefix(language), todayPrefix);
    QCOMPARE(i18n::ErrorTitle(language), errorTitle);
}

// The History text has 77 lines. The first four form the head, the contact lines lie among
// positions 4 to 18, and the change log starts at position 19.
void TstTexts::historyHeadAndRule()
{
    const QStringList &lines = i18n::HistoryLines();
    QCOMPARE(lines.size(), 77);
    QCOMPARE(lines.at(0), QStringLiteral("\"Tolvik for Windows ver.2\""));
    QCOMPARE(lines.at(1), QStringLiteral("платформа: Windows Me"));
    QCOMPARE(lines.at(2), QString());
    QCOMPARE(lines.at(3), QStringLiteral("без ограничений"));
    // The History text gives the same address as the mail link.
    QVERIFY(lines.mid(4, 15).contains(QStringLiteral("e-mail: ") + i18n::ContactAddress));
    QVERIFY(lines.mid(4, 15).contains(QStringLiteral("по адресу ") + i18n::ContactAddress));
    QVERIFY(lines.mid(4, 15).contains(QStringLiteral("автор: разработчики Толвика")));
    QCOMPARE(lines.at(19), QStringLiteral("[2:19 30.07.2003] программа в стадии разработки"));
    // Position 53 is a rule of 139 hyphens.
    QCOMPARE(lines.at(53), QString(139, u'-'));
    QVERIFY(lines.at(54).startsWith(QLatin1Char('[')) && lines.at(54).endsWith(QStringLiteral("версия 2.0.0.0")));
    QCOMPARE(lines.at(72), QStringLiteral("[20:00 02.02.2004] версия 2.0.1.0"));
    // The last four lines are detail lines of the final entry.
    for (int i = 73; i < 77; ++i)
        QVERIFY2(lines.at(i).startsWith(QLatin1String("- ")), qPrintable(lines.at(i)));
}

// Lines 20..77: entry headers oldest first, detail lines "- ...", and
// continuation lines indented by two blanks right after a detail.
void TstTexts::historyChangeLogStructure()
{
    const QStringList &lines = i18n::HistoryLines();
    QDateTime previous;
    int dateOnly = 0, entries = 0;
    bool afterDetail = false;
    for (int i = 19; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        // The failure message gives the line's one-based number and its text.
        const QByteArray where = QByteArray::number(i + 1) + ": " + line.toUtf8();
        if (i == 53)
            continue; // the rule before version 2
        const QRegularExpressionMatch header = EntryHeader().match(line);
        if (header.hasMatch()) {
            const QDate date = QDate::fromString(header.captured(2), QStringLiteral("dd.MM.yyyy"));
            const QTime time =
                header.capturedLength(1) ? QTime::fromString(header.captured(1), QStringLiteral("h:mm")) : QTime(0, 0);
            QVERIFY2(date.isValid() && time.isValid(), where);
            const QDateTime when(date, time);
            // Headers must not go back in time; equal times are allowed.
            QVERIFY2(!previous.isValid() || previous <= when, where);
            previous = when;
            dateOnly += header.capturedLength(1) ? 0 : 1;
            ++entries;
            afterDetail = false;
        } else if (line.startsWith(QLatin1String("- ")) && line.size() > 2) {
            afterDetail = true;
        } else {
            // Any other line must be a non-empty continuation indented two blanks. afterDetail
            // stays set across continuation lines and is cleared by each header, so a continuation
            // directly after a header fails, and so does a blank line.
            QVERIFY2(afterDetail && line.startsWith(QLatin1String("  ")) && !line.trimmed().isEmpty(), where);
        }
    }
    // Exactly two headers carry no time.
    QCOMPARE(dateOnly, 2);
    QVERIFY(entries >= 10);
    QVERIFY(lines.contains(QStringLiteral("- чёрная окантовка")));
}

void TstTexts::badDateMessage_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QStringList>("dates");
    QTest::addColumn<QString>("message");

    // Six dates, one more than the five the message lists in full.
    const QStringList six = {"1", "2", "3", "4", "5", "6"};
    const QString forty = QString(40, u'9');
    QTest::newRow("ru one") << Russian << QStringList{"31.02.2004"}
                            << "Неверная дата в файле tolvik.dat (записей: 1): '31.02.2004'. Запись сохранена.";
    QTest::newRow("en one") << English << QStringList{"31.02.2004"}
                            << "Invalid date in 1 record of tolvik.dat: '31.02.2004'. The record is kept.";
    QTest::newRow("en two") << English << QStringList{"31.02.2004", "xx"}
                            << "Invalid date in 2 records of tolvik.dat: '31.02.2004', 'xx'. The records are kept.";
    // An empty date is still quoted, as ''.
    QTest::newRow("en empty text") << English << QStringList{""}
                                   << "Invalid date in 1 record of tolvik.dat: ''. The record is kept.";
    QTest::newRow("ru five listed")
        << Russian << six.mid(0, 5)
        << "Неверная дата в файле tolvik.dat (записей: 5): '1', '2', '3', '4', '5'. Записи сохранены.";
    // Beyond five dates, the first five are listed followed by " …". The count still says 6.
    QTest::newRow("ru six cut") << Russian << six
                                << "Неверная дата в файле tolvik.dat (записей: 6): '1', '2', '3', '4', '5' …. "
                                   "Записи сохранены.";
    QTest::newRow("en six cut") << English << six
                                << "Invalid date in 6 records of tolvik.dat: '1', '2', '3', '4', '5' …. "
                                   "The records are kept.";
    // Forty characters are quoted whole, while the next row's fifty are cut to forty and followed
    // by "…".
    QTest::newRow("en forty characters quoted whole")
        << English << QStringList{forty}
        << "Invalid date in 1 record of tolvik.dat: '" + forty + "'. The record is kept.";
    QTest::newRow("en a long date cut after forty")
        << English << QStringList{forty + "0123456789", "03.02.2004x"}
        << "Invalid date in 2 records of tolvik.dat: '" + forty + "…', '03.02.2004x'. The records are kept.";
    // A one-megabyte date is cut the same way, to forty letters.
    QTest::newRow("ru a line of a megabyte")
        << Russian << QStringList{QString(1 << 20, u'я')}
        << "Неверная дата в файле tolvik.dat (записей: 1): '" + QString(40, u'я') + "…'. Запись сохранена.";
    // Percent signs in a date are copied literally, not read as argument markers.
    QTest::newRow("en a percent sign is no placeholder")
        << English << QStringList{"%1%2"} << "Invalid date in 1 record of tolvik.dat: '%1%2'. The record is kept.";
}

void TstTexts::badDateMessage()
{
    QFETCH(Language, language);
    QFETCH(QStringList, dates);
    QFETCH(QString, message);
    QCOMPARE(i18n::BadDateMessage(language, dates), message);
}

void TstTexts::writeFailedMessage_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("message");
    QTest::newRow("ru") << Russian << "/data/tolvik.dat"
                        << "Не удалось записать файл \"/data/tolvik.dat\": No space left on device";
    QTest::newRow("en, percent in path") << English << "/data/%1 x/note.txt"
                                         << "Cannot write file \"/data/%1 x/note.txt\": No space left on device";
}

void TstTexts::writeFailedMessage()
{
    QFETCH(Language, language);
    QFETCH(QString, path);
    QFETCH(QString, message);
    // This overload takes the reason as plain text and appends it after the colon unchanged.
    QCOMPARE(i18n::WriteFailedMessage(language, path, QStringLiteral("No space left on device")), message);
}

void TstTexts::startMessages_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("expected");

    // The "%1" checks that the folder is put in literally.
    const QString folder = QStringLiteral("/home/a/%1 x");
    // clang-format off
    QTest::newRow("en start")       << i18n::StartFailedMessage(English, "bad_alloc") << "Cannot start: bad_alloc";
    QTest::newRow("ru start")       << i18n::StartFailedMessage(Russian, "bad_alloc") << "Не удалось запустить: bad_alloc";
    QTest::newRow("en read-only folder") << i18n::ReadOnlyFolderMessage(English, folder)
        << "The folder \"/home/a/%1 x\" cannot be written: the records are shown, but no change will be saved.";
    QTest::newRow("ru read-only folder") << i18n::ReadOnlyFolderMessage(Russian, folder)
        << "В папку \"/home/a/%1 x\" нельзя записать: записи показаны, но изменения не сохранятся.";
    // clang-format on
}

void TstTexts::startMessages()
{
    QFETCH(QString, message);
    QFETCH(QString, expected);
    QCOMPARE(message, expected);
}

// Creates a QCoreApplication without GUI support, enough for these text checks.
QTEST_GUILESS_MAIN(TstTexts)
#include "tst_texts.moc"
