#pragma once

#include <QColor>
#include <QProxyStyle>

// The page control's pane: a flat one-pixel outline round the pages, its top
// line on the tabs' lowest row. Set on the page control alone (a widget's
// own style does not pass to its children), so the pages' controls keep the
// program's style. A style sheet on the page control would do the same but
// send every control of every page through Qt's style sheet machinery, a
// good part of the start's work on the controls.
class PagePaneStyle : public QProxyStyle {
    Q_OBJECT
public:
    explicit PagePaneStyle(const QColor &outline);

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override;
    QRect subElementRect(SubElement element, const QStyleOption *option, const QWidget *widget) const override;

private:
    QColor m_outline;
};
