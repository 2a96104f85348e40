#pragma once

#include <QObject>

#include "i18n/Texts.h"

class QAction;
class QMenu;
class QSystemTrayIcon;
class QWidget;

// The planner's icon in the desktop's tray with its menu: show the window,
// open the notepad, end the planner. A click (single or double, as the
// options say) asks for the window.
class TrayIcon : public QObject {
    Q_OBJECT
public:
    explicit TrayIcon(QWidget *window);

    void retranslate(i18n::Language language);
    void setRestoreOnSingleClick(bool single) { m_restoreOnSingleClick = single; }

    void show();
    void hide();
    bool isVisible() const;
    QSystemTrayIcon *icon() const { return RzTrayIcon1; }

    void N1Click();
    void N6Click();
    void N2Click();

signals:
    void restoreRequested();
    void notepadRequested();
    void exitRequested();

private:
    void applyTexts(const std::function<QString(i18n::TextId)> &text);

    bool m_restoreOnSingleClick = false;
    QSystemTrayIcon *RzTrayIcon1 = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QAction *N1 = nullptr;
    QAction *N6 = nullptr;
    QAction *N2 = nullptr;
};
