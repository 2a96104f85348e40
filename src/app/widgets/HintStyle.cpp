#include "HintStyle.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleOption>
#include <QToolTip>

#include "Fonts.h"
#include "widgets/Palette.h"

namespace {

// Hints drawn light blue in a blue frame. A proxy style rather than an
// application style sheet: a sheet would send every widget of the program
// through Qt's style sheet machinery, which costs at start and on each
// widget's polish.
class HintStyle : public QProxyStyle {
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        if (element != PE_PanelTipLabel) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        painter->save();
        painter->fillRect(option->rect, palette::BandBlue);
        painter->setPen(palette::FrameBlue);
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
        painter->restore();
    }

    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        if (metric == PM_ToolTipLabelFrameWidth)
            return 2; // the frame and a pixel of room
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

} // namespace

void ApplyHintStyle(QApplication &application)
{
    QPalette hint = QToolTip::palette();
    hint.setColor(QPalette::ToolTipBase, palette::BandBlue);
    hint.setColor(QPalette::ToolTipText, palette::Black);
    QToolTip::setPalette(hint);
    QToolTip::setFont(UiFont(11));
    application.setStyle(new HintStyle);
}
