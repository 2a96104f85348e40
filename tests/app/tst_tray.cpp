/*
 * Tests bringing the window back from the tray in three ways: by tray icon clicks under different
 * options, by the N1 menu action, and by a second start handed over through SingleInstance. The
 * second start runs as a separate probe process against the fixture folder. Meanwhile this process
 * holds the primary SingleInstance, wired to TForm1::restoreFromTray. initTestCase must run first,
 * so every instance works under a private runtime directory.
 */
#include <QProcess>
#include <QSystemTrayIcon>
#include <QtTest>

#include "SingleInstance.h"
#include "window/TForm1.h"
#include <QAction>
#include "WindowFixture.h"

// Coming back from the tray, also when a second start asks for it.
class TestTray : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void trayClickRestores_data();
    void trayClickRestores();
    void menuItemShowsWindow();
    void secondStartBringsTheWindowUp();
    void otherFolderIsAnotherInstance();

private:
    QTemporaryDir m_runtime; // the test's XDG_RUNTIME_DIR
};

void TestTray::initTestCase()
{
    QVERIFY(m_runtime.isValid());
    // Set before any instance is made, so the probe process started later inherits this
    // environment.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
}

void TestTray::trayClickRestores_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<int>("reason");
    QTest::addColumn<bool>("restores");
    QTest::newRow("double click restores by default")
        << QByteArray("10110") << int(QSystemTrayIcon::DoubleClick) << true;
    // Every row starts in the tray. The second character of the options line decides whether a
    // single click (Trigger) restores. A double click restores by default, and the context button
    // never does.
    QTest::newRow("single click does not by default") << QByteArray("10110") << int(QSystemTrayIcon::Trigger) << false;
    QTest::newRow("single click restores when chosen") << QByteArray("11110") << int(QSystemTrayIcon::Trigger) << true;
    QTest::newRow("right button never restores") << QByteArray("11110") << int(QSystemTrayIcon::Context) << false;
}

void TestTray::trayClickRestores()
{
    QFETCH(QByteArray, ini);
    QFETCH(int, reason);
    QFETCH(bool, restores);
    WindowFixture fixture;
    fixture.writeFile(QStringLiteral("tolvik.ini"), ini);
    TForm1 &form = fixture.start();
    QVERIFY(form.startsInTray());
    QVERIFY(!form.isVisible());
    // Emitting the signal directly acts as a click on the icon, with no real tray needed.
    emit Find<QSystemTrayIcon>(form, "RzTrayIcon1")->activated(QSystemTrayIcon::ActivationReason(reason));
    QCOMPARE(form.isVisible(), restores);
    if (restores)
        QVERIFY(!(form.windowState() & Qt::WindowMinimized));
}

void TestTray::menuItemShowsWindow()
{
    WindowFixture fixture;
    TForm1 &form = fixture.start();
    QVERIFY(!form.isVisible());
    Find<QAction>(form, "N1")->trigger();
    QVERIFY(form.isVisible());
    // On a window that is up it changes nothing.
    Find<QAction>(form, "N1")->trigger();
    QVERIFY(form.isVisible());
}

void TestTray::secondStartBringsTheWindowUp()
{
    WindowFixture fixture;
    TForm1 &form = fixture.start();
    SingleInstance first(fixture.folder.path());
    QCOMPARE(first.start(), SingleInstance::Outcome::Primary);
    QObject::connect(&first, &SingleInstance::activationRequested, &form, &TForm1::restoreFromTray);
    QVERIFY(form.startsInTray());
    QVERIFY(!form.isVisible());

    // The second start runs in its own process: this one must answer it.
    QProcess second;
    second.start(QStringLiteral(INSTANCE_PROBE), {fixture.folder.path()});
    QVERIFY(second.waitForStarted(5000));
    second.write("0\n");
    // QTRY_ keeps running this process's event loop while it polls, so the first instance can
    // answer the probe. A blocking wait would give it no chance to answer.
    QTRY_VERIFY_WITH_TIMEOUT(second.state() == QProcess::NotRunning, 20000);
    QCOMPARE(second.readAllStandardOutput(), QByteArray("handed-over\n"));
    QCOMPARE(second.exitCode(), 0);
    // The restore arrives through the activationRequested signal after the hand-over, so it is
    // polled for.
    QTRY_VERIFY(form.isVisible());
    QVERIFY(!(form.windowState() & Qt::WindowMinimized));
}

void TestTray::otherFolderIsAnotherInstance()
{
    QTemporaryDir one;
    QTemporaryDir other;
    SingleInstance first(one.path());
    SingleInstance second(other.path());
    QVERIFY(!first.socketPath().isEmpty());
    // Different folders give different socket paths, so both instances become primary.
    QVERIFY(first.socketPath() != second.socketPath());
    QCOMPARE(first.start(), SingleInstance::Outcome::Primary);
    QCOMPARE(second.start(), SingleInstance::Outcome::Primary);
}

QTEST_MAIN(TestTray)
#include "tst_tray.moc"
