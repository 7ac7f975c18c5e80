/*
 * Backs one INI file with the profile functions. Each operation passes the stored path with its
 * own arguments and turns the helper's boolean or count into S_OK or E_FAIL. ReadInt is the only
 * operation that first checks the file itself.
 */
#include "C_CmProfiler.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "CmProfile.h"
#include "CmText.h"

namespace orlith::common {
namespace {

CmResult ResultOf(bool ok)
{
    return ok ? S_OK : E_FAIL;
}

bool IsReadableFile(const std::wstring& path)
{
    // An empty path is never readable, so ReadInt on a profiler built from a null path fails.
    if (path.empty())
        return false;
    // O_NONBLOCK: a FIFO must be refused, not waited on.
    const int fd = ::open(CmPathToBytes(path).c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st {};
    // Only a regular file counts; a directory, device or FIFO that opened gives false.
    const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    ::close(fd);
    return regular;
}

} // namespace

C_CmProfiler::C_CmProfiler(const std::wstring& path) : m_file(path) {}

C_CmProfiler::C_CmProfiler(const wchar_t* path) : m_file(path == nullptr ? L"" : path) {}

C_CmProfiler::~C_CmProfiler() = default;

CmResult C_CmProfiler::GetFileName(const wchar_t** path)
{
    if (path == nullptr)
        return E_FAIL;
    *path = m_file.c_str();
    return S_OK;
}

CmResult C_CmProfiler::WriteSection(const wchar_t* section, const wchar_t* text)
{
    return ResultOf(CmWriteProfileSection(section, text, m_file.c_str()));
}

CmResult C_CmProfiler::WriteString(const wchar_t* section, const wchar_t* key, const wchar_t* value)
{
    return ResultOf(CmWriteProfileString(section, key, value, m_file.c_str()));
}

CmResult C_CmProfiler::WriteStruct(const wchar_t* section, const wchar_t* key, const void* data, std::uint32_t size)
{
    return ResultOf(CmWriteProfileStruct(section, key, data, size, m_file.c_str()));
}

CmResult C_CmProfiler::WriteInt(const wchar_t* section, const wchar_t* key, std::int32_t value)
{
    return ResultOf(CmWriteProfileString(section, key, std::to_wstring(value).c_str(), m_file.c_str()));
}

CmResult C_CmProfiler::ReadSection(const wchar_t* section, wchar_t* buffer, std::uint32_t size)
{
    // A count of zero counts as failure, so an empty or missing section both give E_FAIL.
    return ResultOf(CmGetProfileSection(section, buffer, size, m_file.c_str()) > 0);
}

CmResult C_CmProfiler::ReadString(const wchar_t* section, const wchar_t* key, wchar_t* buffer, std::uint32_t size)
{
    // Success means at least one character was copied.
    return ResultOf(CmGetProfileString(section, key, L"", buffer, size, m_file.c_str()) > 0);
}

CmResult C_CmProfiler::ReadInt(const wchar_t* section, const wchar_t* key, std::int32_t* value)
{
    // The file is checked first because the lookup below falls back to 0 for a missing file as
    // well as a missing key. Without this check, an absent file would look like a stored 0.
    if (value == nullptr || !IsReadableFile(m_file))
        return E_FAIL;
    *value = static_cast<std::int32_t>(CmGetProfileInt(section, key, 0, m_file.c_str()));
    return S_OK;
}

CmResult C_CmProfiler::ReadStruct(const wchar_t* section, const wchar_t* key, void* data, std::uint32_t size)
{
    return ResultOf(CmGetProfileStruct(section, key, data, size, m_file.c_str()));
}

} // namespace orlith::common
