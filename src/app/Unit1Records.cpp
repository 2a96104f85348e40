// The Records page: reading the diary into the lists, the filter, the day
// picker and the sort commands of the list's menu.

#include "Unit1.h"

#include <utility>

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QTimer>

#include "RecordTableModel.h"
#include "MessageBox.h"
#include "diary/DateText.h"
#include "diary/DiaryFile.h"
#include "diary/RecordEdits.h"
#include "i18n/FileTexts.h"
#include "i18n/WindowTexts.h"
#include "platform/Clock.h"
#include "widgets/FlatControls.h"
#include "widgets/ReportList.h"

// Every handler wired here comes from a user signal or a menu action, and each one ends by
// re-reading the diary file or re-sorting the list's model.
void TForm1::ConnectRecordsHandlers()
{
    // Only user signals: setting a control from code never runs its handler.
    connect(RzLineComboBox1, &QComboBox::activated, this, [this] { RzLineComboBox1Change(); });
    connect(RzDateTimePicker4, &DatePicker::userDateChanged, this, [this] { RzDateTimePicker3Change(); });
    connect(N3, &QAction::triggered, this, [this] { N3Click(); });
    connect(N4, &QAction::triggered, this, [this] { N4Click(); });
    connect(N5, &QAction::triggered, this, [this] { N5Click(); });
    connect(N12, &QAction::triggered, this, [this] { N12Click(); });
    connect(N13, &QAction::triggered, this, [this] { N13Click(); });
    // The requested position is in the list viewport's coordinates, so it is mapped to screen
    // coordinates before the popup opens there.
    connect(RzListView1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { PopupMenu2->popup(RzListView1->viewport()->mapToGlobal(pos)); });
}

// Re-reads the diary file on every call and rebuilds everything shown from it: the hidden list and
// its model, the filter, the day picker, the visible rows and the count in Label22.
void TForm1::ListUpdate()
{
    const QString path = DataPath(diary::DiaryFileName);
    diary::DiaryReadResult read = diary::ReadDiaryFile(path);
    // std::exchange stores the new failure state and returns the old one, so the box appears only
    // when the state goes from readable to failed.
    const bool failedBefore = std::exchange(m_diaryReadFailed, read.status == codec::ReadStatus::Failed);
    // Said once when the diary turns unreadable, not at every refresh.
    if (m_diaryReadFailed && !failedBefore)
        ShowError(i18n::ReadFailedMessage(UiLanguage, QDir::toNativeSeparators(path), read.error));
    UnvisibleList = std::move(read.records);
    DiaryEmpty = read.diaryEmpty;
    m_unvisibleModel->reload();

    const QDate today = m_seams.clock->now().date();
    // The filter comes from the combo box's index, today's date and the picker's date, with the
    // previous filter passed in as well; its picker date then drives both the picker and the
    // visible rows.
    m_filter = diary::SetupFilter(RzLineComboBox1->currentIndex(), today, RzDateTimePicker4->date(), m_filter);
    RzDateTimePicker4->setDateSilently(m_filter.pickerDate);
    RzDateTimePicker4->setEnabled(m_filter.pickerEnabled);
    N4->setEnabled(m_filter.sortByDateEnabled);

    m_recordModel->setRows(
        diary::BuildVisibleRows(UnvisibleList, DiaryEmpty, m_filter.state, m_filter.pickerDate, today));
    Label22->setText(QString::number(m_recordModel->rowCount()));

    // The bad dates are compared with the set reported last. An unchanged set stays silent, and an
    // empty set after a non-empty one only clears the memory, with no box.
    if (read.badDates != m_reportedBadDates) {
        m_reportedBadDates = read.badDates;
        if (!read.badDates.isEmpty())
            ShowBadDates(read.badDates);
    }
}

