/*
 * Tests the local-socket helpers in platform/UnixSocket: listening, connecting and accepting on a
 * filesystem path, the flags the descriptors carry, and waits and sends bounded by a
 * QDeadlineTimer. Connect builds a connected pair through a listener that closes when it returns;
 * platform::Descriptor closes the descriptor it holds when destroyed. Interruptions makes SIGALRM
 * arrive every 3 ms with a handler installed without SA_RESTART, so blocking calls keep returning
 * EINTR. It stops the timer and puts the old handler back when destroyed. The remaining tests
 * cover a path already taken, a listener that is gone, and a peer that hung up.
 */
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <thread>

#include "platform/UnixSocket.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace {

bool ClosesOnExec(int fd)
{
    const int flags = ::fcntl(fd, F_GETFD);
    return flags >= 0 && (flags & FD_CLOEXEC);
}

bool IsNonBlocking(int fd)
{
    const int flags = ::fcntl(fd, F_GETFL);
    return flags >= 0 && (flags & O_NONBLOCK);
}

// A connected pair through a listener at `path`: [0] the caller's end, [1] the listener's.
bool Connect(const QString &path, platform::Descriptor ends[2])
{
    // Closed when Connect returns; the two ends stay connected without it.
    const platform::Descriptor listener(platform::ListenLocal(path));
    if (!listener.isValid())
        return false;
    // ConnectLocal can return before the accept; the listener turning readable shows that the
    // connection is pending.
    ends[0].reset(platform::ConnectLocal(path, QDeadlineTimer(2000)));
    if (!ends[0].isValid() || !platform::WaitUntilReady(listener.get(), POLLIN, QDeadlineTimer(2000)))
        return false;
    ends[1].reset(platform::AcceptLocal(listener.get()));
    return ends[1].isValid();
}

// Signals every few milliseconds, from a handler that lets calls fail with
// EINTR instead of restarting them; stopped when it goes.
class Interruptions {
public:
    Interruptions()
    {
        struct sigaction action = {};
        // sa_flags stays 0, so no SA_RESTART: interrupted calls return EINTR instead of
        // restarting.
        action.sa_handler = [](int) {};
        sigemptyset(&action.sa_mask);
        ::sigaction(SIGALRM, &action, &m_saved);
        // The first value is the interval and the second the first expiry, 3000 µs each: a signal
        // 3 ms from now, then every 3 ms.
        const itimerval every = {{0, 3000}, {0, 3000}};
        ::setitimer(ITIMER_REAL, &every, nullptr);
    }
    ~Interruptions()
    {
        const itimerval off = {};
        ::setitimer(ITIMER_REAL, &off, nullptr);
        ::sigaction(SIGALRM, &m_saved, nullptr);
    }

private:
    struct sigaction m_saved;
};

// A plain file ("file") or a folder ("folder") where a socket is looked for.
bool PutInTheWay(const QString &path, const QString &kind)
{
    if (kind == QLatin1String("file")) {
        // Opening for writing creates an empty file, which stays when the QFile goes.
        QFile file(path);
        return file.open(QIODevice::WriteOnly);
    }
    // Any other kind puts nothing there and returns false.
    return kind == QLatin1String("folder") && QDir().mkdir(path);
}

} // namespace

class TestUnixSocket : public QObject {
    Q_OBJECT

private slots:
    void addressLength_data();
    void addressLength();
    void descriptorsCloseOnExec();
    void listenWhereSomethingIs_data();
    void listenWhereSomethingIs();
    void connectToNobody_data();
    void connectToNobody();
    void sendAllInPieces();
    void sendAllGivesUpAtItsDeadline();
    void interruptedWaitKeepsItsDeadline_data();
    void interruptedWaitKeepsItsDeadline();
    void gonePeerRaisesNoSignal();
};

void TestUnixSocket::addressLength_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("fits");
    QTest::newRow("empty") << 0 << false;
    QTest::newRow("short") << 20 << true;
    QTest::newRow("the longest with its NUL") << 107 << true;
    QTest::newRow("no room for the NUL") << 108 << false;
    QTest::newRow("far too long") << 300 << false;
}

