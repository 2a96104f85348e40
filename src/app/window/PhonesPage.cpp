/*
 * Builds the Phones page's controls on a given sheet and drives them from a PhoneBookStore. The
 * read button fills a four-column item model from the book. The add button joins the three mask
 * fields into one phones text and adds an entry. The list's menu sorts, toggles the header or
 * deletes the selected row after a question. After every change to the book, ShowPhoneBook
 * rebuilds the rows from the store, so the list shows what the store holds and not the page's own
 * edits. Typing in the list echoes characters into the Name field for a timed burst; failures are
 * shown through HeldBoxes in the current language.
 */
#include "PhonesPage.h"

#include <utility>

#include <QAction>
#include <QDir>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStandardItemModel>
#include <QTimer>

#include "HeldBoxes.h"
#include "MessageBox.h"
#include "i18n/AccessibleTexts.h"
#include "i18n/FileTexts.h"
#include "i18n/WindowTexts.h"
#include "phonebook/PhoneFields.h"
#include "widgets/AnsiInput.h"
#include "widgets/BitmapButton.h"
#include "widgets/FlatBorder.h"
#include "widgets/FlatControls.h"
#include "widgets/Fonts.h"
#include "widgets/ReportList.h"

using i18n::TextId;
using phonebook::AddressColumn;
using phonebook::NameColumn;
using phonebook::PhonesColumn;

// The model is made first because CreateControls hands it to the list. The menu comes after the
// controls because its parent is the list's window. ConnectHandlers runs last, once every control
// and action it connects exists. nameControls uses m_language, which is Russian until retranslate
// changes it.
PhonesPage::PhonesPage(QWidget *sheet, QString phoneBookPath, const WindowSeams &seams, HeldBoxes &boxes)
    : QObject(sheet), m_book(std::move(phoneBookPath)), m_seams(seams), m_boxes(boxes)
{
    // Four columns: name, phones, address, and a fourth that ShowPhoneBook always fills with an
    // empty string.
    m_phoneModel = new QStandardItemModel(0, 4, this);
    m_phoneModel->setObjectName(QStringLiteral("PhoneModel"));
    CreateControls(sheet);
    CreatePopupMenu();
    Timer3 = MakeTimer(this, "Timer3", 1100);
    applyTexts(i18n::LayoutText);
    nameControls(m_language);
    ConnectHandlers();
}

void PhonesPage::CreateControls(QWidget *page)
{
    RzBmpButton7 = MakeButton(page, "RzBmpButton7", 81, QString(), 14, 8);

    // applyTexts later sets only columns 0 to 2, so the fourth caption stays this fixed text in
    // every language.
    m_phoneModel->setHorizontalHeaderLabels({QString(), QString(), QString(), QStringLiteral("none")});
    RzListView2 = Place(new ReportList(page), "RzListView2", 14, 30, 469, 188);
    RzListView2->setModel(m_phoneModel);
    const int widths[] = {200, 210, 300, 10};
    for (int column = 0; column < 4; ++column)
        RzListView2->setColumnWidth(column, widths[column]);
    // The first three columns keep their widths.
    for (int column = 0; column < 3; ++column)
        RzListView2->horizontalHeader()->setSectionResizeMode(column, QHeaderView::Fixed);
    // The header starts hidden; N7Click toggles it and keeps N7's check mark in step.
    RzListView2->setHeaderShown(false);

    Label15 = MakeLabel(page, "Label15", QString(), 19, 243, 38, 13);
    RzEdit3 = Place(new FlatEdit(page), "RzEdit3", 56, 240, 225, 22);
    // Name stays disabled until a successful read in RzBmpButton7Click enables it, so no name can
    // be typed before the book is read.
    RzEdit3->setEnabled(false);
    Label20 = MakeLabel(page, "Label20", QString(), 321, 227, 128, 11);
    Label20->setFont(SmallFont());
    // Each phone field takes the phonebook mask for its kind of number; on add, JoinPhones joins
    // the three in home, work, mobile order.
    LMDMaskEdit1 = MakeMaskEdit(page, "LMDMaskEdit1", phonebook::HomeMask, 288, 240, 51, false);
    LMDMaskEdit3 = MakeMaskEdit(page, "LMDMaskEdit3", phonebook::WorkMask, 339, 240, 51, false);
    LMDMaskEdit2 = MakeMaskEdit(page, "LMDMaskEdit2", phonebook::MobileMask, 390, 240, 85, true);
    Label13 = MakeLabel(page, "Label13", QString(), 18, 275, 47, 13);
    RzEdit4 = Place(new FlatEdit(page), "RzEdit4", 64, 272, 329, 22);
    RzBmpButton8 = MakeButton(page, "RzBmpButton8", 81, QString(), 402, 297);
    // Add starts disabled. RzEdit3Change enables it on any change to the Name text, including a
    // type-ahead echo or a clear from code; a finished add disables it again.
    RzBmpButton8->setEnabled(false);
    // A screen reader reads each caption as its field's label.
    Label15->setBuddy(RzEdit3);
    Label13->setBuddy(RzEdit4);
    // Name and address go into the Windows-1251 phone book.
    KeepAnsiWhileTyping(RzEdit3);
    KeepAnsiWhileTyping(RzEdit4);

    m_frames.add(18, page, 13, 7, 83, 22);
    m_frames.add(14, page, 13, 28, 471, 192);
    m_frames.add(20, page, 13, 223, 471, 95);
    m_frames.add(23, page, 287, 239, 189, 24);
    m_frames.add(17, page, 401, 296, 83, 22);
    m_frames.add(21, page, 113, 7, 40, 22)->hide();
    m_frames.add(22, page, 160, 7, 40, 22)->hide();

    // As the page reads: the read, the list, then the fields left to right
    // and the add.
    ChainTabOrder(
        {RzBmpButton7, RzListView2, RzEdit3, LMDMaskEdit1, LMDMaskEdit3, LMDMaskEdit2, RzEdit4, RzBmpButton8});
    GiveWindowFont(page, page->font());
    // Runs after the last frame is added, so it applies to every frame in the set.
    m_frames.lowerAll();
}

