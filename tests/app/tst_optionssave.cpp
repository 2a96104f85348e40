/*
 * Drives the Options page of the planner window through WindowFixture and checks what the save
 * button RzBmpButton2 writes: the five-character line in tolvik.ini and the start-with-session
 * entry. Each test starts a fresh fixture and clicks GlyphCheckBox and LanguageRadioGroup widgets
 * by object name. It then clicks the save button and reads back the file, the fake session seam
 * and the errors the fake message box recorded. The save button starts disabled, any toggle
 * enables it, a complete save disables it, and a failure the tests provoke leaves it enabled. The
 * last two tests replace the fake session seam with platform::XdgAutostart under a temporary
 * XDG_CONFIG_HOME, which a scope guard restores.
 */
#include <cerrno>

#include <sys/stat.h>

#include <QLabel>
#include <QRadioButton>
#include <QtTest>

#include "../support/FileSizeLimit.h"
#include "../support/UnreadableFiles.h"
#include "widgets/Palette.h"
#include "WindowFixture.h"
#include "platform/StartWithSession.h"
#include "settings/AutostartEntry.h"
#include "widgets/BitmapButton.h"
#include "widgets/GlyphCheckBox.h"
#include "widgets/LanguageRadioGroup.h"

// The Options page's check boxes as the user toggles them, and the save.
class TestOptionsSave : public QObject {
    Q_OBJECT

private slots:
    void saveWritesThePage_data();
    void saveWritesThePage();
    void stayOnTopAtOnce();
    void failedSessionEntryKeepsSaveEnabled();
    void failedOptionsFileChangesNothing_data();
    void failedOptionsFileChangesNothing();
    void sessionEntryOnDisk_data();
    void sessionEntryOnDisk();
    void blockedSessionEntrySaysWhere();
};

namespace {

// Clicks the named check boxes in turn; "Russian" and "English" click the
// language buttons.
void ClickBoxes(TForm1 &form, const QString &names)
{
    // Names are split on single spaces with empty pieces dropped, so "LMDCheckBox2 LMDCheckBox2"
    // clicks the same box twice and an empty string clicks nothing.
    for (const QString &name : names.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (name == QLatin1String("Russian") || name == QLatin1String("English")) {
            // Only the two language words go to the radio group, English as item 1 and Russian as
            // item 0; every other name must be a GlyphCheckBox child of the form.
            Find<LanguageRadioGroup>(form, "LMDRadioGroup1")->item(name == QLatin1String("English") ? 1 : 0)->click();
            continue;
        }
        auto *box = form.findChild<GlyphCheckBox *>(name);
        // A name with no matching box fails the check with that name as its message instead of
        // dereferencing null.
        QVERIFY2(box, qPrintable(name));
        box->click();
    }
}

// Every entry of a folder with its kind and size, so a comparison shows
// whether anything on disk changed. Nothing is opened: a pipe stays unread.
QStringList FolderState(const QString &folder)
{
    QStringList state;
    // Hidden and system entries are listed too, so a stray temporary file left by a failed save
    // shows up as a change.
    const QDir::Filters all = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;
    for (const QFileInfo &entry : QDir(folder).entryInfoList(all, QDir::Name)) {
        // Zeroed first, so an entry whose lstat fails reads as mode 0 size 0 rather than leftover
        // data.
        struct stat info {};
        ::lstat(QFile::encodeName(entry.absoluteFilePath()).constData(), &info);
        // lstat describes a link itself, so a broken link keeps its own type; only the S_IFMT type
        // bits are kept, printed in octal, so permission bits do not count.
        state << QStringLiteral("%1 mode %2 size %3")
                     .arg(entry.fileName())
                     .arg(info.st_mode & S_IFMT, 0, 8)
                     .arg(qint64(info.st_size));
    }
    return state;
}

} // namespace

