#pragma once

#include <QStringList>

#include "i18n/Texts.h"

class MessageBox;
class QWidget;

namespace diary {
struct DiaryWrite;
}

// The window's error boxes. A box raised before the window is up would come
// up alone at the corner of the screen, and its modal loop would run events
// into a window still being built; one raised while the reminder check walks
// the diary would hold back the reminders. Such boxes wait, in order, and
// come once the window is up or the walk is over.
class HeldBoxes {
public:
    HeldBoxes(MessageBox *box, QWidget *window);

    void setLanguage(i18n::Language language) { m_language = language; }

    // Shows the box at once, or holds it while boxes are held.
    void show(const QString &text);
    // The boxes held so far, shown now.
    void showHeld();
    QStringList held() const { return m_held; }

    // Boxes come at once from now on (the window is built).
    void open() { m_open = true; }
    // Holds boxes while `holding`; returns whether they were held before.
    bool hold(bool holding);

    // The box, if any, for a change of the diary that did not go through.
    void reportDiaryWrite(const diary::DiaryWrite &write, const QString &path);

private:
    MessageBox *m_box;
    QWidget *m_window;
    i18n::Language m_language = i18n::Russian;
    QStringList m_held;
    bool m_open = false;
    bool m_holding = false;
};