void PhonesPage::CreatePopupMenu()
{
    // The menu's parent is the list's window, not this QObject, so Qt deletes the menu along with
    // that window.
    PopupMenu3 = new QMenu(RzListView2->window());
    PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
    // The menu order is the three sorts (N8 by name, N9 by phones, N10 by address), then the
    // header toggle N7, then delete N11.
    N8 = AddItem(PopupMenu3, "N8", QString());
    N9 = AddItem(PopupMenu3, "N9", QString());
    N10 = AddItem(PopupMenu3, "N10", QString());
    N7 = AddItem(PopupMenu3, "N7", QString());
    // N7's check mirrors the header's visibility, which starts hidden.
    N7->setCheckable(true);
    N7->setChecked(false);
    N11 = AddItem(PopupMenu3, "N11", QString());
    PopupMenu3->setFont(UiFont(11));
}

void PhonesPage::ConnectHandlers()
{
    connect(RzBmpButton7, &QAbstractButton::clicked, this, [this] { RzBmpButton7Click(); });
    connect(RzBmpButton8, &QAbstractButton::clicked, this, [this] { RzBmpButton8Click(); });
    // textChanged also fires when code calls setText or clear, so every change to the Name field
    // re-enables Add.
    connect(RzEdit3, &QLineEdit::textChanged, this, [this] { RzEdit3Change(); });
    // The user's own typing makes the field theirs: the type-ahead's end
    // must not clear it.
    connect(RzEdit3, &QLineEdit::textEdited, this, [this] { m_typeAheadEcho.clear(); });
    connect(Timer3, &QTimer::timeout, this, [this] { Timer3Timer(); });
    connect(N7, &QAction::triggered, this, [this] { N7Click(); });
    connect(N8, &QAction::triggered, this, [this] { N8Click(); });
    connect(N9, &QAction::triggered, this, [this] { N9Click(); });
    connect(N10, &QAction::triggered, this, [this] { N10Click(); });
    connect(N11, &QAction::triggered, this, [this] { N11Click(); });
    // Without this policy the list would not emit customContextMenuRequested. Its position is in
    // the viewport's coordinates, so it is mapped through the viewport to a global point.
    RzListView2->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(RzListView2, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { PopupMenu3->popup(RzListView2->viewport()->mapToGlobal(pos)); });
    WatchEvents(RzListView2, QEvent::KeyPress, [this](QEvent *event) {
        const QString text = static_cast<QKeyEvent *>(event)->text();
        // Keys such as arrows carry an empty text and do not start or extend the type-ahead.
        if (!text.isEmpty())
            RzListView2KeyPress(text);
        return true;
    });
}

void PhonesPage::retranslate(i18n::Language language)
{
    // The language is stored first, because later messages and reports read m_language.
    m_language = language;
    applyTexts([language](TextId id) { return i18n::Text(id, language); });
    nameControls(language);
}

void PhonesPage::nameControls(i18n::Language language)
{
    using i18n::AccessibleId;
    RzListView2->setAccessibleName(i18n::AccessibleText(AccessibleId::PhoneList, language));
    LMDMaskEdit1->setAccessibleName(i18n::AccessibleText(AccessibleId::HomePhone, language));
    LMDMaskEdit3->setAccessibleName(i18n::AccessibleText(AccessibleId::WorkPhone, language));
    LMDMaskEdit2->setAccessibleName(i18n::AccessibleText(AccessibleId::MobilePhone, language));
}

