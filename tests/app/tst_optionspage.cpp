/*
 * Checks how the options line in tolvik.ini and the language choice shape the window. optionsLine
 * writes a line of characters and diary records, then checks tray start, check boxes, stay-on-top,
 * the language group and the today prefix. blackBorders checks which frames follow the fifth
 * character. everyTextFollowsTheTable walks TextPlaces, which maps each i18n::TextId to the
 * control, menu or page that shows it. It reads every text back from the window in both languages.
 * The last three tests switch language in code or by click and check the title, the save button
 * and the record filter.
 */
#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QSpinBox>
#include <QSystemTrayIcon>
#include <QTabWidget>
#include <QtTest>

#include "window/RecordTableModel.h"
#include "WindowFixture.h"
#include "widgets/BitmapButton.h"
#include "widgets/FlatBorder.h"
#include "widgets/FlatControls.h"
#include "widgets/GlyphCheckBox.h"
#include "widgets/LanguageRadioGroup.h"
#include "widgets/LinkLabel.h"

// The options line applied at start, black borders, and the two languages.
namespace {

// Where the window shows each text of the table.
enum class Shown {
    WindowTitle,
    // Read from QGuiApplication::applicationDisplayName, not from a widget.
    ApplicationTitle,
    TrayHint,
    // The Label9 text with the version text cut off its end.
    TitleLabel,
    DialogTitle,
    PageCaption,
    // A QLabel's text if one has the name; otherwise an abstract button's text.
    Caption,
    Hint,
    ComboItem,
    ColumnCaption,
    MenuItem
};

// One row of the table: which text, which object shows it, how to read it there, and at which
// index.
struct Where {
    i18n::TextId id;
    const char *target; // objectName of the control, menu or page
    Shown shown;
    int index; // item, page, column or menu index; 0 where unused
};

// A function-local static, built on the first call and kept for the program's life. The test
// requires as many entries as TextId::Count. Page indexes 0 to 6 follow the tab order checked in
// tst_layout.
const std::vector<Where> &TextPlaces()
{
    using i18n::TextId;
    static const std::vector<Where> places = {
        {TextId::WindowTitle, "Form1", Shown::WindowTitle, 0},
        {TextId::ApplicationTitle, "Application", Shown::ApplicationTitle, 0},
        {TextId::TrayHint, "RzTrayIcon1", Shown::TrayHint, 0},
        {TextId::TitleLabel, "Label9", Shown::TitleLabel, 0},
        {TextId::DialogTitle, "OpenDialog1", Shown::DialogTitle, 0},
        {TextId::PageRecords, "TabSheet1", Shown::PageCaption, 0},
        {TextId::PageAddRecord, "TabSheet2", Shown::PageCaption, 1},
        {TextId::PageOptions, "TabSheet5", Shown::PageCaption, 2},
        {TextId::PageReminder, "TabSheet3", Shown::PageCaption, 3},
        {TextId::PageNotepad, "TabSheet6", Shown::PageCaption, 4},
        {TextId::PagePhones, "TabSheet7", Shown::PageCaption, 5},
        {TextId::PageHistory, "TabSheet4", Shown::PageCaption, 6},
        {TextId::Label10, "Label10", Shown::Caption, 0},
        {TextId::FilterToday, "RzLineComboBox1", Shown::ComboItem, 0},
        {TextId::FilterTomorrow, "RzLineComboBox1", Shown::ComboItem, 1},
        {TextId::FilterNotReminded, "RzLineComboBox1", Shown::ComboItem, 2},
        {TextId::FilterByDate, "RzLineComboBox1", Shown::ComboItem, 3},
        {TextId::FilterAll, "RzLineComboBox1", Shown::ComboItem, 4},
        {TextId::Label21, "Label21", Shown::Caption, 0},
        {TextId::Label21Hint, "Label21", Shown::Hint, 0},
        {TextId::RecordColumnDate, "RzListView1", Shown::ColumnCaption, 0},
        {TextId::RecordColumnTime, "RzListView1", Shown::ColumnCaption, 1},
        {TextId::RecordColumnMessage, "RzListView1", Shown::ColumnCaption, 2},
        {TextId::RecordColumnLaunchFile, "RzListView1", Shown::ColumnCaption, 3},
        {TextId::RecordColumnOptions, "RzListView1", Shown::ColumnCaption, 4},
        {TextId::RecordColumnReversDate, "RzListView1", Shown::ColumnCaption, 5},
        {TextId::Label3, "Label3", Shown::Caption, 0},
        {TextId::Label4, "Label4", Shown::Caption, 0},
        {TextId::Label18, "Label18", Shown::Caption, 0},
        {TextId::Label19, "Label19", Shown::Caption, 0},
        {TextId::RzSpinEdit1Hint, "RzSpinEdit1", Shown::Hint, 0},
        {TextId::RzSpinEdit2Hint, "RzSpinEdit2", Shown::Hint, 0},
        {TextId::LMDCheckBox9, "LMDCheckBox9", Shown::Caption, 0},
        {TextId::LMDCheckBox9Hint, "LMDCheckBox9", Shown::Hint, 0},
        {TextId::Label16, "Label16", Shown::Caption, 0},
        {TextId::Label17, "Label17", Shown::Caption, 0},
        {TextId::Label2, "Label2", Shown::Caption, 0},
        {TextId::LMDCheckBox8, "LMDCheckBox8", Shown::Caption, 0},
        {TextId::LMDCheckBox10, "LMDCheckBox10", Shown::Caption, 0},
        {TextId::LMDCheckBox10Hint, "LMDCheckBox10", Shown::Hint, 0},
        {TextId::Label14, "Label14", Shown::Caption, 0},
        {TextId::RzBmpButton4, "RzBmpButton4", Shown::Caption, 0},
        {TextId::RzBmpButton1, "RzBmpButton1", Shown::Caption, 0},
        {TextId::LMDCheckBox1, "LMDCheckBox1", Shown::Caption, 0},
        {TextId::LMDCheckBox5, "LMDCheckBox5", Shown::Caption, 0},
        {TextId::LMDCheckBox2, "LMDCheckBox2", Shown::Caption, 0},
        {TextId::LMDCheckBox3, "LMDCheckBox3", Shown::Caption, 0},
        {TextId::LMDCheckBox4, "LMDCheckBox4", Shown::Caption, 0},
        {TextId::LMDCheckBox6, "LMDCheckBox6", Shown::Caption, 0},
        {TextId::RzBmpButton2, "RzBmpButton2", Shown::Caption, 0},
        {TextId::Label12, "Label12", Shown::Caption, 0},
        {TextId::RzBmpButton3, "RzBmpButton3", Shown::Caption, 0},
        {TextId::RzBmpButton7, "RzBmpButton7", Shown::Caption, 0},
        {TextId::RzBmpButton7Hint, "RzBmpButton7", Shown::Hint, 0},
        {TextId::PhoneColumnName, "RzListView2", Shown::ColumnCaption, 0},
        {TextId::PhoneColumnPhones, "RzListView2", Shown::ColumnCaption, 1},
        {TextId::PhoneColumnAddress, "RzListView2", Shown::ColumnCaption, 2},
        {TextId::Label15, "Label15", Shown::Caption, 0},
        {TextId::Label20, "Label20", Shown::Caption, 0},
        {TextId::Label13, "Label13", Shown::Caption, 0},
        {TextId::RzBmpButton8, "RzBmpButton8", Shown::Caption, 0},
        {TextId::N1, "PopupMenu1", Shown::MenuItem, 0},
        {TextId::N6, "PopupMenu1", Shown::MenuItem, 1},
        {TextId::N2, "PopupMenu1", Shown::MenuItem, 2},
        {TextId::N3, "PopupMenu2", Shown::MenuItem, 0},
        {TextId::N4, "PopupMenu2", Shown::MenuItem, 1},
        {TextId::N5, "PopupMenu2", Shown::MenuItem, 2},
        {TextId::N12, "PopupMenu2", Shown::MenuItem, 3},
        {TextId::N13, "PopupMenu2", Shown::MenuItem, 4},
        {TextId::N8, "PopupMenu3", Shown::MenuItem, 0},
        {TextId::N9, "PopupMenu3", Shown::MenuItem, 1},
        {TextId::N10, "PopupMenu3", Shown::MenuItem, 2},
        {TextId::N7, "PopupMenu3", Shown::MenuItem, 3},
        {TextId::N11, "PopupMenu3", Shown::MenuItem, 4},
    };
    return places;
}

} // namespace

