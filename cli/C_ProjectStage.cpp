#include "C_ProjectStage.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "CmMessage.h"
#include "CmText.h"
#include "ProjectFiles.h"

namespace tk8::cli {
namespace {

using orlith::common::CmFromUtf8;
using orlith::common::CmToUtf8;

std::wstring FileNameOf(const std::wstring& path)
{
    const std::size_t slash = path.rfind(L'/');
    return slash == std::wstring::npos ? path : path.substr(slash + 1);
}

std::wstring FolderOf(const std::wstring& path)
{
    const std::size_t slash = path.rfind(L'/');
    return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash + 1);
}

bool ReadBytes(const std::wstring& path, std::string& bytes)
{
    std::ifstream in(CmToUtf8(path), std::ios::binary);
    if (!in)
        return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// Writes bytes to a new temporary file beside target; its name, or empty.
std::string WriteBeside(const std::string& target, const std::string& bytes)
{
    struct stat existing {};
    const bool replacing = ::stat(target.c_str(), &existing) == 0;
    if (replacing && !S_ISREG(existing.st_mode))
        return std::string();
    std::string temp = target + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return std::string();
    mode_t mode = existing.st_mode & 07777;
    if (!replacing) {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = static_cast<mode_t>(0666 & ~mask);
    }
    bool ok = ::fchmod(fd, mode) == 0;
    std::size_t done = 0;
    while (ok && done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        ok = n > 0;
        if (ok)
            done += static_cast<std::size_t>(n);
    }
    ok = (::close(fd) == 0) && ok;
    if (!ok) {
        ::unlink(temp.c_str());
        return std::string();
    }
    return temp;
}

} // namespace

C_ProjectStage::~C_ProjectStage()
{
    if (!m_folder.empty()) {
        std::error_code error;
        std::filesystem::remove_all(m_folder, error);
    }
}

bool C_ProjectStage::Prepare(const std::wstring& projectPath)
{
    std::string pattern = (std::filesystem::temp_directory_path() / "korvane-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
        return false;
    m_folder = pattern;
    m_projectPath = projectPath;
    m_stagedProject = CmFromUtf8(m_folder) + L"/" + FileNameOf(projectPath);
    if (!app::CopyFileReplacing(projectPath, m_stagedProject))
        return false;
    const std::wstring storedCode = app::DeriveProjectFile(projectPath, L".cg");
    if (app::IsRegularFile(storedCode) &&
        !app::CopyFileReplacing(storedCode, app::DeriveProjectFile(m_stagedProject, L".cg")))
        return false;
    return true;
}

std::wstring C_ProjectStage::TargetOf(const std::wstring& stagedFile) const
{
    return FolderOf(m_projectPath) + FileNameOf(stagedFile);
}

bool C_ProjectStage::Publish(const std::vector<std::wstring>& stagedFiles) const
{
    std::vector<std::pair<std::string, std::string>> written; // temp, target
    auto discard = [&written] {
        for (const auto& [temp, target] : written)
            ::unlink(temp.c_str());
    };
    for (const std::wstring& staged : stagedFiles) {
        if (!app::IsRegularFile(staged))
            continue;
        const std::wstring target = TargetOf(staged);
        std::string bytes;
        std::string temp;
        if (ReadBytes(staged, bytes))
            temp = WriteBeside(CmToUtf8(target), bytes);
        if (temp.empty()) {
            discard();
            orlith::common::CmMessageBox((L"Failed to write file - " + target).c_str(), L"error",
                                         orlith::common::kCmIconError);
            return false;
        }
        written.emplace_back(temp, CmToUtf8(target));
    }
    for (const auto& [temp, target] : written)
        std::rename(temp.c_str(), target.c_str());
    return true;
}

} // namespace tk8::cli
