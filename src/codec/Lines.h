#pragma once

#include <cstring>

#include <QByteArrayView>
#include <QStringView>

// Splitting a file's text into lines: the one place that knows what ends a line.
namespace codec {

enum class LineEnds {
    // As a text-mode read sees a file: CR LF and LF end a line, and a lone CR
    // is an ordinary character of its line. Only a text that holds no LF at
    // all has CR as its line end.
    TextFile,
    // CR LF, a lone CR and a lone LF each end one line, as a text box takes
    // a pasted text.
    AnyBreak,
};

template <typename View> struct BasicLine {
    View text;   // without its line end
    bool closed; // a line end followed; false only for a last line cut short
};

// Gives the lines of a text one by one. A text that ends with a line end has
// no empty line after it; an empty text has no line. Walks decoded text or,
// for a single-byte file, its bytes: the line ends are the same characters.
template <typename View> class BasicLineWalker {
public:
    explicit BasicLineWalker(View text, LineEnds ends = LineEnds::TextFile);

    bool atEnd() const { return m_pos >= m_text.size(); }

    // The next line. Call only while !atEnd(). Inline: a diary's read asks
    // for four short lines a record.
    BasicLine<View> next();

private:
    enum class Breaks { Lf, Cr, Both };

    View m_text;
    qsizetype m_pos = 0;
    Breaks m_breaks;
};

namespace lines_detail {

// The first `c` at or after `from`, or -1.
inline qsizetype IndexOf(QStringView text, char c, qsizetype from)
{
    return text.indexOf(QChar(c), from);
}

inline qsizetype IndexOf(QByteArrayView bytes, char c, qsizetype from)
{
    if (from >= bytes.size())
        return -1;
    const void *found = std::memchr(bytes.data() + from, c, size_t(bytes.size() - from));
    return found ? static_cast<const char *>(found) - bytes.data() : -1;
}

inline bool Is(QChar c, char what)
{
    return c == QLatin1Char(what);
}

inline bool Is(char c, char what)
{
    return c == what;
}

} // namespace lines_detail

template <typename View> inline BasicLine<View> BasicLineWalker<View>::next()
{
    using lines_detail::IndexOf;
    using lines_detail::Is;
    const qsizetype start = m_pos;
    qsizetype end = -1;
    switch (m_breaks) {
    case Breaks::Lf:
        end = IndexOf(m_text, '\n', start);
        break;
    case Breaks::Cr:
        end = IndexOf(m_text, '\r', start);
        break;
    case Breaks::Both:
        for (qsizetype i = start; i < m_text.size() && end < 0; ++i)
            if (Is(m_text[i], '\r') || Is(m_text[i], '\n'))
                end = i;
        break;
    }
    if (end < 0) {
        m_pos = m_text.size();
        return {m_text.sliced(start), false};
    }

    m_pos = end + 1;
    qsizetype textEnd = end;
    if (m_breaks == Breaks::Lf && end > start && Is(m_text[end - 1], '\r'))
        --textEnd; // the CR of CR LF
    else if (m_breaks == Breaks::Both && Is(m_text[end], '\r') && m_pos < m_text.size() && Is(m_text[m_pos], '\n'))
        ++m_pos; // CR LF is one line end
    return {m_text.sliced(start, textEnd - start), true};
}

using Line = BasicLine<QStringView>;
using LineWalker = BasicLineWalker<QStringView>;
using ByteLine = BasicLine<QByteArrayView>;
using ByteLineWalker = BasicLineWalker<QByteArrayView>;

extern template class BasicLineWalker<QStringView>;
extern template class BasicLineWalker<QByteArrayView>;

} // namespace codec
