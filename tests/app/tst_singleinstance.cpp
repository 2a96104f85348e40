/*
 * Tests the single-instance guard by starting child probe processes on one data folder and reading
 * the line each prints: "primary", "handed-over", "other-starting", "failed <errno>", or "shown"
 * on a primary that a later start reached. Each probe is released through its standard input,
 * either at once or at a shared time so that several race. A primary ends when its input is
 * closed. Raw sockets, an Impostor server, planted files and killed planners check how both sides
 * treat wrong words, silence and leftovers. XDG_RUNTIME_DIR points at a private folder for the
 * whole run, so socket paths in this process and in the probes land there.
 */
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <vector>

#include "SingleInstance.h"

#include <cerrno>

#include <sys/stat.h>
#include <utime.h>

namespace {

// Each startedTogether row is repeated this many times, since a race may show up in only some
// runs.
constexpr int Rounds = 20;

// One guard in a child process (tests/app/instance_probe.cpp).
class Probe {
public:
    // `runtime`, when given, is the probe's XDG_RUNTIME_DIR.
    explicit Probe(const QString &folder, bool readOnly = false, const QString &runtime = QString())
    {
        // The data folder is always the first argument; "read-only" follows only when asked for.
        QStringList arguments{folder};
        if (readOnly)
            arguments << QStringLiteral("read-only");
        if (!runtime.isEmpty()) {
            // systemEnvironment reads this process's current environment, including the
            // XDG_RUNTIME_DIR set in initTestCase, so only that one variable is overridden.
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
            m_process.setProcessEnvironment(environment);
        }
        m_process.start(QStringLiteral(INSTANCE_PROBE), arguments);
    }
    ~Probe()
    {
        // Kills whatever still runs, so a test that fails midway leaves no child behind; the wait
        // reaps it.
        m_process.kill();
        m_process.waitForFinished(5000);
    }

    bool started() { return m_process.waitForStarted(5000); }
    // Lets the probe go, at once or at a time in milliseconds since the epoch.
    void release(qint64 at = 0) { m_process.write(QByteArray::number(at) + '\n'); }

    // The next line the probe prints, "<none>" when none comes.
    QByteArray nextLine()
    {
        // One 20 s deadline covers the whole wait, not each read; the loop stops once a full line
        // is buffered, the time runs out, or waitForReadyRead fails, as it does when the process
        // has ended.
        const QDeadlineTimer deadline(20000);
        while (!m_process.canReadLine() && !deadline.hasExpired() &&
               m_process.waitForReadyRead(int(deadline.remainingTime())))
            ;
        // trimmed drops the newline, so outcomes compare against bare words such as "primary".
        return m_process.canReadLine() ? m_process.readLine().trimmed() : QByteArray("<none>");
    }

    // Whether a whole line is there, for waits that keep the test's own event loop going.
    bool hasLine() { return m_process.canReadLine(); }

    // What the probe printed and nobody read yet, once it has ended.
    QByteArray rest() { return m_process.readAllStandardOutput(); }

    // Ends a primary by closing its input; the exit status, -1 after a crash.
    int finish()
    {
        // End of input is what tells a primary to quit.
        m_process.closeWriteChannel();
        // It may have ended while a wait kept the test's event loop going.
        if (m_process.state() != QProcess::NotRunning && !m_process.waitForFinished(10000))
            return -2;
        // Exit code on a normal exit, -1 after a crash, and -2 (above) when it does not end within
        // 10 s.
        return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
    }

    void killHard()
    {
        m_process.kill(); // SIGKILL: no chance to remove the lock or the socket
        // Waiting means the lock and socket are left just as a dead process leaves them before the
        // test looks at them.
        m_process.waitForFinished(5000);
    }

private:
    QProcess m_process;
};

// Starts a probe, releases it, and gives its first line.
QByteArray StartOne(Probe &probe)
{
    // A readable outcome instead of writing to, and waiting on, a process that never ran.
    if (!probe.started())
        return "<not started>";
    probe.release();
    return probe.nextLine();
}

bool WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // True only if the file opened and every byte was written; WriteOnly truncates whatever was
    // there.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// What a socket hears within `ms`, or until the other end hangs up.
QByteArray Hear(QLocalSocket &socket, int ms)
{
    QByteArray heard;
    const QDeadlineTimer deadline(ms);
    // Reads while still connected and data keeps arriving within the remaining time; a hang-up
    // leaves ConnectedState and ends the loop. The final readAll collects bytes buffered when the
    // peer hung up, and silence yields an empty result after ms.
    while (socket.state() == QLocalSocket::ConnectedState && socket.waitForReadyRead(int(deadline.remainingTime())))
        heard += socket.readAll();
    return heard + socket.readAll();
}

// Not the planner, but listening at its socket: hears a line, says `reply`,
// and hangs up or not.
class Impostor : public QObject {
public:
    Impostor(const QString &path, const QByteArray &reply, bool hangUp) : m_reply(reply), m_hangUp(hangUp)
    {
        m_server.listen(path);
        connect(&m_server, &QLocalServer::newConnection, this, [this] {
            QLocalSocket *socket = m_server.nextPendingConnection();
            // Each accepted socket gets its own readyRead handler, so replies go back on the
            // connection that spoke.
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] { respond(socket); });
        });
    }
    bool isListening() const { return m_server.isListening(); }
    QByteArray heard() const { return m_heard; }

