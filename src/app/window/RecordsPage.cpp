/*
 * Builds the Records page on a sheet and keeps its list in step with the diary. ListUpdate reads
 * the diary, reloads the hidden list of every record and works out the filter from the selector,
 * the date picker and today. It then hands freshly built visible rows to the record model. The
 * selector and the picker call ListUpdate on user changes, and delete and postpone call it after
 * writing the diary through ChangeDiary. Both of those act on the first selected row after a
 * question, and stop the shared tick timer while the diary is written.
 */
#include "RecordsPage.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>

#include "HeldBoxes.h"
#include "MessageBox.h"
#include "RecordTableModel.h"
#include "diary/DateText.h"
#include "diary/Diary.h"
#include "diary/RecordEdits.h"
#include "i18n/AccessibleTexts.h"
#include "i18n/FileTexts.h"
#include "i18n/WindowTexts.h"
#include "platform/Clock.h"
#include "platform/OwnerName.h"
#include "widgets/Band.h"
#include "widgets/FlatBorder.h"
#include "widgets/FlatControls.h"
#include "widgets/Fonts.h"
#include "widgets/Palette.h"
#include "widgets/Pictures.h"
#include "widgets/ReportList.h"
#include "widgets/ToggleLabel.h"

using i18n::TextId;

// The constructor body can use m_seams because members are initialised before the body runs.
RecordsPage::RecordsPage(QWidget *sheet, diary::Diary &diary, QTimer *ticks, const WindowSeams &seams, HeldBoxes &boxes)
    : QObject(sheet), m_diary(diary), m_ticks(ticks), m_seams(seams), m_boxes(boxes)
{
    m_recordModel = new RecordTableModel(this);
    // The hidden model keeps a pointer to the diary's record list, so it reads the records in
    // place and never copies them.
    m_unvisibleModel = new UnvisibleListModel(&diary.records(), this);
    CreateControls(sheet);
    CreatePopupMenu();
    applyTexts(i18n::LayoutText);
    nameControls(m_language);
    ConnectHandlers();
    RzLineComboBox1->view(); // its drop-down list exists from now on and takes the window's font
    // Polished now, not at the first show: that polish would set the
    // selector's font anew from its style sheet, without the window's.
    RzLineComboBox1->ensurePolished();
}

