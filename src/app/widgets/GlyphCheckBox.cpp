/*
 * Draws a check box by hand: a 13-pixel glyph picture at the left, centred in height, then the
 * caption 4 pixels after it, with a dotted outline round the caption while it has the focus. The
 * glyph set and the checked and enabled states build the picture's resource name. When no picture
 * loads, a square is drawn in its place, with a cross when checked.
 */
#include "GlyphCheckBox.h"

#include <QPainter>
#include <QPixmap>

#include "widgets/Palette.h"
#include "Pictures.h"
namespace {

constexpr int GlyphSize = 13;
constexpr int TextGap = 4;

QPixmap Glyph(int list, bool checked, bool enabled)
{
    // Any list but 0 picks the blue set; for example, list 1, checked and disabled gives
    // ":/glyphs/check_blue_on_disabled.png".
    const QString set = list == 0 ? QStringLiteral("black") : QStringLiteral("blue");
    QString state = checked ? QStringLiteral("on") : QStringLiteral("off");
    if (!enabled)
        state += QStringLiteral("_disabled");
    return PngPicture(QStringLiteral(":/glyphs/check_%1_%2.png").arg(set, state));
}

} // namespace

GlyphCheckBox::GlyphCheckBox(const QString &text, QWidget *parent) : QCheckBox(text, parent)
{
    setAutoFillBackground(false);
    setAttribute(Qt::WA_Hover, false);
}

void GlyphCheckBox::setGlyphList(int list)
{
    // Folds any value to 0 or 1, so a repeat of the current choice skips the repaint.
    const int chosen = list == 0 ? 0 : 1;
    if (chosen == m_list)
        return;
    m_list = chosen;
    update();
}

void GlyphCheckBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const bool enabled = isEnabled();
    // For example, a height of 21 puts the glyph's top at (21 - 13) / 2 = 4.
    const int glyphTop = (height() - GlyphSize) / 2;

    const QPixmap glyph = Glyph(m_list, isChecked(), enabled);
    if (!glyph.isNull()) {
        painter.drawPixmap(0, glyphTop, glyph);
    } else {
        // No glyph bitmap: a plain square with a cross when checked.
        const QRect box(0, glyphTop, GlyphSize - 1, GlyphSize - 1);
        painter.fillRect(box, enabled ? palette::White : palette().window().color());
        painter.setPen(m_list == 0 ? palette::Black : palette::FrameBlue);
        painter.drawRect(box);
        if (isChecked()) {
            painter.drawLine(box.topLeft() + QPoint(3, 3), box.bottomRight() - QPoint(3, 3));
            painter.drawLine(box.topRight() + QPoint(-3, 3), box.bottomLeft() + QPoint(3, -3));
        }
    }

    const QRect textRect(GlyphSize + TextGap, 0, width() - GlyphSize - TextGap, height());
    painter.setFont(font());
    painter.setPen(enabled ? palette::Black : palette::Grey);
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text());

    if (hasFocus()) {
        // The focus mark: a dotted outline round the caption in the focus colour.
        QRect bound = painter.boundingRect(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text());
        bound.adjust(-1, 0, 1, 0);
        // Keeps the outline inside the widget when the caption is wider than the room left for it.
        bound = bound.intersected(rect().adjusted(0, 0, -1, -1));
        painter.setPen(QPen(palette::FrameBlue, 1, Qt::DotLine));
        painter.drawRect(bound.adjusted(0, 0, -1, -1));
    }
}

bool GlyphCheckBox::hitButton(const QPoint &pos) const
{
    // The whole widget, caption included, takes the click, not only the glyph.
    return rect().contains(pos);
}
