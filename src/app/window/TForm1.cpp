#include "TForm1.h"

#include <utility>
#include <vector>

#include <QCloseEvent>
#include <QKeyEvent>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QSystemTrayIcon>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QWindow>

#include "Accessibility.h"
#include "AddRecordPage.h"
#include "FileWatch.h"
#include "HistoryPage.h"
#include "MessageBox.h"
#include "NotepadPage.h"
#include "OptionsPage.h"
#include "PhonesPage.h"
#include "RecordsPage.h"
#include "ReminderPage.h"
#include "QtTranslations.h"
#include "StartClock.h"
#include "TrayIcon.h"
#include "WindowManagerState.h"
#include "diary/DiaryFile.h"
#include "i18n/WindowTexts.h"
#include "notepad/NoteFile.h"
#include "phonebook/PhoneBookFile.h"
#include "platform/Clock.h"
#include "platform/FileLauncher.h"
#include "platform/Notifier.h"
#include "platform/PowerOff.h"
#include "reminder/Reminded.h"
#include "reminder/Switches.h"
#include "widgets/FlatBorder.h"
#include "widgets/Fonts.h"
#include "widgets/LinkLabel.h"
#include "widgets/PagePaneStyle.h"
#include "widgets/Palette.h"
#include "widgets/Pictures.h"

using i18n::TextId;

namespace {

// How long a window shown at start may stay unpainted before the diary is
// read without waiting for the paint.
constexpr int UnpaintedStartWait = 250; // ms

enum PageIndex { RecordsIndex = 0, ReminderIndex = 3, NotepadIndex = 4, HistoryIndex = 6 };

// The pages a key moves on by (+1 next, -1 previous), 0 for any other key.
int PageStepOfKey(const QKeyEvent &key)
{
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::ControlModifier) {
        if (key.key() == Qt::Key_Tab || key.key() == Qt::Key_PageDown)
            return 1;
        if (key.key() == Qt::Key_PageUp)
            return -1;
    }
    if (modifiers == (Qt::ControlModifier | Qt::ShiftModifier) &&
        (key.key() == Qt::Key_Backtab || key.key() == Qt::Key_Tab))
        return -1;
    return 0;
}

const QString NotificationSummary = QStringLiteral("Tolvik");
const QString ShutDownTitle = QStringLiteral("ShutDown...");

// A label's text changed only when it differs: an idle tick repaints nothing.
void SetLabelText(QLabel *label, const QString &text)
{
    if (label->text() != text)
        label->setText(text);
}

} // namespace

// The pictures, glyphs and the alarm wave are compiled into the window's
// library; referencing their initialiser here keeps the linker from dropping them.
static void InitAssets()
{
    Q_INIT_RESOURCE(assets);
}

// The start-up, top to bottom: the options line; the window with its first
// page; the language, frames and owner's name. A window that opens at start
// then waits for its first paint (FinishStart); any other start reads the
// diary and the note now, makes the other pages and the tray icon, and
// decides whether to start in the tray.
TForm1::TForm1(const QString &programFolder, const WindowSeams &seams, QWidget *parent, DiaryRead diaryRead)
    : QWidget(parent), m_programFolder(programFolder), m_seams(seams), m_boxes(seams.messageBox, this),
      m_diary(DataPath(diary::DiaryFileName))
{
    InitAssets();
    InstallAccessibility();
    ReadStartOptions();
    CreateWindowFrame();
    CreateTitleStrip();
    CreatePageControl();
    CreateTimers();
    m_records = new RecordsPage(TabSheet1, m_diary, Timer1, m_seams, m_boxes);
    GiveWindowFont(this, font());
    m_frames.lowerAll();
    ApplyQtLanguage(m_language);
    ConnectWindowHandlers();
    FormCreate();
    Init();

    // Only a start in the window may wait: whether to start in the tray may
    // depend on today's records.
    m_finishAfterPaint =
        diaryRead == DiaryRead::AfterFirstPaint && m_startOptions.startMode == settings::StartMode::Window;
    if (m_finishAfterPaint) {
        // Should the window never be painted (covered, or held back by the
        // window manager), the diary is read all the same.
        QTimer::singleShot(UnpaintedStartWait, this, &TForm1::FinishStart);
    } else {
        BuildLaterParts();
        ReadDiaryAndNote();
        m_startMinimised = settings::StartsInTray(m_startOptions, m_records->shownRowCount());
        Timer1->start();
    }
    // From here on a box comes at once, also while the program sits in the
    // tray. Those held back come over the window when it shows, or, when it
    // starts in the tray, as soon as the loop runs.
    m_boxes.open();
    QTimer::singleShot(0, this, &TForm1::ShowPendingErrors);
}

