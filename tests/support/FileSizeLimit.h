#pragma once

#include <csignal>

#include <sys/resource.h>

// Lowers this process's file size limit for the life of the object: a write
// that would make a file larger than `bytes` fails with "File too large"
// (EFBIG; SIGXFSZ is ignored meanwhile, so it does not end the test), while
// reading goes on as before. So a save can be made to fail on a folder that
// still holds the old, readable file; root is bound by it as any user is. The
// hard limit stays, so the old soft limit comes back at the end.
class ScopedFileSizeLimit {
public:
    explicit ScopedFileSizeLimit(rlim_t bytes)
    {
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        m_ok = ::getrlimit(RLIMIT_FSIZE, &m_old) == 0;
        if (m_ok) {
            const rlimit lowered{bytes, m_old.rlim_max};
            m_ok = ::setrlimit(RLIMIT_FSIZE, &lowered) == 0;
        }
    }
    ~ScopedFileSizeLimit()
    {
        if (m_ok)
            ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    ScopedFileSizeLimit(const ScopedFileSizeLimit &) = delete;
    ScopedFileSizeLimit &operator=(const ScopedFileSizeLimit &) = delete;

    // False when the limit could not be set: the test cannot go on.
    bool ok() const { return m_ok; }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = SIG_DFL;
    bool m_ok = false;
};