void RecordsPage::CreateControls(QWidget *page)
{
    using namespace palette;
    Panel1 = Place(new Band(BandBlue, page), "Panel1", 14, 5, 469, 27);
    Label11 = MakeAutoSizeLabel(Panel1, "Label11", UiFont(16, true), 7, 4, 469 - 2);

    Panel3 = Place(new Band(BandBlue, page), "Panel3", 14, 37, 469, 25);
    Image2 = MakePicture(Panel3, "Image2", QStringLiteral(":/pictures/image2.png"), 6, 5);
    Label10 = MakeLabel(Panel3, "Label10", QString(), 29, 6, 67, 11);
    RzLineComboBox1 = Place(new LineComboBox(Panel3, BandBlue), "RzLineComboBox1", 67, 3, 116, 21);
    // Adds five empty items; applyTexts names them by index as today, tomorrow, not reminded, by
    // date and all.
    RzLineComboBox1->addItems(QStringList(5));
    RzLineComboBox1->setCurrentIndex(0);
    // All five filters show without scrolling.
    RzLineComboBox1->setMaxVisibleItems(5);
    Label10->setBuddy(RzLineComboBox1); // its label for a screen reader
    RzDateTimePicker4 = Place(new DatePicker(Panel3, BandBlue), "RzDateTimePicker4", 207, 1, 78, 23);
    RzDateTimePicker4->setWeekNumbersShown(true);
    // The picker's today comes from the clock seam, not the system clock.
    RzDateTimePicker4->setTodaySource(ClockToday(m_seams.clock));
    Label21 = MakeLabel(Panel3, "Label21", QString(), 312, 6, 82, 13);
    // Shows the number of shown rows; it reads "0" until the first ListUpdate.
    Label22 = MakeLabel(Panel3, "Label22", QStringLiteral("0"), 396, 6, 61, 13);
    m_frames.add(28, Panel3, 304, 1, 164, 23);
    m_frames.add(27, Panel3, 24, 1, 167, 25)->hide();

    RzListView1 = Place(new ReportList(page), "RzListView1", 16, 64, 465, 240);
    RzListView1->setModel(m_recordModel);
    const int widths[] = {65, 45, 450, 500, 30, 45};
    for (int column = 0; column < 6; ++column)
        RzListView1->setColumnWidth(column, widths[column]);
    RzListView1->setHeaderShown(false);

    // The hidden list of every record as read from the file.
    RzListView3 = Place(new ReportList(page), "RzListView3", 16, 200, 465, 89);
    RzListView3->setModel(m_unvisibleModel);
    // Tab can never land on the hidden list.
    RzListView3->setFocusPolicy(Qt::NoFocus);
    RzListView3->setColumnWidth(4, 299);
    RzListView3->hide();

    Label23 = MakeLabel(page, "Label23", QString(), 16, 310, 385, 13);
    SetTextColor(Label23, Grey);
    Label25 = Place(new ToggleLabel(QStringLiteral("     stay on top      "), page), "Label25", 415, 310, 68, 11);
    Label25->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Label25->setFont(SmallFont());
    QPalette colours = Label25->palette();
    colours.setColor(QPalette::Window, BandBlue);
    colours.setColor(QPalette::WindowText, Black);
    Label25->setPalette(colours);
    // Without auto-fill, the Window colour set in the palette would not be painted behind the
    // label.
    Label25->setAutoFillBackground(true);

    m_frames.add(9, page, 13, 4, 471, 29);
    m_frames.add(4, page, 13, 36, 471, 271);
    m_frames.add(8, page, 15, 62, 467, 243);
    m_frames.add(25, page, 414, 309, 70, 13);
    m_frames.lowerAll();
    ChainTabOrder({RzLineComboBox1, RzDateTimePicker4, RzListView1, Label25});
}

// The menu order is the header toggle N3, the sorts N4 and N5, then delete N12 and postpone N13.
void RecordsPage::CreatePopupMenu()
{
    PopupMenu2 = new QMenu(RzListView1->window());
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    N3 = AddItem(PopupMenu2, "N3", QString());
    N3->setCheckable(true);
    N3->setChecked(false);
    N4 = AddItem(PopupMenu2, "N4", QString());
    // N4 stays disabled until ListUpdate enables it from the filter.
    N4->setEnabled(false);
    N5 = AddItem(PopupMenu2, "N5", QString());
    N12 = AddItem(PopupMenu2, "N12", QString());
    N13 = AddItem(PopupMenu2, "N13", QString());
    PopupMenu2->setFont(UiFont(11));
}

void RecordsPage::ConnectHandlers()
{
    // Only user signals: setting a control from code never runs its handler.
    connect(RzLineComboBox1, &QComboBox::activated, this, [this] { RzLineComboBox1Change(); });
    connect(RzDateTimePicker4, &DatePicker::userDateChanged, this, [this] { RzDateTimePicker3Change(); });
    connect(N3, &QAction::triggered, this, [this] { N3Click(); });
    connect(N4, &QAction::triggered, this, [this] { N4Click(); });
    connect(N5, &QAction::triggered, this, [this] { N5Click(); });
    connect(N12, &QAction::triggered, this, [this] { N12Click(); });
    connect(N13, &QAction::triggered, this, [this] { N13Click(); });
    connect(RzListView1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { PopupMenu2->popup(RzListView1->viewport()->mapToGlobal(pos)); });
    connect(Label25, &ToggleLabel::clicked, this, &RecordsPage::stayOnTopClicked);
}

