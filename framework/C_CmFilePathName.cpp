#include "C_CmFilePathName.h"

#include <filesystem>
#include <system_error>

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
        base = fs::absolute(fs::path(CmToUtf8(baseDirectory)), error);
        if (error || !fs::is_directory(base, error))
            return E_FAIL;
    } else {
        base = fs::current_path(error);
        if (error)
            return E_FAIL;
    }
    const fs::path given(CmToUtf8(path));
    const fs::path full = (given.is_absolute() ? given : base / given).lexically_normal();
    m_fullPath = CmFromUtf8(full.string());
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
    const std::size_t slash = m_fullPath.rfind(L'/');
    m_directory = slash == std::wstring::npos ? std::wstring() : m_fullPath.substr(0, slash + 1);
    const std::wstring name = slash == std::wstring::npos ? m_fullPath : m_fullPath.substr(slash + 1);
    const std::size_t dot = name.rfind(L'.');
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
