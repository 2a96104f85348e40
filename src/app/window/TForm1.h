#pragma once

#include <QWidget>

#include "HeldBoxes.h"
#include "LayoutTools.h"
#include "WindowSeams.h"
#include "diary/Diary.h"
#include "i18n/Texts.h"
#include <QDate>

#include "reminder/DueCheck.h"
#include "reminder/DueIndex.h"
#include "settings/OptionString.h"

class QLabel;
class QStatusBar;
class QTabWidget;
class QTimer;
class AddRecordPage;
class FileWatch;
class HistoryPage;
class LinkLabel;
class NotepadPage;
class OptionsPage;
class PhonesPage;
class RecordsPage;
class ReminderPage;
class TrayIcon;

// When the start-up reads the diary. A window that opens at start may show
// first and read the diary once it is painted: the user sees the window at
// once, and the list fills a moment later. Reminders wait for the read.
enum class DiaryRead { AtOnce, AfterFirstPaint };

// The one main window: the title strip, the page control with its seven
// pages, the status bar, the reminder's tick and the power-off's delay, and
// the tray icon. Each page is a class of its own that owns its controls; the
// window makes the first at once and the others when first needed.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    // Builds the window and runs the start-up (see the constructor).
    // `programFolder` holds the data files.
    TForm1(const QString &programFolder, const WindowSeams &seams, QWidget *parent = nullptr,
           DiaryRead diaryRead = DiaryRead::AtOnce);
    ~TForm1() override;

    i18n::Language uiLanguage() const { return m_language; }
    const QString &todayPrefix() const { return m_todayPrefix; }
    // 1 when the options say: start in the tray unless today has records.
    int showOnlyIfToday() const { return m_showOnlyIfToday; }
    const QString &optionString() const { return m_optionString; }
    diary::Diary &diary() { return m_diary; }
    const QString &dueLaunchFile() const { return m_dueLaunchFile; }

    // True when the start-up left the window minimised: the program then
    // starts in the tray (or, without a tray, as a minimised window).
    bool startsInTray() const { return m_startMinimised; }
    // True when a left single click on the tray icon restores the window
    // (else a double click does).
    bool restoresOnSingleClick() const { return m_restoreOnSingleClick; }
    bool staysOnTop() const { return m_staysOnTop; }
    bool inTray() const { return m_inTray; }

    // The pages and the tray icon, each made when first asked for.
    RecordsPage *recordsPage() const { return m_records; }
    AddRecordPage *addRecordPage();
    OptionsPage *optionsPage();
    ReminderPage *reminderPage();
    NotepadPage *notepadPage();
    PhonesPage *phonesPage();
    HistoryPage *historyPage();
    TrayIcon *trayIcon();

    // Start-up and error boxes. ------------------------------------------
    void FormCreate();
    // The start options, language and owner name for the window and its
    // first page; the later pages take theirs when they are made.
    void Init();
    // Shows the error boxes held back until the window is up.
    void ShowPendingErrors();
    QStringList pendingErrors() const { return m_boxes.held(); }
    bool diaryReadFailed() const { return m_diary.readFailed(); }
    bool noteLoadFailed() const;

    // The window and the tray. ---------------------------------------------
    // Brings the window up from the tray or the taskbar, to the front. A
    // window never shown before comes up centred on the desktop.
    void restoreFromTray();
    void showCentred();
    void RzTrayIcon1RestoreApp();
    // The tray menu's notepad: the window with the notepad in front.
    void ShowNotepad();
    // The user brought another page to the front.
    void PageControl1Change(int index);
    // Brings a page to the front from code: no page-change steps run.
    void ShowPage(int index);
    // Every minimise by the user: silence a ringing reminder, then to the
    // tray (or, without a tray, an ordinary minimised window).
    void MinimizeToTray();
    // The Records page's "stay on top" switch.
    void Label25Click();
    // Ends the program without the close question: the power-off, the end of
    // the desktop session.
    void EndWithoutQuestion();
    // The desktop session is ending: a close from now on is not asked about.
    void AgreeToSessionEnd() { m_endingWithoutQuestion = true; }

    // Reminders. -------------------------------------------------------------
    void Timer1Timer();
    // Handles the due record at `index`; `lateMark` prefixes its message when
    // its minute passed without a tick.
    void Napominanie(int index, const QString &lateMark = {});
    // The first record in file order that falls due (on time or late) in the
    // tick, found through the index.
    std::optional<std::size_t> FirstDue(const reminder::DueTest &due, QString *lateMark);
    const reminder::DueIndex &dueIndex();
    // Handles in one notice the records a gap longer than a day missed.
    void RemindMissed(const reminder::DueTest &due);
    void Launch();
    void Timer4Timer();
    void ShutDown();

    // The diary. ---------------------------------------------------------------
    void ListUpdate();
    // Rewrites tolvik.dat from the diary held; false after an error box.
    bool WriteUnvisibleListToFile();
    // Takes a reminded record out of the diary file, with its yearly copy.
    bool WriteReminded(const diary::DiaryRecord &record);
    // Lists the diary, and the phone book once read, again whenever another
    // program changes them.
    void WatchDiary();

    // Languages. ---------------------------------------------------------------
    void SetRussian();
    void SetEnglish();