void TestOptionsSave::saveWritesThePage_data()
{
    // Each row gives the starting tolvik.ini bytes, the clicks, the expected state of LMDCheckBox5
    // after them, the saved line and whether the fake session seam ends enabled.
    QTest::addColumn<QByteArray>("ini"); // "none": no file
    QTest::addColumn<QString>("clicks");
    QTest::addColumn<bool>("box5Enabled");
    QTest::addColumn<bool>("box5Mark");
    QTest::addColumn<QByteArray>("saved");
    QTest::addColumn<bool>("session");
    // clang-format off
    QTest::newRow("default page")              << QByteArray("none")  << "LMDCheckBox2 LMDCheckBox2" << true  << false << QByteArray("10110") << false;
    QTest::newRow("box 5 checked")             << QByteArray("10110") << "LMDCheckBox5"              << true  << true  << QByteArray("20110") << false;
    // From 20110, unchecking LMDCheckBox1 disables LMDCheckBox5 but keeps its mark, and only the
    // first saved character changes, to 0; checking it again in the next row writes 20110 back.
    QTest::newRow("box 1 off keeps 5's mark")  << QByteArray("20110") << "LMDCheckBox1"              << false << true  << QByteArray("00110") << false;
    QTest::newRow("box 1 on again")            << QByteArray("20110") << "LMDCheckBox1 LMDCheckBox1" << true  << true  << QByteArray("20110") << false;
    // The language rows trace the fourth character: it is saved as 1 after English and 0 after
    // Russian, and a 9 read from the file is saved as 0 when neither button is chosen.
    QTest::newRow("no language selected")      << QByteArray("10190") << "LMDCheckBox6"              << true  << false << QByteArray("10101") << false;
    QTest::newRow("click, top, black, Russian") << QByteArray("00000") << "LMDCheckBox2 LMDCheckBox3 LMDCheckBox6" << false << false << QByteArray("01101") << false;
    // The session choice is not part of the line: the saved bytes equal the starting ones and only
    // the seam's enabled flag changes.
    QTest::newRow("start with session")        << QByteArray("10110") << "LMDCheckBox4"              << true  << false << QByteArray("10110") << true;
    QTest::newRow("Russian chosen")            << QByteArray("10110") << "Russian"                   << true  << false << QByteArray("10100") << false;
    QTest::newRow("English where none was")    << QByteArray("00190") << "English"                   << false << false << QByteArray("00110") << false;
    // A line of characters the page does not know leaves the page as laid out, and saving it
    // writes 10100, not the 10110 written with no file.
    QTest::newRow("unknown characters: the layout's page") << QByteArray("7x?9 ") << "LMDCheckBox2 LMDCheckBox2" << false << false << QByteArray("10100") << false;
    // clang-format on
}

void TestOptionsSave::saveWritesThePage()
{
    QFETCH(QByteArray, ini);
    QFETCH(QString, clicks);
    QFETCH(bool, box5Enabled);
    QFETCH(bool, box5Mark);
    QFETCH(QByteArray, saved);
    QFETCH(bool, session);
    WindowFixture fixture;
    // "none" is only a marker in the data, so such rows start without any tolvik.ini.
    if (ini != "none")
        fixture.writeFile(QStringLiteral("tolvik.ini"), ini);
    TForm1 &form = fixture.start();
    // Disabled before any change: a fresh start has nothing to save.
    QVERIFY(!Find<BitmapButton>(form, "RzBmpButton2")->isEnabled());

    ClickBoxes(form, clicks);
    QCOMPARE(Find<GlyphCheckBox>(form, "LMDCheckBox5")->isEnabled(), box5Enabled);
    QCOMPARE(Find<GlyphCheckBox>(form, "LMDCheckBox5")->isChecked(), box5Mark);
    QVERIFY(Find<BitmapButton>(form, "RzBmpButton2")->isEnabled());

    Find<BitmapButton>(form, "RzBmpButton2")->click();
    QCOMPARE(fixture.readFile(QStringLiteral("tolvik.ini")), saved);
    QCOMPARE(fixture.fakes.startWithSession.enabled, session);
    // A complete save disables the button again and raises no error box.
    QVERIFY(!Find<BitmapButton>(form, "RzBmpButton2")->isEnabled());
    QVERIFY(fixture.fakes.messageBox.errors.isEmpty());
    // Any further toggle enables the button again.
    Find<GlyphCheckBox>(form, "LMDCheckBox6")->click();
    QVERIFY(Find<BitmapButton>(form, "RzBmpButton2")->isEnabled());
}