TForm1::~TForm1() = default;

void TForm1::FormCreate()
{
    Timer1->setInterval(1000);
}

void TForm1::Init()
{
    m_records->Init();
    ApplyStartOptions(m_startOptions);
    m_blackBorders = m_startOptions.blackBorders.value_or(false);
    if (m_blackBorders)
        ApplyBlackBorders();
}

void TForm1::FinishStart()
{
    if (!std::exchange(m_finishAfterPaint, false))
        return;
    // A box about a read waits until the reminder check runs: left open,
    // it must not hold back the reminders.
    const bool heldBefore = m_boxes.hold(true);
    BuildLaterParts();
    ReadDiaryAndNote();
    m_boxes.hold(heldBefore);
    Timer1->start();
    if (!m_endingWithoutQuestion)
        trayIcon()->show();
    qCInfo(lcStartUp, "diary of %zu records listed: %.1f ms", m_diary.records().size(), MillisecondsSinceStart());
    ShowPendingErrors();
}

void TForm1::BuildLaterParts()
{
    addRecordPage();
    optionsPage();
    reminderPage();
    notepadPage();
    phonesPage();
    historyPage();
    trayIcon();
}

void TForm1::ReadDiaryAndNote()
{
    m_records->ListUpdate();
    notepadPage()->LoadNote();
    WatchDiary();
}

void TForm1::WatchDiary()
{
    if (m_diaryWatch)
        return;
    // The diary is kept by hand and in sync tools too: what another program
    // writes is listed, and falls due, as if typed in here.
    m_diaryWatch = new FileWatch(m_diary.path(), this);
    connect(m_diaryWatch, &FileWatch::changed, this, [this] {
        if (m_diary.changedSinceRead())
            ListUpdate();
    });
    auto *phonesWatch = new FileWatch(DataPath(phonebook::PhoneBookFileName), this);
    connect(phonesWatch, &FileWatch::changed, this, [this] { phonesPage()->RefreshIfChanged(); });
}

QString TForm1::DataPath(const QString &fileName) const
{
    return QDir(m_programFolder).filePath(fileName);
}

void TForm1::ReadStartOptions()
{
    const settings::OptionsReadResult options = settings::ReadOptions(DataPath(settings::OptionsFileName));
    m_optionString = options.line;
    m_startOptions = options.options;
    m_optionsReadFailed = options.status == codec::ReadStatus::Failed;
}

void TForm1::ShowPendingErrors()
{
    m_boxes.showHeld();
}

bool TForm1::noteLoadFailed() const
{
    return m_notepad && m_notepad->noteLoadFailed();
}

// The window's own controls ------------------------------------------------------

void TForm1::CreateWindowFrame()
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(i18n::LayoutText(TextId::WindowTitle));
    setWindowIcon(PngIcon({QStringLiteral(":/icons/tolvik.png"), QStringLiteral(":/icons/tolvik32.png")}));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    setFixedSize(519, 391);
    setFont(UiFont(11));
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::Button));
    // Black captions; a disabled one keeps the style's grey, etched.
    colours.setColor(QPalette::Active, QPalette::WindowText, palette::Black);
    colours.setColor(QPalette::Inactive, QPalette::WindowText, palette::Black);
    setPalette(colours);
}

