/*
 * Builds the names of a project's companion files and its working copy, and wraps the common file
 * layer's reading, replacing and path tests. The existence tests turn the wide path into the byte
 * form the common layer uses and pass an error code. A missing or unreadable path therefore gives
 * false rather than an exception, and an empty path is false before any lookup.
 */
#include "ProjectFiles.h"

#include <filesystem>
#include <system_error>

#include "CmText.h"

namespace tk8::app {
namespace {

using orlith::common::CmPathFromBytes;
using orlith::common::CmPathToBytes;

std::filesystem::path ToPath(const std::wstring& path)
{
    return std::filesystem::path(CmPathToBytes(path));
}

} // namespace

std::wstring DeriveProjectFile(const std::wstring& projectPath, std::wstring_view extension)
{
    std::wstring result(orlith::common::CmFolderOf(projectPath));
    const std::wstring_view name = orlith::common::CmFileNameOf(projectPath);
    constexpr std::wstring_view kProjectExtension = L".kvp";
    if (name.find(kProjectExtension) == std::wstring_view::npos) {
        result.append(name);
        result.append(extension);
        return result;
    }
    // Each ".kvp" is replaced where it stands: "a.kvp" with ".c" gives "a.c" and "a.kvp.kvp" gives
    // "a.c.c". Text after the last match is copied as it is, and nothing is copied when the name
    // ends in ".kvp".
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

bool WriteFileReplacing(const std::wstring& path, std::string_view bytes, orlith::common::CmFlush flush)
{
    return orlith::common::CmReplaceFile(path, bytes, flush) == 0;
}

bool CopyFileReplacing(const std::wstring& from, const std::wstring& to, orlith::common::CmFlush flush)
{
    std::string bytes;
    // Nothing is written when the read fails, because the write runs only after a successful read.
    return orlith::common::CmReadFile(from, bytes) == 0 && WriteFileReplacing(to, bytes, flush);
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
    // The view holds three characters so the zero character is searched too; a plain literal would
    // end before it.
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
    std::wstring folder(orlith::common::CmFolderOf(CmPathFromBytes(orlith::common::CmExecutablePath())));
    if (folder.size() > 1)
        folder.pop_back(); // the trailing "/", except for the root itself
    return folder;
}

} // namespace tk8::app
