/*
 * Tests the autostart entry that platform::XdgAutostart writes, and the owner-name rule in
 * platform. For each test function and data row, init points XDG_CONFIG_HOME and HOME into a fresh
 * temporary folder, and cleanup restores them, so every entry lands there and never in the real
 * account. The autostart tests check where the entry goes, its exact bytes, switching on and off,
 * and the error kind and path when a file or folder blocks it. They also check that
 * desktop-file-validate and gio launch accept entries whose executable path holds shell-special
 * characters. OwnerNameFromPasswd is driven with made-up GECOS and login strings, and
 * PasswdOwnerName with the real account.
 */
#include <cerrno>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "../support/FileResults.h"
#include "../support/FileBytes.h"
#include "platform/OwnerName.h"
#include "platform/StartWithSession.h"

using codec::FileErrorKind;

namespace {

// The path holds a blank, so the Exec line has to quote it, as ExpectedEntry shows.
const QString ExecutablePath = QStringLiteral("/opt/My Apps/tolvik");

// The exact bytes that setEnabled(true) must write for ExecutablePath; the Exec value is in double
// quotes and nothing else is escaped, since the path has no other special character.
const QByteArray ExpectedEntry = "[Desktop Entry]\n"
                                 "Type=Application\n"
                                 "Name=Tolvik\n"
                                 "Exec=\"/opt/My Apps/tolvik\"\n"
                                 "X-GNOME-Autostart-enabled=true\n"
                                 "Terminal=false\n";

// A tool of the desktop the entry is checked with; the test cannot go on
// without it.
QString Tool(const char *name, const char *package)
{
    // Empty when the tool is not on PATH. Callers QVERIFY that the result is not empty, so a
    // missing tool fails the row instead of passing it unchecked.
    const QString path = QStandardPaths::findExecutable(QString::fromLatin1(name));
    if (path.isEmpty())
        qWarning("%s is missing: install %s (scripts/install-deps.sh)", name, package);
    return path;
}

// Folder names that a shell or a careless Exec line would take apart.
void AddHostileFolderRows(bool withPercent)
{
    // Each row's folder becomes one folder of the executable path. A command substitution or
    // backtick run by a shell would create a file named pwned in the working folder, which
    // entryStartsThatProgramAlone looks for. Passing withPercent as false leaves out the two rows
    // holding '%'.
    QTest::addColumn<QString>("folder");
    QTest::newRow("blanks") << "My Apps";
    QTest::newRow("double quote") << "say \"hi\"";
    QTest::newRow("dollar and command substitution") << "$HOME $(touch pwned)";
    QTest::newRow("backtick") << "`touch pwned`";
    QTest::newRow("backslash") << "back\\slash\\";
    QTest::newRow("single quote and semicolon") << "it's; touch pwned";
    QTest::newRow("Cyrillic") << "Толвик";
    QTest::newRow("newline and tab") << "two\nlines\tand a tab";
    if (withPercent) {
        QTest::newRow("percent") << "100% %f %u";
        QTest::newRow("every special at once") << "a \"$`\\% b";
    }
}

} // namespace

class TstPlatform : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void entryPath_data();
    void entryPath();
    void switchOnAndOff();
    void blockedEntryGivesReason_data();
    void blockedEntryGivesReason();
    void entryValidates_data();
    void entryValidates();
    void entryStartsThatProgramAlone_data();
    void entryStartsThatProgramAlone();
    void ownerNameRule_data();
    void ownerNameRule();
    void ownerNameOfThisAccount();

private:
    // Made again for every row by init; resetting it in cleanup deletes everything the row wrote.
    std::unique_ptr<QTemporaryDir> m_dir;
    QByteArray m_oldConfigHome;
    QByteArray m_oldHome;
};

