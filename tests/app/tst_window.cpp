/*
 * Builds the main form through WindowFixture, with a tolvik.ini written first where needed, and
 * checks the two ways back from the tray: activating the tray icon and triggering the menu action
 * named N1. There is no real tray here, so the icon's activated signal is emitted by hand; which
 * activation reasons restore the window depends on the ini contents.
 */
#include <QAction>
#include <QSystemTrayIcon>
#include <QtTest>

#include "WindowFixture.h"

// Coming back from the tray, by the icon and by its menu.
class TestWindow : public QObject {
    Q_OBJECT

private slots:
    void trayClickRestores_data();
    void trayClickRestores();
    void menuItemShowsWindow();
};

void TestWindow::trayClickRestores_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<int>("reason");
    QTest::addColumn<bool>("restores");
    // The two ini strings differ only in their second character; "11110" makes a single click
    // restore the window in place of a double click.
    QTest::newRow("double click restores by default")
        << QByteArray("10110") << int(QSystemTrayIcon::DoubleClick) << true;
    QTest::newRow("single click does not by default") << QByteArray("10110") << int(QSystemTrayIcon::Trigger) << false;
    QTest::newRow("single click restores when chosen") << QByteArray("11110") << int(QSystemTrayIcon::Trigger) << true;
    QTest::newRow("double click does not when single is chosen")
        << QByteArray("11110") << int(QSystemTrayIcon::DoubleClick) << false;
    // Context activation restores under neither setting.
    QTest::newRow("right button never restores") << QByteArray("11110") << int(QSystemTrayIcon::Context) << false;
}

void TestWindow::trayClickRestores()
{
    QFETCH(QByteArray, ini);
    QFETCH(int, reason);
    QFETCH(bool, restores);
    WindowFixture fixture;
    fixture.writeFile(QStringLiteral("tolvik.ini"), ini);
    TForm1 &form = fixture.start();
    QVERIFY(form.startsInTray());
    QVERIFY(!form.isVisible());
    // No tray here: the icon's signal stands for the click on it.
    emit Find<QSystemTrayIcon>(form, "RzTrayIcon1")->activated(QSystemTrayIcon::ActivationReason(reason));
    QCOMPARE(form.isVisible(), restores);
    if (restores)
        QVERIFY(!(form.windowState() & Qt::WindowMinimized));
}

void TestWindow::menuItemShowsWindow()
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

QTEST_MAIN(TestWindow)
#include "tst_window.moc"
