#pragma once
#include <string>

#include "C_CmClass.h"
#include "I_CmProfiler.h"

namespace orlith::common {

// Reads and writes one INI file through the profile functions of CmProfile.h,
// one call per operation, each reporting S_OK or E_FAIL; nothing raises or
// shows a message. The path is kept as given and passed unchanged to the file
// system, so callers pass absolute paths. Create it on the stack (the count is
// then never released) or on the heap, where the last Release deletes it.
class C_CmProfiler : public C_CmClass<I_CmProfiler> {
public:
    explicit C_CmProfiler(const std::wstring& path);
    // A null path is the empty path: reads find nothing, writes fail.
    explicit C_CmProfiler(const wchar_t* path);
    ~C_CmProfiler() override;

    // The stored path, valid while the profiler lives; E_FAIL only for a null out pointer.
    CmResult GetFileName(const wchar_t** path) override;
    CmResult WriteSection(const wchar_t* section, const wchar_t* text) override;
    CmResult WriteString(const wchar_t* section, const wchar_t* key, const wchar_t* value) override;
    CmResult WriteStruct(const wchar_t* section, const wchar_t* key, const void* data, std::uint32_t size) override;
    // Writes the value as decimal text ("-5").
    CmResult WriteInt(const wchar_t* section, const wchar_t* key, std::int32_t value) override;
    // S_OK when at least one character was copied.
    CmResult ReadSection(const wchar_t* section, wchar_t* buffer, std::uint32_t size) override;
    // Asks with the empty default: a missing key, section or file and an empty
    // value all give an empty buffer and E_FAIL.
    CmResult ReadString(const wchar_t* section, const wchar_t* key, wchar_t* buffer, std::uint32_t size) override;
    // E_FAIL, leaving *value alone, when the file cannot be opened for reading;
    // otherwise S_OK and the value (0 for a missing key).
    CmResult ReadInt(const wchar_t* section, const wchar_t* key, std::int32_t* value) override;
    CmResult ReadStruct(const wchar_t* section, const wchar_t* key, void* data, std::uint32_t size) override;

private:
    const std::wstring m_file;
};

} // namespace orlith::common
