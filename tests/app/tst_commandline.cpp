/*
 * Runs the executable named by TOLVIK_BINARY as a child process with --version or --help and
 * checks its standard output. Each row sets LANG and removes the variables that name a display or
 * platform. It also removes the locale variables that would outrank LANG. It then expects a normal
 * exit with code 0, empty stderr, output ending in a newline, a given first line and a given text
 * somewhere in it.
 */
#include <QProcess>
#include <QtTest>

// `tolvik --version` and `tolvik --help` answer without a display: the real
// executable, with no X server, Wayland or platform named in its surroundings.
class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void answersWithoutDisplay_data();
    void answersWithoutDisplay();
};

void TestCommandLine::answersWithoutDisplay_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("firstLine");
    QTest::addColumn<QString>("contains");
    QTest::newRow("version") << "--version"
                             << "C"
                             << "tolvik 2.0.1.0"
                             << "";
    QTest::newRow("help") << "--help"
                          << "C"
                          << "Usage: tolvik [--version | --help | Qt options]"
                          << "--version  print the version and exit";
    QTest::newRow("help on a Russian desktop") << "--help"
                                               << "ru_RU.UTF-8"
                                               << "Запуск: tolvik [--version | --help | параметры Qt]"
                                               << "--help     показать эту справку и выйти";
}

void TestCommandLine::answersWithoutDisplay()
{
    QFETCH(QString, argument);
    QFETCH(QString, lang);
    QFETCH(QString, firstLine);
    QFETCH(QString, contains);
    QProcessEnvironment surroundings = QProcessEnvironment::systemEnvironment();
    // LC_ALL, LC_MESSAGES and LANGUAGE take precedence over LANG, so removing them leaves LANG
    // alone to pick the language of the help text.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LC_ALL", "LC_MESSAGES", "LANGUAGE"})
        surroundings.remove(QString::fromLatin1(name));
    surroundings.insert(QStringLiteral("LANG"), lang);
    QProcess planner;
    planner.setProcessEnvironment(surroundings);
    planner.start(QStringLiteral(TOLVIK_BINARY), {argument});
    // Waits at most 30 seconds, so a child that hangs fails here instead of stalling the run.
    QVERIFY(planner.waitForFinished(30000));
    const QString out = QString::fromUtf8(planner.readAllStandardOutput());
    QCOMPARE(planner.exitStatus(), QProcess::NormalExit);
    // Any text on stderr, such as a complaint about a missing platform, fails the row.
    QCOMPARE(QString::fromUtf8(planner.readAllStandardError()), QString());
    QCOMPARE(planner.exitCode(), 0);
    QVERIFY2(out.endsWith(QLatin1Char('\n')), qPrintable(out));
    // section with 0, 0 is the text before the first newline.
    QCOMPARE(out.section(QLatin1Char('\n'), 0, 0), firstLine);
    QVERIFY2(out.contains(contains), qPrintable(out));
}

// QTEST_GUILESS_MAIN gives the test itself a QCoreApplication, so the runner needs no display
// either.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
