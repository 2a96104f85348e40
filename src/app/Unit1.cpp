// The window's start-up: the order in which it is built and filled, and the
// error boxes every subsystem reports through.

#include "Unit1.h"

#include <utility>

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QTimer>

#include "MessageBox.h"
#include "RecordTableModel.h"
#include "platform/Clock.h"
#include "platform/OwnerName.h"
#include "platform/StartWithSession.h"
#include "settings/OptionString.h"
#include "widgets/FlatControls.h"
#include "widgets/GlyphCheckBox.h"

namespace {
// How long a window shown at start may stay unpainted before the diary is
// read without waiting for the paint.
constexpr int UnpaintedStartWait = 250; // ms
} // namespace

// The pictures, glyphs and the alarm wave are compiled into the GUI library;
// referencing their initialiser here keeps the linker from dropping them.
static void InitAssets()
{
    Q_INIT_RESOURCE(assets);
}

TForm1::TForm1(const QString &programFolder, const WindowSeams &seams, QWidget *parent, DiaryRead diaryRead)
    : QWidget(parent), m_seams(seams)
{
    InitAssets();
    ProgramFolder = programFolder;
    m_recordModel = new RecordTableModel(this);
    m_unvisibleModel = new UnvisibleListModel(&UnvisibleList, this);
    ReadStartOptions();
    // Only a start in the window may wait: whether to start in the tray may
    // depend on today's records.
    m_startUnfinished =
        diaryRead == DiaryRead::AfterFirstPaint && m_startOptions.startMode == settings::StartMode::Window;
    CreateControls();
    CreatePopupMenus();
    CreateComponents();
    ConnectWindowHandlers();
    ConnectRecordsHandlers();
    if (!m_startUnfinished)
        BuildLaterParts();

    FormCreate();
    Init();
    RzLineComboBox1->setCurrentIndex(diary::FilterToday);
    if (m_startUnfinished) {
        // Should the window never be painted (covered, or held back by the
        // window manager), the diary is read all the same.
        QTimer::singleShot(UnpaintedStartWait, this, &TForm1::FinishStart);
    } else {
        ListUpdate();
        m_startMinimised = settings::StartsInTray(m_startOptions, m_recordModel->rowCount());
        LoadNote();
        Timer1->start();
    }
    // From here on a box comes at once, also while the program sits in the
    // tray. Those held back come over the window when it shows, or, when it
    // starts in the tray, as soon as the loop runs.
    m_built = true;
    QTimer::singleShot(0, this, &TForm1::ShowPendingErrors);
}

TForm1::~TForm1() = default;

void TForm1::FormCreate()
{
    Timer1->setInterval(1000);
}

void TForm1::ReadStartOptions()
{
    const settings::OptionsReadResult options = settings::ReadOptions(DataPath(settings::OptionsFileName));
    OptionString = options.line;
    m_startOptions = options.options;
    m_optionsReadFailed = options.status == codec::ReadStatus::Failed;
}

void TForm1::Init()
{
    Label23->setText(i18n::UserNamePrefix + m_seams.ownerName->ownerName());
    RzDateTimePicker4->setDateSilently(m_seams.clock->now().date());
    ApplyStartOptions(m_startOptions);
    ApplyBorderOption(m_startOptions);
    if (m_laterPartsBuilt)
        InitLaterPageFields();
}

void TForm1::BuildLaterParts()
{
    if (std::exchange(m_laterPartsBuilt, true))
        return;
    CreateLaterPages();
    CreateTrayIcon();
    ConnectOptionsHandlers();
    ConnectNotepadHandlers();
    ConnectPhonesHandlers();
    ConnectAddRecordHandlers();
    ConnectReminderHandlers();
    // Built before Init, the pages take the start options with the window;
    // built after the window is up, they take them now.
    if (m_built)
        InitLaterPages();
}

void TForm1::InitLaterPages()
{
    ShowStartOptionsOnPage(m_startOptions);
    // Once more for the texts of the pages made now, and the language button.
    if (m_startOptions.language)
        ApplyLanguage(UiLanguage);
    ApplyBorderOption(m_startOptions);
    InitLaterPageFields();
}

void TForm1::InitLaterPageFields()
{
    LMDCheckBox4->setChecked(m_seams.startWithSession->isEnabled());
    Label7->setText(i18n::VersionTag());
    RzDateTimePicker2->setDateSilently(m_seams.clock->now().date());
}

QString TForm1::DataPath(const QString &fileName) const
{
    return QDir(ProgramFolder).filePath(fileName);
}

// Error boxes ------------------------------------------------------------------

void TForm1::ShowError(const QString &text)
{
    // Before the window is up a box would come up alone at the corner of the
    // screen, and its modal loop would run events into a window still being
    // built: it waits until the window shows (showEvent). One raised while the
    // reminder check walks the diary waits for the walk's end.
    if (!m_built || m_holdBoxes) {
        m_pendingErrors << text;
        return;
    }
    m_seams.messageBox->error(this, i18n::ErrorTitle(UiLanguage), text);
}

void TForm1::ShowPendingErrors()
{
    const QStringList pending = std::exchange(m_pendingErrors, {});
    for (const QString &text : pending)
        m_seams.messageBox->error(this, i18n::ErrorTitle(UiLanguage), text);
}

void TForm1::ShowBadDates(const QStringList &dateTexts)
{
    ShowError(i18n::BadDateMessage(UiLanguage, dateTexts));
}

void TForm1::ShowWriteError(const QString &path, const QString &reason)
{
    ShowError(i18n::WriteFailedMessage(UiLanguage, QDir::toNativeSeparators(path), reason));
}
