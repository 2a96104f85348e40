/*
 * Builds the Add page's controls on a given sheet, fills in their texts and connects their
 * signals, then lets the user compose a record and append it to the diary. Texts come from a
 * lookup function: the layout text at construction, then the chosen language in retranslate, which
 * also moves two controls. Only edits made by the user turn the save button on. Saving composes a
 * record from the fields, appends it, reports any failure through the held boxes, and emits
 * diaryChanged unless the append was refused. The launch-file field is read-only and changes only
 * through the chooser or by being cleared.
 */
#include "AddRecordPage.h"

#include <QAbstractButton>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "FileDialog.h"
#include "HeldBoxes.h"
#include "codec/Ansi.h"
#include "diary/Diary.h"
#include "i18n/AccessibleTexts.h"
#include "i18n/WindowTexts.h"
#include "platform/Clock.h"
#include "widgets/AnsiInput.h"
#include "widgets/Band.h"
#include "widgets/BitmapButton.h"
#include "widgets/FlatBorder.h"
#include "widgets/FlatControls.h"
#include "widgets/Fonts.h"
#include "widgets/GlyphCheckBox.h"
#include "widgets/Palette.h"

using i18n::TextId;

namespace {

// The chooser offers programs and all files; all files comes preselected.
const QString ExecutableFilter = QStringLiteral("Executable (*.exe)");
// It is last in the list, and the chooser preselects the last filter.
const QString AllFilesFilter = QStringLiteral("All files (*)");

// The English captions are shorter: the repeat's minutes and their caption
// stand further left.
int SpinEdit4Left(i18n::Language language)
{
    return language == i18n::English ? 96 : 158;
}

int Label17Left(i18n::Language language)
{
    return language == i18n::English ? 135 : 198;
}

// True for an empty text; false at the first character the diary's codec cannot represent.
bool StorableInDiary(QStringView text)
{
    for (const QChar c : text)
        if (!codec::IsAnsiRepresentable(c))
            return false;
    return true;
}

} // namespace

AddRecordPage::AddRecordPage(QWidget *sheet, diary::Diary &diary, const WindowSeams &seams, HeldBoxes &boxes)
    : QObject(sheet), m_diary(diary), m_seams(seams), m_boxes(boxes)
{
    // The controls must exist before any text is applied or any handler is connected.
    CreateControls(sheet);
    // LayoutText fills the captions before a language is chosen; m_language keeps its default
    // until retranslate.
    applyTexts(i18n::LayoutText);
    RzDateTimePicker2->setRefusalText(i18n::DateRefusedText(m_language));
    ConnectHandlers();
    // Runs after the handlers are connected. Because the date is set from code, it does not turn
    // the save button on.
    showToday();
}