private:
    void respond(QLocalSocket *socket)
    {
        m_heard += socket->readAll();
        // A request split across reads is answered only once its newline has arrived.
        if (!m_heard.contains('\n'))
            return;
        socket->write(m_reply);
        // With hangUp false the line stays open, so the caller must judge the reply by its bytes
        // alone, not by the connection closing.
        if (m_hangUp)
            socket->disconnectFromServer();
    }

    QLocalServer m_server;
    QByteArray m_reply;
    bool m_hangUp;
    QByteArray m_heard;
};

} // namespace

// One planner per data folder, whatever else runs or lies around.
class TestSingleInstance : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void startedTogether_data();
    void startedTogether();
    void killedPlannerIsTakenOver();
    void plantedAtTheSocket_data();
    void plantedAtTheSocket();
    void lockTrouble_data();
    void lockTrouble();
    void unwritableFolderLocksPrivately();
    void strangerAtTheDoor_data();
    void strangerAtTheDoor();
    void quietCallerIsHungUpOn();
    void impostorAnswers_data();
    void impostorAnswers();
    void socketPathLength_data();
    void socketPathLength();

private:
    QTemporaryDir m_runtime; // the test's XDG_RUNTIME_DIR, 0700 and ours
};

void TestSingleInstance::initTestCase()
{
    QVERIFY(m_runtime.isValid());
    // Set before any test so that SingleInstance here and in every probe, which inherits the
    // environment, resolves its socket under m_runtime.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
}

void TestSingleInstance::startedTogether_data()
{
    QTest::addColumn<int>("probes");
    QTest::newRow("two at once") << 2;
    QTest::newRow("four at once") << 4;
}

void TestSingleInstance::startedTogether()
{
    QFETCH(int, probes);
    for (int round = 1; round <= Rounds; ++round) {
        QTemporaryDir folder;
        std::vector<std::unique_ptr<Probe>> all;
        for (int i = 0; i < probes; ++i) {
            all.push_back(std::make_unique<Probe>(folder.path()));
            QVERIFY(all.back()->started());
        }
        // Probes are already started, so releasing all of them 200 ms ahead makes them wake
        // together and race for the lock.
        const qint64 at = QDateTime::currentMSecsSinceEpoch() + 200;
        for (auto &probe : all)
            probe->release(at);
        QList<QByteArray> outcomes;
        for (auto &probe : all)
            outcomes << probe->nextLine();
        // Lists the round and every outcome, so a failure shows the whole race.
        const QByteArray where = "round " + QByteArray::number(round) + ": " + outcomes.toList().join(' ');
        QVERIFY2(outcomes.count("primary") == 1, where.constData());
        // A loser may hand over, or report another start if it asked before the winner listened.
        QVERIFY2(outcomes.count("handed-over") + outcomes.count("other-starting") == probes - 1, where.constData());
        for (auto &probe : all)
            QCOMPARE(probe->finish(), 0);
    }
}

void TestSingleInstance::killedPlannerIsTakenOver()
{
    QTemporaryDir folder;
    // Only computes the socket path the probes will use.
    const QString socketPath = SingleInstance(folder.path()).socketPath();
    {
        Probe first(folder.path());
        QCOMPARE(StartOne(first), QByteArray("primary"));
        // SIGKILL leaves the lock file and socket behind, which the two checks below confirm.
        first.killHard();
    }
    QVERIFY(QFileInfo::exists(QDir(folder.path()).filePath(QStringLiteral("tolvik.lock"))));
    QVERIFY(QFileInfo::exists(socketPath));

    // The restarted probe must become primary despite the stale lock and socket.
    Probe restarted(folder.path());
    QCOMPARE(StartOne(restarted), QByteArray("primary"));
    Probe later(folder.path());
    QCOMPARE(StartOne(later), QByteArray("handed-over"));
    QCOMPARE(later.finish(), 0);
    // The handed-over start is what makes the primary print "shown".
    QCOMPARE(restarted.nextLine(), QByteArray("shown"));
    QCOMPARE(restarted.finish(), 0);
}