void TForm1::CreateTitleStrip()
{
    Label9 = MakeLabel(this, "Label9", i18n::LayoutText(TextId::TitleLabel), 14, 3, 363, 13);
    RzURLLabel1 = Place(new LinkLabel(this), "RzURLLabel1", 392, 2, 73, 13);
    RzURLLabel1->setLink(QStringLiteral("mailto:") + i18n::ContactAddress, i18n::ContactAddress);
    RzURLLabel1->setLinkColor(palette::FrameBlue);
    Label6 = MakeLabel(this, "Label6", QStringLiteral("----:----"), 479, 3, 27, 13);
    m_frames.add(1, this, 6, 1, 466, 17);
    m_frames.add(5, this, 474, 1, 38, 17);
}

void TForm1::CreatePageControl()
{
    PageControl1 = Place(new QTabWidget(this), "PageControl1", 5, 21, 507, 352);
    PageControl1->setUsesScrollButtons(false);
    PageControl1->setElideMode(Qt::ElideNone);
    PageControl1->tabBar()->setExpanding(false);
    PageControl1->tabBar()->setDrawBase(true);
    // Tabs 16 pixels high with black captions: 2 of margin, a 1-pixel
    // outline round 12 of caption. The selected tab stands 2 pixels taller
    // and joins the page. The sheet is the tab strip's alone: see PagePaneStyle.
    auto *paneStyle = new PagePaneStyle(palette::TabBorder);
    paneStyle->setParent(PageControl1);
    PageControl1->setStyle(paneStyle);
    PageControl1->tabBar()->setStyleSheet(
        QStringLiteral("QTabBar::tab { height: 12px; padding: 0px 5px; color: %2; background: palette(button);"
                       " border: 1px solid %1; border-bottom: none; margin-top: 2px; margin-right: -1px; }"
                       "QTabBar::tab:selected { background: palette(window); margin-top: 0px; padding-bottom: 3px; }"
                       "QTabBar::tab:!selected { border-bottom: 1px solid %1; }"
                       "QTabBar::tab:focus { color: %2; }")
            .arg(palette::TabBorder.name(), palette::Black.name()));
    struct PageEntry {
        QWidget **page;
        const char *name;
        TextId caption;
    };
    const PageEntry pages[] = {
        {&TabSheet1, "TabSheet1", TextId::PageRecords}, {&TabSheet2, "TabSheet2", TextId::PageAddRecord},
        {&TabSheet5, "TabSheet5", TextId::PageOptions}, {&TabSheet3, "TabSheet3", TextId::PageReminder},
        {&TabSheet6, "TabSheet6", TextId::PageNotepad}, {&TabSheet7, "TabSheet7", TextId::PagePhones},
        {&TabSheet4, "TabSheet4", TextId::PageHistory},
    };
    for (const PageEntry &entry : pages) {
        auto *page = new QWidget(PageControl1);
        page->setObjectName(QString::fromLatin1(entry.name));
        PageControl1->addTab(page, i18n::LayoutText(entry.caption));
        *entry.page = page;
    }
    PageControl1->setCurrentIndex(RecordsIndex);
    // The window opens with the keyboard on the tabs. The title's link
    // comes first in the Tab order, as it stands first, but must not be
    // where Enter lands at start.
    PageControl1->tabBar()->setFocus();

    // Status bar: one line of grey text, no size grip.
    StatusBar1 = Place(new QStatusBar(this), "StatusBar1", 0, 373, 519, 18);
    StatusBar1->setSizeGripEnabled(false);
    SetTextColor(StatusBar1, palette::Grey);
}

void TForm1::CreateTimers()
{
    Timer1 = MakeTimer(this, "Timer1", 5000); // started by the start-up
    Timer4 = MakeTimer(this, "Timer4", 5000);
    Timer4->setSingleShot(true);
    // The power-off's delay is kept to the millisecond.
    Timer4->setTimerType(Qt::PreciseTimer);
}

