#include <QApplication>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include "WindowFixture.h"

// Qt's own texts and the calendars follow the window's language, at start
// and at every switch, on a desktop whose language is neither: the process
// runs with LANG set to Russian and the window in English, and the other way.
class TestWindowLanguage : public QObject {
    Q_OBJECT

private slots:
    void qtTextsFollowTheWindow_data();
    void qtTextsFollowTheWindow();
};

void TestWindowLanguage::qtTextsFollowTheWindow_data()
{
    QTest::addColumn<QByteArray>("options"); // tolvik.ini: the fourth position is the language
    QTest::addColumn<QString>("switchTo");   // "", "ru" or "en"
    QTest::addColumn<QString>("yes");
    QTest::addColumn<QString>("cancel");
    QTest::addColumn<int>("calendarLanguage");
    QTest::newRow("English at start") << QByteArray("00010") << ""
                                      << "&Yes"
                                      << "Cancel" << int(QLocale::English);
    QTest::newRow("Russian at start") << QByteArray("00000") << ""
                                      << "&Да"
                                      << "Отмена" << int(QLocale::Russian);
    QTest::newRow("English, switched to Russian") << QByteArray("00010") << "ru"
                                                  << "&Да"
                                                  << "Отмена" << int(QLocale::Russian);
    QTest::newRow("Russian, switched to English") << QByteArray("00000") << "en"
                                                  << "&Yes"
                                                  << "Cancel" << int(QLocale::English);
}

void TestWindowLanguage::qtTextsFollowTheWindow()
{
    QFETCH(QByteArray, options);
    QFETCH(QString, switchTo);
    QFETCH(QString, yes);
    QFETCH(QString, cancel);
    QFETCH(int, calendarLanguage);
    QCOMPARE(QLocale::system().language(), QLocale::Russian);
    WindowFixture fixture;
    fixture.writeFile(QStringLiteral("tolvik.ini"), options);
    TForm1 &form = fixture.startShown();
    if (switchTo == QLatin1String("ru"))
        form.SetRussian();
    else if (switchTo == QLatin1String("en"))
        form.SetEnglish();

    QMessageBox box(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("q"), QMessageBox::Yes | QMessageBox::No,
                    &form);
    QCOMPARE(box.button(QMessageBox::Yes)->text(), yes);
    QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), cancel);

    form.ShowPage(1);
    QCalendarWidget *calendar = OpenCalendar(Find<DatePicker>(form, "RzDateTimePicker2"));
    QVERIFY(calendar);
    QCOMPARE(int(calendar->locale().language()), calendarLanguage);
    // The month over the days is named in that language: February 2004 is shown.
    auto *month = calendar->findChild<QToolButton *>(QStringLiteral("qt_calendar_monthbutton"));
    QVERIFY(month);
    QCOMPARE(month->text(), QLocale(QLocale::Language(calendarLanguage)).standaloneMonthName(2));
    QTest::keyClick(calendar, Qt::Key_Escape);
}

int main(int argc, char *argv[])
{
    // The desktop's language, before Qt reads it.
    qputenv("LANG", "ru_RU.UTF-8");
    qunsetenv("LC_ALL");
    qunsetenv("LC_MESSAGES");
    qunsetenv("LANGUAGE");
    QApplication app(argc, argv);
    TestWindowLanguage test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowlanguage.moc"