void AddRecordPage::CreateControls(QWidget *page)
{
    using namespace palette;
    Panel2 = Place(new Band(BandBlue, page), "Panel2", 14, 6, 469, 28);
    Label1 = MakeAutoSizeLabel(Panel2, "Label1", UiFont(16, true), 7, 4, 469 - 2);

    Label3 = MakeLabel(page, "Label3", QString(), 31, 65, 34, 13);
    RzDateTimePicker2 = Place(new DatePicker(page), "RzDateTimePicker2", 70, 61, 77, 23);
    // The picker takes today from the same clock seam that showToday reads.
    RzDateTimePicker2->setTodaySource(ClockToday(m_seams.clock));
    LMDCheckBox9 = MakeCheckBox(page, "LMDCheckBox9", QString(), 158, 64, 147);
    Label18 = MakeLabel(page, "Label18", QString(), 365, 48, 28, 11);
    Label18->setFont(SmallFont());
    Label19 = MakeLabel(page, "Label19", QString(), 409, 48, 40, 11);
    Label19->setFont(SmallFont());
    Label4 = MakeLabel(page, "Label4", QString(), 313, 65, 40, 13);
    RzSpinEdit1 = MakeSpinEdit(page, "RzSpinEdit1", 23, 357, 61, 37, 22);
    Label5 = MakeLabel(page, "Label5", QStringLiteral(":"), 398, 62, 5, 16);
    Label5->setFont(UiFont(13, true));
    RzSpinEdit2 = MakeSpinEdit(page, "RzSpinEdit2", 59, 406, 61, 35, 22);

    Label16 = MakeLabel(page, "Label16", QString(), 24, 104, 137, 13);
    // The repeat's caption, its minutes and their caption start disabled, and nothing in this file
    // enables them.
    Label16->setEnabled(false);
    RzSpinEdit4 = MakeSpinEdit(page, "RzSpinEdit4", 60, 159, 100, 36, 21);
    RzSpinEdit4->setEnabled(false);
    Label17 = MakeLabel(page, "Label17", QString(), 200, 104, 41, 13);
    Label17->setEnabled(false);

    Label2 = MakeLabel(page, "Label2", QString(), 24, 141, 441, 13);
    RzEdit1 = Place(new FlatEdit(page), "RzEdit1", 26, 163, 447, 22);
    RzEdit1->setMaxLength(300);
    KeepAnsiWhileTyping(RzEdit1); // the message goes into the Windows-1251 diary
    LMDCheckBox8 = MakeCheckBox(page, "LMDCheckBox8", QString(), 32, 200, 137);
    LMDCheckBox10 = MakeCheckBox(page, "LMDCheckBox10", QString(), 176, 200, 177);

    Label14 = MakeLabel(page, "Label14", QString(), 26, 235, 191, 13);
    RzBmpButton4 = MakeButton(page, "RzBmpButton4", 75, QString(), 27, 259);
    RzEdit2 = Place(new FlatEdit(page), "RzEdit2", 103, 258, 370, 22);
    // RzBmpButton4Click checks a chosen path against this length, so a longer path is refused with
    // a box instead of being cut short.
    RzEdit2->setMaxLength(300);
    // Read-only so that typing cannot change it; filterEvent still lets Backspace and Delete clear
    // it.
    RzEdit2->setReadOnly(true);
    Label8 = MakeAutoSizeLabel(page, "Label8", UiFont(11), 318, 295, 402);
    SetTextColor(Label8, Grey);
    RzBmpButton1 = MakeButton(page, "RzBmpButton1", 81, QString(), 402, 292);
    // Save starts off. EnableSaveButton turns it on, and a written save turns it off again.
    RzBmpButton1->setEnabled(false);

    // A screen reader reads each caption as its field's label.
    Label3->setBuddy(RzDateTimePicker2);
    Label2->setBuddy(RzEdit1);
    Label14->setBuddy(RzEdit2);

    m_frames.add(10, page, 13, 5, 471, 30);
    m_frames.add(3, page, 13, 37, 471, 276);
    m_frames.add(12, page, 26, 258, 77, 22);
    m_frames.add(13, page, 401, 291, 83, 22);

    // As the page reads: the date row, the repeat, the message with its
    // switches, the launch file, the save.
    ChainTabOrder({RzDateTimePicker2, LMDCheckBox9, RzSpinEdit1, RzSpinEdit2, RzSpinEdit4, RzEdit1, LMDCheckBox8,
                   LMDCheckBox10, RzBmpButton4, RzEdit2, RzBmpButton1});
    GiveWindowFont(page, page->font());
    m_frames.lowerAll();
}

void AddRecordPage::ConnectHandlers()
{
    // Only the user's own changes of the date, hour, minute, message or file
    // enable the save; the check boxes do not, nor dates set from code.
    connect(RzDateTimePicker2, &DatePicker::userDateChanged, this, [this] { EnableSaveButton(); });
    connect(RzSpinEdit1, &QSpinBox::valueChanged, this, [this] { EnableSaveButton(); });
    connect(RzSpinEdit2, &QSpinBox::valueChanged, this, [this] { EnableSaveButton(); });
    // textEdited, not textChanged, so a message set from code does not enable save.
    connect(RzEdit1, &QLineEdit::textEdited, this, [this] { EnableSaveButton(); });
    // The file field changes only through the chooser and Backspace or Delete.
    connect(RzEdit2, &QLineEdit::textChanged, this, [this] { EnableSaveButton(); });
    connect(RzBmpButton4, &QAbstractButton::clicked, this, [this] { RzBmpButton4Click(); });
    connect(RzBmpButton1, &QAbstractButton::clicked, this, [this] { RzBmpButton1Click(); });

    // Mouse tracking delivers MouseMove events with no button held, which filterEvent needs. The
    // line edit inside each spin box is filtered too, because the mouse is over it for most of the
    // box.
    for (FlatSpinEdit *spin : {RzSpinEdit1, RzSpinEdit2}) {
        spin->setMouseTracking(true);
        spin->installEventFilter(this);
        if (QLineEdit *field = spin->findChild<QLineEdit *>()) {
            field->setMouseTracking(true);
            field->installEventFilter(this);
        }
    }
    // Keys and clicks on the file field go through filterEvent first.
    RzEdit2->installEventFilter(this);
}

