/*
 * Wraps the application's current style, picked by name, and changes only the tab widget's frame.
 * The pane is filled with the window colour and outlined in one pixel of the given colour. For
 * tabs along the top, it places the tab bar, the pane and the page area itself; everything else
 * goes to the base style.
 */
#include "PagePaneStyle.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOption>

PagePaneStyle::PagePaneStyle(const QColor &outline) : QProxyStyle(QApplication::style()->name()), m_outline(outline) {}

void PagePaneStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                  const QWidget *widget) const
{
    if (element != PE_FrameTabWidget) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    painter->save();
    painter->fillRect(option->rect, option->palette.window());
    painter->setPen(m_outline);
    painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
    painter->restore();
}

QRect PagePaneStyle::subElementRect(SubElement element, const QStyleOption *option, const QWidget *widget) const
{
    const auto *frame = qstyleoption_cast<const QStyleOptionTabWidgetFrame *>(option);
    // Options that are not a tab widget frame, and tabs on any other side, keep the base style's
    // geometry.
    if (!frame || frame->shape != QTabBar::RoundedNorth)
        return QProxyStyle::subElementRect(element, option, widget);
    // Tabs along the top from the left edge; the pane from the tabs' lowest
    // row down; the pages inside its outline.
    const int paneTop = qMax(frame->tabBarSize.height() - 1, 0);
    // For example, tabs 20 high in a frame 300 high give a pane from row 19, 281 high, so its top
    // line lies on the tabs' lowest row.
    const QRect pane(0, paneTop, frame->rect.width(), frame->rect.height() - paneTop);
    switch (element) {
    case SE_TabWidgetTabBar:
        return QRect(QPoint(0, 0),
                     QSize(qMin(frame->tabBarSize.width(), frame->rect.width()), frame->tabBarSize.height()));
    case SE_TabWidgetTabPane:
        return pane;
    case SE_TabWidgetTabContents:
        // Pages sit one pixel inside, so they do not paint over the outline.
        return pane.adjusted(1, 1, -1, -1);
    default:
        return QProxyStyle::subElementRect(element, option, widget);
    }
}
