#include "platform/UnixSocket.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>

#include <QFile>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr int SocketFlags = SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC;
// How long a start pauses before it knocks again at a listener whose queue is full.
constexpr qint64 FullQueuePauseMs = 10;

bool MakeAddress(const QString &path, sockaddr_un *address)
{
    const QByteArray native = QFile::encodeName(path);
    if (native.isEmpty() || size_t(native.size()) >= sizeof address->sun_path)
        return false;
    std::memset(address, 0, sizeof *address);
    address->sun_family = AF_UNIX;
    std::memcpy(address->sun_path, native.constData(), size_t(native.size()));
    return true;
}

// A new socket for `path`, with the path's address filled in; -1, errno set,
// when the path does not fit an address or no socket can be had.
int SocketFor(const QString &path, sockaddr_un *address)
{
    if (!MakeAddress(path, address)) {
        errno = ENAMETOOLONG;
        return -1;
    }
    return ::socket(AF_UNIX, SocketFlags, 0);
}

const sockaddr *AsGeneric(const sockaddr_un &address)
{
    return reinterpret_cast<const sockaddr *>(&address);
}

// poll()'s timeout for what is left of a deadline: -1 to wait for ever.
int PollTimeout(QDeadlineTimer deadline)
{
    const qint64 remaining = deadline.remainingTime();
    return remaining < 0 ? -1 : int(std::min<qint64>(remaining, INT_MAX));
}

// A non-blocking connect that did not complete at once: its outcome once the
// socket becomes writable.
bool FinishConnect(int fd, QDeadlineTimer deadline)
{
    if (!WaitUntilReady(fd, POLLOUT, deadline)) {
        errno = ETIMEDOUT;
        return false;
    }
    int error = 0;
    socklen_t length = sizeof error;
    if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0)
        return false;
    errno = error;
    return error == 0;
}

} // namespace

int Descriptor::release()
{
    const int fd = m_fd;
    m_fd = -1;
    return fd;
}

void Descriptor::reset(int fd)
{
    if (m_fd >= 0) {
        const int saved = errno;
        ::close(m_fd); // not retried on EINTR: Linux has closed it already
        errno = saved;
    }
    m_fd = fd;
}

bool FitsSocketAddress(const QString &path)
{
    sockaddr_un address;
    return MakeAddress(path, &address);
}

int ListenLocal(const QString &path)
{
    sockaddr_un address;
    Descriptor socket(SocketFor(path, &address));
    if (!socket.isValid() || ::bind(socket.get(), AsGeneric(address), sizeof address) != 0)
        return -1;
    if (::listen(socket.get(), SOMAXCONN) != 0) {
        const int error = errno;
        ::unlink(address.sun_path); // ours: bind made it a moment ago
        errno = error;
        return -1;
    }
    return socket.release();
}

int AcceptLocal(int listener)
{
    int fd;
    do
        fd = ::accept4(listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    return fd;
}

int ConnectLocal(const QString &path, QDeadlineTimer deadline)
{
    sockaddr_un address;
    Descriptor socket(SocketFor(path, &address));
    if (!socket.isValid())
        return -1;
    for (;;) {
        if (::connect(socket.get(), AsGeneric(address), sizeof address) == 0 || errno == EISCONN)
            return socket.release();
        if (errno == EINPROGRESS || errno == EALREADY)
            return FinishConnect(socket.get(), deadline) ? socket.release() : -1;
        if (errno == EINTR)
            continue;
        // A full queue means a listener that is busy, not gone: knock again.
        if (errno != EAGAIN || deadline.hasExpired())
            return -1;
        const qint64 remaining = deadline.remainingTime();
        ::poll(nullptr, 0, int(remaining < 0 ? FullQueuePauseMs : std::min(FullQueuePauseMs, remaining)));
    }
}

qint64 SendNow(int fd, const char *data, qint64 size)
{
    ssize_t sent;
    do
        sent = ::send(fd, data, size_t(size), MSG_NOSIGNAL | MSG_DONTWAIT);
    while (sent < 0 && errno == EINTR);
    return sent;
}

qint64 ReceiveNow(int fd, char *buffer, qint64 size)
{
    ssize_t received;
    do
        received = ::recv(fd, buffer, size_t(size), MSG_DONTWAIT);
    while (received < 0 && errno == EINTR);
    return received;
}

bool WaitUntilReady(int fd, short events, QDeadlineTimer deadline)
{
    pollfd watched = {fd, events, 0};
    for (;;) {
        const int ready = ::poll(&watched, 1, PollTimeout(deadline));
        if (ready > 0)
            return true;
        if (ready == 0 || errno != EINTR)
            return false;
    }
}

bool SendAll(int fd, const QByteArray &bytes, QDeadlineTimer deadline)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 sent = SendNow(fd, bytes.constData() + done, bytes.size() - done);
        if (sent > 0)
            done += sent;
        else if (sent == 0 || errno != EAGAIN || !WaitUntilReady(fd, POLLOUT, deadline))
            return false;
    }
    return true;
}

} // namespace platform
