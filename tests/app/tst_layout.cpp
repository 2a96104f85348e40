/*
 * Checks the main window as it is built at start against a fixed layout: its size, page and menu
 * order, named controls, frames, spin ranges, disabled controls, tab height, fonts, caption
 * colours and link places. initTestCase creates one WindowFixture and shows its window once. Every
 * test then reads that same TForm1 through m_form, so no test may change the window in a way a
 * later test would see. Each data-driven check pairs a _data method, which adds named rows, with a
 * method that fetches each row's columns by name. RowsWithRun is a pixel scan used to find a
 * link's underline in a grabbed image.
 */
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

#include "WindowFixture.h"
#include "widgets/BitmapButton.h"
#include "widgets/FlatBorder.h"
#include "widgets/FlatControls.h"
#include "widgets/LinkLabel.h"

// The controls as the layout makes them: names, order, places.
class TestLayout : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs initTestCase once before the first test slot and cleanupTestCase once after the
    // last, so the window is shared by every slot between them.
    void initTestCase();
    void cleanupTestCase();
    void windowFrame();
    void pagesInOrder();
    void menusInOrder_data();
    void menusInOrder();
    void controlByName_data();
    void controlByName();
    void frames_data();
    void frames();
    void spinRanges_data();
    void spinRanges();
    void disabledAtStart_data();
    void disabledAtStart();
    void tabsSixteenPixelsHigh();
    void everyControlHasTheWindowsFaces();
    void captionsBlackUnlessDisabled();
    void linkKeepsItsPlace_data();
    void linkKeepsItsPlace();

private:
    // Owned here: created in initTestCase and deleted in cleanupTestCase; the form it starts is
    // reached through m_form.
    WindowFixture *m_fixture = nullptr;
    // Points into the fixture and is valid only while m_fixture lives; it is never deleted on its
    // own.
    TForm1 *m_form = nullptr;
};

namespace {

// Returns the objectNames of the menu's actions in menu order, so the rows compare both the names
// and their positions.
QStringList ActionNames(const QMenu *menu)
{
    QStringList names;
    for (const QAction *action : menu->actions())
        names << action->objectName();
    return names;
}

// The rows of the image where at least `run` pixels in a row have `color`.
QList<int> RowsWithRun(const QImage &image, const QColor &color, int run)
{
    QList<int> rows;
    for (int y = 0; y < image.height(); ++y) {
        // length counts the current run of matching pixels and drops to 0 on any other colour,
        // while longest keeps the row's best run. For example, a row matching only at x = 3..9
        // gives longest 7, so it is listed for any run up to 7.
        int length = 0;
        int longest = 0;
        for (int x = 0; x < image.width(); ++x) {
            // The colour comparison is exact, so a pixel of a slightly different shade ends the
            // run.
            length = image.pixelColor(x, y) == color ? length + 1 : 0;
            longest = qMax(longest, length);
        }
        // A run of zero or less lists every row, even in an image with no matching pixel.
        if (longest >= run)
            rows << y;
    }
    return rows;
}

} // namespace

void TestLayout::initTestCase()
{
    m_fixture = new WindowFixture;
    // The window is started shown, since later tests read geometry, tab rectangles and a grabbed
    // image.
    m_form = &m_fixture->startShown();
}

void TestLayout::cleanupTestCase()
{
    delete m_fixture;
}

