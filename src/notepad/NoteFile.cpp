#include "notepad/NoteFile.h"

#include "codec/Ansi.h"
#include "codec/Lines.h"

namespace notepad {
namespace {

// The text with each of its line ends (CR LF, a lone CR, a lone LF) written
// as `lineEnd`; nothing is added after the last line.
QString WithLineEnds(QStringView text, QStringView lineEnd)
{
    const qsizetype longer = lineEnd.size() - 1;
    QString joined;
    joined.reserve(text.size() + (longer > 0 ? longer * text.count(u'\n') : 0));
    codec::LineWalker lines(text, codec::LineEnds::AnyBreak);
    while (!lines.atEnd()) {
        const codec::Line line = lines.next();
        joined += line.text;
        if (line.closed)
            joined += lineEnd;
    }
    return joined;
}

} // namespace

QString NoteTextFromBytes(const QByteArray &bytes)
{
    return WithLineEnds(codec::FromAnsi(bytes), u"\n");
}

QByteArray NoteBytesFromText(const QString &text)
{
    // A text document's own raw text separates paragraphs with U+2029 (and
    // may hold U+2028); neither fits Windows-1251, and both are line ends.
    QString plain = text;
    plain.replace(QChar::ParagraphSeparator, u'\n').replace(QChar::LineSeparator, u'\n');
    return codec::ToAnsi(WithLineEnds(plain, u"\r\n"));
}

NoteReadResult LoadNoteFile(const QString &path)
{
    return codec::ReadParsedFile<NoteReadResult>(path, NoteFileLimit, [](const QByteArray &bytes) {
        NoteReadResult note;
        note.text = NoteTextFromBytes(bytes);
        return note;
    });
}

codec::FileError SaveNoteFile(const QString &path, const QString &text)
{
    return codec::SaveFileBytes(path, NoteBytesFromText(text));
}

} // namespace notepad