class TestOptionsPage : public QObject {
    Q_OBJECT

private slots:
    void optionsLine_data();
    void optionsLine();
    void blackBorders_data();
    void blackBorders();
    void everyTextFollowsTheTable_data();
    void everyTextFollowsTheTable();
    void titleDoesNotAccumulateVersion();
    void userChoiceSwitchesAndEnablesSave();
    void filterKeepsItsMeaning();
};

void TestOptionsPage::optionsLine_data()
{
    QTest::addColumn<QByteArray>("ini"); // "none": no file
    QTest::addColumn<QByteArray>("diary");
    QTest::addColumn<bool>("inTray");
    QTest::addColumn<bool>("box1");
    QTest::addColumn<bool>("box5Enabled");
    QTest::addColumn<bool>("box5");
    QTest::addColumn<bool>("box2");
    QTest::addColumn<bool>("box3");
    QTest::addColumn<int>("language"); // -1: none applied
    QTest::addColumn<int>("showOnlyIfToday");

    // The rows expect 03.02.2004 to be the fixture's current day. With a first character of 2, a
    // record on that day makes the window start shown, while a record on the next day keeps it in
    // the tray.
    const QByteArray today = DiaryRecordBytes("03.02.2004", "09:00");
    const QByteArray tomorrow = DiaryRecordBytes("04.02.2004", "09:00");
    // clang-format off
    QTest::newRow("no options file")     << QByteArray("none")  << QByteArray() << true  << true  << true  << false << false << true  << 1  << 0;
    QTest::newRow("default line")        << QByteArray("10110") << QByteArray() << true  << true  << true  << false << false << true  << 1  << 0;
    // Going by the rows: the first character sets tray start and box 1, the second single-click
    // restore, the third stay-on-top and the fourth the language. Box 5 is enabled only when the
    // first character is 1 or 2.
    QTest::newRow("shown, Russian")      << QByteArray("00110") << QByteArray() << false << false << false << false << false << true  << 1  << 0;
    QTest::newRow("00000")               << QByteArray("00000") << QByteArray() << false << false << false << false << false << false << 0  << 0;
    QTest::newRow("single click")        << QByteArray("01100") << QByteArray() << false << false << false << false << true  << true  << 0  << 0;
    QTest::newRow("2 without today")     << QByteArray("20110") << tomorrow     << true  << true  << true  << true  << false << true  << 1  << 1;
    QTest::newRow("2 with today")        << QByteArray("20110") << today        << false << true  << true  << true  << false << true  << 1  << 1;
    QTest::newRow("1 with today")        << QByteArray("10110") << today        << true  << true  << true  << false << false << true  << 1  << 0;
    // A 7 in first place checks box 1 but neither starts in the tray nor enables box 5.
    QTest::newRow("7 at position 1")     << QByteArray("70110") << QByteArray() << false << true  << false << false << false << true  << 1  << 0;
    QTest::newRow("7 at position 2")     << QByteArray("07110") << QByteArray() << false << false << false << false << false << true  << 1  << 0;
    QTest::newRow("7 at position 3")     << QByteArray("00710") << QByteArray() << false << false << false << false << false << true  << 1  << 0;
    // A 7 in fourth place applies no language, so the group has no item selected (-1).
    QTest::newRow("7 at position 4")     << QByteArray("00170") << QByteArray() << false << false << false << false << false << true  << -1 << 0;
    // With several lines the expected values equal those of the last line, 00000. A trailing line
    // break leaves an empty last line, which gives the defaults, as the empty-file row does.
    QTest::newRow("several lines")       << QByteArray("10111\r\n00000") << QByteArray() << false << false << false << false << false << false << 0 << 0;
    QTest::newRow("empty file")          << QByteArray("")      << QByteArray() << true  << true  << true  << false << false << true  << 1  << 0;
    QTest::newRow("ends in line break")  << QByteArray("00000\r\n") << QByteArray() << true << true << true << false << false << true << 1 << 0;
    // A one-character line changes only the first option; stay-on-top and language 1 keep their
    // defaults.
    QTest::newRow("short line")          << QByteArray("0")     << QByteArray() << false << false << false << false << false << true  << 1  << 0;
    // clang-format on
}

