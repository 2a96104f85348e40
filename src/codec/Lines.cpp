/*
 * Picks, once per walker, which characters end its lines, and builds the walker for both text and
 * bytes.
 */
#include "codec/Lines.h"

namespace codec {

template <typename View> BasicLineWalker<View>::BasicLineWalker(View text, LineEnds ends) : m_text(text)
{
    // A single LF anywhere makes LF the line end for the whole text.
    if (ends == LineEnds::AnyBreak)
        m_breaks = Breaks::Both;
    else
        m_breaks = lines_detail::IndexOf(text, '\n', 0) >= 0 ? Breaks::Lf : Breaks::Cr;
}

template class BasicLineWalker<QStringView>;
template class BasicLineWalker<QByteArrayView>;

} // namespace codec