// Returns true only when the file was written. Both refusals, after a failed read and after a
// failed write, show a box.
bool TForm1::WriteUnvisibleListToFile()
{
    if (!MayWriteDiary())
        return false;
    const QString path = DataPath(diary::DiaryFileName);
    const codec::FileError error = diary::WriteDiaryFile(path, UnvisibleList);
    if (!error.failed())
        return true;
    ShowWriteError(path, i18n::FileErrorText(UiLanguage, error));
    return false;
}

// While the last read failed, every rewrite is refused, so a file that could not be read is never
// replaced by the list held in memory.
bool TForm1::MayWriteDiary()
{
    if (!m_diaryReadFailed)
        return true;
    const QString path = DataPath(diary::DiaryFileName);
    ShowError(i18n::NotChangedAfterFailedReadMessage(UiLanguage, QDir::toNativeSeparators(path)));
    return false;
}

void TForm1::RzLineComboBox1Change()
{
    ListUpdate();
    RzListView1->setFocus();
}

void TForm1::RzDateTimePicker3Change()
{
    ListUpdate();
    RzListView1->setFocus();
}

void TForm1::N3Click()
{
    const bool show = !RzListView1->headerShown();
    RzListView1->setHeaderShown(show);
    N3->setChecked(show);
}

void TForm1::N4Click()
{
    m_recordModel->sortByColumn(diary::ColReversDate, m_sortMemory.nextDirection(diary::ColReversDate));
}

void TForm1::N5Click()
{
    m_recordModel->sortByColumn(diary::ColTime, m_sortMemory.nextDirection(diary::ColTime));
}

// Takes the first selected row. On false, *row is left untouched.
bool TForm1::selectedRow(diary::VisibleRow *row) const
{
    const QModelIndexList selected = RzListView1->selectionModel()->selectedRows();
    if (selected.isEmpty())
        return false;
    const int index = selected.first().row();
    if (index < 0 || index >= m_recordModel->rowCount())
        return false;
    *row = m_recordModel->rows()[std::size_t(index)];
    return true;
}

// The question is asked only when a row is selected, and the result is true only on Yes.
bool TForm1::ConfirmSelectedRow(const QString &question, diary::VisibleRow *row)
{
    return selectedRow(row) &&
           m_seams.messageBox->question(this, i18n::QuestionTitle(UiLanguage), question) == MessageBox::Yes;
}

void TForm1::N12Click()
{
    diary::VisibleRow row;
    if (!ConfirmSelectedRow(i18n::DeleteQuestion(UiLanguage), &row))
        return;
    // The question's loop ran ticks: a reminder may have removed the record,
    // so it is looked for only now.
    if (const std::optional<std::size_t> index = diary::FindRecord(UnvisibleList, row)) {
        Timer1->stop();
        UnvisibleList.erase(UnvisibleList.begin() + std::ptrdiff_t(*index));
        Timer1->start();
    }
    // This also runs when the record is already gone, and the diary is then rewritten from the
    // list as it stands.
    ChangeDiary();
}

void TForm1::N13Click()
{
    diary::VisibleRow row;
    if (!ConfirmSelectedRow(i18n::PostponeQuestion(UiLanguage), &row))
        return;
    // The record is looked up again after the question, for the same reason given in N12Click.
    if (const std::optional<std::size_t> index = diary::FindRecord(UnvisibleList, row)) {
        diary::DiaryRecord &record = UnvisibleList[*index];
        const std::optional<QString> nextDay = diary::NextDayText(record.date);
        // A date that NextDayText cannot move returns before anything is changed or written.
        if (!nextDay) {
            ShowError(i18n::InvalidDateMessage(UiLanguage, record.date));
            return;
        }
        // As in the delete, the check is stopped while the record changes.
        Timer1->stop();
        record.date = *nextDay;
        Timer1->start();
    }
    ChangeDiary();
}

void TForm1::ChangeDiary()
{
    // A rewrite that fails leaves the file as it was; the refresh then shows
    // what the file holds, not the change that could not be stored.
    (void)WriteUnvisibleListToFile();
    ListUpdate();
}
