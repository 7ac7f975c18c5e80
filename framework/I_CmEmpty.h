#pragma once

namespace orlith::common {

// Empty marker base of every interface: no operations, no data.
class I_CmEmpty {
};

} // namespace orlith::common