void TestOptionsPage::optionsLine()
{
    QFETCH(QByteArray, ini);
    QFETCH(QByteArray, diary);
    QFETCH(bool, inTray);
    QFETCH(bool, box1);
    QFETCH(bool, box5Enabled);
    QFETCH(bool, box5);
    QFETCH(bool, box2);
    QFETCH(bool, box3);
    QFETCH(int, language);
    QFETCH(int, showOnlyIfToday);

    WindowFixture fixture;
    if (ini != "none")
        fixture.writeFile(QStringLiteral("tolvik.ini"), ini);
    fixture.writeFile(QStringLiteral("tolvik.dat"), diary);
    TForm1 &form = fixture.start();

    QCOMPARE(form.startsInTray(), inTray);
    QCOMPARE(Find<GlyphCheckBox>(form, "LMDCheckBox1")->isChecked(), box1);
    QCOMPARE(Find<GlyphCheckBox>(form, "LMDCheckBox5")->isEnabled(), box5Enabled);
    QCOMPARE(Find<GlyphCheckBox>(form, "LMDCheckBox5")->isChecked(), box5);
    QCOMPARE(Find<GlyphCheckBox>(form, "LMDCheckBox2")->isChecked(), box2);
    QCOMPARE(form.restoresOnSingleClick(), box2);
    QCOMPARE(Find<GlyphCheckBox>(form, "LMDCheckBox3")->isChecked(), box3);
    QCOMPARE(form.staysOnTop(), box3);
    QCOMPARE(bool(form.windowFlags() & Qt::WindowStaysOnTopHint), box3);
    // Label25 is black when the window stays on top and grey (128, 128, 128) otherwise.
    QCOMPARE(Find<QLabel>(form, "Label25")->palette().color(QPalette::WindowText),
             box3 ? QColor(0, 0, 0) : QColor(128, 128, 128));
    QCOMPARE(form.showOnlyIfToday(), showOnlyIfToday);
    QCOMPARE(Find<LanguageRadioGroup>(form, "LMDRadioGroup1")->itemIndex(), language);
    // Language -1 falls back to UI language 0.
    QCOMPARE(int(form.uiLanguage()), language == 1 ? 1 : 0);
    if (language == 1) {
        QCOMPARE(form.windowTitle(), QStringLiteral("Tolvik"));
        QCOMPARE(Find<QLabel>(form, "Label9")->text(), QStringLiteral("\"Tolvik\" 2.0.1.0"));
        QCOMPARE(form.todayPrefix(), QStringLiteral("Today: "));
    } else if (language == 0) {
        QCOMPARE(Find<QLabel>(form, "Label9")->text(), QStringLiteral("\"Толвик\" 2.0.1.0"));
        QCOMPARE(form.todayPrefix(), QStringLiteral("Сегодня: "));
    } else {
        // With no language applied, the title label has two spaces where the version would be, and
        // the first tab shows the caption given here.
        QCOMPARE(Find<QLabel>(form, "Label9")->text(), QStringLiteral("\"Толвик\"  "));
        QCOMPARE(Find<QTabWidget>(form, "PageControl1")->tabText(0), QStringLiteral("Записи"));
        QCOMPARE(form.todayPrefix(), QStringLiteral("Сегодня: "));
    }
    // Setting controls from code ran no handler: nothing asks to be saved.
    QVERIFY(!Find<BitmapButton>(form, "RzBmpButton2")->isEnabled());
}

