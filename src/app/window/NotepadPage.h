#pragma once

#include <QObject>

#include "LayoutTools.h"
#include "i18n/Texts.h"

class QPlainTextEdit;
class BitmapButton;
class HeldBoxes;

// The Notepad page: note.txt loaded at start, saved by the button or a
// double click in the text.
class NotepadPage : public QObject {
    Q_OBJECT
public:
    NotepadPage(QWidget *sheet, QString notePath, HeldBoxes &boxes);

    void retranslate(i18n::Language language);
    void applyBlackBorders();

    void LoadNote();
    bool noteLoadFailed() const { return m_noteLoadFailed; }

    void RzBmpButton3Click();
    void Memo4DblClick();
    void Memo4Change();

signals:
    // A double click saved the note: the window goes back to the records.
    void savedByDoubleClick();

private:
    void CreateControls(QWidget *page);
    // Writes note.txt from Memo4; false after an error box.
    [[nodiscard]] bool SaveNote();

    QString m_notePath;
    HeldBoxes &m_boxes;
    i18n::Language m_language = i18n::Russian;
    // The note could not be loaded: no save may overwrite it.
    bool m_noteLoadFailed = false;
    FrameSet m_frames;

    BitmapButton *RzBmpButton3 = nullptr;
    QPlainTextEdit *Memo4 = nullptr;
};