void RecordsPage::Init()
{
    // Setting the index from code emits no activated signal, so Init fills no rows itself.
    Label23->setText(i18n::UserNamePrefix + m_seams.ownerName->ownerName());
    RzDateTimePicker4->setDateSilently(m_seams.clock->now().date());
    RzLineComboBox1->setCurrentIndex(diary::FilterToday);
}

void RecordsPage::retranslate(i18n::Language language)
{
    // The language is stored first, because later messages read m_language.
    m_language = language;
    applyTexts([language](TextId id) { return i18n::Text(id, language); });
    nameControls(language);
}

void RecordsPage::nameControls(i18n::Language language)
{
    using i18n::AccessibleId;
    RzDateTimePicker4->setAccessibleName(i18n::AccessibleText(AccessibleId::RecordsDatePicker, language));
    RzDateTimePicker4->setRefusalText(i18n::DateRefusedText(language));
    RzListView1->setAccessibleName(i18n::AccessibleText(AccessibleId::RecordsList, language));
    Label25->setAccessibleName(i18n::AccessibleText(AccessibleId::StayOnTop, language));
}

// The filter names go in by index into the five items from CreateControls. The six column captions
// go into the model, not into the view.
void RecordsPage::applyTexts(const std::function<QString(TextId)> &text)
{
    Label10->setText(text(TextId::Label10));
    RzLineComboBox1->setAccessibleName(NameFromCaption(text(TextId::Label10)));
    const TextId filters[] = {TextId::FilterToday, TextId::FilterTomorrow, TextId::FilterNotReminded,
                              TextId::FilterByDate, TextId::FilterAll};
    for (int index = 0; index < int(std::size(filters)); ++index)
        RzLineComboBox1->setItemText(index, text(filters[index]));
    Label21->setText(text(TextId::Label21));
    Label21->setToolTip(text(TextId::Label21Hint));
    const TextId columns[] = {TextId::RecordColumnDate,    TextId::RecordColumnTime,
                              TextId::RecordColumnMessage, TextId::RecordColumnLaunchFile,
                              TextId::RecordColumnOptions, TextId::RecordColumnReversDate};
    for (int column = 0; column < int(std::size(columns)); ++column)
        m_recordModel->setColumnCaption(column, text(columns[column]));
    N3->setText(text(TextId::N3));
    N4->setText(text(TextId::N4));
    N5->setText(text(TextId::N5));
    N12->setText(text(TextId::N12));
    N13->setText(text(TextId::N13));
}

void RecordsPage::applyBlackBorders()
{
    m_frames.turnBlack();
    RzDateTimePicker4->setFrameColor(palette::Black);
}

void RecordsPage::showTodayLine(const QString &line)
{
    // Changed only when it differs: an idle tick repaints nothing.
    if (Label11->text() != line)
        Label11->setText(line);
}

void RecordsPage::showStayOnTop(bool onTop)
{
    // Only the label's checked state is set here; stayOnTopClicked reports the user's clicks.
    Label25->setChecked(onTop);
}

int RecordsPage::shownRowCount() const
{
    // Counts the rows the model holds after filtering, not every record in the diary.
    return m_recordModel->rowCount();
}

void RecordsPage::ListUpdate()
{
    const diary::DiaryRefresh refresh = m_diary.read();
    // Said once when the diary turns unreadable, not at every refresh.
    if (refresh.turnedUnreadable)
        m_boxes.show(i18n::ReadFailedMessage(m_language, QDir::toNativeSeparators(m_diary.path()), refresh.error));
    // Reloaded after every read, because the hidden model views the record list in place.
    m_unvisibleModel->reload();
    emit diaryRead();

    // Today is taken once, so the filter and the row building agree on one date even across
    // midnight.
    const QDate today = m_seams.clock->now().date();
    m_filter = diary::SetupFilter(RzLineComboBox1->currentIndex(), today, RzDateTimePicker4->date(), m_filter);
    // The filter may move the picker's date. It is written back silently, so this does not run
    // RzDateTimePicker3Change and a second ListUpdate.
    RzDateTimePicker4->setDateSilently(m_filter.pickerDate);
    RzDateTimePicker4->setEnabled(m_filter.pickerEnabled);
    N4->setEnabled(m_filter.sortByDateEnabled);

    // setRows replaces the whole model, which also drops the list's selection.
    m_recordModel->setRows(
        diary::BuildVisibleRows(m_diary.records(), m_diary.isEmpty(), m_filter.state, m_filter.pickerDate, today));
    Label22->setText(QString::number(m_recordModel->rowCount()));

    // Shown last, after the list already holds the new rows.
    if (!refresh.newBadDates.isEmpty())
        m_boxes.show(i18n::BadDateMessage(m_language, refresh.newBadDates));
}