private:
    void CreateWindowFrame();
    void CreateTitleStrip();
    void CreatePageControl();
    void CreateTimers();
    void ConnectWindowHandlers();
    QString DataPath(const QString &fileName) const;
    // The options file, read before the window is built: it says whether the
    // window opens at start.
    void ReadStartOptions();
    void ApplyStartOptions(const settings::Options &options);
    void ApplyLanguage(i18n::Language language);
    void ApplyBlackBorders();
    // A page made after the start takes the language and frames in force.
    template <typename Page> void ShowStateOn(Page *page);
    void SetStayOnTop(bool onTop);

    // The start-up's steps after the window is painted; runs once.
    void FinishStart();
    // Every page behind the first, and the tray icon.
    void BuildLaterParts();
    void ReadDiaryAndNote();

    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    // Ctrl+Tab, Ctrl+Shift+Tab, Ctrl+PgDn and Ctrl+PgUp change the page from
    // any control of the window, before the control sees them.
    bool eventFilter(QObject *watched, QEvent *event) override;
    // The page `step` pages on, round the end, as a click on its tab.
    void StepPage(int step);
    // Qt's own texts and the calendars' names in the window's language.
    void ApplyQtLanguage(i18n::Language language);
    // Hides the window into the tray once the minimise has settled.
    void HideIntoTray();

    QString m_programFolder;
    WindowSeams m_seams;
    HeldBoxes m_boxes;
    diary::Diary m_diary;
    reminder::DueTracker m_dueTracker;
    // The date of the last tick: the list follows a new date at once.
    QDate m_lastTickDate;
    // The diary's records by minute, rebuilt after the list changed.
    reminder::DueIndex m_dueIndex;
    bool m_dueIndexStale = true;

    settings::Options m_startOptions;
    QString m_optionString;
    // The options file could not be read at start: no save may replace it.
    bool m_optionsReadFailed = false;
    i18n::Language m_language = i18n::Russian;
    // Until a language is applied the controls keep their layout captions.
    bool m_languageApplied = false;
    bool m_blackBorders = false;
    QString m_todayPrefix = QStringLiteral("Сегодня: ");
    QString m_todayLine;
    int m_showOnlyIfToday = 0;
    QString m_dueLaunchFile;

    // A window opened at start finishes its start once painted.
    bool m_finishAfterPaint = false;
    bool m_startMinimised = false;
    bool m_restoreOnSingleClick = false;
    bool m_staysOnTop = true;
    bool m_everShown = false;
    // The window sits in the tray: hidden, only the icon left.
    bool m_inTray = false;
    // Set when the program ends without asking (power-off, session end).
    bool m_endingWithoutQuestion = false;

    // The title strip, the page control and the status bar.
    QLabel *Label9 = nullptr;
    LinkLabel *RzURLLabel1 = nullptr;
    QLabel *Label6 = nullptr;
    QTabWidget *PageControl1 = nullptr;
    QStatusBar *StatusBar1 = nullptr;
    QWidget *TabSheet1 = nullptr; // 0 Records
    QWidget *TabSheet2 = nullptr; // 1 Add
    QWidget *TabSheet5 = nullptr; // 2 Options
    QWidget *TabSheet3 = nullptr; // 3 Reminder
    QWidget *TabSheet6 = nullptr; // 4 Notepad
    QWidget *TabSheet7 = nullptr; // 5 Phones
    QWidget *TabSheet4 = nullptr; // 6 History
    FrameSet m_frames;
    // The reminder's tick and the power-off's delay.
    FileWatch *m_diaryWatch = nullptr;
    QTimer *Timer1 = nullptr;
    QTimer *Timer4 = nullptr;

    RecordsPage *m_records = nullptr;
    AddRecordPage *m_addRecord = nullptr;
    OptionsPage *m_options = nullptr;
    ReminderPage *m_reminder = nullptr;
    NotepadPage *m_notepad = nullptr;
    PhonesPage *m_phones = nullptr;
    HistoryPage *m_history = nullptr;
    TrayIcon *m_tray = nullptr;
};