void TestOptionsPage::blackBorders_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<bool>("black");
    // The fifth character chooses the colour: 1 gives black, 0 gives blue, and any other character
    // keeps blue.
    QTest::newRow("blue frames") << QByteArray("00110") << false;
    QTest::newRow("black frames") << QByteArray("00111") << true;
    QTest::newRow("unknown character keeps blue") << QByteArray("00119") << false;
}

void TestOptionsPage::blackBorders()
{
    QFETCH(QByteArray, ini);
    QFETCH(bool, black);
    WindowFixture fixture;
    fixture.writeFile(QStringLiteral("tolvik.ini"), ini);
    TForm1 &form = fixture.start();
    // The blue is RGB (0, 128, 192).
    const QColor blue(0x00, 0x80, 0xC0);
    const QColor frame = black ? QColor(0, 0, 0) : blue;
    QCOMPARE(Find<GlyphCheckBox>(form, "LMDCheckBox6")->isChecked(), black);
    QCOMPARE(Find<FlatBorder>(form, "RzBorder1")->frameColor(), frame);
    QCOMPARE(Find<FlatBorder>(form, "RzBorder28")->frameColor(), frame);
    QCOMPARE(Find<FlatBorder>(form, "RzPanel1")->frameColor(), frame);
    QCOMPARE(Find<LanguageRadioGroup>(form, "LMDRadioGroup1")->shadowColor(), frame);
    QCOMPARE(Find<DatePicker>(form, "RzDateTimePicker4")->frameColor(), frame);
    QCOMPARE(Find<FlatSpinEdit>(form, "RzSpinEdit4")->frameColor(), frame);
    QCOMPARE(Find<FlatEdit>(form, "RzEdit3")->frameColor(), frame);
    // The glyph list indexes differ per control: check box 9 uses 0 or 1 and the radio group 3 or
    // 2.
    QCOMPARE(Find<GlyphCheckBox>(form, "LMDCheckBox9")->glyphList(), black ? 0 : 1);
    QCOMPARE(Find<LanguageRadioGroup>(form, "LMDRadioGroup1")->glyphList(), black ? 3 : 2);
    // The mail link's colour follows the frame colour too.
    QCOMPARE(Find<LinkLabel>(form, "RzURLLabel1")->linkColor(), frame);
    // These frames keep their own colour in both modes.
    QCOMPARE(Find<FlatBorder>(form, "RzBorder19")->frameColor(), blue);
    QCOMPARE(Find<FlatBorder>(form, "RzBorder26")->frameColor(), blue);
    QCOMPARE(Find<FlatBorder>(form, "RzBorder27")->frameColor(), blue);
}

