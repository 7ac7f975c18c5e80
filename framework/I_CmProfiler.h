#pragma once
#include <cstdint>

#include "CmGuid.h"
#include "CmResult.h"
#include "I_CmClass.h"

namespace orlith::common {

// Reader and writer of one INI file; every operation returns S_OK or E_FAIL.
class I_CmProfiler : public I_CmClass {
public:
    static constexpr const CmGuid& kIid = kIidCmProfiler;

    // The path given at construction; valid while the profiler lives.
    virtual CmResult GetFileName(const wchar_t** path) = 0;
    // text: key=value lines, each zero-terminated, with one extra zero at the end.
    virtual CmResult WriteSection(const wchar_t* section, const wchar_t* text) = 0;
    virtual CmResult WriteString(const wchar_t* section, const wchar_t* key, const wchar_t* value) = 0;
    virtual CmResult WriteStruct(const wchar_t* section, const wchar_t* key, const void* data, std::uint32_t size) = 0;
    virtual CmResult WriteInt(const wchar_t* section, const wchar_t* key, std::int32_t value) = 0;
    virtual CmResult ReadSection(const wchar_t* section, wchar_t* buffer, std::uint32_t size) = 0;
    virtual CmResult ReadString(const wchar_t* section, const wchar_t* key, wchar_t* buffer, std::uint32_t size) = 0;
    virtual CmResult ReadInt(const wchar_t* section, const wchar_t* key, std::int32_t* value) = 0;
    virtual CmResult ReadStruct(const wchar_t* section, const wchar_t* key, void* data, std::uint32_t size) = 0;

protected:
    // Not deletable through the interface; not virtual, so no slot is added.
    ~I_CmProfiler() = default;
};

} // namespace orlith::common
