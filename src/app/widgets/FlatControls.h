#pragma once

#include <functional>

#include <QColor>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QLineEdit>
#include <QSpinBox>

#include "widgets/Palette.h"

class QCalendarWidget;

// Edits, spin edits, date pickers and the filter selector with a flat
// one-pixel frame of a chosen colour that turns grooved (darker) while they
// have the focus. Their buttons are flat; the arrows are drawn here.

class FlatEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit FlatEdit(QWidget *parent = nullptr);
    void setFrameColor(const QColor &color);
    QColor frameColor() const { return m_color; }

private:
    QColor m_color;
};

// Up and down buttons 12 pixels wide; Enter moves the focus on to the next
// control.
class FlatSpinEdit : public QSpinBox {
    Q_OBJECT
public:
    explicit FlatSpinEdit(QWidget *parent = nullptr);
    void setFrameColor(const QColor &color);
    QColor frameColor() const { return m_color; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color;
};

// Date only, display format "dd.MM.yyyy - ", calendar drops down with the
// grid and a bold "today" mark.
//
// userDateChanged() reports the user's choices only: a day picked in the
// calendar, a step with the arrow keys or the wheel, a typed date once it is
// finished (Enter or leaving the field). A half-typed date is not taken: the
// date stays what it was until the typing ends; a finished one that is no
// date is refused at once, with a notice beside the field, and the last good
// date comes back. Dates set from code go through setDateSilently() and are
// never reported.
//
// It is one Tab stop (the arrows move between day, month and year); F4,
// Alt+Down and Alt+Up open the calendar, in the picker's locale.
class DatePicker : public QDateEdit {
    Q_OBJECT
public:
    // `background` is the field's ground, none for the style's: given here,
    // the style sheet is made once.
    explicit DatePicker(QWidget *parent = nullptr, const QColor &background = QColor());
    void setFrameColor(const QColor &color);
    QColor frameColor() const { return m_color; }
    void setDateSilently(const QDate &date);
    // The field's and the calendar's background; invalid: the usual white.
    QColor backgroundColor() const { return m_background; }
    // Week numbers down the calendar's left side.
    void setWeekNumbersShown(bool shown);
    // The drop-down calendar, made and dressed on first need: a calendar
    // costs more to build than the rest of a page, and most days none is
    // opened.
    QCalendarWidget *calendar();
    // Where the calendar's "today" mark comes from, asked each time the
    // calendar opens; without it no day is marked.
    void setTodaySource(std::function<QDate()> today);
    QDate markedToday() const { return m_markedToday; }
    // Drops the calendar down, as a click on the button does.
    void openCalendar();
    // The notice shown when a typed date is refused, in the window's language.
    void setRefusalText(const QString &text) { m_refusalText = text; }
    QString refusalText() const { return m_refusalText; }

signals:
    void userDateChanged(const QDate &date);
    // A finished typed text was no date and was put back to `kept`.
    void typedDateRefused(const QDate &kept);

protected:
    void stepBy(int steps) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    // The calendar drops down from a click on the button: made just before.
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void changeEvent(QEvent *event) override;

private:
    void applyStyle();
    void applyCalendarStyle();
    void markToday();
    // Reports the date if the user's change left it other than last reported.
    void settle();
    // True when the field's text is a whole date in the display format.
    bool textIsDate() const;
    // Puts the last good date back and says why.
    void refuseTyped();

    QColor m_color;
    QColor m_background;
    bool m_weekNumbers = false;
    bool m_calendarReady = false;
    std::function<QDate()> m_today;
    QDate m_markedToday;
    QDate m_settled;
    QString m_refusalText;
};

// A drop-down list of texts (RzLineComboBox1) filled with one colour, list
// included, with a flat frame.
class LineComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit LineComboBox(QWidget *parent = nullptr, const QColor &background = palette::White);
    QColor backgroundColor() const { return m_background; }
    void setFrameColor(const QColor &color);
    QColor frameColor() const { return m_color; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void applyStyle();

    QColor m_color;
    QColor m_background;
};