void TestSingleInstance::plantedAtTheSocket_data()
{
    QTest::addColumn<QString>("planted");
    QTest::addColumn<QByteArray>("secondStart");
    QTest::newRow("a plain file") << "file" << QByteArray("handed-over");
    QTest::newRow("a listening stranger") << "listener" << QByteArray("handed-over");
    // A folder at the socket path keeps the primary from listening, so a second start cannot reach
    // it, yet the lock still stops it from becoming primary.
    QTest::newRow("a folder: cannot listen, the lock still guards") << "folder" << QByteArray("other-starting");
}

void TestSingleInstance::plantedAtTheSocket()
{
    QFETCH(QString, planted);
    QFETCH(QByteArray, secondStart);
    QTemporaryDir folder;
    const QString socketPath = SingleInstance(folder.path()).socketPath();
    QVERIFY(!socketPath.isEmpty());
    QVERIFY(socketPath.startsWith(m_runtime.path() + QLatin1Char('/')));

    // Declared outside the branches so that, in the listener row, it keeps listening until the
    // test ends.
    QLocalServer stranger;
    if (planted == QLatin1String("file"))
        QVERIFY(WriteFile(socketPath, "planted"));
    else if (planted == QLatin1String("listener"))
        QVERIFY(stranger.listen(socketPath));
    else
        QVERIFY(QDir().mkdir(socketPath));

    Probe first(folder.path());
    QCOMPARE(StartOne(first), QByteArray("primary"));
    Probe second(folder.path());
    QCOMPARE(StartOne(second), secondStart);
    QCOMPARE(second.finish(), 0);
    if (secondStart == "handed-over")
        QCOMPARE(first.nextLine(), QByteArray("shown"));
    QCOMPARE(first.finish(), 0);
}

void TestSingleInstance::lockTrouble_data()
{
    QTest::addColumn<QString>("trouble");
    QTest::addColumn<QByteArray>("outcome");
    QTest::addColumn<int>("exitStatus");
    QTest::newRow("a folder in the lock's place")
        << "folder" << QByteArray("failed ") + QByteArray::number(EISDIR) << 1;
    QTest::newRow("data folder missing") << "missing" << QByteArray("failed ") + QByteArray::number(ENOENT) << 1;
    QTest::newRow("an empty lock left half made") << "empty" << QByteArray("primary") << 0;
    // A link is not followed: nothing is made where it points.
    QTest::newRow("a link in the lock's place") << "link" << QByteArray("failed ") + QByteArray::number(ELOOP) << 1;
}

void TestSingleInstance::lockTrouble()
{
    QFETCH(QString, trouble);
    QFETCH(QByteArray, outcome);
    QFETCH(int, exitStatus);
    QTemporaryDir root;
    QString folder = root.path();
    const QString lockPath = QDir(folder).filePath(QStringLiteral("tolvik.lock"));
    if (trouble == QLatin1String("folder")) {
        QVERIFY(QDir().mkdir(lockPath));
    } else if (trouble == QLatin1String("missing")) {
        // Points the probe at a subfolder that does not exist; nothing is created at lockPath.
        folder = root.filePath(QStringLiteral("gone"));
    } else if (trouble == QLatin1String("link")) {
        // A link to "elsewhere", which does not exist; the check after the run shows nothing was
        // made there.
        QVERIFY(QFile::link(root.filePath(QStringLiteral("elsewhere")), lockPath));
    } else {
        QVERIFY(WriteFile(lockPath, QByteArray()));
        // An empty lock file aged one minute must not stop a start from becoming primary.
        const struct utimbuf aMinuteAgo = {time(nullptr) - 60, time(nullptr) - 60};
        QVERIFY(::utime(QFile::encodeName(lockPath).constData(), &aMinuteAgo) == 0);
    }
    Probe probe(folder);
    QCOMPARE(StartOne(probe), outcome);
    QCOMPARE(probe.finish(), exitStatus);
    QVERIFY(!QFileInfo::exists(root.filePath(QStringLiteral("elsewhere"))));
    // A planner that ends takes its lock file with it; one in trouble leaves
    // what was in the way.
    QCOMPARE(QFileInfo(lockPath).exists() || QFileInfo(lockPath).isSymLink(),
             trouble != QLatin1String("missing") && exitStatus != 0);
}