void TestUnixSocket::addressLength()
{
    QFETCH(int, length);
    QFETCH(bool, fits);
    // The path has exactly length characters. For example, 107 gives "/" plus 106 's', which fills
    // Linux's 108-byte sun_path with its NUL; 108 leaves no room for the NUL.
    const QString path = length == 0 ? QString() : QLatin1Char('/') + QString(length - 1, QLatin1Char('s'));
    QCOMPARE(platform::FitsSocketAddress(path), fits);
    if (!fits) {
        errno = 0;
        // Too long a path, and the empty one too, is refused before any socket call, with
        // ENAMETOOLONG.
        QCOMPARE(platform::ListenLocal(path), -1);
        QCOMPARE(errno, ENAMETOOLONG);
        QCOMPARE(platform::ConnectLocal(path, QDeadlineTimer(0)), -1);
    }
}

// A program the planner starts inherits none of its sockets, and none of
// them can make the planner wait.
void TestUnixSocket::descriptorsCloseOnExec()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("s"));
    const platform::Descriptor listener(platform::ListenLocal(path));
    QVERIFY(listener.isValid());
    const platform::Descriptor caller(platform::ConnectLocal(path, QDeadlineTimer(2000)));
    QVERIFY(caller.isValid());
    QVERIFY(platform::WaitUntilReady(listener.get(), POLLIN, QDeadlineTimer(2000)));
    const platform::Descriptor accepted(platform::AcceptLocal(listener.get()));
    QVERIFY(accepted.isValid());
    for (const int fd : {listener.get(), caller.get(), accepted.get()}) {
        QVERIFY(ClosesOnExec(fd));
        QVERIFY(IsNonBlocking(fd));
    }
    errno = 0;
    // With nothing pending, accept returns -1 and EAGAIN at once instead of waiting, because the
    // listener does not block.
    QCOMPARE(platform::AcceptLocal(listener.get()), -1);
    QCOMPARE(errno, EAGAIN);
}

void TestUnixSocket::listenWhereSomethingIs_data()
{
    QTest::addColumn<QString>("something");
    QTest::newRow("a plain file") << "file";
    QTest::newRow("a folder") << "folder";
    QTest::newRow("a listener") << "listener";
}

// Whatever is there is left as it is; the caller decides what may go.
void TestUnixSocket::listenWhereSomethingIs()
{
    QFETCH(QString, something);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("s"));
    platform::Descriptor first;
    if (something == QLatin1String("listener")) {
        first.reset(platform::ListenLocal(path));
        QVERIFY(first.isValid());
    } else {
        QVERIFY(PutInTheWay(path, something));
    }
    errno = 0;
    // A file, a folder and a live listener all give EADDRINUSE, and none of them is removed.
    QCOMPARE(platform::ListenLocal(path), -1);
    QCOMPARE(errno, EADDRINUSE);
    QVERIFY(QFileInfo::exists(path));
}

void TestUnixSocket::connectToNobody_data()
{
    QTest::addColumn<QString>("there");
    QTest::newRow("nothing") << "";
    QTest::newRow("a plain file") << "file";
    QTest::newRow("a folder") << "folder";
    QTest::newRow("the socket of a listener that is gone") << "gone";
}

// Nobody to answer is known at once, not after the deadline.
void TestUnixSocket::connectToNobody()
{
    QFETCH(QString, there);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("s"));
    if (there == QLatin1String("gone")) {
        // The temporary Descriptor closes at the end of this line, leaving the socket file with no
        // listener behind it.
        QVERIFY(platform::Descriptor(platform::ListenLocal(path)).isValid()); // closed, its file left
        QVERIFY(QFileInfo::exists(path));
    } else if (!there.isEmpty()) {
        QVERIFY(PutInTheWay(path, there));
    }
    QElapsedTimer took;
    took.start();
    QCOMPARE(platform::ConnectLocal(path, QDeadlineTimer(5000)), -1);
    // Well under the 5000 ms deadline: a refused connection returns at once instead of waiting.
    QVERIFY2(took.elapsed() < 1000, QByteArray::number(took.elapsed()).constData());
}

