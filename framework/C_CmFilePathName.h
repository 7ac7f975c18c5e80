#pragma once
#include <string>

#include "CmResult.h"

namespace orlith::common {

// A full path and its parts. There are no drive letters here: the drive is
// always empty and the directory starts at the root "/". Paths are not
// limited to 260 characters as the file system allows longer ones.
class C_CmFilePathName {
public:
    // A null or empty path leaves all parts empty; otherwise the path is made
    // absolute against the current directory and split.
    explicit C_CmFilePathName(const wchar_t* path = nullptr);
    virtual ~C_CmFilePathName() = default;

    // Makes path absolute against baseDirectory (itself made absolute against
    // the current directory), or against the current directory when it is
    // null, and splits it; "." and ".." are folded. An empty path gives empty
    // parts. E_FAIL when the base directory does not exist or the current
    // directory cannot be read.
    CmResult SetPath(const wchar_t* path, const wchar_t* baseDirectory = nullptr);

    // Drive followed by directory, so a path ending in "/"; always S_OK.
    CmResult GetDriveDirectory(std::wstring& out) const;

    const std::wstring& FullPath() const { return m_fullPath; }
    const std::wstring& Drive() const { return m_drive; }
    const std::wstring& Directory() const { return m_directory; }
    const std::wstring& FileName() const { return m_fileName; }
    const std::wstring& Extension() const { return m_extension; }

private:
    void Split();
    void Clear();

    std::wstring m_fullPath;
    std::wstring m_drive;
    std::wstring m_directory;
    std::wstring m_fileName;
    std::wstring m_extension;
};

} // namespace orlith::common