void TstPlatform::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_oldConfigHome = qgetenv("XDG_CONFIG_HOME");
    m_oldHome = qgetenv("HOME");
    // Neither config nor home is created here, so setEnabled(true) must make every folder on the
    // way to the entry itself, as switchOnAndOff relies on.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir->filePath(QStringLiteral("config"))));
    qputenv("HOME", QFile::encodeName(m_dir->filePath(QStringLiteral("home"))));
}

void TstPlatform::cleanup()
{
    qputenv("XDG_CONFIG_HOME", m_oldConfigHome);
    qputenv("HOME", m_oldHome);
    // The environment is restored first; the temporary folder goes last.
    m_dir.reset();
}

void TstPlatform::entryPath_data()
{
    QTest::addColumn<QByteArray>("configHome");
    QTest::addColumn<QString>("expected"); // relative to the test folder

    // The placeholder is replaced in entryPath with the current row's temporary folder, which init
    // makes anew for each row.
    QTest::newRow("absolute XDG_CONFIG_HOME") << QByteArray("<dir>/config") << "config/autostart/Tolvik.desktop";
    // A relative or empty XDG_CONFIG_HOME falls back to $HOME/.config, under the home that init
    // set.
    QTest::newRow("relative XDG_CONFIG_HOME ignored")
        << QByteArray("rel/config") << "home/.config/autostart/Tolvik.desktop";
    QTest::newRow("empty XDG_CONFIG_HOME") << QByteArray("") << "home/.config/autostart/Tolvik.desktop";
}

void TstPlatform::entryPath()
{
    QFETCH(QByteArray, configHome);
    QFETCH(QString, expected);
    qputenv("XDG_CONFIG_HOME", configHome.replace("<dir>", QFile::encodeName(m_dir->path())));
    // The object is built after qputenv, so it sees this row's value.
    QCOMPARE(platform::XdgAutostart(ExecutablePath).entryPath(), m_dir->filePath(expected));
}