void TestSingleInstance::unwritableFolderLocksPrivately()
{
    QTemporaryDir folder;
    // In read-only mode the lock must not appear in the data folder, yet a second start still
    // hands over.
    Probe first(folder.path(), true);
    QCOMPARE(StartOne(first), QByteArray("primary"));
    QVERIFY(!QFileInfo::exists(QDir(folder.path()).filePath(QStringLiteral("tolvik.lock"))));
    Probe second(folder.path(), true);
    QCOMPARE(StartOne(second), QByteArray("handed-over"));
    QCOMPARE(second.finish(), 0);
    QCOMPARE(first.nextLine(), QByteArray("shown"));
    QCOMPARE(first.finish(), 0);
}

void TestSingleInstance::strangerAtTheDoor_data()
{
    QTest::addColumn<QByteArray>("said");
    QTest::addColumn<bool>("obeyed");
    QTest::addColumn<bool>("hungUpOn");
    // Only the exact line is answered; unfinished input keeps the connection open through Hear's
    // second, while any complete wrong line is hung up on without a reply.
    QTest::newRow("the request: answered") << QByteArray("tolvik-show\n") << true << true;
    QTest::newRow("nothing") << QByteArray() << false << false;
    QTest::newRow("half the request") << QByteArray("tolvik-sh") << false << false;
    QTest::newRow("the request without its newline") << QByteArray("tolvik-show") << false << false;
    QTest::newRow("the greeting instead") << QByteArray("tolvik-shown\n") << false << true;
    QTest::newRow("the request in capitals") << QByteArray("TOLVIK-SHOW\n") << false << true;
    QTest::newRow("other words") << QByteArray("hello\n") << false << true;
}

// Whoever rings and whatever it says, the planner goes on answering starts,
// and shows its window only for the request.
void TestSingleInstance::strangerAtTheDoor()
{
    QFETCH(QByteArray, said);
    QFETCH(bool, obeyed);
    QFETCH(bool, hungUpOn);
    QTemporaryDir folder;
    Probe first(folder.path());
    QCOMPARE(StartOne(first), QByteArray("primary"));

    QLocalSocket stranger;
    stranger.connectToServer(SingleInstance(folder.path()).socketPath());
    QVERIFY(stranger.waitForConnected(5000));
    stranger.write(said);
    // An empty write has nothing to flush, so waitForBytesWritten may report false.
    QVERIFY(stranger.waitForBytesWritten(5000) || said.isEmpty());
    QCOMPARE(Hear(stranger, 1000), obeyed ? QByteArray("tolvik-shown\n") : QByteArray());
    QCOMPARE(stranger.state() == QLocalSocket::UnconnectedState, hungUpOn);
    if (obeyed)
        QCOMPARE(first.nextLine(), QByteArray("shown"));

    Probe second(folder.path());
    QCOMPARE(StartOne(second), QByteArray("handed-over"));
    QCOMPARE(second.finish(), 0);
    // After the stranger, a real start is still handed over and shown.
    QCOMPARE(first.nextLine(), QByteArray("shown"));
    QCOMPARE(first.finish(), 0);
    QCOMPARE(first.rest(), QByteArray()); // no window brought up for the stranger
}

// A caller that never speaks does not keep its connection for ever.
void TestSingleInstance::quietCallerIsHungUpOn()
{
    QTemporaryDir folder;
    Probe first(folder.path());
    QCOMPARE(StartOne(first), QByteArray("primary"));
    QLocalSocket quiet;
    quiet.connectToServer(SingleInstance(folder.path()).socketPath());
    QVERIFY(quiet.waitForConnected(5000));
    QElapsedTimer waited;
    waited.start();
    // Gives the primary up to 20 s to hang up on a caller that never speaks.
    QCOMPARE(Hear(quiet, 20000), QByteArray());
    QCOMPARE(quiet.state(), QLocalSocket::UnconnectedState);
    QVERIFY2(waited.elapsed() >= 5000, QByteArray::number(waited.elapsed()).constData()); // longer than a start waits
    QCOMPARE(first.finish(), 0);
    QCOMPARE(first.rest(), QByteArray());
}

void TestSingleInstance::impostorAnswers_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("hangUp");
    QTest::addColumn<QByteArray>("outcome");
    // Only exactly "tolvik-shown\n" counts, with or without a hang-up; a missing newline, trailing
    // bytes, an echo or nothing all give other-starting.
    QTest::newRow("the greeting") << QByteArray("tolvik-shown\n") << true << QByteArray("handed-over");
    QTest::newRow("the greeting, the line left open")
        << QByteArray("tolvik-shown\n") << false << QByteArray("handed-over");
    QTest::newRow("the greeting without its newline")
        << QByteArray("tolvik-shown") << true << QByteArray("other-starting");
    QTest::newRow("more behind the greeting")
        << QByteArray("tolvik-shown\nand more") << true << QByteArray("other-starting");
    QTest::newRow("the request said back") << QByteArray("tolvik-show\n") << true << QByteArray("other-starting");
    QTest::newRow("a hang-up without a word") << QByteArray() << true << QByteArray("other-starting");
    QTest::newRow("silence") << QByteArray() << false << QByteArray("other-starting");
}

