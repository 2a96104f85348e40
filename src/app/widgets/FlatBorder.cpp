#include "FlatBorder.h"

#include <QPainter>
#include <QtMath>

FlatBorder::FlatBorder(QWidget *parent, bool isContainer) : QWidget(parent), m_color(0x00, 0x80, 0xC0)
{
    if (!isContainer) {
        // A plain outline: clicks go to whatever lies beneath, and it stays
        // under the controls it surrounds.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        lower();
    }
}

void FlatBorder::setFrameColor(const QColor &color)
{
    if (m_color == color)
        return;
    m_color = color;
    update();
}

void FlatBorder::paintEvent(QPaintEvent *)
{
    if (width() <= 0 || height() <= 0)
        return;
    QPainter painter(this);
    // A one-pixel pen at a fractional scale (150 %) covers a pixel and a
    // half, and rounding then drops the left or top edge, or all of it. The
    // outline is four bands of whole device pixels instead, snapped to the
    // device's grid wherever the frame lies.
    const QTransform toDevice = painter.deviceTransform();
    bool invertible = false;
    const QTransform toLogical = toDevice.inverted(&invertible);
    if (!invertible)
        return;
    const QRectF outer = toDevice.mapRect(QRectF(rect()));
    const int left = qRound(outer.left());
    const int top = qRound(outer.top());
    const int right = qMax(left + 1, qRound(outer.right()));
    const int bottom = qMax(top + 1, qRound(outer.bottom()));
    const qreal scale = painter.device()->devicePixelRatioF();
    const int thickness = qMax(1, qFloor(scale + 0.25));
    const QRect bands[] = {
        QRect(left, top, right - left, thickness), QRect(left, bottom - thickness, right - left, thickness),
        QRect(left, top, thickness, bottom - top), QRect(right - thickness, top, thickness, bottom - top)};
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const QRect &band : bands)
        painter.fillRect(toLogical.mapRect(QRectF(band)), m_color);
}
