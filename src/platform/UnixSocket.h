#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QString>

// Local stream sockets (AF_UNIX) with the system calls' rough edges filed
// off: every descriptor is non-blocking and closed on exec, calls interrupted
// by a signal are made again, and a peer that went away never raises SIGPIPE.
// Functions that return -1 leave the reason in errno.
namespace platform {

// Owns one descriptor and closes it, leaving errno as it was.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : m_fd(fd) {}
    ~Descriptor() { reset(); }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;

    int get() const { return m_fd; }
    bool isValid() const { return m_fd >= 0; }
    int release();
    void reset(int fd = -1);

private:
    int m_fd;
};

// A socket's address holds its path and the closing NUL in a fixed 108 bytes.
[[nodiscard]] bool FitsSocketAddress(const QString &path);

// A socket listening at `path`; EADDRINUSE when anything is there already.
[[nodiscard]] int ListenLocal(const QString &path);

// The next connection waiting at a listening socket; EAGAIN when none is.
[[nodiscard]] int AcceptLocal(int listener);

// A socket connected to `path`, waiting no longer than the deadline for room
// in a busy listener's queue; -1 at once when nobody listens there.
[[nodiscard]] int ConnectLocal(const QString &path, QDeadlineTimer deadline);

// Bytes sent or received without waiting, as send() and recv() count them
// (0 received is the end of the stream); EAGAIN when the socket is not ready.
[[nodiscard]] qint64 SendNow(int fd, const char *data, qint64 size);
[[nodiscard]] qint64 ReceiveNow(int fd, char *buffer, qint64 size);

// Waits until `events` (poll's POLLIN, POLLOUT) come, the peer hangs up, or
// the deadline passes; false on the deadline.
[[nodiscard]] bool WaitUntilReady(int fd, short events, QDeadlineTimer deadline);

// All of `bytes`, sent in as many pieces as the socket takes before the deadline.
[[nodiscard]] bool SendAll(int fd, const QByteArray &bytes, QDeadlineTimer deadline);

} // namespace platform
