#pragma once

#include <QObject>

#include "LayoutTools.h"
#include "WindowSeams.h"
#include "codec/ListOrder.h"
#include "i18n/Texts.h"
#include "phonebook/PhoneBookStore.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QStandardItemModel;
class QTimer;
class BitmapButton;
class FlatEdit;
class HeldBoxes;
class ReportList;

// The Phones page: the phone book read on demand, added to, sorted, searched
// by typing into the list, and deleted from behind a question.
class PhonesPage : public QObject {
    Q_OBJECT
public:
    PhonesPage(QWidget *sheet, QString phoneBookPath, const WindowSeams &seams, HeldBoxes &boxes);

    // Reads the book again when it was read and another program changed it.
    void RefreshIfChanged();

    void retranslate(i18n::Language language);
    void applyBlackBorders();
    bool phoneBookRead() const { return m_book.wasRead(); }
    // Stops the type-ahead's timer: the program is ending.
    void stopTimers();

    void RzBmpButton7Click();
    void RzBmpButton8Click();
    void RzEdit3Change();
    // A character typed while the list has the focus; the list still gets it.
    void RzListView2KeyPress(const QString &character);
    void Timer3Timer();
    void N7Click();
    void N8Click();
    void N9Click();
    void N10Click();
    void N11Click();

private:
    void CreateControls(QWidget *page);
    void CreatePopupMenu();
    void ConnectHandlers();
    void applyTexts(const std::function<QString(i18n::TextId)> &text);
    // The names a screen reader says for the list and the phone fields.
    void nameControls(i18n::Language language);
    // The list shows the book as held.
    void ShowPhoneBook();
    // Says why an add or a delete changed nothing, when it did not.
    void ReportChange(const phonebook::PhoneChange &change);
    void ReportWrite(const codec::FileError &error);
    void SortPhones(phonebook::PhoneColumn column);
    void ResetPhoneFields();

    phonebook::PhoneBookStore m_book;
    WindowSeams m_seams;
    HeldBoxes &m_boxes;
    i18n::Language m_language = i18n::Russian;
    QStandardItemModel *m_phoneModel = nullptr;
    codec::SortMemory m_phoneSortMemory;
    FrameSet m_frames;

    BitmapButton *RzBmpButton7 = nullptr;
    ReportList *RzListView2 = nullptr;
    QLabel *Label15 = nullptr;
    FlatEdit *RzEdit3 = nullptr;
    QLabel *Label20 = nullptr;
    QLineEdit *LMDMaskEdit1 = nullptr;
    QLineEdit *LMDMaskEdit3 = nullptr;
    QLineEdit *LMDMaskEdit2 = nullptr;
    QLabel *Label13 = nullptr;
    FlatEdit *RzEdit4 = nullptr;
    BitmapButton *RzBmpButton8 = nullptr;
    // The list's menu.
    QMenu *PopupMenu3 = nullptr;
    QAction *N8 = nullptr;
    QAction *N9 = nullptr;
    QAction *N10 = nullptr;
    QAction *N7 = nullptr;
    QAction *N11 = nullptr;
    // The end of a burst of type-ahead.
    QTimer *Timer3 = nullptr;
    // What the type-ahead wrote into the Name field: only that is cleared.
    QString m_typeAheadEcho;
};
