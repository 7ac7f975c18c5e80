#pragma once
#include "I_CmQueryService.h"

namespace orlith::common {

// Base of every component interface; adds no operations. A component
// interface declares its own operations from slot 3 on.
class I_CmClass : public I_CmQueryService {
protected:
    // Not deletable through the interface; not virtual, so no slot is added.
    ~I_CmClass() = default;
};

} // namespace orlith::common
