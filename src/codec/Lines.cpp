#include "codec/Lines.h"

#include <cstring>

namespace codec {
namespace {

// The first `c` at or after `from`, or -1.
qsizetype IndexOf(QStringView text, char c, qsizetype from)
{
    return text.indexOf(QChar(c), from);
}

qsizetype IndexOf(QByteArrayView bytes, char c, qsizetype from)
{
    if (from >= bytes.size())
        return -1;
    const void *found = std::memchr(bytes.data() + from, c, size_t(bytes.size() - from));
    return found ? static_cast<const char *>(found) - bytes.data() : -1;
}

bool Is(QChar c, char what)
{
    return c == QLatin1Char(what);
}

bool Is(char c, char what)
{
    return c == what;
}

} // namespace

template <typename View> BasicLineWalker<View>::BasicLineWalker(View text, LineEnds ends) : m_text(text)
{
    if (ends == LineEnds::AnyBreak)
        m_breaks = Breaks::Both;
    else
        m_breaks = IndexOf(text, '\n', 0) >= 0 ? Breaks::Lf : Breaks::Cr;
}

template <typename View> BasicLine<View> BasicLineWalker<View>::next()
{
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

template class BasicLineWalker<QStringView>;
template class BasicLineWalker<QByteArrayView>;

} // namespace codec
