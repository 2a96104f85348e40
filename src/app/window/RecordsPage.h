#pragma once

#include <QObject>

#include "LayoutTools.h"
#include "WindowSeams.h"
#include "codec/ListOrder.h"
#include "diary/Diary.h"
#include "diary/RecordList.h"
#include "i18n/Texts.h"

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QTimer;
class Band;
class ToggleLabel;
class DatePicker;
class HeldBoxes;
class RecordTableModel;
class ReportList;
class UnvisibleListModel;

namespace diary {
class Diary;
}

// The Records page: the diary filtered for a day, tomorrow, the records not
// reminded or all of them, its sort and its delete and postpone commands.
class RecordsPage : public QObject {
    Q_OBJECT
public:
    // `ticks` is the window's reminder tick, held still while a record changes.
    RecordsPage(QWidget *sheet, diary::Diary &diary, QTimer *ticks, const WindowSeams &seams, HeldBoxes &boxes);

    // The start's fields: the owner's name and today in the day picker.
    void Init();
    void retranslate(i18n::Language language);
    void applyBlackBorders();

    // Reads the diary anew and fills the list through the filter.
    void ListUpdate();
    int shownRowCount() const;
    RecordTableModel *recordModel() const { return m_recordModel; }
    // The date header: "Today: dd.MM.yyyy".
    void showTodayLine(const QString &line);
    // The "stay on top" switch below the list shows the window's state.
    void showStayOnTop(bool onTop);

    void RzLineComboBox1Change();
    void RzDateTimePicker3Change();
    void N3Click();
    void N4Click();
    void N5Click();
    void N12Click();
    void N13Click();

signals:
    // A click on the "stay on top" switch.
    void stayOnTopClicked();
    // The diary's list of records was read anew.
    void diaryRead();

private:
    void CreateControls(QWidget *sheet);
    void CreatePopupMenu();
    void ConnectHandlers();
    void applyTexts(const std::function<QString(i18n::TextId)> &text);
    // The names a screen reader says for the controls without a caption.
    void nameControls(i18n::Language language);
    // The texts of the list's selected row; false when none is selected.
    bool selectedRow(diary::VisibleRow *row) const;
    // The selected row, once the user said Yes to the question about it.
    bool ConfirmSelectedRow(const QString &question, diary::VisibleRow *row);
    // The record a row shows, as the diary holds it.
    static diary::DiaryRecord RecordOf(const diary::VisibleRow &row);
    // Says what went wrong with a change of the file, then refreshes the list.
    void ChangeDiary(const diary::DiaryWrite &write);

    diary::Diary &m_diary;
    QTimer *m_ticks;
    WindowSeams m_seams;
    HeldBoxes &m_boxes;
    i18n::Language m_language = i18n::Russian;
    RecordTableModel *m_recordModel = nullptr;
    UnvisibleListModel *m_unvisibleModel = nullptr;
    diary::FilterSetup m_filter;
    codec::SortMemory m_sortMemory;
    FrameSet m_frames;

    Band *Panel1 = nullptr;
    QLabel *Label11 = nullptr;
    Band *Panel3 = nullptr;
    QLabel *Image2 = nullptr;
    QLabel *Label10 = nullptr;
    QComboBox *RzLineComboBox1 = nullptr;
    DatePicker *RzDateTimePicker4 = nullptr;
    QLabel *Label21 = nullptr;
    QLabel *Label22 = nullptr;
    ReportList *RzListView1 = nullptr;
    ReportList *RzListView3 = nullptr;
    QLabel *Label23 = nullptr;
    ToggleLabel *Label25 = nullptr;
    // The list's menu.
    QMenu *PopupMenu2 = nullptr;
    QAction *N3 = nullptr;
    QAction *N4 = nullptr;
    QAction *N5 = nullptr;
    QAction *N12 = nullptr;
    QAction *N13 = nullptr;
};