// Far more than the socket holds at once goes out whole, as the reader takes it.
void TestUnixSocket::sendAllInPieces()
{
    QTemporaryDir folder;
    platform::Descriptor ends[2];
    QVERIFY(Connect(folder.filePath(QStringLiteral("s")), ends));
    // 4 << 20 = 4,194,304 bytes, far more than a socket buffer holds.
    QByteArray bytes(4 << 20, Qt::Uninitialized);
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i * 7 + i / 4096);

    QByteArray received;
    // The reader needs its own thread: SendAll can only finish while the other end is being
    // drained.
    std::thread reader([&received, fd = ends[1].get(), size = bytes.size()] {
        char buffer[1000];
        // Stops when every byte has arrived or when nothing comes for 10 s.
        while (received.size() < size && platform::WaitUntilReady(fd, POLLIN, QDeadlineTimer(10000))) {
            const qint64 got = platform::ReceiveNow(fd, buffer, sizeof buffer);
            // EAGAIN after a wake-up only means the data was not there yet; end of stream or any
            // other error ends the loop.
            if (got <= 0 && errno != EAGAIN)
                break;
            if (got > 0)
                received.append(buffer, got);
        }
    });
    const bool sent = platform::SendAll(ends[0].get(), bytes, QDeadlineTimer(30000));
    reader.join();
    QVERIFY(sent);
    QCOMPARE(received.size(), bytes.size());
    QVERIFY(received == bytes);
}

void TestUnixSocket::sendAllGivesUpAtItsDeadline()
{
    QTemporaryDir folder;
    platform::Descriptor ends[2];
    QVERIFY(Connect(folder.filePath(QStringLiteral("s")), ends));
    QElapsedTimer took;
    took.start();
    // Nobody reads, so the buffer fills and SendAll must give up at its 300 ms deadline.
    QVERIFY(!platform::SendAll(ends[0].get(), QByteArray(64 << 20, 'x'), QDeadlineTimer(300)));
    // At least 290 ms shows it did not give up early; under 5 s shows it did not hang.
    QVERIFY2(took.elapsed() >= 290 && took.elapsed() < 5000, QByteArray::number(took.elapsed()).constData());
}

void TestUnixSocket::interruptedWaitKeepsItsDeadline_data()
{
    QTest::addColumn<int>("byteAfterMs");
    QTest::addColumn<bool>("ready");
    QTest::newRow("nothing comes") << -1 << false;
    QTest::newRow("a byte comes after 150 ms") << 150 << true;
}

// Signals arriving all the while neither end a wait early nor make it longer.
void TestUnixSocket::interruptedWaitKeepsItsDeadline()
{
    QFETCH(int, byteAfterMs);
    QFETCH(bool, ready);
    QTemporaryDir folder;
    platform::Descriptor ends[2];
    QVERIFY(Connect(folder.filePath(QStringLiteral("s")), ends));
    std::thread writer;
    // One byte written from the other end after byteAfterMs makes the wait end as ready.
    if (byteAfterMs >= 0)
        writer = std::thread([fd = ends[1].get(), byteAfterMs] {
            std::this_thread::sleep_for(std::chrono::milliseconds(byteAfterMs));
            (void)platform::SendNow(fd, "!", 1);
        });
    QElapsedTimer took;
    took.start();
    bool result;
    {
        // Scoped around the wait alone, so the signals stop before the join and the checks.
        const Interruptions interruptions;
        result = platform::WaitUntilReady(ends[0].get(), POLLIN, QDeadlineTimer(600));
    }
    const qint64 elapsed = took.elapsed();
    if (writer.joinable())
        writer.join();
    QCOMPARE(result, ready);
    // For example, the 150 row expects 140 to 549 ms, and the no-byte row expects 590 to 999 ms.
    const qint64 expected = ready ? byteAfterMs : 600;
    QVERIFY2(elapsed >= expected - 10 && elapsed < expected + 400, QByteArray::number(elapsed).constData());
    char byte = 0;
    // When ready, the byte is there to read; otherwise the socket does not block, so ReceiveNow
    // returns -1 at once.
    QCOMPARE(platform::ReceiveNow(ends[0].get(), &byte, 1), qint64(ready ? 1 : -1));
}

// Writing to a caller that hung up fails with EPIPE; the process lives on.
void TestUnixSocket::gonePeerRaisesNoSignal()
{
    QTemporaryDir folder;
    platform::Descriptor ends[2];
    QVERIFY(Connect(folder.filePath(QStringLiteral("s")), ends));
    // Closes the caller's end, so the listener's end now has no peer.
    ends[0].reset();
    errno = 0;
    // The send fails with EPIPE instead of a SIGPIPE ending the test process.
    QCOMPARE(platform::SendNow(ends[1].get(), "x", 1), qint64(-1));
    QCOMPARE(errno, EPIPE);
    // SendAll reports the failure as false instead of retrying until its deadline.
    QVERIFY(!platform::SendAll(ends[1].get(), "greeting", QDeadlineTimer(1000)));
}

QTEST_GUILESS_MAIN(TestUnixSocket)
#include "tst_unixsocket.moc"