void TestOptionsSave::stayOnTopAtOnce()
{
    WindowFixture fixture;
    TForm1 &form = fixture.start();
    // Stay-on-top holds from a start with no file; each click on LMDCheckBox3 applies at once to
    // both the form's flag and the Qt window hint, and Label25 turns grey (128, 128, 128) while it
    // is off.
    QVERIFY(form.staysOnTop());
    Find<GlyphCheckBox>(form, "LMDCheckBox3")->click();
    QVERIFY(!form.staysOnTop());
    QVERIFY(!form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(Find<QLabel>(form, "Label25")->palette().color(QPalette::WindowText), QColor(128, 128, 128));
    Find<GlyphCheckBox>(form, "LMDCheckBox3")->click();
    QVERIFY(form.staysOnTop());
    QVERIFY(form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(Find<QLabel>(form, "Label25")->palette().color(QPalette::WindowText), QColor(Qt::black));
    // Nothing is saved by the toggles themselves.
    QVERIFY(!QFile::exists(fixture.path(QStringLiteral("tolvik.ini"))));
}

void TestOptionsSave::failedSessionEntryKeepsSaveEnabled()
{
    WindowFixture fixture;
    const QString entry = QStringLiteral("/home/a/.config/autostart/Tolvik.desktop");
    // The fake seam fails with ENOSPC for this path, yet the options line must still be written.
    fixture.fakes.startWithSession.failWith = codec::FileErrorOf(ENOSPC, entry);
    TForm1 &form = fixture.start();
    Find<GlyphCheckBox>(form, "LMDCheckBox4")->click();
    Find<BitmapButton>(form, "RzBmpButton2")->click();
    QCOMPARE(fixture.readFile(QStringLiteral("tolvik.ini")), QByteArray("10110"));
    // Recorded boxes are title|text, so only the text after the last '|' is compared.
    QCOMPARE(fixture.fakes.messageBox.errors.size(), 1);
    // In the window's language: the default options are English.
    QVERIFY2(fixture.fakes.messageBox.errors.first().endsWith(
                 QStringLiteral("|Cannot change the start with the session: \"%1\": No space left on the disk (%2)")
                     .arg(entry, qt_error_string(ENOSPC))),
             qPrintable(fixture.fakes.messageBox.errors.first()));
    // The session entry failed, so the save counts as incomplete and the button stays enabled for
    // a retry.
    QVERIFY(Find<BitmapButton>(form, "RzBmpButton2")->isEnabled());
}

void TestOptionsSave::failedOptionsFileChangesNothing_data()
{
    QTest::addColumn<InPlace>("atStart"); // what stands at tolvik.ini when the window starts
    QTest::addColumn<bool>("folderBeforeSave");
    QTest::addColumn<bool>("noRoom"); // the file size limit lets no options line be written
    QTest::newRow("read at start, a folder in its place at the save") << InPlace::Nothing << true << false;
    QTest::newRow("read at start, no room for the line") << InPlace::Nothing << false << true;
    QTest::newRow("a folder at start") << InPlace::Folder << false << false;
    QTest::newRow("a named pipe at start") << InPlace::Fifo << false << false;
    QTest::newRow("a link to nothing at start") << InPlace::BrokenLink << false << false;
    QTest::newRow("a file too big for options at start") << InPlace::OverLimit << false << false;
}

// A save that cannot write tolvik.ini, or may not because its read failed:
// an error box names the file, nothing on disk changes, the session entry is
// not touched and the button stays enabled for another try.
void TestOptionsSave::failedOptionsFileChangesNothing()
{
    QFETCH(InPlace, atStart);
    QFETCH(bool, folderBeforeSave);
    QFETCH(bool, noRoom);
    WindowFixture fixture;
    const QString ini = fixture.path(QStringLiteral("tolvik.ini"));
    // PutInPlace builds the chosen entry at tolvik.ini; OptionsFileLimit is passed so that
    // OverLimit makes a file larger than the options reader accepts.
    QVERIFY(PutInPlace(ini, atStart, settings::OptionsFileLimit));
    if (noRoom)
        fixture.writeFile(QStringLiteral("tolvik.ini"), "00000");
    TForm1 &form = fixture.start();
    if (folderBeforeSave)
        QVERIFY(QDir(fixture.folder.path()).mkdir(QStringLiteral("tolvik.ini")));
    const QStringList before = FolderState(fixture.folder.path());
    // Errors raised by the start itself, such as for an unreadable entry, are dropped so that only
    // the save's box is counted.
    fixture.fakes.messageBox.errors.clear();

    // LMDCheckBox4 asks for the session entry and LMDCheckBox6 changes the line; neither may be
    // applied.
    Find<GlyphCheckBox>(form, "LMDCheckBox4")->click();
    Find<GlyphCheckBox>(form, "LMDCheckBox6")->click();
    {
        // A three-byte limit is below the five-byte line, so the write cannot finish;
        // RLIM_INFINITY leaves the other rows unlimited. The braces end the limit right after the
        // click, so the checks below can read the folder.
        ScopedFileSizeLimit limit(noRoom ? 3 : RLIM_INFINITY);
        QVERIFY(limit.ok());
        Find<BitmapButton>(form, "RzBmpButton2")->click();
    }
    QCOMPARE(fixture.fakes.messageBox.errors.size(), 1);
    QVERIFY2(fixture.fakes.messageBox.errors.first().contains(ini),
             qPrintable(fixture.fakes.messageBox.errors.first()));
    // Every entry keeps its name, type and size, and no entry is added: no partial, truncated or
    // temporary file remains.
    QCOMPARE(FolderState(fixture.folder.path()), before);
    // The session seam is not reached when the options file fails.
    QVERIFY(!fixture.fakes.startWithSession.enabled);
    QVERIFY(Find<BitmapButton>(form, "RzBmpButton2")->isEnabled());
}

void TestOptionsSave::sessionEntryOnDisk_data()
{
    QTest::addColumn<QByteArray>("entryBefore"); // empty: none
    QTest::addColumn<QString>("clicks");
    QTest::addColumn<bool>("iniInTheWay"); // a folder at tolvik.ini when the user saves
    QTest::addColumn<bool>("entryAfter");
    QTest::addColumn<int>("errors");
    // A stale entry whose bytes differ from what the planner writes, so a kept file can be told
    // apart from a rewritten one.
    const QByteArray stale("[Desktop Entry]\nExec=old\n");
    QTest::newRow("checked: the entry is written") << QByteArray() << "LMDCheckBox4" << false << true << 0;
    QTest::newRow("unchecked: the entry is removed") << stale << "LMDCheckBox4" << false << false << 0;
    QTest::newRow("unchecked without an entry: nothing, no box")
        << QByteArray() << "LMDCheckBox2" << false << false << 0;
    // Clicking an unrelated box only enables the save; with LMDCheckBox4 still checked, the save
    // replaces the stale entry with fresh content.
    QTest::newRow("left checked: the entry is written anew") << stale << "LMDCheckBox2" << false << true << 0;
    // A folder at tolvik.ini makes the options write fail, so the entry is neither removed nor
    // rewritten and keeps its stale bytes.
    QTest::newRow("options file not written: the entry is left alone") << stale << "LMDCheckBox4" << true << true << 1;
}

// The real start-with-session entry under a private XDG_CONFIG_HOME.
void TestOptionsSave::sessionEntryOnDisk()
{
    QFETCH(QByteArray, entryBefore);
    QFETCH(QString, clicks);
    QFETCH(bool, iniInTheWay);
    QFETCH(bool, entryAfter);
    QFETCH(int, errors);
    QTemporaryDir config;
    QVERIFY(config.isValid());
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    // The guard restores the variable however the test ends, including an early return from a
    // failed QVERIFY, so later tests see the old value.
    const auto restore = qScopeGuard([&] { qputenv("XDG_CONFIG_HOME", oldConfig); });
    const QString entry = config.filePath(QStringLiteral("autostart/Tolvik.desktop"));
    // An empty entryBefore means no autostart folder is made at all.
    if (!entryBefore.isEmpty()) {
        QVERIFY(QDir(config.path()).mkpath(QStringLiteral("autostart")));
        QFile file(entry);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(entryBefore) == entryBefore.size());
    }

    // A path with a blank, a percent sign and a dollar sign.
    const QString executable = QStringLiteral("/opt/My Apps/100%/$HOME/tolvik");
    platform::XdgAutostart autostart(executable);
    WindowFixture fixture;
    WindowSeams seams = fixture.fakes.seams();
    // Only the session seam is real here; the message box and the other seams stay fakes.
    seams.startWithSession = &autostart;
    TForm1 &form = fixture.startWith(seams);
    // The box reflects the disk at start: checked exactly when an entry exists.
    QCOMPARE(Find<GlyphCheckBox>(form, "LMDCheckBox4")->isChecked(), !entryBefore.isEmpty());
    if (iniInTheWay)
        QVERIFY(QDir(fixture.folder.path()).mkdir(QStringLiteral("tolvik.ini")));

    ClickBoxes(form, clicks);
    Find<BitmapButton>(form, "RzBmpButton2")->click();
    QCOMPARE(fixture.fakes.messageBox.errors.size(), errors);
    QCOMPARE(QFileInfo::exists(entry), entryAfter);
    QFile file(entry);
    if (iniInTheWay) {
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), entryBefore);
    } else if (entryAfter) {
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray written = file.readAll();
        QCOMPARE(written, settings::AutostartDesktopEntry(executable));
        // In the file the path is quoted, each % is doubled (100% becomes 100%%), and $ is
        // preceded by two backslashes: the quoted argument needs one before $, and the desktop
        // entry format escapes that backslash in a string value.
        QVERIFY(written.contains("\nExec=\"/opt/My Apps/100%%/\\\\$HOME/tolvik\"\n"));
    }
    // The five-byte line is written whenever tolvik.ini is not blocked.
    if (!iniInTheWay)
        QCOMPARE(fixture.readFile(QStringLiteral("tolvik.ini")).size(), 5);
    // The button stays enabled exactly when the save reported an error.
    QCOMPARE(Find<BitmapButton>(form, "RzBmpButton2")->isEnabled(), errors > 0);
}

