#include "CmFile.h"

#include <atomic>
#include <cerrno>
#include <cstring>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "CmText.h"

namespace {
constexpr std::size_t kScratchFolderSize = 4096;
} // namespace

extern "C" {
__attribute__((visibility("default"))) char orlith_cm_scratch_folder[kScratchFolderSize] = "";
}

namespace orlith::common {
namespace {

// As many hops as the system itself follows before it gives up with ELOOP.
constexpr int kMaxLinkHops = 40;
// Names tried for a temporary file before the folder counts as unable to take one.
constexpr int kTempNameAttempts = 100;
constexpr std::size_t kReadChunk = 65536;
constexpr mode_t kPermissionBits = 07777;
constexpr mode_t kNewFileMode = 0666; // the umask takes its part off

// The errno for a path that exists but is no regular file.
int NotRegularError(mode_t mode)
{
    return S_ISDIR(mode) ? EISDIR : ENODEV;
}

// The text of a symbolic link; ENOENT-like errno on failure.
int ReadLinkText(const std::string& path, std::string& text)
{
    std::string buffer(256, '\0');
    for (;;) {
        const ssize_t length = ::readlink(path.c_str(), buffer.data(), buffer.size());
        if (length < 0)
            return errno;
        if (static_cast<std::size_t>(length) < buffer.size()) {
            text.assign(buffer.data(), static_cast<std::size_t>(length));
            return 0;
        }
        buffer.resize(buffer.size() * 2);
    }
}

// Follows path through symbolic links to the file a write replaces: resolved
// is that file's path (a link's text is read relative to the link's folder).
// exists tells whether it exists; st holds its status then. 0, or the errno
// that stopped the walk (ELOOP for a cycle).
int ResolveLinks(const std::string& path, std::string& resolved, struct stat& st, bool& exists)
{
    resolved = path;
    exists = false;
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        if (::lstat(resolved.c_str(), &st) != 0)
            return errno == ENOENT ? 0 : errno;
        if (!S_ISLNK(st.st_mode)) {
            exists = true;
            return 0;
        }
        std::string text;
        if (const int error = ReadLinkText(resolved, text); error != 0)
            return error;
        resolved = text.starts_with('/') ? text : std::string(CmFolderOf(resolved)) + text;
    }
    return ELOOP;
}

int WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0)
            return EIO;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

