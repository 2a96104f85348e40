/*
 * Builds the Notepad page, a save button over a memo, and ties loading, editing and saving of the
 * note file to them. LoadNote fills the memo and disables the button, and every later change to
 * the text enables it again. The button or a double click in the memo saves through SaveNote,
 * which refuses to save after a failed load and reports every error in a held box. A successful
 * double-click save emits savedByDoubleClick instead of touching the button.
 */
#include "NotepadPage.h"

#include <utility>

#include <QAbstractButton>
#include <QDir>
#include <QPlainTextEdit>

#include "HeldBoxes.h"
#include "i18n/AccessibleTexts.h"
#include "i18n/FileTexts.h"
#include "notepad/NoteFile.h"
#include "widgets/AnsiInput.h"
#include "widgets/BitmapButton.h"
#include "widgets/FlatBorder.h"
#include "widgets/Palette.h"

using i18n::TextId;

NotepadPage::NotepadPage(QWidget *sheet, QString notePath, HeldBoxes &boxes)
    : QObject(sheet), m_notePath(std::move(notePath)), m_boxes(boxes)
{
    CreateControls(sheet);
    // The layout's caption is used until retranslate is called, and the memo's name follows
    // m_language, Russian by default.
    SetCaption(RzBmpButton3, i18n::LayoutText(TextId::RzBmpButton3));
    Memo4->setAccessibleName(i18n::AccessibleText(i18n::AccessibleId::NotepadText, m_language));
    connect(RzBmpButton3, &QAbstractButton::clicked, this, [this] { RzBmpButton3Click(); });
    connect(Memo4, &QPlainTextEdit::textChanged, this, [this] { Memo4Change(); });
    // Mouse clicks reach the memo's viewport, not the memo itself, so the watcher sits there.
    // Returning true keeps it watching, and the memo still gets each double click.
    WatchEvents(Memo4->viewport(), QEvent::MouseButtonDblClick, [this](QEvent *) {
        Memo4DblClick();
        return true;
    });
}

void NotepadPage::CreateControls(QWidget *page)
{
    RzBmpButton3 = MakeButton(page, "RzBmpButton3", 81, QString(), 14, 5);
    Memo4 = MakeMemo(page, "Memo4", palette::Black, 15, 27, 467, 276);
    KeepAnsiWhileTyping(Memo4); // the note is stored in Windows-1251

    m_frames.add(15, page, 13, 4, 83, 22);
    m_frames.add(6, page, 13, 25, 471, 280);
    // Frames 26 and 19 stay hidden, and turnBlack leaves those numbers in their colour.
    m_frames.add(26, page, 390, 2, 25, 24)->hide();
    m_frames.add(19, page, 421, 2, 24, 24)->hide();
    GiveWindowFont(page, page->font());
    m_frames.lowerAll();
}

void NotepadPage::retranslate(i18n::Language language)
{
    m_language = language;
    SetCaption(RzBmpButton3, i18n::Text(TextId::RzBmpButton3, language));
    Memo4->setAccessibleName(i18n::AccessibleText(i18n::AccessibleId::NotepadText, language));
}

void NotepadPage::applyBlackBorders()
{
    m_frames.turnBlack();
}

void NotepadPage::LoadNote()
{
    const notepad::NoteReadResult note = notepad::LoadNoteFile(m_notePath);
    if (note.status == codec::ReadStatus::Failed) {
        // Kept read-only for the run, so no save can put less in its place.
        m_noteLoadFailed = true;
        Memo4->setReadOnly(true);
        m_boxes.show(i18n::ReadFailedMessage(m_language, QDir::toNativeSeparators(m_notePath), note.error));
        return;
    }
    // Any status other than Read or Failed leaves the memo empty and the button as it is.
    if (note.status != codec::ReadStatus::Read)
        return;
    Memo4->setPlainText(note.text);
    // setPlainText fires textChanged, which enables the button through Memo4Change, so the button
    // must be disabled after it.
    RzBmpButton3->setEnabled(false);
}

bool NotepadPage::SaveNote()
{
    if (m_noteLoadFailed) {
        m_boxes.show(i18n::NotChangedAfterFailedReadMessage(m_language, m_notePath));
        return false;
    }
    // The raw text keeps a no-break space as it is; toPlainText() would blank it.
    const codec::FileError error = notepad::SaveNoteFile(m_notePath, Memo4->document()->toRawText());
    if (error.failed()) {
        m_boxes.show(i18n::WriteFailedMessage(m_language, m_notePath, error));
        return false;
    }
    return true;
}

void NotepadPage::RzBmpButton3Click()
{
    if (!SaveNote())
        return;
    // The button is disabled only after a save succeeds; after a failure it stays enabled for
    // another try.
    RzBmpButton3->setEnabled(false);
    Memo4->setFocus();
}

void NotepadPage::Memo4DblClick()
{
    if (!SaveNote())
        return;
    // The page-change steps of a user's tab click do not run, and the save
    // button keeps its state.
    emit savedByDoubleClick();
}

void NotepadPage::Memo4Change()
{
    RzBmpButton3->setEnabled(true);
}