void RecordsPage::RzLineComboBox1Change()
{
    ListUpdate();
    // Focus goes back to the list, so the keyboard carries on there after a filter change.
    RzListView1->setFocus();
}

void RecordsPage::RzDateTimePicker3Change()
{
    ListUpdate();
    RzListView1->setFocus();
}

void RecordsPage::N3Click()
{
    const bool show = !RzListView1->headerShown();
    RzListView1->setHeaderShown(show);
    N3->setChecked(show);
}

void RecordsPage::N4Click()
{
    // The sort reorders only the model's rows. The next ListUpdate builds the rows anew and
    // replaces this order.
    m_recordModel->sortByColumn(diary::ColReversDate, m_sortMemory.nextDirection(diary::ColReversDate));
}

void RecordsPage::N5Click()
{
    m_recordModel->sortByColumn(diary::ColTime, m_sortMemory.nextDirection(diary::ColTime));
}

// Copies the first selected row and returns true. It returns false when nothing is selected or the
// row lies outside the model, leaving *row untouched.
bool RecordsPage::selectedRow(diary::VisibleRow *row) const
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

bool RecordsPage::ConfirmSelectedRow(const QString &question, diary::VisibleRow *row)
{
    // Because of the short-circuit, no question is asked when nothing is selected.
    return selectedRow(row) && m_seams.messageBox->question(RzListView1->window(), i18n::QuestionTitle(m_language),
                                                            question) == MessageBox::Yes;
}

void RecordsPage::N12Click()
{
    // The row is copied before the question, so a ListUpdate during the question's loop cannot
    // change what is deleted.
    diary::VisibleRow row;
    if (!ConfirmSelectedRow(i18n::DeleteQuestion(m_language), &row))
        return;
    // The question's loop ran ticks, and another program may have changed
    // the file: the record is looked for in the file only now.
    m_ticks->stop();
    const diary::DiaryWrite write = m_diary.remove(RecordOf(row));
    // Restarted right after the write, whether or not the write succeeded.
    m_ticks->start();
    ChangeDiary(write);
}

void RecordsPage::N13Click()
{
    diary::VisibleRow row;
    if (!ConfirmSelectedRow(i18n::PostponeQuestion(m_language), &row))
        return;
    // With no next day, a message is shown and the diary is not touched.
    const std::optional<QString> nextDay = diary::NextDayText(row.date);
    if (!nextDay) {
        m_boxes.show(i18n::InvalidDateMessage(m_language, row.date));
        return;
    }
    m_ticks->stop();
    const diary::DiaryWrite write = m_diary.redate(RecordOf(row), *nextDay);
    m_ticks->start();
    ChangeDiary(write);
}

// Rebuilds a diary record from the row's five text fields, with the last flag false.
diary::DiaryRecord RecordsPage::RecordOf(const diary::VisibleRow &row)
{
    return {row.date, row.time, row.msg, row.launch_file, row.param_str, false};
}

void RecordsPage::ChangeDiary(const diary::DiaryWrite &write)
{
    // A change that fails leaves the file as it was; the refresh then shows
    // what the file holds, not the change that could not be stored.
    m_boxes.reportDiaryWrite(write, m_diary.path());
    ListUpdate();
}
