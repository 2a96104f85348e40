/*
 * Tests the options line of five characters on its way from file bytes to settings and back.
 * ParseOptionString picks the last LF-ended line of the bytes and fills short lines from the
 * default line; ReadOptions reads a file into that line and decodes it, falling back to the
 * default on failure. DecodeOptions maps positions 1 to 5 to optional start mode, single click,
 * stay on top, language and black borders. FormatOptionString writes them back, filling unset
 * fields from the layout page, and WriteOptions stores the line. The member m_dir is one temporary
 * folder shared by all rows, so readFromFile and writeFile overwrite the same file each row.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "../support/FileBytes.h"
#include "../support/FileResults.h"
#include "../support/UnreadableFiles.h"
#include "settings/OptionString.h"

using settings::Options;
using settings::StartMode;

// Registering the types lets Options and StartMode serve as QTest columns and be read with QFETCH.
Q_DECLARE_METATYPE(settings::Options)
Q_DECLARE_METATYPE(settings::StartMode)

namespace {

// Each argument may be nullopt, which stands for a position the decoder leaves unset.
Options Decoded(std::optional<StartMode> start, std::optional<bool> singleClick, std::optional<bool> onTop,
                std::optional<i18n::Language> language, std::optional<bool> black)
{
    Options options;
    options.startMode = start;
    options.restoreOnSingleClick = singleClick;
    options.stayOnTop = onTop;
    options.language = language;
    options.blackBorders = black;
    return options;
}

// Every position set, as the page gives them at a save.
Options Page(StartMode start, bool singleClick, bool onTop, i18n::Language language, bool black)
{
    // Every field is set, so FormatOptionString has nothing to fill from the layout page.
    return Decoded(start, singleClick, onTop, language, black);
}

} // namespace

class TstOptionString : public QObject {
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void readFromFile_data();
    void readFromFile();
    void unreadableFileGivesDefault_data();
    void unreadableFileGivesDefault();
    void oddBytesDoNotBreakTheLine();
    void carriageReturnEndsNoLine_data();
    void carriageReturnEndsNoLine();
    void optionAt_data();
    void optionAt();
    void decode_data();
    void decode();
    void startModeOfPage_data();
    void startModeOfPage();
    void format_data();
    void format();
    void savedAfterStart_data();
    void savedAfterStart();
    void startsInTray_data();
    void startsInTray();
    void writeFile_data();
    void writeFile();

private:
    // The folder lives as long as the test object and is removed with it; rows reuse the same file
    // inside.
    QTemporaryDir m_dir;
};

void TstOptionString::parse_data()
{
    // A missing line end takes the last text; a line ending in LF, with or without CR, leaves an
    // empty last line and so the default "10110".
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("options");

    QTest::newRow("default as written") << QByteArray("10110") << "10110";
    QTest::newRow("shown, Russian") << QByteArray("00110") << "00110";
    QTest::newRow("tray unless today") << QByteArray("21011") << "21011";
    QTest::newRow("unknown character kept") << QByteArray("10170") << "10170";
    QTest::newRow("empty file") << QByteArray() << "10110";
    QTest::newRow("ends with CR LF") << QByteArray("01001\r\n") << "10110";
    QTest::newRow("ends with LF") << QByteArray("01001\n") << "10110";
    // A lone CR ends no line and stays as a sixth character.
    QTest::newRow("ends with lone CR: a character after the five") << QByteArray("01001\r") << "01001\r";
    QTest::newRow("LF lines, last wins") << QByteArray("00000\n11111\n01011") << "01011";
    QTest::newRow("CR LF lines, last wins") << QByteArray("00000\r\n11111\r\n01001") << "01001";
    QTest::newRow("lone CRs end no line") << QByteArray("00000\r11111\r00101") << "00000\r11111\r00101";
    // Only LF splits lines; a CR inside the last LF line belongs to it.
    QTest::newRow("lone CR in a file with LF is part of its line") << QByteArray("00000\n01\r10") << "01\r10";
    QTest::newRow("last line after CR LF keeps its lone CR") << QByteArray("11111\r\n0\r011") << "0\r011";
    // A short line keeps its characters and takes the rest from the default "10110", so "0"
    // becomes "00110" and "011" becomes "01110".
    QTest::newRow("one character") << QByteArray("0") << "00110";
    QTest::newRow("three characters") << QByteArray("011") << "01110";
    QTest::newRow("short last line") << QByteArray("01001\r\n2") << "20110";
    // A line longer than five characters is kept whole, not cut to five.
    QTest::newRow("longer line kept whole") << QByteArray("1011011x") << "1011011x";
    QTest::newRow("blank kept as a character") << QByteArray(" 1") << " 1110";
    // Each byte becomes one character through a single-byte code page, and the missing positions 3
    // to 5 come from the default ("110").
    QTest::newRow("Cyrillic bytes") << QByteArray("\xC0\xE1") << "Аб110";
}

void TstOptionString::parse()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, options);
    QCOMPARE(settings::ParseOptionString(bytes), options);
}

void TstOptionString::readFromFile_data()
{
    // Reuses parse's rows, so a file read must give the same line as parsing those bytes.
    parse_data();
}

void TstOptionString::readFromFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, options);
    QVERIFY(m_dir.isValid());
    const QString path = m_dir.filePath(settings::OptionsFileName);
    // Every row writes the same path in m_dir, replacing the previous row's file.
    QVERIFY(PutFile(path, bytes));
    const settings::OptionsReadResult read = settings::ReadOptions(path);
    QCOMPARE(read.status, codec::ReadStatus::Read);
    QCOMPARE(read.line, options);
    // The decoded options are those of the line, so reading and decoding agree.
    QVERIFY(read.options == settings::DecodeOptions(options));
}

void TstOptionString::unreadableFileGivesDefault_data()
{
    // The rows come from the shared support code, checked against the options file's size limit.
    AddUnreadableFileRows(settings::OptionsFileLimit);
}

// Both give the default line; only a failure says why.
void TstOptionString::unreadableFileGivesDefault()
{
    // The current data row prepares the file and gives its path and the status and error kind
    // expected from the read.
    const UnreadableFileRow row(settings::OptionsFileName);
    QVERIFY(row.ready);
    const settings::OptionsReadResult read = settings::ReadOptions(row.path);
    QCOMPARE(read.status, row.status);
    QCOMPARE(read.error.kind, row.kind);
    // Whatever the failure, the line falls back to DefaultOptionString.
    QCOMPARE(read.line, settings::DefaultOptionString);
    QVERIFY(read.options == settings::DecodeOptions(settings::DefaultOptionString));
}

void TstOptionString::oddBytesDoNotBreakTheLine()
{
    // A NUL, a byte the code page leaves undefined and the top byte.
    const QString options = settings::ParseOptionString(QByteArray("\x00\x98\xFF", 3));
    // Three bytes give three characters, plus the default's positions 4 and 5.
    QCOMPARE(options.size(), 5);
    // A NUL byte stays as a character and does not end the line.
    QCOMPARE(options.at(0), QChar(0));
    QCOMPARE(options.at(2), QChar(u'я'));
    // The default supplies "10" for the two positions after the three bytes.
    QCOMPARE(options.mid(3), QStringLiteral("10"));
}

void TstOptionString::carriageReturnEndsNoLine_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // OptionAt is 1-based, and the five characters it returns are compared as one string.
    QTest::addColumn<QString>("positions"); // the characters at positions 1 to 5
    QTest::addColumn<Options>("options");
    const Options windowShown = Decoded(StartMode::Window, false, true, i18n::English, false);

    QTest::newRow("00110 and CR: the CR is beyond the five") << QByteArray("00110\r") << "00110" << windowShown;
    QTest::newRow("00110, CR, 11111: the first five count") << QByteArray("00110\r11111") << "00110" << windowShown;
    QTest::newRow("CR LF file: the line after the last LF") << QByteArray("11111\r\n00110") << "00110" << windowShown;
    // CR LF at the end leaves an empty last line, so the whole default applies.
    QTest::newRow("CR LF at the end: the default")
        << QByteArray("00110\r\n") << "10110" << Decoded(StartMode::Tray, false, true, i18n::English, false);
    // A CR at position 2 is no switch character, so restoreOnSingleClick is unset while the other
    // positions still decode.
    QTest::newRow("CR within the five: that position unset")
        << QByteArray("0\r110") << "0\r110" << Decoded(StartMode::Window, std::nullopt, true, i18n::English, false);
}

// Read from the file, as the window reads it at start.
void TstOptionString::carriageReturnEndsNoLine()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, positions);
    QFETCH(Options, options);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(settings::OptionsFileName);
    QFile file(path);
    // The file is written with QFile in a folder of its own, so m_dir's file is not touched.
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    file.close();
    const settings::OptionsReadResult read = settings::ReadOptions(path);
    QCOMPARE(read.status, codec::ReadStatus::Read);
    QString atPositions;
    // The five positions are gathered through OptionAt, so padding from the default counts as
    // well.
    for (int position = 1; position <= 5; ++position)
        atPositions += settings::OptionAt(read.line, position);
    QCOMPARE(atPositions, positions);
    QVERIFY(read.options == options);
}

void TstOptionString::optionAt_data()
{
    QTest::addColumn<QString>("options");
    QTest::addColumn<int>("position");
    QTest::addColumn<QChar>("character");

    QTest::newRow("first") << "21011" << 1 << QChar(u'2');
    QTest::newRow("language") << "00100" << 4 << QChar(u'0');
    QTest::newRow("unknown character") << "10170" << 4 << QChar(u'7');
    QTest::newRow("last") << "00001" << 5 << QChar(u'1');
    // Within the first five positions, a short line yields the default's character: position 4 of
    // "10110" is '1'.
    QTest::newRow("beyond a short line: default") << "0" << 4 << QChar(u'1');
    QTest::newRow("extra character of a long line") << "101101" << 6 << QChar(u'1');
    // Past five, only a character the line really has is returned; otherwise a null QChar, as for
    // position 0.
    QTest::newRow("beyond five: nothing") << "10110" << 6 << QChar();
    QTest::newRow("position zero: nothing") << "10110" << 0 << QChar();
}

void TstOptionString::optionAt()
{
    QFETCH(QString, options);
    QFETCH(int, position);
    QFETCH(QChar, character);
    QCOMPARE(settings::OptionAt(options, position), character);
}

void TstOptionString::decode_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<Options>("options");
    // Position 1 maps '0', '1' and '2' to Window, Tray and TrayUnlessToday. Positions 2, 3 and 5
    // map '0' and '1' to false and true, position 4 maps '0' to Russian and '1' to English, and
    // any other character leaves the field unset.
    const auto none = std::nullopt;
    const auto ru = i18n::Russian;
    const auto en = i18n::English;

    QTest::newRow("default: tray, double click, on top, English, blue")
        << "10110" << Decoded(StartMode::Tray, false, true, en, false);
    QTest::newRow("everything off") << "00000" << Decoded(StartMode::Window, false, false, ru, false);
    QTest::newRow("everything on") << "21111" << Decoded(StartMode::TrayUnlessToday, true, true, en, true);
    QTest::newRow("unknown start mode is unset") << "30110" << Decoded(none, false, true, en, false);
    QTest::newRow("'2' is no switch") << "12222" << Decoded(StartMode::Tray, none, none, none, none);
    QTest::newRow("unknown language is unset") << "00170" << Decoded(StartMode::Window, false, true, none, false);
    QTest::newRow("letters and blanks are unset") << "a b c" << Decoded(none, none, none, none, none);
    // "0" is padded to "00110" before decoding, and an empty line decodes as the default.
    QTest::newRow("short line: default characters") << "0" << Decoded(StartMode::Window, false, true, en, false);
    QTest::newRow("empty line: the default") << "" << Decoded(StartMode::Tray, false, true, en, false);
    QTest::newRow("characters after five are not read")
        << "00001xyz" << Decoded(StartMode::Window, false, false, ru, true);
}

void TstOptionString::decode()
{
    QFETCH(QString, line);
    QFETCH(Options, options);
    const Options decoded = settings::DecodeOptions(line);
    QCOMPARE(decoded.startMode, options.startMode);
    QCOMPARE(decoded.restoreOnSingleClick, options.restoreOnSingleClick);
    QCOMPARE(decoded.stayOnTop, options.stayOnTop);
    QCOMPARE(decoded.language, options.language);
    QCOMPARE(decoded.blackBorders, options.blackBorders);
    // After the field-by-field compares, the whole Options is compared through its equality
    // operator.
    QVERIFY(decoded == options);
}

void TstOptionString::startModeOfPage_data()
{
    QTest::addColumn<bool>("runToTray");
    QTest::addColumn<bool>("onlyIfToday");
    QTest::addColumn<StartMode>("mode");
    QTest::newRow("first box only") << true << false << StartMode::Tray;
    QTest::newRow("both boxes") << true << true << StartMode::TrayUnlessToday;
    QTest::newRow("neither") << false << false << StartMode::Window;
    // The second box counts only when the first is marked.
    QTest::newRow("mark on the disabled second box counts for nothing") << false << true << StartMode::Window;
}

void TstOptionString::startModeOfPage()
{
    QFETCH(bool, runToTray);
    QFETCH(bool, onlyIfToday);
    QFETCH(StartMode, mode);
    QCOMPARE(settings::StartModeOfPage(runToTray, onlyIfToday), mode);
}

void TstOptionString::format_data()
{
    QTest::addColumn<Options>("options");
    QTest::addColumn<QString>("line");
    const auto ru = i18n::Russian;
    const auto en = i18n::English;

    QTest::newRow("tray, double click, on top, English, blue")
        << Page(StartMode::Tray, false, true, en, false) << "10110";
    // LayoutPageOptions formats to "10100", with Russian at position 4.
    QTest::newRow("the layout's page: Russian written") << settings::LayoutPageOptions << "10100";
    // Unset fields take the layout page's values, so empty Options give the layout page's line.
    QTest::newRow("nothing set: the layout's page") << Options{} << "10100";
    QTest::newRow("window shown") << Page(StartMode::Window, false, true, en, false) << "00110";
    QTest::newRow("tray unless today") << Page(StartMode::TrayUnlessToday, false, false, ru, false) << "20000";
    QTest::newRow("single click") << Page(StartMode::Tray, true, false, ru, false) << "11000";
    QTest::newRow("every box off") << Page(StartMode::Window, false, false, ru, false) << "00000";
    QTest::newRow("black borders") << Page(StartMode::Window, false, false, ru, true) << "00001";
    QTest::newRow("every box on, English") << Page(StartMode::TrayUnlessToday, true, true, en, true) << "21111";
    // Only position 4 comes from the given language; the rest is the layout page's "10100" with
    // '1' at position 4.
    QTest::newRow("only the language set")
        << Decoded(std::nullopt, std::nullopt, std::nullopt, en, std::nullopt) << "10110";
}

void TstOptionString::format()
{
    QFETCH(Options, options);
    QFETCH(QString, line);
    QCOMPARE(settings::FormatOptionString(options), line);
}

void TstOptionString::savedAfterStart_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("saved");

    QTest::newRow("default line") << "10110"
                                  << "10110";
    QTest::newRow("tray unless today") << "21011"
                                       << "21011";
    QTest::newRow("shown, Russian") << "00100"
                                    << "00100";
    // Every position of "7x?9 " is unset, so the whole saved line comes from the layout page.
    QTest::newRow("unknown characters leave the layout's page") << "7x?9 "
                                                                << "10100";
    // Only the language is unknown; position 4 takes the layout page's Russian '0'.
    QTest::newRow("unknown language only") << "00070"
                                           << "00000";
    QTest::newRow("short line takes the default's characters") << "0"
                                                               << "00110";
    QTest::newRow("characters after five are dropped") << "01011abc"
                                                       << "01011";
}

// What a save without any change writes after a start with the line: every
// character the page knows comes back at its place, and the saved line means
// the same at every position the first one set.
void TstOptionString::savedAfterStart()
{
    QFETCH(QString, line);
    QFETCH(QString, saved);
    const Options options = settings::DecodeOptions(line);
    QCOMPARE(settings::FormatOptionString(options), saved);
    const Options next = settings::DecodeOptions(saved);
    // The saved line must decode with every field set.
    QVERIFY(next.startMode && next.restoreOnSingleClick && next.stayOnTop && next.language && next.blackBorders);
    // Only fields the first line set are compared; fields unset in it may take any value from the
    // layout page.
    if (options.startMode)
        QCOMPARE(next.startMode, options.startMode);
    if (options.language)
        QCOMPARE(next.language, options.language);
    if (options.stayOnTop)
        QCOMPARE(next.stayOnTop, options.stayOnTop);
}

void TstOptionString::startsInTray_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("todayRows");
    QTest::addColumn<bool>("inTray");

    // Tray starts in the tray whatever today holds; TrayUnlessToday only when todayRows is 0, and
    // Window or an unknown mode never.
    QTest::newRow("'1' with an empty day") << "10110" << 0 << true;
    QTest::newRow("'1' with records today") << "10110" << 3 << true;
    QTest::newRow("'2' with an empty day") << "20110" << 0 << true;
    QTest::newRow("'2' with a record today") << "20110" << 1 << false;
    QTest::newRow("'0'") << "00110" << 0 << false;
    QTest::newRow("unknown character: the window shows") << "70110" << 0 << false;
}

void TstOptionString::startsInTray()
{
    QFETCH(QString, line);
    QFETCH(int, todayRows);
    QTEST(settings::StartsInTray(settings::DecodeOptions(line), todayRows), "inTray");
}

void TstOptionString::writeFile_data()
{
    QTest::addColumn<Options>("options");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("default, five bytes without a line end")
        << Page(StartMode::Tray, false, true, i18n::English, false) << QByteArray("10110");
    QTest::newRow("tray unless today, black")
        << Page(StartMode::TrayUnlessToday, false, true, i18n::Russian, true) << QByteArray("20101");
}

void TstOptionString::writeFile()
{
    QFETCH(Options, options);
    QFETCH(QByteArray, bytes);
    QVERIFY(m_dir.isValid());
    const QString path = m_dir.filePath(settings::OptionsFileName);
    // An older multi-line file must be replaced wholly, leaving exactly the five bytes with no
    // line end.
    QVERIFY(PutFile(path, "00000\r\n11111\r\n"));
    QVERIFY(!settings::WriteOptions(path, options).failed());
    QCOMPARE(FileBytes(path), bytes);

    // A folder in the file's place: the write says so and leaves it there.
    const QString taken = m_dir.filePath("taken.ini");
    // mkpath makes a folder named like the file, so the write has something in its way.
    QVERIFY(QDir(m_dir.path()).mkpath("taken.ini"));
    // The write reports InTheWay as its error kind, and the folder is still there afterwards.
    QCOMPARE(settings::WriteOptions(taken, options).kind, codec::FileErrorKind::InTheWay);
    QVERIFY(QFileInfo(taken).isDir());
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TstOptionString)
#include "tst_optionstring.moc"
