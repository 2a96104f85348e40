#include "SingleInstance.h"

#include <cerrno>

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QTimer>

#include "platform/PrivateFolder.h"
#include "platform/UnixSocket.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray ShowRequest = "tolvik-show\n";
const QByteArray Greeting = "tolvik-shown\n";
const QString LockFileName = QStringLiteral("tolvik.lock");

// Times a start takes the lock anew after finding it was taken on a lock
// file that an ending planner had just removed.
constexpr int LockAttempts = 8;
// What a start gives the running planner: to take its call, to take the
// request, to send the greeting.
constexpr qint64 ConnectMs = 1000;
constexpr qint64 SendMs = 1000;
constexpr qint64 GreetingMs = 3000;
// A start says its request as soon as it is through and waits no longer than
// the above; a caller still silent after twice that is no start of ours.
constexpr int CallerPatienceMs = 10000;
// Connections taken at one ring, so a flood of them cannot hold up the window.
constexpr int CallersPerRing = 16;
// How long the doorbell stays off when no descriptor is left for a caller.
constexpr int NoDescriptorPauseMs = 1000;

QString FolderKey(const QString &dataFolder)
{
    const QDir dir(dataFolder);
    const QString canonical = dir.canonicalPath().isEmpty() ? dir.absolutePath() : dir.canonicalPath();
    return QString::fromLatin1(
        QCryptographicHash::hash(QFile::encodeName(canonical), QCryptographicHash::Sha256).toHex().left(32));
}

// Only a file that is not a folder is ever removed from the socket's place.
bool RemoveNonFolder(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat info;
    return ::lstat(native.constData(), &info) == 0 && !S_ISDIR(info.st_mode) && ::unlink(native.constData()) == 0;
}

// The planner's greeting, and whatever came with it before the deadline.
QByteArray ReadReply(int fd, QDeadlineTimer deadline)
{
    QByteArray reply;
    char buffer[64];
    while (!reply.contains('\n') && reply.size() <= Greeting.size() && platform::WaitUntilReady(fd, POLLIN, deadline)) {
        const qint64 received = platform::ReceiveNow(fd, buffer, sizeof buffer);
        if (received > 0)
            reply.append(buffer, received);
        else if (received == 0 || errno != EAGAIN)
            break;
    }
    // Bytes right behind the greeting make it another answer.
    const qint64 behind = platform::ReceiveNow(fd, buffer, sizeof buffer);
    if (behind > 0)
        reply.append(buffer, behind);
    return reply;
}

// One start at the doorbell, dealt with only as its socket is ready, so the
// planner never waits for it: its request is read, the greeting sent, and the
// line hung up on. A caller that says anything else, or keeps quiet, is hung
// up on unanswered.
class Caller : public QObject {
public:
    Caller(int fd, SingleInstance *instance);
    ~Caller() override { close(); }

private:
    void hear();
    void greet();
    void close();
    void hangUp();

    platform::Descriptor m_fd;
    SingleInstance *m_instance;
    QSocketNotifier m_readable;
    QSocketNotifier m_writable;
    QTimer m_patience;
    QByteArray m_heard;
    QByteArray m_unsent;
};

Caller::Caller(int fd, SingleInstance *instance)
    : QObject(instance), m_fd(fd), m_instance(instance), m_readable(fd, QSocketNotifier::Read),
      m_writable(fd, QSocketNotifier::Write)
{
    m_writable.setEnabled(false);
    connect(&m_readable, &QSocketNotifier::activated, this, &Caller::hear);
    connect(&m_writable, &QSocketNotifier::activated, this, &Caller::greet);
    m_patience.setSingleShot(true);
    connect(&m_patience, &QTimer::timeout, this, &Caller::hangUp);
    m_patience.start(CallerPatienceMs);
}

void Caller::hear()
{
    char buffer[64];
    const qint64 received = platform::ReceiveNow(m_fd.get(), buffer, sizeof buffer);
    if (received < 0 && errno == EAGAIN)
        return;
    if (received <= 0) {
        hangUp();
        return;
    }
    m_heard.append(buffer, received);
    if (!m_heard.startsWith(ShowRequest)) {
        if (!ShowRequest.startsWith(m_heard))
            hangUp(); // not ours: never obeyed
        return;       // else the rest is still coming
    }
    m_readable.setEnabled(false);
    m_unsent = Greeting;
    greet();
    emit m_instance->activationRequested();
}

void Caller::greet()
{
    while (!m_unsent.isEmpty()) {
        const qint64 sent = platform::SendNow(m_fd.get(), m_unsent.constData(), m_unsent.size());
        if (sent < 0 && errno == EAGAIN) {
            m_writable.setEnabled(true);
            return;
        }
        if (sent <= 0)
            break; // the caller is gone
        m_unsent.remove(0, sent);
    }
    hangUp(); // the end of the stream follows the greeting
}

void Caller::close()
{
    if (!m_fd.isValid())
        return;
    // The notifiers let go of the descriptor before it is closed.
    m_readable.setEnabled(false);
    m_writable.setEnabled(false);
    m_patience.stop();
    m_fd.reset();
}

void Caller::hangUp()
{
    close();
    deleteLater(); // it may be inside one of its own notifiers' signals
}

} // namespace

