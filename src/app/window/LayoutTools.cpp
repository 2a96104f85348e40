/*
 * Small makers and helpers the window's pages are built with. Each maker names a control, places
 * it and sets the look the layout needs. The phone fields pair a Qt input mask that accepts any
 * character in each place with a validator that narrows those places. EventWatcher underlies
 * WatchEvents and RunOnFirstShow, hooking a handler into an object's events until the handler
 * returns false. FrameSet keeps a page's numbered frames so they can be lowered in number order
 * once all controls exist, and turned black later.
 */
#include "LayoutTools.h"

#include <algorithm>
#include <utility>

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTimer>
#include <QValidator>

#include "widgets/Palette.h"
#include "phonebook/PhoneFields.h"
#include "platform/Clock.h"
#include "widgets/BitmapButton.h"
#include "widgets/FlatBorder.h"
#include "widgets/FlatControls.h"
#include "widgets/GlyphCheckBox.h"
#include "widgets/Pictures.h"

QLabel *MakeLabel(QWidget *parent, const char *name, const QString &text, int left, int top, int width, int height)
{
    auto *label = Place(new QLabel(text, parent), name, left, top, width, height);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

QLabel *MakeAutoSizeLabel(QWidget *parent, const char *name, const QFont &font, int left, int top, int right)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->move(left, top);
    label->adjustSize();
    // The label is widened to at least right - left and to at least one line of its font. At left
    // 428 with right 484 that makes it 56 pixels wide, even though adjustSize on the still-empty
    // text gave less.
    label->resize(qMax(label->width(), right - left), qMax(label->height(), QFontMetrics(font).height()));
    return label;
}

QLabel *MakePicture(QWidget *parent, const char *name, const QString &resource, int left, int top)
{
    auto *picture = Place(new QLabel(parent), name, left, top, 15, 15);
    picture->setPixmap(PngPicture(resource));
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return picture;
}

BitmapButton *MakeButton(QWidget *parent, const char *name, int faceWidth, const QString &caption, int left, int top)
{
    auto *button = Place(new BitmapButton(faceWidth, parent), name, left, top, faceWidth, 20);
    button->setText(caption);
    return button;
}

GlyphCheckBox *MakeCheckBox(QWidget *parent, const char *name, const QString &caption, int left, int top, int width)
{
    return Place(new GlyphCheckBox(caption, parent), name, left, top, width, 18);
}

FlatSpinEdit *MakeSpinEdit(QWidget *parent, const char *name, int maximum, int left, int top, int width, int height)
{
    auto *spin = Place(new FlatSpinEdit(parent), name, left, top, width, height);
    spin->setRange(0, maximum);
    spin->setSingleStep(1); // PageUp and PageDown step by ten
    spin->setValue(0);
    spin->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return spin;
}

namespace {

// Keeps a phone field to what its mask allows: every place an ASCII digit, a
// blank or '_' (unfilled), every other character of the mask where it stands.
// Qt's own mask characters take any Unicode digit ('٣', '²', '½'), which the
// Windows-1251 phone book cannot hold, and none of them takes a blank.
class PhoneFieldValidator final : public QValidator {
public:
    PhoneFieldValidator(QString mask, QObject *parent) : QValidator(parent), m_mask(std::move(mask)) {}

    State validate(QString &text, int &) const override
    {
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text.at(i);
            // Text longer than the mask is rejected at its first extra character. Empty text
            // passes, since the loop never runs.
            if (i >= m_mask.size())
                return Invalid;
            // A place takes what FitsMaskPlace allows or the unfilled character. Every other
            // position must hold exactly the mask's own character.
            if (m_mask.at(i) == phonebook::MaskPlace) {
                if (!phonebook::FitsMaskPlace(c) && c != phonebook::UnfilledPlace)
                    return Invalid;
            } else if (c != m_mask.at(i)) {
                return Invalid;
            }
        }
        // Intermediate is never returned: each edit leaves the text either Acceptable or Invalid.
        return Acceptable;
    }

private:
    QString m_mask;
};

// The Qt input mask for a phone mask: a place takes any character (the
// validator narrows it), every other character is fixed, '_' shows an
// unfilled place.
QString QtInputMask(const QString &mask)
{
    QString qtMask;
    for (const QChar c : mask) {
        if (c == phonebook::MaskPlace) {
            // 'x' lets Qt take any character here, so only the validator decides what a place
            // holds.
            qtMask += u'x';
        } else {
            // Each fixed mask character is escaped so Qt shows it literally and never reads it as
            // one of its own mask characters.
            qtMask += u'\\';
            qtMask += c;
        }
    }
    // Two places, a dash and two places become xx\-xx, then ';' and the unfilled character, which
    // Qt shows in empty places.
    return qtMask + u';' + phonebook::UnfilledPlace;
}

} // namespace