void TestOptionsPage::everyTextFollowsTheTable_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("Russian") << int(i18n::Russian);
    QTest::newRow("English") << int(i18n::English);
}

void TestOptionsPage::everyTextFollowsTheTable()
{
    QFETCH(int, language);
    WindowFixture fixture;
    // The options line starts the window in the other language, so every text must change on the
    // switch that follows.
    fixture.writeFile(QStringLiteral("tolvik.ini"), language == i18n::English ? "00000" : "00010");
    TForm1 &form = fixture.start();
    language == i18n::English ? form.SetEnglish() : form.SetRussian();
    const auto lang = i18n::Language(language);

    QCOMPARE(int(form.uiLanguage()), language);
    QCOMPARE(Find<LanguageRadioGroup>(form, "LMDRadioGroup1")->itemIndex(), language);
    QCOMPARE(form.todayPrefix(), i18n::TodayPrefix(lang));
    // The repeat-minutes field and its label move with the language: x 96 and 135 in English, 158
    // and 198 in Russian.
    QCOMPARE(Find<FlatSpinEdit>(form, "RzSpinEdit4")->x(), language == i18n::English ? 96 : 158);
    QCOMPARE(Find<QLabel>(form, "Label17")->x(), language == i18n::English ? 135 : 198);

    // Read every text back from the window, where the user sees it.
    QCOMPARE(TextPlaces().size(), std::size_t(i18n::TextId::Count));
    for (const Where &where : TextPlaces()) {
        const QString target = QString::fromLatin1(where.target);
        const QString expected = i18n::Text(where.id, lang);
        QString shown;
        switch (where.shown) {
        case Shown::WindowTitle:
            shown = form.windowTitle();
            break;
        case Shown::ApplicationTitle:
            shown = QGuiApplication::applicationDisplayName();
            break;
        case Shown::TrayHint:
            shown = Find<QSystemTrayIcon>(form, "RzTrayIcon1")->toolTip();
            break;
        case Shown::TitleLabel:
            // chopped drops VersionText's length from the end, so the label must end with the
            // version text for this to compare.
            shown = Find<QLabel>(form, "Label9")->text().chopped(i18n::VersionText.size());
            break;
        case Shown::DialogTitle:
            shown = form.addRecordPage()->OpenDialog1Title();
            break;
        case Shown::PageCaption:
            shown = Find<QTabWidget>(form, "PageControl1")->tabText(where.index);
            // The page at that index must also carry the expected name, which ties each caption to
            // its page and not only to its position.
            QCOMPARE(Find<QTabWidget>(form, "PageControl1")->widget(where.index)->objectName(), target);
            break;
        case Shown::ComboItem:
            shown = Find<QComboBox>(form, "RzLineComboBox1")->itemText(where.index);
            break;
        case Shown::ColumnCaption:
            shown = Find<QAbstractItemView>(form, where.target)
                        ->model()
                        ->headerData(where.index, Qt::Horizontal)
                        .toString();
            break;
        case Shown::MenuItem: {
            const auto *menu = Find<QMenu>(form, where.target);
            // The index is checked before at(), so a short menu fails with its name instead of
            // reading out of range.
            QVERIFY2(where.index < menu->actions().size(), qPrintable(target));
            shown = menu->actions().at(where.index)->text();
            break;
        }
        case Shown::Hint:
            shown = Find<QWidget>(form, where.target)->toolTip();
            break;
        case Shown::Caption:
            if (auto *label = form.findChild<QLabel *>(target))
                shown = label->text();
            else
                shown = Find<QAbstractButton>(form, where.target)->text();
            break;
        }
        // The failure message names the target and the text actually shown.
        QVERIFY2(shown == expected, qPrintable(target + QStringLiteral(": ") + shown));
    }
}