// Creates a new, empty file beside target (a resolved path); its descriptor,
// or -1 with errno set.
int CreateTemp(const std::string& target, std::string& temp)
{
    static std::atomic<unsigned> counter{0};
    const std::string folder(CmFolderOf(target));
    const std::string name(CmFileNameOf(target));
    for (int attempt = 0; attempt < kTempNameAttempts; ++attempt) {
        temp = folder + "." + name + ".korvane-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) +
               ".tmp";
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kNewFileMode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

// Fills the temporary file and closes it; 0 or the errno of the failed step.
int FillTemp(int fd, std::string_view bytes, CmFlush flush, const struct stat* existing)
{
    int error = 0;
    if (existing != nullptr) {
        // The owner can only be kept where we may set it; the content matters
        // more. It goes first because a change of owner clears set-id bits.
        [[maybe_unused]] const int owned = ::fchown(fd, existing->st_uid, existing->st_gid);
        if (::fchmod(fd, existing->st_mode & kPermissionBits) != 0)
            error = errno;
    }
    if (error == 0)
        error = WriteAll(fd, bytes);
    if (error == 0 && flush == CmFlush::kYes && ::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    return error;
}

// strerror_r comes in two flavours; both end up here.
[[maybe_unused]] const char* ErrorTextOf(int result, const char* buffer)
{
    return result == 0 ? buffer : "Unknown error";
}

[[maybe_unused]] const char* ErrorTextOf(const char* text, const char*)
{
    return text;
}

template <typename Char>
std::basic_string_view<Char> FolderPart(std::basic_string_view<Char> path)
{
    const std::size_t slash = path.rfind(Char('/'));
    return slash == std::basic_string_view<Char>::npos ? path.substr(0, 0) : path.substr(0, slash + 1);
}

template <typename Char>
std::basic_string_view<Char> FileNamePart(std::basic_string_view<Char> path)
{
    const std::size_t slash = path.rfind(Char('/'));
    return slash == std::basic_string_view<Char>::npos ? path : path.substr(slash + 1);
}

// The scratch folder lives in one exported object, found through the
// executable like the message hub: every module links its own copy of the
// framework, and the modules write the staged project files.
char* ScratchFolder()
{
    static char* folder = [] {
        void* found = dlsym(RTLD_DEFAULT, "orlith_cm_scratch_folder");
        return found != nullptr ? static_cast<char*>(found) : orlith_cm_scratch_folder;
    }();
    return folder;
}

// kNo for a path inside the scratch folder, else the flush asked for.
CmFlush FlushFor(const std::string& path, CmFlush flush)
{
    const std::string_view scratch = ScratchFolder();
    return !scratch.empty() && path.starts_with(scratch) ? CmFlush::kNo : flush;
}

} // namespace

void CmSetScratchFolder(const std::string& folder)
{
    const std::string named = folder.empty() || folder.ends_with('/') ? folder : folder + "/";
    // A folder too long to hold is no scratch folder: its files are flushed.
    const std::size_t kept = named.size() < kScratchFolderSize ? named.size() : 0;
    std::memcpy(ScratchFolder(), named.data(), kept);
    ScratchFolder()[kept] = '\0';
}

int CmWriteTempBeside(const std::string& target, std::string_view bytes, CmFlush flush, std::string& temp)
{
    temp.clear();
    if (target.empty())
        return ENOENT;
    std::string resolved;
    struct stat st {};
    bool exists = false;
    if (const int error = ResolveLinks(target, resolved, st, exists); error != 0)
        return error;
    if (exists && !S_ISREG(st.st_mode))
        return NotRegularError(st.st_mode);
    if (exists && ::access(resolved.c_str(), W_OK) != 0)
        return errno; // a read-only file stays the user's choice
    std::string path;
    const int fd = CreateTemp(resolved, path);
    if (fd < 0)
        return errno;
    if (const int error = FillTemp(fd, bytes, FlushFor(path, flush), exists ? &st : nullptr); error != 0) {
        ::unlink(path.c_str());
        return error;
    }
    temp = std::move(path);
    return 0;
}

int CmRenameOver(const std::string& temp, const std::string& target)
{
    std::string resolved;
    struct stat st {};
    bool exists = false;
    int error = target.empty() ? ENOENT : ResolveLinks(target, resolved, st, exists);
    if (error == 0 && ::rename(temp.c_str(), resolved.c_str()) != 0)
        error = errno;
    if (error != 0)
        ::unlink(temp.c_str());
    return error;
}

int CmReplaceFile(const std::string& target, std::string_view bytes, CmFlush flush)
{
    std::string temp;
    if (const int error = CmWriteTempBeside(target, bytes, flush, temp); error != 0)
        return error;
    const CmFlush folderFlush = FlushFor(temp, flush);
    if (const int error = CmRenameOver(temp, target); error != 0)
        return error;
    if (folderFlush == CmFlush::kYes) {
        // The file is replaced already; a folder that cannot be flushed (some
        // file systems refuse) does not make the save a failure.
        [[maybe_unused]] const int synced = CmSyncFolder(std::string(CmFolderOf(temp)));
    }
    return 0;
}

int CmReplaceFile(const std::wstring& target, std::string_view bytes, CmFlush flush)
{
    return CmReplaceFile(CmPathToBytes(target), bytes, flush);
}

int CmSyncFolder(const std::string& folder)
{
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    int error = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return error;
}

int CmReadFile(const std::string& path, std::string& bytes)
{
    bytes.clear();
    if (path.empty())
        return ENOENT;
    // O_NONBLOCK: opening a FIFO must not wait for a writer; it is refused
    // below anyway, and a regular file ignores the flag.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    struct stat st {};
    int error = ::fstat(fd, &st) == 0 ? 0 : errno;
    if (error == 0 && !S_ISREG(st.st_mode))
        error = NotRegularError(st.st_mode);
    std::string chunk(kReadChunk, '\0');
    while (error == 0) {
        const ssize_t n = ::read(fd, chunk.data(), chunk.size());
        if (n == 0)
            break;
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            error = errno;
        else
            bytes.append(chunk.data(), static_cast<std::size_t>(n));
    }
    ::close(fd);
    if (error != 0)
        bytes.clear();
    return error;
}

int CmReadFile(const std::wstring& path, std::string& bytes)
{
    return CmReadFile(CmPathToBytes(path), bytes);
}

int CmCheckRegularFile(const std::string& path)
{
    struct stat st {};
    if (path.empty())
        return ENOENT;
    if (::stat(path.c_str(), &st) != 0)
        return errno;
    return S_ISREG(st.st_mode) ? 0 : NotRegularError(st.st_mode);
}

std::string CmErrorText(int error)
{
    char buffer[256] = {};
    return ErrorTextOf(::strerror_r(error, buffer, sizeof buffer), buffer);
}

std::string_view CmFolderOf(std::string_view path)
{
    return FolderPart(path);
}

std::string_view CmFileNameOf(std::string_view path)
{
    return FileNamePart(path);
}

std::wstring_view CmFolderOf(std::wstring_view path)
{
    return FolderPart(path);
}

std::wstring_view CmFileNameOf(std::wstring_view path)
{
    return FileNamePart(path);
}

std::string CmExecutablePath()
{
    std::string path;
    return ReadLinkText("/proc/self/exe", path) == 0 ? path : std::string();
}

} // namespace orlith::common
