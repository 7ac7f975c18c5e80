/*
 * Stages a project in a private temporary folder and later puts the results beside the original.
 * Prepare first clears stage folders that dead processes of this user left behind. It then makes a
 * fresh folder with mkdtemp, points the scratch folder at it, and copies in the project and its
 * stored-code file. The command works on StagedProject; Publish then writes each changed file to a
 * temporary beside its target, renames them all, and flushes their folders. The destructor clears
 * the scratch folder and deletes the stage, and every failure goes to the message sink through
 * Report.
 */
#include "C_ProjectStage.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string_view>
#include <system_error>

#include "CmFile.h"
#include "CmMessage.h"
#include "CmText.h"
#include "ProjectFiles.h"

namespace tk8::cli {
namespace {

using orlith::common::CmErrorText;
using orlith::common::CmFileNameOf;
using orlith::common::CmFlush;
using orlith::common::CmFolderOf;
using orlith::common::CmFromUtf8;
using orlith::common::CmPathFromBytes;
using orlith::common::CmToUtf8;

constexpr const char* kDefaultTempFolder = "/tmp";
constexpr std::string_view kTempMark = ".korvane-";
constexpr std::string_view kTempSuffix = ".tmp";
// Stage folders are "korvane-<pid>-XXXXXX" (mkdtemp's six characters).
constexpr std::string_view kStagePrefix = "korvane-";
// mkdtemp replaces exactly six X characters, so OwnerOfStage accepts a name only with exactly this
// many characters after the pid's dash.
constexpr std::size_t kStageUniqueLength = 6;

void Report(const std::wstring& text, int error)
{
    // With a nonzero error the system's reason is appended after ": "; error 0 reports the text
    // alone.
    const std::wstring line = error != 0 ? text + L": " + CmFromUtf8(CmErrorText(error)) : text;
    orlith::common::CmMessageBox(line.c_str(), L"error", orlith::common::kCmIconError);
}

std::string TempFolder()
{
    const char* folder = std::getenv("TMPDIR");
    // An unset TMPDIR and an empty one both fall back to /tmp.
    return folder != nullptr && *folder != '\0' ? folder : kDefaultTempFolder;
}

bool AllDigits(std::string_view text)
{
    // Empty text counts as not digits, so a missing pid or a missing counter fails the match.
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// The process id in a name of the pattern ".<name>.korvane-<pid>-<n>.tmp", or 0.
pid_t OwnerOfTemporary(std::string_view name)
{
    // Example: ".proj.korvane-123-4.tmp" loses ".tmp", rfind finds the last ".korvane-", leaving
    // "123-4"; the dash is at 3 and the owner is 123.
    if (name.size() < 2 || name.front() != '.' || !name.ends_with(kTempSuffix))
        return 0;
    name.remove_suffix(kTempSuffix.size());
    const std::size_t mark = name.rfind(kTempMark);
    // mark < 2 requires at least one name character between the leading dot and the mark.
    if (mark == std::string_view::npos || mark < 2)
        return 0;
    const std::string_view numbers = name.substr(mark + kTempMark.size());
    const std::size_t dash = numbers.find('-');
    // At most nine pid digits keeps stol and the cast to pid_t from overflowing.
    if (dash == std::string_view::npos || !AllDigits(numbers.substr(0, dash)) ||
        !AllDigits(numbers.substr(dash + 1)) || dash > 9)
        return 0;
    return static_cast<pid_t>(std::stol(std::string(numbers.substr(0, dash))));
}

bool IsRunning(pid_t pid)
{
    // Signal 0 only checks. Success, or EPERM (the process exists but belongs to another user),
    // counts as running; any other error counts as gone. A reused pid reads as running, so its
    // leftovers stay.
    return ::kill(pid, 0) == 0 || errno == EPERM;
}

// The process id in a stage folder's name "korvane-<pid>-XXXXXX", or 0.
pid_t OwnerOfStage(std::string_view name)
{
    if (!name.starts_with(kStagePrefix))
        return 0;
    name.remove_prefix(kStagePrefix.size());
    const std::size_t dash = name.find('-');
    // Example: "korvane-4711-a1B2c3" has its dash at 4 and six characters after it, giving owner
    // 4711.
    if (dash == std::string_view::npos || dash > 9 || !AllDigits(name.substr(0, dash)) ||
        name.size() - dash - 1 != kStageUniqueLength)
        return 0;
    return static_cast<pid_t>(std::stol(std::string(name.substr(0, dash))));
}

// Stage folders of ours whose korvane was killed: nothing else removes them.
void RemoveStaleStages(const std::string& tempFolder)
{
    DIR* dir = ::opendir(tempFolder.c_str());
    if (dir == nullptr)
        return;
    while (const dirent* entry = ::readdir(dir)) {
        const pid_t owner = OwnerOfStage(entry->d_name);
        struct stat st {};
        // Skips other names, owners still running, and anything that is not a directory owned by
        // this user; AT_SYMLINK_NOFOLLOW keeps a symbolic link from passing as a folder.
        if (owner <= 0 || IsRunning(owner) || ::fstatat(::dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
            continue;
        std::error_code error;
        // Errors are collected and ignored, so a folder that cannot be removed is left for a later
        // run.
        std::filesystem::remove_all(std::filesystem::path(tempFolder) / entry->d_name, error);
    }
    ::closedir(dir);
}

} // namespace

C_ProjectStage::~C_ProjectStage()
{
    // An empty m_folder means Prepare never made a folder, so there is nothing to reset or remove.
    if (!m_folder.empty()) {
        // The scratch folder set in Prepare is reset before the folder it named is deleted.
        orlith::common::CmSetScratchFolder(std::string());
        std::error_code error;
        std::filesystem::remove_all(m_folder, error);
    }
}

bool C_ProjectStage::Prepare(const std::wstring& projectPath)
{
    // Stale stages go before the new one is made, so each run clears what killed runs left.
    RemoveStaleStages(TempFolder());
    std::string pattern = TempFolder() + "/" + std::string(kStagePrefix) + std::to_string(::getpid()) + "-XXXXXX";
    // mkdtemp rewrites the XXXXXX in pattern's own buffer, so pattern afterwards holds the made
    // folder's path.
    if (::mkdtemp(pattern.data()) == nullptr) {
        Report(L"Failed to make a temporary folder in " + CmPathFromBytes(TempFolder()), errno);
        return false;
    }
    m_folder = pattern;
    // Everything written in the stage is a scratch copy; only what Publish
    // puts beside the user's project needs to reach the disk.
    orlith::common::CmSetScratchFolder(m_folder);
    m_projectPath = projectPath;
    // The staged copy keeps the original's file name, since TargetOf maps a staged file back by
    // its name alone.
    m_stagedProject = CmPathFromBytes(m_folder) + L"/" + std::wstring(CmFileNameOf(projectPath));
    const std::wstring storedCode = app::DeriveProjectFile(projectPath, L".cg");
    // The project file must be read. The stored-code file derived with ".cg" is copied only when
    // it is a regular file, so a project without stored code still stages.
    for (const std::wstring& original : {projectPath, storedCode}) {
        if (original == storedCode && !app::IsRegularFile(storedCode))
            continue;
        std::string bytes;
        if (const int error = orlith::common::CmReadFile(original, bytes); error != 0) {
            Report(L"Failed to read file - " + original, error);
            return false;
        }
        // Scratch copies: nobody reads them after a crash, so no flush.
        const std::wstring staged = CmPathFromBytes(m_folder) + L"/" + std::wstring(CmFileNameOf(original));
        if (const int error = orlith::common::CmReplaceFile(staged, bytes, CmFlush::kNo); error != 0) {
            Report(L"Failed to copy file - " + original + L" to the temporary folder " + CmPathFromBytes(m_folder), error);
            return false;
        }
    }
    return true;
}

std::wstring C_ProjectStage::TargetOf(const std::wstring& stagedFile) const
{
    // The staged file's name is joined to the project's folder exactly as CmFolderOf returns it,
    // with no separator added.
    return std::wstring(CmFolderOf(m_projectPath)) + std::wstring(CmFileNameOf(stagedFile));
}

bool C_ProjectStage::Publish(const std::vector<std::wstring>& stagedFiles) const
{
    struct S_Written {
        std::string temp;
        std::wstring target;
    };
    std::vector<S_Written> written;
    // discard unlinks the temporaries from index from onward; files already renamed lie below from
    // and stay in place.
    auto discard = [&written](std::size_t from) {
        for (std::size_t i = from; i < written.size(); ++i)
            ::unlink(written[i].temp.c_str());
    };
    for (const std::wstring& staged : stagedFiles) {
        // Staged files that do not exist, because the command did not produce them, are skipped
        // without a report.
        if (!app::IsRegularFile(staged))
            continue;
        const std::wstring target = TargetOf(staged);
        std::string bytes;
        std::string temp;
        int error = orlith::common::CmReadFile(staged, bytes);
        // A file that already holds these bytes stays as it is: no write, no
        // flush, and its time stamp does not make a build redo its work.
        std::string current;
        // A target that cannot be read, or that differs, is written again.
        if (error == 0 && orlith::common::CmReadFile(target, current) == 0 && current == bytes)
            continue;
        if (error == 0)
            error = orlith::common::CmWriteTempBeside(CmToUtf8(target), bytes, CmFlush::kYes, temp);
        if (error != 0) {
            // A failed write discards every temporary made so far; no target has been touched yet.
            discard(0);
            Report(L"Failed to write file - " + target, error);
            return false;
        }
        written.push_back({temp, target});
    }
    // Renames start only after every temporary was written and flushed, and they go in the order
    // given.
    for (std::size_t i = 0; i < written.size(); ++i) {
        if (const int error = orlith::common::CmRenameOver(written[i].temp, CmToUtf8(written[i].target)); error != 0) {
            // On a rename failure the files before it are already in place; the temporaries after
            // it are unlinked.
            discard(i + 1);
            Report(L"Failed to replace file - " + written[i].target, error);
            return false;
        }
    }
    // The renames reach the disk with their folders: the project's, and the
    // folder of a linked file's target (where its temporary file was made).
    std::set<std::string> folders;
    for (const S_Written& file : written)
        folders.insert(std::string(CmFolderOf(file.temp)));
    for (const std::string& folder : folders) {
        if (const int error = orlith::common::CmSyncFolder(folder); error != 0) {
            // An empty folder stands for the current directory, shown as "." in the report.
            Report(L"Failed to flush folder - " + CmPathFromBytes(folder.empty() ? std::string(".") : folder), error);
            return false;
        }
    }
    return true;
}

void C_ProjectStage::RemoveStaleTemporaries(const std::wstring& projectPath)
{
    // Only the project's folder is searched; an empty folder, from a bare file name, means the
    // current directory.
    const std::string folder = CmToUtf8(std::wstring(CmFolderOf(projectPath)));
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (dir == nullptr)
        return;
    while (const dirent* entry = ::readdir(dir)) {
        const pid_t owner = OwnerOfTemporary(entry->d_name);
        // A name is removed only when a pid was parsed from it, the pid is not this process, and
        // that process no longer runs.
        if (owner > 0 && owner != ::getpid() && !IsRunning(owner))
            ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
    ::closedir(dir);
}

} // namespace tk8::cli