void TForm1::ConnectWindowHandlers()
{
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    connect(Timer4, &QTimer::timeout, this, [this] { Timer4Timer(); });
    // Pages brought to the front from code go through ShowPage, which keeps
    // this signal quiet.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int index) { PageControl1Change(index); });
    connect(m_records, &RecordsPage::stayOnTopClicked, this, &TForm1::Label25Click);
    connect(m_records, &RecordsPage::diaryRead, this, [this] { m_dueIndexStale = true; });
    // Where a program may not raise its own window, the notification is what
    // the user sees; a click on it brings the window up.
    if (m_seams.notifier)
        connect(m_seams.notifier, &platform::Notifier::activated, this, &TForm1::restoreFromTray);
    qApp->installEventFilter(this);
}

// The pages behind the first ------------------------------------------------------

template <typename Page> void TForm1::ShowStateOn(Page *page)
{
    if (m_languageApplied)
        page->retranslate(m_language);
    if (m_blackBorders)
        page->applyBlackBorders();
}

AddRecordPage *TForm1::addRecordPage()
{
    if (!m_addRecord) {
        m_addRecord = new AddRecordPage(TabSheet2, m_diary, m_seams, m_boxes);
        connect(m_addRecord, &AddRecordPage::diaryChanged, m_records, &RecordsPage::ListUpdate);
        ShowStateOn(m_addRecord);
        m_addRecord->showTodayLine(m_todayLine);
    }
    return m_addRecord;
}

OptionsPage *TForm1::optionsPage()
{
    if (!m_options) {
        m_options =
            new OptionsPage(TabSheet5, DataPath(settings::OptionsFileName), m_optionsReadFailed, m_seams, m_boxes);
        m_options->showStartOptions(m_startOptions);
        connect(m_options, &OptionsPage::languageChosen, this, &TForm1::ApplyLanguage);
        connect(m_options, &OptionsPage::stayOnTopChanged, this, &TForm1::SetStayOnTop);
        ShowStateOn(m_options);
    }
    return m_options;
}

ReminderPage *TForm1::reminderPage()
{
    if (!m_reminder) {
        m_reminder = new ReminderPage(TabSheet3, m_seams);
        ShowStateOn(m_reminder);
    }
    return m_reminder;
}

NotepadPage *TForm1::notepadPage()
{
    if (!m_notepad) {
        m_notepad = new NotepadPage(TabSheet6, DataPath(notepad::NoteFileName), m_boxes);
        connect(m_notepad, &NotepadPage::savedByDoubleClick, this, [this] { ShowPage(RecordsIndex); });
        ShowStateOn(m_notepad);
    }
    return m_notepad;
}

PhonesPage *TForm1::phonesPage()
{
    if (!m_phones) {
        m_phones = new PhonesPage(TabSheet7, DataPath(phonebook::PhoneBookFileName), m_seams, m_boxes);
        ShowStateOn(m_phones);
    }
    return m_phones;
}

HistoryPage *TForm1::historyPage()
{
    if (!m_history) {
        m_history = new HistoryPage(TabSheet4);
        ShowStateOn(m_history);
    }
    return m_history;
}

TrayIcon *TForm1::trayIcon()
{
    if (!m_tray) {
        m_tray = new TrayIcon(this);
        m_tray->setRestoreOnSingleClick(m_restoreOnSingleClick);
        connect(m_tray, &TrayIcon::restoreRequested, this, &TForm1::restoreFromTray);
        connect(m_tray, &TrayIcon::notepadRequested, this, &TForm1::ShowNotepad);
        connect(m_tray, &TrayIcon::exitRequested, this, &QWidget::close);
        if (m_languageApplied)
            m_tray->retranslate(m_language);
    }
    return m_tray;
}

// Options, languages and frames ---------------------------------------------------

void TForm1::ApplyStartOptions(const settings::Options &options)
{
    if (options.startMode == settings::StartMode::TrayUnlessToday)
        m_showOnlyIfToday = 1;
    if (options.restoreOnSingleClick)
        m_restoreOnSingleClick = *options.restoreOnSingleClick;
    if (options.stayOnTop)
        SetStayOnTop(*options.stayOnTop);
    if (options.language == i18n::Russian)
        SetRussian();
    else if (options.language == i18n::English)
        SetEnglish();
}

void TForm1::SetRussian()
{
    ApplyLanguage(i18n::Russian);
}

void TForm1::SetEnglish()
{
    ApplyLanguage(i18n::English);
}

