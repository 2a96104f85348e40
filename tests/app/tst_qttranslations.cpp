/*
 * Checks that LoadQtTranslations installs Qt's own translation catalogue for a locale and reports
 * whether it did. It checks the Yes and No texts of a question box built after the call. Each data
 * row pairs a locale with the expected return value and button texts. The translator lives on the
 * stack and is removed before the function returns.
 */
#include <QDialogButtonBox>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>

#include "QtTranslations.h"

// Question boxes speak the desktop's language: Qt's own translations are
// loaded for the system locale at start.
class TestQtTranslations : public QObject {
    Q_OBJECT

private slots:
    void questionButtons_data();
    void questionButtons();
};

void TestQtTranslations::questionButtons_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<QString>("yes");
    QTest::addColumn<QString>("no");
    // The ampersand marks the mnemonic letter, so the comparison covers the accelerator as well as
    // the word.
    QTest::newRow("Russian desktop") << "ru_RU" << true << "&Да"
                                     << "&Нет";
    // For en_US the call returns false, yet the buttons still read in English from Qt's built-in
    // texts.
    QTest::newRow("English desktop keeps Qt's texts") << "en_US" << false << "&Yes"
                                                      << "&No";
}

void TestQtTranslations::questionButtons()
{
    QFETCH(QString, locale);
    QFETCH(bool, loaded);
    QFETCH(QString, yes);
    QFETCH(QString, no);
    QTranslator translator;
    QCOMPARE(LoadQtTranslations(*qApp, translator, QLocale(locale)), loaded);
    // The box is built only after the translator is installed, so its standard button texts are
    // looked up with it in place.
    QMessageBox box(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("q"),
                    QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(box.button(QMessageBox::Yes)->text(), yes);
    QCOMPARE(box.button(QMessageBox::No)->text(), no);
    // Removing the translator leaves the next data row starting without it.
    QCoreApplication::removeTranslator(&translator);
}

QTEST_MAIN(TestQtTranslations)
#include "tst_qttranslations.moc"
