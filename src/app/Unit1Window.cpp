// The window as a window: page hints, the close question, minimising to the
// tray and coming back, the tray icon and its menu, staying on top.

#include "Unit1.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QSystemTrayIcon>
#include <QTabWidget>
#include <QTimer>
#include <QWindow>

#include "LayoutTools.h"
#include "MessageBox.h"
#include "StartClock.h"
#include "WindowManagerState.h"
#include "Palette.h"
#include "i18n/WindowTexts.h"
#include "platform/Clock.h"
#include "widgets/AnimationFX.h"
#include "widgets/BitmapButton.h"
#include "widgets/FlatControls.h"
#include "widgets/GlyphCheckBox.h"

namespace {

constexpr int NotepadPage = 4;
constexpr int HistoryPage = 6;

} // namespace

void TForm1::ConnectWindowHandlers()
{
    connect(N1, &QAction::triggered, this, [this] { N1Click(); });
    connect(N6, &QAction::triggered, this, [this] { N6Click(); });
    connect(N2, &QAction::triggered, this, [this] { N2Click(); });
    // Pages brought to the front from code go through ShowPage, which keeps
    // this signal quiet.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int index) { PageControl1Change(index); });
    Label25->installEventFilter(this);
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    if (m_laterPartsBuilt && AddPageEventFilter(watched, event))
        return true;
    if (watched == Label25 && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton &&
        Label25->rect().contains(static_cast<QMouseEvent *>(event)->position().toPoint())) {
        Label25Click();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TForm1::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_inTray = false;
    // Boxes held back while the window was not up come over it once it is
    // on screen: after this event, when the loop runs again.
    if (!m_pendingErrors.isEmpty())
        QTimer::singleShot(0, this, &TForm1::ShowPendingErrors);
}

void TForm1::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    // The whole window is painted in this pass: the rest of the start-up
    // comes once the loop runs again.
    if (m_startUnfinished)
        QTimer::singleShot(0, this, &TForm1::FinishStart);
}

void TForm1::FinishStart()
{
    if (!std::exchange(m_startUnfinished, false))
        return;
    // A box about a read waits until the reminder check runs: left open,
    // it must not hold back the reminders.
    const bool heldBefore = std::exchange(m_holdBoxes, true);
    BuildLaterParts();
    ListUpdate();
    LoadNote();
    m_holdBoxes = heldBefore;
    Timer1->start();
    if (!m_endingWithoutQuestion)
        RzTrayIcon1->show();
    qCInfo(lcStartUp, "diary of %zu records listed: %.1f ms", UnvisibleList.size(), MillisecondsSinceStart());
    ShowPendingErrors();
}

// Pages -------------------------------------------------------------------------

void TForm1::PageControl1Change(int index)
{
    BuildLaterParts(); // a page opened before the start finished
    RzDateTimePicker2->setDateSilently(m_seams.clock->now().date());
    StatusBar1->showMessage(i18n::PageHint(UiLanguage, index));
    if (index == HistoryPage)
        AnimationFX1->start();
}

void TForm1::ShowPage(int index)
{
    const QSignalBlocker quiet(PageControl1);
    PageControl1->setCurrentIndex(index);
}

// Closing -------------------------------------------------------------------------

void TForm1::closeEvent(QCloseEvent *event)
{
    if (m_endingWithoutQuestion) {
        event->accept();
        return;
    }
    // The question is asked over the window; timers go on while it is open.
    const auto answer =
        m_seams.messageBox->question(this, i18n::QuestionTitle(UiLanguage), i18n::CloseQuestion(UiLanguage));
    if (answer != MessageBox::Yes) {
        event->ignore();
        return;
    }
    event->accept();
    EndWithoutQuestion();
}

void TForm1::EndWithoutQuestion()
{
    m_endingWithoutQuestion = true;
    if (m_laterPartsBuilt)
        RzTrayIcon1->hide();
    // The window may sit hidden in the tray, where closing it would not end
    // the loop by itself.
    QCoreApplication::quit();
}

// Minimising and the tray -----------------------------------------------------------

// Linux has no system-command message: every minimise, by the title bar, the
// window menu, a key or the window manager, arrives as a change of the
// window's state. A Windows message path would call MinimizeToTray the same way.
void TForm1::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    const auto *change = static_cast<QWindowStateChangeEvent *>(event);
    const bool minimisedNow = windowState() & Qt::WindowMinimized;
    if (minimisedNow && !(change->oldState() & Qt::WindowMinimized) && isVisible())
        MinimizeToTray();
}

void TForm1::MinimizeToTray()
{
    BuildLaterParts(); // the alarm's controls, should the start not have finished
    RzBmpButton5Click();
    if (!QSystemTrayIcon::isSystemTrayAvailable() || !RzTrayIcon1->isVisible())
        return; // no tray on this desktop: an ordinary minimised window stays reachable
    m_inTray = true;
    // Hiding inside the state change confuses some window managers: hide
    // once it has settled.
    QTimer::singleShot(0, this, &TForm1::HideIntoTray);
}

void TForm1::HideIntoTray()
{
    if (m_inTray && (windowState() & Qt::WindowMinimized))
        hide();
}

void TForm1::showCentred()
{
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    m_everShown = true;
    show();
}

void TForm1::restoreFromTray()
{
    m_inTray = false;
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    if (!m_everShown && !isVisible())
        showCentred();
    show();
    raise();
    activateWindow();
    // Clearing the minimised state maps a window back from the tray before
    // Qt writes its states for the window manager, which may then take it in
    // without "above": the state is said again, after the map.
    RequestStayOnTop(windowHandle(), m_staysOnTop);
    RzTrayIcon1RestoreApp();
}

void TForm1::RzTrayIcon1RestoreApp()
{
    setVisible(true);
}

void TForm1::N1Click()
{
    restoreFromTray();
}

void TForm1::N6Click()
{
    restoreFromTray();
    ShowPage(NotepadPage);
}

void TForm1::N2Click()
{
    close();
}

// Staying on top -----------------------------------------------------------------

void TForm1::Label25Click()
{
    BuildLaterParts(); // its box on the options page
    RzBmpButton2->setEnabled(true);
    LMDCheckBox3->setChecked(!LMDCheckBox3->isChecked()); // setChecked runs no user handler
    SetStayOnTop(LMDCheckBox3->isChecked());
    ListUpdate();
}

void TForm1::SetStayOnTop(bool onTop)
{
    m_staysOnTop = onTop;
    SetTextColor(Label25, onTop ? palette::Black : palette::Grey);
    const Qt::WindowFlags flags = windowFlags().setFlag(Qt::WindowStaysOnTopHint, onTop);
    if (flags == windowFlags())
        return;
    // QWidget::setWindowFlags would hide the window and show it anew: a
    // window manager still busy with the hide may then map it without the
    // new state. The native window takes the flag in place, shown or not.
    overrideWindowFlags(flags);
    if (QWindow *native = windowHandle())
        native->setFlags(flags);
}
