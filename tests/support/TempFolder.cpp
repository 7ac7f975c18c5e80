/*
 * TempFolder creates a uniquely named folder under the system temporary folder when it is
 * constructed, and removes it with all its contents when it is destroyed. The wide-path accessors
 * convert the folder path from UTF-8 for components that take wide strings.
 */
#include "TempFolder.h"

#include <stdlib.h>

#include <stdexcept>
#include <system_error>

#include "CmText.h"

namespace tk8::inline test {

TempFolder::TempFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "korvane-test-XXXXXX").string();
    // mkdtemp fills in the XXXXXX in place, which is why the string's own writable buffer is
    // passed.
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot create a temporary folder from " + pattern);
    m_path = pattern;
}

TempFolder::~TempFolder()
{
    // A test may have taken the write right away to provoke a failure.
    std::error_code error;
    // Write permission is added back before removal, because entries cannot be deleted from a
    // folder that lacks it. Both calls use the error_code overloads, so the destructor never
    // throws.
    std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                 error);
    std::filesystem::remove_all(m_path, error);
}

std::wstring TempFolder::Path() const
{
    return orlith::common::CmFromUtf8(m_path.string());
}

std::wstring TempFolder::File(const std::string& name) const
{
    return orlith::common::CmFromUtf8((m_path / name).string());
}

} // namespace tk8::inline test