QLineEdit *MakeMaskEdit(QWidget *parent, const char *name, const QString &mask, int left, int top, int width,
                        bool loweredBevel)
{
    auto *edit = Place(new QLineEdit(parent), name, left, top, width, 22);
    edit->setInputMask(QtInputMask(mask));
    // The validator is parented to the edit, so it is deleted with it. It keeps its own copy of
    // the mask.
    edit->setValidator(new PhoneFieldValidator(mask, edit));
    if (loweredBevel) {
        // The border colours run top, right, bottom, left: shadow above and to the left, light
        // below and to the right, which gives the sunken look.
        edit->setStyleSheet(QStringLiteral("QLineEdit { border-style: solid; border-width: 1px;"
                                           " border-color: %1 %2 %2 %1;"
                                           " background-color: palette(base); padding: 0px 1px; }")
                                .arg(palette::BevelShadow.name(), palette::BevelLight.name()));
    } else {
        edit->setStyleSheet(
            QStringLiteral("QLineEdit { border: none; background-color: palette(base); padding: 0px 1px; }"));
    }
    return edit;
}

QPlainTextEdit *MakeMemo(QWidget *parent, const char *name, const QColor &textColor, int left, int top, int width,
                         int height)
{
    auto *memo = Place(new QPlainTextEdit(parent), name, left, top, width, height);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    SetTextColor(memo, textColor);
    return memo;
}

QAction *AddItem(QMenu *menu, const char *name, const QString &caption)
{
    // The action is parented to the menu and is destroyed with it.
    auto *action = new QAction(caption, menu);
    action->setObjectName(QString::fromLatin1(name));
    menu->addAction(action);
    return action;
}

QTimer *MakeTimer(QObject *parent, const char *name, int interval)
{
    auto *timer = new QTimer(parent);
    timer->setObjectName(QString::fromLatin1(name));
    timer->setInterval(interval);
    return timer;
}

void SetTextColor(QWidget *widget, const QColor &color)
{
    QPalette colours = widget->palette();
    colours.setColor(QPalette::WindowText, color);
    colours.setColor(QPalette::Text, color);
    widget->setPalette(colours);
}

void GiveWindowFont(QWidget *root, const QFont &font)
{
    // findChildren reaches every descendant, not only direct children. A widget given its own font
    // earlier carries WA_SetFont and is passed over, as HistoryPage's Label7 with its small font
    // is. A widget given the font here carries that flag from then on.
    for (QWidget *widget : root->findChildren<QWidget *>()) {
        if (!widget->testAttribute(Qt::WA_SetFont))
            widget->setFont(font);
    }
}

namespace {

class EventWatcher final : public QObject {
public:
    // The watcher is a child of the watched object, so it dies with it even if the action never
    // returns false.
    EventWatcher(QObject *watched, QEvent::Type type, std::function<bool(QEvent *)> action)
        : QObject(watched), m_type(type), m_action(std::move(action))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The action runs only for events of the chosen type. A false return removes the filter,
        // and deleteLater defers the deletion because the watcher is still inside its own filter
        // call.
        if (event->type() == m_type && !m_action(event)) {
            watched->removeEventFilter(this);
            deleteLater();
        }
        // The base filter returns false, so the event always goes on to the watched object.
        return QObject::eventFilter(watched, event);
    }

private:
    QEvent::Type m_type;
    std::function<bool(QEvent *)> m_action;
};

} // namespace

void WatchEvents(QObject *watched, QEvent::Type type, std::function<bool(QEvent *)> action)
{
    new EventWatcher(watched, type, std::move(action));
}

void RunOnFirstShow(QWidget *widget, std::function<void()> action)
{
    // Returning false ends the watching after the first Show event, so the action runs only once.
    WatchEvents(widget, QEvent::Show, [action = std::move(action)](QEvent *) {
        action();
        return false;
    });
}

QString NameFromCaption(const QString &caption)
{
    // "  Date : " becomes "Date :" and then "Date " after the colon is chopped. The second trim
    // gives "Date".
    QString name = caption.trimmed();
    if (name.endsWith(QLatin1Char(':')))
        name.chop(1);
    return name.trimmed();
}

void SetCaption(QAbstractButton *button, const QString &caption)
{
    button->setText(caption);
    button->setAccessibleName(NameFromCaption(caption));
}

void ChainTabOrder(std::initializer_list<QWidget *> widgets)
{
    // With an empty list or a single widget, no tab order is set.
    QWidget *previous = nullptr;
    for (QWidget *widget : widgets) {
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

FlatBorder *FrameSet::add(int number, QWidget *container, int left, int top, int width, int height)
{
    auto *frame = new FlatBorder(container);
    // Frame 7 gets the name RzBorder7. The container owns the frame, and the set keeps only the
    // pointer and its number.
    frame->setObjectName(QStringLiteral("RzBorder%1").arg(number));
    frame->setGeometry(left, top, width, height);
    frame->setFrameColor(palette::FrameBlue);
    m_frames.push_back({number, frame});
    return frame;
}

void FrameSet::lowerAll()
{
    // Lowered in the order of their numbers, the frames of a container keep
    // that order among themselves, beneath every other control.
    std::vector<Numbered> ordered = m_frames;
    std::sort(ordered.begin(), ordered.end(), [](const Numbered &a, const Numbered &b) { return a.number < b.number; });
    for (const Numbered &entry : ordered)
        entry.frame->lower();
}

void FrameSet::turnBlack()
{
    // The frames that stay hidden keep their colour.
    for (const Numbered &entry : m_frames)
        if (entry.number != 19 && entry.number != 26 && entry.number != 27)
            entry.frame->setFrameColor(palette::Black);
}

std::function<QDate()> ClockToday(const platform::Clock *clock)
{
    // The clock pointer is captured as it is, so the clock must outlive the returned function.
    return [clock] { return clock->now().date(); };
}