// A file where the autostart folder should be: the options line is saved,
// the box says the entry failed and where, and the button stays enabled.
void TestOptionsSave::blockedSessionEntrySaysWhere()
{
    QTemporaryDir config;
    QVERIFY(config.isValid());
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    const auto restore = qScopeGuard([&] { qputenv("XDG_CONFIG_HOME", oldConfig); });
    // A one-byte regular file named autostart takes the folder's place, so creating the folder
    // fails.
    QFile blocker(config.filePath(QStringLiteral("autostart")));
    QVERIFY(blocker.open(QIODevice::WriteOnly) && blocker.write("x") == 1);
    blocker.close();

    platform::XdgAutostart autostart(QStringLiteral("/usr/bin/tolvik"));
    WindowFixture fixture;
    WindowSeams seams = fixture.fakes.seams();
    seams.startWithSession = &autostart;
    TForm1 &form = fixture.startWith(seams);
    Find<GlyphCheckBox>(form, "LMDCheckBox4")->click();
    Find<BitmapButton>(form, "RzBmpButton2")->click();
    // The options line is saved, and the entry's failure does not undo it.
    QCOMPARE(fixture.readFile(QStringLiteral("tolvik.ini")), QByteArray("10110"));
    QCOMPARE(fixture.fakes.messageBox.errors.size(), 1);
    const QString box = fixture.fakes.messageBox.errors.first();
    QVERIFY2(box.contains(QStringLiteral("|Cannot change the start with the session: \"%1\": "
                                         "A file stands where the folder should be (")
                              .arg(blocker.fileName())),
             qPrintable(box));
    // The planner leaves the blocking file in place as a file.
    QVERIFY(QFileInfo(blocker.fileName()).isFile());
    QVERIFY(Find<BitmapButton>(form, "RzBmpButton2")->isEnabled());
}

QTEST_MAIN(TestOptionsSave)
#include "tst_optionssave.moc"