// A start counts as handed over only on the planner's very greeting; the
// planner it asks may be an earlier build, listening with Qt's own socket.
void TestSingleInstance::impostorAnswers()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, hangUp);
    QFETCH(QByteArray, outcome);
    QTemporaryDir folder;
    QLockFile lock(QDir(folder.path()).filePath(QStringLiteral("tolvik.lock")));
    // Holding the lock here makes the probe see a live planner, so it must ask at the socket.
    QVERIFY(lock.tryLock(0)); // a live planner: this test
    Impostor impostor(SingleInstance(folder.path()).socketPath(), reply, hangUp);
    QVERIFY(impostor.isListening());

    Probe probe(folder.path());
    QVERIFY(probe.started());
    probe.release();
    // qWaitFor keeps this process's event loop running so the Impostor can accept and answer;
    // nextLine's blocking wait would not run it.
    QVERIFY(QTest::qWaitFor([&probe] { return probe.hasLine(); }, 20000));
    QCOMPARE(probe.nextLine(), outcome);
    // The probe must send exactly the request line, nothing more.
    QCOMPARE(impostor.heard(), QByteArray("tolvik-show\n"));
    QCOMPARE(probe.finish(), 0);
}

void TestSingleInstance::socketPathLength_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("fits");
    // Length, in bytes, of the whole socket path: 107 fits, 108 does not.
    QTest::newRow("the longest that fits") << 107 << false << true;
    QTest::newRow("one too long") << 108 << false << false;
    QTest::newRow("far too long") << 200 << false << false;
    QTest::newRow("far too long, the lock in the private folder") << 200 << true << false;
}

// A socket's address has room for 107 bytes of path: a deeper private folder
// leaves the planner without a doorbell, but the lock still keeps one planner.
void TestSingleInstance::socketPathLength()
{
    QFETCH(int, length);
    QFETCH(bool, readOnly);
    QFETCH(bool, fits);
    QTemporaryDir base;
    QTemporaryDir folder;
    // The socket is RUNTIME + "/tolvik/" + 32 hex digits + ".socket".
    const int runtimeLength = length - 8 - 32 - 7;
    // The runtime folder is base, a slash and the padding; with a 20-byte base and 60 needed, that
    // is 39 'r's.
    const int padding = runtimeLength - int(base.path().size()) - 1;
    QVERIFY2(padding > 0, "the temporary folder's path is too long for this test");
    const QString runtime = base.filePath(QString(padding, QLatin1Char('r')));
    QVERIFY(::mkdir(QFile::encodeName(runtime).constData(), 0700) == 0);

    // Changed only around socketPath and restored, so later tests keep m_runtime; the probes get
    // runtime through their own environment instead.
    const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    const QString socketPath = SingleInstance(folder.path(), !readOnly).socketPath();
    qputenv("XDG_RUNTIME_DIR", saved);
    // A path that would not fit comes back empty.
    QCOMPARE(socketPath.isEmpty(), !fits);
    if (fits)
        QCOMPARE(QFile::encodeName(socketPath).size(), length);

    Probe first(folder.path(), readOnly, runtime);
    QCOMPARE(StartOne(first), QByteArray("primary"));
    QCOMPARE(QFileInfo::exists(QDir(folder.path()).filePath(QStringLiteral("tolvik.lock"))), !readOnly);
    // The socket appears in runtime/tolvik only when it fits, plus one private lock in read-only
    // mode; for 200 bytes read-only, that is 0 + 1 = 1 entry.
    QCOMPARE(QDir(runtime + QStringLiteral("/tolvik")).entryList(QDir::System | QDir::Files).size(),
             int(fits) + int(readOnly));
    Probe second(folder.path(), readOnly, runtime);
    // Without a socket the second start cannot reach the primary and reports other-starting.
    QCOMPARE(StartOne(second), fits ? QByteArray("handed-over") : QByteArray("other-starting"));
    QCOMPARE(second.finish(), 0);
    if (fits)
        QCOMPARE(first.nextLine(), QByteArray("shown"));
    QCOMPARE(first.finish(), 0);
    // A planner that ends takes its socket with it.
    QVERIFY(!fits || !QFileInfo::exists(socketPath));
}

// No widgets are used, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
