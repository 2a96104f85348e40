/*
 * Reads and writes the five-character options line. ParseOptionString takes the text after the
 * last LF and pads it from the default. DecodeOptions maps each position's character to an
 * optional value, and FormatOptionString turns Options back into characters, filling unset values
 * from LayoutPageOptions. ReadOptions does the parsing and decoding together inside the file
 * reader, and StartsInTray applies the decoded start mode.
 */
#include "settings/OptionString.h"

#include "codec/Ansi.h"

namespace settings {
namespace {

// Any other character leaves the option unset; for example, 'x' at position 3 leaves stayOnTop
// unset.
std::optional<bool> Switch(QChar value)
{
    if (value == u'0')
        return false;
    if (value == u'1')
        return true;
    return std::nullopt;
}

std::optional<StartMode> StartModeOf(QChar value)
{
    if (value == u'0')
        return StartMode::Window;
    if (value == u'1')
        return StartMode::Tray;
    if (value == u'2')
        return StartMode::TrayUnlessToday;
    return std::nullopt;
}

std::optional<i18n::Language> LanguageOf(QChar value)
{
    if (value == u'0')
        return i18n::Russian;
    if (value == u'1')
        return i18n::English;
    return std::nullopt;
}

QChar Digit(bool on)
{
    return on ? u'1' : u'0';
}

QChar StartModeCharacter(StartMode mode)
{
    switch (mode) {
    case StartMode::Window:
        return u'0';
    case StartMode::Tray:
        return u'1';
    case StartMode::TrayUnlessToday:
        return u'2';
    }
    // Reached only for a value outside the enumeration, which is written as the tray mode.
    return u'1';
}

} // namespace

QString ParseOptionString(const QByteArray &fileBytes)
{
    // Only an LF ends a line: the CR of a CR LF is left behind on the line
    // before, and any other CR is a character of its line.
    QString line = codec::FromAnsi(QByteArrayView(fileBytes).sliced(fileBytes.lastIndexOf('\n') + 1));
    // An empty or cut-off line would leave positions unset; the default fills them.
    for (qsizetype i = line.size(); i < DefaultOptionString.size(); ++i)
        line += DefaultOptionString.at(i);
    return line;
}

QChar OptionAt(const QString &line, int position)
{
    // Position 0 or below gives a null QChar, which every decoder here treats as unset.
    const qsizetype i = position - 1;
    if (i < 0)
        return {};
    if (i < line.size())
        return line.at(i);
    if (i < DefaultOptionString.size())
        return DefaultOptionString.at(i);
    return {};
}

Options DecodeOptions(const QString &line)
{
    Options options;
    options.startMode = StartModeOf(OptionAt(line, 1));
    options.restoreOnSingleClick = Switch(OptionAt(line, 2));
    options.stayOnTop = Switch(OptionAt(line, 3));
    options.language = LanguageOf(OptionAt(line, 4));
    options.blackBorders = Switch(OptionAt(line, 5));
    return options;
}

OptionsReadResult ReadOptions(const QString &path)
{
    // The line and its meaning are set from the same bytes, so they always agree.
    return codec::ReadParsedFile<OptionsReadResult>(path, OptionsFileLimit, [](const QByteArray &bytes) {
        OptionsReadResult read;
        read.line = ParseOptionString(bytes);
        read.options = DecodeOptions(read.line);
        return read;
    });
}

StartMode StartModeOfPage(bool runToTray, bool onlyIfToday)
{
    // onlyIfToday counts only when runToTray is set.
    if (!runToTray)
        return StartMode::Window;
    return onlyIfToday ? StartMode::TrayUnlessToday : StartMode::Tray;
}

QString FormatOptionString(const Options &options)
{
    const Options &layout = LayoutPageOptions;
    QString line;
    line.reserve(5);
    // LayoutPageOptions sets every field, so each dereference here has a value.
    line += StartModeCharacter(options.startMode.value_or(*layout.startMode));
    line += Digit(options.restoreOnSingleClick.value_or(*layout.restoreOnSingleClick));
    line += Digit(options.stayOnTop.value_or(*layout.stayOnTop));
    // English writes '1'; Russian writes '0'.
    line += Digit(options.language.value_or(*layout.language) == i18n::English);
    line += Digit(options.blackBorders.value_or(*layout.blackBorders));
    return line;
}

codec::FileError WriteOptions(const QString &path, const Options &options)
{
    return codec::SaveFileBytes(path, codec::ToAnsi(FormatOptionString(options)));
}

bool StartsInTray(const Options &options, int todayRowCount)
{
    // An unset start mode equals neither value and falls through to the window; with mode '2' and
    // 3 rows for today, the window shows.
    if (options.startMode == StartMode::Tray)
        return true;
    if (options.startMode == StartMode::TrayUnlessToday)
        return todayRowCount == 0;
    return false;
}

} // namespace settings
