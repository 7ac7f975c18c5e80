#pragma once
#include <chrono>
#include <string>

namespace tk8::cli {

// An advisory lock (flock) on a project file, held from before the project is
// read until the command ends, so that two korvane commands on one project run
// one after the other instead of each saving over the other's edit.
//
// The lock is on the project file itself rather than on a lock file beside
// it: a read-only project can still be previewed, and nothing is left in the
// user's folder. A save renames a new project file into place, so a command
// that waited may hold the lock of a file that is no longer the project; the
// lock is therefore retaken until it is on the file the path names.
class C_ProjectLock {
public:
    enum class E_Mode {
        kShared,    // reading commands: several at once
        kExclusive, // saving commands: one, and no reader
    };

    C_ProjectLock() = default;
    ~C_ProjectLock();
    C_ProjectLock(const C_ProjectLock&) = delete;
    C_ProjectLock& operator=(const C_ProjectLock&) = delete;

    // Locks path (bytes; a symbolic link locks its target), waiting up to
    // `wait` for another holder. 0 when locked (until the object goes),
    // EWOULDBLOCK when the wait ran out, else the errno of opening the file.
    int Acquire(const std::string& path, E_Mode mode, std::chrono::milliseconds wait);

private:
    void Release();

    int m_fd = -1;
};

} // namespace tk8::cli