bool AddRecordPage::eventFilter(QObject *watched, QEvent *event)
{
    // Events that filterEvent does not consume go on to QObject's default filter, which consumes
    // none.
    return filterEvent(watched, event) || QObject::eventFilter(watched, event);
}

bool AddRecordPage::filterEvent(QObject *watched, QEvent *event)
{
    // The parent test covers the line edit inside each spin box, whose events are filtered too.
    const bool overHour = watched == RzSpinEdit1 || watched->parent() == RzSpinEdit1;
    const bool overMinute = watched == RzSpinEdit2 || watched->parent() == RzSpinEdit2;
    if ((overHour || overMinute) && event->type() == QEvent::MouseMove) {
        // The field under the mouse takes the keyboard, so the wheel and the
        // digits go where the user looks.
        (overHour ? RzSpinEdit1 : RzSpinEdit2)->setFocus(Qt::MouseFocusReason);
        // Returning false lets the move reach the field as usual.
        return false;
    }
    if (watched != RzEdit2)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Tab and Shift+Tab pass untouched, so the keyboard can still leave the field.
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
            return false;
        // Any other key first selects the whole path, so the path is always handled as one piece.
        // Keys other than Backspace and Delete then reach the read-only field, which ignores
        // typing.
        RzEdit2->selectAll();
        if (key == Qt::Key_Backspace || key == Qt::Key_Delete)
            RzEdit2->clear();
        // Backspace and Delete are consumed after the clear. The clear emits textChanged, which
        // enables save.
        return key == Qt::Key_Backspace || key == Qt::Key_Delete;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        RzEdit2->setFocus(Qt::MouseFocusReason);
        RzEdit2->selectAll();
        // Left-button events are consumed so that a click or drag cannot shrink the selection;
        // other buttons go on to the field.
        return static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton;
    default:
        return false;
    }
}

void AddRecordPage::retranslate(i18n::Language language)
{
    // Kept for the error messages that RzBmpButton4Click shows.
    m_language = language;
    applyTexts([language](TextId id) { return i18n::Text(id, language); });
    RzDateTimePicker2->setRefusalText(i18n::DateRefusedText(language));
    // Only the x position changes: English puts these at 96 and 135, other languages at 158 and
    // 198.
    RzSpinEdit4->move(SpinEdit4Left(language), RzSpinEdit4->y());
    Label17->move(Label17Left(language), Label17->y());
}

void AddRecordPage::applyTexts(const std::function<QString(TextId)> &text)
{
    Label3->setText(text(TextId::Label3));
    Label4->setText(text(TextId::Label4));
    Label18->setText(text(TextId::Label18));
    Label19->setText(text(TextId::Label19));
    RzSpinEdit1->setToolTip(text(TextId::RzSpinEdit1Hint));
    RzSpinEdit2->setToolTip(text(TextId::RzSpinEdit2Hint));
    LMDCheckBox9->setText(text(TextId::LMDCheckBox9));
    LMDCheckBox9->setToolTip(text(TextId::LMDCheckBox9Hint));
    Label16->setText(text(TextId::Label16));
    Label17->setText(text(TextId::Label17));
    Label2->setText(text(TextId::Label2));
    LMDCheckBox8->setText(text(TextId::LMDCheckBox8));
    LMDCheckBox10->setText(text(TextId::LMDCheckBox10));
    LMDCheckBox10->setToolTip(text(TextId::LMDCheckBox10Hint));
    Label14->setText(text(TextId::Label14));
    SetCaption(RzBmpButton4, text(TextId::RzBmpButton4));
    SetCaption(RzBmpButton1, text(TextId::RzBmpButton1));
    // Kept for the file chooser, which is built only when RzBmpButton4 is clicked.
    m_dialogTitle = text(TextId::DialogTitle);
    // The accessible names are built from the same captions, so they are rebuilt on every text
    // change.
    nameFields(text);
}

