#pragma once

#include <QObject>
#include <QStringList>

#include "LayoutTools.h"
#include "WindowSeams.h"
#include "diary/RecordEdits.h"
#include "i18n/Texts.h"

class QLabel;
class Band;
class BitmapButton;
class DatePicker;
class FlatEdit;
class FlatSpinEdit;
class GlyphCheckBox;
class HeldBoxes;

namespace diary {
class Diary;
}

// The Add page: a record composed, its launch file chosen, the record
// appended to the diary.
class AddRecordPage : public QObject {
    Q_OBJECT
public:
    AddRecordPage(QWidget *sheet, diary::Diary &diary, const WindowSeams &seams, HeldBoxes &boxes);

    void retranslate(i18n::Language language);
    void applyBlackBorders();
    // The date header: "Today: dd.MM.yyyy".
    void showTodayLine(const QString &line);
    // The record's date back to today, as every opening of a page does.
    void showToday();

    void RzBmpButton1Click();
    void RzBmpButton4Click();
    void EnableSaveButton();
    QStringList OpenDialog1Filters() const;
    QString OpenDialog1Title() const { return m_dialogTitle; }

signals:
    // The diary on disk may have changed: the list shows it anew.
    void diaryChanged();

private:
    void CreateControls(QWidget *page);
    void ConnectHandlers();
    void applyTexts(const std::function<QString(i18n::TextId)> &text);
    // The hour and minute under the mouse take the keyboard; the file field
    // is changed only by the chooser, Backspace and Delete.
    bool filterEvent(QObject *watched, QEvent *event);
    // The fields' names for a screen reader, from the captions beside them.
    void nameFields(const std::function<QString(i18n::TextId)> &text);
    bool eventFilter(QObject *watched, QEvent *event) override;
    diary::ComposedRecord ComposedOnPage() const;

    diary::Diary &m_diary;
    WindowSeams m_seams;
    HeldBoxes &m_boxes;
    i18n::Language m_language = i18n::Russian;
    QString m_dialogTitle;
    FrameSet m_frames;

    Band *Panel2 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label3 = nullptr;
    DatePicker *RzDateTimePicker2 = nullptr;
    GlyphCheckBox *LMDCheckBox9 = nullptr;
    QLabel *Label18 = nullptr;
    QLabel *Label19 = nullptr;
    QLabel *Label4 = nullptr;
    FlatSpinEdit *RzSpinEdit1 = nullptr;
    QLabel *Label5 = nullptr;
    FlatSpinEdit *RzSpinEdit2 = nullptr;
    QLabel *Label16 = nullptr;
    FlatSpinEdit *RzSpinEdit4 = nullptr;
    QLabel *Label17 = nullptr;
    QLabel *Label2 = nullptr;
    FlatEdit *RzEdit1 = nullptr;
    GlyphCheckBox *LMDCheckBox8 = nullptr;
    GlyphCheckBox *LMDCheckBox10 = nullptr;
    QLabel *Label14 = nullptr;
    BitmapButton *RzBmpButton4 = nullptr;
    FlatEdit *RzEdit2 = nullptr;
    QLabel *Label8 = nullptr;
    BitmapButton *RzBmpButton1 = nullptr;
};
