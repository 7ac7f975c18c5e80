#pragma once
#include "CmGuid.h"
#include "I_CmClass.h"

namespace orlith::common {

// What the chip-profile component calls back on the project manager. It has
// no identifier of its own: the project manager answers the chip-profile one.
class I_ProjectManager : public I_CmClass {
public:
    static constexpr const CmGuid& kIid = kIidProjectManager;

    // Rebuilds the preview of the active peripheral; returns 1.
    virtual int RefreshActivePreview() = 0;

protected:
    // Not deletable through the interface; not virtual, so no slot is added.
    ~I_ProjectManager() = default;
};

} // namespace orlith::common
