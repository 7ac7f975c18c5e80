#pragma once
#include <cstdint>
#include <cstring>

namespace orlith::common {

// A 128-bit interface identifier laid out as the classic GUID structure
// (32-bit, 16-bit, 16-bit fields, then 8 bytes) and compared byte for byte.
struct CmGuid {
    std::uint32_t data1;
    std::uint16_t data2;
    std::uint16_t data3;
    std::uint8_t data4[8];
};

inline bool CmIsEqualGuid(const CmGuid& a, const CmGuid& b)
{
    return std::memcmp(&a, &b, sizeof(CmGuid)) == 0;
}

// The identifiers of the system's component interfaces. The chip-profile
// identifier is also the project manager's: the two interfaces share it.
inline constexpr CmGuid kIidCmProfiler{0xCE175A21, 0x7546, 0x47AE, {0x8A, 0x61, 0x35, 0x42, 0xAC, 0x35, 0x00, 0x89}};
inline constexpr CmGuid kIidEmitraFacade{0xACE6C459, 0x0553, 0x4EA7, {0xB9, 0x83, 0x0F, 0x76, 0x9C, 0xE3, 0x70, 0x63}};
inline constexpr CmGuid kIidSorvelFacade{0xACE6C459, 0x0552, 0x4EA7, {0xB9, 0x73, 0x0F, 0x76, 0x9C, 0xE3, 0x70, 0x63}};
inline constexpr CmGuid kIidProjectManager = kIidSorvelFacade;
inline constexpr CmGuid kIidPeripheralstModule{0xB063FA79, 0xFEDB, 0x40A4, {0x8A, 0xF5, 0xF5, 0x1F, 0x7A, 0x9F, 0x64, 0x4D}};

} // namespace orlith::common