void TstPlatform::switchOnAndOff()
{
    platform::XdgAutostart autostart(ExecutablePath);
    const QString path = m_dir->filePath(QStringLiteral("config/autostart/Tolvik.desktop"));
    QCOMPARE(autostart.entryPath(), path);
    // The temporary folder is new, so the entry starts off.
    QVERIFY(!autostart.isEnabled());

    QCOMPARE(autostart.setEnabled(true).kind, FileErrorKind::None);
    QVERIFY(autostart.isEnabled());
    QCOMPARE(FileBytes(path), ExpectedEntry);
    // Only the entry is left in the folder: no temporary or backup file remains beside it.
    QCOMPARE(
        QDir(m_dir->filePath(QStringLiteral("config/autostart"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
        QStringList{QStringLiteral("Tolvik.desktop")});

    // On again replaces a stale entry rather than keeping it.
    QVERIFY(PutFile(path, "stale"));
    // The stale bytes are overwritten with the full entry, so switching on twice never keeps an
    // old Exec line.
    QCOMPARE(autostart.setEnabled(true).kind, FileErrorKind::None);
    QCOMPARE(FileBytes(path), ExpectedEntry);

    QCOMPARE(autostart.setEnabled(false).kind, FileErrorKind::None);
    QVERIFY(!autostart.isEnabled());
    QVERIFY(!QFile::exists(path));
    // Switching off twice succeeds, so callers need not check the state first.
    QCOMPARE(autostart.setEnabled(false).kind, FileErrorKind::None); // already off: no error
}

void TstPlatform::blockedEntryGivesReason_data()
{
    QTest::addColumn<QString>("fileInTheWay");
    QTest::addColumn<QString>("folderInTheWay");
    // For a file at config or at config/autostart, the error names config/autostart, the folder
    // that could not be made, not the file blocking it.
    QTest::addColumn<QString>("named"); // the path the failure is about
    QTest::addColumn<FileErrorKind>("kind");

    QTest::newRow("config home is a file") << "config"
                                           << ""
                                           << "config/autostart" << FileErrorKind::FolderIsFile;
    QTest::newRow("autostart folder is a file") << "config/autostart"
                                                << ""
                                                << "config/autostart" << FileErrorKind::FolderIsFile;
    QTest::newRow("entry is a folder") << ""
                                       << "config/autostart/Tolvik.desktop"
                                       << "config/autostart/Tolvik.desktop" << FileErrorKind::InTheWay;
}

void TstPlatform::blockedEntryGivesReason()
{
    QFETCH(QString, fileInTheWay);
    QFETCH(QString, folderInTheWay);
    QFETCH(QString, named);
    QFETCH(FileErrorKind, kind);
    QDir root(m_dir->path());
    if (!fileInTheWay.isEmpty()) {
        // For "config" the parent is ".", so mkpath makes nothing new; for "config/autostart" it
        // makes config.
        QVERIFY(root.mkpath(QFileInfo(fileInTheWay).path()));
        QVERIFY(PutFile(root.filePath(fileInTheWay), "x"));
    }
    if (!folderInTheWay.isEmpty())
        QVERIFY(root.mkpath(folderInTheWay));

    platform::XdgAutostart autostart(ExecutablePath);
    const codec::FileError on = autostart.setEnabled(true);
    QCOMPARE(on.kind, kind);
    QCOMPARE(on.path, root.filePath(named));
    QVERIFY(!autostart.isEnabled());
    // The blocking file keeps its byte: a failed switch-on never overwrites it.
    if (!fileInTheWay.isEmpty())
        QCOMPARE(FileBytes(m_dir->filePath(fileInTheWay)), QByteArray("x"));
    // Switching off cannot remove a folder standing at the entry's name, and says so.
    if (!folderInTheWay.isEmpty()) {
        const codec::FileError off = autostart.setEnabled(false);
        QCOMPARE(off.kind, FileErrorKind::InTheWay);
        // The folder at the entry's name gives EISDIR, and the folder survives the attempt.
        QCOMPARE(off.errorNumber, EISDIR);
        QCOMPARE(off.path, root.filePath(named));
        QVERIFY(QFileInfo(root.filePath(folderInTheWay)).isDir());
    }
}

void TstPlatform::entryValidates_data()
{
    AddHostileFolderRows(true);
}

// Debian's desktop-file-validate accepts the entry for any executable path.
void TstPlatform::entryValidates()
{
    QFETCH(QString, folder);
    const QString validate = Tool("desktop-file-validate", "desktop-file-utils");
    QVERIFY(!validate.isEmpty());
    // The program path need not exist; the validator judges only the entry file.
    platform::XdgAutostart autostart(QStringLiteral("/opt/") + folder + QStringLiteral("/tolvik"));
    QCOMPARE(autostart.setEnabled(true).kind, FileErrorKind::None);
    QProcess run;
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(validate, {autostart.entryPath()});
    QVERIFY(run.waitForFinished(30000));
    const QByteArray said = run.readAll();
    QVERIFY2(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0, said.constData());
    // Any output fails the row, even when the exit code is 0, so hints and warnings count too.
    QVERIFY2(said.trimmed().isEmpty(), said.constData());
}

void TstPlatform::entryStartsThatProgramAlone_data()
{
    // GLib looks for the program before it turns "%%" into "%", so a desktop
    // built on it cannot start a path holding '%' whatever the quoting; the
    // rows with '%' are checked by the validator alone.
    AddHostileFolderRows(false);
}

// The entry started as a desktop starts it (GLib's "gio launch"): the program
// at the hostile path runs once, with no argument, and nothing else runs.
void TstPlatform::entryStartsThatProgramAlone()
{
    QFETCH(QString, folder);
    const QString gio = Tool("gio", "libglib2.0-bin");
    QVERIFY(!gio.isEmpty());
    QDir root(m_dir->path());
    // mkpath creates the folder under the temporary folder even when its name holds a newline,
    // quotes or '$'.
    QVERIFY(root.mkpath(folder));
    const QString program = root.filePath(folder + QStringLiteral("/tolvik"));
    const QString marker = root.filePath(QStringLiteral("started"));
    // The script appends its own path ($0) and its argument count ($#) to the marker file, one
    // line per start.
    QVERIFY(PutFile(program, "#!/bin/sh\nprintf '%s|%s\\n' \"$0\" \"$#\" >> \"$TOLVIK_MARKER\"\n"));
    // Owner-only execute permission is enough for gio to run the script as this user.
    QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    platform::XdgAutostart autostart(program);
    QCOMPARE(autostart.setEnabled(true).kind, FileErrorKind::None);

    QProcess launch;
    // The working folder is the temporary folder, so any command substitution run from the folder
    // name would create pwned there, which the last check looks for.
    launch.setWorkingDirectory(m_dir->path());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The marker path goes through the environment, not an argument, so the script can expect zero
    // arguments.
    environment.insert(QStringLiteral("TOLVIK_MARKER"), marker);
    launch.setProcessEnvironment(environment);
    launch.setProcessChannelMode(QProcess::MergedChannels);
    launch.start(gio, {QStringLiteral("launch"), autostart.entryPath()});
    QVERIFY(launch.waitForFinished(30000));
    QVERIFY2(launch.exitCode() == 0, launch.readAll().constData());
    // QTRY waits up to 10 s, since gio may return before the script writes. A single line equal to
    // program plus "|0" shows that this exact path ran once, with no argument.
    QTRY_COMPARE_WITH_TIMEOUT(QString::fromUtf8(FileBytes(marker)), program + QStringLiteral("|0\n"), 10000);
    QVERIFY(!root.exists(QStringLiteral("pwned")));
}

void TstPlatform::ownerNameRule_data()
{
    // The rule: the text before the first comma, trimmed; if that is empty, the login; with no
    // passwd entry (both pointers null), the third argument.
    QTest::addColumn<bool>("hasEntry");
    QTest::addColumn<QByteArray>("gecos");
    QTest::addColumn<QByteArray>("login");
    QTest::addColumn<QString>("name");

    QTest::newRow("full name before room and phones")
        << true << QByteArray("Ivan Petrov,Room 12,555-1234,,") << QByteArray("ivan") << "Ivan Petrov";
    QTest::newRow("full name only") << true << QByteArray("Anna Smith") << QByteArray("anna") << "Anna Smith";
    QTest::newRow("blanks trimmed") << true << QByteArray("  Anna Smith  ,x") << QByteArray("anna") << "Anna Smith";
    QTest::newRow("empty GECOS: login") << true << QByteArray("") << QByteArray("ivan") << "ivan";
    QTest::newRow("commas only: login") << true << QByteArray(",,,") << QByteArray("ivan") << "ivan";
    QTest::newRow("blank name: login") << true << QByteArray("   ,Room 1") << QByteArray("ivan") << "ivan";
    QTest::newRow("UTF-8 full name") << true << QByteArray("Иван Петров,,,") << QByteArray("ivan") << "Иван Петров";
    QTest::newRow("no passwd entry: $USER") << false << QByteArray() << QByteArray() << "from-environment";
}

void TstPlatform::ownerNameRule()
{
    QFETCH(bool, hasEntry);
    QFETCH(QByteArray, gecos);
    QFETCH(QByteArray, login);
    QFETCH(QString, name);
    // Without an entry, both pointers are null, so only the fallback string can supply the name.
    QCOMPARE(platform::OwnerNameFromPasswd(hasEntry ? gecos.constData() : nullptr,
                                           hasEntry ? login.constData() : nullptr, "from-environment"),
             name);
}

void TstPlatform::ownerNameOfThisAccount()
{
    // Whatever this account's GECOS holds, the result is never empty, has no blanks at its ends
    // and has no comma.
    const QString name = platform::PasswdOwnerName().ownerName();
    QVERIFY(!name.isEmpty());
    QCOMPARE(name, name.trimmed());
    QVERIFY(!name.contains(u','));
}

QTEST_GUILESS_MAIN(TstPlatform)
#include "tst_platform.moc"