void TForm1::ApplyLanguage(i18n::Language language)
{
    m_todayPrefix = i18n::TodayPrefix(language);
    m_language = language;
    m_languageApplied = true;
    m_boxes.setLanguage(language);
    ApplyQtLanguage(language);

    // The application's title goes first: the window title is shown with it.
    QGuiApplication::setApplicationDisplayName(i18n::Text(TextId::ApplicationTitle, language));
    setWindowTitle(i18n::Text(TextId::WindowTitle, language));
    Label9->setText(i18n::Text(TextId::TitleLabel, language) + i18n::VersionText);
    const TextId captions[] = {TextId::PageRecords, TextId::PageAddRecord, TextId::PageOptions, TextId::PageReminder,
                               TextId::PageNotepad, TextId::PagePhones,    TextId::PageHistory};
    for (int index = 0; index < int(std::size(captions)); ++index)
        PageControl1->setTabText(index, i18n::Text(captions[index], language));

    m_records->retranslate(language);
    if (m_addRecord)
        m_addRecord->retranslate(language);
    if (m_options)
        m_options->retranslate(language);
    if (m_reminder)
        m_reminder->retranslate(language);
    if (m_notepad)
        m_notepad->retranslate(language);
    if (m_phones)
        m_phones->retranslate(language);
    if (m_history)
        m_history->retranslate(language);
    if (m_tray)
        m_tray->retranslate(language);
}

void TForm1::ApplyQtLanguage(i18n::Language language)
{
    UseQtTranslations(language);
    // Boxes and choosers made from now on, and the window's own pickers
    // with their calendars, name months and days in the window's language.
    QLocale::setDefault(QtLocale(language));
    setLocale(QtLocale(language));
}

void TForm1::ApplyBlackBorders()
{
    m_frames.turnBlack();
    RzURLLabel1->setLinkColor(palette::Black);
    m_records->applyBlackBorders();
}

