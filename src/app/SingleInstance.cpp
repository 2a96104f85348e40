#include "SingleInstance.h"

#include <cerrno>

#include <QCryptographicHash>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLockFile>
#include <QSocketNotifier>
#include <QSysInfo>
#include <QThread>
#include <QTimer>

#include "platform/PrivateFolder.h"
#include "platform/UnixSocket.h"

#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

const QByteArray ShowRequest = "tolvik-show\n";
const QByteArray Greeting = "tolvik-shown\n";
const QString LockFileName = QStringLiteral("tolvik.lock");

// A planner writes its name into the lock right after making it; a lock
// without one that is older than this was left half made.
constexpr qint64 HalfMadeLockAgeMs = 2000;
// How long a start keeps trying before it gives up on a lock it cannot read.
constexpr qint64 GiveUpMs = 5000;
constexpr unsigned long RetryMs = 50;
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

bool IsOlderThan(const QString &path, qint64 milliseconds)
{
    const QDateTime modified = QFileInfo(path).lastModified();
    return modified.isValid() && modified.msecsTo(QDateTime::currentDateTime()) > milliseconds;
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
    m_lock = std::make_unique<QLockFile>(m_lockPath);
    // Only a lock whose owner is gone is stale, however long a planner runs.
    m_lock->setStaleLockTime(0);
}

SingleInstance::~SingleInstance()
{
    // The socket goes before the lock: once the lock is free, a new planner
    // may already be listening at the same name.
    stopListening();
}

SingleInstance::Outcome SingleInstance::start()
{
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        errno = 0;
        if (m_lock->tryLock(0)) {
            listen();
            return Outcome::Primary;
        }
        if (m_lock->error() != QLockFile::LockFailedError) {
            m_errorNumber = lockErrorNumber(errno);
            return Outcome::Failed;
        }
        const Holder holder = lockHolder();
        if (holder == Holder::Alive) {
            if (askRunningPlanner())
                return Outcome::HandedOver;
            // The holder may have ended meanwhile; else it is a planner still starting.
            if (m_lock->tryLock(0)) {
                listen();
                return Outcome::Primary;
            }
            return Outcome::OtherStarting;
        }
        // A lock of a planner that is gone is taken over by tryLock itself. One
        // that names nobody is a folder in the lock's place, or the lock of a
        // planner that died before it wrote its name.
        if (holder == Holder::Unnamed) {
            if (!QFileInfo(m_lockPath).isFile()) {
                m_errorNumber = EEXIST;
                return Outcome::Failed;
            }
            if (IsOlderThan(m_lockPath, HalfMadeLockAgeMs))
                (void)m_lock->removeStaleLockFile(); // refused while a live owner holds it
        }
        if (waited.elapsed() > GiveUpMs) {
            m_errorNumber = EEXIST;
            return Outcome::Failed;
        }
        QThread::msleep(RetryMs);
    }
}

SingleInstance::Holder SingleInstance::lockHolder() const
{
    qint64 pid = 0;
    QString hostName;
    QString appName;
    if (!m_lock->getLockInfo(&pid, &hostName, &appName) || pid <= 0)
        return Holder::Unnamed;
    if (!hostName.isEmpty() && hostName != QSysInfo::machineHostName())
        return Holder::Alive; // another machine's planner: we cannot look, so it counts as running
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM ? Holder::Alive : Holder::Gone;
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

int SingleInstance::lockErrorNumber(int errorAfterTry) const
{
    if (errorAfterTry != 0)
        return errorAfterTry;
    const QByteArray folder = QFile::encodeName(QFileInfo(m_lockPath).path());
    struct stat info;
    if (::stat(folder.constData(), &info) != 0)
        return errno;
    if (!S_ISDIR(info.st_mode))
        return ENOTDIR;
    if (::access(folder.constData(), W_OK | X_OK) != 0)
        return errno;
    struct statvfs filesystem;
    if (::statvfs(folder.constData(), &filesystem) == 0 && (filesystem.f_flag & ST_RDONLY))
        return EROFS;
    return 0;
}
