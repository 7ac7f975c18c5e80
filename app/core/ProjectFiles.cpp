#include "ProjectFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "CmText.h"

namespace tk8::app {
namespace {

using orlith::common::CmFromUtf8;
using orlith::common::CmToUtf8;

std::filesystem::path ToPath(const std::wstring& path)
{
    return std::filesystem::path(CmToUtf8(path));
}

bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

mode_t ModeForNewFile()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return static_cast<mode_t>(0666 & ~mask);
}

} // namespace

std::wstring DeriveProjectFile(const std::wstring& projectPath, std::wstring_view extension)
{
    const std::size_t slash = projectPath.rfind(L'/');
    const std::size_t nameStart = slash == std::wstring::npos ? 0 : slash + 1;
    std::wstring result = projectPath.substr(0, nameStart);
    const std::wstring_view name = std::wstring_view(projectPath).substr(nameStart);
    constexpr std::wstring_view kProjectExtension = L".kvp";
    if (name.find(kProjectExtension) == std::wstring_view::npos) {
        result.append(name);
        result.append(extension);
        return result;
    }
    std::size_t at = 0;
    while (at < name.size()) {
        const std::size_t found = name.find(kProjectExtension, at);
        if (found == std::wstring_view::npos) {
            result.append(name.substr(at));
            break;
        }
        result.append(name.substr(at, found - at));
        result.append(extension);
        at = found + kProjectExtension.size();
    }
    return result;
}

std::wstring WorkingCopyPath(const std::wstring& projectPath)
{
    return projectPath + L".bk";
}

bool WriteFileReplacing(const std::wstring& path, std::string_view bytes)
{
    const std::string target = CmToUtf8(path);
    if (target.empty())
        return false;
    struct stat existing {};
    const bool replacing = ::stat(target.c_str(), &existing) == 0;
    if (replacing && !S_ISREG(existing.st_mode))
        return false;

    std::string temp = target + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return false;
    const mode_t mode = replacing ? (existing.st_mode & 07777) : ModeForNewFile();
    bool ok = ::fchmod(fd, mode) == 0 && WriteAll(fd, bytes);
    ok = (::close(fd) == 0) && ok;
    if (ok)
        ok = std::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok)
        ::unlink(temp.c_str());
    return ok;
}

bool CopyFileReplacing(const std::wstring& from, const std::wstring& to)
{
    std::ifstream in(ToPath(from), std::ios::binary);
    if (!in)
        return false;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return false;
    return WriteFileReplacing(to, bytes);
}

bool PathExists(const std::wstring& path)
{
    std::error_code error;
    return !path.empty() && std::filesystem::exists(ToPath(path), error);
}

bool IsRegularFile(const std::wstring& path)
{
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(ToPath(path), error);
}

bool IsDirectory(const std::wstring& path)
{
    std::error_code error;
    return !path.empty() && std::filesystem::is_directory(ToPath(path), error);
}

bool IsPlainFileName(const std::wstring& name)
{
    if (name.empty() || name == L"." || name == L"..")
        return false;
    return name.find_first_of(std::wstring_view(L"/\\\0", 3)) == std::wstring::npos;
}

std::wstring JoinPath(const std::wstring& folder, const std::wstring& name)
{
    if (folder.empty())
        return name;
    if (folder.back() == L'/')
        return folder + name;
    return folder + L"/" + name;
}

std::wstring ExecutableDirectory()
{
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return std::wstring();
    return CmFromUtf8(exe.parent_path().string());
}

} // namespace tk8::app