void TestOptionsPage::titleDoesNotAccumulateVersion()
{
    WindowFixture fixture;
    TForm1 &form = fixture.start();
    form.SetRussian();
    // Switching back and forth, including twice to the same language, must leave exactly one
    // version on the title label and none in the window title.
    form.SetEnglish();
    form.SetEnglish();
    form.SetRussian();
    QCOMPARE(Find<QLabel>(form, "Label9")->text(), QStringLiteral("\"Толвик\" 2.0.1.0"));
    QCOMPARE(form.windowTitle(), QStringLiteral("Толвик"));
}

void TestOptionsPage::userChoiceSwitchesAndEnablesSave()
{
    WindowFixture fixture;
    fixture.writeFile(QStringLiteral("tolvik.ini"), "00000");
    TForm1 &form = fixture.startShown();
    Find<QTabWidget>(form, "PageControl1")->setCurrentIndex(2);
    QVERIFY(!Find<BitmapButton>(form, "RzBmpButton2")->isEnabled());

    QRadioButton *english = Find<LanguageRadioGroup>(form, "LMDRadioGroup1")->item(1);
    QVERIFY(english);
    // The click lands 6 pixels from the left edge at mid-height, as a user's click on the radio
    // would.
    QTest::mouseClick(english, Qt::LeftButton, {}, QPoint(6, english->height() / 2));
    QCOMPARE(int(form.uiLanguage()), int(i18n::English));
    // The English caption of page 2 is padded with three spaces on each side.
    QCOMPARE(Find<QTabWidget>(form, "PageControl1")->tabText(2), QStringLiteral("   Options   "));
    // A choice made by the user enables saving, unlike the values set from the options line in
    // optionsLine.
    QVERIFY(Find<BitmapButton>(form, "RzBmpButton2")->isEnabled());

    QRadioButton *russian = Find<LanguageRadioGroup>(form, "LMDRadioGroup1")->item(0);
    QVERIFY(russian);
    QTest::mouseClick(russian, Qt::LeftButton, {}, QPoint(6, russian->height() / 2));
    QCOMPARE(int(form.uiLanguage()), int(i18n::Russian));
    QCOMPARE(Find<QTabWidget>(form, "PageControl1")->tabText(2), QStringLiteral("Настройки"));
}

void TestOptionsPage::filterKeepsItsMeaning()
{
    WindowFixture fixture;
    fixture.writeFile(QStringLiteral("tolvik.ini"), "00000");
    fixture.writeFile(QStringLiteral("tolvik.dat"),
                      DiaryRecordBytes("03.02.2004", "09:00", "a") + DiaryRecordBytes("04.02.2004", "09:00", "b"));
    TForm1 &form = fixture.startShown();
    // The filter is chosen by its diary value, not by its shown text.
    QVERIFY(ChooseEntry(Find<QComboBox>(form, "RzLineComboBox1"), diary::FilterTomorrow));
    form.SetEnglish();
    QCOMPARE(Find<QComboBox>(form, "RzLineComboBox1")->count(), 5);
    // After the switch the list still has 5 entries and keeps the same index, now shown in
    // English.
    QCOMPARE(Find<QComboBox>(form, "RzLineComboBox1")->currentIndex(), int(diary::FilterTomorrow));
    QCOMPARE(Find<QComboBox>(form, "RzLineComboBox1")->currentText(), QStringLiteral("tomorrow"));
    // Rebuilding the list with the kept filter shows only b, the record on the day after the
    // fixture's current day.
    form.ListUpdate();
    QCOMPARE(form.recordsPage()->recordModel()->rowCount(), 1);
    QCOMPARE(form.recordsPage()->recordModel()->rows().front().msg, QStringLiteral("b"));
}

QTEST_MAIN(TestOptionsPage)
#include "tst_optionspage.moc"
