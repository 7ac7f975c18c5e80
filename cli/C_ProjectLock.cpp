#include "C_ProjectLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

namespace tk8::cli {
namespace {

// How often a waiting command tries again.
constexpr std::chrono::milliseconds kPollInterval{20};

// Whether fd is still the file that path names.
bool StillNamedBy(int fd, const std::string& path)
{
    struct stat held {};
    struct stat named {};
    return ::fstat(fd, &held) == 0 && ::stat(path.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
           held.st_ino == named.st_ino;
}

} // namespace

C_ProjectLock::~C_ProjectLock()
{
    Release();
}

void C_ProjectLock::Release()
{
    if (m_fd >= 0)
        ::close(m_fd); // closing the last descriptor drops the lock
    m_fd = -1;
}

int C_ProjectLock::Acquire(const std::string& path, E_Mode mode, std::chrono::milliseconds wait)
{
    Release();
    const int operation = (mode == E_Mode::kExclusive ? LOCK_EX : LOCK_SH) | LOCK_NB;
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        // O_NONBLOCK: a FIFO put in the project's place must not hang us here.
        const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0)
            return errno;
        if (::flock(fd, operation) == 0) {
            if (StillNamedBy(fd, path)) {
                m_fd = fd;
                return 0;
            }
            ::close(fd); // replaced while we waited: lock the new file
            continue;
        }
        const int error = errno;
        ::close(fd);
        if (error != EWOULDBLOCK && error != EINTR)
            return error;
        if (std::chrono::steady_clock::now() >= deadline)
            return EWOULDBLOCK;
        std::this_thread::sleep_for(kPollInterval);
    }
}

} // namespace tk8::cli
