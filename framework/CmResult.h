#pragma once
#include <cstdint>

namespace orlith::common {

// Framework operations return S_OK or E_FAIL; component operations return 1
// for success or plain values.
using CmResult = std::int32_t;
inline constexpr CmResult S_OK = 0;
inline constexpr CmResult E_FAIL = static_cast<CmResult>(0x80004005u);

} // namespace orlith::common
