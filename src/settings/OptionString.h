#pragma once

#include <optional>

#include <QByteArray>
#include <QString>

#include "codec/FileIO.h"
#include "i18n/Language.h"

// The options line of tolvik.ini and what it means: five characters, one a
// position, counted from 1.
//   1 start mode: '0' window shown, '1' in the tray, '2' in the tray unless
//     the diary has a record for today
//   2 tray restore: '0' double click, '1' single click
//   3 stay on top: '0' no, '1' yes
//   4 language: '0' Russian, '1' English
//   5 black borders: '0' no, '1' yes
namespace settings {

inline const QString OptionsFileName = QStringLiteral("tolvik.ini");
inline const QString DefaultOptionString = QStringLiteral("10110");

// The program writes five bytes; a larger file is not an options file.
inline constexpr qint64 OptionsFileLimit = qint64(1) * 1024 * 1024;

enum class StartMode { Window, Tray, TrayUnlessToday };

// The options a line holds. A position holding a character it does not know
// is unset: at start the window then keeps the state its layout gives for
// that position. A save sets every position.
struct Options {
    std::optional<StartMode> startMode;
    std::optional<bool> restoreOnSingleClick;
    std::optional<bool> stayOnTop;
    std::optional<i18n::Language> language;
    std::optional<bool> blackBorders;

    bool operator==(const Options &other) const
    {
        return startMode == other.startMode && restoreOnSingleClick == other.restoreOnSingleClick &&
               stayOnTop == other.stayOnTop && language == other.language && blackBorders == other.blackBorders;
    }
    bool operator!=(const Options &other) const { return !(*this == other); }
};

// The Options page as the layout creates it, as a save writes it: in the
// tray, double click, on top, no language button selected (saved as Russian),
// blue frames. A position that the line at start left unset keeps this.
inline const Options LayoutPageOptions{StartMode::Tray, false, true, i18n::Russian, false};

// The options line held by the file's bytes: whatever follows the last line
// feed, the whole file when it has none (a file written by the program has
// just its five characters). A CR is an ordinary character wherever it
// stands, so "00110" followed by a CR reads "00110" at positions 1 to 5. A
// line shorter than five characters takes the default's character for every
// missing position; a longer one keeps its extra characters, which nothing reads.
QString ParseOptionString(const QByteArray &fileBytes);

// The character at a position counted from 1; the default's character when
// the line is shorter.
QChar OptionAt(const QString &line, int position);

// What positions 1 to 5 of a line mean; a line shorter than five characters
// takes the default line's character for every missing position.
Options DecodeOptions(const QString &line);

// Missing and Failed both give the default line. After a Failed read nothing
// may write the file.
struct OptionsReadResult : codec::ReadOutcome {
    QString line = DefaultOptionString;
    Options options = DecodeOptions(DefaultOptionString);
};

// Reads tolvik.ini: its line and what the line means.
[[nodiscard]] OptionsReadResult ReadOptions(const QString &path);

// The start mode the page's two start boxes stand for: in the tray unless
// today only when both are checked, since a mark on LMDCheckBox5 counts for
// nothing while LMDCheckBox1 is unchecked.
StartMode StartModeOfPage(bool runToTray, bool onlyIfToday);

// The five characters a save writes, one for each position; an unset
// position is written as LayoutPageOptions has it.
QString FormatOptionString(const Options &options);

// Replaces tolvik.ini through QSaveFile with exactly those five bytes.
[[nodiscard]] codec::FileError WriteOptions(const QString &path, const Options &options);

// Whether the program starts in the tray: start mode '1' always, '2' only
// when the today list is empty; otherwise (also unset) the window shows.
bool StartsInTray(const Options &options, int todayRowCount);

} // namespace settings
