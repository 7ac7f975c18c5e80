/*
 * Turns a possibly relative path into an absolute, lexically normalized one and keeps it with its
 * directory, name and extension parts. SetPath clears every part first, so an empty path or a
 * failed call leaves all parts empty. Split then derives the parts from the stored full path
 * alone. The drive part is only ever cleared.
 */
#include "C_CmFilePathName.h"

#include <filesystem>
#include <system_error>

#include "CmFile.h"
#include "CmText.h"

namespace orlith::common {
namespace fs = std::filesystem;

C_CmFilePathName::C_CmFilePathName(const wchar_t* path)
{
    SetPath(path);
}

CmResult C_CmFilePathName::SetPath(const wchar_t* path, const wchar_t* baseDirectory)
{
    Clear();
    if (path == nullptr || *path == L'\0')
        return S_OK;
    std::error_code error;
    fs::path base;
    if (baseDirectory != nullptr && *baseDirectory != L'\0') {
        base = fs::absolute(fs::path(CmPathToBytes(baseDirectory)), error);
        if (error || !fs::is_directory(base, error))
            return E_FAIL;
    } else {
        base = fs::current_path(error);
        if (error)
            return E_FAIL;
    }
    const fs::path given(CmPathToBytes(path));
    // Normalizing folds "a/./b/../c" to "a/c" on the text alone, so the path need not exist on
    // disk.
    const fs::path full = (given.is_absolute() ? given : base / given).lexically_normal();
    m_fullPath = CmPathFromBytes(full.string());
    Split();
    return S_OK;
}

CmResult C_CmFilePathName::GetDriveDirectory(std::wstring& out) const
{
    out = m_drive + m_directory;
    return S_OK;
}

void C_CmFilePathName::Split()
{
    m_directory = CmFolderOf(m_fullPath);
    const std::wstring name(CmFileNameOf(m_fullPath));
    const std::size_t dot = name.rfind(L'.');
    // A leading dot, as in ".profile", keeps the whole name with no extension; "a.tar.gz" splits
    // at the last dot into "a.tar" and ".gz".
    if (dot == std::wstring::npos || dot == 0) {
        m_fileName = name;
    } else {
        m_fileName = name.substr(0, dot);
        m_extension = name.substr(dot);
    }
}

void C_CmFilePathName::Clear()
{
    m_fullPath.clear();
    m_drive.clear();
    m_directory.clear();
    m_fileName.clear();
    m_extension.clear();
}

} // namespace orlith::common
