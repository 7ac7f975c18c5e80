/*
 * Creates a uniquely named folder under the system temporary folder and removes it, with
 * everything in it, on destruction. Its path is available as a native path or as a wide string
 * converted from UTF-8.
 */
#pragma once
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "CmText.h"

namespace tk8::app {

// A fresh folder under the system's temporary folder, removed with everything
// in it when the object goes.
class TempFolder {
public:
    TempFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "korvane-test-XXXXXX").string();
        // mkdtemp fills in the six X characters in place; if it fails, m_path stays empty.
        if (::mkdtemp(pattern.data()) != nullptr)
            m_path = pattern;
    }
    ~TempFolder()
    {
        std::error_code error;
        // Owner rights are restored first so that a folder a test made read-only can still be
        // emptied; the error code keeps the destructor from throwing.
        std::filesystem::permissions(m_path, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, error);
        std::filesystem::remove_all(m_path, error);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Native() const { return m_path; }
    std::wstring Path() const { return orlith::common::CmFromUtf8(m_path.string()); }
    std::wstring File(const std::string& name) const { return orlith::common::CmFromUtf8((m_path / name).string()); }

private:
    std::filesystem::path m_path;
};

} // namespace tk8::app
