/*
 * Builds the planner's tray icon with its three-item menu and turns menu picks and icon
 * activations into the signals restoreRequested, notepadRequested and exitRequested. The icon and
 * menu are parented to the window, and the texts start as layout captions until retranslate sets a
 * language.
 */
#include "TrayIcon.h"

#include <QAction>
#include <QMenu>
#include <QSystemTrayIcon>

#include "LayoutTools.h"
#include "widgets/Fonts.h"
#include "widgets/Pictures.h"

using i18n::TextId;

TrayIcon::TrayIcon(QWidget *window) : QObject(window)
{
    PopupMenu1 = new QMenu(window);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    N1 = AddItem(PopupMenu1, "N1", QString());
    N6 = AddItem(PopupMenu1, "N6", QString());
    N2 = AddItem(PopupMenu1, "N2", QString());
    PopupMenu1->setFont(UiFont(11));
    connect(N1, &QAction::triggered, this, [this] { N1Click(); });
    connect(N6, &QAction::triggered, this, [this] { N6Click(); });
    connect(N2, &QAction::triggered, this, [this] { N2Click(); });

    // Making the icon asks the desktop over the session bus whether its tray
    // takes icons: the window makes it after its first paint.
    RzTrayIcon1 = new QSystemTrayIcon(PngIcon({QStringLiteral(":/icons/tray.png")}), window);
    RzTrayIcon1->setObjectName(QStringLiteral("RzTrayIcon1"));
    RzTrayIcon1->setContextMenu(PopupMenu1);
    connect(RzTrayIcon1, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        // The flag is read on every activation, so a later setRestoreOnSingleClick takes effect at
        // once; with the default false, only a double click restores.
        const auto restoreReason = m_restoreOnSingleClick ? QSystemTrayIcon::Trigger : QSystemTrayIcon::DoubleClick;
        if (reason == restoreReason)
            emit restoreRequested();
    });
    // Layout captions until the window applies a language through retranslate.
    applyTexts(i18n::LayoutText);
}

void TrayIcon::retranslate(i18n::Language language)
{
    applyTexts([language](TextId id) { return i18n::Text(id, language); });
}

// One lookup serves both the layout captions and a language's texts.
void TrayIcon::applyTexts(const std::function<QString(TextId)> &text)
{
    RzTrayIcon1->setToolTip(text(TextId::TrayHint));
    N1->setText(text(TextId::N1));
    N6->setText(text(TextId::N6));
    N2->setText(text(TextId::N2));
}

void TrayIcon::show()
{
    RzTrayIcon1->show();
}

void TrayIcon::hide()
{
    RzTrayIcon1->hide();
}

bool TrayIcon::isVisible() const
{
    return RzTrayIcon1->isVisible();
}

// The menu's first item restores just as the icon click does.
void TrayIcon::N1Click()
{
    emit restoreRequested();
}

void TrayIcon::N6Click()
{
    emit notepadRequested();
}

void TrayIcon::N2Click()
{
    emit exitRequested();
}