// Takes a lookup function so that the same code fills the layout texts at construction and a
// chosen language later. The two edits' accessible names are made from their labels' captions, so
// they follow the language too.
void PhonesPage::applyTexts(const std::function<QString(TextId)> &text)
{
    SetCaption(RzBmpButton7, text(TextId::RzBmpButton7));
    RzBmpButton7->setToolTip(text(TextId::RzBmpButton7Hint));
    const TextId columns[] = {TextId::PhoneColumnName, TextId::PhoneColumnPhones, TextId::PhoneColumnAddress};
    for (int column = 0; column < int(std::size(columns)); ++column)
        m_phoneModel->setHeaderData(column, Qt::Horizontal, text(columns[column]));
    Label15->setText(text(TextId::Label15));
    RzEdit3->setAccessibleName(NameFromCaption(text(TextId::Label15)));
    Label20->setText(text(TextId::Label20));
    Label13->setText(text(TextId::Label13));
    RzEdit4->setAccessibleName(NameFromCaption(text(TextId::Label13)));
    SetCaption(RzBmpButton8, text(TextId::RzBmpButton8));
    N8->setText(text(TextId::N8));
    N9->setText(text(TextId::N9));
    N10->setText(text(TextId::N10));
    N7->setText(text(TextId::N7));
    N11->setText(text(TextId::N11));
}

void PhonesPage::applyBlackBorders()
{
    m_frames.turnBlack();
    // Only the two FlatEdits change colour here; the three phone fields are plain QLineEdits and
    // keep their look.
    for (FlatEdit *edit : {RzEdit3, RzEdit4})
        edit->setFrameColor(palette::Black);
}

void PhonesPage::stopTimers()
{
    Timer3->stop();
}

void PhonesPage::ShowPhoneBook()
{
    // Rebuilds from scratch. Each entry becomes one read-only row, in book order, so a row number
    // in the model is that entry's index in m_book.entries(). N11Click relies on this. An empty
    // book leaves the list empty.
    m_phoneModel->setRowCount(0);
    for (const phonebook::PhoneEntry &entry : m_book.entries()) {
        QList<QStandardItem *> row;
        for (const QString &text : {entry.name, entry.phones, entry.address, QString()}) {
            auto *item = new QStandardItem(text);
            item->setEditable(false);
            row << item;
        }
        m_phoneModel->appendRow(row);
    }
}

void PhonesPage::ReportWrite(const codec::FileError &error)
{
    // Stays silent unless the error reports a failure.
    if (error.failed())
        m_boxes.show(i18n::WriteFailedMessage(m_language, m_book.path(), error));
}

void PhonesPage::ReportChange(const phonebook::PhoneChange &change)
{
    const QString shownPath = QDir::toNativeSeparators(m_book.path());
    // Written shows nothing. A write failure goes through ReportWrite. Each other outcome shows
    // its own message.
    switch (change.outcome) {
    case phonebook::PhoneChangeOutcome::Written:
        return;
    case phonebook::PhoneChangeOutcome::ReadFailed:
        m_boxes.show(i18n::ReadFailedMessage(m_language, shownPath, change.error));
        return;
    case phonebook::PhoneChangeOutcome::WriteFailed:
        ReportWrite(change.error);
        return;
    case phonebook::PhoneChangeOutcome::EntryGone:
        m_boxes.show(i18n::PhoneEntryGoneMessage(m_language));
        return;
    }
}

void PhonesPage::RefreshIfChanged()
{
    // A book that was never read stays empty until the user asks. A book whose last read failed is
    // not retried from here. A re-read goes through the button's handler, so it clears the list
    // and reports exactly as a click does.
    if (m_book.wasRead() && !m_book.readFailed() && m_book.changedSinceRead())
        RzBmpButton7Click();
}

void PhonesPage::RzBmpButton7Click()
{
    // The list is emptied before the read, so a failed read shows no stale rows.
    m_phoneModel->setRowCount(0);
    const phonebook::PhoneBookStore::ReadOutcome read = m_book.read();
    if (m_book.readFailed()) {
        // The list stays empty and nothing may write the file until a read succeeds.
        m_boxes.show(i18n::ReadFailedMessage(m_language, QDir::toNativeSeparators(m_book.path()), read.readError));
        return;
    }
    // A successful read can still carry a create error; it is reported as a write failure, and the
    // list is shown anyway.
    ReportWrite(read.createError);
    ShowPhoneBook();
    // Name is enabled only on this path; a failed read returns before reaching it.
    RzEdit3->setEnabled(true);
}

