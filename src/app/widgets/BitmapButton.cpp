/*
 * Draws a push button from bitmap faces loaded from resources, one each for up, down, disabled and
 * focused, and centres its caption over the chosen face. The face set is picked by width in the
 * constructor; paintEvent chooses one per state and falls back to a drawn bevelled panel when that
 * face is null.
 */
#include "BitmapButton.h"

#include <QPainter>

#include "widgets/Palette.h"
#include "Pictures.h"
namespace {

QPixmap Face(int faceWidth, const char *state)
{
    return PngPicture(QStringLiteral(":/buttons/face%1_%2.png").arg(faceWidth).arg(QLatin1String(state)));
}

} // namespace

BitmapButton::BitmapButton(int faceWidth, QWidget *parent) : QAbstractButton(parent)
{
    // Only 75 and 81 have faces: any other width, 100 say, gets the 81-pixel set.
    const int width = faceWidth == 75 ? 75 : 81;
    m_up = Face(width, "up");
    m_down = Face(width, "down");
    m_disabled = Face(width, "disabled");
    m_focused = Face(width, "focused");
    setFocusPolicy(Qt::StrongFocus);
    // No hover repaint: no face depends on the pointer.
    setAttribute(Qt::WA_Hover, false);
    resize(width, 20);
}

QSize BitmapButton::sizeHint() const
{
    // The up face's size, or the 81 by 20 default when it did not load.
    if (!m_up.isNull())
        return m_up.size();
    return QSize(81, 20);
}

void BitmapButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const bool enabled = isEnabled();
    const bool pressed = enabled && isDown();

    const QPixmap *face = &m_up;
    // Order decides: disabled beats pressed, pressed beats focused, so a disabled focused button
    // shows the disabled face.
    if (!enabled)
        face = &m_disabled;
    else if (pressed)
        face = &m_down;
    else if (hasFocus())
        face = &m_focused;

    if (!face->isNull()) {
        painter.drawPixmap(0, 0, *face);
    } else {
        // No face bitmap: a plain raised or sunken panel of the same size.
        const QRect r = rect().adjusted(0, 0, -1, -1);
        painter.fillRect(rect(), palette().button());
        // Raised: light top and left, dark bottom and right; pressed swaps them for a sunken look.
        painter.setPen(pressed ? palette().dark().color() : palette().light().color());
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.setPen(pressed ? palette().light().color() : palette().dark().color());
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
    }

    // The caption is centred on the face; its leading blanks move it right,
    // clear of the glyph at the face's left end.
    QRect textRect = rect();
    // Pressed, the caption shifts one pixel right and down with the face.
    if (pressed)
        textRect.translate(1, 1);
    painter.setFont(font());
    // Caption colour follows the enabled state, not the face.
    painter.setPen(enabled ? palette::Black : palette::Grey);
    painter.drawText(textRect, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine, text());
}