void TestLayout::windowFrame()
{
    QCOMPARE(m_form->objectName(), QStringLiteral("Form1"));
    QCOMPARE(m_form->size(), QSize(519, 391));
    // Equal minimum and maximum sizes keep the window at 519 x 391, and the maximize button must
    // be absent.
    QCOMPARE(m_form->minimumSize(), m_form->maximumSize());
    QVERIFY(!(m_form->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(Find<QTabWidget>(*m_form, "PageControl1")->geometry(), QRect(5, 21, 507, 352));
}

void TestLayout::pagesInOrder()
{
    QStringList pages;
    // widget(index) follows tab order, so the list records the pages as the user sees their tabs.
    for (int index = 0; index < Find<QTabWidget>(*m_form, "PageControl1")->count(); ++index)
        pages << Find<QTabWidget>(*m_form, "PageControl1")->widget(index)->objectName();
    // The order is not numeric: TabSheet5 is third and TabSheet4 is last. The page indexes used by
    // the other tests (4 for TabSheet6, 2 for TabSheet5) rest on this order.
    QCOMPARE(pages,
             (QStringList{"TabSheet1", "TabSheet2", "TabSheet5", "TabSheet3", "TabSheet6", "TabSheet7", "TabSheet4"}));
    QCOMPARE(Find<QTabWidget>(*m_form, "PageControl1")->currentIndex(), 0);
}

void TestLayout::menusInOrder_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QStringList>("items");
    QTest::newRow("tray menu") << "PopupMenu1" << QStringList{"N1", "N6", "N2"};
    QTest::newRow("record list menu") << "PopupMenu2" << QStringList{"N3", "N4", "N5", "N12", "N13"};
    QTest::newRow("phone list menu") << "PopupMenu3" << QStringList{"N8", "N9", "N10", "N7", "N11"};
}

void TestLayout::menusInOrder()
{
    QFETCH(QString, menu);
    // findChild searches all descendants of the form by objectName, so a menu owned by a page
    // still counts.
    const auto *found = m_form->findChild<QMenu *>(menu);
    QVERIFY(found);
    QTEST(ActionNames(found), "items");
}

void TestLayout::controlByName_data()
{
    QTest::addColumn<QString>("name");
    // Each name becomes its own row, so a missing control fails only its own row.
    for (const char *name :
         {"Label9",       "RzURLLabel1",    "Label6",       "StatusBar1",   "RzLineComboBox1", "RzDateTimePicker4",
          "RzListView1",  "RzListView3",    "RzEdit1",      "RzEdit2",      "RzSpinEdit1",     "RzSpinEdit2",
          "RzSpinEdit4",  "LMDRadioGroup1", "RzPanel1",     "Memo2",        "Memo4",           "RzListView2",
          "LMDMaskEdit1", "LMDMaskEdit2",   "LMDMaskEdit3", "AnimationFX1", "ListBox2",        "RzURLLabel4"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestLayout::controlByName()
{
    QFETCH(QString, name);
    QVERIFY(m_form->findChild<QWidget *>(name));
}

void TestLayout::frames_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("hidden");
    for (int number = 1; number <= 28; ++number) {
        // The numbers 19, 21, 22, 26 and 27 must be hidden, and every other RzBorder from 1 to 28
        // must be visible. The row name gets a ", hidden" tail, so a failure shows which kind was
        // expected.
        const bool hidden = QList<int>{19, 21, 22, 26, 27}.contains(number);
        QTest::addRow("RzBorder%d%s", number, hidden ? ", hidden" : "") << number << hidden;
    }
}

void TestLayout::frames()
{
    QFETCH(int, number);
    QFETCH(bool, hidden);
    auto *frame = m_form->findChild<FlatBorder *>(QStringLiteral("RzBorder%1").arg(number));
    QVERIFY(frame);
    // isHidden reports the frame's own hidden flag, not whether its page is current, so a frame on
    // a page that is not showing still counts as not hidden.
    QCOMPARE(frame->isHidden(), hidden);
}

void TestLayout::spinRanges_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("maximum");
    QTest::newRow("hours") << "RzSpinEdit1" << 23;
    QTest::newRow("minutes") << "RzSpinEdit2" << 59;
    // The repeat field reaches 60, while the minutes field stops at 59.
    QTest::newRow("repeat minutes") << "RzSpinEdit4" << 60;
}

void TestLayout::spinRanges()
{
    QFETCH(QString, name);
    const auto *spin = m_form->findChild<QSpinBox *>(name);
    QVERIFY(spin);
    QCOMPARE(spin->minimum(), 0);
    QTEST(spin->maximum(), "maximum");
}

void TestLayout::disabledAtStart_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name :
         {"RzBmpButton1", "RzBmpButton2", "RzBmpButton8", "RzEdit3", "Label16", "RzSpinEdit4", "Label17"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestLayout::disabledAtStart()
{
    QFETCH(QString, name);
    const auto *widget = m_form->findChild<QWidget *>(name);
    QVERIFY(widget);
    // isEnabled is also false when a parent is disabled, so a row passes whether the control or
    // its container was switched off.
    QVERIFY(!widget->isEnabled());
}

void TestLayout::tabsSixteenPixelsHigh()
{
    const QTabBar *tabs = Find<QTabWidget>(*m_form, "PageControl1")->tabBar();
    QVERIFY(tabs);
    QCOMPARE(tabs->height(), 16);
    for (int index = 0; index < tabs->count(); ++index)
        QVERIFY2(tabs->tabRect(index).height() == 16, qPrintable(QString::number(tabs->tabRect(index).height())));
    // The page begins right below the tabs: the page's outline runs along
    // the tabs' lowest row.
    QCOMPARE(Find<QWidget>(*m_form, "TabSheet1")->mapTo(Find<QTabWidget>(*m_form, "PageControl1"), QPoint(0, 0)).y(),
             16);
}

// The layout is drawn in pixel sizes of the window's faces: a control left
// with the desktop's font (given in points) would not fit its place.
void TestLayout::everyControlHasTheWindowsFaces()
{
    // findChildren is recursive, so this covers every widget inside pages and the inner widgets of
    // composite controls too.
    for (const QWidget *widget : m_form->findChildren<QWidget *>()) {
        const QFont font = widget->font();
        // pixelSize is -1 for a font given in points. The message names the widget, its class and
        // its parent, and gives its point size.
        QVERIFY2(font.pixelSize() > 0, qPrintable(QStringLiteral("%1 (%2, in %3): %4 pt")
                                                      .arg(widget->objectName(), widget->metaObject()->className(),
                                                           widget->parentWidget()->objectName())
                                                      .arg(font.pointSizeF())));
    }
}

// Captions are black; a disabled one ("Repeat every ... minutes" at start)
// is drawn in the style's grey, not in black.
void TestLayout::captionsBlackUnlessDisabled()
{
    const auto *caption = m_form->findChild<QLabel *>(QStringLiteral("Label16"));
    QVERIFY(caption);
    // The check depends on Label16 being disabled at start, which disabledAtStart also requires.
    QVERIFY(!caption->isEnabled());
    const QPalette colours = caption->palette();
    // Active and Inactive are both black, so the caption stays black when the window loses focus.
    QCOMPARE(colours.color(QPalette::Active, QPalette::WindowText), QColor(Qt::black));
    QCOMPARE(colours.color(QPalette::Inactive, QPalette::WindowText), QColor(Qt::black));
    QVERIFY(colours.color(QPalette::Disabled, QPalette::WindowText) != QColor(Qt::black));
}

void TestLayout::linkKeepsItsPlace_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("url");
    // The mail link shows the contact address and points to it with a mailto: prefix.
    QTest::newRow("mail link") << "RzURLLabel1" << QRect(392, 2, 73, 13) << i18n::ContactAddress
                               << QStringLiteral("mailto:") + i18n::ContactAddress;
    QTest::newRow("download link") << "RzURLLabel4" << QRect(14, 297, 376, 13)
                                   << "[download from " + i18n::DownloadSite + "]" << i18n::DownloadPage;
}

void TestLayout::linkKeepsItsPlace()
{
    QFETCH(QString, name);
    QFETCH(QRect, place);
    auto *link = m_form->findChild<LinkLabel *>(name);
    QVERIFY(link);
    QCOMPARE(link->geometry(), place);
    QTEST(link->text(), "text");
    QTEST(link->url(), "url");
    // The text fits the label's width, and its underline lies inside its
    // 13 pixels: a row of the link's colour as wide as the text.
    const int textWidth = link->fontMetrics().horizontalAdvance(link->text());
    QVERIFY2(textWidth <= place.width(), qPrintable(QString::number(textWidth)));
    // The run is one pixel shorter than the text width. With textWidth 60, for example, rows with
    // 59 pixels of the link colour in a row count. Exactly one such row may exist, and it must be
    // the row the label reports.
    const QList<int> underline = RowsWithRun(link->grab().toImage(), link->linkColor(), textWidth - 1);
    QCOMPARE(underline, QList<int>{link->underlineRow()});
    QVERIFY(link->underlineRow() < place.height());
}

QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
