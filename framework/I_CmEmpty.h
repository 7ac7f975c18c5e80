#pragma once

namespace orlith::common {

// Empty marker base of every interface: no operations, no data.
class I_CmEmpty {
protected:
    // Nobody deletes through an interface pointer: Release ends a component's
    // life. Not virtual in any interface, so the virtual-slot order stays.
    ~I_CmEmpty() = default;
};

} // namespace orlith::common
