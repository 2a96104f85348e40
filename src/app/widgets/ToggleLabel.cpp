/*
 * Turns a plain-text label into a switch. Clicks and Space or Enter emit clicked, and the owner
 * sets the new state with setChecked, which recolours the text and tells accessibility clients
 * that the checked state changed. A focus frame is painted over the label only while it has the
 * keyboard.
 */
#include "ToggleLabel.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

#include "widgets/Palette.h"

ToggleLabel::ToggleLabel(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
    // Tab reaches it; a click does not take the keyboard from where it is.
    setFocusPolicy(Qt::TabFocus);
}

void ToggleLabel::setChecked(bool checked)
{
    m_checked = checked;
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, checked ? palette::Black : palette::Grey);
    colours.setColor(QPalette::Text, checked ? palette::Black : palette::Grey);
    setPalette(colours);
    // Setting the flag marks which part of the state changed, not its new value; a screen reader
    // asks state() for that.
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

void ToggleLabel::click()
{
    emit clicked();
}

void ToggleLabel::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Any modifier other than the keypad's sends the key on to QLabel, so keypad Enter still
        // clicks but Ctrl+Space does not.
        if (event->modifiers() & ~Qt::KeypadModifier)
            break;
        click();
        return;
    default:
        break;
    }
    QLabel::keyPressEvent(event);
}

void ToggleLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // A release outside the label does not click, as with a button.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        click();
    QLabel::mouseReleaseEvent(event);
}

void ToggleLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    // Only the keyboard's focus is drawn: the switch looks as a label otherwise.
    QPainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = rect();
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}
