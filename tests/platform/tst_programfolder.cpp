/*
 * Tests platform::ChooseProgramFolder, which picks between the executable's folder and the user's
 * data folder, and platform::RemoveSaveLeftovers. Each choice row builds a temporary layout, then
 * compares the chosen folder, ok(), the writable flag and the error. The executable folder may be
 * present, missing, without write permission or on a read-only tmpfs, may hold chosen files, and a
 * file may stand where the user's data folder goes. Unprivileged and ScopedMount undo an
 * effective-ID change or a mount when their scope ends. saveLeftoversRemoved puts suffixed copies
 * beside data files and checks which ones survive.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include "../support/FileResults.h"
#include "../support/FileBytes.h"
#include "platform/ProgramFolder.h"

#include <cerrno>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// How the executable's folder is reached in a row.
enum class Executable { Writable, NoWritePermission, ReadOnlyMount, Missing };

// Root passes every permission check: for a folder without write permission
// to count, the call runs as an ordinary user.
class Unprivileged {
public:
    // The group is dropped before the user, because once the effective uid is no longer 0, setegid
    // would be refused. Only a root run switches, to uid and gid 65534.
    Unprivileged() : m_wasRoot(::geteuid() == 0)
    {
        if (m_wasRoot && (::setegid(65534) != 0 || ::seteuid(65534) != 0))
            qFatal("cannot drop privileges");
    }
    // Restored in the opposite order: the uid must be 0 again before setegid(0) is allowed. qFatal
    // stops the run, so later rows never run under the wrong identity.
    ~Unprivileged()
    {
        if (m_wasRoot && (::seteuid(0) != 0 || ::setegid(0) != 0))
            qFatal("cannot take privileges back");
    }

private:
    bool m_wasRoot;
};

// A filesystem mounted for one row, gone again before its folder is removed.
struct ScopedMount {
    // Stays empty unless the mount succeeded, so the destructor only unmounts what was mounted.
    QString path;
    ~ScopedMount()
    {
        // MNT_DETACH detaches even while the mount is busy, so the folder can then be deleted.
        if (!path.isEmpty())
            ::umount2(QFile::encodeName(path).constData(), MNT_DETACH);
    }
};

} // namespace

// Lets a QTest data column carry the enum.
Q_DECLARE_METATYPE(Executable)

// The data files live beside the executable when a marker or a data file is
// there, else in the user's data folder; the user's diary is never hidden.
class TestProgramFolder : public QObject {
    Q_OBJECT

private slots:
    void choice_data();
    void choice();
    void saveLeftoversRemoved_data();
    void saveLeftoversRemoved();
};

void TestProgramFolder::choice_data()
{
    QTest::addColumn<Executable>("executable");
    QTest::addColumn<QStringList>("filesThere"); // in the executable's folder
    QTest::addColumn<bool>("userDataBlocked");   // a file in the place of the user's data folder
    QTest::addColumn<QString>("chosen");         // "executable", "user" or "none"
    QTest::addColumn<bool>("writable");

    const auto writable = Executable::Writable;
    // Only tolvik.portable, tolvik.dat or tolvik.ini bring the choice to the executable's folder;
    // note.txt or phones.dat alone do not (rows below).
    QTest::newRow("portable marker") << writable << QStringList{"tolvik.portable"} << false << "executable" << true;
    QTest::newRow("diary there") << writable << QStringList{"tolvik.dat"} << false << "executable" << true;
    QTest::newRow("options there") << writable << QStringList{"tolvik.ini"} << false << "executable" << true;
    QTest::newRow("a note only: user folder") << writable << QStringList{"note.txt"} << false << "user" << true;
    QTest::newRow("a phone book only: user folder") << writable << QStringList{"phones.dat"} << false << "user" << true;
    QTest::newRow("phone book beside the options")
        << writable << QStringList{"phones.dat", "tolvik.ini"} << false << "executable" << true;
    QTest::newRow("writable but empty: user folder, made") << writable << QStringList{} << false << "user" << true;
    QTest::newRow("other files only: user folder")
        << writable << QStringList{"tolvik", "readme.txt"} << false << "user" << true;
    QTest::newRow("executable folder missing") << Executable::Missing << QStringList{} << false << "user" << true;
    // Existing data keeps the executable's folder even when it cannot be written; writable then
    // reports false.
    QTest::newRow("diary in a folder without write permission")
        << Executable::NoWritePermission << QStringList{"tolvik.dat"} << false << "executable" << false;
    QTest::newRow("no write permission, no data: user folder")
        << Executable::NoWritePermission << QStringList{} << false << "user" << true;
    QTest::newRow("diary on a read-only mount, as root")
        << Executable::ReadOnlyMount << QStringList{"tolvik.dat"} << false << "executable" << false;
    // With no marker and a file in the way, nothing is chosen; the error is checked below.
    QTest::newRow("user folder blocked by a file") << writable << QStringList{} << true << "none" << false;
    QTest::newRow("marker wins over a blocked user folder")
        << writable << QStringList{"tolvik.portable"} << true << "executable" << true;
}

void TestProgramFolder::choice()
{
    QFETCH(Executable, executable);
    QFETCH(QStringList, filesThere);
    QFETCH(bool, userDataBlocked);
    QFETCH(QString, chosen);
    QFETCH(bool, writable);

    QTemporaryDir root;
    QVERIFY(root.isValid());
    // QTemporaryDir makes its folder 0700, which uid 65534 could not enter.
    QVERIFY(::chmod(QFile::encodeName(root.path()).constData(), 0755) == 0); // reachable by the ordinary user
    const QString exeFolder = root.filePath(QStringLiteral("bin"));
    const QString home = root.filePath(QStringLiteral("home"));
    const QString userData = home + QStringLiteral("/share/Tolvik");
    QVERIFY(QDir().mkpath(home));
    // 0777 lets the unprivileged user create share/Tolvik under home.
    QVERIFY(::chmod(QFile::encodeName(home).constData(), 0777) == 0);

    // Declared after root, so it is destroyed first and the tmpfs is gone before the folder is
    // removed.
    ScopedMount mount;
    if (executable != Executable::Missing)
        QVERIFY(QDir().mkpath(exeFolder));
    if (executable == Executable::ReadOnlyMount) {
        // A non-root run, or a failing mount, skips the row instead of failing it.
        if (::geteuid() != 0 || ::mount("tmpfs", QFile::encodeName(exeFolder).constData(), "tmpfs", 0, "size=64k") != 0)
            QSKIP("needs root and a tmpfs mount");
        mount.path = exeFolder;
    }
    // The files are written while the mount can still be written; the remount below then makes it
    // read-only.
    for (const QString &name : filesThere)
        QVERIFY(PutFile(QDir(exeFolder).filePath(name), "x"));
    if (executable == Executable::ReadOnlyMount)
        QVERIFY(::mount(nullptr, QFile::encodeName(exeFolder).constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) ==
                0);
    // Opened again for its removal, which a plain user running the suite
    // needs as its owner.
    const auto reopen = qScopeGuard([&] { ::chmod(QFile::encodeName(exeFolder).constData(), 0755); });
    if (executable == Executable::NoWritePermission)
        QVERIFY(::chmod(QFile::encodeName(exeFolder).constData(), 0555) == 0);
    if (userDataBlocked) {
        // The parent folder is made, then a plain file takes the data folder's own name.
        QVERIFY(QDir().mkpath(QFileInfo(userData).path()));
        QVERIFY(PutFile(userData, "in the way"));
    }

    platform::ProgramFolderChoice place;
    // Only this row drops root. The read-only-mount row stays root to show that an unwritable
    // mount is still detected when permission bits would allow the write.
    if (executable == Executable::NoWritePermission) {
        Unprivileged asUser;
        place = platform::ChooseProgramFolder(exeFolder, userData);
    } else {
        place = platform::ChooseProgramFolder(exeFolder, userData);
    }

    // Maps the row's word to a folder, for example "user" to home/share/Tolvik; "none" maps to an
    // empty string.
    const QString expected = chosen == QLatin1String("executable") ? exeFolder
                             : chosen == QLatin1String("user")     ? userData
                                                                   : QString();
    QCOMPARE(place.folder, expected);
    // ok() is true exactly when a folder was chosen.
    QCOMPARE(place.ok(), !expected.isEmpty());
    QCOMPARE(place.writable, writable);
    // When the user folder is chosen, the call has created it.
    if (chosen == QLatin1String("user"))
        QVERIFY(QFileInfo(userData).isDir());
    if (chosen == QLatin1String("none")) {
        QCOMPARE(place.error.path, userData);
        QCOMPARE(place.error.kind, codec::FileErrorKind::FolderIsFile);
        // Either errno is accepted; the failure message gives the text for the number.
        QVERIFY2(place.error.errorNumber == EEXIST || place.error.errorNumber == ENOTDIR,
                 qPrintable(qt_error_string(place.error.errorNumber)));
        QVERIFY(QFileInfo(userData).isFile()); // the file in the way is left alone
    } else {
        QCOMPARE(place.error.kind, codec::FileErrorKind::None);
    }
}

void TestProgramFolder::saveLeftoversRemoved_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("left");
    const QStringList data{"tolvik.dat", "tolvik.ini", "note.txt", "phones.dat"};
    // Each data file name plus a dot and six letters or digits is removed; the data files
    // themselves stay.
    QTest::newRow("one of each file") << data + QStringList{"tolvik.dat.aB3xYz", "tolvik.ini.Q1w2E3", "note.txt.000111",
                                                            "phones.dat.ZZZZZZ"}
                                      << data;
    // A leftover is removed even when its data file is missing.
    QTest::newRow("no data file beside them") << QStringList{"tolvik.dat.kL9mN0", "tolvik.dat.Xq7R2s"} << QStringList{};
    // A seventh character, a '-', a suffix on a longer name, or a name that is not a data file
    // keeps the file.
    QTest::newRow("the user's own copies stay")
        << QStringList{"tolvik.dat",        "tolvik.dat.backup",     "tolvik.dat.bak",  "tolvik.dat.aB3xYz1",
                       "tolvik.dat.aB-xYz", "tolvik.dat.old.aB3xYz", "other.dat.aB3xYz"}
        << QStringList{"other.dat.aB3xYz",  "tolvik.dat",     "tolvik.dat.aB-xYz",    "tolvik.dat.aB3xYz1",
                       "tolvik.dat.backup", "tolvik.dat.bak", "tolvik.dat.old.aB3xYz"};
}

// A save killed midway leaves QSaveFile's temporary copy, whole or partial:
// the next start removes it, and nothing else.
void TestProgramFolder::saveLeftoversRemoved()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, left);
    QTemporaryDir dir;
    for (const QString &name : files)
        QVERIFY(PutFile(dir.filePath(name), "01.02.2004 10:00\r\npartial"));
    platform::RemoveSaveLeftovers(dir.path());
    // Hidden files are listed as well, so a leftover whose name starts with a dot would still be
    // counted.
    QStringList remaining = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    // Both lists are sorted, so only the set of names matters.
    remaining.sort();
    left.sort();
    QCOMPARE(remaining, left);
}

QTEST_GUILESS_MAIN(TestProgramFolder)
#include "tst_programfolder.moc"