void PhonesPage::ResetPhoneFields()
{
    // Clearing Name fires textChanged and so re-enables Add through RzEdit3Change;
    // RzBmpButton8Click disables Add again after this call.
    RzEdit3->clear();
    RzEdit4->clear();
    // A cleared mask edit shows every place unfilled: "__-__-__".
    for (QLineEdit *field : {LMDMaskEdit1, LMDMaskEdit3, LMDMaskEdit2})
        field->clear();
}

void PhonesPage::RzBmpButton8Click()
{
    // Before the first read the list is empty: an add would replace the book.
    if (!m_book.mayAdd()) {
        m_boxes.show(i18n::PhoneBookNotReadMessage(m_language));
        return;
    }
    // The fields as shown, "_" for an unfilled place (text() would drop those).
    const QString phones =
        phonebook::JoinPhones(LMDMaskEdit1->displayText(), LMDMaskEdit3->displayText(), LMDMaskEdit2->displayText());
    // The entry holds name, joined phones and address, in that order.
    ReportChange(m_book.add({RzEdit3->text(), phones, RzEdit4->text()}));
    // The list is rebuilt whatever the outcome, so after a failed or refused add it still shows
    // the store.
    ShowPhoneBook();
    ResetPhoneFields();
    // Must come after ResetPhoneFields, whose clear of Name has just enabled the button.
    RzBmpButton8->setEnabled(false);
}

void PhonesPage::RzEdit3Change()
{
    RzBmpButton8->setEnabled(true);
}

void PhonesPage::RzListView2KeyPress(const QString &character)
{
    // A burst lasts 1100 ms from its first character: a running timer is not restarted.
    if (!Timer3->isActive())
        Timer3->start();
    // Each text key appends to whatever Name holds, and the echo records the whole resulting text.
    // For example, Name "Iv" plus key "a" makes both the field and the echo "Iva". setText does
    // not emit textEdited, so this write does not clear the echo.
    m_typeAheadEcho = RzEdit3->text() + character;
    RzEdit3->setText(m_typeAheadEcho);
    // The list's own search looks in the column of its current cell: the names.
    const QModelIndex current = RzListView2->currentIndex();
    if (current.isValid() && current.column() != NameColumn)
        RzListView2->setCurrentIndex(current.siblingAtColumn(NameColumn));
}

void PhonesPage::Timer3Timer()
{
    // The search's echo goes; a name the user has typed since stays.
    if (!m_typeAheadEcho.isEmpty() && RzEdit3->text() == m_typeAheadEcho)
        RzEdit3->setText(QString());
    m_typeAheadEcho.clear();
    // The timer is stopped so that it does not fire again until the next burst starts it.
    Timer3->stop();
}

void PhonesPage::SortPhones(phonebook::PhoneColumn column)
{
    // The store is sorted, not the model. SortMemory picks this column's direction, and the list
    // is rebuilt so that model rows stay in book order.
    m_book.sortBy(column, m_phoneSortMemory.nextDirection(column));
    ShowPhoneBook();
}

void PhonesPage::N8Click()
{
    SortPhones(NameColumn);
}

void PhonesPage::N9Click()
{
    SortPhones(PhonesColumn);
}

void PhonesPage::N10Click()
{
    SortPhones(AddressColumn);
}

void PhonesPage::N7Click()
{
    // The new state is read from the list itself, so the check mark follows the header even if
    // something else changed the header.
    const bool show = !RzListView2->headerShown();
    RzListView2->setHeaderShown(show);
    N7->setChecked(show);
}

void PhonesPage::N11Click()
{
    // Only the first selected row is deleted; nothing happens when no row is selected.
    const QModelIndexList selected = RzListView2->selectionModel()->selectedRows();
    if (selected.isEmpty())
        return;
    const int row = selected.first().row();
    if (m_seams.messageBox->question(RzListView2->window(), i18n::QuestionTitle(m_language),
                                     i18n::PhoneDeleteQuestion(m_language)) != MessageBox::Yes)
        return;
    // Predicts the book after a clean removal; for example, entries A, B, C with row 1 give A, C.
    // The prediction is made after the answer, so it reflects the store as it stands when the
    // remove runs.
    phonebook::PhoneBook expected = m_book.entries();
    expected.erase(expected.begin() + row);
    // The row number doubles as the entry index because ShowPhoneBook builds the rows in book
    // order.
    ReportChange(m_book.remove(std::size_t(row)));
    if (m_book.entries() == expected)
        m_phoneModel->removeRow(row); // the other rows keep their selection
    else
        ShowPhoneBook(); // the file changed meanwhile, or the change failed
}