SingleInstance::SingleInstance(const QString &dataFolder, bool folderWritable, QObject *parent) : QObject(parent)
{
    const QString privateFolder = platform::PrivateRuntimeFolder();
    const QString key = FolderKey(dataFolder);
    const QString socketPath = QDir(privateFolder).filePath(key + QStringLiteral(".socket"));
    // A private folder so deep that the socket's path does not fit an address
    // counts as none: nothing listens, and the lock still keeps others out.
    if (!privateFolder.isEmpty() && platform::FitsSocketAddress(socketPath))
        m_socketPath = socketPath;
    m_lockPath = folderWritable || privateFolder.isEmpty()
                     ? QDir(dataFolder).filePath(LockFileName)
                     : QDir(privateFolder).filePath(key + QStringLiteral(".lock"));
}

SingleInstance::~SingleInstance()
{
    // The socket goes before the lock: once the lock is free, a new planner
    // may already be listening at the same name.
    stopListening();
    // Removed while still held: a start that opened the file just before
    // finds, once it has the lock, that the file at the path is not the one
    // it locked, and tries again.
    if (m_lock.isValid())
        ::unlink(QFile::encodeName(m_lockPath).constData());
}

SingleInstance::Outcome SingleInstance::start()
{
    LockResult lock = takeLock();
    if (lock == LockResult::Held) {
        if (askRunningPlanner())
            return Outcome::HandedOver;
        // The holder may have ended meanwhile; else it is a planner still starting.
        lock = takeLock();
    }
    switch (lock) {
    case LockResult::Taken:
        listen();
        return Outcome::Primary;
    case LockResult::Held:
        return Outcome::OtherStarting;
    case LockResult::Failed:
        break;
    }
    return Outcome::Failed;
}

// The lock is the kernel's lock on the open lock file, not the file itself:
// it goes with the process however that ends, so the file a killed planner
// leaves behind is simply locked again, and nothing needs to be written into
// it or synced to disk.
SingleInstance::LockResult SingleInstance::takeLock()
{
    const QByteArray path = QFile::encodeName(m_lockPath);
    for (int attempt = 0; attempt < LockAttempts; ++attempt) {
        platform::Descriptor lock(::open(path.constData(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644));
        if (!lock.isValid()) {
            m_error = codec::FileErrorOf(errno, m_lockPath);
            return LockResult::Failed;
        }
        int locked = 0;
        do
            locked = ::flock(lock.get(), LOCK_EX | LOCK_NB);
        while (locked != 0 && errno == EINTR);
        if (locked != 0) {
            if (errno == EWOULDBLOCK)
                return LockResult::Held;
            m_error = codec::FileErrorOf(errno, m_lockPath);
            return LockResult::Failed;
        }
        // A planner that was ending may have removed the file between our
        // open and our lock: a lock on a file nobody else can find keeps
        // nobody out. Only the file at the path counts.
        struct stat lockedFile;
        struct stat atPath;
        if (::fstat(lock.get(), &lockedFile) == 0 && ::stat(path.constData(), &atPath) == 0 &&
            lockedFile.st_dev == atPath.st_dev && lockedFile.st_ino == atPath.st_ino) {
            m_lock.reset(lock.release());
            return LockResult::Taken;
        }
    }
    m_error = codec::FileErrorOf(EAGAIN, m_lockPath);
    return LockResult::Failed;
}

bool SingleInstance::askRunningPlanner() const
{
    if (m_socketPath.isEmpty())
        return false;
    const platform::Descriptor socket(platform::ConnectLocal(m_socketPath, QDeadlineTimer(ConnectMs)));
    return socket.isValid() && platform::SendAll(socket.get(), ShowRequest, QDeadlineTimer(SendMs)) &&
           ReadReply(socket.get(), QDeadlineTimer(GreetingMs)) == Greeting;
}

void SingleInstance::listen()
{
    if (m_socketPath.isEmpty())
        return;
    // We hold the lock, so anything at the socket's name in our private folder
    // is left over from a planner that was killed.
    int listener = platform::ListenLocal(m_socketPath);
    if (listener < 0 && errno == EADDRINUSE && RemoveNonFolder(m_socketPath))
        listener = platform::ListenLocal(m_socketPath);
    if (listener < 0)
        return; // the planner still runs: the lock keeps others out
    m_listener.reset(listener);
    m_doorbell = new QSocketNotifier(m_listener.get(), QSocketNotifier::Read, this);
    connect(m_doorbell, &QSocketNotifier::activated, this, &SingleInstance::acceptCallers);
}

void SingleInstance::acceptCallers()
{
    for (int taken = 0; taken < CallersPerRing; ++taken) {
        const int fd = platform::AcceptLocal(m_listener.get());
        if (fd >= 0) {
            new Caller(fd, this); // a child: it goes with us at the latest
            continue;
        }
        if (errno == ECONNABORTED)
            continue; // that caller gave up already
        if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM)
            pauseDoorbell();
        return; // or EAGAIN: nobody else is waiting
    }
}

// The caller stays queued while the doorbell is off, instead of the notifier
// firing again at once for a connection there is no descriptor for.
void SingleInstance::pauseDoorbell()
{
    m_doorbell->setEnabled(false);
    QTimer::singleShot(NoDescriptorPauseMs, this, [this] {
        if (m_doorbell)
            m_doorbell->setEnabled(true);
    });
}

void SingleInstance::stopListening()
{
    if (!m_listener.isValid())
        return;
    delete m_doorbell; // lets go of the descriptor before it is closed
    m_doorbell = nullptr;
    m_listener.reset();
    ::unlink(QFile::encodeName(m_socketPath).constData());
}
