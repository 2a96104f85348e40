// Feeds arbitrary bytes to the options line reader and checks what it read
// against the input itself:
//  1. a plain scan of the input, written apart from the reader, gives the same
//     line: what follows the last LF, filled to five from the default;
//  2. nothing the page understands is lost: applied to the page and saved
//     again, every position holding a character its controls know comes back
//     unchanged, every other position takes the layout's character, and the
//     result is five characters of the program's own;
//  3. that saved line reads back to itself, and means what the first line
//     meant at every position it set (Russian where no language was).
// The reader must also never crash.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "codec/Ansi.h"
#include "settings/OptionString.h"

namespace {

void Check(bool holds, const char *what)
{
    if (!holds) {
        std::fprintf(stderr, "options reader broken: %s\n", what);
        std::abort();
    }
}

// One byte at a time: every LF empties the line, and every other byte, a CR
// too, is a character of it.
QString ScanLastLine(std::string_view bytes)
{
    std::string line;
    for (const char b : bytes) {
        if (b == '\n')
            line.clear();
        else
            line += b;
    }
    QString options = codec::FromAnsi(QByteArrayView(line.data(), qsizetype(line.size())));
    for (qsizetype i = options.size(); i < settings::DefaultOptionString.size(); ++i)
        options += settings::DefaultOptionString[i];
    return options;
}

// The characters each position's controls know, and what the layout's page
// writes at a position that held none of them.
struct Position {
    const char16_t *known;
    QChar layout;
};
const Position Positions[5] = {{u"012", u'1'}, {u"01", u'0'}, {u"01", u'1'}, {u"01", u'0'}, {u"01", u'0'}};

void CheckSaveKeepsWhatThePageKnows(const QString &line)
{
    const settings::Options options = settings::DecodeOptions(line);
    const QString saved = settings::FormatOptionString(options);
    Check(saved.size() == 5, "a save writes other than five characters");
    for (int p = 0; p < 5; ++p) {
        const QString known = QString::fromUtf16(Positions[p].known);
        Check(known.contains(saved[p]), "a save wrote a character the page does not know");
        const QChar read = line[p];
        Check(saved[p] == (known.contains(read) ? read : Positions[p].layout),
              "a position the page knows changed, or an unknown one did not take the layout's");
    }
    Check(settings::ParseOptionString(codec::ToAnsi(saved)) == saved, "a saved line does not read back");
    // The saved line sets every position: those the line set mean the same,
    // the others what the layout's page shows.
    const settings::Options next = settings::DecodeOptions(saved);
    const settings::Options &layout = settings::LayoutPageOptions;
    Check(next.startMode == options.startMode.value_or(*layout.startMode), "start mode changed by a save");
    Check(next.restoreOnSingleClick == options.restoreOnSingleClick.value_or(*layout.restoreOnSingleClick),
          "tray click changed by a save");
    Check(next.stayOnTop == options.stayOnTop.value_or(*layout.stayOnTop), "stay on top changed by a save");
    Check(next.language == options.language.value_or(*layout.language), "language changed by a save");
    Check(next.blackBorders == options.blackBorders.value_or(*layout.blackBorders), "borders changed by a save");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString options = settings::ParseOptionString(bytes);
    Check(options == ScanLastLine(std::string_view(bytes.constData(), size_t(bytes.size()))),
          "line differs from the scan of the input");
    CheckSaveKeepsWhatThePageKnows(options);
    return 0;
}