void AddRecordPage::nameFields(const std::function<QString(TextId)> &text)
{
    const QString time = NameFromCaption(text(TextId::Label4));
    RzDateTimePicker2->setAccessibleName(NameFromCaption(text(TextId::Label3)));
    // The hour and minute share the time caption and differ by their small captions, giving names
    // of the form time, then the unit's caption.
    RzSpinEdit1->setAccessibleName(time + QStringLiteral(", ") + NameFromCaption(text(TextId::Label18)));
    RzSpinEdit2->setAccessibleName(time + QStringLiteral(", ") + NameFromCaption(text(TextId::Label19)));
    RzSpinEdit4->setAccessibleName(NameFromCaption(text(TextId::Label16)) + QStringLiteral(", ") +
                                   NameFromCaption(text(TextId::Label17)));
    RzEdit1->setAccessibleName(NameFromCaption(text(TextId::Label2)));
    RzEdit2->setAccessibleName(NameFromCaption(text(TextId::Label14)));
}

void AddRecordPage::applyBlackBorders()
{
    // Frames, the date picker, the spin boxes and the edits take black frames, and the three check
    // boxes switch their glyph list.
    m_frames.turnBlack();
    RzDateTimePicker2->setFrameColor(palette::Black);
    for (FlatSpinEdit *spin : {RzSpinEdit1, RzSpinEdit2, RzSpinEdit4})
        spin->setFrameColor(palette::Black);
    for (GlyphCheckBox *box : {LMDCheckBox8, LMDCheckBox9, LMDCheckBox10})
        box->setGlyphList(0);
    for (FlatEdit *edit : {RzEdit1, RzEdit2})
        edit->setFrameColor(palette::Black);
}

void AddRecordPage::showTodayLine(const QString &line)
{
    // An unchanged line is left alone, so repeated calls do nothing.
    if (Label1->text() != line)
        Label1->setText(line);
}

void AddRecordPage::showToday()
{
    // Reads now() from the clock seam and keeps only its date; the hour and minute fields stay as
    // they were.
    RzDateTimePicker2->setDateSilently(m_seams.clock->now().date());
}

void AddRecordPage::EnableSaveButton()
{
    // This only turns the button on; RzBmpButton1Click turns it off after a write.
    RzBmpButton1->setEnabled(true);
}

QStringList AddRecordPage::OpenDialog1Filters() const
{
    return {ExecutableFilter, AllFilesFilter};
}

void AddRecordPage::RzBmpButton4Click()
{
    const QStringList filters = OpenDialog1Filters();
    // The last filter, all files, is preselected.
    const QString path = m_seams.fileDialog->chooseFile(RzEdit2->window(), m_dialogTitle, filters, filters.last());
    // An empty path means the user cancelled, and the field keeps its old path.
    if (path.isEmpty())
        return;
    // A name with a line end would split the diary's lines; a character the
    // diary's code page lacks would store a path that launches nothing; the
    // field holds no more than 300 characters.
    if (!diary::FitsOnOneLine(path)) {
        m_boxes.show(i18n::LaunchPathLineEndMessage(m_language, path));
        return;
    }
    // For example, a path of 301 characters is refused here even if every character is storable.
    if (!StorableInDiary(path) || path.size() > RzEdit2->maxLength()) {
        m_boxes.show(i18n::LaunchPathNotStorableMessage(m_language, path));
        return;
    }
    // Focus comes first and then the text, so the path shows fully selected in the focused field.
    // setText emits textChanged, which enables save.
    RzEdit2->setFocus();
    RzEdit2->setText(path);
    RzEdit2->selectAll();
}

diary::ComposedRecord AddRecordPage::ComposedOnPage() const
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

void AddRecordPage::RzBmpButton1Click()
{
    // ComposeRecord turns the page's fields into the diary's record form; record.date is the text
    // Label8 shows.
    const diary::DiaryRecord record = diary::ComposeRecord(ComposedOnPage());
    const diary::DiaryWrite write = m_diary.append(record);
    // The grey date says which day the last saved record went to: a save
    // that failed leaves it as it was.
    if (write.written())
        Label8->setText(record.date);
    // Called for every outcome; a write that succeeded shows no box.
    m_boxes.reportDiaryWrite(write, m_diary.path());
    // A refused append changed nothing; after any other the list shows what
    // the file holds. A failed one leaves the button on for another try.
    if (write.outcome == diary::DiaryWriteOutcome::RefusedAfterFailedRead)
        return;
    // Also emitted after a failed read or write, so the list shows the file as it now is.
    emit diaryChanged();
    if (write.written())
        RzBmpButton1->setEnabled(false);
}