void TForm1::SetStayOnTop(bool onTop)
{
    m_staysOnTop = onTop;
    m_records->showStayOnTop(onTop);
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

void TForm1::Label25Click()
{
    SetStayOnTop(optionsPage()->toggleStayOnTop());
    ListUpdate();
}

// Pages -------------------------------------------------------------------------

void TForm1::PageControl1Change(int index)
{
    BuildLaterParts(); // a page opened before the start finished
    m_addRecord->showToday();
    StatusBar1->showMessage(i18n::PageHint(m_language, index));
    if (index == HistoryIndex)
        m_history->startBanner();
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    // Every control of the window is looked at, the lists, the filter and
    // the pickers among them, which keep Ctrl+Tab for themselves; a popup
    // (a drop-down list, a calendar) is a window of its own and keeps its keys.
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
        static_cast<QWidget *>(watched)->window() == this) {
        if (const int step = PageStepOfKey(*static_cast<QKeyEvent *>(event))) {
            StepPage(step);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TForm1::StepPage(int step)
{
    const int count = PageControl1->count();
    // The tab widget's own change: PageControl1Change runs as for a click.
    PageControl1->setCurrentIndex((PageControl1->currentIndex() + step + count) % count);
}

void TForm1::ShowPage(int index)
{
    const QSignalBlocker quiet(PageControl1);
    PageControl1->setCurrentIndex(index);
}

void TForm1::ShowNotepad()
{
    restoreFromTray();
    ShowPage(NotepadIndex);
}

// The window on screen ------------------------------------------------------------

void TForm1::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_inTray = false;
    // Boxes held back while the window was not up come over it once it is
    // on screen: after this event, when the loop runs again.
    if (!m_boxes.held().isEmpty())
        QTimer::singleShot(0, this, &TForm1::ShowPendingErrors);
}

void TForm1::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    // The whole window is painted in this pass: the rest of the start-up
    // comes once the loop runs again.
    if (m_finishAfterPaint)
        QTimer::singleShot(0, this, &TForm1::FinishStart);
}

void TForm1::closeEvent(QCloseEvent *event)
{
    if (m_endingWithoutQuestion) {
        event->accept();
        return;
    }
    // The question is asked over the window; timers go on while it is open.
    const auto answer =
        m_seams.messageBox->question(this, i18n::QuestionTitle(m_language), i18n::CloseQuestion(m_language));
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
    if (m_tray)
        m_tray->hide();
    // The window may sit hidden in the tray, where closing it would not end
    // the loop by itself.
    QCoreApplication::quit();
}

// Linux has no system-command message: every minimise, by the title bar, the
// window menu, a key or the window manager, arrives as a change of the
// window's state.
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
    m_reminder->RzBmpButton5Click();
    if (!QSystemTrayIcon::isSystemTrayAvailable() || !m_tray->isVisible())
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

// Reminders -------------------------------------------------------------------------

void TForm1::Timer1Timer()
{
    const QDateTime now = m_seams.clock ? m_seams.clock->now() : QDateTime::currentDateTime();
    const reminder::DueTest due = m_dueTracker.beginTick(now);
    SetLabelText(Label6, due.clockText());
    m_todayLine = m_todayPrefix + due.todayText();
    m_records->showTodayLine(m_todayLine);
    if (m_addRecord)
        m_addRecord->showTodayLine(m_todayLine);
    // Past midnight (or a clock set to another day) "today" names another
    // date: the list and its counter follow now, not at the next refresh.
    const QDate lastTickDate = std::exchange(m_lastTickDate, now.date());
    if (lastTickDate.isValid() && lastTickDate != now.date())
        ListUpdate();
    if (m_diary.records().empty())
        return;

    // Boxes that handling a record raises (a rewrite or a read that failed)
    // come after the walk: every record due in this tick is reminded first,
    // and no box's loop runs a tick inside this one.
    const bool holdingBefore = m_boxes.hold(true);
    if (due.longGap())
        RemindMissed(due);
    QString lateMark;
    // A handled record leaves the list (or, when its removal could not be
    // written, is held back), and the list is read anew: the next is looked
    // up afresh. No more records are handled than the list held, whatever a
    // rewrite left in the file.
    for (std::size_t handlesLeft = m_diary.records().size(); handlesLeft > 0; --handlesLeft) {
        const std::optional<std::size_t> index = FirstDue(due, &lateMark);
        if (!index)
            break;
        restoreFromTray();
        ShowPage(ReminderIndex);
        Napominanie(int(*index), lateMark);
    }
    m_boxes.hold(holdingBefore);
    if (!holdingBefore && !m_boxes.held().isEmpty())
        QTimer::singleShot(0, this, &TForm1::ShowPendingErrors);
}

const reminder::DueIndex &TForm1::dueIndex()
{
    // Records change only through a read (which says so) or a rewrite right
    // before one; the size guards against a change not yet read back.
    if (m_dueIndexStale || m_dueIndex.size() != m_diary.records().size()) {
        m_dueIndex.rebuild(m_diary.records());
        m_dueIndexStale = false;
    }
    return m_dueIndex;
}

std::optional<std::size_t> TForm1::FirstDue(const reminder::DueTest &due, QString *lateMark)
{
    for (const std::size_t index : dueIndex().positionsIn(due)) {
        const reminder::Due kind = due.check(m_diary.records()[index], lateMark);
        if (kind == reminder::Due::OnTime || kind == reminder::Due::Late)
            return index;
    }
    return std::nullopt;
}

void TForm1::Napominanie(int index, const QString &lateMark)
{
    if (index < 0 || std::size_t(index) >= m_diary.records().size())
        return;
    const diary::DiaryRecord record = m_diary.records()[std::size_t(index)];
    m_dueLaunchFile = record.launch_file;

    ReminderPage *page = reminderPage();
    Launch();
    const QStringList lines = reminder::MessageLines(record.msg, lateMark);
    page->remind(lines);
    if (m_seams.notifier)
        m_seams.notifier->notify(NotificationSummary, record.msg == diary::NullText ? QString() : lines.first());

    // The record leaves the diary and a yearly one comes back for next year in
    // one write, with the check stopped while the list changes.
    const bool ticking = Timer1->isActive();
    Timer1->stop();
    const bool written = WriteReminded(record);
    if (ticking)
        Timer1->start();
    // The list is read back from the file: after a failed rewrite the record
    // is still there, and must not come again in the rest of its minute.
    ListUpdate();
    if (!written)
        m_dueTracker.holdBack(record);

    const reminder::Switches switches = reminder::ReadSwitches(record.param_str);
    if (switches.sound)
        page->ringAlarm();
    if (switches.powerOff) {
        page->showPowerOffLines();
        Label9->setText(ShutDownTitle);
        // A second power-off record does not push the power-off back.
        if (!Timer4->isActive())
            Timer4->start();
    }
}

// Records missed over a long suspend come as one notice, with one
// notification: none of them rings, launches its file or powers off, since an
// action days late would surprise more than help. They leave the diary (a
// yearly one comes back for next year).
void TForm1::RemindMissed(const reminder::DueTest &due)
{
    QStringList lines;
    QStringList summary;
    std::vector<diary::DiaryRecord> taken;
    QString lateMark;
    // Each record taken moves the later ones up by one; a yearly copy goes to
    // the end, past the positions walked, so a clock years ahead lists each
    // yearly record once a year.
    for (const std::size_t position : dueIndex().positionsIn(due)) {
        const std::size_t index = position - taken.size();
        if (due.check(m_diary.records()[index], &lateMark) != reminder::Due::MissedLongAgo)
            continue;
        taken.push_back(reminder::TakeReminded(m_diary.records(), index));
        const QStringList recordLines = reminder::MessageLines(taken.back().msg, lateMark);
        lines += recordLines;
        if (taken.back().msg != diary::NullText)
            summary << recordLines.first();
    }
    if (taken.empty())
        return;

    restoreFromTray();
    ShowPage(ReminderIndex);
    reminderPage()->remind(reminder::MissedLines() + lines);
    if (m_seams.notifier)
        m_seams.notifier->notify(NotificationSummary, summary.join(QLatin1Char('\n')));
    // Each leaves the file as it is now, so what another program wrote
    // meanwhile stays; the list is read back afterwards.
    const bool ticking = Timer1->isActive();
    Timer1->stop();
    std::vector<diary::DiaryRecord> notWritten;
    for (const diary::DiaryRecord &record : taken)
        if (!WriteReminded(record))
            notWritten.push_back(record);
    if (ticking)
        Timer1->start();
    ListUpdate();
    for (const diary::DiaryRecord &record : notWritten)
        m_dueTracker.holdBack(record);
}

void TForm1::Launch()
{
    if (m_seams.launcher && reminder::ShouldLaunch(m_dueLaunchFile))
        m_seams.launcher->launch(m_dueLaunchFile);
}

void TForm1::Timer4Timer()
{
    ShutDown();
}

void TForm1::ShutDown()
{
    Timer1->stop();
    if (m_reminder)
        m_reminder->stopAlarmTimer();
    if (m_phones)
        m_phones->stopTimers();
    Timer4->stop();
    if (m_seams.powerOff)
        m_seams.powerOff->requestPowerOff();
    EndWithoutQuestion();
}

// The diary -------------------------------------------------------------------------

void TForm1::ListUpdate()
{
    m_records->ListUpdate();
}

bool TForm1::WriteReminded(const diary::DiaryRecord &record)
{
    // Applied to the file as it is now, so what another program added stays.
    // A record it removed meanwhile is not reminded of again: nothing to say.
    std::optional<diary::DiaryRecord> copy;
    if (reminder::ReadSwitches(record.param_str).yearly)
        copy = reminder::YearlyCopy(record);
    const diary::DiaryWrite write = m_diary.removeReminded(record, copy);
    if (write.outcome == diary::DiaryWriteOutcome::RecordGone)
        return true;
    m_boxes.reportDiaryWrite(write, m_diary.path());
    return write.written();
}

bool TForm1::WriteUnvisibleListToFile()
{
    const diary::DiaryWrite write = m_diary.rewrite();
    m_boxes.reportDiaryWrite(write, m_diary.path());
    return write.written();
}
