// The Add page: composing a record, choosing its launch file, saving it.

#include "Unit1.h"

#include <QAbstractButton>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include "FileDialog.h"
#include "codec/Ansi.h"
#include "diary/DiaryFile.h"
#include "diary/RecordEdits.h"
#include "i18n/FileTexts.h"
#include "i18n/WindowTexts.h"
#include "platform/Clock.h"
#include "widgets/BitmapButton.h"
#include "widgets/FlatControls.h"
#include "widgets/GlyphCheckBox.h"

namespace {

// The chooser offers programs and all files; all files comes preselected.
const QString ExecutableFilter = QStringLiteral("Executable (*.exe)");
const QString AllFilesFilter = QStringLiteral("All files (*)");

bool StorableInDiary(QStringView text)
{
    for (const QChar c : text)
        if (!codec::IsAnsiRepresentable(c))
            return false;
    return true;
}

} // namespace

void TForm1::ConnectAddRecordHandlers()
{
    // Only the user's own changes of the date, hour, minute, message or file
    // enable the save; the check boxes do not, nor dates set from code.
    connect(RzDateTimePicker2, &DatePicker::userDateChanged, this, [this] { EnableSaveButton(); });
    connect(RzSpinEdit1, &QSpinBox::valueChanged, this, [this] { EnableSaveButton(); });
    connect(RzSpinEdit2, &QSpinBox::valueChanged, this, [this] { EnableSaveButton(); });
    connect(RzEdit1, &QLineEdit::textEdited, this, [this] { EnableSaveButton(); });
    // The file field changes only through the chooser and Backspace or Delete.
    connect(RzEdit2, &QLineEdit::textChanged, this, [this] { EnableSaveButton(); });
    connect(RzBmpButton4, &QAbstractButton::clicked, this, [this] { RzBmpButton4Click(); });
    connect(RzBmpButton1, &QAbstractButton::clicked, this, [this] { RzBmpButton1Click(); });

    for (FlatSpinEdit *spin : {RzSpinEdit1, RzSpinEdit2}) {
        spin->setMouseTracking(true);
        spin->installEventFilter(this);
        if (QLineEdit *field = spin->findChild<QLineEdit *>()) {
            field->setMouseTracking(true);
            field->installEventFilter(this);
        }
    }
    RzEdit2->installEventFilter(this);
}

bool TForm1::AddPageEventFilter(QObject *watched, QEvent *event)
{
    const bool overHour = watched == RzSpinEdit1 || watched->parent() == RzSpinEdit1;
    const bool overMinute = watched == RzSpinEdit2 || watched->parent() == RzSpinEdit2;
    if ((overHour || overMinute) && event->type() == QEvent::MouseMove) {
        // The field under the mouse takes the keyboard, so the wheel and the
        // digits go where the user looks.
        (overHour ? RzSpinEdit1 : RzSpinEdit2)->setFocus(Qt::MouseFocusReason);
        return false;
    }
    if (watched != RzEdit2)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
            return false;
        RzEdit2->selectAll();
        if (key == Qt::Key_Backspace || key == Qt::Key_Delete)
            RzEdit2->clear();
        return key == Qt::Key_Backspace || key == Qt::Key_Delete;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        RzEdit2->setFocus(Qt::MouseFocusReason);
        RzEdit2->selectAll();
        return static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton;
    default:
        return false;
    }
}

void TForm1::EnableSaveButton()
{
    RzBmpButton1->setEnabled(true);
}

QStringList TForm1::OpenDialog1Filters() const
{
    return {ExecutableFilter, AllFilesFilter};
}

void TForm1::RzBmpButton4Click()
{
    const QStringList filters = OpenDialog1Filters();
    const QString path = m_seams.fileDialog->chooseFile(this, OpenDialog1Title, filters, filters.last());
    if (path.isEmpty())
        return;
    // A name with a line end would split the diary's lines; a character the
    // diary's code page lacks would store a path that launches nothing; the
    // field holds no more than 300 characters.
    if (!diary::FitsOnOneLine(path)) {
        ShowError(i18n::LaunchPathLineEndMessage(UiLanguage, path));
        return;
    }
    if (!StorableInDiary(path) || path.size() > RzEdit2->maxLength()) {
        ShowError(i18n::LaunchPathNotStorableMessage(UiLanguage, path));
        return;
    }
    RzEdit2->setFocus();
    RzEdit2->setText(path);
    RzEdit2->selectAll();
}

diary::ComposedRecord TForm1::ComposedOnPage() const
{
    diary::ComposedRecord composed;
    composed.date = RzDateTimePicker2->date();
    composed.hour = RzSpinEdit1->value();
    composed.minute = RzSpinEdit2->value();
    // The fields take no line end, but a pasted one must never split a record.
    composed.msg =
        RzEdit1->text().replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    composed.launchFile = RzEdit2->text();
    composed.yearly = LMDCheckBox9->isChecked();
    composed.sound = LMDCheckBox8->isChecked();
    composed.powerOff = LMDCheckBox10->isChecked();
    return composed;
}

void TForm1::RzBmpButton1Click()
{
    const diary::DiaryRecord record = diary::ComposeRecord(ComposedOnPage());
    Label8->setText(record.date);
    if (!AppendToDiary(record))
        return; // said in a box; the button stays enabled for another try
    ListUpdate();
    RzBmpButton1->setEnabled(false);
}

bool TForm1::AppendToDiary(const diary::DiaryRecord &record)
{
    if (!MayWriteDiary())
        return false;
    const QString path = DataPath(diary::DiaryFileName);
    // The record goes after the diary as it is on disk now: the old bytes
    // stay, and a diary that cannot be read is never written.
    const codec::FileReadResult old = codec::ReadFileBytes(path, diary::DiaryFileLimit);
    if (old.status == codec::ReadStatus::Failed) {
        ShowError(i18n::ReadFailedMessage(UiLanguage, QDir::toNativeSeparators(path), old.error));
        ListUpdate();
        return false;
    }
    const codec::FileError error = codec::SaveFileBytes(path, diary::AppendedDiary(old.bytes, record));
    if (error.failed()) {
        ShowWriteError(path, i18n::FileErrorText(UiLanguage, error));
        ListUpdate(); // the list shows what the file holds
        return false;
    }
    return true;
}
